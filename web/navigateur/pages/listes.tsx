// A test page for the list kit over the worker's real database: a client list (filter, search, period,
// pages) at #/clients and a client card with its record gestures and the way back at #/clients/{id}, under
// a hash router. `essaiListes.preparer` opens a fresh database file, writes the fixture company and shows
// the list. Profiles and people come only from the server, which this page has not: the kept session's
// person reads a profile the page gives (its gestures set by the test); every other read and every write
// goes to the worker's database, where an unknown person's writes are checked by the rules alone.
import { createRoot } from 'react-dom/client';
import { createHashRouter, RouterProvider, useParams } from 'react-router';
import '../../src/design/style.css';
import { MenuFiltre } from '../../src/design/choix/MenuFiltre';
import { chargerDomaine, type Ecriture, type Ligne, periodeDesTroisDerniersMois } from '../../src/domaine';
import { type BaseLocale, type EnvoiEnAttente, ouvrirBaseLocale } from '../../src/donnees/baseLocale';
import { connecterLaBase } from '../../src/donnees/client';
import { useLigne, useRequete } from '../../src/donnees/lectures';
import { cle } from '../../src/socle/appareil';
import { aujourdhui, poserLHorloge } from '../../src/socle/horloge';
import {
  ChoixPeriode,
  GestesDeLaFiche,
  Pages,
  RechercheDeListe,
  RetourALaListe,
  useChoixFacultatifDansLAdresse,
  useListe,
  usePages,
  usePeriodeDansLAdresse,
  useRechercheDansLAdresse,
} from '../../src/socle/listes';
import { FournisseurDroits, FournisseurSession } from '../../src/socle/session';
import { bonRepris } from './bons';
import { clientDEssai } from './fiches';
import { profilDeLaPage } from './profilDeLaPage';

