import { afterEach, describe, expect, it, vi } from 'vitest';
import { IMPRIMANTE_NE_REPOND_PAS, envoyerALImprimante, etatImprimante } from './imprimante';

// The host's bridge as the page sees it: `invoke` answers each command as told.
function dansLHote(reponse: (commande: string, args?: Record<string, unknown>) => Promise<unknown>) {
  const invoke = vi.fn(reponse);
  globalThis.__AMBRELUNE_HOTE__ = { invoke };
  return invoke;
}

afterEach(() => {
  delete globalThis.__AMBRELUNE_HOTE__;
});

describe('etatImprimante', () => {
  const cas: Array<{ nom: string; reponse: () => Promise<unknown>; attendu: 'prete' | 'absente' }> = [
    { nom: 'the host opens the printer', reponse: async () => true, attendu: 'prete' },
    { nom: 'the host cannot open it', reponse: async () => false, attendu: 'absente' },
    { nom: 'the host answers something else', reponse: async () => 'true', attendu: 'absente' },
    { nom: 'the bridge rejects the call', reponse: () => Promise.reject('commande inconnue'), attendu: 'absente' },
  ];
  it.each(cas)('is $attendu when $nom', async ({ reponse, attendu }) => {
    const invoke = dansLHote(reponse);
    await expect(etatImprimante()).resolves.toBe(attendu);
    expect(invoke).toHaveBeenCalledExactlyOnceWith('imprimante_prete', undefined);
  });

  it('is absente outside the host, without asking anything', async () => {
    await expect(etatImprimante()).resolves.toBe('absente');
  });
});

describe('envoyerALImprimante', () => {
  it('hands every byte, in order, to the host with no printer name', async () => {
    const invoke = dansLHote(async () => null);
    await expect(envoyerALImprimante(new Uint8Array([0x1b, 0x40, 0, 0xff, 0x82, 0x0c]))).resolves.toBeUndefined();
    expect(invoke).toHaveBeenCalledExactlyOnceWith('imprimer', { octets: [0x1b, 0x40, 0, 0xff, 0x82, 0x0c] });
  });

  it.each(["Aucune imprimante n'est installée sur ce poste.", 'Rien à imprimer.', new Error('pont fermé')])(
    'passes the rejection %s through unchanged',
    async (refus) => {
      dansLHote(() => Promise.reject(refus));
      await expect(envoyerALImprimante(new Uint8Array([0x0c]))).rejects.toBe(refus);
    },
  );

  it('rejects outside the host with its own sentence', async () => {
    await expect(envoyerALImprimante(new Uint8Array([0x0c]))).rejects.toBe(IMPRIMANTE_NE_REPOND_PAS);
  });
});
