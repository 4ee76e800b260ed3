import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';
import { CATALOGUE, REFERENCES, chargerDomaine, tableConnue, type LigneLignesSituationSgp, type NomTable } from './index';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

describe('the table catalogue, as screens read it', () => {
  it('lists the tables and their columns in catalogue order', () => {
    const tables = Object.keys(CATALOGUE);
    expect(tables).toHaveLength(59);
    expect([tables[0], tables[15], tables[19], tables[42], tables[58]]).toEqual([
      'abonnes',
      'apporteurs',
      'chauffeurs',
      'marketeurs_clients',
      'reglages_transport',
    ]);
    expect(CATALOGUE.lignes_situation_sgp).toEqual({
      portee: 'abonne',
      module: 'marketeur',
      ecritureAppareil: true,
      colonnes: {
        abonne_id: { type: 'text', obligatoire: true },
        situation_id: { type: 'text', obligatoire: true },
        sommier_id: { type: 'text', obligatoire: false },
        code_sommier: { type: 'text', obligatoire: false },
        solde_local_litres: { type: 'integer', obligatoire: true },
        solde_sgp_litres: { type: 'integer', obligatoire: true },
        explication: { type: 'text', obligatoire: false },
        expliquee_le: { type: 'text', obligatoire: false },
        cree_le: { type: 'text', obligatoire: true },
      },
    });
  });

  it('says which columns designate a table, and nothing for a table nothing designates', () => {
    expect(REFERENCES.sommiers).toEqual([
      { table: 'corrections_sommier', colonne: 'sommier_id' },
      { table: 'bons_livraison', colonne: 'sommier_id' },
      { table: 'lignes_situation_sgp', colonne: 'sommier_id' },
      { table: 'charges', colonne: 'sommier_id' },
    ]);
    expect(REFERENCES.documents_camion).toBeUndefined();
  });

  it('knows only its own tables, not the properties every object inherits', () => {
    expect(['bons_livraison', 'constructor', '__proto__', 'toString', 'hasOwnProperty'].map(tableConnue)).toEqual([
      true,
      false,
      false,
      false,
      false,
    ]);
  });

  it('types a row with its id first and admits null only where a column is optional', () => {
    const ligne: LigneLignesSituationSgp = {
      id: 'l1',
      abonne_id: 'a1',
      situation_id: 's1',
      sommier_id: null,
      code_sommier: '4127',
      solde_local_litres: 12_000,
      solde_sgp_litres: 11_500,
      explication: null,
      expliquee_le: null,
      cree_le: '2026-11-09T10:52:00Z',
    };
    // @ts-expect-error a mandatory column is never null in the row type
    const sansSolde: LigneLignesSituationSgp = { ...ligne, solde_sgp_litres: null };
    // @ts-expect-error only catalogue tables are table names
    const inconnue: NomTable = 'saisies_locales';
    expect([ligne.id, sansSolde.id, inconnue]).toEqual(['l1', 'l1', 'saisies_locales']);
  });
});
