// The sommier list's view: each sommier with its state, its pill, its line in the latest position of the
// depot operator and its notes, as the domain computes them from the shared reads.
import { useMemo } from 'react';
import { type BonDeLaListe, type LigneProduits, type SommierVu, type VueDesSommiers, vueDesSommiers } from '../../domaine';
import { useRequete } from '../../donnees/lectures';
import { aujourdhui } from '../../socle/horloge';
import { useDerniereSituation, useReglages, useSommiers } from '../lectures';

const BONS = 'SELECT id, sommier_id, numero, annee, date_bon, quantite_litres, annule_le FROM bons_livraison';
const PRODUITS = 'SELECT * FROM produits ORDER BY ordre';

const VUE_VIDE: VueDesSommiers = {
  sommiers: [],
  produits: [],
  parProduit: {},
  seuilEcart: 0,
  seuilsBas: {},
  situation: null,
  lignesEnEcart: [],
};

/**
 * Ready only once the sommiers, the notes, the settings row (present or not), the latest position and
 * the products are read: a sommier's state depends on each of them.
 */
export function useVueDesSommiers(): VueDesSommiers & { pret: boolean } {
  const { sommiers, pret: sommiersLus } = useSommiers();
  const bons = useRequete<BonDeLaListe>(BONS);
  const { reglages, pret: reglagesLus } = useReglages();
  const { situation, lignes, pret: situationLue } = useDerniereSituation();
  const produits = useRequete<LigneProduits>(PRODUITS);
  const pret = sommiersLus && bons.pret && reglagesLus && situationLue && produits.pret;
  const vue = useMemo(
    () =>
      pret
        ? vueDesSommiers<SommierVu>({
            sommiers,
            bons: bons.lignes,
            reglages,
            situation: situation && { situation, lignes },
            produits: produits.lignes,
            aujourdhui: aujourdhui(),
          })
        : VUE_VIDE,
    [pret, sommiers, bons.lignes, reglages, situation, lignes, produits.lignes],
  );
  return { ...vue, pret };
}
