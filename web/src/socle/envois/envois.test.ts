// The pieces of "À envoyer et refusés" that need no worker: the correction address, the refused lot read
// defensively and what it fills, the entries grouped by their row, and the figures in words.
import { beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture } from '../../domaine';
import type { EnvoiEnAttente } from '../../donnees/baseLocale';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { chiffresDesEnvois, type EtatDesEnvois, quandSaisie, resumeDuTelephone } from './chiffres';
import { grouperLesEnvois } from './groupes';
import { contenuDuRefus, ecrituresDuRefus, lignesDuRefus, type RefusDuServeur, versCorriger } from './refus';

beforeAll(chargerLeDomaineConstruit);

const ecriture = (table: string, operation: Ecriture['operation'], id: string, donnees: Ecriture['donnees'] = {}): Ecriture => ({
  table,
  operation,
  id,
  donnees,
});
const lot = (saisiLe: string | null, ...ecritures: Ecriture[]): EnvoiEnAttente => ({ lot: '1', ecritures, saisiLe });

const refus = (donnees: string | null): RefusDuServeur => ({
  id: 'r1',
  abonne_id: 'a1',
  appareil_id: 'p1',
  utilisateur_id: 'u1',
  table_cible: 'clients',
  ligne_id: 'c1',
  operation: 'PUT',
  donnees,
  code: 'nom_deja_pris',
  message: 'Un client porte déjà ce nom.',
  a_faire: null,
  refuse_le: '2026-11-09T10:52:00.000Z',
  corrige_le: null,
});

describe('the correction address', () => {
  it.each([
    ['/marketeur/clients/c1/modifier', 'r 1', '/marketeur/clients/c1/modifier?refus=r%201'],
    ['/x?a=1', 'r1', '/x?a=1&refus=r1'],
    ['/x', 'r&1=?', '/x?refus=r%261%3D%3F'],
  ])('%s with %s', (vers, id, attendu) => {
    expect(versCorriger(vers, id)).toBe(attendu);
  });
});

describe('the refused lot', () => {
  const lotRefuse = [ecriture('clients', 'PUT', 'c1', { nom: 'Kaloum', genre: 'station' }), ecriture('stations_client', 'PUT', 's1', { nom: 'Kaloum' })];

  it('reads the kept writes and the column at fault', () => {
    expect(contenuDuRefus(JSON.stringify({ ecritures: lotRefuse, champ: 'nom' }))).toEqual({ ecritures: lotRefuse, champ: 'nom' });
  });

  it.each([
    ['missing', null],
    ['not JSON', '{"ecritures": ['],
    ['not an object', '[1, 2]'],
    ['writes not a list', '{"ecritures": {"table": "clients"}, "champ": 3}'],
    ['one unreadable write', JSON.stringify({ ecritures: [lotRefuse[0], { table: 'clients', operation: 'MERGE', id: 'c2', donnees: {} }] })],
    ['columns not an object', JSON.stringify({ ecritures: [{ table: 'clients', operation: 'PUT', id: 'c1', donnees: 'nom' }] })],
  ])('counts as empty when %s, and rebuilds the one write the row names', (_, donnees) => {
    expect(contenuDuRefus(donnees)).toEqual({ ecritures: [], champ: null });
    expect(ecrituresDuRefus(refus(donnees))).toEqual([{ table: 'clients', operation: 'PUT', id: 'c1', donnees: null }]);
  });

  it('gives, for one table, each row written, its columns merged in order, deletions left out', () => {
    const ecritures = [
      ecriture('clients', 'PUT', 'c1', { nom: 'Kaloum', telephone: '622000000' }),
      ecriture('stations_client', 'PUT', 's1', { nom: 'Station' }),
      ecriture('clients', 'PUT', 'c2', { nom: 'Matoto' }),
      ecriture('clients', 'PATCH', 'c1', { nom: 'Kaloum Sud' }),
      ecriture('clients', 'DELETE', 'c3', null),
    ];
    expect(lignesDuRefus(ecritures, 'clients')).toEqual([
      { id: 'c1', nom: 'Kaloum Sud', telephone: '622000000' },
      { id: 'c2', nom: 'Matoto' },
    ]);
    expect(lignesDuRefus(ecritures, 'charges')).toEqual([]);
  });
});

