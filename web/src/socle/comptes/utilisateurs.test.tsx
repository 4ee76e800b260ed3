// @vitest-environment jsdom
// The users card, the new-user screen and the profiles editor over a test database: what a manager may do
// on which row, the questions that send nothing, the new user's checks before any call and the server's
// refusals where they belong, and the editor's counts, offered gestures, writes and kept draft. The main
// roads against the real server are in the browser suite.
import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { createMemoryRouter, RouterProvider } from 'react-router';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { type Ecriture, TELEPHONE_ILLISIBLE } from '../../domaine';
import { BaseDEssai } from '../../essais/baseDEssai';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { cle } from '../appareil';
import { EncartConfirmation, GardeDesSaisies } from '../formulaires';
import { FournisseurDroits, FournisseurSession } from '../session';
import { CarteUtilisateurs } from './CarteUtilisateurs';
import { NouvelUtilisateur } from './NouvelUtilisateur';
import { ProfilsEtDroits } from './ProfilsEtDroits';

type Modules = { marketeur: boolean; transport: boolean; station: boolean };
const LES_DEUX: Modules = { marketeur: true, transport: true, station: false };
const TRANSPORT: Modules = { marketeur: false, transport: true, station: false };

const MOI = 'u1';
const profil = (id: string, nom: string, fourni: string | null, gestes: string[], zones: object = {}) => ({
  id, abonne_id: 'a1', nom, fourni, zones: JSON.stringify(zones), gestes: JSON.stringify(gestes),
});
const DIRECTION = profil('p1', 'Direction', 'direction', ['comptes']);
const SUIVI = profil('p2', 'Suivi', 'suivi', []);
const VENTES = profil('p3', 'Ventes', null, [], { clients: 'saisie' });
const personne = (id: string, nom: string, profilId: string, autres: object = {}) => ({
  id, nom, telephone: '622000000', role: 'Bureau', administrateur: 0, actif: 1, profil_id: profilId,
  mot_de_passe_provisoire: 0, premiere_connexion_le: '2026-11-01T08:00:00.000Z', ...autres,
});
const PERSONNES = [
  personne(MOI, 'Mariama Diallo', 'p1'),
  personne('u2', 'Ibrahima Sow', 'p2', { mot_de_passe_provisoire: 1, premiere_connexion_le: null }),
  personne('u3', 'Fatou Bah', 'p3', { actif: 0 }),
];
const JOURNAL = [{ ligne_id: 'u3', utilisateur_id: MOI, colonnes: '["actif"]', fait_le: '2026-11-09T10:52:00.000Z' }];

let appels: Array<{ chemin: string; corps: unknown }> = [];
let repondre: (chemin: string) => Response | undefined;

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  vi.stubGlobal('matchMedia', () => ({ matches: false }));
  vi.stubGlobal('fetch', (adresse: string, init: RequestInit) => {
    const chemin = new URL(adresse, 'http://localhost').pathname.replace(/^\/api/, '');
    if (chemin.startsWith('/utilisateurs')) appels.push({ chemin, corps: JSON.parse(init.body as string) });
    const reponse = repondre(chemin);
    return reponse ? Promise.resolve(reponse) : new Promise(() => undefined);
  });
});
beforeEach(() => {
  localStorage.clear();
  appels = [];
  repondre = (chemin) => (chemin.startsWith('/utilisateurs') ? new Response(null, { status: 204 }) : undefined);
});
afterEach(cleanup);

interface Cadre {
  modules?: Modules;
  enLigne?: boolean;
  gestes?: string[];
}

