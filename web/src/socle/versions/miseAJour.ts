// The desktop host's own update, as the page sees it: its state, whether the host can update itself, the
// restart on a prepared version and the update at once after a version refusal. The host's side comes with
// its own build; until then nothing is ever offered.
import { etatPartage } from './etatPartage';

export type EtatDeLaMiseAJour =
  | { etat: 'rien' | 'recherche' | 'aucune' | 'installation' | 'echec' }
  | { etat: 'prete'; version: string };

export type MiseAJour = EtatDeLaMiseAJour & {
  /** Inside the host, with its bridge: the host can update itself. */
  possible: boolean;
};

const courante = etatPartage<MiseAJour>({ etat: 'rien', possible: false });

export function useMiseAJour(): MiseAJour {
  return courante.useValeur();
}

/** Restarts on the prepared version. */
export function installerLaMiseAJour(): void {}

/** After a version refusal: searches at once and installs what is found. */
export function mettreAJourMaintenant(): void {}

/** Tests only: any state of the update. */
export function poserLaMiseAJourPourEssai(miseAJour: MiseAJour): void {
  courante.poser(miseAJour);
}
