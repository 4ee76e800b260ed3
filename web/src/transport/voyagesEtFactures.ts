// The trips and the invoices as every haulier screen sees them: the rows read as they are, then one
// domain call joins them (stage, invoice, state, run, stages; an invoice's trips, calculation and payments).
import { useMemo } from 'react';
import {
  type FactureVue,
  facturesVues,
  type LigneCamions,
  type LigneEtapesVoyage,
  type LigneFacturesTransport,
  type LigneLignesFactureTransport,
  type LigneReglementsTransport,
  type LigneVoyages,
  type VoyageVu,
  voyagesVus,
} from '../domaine';
import { useRequete } from '../donnees/lectures';
import { aujourdhui } from '../socle/horloge';
import {
  CAMIONS,
  useChauffeursTransport,
  useDestinationsTransport,
  useMarketeursClientsLus,
  useReglagesTransportLus,
  useStationsLivrees,
} from './lectures';

const VOYAGES = 'SELECT * FROM voyages ORDER BY date_bon DESC, numero_bon DESC';
const ETAPES = 'SELECT * FROM etapes_voyage ORDER BY rang';
const LIGNES = "SELECT id, facture_id, voyage_id FROM lignes_facture_transport WHERE COALESCE(retiree_le, '') = ''";
const FACTURES = 'SELECT * FROM factures_transport ORDER BY datee_du DESC, numero DESC';
const RECUS = "SELECT facture_id, montant FROM reglements_transport WHERE COALESCE(annule_le, '') = ''";
const REGLEMENTS = 'SELECT * FROM reglements_transport ORDER BY date_reglement, cree_le';

type LigneDeFacture = Pick<LigneLignesFactureTransport, 'id' | 'facture_id' | 'voyage_id'>;

const AUCUN: never[] = [];

/** Every trip, the most recent note first; ready once the trips, stages, lines, invoices and payments are read. */
export function useVoyages(): { voyages: VoyageVu[]; pret: boolean } {
  const voyages = useRequete<LigneVoyages>(VOYAGES);
  const etapes = useRequete<LigneEtapesVoyage>(ETAPES);
  const lignes = useRequete<LigneDeFacture>(LIGNES);
  const factures = useRequete<LigneFacturesTransport>(FACTURES);
  const recus = useRequete<Pick<LigneReglementsTransport, 'facture_id' | 'montant'>>(RECUS);
  const { reglages } = useReglagesTransportLus();
  const { stations } = useStationsLivrees();
  const { destinations } = useDestinationsTransport();
  const camions = useRequete<LigneCamions>(CAMIONS);
  const { chauffeurs } = useChauffeursTransport();
  const { marketeurs } = useMarketeursClientsLus();
  const pret = voyages.pret && etapes.pret && lignes.pret && factures.pret && recus.pret;
  const jour = aujourdhui();
  const vus = useMemo(
    () =>
      pret
        ? voyagesVus({
            aujourdhui: jour,
            reglages,
            voyages: voyages.lignes,
            etapes: etapes.lignes,
            lignes: lignes.lignes,
            factures: factures.lignes,
            reglements: recus.lignes,
            stations,
            destinations,
            camions: camions.lignes,
            chauffeurs,
            marketeurs,
          })
        : AUCUN,
    [pret, jour, reglages, voyages.lignes, etapes.lignes, lignes.lignes, factures.lignes, recus.lignes, stations, destinations, camions.lignes, chauffeurs, marketeurs],
  );
  return { voyages: vus, pret };
}

/**
 * Every invoice, the most recent first; ready only once the invoices, lines, payments, trips, settings and
 * marketers (with the network price) are all read.
 */
export function useFactures(): { factures: FactureVue[]; pret: boolean } {
  const factures = useRequete<LigneFacturesTransport>(FACTURES);
  const lignes = useRequete<LigneDeFacture>(LIGNES);
  const reglements = useRequete<LigneReglementsTransport>(REGLEMENTS);
  const voyages = useVoyages();
  const reglages = useReglagesTransportLus();
  const marketeurs = useMarketeursClientsLus();
  const pret = factures.pret && lignes.pret && reglements.pret && voyages.pret && reglages.pret && marketeurs.pret;
  const vues = useMemo(
    () =>
      pret
        ? facturesVues({
            factures: factures.lignes,
            lignes: lignes.lignes,
            reglements: reglements.lignes,
            voyages: voyages.voyages,
            reglages: reglages.reglages,
            marketeurs: marketeurs.marketeurs,
          })
        : AUCUN,
    [pret, factures.lignes, lignes.lignes, reglements.lignes, voyages.voyages, reglages.reglages, marketeurs.marketeurs],
  );
  return { factures: vues, pret };
}
