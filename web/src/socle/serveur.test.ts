// @vitest-environment jsdom
// @vitest-environment-options { "url": "https://keroval-carburants.ambrelune.gn/connexion" }
import { describe, expect, it } from 'vitest';
import { chargerLaPage, type Page } from '../essais/page';
import { CODE_DE_SOCIETE_ILLISIBLE } from './appareil';

const charger = async (page: Page) => {
  chargerLaPage(page);
  return import('./serveur');
};
const MODELE = { CFG_AM_SERVEUR_MODELE: 'https://{societe}.ambrelune.gn' };

describe("a company's server", () => {
  const cas: Array<{ nom: string; modele?: string; code: string; serveur: string }> = [
    {
      nom: 'takes the code in place of the placeholder',
      modele: 'https://{societe}.ambrelune.gn',
      code: 'keroval-carburants',
      serveur: 'https://keroval-carburants.ambrelune.gn',
    },
    {
      nom: 'drops the trailing slash of the template',
      modele: 'https://{societe}.ambrelune.gn/',
      code: 'sonoco',
      serveur: 'https://sonoco.ambrelune.gn',
    },
    {
      nom: 'replaces the first placeholder only',
      modele: 'https://{societe}.ambrelune.gn/{societe}',
      code: 'sonoco',
      serveur: 'https://sonoco.ambrelune.gn/{societe}',
    },
    { nom: "without template, takes the page's first label", code: 'sonoco', serveur: 'https://sonoco.ambrelune.gn' },
    {
      nom: 'a template without placeholder counts as none',
      modele: 'https://serveur.exemple.gn',
      code: 'total-gn',
      serveur: 'https://total-gn.ambrelune.gn',
    },
  ];
  for (const { nom, modele, code, serveur } of cas) {
    it(nom, async () => {
      const { serveurDe } = await charger({ reglages: modele === undefined ? {} : { CFG_AM_SERVEUR_MODELE: modele } });
      expect(serveurDe(code)).toBe(serveur);
    });
  }

  const codes: Array<{ code: string; refuse: boolean }> = [
    { code: 'a', refuse: false },
    { code: 'k2-v-9', refuse: false },
    { code: 'a'.repeat(63), refuse: false },
    { code: 'a'.repeat(64), refuse: true },
    { code: '-keroval', refuse: true },
    { code: 'keroval-', refuse: true },
    { code: 'Keroval', refuse: true },
    { code: '', refuse: true },
    { code: 'keroval carburants', refuse: true },
    { code: 'k_v', refuse: true },
    { code: 'evil.example', refuse: true },
    { code: 'evil.example/x?', refuse: true },
    { code: 'x@evil.example', refuse: true },
  ];
  it('refuses a company code that is not a DNS label, with the sentence of the company-code screen', async () => {
    const { serveurDe } = await charger({ reglages: MODELE });
    for (const { code, refuse } of codes) {
      const essai = () => serveurDe(code);
      if (refuse) expect(essai, code).toThrow(CODE_DE_SOCIETE_ILLISIBLE);
      else expect(essai(), code).toBe(`https://${code}.ambrelune.gn`);
    }
  });
});

describe("the page's server", () => {
  const cas: Array<{ nom: string; page: Page; api: string; synchro: string }> = [
    {
      nom: "is the page's origin without fixed address",
      page: {},
      api: '/api/auth/session',
      synchro: 'https://keroval-carburants.ambrelune.gn/synchro',
    },
    {
      nom: 'is the fixed address of the build, without trailing slash',
      page: { reglages: { CFG_AM_SERVEUR: 'https://api.exemple.gn/' } },
      api: 'https://api.exemple.gn/api/auth/session',
      synchro: 'https://api.exemple.gn/synchro',
    },
    {
      nom: "is, inside the host, the kept company's own server",
      page: { dansLaCoque: true, societe: 'sonoco', reglages: { ...MODELE, CFG_AM_SERVEUR: 'https://api.exemple.gn' } },
      api: 'https://sonoco.ambrelune.gn/api/auth/session',
      synchro: 'https://sonoco.ambrelune.gn/synchro',
    },
    {
      nom: 'is, inside the host before a company is kept, the fixed address',
      page: { dansLaCoque: true, reglages: { ...MODELE, CFG_AM_SERVEUR: 'https://api.exemple.gn' } },
      api: 'https://api.exemple.gn/api/auth/session',
      synchro: 'https://api.exemple.gn/synchro',
    },
  ];
  for (const { nom, page, api, synchro } of cas) {
    it(nom, async () => {
      const { adresseApi, adresseSynchro } = await charger(page);
      expect(adresseApi('/auth/session')).toBe(api);
      expect(adresseSynchro()).toBe(synchro);
    });
  }
});
