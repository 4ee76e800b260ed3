// A test page for "À envoyer et refusés" over the worker's real database, which the real server may
// synchronise: the screen inside the desktop or the phone shell of a test module that describes clients,
// a list of clients with their row marks, and a small client form that corrects a refused entry.
// `essaiEnvois.preparer` opens a fresh database file under a session the server gave; `synchroniser` and
// `couper` connect it to the server and cut it off. The page's clock is 9 November 2026, 10:52.
import { type FormEvent, useState } from 'react';
import { createRoot } from 'react-dom/client';
import { createHashRouter, type RouteObject, RouterProvider, useNavigate, useParams } from 'react-router';
import '../../src/design/style.css';
import { chargerDomaine, type ContexteEcriture, type Ecriture, type Ligne } from '../../src/domaine';
import type { AccesSynchro } from '../../src/donnees/protocole';
import { type BaseLocale, type EnvoiEnAttente, ouvrirBaseLocale } from '../../src/donnees/baseLocale';
import { type ConnexionBase, connecterLaBase } from '../../src/donnees/client';
import { EcritureRefusee } from '../../src/donnees/ecritureRefusee';
import { useBase, useLigne, useRequete } from '../../src/donnees/lectures';
import { MODULE_D_ESSAI } from '../../src/essais/moduleDEssai';
import { cle } from '../../src/socle/appareil';
import { Coque, CoqueTelephone, colonnesEcrites, type DecrireSaisie, type DefinitionModule, nombreDeSaisies } from '../../src/socle/coques';
import {
  clotureDuRefus,
  Envois,
  MarqueDEnvoi,
  RaisonDuRefus,
  raisonDuRefus,
  type SaisieRefusee,
  useEnvoiDesLignes,
  useSaisieRefusee,
} from '../../src/socle/envois';
import { grouperLesEnvois } from '../../src/socle/envois/groupes';
import { GardeDesSaisies } from '../../src/socle/formulaires';
import { poserLHorloge } from '../../src/socle/horloge';
import { contexteEcriture, FournisseurDroits, FournisseurSession } from '../../src/socle/session';
import type { Session } from '../../src/socle/session/sessionGardee';

declare global {
  interface Window {
    essaiEnvois: {
      /** Shows `adresse` under `session` in the desktop or the phone shell, over a fresh database file. */
      preparer(fichier: string, session: Session, genre: 'poste' | 'telephone', adresse: string): Promise<void>;
      synchroniser(acces: AccesSynchro): Promise<unknown>;
      couper(): Promise<unknown>;
      ecrire(ecritures: Ecriture[], contexte: ContexteEcriture): Promise<unknown>;
      /** Closes the refusal at `maintenant`: the refusal's message, or null when accepted. */
      clore(refusId: string, maintenant: string): Promise<string | null>;
      lire(sql: string, parametres?: unknown[]): Promise<Ligne[]>;
      /** Milliseconds of each round grouping and counting `nombre` queued lots, as the screen and the pill do. */
      mesurerLeGroupement(nombre: number, tours: number): number[];
    };
  }
}

const CLIENTS = '/marketeur/clients';

/** The test module describes the clients and knows their correction form. */
const decrireSaisie: DecrireSaisie = async (ecritures) => {
  const premiere = ecritures[0];
  if (premiere?.table !== 'clients') return null;
  return {
    icone: 'clients',
    titre: [`Client ${String(colonnesEcrites(ecritures).nom ?? '')}`],
    nature: premiere.operation === 'PUT' ? 'Nouveau client' : 'Modification du client',
    detail: ['Station-service'],
    vers: CLIENTS,
    corriger: `${CLIENTS}/${premiere.id}/modifier`,
  };
};
const MODULE: DefinitionModule = { ...MODULE_D_ESSAI, decrireSaisie };

function Clients() {
  const { lignes } = useRequete<{ id: string; nom: string }>('SELECT id, nom FROM clients ORDER BY nom, id');
  const envoi = useEnvoiDesLignes();
  return (
    <ul aria-label="Clients">
      {lignes.map((client) => (
        <li key={client.id}>
          {client.nom} <MarqueDEnvoi id={client.id} envoi={envoi} />
        </li>
      ))}
    </ul>
  );
}

/** The form waits for the refusal, then starts from what the refused lot said, else from the stored row. */
function ModifierLeClient() {
  const { id = '' } = useParams();
  const { saisie, cle: refus, pret } = useSaisieRefusee();
  const stockee = useLigne('clients', id);
  if (!pret || stockee === undefined) return null;
  const depart = saisie?.lignes('clients').find((ligne) => ligne.id === id) ?? stockee ?? { id };
  return <FormulaireClient key={`${id}:${refus ?? ''}`} depart={depart} saisie={saisie} />;
}

