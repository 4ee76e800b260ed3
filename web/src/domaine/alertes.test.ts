import { readFileSync } from 'node:fs';
import { beforeAll, expect, it } from 'vitest';
import { alertesMarketeur, type DonneesAlertes } from './alertes';
import { chargerDomaine } from './module';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

const donnees: DonneesAlertes = {
  aujourdhui: '2026-11-09',
  seuils: {
    seuil_bas_essence_litres: 20000,
    seuil_bas_gasoil_litres: 20000,
    seuil_ecart_sgp_litres: 50,
    rappel_echeance_jours: 7,
  },
  sommiers: [{ id: 's1', code: '0412', produit_id: 'essence', ouvert_le: '2026-10-01', ferme_le: null, solde: 15000 }],
  situation: [],
  facturesRecues: [],
  bons: [],
  impressionReglee: false,
};

it('gives the alerts of the day in the shape the alert list reads', () => {
  expect(alertesMarketeur(donnees)).toEqual([
    {
      nature: 'sommier_bas',
      gravite: 'al',
      cible: 'essence',
      titre: "Sommier d'essence bas",
      detail: ['Il reste ', { nombre: '15\u202f000\u00a0L' }, ' dans le sommier ', { numero: '0412' }, '.'],
      longue: {
        titre: "Sommier d'essence bas",
        detail: ['Il reste ', { nombre: '15\u202f000\u00a0L' }, ' dans le sommier ', { numero: '0412' }, '.'],
      },
    },
    expect.objectContaining({ nature: 'impression_a_regler', cible: 'impression' }),
  ]);
});
