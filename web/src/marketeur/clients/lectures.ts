// The clients' live reads: the client list and card, the clients to invoice and an invoice's card, a
// note's invoice and the unpaid credits of the day, computed in the worker beside the rows; the business
// bringers and the destinations a station form offers, read on the page. Nothing computed is stored.
import { useMemo } from 'react';
import {
  type ChoixDeLaListeDesClients,
  type ClientsDeLaListe,
  clientsDeLaListe,
  creditsDuJour,
  type ClientAFacturer,
  clientsAFacturer,
  type FactureDuCompte,
  ficheDeLaFactureClient,
  type FicheDeLaFactureClient,
  ficheDuClient,
  type FicheDuClient,
  lignesDesBonsVus,
  noteDeLaFactureDuBon,
  type Phrase,
  type CreditImpaye,
  type LigneApporteurs,
  listeDesClients,
  type ListeDesClients,
  type ReferentielDeLaListeDesClients,
  type LigneStationsClient,
  type DestinationEffective,
  ESSENCE,
  formaterParLitre,
  trierEnFrancais,
} from '../../domaine';
import type { OptionDeListe } from '../../design/choix/options';
import { useRequete } from '../../donnees/lectures';
import {
  calculDuTravailleur,
  type LectureDuTravailleur,
  lignesDuTravailleur,
} from '../../donnees/lecturesPartagees';
import { useDestinationsEffectives } from '../../donnees/referentiels';
import { bonsDeLaListe } from '../lectures/bons';
import { useDepots } from '../lectures/fiches';
import {
  DEPOT_PAR_DEFAUT,
  PRODUITS,
  useDestinationsFrequentesLues,
  usePrixDuReseau,
  useStructure,
} from '../lectures/referentiels';
import { REGLAGES, useReglages } from '../lectures/reglages';
import { lectureDesSommiers } from '../lectures/sommiers';

export const CLIENTS = 'SELECT * FROM clients';
const STATIONS = 'SELECT * FROM stations_client';
export const REGLEMENTS = 'SELECT * FROM reglements_clients ORDER BY date_reglement DESC, cree_le DESC';
const REGLEMENTS_DU_CLIENT = 'SELECT * FROM reglements_clients WHERE client_id = ? ORDER BY date_reglement DESC, cree_le DESC';
export const COMMANDES = 'SELECT * FROM bons_commande';
const APPORTEURS = 'SELECT * FROM apporteurs';
export const FACTURES = 'SELECT * FROM factures_clients ORDER BY datee_du DESC, numero DESC';
const FACTURES_DU_CLIENT = 'SELECT * FROM factures_clients WHERE client_id = ? ORDER BY datee_du DESC, numero DESC';
export const LIGNES_DES_FACTURES = 'SELECT facture_id, bon_livraison_id FROM lignes_facture_client';
export const BONS_RETENUS = `SELECT id, client_id, numero, prix_vente, contre_plein_litres, contre_plein_regle_sur_place, annule_le
  FROM bons_livraison`;
/**
 * The carrier invoice lines of the notes with a counter-fill, in the table's order: all that the withheld
 * counter-fills read of that table, rather than the whole table held for them.
 */
export const LIGNES_TRANSPORTEUR = `SELECT facture_id, bon_livraison_id FROM lignes_facture_transporteur
  WHERE bon_livraison_id IN (SELECT id FROM bons_livraison WHERE contre_plein_litres > 0) ORDER BY rowid`;
export const FACTURES_TRANSPORTEUR = 'SELECT id, controlee_le FROM factures_transporteur';
/**
 * In place of BONS_RETENUS where the computation is given every note already (`bonsDeLaListe`, which holds what
 * the withheld counter-fills read): the same rows, not read and held a second time.
 */
const LES_BONS_DONNES = null;


/** The business bringers, by name in French order. */
export function useApporteurs(): { apporteurs: LigneApporteurs[]; pret: boolean } {
  const { lignes, pret } = useRequete<LigneApporteurs>(APPORTEURS);
  return { apporteurs: useMemo(() => trierEnFrancais(lignes, (a) => a.nom), [lignes]), pret };
}

