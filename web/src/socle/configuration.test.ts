import { afterEach, expect, it, vi } from 'vitest';
import { poserLesReglages } from '../essais/page';

afterEach(() => vi.unstubAllEnvs());

const construite = async (reglages: Record<string, string>) => {
  vi.resetModules();
  poserLesReglages(reglages);
  return import('./configuration');
};

it("reads the installation's settings, empty when unset", async () => {
  await expect(construite({})).resolves.toMatchObject({
    CFG_AM_SERVEUR_MODELE: '',
    CFG_AM_SERVEUR: '',
    CFG_AM_VERROU_MINUTES: null,
  });
  const reglages = { CFG_AM_SERVEUR_MODELE: 'https://{societe}.ambrelune.gn', CFG_AM_SERVEUR: 'https://api.exemple.gn' };
  await expect(construite(reglages)).resolves.toMatchObject(reglages);
});

it('reads the fixed lock delay as whole minutes, 0 meaning never', async () => {
  const cas: Array<[string, number | null]> = [['', null], ['0', 0], [' 15 ', 15], ['60', 60]];
  for (const [texte, minutes] of cas) {
    expect((await construite({ CFG_AM_VERROU_MINUTES: texte })).CFG_AM_VERROU_MINUTES, texte).toBe(minutes);
  }
  for (const texte of ['dix', '-5', '1.5', '1e3']) {
    await expect(construite({ CFG_AM_VERROU_MINUTES: texte }), texte).rejects.toThrow('CFG_AM_VERROU_MINUTES');
  }
});

it("reads the support's telephone as nine digits, a placeholder when unset", async () => {
  expect((await construite({})).CFG_AM_SUPPORT_TELEPHONE).toMatch(/^\d{9}$/);
  expect((await construite({ CFG_AM_SUPPORT_TELEPHONE: ' 622000000 ' })).CFG_AM_SUPPORT_TELEPHONE).toBe('622000000');
  for (const texte of ['62200000', '6220000000', '622 00 00 00']) {
    await expect(construite({ CFG_AM_SUPPORT_TELEPHONE: texte }), texte).rejects.toThrow('CFG_AM_SUPPORT_TELEPHONE');
  }
});
