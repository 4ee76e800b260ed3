// What the take-over screen reads: what the check knows of the company, and the note imports that can
// still be undone. The notes and received invoices are read in the database worker, which answers only
// their keys and the imports grouped.
import { useMemo } from 'react';
import {
  clesDejaDansAmbrelune,
  type ConnuPourLaReprise,
  normaliser,
  REGIME_RESEAU,
  type RepriseDeBons,
  reprisesDeBons,
} from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { useDestinationsEffectives, useStructuresEffectives } from '../../donnees/referentiels';
import {
  useClientsLus,
  usePrixDuReseau,
  useProduits,
  useReglages,
  useStationsParClientLues,
  useTransporteursLus,
} from '../lectures';

const NUMEROS_DES_BONS = 'SELECT annee, numero FROM bons_livraison WHERE numero IS NOT NULL';
const NUMEROS_DES_FACTURES = 'SELECT emetteur, numero FROM factures_recues';
const BONS_REPRIS = `SELECT b.reprise_id, b.repris_le, b.annee, b.numero, b.prefixe,
  EXISTS (SELECT 1 FROM lignes_facture_client l WHERE l.bon_livraison_id = b.id)
  OR EXISTS (SELECT 1 FROM lignes_facture_transporteur l WHERE l.bon_livraison_id = b.id)
  OR EXISTS (SELECT 1 FROM paiements_factures p WHERE p.carburant_bon_id = b.id)
  OR EXISTS (SELECT 1 FROM charges c WHERE c.bon_livraison_id = b.id) AS cite
  FROM bons_livraison b WHERE b.reprise_id IS NOT NULL`;

type Cles = Pick<ConnuPourLaReprise, 'bonsExistants' | 'facturesExistantes'>;

export const LECTURE_DES_CLES_DE_LA_REPRISE: LectureDuTravailleur<Cles> = calculDuTravailleur(
  clesDejaDansAmbrelune,
  lignesDuTravailleur(NUMEROS_DES_BONS),
  lignesDuTravailleur(NUMEROS_DES_FACTURES),
);

export const LECTURE_DES_REPRISES_DE_BONS: LectureDuTravailleur<RepriseDeBons[]> = calculDuTravailleur(
  reprisesDeBons,
  lignesDuTravailleur(BONS_REPRIS),
);

const AUCUNE: never[] = [];

/** The note imports, most recent first. */
export function useReprisesDeBons(): { reprises: RepriseDeBons[]; pret: boolean } {
  const { valeur, pret } = useLecture(LECTURE_DES_REPRISES_DE_BONS);
  return { reprises: valeur ?? AUCUNE, pret };
}

/** What the check knows, with the name correspondences chosen on the screen; null while a read is pending. */
export function useConnuPourLaReprise(
  correspondances: ConnuPourLaReprise['correspondances'],
): ConnuPourLaReprise | null {
  const { reglages, pret: reglagesLus } = useReglages();
  const { clients, pret: clientsLus } = useClientsLus();
  const { stationsParClient, pret: stationsLues } = useStationsParClientLues(true);
  const { transporteurs, pret: transporteursLus } = useTransporteursLus();
  const { produits, pret: produitsLus } = useProduits();
  const { destinations, pret: destinationsLues } = useDestinationsEffectives();
  const { structures, pret: structuresLues } = useStructuresEffectives(REGIME_RESEAU);
  const prix = usePrixDuReseau();
  const { valeur: cles, pret: clesLues } = useLecture(LECTURE_DES_CLES_DE_LA_REPRISE);
  const pret =
    reglagesLus && clientsLus && stationsLues && transporteursLus && produitsLus && destinationsLues && structuresLues && prix.pret && clesLues;

  const fiches = useMemo(() => {
    if (!pret || !cles) return null;
    const listeDesClients = [...clients.values()];
    return {
      prefixeBons: reglages?.prefixe_bons ?? '',
      depotId: reglages?.depot_defaut_id ?? null,
      clients: listeDesClients.map((c) => ({
        id: c.id,
        nom: c.nom,
        destination_id: stationsParClient.get(c.id)?.[0]?.destination_id ?? null,
      })),
      stations: [...stationsParClient.values()].flat().map((s) => ({
        nom: s.nom,
        client_id: s.client_id,
        destination_id: s.destination_id,
        remise_essence: s.remise_essence,
        remise_gasoil: s.remise_gasoil,
      })),
      destinations: destinations.map((d) => ({ id: d.id, nom: d.nom, tarif: d.tarif, depot_id: d.depot_id })),
      transporteurs: transporteurs.map((t) => ({ id: t.id, nom: t.nom })),
      produits: produits.map((p) => ({ id: p.id, nom: p.nom ?? p.id })),
      ...cles,
      nomsDeClients: listeDesClients.map((c) => normaliser(c.nom)),
      nomsDeTransporteurs: transporteurs.map((t) => normaliser(t.nom)),
      prixDuReseau: { essence: prix.essence, gasoil: prix.gasoil, sortie: prix.sortie },
      structures,
    } satisfies Omit<ConnuPourLaReprise, 'correspondances'>;
  }, [pret, cles, clients, reglages, stationsParClient, destinations, transporteurs, produits, prix, structures]);

  return useMemo(() => (fiches ? { ...fiches, correspondances } : null), [fiches, correspondances]);
}
