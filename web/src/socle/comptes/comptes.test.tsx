// @vitest-environment jsdom
// The account gestures' calls, and what "Mon compte" shows and does that needs no server: its value lines
// by module and device, passing to the other module, the code change's checks and count of wrong tries,
// the password form offline, and the offline sign-out's question. The main roads against the real server
// are in the browser suite.
import { act, cleanup, fireEvent, render, renderHook, screen, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { createMemoryRouter, RouterProvider } from 'react-router';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { VERSION } from '../../domaine';
import { BaseDEssai } from '../../essais/baseDEssai';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { cle } from '../appareil';
import { ErreurServeur } from '../appels';
import { codeDefini, definirCode, verifierCode } from '../codeDeLAppareil';
import { FournisseurModulesDeLAbonne } from '../coques';
import { FournisseurCoque } from '../coques/module';
import { GardeDesSaisies } from '../formulaires';
import { modulesActifs } from '../routes/modulesDeLAbonne';
import { FournisseurDroits, FournisseurSession, useSession } from '../session';
import { EcranCompte, type ProprietesEcranCompte } from './EcranCompte';
import { useActionsComptes } from './gestes';

type Modules = { marketeur: boolean; transport: boolean; station: boolean };
const LES_DEUX: Modules = { marketeur: true, transport: true, station: false };

const session = (emetteur: boolean, modules: Modules) => ({
  jeton: 'jt-a',
  expireLe: '2026-12-09T10:52:00.000Z',
  utilisateur: { id: 'u1', nom: 'Fanta Keita', telephone: '622000111', role: 'Bureau', administrateur: false },
  abonne: { id: 'a1', nom: 'Keroval Carburants', nomCourt: null, sousDomaine: 'keroval', ville: null, modules },
  appareil: { id: 'd1', nom: 'Poste du bureau', genre: 'poste', emetteur },
});
const PROFIL = { id: 'p1', nom: 'Direction', zones: '{}', gestes: '[]' };

/** Every server call the test did not answer hangs: the renewal at start keeps the kept session. */
let repondre: (chemin: string) => Promise<Response> | undefined;
const appels: Array<{ chemin: string; init: RequestInit }> = [];

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  // A workstation, whose browser would keep the data: the screen never says so there.
  vi.stubGlobal('matchMedia', () => ({ matches: false }));
  Object.defineProperty(navigator, 'storage', { value: { persisted: () => Promise.resolve(true) }, configurable: true });
  vi.stubGlobal('fetch', (adresse: string, init: RequestInit) => {
    const chemin = new URL(adresse, 'http://localhost').pathname.replace(/^\/api/, '');
    appels.push({ chemin, init });
    return repondre(chemin) ?? new Promise(() => undefined);
  });
});
beforeEach(() => {
  localStorage.clear();
  appels.length = 0;
  repondre = () => undefined;
});
afterEach(cleanup);

const garderLaSession = (emetteur = true, modules = LES_DEUX) =>
  localStorage.setItem(cle('session'), JSON.stringify(session(emetteur, modules)));

describe('the account gestures', () => {
  const actions = () => {
    garderLaSession();
    const base = new BaseDEssai();
    const autour = ({ children }: { children?: ReactNode }) => <FournisseurSession ouvrirLaBase={() => base}>{children}</FournisseurSession>;
    return renderHook(useActionsComptes, { wrapper: autour }).result.current;
  };
  const sansContenu = () => Promise.resolve(new Response(null, { status: 204 }));

  it.each([
    ['creer', (a) => a.creer({ nom: 'Ibrahima Sow', telephone: '622334455', profilId: 'p2', motDePasse: 'provisoire-9' }),
      '/utilisateurs', { nom: 'Ibrahima Sow', telephone: '622334455', profilId: 'p2', motDePasse: 'provisoire-9' }],
    ['changerDeProfil', (a) => a.changerDeProfil('u2', 'p3'), '/utilisateurs/u2/profil', { profilId: 'p3' }],
    ['desactiver', (a) => a.desactiver('u2'), '/utilisateurs/u2/desactiver', {}],
    ['reactiver', (a) => a.reactiver('u2'), '/utilisateurs/u2/reactiver', {}],
    ['motDePasseProvisoire', (a) => a.motDePasseProvisoire('u2', 'provisoire-8'), '/utilisateurs/u2/mot-de-passe-provisoire', { motDePasse: 'provisoire-8' }],
    ['supprimer', (a) => a.supprimer('u2'), '/utilisateurs/u2/supprimer', {}],
  ] as Array<[string, (a: ReturnType<typeof useActionsComptes>) => Promise<void>, string, object]>)(
    '%s posts its body with the session’s token',
    async (_, geste, chemin, corps) => {
      const a = actions();
      repondre = (c) => (c === chemin ? sansContenu() : undefined);
      await expect(geste(a)).resolves.toBeUndefined();
      const appel = appels.find((x) => x.chemin === chemin)!;
      expect(appel.init.method).toBe('POST');
      expect(new Headers(appel.init.headers).get('authorization')).toBe('Bearer jt-a');
      expect(JSON.parse(appel.init.body as string)).toEqual(corps);
    },
  );

  it('keeps an id inside its path segment', async () => {
    const a = actions();
    repondre = sansContenu;
    await a.desactiver('../profils/x?y');
    expect(appels.at(-1)!.chemin).toBe('/utilisateurs/..%2Fprofils%2Fx%3Fy/desactiver');
  });

  it('gives the server’s refusal to the caller, and logs nothing of the body', async () => {
    const journal = ['log', 'info', 'warn', 'error', 'debug'].map((nom) => vi.spyOn(console, nom as 'log').mockImplementation(() => undefined));
    const a = actions();
    const refus = { message: "Ce numéro de téléphone est déjà celui d'un autre compte." };
    repondre = (c) => (c === '/utilisateurs' ? Promise.resolve(Response.json(refus, { status: 409 })) : undefined);
    const echec = await a.creer({ nom: 'Ibrahima Sow', telephone: '622102030', profilId: 'p2', motDePasse: 'secret-123' }).catch((e: unknown) => e);
    expect(echec).toBeInstanceOf(ErreurServeur);
    expect([(echec as ErreurServeur).statut, (echec as ErreurServeur).message]).toEqual([409, refus.message]);
    for (const espion of journal) expect(espion).not.toHaveBeenCalled();
    journal.forEach((espion) => espion.mockRestore());
  });
});

