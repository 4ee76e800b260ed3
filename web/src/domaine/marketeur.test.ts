import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';
import {
  type BonAvancement,
  cocherEtape,
  ETAPES_BON,
  formaterNumeroBon,
  numeroDuBonACreer,
  numerosDeBons,
  parNumeroDeBon,
  pastilleDuBon,
} from './bons';
import type { LigneStationsClient } from './catalogue';
import { type BonDeLaSituation, prixDuJourDeLaStation, situationsDesClients } from './clients';
import { etatCommande, LIBELLE_ETAT_COMMANDE, majuscule, parNumeroDeCommande, planDeService } from './commandes';
import { compteDuClient, etatDeLaFactureEnMots, type FacturesDuClient } from './facturesClients';
import { chargerDomaine } from './module';
import {
  controlerArrivee,
  ETAPES_COURTES,
  ETAPES_DOSSIER,
  LIBELLE_ETAT_DOSSIER,
  lireTonnes,
  NOMBRE_ETAPES_DOSSIER,
  pieceDuDossier,
  tonnesValides,
} from './receptions';
import {
  comparerLigne,
  formaterEcart,
  LIBELLE_ETAT_LIGNE,
  lotExpliquerEcart,
  SEUIL_ECART_SGP_PAR_DEFAUT,
  soldeSommier,
  type SommierAvecSolde,
} from './sommiers';
import { modePaiement } from './transporteurs';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

const bon = (colonnes: Partial<BonAvancement>): BonAvancement => ({
  produit_id: 'gasoil',
  imprime_le: null,
  annule_le: null,
  edite_signe_le: null,
  douane_le: null,
  declaration_sgp_le: null,
  liquidation_le: null,
  sortie_ecor_le: null,
  charge_le: null,
  livre_signe_le: null,
  retour_recu_le: null,
  ...colonnes,
});

const sommier = (id: string, solde: number, ouvert_le: string): SommierAvecSolde & { bateau: string } => ({
  id,
  code: id,
  produit_id: 'gasoil',
  ouvert_le,
  ferme_le: null,
  solde,
  bateau: 'Sea Star',
});

