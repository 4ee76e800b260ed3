// The trip gestures, each one lot built by the domain from what the user entered and the rows stored on
// this device at that moment (the trip, the truck, the marketer's note of the company's own transport),
// written whole or refused whole (EcritureRefusee reaches the caller, nothing is written).
import { useMemo } from 'react';
import {
  type ForfaitSaisi,
  type LigneBonsLivraison,
  type LigneCamions,
  type LigneEtapesVoyage,
  type LigneVoyages,
  lotAnnulerVoyage,
  lotBonSigne,
  lotChargement,
  lotCorrigerForfait,
  lotCorrigerPaie,
  lotCreerVoyage,
  lotDepotage,
  lotFraisReels,
  lotFraisRemis,
  lotRetourEnAttente,
  lotRetourRemis,
  type SaisieChargement,
  type SaisieDepotage,
  type SaisieRetour,
  type SaisieVoyage,
} from '../../domaine';
import { lireLigne, useBase } from '../../donnees/lectures';
import { useEcrireLeLot } from '../../socle/ecrireLeLot';
import { useSessionOuverte } from '../../socle/session';

export interface ActionsVoyages {
  /** Answers the new trip's id. */
  creerVoyage(saisie: SaisieVoyage): Promise<string>;
  enregistrerChargement(id: string, saisie: SaisieChargement): Promise<void>;
  enregistrerDepotage(id: string, saisie: SaisieDepotage): Promise<void>;
  noterFraisRemis(id: string, jour: string): Promise<void>;
  noterBonSigne(id: string): Promise<void>;
  noterRetourRemis(id: string, saisie: SaisieRetour): Promise<void>;
  annulerVoyage(id: string): Promise<void>;
  /** The trip waits again for its return slip. */
  remettreLeRetourEnAttente(id: string): Promise<void>;
  corrigerPaie(id: string, prime: number, fraisMission: number, avance: number): Promise<void>;
  saisirFraisReels(id: string, francs: number): Promise<void>;
  /** `etapesAvant`: the trip's stages as shown; a stage left out of `forfait` keeps its stored values. */
  corrigerForfait(
    id: string,
    forfait: ForfaitSaisi,
    etapesAvant: readonly LigneEtapesVoyage[],
    prime?: number,
    fraisMission?: number,
  ): Promise<void>;
}

export function useActionsVoyages(): ActionsVoyages {
  const base = useBase();
  const ecrireLeLot = useEcrireLeLot();
  const { genre } = useSessionOuverte().appareil;
  return useMemo(() => {
    const voyage = async (id: string): Promise<LigneVoyages> => {
      const ligne = await lireLigne<LigneVoyages>(base, 'voyages', id);
      if (!ligne) throw new Error(`Voyage introuvable : ${id}`);
      return ligne;
    };
    const bonDe = (v: LigneVoyages) => lireLigne<LigneBonsLivraison>(base, 'bons_livraison', v.bon_livraison_id);
    const camion = (saisie: { camion: { id: string } | null }) => lireLigne<LigneCamions>(base, 'camions', saisie.camion?.id);
    return {
      async creerVoyage(saisie) {
        const ids = [crypto.randomUUID(), ...saisie.forfait.etapes.map(() => crypto.randomUUID())];
        await ecrireLeLot((contexte) => lotCreerVoyage(saisie, contexte, ids));
        return ids[0]!;
      },
      async enregistrerChargement(id, saisie) {
        const leCamion = await camion(saisie);
        await ecrireLeLot(() => lotChargement(id, saisie, leCamion));
      },
      async enregistrerDepotage(id, saisie) {
        const leVoyage = await voyage(id);
        const bon = await bonDe(leVoyage);
        await ecrireLeLot((contexte) => lotDepotage(leVoyage, saisie, bon, genre, contexte));
      },
      noterFraisRemis: (id, jour) => ecrireLeLot(() => lotFraisRemis(id, jour)),
      async noterBonSigne(id) {
        const leVoyage = await voyage(id);
        const bon = await bonDe(leVoyage);
        await ecrireLeLot((contexte) => lotBonSigne(leVoyage, bon, contexte));
      },
      async noterRetourRemis(id, saisie) {
        const leVoyage = await voyage(id);
        const [bon, leCamion] = await Promise.all([bonDe(leVoyage), camion(saisie)]);
        await ecrireLeLot((contexte) => lotRetourRemis(leVoyage, saisie, bon, leCamion, contexte));
      },
      annulerVoyage: (id) => ecrireLeLot((contexte) => lotAnnulerVoyage(id, contexte)),
      remettreLeRetourEnAttente: (id) => ecrireLeLot(() => lotRetourEnAttente(id)),
      corrigerPaie: (id, prime, fraisMission, avance) => ecrireLeLot(() => lotCorrigerPaie(id, prime, fraisMission, avance)),
      saisirFraisReels: (id, francs) => ecrireLeLot(() => lotFraisReels(id, francs)),
      corrigerForfait(id, forfait, etapesAvant, prime, fraisMission) {
        const ids = forfait.etapes.filter((e) => !e.id).map(() => crypto.randomUUID());
        return ecrireLeLot((contexte) =>
          lotCorrigerForfait(id, forfait, etapesAvant, prime ?? null, fraisMission ?? null, contexte, ids),
        );
      },
    };
  }, [base, ecrireLeLot, genre]);
}