/** The unpaid sales on credit that the alerts of the day read, computed in the worker. */
export function creditsDuTravailleur(abonne: string | null, jour: string): LectureDuTravailleur<CreditImpaye[]> {
  return calculDuTravailleur(
    creditsDuJour,
    lignesDuTravailleur(CLIENTS),
    lignesDuTravailleur(FACTURES),
    lignesDuTravailleur(LIGNES_DES_FACTURES),
    bonsDeLaListe(abonne),
    lignesDuTravailleur(REGLAGES, [abonne]),
    lignesDuTravailleur(REGLEMENTS),
    LES_BONS_DONNES,
    lignesDuTravailleur(LIGNES_TRANSPORTEUR),
    lignesDuTravailleur(FACTURES_TRANSPORTEUR),
    jour,
  );
}

/**
 * What every client's account reads in the worker (LignesDesClients without the stations and sommiers):
 * the clients, the notes, the invoices and their lines, the settings, the settlements, the orders and what
 * the withheld counter-fills read. Without `commandes`, an empty list in the orders' place, for a computation
 * that does not read them: a write to the orders does not compute it again.
 */
export function lecturesDesComptes(abonne: string | null, { commandes = true } = {}): unknown[] {
  return [
    lignesDuTravailleur(CLIENTS),
    bonsDeLaListe(abonne),
    lignesDuTravailleur(FACTURES),
    lignesDuTravailleur(LIGNES_DES_FACTURES),
    lignesDuTravailleur(REGLAGES, [abonne]),
    lignesDuTravailleur(REGLEMENTS),
    commandes ? lignesDuTravailleur(COMMANDES) : [],
    LES_BONS_DONNES,
    lignesDuTravailleur(LIGNES_TRANSPORTEUR),
    lignesDuTravailleur(FACTURES_TRANSPORTEUR),
  ];
}

/**
 * What a client's account reads in the worker, as noteDeLaFactureDuBon and ficheDeLaFactureClient take them:
 * its invoices, their lines and notes (with full numbers), the settings, its settlements and what its withheld
 * counter-fills read. `client`: SQL giving the client's id from one `?`, `parametre`.
 */
function lecturesDuCompte(abonne: string | null, client: string, parametre: string): LectureDuTravailleur<unknown>[] {
  const sesFactures = `SELECT id FROM factures_clients WHERE client_id = ${client}`;
  return [
    lignesDuTravailleur(`SELECT * FROM factures_clients WHERE client_id = ${client} ORDER BY datee_du DESC, numero DESC`, [parametre]),
    lignesDuTravailleur(`${LIGNES_DES_FACTURES} WHERE facture_id IN (${sesFactures})`, [parametre]),
    calculDuTravailleur(
      lignesDesBonsVus,
      lignesDuTravailleur(
        `SELECT * FROM bons_livraison WHERE id IN
           (SELECT bon_livraison_id FROM lignes_facture_client WHERE facture_id IN (${sesFactures}))`,
        [parametre],
      ),
      lignesDuTravailleur(REGLAGES, [abonne]),
    ),
    lignesDuTravailleur(REGLAGES, [abonne]),
    lignesDuTravailleur(`SELECT * FROM reglements_clients WHERE client_id = ${client} ORDER BY date_reglement DESC, cree_le DESC`, [
      parametre,
    ]),
    lignesDuTravailleur(`${BONS_RETENUS} WHERE client_id = ${client}`, [parametre]),
    lignesDuTravailleur(LIGNES_TRANSPORTEUR),
    lignesDuTravailleur(FACTURES_TRANSPORTEUR),
  ];
}

/**
 * A note's client invoice with its state in words, else the cheque of its order (noteDeLaFactureDuBon),
 * computed in the worker over the rows of the note's client alone.
 */
export function lectureDeLaNoteDeLaFacture(
  abonne: string | null,
  bonId: string,
  clientId: string,
  jour: string,
): LectureDuTravailleur<{ phrase: Phrase | null; facture: FactureDuCompte | null }> {
  return calculDuTravailleur(
    noteDeLaFactureDuBon,
    lignesDuTravailleur('SELECT id, client_id, bon_commande_id, annule_le FROM bons_livraison WHERE id = ?', [bonId]),
    ...lecturesDuCompte(abonne, '?', clientId),
    jour,
  );
}

