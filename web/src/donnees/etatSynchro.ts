// The synchronisation state that users see, kept by the page from what the worker reports (its engine's
// state, its connection, every upload's outcome) and from the browser's online and offline events. The
// page owns what survives a restart, under `cle`: when the network went missing, the last accepted
// upload, and a refusal of this version by the server; the lots accepted since the network came back are
// held in memory only.
import { chargerDomaine, domaineCharge, VERSION } from '../domaine';
import { cle } from '../socle/appareil';
import { maintenant } from '../socle/horloge';
import type { EtatBase, EtatDeConnexion, IssueDEnvoi, LotEnAttente } from './protocole';

/** A lot waiting in the upload queue, or accepted by the server (`envoyes`). */
export type EnvoiEnAttente = LotEnAttente;

export interface VersionRefusee {
  /** The server's oldest accepted version when it said it. */
  minimale: string | null;
  /** When the server first refused this version. */
  depuis: string;
}

export interface EtatSynchro {
  /** The worker is connected to the server and the browser says it is online. */
  enLigne: boolean;
  premiereDescenteFaite: boolean;
  aJourLe: string | null;
  /** Offline: the moment the network was found missing; null while online. */
  sansReseauDepuis: string | null;
  /** An upload or a download is in progress. */
  envoiEnCours: boolean;
  /** The last upload failure that was not a network failure; null after a success or a network failure. */
  erreurEnvoi: string | null;
  dernierEnvoiLe: string | null;
  /** The lots accepted since the network last came back, in upload order, the last ENVOYES_GARDES. */
  envoyes: EnvoiEnAttente[];
  /** Null while the server accepts this version. */
  versionRefusee: VersionRefusee | null;
}

/** The kept refusal: the refused version and the system-clock milliseconds of the last attempt too. */
export interface VersionRefuseeGardee extends VersionRefusee {
  version: string;
  essaiLe: number;
}

export const ENVOYES_GARDES = 50;

const CLE_SANS_RESEAU = 'sansReseauDepuis';
const CLE_DERNIER_ENVOI = 'dernierEnvoi';
const CLE_VERSION_REFUSEE = 'versionRefusee';

const SANS_CONNEXION: EtatDeConnexion = { connecte: false, connexionEnCours: false, envoiEnCours: false, descenteEnCours: false };

function garder(nom: string, valeur: string | null): void {
  if (valeur === null) localStorage.removeItem(cle(nom));
  else localStorage.setItem(cle(nom), valeur);
}

/** The kept refusal of the running version; one of another version, or unreadable, is forgotten. */
function versionRefuseeGardee(): VersionRefuseeGardee | null {
  const texte = localStorage.getItem(cle(CLE_VERSION_REFUSEE));
  if (texte === null) return null;
  let gardee: Partial<VersionRefuseeGardee> | null = null;
  try {
    gardee = JSON.parse(texte) as Partial<VersionRefuseeGardee> | null;
  } catch {
    // Unreadable: forgotten below.
  }
  const lisible =
    gardee !== null &&
    typeof gardee === 'object' &&
    gardee.version === VERSION &&
    typeof gardee.depuis === 'string' &&
    typeof gardee.essaiLe === 'number' &&
    (typeof gardee.minimale === 'string' || gardee.minimale === null);
  if (lisible) return gardee as VersionRefuseeGardee;
  garder(CLE_VERSION_REFUSEE, null);
  return null;
}

/**
 * Follows the reports and events and notifies its listeners with a new `EtatSynchro` at each change.
 * Reads the kept values when it is made, but the kept refusal, which names the version it refused, once
 * the domain is loaded (at once when it is).
 */
export class SuiviDeLaSynchro {
  private moteur: Pick<EtatBase, 'premiereDescenteFaite' | 'aJourLe'> = { premiereDescenteFaite: false, aJourLe: null };
  private connexion = SANS_CONNEXION;
  private navigateurEnLigne: boolean;
  /** The page has been connected to the server since it loaded. */
  private dejaConnectee = false;
  private refus: VersionRefuseeGardee | null = null;
  private courant: EtatSynchro;
  private readonly ecouteurs = new Set<(etat: EtatSynchro) => void>();

