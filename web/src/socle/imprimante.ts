// The printer of the workstation, as every screen prints: raw bytes handed to the desktop host, which
// sends them unchanged to the default printer. Outside the host there is no printer.
import { invokeDeLHote } from './hote';

export type EtatImprimante = 'prete' | 'absente';

export const IMPRIMANTE_NE_REPOND_PAS = "L'imprimante ne répond pas.";

/** "prete" when the host can open the default printer; "absente" on any other answer or failure. */
export async function etatImprimante(): Promise<EtatImprimante> {
  const invoke = invokeDeLHote();
  if (!invoke) return 'absente';
  try {
    return (await invoke('imprimante_prete')) === true ? 'prete' : 'absente';
  } catch {
    return 'absente';
  }
}

/**
 * Resolves once the host has written the document on the default printer. A rejection of the host
 * passes through unchanged (its text); outside the host, rejects with IMPRIMANTE_NE_REPOND_PAS.
 */
export async function envoyerALImprimante(octets: Uint8Array): Promise<void> {
  const invoke = invokeDeLHote();
  if (!invoke) throw IMPRIMANTE_NE_REPOND_PAS;
  await invoke('imprimer', { octets: Array.from(octets) });
}
