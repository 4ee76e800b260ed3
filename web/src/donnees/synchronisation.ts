// The worker's synchronisation of its database file with the company's server (protocole.ts): one
// download stream (flux.ts) and one upload loop (envois.ts) for every page. They run while at least one
// page is connected, with the access the last `connecter` gave; a 401 stops both until a page connects
// again.
import { Envois } from './envois';
import { Flux } from './flux';
import type { Lien } from './lien';
import type { AccesSynchro, EtatDeConnexion, Pousse } from './protocole';

const DECONNECTE: EtatDeConnexion = { connecte: false, connexionEnCours: false, envoiEnCours: false, descenteEnCours: false };

export class Synchronisation<Page> {
  private acces: AccesSynchro | null = null;
  private readonly pages = new Set<Page>();
  private etat: EtatDeConnexion = DECONNECTE;
  private readonly envois: Envois;
  private readonly flux: Flux;

  constructor(
    taches: Pick<Lien, 'executer' | 'appliquer'>,
    private readonly diffuser: (pousse: Pousse) => void,
  ) {
    const lien: Lien = {
      ...taches,
      acces: () => this.acces,
      changer: (etat) => this.changer(etat),
      diffuser,
      sessionTerminee: () => {
        this.pages.clear();
        this.arreter();
        diffuser({ pousse: 'sessionTerminee' });
      },
    };
    this.envois = new Envois(lien);
    this.flux = new Flux(lien);
  }

  connecter(page: Page, acces: AccesSynchro): EtatDeConnexion {
    this.pages.add(page);
    this.acces = acces;
    this.envois.prendre(acces);
    this.flux.demarrer();
    return this.etat;
  }

  /** The page's session ended, or the page left: the loops stop with the last connected page. */
  deconnecter(page: Page): void {
    if (this.pages.delete(page) && this.pages.size === 0) this.arreter();
  }

  /**
   * The database was read back from its store (a failed store, a new module): what the stream in progress
   * brought since its last checkpoint is gone with the engine's memory, so it starts again from the stored
   * position rather than feed its next bytes to an engine that never saw its start.
   */
  baseRelue(): void {
    this.flux.interrompre();
  }

  /** A lot was queued. */
  lotEcrit(): void {
    this.envois.reveiller();
  }

  private arreter(): void {
    this.acces = null;
    this.envois.arreter();
    this.flux.arreter();
    this.changer({ connecte: false, connexionEnCours: false, descenteEnCours: false });
  }

  private changer(changement: Partial<EtatDeConnexion>): void {
    const etat = { ...this.etat, ...changement };
    if ((Object.keys(etat) as Array<keyof EtatDeConnexion>).every((c) => etat[c] === this.etat[c])) return;
    this.etat = etat;
    this.diffuser({ pousse: 'connexion', connexion: etat });
  }
}
