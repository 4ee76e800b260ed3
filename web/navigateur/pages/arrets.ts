// A test page for abrupt ends of the local database's worker: the page writes lots without pause, a few
// in flight at once, and notes each lot the worker answered as written; the test ends the worker (or
// closes the page) meanwhile, then reads back what the file holds.
import type { Ecriture, Ligne } from '../../src/domaine';
import type { GenreDeTravailleur } from '../../src/donnees/choixDuTravailleur';
import { connecterLaBase, type ConnexionBase } from '../../src/donnees/client';
import type { EtatBase, LotEnAttente } from '../../src/donnees/protocole';
import { unTourDeLaBoucle } from '../../src/socle/tourDeBoucle';

/** A lot the worker answered as written: its number on this page, and its lot in the upload queue. */
export interface LotEcrit {
  numero: number;
  lot: string | null;
}

/** What the file holds: the lots' rows, the upload queue, the entry instants and the engine's state. */
export interface Contenu {
  lignes: Ligne[];
  envois: LotEnAttente[];
  saisies: number;
  etat: EtatBase;
}

declare global {
  interface Window {
    essaiArrets: {
      /** Opens the file in a new worker; resolves once it is open. */
      ouvrir(fichier: string, genre: GenreDeTravailleur): Promise<void>;
      /** Writes lot `premier`, then the next ones (their sizes taken from `tailles` in turn), until the worker is gone. */
      ecrireSansFin(premier: number, tailles: number[]): void;
      /** Terminates the dedicated worker once `lots` lots are answered and the page's loop turned `tours` times. */
      terminerApres(lots: number, tours: number): Promise<void>;
      /** The lots answered as written, in order. */
      ecrits: LotEcrit[];
      ecrireUnLot(numero: number, taille: number): Promise<LotEcrit>;
      contenu(): Promise<Contenu>;
    };
  }
}

const ABONNE = 'a0000000-0000-4000-8000-000000000001';
const CONTEXTE = {
  abonneId: ABONNE,
  utilisateurId: null,
  appareilId: null,
  emetteur: false,
  maintenant: '2026-11-09T10:52:00.000Z',
};
/** Lots sent ahead of their answers: the worker is always busy with one when it is ended. */
const EN_VOL = 3;

// Every dedicated worker the page starts, so that it can be terminated as a crash would end it.
const travailleurs: Worker[] = [];
window.Worker = class extends Worker {
  constructor(...args: ConstructorParameters<typeof Worker>) {
    super(...args);
    travailleurs.push(this);
  }
};

/** Row `rang` of lot `numero`: its id carries both, its signature the lot's number and size. */
function lotNumero(numero: number, taille: number): Ecriture[] {
  return Array.from({ length: taille }, (_, rang) => ({
    table: 'rappels_alertes',
    operation: 'PUT',
    id: `d0000000-0000-4000-8000-${String(numero * 10 + rang).padStart(12, '0')}`,
    donnees: {
      abonne_id: ABONNE,
      utilisateur_id: 'c0000000-0000-4000-8000-000000000001',
      signature: `${numero}/${taille}`,
      jusquau: '2026-11-16',
      cree_le: CONTEXTE.maintenant,
    },
  }));
}

let base: ConnexionBase;
let quandEcrit = () => undefined as void;

async function ecrireUnLot(numero: number, taille: number): Promise<LotEcrit> {
  const resultat = await base.demander('ecrire', lotNumero(numero, taille), CONTEXTE);
  if ('refus' in resultat) throw new Error(`lot ${numero} refusé : ${resultat.refus.message}`);
  return { numero, lot: resultat.lot };
}

window.essaiArrets = {
  async ouvrir(fichier, genre) {
    base = connecterLaBase(fichier, genre);
    await base.demander('etat');
  },
  ecrireSansFin(premier, tailles) {
    const ecrits: LotEcrit[] = [];
    window.essaiArrets.ecrits = ecrits;
    let suivant = premier;
    const envoyer = () => {
      const numero = suivant++;
      ecrireUnLot(numero, tailles[(numero - premier) % tailles.length]!).then(
        (ecrit) => {
          ecrits.push(ecrit);
          // For a test that follows the answers from outside (to close the page).
          console.debug(`lot écrit ${numero} ${ecrit.lot}`);
          quandEcrit();
          envoyer();
        },
        () => undefined, // the worker ended: this page's client fails what it was waiting for
      );
    };
    for (let i = 0; i < EN_VOL; i++) envoyer();
  },
  async terminerApres(lots, tours) {
    await new Promise<void>((assez) => {
      quandEcrit = () => {
        if (window.essaiArrets.ecrits.length >= lots) assez();
      };
      quandEcrit();
    });
    for (let i = 0; i < tours; i++) await unTourDeLaBoucle();
    travailleurs.at(-1)?.terminate();
  },
  ecrits: [],
  ecrireUnLot,
  async contenu() {
    const envois = await new Promise<LotEnAttente[]>((lus, echec) => {
      const arreter = base.observerEnvois(
        (lots) => {
          lus(lots);
          queueMicrotask(arreter);
        },
        (erreur) => echec(new Error(erreur)),
      );
    });
    const [lignes, saisies, etat] = await Promise.all([
      base.demander('lire', 'SELECT id, signature FROM rappels_alertes', []),
      base.demander('lire', 'SELECT count(*) AS nombre FROM saisies_locales', []),
      base.demander('etat'),
    ]);
    return { lignes, envois, saisies: Number(saisies[0]?.nombre), etat };
  },
};
