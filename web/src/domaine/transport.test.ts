import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';
import { chargerDomaine } from './module';
import {
  CARBURANT_EN,
  LIBELLE_PAPIER,
  RETOUR_DU_VOYAGE_EN_RETARD_JOURS,
  type AvancementVoyage,
  type VoyageARentabiliser,
  alertesDeLaListe,
  alertesTransport,
  calculerFacture,
  controlerCiterne,
  decompteChauffeur,
  deProduit,
  extraitDuBaremage,
  etapeVoyage,
  etatFactureTransport,
  forfaitsQuiComptent,
  grouperLaRentabilite,
  lieuDuDepotage,
  lotChargement,
  libelleMois,
  lignesDeRentabilite,
  normaliserImmatriculation,
  noteDuReste,
  papiersSuivis,
  phraseDuGroupe,
  prochainNumeroFacture,
  reglementDuDecompte,
  nomCourtStation,
  rapportDuVoyage,
  voyageFacturable,
} from './transport';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

const avancement = (colonnes: Partial<AvancementVoyage>): AvancementVoyage => ({
  charge_litres: null,
  charge_le: null,
  depote_litres: null,
  depote_le: null,
  bon_signe: 0,
  retour_remis_le: null,
  annule_le: null,
  ...colonnes,
});

describe('the haulier facade', () => {
  it('gives the constants once the module is loaded', () => {
    expect(RETOUR_DU_VOYAGE_EN_RETARD_JOURS).toBe(7);
    expect(CARBURANT_EN).toEqual(['bons', 'argent']);
  });

  it('answers one stage per trip, in order', () => {
    const voyages = [
      avancement({}),
      avancement({ charge_litres: 30000, charge_le: '2026-11-02' }),
      avancement({ charge_litres: 30000, depote_litres: 0, depote_le: '2026-11-03', bon_signe: 1 }),
    ];
    expect(etapeVoyage(voyages)).toEqual(['a_charger', 'en_route', 'retour_attendu']);
    expect(voyageFacturable(voyages, [false, false, true])).toEqual([false, false, false]);
    expect(voyageFacturable(voyages, [false, false, false])).toEqual([false, false, true]);
  });

  it('computes the figures in the domain', () => {
    expect(nomCourtStation('Station de la Minière')).toBe('Minière');
    const voyage = {
      litres_bon: 30000,
      tarif_destination: 15000,
      forfait_litres: 200,
      forfait_prix_litre: 1200000,
      forfait_frais_route: 300000,
      charge_litres: null,
      depote_litres: null,
      contre_plein_litres: null,
      frais_au: 'frais_reels',
      avance: 500000,
    };
    expect(rapportDuVoyage(voyage, 1170000)).toMatchObject({ frais: 500000, fraisConnus: false, reste: 4000000 });
    const trajet = (id: string, trajet_id: string | null, total: number) => ({
      id,
      trajet_id,
      annule_le: null,
      cree_le: `2026-11-01T0${id.length}:00:00Z`,
      forfait_litres: 0,
      forfait_prix_litre: 0,
      forfait_frais_route: total,
    });
    expect(forfaitsQuiComptent([trajet('BB', 'H', 550000), trajet('H', null, 400000)])).toEqual(['BB']);
  });

  it('tells an invoice read without its handing column from one not handed over', () => {
    const bons = [{ retour_remis_le: '2026-11-05' }];
    const argent = { net: 100, recu: 0 };
    expect(etatFactureTransport(bons, argent, { annule_le: null, remise_le: null })).toBe('a_remettre');
    expect(etatFactureTransport(bons, argent, { annule_le: null })).toBe('a_recevoir');
    expect(etatFactureTransport(bons, { net: -3150000, recu: 0 }, { annule_le: null, remise_le: '2026-11-06' })).toBe(
      'payee',
    );
  });

  it('calculates an invoice and numbers the next one', () => {
    const bons = [
      { litres_bon: 12000, tarif_destination: 1500, contre_plein_litres: null },
      { litres_bon: 8000, tarif_destination: 2250, contre_plein_litres: null },
    ];
    expect(calculerFacture(bons, { cleTva: 1, prixContrePlein: 0 })).toMatchObject({ tva: 64800, retenue: 32400 });
    expect(calculerFacture(bons, { cleTva: false, prixContrePlein: 0 })).toMatchObject({ tva: 0, total: 360000 });
    expect(prochainNumeroFacture('VQM', ['VQM-9', 'VQM-10', null])).toBe('VQM-11');
    const phrase = phraseDuGroupe([{ numero: null, etat: 'annulee', calcul: { aRecevoir: 0, retenue: 0 } }]);
    expect(phrase).toEqual(['1 facture', ', ', '1 annulée']);
  });

  it('builds a gesture’s lot and the words of a trip in the domain', () => {
    const saisie = {
      charge_litres: 30000,
      charge_le: '2026-11-03',
      km_depart: 101000,
      bons_carburant_remis: true,
      frais_route_remis_le: null,
      circonstance: 'au départ pour Siguiri',
    };
    expect(lotChargement('v1', saisie, { id: 'c1', kilometrage: 100000 }).map((e) => [e.table, e.id])).toEqual([
      ['voyages', 'v1'],
      ['camions', 'c1'],
    ]);
    expect(deProduit('Essence')).toBe("d'essence");
    const station = { nom: 'Station de Coyah Carrefour', genre: 'station', localite: 'Coyah' };
    expect(lieuDuDepotage(station)).toBe('Coyah');
  });

  it('lays out profitability by the keys the screen gives', () => {
    const voyage = (id: string, date_bon: string, depote_litres: number | null): VoyageARentabiliser => ({
      id,
      date_bon,
      annule_le: null,
      marketeur_client_id: 'm1',
      litres_bon: 10000,
      tarif_destination: 15000,
      forfait_litres: 200,
      forfait_prix_litre: 1200000,
      forfait_frais_route: 300000,
      charge_litres: 10000,
      depote_litres,
      contre_plein_litres: null,
    });
    const lignes = lignesDeRentabilite([voyage('a', '2026-10-30', 10000), voyage('b', '2026-11-02', null)], { m1: 0 });
    expect(lignes.map((l) => l.voyage.id)).toEqual(['b', 'a']);
    expect(noteDuReste(lignes)).toEqual(['prévu, à perte', 'à perte']);
    const groupes = grouperLaRentabilite(lignes, ['2026-11', '2026-10'], ['2026-10', '2026-11']);
    expect(groupes.map((g) => [g.cle, g.totaux.voyages, g.prevu.voyages])).toEqual([
      ['2026-10', 1, 0],
      ['2026-11', 1, 1],
    ]);
  });
});

