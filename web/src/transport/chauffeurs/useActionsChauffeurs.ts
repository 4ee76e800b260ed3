// The driver gestures, each one lot built by the domain and written whole or refused whole (EcritureRefusee
// reaches the form).
import { useMemo } from 'react';
import {
  type ChoixDuReglement,
  type DecompteChauffeur,
  type LigneCamions,
  lotCreerChauffeur,
  lotModifierChauffeur,
  lotReglerLeDecompte,
} from '../../domaine';
import type { SaisieChauffeur } from '../../domaine/transport';
import { creerLaLigne, useEcrireLeLot } from '../../socle/ecrireLeLot';

export interface ActionsChauffeurs {
  /** Answers the new driver's id. */
  creerChauffeur(saisie: SaisieChauffeur): Promise<string>;
  /** `camionAvant`: his usual truck's row before the change, or null. */
  modifierChauffeur(id: string, saisie: SaisieChauffeur, camionAvant: LigneCamions | null): Promise<void>;
  /** Answers the amount handed, or null when nothing was to be written. */
  reglerLeDecompte(chauffeurId: string, decompte: DecompteChauffeur, choix: ChoixDuReglement, jour: string): Promise<number | null>;
}

export function useActionsChauffeurs(): ActionsChauffeurs {
  const ecrireLeLot = useEcrireLeLot();
  return useMemo(
    () => ({
      creerChauffeur: (saisie) => creerLaLigne(ecrireLeLot, (contexte, id) => lotCreerChauffeur(saisie, contexte, id)),
      modifierChauffeur: (id, saisie, camionAvant) => ecrireLeLot(() => lotModifierChauffeur(id, saisie, camionAvant)),
      async reglerLeDecompte(chauffeurId, decompte, choix, jour) {
        const ids = Array.from({ length: choix.voyages.length + 1 }, () => crypto.randomUUID());
        let ecrit = false;
        await ecrireLeLot((contexte) => {
          const lot = lotReglerLeDecompte(chauffeurId, decompte, choix, jour, contexte, ids);
          ecrit = lot.length > 0;
          return lot;
        });
        return ecrit ? choix.verse : null;
      },
    }),
    [ecrireLeLot],
  );
}
