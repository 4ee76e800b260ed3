// The upload loop: the oldest lot of the queue goes to POST /api/sync/remontee, one call at a time and
// at least 1 s apart; the engine builds the body and reads the answer. A decision (accepted or refused)
// takes the lot out of the queue and the next one leaves; any failure leaves it queued and tries again
// after 5 s, a version refusal only 10 minutes after its last attempt, a 401 never (the session is over).
// While a version refusal holds a lot back, each wake-up from outside (a page connecting, a lot written)
// tells the pages why, without a call.
import { ErreurServeur, envoyerLaRequete, SansReseau } from '../socle/requete';
import { ATTENTE_APRES_REFUS_DE_VERSION_MS, ESPACEMENT_DES_ENVOIS_MS, entetesDe, type Lien, NOUVEL_ESSAI_MS } from './lien';
import type { Remontee } from './moteur';
import type { AccesSynchro, IssueDEnvoi } from './protocole';

export const CHEMIN_DE_REMONTEE = '/sync/remontee';
export const REPONSE_SANS_DECISION = 'Le serveur a répondu sans décider de l’envoi.';
export const VERSION_EN_ATTENTE = 'Cette version attend sa mise à jour.';

interface RefusDeVersion {
  version: string;
  essaiLe: number;
}

export class Envois {
  private tourEnCours = false;
  private reveilPendantLeTour = false;
  private minuterie: ReturnType<typeof setTimeout> | undefined;
  /** No call before this moment (system-clock milliseconds): the spacing, or the retry after a failure. */
  private pasAvant = 0;
  private refus: RefusDeVersion | null = null;

  constructor(private readonly lien: Lien) {}

  /** A page connected: its remembered refusal joins the worker's own; the latest for the running version counts. */
  prendre(acces: AccesSynchro): void {
    const pourCetteVersion = [acces.versionRefusee, this.refus].filter(
      (r): r is RefusDeVersion => r !== null && r.version === acces.version.valeur,
    );
    this.refus = pourCetteVersion.reduce<RefusDeVersion | null>((a, r) => (a && a.essaiLe >= r.essaiLe ? a : r), null);
    this.reveiller();
  }

  /** The queue may hold a lot: a call leaves as soon as the timings allow. */
  reveiller(): void {
    if (!this.tourEnCours && this.finDuRefus() > Date.now()) void this.signalerLAttente();
    this.planifier();
  }

  private planifier(): void {
    if (this.tourEnCours) {
      this.reveilPendantLeTour = true;
      return;
    }
    if (!this.lien.acces()) return;
    clearTimeout(this.minuterie);
    const attente = Math.max(this.pasAvant, this.finDuRefus()) - Date.now();
    if (attente > 0) this.minuterie = setTimeout(() => void this.tour(), attente);
    else void this.tour();
  }

  private finDuRefus(): number {
    return this.refus ? this.refus.essaiLe + ATTENTE_APRES_REFUS_DE_VERSION_MS : 0;
  }

  /** A lot waiting for the refused version's 10 minutes fails at once, as far as the pages know. */
  private async signalerLAttente(): Promise<void> {
    const acces = this.lien.acces();
    if (!acces) return;
    const enAttente = await this.lien.executer((m) => m.prochaineRemontee(acces.emetteur) !== null);
    if (enAttente) this.lien.diffuser({ pousse: 'envoi', envoi: { issue: 'echec', message: VERSION_EN_ATTENTE } });
  }

  /** No call leaves any more; one under way still has its answer applied. */
  arreter(): void {
    clearTimeout(this.minuterie);
  }

  private async tour(): Promise<void> {
    const acces = this.lien.acces();
    if (!acces) return;
    this.tourEnCours = true;
    this.reveilPendantLeTour = false;
    let suite = false;
    try {
      const remontee = await this.lien.executer((m) => m.prochaineRemontee(acces.emetteur));
      if (!remontee) return;
      this.pasAvant = Date.now() + ESPACEMENT_DES_ENVOIS_MS;
      this.lien.changer({ envoiEnCours: true });
      const issue = await this.envoyer(remontee, acces);
      if (issue === null) {
        this.lien.sessionTerminee();
        return;
      }
      // A version refusal waits its 10 minutes instead, or less for another version.
      if (issue.issue === 'sansReseau' || issue.issue === 'echec') this.pasAvant = Date.now() + NOUVEL_ESSAI_MS;
      this.lien.diffuser({ pousse: 'envoi', envoi: issue });
      suite = true;
    } catch (erreur) {
      // The database failed: the lot stays queued.
      this.pasAvant = Date.now() + NOUVEL_ESSAI_MS;
      const message = erreur instanceof Error ? erreur.message : String(erreur);
      this.lien.diffuser({ pousse: 'envoi', envoi: { issue: 'echec', message } });
      suite = true;
    } finally {
      this.tourEnCours = false;
      this.lien.changer({ envoiEnCours: false });
      if (suite || this.reveilPendantLeTour) this.planifier();
    }
  }

  /** One call and its outcome; null for a 401. */
  private async envoyer({ lot, corps }: Remontee, acces: AccesSynchro): Promise<IssueDEnvoi | null> {
    const essaiLe = Date.now();
    let reponse: unknown;
    try {
      reponse = await envoyerLaRequete(`${acces.api}${CHEMIN_DE_REMONTEE}`, {
        corps,
        jeton: acces.jeton,
        entetes: entetesDe(acces),
      });
    } catch (erreur) {
      if (erreur instanceof SansReseau) return { issue: 'sansReseau' };
      if (!(erreur instanceof ErreurServeur)) throw erreur;
      if (erreur.statut === 401) return null;
      if (erreur.statut !== 426) return { issue: 'echec', message: erreur.message };
      this.refus = { version: acces.version.valeur, essaiLe };
      const minimale = (erreur.donnees as { versionMinimale?: unknown } | null)?.versionMinimale;
      const versionMinimale = typeof minimale === 'string' ? minimale : null;
      return { issue: 'versionRefusee', message: erreur.message, versionMinimale, essaiLe };
    }
    const decision = await this.lien.executer((m) => m.remonteeRepondue(lot.lot, JSON.stringify(reponse ?? null)));
    if (!decision) return { issue: 'echec', message: REPONSE_SANS_DECISION };
    this.refus = null; // the server answered
    return { issue: decision.accepte ? 'accepte' : 'refuse', lot };
  }
}
