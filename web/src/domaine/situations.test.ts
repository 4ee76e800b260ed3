import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';
import { chargerDomaine, ErreurDuDomaine } from './module';
import {
  argentDeLaPeriode,
  type BonDeSituation,
  bonsChiffresDeSituation,
  historiqueParClient,
  LIBELLE_ETAT_DU_SOMMIER,
  moisDeLaPeriode,
  resteDuClient,
  retourDansLHistorique,
  situationDeLaPeriode,
  soldeDesSommiers,
  tableauDeLExport,
} from './situations';
import { periodeDepuisJanvier, periodeDuMois, TOUTE_LA_PERIODE } from './socle';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

type BonNumerote = BonDeSituation & { numeroComplet: string };

function bon(numero: number, date_bon: string, plus: Partial<BonDeSituation> = {}): BonNumerote {
  return {
    id: `b${numero}`,
    annee: 2026,
    numero,
    numeroComplet: `KVR/26/${numero}`,
    date_bon,
    client_id: 'c1',
    client_nom: 'Station Coyah',
    destination_nom: 'Coyah',
    produit_id: 'gasoil',
    quantite_litres: 10000,
    prix_vente: 1170000,
    tarif_destination: 9023,
    perequation: 55000,
    regime_id: 'r',
    imprime_le: `${date_bon}T08:00:00Z`,
    annule_le: null,
    sommier_code: '4101',
    reglement: 'a_facturer',
    prixDAchat: 1114500,
    charge_le: null,
    livre_signe_le: null,
    retour_recu_le: null,
    ...plus,
  };
}

describe('the management situations through the facade', () => {
  it('keeps what the caller gave a counting note and carries the period situation', () => {
    const bons = bonsChiffresDeSituation([
      bon(30, '2026-11-05'),
      bon(29, '2026-11-04'),
      bon(31, '2026-11-05', { imprime_le: null }),
    ]);
    expect(bons.map((b) => b.numeroComplet)).toEqual(['KVR/26/29', 'KVR/26/30']);
    expect(bons[0]!.operation).toMatchObject({ vente: 117000000, achat: 111450000, perequation: 4597700 });

    const novembre = periodeDuMois(2026, 11);
    const mois = moisDeLaPeriode(novembre, [], '2026-11-09');
    const situation = situationDeLaPeriode(bons, [{ mois: '2026-11', montant: 2000000 }], novembre, mois, '2026-11-09');
    expect(situation.globale).toBeNull();
    expect(situation.colonnes).toEqual([
      expect.objectContaining({
        mois: '2026-11',
        titre: 'Novembre 2026, au 09/11',
        numeros: '029 et 030',
        litresParProduit: [{ produit_id: 'gasoil', litres: 20000 }],
        achat: -222900000,
        resultat: 2 * 10147700 - 2000000,
      }),
    ]);

    const depuisJanvier = periodeDepuisJanvier('2026-11-09');
    const moisDepuisJanvier = moisDeLaPeriode(depuisJanvier, [], '2026-11-09');
    const globale = situationDeLaPeriode(bons, [], depuisJanvier, moisDepuisJanvier, '2026-11-09');
    expect(globale.colonnes).toEqual([]);
    expect(globale.globale?.titre).toBe('Depuis janvier');

    const tableau = tableauDeLExport(globale.globale!, situation.colonnes);
    expect(tableau.entetes).toEqual(['', 'Situation globale', 'Novembre 2026']);
    expect(tableau.lignes[0]).toEqual(['Bons de livraison', 2, 2]);

    const [groupe] = historiqueParClient(bons);
    expect(groupe!.lignes.map((l) => l.numeroComplet)).toEqual(['KVR/26/30', 'KVR/26/29']);
  });

  it('answers one return slip and one remainder per row', () => {
    expect(
      retourDansLHistorique(
        [bon(1, '2026-11-02', { livre_signe_le: '2026-11-02T08:00:00Z' }), bon(2, '2026-11-09')],
        '2026-11-09',
      ),
    ).toEqual([
      { libelle: 'En retard, 7 jours', ton: 'er', icone: 'attention' },
      { libelle: 'Pas encore parti', ton: 'pe', icone: 'imprimante' },
    ]);
    expect(resteDuClient([{ du: 0, enAttente: 700 }])).toEqual([
      { libelle: 'chèque à encaisser', montant: 700, signale: false },
    ]);
  });

  it('reads money, sommiers and their state names', () => {
    const argent = argentDeLaPeriode(
      [
        {
          genre: 'cheque',
          sens: 'recu',
          montant: 1000,
          date_reglement: '2026-10-28',
          encaisse_le: null,
          annule_le: null,
        },
      ],
      [{ du: 5, enAttente: 1000, montantAFacturer: 0, avance: 0, contrePlein: 0 }],
      TOUTE_LA_PERIODE,
    );
    expect(argent).toMatchObject({ encaisse: 0, du: 5, enAttente: 1000 });

    const [gasoil] = soldeDesSommiers(
      [
        {
          id: 's',
          code: '4101',
          produit_id: 'gasoil',
          solde: 100,
          bateau: 'Atlantic Star',
          arrivee_le: null,
          ferme_le: null,
        },
      ],
      ['s'],
      { gasoil: 1000, essence: null },
    );
    expect(gasoil!.sommiers[0]).toMatchObject({ etat: 'ecart_sgp', reception: 'Atlantic Star' });
    expect(LIBELLE_ETAT_DU_SOMMIER.ecart_sgp).toBe('Écart SGP');
  });

  it('throws a period without its kind as a programming error', () => {
    expect(() => moisDeLaPeriode({ ...TOUTE_LA_PERIODE, genre: 'semaine' as 'tout' }, [], '2026-11-09')).toThrow(
      ErreurDuDomaine,
    );
  });
});