describe('the entries', () => {
  it('groups the lots by the row of their first write, with the time of the latest lot that has one', () => {
    const groupes = grouperLesEnvois([
      lot('2026-11-09T09:00:00.000Z', ecriture('bons_livraison', 'PUT', 'X')),
      lot('2026-11-09T09:02:00.000Z', ecriture('clients', 'PUT', 'Y')),
      lot('2026-11-09T09:05:00.000Z', ecriture('bons_livraison', 'PATCH', 'X', { imprime_le: 'i' }), ecriture('voyages', 'PUT', 'V')),
      lot(null),
      lot('2026-11-09T09:10:00.000Z', ecriture('bons_livraison', 'PATCH', 'X', { charge_le: 'c' })),
      lot(null, ecriture('bons_livraison', 'PATCH', 'X', { retour_recu_le: 'r' })),
    ]);
    expect(groupes.map((g) => [g.cle, g.ecritures.length, g.saisiLe])).toEqual([
      ['bons_livraison:X', 5, '2026-11-09T09:10:00.000Z'],
      ['clients:Y', 1, '2026-11-09T09:02:00.000Z'],
    ]);
  });
});

describe('the figures in words', () => {
  const etat = (plus: Partial<EtatDesEnvois>): EtatDesEnvois => ({
    refus: 0,
    aEnvoyer: 0,
    enLigne: true,
    envoyesAuRetour: false,
    dernierEnvoiLe: null,
    ...plus,
  });
  const HIER = '2026-11-08T10:38:00.000Z';

  it.each([
    ['nothing ever sent, online', etat({}), ['0', 'Le serveur n\'a rien refusé'], ['0', 'Tout est parti'], ['Aucun', "Rien n'est encore parti de ce poste"]],
    ['one refusal, waiting offline', etat({ refus: 1, aEnvoyer: 2, enLigne: false, dernierEnvoiLe: HIER }), ['1', 'À corriger, puis il repart seul'], ['2', 'Partiront quand le réseau reviendra'], ['10\u00a0h\u00a038', 'Le 08/11/2026, avant la coupure']],
    ['two refusals, sending online', etat({ refus: 2, aEnvoyer: 1, dernierEnvoiLe: HIER }), ['2', 'À corriger, puis ils repartent seuls'], ['1', 'Envoi en cours'], ['10\u00a0h\u00a038', 'Le 08/11/2026']],
    ['sent since the return', etat({ envoyesAuRetour: true, dernierEnvoiLe: HIER }), ['0', 'Le serveur n\'a rien refusé'], ['0', 'Tout est parti'], ["À l'instant", 'Le réseau est revenu']],
    ['nothing waiting offline', etat({ enLigne: false, envoyesAuRetour: true, dernierEnvoiLe: HIER }), ['0', 'Le serveur n\'a rien refusé'], ['0', "Rien n'attend le réseau"], ['10\u00a0h\u00a038', 'Le 08/11/2026, avant la coupure']],
  ])('%s', (_, e, refuse, aEnvoyer, dernier) => {
    const chiffres = chiffresDesEnvois(e, 'ce poste');
    expect([chiffres.refuse.valeur, chiffres.refuse.sous]).toEqual(refuse);
    expect([chiffres.aEnvoyer.valeur, chiffres.aEnvoyer.sous]).toEqual(aEnvoyer);
    expect([chiffres.dernierEnvoi.valeur, chiffres.dernierEnvoi.sous]).toEqual(dernier);
  });

  it.each([
    ['nothing at all', etat({}), 'Tout est envoyé · aucun refus · aucun envoi encore'],
    ['sent today', etat({ aEnvoyer: 1, refus: 1, dernierEnvoiLe: '2026-11-09T10:38:00.000Z' }), '1 à envoyer · 1 refusé · dernier envoi à 10\u00a0h\u00a038'],
    ['sent another day', etat({ refus: 3, dernierEnvoiLe: HIER }), 'Tout est envoyé · 3 refusés · dernier envoi le 08/11/2026 à 10\u00a0h\u00a038'],
  ])("sums up the phone's line: %s", (_, e, attendu) => {
    expect(resumeDuTelephone(e, '2026-11-09')).toBe(attendu);
  });

  it.each([
    [null, ''],
    ['2026-11-09T09:10:00.000Z', '09\u00a0h\u00a010'],
    ['2026-11-08T09:10:00.000Z', '08/11/2026, 09\u00a0h\u00a010'],
  ])('says when the entry %s was made', (saisiLe, attendu) => {
    expect(quandSaisie(saisiLe, '2026-11-09')).toBe(attendu);
  });
});