/**
 * One client invoice's card (ficheDeLaFactureClient), computed in the worker over the rows of the invoice's
 * client alone; null when no invoice has this id.
 */
export function lectureDeLaFicheDeLaFacture(
  abonne: string | null,
  factureId: string,
  jour: string,
): LectureDuTravailleur<FicheDeLaFactureClient | null> {
  return calculDuTravailleur(
    ficheDeLaFactureClient,
    factureId,
    ...lecturesDuCompte(abonne, '(SELECT client_id FROM factures_clients WHERE id = ?)', factureId),
    lignesDuTravailleur(PRODUITS),
    jour,
  );
}

/** The clients with printed notes to invoice and those notes (clientsAFacturer), computed in the worker. */
export function lectureDesClientsAFacturer(abonne: string | null): LectureDuTravailleur<ClientAFacturer[]> {
  return calculDuTravailleur(
    clientsAFacturer,
    lignesDuTravailleur('SELECT id, nom FROM clients'),
    bonsDeLaListe(abonne),
    lignesDuTravailleur('SELECT id, annule_le FROM factures_clients'),
    lignesDuTravailleur(LIGNES_DES_FACTURES),
    lignesDuTravailleur('SELECT id, numero FROM bons_commande'),
  );
}

const GRILLE_DU_DEPOT = 'Grille du dépôt {dépôt}';

/**
 * The company's destinations as a station's destination field offers them: grouped by depot grid, each
 * with its tariff per litre on the right; a deactivated destination only when it is the kept one (the
 * station's own). `destinations`: the effective destinations by id.
 */
export function useOptionsDeDestinations(gardee: string | null = null): {
  options: OptionDeListe[];
  destinations: Map<string, DestinationEffective>;
} {
  const { destinations, parId } = useDestinationsEffectives(null);
  const depots = useDepots();
  const options = useMemo(() => {
    const nomDuDepot = new Map(depots.map((d) => [d.id, d.nom]));
    return destinations
      .filter((d) => d.active || d.id === gardee)
      .map((d) => ({
        valeur: d.id,
        libelle: d.nom,
        droite: formaterParLitre(d.tarif),
        groupe: GRILLE_DU_DEPOT.replace('{dépôt}', nomDuDepot.get(d.depot_id) ?? d.depot_id),
      }));
  }, [destinations, depots, gardee]);
  return { options, destinations: parId };
}

/** The company's most served destination that is active ('' when there is none), once both are read. */
export function useDestinationDeDepart(): { destinationId: string; pret: boolean } {
  const { destinationsFrequentes, pret: frequentesLues } = useDestinationsFrequentesLues();
  const { parId, pret: destinationsLues } = useDestinationsEffectives(null);
  const destinationId = useMemo(
    () => destinationsFrequentes.find((id) => parId.get(id)?.active) ?? '',
    [destinationsFrequentes, parId],
  );
  return { destinationId, pret: frequentesLues && destinationsLues };
}

const REMISES_D_AVANT = 'SELECT remise_essence, remise_gasoil FROM stations_client WHERE id = ?';

/** A station's discounts as stored, before the change being typed; null for a new station or until read. */
export function useRemisesDAvant(stationId: string | null): Pick<LigneStationsClient, 'remise_essence' | 'remise_gasoil'> | null {
  const { lignes } = useRequete<Pick<LigneStationsClient, 'remise_essence' | 'remise_gasoil'>>(REMISES_D_AVANT, [stationId]);
  return stationId === null ? null : (lignes[0] ?? null);
}

/**
 * Every client as the client list reads it, computed in the worker from the whole tables and kept there
 * until one of them changes: a keystroke of the list's search does not compute it again.
 */