/** The screen at /reglages…, the person's profile, the people, the profiles and the journal answered. */
function rendre(ecran: React.ReactNode, adresse: string, { modules = LES_DEUX, enLigne = true, gestes = ['comptes'] }: Cadre = {}) {
  localStorage.setItem(cle('session'), JSON.stringify({
    jeton: 'jt-a', expireLe: '2026-12-09T10:52:00.000Z',
    utilisateur: { id: MOI, nom: 'Mariama Diallo', telephone: '622102030', role: 'Direction', administrateur: true },
    abonne: { id: 'a1', nom: 'Keroval Carburants', nomCourt: null, sousDomaine: 'keroval', ville: null, modules },
    appareil: { id: 'd1', nom: 'Poste du bureau', genre: 'poste', emetteur: true },
  }));
  const base = new BaseDEssai();
  base.changerLEtat({ enLigne, sansReseauDepuis: null, aJourLe: null, envoiEnCours: false, versionRefusee: null });
  const ecrire = vi.spyOn(base, 'ecrire');
  const ecritures = () => ecrire.mock.calls.map((appel) => (appel as unknown as [Ecriture[]])[0]);
  const routeur = createMemoryRouter(
    [{ path: '*', element: <GardeDesSaisies>{ecran}</GardeDesSaisies> }, {
      path: '/reglages',
      // As the shell does, the confirmation a navigation brings shows above the screen.
      element: <GardeDesSaisies><EncartConfirmation /><CarteUtilisateurs nouveau="/reglages/nouveau" profils="/reglages/profils" /></GardeDesSaisies>,
    }],
    { initialEntries: [adresse] },
  );
  render(
    <FournisseurSession ouvrirLaBase={() => base}>
      <FournisseurDroits>
        <RouterProvider router={routeur} />
      </FournisseurDroits>
    </FournisseurSession>,
  );
  base.repondre([MOI], [{ ...DIRECTION, gestes: JSON.stringify(gestes) }], 'JOIN profils');
  const repondreAuxLectures = () => {
    for (const o of base.observations.filter((o) => o.active)) {
      if (o.sql.includes('FROM utilisateurs') && !o.sql.includes('JOIN')) act(() => o.surResultat(PERSONNES));
      else if (o.sql.includes('fourni FROM profils')) act(() => o.surResultat([DIRECTION, SUIVI, VENTES]));
      else if (o.sql.includes('FROM journal_gestes')) act(() => o.surResultat(JOURNAL));
    }
  };
  repondreAuxLectures();
  return { base, routeur, ecritures, repondreAuxLectures };
}

const ligneDe = (nom: string) => screen.getByRole('cell', { name: new RegExp(nom) }).closest('tr')!;
const boutonsDe = (nom: string) => within(ligneDe(nom)).queryAllByRole('button').map((b) => b.textContent);
const carte = () => <CarteUtilisateurs nouveau="/reglages/nouveau" profils="/reglages/profils" />;

describe('the users card', () => {
  it('offers a manager the gestures of each other row: none on their own, "Supprimer" only never signed in', () => {
    rendre(carte(), '/');
    expect(boutonsDe('Mariama Diallo')).toEqual([]);
    expect(boutonsDe('Ibrahima Sow')).toEqual(['Suivi', 'Nouveau mot de passe provisoire', 'Désactiver', 'Supprimer']);
    expect(boutonsDe('Fatou Bah')).toEqual(['Ventes', 'Réactiver']);
    expect(within(ligneDe('Ibrahima Sow')).getByText('Mot de passe provisoire')).toBeTruthy();
    expect(within(ligneDe('Fatou Bah')).getByText('Désactivé par M. Diallo, le 09/11')).toBeTruthy();
    expect(screen.getByRole('link', { name: 'Nouvel utilisateur' }).getAttribute('href')).toBe('/reglages/nouveau');
  });

  it('offline, disables every account button and says so; without `comptes`, shows no gesture', () => {
    rendre(carte(), '/', { enLigne: false });
    expect(screen.getByText('En ligne seulement')).toBeTruthy();
    for (const bouton of within(ligneDe('Ibrahima Sow')).getAllByRole('button')) expect((bouton as HTMLButtonElement).disabled).toBe(true);
    cleanup();
    rendre(carte(), '/', { gestes: [] });
    expect(boutonsDe('Ibrahima Sow')).toEqual([]);
    expect(screen.queryByRole('link', { name: 'Nouvel utilisateur' })).toBeNull();
    expect(screen.getByRole('link', { name: 'Profils et droits' })).toBeTruthy();
  });

  it('the profile question confirmed without a change makes no call; another choice sends it', async () => {
    rendre(carte(), '/');
    fireEvent.click(within(ligneDe('Ibrahima Sow')).getByRole('button', { name: 'Suivi' }));
    const question = screen.getByRole('dialog', { name: "Le profil de Ibrahima Sow" });
    await act(async () => fireEvent.click(within(question).getByRole('button', { name: 'Changer de profil' })));
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(appels).toEqual([]);
    fireEvent.click(within(ligneDe('Ibrahima Sow')).getByRole('button', { name: 'Suivi' }));
    fireEvent.click(screen.getByRole('radio', { name: /Ventes/ }));
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Changer de profil' })));
    expect(appels).toEqual([{ chemin: '/utilisateurs/u2/profil', corps: { profilId: 'p3' } }]);
  });

  it('a temporary password under eight characters stays in the question, unsent; the server’s refusal too', async () => {
    rendre(carte(), '/');
    fireEvent.click(screen.getByRole('button', { name: 'Nouveau mot de passe provisoire' }));
    fireEvent.change(screen.getByLabelText('Mot de passe provisoire'), { target: { value: 'abc' } });
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Donner ce mot de passe' })));
    expect(within(screen.getByRole('dialog')).getByRole('alert').textContent).toBe('Le mot de passe fait au moins 8 caractères.');
    expect(appels).toEqual([]);
    repondre = () => Response.json({ message: 'Ce compte n’existe pas dans votre société.' }, { status: 404 });
    fireEvent.change(screen.getByLabelText('Mot de passe provisoire'), { target: { value: 'provisoire-2' } });
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Donner ce mot de passe' })));
    expect(within(screen.getByRole('dialog')).getByRole('alert').textContent).toBe('Ce compte n’existe pas dans votre société.');
  });
});