describe('the fleet facade', () => {
  it('reads papers, registrations, months and tanks in the domain', () => {
    expect(LIBELLE_PAPIER.acces_port).toBe('Accès au port');
    expect(normaliserImmatriculation('rc 4521  ae')).toBe('RC 4521 AE');
    expect(libelleMois('2026-11')).toBe('Novembre 2026');
    const papiers = [
      { id: 'a', remplace_id: null, genre: 'acces_port', valable_jusquau: '2026-11-08' },
      { id: 'b', remplace_id: null, genre: 'baremage', valable_jusquau: '2026-11-09' },
    ];
    expect(papiersSuivis(papiers, '2026-11-09', 30).map((s) => [s.papier.id, s.echeance])).toEqual([
      ['a', { etat: 'expire', jours: -1 }],
      ['b', { etat: 'bientot', jours: 0 }],
    ]);
    const lignes = Array.from({ length: 8 }, (_, i) => ({
      compartiment_id: 'c1',
      hauteur_cm: i + 1,
      litres: 100 * (i + 1),
    }));
    const extrait = extraitDuBaremage([{ id: 'c1', rang: 1, nom: 'C1', capacite_litres: 9000 }], lignes);
    expect(extrait?.lignes.map((l) => l.hauteur_cm)).toEqual([1, 2, 4, 5, 7, 8]);
    expect(controlerCiterne({ compartiments: [{ nom: 'C1', capacite: null }], baremage: [] })).toEqual({
      code: 'capacite_invalide',
      message: 'Chaque compartiment a sa capacité en litres.',
      champ: 'compartiments',
    });
  });
});

describe('the haulier alerts facade', () => {
  it('gives the whole day from the rows, then as the list says it', () => {
    const camion = {
      id: 'k1',
      immatriculation: 'RC 4521 AE',
      kilometrage: 100000,
      kilometrage_releve_le: '2026-11-08',
      derniere_vidange_km: 90000,
      vidange_tous_les_km: 10000,
      pneus_prochain_le: null,
      pneus_prochain_km: null,
      entretien_prochain_le: null,
      entretien_prochain_km: null,
    };
    const alertes = alertesTransport({
      aujourdhui: '2026-11-09',
      seuils: { alerte_papier_jours: 30, alerte_vidange_km: 1000 },
      camions: [camion],
      papiers: [
        {
          id: 'p1',
          camion_id: 'k1',
          genre: 'visite_technique',
          valable_jusquau: '2026-11-09',
          renouvellement_en_cours_le: null,
        },
      ],
      voyages: [],
    });
    expect(alertes.map((a) => [a.nature, a.gravite])).toEqual([
      ['vidange', 'er'],
      ['papier_bientot', 'al'],
    ]);
    const liste = alertesDeLaListe(alertes, { camions: [camion], voyages: [] });
    expect(liste.map((a) => a.cle)).toEqual(['vidange:k1:0', 'papier_bientot:p1:0']);
    expect(liste[1]?.titre).toEqual(['Visite technique du RC 4521 AE : expire aujourd\'hui']);
  });
});

describe('the driver pay facade', () => {
  it('settles a report alone', () => {
    const decompte = decompteChauffeur([], { mode_paie: 'prime', salaire_mensuel: null }, '2026-11-09', [
      {
        id: 'r1',
        date_reglement: '2026-11-01',
        salaire_mois: null,
        salaire_montant: null,
        verse: 0,
        solde_reporte: -200000,
      },
    ]);
    expect(decompte.aVerser).toBe(-200000);
    expect(reglementDuDecompte(decompte, { voyages: [], salaire: false, verse: 0 })?.solde_reporte).toBe(-200000);
  });
});
