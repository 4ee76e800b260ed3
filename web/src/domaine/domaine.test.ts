import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';
import { GROUPES } from './groupes';
import { chargerDomaine, nomsEnregistres } from './module';
import { ErreurDuDomaine, VERSION, comparerLesVersions, lireUneVersion, versionAcceptee } from './index';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

describe('the domain facade', () => {
  it('names exactly the functions the module registers', () => {
    const facade = Object.values(GROUPES).flatMap((groupe) => Object.keys(groupe));
    expect(facade.sort()).toEqual(nomsEnregistres().sort());
  });

  it('answers synchronously with the value of the C++ function', () => {
    expect(lireUneVersion(' 0.12.3 ')).toEqual([0, 12, 3]);
    expect(lireUneVersion('1.2')).toBeNull();
    expect(versionAcceptee('0.0.9', '0.1.0')).toBe(false);
    expect(versionAcceptee(null, '0.1.0')).toBe(true);
  });

  it('throws a programming error of the domain as ErreurDuDomaine', () => {
    expect(() => comparerLesVersions('1.2', '0.1.0')).toThrow(ErreurDuDomaine);
    expect(() => comparerLesVersions('1.2', '0.1.0')).toThrow(/« 1.2 » n'en est pas une/);
  });

  it('carries the version of the root file, as the web build reads it', () => {
    expect(VERSION).toBe(__AMBRELUNE_VERSION__);
  });
});
