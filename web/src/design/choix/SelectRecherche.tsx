// A value chosen from a long list by typing (a client, a station, a carrier): the typed text filters the
// options and never becomes a value itself. The screen places the field's label and error message.
import { type CSSProperties, type KeyboardEvent, type MouseEvent, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { createPortal } from 'react-dom';
import { filtrerParRecherche } from '../../domaine';
import { Icone } from '../Icone';
import { idDeLOption, ListeDOptions } from './ListeDOptions';
import { ligneApresTouche } from './ligneApresTouche';
import { type OptionDeListe, textesDeLaLigne } from './options';
import { conteneurDuFlottant, usePlaceFlottante } from './usePlaceFlottante';
import './choix.css';

export const RIEN_NE_CORRESPOND = 'Rien ne correspond.';
/** The arrow at the right of the field: a press there opens or closes the list. */
const LARGEUR_DE_LA_FLECHE = 36;

export interface ProprietesSelectRecherche {
  id: string;
  options: readonly OptionDeListe[];
  valeur: string | null | undefined;
  onChange: (valeur: string) => void;
  placeholder?: string;
  vide?: string;
  desactive?: boolean;
  invalide?: boolean;
  mono?: boolean;
  classe?: string;
  style?: CSSProperties;
  'aria-label'?: string;
  'aria-describedby'?: string;
}

/** The list box's name: the field's label, else its accessible label, else its placeholder. */
export function nomDuChamp(champ: HTMLInputElement | null): string {
  const etiquette = champ?.labels?.[0]?.textContent?.trim();
  return etiquette || champ?.getAttribute('aria-label') || champ?.placeholder || '';
}

export function SelectRecherche({
  id,
  options,
  valeur,
  onChange,
  placeholder,
  vide = RIEN_NE_CORRESPOND,
  desactive = false,
  invalide = false,
  mono = false,
  classe,
  style,
  'aria-label': etiquette,
  'aria-describedby': description,
}: ProprietesSelectRecherche) {
  const champ = useRef<HTMLInputElement>(null);
  const liste = useRef<HTMLDivElement>(null);
  const [ouvert, poserOuvert] = useState(false);
  /** The typed text, null when nothing is being typed (the field shows the chosen label). */
  const [saisie, poserSaisie] = useState<string | null>(null);
  const [actif, poserActif] = useState<number | null>(null);
  const [nom, poserNom] = useState('');
  const aSelectionner = useRef(false);
  const place = usePlaceFlottante(ouvert, champ, liste, { largeurDeLAncre: true });

  const choisie = options.find((o) => o.valeur === valeur);
  // One call of the domain per query, over the whole list.
  const visibles = useMemo(
    () => (saisie === null ? options : filtrerParRecherche(options, saisie, textesDeLaLigne)),
    [options, saisie],
  );
  const idListe = `${id}-liste`;
  // Values at the right (a tariff) stay aligned whether or not their line carries the check.
  const avecValeursADroite = useMemo(() => options.some((o) => o.droite !== undefined), [options]);

  // After a choice or Esc the label comes back selected: what is typed next replaces it.
  useLayoutEffect(() => {
    if (!aSelectionner.current) return;
    aSelectionner.current = false;
    champ.current?.select();
  });

  const ouvrir = () => {
    if (ouvert) return;
    poserNom(nomDuChamp(champ.current));
    const rang = choisie ? visibles.indexOf(choisie) : -1;
    poserActif(rang >= 0 ? rang : visibles.length > 0 ? 0 : null);
    poserOuvert(true);
  };
  const fermer = () => {
    poserOuvert(false);
    poserSaisie(null);
  };
  const choisir = (option: OptionDeListe) => {
    fermer();
    aSelectionner.current = true;
    if (option.valeur !== valeur) onChange(option.valeur);
  };

  const surPression = (e: MouseEvent<HTMLInputElement>) => {
    if (desactive || e.button !== 0) return;
    const element = e.currentTarget;
    if (document.activeElement !== element) {
      e.preventDefault();
      element.focus();
      element.select();
      ouvrir();
      return;
    }
    const surLaFleche = e.clientX >= element.getBoundingClientRect().right - LARGEUR_DE_LA_FLECHE;
    if (surLaFleche) {
      e.preventDefault();
      if (ouvert) fermer();
      else ouvrir();
    } else if (!ouvert) ouvrir();
  };

  const surTouche = (e: KeyboardEvent<HTMLInputElement>) => {
    if (!ouvert) {
      if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
        e.preventDefault();
        ouvrir();
      }
      return;
    }
    if (e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      fermer();
      aSelectionner.current = true;
      return;
    }
    if (e.key === 'Enter') {
      e.preventDefault();
      const option = actif === null ? undefined : visibles[actif];
      if (option) choisir(option);
      return;
    }
    if (e.key === 'Tab') {
      fermer();
      return;
    }
    if (e.altKey) return;
    const rang = ligneApresTouche(actif, visibles.length, e.key, false);
    if (rang === undefined) return;
    e.preventDefault();
    poserActif(rang);
  };

  const classes = ['fi', 'choix-champ', mono && 'm', invalide && 'err', classe].filter(Boolean).join(' ');
  return (
    <div className="choix-select" style={style}>
      <input
        ref={champ}
        id={id}
        className={classes}
        type="text"
        role="combobox"
        autoComplete="off"
        aria-autocomplete="list"
        aria-expanded={ouvert}
        aria-controls={ouvert ? idListe : undefined}
        aria-activedescendant={ouvert && actif !== null && visibles.length > 0 ? idDeLOption(idListe, actif) : undefined}
        aria-invalid={invalide || undefined}
        aria-label={etiquette}
        aria-describedby={description}
        placeholder={placeholder}
        disabled={desactive}
        value={saisie ?? choisie?.libelle ?? ''}
        onFocus={(e) => e.currentTarget.select()}
        onMouseDown={surPression}
        onChange={(e) => {
          poserSaisie(e.target.value);
          poserActif(0);
          if (!ouvert) {
            poserNom(nomDuChamp(champ.current));
            poserOuvert(true);
          }
        }}
        onKeyDown={surTouche}
        onBlur={fermer}
      />
      <Icone nom="chevron-bas" className="choix-fleche" />
      {ouvert &&
        createPortal(
          <div ref={liste} className="menu choix-flottant choix-flottant-champ" style={place}>
            {visibles.length === 0 ? (
              <div role="status" className="choix-vide">
                {vide}
              </div>
            ) : (
              <ListeDOptions
                id={idListe}
                nom={nom}
                lignes={visibles}
                actif={actif}
                choisie={valeur ?? undefined}
                onChoisir={(ligne) => choisir(ligne as OptionDeListe)}
                onActiver={poserActif}
                reserverCoche={avecValeursADroite}
              />
            )}
          </div>,
          conteneurDuFlottant(champ.current),
        )}
    </div>
  );
}
