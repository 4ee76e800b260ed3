// The delivery-note list: the four figures of the period, what waits to be handled over all time, the
// tabs with their counters, the search, filters and sort, 50 rows a page and the footer. Everything the
// user sets lives in the address; the domain computes rows, counters, figures and sentences, in the
// worker beside the notes, and the page receives the page of rows it shows.
import { Icone, Mono, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import {
  type BonDeLaListeDesBons,
  type LigneDeLaListeDesBons,
  type OngletListeBons,
  type PuceATraiter,
} from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import { MarqueDEnvoi, useEnvoiDesLignes } from '../../socle/envois';
import { aujourdhui } from '../../socle/horloge';
import {
  BarreDeListe,
  ChiffresDeListe,
  ChoixPeriode,
  type FiltreDeLaBarre,
  OngletsDeListe,
  Pages,
  useChoixDeListe,
  useListe,
  usePageDemandee,
  VideDeListe,
} from '../../socle/listes';
import { M } from '../adresses';
import { lectureDeLaPageDesBons } from '../lectures/bons';
import { useAbonne } from '../lectures/reglages';
import { EnTeteArgent } from '../pieces/EnTeteArgent';
import { EtatDuBon } from '../pieces/EtatBon';
import { usePucesATraiter } from './lectures';

const BONS_DE_LIVRAISON = 'Bons de livraison';
const ONGLETS: readonly OngletListeBons[] = ['tous', 'en_preparation', 'en_route', 'retour_attendu', 'retour_recu', 'annules'];
const LIBELLES_DES_ONGLETS: Record<OngletListeBons, string> = {
  tous: 'Tous',
  en_preparation: 'En préparation',
  en_route: 'En route',
  retour_attendu: 'Retour attendu',
  retour_recu: 'Retour reçu',
  annules: 'Annulés',
};
const CLES_DES_FILTRES = ['client', 'transporteur', 'produit', 'destination'] as const;
const FILTRES: readonly FiltreDeLaBarre<(typeof CLES_DES_FILTRES)[number]>[] = [
  { cle: 'client', libelle: 'Client', tous: 'Tous les clients', indice: 'Chercher un client' },
  { cle: 'transporteur', libelle: 'Transporteur', tous: 'Tous les transporteurs', indice: 'Chercher un transporteur' },
  { cle: 'produit', libelle: 'Produit', tous: 'Tous les produits' },
  { cle: 'destination', libelle: 'Destination', tous: 'Toutes les destinations', indice: 'Chercher une destination' },
];
const NOM_RECHERCHE = 'Chercher par numéro de bon de livraison ou par client';

/** Where a chip of what waits leads. */
function versLaPuce({ vers }: PuceATraiter): string {
  switch (vers.ecran) {
    case 'commande':
      return M.commande(vers.id ?? '');
    case 'commandes':
      return M.commandes;
    case 'bon':
      return M.bon(vers.id ?? '');
    case 'bons':
      return M.bons;
    case 'situationSgp':
      return M.situationSgp;
    case 'facturesTransport':
      return M.facturesTransport;
  }
}

export function ListeBons() {
  const liste = useChoixDeListe(ONGLETS, 'tous', CLES_DES_FILTRES);
  const { choix } = liste;
  const jour = aujourdhui();
  const { demandee, poser } = usePageDemandee();
  // The page of rows, its counters and figures come from the worker; the previous page stays shown while
  // the next one (another search, tab or page) is computed.
  const { valeur: vue, pret } = useLectureSuivie(lectureDeLaPageDesBons(useAbonne(), choix, jour, demandee));
  const puces = usePucesATraiter();
  const enTete = (
    <EnTeteArgent
      fil={BONS_DE_LIVRAISON}
      titre={BONS_DE_LIVRAISON}
      choixPeriode={<ChoixPeriode valeur={choix.periode} onChange={liste.poserPeriode} droite />}
    />
  );
  if (!vue) {
    return (
      <div className="liste-a-onglets">
        {enTete}
        <section className="card" aria-busy="true" aria-label="Liste des bons de livraison" />
      </div>
    );
  }

  return (
    <div className="liste-a-onglets">
      {enTete}
      <ChiffresDeListe chiffres={vue.chiffres} />
      {puces.length > 0 && (
        <section className="a-traiter-de-liste" aria-label="À traiter">
          <strong>À traiter</strong>
          {puces.map((puce) => (
            <Lien key={puce.texte} vers={versLaPuce(puce)} className="chip">
              {puce.texte}
            </Lien>
          ))}
        </section>
      )}
      <section className="card" aria-busy={!pret}>
        <OngletsDeListe liste={liste} onglets={ONGLETS} libelles={LIBELLES_DES_ONGLETS} compteurs={vue.compteurs} nom="État des bons de livraison" />
        <BarreDeListe liste={liste} nomRecherche={NOM_RECHERCHE} filtres={FILTRES} choixDesFiltres={vue.choix} avecTri />
        {vue.vide ? (
          <VideDeListe vide={vue.vide} liste={liste} />
        ) : (
          <div className="table-de-liste">
            <TableDesBons bons={vue.bons} lignes={vue.lignes} ancien={choix.tri === 'ancien'} />
          </div>
        )}
        <div className="pied-de-liste">
          <span>{vue.pied.gauche}</span>
          <span>{vue.pied.droite}</span>
        </div>
        <Pages page={vue.page} pages={vue.pages} poser={poser} total={vue.total} nature="bons de livraison" />
      </section>
    </div>
  );
}

interface ProprietesTable {
  bons: BonDeLaListeDesBons[];
  lignes: LigneDeLaListeDesBons[];
  ancien: boolean;
}

function TableDesBons({ bons, lignes, ancien }: ProprietesTable) {
  const envoi = useEnvoiDesLignes();
  const { proprietesDeLien, proprietesDeLigne } = useListe(M.bons);
  return (
    <table aria-label="Liste des bons de livraison">
      <thead>
        <tr>
          <th aria-sort={ancien ? 'ascending' : 'descending'}>
            Bon de livraison <Icone nom={ancien ? 'fleche-haut' : 'fleche-bas'} />
          </th>
          <th>Client</th>
          <th>Destination</th>
          <th className="r">Quantité</th>
          <th>Transporteur</th>
          <th>Sommier</th>
          <th>État</th>
        </tr>
      </thead>
      <tbody>
        {bons.map((bon, rang) => {
          const ligne = lignes[rang]!;
          const vers = ligne.aCompleter ? M.bonCompleter(bon.id) : M.bon(bon.id);
          return (
            <tr key={bon.id} {...proprietesDeLigne(bon.id, vers)}>
              <td>
                <Lien {...proprietesDeLien(bon.id, vers)}>
                  <Mono>{bon.numeroComplet}</Mono>
                </Lien>{' '}
                <MarqueDEnvoi id={bon.id} envoi={envoi} />
                {bon.repris_le && <Pastille ton="at">repris</Pastille>}
                <div className="sous">{ligne.date}</div>
              </td>
              <td>
                {bon.client_nom}
                {bon.station_nom && <div className="sous">{bon.station_nom}</div>}
              </td>
              <td>
                {bon.destination_nom}
                <div className="sous">{ligne.tarif}</div>
              </td>
              <td className="r">
                {ligne.quantite}
                <div className="sous">{ligne.produit}</div>
              </td>
              <td>
                {bon.transporteur_nom}
                {ligne.contrePlein && <div className="sous">{ligne.contrePlein}</div>}
              </td>
              <td>
                <Mono>{ligne.sommier}</Mono>
                {ligne.epuise && <div className="sous">épuisé</div>}
              </td>
              <td>
                <EtatDuBon pastille={ligne.pastille} fait={ligne.fait} suite={ligne.suite ?? undefined} />
              </td>
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}
