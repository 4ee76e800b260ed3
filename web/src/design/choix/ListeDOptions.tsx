// The list of a picker's options: groups headed by their title, the keyboard's active line kept in view,
// the chosen line with its check. Pressing an option leaves the focus where it is (in the field); a real
// pointer movement over an option makes it active, a list scrolling under a still pointer does not.
import { type KeyboardEvent, type MouseEvent, type Ref, useLayoutEffect, useRef } from 'react';
import { Icone } from '../Icone';
import type { LigneDeListe } from './options';

export interface ProprietesListeDOptions {
  /** The list's id; each option's is the list's id, a dash and its rank among the lines shown. */
  id: string;
  /** The list box's name: the field's label, or the menu's title. */
  nom: string;
  lignes: readonly LigneDeListe[];
  actif: number | null;
  /** The chosen line's value (null: the "Tous les …" line); undefined when none is chosen. */
  choisie: string | null | undefined;
  onChoisir: (ligne: LigneDeListe) => void;
  onActiver: (rang: number) => void;
  /** Every line keeps the check's room, so the right-hand values align. */
  reserverCoche?: boolean;
  /** A list without a search field takes the focus itself and announces its active option. */
  focalisable?: boolean;
  onKeyDown?: (e: KeyboardEvent<HTMLDivElement>) => void;
  refListe?: Ref<HTMLDivElement>;
}

export const idDeLOption = (liste: string, rang: number) => `${liste}-${rang}`;

export function ListeDOptions({
  id,
  nom,
  lignes,
  actif,
  choisie,
  onChoisir,
  onActiver,
  reserverCoche = false,
  focalisable = false,
  onKeyDown,
  refListe,
}: ProprietesListeDOptions) {
  const boite = useRef<HTMLDivElement | null>(null);
  const dernierPointeur = useRef<{ x: number; y: number } | null>(null);

  useLayoutEffect(() => {
    const liste = boite.current;
    if (!liste || actif === null) return undefined;
    const montrer = () => montrerLaLigne(liste, id, actif, lignes);
    montrer();
    // The list takes its height only once placed: show the line again whenever its size changes.
    if (typeof ResizeObserver === 'undefined') return undefined;
    const observateur = new ResizeObserver(montrer);
    observateur.observe(liste);
    return () => observateur.disconnect();
  }, [id, actif, lignes]);

  const surMouvement = (rang: number) => (e: MouseEvent) => {
    const avant = dernierPointeur.current;
    dernierPointeur.current = { x: e.clientX, y: e.clientY };
    if (avant && avant.x === e.clientX && avant.y === e.clientY) return;
    if (rang !== actif) onActiver(rang);
  };

  const poserLaBoite = (element: HTMLDivElement | null) => {
    boite.current = element;
    if (typeof refListe === 'function') refListe(element);
    else if (refListe) refListe.current = element;
  };

  return (
    <div
      ref={poserLaBoite}
      id={id}
      role="listbox"
      aria-label={nom}
      className="choix-options"
      tabIndex={focalisable ? -1 : undefined}
      aria-activedescendant={focalisable && actif !== null ? idDeLOption(id, actif) : undefined}
      onKeyDown={onKeyDown}
    >
      {groupes(lignes).map(({ titre, debut, fin }) => {
        const options = lignes.slice(debut, fin).map((ligne, i) => {
          const rang = debut + i;
          const estChoisie = choisie !== undefined && ligne.valeur === choisie;
          const classes = ['mi', estChoisie && 'on', rang === actif && 'actif'].filter(Boolean);
          return (
            <div
              key={rang}
              id={idDeLOption(id, rang)}
              role="option"
              aria-selected={estChoisie}
              className={classes.join(' ')}
              onMouseDown={(e) => e.preventDefault()}
              onMouseMove={surMouvement(rang)}
              onClick={() => onChoisir(ligne)}
            >
              <span className="choix-textes">
                <span className="choix-libelle">{ligne.libelle}</span>
                {ligne.detail && <span className="choix-detail">{ligne.detail}</span>}
              </span>
              {ligne.droite && <span className="choix-droite">{ligne.droite}</span>}
              {estChoisie ? (
                <Icone nom="coche" className="choix-coche" />
              ) : (
                reserverCoche && <span className="choix-coche" aria-hidden="true" />
              )}
            </div>
          );
        });
        if (titre === undefined) return options;
        const idTitre = `${id}-groupe-${debut}`;
        return (
          <div key={`groupe-${debut}`} role="group" aria-labelledby={idTitre}>
            <div id={idTitre} className="mt choix-titre-de-groupe" role="presentation">
              {titre}
            </div>
            {options}
          </div>
        );
      })}
    </div>
  );
}

/** Runs of consecutive lines with the same group: the title stands each time the group changes. */
function groupes(lignes: readonly LigneDeListe[]): Array<{ titre: string | undefined; debut: number; fin: number }> {
  const runs: Array<{ titre: string | undefined; debut: number; fin: number }> = [];
  lignes.forEach((ligne, rang) => {
    const dernier = runs.at(-1);
    if (dernier && dernier.titre === ligne.groupe) dernier.fin = rang + 1;
    else runs.push({ titre: ligne.groupe, debut: rang, fin: rang + 1 });
  });
  return runs;
}

/** Scrolls the list just enough to show the active line, with its group's title for a group's first line. */
function montrerLaLigne(liste: HTMLElement, id: string, actif: number, lignes: readonly LigneDeListe[]): void {
  const option = liste.ownerDocument.getElementById(idDeLOption(id, actif));
  if (!option) return;
  const premiereDuGroupe = lignes[actif]?.groupe !== undefined && lignes[actif - 1]?.groupe !== lignes[actif]?.groupe;
  const titre = premiereDuGroupe ? option.previousElementSibling : null;
  const haut = (titre instanceof HTMLElement ? titre : option).offsetTop;
  const bas = option.offsetTop + option.offsetHeight;
  if (haut < liste.scrollTop) liste.scrollTop = haut;
  else if (bas > liste.scrollTop + liste.clientHeight) liste.scrollTop = bas - liste.clientHeight;
}
