// The mark of one list row: "refusée" while this device has an open refusal on it, else "à envoyer"
// while a pending lot writes it, else nothing.
import type { EnvoiDesLignes } from './lectures';

export const MARQUE_REFUSEE = 'refusée';
export const MARQUE_A_ENVOYER = 'à envoyer';

export function MarqueDEnvoi({ id, envoi }: { id: string; envoi: EnvoiDesLignes }) {
  if (envoi.refusees.has(id)) return <span className="pill envoi er">{MARQUE_REFUSEE}</span>;
  if (envoi.aEnvoyer.has(id)) return <span className="pill envoi at">{MARQUE_A_ENVOYER}</span>;
  return null;
}
