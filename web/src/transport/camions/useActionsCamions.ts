// The truck gestures, each one lot built by the domain and written whole or refused whole (EcritureRefusee
// reaches the form or the dialog); a tank the check refuses is refused before anything is written.
import { useMemo } from 'react';
import type { ContexteEcriture, LigneChauffeurs, LigneDocumentsCamion } from '../../domaine';
import {
  type LotDuCamion,
  lotCreerCamion,
  lotKilometrage,
  lotModifierCamion,
  lotPapier,
  lotRenouvelerPapier,
  lotRenouvellementEnCours,
  type SaisieCamion,
  type SaisiePapier,
} from '../../domaine/transport';
import { useBase } from '../../donnees/lectures';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { creerLaLigne, useEcrireLeLot } from '../../socle/ecrireLeLot';
import { contexteEcriture } from '../../socle/session';

export type SaisieModifiee = Omit<SaisieCamion, 'papiers' | 'kilometrage' | 'baremage'>;

export interface ActionsCamions {
  /** Answers the new truck's id. */
  creerCamion(saisie: SaisieCamion): Promise<string>;
  /** `chauffeurAvant`: the truck's usual driver's row before the change, or null. */
  modifierCamion(id: string, saisie: SaisieModifiee, chauffeurAvant: LigneChauffeurs | null): Promise<void>;
  saisirKilometrage(id: string, kilometrage: number, releveLe: string): Promise<void>;
  ajouterPapier(camionId: string, papier: SaisiePapier): Promise<void>;
  renouvellementEnCours(papierId: string): Promise<void>;
  renouvelerPapier(ancien: Pick<LigneDocumentsCamion, 'id' | 'camion_id' | 'genre'>, delivreLe: string | null, valableJusquau: string): Promise<void>;
}

const nouveauxIds = (nombre: number): string[] => Array.from({ length: nombre }, () => crypto.randomUUID());

export function useActionsCamions(): ActionsCamions {
  const ecrireLeLot = useEcrireLeLot();
  const base = useBase();
  return useMemo(() => {
    /** The lot the domain built for this moment's context, unless the tank's check refused it. */
    const ecrireLeLotDuCamion = async (construire: (contexte: ContexteEcriture) => LotDuCamion) => {
      const contexte = contexteEcriture();
      const { refus, lot } = construire(contexte);
      if (refus) throw new EcritureRefusee(refus);
      await base.ecrire(lot, contexte);
    };
    return {
      async creerCamion(saisie) {
        const ids = nouveauxIds(1 + saisie.citerne.length + saisie.baremage.length + saisie.papiers.length);
        await ecrireLeLotDuCamion((contexte) => lotCreerCamion(saisie, contexte, ids));
        return ids[0]!;
      },
      modifierCamion: (id, saisie, chauffeurAvant) =>
        ecrireLeLotDuCamion((contexte) => lotModifierCamion(id, saisie, chauffeurAvant, contexte, nouveauxIds(saisie.citerne.length))),
      saisirKilometrage: (id, kilometrage, releveLe) => ecrireLeLot(() => lotKilometrage(id, kilometrage, releveLe)),
      ajouterPapier: async (camionId, papier) => {
        await creerLaLigne(ecrireLeLot, (contexte, id) => lotPapier(camionId, papier, contexte, id));
      },
      renouvellementEnCours: (papierId) => ecrireLeLot((contexte) => lotRenouvellementEnCours(papierId, contexte)),
      renouvelerPapier: async (ancien, delivreLe, valableJusquau) => {
        await creerLaLigne(ecrireLeLot, (contexte, id) => lotRenouvelerPapier(ancien, delivreLe, valableJusquau, contexte, id));
      },
    };
  }, [ecrireLeLot, base]);
}
