// The check of a temporary password given to a person, before it goes to the server (which checks it too).
import { LONGUEUR_MINIMALE_MOT_DE_PASSE } from '../../domaine';
import { FAIT_AU_MOINS } from './textes';

/** The sentence when the password is shorter than the minimum, counted in characters; else null. */
export const motDePasseTropCourt = (motDePasse: string): string | null =>
  [...motDePasse].length < LONGUEUR_MINIMALE_MOT_DE_PASSE
    ? FAIT_AU_MOINS.replace('{longueur}', String(LONGUEUR_MINIMALE_MOT_DE_PASSE))
    : null;
