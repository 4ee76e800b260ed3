// What the settings zone reads besides the shared reads: the issuing desk, the most recent note still to
// print, and the figures beside each alert threshold (over the notes awaiting their return only).
import { useMemo } from 'react';
import {
  type BonAvancement,
  chiffresDesSeuils,
  type ChiffreDuSeuil,
  type LigneAppareils,
  type SaisieDesSeuils,
} from '../../domaine';
import { useRequete } from '../../donnees/lectures';
import { aujourdhui } from '../../socle/horloge';
import { useSessionOuverte } from '../../socle/session';
import { useBon, useDerniereSituation, useFacturesRecuesLues, useReglages, useSommiers } from '../lectures';

// The only notes whose return can be late: delivered, neither back nor cancelled (the domain says which are).
const BONS_ATTENDANT_LEUR_RETOUR = `SELECT produit_id, imprime_le, annule_le, edite_signe_le, douane_le, declaration_sgp_le,
  liquidation_le, sortie_ecor_le, charge_le, livre_signe_le, retour_recu_le, repris_le FROM bons_livraison
  WHERE livre_signe_le IS NOT NULL AND retour_recu_le IS NULL AND annule_le IS NULL`;
const POSTE_EMETTEUR = 'SELECT * FROM appareils WHERE emetteur = 1 LIMIT 1';
// Taken-over notes are never printed.
const BON_A_IMPRIMER =
  'SELECT id FROM bons_livraison WHERE imprime_le IS NULL AND annule_le IS NULL AND repris_le IS NULL ORDER BY cree_le DESC LIMIT 1';

/** The device that issues the notes, or null; `pret` once the devices are read. */
export function usePosteEmetteur(): { poste: LigneAppareils | null; pret: boolean } {
  const { lignes, pret } = useRequete<LigneAppareils>(POSTE_EMETTEUR);
  return { poste: lignes[0] ?? null, pret };
}

/** Whether this device issues the notes (the session's word until the devices are read), else who does. */
export function useCePosteEmet(): { cePoste: boolean; nomDuPoste: string | null } {
  const { appareil } = useSessionOuverte();
  const { poste, pret } = usePosteEmetteur();
  if (!pret) return { cePoste: appareil.emetteur, nomDuPoste: null };
  return { cePoste: poste?.id === appareil.id, nomDuPoste: poste && poste.id !== appareil.id ? poste.nom : null };
}

/** The most recent note neither printed nor cancelled, with its full number; null when none. */
export function useBonAImprimer(): { id: string; numeroComplet: string } | null {
  const { lignes } = useRequete<{ id: string }>(BON_A_IMPRIMER);
  return useBon(lignes[0]?.id ?? null) ?? null;
}

/** The figure beside each threshold, the typed ones counting once they read; empty until all is read. */
export function useChiffresDesSeuils(saisis: SaisieDesSeuils): ChiffreDuSeuil[] {
  const { reglages, pret: reglagesLus } = useReglages();
  const { sommiers, pret: sommiersLus } = useSommiers();
  const { lignes: situation, pret: situationLue } = useDerniereSituation();
  const { factures, pret: facturesLues } = useFacturesRecuesLues();
  const { lignes: bons, pret: bonsLus } = useRequete<BonAvancement>(BONS_ATTENDANT_LEUR_RETOUR);
  const pret = reglagesLus && sommiersLus && situationLue && facturesLues && bonsLus;
  // The typed texts arrive as a new object at each keystroke: they count by what they say.
  const tapes = JSON.stringify(saisis);
  return useMemo(
    () => (pret ? chiffresDesSeuils({ aujourdhui: aujourdhui(), saisis: JSON.parse(tapes) as SaisieDesSeuils, reglages, sommiers, situation, factures, bons }) : []),
    [pret, tapes, reglages, sommiers, situation, factures, bons],
  );
}
