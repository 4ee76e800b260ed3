import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';
import { nomAvecArticle, suiteDesNumeros, verifierArrivee } from './bons';
import {
  bonAnnonce,
  type BonDeLaFiche,
  gabaritDeLaCommande,
  litresDuBon,
  phraseBonImprime,
  phraseEnsuite,
  projeterLeBon,
  sommierQuiSuffit,
} from './commandes';
import { noteDeLaFacture } from './facturesClients';
import { chargerDomaine } from './module';
import { texteDe } from './socle';
import type { SommierAvecSolde } from './sommiers';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

const sommier = (code: string, solde: number): SommierAvecSolde & { quantite_litres: number } => ({
  id: code,
  code,
  produit_id: 'gasoil',
  ouvert_le: '2026-10-01',
  ferme_le: null,
  solde,
  quantite_litres: solde,
});

const bon = (colonnes: Partial<BonDeLaFiche> & Pick<BonDeLaFiche, 'id'>): BonDeLaFiche => ({
  annee: 2026,
  numero: null,
  numeroComplet: 'numéro à venir',
  bon_commande_id: 'c',
  sommier_id: null,
  quantite_litres: 0,
  date_bon: '2026-11-09',
  imprime_le: null,
  annule_le: null,
  ...colonnes,
});

const L = (milliers: number) => `${milliers}\u202F000\u00A0L`;

describe('serving an order across sommiers through the facade', () => {
  it('plans the notes of an order no sommier holds whole', () => {
    const commande = { produit_id: 'gasoil', quantite_litres: 30000, annule_le: null };
    const trois = [sommier('1111', 12000), sommier('2222', 10000), sommier('3333', 9000)];
    expect(gabaritDeLaCommande(commande, [], trois)).toBe('premier_bon');

    const projet = projeterLeBon(30000, 1, trois[0]!, 12000, trois, 'gasoil');
    expect(projet.ensuite?.genre).toBe('plusieurs_bons');
    const ensuite = phraseEnsuite(projet.ensuite!, { produitId: 'gasoil' });
    expect(texteDe(ensuite.titre)).toBe(`Encore deux bons de livraison, pour ${L(18)}`);
    expect(ensuite.detail).toContainEqual({ numero: '2222' });
    expect(sommierQuiSuffit(9000, trois, 'gasoil', (s) => s.code === '3333')?.code).toBe('2222');

    const refus = litresDuBon('25 000', sommier('1234', 20000), 30000);
    expect(refus.ok ? null : refus.refus.code).toBe('depasse_le_solde');
    expect(litresDuBon(12000, trois[0]!, 30000)).toEqual({ ok: true, valeur: 12000 });
  });

  it('announces the note printed today', () => {
    const bons = [
      bon({ id: 'b1', numero: 29, numeroComplet: 'KVR/26/029', sommier_id: '1111', quantite_litres: 12000 }),
      bon({
        id: 'b2',
        numero: 30,
        numeroComplet: 'KVR/26/030',
        sommier_id: '2222',
        quantite_litres: 18000,
        imprime_le: '2026-11-09T10:00:00Z',
      }),
    ];
    const sommiers = [sommier('1111', 0), sommier('2222', 0)];
    const annonce = bonAnnonce(bons, '2026-11-09');
    expect(annonce?.bon.id).toBe('b2');
    expect(bonAnnonce(bons, '2026-11-10')).toBeNull();
    const phrase = phraseBonImprime(annonce!, bons, sommiers, 0, 'gasoil');
    expect(texteDe(phrase.fort)).toBe(`Deuxième bon de livraison imprimé : KVR/26/030, ${L(18)} sur le sommier 2222.`);
    expect(texteDe(phrase.suite)).toBe(' Le bon de commande est servi en deux bons de livraison, un par sommier.');

  });

  it('carries the note sheet helpers', () => {
    expect(suiteDesNumeros([29, 30, 33])).toBe('numéros 029 à 033, il manque les 031, 032');
    expect(nomAvecArticle('Station Kaloum')).toBe('la Station Kaloum');
    expect(noteDeLaFacture(null, { cheque_numero: '0042', banque: null, encaisse_le: null }, '2026-11-09')).toEqual([
      { gras: 'Pas encore facturé' },
      '. Chèque n° 0042, déposé avec le bon de commande : ',
      { gras: 'pas encore encaissé' },
      '.',
    ]);
    expect(verifierArrivee(30000, '1 200', true)).toEqual({
      ok: true,
      valeur: { manquant: 1200, contrePlein: 0, regleSurPlace: true },
    });
    const refus = verifierArrivee(30000, '12a', false);
    expect(refus.ok ? null : refus.refus.champ).toBe('manquant');
  });
});
