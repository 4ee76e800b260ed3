// What `ecrire` gives back besides its alerts: the refusal it throws when a business rule refused the lot
// (nothing of the lot stored), and the window event every accepted lot sends.
import type { Refus } from '../domaine';

/** Sent on the window after every accepted lot (the form kit stops warning about leaving). */
export const EVENEMENT_ECRITURE = 'ambrelune:ecrit';

/** A refusal's message, then what to do about it when the rule says so. */
export const raisonDe = (refus: Refus): string => (refus.aFaire ? `${refus.message} ${refus.aFaire}` : refus.message);

export class EcritureRefusee extends Error {
  override name = 'EcritureRefusee';
  /** The refusal's message, then what to do about it when the rule says so. */
  readonly raison: string;

  constructor(readonly refus: Refus) {
    super(refus.message);
    this.raison = raisonDe(refus);
  }
}
