// The client screens' display helpers and the station fields as an existing station fills them.
import { beforeAll, describe, expect, it } from 'vitest';
import { formaterTelephone, type LigneStationsClient } from '../../domaine';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { enMinuscule, proprietaireOuGerant } from './affichage';
import { STATION_VIDE, valeurDeLaStation } from './station';

beforeAll(chargerLeDomaineConstruit);

describe('proprietaireOuGerant', () => {
  it('names the owner’s company over its person and manager, else the manager over the label', () => {
    const cas: [string | null, string | null, { nom: string; sous: string | null }][] = [
      ['Total Guinée, Ibrahima Diallo', 'Awa', { nom: 'Total Guinée', sous: 'Ibrahima Diallo · gérante : Awa' }],
      ['Total Guinée', 'Awa', { nom: 'Total Guinée', sous: 'gérante : Awa' }],
      ['Total Guinée', null, { nom: 'Total Guinée', sous: null }],
      [null, 'Awa', { nom: 'Awa', sous: 'gérante' }],
      ['  ', null, { nom: '', sous: null }],
    ];
    for (const [proprietaire, gerant, attendu] of cas) {
      expect(proprietaireOuGerant({ proprietaire }, gerant === null ? null : { gerant }, 'Gérante'), String(proprietaire)).toEqual(attendu);
    }
  });

  it('writes the first letter in lower case, accents kept', () => {
    expect(enMinuscule('Écart')).toBe('écart');
    expect(enMinuscule('')).toBe('');
  });
});

describe('valeurDeLaStation', () => {
  const station: LigneStationsClient = {
    id: 's1',
    abonne_id: 'a1',
    client_id: 'c1',
    nom: 'Station de Kaloum',
    destination_id: 'kindia',
    adresse: null,
    gerant: 'Awa',
    gerante: 1,
    telephone_gerant: '622123456',
    remise_essence: 0,
    remise_gasoil: 1160000,
    apporteur_id: null,
    apporteur_par_litre: null,
    actif: 1,
    cree_le: '2026-10-01T08:00:00Z',
  };

  it('shows a discount of 0 empty, the others per litre, the phone formatted and 50 GNF by default', () => {
    expect(valeurDeLaStation(station, formaterTelephone)).toEqual({
      nom: 'Station de Kaloum',
      destinationId: 'kindia',
      adresse: '',
      gerant: 'Awa',
      gerante: true,
      telephoneGerant: formaterTelephone('622123456'),
      remiseEssence: '',
      remiseGasoil: '11\u202F600',
      apporteurId: '',
      parLitre: '50',
    });
    expect(valeurDeLaStation({ ...station, apporteur_id: 'p1', apporteur_par_litre: 2500 }, formaterTelephone).parLitre).toBe('25');
    expect(valeurDeLaStation(null, formaterTelephone)).toBe(STATION_VIDE);
  });
});
