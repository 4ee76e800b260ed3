// The sommier zone's four writes, each one lot built by the domain; the rules judge them (a refusal
// reaches the caller as EcritureRefusee and nothing is written).
import { useMemo, useRef } from 'react';
import {
  type LigneSaisie,
  lotCorrigerSolde,
  lotEnregistrerSituation,
  lotExpliquerEcart,
  lotFermerSommier,
} from '../../domaine';
import { useDerniereSituation } from '../lectures';
import { useEcrireLeLot } from '../../socle/ecrireLeLot';

export interface ActionsSommiers {
  /** A new position of the depot operator with its copied lines; answers the position's id. */
  enregistrerSituation(jour: string, lignes: readonly LigneSaisie[]): Promise<string>;
  /** Closes by hand with what is left (`reste` litres) and its reason. */
  fermerSommier(sommierId: string, reste: number, motif: string): Promise<void>;
  /** Management only (the rule says so): litres added (or removed, below 0) with their reason. */
  corrigerSolde(sommierId: string, litres: number, motif: string): Promise<void>;
  /** Explains a line of the latest position; a line explained already keeps the instant of its first explanation. */
  expliquerEcart(ligneId: string, explication: string): Promise<void>;
}

export function useActionsSommiers(): ActionsSommiers {
  const ecrireLeLot = useEcrireLeLot();
  // The lines as last read: an explanation changed twice keeps its first instant.
  const { lignes } = useDerniereSituation();
  const lignesLues = useRef(lignes);
  lignesLues.current = lignes;
  return useMemo(
    () => ({
      async enregistrerSituation(jour, lignesSaisies) {
        const ids = [crypto.randomUUID(), ...lignesSaisies.map(() => crypto.randomUUID())];
        await ecrireLeLot((contexte) => lotEnregistrerSituation(jour, lignesSaisies, contexte, ids));
        return ids[0]!;
      },
      fermerSommier: (sommierId, reste, motif) => ecrireLeLot((contexte) => lotFermerSommier(sommierId, reste, motif, contexte)),
      corrigerSolde: (sommierId, litres, motif) =>
        ecrireLeLot((contexte) => lotCorrigerSolde(sommierId, litres, motif, contexte, crypto.randomUUID())),
      expliquerEcart(ligneId, explication) {
        const ligne = lignesLues.current.find((l) => l.id === ligneId);
        return ecrireLeLot((contexte) =>
          lotExpliquerEcart({ id: ligneId, expliquee_le: ligne?.expliquee_le ?? null }, explication, contexte),
        );
      },
    }),
    [ecrireLeLot],
  );
}
