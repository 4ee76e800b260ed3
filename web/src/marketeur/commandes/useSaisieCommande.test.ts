// The starting values of a new order opened with query parameters: the client applies with its single
// active station, the station only when it is one of that client's, the quantity only as a whole number.
import { beforeAll, describe, expect, it } from 'vitest';
import type { LigneClients, LigneStationsClient } from '../../domaine';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { poserLHorloge } from '../../socle/horloge';
import { avecLesParametres, valeurDeLaCommande } from './useSaisieCommande';

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
});

const client = (id: string, nom: string): LigneClients =>
  ({ id, nom, genre: 'station', telephone: '622000000', proprietaire: null, actif: 1 }) as LigneClients;
const station = (id: string, clientId: string, actif = 1): LigneStationsClient =>
  ({ id, client_id: clientId, nom: id, destination_id: `d-${id}`, gerant: 'Awa Camara', telephone_gerant: '655102030', actif }) as LigneStationsClient;

const listes = {
  clients: new Map([
    ['seul', client('seul', 'Station Kaloum')],
    ['deux', client('deux', 'Total Ratoma')],
  ]),
  stationsParClient: new Map([
    ['seul', [station('s1', 'seul')]],
    ['deux', [station('s2', 'deux'), station('s3', 'deux'), station('s4', 'deux', 0)]],
  ]),
};

describe('avecLesParametres', () => {
  it.each([
    ['a client with one active station takes it', 'client=seul', { clientId: 'seul', stationId: 's1', destinationId: 'd-s1' }],
    ['a client with two takes none', 'client=deux', { clientId: 'deux', stationId: '' }],
    ['a station of the client is taken', 'client=deux&station=s3', { clientId: 'deux', stationId: 's3' }],
    ['a station of another client is not', 'client=deux&station=s1', { clientId: 'deux', stationId: '' }],
    ['a deactivated station is not', 'client=deux&station=s4', { stationId: '' }],
    ['an unknown client is ignored', 'client=x&station=s1', { clientId: '', stationId: '' }],
    ['a whole quantity is taken', 'quantite=30000', { quantite: '30\u202F000' }],
    ['a decimal quantity is not', 'quantite=30000.5', { quantite: '' }],
    ['a word is not', 'quantite=trente', { quantite: '' }],
  ])('%s', (_, requete, attendu) => {
    const valeur = avecLesParametres(valeurDeLaCommande({}), new URLSearchParams(requete), listes);
    expect(valeur).toMatchObject(attendu);
  });

  it('starts a new order today, for petrol', () => {
    expect(valeurDeLaCommande({})).toMatchObject({ recuLe: '09/11/2026', produitId: 'essence', quantite: '' });
  });
});
