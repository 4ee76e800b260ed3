// The save of step 1 in two lots: `creerBon` of the order (numbered on the issuing desk), then
// `completerBon` with what was typed. Once the first lot is accepted the note exists: its id is kept and
// the address becomes the note's own step 1, so a retry after a failed second lot only completes the
// note and never creates a second one nor takes a second number.
import { useRef } from 'react';
import { useNavigate } from 'react-router';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useEnregistrement } from '../../socle/formulaires';
import { M } from '../adresses';
import { type SaisieBon, useActionsMarketeur } from '../gestes';
import type { SaisieDuBon } from './saisieDuBon';
import { NON_ENREGISTRE } from './textes';

/** The columns of the form a refusal may name; any other refusal shows in the bar. */
export type ChampDuBon = 'date_bon' | 'quantite_litres' | 'transporteur_id' | 'immatriculation' | 'chauffeur_nom' | 'chauffeur_telephone';
const CHAMPS: readonly string[] = ['date_bon', 'quantite_litres', 'transporteur_id', 'immatriculation', 'chauffeur_nom', 'chauffeur_telephone'];

export interface EchecDuBon {
  champ: ChampDuBon | null;
  message: string;
}

/** What a step 1 reopened after a failed save brings through the navigation: the typed values, the error. */
export interface RepriseDuBon {
  saisie: SaisieDuBon;
  echec: EchecDuBon;
}

export function echecDuBon(erreur: unknown): EchecDuBon {
  if (!(erreur instanceof EcritureRefusee)) return { champ: null, message: NON_ENREGISTRE };
  const champ = erreur.refus.champ;
  return { champ: champ && CHAMPS.includes(champ) ? (champ as ChampDuBon) : null, message: erreur.raison };
}

export function useEnregistrementDuBon(bonId: string | null, commandeId: string) {
  const { creerBon, completerBon } = useActionsMarketeur();
  const { enCours, enregistrer } = useEnregistrement();
  const naviguer = useNavigate();
  const cree = useRef<string | null>(null);

  /** Writes the note; answers the failure to show, or nothing once saved and gone on. */
  const sauver = (saisie: SaisieDuBon, ecritures: SaisieBon, continuer: boolean) =>
    enregistrer(async (): Promise<EchecDuBon | null> => {
      let id = bonId ?? cree.current;
      if (id === null) {
        try {
          id = await creerBon(commandeId);
        } catch (erreur) {
          return echecDuBon(erreur);
        }
        cree.current = id;
      }
      try {
        await completerBon(id, ecritures);
      } catch (erreur) {
        const echec = echecDuBon(erreur);
        if (bonId === null) naviguer(M.bonCompleter(id), { replace: true, state: { reprise: { saisie, echec } satisfies RepriseDuBon } });
        return echec;
      }
      naviguer(continuer ? M.bonSommier(id) : M.bons);
      return null;
    });

  return { enCours, sauver };
}
