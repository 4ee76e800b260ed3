// The invoice gestures, each one lot built by the domain and written whole or refused whole (EcritureRefusee
// reaches the caller, nothing is written). The server numbers a new invoice when it accepts it.
import { useMemo } from 'react';
import {
  lotAnnulerFacture,
  lotAnnulerReglementRecu,
  lotChangerRemise,
  lotCreerFacture,
  lotReglementRecu,
  lotRetirerUnBon,
  type SaisieReglementRecu,
} from '../../domaine';
import type { SaisieFacture } from '../../domaine/transport';
import { useEcrireLeLot } from '../../socle/ecrireLeLot';
import { aujourdhui } from '../../socle/horloge';

export interface ActionsFactures {
  /** Answers the new invoice's id. */
  creerFacture(saisie: SaisieFacture): Promise<string>;
  noterReglementRecu(factureId: string, saisie: SaisieReglementRecu): Promise<void>;
  /** No day: the invoice is to hand over again. */
  changerRemise(factureId: string, jour: string | null): Promise<void>;
  annulerFacture(factureId: string, motif: string): Promise<void>;
  /** `ligneId`: the invoice line of the note. */
  retirerUnBon(ligneId: string): Promise<void>;
  annulerReglementRecu(reglementId: string, motif: string): Promise<void>;
}

export function useActionsFactures(): ActionsFactures {
  const ecrireLeLot = useEcrireLeLot();
  return useMemo(
    () => ({
      async creerFacture(saisie) {
        const ids = [crypto.randomUUID(), ...saisie.voyageIds.map(() => crypto.randomUUID())];
        await ecrireLeLot((contexte) => lotCreerFacture(saisie, contexte, ids, aujourdhui()));
        return ids[0]!;
      },
      noterReglementRecu: (factureId, saisie) =>
        ecrireLeLot((contexte) => lotReglementRecu(factureId, saisie, contexte, crypto.randomUUID())),
      changerRemise: (factureId, jour) => ecrireLeLot(() => lotChangerRemise(factureId, jour)),
      annulerFacture: (factureId, motif) => ecrireLeLot((contexte) => lotAnnulerFacture(factureId, motif, contexte)),
      retirerUnBon: (ligneId) => ecrireLeLot((contexte) => lotRetirerUnBon(ligneId, contexte)),
      annulerReglementRecu: (reglementId, motif) =>
        ecrireLeLot((contexte) => lotAnnulerReglementRecu(reglementId, motif, contexte)),
    }),
    [ecrireLeLot],
  );
}
