// The one-off reads of the gestures: what a gesture needs of the local database at the moment it runs.
// SQL with `?` parameters only; the rows go to the domain as they are.
import type { LigneBonsCommande, LigneBonsLivraison, LigneReglagesMarketeur } from '../../domaine';
import type { BaseLocale } from '../../donnees/baseLocale';
import { lireLigne } from '../../donnees/lectures';

export const lireBon = (base: BaseLocale, id: string) => lireLigne<LigneBonsLivraison>(base, 'bons_livraison', id);
export const lireCommande = (base: BaseLocale, id: string) => lireLigne<LigneBonsCommande>(base, 'bons_commande', id);
/** The settings row of the company: its id is the company's. */
export const lireReglages = (base: BaseLocale, abonneId: string) =>
  lireLigne<LigneReglagesMarketeur>(base, 'reglages_marketeur', abonneId);

/** The number columns of every local note, cancelled ones and taken-over ones included. */
export const lireNumerosDesBons = (base: BaseLocale) =>
  base.lire<Pick<LigneBonsLivraison, 'annee' | 'numero'>>('SELECT annee, numero FROM bons_livraison');

/** The settings the numbering of a note reads: the prefix, and where the sequence resumes. */
export const reglagesDuNumero = (reglages: LigneReglagesMarketeur | null) => ({
  prefixe_bons: reglages?.prefixe_bons ?? '',
  bons_suite_annee: reglages?.bons_suite_annee ?? null,
  bons_suite_numero: reglages?.bons_suite_numero ?? null,
});
