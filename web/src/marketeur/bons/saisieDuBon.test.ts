// What step 1 makes of what is typed: what is missing, the destination of the chosen depot, the fleet
// links of the note and the columns a save writes.
import { beforeAll, describe, expect, it } from 'vitest';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { poserLHorloge } from '../../socle/horloge';
import { destinationEnVigueur, liensAuParc, manquants, type SaisieDuBon, saisieBon } from './saisieDuBon';

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
});

const SAISIE: SaisieDuBon = {
  date: '09/11/2026',
  quantite: '30 000',
  transporteurId: 't1',
  immatriculation: ' RC 7777 AB ',
  chauffeur: '  Alpha Bah ',
  telephone: '655 10-20 30',
  depotId: 'kaloum',
};

describe('manquants', () => {
  it.each([
    ['nothing', SAISIE, 'Kaloum', true, []],
    ['the carrier only when continuing', { ...SAISIE, transporteurId: null }, 'Kaloum', false, []],
    ['in order, an unreadable date and litres that are not above 0', { ...SAISIE, date: '31/02/2026', quantite: '0', transporteurId: null }, ' ', true,
      ['la date du bon de livraison', 'le client', 'la quantité', 'le transporteur']],
    ['an empty date and unreadable litres', { ...SAISIE, date: '', quantite: '3,5' }, 'Kaloum', true, ['la date du bon de livraison', 'la quantité']],
  ] as const)('%s', (_, saisie, client, continuer, attendu) => {
    expect(manquants(saisie, client, continuer)).toEqual(attendu);
  });
});

describe('destinationEnVigueur', () => {
  const coyah = { id: 'd1', depot_id: 'kaloum', nom_grille: 'COYAH' };
  const coyahAilleurs = { id: 'd2', depot_id: 'kamsar', nom_grille: 'COYAH' };
  const boke = { id: 'd3', depot_id: 'kamsar', nom_grille: 'BOKE' };
  it.each([
    ["the note's own in its own depot", 'kaloum', undefined, coyah],
    ['the same grid name in the chosen depot', 'kamsar', [boke, coyahAilleurs], coyahAilleurs],
    ['none when that grid lacks the name', 'kamsar', [boke], null],
    ['undefined while that grid is read', 'kamsar', undefined, undefined],
  ] as const)('%s', (_, depot, grille, attendu) => {
    expect(destinationEnVigueur(coyah, depot, grille)).toEqual(attendu);
  });
});

describe('liensAuParc', () => {
  const bon = { camion_id: 'k1', chauffeur_id: 'c1', immatriculation: 'RC 7777 AB', chauffeur_nom: 'Alpha Bah' };
  const parc = { camion: (p: string) => (p === 'rc7777ab' ? 'kp' : null), chauffeur: (n: string) => (n === 'Alpha Bah' ? 'cp' : null) };
  it.each([
    ['an outside carrier keeps its links while the texts are the same', SAISIE, null, { camionId: 'k1', chauffeurId: 'c1' }],
    ['an outside carrier drops a link whose text changed', { ...SAISIE, immatriculation: 'RC 7777 AC', chauffeur: 'alpha bah' }, null, { camionId: null, chauffeurId: null }],
    ['the own transport links what its fleet matches', { ...SAISIE, immatriculation: 'rc7777ab' }, parc, { camionId: 'kp', chauffeurId: 'cp' }],
    ['the own transport links nothing for empty texts', { ...SAISIE, immatriculation: ' ', chauffeur: '' }, parc, { camionId: null, chauffeurId: null }],
  ] as const)('%s', (_, saisie, duParc, attendu) => {
    expect(liensAuParc(saisie, bon, duParc)).toEqual(attendu);
  });
});

describe('saisieBon', () => {
  const ecrit = { clientNom: ' Kaloum ', stationNom: ' ', destination: { id: 'd1', nom: 'Coyah', tarif: 30000 }, transporteurNom: 'Niger', camionId: null, chauffeurId: null };
  it('writes the day, trimmed texts or null, and the phone as digits only', () => {
    expect(saisieBon(SAISIE, ecrit)).toMatchObject({
      date_bon: '2026-11-09',
      client_nom: 'Kaloum',
      station_nom: null,
      quantite_litres: 30000,
      immatriculation: 'RC 7777 AB',
      chauffeur_nom: 'Alpha Bah',
      chauffeur_telephone: '655102030',
    });
    expect(saisieBon({ ...SAISIE, telephone: ' - ', chauffeur: ' ' }, ecrit)).toMatchObject({ chauffeur_nom: null, chauffeur_telephone: null });
  });
});
