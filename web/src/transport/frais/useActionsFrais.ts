// The travel-costs gestures, each one lot built by the domain and written whole or refused whole
// (EcritureRefusee reaches the caller, nothing is written).
import { useMemo } from 'react';
import {
  type FraisAu,
  lotAnnulerPaiementStation,
  lotCreerStationCarburant,
  lotForfaitPar,
  lotForfaits,
  lotFraisAu,
  lotPaiementStation,
  type PaiementStationSaisi,
  type SaisieForfait,
} from '../../domaine';
import { creerLaLigne, useEcrireLeLot } from '../../socle/ecrireLeLot';

export interface ActionsFrais {
  enregistrerForfaits(saisies: readonly SaisieForfait[]): Promise<void>;
  changerForfaitPar(reglagesId: string, valeur: 'destination' | 'unique'): Promise<void>;
  changerFraisAu(reglagesId: string, valeur: FraisAu): Promise<void>;
  noterPaiementStation(saisie: PaiementStationSaisi): Promise<void>;
  annulerPaiementStation(id: string, motif: string): Promise<void>;
  /** Answers the new station's id. */
  creerStation(saisie: { nom: string; localite: string; telephone: string }): Promise<string>;
}

export function useActionsFrais(): ActionsFrais {
  const ecrireLeLot = useEcrireLeLot();
  return useMemo(
    () => ({
      enregistrerForfaits(saisies) {
        const nouveaux = saisies.filter((s) => !s.id).length + saisies.reduce((n, s) => n + s.etapes.filter((e) => !e.id).length, 0);
        const ids = Array.from({ length: nouveaux }, () => crypto.randomUUID());
        return ecrireLeLot((contexte) => lotForfaits(saisies, contexte, ids));
      },
      changerForfaitPar: (reglagesId, valeur) => ecrireLeLot(() => lotForfaitPar(reglagesId, valeur)),
      changerFraisAu: (reglagesId, valeur) => ecrireLeLot(() => lotFraisAu(reglagesId, valeur)),
      noterPaiementStation: (saisie) =>
        creerLaLigne(ecrireLeLot, (contexte, id) => lotPaiementStation(saisie, contexte, id)).then(() => undefined),
      annulerPaiementStation: (id, motif) => ecrireLeLot((contexte) => lotAnnulerPaiementStation(id, motif, contexte)),
      creerStation: (saisie) => creerLaLigne(ecrireLeLot, (contexte, id) => lotCreerStationCarburant(saisie, contexte, id)),
    }),
    [ecrireLeLot],
  );
}
