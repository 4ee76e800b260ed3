// The take-over's sentences over counts: singular and plural, and one final period.
import { beforeAll, describe, expect, it } from 'vitest';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { bornesDesNumeros, explicationDeLAnnulation, phraseDeLImport, phraseDesManquants } from './phrases';

beforeAll(chargerLeDomaineConstruit);

describe('phraseDeLImport', () => {
  it.each([
    [1, [], '1 ligne reprise dans Ambrelune.'],
    [2000, [], '2\u202f000 lignes reprises dans Ambrelune.'],
    [24, [{ ligne: 9, reference: 'KVR/25/008', raison: 'Le bon de livraison KVR/25/008 est déjà dans Ambrelune.' }],
      '24 lignes reprises dans Ambrelune, 1 refusée par les règles : ligne 9, Le bon de livraison KVR/25/008 est déjà dans Ambrelune.'],
    [0, [{ ligne: 2, reference: 'a', raison: 'Non' }, { ligne: 3, reference: 'b', raison: 'Non.' }],
      '0 ligne reprise dans Ambrelune, 2 refusées par les règles : ligne 2, Non ; ligne 3, Non.'],
  ])('%i written, %j refused', (ecrites, refusees, phrase) => {
    expect(phraseDeLImport(ecrites, refusees)).toBe(phrase);
  });
});

describe('the other sentences', () => {
  it('says the range of one note or of several', () => {
    expect(explicationDeLAnnulation(1, 'KVR/25/001', 'KVR/25/001', '09/11/2026')).toMatch(/^Les bons de livraison KVR\/25\/001, repris le 09\/11\/2026, quittent/);
    expect(explicationDeLAnnulation(3, 'KVR/25/001', 'KVR/25/003', '09/11/2026')).toMatch(/^Les bons de livraison KVR\/25\/001 à KVR\/25\/003, repris/);
  });

  it('names the missing fields and the numbers of the file', () => {
    expect(phraseDesManquants(['Produit', 'Transporteur'])).toBe(
      'Il manque « Produit », « Transporteur » : choisissez la colonne du fichier qui le porte.',
    );
    expect(bornesDesNumeros(['KVR/25/010', '', 'KVR/25/002', ' '])).toBe(' · bons KVR/25/002 à KVR/25/010');
    expect(bornesDesNumeros([''])).toBe('');
  });
});