describe('the marketer facade', () => {
  it('fills its constants from the domain', () => {
    expect(ETAPES_BON.map((e) => e.rang)).toEqual([1, 2, 3, 4, 5, 6, 7, 8]);
    expect(LIBELLE_ETAT_COMMANDE.en_partie_servie).toBe('En partie servi');
  });

  it('answers one value per row, in order', () => {
    expect(
      formaterNumeroBon([
        { prefixe: 'KVR', annee: 2026, numero: 37 },
        { prefixe: null, annee: null, numero: null },
      ]),
    ).toEqual(['KVR/26/037', 'numéro à venir']);
    expect(
      pastilleDuBon([bon({ imprime_le: '2026-11-02T08:00:00Z' }), bon({ livre_signe_le: '2026-11-02T08:00:00Z' })], {
        aujourdhui: '2026-11-09',
      }).map((p) => p.libelle),
    ).toEqual(['Imprimé, à signer', 'Retour en retard']);
    expect(
      etatCommande([
        { commande: { quantite_litres: 30000, annule_le: null }, bons: [{ quantite_litres: 30000, annule_le: 'x' }] },
        {
          commande: { quantite_litres: 30000, annule_le: null, clos_le: 'x' },
          bons: [{ quantite_litres: 1, annule_le: null }],
        },
      ]),
    ).toEqual(['a_traiter', 'servie']);
  });

  it('sorts with its comparisons, the unnumbered last', () => {
    const bons = [
      { annee: null, numero: null },
      { annee: 2026, numero: 2 },
      { annee: 2025, numero: 90 },
    ];
    expect([...bons].sort(parNumeroDeBon)).toEqual([bons[2], bons[1], bons[0]]);
    expect([{ numero: null }, { numero: 119 }, { numero: 7 }].sort(parNumeroDeCommande)).toEqual([
      { numero: 7 },
      { numero: 119 },
      { numero: null },
    ]);
  });

  it('writes the texts of the order screens', () => {
    expect(numerosDeBons([40, 29, 31, 31])).toBe('029, 031 et 040');
    expect(modePaiement(false, 'carburant')).toBe('Sans clé TVA · payé en carburant');
    expect(majuscule('élodie')).toBe('Élodie');
  });

  it('answers a refused tick as data', () => {
    expect(cocherEtape(bon({ imprime_le: 'x', annule_le: 'x' }), 'edite_signe_le')).toEqual({
      ok: false,
      refus: { code: 'bon_annule', message: "Ce bon de livraison est annulé : il n'avance plus." },
    });
  });

  it('counts balances and plans with the gap test of the screen', () => {
    const sommiers = [
      sommier('nov10', 32000, '2026-11-10'),
      sommier('nov02', 32000, '2026-11-02'),
      sommier('gap', 50000, '2026-10-01'),
    ];
    const plan = planDeService(30000, sommiers, 'gasoil', (s) => s.id === 'gap');
    expect(plan.exemple?.id).toBe('nov02');
    expect(plan.exemple?.bateau).toBe('Sea Star');
    expect(plan.unSeulBonSuffit).toBe(true);
    expect(plan.totalDisponible).toBe(114000);
    expect(
      soldeSommier(
        [{ id: 's1', quantite_litres: 40000 }],
        [
          { sommier_id: 's1', quantite_litres: 20000, annule_le: null },
          { sommier_id: 's1', quantite_litres: 5000, annule_le: '2026-11-04T08:00:00Z' },
        ],
        [{ sommier_id: 's1', litres: -1000 }],
      ),
    ).toEqual([19000]);
  });
});

describe('the supply files of the marketer facade', () => {
  it('fills their constants from the domain', () => {
    expect(ETAPES_DOSSIER).toHaveLength(NOMBRE_ETAPES_DOSSIER);
    expect(ETAPES_COURTES[5]).toBe('Bateau');
    expect(LIBELLE_ETAT_DOSSIER.garantie_a_deposer).toBe('Garantie à obtenir');
  });

  it('reads typed tonnes as a number, NaN or null, and only whole kilos are valid', () => {
    expect(lireTonnes('40,25')).toBe(40.25);
    expect(lireTonnes('abc')).toBeNaN();
    expect(lireTonnes('')).toBeNull();
    expect([NaN, null, 40.2505, 40.25].map(tonnesValides)).toEqual([false, false, false, true]);
  });

  it('gives an arrival refusal with its block and line, and keeps a piece of the screen', () => {
    const bloc = { dossierId: 'd', produitId: 'essence', lignes: [{ code: '4417', reference: null, litres: 1 }] };
    expect(controlerArrivee('Sea Star', '2026-11-02', [bloc, { ...bloc, dossierId: 'e' }], [])).toMatchObject({
      code: 'code_deja_pris',
      message: 'Le sommier 4417 existe déjà.',
      bloc: 1,
      ligne: 0,
    });
    const pieces = [{ id: 'p', dossier_id: null, demande_id: 'r', cree_le: '2026-10-20T08:00:00Z', montant: 9 }];
    expect(pieceDuDossier({ id: 'd', demande_id: 'r' }, pieces)?.montant).toBe(9);
  });
});

