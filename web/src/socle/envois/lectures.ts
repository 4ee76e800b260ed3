// The reads of "À envoyer et refusés" and of the forms that correct a refusal: this device's open
// refusals, the row marks of the lists, the refusal a form was opened to correct, and what the screen
// lists (refusals, then the pending entries, or those sent since the network came back).
import { useMemo } from 'react';
import { useSearchParams } from 'react-router';
import type { Ligne } from '../../domaine';
import { useBase, useEnvoisEnAttente, useEtatSynchro, useRequete } from '../../donnees/lectures';
import { useSessionOuverte } from '../session';
import type { EtatDesEnvois } from './chiffres';
import { cloreLeRefus } from './gestes';
import { grouperLesEnvois, type SaisieEnvoyee } from './groupes';
import {
  contenuDuRefus,
  ecrituresDuRefus,
  lignesDuRefus,
  PARAMETRE_REFUS,
  type RefusDuServeur,
} from './refus';

const OUVERTS = "(corrige_le IS NULL OR corrige_le = '')";
const SQL_DES_REFUS = `SELECT * FROM envois_refuses WHERE ${OUVERTS} AND appareil_id = ? ORDER BY refuse_le DESC`;
const SQL_DU_REFUS = `SELECT * FROM envois_refuses WHERE id = ? AND ${OUVERTS} AND appareil_id = ?`;

/** This device's open refusals, the most recent first. */
function useRefusOuverts(): RefusDuServeur[] {
  return useRequete<RefusDuServeur>(SQL_DES_REFUS, [useSessionOuverte().appareil.id]).lignes;
}

/** What marks the rows of a list. */
export interface EnvoiDesLignes {
  /** Ids of every row a pending lot writes. */
  aEnvoyer: ReadonlySet<string>;
  /** Ids of the rows of this device's open refusals. */
  refusees: ReadonlySet<string>;
}

export function useEnvoiDesLignes(): EnvoiDesLignes {
  const lots = useEnvoisEnAttente();
  const refus = useRefusOuverts();
  const aEnvoyer = useMemo(() => new Set(lots.flatMap((lot) => lot.ecritures.map((ecriture) => ecriture.id))), [lots]);
  const refusees = useMemo(() => new Set(refus.map((r) => r.ligne_id)), [refus]);
  return useMemo(() => ({ aEnvoyer, refusees }), [aEnvoyer, refusees]);
}

/** The refused entry a form corrects. */
export interface SaisieRefusee {
  refus: RefusDuServeur;
  /** The column the rule named, or null. */
  champ: string | null;
  /** What the refused writes said of each row of that table: what fills the form. */
  lignes(table: string): Array<Ligne & { id: string }>;
  /** Closes the refusal in a lot of its own; throws EcritureRefusee when it is closed already. */
  clore(): Promise<void>;
}

export interface CorrectionDemandee {
  /** The open refusal named by the address, or null. */
  saisie: SaisieRefusee | null;
  /** The address parameter; it stays when the refusal is closed, so the form is not rebuilt. */
  cle: string | null;
  /** No refusal is asked, or it has been read. */
  pret: boolean;
}

export function useSaisieRefusee(): CorrectionDemandee {
  const base = useBase();
  const [parametres] = useSearchParams();
  const cle = parametres.get(PARAMETRE_REFUS);
  const { lignes, pret } = useRequete<RefusDuServeur>(SQL_DU_REFUS, [cle, useSessionOuverte().appareil.id]);
  const refus = cle === null ? null : (lignes[0] ?? null);
  const saisie = useMemo((): SaisieRefusee | null => {
    if (!refus) return null;
    const ecritures = ecrituresDuRefus(refus);
    return {
      refus,
      champ: contenuDuRefus(refus.donnees).champ,
      lignes: (table) => lignesDuRefus(ecritures, table),
      clore: () => cloreLeRefus(base, refus.id),
    };
  }, [refus, base]);
  return { saisie, cle, pret: cle === null || pret };
}

/** What the screen lists under the refusals: the pending entries, or those sent since the network came back. */
export type Section = 'aEnvoyer' | 'envoyees';

export interface EnvoisDeLEcran {
  refus: RefusDuServeur[];
  section: Section;
  /** The entries of the lower section. */
  saisies: SaisieEnvoyee[];
  /** What the figures count. */
  etat: EtatDesEnvois;
}

export function useEnvoisDeLEcran(): EnvoisDeLEcran {
  const lots = useEnvoisEnAttente();
  const { enLigne, envoyes, dernierEnvoiLe } = useEtatSynchro();
  const refus = useRefusOuverts();
  const aEnvoyer = useMemo(() => grouperLesEnvois(lots), [lots]);
  const envoyees = useMemo(() => grouperLesEnvois(envoyes), [envoyes]);
  const section: Section = enLigne && aEnvoyer.length === 0 && envoyees.length > 0 ? 'envoyees' : 'aEnvoyer';
  return {
    refus,
    section,
    saisies: section === 'envoyees' ? envoyees : aEnvoyer,
    etat: { refus: refus.length, aEnvoyer: aEnvoyer.length, enLigne, envoyesAuRetour: envoyees.length > 0, dernierEnvoiLe },
  };
}

/**
 * Closes the refusal the saved entry corrects, in a lot of its own. Its failure leaves the refusal open
 * on "À envoyer et refusés", where "Rien à corriger" closes it: the entry itself is saved.
 */
export async function cloreLaCorrection(correction: SaisieRefusee | null | undefined): Promise<void> {
  try {
    await correction?.clore();
  } catch {
    // The refusal stays listed.
  }
}
