// The filter button of a list bar and its single-choice menu, the "Tous les …" line first (the value
// null); also the sort and period buttons. A search field heads the menu when there are many choices.
import { type FocusEvent, type KeyboardEvent, useId, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { createPortal } from 'react-dom';
import { filtrerParRecherche } from '../../domaine';
import { Icone } from '../Icone';
import type { NomIcone } from '../icones';
import { idDeLOption, ListeDOptions } from './ListeDOptions';
import { ligneApresTouche } from './ligneApresTouche';
import { type ChoixMenu, type LigneDeListe, textesDeLaLigne } from './options';
import { RIEN_NE_CORRESPOND } from './SelectRecherche';
import { conteneurDuFlottant, usePlaceFlottante } from './usePlaceFlottante';
import './choix.css';

/** Up to this many choices (of non-null value), the menu has no search field. */
export const CHOIX_SANS_RECHERCHE = 6;

export interface ProprietesMenuFiltre {
  /** What the button says when nothing is chosen ("Client"). */
  libelle: string;
  icone?: NomIcone;
  choix: readonly ChoixMenu[];
  valeur: string | null | undefined;
  onChoisir: (valeur: string | null) => void;
  /** A title at the head of the menu. */
  titre?: string;
  /** The menu aligned on the button's right edge. */
  droite?: boolean;
  /** A choice highlights the button (default yes). */
  actifSiChoisi?: boolean;
  /** The line that lifts the filter, put first ("Tous les clients"). */
  tous?: string;
  /** Forces the search field on or off. */
  recherche?: boolean;
  /** The empty search field's text. */
  indice?: string;
  vide?: string;
  /** What the button announces before the choice; by default the label, for a filter. */
  nom?: string;
}

export function MenuFiltre({
  libelle,
  icone,
  choix,
  valeur,
  onChoisir,
  titre,
  droite = false,
  actifSiChoisi = true,
  tous,
  recherche,
  indice = 'Chercher',
  vide = RIEN_NE_CORRESPOND,
  nom,
}: ProprietesMenuFiltre) {
  const bouton = useRef<HTMLButtonElement>(null);
  const menu = useRef<HTMLDivElement>(null);
  const champ = useRef<HTMLInputElement>(null);
  const liste = useRef<HTMLDivElement>(null);
  const [ouvert, poserOuvert] = useState(false);
  const [requete, poserRequete] = useState('');
  const [actif, poserActif] = useState<number | null>(null);
  const idMenu = `menu${useId()}`;
  const place = usePlaceFlottante(ouvert, bouton, menu, { aDroite: droite });

  const lignes: LigneDeListe[] = useMemo(
    () => (tous === undefined ? [...choix] : [{ valeur: null, libelle: tous }, ...choix]),
    [choix, tous],
  );
  const nonNuls = useMemo(() => choix.filter((c) => c.valeur !== null), [choix]);
  const avecRecherche = recherche ?? nonNuls.length > CHOIX_SANS_RECHERCHE;
  const visibles = useMemo(
    () => (requete.trim() === '' ? lignes : filtrerParRecherche(nonNuls, requete, textesDeLaLigne)),
    [lignes, nonNuls, requete],
  );

  const courant = lignes.find((l) => l.valeur === (valeur ?? null));
  const montre = courant && courant.valeur !== null ? courant.libelle : libelle;
  const surligne = actifSiChoisi && tous !== undefined && courant !== undefined && courant.valeur !== null;
  const annonce = nom ?? (tous !== undefined ? libelle : undefined);
  const idListe = `${idMenu}-liste`;

  // At opening the focus goes to the search field, or to the list when there is none.
  useLayoutEffect(() => {
    if (ouvert) (avecRecherche ? champ.current : liste.current)?.focus({ preventScroll: true });
  }, [ouvert, avecRecherche]);

  const ouvrir = () => {
    poserRequete('');
    const rang = lignes.findIndex((l) => l.valeur === (valeur ?? null));
    poserActif(lignes.length === 0 ? null : Math.max(rang, 0));
    poserOuvert(true);
  };
  const fermer = (rendreLeFocus: boolean) => {
    poserOuvert(false);
    if (rendreLeFocus) bouton.current?.focus();
  };
  const choisir = (ligne: LigneDeListe) => {
    fermer(true);
    if (ligne.valeur !== (valeur ?? null)) onChoisir(ligne.valeur);
  };

  const surToucheDuMenu = (e: KeyboardEvent<HTMLElement>) => {
    if (e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      fermer(true);
      return;
    }
    if (e.key === 'Tab') {
      fermer(false);
      return;
    }
    if (e.key === 'Enter' || (e.key === ' ' && !avecRecherche)) {
      e.preventDefault();
      const ligne = actif === null ? undefined : visibles[actif];
      if (ligne) choisir(ligne);
      return;
    }
    const rang = ligneApresTouche(actif, visibles.length, e.key, !avecRecherche);
    if (rang === undefined) return;
    e.preventDefault();
    poserActif(rang);
  };

  // The focus leaving both the button and the menu closes it.
  const surSortie = (e: FocusEvent) => {
    const vers = e.relatedTarget;
    if (vers instanceof Node && (bouton.current?.contains(vers) || menu.current?.contains(vers))) return;
    poserOuvert(false);
  };

  const classes = ['chip', surligne && 'on'].filter(Boolean).join(' ');
  return (
    <>
      <button
        ref={bouton}
        type="button"
        className={classes}
        aria-haspopup="listbox"
        aria-expanded={ouvert}
        aria-controls={ouvert ? idMenu : undefined}
        aria-label={annonce !== undefined && annonce !== montre ? `${annonce} : ${montre}` : undefined}
        onClick={() => (ouvert ? fermer(false) : ouvrir())}
        onKeyDown={(e) => {
          if (!ouvert && (e.key === 'ArrowDown' || e.key === 'ArrowUp')) {
            e.preventDefault();
            ouvrir();
          }
        }}
        onBlur={surSortie}
      >
        {icone && <Icone nom={icone} />}
        <span className="choix-bouton-texte">{montre}</span>
        <Icone nom="chevron-bas" />
      </button>
      {ouvert &&
        createPortal(
          <div
            ref={menu}
            id={idMenu}
            className="menu choix-flottant"
            style={place}
            onMouseDown={(e) => {
              if (e.target !== champ.current) e.preventDefault();
            }}
            onBlur={surSortie}
          >
            {titre && <div className="mt choix-titre">{titre}</div>}
            {avecRecherche && (
              <div className="choix-recherche">
                <Icone nom="loupe" />
                <input
                  ref={champ}
                  type="text"
                  className="choix-recherche-champ"
                  role="combobox"
                  autoComplete="off"
                  aria-autocomplete="list"
                  aria-expanded="true"
                  aria-controls={idListe}
                  aria-activedescendant={actif !== null && visibles.length > 0 ? idDeLOption(idListe, actif) : undefined}
                  aria-label={`Chercher : ${libelle}`}
                  placeholder={indice}
                  value={requete}
                  onChange={(e) => {
                    poserRequete(e.target.value);
                    poserActif(0);
                  }}
                  onKeyDown={surToucheDuMenu}
                />
              </div>
            )}
            {visibles.length === 0 ? (
              <div role="status" className="choix-vide">
                {vide}
              </div>
            ) : (
              <ListeDOptions
                id={idListe}
                nom={titre ?? libelle}
                lignes={visibles}
                actif={actif}
                choisie={courant ? courant.valeur : undefined}
                onChoisir={choisir}
                onActiver={poserActif}
                focalisable={!avecRecherche}
                onKeyDown={avecRecherche ? undefined : surToucheDuMenu}
                refListe={liste}
              />
            )}
          </div>,
          conteneurDuFlottant(bouton.current),
        )}
    </>
  );
}
