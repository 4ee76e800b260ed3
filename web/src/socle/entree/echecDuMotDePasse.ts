// Where a refused change of password says why, on both screens that change it: the one that replaces a
// temporary password and the account screen.
import { ErreurServeur, SansReseau } from '../appels';

export const IL_FAUT_LE_RESEAU_POUR_LE_MOT_DE_PASSE = 'Il faut le réseau pour changer le mot de passe.';

export type LigneDuMotDePasse = 'actuel' | 'nouveau' | 'confirmation' | 'generale';
export type ErreursDuMotDePasse = Partial<Record<LigneDuMotDePasse, string>>;

/**
 * No network, on the general line; the server's refusal with status 422 (the current password is not the
 * right one) under the current password when the screen shows that field; any other refusal on the
 * general line. Anything else is a programming error, thrown again.
 */
export function erreurDuChangement(echec: unknown, actuelMontre: boolean): ErreursDuMotDePasse {
  if (echec instanceof SansReseau) return { generale: IL_FAUT_LE_RESEAU_POUR_LE_MOT_DE_PASSE };
  if (!(echec instanceof ErreurServeur)) throw echec;
  return { [echec.statut === 422 && actuelMontre ? 'actuel' : 'generale']: echec.message };
}
