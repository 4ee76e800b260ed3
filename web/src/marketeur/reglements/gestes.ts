// The five writes on client settlements and the two on client invoices, none waiting for the network. A
// settlement never changes otherwise: a received cheque's cashing day is noted or removed, and a wrong one
// is cancelled; an invoice is created without number (the server numbers it) and is only ever cancelled.
import { useMemo } from 'react';
import {
  annulerFacture,
  annulerReglement,
  creerFacture,
  enregistrerReglement,
  noterEncaissement,
  remettreAEncaisser,
  rendreAuClient,
  type SaisieFacture,
  type SaisieReglement,
  type SaisieRendu,
} from '../../domaine';
import { creerLaLigne, useEcrireLeLot } from '../../socle/ecrireLeLot';

export interface ActionsReglements {
  /** Answers the new settlement's id. */
  enregistrerReglement(saisie: SaisieReglement): Promise<string>;
  /** Answers the new settlement's id. */
  rendreAuClient(saisie: SaisieRendu): Promise<string>;
  noterEncaissement(id: string, jour: string): Promise<void>;
  remettreAEncaisser(id: string): Promise<void>;
  annulerReglement(id: string, motif: string): Promise<void>;
}

export function useActionsReglements(): ActionsReglements {
  const ecrireLeLot = useEcrireLeLot();
  return useMemo(
    () => ({
      enregistrerReglement: (saisie) => creerLaLigne(ecrireLeLot, (contexte, id) => enregistrerReglement(saisie, contexte, id)),
      rendreAuClient: (saisie) => creerLaLigne(ecrireLeLot, (contexte, id) => rendreAuClient(saisie, contexte, id)),
      noterEncaissement: (id, jour) => ecrireLeLot(() => noterEncaissement(id, jour)),
      remettreAEncaisser: (id) => ecrireLeLot(() => remettreAEncaisser(id)),
      annulerReglement: (id, motif) => ecrireLeLot((contexte) => annulerReglement(id, motif, contexte)),
    }),
    [ecrireLeLot],
  );
}

export interface ActionsFacturesClients {
  /** Answers the new invoice's id; the server numbers it once it accepts it. */
  creerFacture(saisie: SaisieFacture): Promise<string>;
  annulerFacture(id: string, motif: string): Promise<void>;
}

export function useActionsFacturesClients(): ActionsFacturesClients {
  const ecrireLeLot = useEcrireLeLot();
  return useMemo(
    () => ({
      async creerFacture(saisie) {
        const ids = [crypto.randomUUID(), ...saisie.bonIds.map(() => crypto.randomUUID())];
        await ecrireLeLot((contexte) => creerFacture(saisie, contexte, ids));
        return ids[0]!;
      },
      annulerFacture: (id, motif) => ecrireLeLot((contexte) => annulerFacture(id, motif, contexte)),
    }),
    [ecrireLeLot],
  );
}