describe('the sommier list of the marketer facade', () => {
  it('compares a copied balance and writes its gap', () => {
    expect(SEUIL_ECART_SGP_PAR_DEFAUT).toBe(50);
    expect(comparerLigne([{ soldeLocal: 28750, soldeSgp: 28800 }], 50)).toEqual([{ ecart: -50, etat: 'd_accord' }]);
    expect(formaterEcart([-50, 100, 0])).toEqual(['\u221250\u00a0L', '+100\u00a0L', '0\u00a0L']);
    expect(LIBELLE_ETAT_LIGNE.ecart).toBe('Écart à contrôler');
  });

  it('builds the lot that explains a gap, keeping the instant of a line explained before', () => {
    const contexte = {
      abonneId: 'a',
      utilisateurId: 'u',
      appareilId: null,
      emetteur: false,
      maintenant: '2026-11-09T10:52:00Z',
    };
    expect(lotExpliquerEcart({ id: 'l', expliquee_le: null }, ' Bon 036 ', contexte)).toEqual([
      {
        table: 'lignes_situation_sgp',
        operation: 'PATCH',
        id: 'l',
        donnees: { explication: 'Bon 036', expliquee_le: '2026-11-09T10:52:00Z' },
      },
    ]);
    expect(lotExpliquerEcart({ id: 'l', expliquee_le: '2026-11-08T17:00:00Z' }, 'Bon 037', contexte)[0]?.donnees).toEqual(
      { explication: 'Bon 037' },
    );
  });
});

describe('the client account, stations and the client list', () => {
  const factures: FacturesDuClient = {
    factures: [
      {
        id: 'f1',
        abonne_id: 'a',
        client_id: 'c1',
        client_nom: 'Total',
        numero: 4,
        annee: 2026,
        datee_du: '2026-11-02',
        annule_le: null,
        annule_motif: null,
        annule_par: null,
        cree_par: null,
        cree_le: '2026-11-02T08:00:00Z',
      },
    ],
    lignes: [{ facture_id: 'f1', bon_livraison_id: 'b1' }],
    bons: [
      {
        id: 'b1',
        numero: 36,
        annee: 2026,
        prefixe: 'KVR',
        date_bon: '2026-11-01',
        quantite_litres: 30000,
        prix_vente: 1170000,
        bon_commande_id: null,
        produit_id: 'gasoil',
        station_nom: null,
        destination_nom: 'Kindia',
      },
    ],
    prefixe: 'KVR',
  };

  it('allocates a transfer and says the state in words', () => {
    const compte = compteDuClient(factures, [], [], '2026-11-20');
    expect(compte.factures[0]?.facture.numeroComplet).toBe('KVR/F/26/004');
    expect(compte.du).toBe(351000000);
    expect(etatDeLaFactureEnMots(compte.factures, '2026-11-20')).toEqual(['à payer']);
  });

  it('answers every client of the list in one call', () => {
    const situations = situationsDesClients({
      clients: [{ id: 'c1' }],
      bons: [{ ...factures.bons[0], client_id: 'c1', imprime_le: '2026-11-01T08:00:00Z' } as BonDeLaSituation],
      factures: factures.factures,
      lignes: factures.lignes,
      reglements: [],
      contrePleins: {},
      prefixe: 'KVR',
      aujourdhui: '2026-11-20',
    });
    expect(situations[0]?.pastille).toEqual({ libelle: 'Facture à payer', ton: 'al', icone: 'horloge' });
    expect(situations[0]?.situation.du).toBe(351000000);
  });

  it('prices a station and numbers a note on the issuing desk only', () => {
    const station = { remise_essence: 0, remise_gasoil: 10000 } as LigneStationsClient;
    expect(prixDuJourDeLaStation(station, { essence: null, gasoil: 1160000 }).lignes).toEqual([
      { produitId: 'gasoil', prix: 1150000, remise: 10000, libelle: 'réseau \u2212 100' },
    ]);
    const reglages = { prefixe_bons: 'KVR', bons_suite_annee: null, bons_suite_numero: null };
    expect(numeroDuBonACreer(true, [{ annee: 2026, numero: 12 }], '2026-03-04', reglages)).toEqual({
      numero: 13,
      annee: 2026,
      prefixe: 'KVR',
    });
    expect(numeroDuBonACreer(false, [], '2026-03-04', reglages).numero).toBeNull();
  });
});
