import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';
import {
  chargerDomaine,
  changementDesSeuils,
  chiffresDesSeuils,
  type LigneReglagesMarketeur,
  posteEmetteurDesReglages,
  prochainNumeroDesReglages,
} from './index';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

const reglages = { prefixe_bons: 'KVR', bons_suite_annee: 2026, bons_suite_numero: 40, seuil_ecart_sgp_litres: 100 } as LigneReglagesMarketeur;

describe('the settings screens’ computations, as the screens call them', () => {
  it('numbers the next note from whole note rows and the settings row', () => {
    const bons = [{ id: 'b1', prefixe: null, annee: 2026, numero: 12, client_nom: 'Bah' }];
    expect(prochainNumeroDesReglages(bons, reglages, 'KVR', 2026)).toEqual({
      numero: 'KVR/26/041',
      aide: 'Après KVR/26/040 ; un bon de livraison annulé garde son numéro',
      surLePrefixe: null,
    });
    expect(prochainNumeroDesReglages([], null, '', 2026).numero).toBe('/26/001');
  });

  it('reads the typed thresholds, or names the first field that is not a whole number', () => {
    const saisie = { seuil_bas_essence_litres: '4 000', seuil_bas_gasoil_litres: '0', seuil_ecart_sgp_litres: '-5', rappel_echeance_jours: '5', retour_en_retard_jours: '7' };
    expect(changementDesSeuils(saisie)).toEqual({ defaut: { champ: 'seuil_ecart_sgp_litres', message: 'Écrivez un nombre de litres, zéro ou plus.' } });
    expect(changementDesSeuils({ ...saisie, seuil_ecart_sgp_litres: '50' })).toMatchObject({ changement: { seuil_bas_essence_litres: 4000 } });
  });

  it('computes the figures from the rows the shared reads give, and names an absent desk', () => {
    const chiffres = chiffresDesSeuils({ aujourdhui: '2026-11-09', saisis: {}, reglages: null, sommiers: [], situation: [], factures: [], bons: [] });
    expect(chiffres.map((c) => c.cle)).toEqual(['seuil_bas_essence_litres', 'seuil_bas_gasoil_litres', 'seuil_ecart_sgp_litres', 'rappel_echeance_jours', 'retour_en_retard_jours']);
    expect(posteEmetteurDesReglages(false, null, '', null).poste).toBe("Aucun poste n'émet encore les bons de livraison");
  });
});
