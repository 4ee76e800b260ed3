import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';
import { chargerDomaine } from './module';
import {
  EMETTEURS_PROPOSES,
  LIBELLE_MODE_PAIEMENT_FACTURE,
  TITRE_DES_ECHEANCES_PROCHES,
  argentDeLaFactureTransporteur,
  echeanceCalculee,
  etatAffiche,
  facturesDuDossier,
  listeDesFacturesRecues,
  ordreDeLEcheance,
  problemesDuPaiementDeFacture,
  resumeDesFactures,
  type FactureDuRegistre,
  type PaiementDeFacture,
} from './facturesRecues';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

const paiement = (montant: number, plus: Partial<PaiementDeFacture> = {}): PaiementDeFacture => ({
  id: `p${montant}`,
  facture_transporteur_id: null,
  facture_recue_id: 'f',
  date_paiement: '2026-11-08',
  mode: 'cheque',
  montant,
  banque: 'BICIGUI',
  cheque_numero: '0041',
  carburant_litres: null,
  carburant_prix_litre: null,
  carburant_bon_id: null,
  note: null,
  annule_le: null,
  annule_motif: null,
  cree_le: '2026-11-08T09:00:00Z',
  ...plus,
});

const facture = (
  emetteur: string,
  numero: string,
  datee_du: string,
  paiements: PaiementDeFacture[] = [],
): FactureDuRegistre => ({
  id: numero,
  emetteur,
  numero,
  objet: null,
  datee_du,
  montant: 1000000,
  delai_jours: 30,
  dossier_id: null,
  paiements,
});

describe('received invoices and their payments through the facade', () => {
  it('gives the constants once loaded', () => {
    expect(EMETTEURS_PROPOSES).toEqual(['SONAP', 'SGP']);
    expect(LIBELLE_MODE_PAIEMENT_FACTURE.carburant).toBe('Carburant');
    expect(TITRE_DES_ECHEANCES_PROCHES).toBe('Échéance proche ou dépassée');
  });

  it('words a fuel payment with the number the screen gives for its note', () => {
    const carburant = paiement(1000000, {
      mode: 'carburant',
      carburant_litres: 2000,
      carburant_prix_litre: 50000,
      carburant_bon_id: 'b1',
    });
    const [etat] = etatAffiche([facture('SGP', '30', '2026-11-02', [carburant])], '2026-11-09', 7, (id) =>
      id === 'b1' ? 'KVR/26/037' : null,
    );
    expect(etat).toMatchObject({ etat: 'payee', court: 'Payée le 08/11', reste: null });
    expect(etat!.moyen).toBe('en carburant, 2\u202F000\u00A0L à 500, bon de livraison KVR/26/037');
  });

  it('gives back the screen’s own rows, sorted and grouped', () => {
    const late = facture('sonap', 'A', '2026-09-01');
    const paid = facture('SGP', 'B', '2026-11-03', [paiement(1000000)]);
    const unpaid = { ...facture('EDG', 'C', '2026-11-04'), dossier_id: 'd1' };
    const factures = [paid, unpaid, late];
    const ordre = ordreDeLEcheance(factures);
    expect(ordre).toEqual([late, unpaid, paid]);
    expect(ordre[0]).toBe(late);
    const groupes = listeDesFacturesRecues(factures, {
      jour: '2026-11-09',
      rappelJours: 7,
      onglet: 'toutes',
      emetteur: null,
      periode: { debut: '2026-11-01', fin: '2026-11-30' },
      groupement: 'emetteur',
      recherche: '',
    });
    expect(groupes.map((g) => g.titre)).toEqual([
      'Échéance proche ou dépassée · 1 facture',
      'SGP · 1 facture',
      'EDG · 1 facture',
    ]);
    expect(groupes[0]!.factures[0]).toBe(late);
    expect(facturesDuDossier(factures, 'd1')).toEqual([unpaid]);
    expect(resumeDesFactures(factures, '2026-11-09', 7).payeesCeMois).toEqual({
      montant: 1000000,
      phrase: '1 facture, SGP, le 08/11',
    });
  });

  it('checks the payment dialog and proposes what the returned notes owe', () => {
    expect(
      problemesDuPaiementDeFacture({
        mode: 'virement',
        date: '2026-11-09',
        montant: 1000,
        banque: null,
        chequeNumero: null,
        litres: null,
        prixDuLitre: null,
        bonId: null,
      }).map((r) => [r.code, r.champ]),
    ).toEqual([['banque_manquante', 'banque']]);
    const bon = { quantite_litres: 10000, tarif_destination: 60000, contre_plein_litres: null, prix_contre_plein: 0 };
    const [argent] = argentDeLaFactureTransporteur([
      {
        bons: [
          { ...bon, retour_recu_le: '2026-11-06T09:00:00Z' },
          { ...bon, tarif_destination: 40000, retour_recu_le: null },
        ],
        cle_tva: 0,
        paiements: [],
      },
    ]);
    expect(argent).toEqual({ net: 10000000, netDesBonsRevenus: 6000000, paye: 0, reste: 10000000, propose: 6000000 });
    expect(echeanceCalculee('2026-11-09', 60)).toEqual({ echeance: '2027-01-08', formule: '09/11/2026 + 60 jours' });
    expect(echeanceCalculee('2026-11-09', null)).toBeNull();
  });
});
