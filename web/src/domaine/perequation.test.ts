import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';
import {
  cumulDeLaPerequation,
  deLeMois,
  LIBELLE_MODE_PAIEMENT_APPORTEUR,
  libellePeriode,
  moisDeReleve,
  MONTANTS_HABITUELS,
  noteDuCumul,
  operationDeLivraison,
  phraseDuReleve,
  volumeSimule,
} from './argent';
import { chargerDomaine } from './module';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

describe('the money of a note and the equalisation through the facade', () => {
  it('names periods and months and reads a simulated volume', () => {
    expect(libellePeriode(['2026-11', '2026-10'])).toBe('Octobre et novembre 2026');
    expect(libellePeriode(['2025-12', '2026-01'])).toBe('Décembre 2025 et janvier 2026');
    expect(deLeMois('2026-10')).toBe("d'octobre");
    expect(volumeSimule('40\u202F000')).toBe(40000);
    expect(volumeSimule('40,5')).toBeNull();
    expect(MONTANTS_HABITUELS).toEqual([5000, 2500]);
    expect(LIBELLE_MODE_PAIEMENT_APPORTEUR.especes).toBe('Espèces');
  });

  it('carries the ledger back into its note', () => {
    const operation = operationDeLivraison(40000, {
      prixVente: 0,
      prixDAchat: 0,
      tarifDestination: 114235,
      perequation: 55000,
    });
    expect(operation).toMatchObject({ perequation: -23694000, bonneZone: false });
    const paiements = [
      { date_paiement: '2026-09-15', montant: 1000000, objet: 'Septembre 2026', sens: 'recu', annule_le: null },
      { date_paiement: '2026-10-15', montant: 1000000, objet: 'septembre 2026', sens: 'recu', annule_le: null },
    ];
    const cumul = cumulDeLaPerequation([{ date_bon: '2026-11-02', operation }], paiements, ['2026-11'], '2026');
    expect(cumul.colonnes[0]!.solde).toBe(-23694000);
    expect(noteDuCumul(cumul, paiements, [])).toBe(
      "Réglé sur l'année : septembre. Novembre n'est pas encore réglé.",
    );
    expect(phraseDuReleve(moisDeReleve('2026-10', '2026-11-09'))).toBe(
      'Les bons de livraison du mois, du 01/10 au 31/10/2026',
    );
  });
});
