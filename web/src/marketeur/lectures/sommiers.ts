// The sommiers with their balances, and the supply files that still await theirs.
import { useMemo } from 'react';
import {
  type BonQuiPuise,
  type CorrectionDuSommier,
  type DossierEnAttenteVu,
  dossiersEnAttente,
  type LigneDossiersReception,
  type LigneProformas,
  type LigneReceptions,
  type LigneSommiers,
  type SommierVu,
  sommiersVus,
} from '../../domaine';
import { useRequete } from '../../donnees/lectures';

const SOMMIERS = 'SELECT * FROM sommiers ORDER BY code';
const RECEPTIONS = 'SELECT id, bateau, arrivee_le FROM receptions';
const BONS_QUI_PUISENT = 'SELECT sommier_id, quantite_litres, annule_le, charge_le FROM bons_livraison WHERE sommier_id IS NOT NULL';
const CORRECTIONS = 'SELECT sommier_id, litres FROM corrections_sommier';

const DOSSIERS = 'SELECT id, produit_id, demande_id, validee_tonnes, cree_le FROM dossiers_reception ORDER BY cree_le';
const DOSSIERS_DES_SOMMIERS = 'SELECT dossier_id FROM sommiers';
const PROFORMAS = 'SELECT dossier_id, demande_id, montant, cree_le FROM proformas';

const AUCUN: never[] = [];

/**
 * Every sommier with its balance: a note prepared on a device that is not the issuing desk already
 * reserves its litres. Ready once the sommiers, receptions, notes and corrections are read.
 */
export function useSommiers(): { sommiers: SommierVu[]; pret: boolean } {
  const sommiers = useRequete<LigneSommiers>(SOMMIERS);
  const receptions = useRequete<Pick<LigneReceptions, 'id' | 'bateau' | 'arrivee_le'>>(RECEPTIONS);
  const bons = useRequete<BonQuiPuise>(BONS_QUI_PUISENT);
  const corrections = useRequete<CorrectionDuSommier>(CORRECTIONS);
  const pret = sommiers.pret && receptions.pret && bons.pret && corrections.pret;
  const vus = useMemo(
    () => (pret ? sommiersVus(sommiers.lignes, receptions.lignes, bons.lignes, corrections.lignes) : AUCUN),
    [pret, sommiers.lignes, receptions.lignes, bons.lignes, corrections.lignes],
  );
  return { sommiers: vus, pret };
}

/** The supply files no sommier names yet, oldest first. */
export function useDossiersEnAttente(): { dossiers: DossierEnAttenteVu[]; pret: boolean } {
  const dossiers = useRequete<Pick<LigneDossiersReception, 'id' | 'produit_id' | 'demande_id' | 'validee_tonnes' | 'cree_le'>>(DOSSIERS);
  const sommiers = useRequete<Pick<LigneSommiers, 'dossier_id'>>(DOSSIERS_DES_SOMMIERS);
  const proformas = useRequete<Pick<LigneProformas, 'dossier_id' | 'demande_id' | 'montant' | 'cree_le'>>(PROFORMAS);
  const pret = dossiers.pret && sommiers.pret && proformas.pret;
  const enAttente = useMemo(
    () => (pret ? dossiersEnAttente(dossiers.lignes, sommiers.lignes, proformas.lignes) : AUCUN),
    [pret, dossiers.lignes, sommiers.lignes, proformas.lignes],
  );
  return { dossiers: enAttente, pret };
}
