// The carrier gestures, each one lot built by the domain and written whole or refused whole
// (EcritureRefusee reaches the form, nothing is written).
import { useMemo } from 'react';
import { type FicheAvant, lotCreerTransporteur, lotModifierTransporteur, type SaisieTransporteur } from '../../domaine';
import { useEcrireLeLot } from '../../socle/ecrireLeLot';

export interface ActionsTransporteurs {
  /** The carrier, its trucks and drivers in one lot; answers the new carrier's id. */
  creerTransporteur(saisie: SaisieTransporteur): Promise<string>;
  /** Only what differs from the record as the form opened it; nothing changed writes nothing. */
  modifierTransporteur(id: string, saisie: SaisieTransporteur, avant: FicheAvant): Promise<void>;
}

const nouveauxIds = (nombre: number): string[] => Array.from({ length: nombre }, () => crypto.randomUUID());

export function useActionsTransporteurs(): ActionsTransporteurs {
  const ecrireLeLot = useEcrireLeLot();
  return useMemo(
    () => ({
      async creerTransporteur(saisie) {
        const ids = nouveauxIds(1 + saisie.camions.length + saisie.chauffeurs.length);
        await ecrireLeLot((contexte) => lotCreerTransporteur(saisie, contexte, ids));
        return ids[0]!;
      },
      modifierTransporteur(id, saisie, avant) {
        const ids = nouveauxIds(saisie.camions.length + saisie.chauffeurs.length);
        return ecrireLeLot((contexte) => lotModifierTransporteur(id, saisie, avant, contexte, ids));
      },
    }),
    [ecrireLeLot],
  );
}
