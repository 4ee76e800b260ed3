// A sample of the reference data through the WebAssembly module, as the screens call it.
import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';
import type { LigneDestinations, LigneDestinationsAbonne, LigneStructuresPrix } from '../genere/lignes';
import { chargerDomaine } from './module';
import * as d from './index';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

const kindia: LigneDestinations = {
  id: 'd-kindia',
  depot_id: 'sgp-conakry',
  nom: 'Kindia',
  nom_grille: 'KINDIA',
  tarif: 53023,
  tarif_precedent: null,
  millesime: 2026,
  ordre: 3,
};
const coyah: LigneDestinations = { ...kindia, id: 'd-coyah', nom: 'Coyah', nom_grille: 'COYAH', tarif: 0 };
const surcharge: LigneDestinationsAbonne = {
  id: 's1',
  abonne_id: 'a1',
  destination_id: 'd-kindia',
  tarif: 60000,
  nom: '  ',
  active: 0,
  cree_le: '2026-11-09T10:00:00Z',
};

describe('reference data through the facade', () => {
  const cas: Array<[string, () => unknown, unknown]> = [
    [
      'names products',
      () => [
        d.duProduit([{ produitId: d.ESSENCE }, { produitId: 'huile', nom: 'Huile' }]),
        d.nomDuProduit([{ produitId: d.GASOIL }]),
      ],
      [["d'essence", "d'huile"], ['Gasoil']],
    ],
    ['turns tonnes into whole litres', () => d.litresDepuisTonnes(0.35, 1350), 473],
    ['labels the amounts', () => d.LIBELLES_DES_MONTANTS[d.MONTANTS_DE_STRUCTURE[5]!], 'Péréquation'],
    [
      'overlays the company on the grid, in its order',
      () =>
        d.destinationsEffectives([coyah, kindia], [surcharge]).map(({ nom, tarif, active }) => [nom, tarif, active]),
      [['Coyah', 0, true], ['Kindia', 60000, false]],
    ],
    ['tells which overrides change something', () => d.destinationModifiee([surcharge, null]), [true, false]],
    [
      'places tariffs on the grid',
      () => {
        const grille = [
          { tarif: 0, perequation: 99000 },
          { tarif: 158235, perequation: 99000 },
        ];
        return [d.zoneDeLaDestination(grille), d.formaterEcartParLitre(d.margeDePerequation(grille))];
      },
      [
        ['manquant', 'hors'],
        ['+990', '\u2212592,35'],
      ],
    ],
    ['reads a typed tariff', () => ['10 450', '-5', '1,234'].map(d.parLitreDepuisTexte), [1045000, null, null]],
    [
      'writes what differs from the grid',
      () => d.changementDeDestination(kindia, { nom: ' Kindia ', tarif: '600', active: false }),
      { colonnes: { tarif: 60000, nom: null, active: false }, erreur: null },
    ],
    [
      'finds the structure in force',
      () => d.structureEnVigueur(d.moisDesStructures(['2026-10-01', '2026-11-01', '2026-10-01']), '2026-10-31'),
      '2026-10-01',
    ],
  ];
  it.each(cas)('%s', (_, appel, attendu) => {
    expect(appel()).toEqual(attendu);
  });

  it('stops on an amount that does not read, under its field', () => {
    const essence: LigneStructuresPrix = {
      id: 'st-e-11',
      regime_id: 'ttc-reseau',
      produit_id: 'essence',
      en_vigueur_le: '2026-11-01',
      publiee_le: null,
      prix_parite_importation: null,
      droits_de_porte: null,
      prix_sortie_depot: 880000,
      redevance_entretien_routier: null,
      marge_distributeur: 45000,
      perequation_transport: 99000,
      appui_gaz_butane: null,
      fonds_de_reserve: null,
      prix_vente_detaillant: 1170000,
      marge_detail: null,
      prix_officiel: 1200000,
    };
    const { colonnes, erreur } = d.changementDeStructure(essence, {
      marge_detail: '300',
      perequation_transport: '99,001',
    });
    expect(erreur).toEqual({
      champ: 'perequation_transport',
      message: "Péréquation s'écrit en chiffres, avec deux décimales au plus.",
    });
    expect(colonnes.marge_detail).toBeNull();
  });
});