describe('the new-user screen', () => {
  const ecran = <NouvelUtilisateur fil={[{ libelle: 'Réglages', vers: '/reglages' }, { libelle: 'Nouvel utilisateur' }]} retour="/reglages" profils="/reglages/profils" />;
  const taper = (champ: string, valeur: string) => fireEvent.change(screen.getByLabelText(champ), { target: { value: valeur } });
  const enregistrer = () => act(async () => fireEvent.click(screen.getByRole('button', { name: "Enregistrer l'utilisateur" })));
  const alertes = () => screen.queryAllByRole('alert').map((a) => a.textContent);

  it.each([
    ['no name', { nom: '  ' }, 'Donnez le prénom et le nom.'],
    ['a telephone of eight digits', { tel: '62210203' }, null],
    ['a password of three characters', { mdp: 'abc' }, 'Le mot de passe fait au moins 8 caractères.'],
    ['no profile', { profil: false }, 'Choisissez son profil.'],
  ] as Array<[string, { nom?: string; tel?: string; mdp?: string; profil?: boolean }, string | null]>)('stops on %s, under its field, before any call', async (_, cas, message) => {
    rendre(ecran, '/reglages/nouveau');
    taper('Prénom et nom', cas.nom ?? 'Fatou Camara');
    taper('Téléphone de connexion', cas.tel ?? '622334455');
    taper('Mot de passe provisoire', cas.mdp ?? 'provisoire-3');
    if (cas.profil !== false) fireEvent.click(screen.getByRole('radio', { name: /Suivi/ }));
    await enregistrer();
    // The telephone's sentence is the domain's.
    expect(alertes()).toEqual([message ?? TELEPHONE_ILLISIBLE]);
    expect(appels).toEqual([]);
  });

  it('writes the telephone in groups on leaving, shows a taken one under it, and lands on the card once created', async () => {
    const { routeur, repondreAuxLectures } = rendre(ecran, '/reglages/nouveau');
    taper('Prénom et nom', ' Fatou Camara ');
    taper('Téléphone de connexion', '655102030');
    fireEvent.blur(screen.getByLabelText('Téléphone de connexion'));
    expect((screen.getByLabelText('Téléphone de connexion') as HTMLInputElement).value).toBe('655\u00a010\u00a020\u00a030');
    taper('Mot de passe provisoire', 'provisoire-3');
    fireEvent.click(screen.getByRole('radio', { name: /Suivi/ }));
    repondre = () => Response.json({ message: "Ce numéro de téléphone est déjà celui d'un autre compte." }, { status: 409 });
    await enregistrer();
    const telephone = screen.getByLabelText('Téléphone de connexion');
    expect(document.getElementById(telephone.getAttribute('aria-describedby')!)!.textContent).toBe("Ce numéro de téléphone est déjà celui d'un autre compte.");
    repondre = () => new Response(null, { status: 204 });
    taper('Téléphone de connexion', '622 33 44 55');
    await enregistrer();
    expect(appels.at(-1)).toEqual({ chemin: '/utilisateurs', corps: { nom: 'Fatou Camara', telephone: '622334455', profilId: 'p2', motDePasse: 'provisoire-3' } });
    expect([routeur.state.location.pathname, routeur.state.location.hash]).toEqual(['/reglages', '#utilisateurs']);
    repondreAuxLectures();
    expect(screen.getByRole('status').textContent).toBe('Utilisateur enregistré : Fatou Camara, qui se connecte avec son téléphone et le mot de passe donné ici.');
  });
});

