// What the note's second and third steps and the printer-absent screen read besides the note itself:
// the product's words, the note's sommier with its balance, the sommiers offered on step 2, and on the
// print screens the preview's mentions and the printer's readiness.
import { useEffect, useMemo, useState } from 'react';
import {
  type BonVu,
  duProduit,
  type LigneBonsLivraison,
  type LigneProduits,
  type Mentions,
  planDeService,
  type SommiersDuBon,
  sommiersDuBon,
  type VueDuBonAImprimer,
  vueDuBonAImprimer,
} from '../../domaine';
import { useBase, useLigne } from '../../donnees/lectures';
import { type EtatImprimante, etatImprimante } from '../../socle/imprimante';
import { preparerImpression } from '../gestes';
import { useCommandesAServirLues, useEcartsSgp, useSommiers } from '../lectures';


/** "de gasoil", "d'essence"; null while the product is read. */
export function useDuProduit(produitId: string | undefined): string | null {
  const produit = useLigne<Pick<LigneProduits, 'id' | 'nom'>>('produits', produitId);
  return useMemo(
    () => (produit === undefined || !produitId ? null : duProduit([{ produitId, nom: produit?.nom ?? null }])[0]!),
    [produit, produitId],
  );
}

/** What the screens say of the note; null until its product and the sommiers are read. */
export function useVueDuBon(bon: LigneBonsLivraison | null): VueDuBonAImprimer | null {
  const du = useDuProduit(bon?.produit_id);
  const { sommiers, pret } = useSommiers();
  return useMemo(() => {
    if (!bon || du === null || !pret) return null;
    const sommier = sommiers.find((s) => s.id === bon.sommier_id) ?? null;
    return vueDuBonAImprimer(bon, sommier, du);
  }, [bon, du, pret, sommiers]);
}

export interface ChoixDuSommier {
  vue: SommiersDuBon;
  du: string;
  /** The first order to serve (highest number first) that no single sommier can serve, or null. */
  commandeEnPlusieursBons: { id: string; numero: number | null } | null;
}

/** Step 2's sommiers; null until the sommiers, the SGP gaps, the orders and the product are read. */
export function useChoixDuSommier(bon: LigneBonsLivraison | null): ChoixDuSommier | null {
  const du = useDuProduit(bon?.produit_id);
  const { sommiers, pret: sommiersLus } = useSommiers();
  const { ecartDuSommier, pret: ecartsLus } = useEcartsSgp();
  const { commandes, pret: commandesLues } = useCommandesAServirLues();
  return useMemo(() => {
    if (!bon || du === null || !sommiersLus || !ecartsLus || !commandesLues) return null;
    const ecarts: Record<string, number> = {};
    for (const s of sommiers) {
      const ecart = ecartDuSommier(s.id);
      if (ecart !== null) ecarts[s.id] = ecart;
    }
    const enEcart = (s: { id: string }) => ecarts[s.id] !== undefined;
    const commande =
      commandes.find((c) => !planDeService(c.reste, sommiers, c.produit_id, enEcart).unSeulBonSuffit) ?? null;
    return {
      vue: sommiersDuBon(bon, sommiers, ecarts, du),
      du,
      commandeEnPlusieursBons: commande && { id: commande.id, numero: commande.numero },
    };
  }, [bon, du, sommiersLus, ecartsLus, commandesLues, sommiers, ecartDuSommier, commandes]);
}

export interface ImpressionPreparee {
  /** Null while prepared, or when the note's print could not be prepared. */
  mentions: Mentions | null;
  /** Asked on the issuing desk only; null until it answers. */
  imprimante: EtatImprimante | null;
}

/**
 * The preview's mentions and the printer's readiness, asked again each time the note's row changes;
 * answers that come back once the screen has moved on are dropped.
 */
export function useImpressionPreparee(bon: BonVu | LigneBonsLivraison | null, emetteur: boolean): ImpressionPreparee {
  const base = useBase();
  const [etat, poserEtat] = useState<ImpressionPreparee>({ mentions: null, imprimante: null });
  // The row's columns, not its object: a read of the notes gives new objects for an unchanged row.
  const ligne = bon && JSON.stringify(bon);
  const id = bon?.id;
  useEffect(() => {
    if (!id) return;
    let ouvert = true;
    preparerImpression(base, id).then(
      ({ mentions }) => ouvert && poserEtat((e) => ({ ...e, mentions })),
      () => ouvert && poserEtat((e) => ({ ...e, mentions: null })),
    );
    if (emetteur) void etatImprimante().then((imprimante) => ouvert && poserEtat((e) => ({ ...e, imprimante })));
    return () => {
      ouvert = false;
    };
  }, [base, id, ligne, emetteur]);
  return etat;
}