export function clientsDeLaListeDuTravailleur(
  abonne: string | null,
  referentiel: ReferentielDeLaListeDesClients,
  jour: string,
): LectureDuTravailleur<ClientsDeLaListe> {
  const noms = Object.fromEntries(Object.entries(referentiel.destinations).map(([id, d]) => [id, d.nom]));
  return calculDuTravailleur(
    clientsDeLaListe,
    lignesDuTravailleur(CLIENTS),
    lignesDuTravailleur(STATIONS),
    bonsDeLaListe(abonne),
    lignesDuTravailleur(FACTURES),
    lignesDuTravailleur(LIGNES_DES_FACTURES),
    lignesDuTravailleur(REGLAGES, [abonne]),
    lignesDuTravailleur(REGLEMENTS),
    lignesDuTravailleur(COMMANDES),
    lectureDesSommiers(abonne),
    LES_BONS_DONNES,
    lignesDuTravailleur(LIGNES_TRANSPORTEUR),
    lignesDuTravailleur(FACTURES_TRANSPORTEUR),
    referentiel.reseau,
    noms,
    jour,
  );
}

/** The client list for the user's search and filters, computed in the worker. */
export function lectureDeLaListeDesClients(
  abonne: string | null,
  referentiel: ReferentielDeLaListeDesClients,
  choix: ChoixDeLaListeDesClients,
  jour: string,
  heure: number,
): LectureDuTravailleur<ListeDesClients> {
  return calculDuTravailleur(
    listeDesClients,
    clientsDeLaListeDuTravailleur(abonne, referentiel, jour),
    choix,
    referentiel,
    jour,
    heure,
  );
}

/**
 * What the client list reads of the reference data: the day's network prices, every destination with its
 * company tariff, petrol's equalisation in force and the default depot's name; null until all are read.
 */
export function useReferentielDeLaListeDesClients(): ReferentielDeLaListeDesClients | null {
  const prix = usePrixDuReseau();
  const { destinations, pret: destinationsLues } = useDestinationsEffectives(null);
  const { structure, pret: structureLue } = useStructure(ESSENCE);
  const { reglages, pret: reglagesLus } = useReglages();
  const depots = useDepots();
  const pret = prix.pret && destinationsLues && structureLue && reglagesLus;
  const depotId = reglages?.depot_defaut_id ?? DEPOT_PAR_DEFAUT;
  const depot = depots.find((d) => d.id === depotId)?.nom ?? null;
  return useMemo(
    () =>
      pret
        ? {
            reseau: { essence: prix.essence, gasoil: prix.gasoil },
            destinations: Object.fromEntries(destinations.map((d) => [d.id, { nom: d.nom, tarif: d.tarif }])),
            perequation: structure?.perequation_transport ?? null,
            depot,
          }
        : null,
    [pret, prix.essence, prix.gasoil, destinations, structure, depot],
  );
}

/**
 * One client's card, computed in the worker over that client's rows (every client, for the owner's other
 * clients); null when no client has this id.
 */
export function lectureDeLaFicheDuClient(
  abonne: string | null,
  referentiel: ReferentielDeLaListeDesClients,
  clientId: string,
  jour: string,
): LectureDuTravailleur<FicheDuClient | null> {
  const sesFactures = 'SELECT id FROM factures_clients WHERE client_id = ?';
  return calculDuTravailleur(
    ficheDuClient,
    lignesDuTravailleur(CLIENTS),
    lignesDuTravailleur(`${STATIONS} WHERE client_id = ?`, [clientId]),
    calculDuTravailleur(
      lignesDesBonsVus,
      lignesDuTravailleur('SELECT * FROM bons_livraison WHERE client_id = ?', [clientId]),
      lignesDuTravailleur(REGLAGES, [abonne]),
    ),
    lignesDuTravailleur(FACTURES_DU_CLIENT, [clientId]),
    lignesDuTravailleur(`${LIGNES_DES_FACTURES} WHERE facture_id IN (${sesFactures})`, [clientId]),
    lignesDuTravailleur(REGLAGES, [abonne]),
    lignesDuTravailleur(REGLEMENTS_DU_CLIENT, [clientId]),
    lignesDuTravailleur(`${COMMANDES} WHERE client_id = ?`, [clientId]),
    lectureDesSommiers(abonne),
    lignesDuTravailleur(`${BONS_RETENUS} WHERE client_id = ?`, [clientId]),
    lignesDuTravailleur(LIGNES_TRANSPORTEUR),
    lignesDuTravailleur(FACTURES_TRANSPORTEUR),
    lignesDuTravailleur('SELECT id, nom FROM apporteurs'),
    lignesDuTravailleur('SELECT id, nom FROM transporteurs'),
    referentiel,
    clientId,
    jour,
  );
}