describe('the profiles editor', () => {
  const ecran = <ProfilsEtDroits fil={[{ libelle: 'Réglages', vers: '/reglages' }, { libelle: 'Profils et droits' }]} />;
  const nom = () => screen.getByLabelText('Nom du profil') as HTMLInputElement;

  it.each([
    ['both modules', LES_DEUX, 'Cinq fournis, modifiables ; ajoutez les vôtres', true],
    ['transport only', TRANSPORT, 'Trois fournis, modifiables ; ajoutez les vôtres', false],
  ])('with %s, counts the supplied profiles and offers the printing gesture only with the marketer', (_, modules, ligne, impression) => {
    rendre(ecran, '/reglages/profils', { modules });
    expect(screen.getByText(ligne)).toBeTruthy();
    expect(screen.queryByRole('checkbox', { name: 'Imprimer les bons de livraison' }) !== null).toBe(impression);
    expect(screen.getByRole('button', { name: /^Direction/ }).textContent).toContain('1 personne');
  });

  it('saves a change as a PATCH with the trimmed name, and a new profile as a PUT of the company', async () => {
    const { ecritures } = rendre(ecran, '/reglages/profils');
    fireEvent.click(screen.getByRole('button', { name: /^Ventes/ }));
    fireEvent.change(nom(), { target: { value: ' Ventes et clients ' } });
    fireEvent.click(screen.getByRole('radio', { name: 'Charges : Saisie' }));
    fireEvent.click(screen.getByRole('checkbox', { name: 'Supprimer ou désactiver une fiche' }));
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Enregistrer le profil' })));
    const [change] = ecritures()[0]!;
    expect([change!.operation, change!.id, change!.donnees!.nom]).toEqual(['PATCH', 'p3', 'Ventes et clients']);
    expect(JSON.parse(change!.donnees!.zones as string)).toEqual({ clients: 'saisie', charges: 'saisie' });
    expect(JSON.parse(change!.donnees!.gestes as string)).toEqual(['fiches']);
    expect(screen.getByRole('status').textContent).toBe('Profil enregistré.');

    fireEvent.click(screen.getByRole('button', { name: 'Nouveau profil' }));
    expect(screen.getByRole('heading', { name: 'Nouveau profil', level: 2 })).toBeTruthy();
    expect((screen.getByRole('radio', { name: 'Voyages : Lecture' }) as HTMLInputElement).checked).toBe(true);
    fireEvent.change(nom(), { target: { value: 'Caisse' } });
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Enregistrer le profil' })));
    const [creation] = ecritures()[1]!;
    expect(creation!.operation).toBe('PUT');
    expect([creation!.donnees!.abonne_id, creation!.donnees!.fourni, JSON.parse(creation!.donnees!.gestes as string)]).toEqual(['a1', null, []]);
  });

  it('keeps the draft when a change of the open profile comes down; "Annuler" reads it again', () => {
    const { base } = rendre(ecran, '/reglages/profils');
    fireEvent.change(nom(), { target: { value: 'Direction générale' } });
    base.repondre([], [{ ...DIRECTION, nom: 'Direction du site' }, SUIVI, VENTES], 'fourni FROM profils');
    expect(nom().value).toBe('Direction générale');
    fireEvent.click(screen.getByRole('button', { name: 'Annuler' }));
    expect(nom().value).toBe('Direction du site');
  });

  it('without `comptes`, every control is disabled and nothing can be saved', () => {
    rendre(ecran, '/reglages/profils', { gestes: [] });
    expect(nom().disabled).toBe(true);
    expect(screen.getAllByRole('radio').every((r) => (r as HTMLInputElement).disabled)).toBe(true);
    expect(screen.queryByRole('button', { name: 'Enregistrer le profil' })).toBeNull();
    expect(screen.queryByRole('button', { name: 'Nouveau profil' })).toBeNull();
  });
});
