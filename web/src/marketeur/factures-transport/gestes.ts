// The carrier invoice gestures, each one lot built by the domain and written whole or refused whole: a
// refusal (EcritureRefusee) or another failure reaches the calling screen, which shows it.
import { useMemo } from 'react';
import {
  type ArriveeDuBonFacture,
  lotLivreEtRetourRecus,
  lotNoterLaFactureCorrigee,
  lotNoterUnDesaccord,
  lotRetourRecu,
  lotSaisirFacture,
  lotValiderLeControle,
  type SaisieFactureCorrigee,
  type SaisieFactureTransporteur,
} from '../../domaine';
import { useEcrireLeLot } from '../../socle/ecrireLeLot';

export interface ActionsFacturesTransport {
  /** The invoice and one line per note in one lot; answers the new invoice's id. */
  saisirFacture(saisie: SaisieFactureTransporteur): Promise<string>;
  validerLeControle(id: string): Promise<void>;
  noterUnDesaccord(id: string, motif: string): Promise<void>;
  noterLaFactureCorrigee(id: string, saisie: SaisieFactureCorrigee): Promise<void>;
  /** "Livré et bon de retour reçu aujourd'hui", on a loaded note whose invoice arrived. */
  livreEtRetourRecus(bonId: string, arrivee: ArriveeDuBonFacture): Promise<void>;
  retourRecu(bonId: string): Promise<void>;
}

export function useActionsFacturesTransport(): ActionsFacturesTransport {
  const ecrireLeLot = useEcrireLeLot();
  return useMemo(
    () => ({
      async saisirFacture(saisie) {
        const ids = Array.from({ length: 1 + saisie.bons.length }, () => crypto.randomUUID());
        await ecrireLeLot((contexte) => lotSaisirFacture(saisie, contexte, ids));
        return ids[0]!;
      },
      validerLeControle: (id) => ecrireLeLot((contexte) => lotValiderLeControle(id, contexte)),
      noterUnDesaccord: (id, motif) => ecrireLeLot((contexte) => lotNoterUnDesaccord(id, motif, contexte)),
      noterLaFactureCorrigee: (id, saisie) => ecrireLeLot(() => lotNoterLaFactureCorrigee(id, saisie)),
      livreEtRetourRecus: (bonId, arrivee) => ecrireLeLot((contexte) => lotLivreEtRetourRecus(bonId, arrivee, contexte)),
      retourRecu: (bonId) => ecrireLeLot((contexte) => lotRetourRecu(bonId, contexte)),
    }),
    [ecrireLeLot],
  );
}
