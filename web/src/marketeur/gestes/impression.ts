// Printing a note on the issuing desk: what a print needs (also the preview of the verify-and-print
// screen), the print with its numbering and its printed mark, the reprint and the test print with the
// saved settings. Paper goes out only once the rules would accept the mark it leads to; a failure of
// the printer stays the printer's (whatever the host or the bridge says), a refusal an EcritureRefusee.
import {
  bonsVus,
  bonVersEscP,
  type ContexteEcriture,
  type Decalages,
  decalagesDe,
  essaiVersEscP,
  estNumerote,
  type Gabarit,
  gabaritAImprimer,
  type LigneBonsLivraison,
  type LigneDepots,
  type LigneProduits,
  type LigneRegimes,
  type Mentions,
  mentionsDuBon,
  numeroDuBonACreer,
} from '../../domaine';
import type { BaseLocale } from '../../donnees/baseLocale';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { envoyerALImprimante } from '../../socle/imprimante';
import { contexteEcriture } from '../../socle/session';
import { bonLu, changementDuBon } from './bons';
import { lireLigne } from '../../donnees/lectures';
import { lireNumerosDesBons, lireReglages, reglagesDuNumero } from './lectures';
import { ecrituresDuVoyageNe } from './voyageNe';

export interface Impression {
  mentions: Mentions;
  gabarit: Gabarit;
  decalages: Decalages;
  /** "KVR/26/037", or "numéro à venir" while the note has none. */
  numeroComplet: string;
}

export async function preparerImpression(base: BaseLocale, bonId: string): Promise<Impression> {
  const bon = await bonLu(base, bonId);
  const [reglages, produit, depot, regime] = await Promise.all([
    lireReglages(base, bon.abonne_id),
    lireLigne<LigneProduits>(base, 'produits', bon.produit_id),
    lireLigne<LigneDepots>(base, 'depots', bon.depot_id),
    lireLigne<LigneRegimes>(base, 'regimes', bon.regime_id),
  ]);
  const { numeroComplet } = bonsVus([bon], reglages)[0]!;
  const mentions = mentionsDuBon({
    numeroComplet,
    date_bon: bon.date_bon,
    client_nom: bon.client_nom,
    station_nom: bon.station_nom,
    destination_nom: bon.destination_nom,
    depot_nom: depot?.nom ?? '',
    transporteur_nom: bon.transporteur_nom ?? '',
    immatriculation: bon.immatriculation,
    chauffeur_nom: bon.chauffeur_nom,
    chauffeur_telephone: bon.chauffeur_telephone,
    produit_nom: produit?.nom ?? bon.produit_id,
    quantite_litres: bon.quantite_litres,
    regime_nom: regime?.nom ?? '',
    regime_code: regime?.code_douanier ?? null,
  });
  return { mentions, gabarit: gabaritAImprimer(reglages), decalages: decalagesDe(reglages), numeroComplet };
}

const marquerImprime = (id: string, contexte: ContexteEcriture) => changementDuBon(id, { imprime_le: contexte.maintenant });

/** A prepared note takes the next number of its own year, in a lot of its own written before any paper. */
async function numeroter(base: BaseLocale, bon: LigneBonsLivraison): Promise<void> {
  const reglages = await lireReglages(base, bon.abonne_id);
  const numero = numeroDuBonACreer(true, await lireNumerosDesBons(base), bon.date_bon, reglagesDuNumero(reglages));
  await base.ecrire(changementDuBon(bon.id, numero), contexteEcriture());
}

/**
 * Numbers the note when it has no number yet, checks the printed mark, prints, then marks it printed
 * and creates its own-transport trip. A note already printed is left alone: a second form never
 * carries the same number (a reprint goes through `reimprimerBon`).
 */
export async function imprimerBon(base: BaseLocale, bonId: string): Promise<void> {
  const bon = await bonLu(base, bonId);
  if (bon.imprime_le) return;
  if (!estNumerote([bon])[0]) await numeroter(base, bon);
  const impression = await preparerImpression(base, bonId);
  const avant = contexteEcriture();
  await base.verifier(marquerImprime(bonId, avant), avant);
  await envoyerALImprimante(bonVersEscP(impression.mentions, impression.gabarit, impression.decalages));
  const contexte = contexteEcriture();
  await base.ecrire(marquerImprime(bonId, contexte), contexte);
  const voyage = await ecrituresDuVoyageNe(base, bonId, impression.numeroComplet, contexte);
  if (voyage.length === 0) return;
  try {
    await base.ecrire(voyage, contexte);
  } catch (erreur) {
    // Refused, the trip is entered on the transport side, as for an outside haulier.
    if (!(erreur instanceof EcritureRefusee)) throw erreur;
  }
}

/** The same form again (same number, the mentions as stored now), then the reprint with its reason. */
export async function reimprimerBon(base: BaseLocale, bonId: string, motif: string): Promise<void> {
  const impression = await preparerImpression(base, bonId);
  const lot = async () => {
    const { reimpressions } = await bonLu(base, bonId);
    const contexte = contexteEcriture();
    return {
      contexte,
      ecritures: changementDuBon(bonId, {
        reimpressions: (reimpressions ?? 0) + 1,
        reimprime_le: contexte.maintenant,
        reimprime_motif: motif,
      }),
    };
  };
  const avant = await lot();
  await base.verifier(avant.ecritures, avant.contexte);
  await envoyerALImprimante(bonVersEscP(impression.mentions, impression.gabarit, impression.decalages));
  const apres = await lot();
  await base.ecrire(apres.ecritures, apres.contexte);
}

/** The test form of the template and offsets saved in the settings; writes nothing. */
export async function imprimerEssai(base: BaseLocale, abonneId: string): Promise<void> {
  const reglages = await lireReglages(base, abonneId);
  await envoyerALImprimante(essaiVersEscP(gabaritAImprimer(reglages), decalagesDe(reglages)));
}