interface Cadre {
  module?: 'marketeur' | 'transport';
  emetteur?: boolean;
  modules?: Modules;
  enLigne?: boolean;
}

/** The screen inside its module's shell context, the profile answered. */
function rendre(proprietes: ProprietesEcranCompte, { module = 'marketeur', emetteur = true, modules = LES_DEUX, enLigne = true }: Cadre = {}) {
  garderLaSession(emetteur, modules);
  const base = new BaseDEssai();
  base.changerLEtat({ enLigne, sansReseauDepuis: null, aJourLe: null, envoiEnCours: false, versionRefusee: null });
  const actifs = modulesActifs(modules);
  const definition = actifs.find((m) => m.cle === module)!;
  const ecran = (
    <GardeDesSaisies>
      <FournisseurModulesDeLAbonne modules={actifs}>
        <FournisseurCoque valeur={{ module: definition, poserBandeau: () => undefined }}>
          <EcranCompte {...proprietes} />
        </FournisseurCoque>
      </FournisseurModulesDeLAbonne>
    </GardeDesSaisies>
  );
  const routeur = createMemoryRouter([{ path: '*', element: ecran }], { initialEntries: [`/${module}/compte`] });
  render(
    <FournisseurSession ouvrirLaBase={() => base}>
      <TantQuOuverte>
        <FournisseurDroits>
          <RouterProvider router={routeur} />
        </FournisseurDroits>
      </TantQuOuverte>
    </FournisseurSession>,
  );
  base.repondre(['u1'], [PROFIL], 'profils');
  return { base };
}

/** As the guard does, the application goes when the session ends. */
function TantQuOuverte({ children }: { children: ReactNode }) {
  return useSession().session === null ? null : children;
}

const lignes = () => Array.from(document.querySelectorAll('.compte-identite .row'), (ligne) => ligne.textContent);
const lien = (nom: string) => screen.queryByRole('link', { name: nom })?.getAttribute('href') ?? null;

