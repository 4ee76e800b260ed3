// @vitest-environment jsdom
// The session provider over a stubbed network and a local database whose queries answer when the test says:
// the phase machine, the inactivity lock on a fake clock, the device code's tries, the renewal and the
// synchronisation that follow the session's identity.
import { act, cleanup, render, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { OptionsDeLaBase } from '../../donnees/baseLocale';
import type { BaseDEssai } from '../../essais/baseDEssai';
import { chargerLaPage, type Page } from '../../essais/page';
import type { Session } from './sessionGardee';
import type * as ModuleSession from './index';

const SESSION: Session = {
  jeton: 'jt-a',
  expireLe: '2026-12-09T10:52:00.000Z',
  utilisateur: { id: 'u1', nom: 'Mariama Bah', telephone: '622000000', role: 'Direction', administrateur: true, motDePasseProvisoire: false },
  abonne: {
    id: 'a1',
    nom: 'Keroval Carburants',
    nomCourt: 'Keroval',
    sousDomaine: 'keroval',
    ville: 'Conakry',
    modules: { marketeur: true, transport: false, station: false },
  },
  appareil: { id: 'd1', nom: 'Poste du bureau', genre: 'poste', emetteur: true },
};
const PROVISOIRE: Session = { ...SESSION, utilisateur: { ...SESSION.utilisateur, motDePasseProvisoire: true } };
const AUTRE: Session = { ...SESSION, jeton: 'jt-b', utilisateur: { ...SESSION.utilisateur, id: 'u2', nom: 'Fanta Keita' } };

/** One call to the server, waiting for the test's answer unless the network answers it by itself. */
interface Appel {
  chemin: string;
  jeton: string | null;
  corps: unknown;
  repondre(statut: number, corps?: unknown): void;
  couper(): void;
}

interface Ouverture {
  M: typeof ModuleSession;
  appels: Appel[];
  /** Answers given at once, by path ("/auth/connexion"). */
  reponses: Record<string, [number, unknown?]>;
  base: BaseDEssai & { connecter: ReturnType<typeof vi.fn>; deconnecter: ReturnType<typeof vi.fn> };
  options: OptionsDeLaBase;
  /** The provider's value at the last render. */
  session(): ModuleSession.ValeurDeSession;
  /** The name of a key kept on the device, in this page's form. */
  cle(nom: string): string;
  rendu: ReturnType<typeof render>;
}

/** A fresh page load: what the device keeps, then the provider rendered around `enfants`. */
async function ouvrir(
  {
    page = {},
    gardee = null,
    code = null,
    enfants = () => null,
  }: { page?: Page; gardee?: Session | null; code?: string | null; enfants?: (M: typeof ModuleSession) => ReactNode } = {},
): Promise<Ouverture> {
  chargerLaPage(page);
  const appels: Appel[] = [];
  const reponses: Record<string, [number, unknown?]> = {};
  vi.stubGlobal('fetch', (adresse: string, init: RequestInit) =>
    new Promise<Response>((reussir, echouer) => {
      const appel: Appel = {
        chemin: String(adresse).replace(/^.*\/api/, ''),
        jeton: new Headers(init.headers).get('authorization'),
        corps: typeof init.body === 'string' ? JSON.parse(init.body) : null,
        repondre: (statut, corps) => reussir(new Response(corps === undefined ? null : JSON.stringify(corps), { status: statut })),
        couper: () => echouer(new TypeError('Failed to fetch')),
      };
      appels.push(appel);
      const reponse = reponses[appel.chemin];
      if (reponse) appel.repondre(...reponse);
    }),
  );
  await (await import('../../essais/domaine')).chargerLeDomaineConstruit();
  const M = await import('./index');
  const { cle } = await import('../appareil');
  if (code !== null) await (await import('../codeDeLAppareil')).definirCode(code);
  if (gardee !== null) localStorage.setItem(cle('session'), JSON.stringify(gardee));

  const { BaseDEssai } = await import('../../essais/baseDEssai');
  const base = Object.assign(new BaseDEssai(), {
    connecter: vi.fn(() => Promise.resolve()),
    deconnecter: vi.fn(() => Promise.resolve()),
  });
  let options: OptionsDeLaBase | undefined;
  let valeur: ModuleSession.ValeurDeSession | undefined;
  const Sonde = () => {
    valeur = M.useSession();
    return null;
  };
  const rendu = render(
    <M.FournisseurSession
      ouvrirLaBase={(o) => {
        options = o;
        return base;
      }}
    >
      <Sonde />
      {enfants(M)}
    </M.FournisseurSession>,
  );
  return { M, appels, reponses, base, options: options!, session: () => valeur!, cle, rendu };
}

/** Runs an operation of the provider and lets React apply what it changed. */
async function faire<T>(operation: () => Promise<T>): Promise<T> {
  let resultat: T | undefined;
  await act(async () => {
    resultat = await operation();
  });
  return resultat as T;
}

/** Lets pending answers reach the provider. */
const laisserRepondre = () => act(async () => {});

const gardee = (o: Ouverture): Session | null => JSON.parse(localStorage.getItem(o.cle('session')) ?? 'null');

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('the phase at start', () => {
  const cas: Array<{ nom: string; gardee: Session | null; code: string | null; phase: string }> = [
    { nom: 'no kept session', gardee: null, code: '1234', phase: 'deconnecte' },
    { nom: 'a temporary password', gardee: PROVISOIRE, code: '1234', phase: 'mot-de-passe-a-changer' },
    { nom: 'a kept device code, which always starts locked', gardee: SESSION, code: '1234', phase: 'verrouille' },
    { nom: 'no device code yet', gardee: SESSION, code: null, phase: 'code-a-choisir' },
  ];
  it.each(cas)('$nom: $phase', async ({ gardee, code, phase }) => {
    const o = await ouvrir({ gardee, code });
    expect(o.session().phase).toBe(phase);
    expect(o.session().session).toEqual(gardee);
  });
});

describe('the inactivity lock', () => {
  /** Signed in on a device with a code (so open), the company's delay read as `minutes`. */
  async function ouvertePendant(page: Page, minutesDeLaSociete: number) {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval', 'Date'] });
    vi.setSystemTime(new Date('2026-11-09T08:00:00.000Z'));
    const o = await ouvrir({ page, code: '1234', enfants: (M) => <M.DelaiDuVerrou /> });
    o.reponses['/auth/connexion'] = [200, SESSION];
    await faire(() => o.session().connecter('622000000', 'definitif-1'));
    expect(o.session().phase).toBe('ouverte');
    o.base.repondre([], [{ verrou_minutes: minutesDeLaSociete }], 'reglages_abonne');
    const apres = (secondes: number) => act(() => vi.advanceTimersByTime(secondes * 1000));
    return { o, apres };
  }

  it('falls after more than the company delay without activity, at most 15 s later', async () => {
    const { o, apres } = await ouvertePendant({}, 5);
    const M = o.M;
    expect(M.raccourcisActifs()).toBe(true);
    apres(300);
    expect(o.session().phase).toBe('ouverte');
    apres(15);
    expect(o.session().phase).toBe('verrouille');
    expect(M.raccourcisActifs()).toBe(false);
  });

  it('counts again from each activity', async () => {
    const { o, apres } = await ouvertePendant({}, 5);
    apres(200);
    act(() => {
      dispatchEvent(new KeyboardEvent('keydown'));
    });
    apres(115);
    expect(o.session().phase).toBe('ouverte');
    apres(200);
    expect(o.session().phase).toBe('verrouille');
  });

  it('counts again from a change of the company delay', async () => {
    const { o, apres } = await ouvertePendant({}, 10);
    apres(240);
    o.base.repondre([], [{ verrou_minutes: 5 }], 'reglages_abonne');
    apres(300);
    expect(o.session().phase).toBe('ouverte');
    apres(15);
    expect(o.session().phase).toBe('verrouille');
  });

  it('never falls when the installation sets 0 minutes', async () => {
    const { o, apres } = await ouvertePendant({ reglages: { CFG_AM_VERROU_MINUTES: '0' } }, 5);
    apres(2 * 3600);
    expect(o.session().phase).toBe('ouverte');
  });

  it("follows the installation's delay over the company's", async () => {
    const { o, apres } = await ouvertePendant({ reglages: { CFG_AM_VERROU_MINUTES: '1' } }, 60);
    apres(60);
    expect(o.session().phase).toBe('ouverte');
    apres(15);
    expect(o.session().phase).toBe('verrouille');
  });
});

describe('locking by hand', () => {
  it('locks an open session on a device with a code, and does nothing without a code', async () => {
    const sansCode = await ouvrir({ gardee: SESSION });
    act(() => sansCode.session().verrouiller());
    expect(sansCode.session().phase).toBe('code-a-choisir');

    const avecCode = await ouvrir({ gardee: SESSION, code: '1234' });
    await faire(() => avecCode.session().deverrouiller('1234'));
    expect(avecCode.session().phase).toBe('ouverte');
    act(() => avecCode.session().verrouiller());
    expect(avecCode.session().phase).toBe('verrouille');
  });
});

describe('the device code', () => {
  const cas = [
    { nom: 'unlocking, outside the host', page: {}, operation: 'deverrouiller' as const },
    { nom: 'unlocking, inside the host', page: { dansLaCoque: true, societe: 'keroval' }, operation: 'deverrouiller' as const },
    { nom: 'checking the current code', page: {}, operation: 'verifierCodeActuel' as const },
  ];
  it.each(cas)('five wrong codes forget the code and end the session: $nom', async ({ page, operation }) => {
    const o = await ouvrir({ page, gardee: SESSION, code: '1234' });
    const restes: number[] = [];
    for (let essai = 0; essai < 5; essai++) {
      restes.push((await faire(() => o.session()[operation]('0000'))).essaisRestants);
    }
    expect(restes).toEqual([4, 3, 2, 1, 0]);
    expect(o.session()).toMatchObject({ phase: 'deconnecte', session: null });
    for (const nom of ['code', 'code.essais', 'session']) expect(localStorage.getItem(o.cle(nom))).toBeNull();
    expect(o.cle('code')).toBe(page.societe ? `am.${page.societe}.code` : 'am.code');
  });

  it('a right code opens and gives back every try', async () => {
    const o = await ouvrir({ gardee: SESSION, code: '1234' });
    for (let essai = 0; essai < 3; essai++) await faire(() => o.session().deverrouiller('0000'));
    expect(await faire(() => o.session().deverrouiller('1234'))).toEqual({ bon: true, essaisRestants: 5 });
    expect(o.session().phase).toBe('ouverte');
    expect((await faire(() => o.session().verifierCodeActuel('0000'))).essaisRestants).toBe(4);
    expect(o.session().phase).toBe('ouverte');
  });
});

describe('signing in and out', () => {
  it('goes through the temporary password and the choice of a code, and keeps the code at sign-out', async () => {
    const o = await ouvrir();
    o.reponses['/auth/connexion'] = [200, PROVISOIRE];
    await faire(() => o.session().connecter('622000000', 'provisoire-1'));
    expect(o.session()).toMatchObject({ phase: 'mot-de-passe-a-changer', provisoireConnu: true });

    o.reponses['/auth/mot-de-passe'] = [204];
    o.reponses['/auth/session'] = [200, { ...SESSION, jeton: 'jt-renouvele' }];
    await faire(() => o.session().choisirMotDePasse(null, 'definitif-1'));
    expect(o.appels.find((a) => a.chemin === '/auth/mot-de-passe')?.corps).toEqual({ ancien: 'provisoire-1', nouveau: 'definitif-1' });
    expect(o.session()).toMatchObject({ phase: 'code-a-choisir', provisoireConnu: false });
    expect(gardee(o)).toMatchObject({ jeton: 'jt-renouvele', utilisateur: { motDePasseProvisoire: false } });

    await faire(() => o.session().choisirCode('2468'));
    expect(o.session().phase).toBe('ouverte');

    o.reponses['/auth/deconnexion'] = [204];
    await faire(() => o.session().deconnecter());
    expect(o.session()).toMatchObject({ phase: 'deconnecte', session: null });
    expect(gardee(o)).toBeNull();

    o.reponses['/auth/connexion'] = [200, SESSION];
    await faire(() => o.session().connecter('622000000', 'definitif-1'));
    expect(o.session().phase).toBe('ouverte');
  });

  const renouvellements = [
    { nom: 'the server renews it', reponse: (a: Appel) => a.repondre(200, SESSION), phase: 'code-a-choisir', jeton: 'jt-a' },
    { nom: 'the renewal gets no answer', reponse: (a: Appel) => a.couper(), phase: 'code-a-choisir', jeton: 'jt-p' },
    {
      nom: 'the server withdrew the session',
      reponse: (a: Appel) => a.repondre(401, { message: 'Session terminée.' }),
      phase: 'deconnecte',
      jeton: null,
    },
  ];
  it.each(renouvellements)('a replaced temporary password clears its flag unless the session is withdrawn: $nom', async (cas) => {
    const { reponse, phase, jeton } = cas;
    const o = await ouvrir({ gardee: { ...PROVISOIRE, jeton: 'jt-p' } });
    expect(o.session().provisoireConnu).toBe(false);
    o.reponses['/auth/mot-de-passe'] = [204];
    const fin = faire(() => o.session().choisirMotDePasse('provisoire-1', 'definitif-1'));
    await vi.waitFor(() => expect(o.appels.map((a) => a.chemin)).toContain('/auth/session'));
    reponse(o.appels.find((a) => a.chemin === '/auth/session')!);
    await fin;
    expect(o.session().phase).toBe(phase);
    expect(gardee(o)?.jeton ?? null).toBe(jeton);
    if (jeton !== null) expect(gardee(o)?.utilisateur.motDePasseProvisoire).toBe(false);
  });

  it('a refused password change reaches the caller and changes nothing', async () => {
    const o = await ouvrir({ gardee: PROVISOIRE });
    o.reponses['/auth/mot-de-passe'] = [422, { message: 'Le mot de passe provisoire ne correspond pas.' }];
    await expect(faire(() => o.session().choisirMotDePasse('faux', 'definitif-1'))).rejects.toThrow(
      'Le mot de passe provisoire ne correspond pas.',
    );
    expect(o.session().phase).toBe('mot-de-passe-a-changer');
    expect(gardee(o)).toEqual(PROVISOIRE);
  });
});

describe('the renewal', () => {
  const cas = [
    { nom: 'a 401 ends the session', reponse: (a: Appel) => a.repondre(401, { message: 'Session terminée.' }), fin: true },
    { nom: 'a 403 ends the session', reponse: (a: Appel) => a.repondre(403, { message: 'Compte désactivé.' }), fin: true },
    { nom: 'a 500 keeps it', reponse: (a: Appel) => a.repondre(500), fin: false },
    { nom: 'no network keeps it', reponse: (a: Appel) => a.couper(), fin: false },
  ];
  it.each(cas)('$nom', async ({ reponse, fin }) => {
    const o = await ouvrir({ gardee: SESSION });
    expect(o.appels.map((a) => [a.chemin, a.jeton])).toEqual([['/auth/session', 'Bearer jt-a']]);
    reponse(o.appels[0]!);
    await laisserRepondre();
    expect(o.session().phase).toBe(fin ? 'deconnecte' : 'code-a-choisir');
    expect(gardee(o)).toEqual(fin ? null : SESSION);
    expect(o.base.deconnecter).toHaveBeenCalledTimes(fin ? 1 : 0);
  });

  it('takes the renewed session, and renews again when the network returns', async () => {
    const o = await ouvrir({ gardee: SESSION });
    o.appels[0]!.repondre(200, { ...SESSION, jeton: 'jt-a2', appareil: { ...SESSION.appareil, emetteur: false } });
    await laisserRepondre();
    expect(o.session().session?.jeton).toBe('jt-a2');
    // The synchronisation takes the new token and the new issuing desk.
    expect(o.base.connecter).toHaveBeenCalledTimes(2);
    act(() => {
      dispatchEvent(new Event('online'));
    });
    expect(o.appels.map((a) => [a.chemin, a.jeton])).toEqual([
      ['/auth/session', 'Bearer jt-a'],
      ['/auth/session', 'Bearer jt-a2'],
    ]);
  });

  it('ignores an answer that arrives after the identity changed', async () => {
    const o = await ouvrir({ gardee: SESSION });
    act(() => {
      dispatchEvent(new Event('online'));
    });
    const [premiere, seconde] = o.appels;
    o.reponses['/auth/deconnexion'] = [204];
    await faire(() => o.session().deconnecter());

    premiere!.repondre(200, { ...SESSION, jeton: 'jt-a2' });
    await laisserRepondre();
    expect(o.session()).toMatchObject({ phase: 'deconnecte', session: null });
    expect(gardee(o)).toBeNull();

    o.reponses['/auth/connexion'] = [200, AUTRE];
    await faire(() => o.session().connecter('622000111', 'definitif-2'));
    seconde!.repondre(401, { message: 'Session terminée.' });
    await laisserRepondre();
    expect(o.session()).toMatchObject({ phase: 'code-a-choisir', session: AUTRE });
    expect(gardee(o)).toEqual(AUTRE);
  });
});

describe('the synchronisation', () => {
  it('is connected while the session has an identity, not while its password is temporary', async () => {
    const o = await ouvrir();
    o.reponses['/auth/connexion'] = [200, PROVISOIRE];
    await faire(() => o.session().connecter('622000000', 'provisoire-1'));
    expect(o.base.connecter).not.toHaveBeenCalled();
    expect(o.appels.map((a) => a.chemin)).toEqual(['/auth/connexion']);
    expect(o.options.session()).toEqual(PROVISOIRE);

    o.reponses['/auth/mot-de-passe'] = [204];
    o.reponses['/auth/session'] = [200, SESSION];
    await faire(() => o.session().choisirMotDePasse(null, 'definitif-1'));
    expect(o.base.connecter).toHaveBeenCalled();
    expect(o.base.deconnecter).not.toHaveBeenCalled();
    expect(o.options.session()?.jeton).toBe('jt-a');

    // The synchronisation reports that the server ended the session.
    act(() => o.options.finDeSession());
    expect(o.session()).toMatchObject({ phase: 'deconnecte', session: null });
    expect(o.base.deconnecter).toHaveBeenCalledTimes(1);
    expect(gardee(o)).toBeNull();
  });
});

describe('the write context and the programming errors', () => {
  it('gives the session and the clock of the moment of the call', async () => {
    const o = await ouvrir({ gardee: SESSION });
    const { poserLHorloge } = await import('../horloge');
    poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
    const attendu = { abonneId: 'a1', utilisateurId: 'u1', appareilId: 'd1', emetteur: true, maintenant: '2026-11-09T10:52:00.000Z' };
    expect(o.session().contexteEcriture()).toEqual(attendu);
    expect(o.M.contexteEcriture()).toEqual(attendu);
    poserLHorloge(null);
  });

  it('refuses a write context, a password change or an open session where none is', async () => {
    const o = await ouvrir();
    expect(() => o.session().contexteEcriture()).toThrow("Aucune session n'est ouverte");
    await expect(o.session().changerMotDePasse('a', 'b')).rejects.toThrow("Aucune session n'est ouverte");
    const wrapper = ({ children }: { children: ReactNode }) => (
      <o.M.FournisseurSession ouvrirLaBase={() => o.base}>{children}</o.M.FournisseurSession>
    );
    expect(() => renderHook(() => o.M.useSessionOuverte(), { wrapper })).toThrow("Aucune session n'est ouverte");
    expect(() => renderHook(() => o.M.useSession())).toThrow('La session est lue hors de son fournisseur');
  });
});
