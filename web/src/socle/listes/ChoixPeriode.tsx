// The period button of a list bar and its menu: the recent periods as lines, a month chosen in a year's
// grid, the year, everything. Nothing is written in advance: every line is computed from today.
import { type FocusEvent, type KeyboardEvent, useLayoutEffect, useRef, useState } from 'react';
import { createPortal } from 'react-dom';
import { conteneurDuFlottant, usePlaceFlottante } from '../../design/choix/usePlaceFlottante';
import { Icone } from '../../design/Icone';
import {
  type GenrePeriode,
  moisRecents,
  type Periode,
  periodeDeLAnnee,
  periodeDepuisJanvier,
  periodeDesTroisDerniersMois,
  periodeDuMois,
  TOUTE_LA_PERIODE,
} from '../../domaine';
import { aujourdhui as aujourdhuiDeLHorloge } from '../horloge';
import '../../design/choix/choix.css';
import './listes.css';

const GENRES_PAR_DEFAUT: readonly GenrePeriode[] = ['trois-mois', 'mois', 'annee', 'tout'];
const ANNEES_EN_ARRIERE = 5;

export interface ProprietesChoixPeriode {
  valeur: Periode;
  onChange: (periode: Periode) => void;
  /** Today's day; by default the clock's. */
  aujourdhui?: string;
  genres?: readonly GenrePeriode[];
  /** The first year that can be shown; by default five years before the current one. */
  premiereAnnee?: number;
  droite?: boolean;
  nom?: string;
}

export function ChoixPeriode({
  valeur,
  onChange,
  aujourdhui = aujourdhuiDeLHorloge(),
  genres = GENRES_PAR_DEFAUT,
  premiereAnnee,
  droite = false,
  nom = 'Période',
}: ProprietesChoixPeriode) {
  const bouton = useRef<HTMLButtonElement>(null);
  const menu = useRef<HTMLDivElement>(null);
  const [ouvert, poserOuvert] = useState(false);
  const anneeCourante = Number(aujourdhui.slice(0, 4));
  const moisCourant = aujourdhui.slice(0, 7);
  const premiere = Math.min(premiereAnnee ?? anneeCourante - ANNEES_EN_ARRIERE, anneeCourante);
  const [annee, poserAnnee] = useState(anneeCourante);
  const place = usePlaceFlottante(ouvert, bouton, menu, { aDroite: droite });
  /** Where the focus goes once the menu is drawn: at opening, or to the other arrow. */
  const focusAPoser = useRef<'ouverture' | 'precedente' | 'suivante' | null>(null);

  const avec = (genre: GenrePeriode) => genres.includes(genre);
  // The menu's periods are the domain's, a call each: made only while the menu is open, not at every
  // answer that draws the list bar again.
  const lignes: Periode[] = ouvert
    ? [
        ...(avec('trois-mois') ? [periodeDesTroisDerniersMois(aujourdhui)] : []),
        ...(avec('depuis-janvier') ? [periodeDepuisJanvier(aujourdhui)] : []),
        ...(avec('mois') ? moisRecents(aujourdhui, 3) : []),
      ]
    : [];
  const apres: Periode[] = ouvert ? [...(avec('annee') ? [periodeDeLAnnee(annee)] : []), ...(avec('tout') ? [TOUTE_LA_PERIODE] : [])] : [];
  const moisDeLAnnee = ouvert && avec('mois') ? Array.from({ length: 12 }, (_, i) => periodeDuMois(annee, i + 1)) : [];

  useLayoutEffect(() => {
    const boite = menu.current;
    const demande = focusAPoser.current;
    if (!ouvert || !boite || demande === null) return;
    focusAPoser.current = null;
    if (demande === 'ouverture') {
      const choisi = boite.querySelector<HTMLButtonElement>('button[data-choisi]:not(:disabled)');
      (choisi ?? boutonsActifs(boite)[0])?.focus({ preventScroll: true });
    } else boite.querySelector<HTMLButtonElement>(`button[data-annee="${demande}"]:not(:disabled)`)?.focus();
  });

  const ouvrir = () => {
    const anneeChoisie = valeur.genre === 'mois' || valeur.genre === 'annee' ? Number(valeur.cle.slice(0, 4)) : anneeCourante;
    poserAnnee(Math.min(Math.max(anneeChoisie, premiere), anneeCourante));
    focusAPoser.current = 'ouverture';
    poserOuvert(true);
  };
  const fermer = (rendreLeFocus: boolean) => {
    poserOuvert(false);
    if (rendreLeFocus) bouton.current?.focus();
  };
  const choisir = (periode: Periode) => {
    fermer(true);
    if (periode.cle !== valeur.cle) onChange(periode);
  };
  const changerDAnnee = (sens: -1 | 1) => {
    const suivante = annee + sens;
    poserAnnee(suivante);
    // The arrow that becomes disabled hands the focus to the other one.
    if (sens < 0 && suivante <= premiere) focusAPoser.current = 'suivante';
    if (sens > 0 && suivante >= anneeCourante) focusAPoser.current = 'precedente';
  };

  const surTouche = (e: KeyboardEvent<HTMLDivElement>) => {
    const boite = menu.current;
    if (!boite) return;
    if (e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      fermer(true);
      return;
    }
    const actifs = boutonsActifs(boite);
    const rang = actifs.indexOf(document.activeElement as HTMLButtonElement);
    const cible = boutonApresTouche(e.key, actifs, rang, boite);
    if (cible === undefined) return;
    e.preventDefault();
    cible?.focus();
  };
  const surSortie = (e: FocusEvent) => {
    const vers = e.relatedTarget;
    if (vers instanceof Node && (bouton.current?.contains(vers) || menu.current?.contains(vers))) return;
    poserOuvert(false);
  };

  const ligne = (periode: Periode) => {
    const choisie = periode.cle === valeur.cle;
    return (
      <button
        key={periode.cle}
        type="button"
        className={choisie ? 'mi on' : 'mi'}
        data-choisi={choisie || undefined}
        onClick={() => choisir(periode)}
      >
        <span className="choix-textes">
          <span>{periode.libelle}</span>
          {periode.detail && <span className="choix-detail">{periode.detail}</span>}
        </span>
        {choisie && <Icone nom="coche" className="choix-coche" />}
      </button>
    );
  };

  return (
    <>
      <button
        ref={bouton}
        type="button"
        className="chip"
        aria-label={`${nom} : ${valeur.libelle}`}
        aria-expanded={ouvert}
        aria-haspopup="dialog"
        onClick={() => (ouvert ? fermer(false) : ouvrir())}
        onKeyDown={(e) => {
          if (!ouvert && e.key === 'ArrowDown') {
            e.preventDefault();
            ouvrir();
          }
        }}
        onBlur={surSortie}
      >
        <Icone nom="calendrier" />
        {valeur.libelle}
        <Icone nom="chevron-bas" />
      </button>
      {ouvert &&
        createPortal(
          <div
            ref={menu}
            role="dialog"
            aria-label="Choisir la période"
            className="menu choix-flottant choix-periode"
            style={place}
            onKeyDown={surTouche}
            onBlur={surSortie}
          >
            {lignes.map(ligne)}
            {avec('mois') && (
              <>
                {lignes.length > 0 && <hr className="choix-separation" />}
                <div className="mt">Choisir un mois</div>
                <div className="choix-annee">
                  <button
                    type="button"
                    className="btn sm"
                    data-annee="precedente"
                    aria-label="Année précédente"
                    disabled={annee <= premiere}
                    onClick={() => changerDAnnee(-1)}
                  >
                    <Icone nom="chevron-gauche" />
                  </button>
                  <span>{annee}</span>
                  <button
                    type="button"
                    className="btn sm"
                    data-annee="suivante"
                    aria-label="Année suivante"
                    disabled={annee >= anneeCourante}
                    onClick={() => changerDAnnee(1)}
                  >
                    <Icone nom="chevron-droite" />
                  </button>
                </div>
                <div className="choix-mois">
                  {moisDeLAnnee.map((mois, i) => {
                    const choisi = mois.cle === valeur.cle;
                    return (
                      <button
                        key={mois.cle}
                        type="button"
                        className={choisi ? 'btn sm on' : 'btn sm'}
                        data-mois={i + 1}
                        data-choisi={choisi || undefined}
                        aria-label={mois.libelle}
                        aria-pressed={choisi}
                        disabled={mois.cle > moisCourant}
                        onClick={() => choisir(mois)}
                      >
                        {mois.libelle.slice(0, -` ${annee}`.length)}
                      </button>
                    );
                  })}
                </div>
              </>
            )}
            {apres.length > 0 && (lignes.length > 0 || avec('mois')) && <hr className="choix-separation" />}
            {apres.map(ligne)}
          </div>,
          conteneurDuFlottant(bouton.current),
        )}
    </>
  );
}

