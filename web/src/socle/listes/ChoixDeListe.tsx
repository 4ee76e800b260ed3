// What the lists with tabs keep in their address (period, search, tab, their filters, sort), and their
// tabs with counters and their bar: the search field, the filter menus and, where asked, the sort menu;
// the figures band over a list. Each list names its filters (the notes: client, carrier, product,
// destination; the trips: truck, driver, destination).
import type { ReactNode } from 'react';
import { useMemo } from 'react';
import { Icone } from '../../design';
import type { NomIcone } from '../../design/icones';
import { Lien } from '../../design/Lien';
import { MenuFiltre } from '../../design/choix/MenuFiltre';
import {
  type ChiffreDeListe,
  type ChoixDuFiltre,
  type Periode,
  periodeDesTroisDerniersMois,
  TOUTE_LA_PERIODE,
  type Tri,
} from '../../domaine';
import { aujourdhui } from '../horloge';
import { useChoixDansLAdresse, useParametres, usePeriodeDansLAdresse, useRechercheDansLAdresse } from './adresse';
import { EcranVide } from './EcranVide';
import { RechercheDeListe } from './RechercheDeListe';
import './ChoixDeListe.css';

const TRIS: readonly Tri[] = ['recent', 'ancien'];
const LIBELLES_DU_TRI: Record<Tri, string> = { recent: "Le plus récent d'abord", ancien: "Le plus ancien d'abord" };
const TRIER = 'Trier';

/** What a list keeps in its address: the period, search, tab, sort and each of its filters (an id or none). */
export type ChoixDansLAdresse<O extends string, F extends string> = {
  periode: Periode;
  recherche: string;
  onglet: O;
  tri: Tri;
} & Record<F, string | null>;

export interface ChoixDeListeDansLAdresse<O extends string, F extends string> {
  choix: ChoixDansLAdresse<O, F>;
  poserPeriode: (periode: Periode) => void;
  poserRecherche: (texte: string) => void;
  poserOnglet: (onglet: O) => void;
  poserFiltre: Record<F, (valeur: string | null) => void>;
  poserTri: (tri: Tri) => void;
}

/** The list's choices read from its address; the period defaults to the last three months. `filtres` must not change. */
export function useChoixDeListe<O extends string, F extends string>(
  onglets: readonly O[],
  ongletParDefaut: O,
  filtres: readonly F[],
): ChoixDeListeDansLAdresse<O, F> {
  const jour = aujourdhui();
  const troisMois = useMemo(() => periodeDesTroisDerniersMois(jour), [jour]);
  const [periode, poserPeriode] = usePeriodeDansLAdresse(troisMois);
  const [recherche, poserRecherche] = useRechercheDansLAdresse();
  const [onglet, poserOnglet] = useChoixDansLAdresse('onglet', onglets, ongletParDefaut);
  const [valeurs, poserFiltre] = useParametres(filtres);
  const [tri, poserTri] = useChoixDansLAdresse('tri', TRIS, 'recent');
  const choix = useMemo(
    () => ({ periode, recherche, onglet, tri, ...valeurs }) as ChoixDansLAdresse<O, F>,
    [periode, recherche, onglet, tri, valeurs],
  );
  return { choix, poserPeriode, poserRecherche, poserOnglet, poserFiltre, poserTri };
}

/** One filter menu of the bar: its label, its "Tous les …" line and its search hint. */
export interface FiltreDeLaBarre<F extends string> {
  cle: F;
  libelle: string;
  tous: string;
  indice?: string;
}

export interface ProprietesBarreDeListe<O extends string, F extends string> {
  liste: ChoixDeListeDansLAdresse<O, F>;
  /** The search field's accessible name. */
  nomRecherche: string;
  /** The search field's hint, when not the notes' one. */
  indiceRecherche?: string;
  filtres: readonly FiltreDeLaBarre<F>[];
  choixDesFiltres: Record<F, ChoixDuFiltre[]>;
  /** With the sort menu (most recent or oldest first). */
  avecTri?: boolean;
}

