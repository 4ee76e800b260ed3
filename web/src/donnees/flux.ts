// The download stream: a credential from POST /api/sync/jeton, then GET {synchro}/flux from the last
// applied position, its body fed to the engine as it arrives (the engine cuts it into lines and applies
// each checkpoint). A connection attempt is given up after 30 s; a stream that ends, breaks, or says
// nothing for 30 s is closed; in every case but a 401 on the credential the worker connects again after 5 s.
import { maintenant } from '../socle/horloge';
import { ErreurServeur, envoyerLaRequete } from '../socle/requete';
import { ABANDON_DE_CONNEXION_MS, entetesDe, type Lien, NOUVEL_ESSAI_MS } from './lien';

export const CHEMIN_DU_JETON = '/sync/jeton';
export const CHEMIN_DU_FLUX = '/flux';

/** The stream's address: from the position `depuis`, or everything. */
export function adresseDuFlux(synchro: string, depuis: string | null): string {
  return depuis === null ? `${synchro}${CHEMIN_DU_FLUX}` : `${synchro}${CHEMIN_DU_FLUX}?depuis=${encodeURIComponent(depuis)}`;
}

class FluxInterrompu extends Error {
  override name = 'FluxInterrompu';
}

export class Flux {
  /** Changes at each start and stop: a connection of an earlier generation goes quietly. */
  private generation = 0;
  private actif = false;
  private abandon: AbortController | undefined;
  private minuterie: ReturnType<typeof setTimeout> | undefined;

  constructor(private readonly lien: Lien) {}

  /** Connects, unless the stream already runs. */
  demarrer(): void {
    if (this.actif) return;
    this.actif = true;
    void this.connecter(++this.generation);
  }

  /** The stream in progress, if any, is closed, and connects again as after a break. */
  interrompre(): void {
    this.abandon?.abort();
  }

  arreter(): void {
    this.actif = false;
    this.generation++;
    clearTimeout(this.minuterie);
    this.abandon?.abort();
  }

  private async connecter(generation: number): Promise<void> {
    const acces = this.lien.acces();
    if (!acces) return;
    const abandon = (this.abandon = new AbortController());
    let delai = setTimeout(() => abandon.abort(), ABANDON_DE_CONNEXION_MS);
    this.lien.changer({ connexionEnCours: true });
    try {
      const dernierBon = await this.lien.executer((m) => m.dernierBon(acces.emetteur));
      const reponseDuJeton = await envoyerLaRequete<{ jeton?: unknown } | null>(`${acces.api}${CHEMIN_DU_JETON}`, {
        corps: { dernierBon },
        jeton: acces.jeton,
        entetes: entetesDe(acces),
        signal: abandon.signal,
      });
      if (typeof reponseDuJeton?.jeton !== 'string') throw new FluxInterrompu('le serveur n’a pas donné de jeton');
      const { depuis } = await this.lien.executer((m) => m.commencerDescente());
      const reponse = await fetch(adresseDuFlux(acces.synchro, depuis), {
        headers: { ...entetesDe(acces), authorization: `Bearer ${reponseDuJeton.jeton}` },
        signal: abandon.signal,
      });
      // A 401 here: the credential expired; the next attempt asks for another one.
      if (!reponse.ok || !reponse.body) throw new FluxInterrompu(`le flux a répondu ${reponse.status}`);
      this.lien.changer({ connexionEnCours: false, connecte: true, descenteEnCours: true });
      const surveillerLeSilence = () => {
        clearTimeout(delai);
        delai = setTimeout(() => abandon.abort(), ABANDON_DE_CONNEXION_MS);
      };
      surveillerLeSilence();
      await this.lire(lecteurDuCorps(reponse.body), surveillerLeSilence, abandon.signal);
    } catch (erreur) {
      if (erreur instanceof ErreurServeur && erreur.statut === 401 && generation === this.generation) {
        this.lien.sessionTerminee();
        return;
      }
      // No network, a refusal, an aborted or broken stream: connect again.
    } finally {
      clearTimeout(delai);
      abandon.abort();
      if (generation === this.generation) {
        this.lien.changer({ connecte: false, connexionEnCours: false, descenteEnCours: false });
        this.minuterie = setTimeout(() => void this.connecter(generation), NOUVEL_ESSAI_MS);
      }
    }
  }

  /** Until the stream ends or breaks; `entendu` is called at each arrival. */
  private async lire(lire: () => Promise<Uint8Array | null>, entendu: () => void, abandon: AbortSignal): Promise<void> {
    for (;;) {
      // The engine has read the last piece: its buffer may take the next one.
      const octets = await lire();
      if (octets === null) return;
      entendu();
      const reception = await this.lien.appliquer((m) => {
        // Closed while the piece waited its turn: the database was read back meanwhile, and the engine
        // expects a stream from its start.
        if (abandon.aborted) throw new FluxInterrompu('le flux a été fermé');
        return m.recevoir(octets, maintenant());
      });
      if (reception.points > 0) this.lien.changer({ descenteEnCours: false });
      if (reception.erreur !== null) return;
    }
  }
}

/** The buffer each piece of a byte stream is read into. */
const TAMPON_DU_FLUX = 8 << 20;

/**
 * The body's next piece, or null at its end. A byte stream (Chromium's bodies) is read into one buffer, handed
 * back by each read and used again for the next: a first download's reading took half the time of a new
 * buffer per piece. Any other stream gives its own pieces.
 */
function lecteurDuCorps(corps: ReadableStream<Uint8Array>): () => Promise<Uint8Array | null> {
  let lecteur: ReadableStreamBYOBReader;
  try {
    lecteur = corps.getReader({ mode: 'byob' });
  } catch {
    const parPiece = corps.getReader();
    return async () => {
      const { done, value } = await parPiece.read();
      return done ? null : value;
    };
  }
  let tampon = new ArrayBuffer(TAMPON_DU_FLUX);
  return async () => {
    const { done, value } = await lecteur.read(new Uint8Array(tampon));
    if (done) return null;
    tampon = value.buffer;
    return value;
  };
}
