// A test page for the clients' data layer and the station's field blocks, over the worker's real
// database, which the real server fills with the national reference data: the clients as the
// client list orders them, the gestures of `useActionsClients`, and the blocks of a station form
// with given values and errors. `essaiClients.preparer` opens a fresh database file under a session the
// server gave; `synchroniser` connects it to the server and `deconnecter` lets the test's lots wait in
// the queue. The page's clock is 9 November 2026.
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
import '../../src/design/style.css';
import {
  chargerDomaine,
  type ChoixDeLaListeDesClients,
  type ContexteEcriture,
  type Ecriture,
  type Ligne,
  type ListeDesClients,
  type PrixDuReseau,
} from '../../src/domaine';
import type { BaseLocale } from '../../src/donnees/baseLocale';
import type { ConnexionBase } from '../../src/donnees/client';
import { useLectureSuivie } from '../../src/donnees/lectures';
import { constante, type Lecture } from '../../src/donnees/lecturesPartagees';
import type { AccesSynchro } from '../../src/donnees/protocole';
import {
  type ActionsClients,
  ChampsDeLAffaire,
  ChampsDeLaStation,
  ChampsDuPrix,
  type ErreursDesChamps,
  useActionsClients,
  useApporteurs,
  type ValeurStation,
} from '../../src/marketeur/clients';
import { lectureDeLaListeDesClients, useReferentielDeLaListeDesClients } from '../../src/marketeur/clients/lectures';
import { useAbonne } from '../../src/marketeur/lectures/reglages';
import { aujourdhui } from '../../src/socle/horloge';
import { Carte } from '../../src/socle/formulaires/champs';
import { FournisseurSession } from '../../src/socle/session';
import type { Session } from '../../src/socle/session/sessionGardee';
import { ouvrirSousLaSession } from './baseSousSession';

declare global {
  interface Window {
    essaiClients: {
      preparer(fichier: string, session: Session): Promise<void>;
      synchroniser(acces: AccesSynchro): Promise<unknown>;
      deconnecter(): Promise<unknown>;
      actions(): ActionsClients;
      /** Shows the station blocks with these values and errors, priced at these network and exit prices. */
      montrerLesChamps(valeur: ValeurStation, erreurs: ErreursDesChamps, reseau: PrixDuReseau, sortie: PrixDuReseau): void;
      ecrire(ecritures: Ecriture[], contexte: ContexteEcriture): Promise<unknown>;
      lire(sql: string, parametres?: unknown[]): Promise<Ligne[]>;
    };
  }
}

interface Champs {
  valeur: ValeurStation;
  erreurs: ErreursDesChamps;
  reseau: PrixDuReseau;
  sortie: PrixDuReseau;
}

let actions: ActionsClients;
let montrer: (champs: Champs) => void;

const TOUS: ChoixDeLaListeDesClients = { recherche: '', type: 'tous', station: null, destination: null };
const EN_LECTURE: Lecture<ListeDesClients | null> = constante(null);

function Clients() {
  const referentiel = useReferentielDeLaListeDesClients();
  const abonne = useAbonne();
  const { valeur: liste } = useLectureSuivie(
    referentiel ? lectureDeLaListeDesClients(abonne, referentiel, TOUS, aujourdhui(), 10) : EN_LECTURE,
  );
  actions = useActionsClients();
  if (!liste) return null;
  return (
    <ol aria-label="Clients">
      {liste.lignes.map((ligne) => (
        <li key={ligne.id}>{ligne.nom}</li>
      ))}
    </ol>
  );
}

function Blocs() {
  const [champs, poserChamps] = useState<Champs | null>(null);
  const { apporteurs } = useApporteurs();
  montrer = poserChamps;
  if (!champs) return null;
  const { reseau, sortie, ...station } = champs;
  const changer = (valeur: ValeurStation) => poserChamps({ ...champs, valeur });
  const proprietes = { ids: 'station', ...station, surChange: changer };
  return (
    <form style={{ display: 'grid', gap: 16 }}>
      <Carte titre="La station" phrase="Où ses bons de livraison vont, et qui la tient.">
        <ChampsDeLaStation {...proprietes} indiceDuNom="Total Kaloum" />
      </Carte>
      <Carte titre="Son prix" phrase="Sa remise sur le prix du réseau, par produit." largeurMinimale={260}>
        <ChampsDuPrix {...proprietes} reseau={reseau} sortie={sortie} />
      </Carte>
      <Carte titre="L'affaire">
        <ChampsDeLAffaire {...proprietes} apporteurs={apporteurs} />
      </Carte>
    </form>
  );
}

let connexion: ConnexionBase;
let base: BaseLocale;

await chargerDomaine();
window.essaiClients = {
  async preparer(fichier, session) {
    ({ connexion, base } = ouvrirSousLaSession(fichier, session));
    createRoot(document.getElementById('racine')!).render(
      <FournisseurSession ouvrirLaBase={() => base}>
        <main style={{ padding: 24, display: 'grid', gap: 16 }}>
          <Blocs />
          <Clients />
        </main>
      </FournisseurSession>,
    );
  },
  synchroniser: (acces) => connexion.demander('connecter', acces),
  deconnecter: () => connexion.demander('deconnecter'),
  actions: () => actions,
  montrerLesChamps: (valeur, erreurs, reseau, sortie) => montrer({ valeur, erreurs, reseau, sortie }),
  ecrire: (ecritures, contexte) => base.ecrire(ecritures, contexte),
  lire: (sql, parametres = []) => base.lire(sql, parametres),
};
