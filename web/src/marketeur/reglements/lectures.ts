// The payments screen's reads: on the page, every client's invoices from its account, and each client
// with its situation, its settlements and its orders in progress, in the order the clients are seen; and
// the screen itself, computed in the worker beside the invoices and settlements.
import { useMemo } from 'react';
import {
  type ClientDesReglements,
  commandesEnCours,
  type FactureDeLaListe,
  type LigneBonsCommande,
  type LigneReglementsClients,
  ordreDesFacturesClients,
  type ChoixDesReglements,
  ecranDesReglements,
  type EcranDesReglements,
  reglementsVus,
  type ReglementsVus,
} from '../../domaine';
import { calculDuTravailleur, type LectureDuTravailleur } from '../../donnees/lecturesPartagees';
import { lecturesDesComptes, useClientsVus } from '../clients/lectures';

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

/** Every invoice with its row and every client with what the entry panel offers, kept in the worker. */
function lectureDesReglementsVus(abonne: string | null, jour: string): LectureDuTravailleur<ReglementsVus> {
  return calculDuTravailleur(
    reglementsVus,
    ...lecturesDesComptes(abonne),
    jour,
  );
}

/** The payments screen for these choices and this page: tiles, list, foot and entry panel, computed in the worker. */
export function lectureDeLEcranDesReglements(
  abonne: string | null,
  jour: string,
  choix: ChoixDesReglements,
  page: number,
): LectureDuTravailleur<EcranDesReglements> {
  return calculDuTravailleur(ecranDesReglements, lectureDesReglementsVus(abonne, jour), choix, page);
}