const boutonsActifs = (boite: HTMLElement) => [...boite.querySelectorAll<HTMLButtonElement>('button:not(:disabled)')];

/**
 * The button a key moves the focus to; null: none; undefined: the key is not handled. In the month grid,
 * Left and Right move one month and Up and Down one row, leaving the grid at its edge; elsewhere Up and
 * Down go to the previous and next enabled button.
 */
function boutonApresTouche(
  touche: string,
  actifs: HTMLButtonElement[],
  rang: number,
  boite: HTMLElement,
): HTMLButtonElement | null | undefined {
  if (touche === 'Home') return actifs[0] ?? null;
  if (touche === 'End') return actifs.at(-1) ?? null;
  const courant = actifs[rang];
  const mois = Number(courant?.dataset.mois ?? 0);
  const dansLaGrille = mois > 0;
  const pas: Record<string, number> = dansLaGrille
    ? { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -3, ArrowDown: 3 }
    : { ArrowUp: -1, ArrowDown: 1 };
  const deplacement = pas[touche];
  if (deplacement === undefined) return undefined;
  if (!dansLaGrille) return actifs[Math.min(Math.max(rang + deplacement, 0), actifs.length - 1)] ?? null;
  const vise = boite.querySelector<HTMLButtonElement>(`button[data-mois="${mois + deplacement}"]:not(:disabled)`);
  if (vise) return vise;
  if (touche === 'ArrowLeft' || touche === 'ArrowRight') return courant ?? null;
  // Up or Down at the grid's edge: the button just before its first enabled month, or just after its last.
  const moisActifs = actifs.filter((b) => b.dataset.mois !== undefined);
  const bord = deplacement < 0 ? actifs.indexOf(moisActifs[0]!) - 1 : actifs.indexOf(moisActifs.at(-1)!) + 1;
  return actifs[bord] ?? courant ?? null;
}
