// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { chargerLaPage, type Page } from '../essais/page';
import { CODE_DE_SOCIETE_ILLISIBLE } from './appareil';

const charger = async (page: Page) => {
  chargerLaPage(page);
  return import('./appareil');
};

describe('keys and database file of the device', () => {
  const cas: Array<{ nom: string; page: Page; societe: string | null; session: string; base: string }> = [
    { nom: 'outside the host', page: {}, societe: null, session: 'am.session', base: 'ambrelune.db' },
    {
      nom: 'outside the host, whatever company is stored',
      page: { societe: 'keroval-carburants' },
      societe: null,
      session: 'am.session',
      base: 'ambrelune.db',
    },
    {
      nom: 'inside the host before a company is kept',
      page: { dansLaCoque: true },
      societe: null,
      session: 'am.session',
      base: 'ambrelune.db',
    },
    {
      nom: 'inside the host with a kept company',
      page: { dansLaCoque: true, societe: 'keroval-carburants' },
      societe: 'keroval-carburants',
      session: 'am.keroval-carburants.session',
      base: 'ambrelune-keroval-carburants.db',
    },
    {
      nom: 'inside the host, a stored text that is no company code',
      page: { dansLaCoque: true, societe: '../../autre' },
      societe: null,
      session: 'am.session',
      base: 'ambrelune.db',
    },
  ];
  for (const { nom, page, societe, session, base } of cas) {
    it(`are named ${nom}`, async () => {
      const A = await charger(page);
      expect(A.dansLaCoque()).toBe(page.dansLaCoque === true);
      expect(A.SOCIETE).toBe(societe);
      expect(A.cle('session')).toBe(session);
      expect(A.fichierBase()).toBe(base);
    });
  }
});

describe('the kept company', () => {
  it('takes effect at the next page load', async () => {
    const premiere = await charger({ dansLaCoque: true });
    premiere.garderLaSociete('sonoco');
    expect(premiere.cle('code')).toBe('am.code');
    const { cle, oublierLaSociete } = await charger({ dansLaCoque: true, rechargee: true });
    expect(cle('code')).toBe('am.sonoco.code');
    oublierLaSociete();
    expect((await charger({ dansLaCoque: true, rechargee: true })).SOCIETE).toBeNull();
  });

  it('refuses a code that is not a DNS label, keeping nothing', async () => {
    const A = await charger({ dansLaCoque: true });
    expect(() => A.garderLaSociete('evil.example/x')).toThrow(A.CodeDeSocieteIllisible);
    expect(() => A.garderLaSociete('-keroval')).toThrow(CODE_DE_SOCIETE_ILLISIBLE);
    expect(localStorage.getItem('am.societe')).toBeNull();
  });
});

describe('this device', () => {
  const poste = { genre: 'poste', nom: 'Poste du bureau' };
  const telephone = { genre: 'telephone', nom: 'Téléphone' };
  const petit = { width: 390, height: 844 };
  const cas: Array<{ nom: string; page: Page; est: typeof poste }> = [
    { nom: 'the host is a workstation', page: { dansLaCoque: true, pointeurGrossier: true, ecran: petit }, est: poste },
    { nom: 'a coarse pointer on a small screen is a phone', page: { pointeurGrossier: true, ecran: petit }, est: telephone },
    {
      nom: 'a coarse pointer on a tablet is a workstation',
      page: { pointeurGrossier: true, ecran: { width: 800, height: 1280 } },
      est: poste,
    },
    { nom: 'a fine pointer on a small screen is a workstation', page: { ecran: petit }, est: poste },
  ];
  for (const { nom, page, est } of cas) {
    it(`is of its kind: ${nom}`, async () => {
      const { appareil } = await charger(page);
      expect(appareil()).toMatchObject(est);
    });
  }

  it('keeps the id and the secret it drew the first time, across page loads', async () => {
    const { appareil, secretDeLAppareil, cle } = await charger({});
    const { id } = appareil();
    const secret = secretDeLAppareil();
    expect(id).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(secret).toMatch(/^[0-9a-f]{64}$/);
    expect(JSON.parse(localStorage.getItem(cle('appareil')) ?? 'null')).toEqual({ id, secret });
    const rechargee = await charger({ rechargee: true });
    expect([rechargee.appareil().id, rechargee.secretDeLAppareil()]).toEqual([id, secret]);
  });

  it('keeps the bare id an older version kept, and draws its secret once', async () => {
    const ancien = '0f8fad5b-d9cb-469f-a165-70867728950e';
    localStorage.setItem('am.appareil', ancien);
    const { appareil, secretDeLAppareil } = await charger({ rechargee: true });
    expect(appareil().id).toBe(ancien);
    const secret = secretDeLAppareil();
    expect(secret).toMatch(/^[0-9a-f]{64}$/);
    expect(secretDeLAppareil()).toBe(secret);
    expect(appareil().id).toBe(ancien);
  });

  it('draws a new identity once the server no longer recognises it', async () => {
    const { appareil, secretDeLAppareil, oublierLAppareil } = await charger({});
    const avant = [appareil().id, secretDeLAppareil()];
    oublierLAppareil();
    const apres = [appareil().id, secretDeLAppareil()];
    expect(apres[0]).not.toBe(avant[0]);
    expect(apres[1]).not.toBe(avant[1]);
  });
});