function FormulaireClient({ depart, saisie }: { depart: Ligne; saisie: SaisieRefusee | null }) {
  const base = useBase();
  const naviguer = useNavigate();
  const [nom, poserNom] = useState(String(depart.nom ?? ''));
  const [refus, poserRefus] = useState<{ champ: string | null; raison: string } | null>(
    saisie && { champ: saisie.champ, raison: raisonDuRefus(saisie.refus) },
  );
  const enregistrer = async (evenement: FormEvent) => {
    evenement.preventDefault();
    const { id, ...colonnes } = depart;
    try {
      await base.ecrire([{ table: 'clients', operation: 'PUT', id: String(id), donnees: { ...colonnes, nom } }], contexteEcriture());
      await saisie?.clore();
      void naviguer(CLIENTS);
    } catch (erreur) {
      if (!(erreur instanceof EcritureRefusee)) throw erreur;
      poserRefus({ champ: erreur.refus.champ ?? null, raison: erreur.raison });
    }
  };
  return (
    <form onSubmit={(e) => void enregistrer(e)}>
      {saisie && refus?.champ !== 'nom' && <RaisonDuRefus saisie={saisie} />}
      <div className="f">
        <label htmlFor="nom">Nom</label>
        <input id="nom" className="fi" value={nom} onChange={(e) => poserNom(e.target.value)} />
        {refus?.champ === 'nom' && (
          <div className="help er" role="alert">
            {refus.raison}
          </div>
        )}
      </div>
      <button type="submit" className="btn p">
        Enregistrer
      </button>
    </form>
  );
}

function routes(genre: 'poste' | 'telephone'): RouteObject[] {
  const coque = genre === 'poste' ? <Coque module={MODULE} /> : <CoqueTelephone module={MODULE} />;
  const ecrans: RouteObject[] = [
    { path: 'envois', element: <Envois /> },
    { path: 'clients', element: <Clients /> },
    { path: 'clients/:id/modifier', element: <ModifierLeClient /> },
    { path: '*', element: <h1>Accueil</h1> },
  ];
  return [
    { path: '/marketeur', element: <GardeDesSaisies>{coque}</GardeDesSaisies>, children: ecrans },
    { path: '/envois', element: <GardeDesSaisies>{genre === 'poste' ? <Coque module={MODULE}><Envois /></Coque> : coque}</GardeDesSaisies> },
  ];
}

let connexion: ConnexionBase;
let base: BaseLocale;

await chargerDomaine();
window.essaiEnvois = {
  async preparer(fichier, session, genre, adresse) {
    poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
    localStorage.setItem(cle('session'), JSON.stringify(session));
    connexion = connecterLaBase(fichier, 'dedie');
    base = ouvrirBaseLocale({ session: () => null, finDeSession: () => undefined, connexion });
    // The session's renewal never gets an answer: the kept session stays.
    window.fetch = () => new Promise(() => undefined);
    location.hash = adresse;
    createRoot(document.getElementById('racine')!).render(
      <FournisseurSession ouvrirLaBase={() => base}>
        <FournisseurDroits>
          <RouterProvider router={createHashRouter(routes(genre))} />
        </FournisseurDroits>
      </FournisseurSession>,
    );
  },
  synchroniser: (acces) => connexion.demander('connecter', acces),
  couper: () => connexion.demander('deconnecter'),
  ecrire: (ecritures, contexte) => base.ecrire(ecritures, contexte),
  async clore(refusId, maintenant) {
    const contexte = { ...contexteEcriture(), maintenant };
    try {
      await base.ecrire([clotureDuRefus(refusId, maintenant)], contexte);
      return null;
    } catch (erreur) {
      if (!(erreur instanceof EcritureRefusee)) throw erreur;
      return erreur.refus.message;
    }
  },
  lire: (sql, parametres = []) => base.lire(sql, parametres),
  mesurerLeGroupement(nombre, tours) {
    const lots = lotsEnAttente(nombre);
    const durees: number[] = [];
    for (let t = 0; t < tours; t++) {
      const debut = performance.now();
      const groupes = grouperLesEnvois(lots);
      const enAttente = nombreDeSaisies(lots);
      const marques = new Set(lots.flatMap((lot) => lot.ecritures.map((ecriture) => ecriture.id)));
      durees.push(performance.now() - debut);
      if (groupes.length !== enAttente || marques.size < enAttente) throw new Error('groupement incohérent');
    }
    return durees;
  },
};

/** A week offline: notes written then printed and stepped (three lots each), clients, and charges. */
function lotsEnAttente(nombre: number): EnvoiEnAttente[] {
  const lots: EnvoiEnAttente[] = [];
  for (let rang = 0; lots.length < nombre; rang++) {
    const id = `e3000000-0000-4000-8000-${String(rang).padStart(12, '0')}`;
    const table = rang % 5 === 0 ? 'clients' : rang % 7 === 0 ? 'charges' : 'bons_livraison';
    const saisiLe = new Date(Date.UTC(2026, 10, 2) + rang * 60_000).toISOString();
    lots.push({ lot: String(lots.length + 1), saisiLe, ecritures: [{ table, operation: 'PUT', id, donnees: { numero: rang } }] });
    if (table !== 'bons_livraison') continue;
    lots.push({ lot: String(lots.length + 1), saisiLe, ecritures: [{ table, operation: 'PATCH', id, donnees: { imprime_le: saisiLe } }] });
    lots.push({
      lot: String(lots.length + 1),
      saisiLe,
      ecritures: [
        { table, operation: 'PATCH', id, donnees: { charge_le: saisiLe } },
        { table: 'voyages', operation: 'PUT', id: `v${id.slice(1)}`, donnees: { bon_livraison_id: id } },
      ],
    });
  }
  return lots.slice(0, nombre);
}