  constructor(navigateurEnLigne: boolean) {
    this.navigateurEnLigne = navigateurEnLigne;
    this.courant = {
      enLigne: false,
      premiereDescenteFaite: false,
      aJourLe: null,
      sansReseauDepuis: localStorage.getItem(cle(CLE_SANS_RESEAU)),
      envoiEnCours: false,
      erreurEnvoi: null,
      dernierEnvoiLe: localStorage.getItem(cle(CLE_DERNIER_ENVOI)),
      envoyes: [],
      versionRefusee: null,
    };
    const lireLeRefus = () => {
      this.refus = versionRefuseeGardee();
      this.publier({ ...this.courant, versionRefusee: this.versionVisible() });
    };
    if (domaineCharge()) lireLeRefus();
    else chargerDomaine().then(lireLeRefus, () => undefined);
  }

  etat = (): EtatSynchro => this.courant;

  surEtat = (ecouteur: (etat: EtatSynchro) => void): (() => void) => {
    this.ecouteurs.add(ecouteur);
    return () => this.ecouteurs.delete(ecouteur);
  };

  /** What the worker is handed at connection: the remembered refusal of this version, or null. */
  versionRefusee(): VersionRefuseeGardee | null {
    return this.refus;
  }

  /** The engine's state, as the worker pushes it. */
  moteurChange({ premiereDescenteFaite, aJourLe }: EtatBase): void {
    this.moteur = { premiereDescenteFaite, aJourLe };
    this.suivreLeReseau();
  }

  connexionChange(connexion: EtatDeConnexion): void {
    this.connexion = connexion;
    this.suivreLeReseau();
  }

  /** The browser's online and offline events. */
  navigateurChange(enLigne: boolean): void {
    this.navigateurEnLigne = enLigne;
    this.suivreLeReseau();
  }

  /** One upload call's outcome. */
  envoi(issue: IssueDEnvoi): void {
    const etat = { ...this.courant };
    switch (issue.issue) {
      case 'accepte':
      case 'refuse':
        // The server decided: whatever it said, it accepts this version.
        if (issue.issue === 'accepte') {
          etat.dernierEnvoiLe = maintenant();
          garder(CLE_DERNIER_ENVOI, etat.dernierEnvoiLe);
          etat.envoyes = [...etat.envoyes, issue.lot].slice(-ENVOYES_GARDES);
        }
        etat.erreurEnvoi = null;
        etat.versionRefusee = null;
        this.refus = null;
        garder(CLE_VERSION_REFUSEE, null);
        break;
      case 'versionRefusee':
        this.refus = {
          version: VERSION,
          minimale: issue.versionMinimale,
          depuis: this.refus?.depuis ?? maintenant(),
          essaiLe: issue.essaiLe,
        };
        garder(CLE_VERSION_REFUSEE, JSON.stringify(this.refus));
        etat.versionRefusee = this.versionVisible();
        etat.erreurEnvoi = issue.message;
        break;
      case 'sansReseau':
        etat.erreurEnvoi = null;
        break;
      case 'echec':
        etat.erreurEnvoi = issue.message;
        break;
    }
    this.publier(etat);
  }

  private versionVisible(): VersionRefusee | null {
    return this.refus && { minimale: this.refus.minimale, depuis: this.refus.depuis };
  }

  /** On every engine or connection change and every online or offline event of the browser. */
  private suivreLeReseau(): void {
    const etat: EtatSynchro = {
      ...this.courant,
      ...this.moteur,
      enLigne: this.connexion.connecte && this.navigateurEnLigne,
      envoiEnCours: this.connexion.envoiEnCours || this.connexion.descenteEnCours,
    };
    if (etat.enLigne) {
      this.dejaConnectee = true;
      etat.sansReseauDepuis = null;
      garder(CLE_SANS_RESEAU, null);
    } else if (
      etat.sansReseauDepuis === null &&
      (this.dejaConnectee || !this.connexion.connexionEnCours || !this.navigateurEnLigne)
    ) {
      etat.sansReseauDepuis = maintenant();
      garder(CLE_SANS_RESEAU, etat.sansReseauDepuis);
      // What left at the previous return is no longer shown.
      etat.envoyes = [];
    }
    this.publier(etat);
  }

  private publier(etat: EtatSynchro): void {
    const avant = this.courant;
    if ((Object.keys(etat) as Array<keyof EtatSynchro>).every((champ) => etat[champ] === avant[champ])) return;
    this.courant = etat;
    for (const ecouteur of this.ecouteurs) ecouteur(etat);
  }
}
