import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';
import { chargerDomaine } from './module';
import {
  LIBELLE_DU_NIVEAU,
  defautDuNouveauMotDePasse,
  droitsDuProfil,
  niveauDe,
  profilsFournis,
  resumeDuProfil,
  zonesDe,
} from './index';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

describe('the rights facade', () => {
  it('reads and summarises profiles with the C++ rules', () => {
    const modules = { marketeur: true, transport: false };
    const comptable = profilsFournis(modules).find((p) => p.fourni === 'comptable')!;
    const ligne = {
      fourni: comptable.fourni,
      zones: JSON.stringify(comptable.droits.zones),
      gestes: JSON.stringify(comptable.droits.gestes),
    };
    expect(resumeDuProfil(ligne, modules)).toBe(comptable.description);
    expect(niveauDe(droitsDuProfil(ligne), 'charges')).toBe('saisie');
    expect(niveauDe(droitsDuProfil(ligne), 'voyages')).toBe('aucun');
    expect(zonesDe(modules)).toHaveLength(17);
    expect(LIBELLE_DU_NIVEAU.lecture).toBe('Lecture');
  });

  it('gives a form fault as data', () => {
    expect(defautDuNouveauMotDePasse('ancien', 'court', 'court')?.champ).toBe('nouveau');
    expect(defautDuNouveauMotDePasse('ancien-mdp', 'nouveau-mdp', 'nouveau-mdp')).toBeNull();
  });
});
