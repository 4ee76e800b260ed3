// What the note and order lists keep in their address (period, search, tab, four filters, sort), and
// their tabs with counters and their bar: the search field, the filter menus and the sort menu; the figures
// band over a list.
import { useMemo } from 'react';
import { MenuFiltre } from '../../design/choix/MenuFiltre';
import {
  type ChiffreDeListe,
  type ChoixDeListe,
  type ChoixDuFiltre,
  type Periode,
  periodeDesTroisDerniersMois,
  type Tri,
} from '../../domaine';
import { aujourdhui } from '../../socle/horloge';
import {
  RechercheDeListe,
  useChoixDansLAdresse,
  useParametre,
  usePeriodeDansLAdresse,
  useRechercheDansLAdresse,
} from '../../socle/listes';
import './listes.css';

const TRIS: readonly Tri[] = ['recent', 'ancien'];
const LIBELLES_DU_TRI: Record<Tri, string> = { recent: "Le plus récent d'abord", ancien: "Le plus ancien d'abord" };
const TRIER = 'Trier';

export type CleDuFiltre = 'client' | 'transporteur' | 'produit' | 'destination';

export interface ChoixDeListeDansLAdresse<O extends string> {
  choix: ChoixDeListe<O>;
  poserPeriode: (periode: Periode) => void;
  poserRecherche: (texte: string) => void;
  poserOnglet: (onglet: O) => void;
  poserFiltre: Record<CleDuFiltre, (valeur: string | null) => void>;
  poserTri: (tri: Tri) => void;
}

/** The list's choices read from its address; the period defaults to the last three months. */
export function useChoixDeListe<O extends string>(onglets: readonly O[], ongletParDefaut: O): ChoixDeListeDansLAdresse<O> {
  const jour = aujourdhui();
  const troisMois = useMemo(() => periodeDesTroisDerniersMois(jour), [jour]);
  const [periode, poserPeriode] = usePeriodeDansLAdresse(troisMois);
  const [recherche, poserRecherche] = useRechercheDansLAdresse();
  const [onglet, poserOnglet] = useChoixDansLAdresse('onglet', onglets, ongletParDefaut);
  const [client, poserClient] = useParametre('client');
  const [transporteur, poserTransporteur] = useParametre('transporteur');
  const [produit, poserProduit] = useParametre('produit');
  const [destination, poserDestination] = useParametre('destination');
  const [tri, poserTri] = useChoixDansLAdresse('tri', TRIS, 'recent');
  const choix = useMemo(
    () => ({ periode, recherche, onglet, client, transporteur, produit, destination, tri }),
    [periode, recherche, onglet, client, transporteur, produit, destination, tri],
  );
  return {
    choix,
    poserPeriode,
    poserRecherche,
    poserOnglet,
    poserFiltre: { client: poserClient, transporteur: poserTransporteur, produit: poserProduit, destination: poserDestination },
    poserTri,
  };
}

/** One filter menu of the bar: its label, its "Tous les …" line and its search hint. */
export interface FiltreDeLaBarre {
  cle: CleDuFiltre;
  libelle: string;
  tous: string;
  indice?: string;
}

export interface ProprietesBarreDeListe<O extends string> {
  liste: ChoixDeListeDansLAdresse<O>;
  /** The search field's accessible name. */
  nomRecherche: string;
  filtres: readonly FiltreDeLaBarre[];
  choixDesFiltres: Record<CleDuFiltre, ChoixDuFiltre[]>;
}

export function BarreDeListe<O extends string>({ liste, nomRecherche, filtres, choixDesFiltres }: ProprietesBarreDeListe<O>) {
  const { choix, poserFiltre, poserTri } = liste;
  return (
    <div className="barre-de-liste">
      <RechercheDeListe nom={nomRecherche} />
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
    </div>
  );
}

/** The figures over a list: a label, the value, what it says. */
export function ChiffresDeListe({ chiffres }: { chiffres: readonly ChiffreDeListe[] }) {
  return (
    <div className="card bande chiffres-de-liste">
      {chiffres.map((c) => (
        <div key={c.libelle} className="kpi">
          <div className="lbl">{c.libelle}</div>
          <div className="val">{c.valeur}</div>
          <div className="sub">{c.detail}</div>
        </div>
      ))}
    </div>
  );
}

export interface ProprietesOngletsDeListe<O extends string> {
  liste: ChoixDeListeDansLAdresse<O>;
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
