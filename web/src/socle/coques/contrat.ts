// What a business module gives the shells: its menu with counters, search, main gesture, alerts, account,
// offline sentences, the describer of its pending writes and its phone navigation. The module never draws
// its own frame; the desktop shell (Coque) and the phone shell (CoqueTelephone) draw it from this.
import type { CleZone, Ecriture, Phrase } from '../../domaine';
import type { NomIcone, Ton } from '../../design';
import type { BaseLocale } from '../../donnees/baseLocale';

export type CleModule = 'marketeur' | 'transport' | 'station';

export interface Compteur {
  valeur: number;
  /** The urgency; neutral without. */
  ton?: Extract<Ton, 'pe' | 'al' | 'er'>;
  /** What it counts, in words, shown on hover. */
  titre?: string;
}

export interface EntreeMenu {
  libelle: string;
  icone: NomIcone;
  vers: string;
  /** Lit only on that very address (the home). */
  exacte?: boolean;
  compteur?: Compteur;
  /** Without access to it the entry leaves the menu. */
  zone?: CleZone;
  /** Other addresses that light the entry. */
  aussi?: string[];
}

export interface GroupeMenu {
  titre?: string;
  entrees: EntreeMenu[];
}

export interface OngletTelephone {
  libelle: string;
  icone: NomIcone;
  vers: string;
  exacte?: boolean;
  zone?: CleZone;
}

export interface DefinitionTelephone {
  /** The bottom tabs, in order. */
  onglets: OngletTelephone[];
  /** The line under the company's name, given today's day. */
  sousTitre(jour: string): string;
  /** The words for everything sent, as the network pill shows them. */
  toutEnvoye: string;
  /** The phone's offline sentence when the screen gives none. */
  phraseSansReseau: string;
  /** Offline, rather say when the figures date from. */
  datesDesChiffres?: boolean;
}

/** One pending or refused entry, told in business words. */
export interface SaisieDecrite {
  icone: NomIcone;
  titre: Phrase;
  nature: string;
  detail: Phrase;
  sousDetail?: Phrase;
  /** Whole francs, when the entry carries an amount. */
  montant?: number;
  /** Where to look at it. */
  vers?: string;
  /** Where to correct it once refused. */
  corriger?: string;
  /** "refusée" rather than "refusé". */
  feminin?: boolean;
}

/** The writes made on one row, in entry order, told in business words; null when the module does not know the row. */
export type DecrireSaisie = (ecritures: readonly Ecriture[], base: BaseLocale) => Promise<SaisieDecrite | null>;

/** A screen's own offline banner. */
export interface Bandeau {
  phrase: string;
  /** Show the link to what waits for the network. */
  lien: boolean;
}

export interface DefinitionModule {
  cle: CleModule;
  /** The menu's name for screen readers. */
  nomMenu: string;
  recherche: { indice: string; nom: string; vers: string };
  /** The main gesture of the header and of Ctrl N. */
  action: {
    libelle: string;
    vers: string;
    /** Shown only to a profile with entry in this zone. */
    zone: CleZone;
    /** Live: why the gesture is off, in one sentence, or null. */
    useRaisonEteinte?: () => string | null;
  };
  alertes: { vers: string };
  compte: { vers: string };
  phraseSansReseau: string;
  /** The same on a device that is not the issuing desk; without it, the first one everywhere. */
  phraseSansReseauHorsEmetteur?: string;
  useMenu(): GroupeMenu[];
  useNombreAlertes(): number;
  decrireSaisie?: DecrireSaisie;
  telephone?: DefinitionTelephone;
}

/** The desktop address of "À envoyer et refusés"; on the phone, `/{cle}/envois`. */
export const VERS_ENVOIS = '/envois';
