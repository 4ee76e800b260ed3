import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';
import { chargerDomaine } from './module';
import {
  bonsParFacture,
  calculerLaFactureRecue,
  comparerAuMontantAnnonce,
  etatDeLaFacture,
  LIBELLE_ETAT_DE_LA_FACTURE,
  LIBELLE_MODE_DE_PAIEMENT,
  MODES_DE_PAIEMENT,
  raisonDeNePasFacturer,
  retardDuRetour,
} from './transporteurs';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

describe("the carriers' computations through the facade", () => {
  it('gives the labels once loaded', () => {
    expect(MODES_DE_PAIEMENT).toEqual(['cheque', 'carburant']);
    expect(LIBELLE_MODE_DE_PAIEMENT.carburant).toBe('En carburant');
    expect(LIBELLE_ETAT_DE_LA_FACTURE.bloquee).toBe('Bon de retour manquant');
  });

  it('computes the net of a received invoice with the kept VAT key', () => {
    const bon = { quantite_litres: 40000, tarif_destination: 114235, contre_plein_litres: null, prix_contre_plein: 0 };
    expect(calculerLaFactureRecue([bon], { cle_tva: 1 })).toMatchObject({ tva: 8224920, aRecevoir: 49806460 });
    expect(calculerLaFactureRecue([bon], { cle_tva: false }).aRecevoir).toBe(45694000);
  });

  it('answers one value per row and the tagged results', () => {
    const facture = { controlee_le: null, desaccord_le: null };
    expect(
      etatDeLaFacture([
        { facture, bons: [{ numero: 4, retour_recu_le: null }], argent: { net: 10, paye: 0 } },
        { facture, bons: [{ numero: 5, retour_recu_le: '2026-11-07T08:00:00Z' }], argent: { net: 10, paye: 0 } },
      ]),
    ).toEqual(['bloquee', 'a_controler']);
    expect(retardDuRetour([null, '2026-11-06T08:00:00Z'], '2026-11-09')).toEqual(['', 'retour attendu depuis 3 jours']);
    expect(
      raisonDeNePasFacturer([
        { bon: { annule_le: null, livre_signe_le: null, charge_le: '2026-11-08T08:00:00Z' }, numero: null },
      ]),
    ).toEqual([{ raison: 'pas_livre', charge: true }]);
    expect(comparerAuMontantAnnonce(100, 90, 'a_payer')).toEqual({ etat: 'ecart', ecart: 10 });
    const rangees = bonsParFacture(
      [{ id: 'f1', numero: 'F-1', recue_le: '2026-11-05' }],
      [{ facture_id: 'f1', bon_livraison_id: 'b1' }],
      [
        { id: 'b1', numero: 1, date_bon: '2026-11-01', annule_le: null },
        { id: 'b2', numero: 2, date_bon: '2026-11-02', annule_le: null },
      ],
    );
    expect(rangees.factures[0]!.bons.map((b) => b.id)).toEqual(['b1']);
    expect(rangees.sansFacture.map((b) => b.id)).toEqual(['b2']);
  });
});
