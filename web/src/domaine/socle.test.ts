// A sample of the foundation's cases through the WebAssembly module, as the page calls them.
import { readFileSync } from 'node:fs';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { chargerDomaine } from './module';
import * as d from './index';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

const fin = '\u202F'; // thousands
const nb = '\u00A0'; // before a unit, inside an hour

describe('the foundation through the facade', () => {
  const cas: Array<[string, () => unknown, unknown]> = [
    ['rounds a half away from zero', () => [d.diviserArrondi(150, 100), d.diviserArrondi(-150, 100)], [2, -2]],
    ['derives francs from litres and centimes', () => d.montantFrancs(33000, 9023), 2977590],
    [
      'reads typed centimes',
      () => ['1 142,35', '90.2', '-5', '90,235'].map(d.centimesDepuisTexte),
      [114235, 9020, -500, null],
    ],
    ['reads typed whole numbers', () => ['25 000', '-3', '3,5'].map(d.entierDepuisTexte), [25000, null, null]],
    ['writes francs', () => d.formaterFrancs(2977590), `2${fin}977${fin}590${nb}GNF`],
    ['writes signed francs', () => [0, 5].map(d.formaterFrancsSignes), [`0${nb}GNF`, `+5${nb}GNF`]],
    ['writes per-litre amounts', () => [9023, 55000, -9023].map(d.formaterParLitre), ['90,23', '550', '\u221290,23']],
    ['writes a long date', () => d.formaterDateLongue('2026-11-09'), 'Lundi 9 novembre 2026'],
    ['writes an hour in UTC', () => d.formaterDateHeure('2026-11-10 01:30:00+02'), `09/11/2026 · 23${nb}h${nb}30`],
    [
      'reads typed dates',
      () => ['9/11/26', '31/04/2026', '29/02/2028'].map((t) => d.dateDepuisTexte(t)),
      ['2026-11-09', null, '2028-02-29'],
    ],
    [
      'reads a date without year in the current year only',
      () => [d.dateDepuisTexte('0911', 2026), d.dateDepuisTexte('0911')],
      ['2026-11-09', null],
    ],
    ['counts days', () => [d.joursEntre('2026-11-09', '2027-03-01'), d.ajouterJours('2026-12-31', 1)], [112, '2027-01-01']],
    ['writes phone numbers', () => d.formaterTelephone('655102030'), `655${nb}10${nb}20${nb}30`],
    [
      'writes numbers in words',
      () => [80, 71, 200000, 80000000].map(d.nombreEnLettres),
      ['quatre-vingts', 'soixante et onze', 'deux cent mille', 'quatre-vingts millions'],
    ],
    ['writes amounts in words', () => d.montantEnLettres(2000000), 'deux millions de francs guinéens'],
    ['names states', () => d.ETATS_DU_BON_DE_LIVRAISON.retour_recu, { court: 'Retour reçu', long: 'Bon de retour reçu' }],
    [
      'spans three months across a year end',
      () => d.periodeDesTroisDerniersMois('2027-01-15').detail,
      'Novembre 2026 à janvier 2027',
    ],
    [
      'reads period keys',
      () => ['2026-13', 'tout'].map((c) => d.periodeDepuisCle(c, '2026-11-09')?.libelle ?? null),
      [null, 'Toute la période'],
    ],
    ['holds a late instant in its UTC month', () => d.dansLaPeriode('2026-11-30T23:30:00Z', d.periodeDuMois(2026, 11)), true],
    ['drops accents and case', () => d.sansAccent("Élodie N'Diaye"), "elodie n'diaye"],
    ['normalises for search', () => ["N'Zérékoré", 'KVR/26/037'].map(d.normaliserPourRecherche), ['nzerekore', 'kvr 26 037']],
    [
      'searches accent-blind',
      () => d.correspondALaRecherche(['Station de Coyah Carrefour', '655 10 20 30'], 'COYAH 655102030'),
      true,
    ],
    ['keeps distinct texts', () => d.textesDistincts(['Coyah', 'COYAH ', 'Cöyah']), ['Coyah']],
    ['compares in French order', () => d.comparerEnFrancais('éric', 'Eric'), 1],
    ['joins a sentence', () => d.texteDe(['Bon ', d.numero('KVR/26/037'), ' : ', d.nombre('3')]), 'Bon KVR/26/037 : 3'],
    [
      'answers a refusal as data',
      () => d.refuse('absent', 'Absent.', { champ: 'client_id' }),
      { ok: false, refus: { code: 'absent', message: 'Absent.', champ: 'client_id' } },
    ],
  ];
  it.each(cas)('%s', (_nom, calcul, attendu) => {
    expect(calcul()).toEqual(attendu);
  });

  it('throws the range error of diviserArrondi as a domain error', () => {
    expect(() => d.diviserArrondi(1, 0)).toThrow(d.ErreurDuDomaine);
    expect(() => d.diviserArrondi(2.5, 1)).toThrow(/diviserArrondi attend deux entiers sûrs et un diviseur positif/);
  });
});

describe('the current year', () => {
  afterEach(() => d.poserLAnneeDuJour(null));

  it('is asked of the page at each use, and unknown until a reader is installed', () => {
    expect(d.formaterJourMois('2025-11-09')).toBe('09/11');
    let annee = 2026;
    d.poserLAnneeDuJour(() => annee);
    expect(d.formaterJourMois('2025-11-09')).toBe('09/11/2025');
    annee = 2025;
    expect(d.formaterJourMois('2025-11-09')).toBe('09/11');
    d.poserLAnneeDuJour(() => {
      throw new Error('horloge absente');
    });
    expect(d.formaterJourMois('2025-11-09')).toBe('09/11');
  });
});

describe('lists handed to the domain', () => {
  const stations = [
    { nom: 'Zoé Station', ville: 'Kindia' },
    { nom: 'Station de Coyah', ville: 'Coyah', annule_le: '2026-11-01T10:00:00Z' },
    { nom: 'École', ville: null },
  ];

  it('come back as the screen’s own elements', () => {
    expect(d.filtrerParRecherche(stations, 'station', (s) => [s.nom, s.ville])).toEqual([stations[0], stations[1]]);
    expect(d.filtrerParRecherche(stations, 'station', (s) => [s.nom, s.ville])[0]).toBe(stations[0]);
    expect(d.trierEnFrancais(stations, (s) => s.nom).map((s) => s.nom)).toEqual([
      'École',
      'Station de Coyah',
      'Zoé Station',
    ]);
    expect(d.enCours(stations)).toEqual([stations[0], stations[2]]);
    expect(d.enCours(stations)[1]).toBe(stations[2]);
  });
});
