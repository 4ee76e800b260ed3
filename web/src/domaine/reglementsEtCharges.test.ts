import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';
import { chargerDomaine } from './module';
import type { ContexteEcriture } from './ecriture';
import {
  LIBELLE_GENRE_REGLEMENT,
  RANG_DE_L_ETAT,
  enregistrerReglement,
  plafondDepasse,
  type SaisieReglement,
} from './reglementsClients';
import {
  LIBELLE_GENRE_CHARGE,
  chargesAProposer,
  jourSelonLeRattachement,
  problemesDeLaCharge,
  resultatParMois,
  type ChargeDuRegistre,
} from './charges';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

const contexte: ContexteEcriture = {
  abonneId: 'societe',
  utilisateurId: 'comptable',
  appareilId: null,
  emetteur: false,
  maintenant: '2026-11-09T10:00:00Z',
};

describe('client settlements over the bridge', () => {
  it('gives the kinds, the states order and the ceiling warning', () => {
    expect(LIBELLE_GENRE_REGLEMENT.credit).toBe('Vente à crédit');
    expect(RANG_DE_L_ETAT.credit_echu).toBe(0);
    expect(plafondDepasse(0, 8_000_000, 3_000_000)).toBeNull();
    expect(plafondDepasse(10_000_000, 8_000_000, 3_000_000)).toBe(
      'Avec cette vente, ses ventes à crédit montent à 11\u202F000\u202F000\u00A0GNF : son plafond est de 10\u202F000\u202F000\u00A0GNF.',
    );
  });

  it('writes a cheque handed over on its day and cashed only when typed so', () => {
    const saisie: SaisieReglement = {
      genre: 'cheque',
      client_id: 'c',
      facture_id: 'f',
      bon_commande_id: null,
      montant: 500_000,
      date_reglement: '2026-11-06',
      cheque_numero: ' 0042 ',
      banque: 'BICIGUI',
      certifie: false,
      echeance_le: null,
      dejaEncaisse: false,
    };
    const lot = enregistrerReglement(saisie, contexte, 'r1');
    expect(lot).toMatchObject([{ table: 'reglements_clients', operation: 'PUT', id: 'r1' }]);
    expect(lot[0]?.donnees).toMatchObject({ remis_le: '2026-11-06', encaisse_le: null, cheque_numero: '0042' });
    expect(enregistrerReglement({ ...saisie, dejaEncaisse: true }, contexte, 'r1')[0]?.donnees).toMatchObject({
      encaisse_le: '2026-11-06',
    });
  });
});

describe('charges and the monthly result over the bridge', () => {
  const loyer = (id: string, libelle: string, mois: string): ChargeDuRegistre => ({
    id,
    genre: 'frais',
    libelle,
    montant: 3_000_000,
    rattachement: 'mois',
    bon_livraison_id: null,
    mois,
    sommier_id: null,
    date_charge: `${mois}-01`,
    annule_le: null,
    annule_motif: null,
    chaque_mois: 1,
  });

  it('offers Loyer and " loyer " once for the current month', () => {
    const offres = chargesAProposer([loyer('a', 'Loyer', '2026-09'), loyer('b', ' loyer ', '2026-10')], '2026-11-09');
    expect(offres.map((o) => [o.derniere.id, o.mois])).toEqual([['b', '2026-11']]);
    expect(LIBELLE_GENRE_CHARGE.facture).toBe('Facture reçue');
  });

  it('checks a typed charge and dates it from its attachment', () => {
    expect(problemesDeLaCharge({ ...loyer('a', 'Salaire', '2026-13'), genre: 'salaire' }).map((r) => r.code)).toEqual([
      'mois_invalide',
    ]);
    expect(jourSelonLeRattachement('mois', '2026-09', null, '2026-11-09')).toBe('2026-09-01');
  });

  it('lists a month with charges and no note with a negative result', () => {
    const mois = resultatParMois([], [{ montant: 700_000, moisDeLaCharge: '2026-10', annule_le: null }], []);
    expect(mois).toEqual([
      { mois: '2026-10', nom: 'Octobre 2026', numeros: [], litres: 0, resultatDesBons: 0, charges: 700_000, resultat: -700_000 },
    ]);
  });
});
