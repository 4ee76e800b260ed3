// The trip list: four tiles over every trip not cancelled, the tabs with their counters, the search, the
// truck, driver and destination menus and the period, 50 rows a page, and the note under the list.
// Everything the user sets lives in the address; the domain computes the tiles, counters, rows and
// sentences in the worker beside the trips, and the page receives the page of rows it shows.
import { Icone, Mono, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import { type LigneDeLaListeDesVoyages, type OngletListeVoyages, type TuileDeLaListeDesVoyages } from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import { EnTeteArgent } from '../../marketeur/pieces/EnTeteArgent';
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
import { useSaisie, useSession } from '../../socle/session';
import { T } from '../adresses';
import { lectureDeLaPageDesVoyages } from './lectures';

const VOYAGES = 'Voyages';
const PHRASE = "Un voyage par bon de livraison : du chargement au dépôt jusqu'au bon de retour remis au marketeur.";
const ONGLETS: readonly OngletListeVoyages[] = ['tous', 'en_cours', 'a_retourner', 'a_facturer', 'termines', 'annules'];
const LIBELLES_DES_ONGLETS: Record<OngletListeVoyages, string> = {
  tous: 'Tous',
  en_cours: 'En cours',
  a_retourner: 'À retourner',
  a_facturer: 'À facturer',
  termines: 'Terminés',
  annules: 'Annulés',
};
const CLES_DES_FILTRES = ['camion', 'chauffeur', 'destination'] as const;
const FILTRES: readonly FiltreDeLaBarre<(typeof CLES_DES_FILTRES)[number]>[] = [
  { cle: 'camion', libelle: 'Camion', tous: 'Tous les camions' },
  { cle: 'chauffeur', libelle: 'Chauffeur', tous: 'Tous les chauffeurs' },
  { cle: 'destination', libelle: 'Destination', tous: 'Toutes les destinations' },
];
const NOM_RECHERCHE = 'Chercher un voyage par son numéro, son marketeur, sa station, son camion ou son chauffeur';
const INDICE_RECHERCHE = 'Numéro, marketeur, station, camion ou chauffeur';
const NOTE =
  "Un bon de livraison livré et signé se facture tout de suite, sans attendre la fin du mois ; chez le marketeur, la facture attend tant que son bon de retour n'est pas revenu.";

/** Where a tile leads. */
function versLaTuile({ vers }: TuileDeLaListeDesVoyages): string {
  switch (vers.ecran) {
    case 'voyage':
      return T.voyage(vers.id);
    case 'onglet':
      return `${T.voyages}?onglet=${vers.onglet}`;
    case 'rentabilite':
      return T.rentabilite;
  }
}

export function ListeVoyages() {
  const liste = useChoixDeListe(ONGLETS, 'tous', CLES_DES_FILTRES);
  const { choix } = liste;
  const jour = aujourdhui();
  const saisie = useSaisie();
  const abonne = useSession().session?.abonne.id ?? null;
  const { demandee, poser } = usePageDemandee();
  // The page of rows, its tiles and counters come from the worker; the previous page stays shown while the
  // next one (another search, tab or page) is computed.
  const { valeur: vue, pret } = useLectureSuivie(lectureDeLaPageDesVoyages(abonne, choix, jour, demandee));
  const nouveau = (
    <Lien vers={T.voyageNouveau} className="btn p">
      <Icone nom="plus" />
      Nouveau voyage
    </Lien>
  );
  const enTete = (
    <EnTeteArgent
      fil={VOYAGES}
      titre={VOYAGES}
      phrase={PHRASE}
      actions={saisie ? nouveau : undefined}
      choixPeriode={<ChoixPeriode valeur={choix.periode} onChange={liste.poserPeriode} droite />}
    />
  );
  if (!vue) {
    return (
      <div className="liste-a-onglets">
        {enTete}
        <section className="card" aria-busy="true" aria-label="Liste des voyages" />
      </div>
    );
  }

  return (
    <div className="liste-a-onglets">
      {enTete}
      <ChiffresDeListe
        chiffres={vue.tuiles.map((t) => ({ libelle: t.libelle, valeur: t.valeur, detail: t.phrase, alerte: t.alerte, vers: versLaTuile(t) }))}
      />
      <section className="card" aria-busy={!pret}>
        <OngletsDeListe liste={liste} onglets={ONGLETS} libelles={LIBELLES_DES_ONGLETS} compteurs={vue.compteurs} nom="Étape des voyages" />
        <BarreDeListe liste={liste} nomRecherche={NOM_RECHERCHE} indiceRecherche={INDICE_RECHERCHE} filtres={FILTRES} choixDesFiltres={vue.choix} />
        {vue.vide ? (
          <VideDeListe vide={vue.vide} liste={liste}>
            {vue.vide.nouveau && saisie && nouveau}
          </VideDeListe>
        ) : (
          <div className="table-de-liste">
            <TableDesVoyages lignes={vue.lignes} />
          </div>
        )}
        <Pages page={vue.page} pages={vue.pages} poser={poser} total={vue.total} nature="voyages" />
        <p className="note-de-liste">{NOTE}</p>
      </section>
    </div>
  );
}

function TableDesVoyages({ lignes }: { lignes: readonly LigneDeLaListeDesVoyages[] }) {
  const envoi = useEnvoiDesLignes();
  const { proprietesDeLien, proprietesDeLigne } = useListe(T.voyages);
  return (
    <table aria-label="Liste des voyages">
      <thead>
        <tr>
          <th>Bon de livraison</th>
          <th>Station et destination</th>
          <th>Camion et chauffeur</th>
          <th className="r">Litres du bon de livraison</th>
          <th>Étape</th>
          <th>Facture</th>
        </tr>
      </thead>
      <tbody>
        {lignes.map((ligne) => {
          const vers = T.voyage(ligne.id);
          return (
            <tr key={ligne.id} {...proprietesDeLigne(ligne.id, vers)}>
              <td>
                <Lien {...proprietesDeLien(ligne.id, vers)}>
                  <Mono>{ligne.numero}</Mono>
                </Lien>{' '}
                <MarqueDEnvoi id={ligne.id} envoi={envoi} />
                <div className="sous">{ligne.sousNumero}</div>
              </td>
              <td>
                {ligne.station}
                <div className="sous">{ligne.sousStation}</div>
              </td>
              <td>
                {ligne.camion && (
                  <Lien vers={T.camion(ligne.camion.id)}>
                    <Mono>{ligne.camion.texte}</Mono>
                  </Lien>
                )}
                {ligne.chauffeur && (
                  <div className="sous">
                    <Lien vers={T.chauffeur(ligne.chauffeur.id)}>{ligne.chauffeur.texte}</Lien>
                  </div>
                )}
              </td>
              <td className="r">
                {ligne.litres}
                {ligne.sousLitres && <div className="sous">{ligne.sousLitres}</div>}
                {ligne.manquant && <div className="sous neg">{ligne.manquant}</div>}
              </td>
              <td>
                <Pastille ton={ligne.etape.ton} icone={ligne.etape.horloge ? 'horloge' : undefined}>
                  {ligne.etape.libelle}
                </Pastille>
                {ligne.etape.sous && <div className="sous">{ligne.etape.sous}</div>}
              </td>
              <td className={ligne.factureGrisee ? 'nul' : undefined}>
                {ligne.facture && (
                  <Lien vers={T.facture(ligne.facture.id)}>
                    <Mono>{ligne.facture.numero}</Mono>
                  </Lien>
                )}
                <div className={ligne.facture ? 'sous' : undefined}>{ligne.sousFacture}</div>
              </td>
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}
