// The payments screen's read: every client's invoices from its account, and each client with its
// situation, its settlements and its orders in progress, in the order the clients are seen.
import { useMemo } from 'react';
import {
  type ClientDesReglements,
  commandesEnCours,
  type FactureDeLaListe,
  type LigneBonsCommande,
  type LigneReglementsClients,
  ordreDesFacturesClients,
} from '../../domaine';
import { useClientsVus } from '../clients/lectures';

export interface FacturesEtReglements {
  /** The latest date first, then the invoice not yet numbered, then the higher number. */
  factures: FactureDeLaListe[];
  clients: ClientDesReglements<LigneReglementsClients, LigneBonsCommande>[];
  pret: boolean;
}

export function useFacturesEtReglements(): FacturesEtReglements {
  const { clients: vus, pret } = useClientsVus();
  return useMemo(() => {
    const clients = vus.map((vu) => ({
      id: vu.client.id,
      nom: vu.client.nom,
      plafond: vu.client.plafond_credit,
      situation: vu.situation,
      reglements: vu.reglements,
      annules: vu.tousLesReglements.filter((r) => r.annule_le !== null),
      commandes: commandesEnCours(vu.commandes, vu.bons, vu.situation.compte.factures),
    }));
    const factures = ordreDesFacturesClients(
      vus.flatMap((vu) => vu.situation.compte.factures.map((f) => ({ ...f, client_id: vu.client.id }))),
    );
    return { factures, clients, pret };
  }, [vus, pret]);
}
