// The desktop host's own update, as the page sees it: its state, whether the host can update itself, the
// background watch, the restart on a prepared version and the update at once after a version refusal. The
// host downloads, checks and keeps the new version; the page only asks, and logs the host's texts.
import { useEffect } from 'react';
import { dansLaCoque } from '../appareil';
import { type InvokeDeLHote, invokeDeLHote } from '../hote';
import { etatPartage } from './etatPartage';

export type EtatDeLaMiseAJour =
  | { etat: 'rien' | 'recherche' | 'aucune' | 'installation' | 'echec' }
  | { etat: 'prete'; version: string };

export type MiseAJour = EtatDeLaMiseAJour & {
  /** Inside the host, with its bridge: the host can update itself. */
  possible: boolean;
};

/** Between two background searches. */
export const ATTENTE_ENTRE_DEUX_RECHERCHES = 14_400_000;

const courante = etatPartage<MiseAJour>({ etat: 'rien', possible: dansLaCoque() });
/** The one search in progress: every caller shares it until it settles. */
let rechercheEnCours: Promise<EtatDeLaMiseAJour> | undefined;
let veilleLancee = false;

function poser(etat: EtatDeLaMiseAJour): void {
  courante.poser({ ...etat, possible: courante.lire().possible });
}

/** Nothing is being searched, offered or installed: the watch may search. */
function libre(): boolean {
  const { etat } = courante.lire();
  return etat === 'rien' || etat === 'aucune' || etat === 'echec';
}

function chercher(invoke = invokeDeLHote()): Promise<EtatDeLaMiseAJour> {
  if (!invoke) return Promise.resolve({ etat: 'rien' });
  rechercheEnCours ??= invoke('preparer_la_mise_a_jour')
    .then((version): EtatDeLaMiseAJour => (typeof version === 'string' ? { etat: 'prete', version } : { etat: 'aucune' }))
    .catch((erreur: unknown): EtatDeLaMiseAJour => {
      console.error('La mise à jour de la coque ne se prépare pas :', erreur);
      return { etat: 'echec' };
    })
    .finally(() => {
      rechercheEnCours = undefined;
    });
  return rechercheEnCours;
}

/** One turn of the watch: only a prepared version is shown, and only if nothing else happened meanwhile. */
async function tourDeVeille(invoke: InvokeDeLHote): Promise<void> {
  if (!navigator.onLine || !libre()) return;
  const trouvee = await chercher(invoke);
  if (trouvee.etat === 'prete' && libre()) poser(trouvee);
}

function lancerLaVeille(): void {
  const invoke = invokeDeLHote();
  if (veilleLancee || !invoke) return;
  veilleLancee = true;
  const tour = () => void tourDeVeille(invoke);
  tour();
  setInterval(tour, ATTENTE_ENTRE_DEUX_RECHERCHES);
  addEventListener('online', tour);
}

/** The update's state; the first use starts the background watch inside the host. */
export function useMiseAJour(): MiseAJour {
  useEffect(lancerLaVeille, []);
  return courante.useValeur();
}

/** Restarts on the prepared version: on success the host ends this page with its process. */
export async function installerLaMiseAJour(): Promise<void> {
  const invoke = invokeDeLHote();
  if (!invoke || courante.lire().etat !== 'prete') return;
  poser({ etat: 'installation' });
  try {
    await invoke('installer_la_mise_a_jour');
  } catch (erreur) {
    console.error("La mise à jour de la coque ne s'installe pas :", erreur);
    poser({ etat: 'echec' });
  }
}

/** After a version refusal: searches at once and installs what is found. */
export async function mettreAJourMaintenant(): Promise<void> {
  if (courante.lire().etat !== 'prete') {
    poser({ etat: 'recherche' });
    const trouvee = await chercher();
    poser(trouvee);
    if (trouvee.etat !== 'prete') return;
  }
  await installerLaMiseAJour();
}

/** Tests only: any state of the update. */
export function poserLaMiseAJourPourEssai(miseAJour: MiseAJour): void {
  courante.poser(miseAJour);
}