describe('the account screen', () => {
  it.each([
    ['the marketer’s, on the issuing desk of a company with both modules', { accueil: '/marketeur', emetBons: true }, {},
      ['RôleDirection', 'Émet les bons de livraisonce poste donne les numérosOui'],
      { 'Passer au transport': '/transport', 'Passer au marketeur': null }],
    ['the marketer’s, elsewhere, in a marketer-only company', { accueil: '/marketeur', emetBons: true },
      { emetteur: false, modules: { marketeur: true, transport: false, station: false } },
      ['RôleDirection', 'Émet les bons de livraisonle poste du bureau donne les numérosNon'],
      { 'Passer au transport': null, 'Passer au marketeur': null }],
    ['the haulier’s', { accueil: '/transport', societe: true, detailDuRole: 'voyages, chauffeurs, camions et factures' }, { module: 'transport' as const },
      ['SociétéKeroval Carburants', 'Rôlevoyages, chauffeurs, camions et facturesDirection'],
      { 'Passer au marketeur': '/marketeur', 'Passer au transport': null }],
  ] as Array<[string, ProprietesEcranCompte, Cadre, string[], Record<string, string | null>]>)('%s', async (_, proprietes, cadre, attendues, liens) => {
    rendre(proprietes, cadre);
    expect(screen.getByText('Keroval Carburants · Direction')).toBeTruthy();
    await act(() => Promise.resolve());
    // The version's line ends the lines on a workstation.
    expect(lignes()).toEqual([...attendues, `Version d'Ambrelunecelle de ce poste${VERSION}`]);
    for (const [nom, vers] of Object.entries(liens)) expect(lien(nom), nom).toBe(vers);
    expect(lien("Retour à l'accueil")).toBe(proprietes.accueil);
  });

  it('offline, the password form says it needs the network and sends nothing', () => {
    rendre({ accueil: '/marketeur' }, { enLigne: false });
    expect(screen.getByText('En ligne seulement')).toBeTruthy();
    expect(screen.getByText('Il faut le réseau pour changer le mot de passe.')).toBeTruthy();
    const bouton = screen.getByRole('button', { name: 'Changer le mot de passe' }) as HTMLButtonElement;
    expect(bouton.disabled).toBe(true);
    fireEvent.change(screen.getByLabelText('Mot de passe actuel'), { target: { value: 'definitif-1' } });
    fireEvent.submit(bouton.closest('form')!);
    expect(appels.filter((a) => a.chemin === '/auth/mot-de-passe')).toEqual([]);
  });

  describe('the code change', { timeout: 60_000 }, () => {
    const ouvrir = () => fireEvent.click(screen.getByRole('button', { name: 'Changer le code' }));
    const taper = (champ: string, valeur: string) => fireEvent.change(screen.getByLabelText(champ), { target: { value: valeur } });
    const enregistrer = () => fireEvent.click(screen.getByRole('button', { name: 'Enregistrer le code' }));
    // Each check of a code derives its key slowly, on purpose.
    const LENT = { timeout: 10_000 };
    const erreurDe = (champ: string) => document.getElementById(screen.getByLabelText(champ).getAttribute('aria-describedby') ?? '')?.textContent;

    beforeEach(async () => {
      await definirCode('1234');
    });

    it('shows the first fault under its field, and "Annuler" forgets what was typed', async () => {
      rendre({ accueil: '/marketeur' });
      ouvrir();
      taper('Code actuel', '1234');
      taper('Nouveau code', '56');
      enregistrer();
      await waitFor(() => expect(erreurDe('Nouveau code')).toBe('Le code est fait de quatre chiffres.'));
      taper('Nouveau code', '5678');
      taper('Le nouveau code, encore une fois', '5679');
      enregistrer();
      await waitFor(() => expect(erreurDe('Le nouveau code, encore une fois')).toBe('Les deux codes ne sont pas les mêmes.'));
      fireEvent.click(screen.getByRole('button', { name: 'Annuler' }));
      ouvrir();
      expect((screen.getByLabelText('Code actuel') as HTMLInputElement).value).toBe('');
      expect(screen.queryByRole('alert')).toBeNull();
    });

    it('empties a wrong current code and counts the tries left; a right one stores the new code', async () => {
      rendre({ accueil: '/marketeur' });
      ouvrir();
      taper('Code actuel', '9999');
      taper('Nouveau code', '5678');
      taper('Le nouveau code, encore une fois', '5678');
      enregistrer();
      await waitFor(() => expect(erreurDe('Code actuel')).toBe("Ce n'est pas le bon code. Encore 4 essais."), LENT);
      expect((screen.getByLabelText('Code actuel') as HTMLInputElement).value).toBe('');
      taper('Code actuel', '1234');
      enregistrer();
      await screen.findByText('Le code est changé sur cet appareil.', undefined, LENT);
      expect(screen.queryByLabelText('Code actuel')).toBeNull();
      expect(await verifierCode('5678')).toEqual({ bon: true, essaisRestants: 5 });
    });

    it('the fifth wrong current code forgets the code and ends the session', async () => {
      rendre({ accueil: '/marketeur' });
      ouvrir();
      for (let essai = 1; essai <= 5; essai++) {
        taper('Code actuel', '0000');
        taper('Nouveau code', '5678');
        taper('Le nouveau code, encore une fois', '5678');
        enregistrer();
        if (essai < 5) await waitFor(() => expect(erreurDe('Code actuel')).toMatch(`Encore ${5 - essai} essai`), LENT);
      }
      await waitFor(() => expect(localStorage.getItem(cle('session'))).toBeNull(), LENT);
      expect(codeDefini()).toBe(false);
    });
  });

  describe('signing out', () => {
    const sortir = () => fireEvent.click(screen.getByRole('button', { name: 'Se déconnecter' }));

    it('offline, asks first: "Rester connecté" keeps the session, "Se déconnecter quand même" ends it', async () => {
      repondre = (c) => (c === '/auth/deconnexion' ? Promise.reject(new TypeError('Failed to fetch')) : undefined);
      rendre({ accueil: '/marketeur' }, { enLigne: false });
      sortir();
      expect(screen.getByText('Sans réseau, vous ne pourrez pas vous reconnecter avant son retour.')).toBeTruthy();
      fireEvent.click(screen.getByRole('button', { name: 'Rester connecté' }));
      expect(localStorage.getItem(cle('session'))).not.toBeNull();
      expect(appels.some((a) => a.chemin === '/auth/deconnexion')).toBe(false);
      sortir();
      fireEvent.click(screen.getByRole('button', { name: 'Se déconnecter quand même' }));
      await waitFor(() => expect(localStorage.getItem(cle('session'))).toBeNull());
    });
  });
});