export function BarreDeListe<O extends string, F extends string>({
  liste,
  nomRecherche,
  indiceRecherche,
  filtres,
  choixDesFiltres,
  avecTri = false,
}: ProprietesBarreDeListe<O, F>) {
  const { choix, poserFiltre, poserTri } = liste;
  return (
    <div className="barre-de-liste">
      <RechercheDeListe nom={nomRecherche} indice={indiceRecherche} />
      {filtres.map((f) => (
        <MenuFiltre
          key={f.cle}
          libelle={f.libelle}
          tous={f.tous}
          indice={f.indice}
          recherche={f.indice === undefined ? false : undefined}
          choix={choixDesFiltres[f.cle]}
          valeur={choix[f.cle]}
          onChoisir={poserFiltre[f.cle]}
        />
      ))}
      {avecTri && (
        <MenuFiltre
        libelle={LIBELLES_DU_TRI[choix.tri]}
        icone="tri"
        titre={TRIER}
        nom={TRIER}
        choix={TRIS.map((t) => ({ valeur: t, libelle: LIBELLES_DU_TRI[t] }))}
        valeur={choix.tri}
        onChoisir={(t) => poserTri((t ?? 'recent') as Tri)}
        actifSiChoisi={false}
        recherche={false}
        droite
      />
      )}
    </div>
  );
}

/** A figure over a list; with `vers`, the whole figure is a link; with `alerte`, its sentence comes with the alert icon. */
export interface ChiffreAfficheDeListe extends Omit<ChiffreDeListe, 'detail'> {
  /** What it says: the domain's text, or its sentence with bold pieces. */
  detail: ReactNode;
  vers?: string;
  alerte?: boolean;
  /** A mark before the value: amber while something waits, green once all is done. */
  ton?: 'al' | 'ok' | null;
  /** The alert's icon, when not the warning sign. */
  icone?: NomIcone;
}

/** The figures over a list: a label, the value, what it says. */
export function ChiffresDeListe({ chiffres }: { chiffres: readonly ChiffreAfficheDeListe[] }) {
  return (
    <div className="card bande chiffres-de-liste">
      {chiffres.map((c) => {
        const contenu: ReactNode = (
          <>
            <div className="lbl">{c.libelle}</div>
            <div className="val">
              {c.ton && <span className={`marque-du-chiffre ${c.ton}`} aria-hidden="true" />}
              {c.valeur}
            </div>
            <div className="sub">
              {c.alerte && <Icone nom={c.icone ?? 'alerte'} />}
              {c.detail}
            </div>
          </>
        );
        return c.vers ? (
          <Lien key={c.libelle} vers={c.vers} className="kpi chiffre-lien">
            {contenu}
          </Lien>
        ) : (
          <div key={c.libelle} className="kpi">
            {contenu}
          </div>
        );
      })}
    </div>
  );
}

export interface ProprietesOngletsDeListe<O extends string> {
  liste: Pick<ChoixDeListeDansLAdresse<O, never>, 'poserOnglet'> & { choix: { onglet: O } };
  onglets: readonly O[];
  libelles: Record<O, string>;
  compteurs: Record<O, number>;
  /** The tab list's accessible name. */
  nom: string;
}

/** The tabs over a list, each with its counter; the chosen one is in the address. */
export function OngletsDeListe<O extends string>({ liste, onglets, libelles, compteurs, nom }: ProprietesOngletsDeListe<O>) {
  return (
    <div className="tabs" role="tablist" aria-label={nom}>
      {onglets.map((onglet) => (
        <button
          key={onglet}
          type="button"
          role="tab"
          className="tab"
          aria-selected={onglet === liste.choix.onglet}
          onClick={() => liste.poserOnglet(onglet)}
        >
          {libelles[onglet]}
          <span className="tc">{compteurs[onglet]}</span>
        </button>
      ))}
    </div>
  );
}

export interface ProprietesVideDeListe {
  /** The domain's sentence; `toutePeriode`: matches lie outside the period; `effacer`: offer to clear the search (else, while searching). */
  vide: { phrase: string; toutePeriode: boolean; effacer?: boolean };
  liste: Pick<ChoixDeListeDansLAdresse<string, never>, 'poserPeriode' | 'poserRecherche'> & { choix: { recherche: string } };
  /** What the screen offers first (a new record). */
  children?: ReactNode;
}

/** The empty table of a list with tabs: its sentence, then the offers to search the whole period and to clear the search. */
export function VideDeListe({ vide, liste, children }: ProprietesVideDeListe) {
  return (
    <EcranVide phrase={vide.phrase}>
      {children}
      {vide.toutePeriode && (
        <button type="button" className="btn" onClick={() => liste.poserPeriode(TOUTE_LA_PERIODE)}>
          Chercher sur toute la période
        </button>
      )}
      {(vide.effacer ?? liste.choix.recherche !== '') && (
        <button type="button" className="btn" onClick={() => liste.poserRecherche('')}>
          Effacer la recherche
        </button>
      )}
    </EcranVide>
  );
}