export const ABONNE = 'a0000000-0000-4000-8000-000000000001';
const UTILISATEUR = 'c0000000-0000-4000-8000-000000000001';
const PROFIL = 'd0000000-0000-4000-8000-000000000001';
/** The fixture's clients: 50 "Kaloum Nord", "Kaloum Sud", "L'Étoile", "Matoto" (with a note), "Dixinn". */
export const idClient = (n: number) => `e0000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
export const NOMS = [
  ...Array.from({ length: 50 }, (_, i) => `Kaloum Nord ${String(i + 1).padStart(2, '0')}`),
  'Kaloum Sud',
  "L'Étoile",
  'Matoto',
  'Dixinn',
];

declare global {
  interface Window {
    essaiListes: {
      preparer(fichier: string): Promise<void>;
      /** The gestures of the session's profile. */
      poserLesGestes(gestes: string[]): void;
      /** Writes as the fixture's device, outside any person's rights. */
      ecrire(ecritures: Ecriture[]): Promise<unknown>;
      lire(sql: string, parametres?: unknown[]): Promise<Ligne[]>;
      /** The pending lots as last watched: each write as "table operation". */
      lots(): string[][];
      bonRepris: typeof bonRepris;
    };
  }
}

const CONTEXTE_DU_DEPOT = () => ({ abonneId: ABONNE, utilisateurId: null, appareilId: null, emetteur: true, maintenant: '2026-11-09T10:52:00.000Z' });

const client = (n: number, nom: string): Ecriture => clientDEssai(idClient(n), nom, ABONNE);

const FIXTURE: Ecriture[] = [
  ...NOMS.map((nom, i) => client(i + 1, nom)),
];

const SESSION = {
  jeton: 'jt-a',
  expireLe: '2026-12-09T10:52:00.000Z',
  utilisateur: { id: UTILISATEUR, nom: 'Fanta Keita', telephone: '622000111', role: 'Clients', administrateur: false },
  abonne: { id: ABONNE, nom: 'Keroval Carburants', nomCourt: null, sousDomaine: 'keroval', ville: null, modules: { marketeur: true, transport: false, station: false } },
  appareil: { id: 'f0000000-0000-4000-8000-000000000001', nom: 'Poste du bureau', genre: 'poste', emetteur: false },
};

function ListeDesClients() {
  const [recherche] = useRechercheDansLAdresse();
  const tous = useRequete<{ id: string; nom: string }>('SELECT id, nom FROM clients WHERE actif = 1 ORDER BY nom');
  const [choisi, choisir] = useChoixFacultatifDansLAdresse(
    'client',
    tous.lignes.map((c) => c.id),
  );
  const [periode, poserPeriode] = usePeriodeDansLAdresse(periodeDesTroisDerniersMois(aujourdhui()));
  const { lignes } = useRequete<{ id: string; nom: string }>(
    "SELECT id, nom FROM clients WHERE actif = 1 AND (? IS NULL OR id = ?) AND instr(lower(nom), lower(?)) > 0 ORDER BY nom",
    [choisi, choisi, recherche],
  );
  const { visibles, page, pages, poser } = usePages(lignes);
  const { proprietesDeLigne } = useListe('/clients');
  return (
    <div style={{ padding: 24 }}>
      <h1>Clients</h1>
      <div style={{ display: 'flex', gap: 8, marginBottom: 12 }}>
        <RechercheDeListe nom="Chercher un client" indice="Nom du client" />
        <MenuFiltre
          libelle="Client"
          tous="Tous les clients"
          choix={tous.lignes.map((c) => ({ valeur: c.id, libelle: c.nom }))}
          valeur={choisi}
          onChoisir={choisir}
        />
        <ChoixPeriode valeur={periode} onChange={poserPeriode} />
      </div>
      <table>
        <tbody>
          {visibles.map((c) => (
            <tr key={c.id} {...proprietesDeLigne(c.id, `/clients/${c.id}`)}>
              <td>{c.nom}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <Pages page={page} pages={pages} poser={poser} total={lignes.length} nature="clients" />
    </div>
  );
}

function FicheClient() {
  const { id = '' } = useParams();
  const fiche = useLigne<{ id: string; nom: string; actif: number }>('clients', id);
  if (fiche === undefined) return null;
  return (
    <div style={{ padding: 24 }}>
      <h1>{fiche ? fiche.nom : 'Client absent'}</h1>
      {fiche && (
        <GestesDeLaFiche table="clients" id={fiche.id} nom={fiche.nom} actif={fiche.actif === 1} apresSuppression="/clients" />
      )}
      <RetourALaListe chemin="/clients" nom="clients" />
    </div>
  );
}

let base: BaseLocale;
const profil = (gestes: string[]): Ligne => ({ id: PROFIL, abonne_id: ABONNE, nom: 'Clients', fourni: null, zones: JSON.stringify({ clients: 'saisie' }), gestes: JSON.stringify(gestes) });
const profilDuFixture = profilDeLaPage(profil(['fiches']));
let lots: string[][] = [];

window.essaiListes = {
  async preparer(fichier) {
    poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
    localStorage.setItem(cle('session'), JSON.stringify(SESSION));
    base = ouvrirBaseLocale({ session: () => null, finDeSession: () => undefined, connexion: connecterLaBase(fichier, 'dedie') });
    base.observerEnvois((enAttente: EnvoiEnAttente[]) => {
      lots = enAttente.map((l) => l.ecritures.map((e) => `${e.table} ${e.operation}`));
    });
    await base.ecrire(FIXTURE, CONTEXTE_DU_DEPOT());
    await base.ecrire([bonRepris(0, ABONNE, idClient(53))], CONTEXTE_DU_DEPOT());
    // The session's renewal never gets an answer: the kept session stays.
    window.fetch = () => new Promise(() => undefined);
    if (!location.hash.startsWith('#/clients')) location.hash = '#/clients';
    const routeur = createHashRouter([
      { path: '/clients', element: <ListeDesClients /> },
      { path: '/clients/:id', element: <FicheClient /> },
    ]);
    createRoot(document.getElementById('racine')!).render(
      <FournisseurSession ouvrirLaBase={() => profilDuFixture.avecLeProfil(base)}>
        <FournisseurDroits>
          <RouterProvider router={routeur} />
        </FournisseurDroits>
      </FournisseurSession>,
    );
  },
  poserLesGestes(nouveaux) {
    profilDuFixture.poser(profil(nouveaux));
  },
  ecrire: (ecritures) => base.ecrire(ecritures, CONTEXTE_DU_DEPOT()),
  lire: (sql, parametres = []) => base.lire(sql, parametres),
  lots: () => lots,
  bonRepris,
};

await chargerDomaine();
