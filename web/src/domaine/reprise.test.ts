import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';
import { chargerDomaine } from './module';
import {
  CHAMPS_DE_REPRISE,
  CREER_LA_FICHE,
  LIBELLE_SORTE_DE_REPRISE,
  SORTES_DE_REPRISE,
  controlerLaReprise,
  ecrituresDAnnulationDeLaReprise,
  ecrituresDeLaReprise,
  fichesACreerDeLaReprise,
  lettreDeColonne,
  libelleDeLImport,
  lireCsv,
  reconnaitreLesColonnes,
  type ConnuPourLaReprise,
} from './reprise';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

const connu: ConnuPourLaReprise = {
  prefixeBons: 'KVR',
  clients: [],
  stations: [],
  destinations: [{ id: 'kindia', nom: 'Kindia', tarif: 25000, depot_id: 'conakry' }],
  transporteurs: [{ id: 'bah', nom: 'Bah Transport' }],
  produits: [{ id: 'gasoil', nom: 'Gasoil' }],
  bonsExistants: [],
  facturesExistantes: [],
  nomsDeClients: [],
  nomsDeTransporteurs: ['bah transport'],
  prixDuReseau: { essence: 1170000, gasoil: 1200000 },
  structures: [
    {
      regime_id: 'ttc-reseau',
      produit_id: 'gasoil',
      en_vigueur_le: '2026-01-01',
      prix_vente_detaillant: 1200000,
      perequation_transport: 15000,
    },
  ],
  depotId: null,
};

describe('the take-over facade', () => {
  it('carries the kinds and their fields', () => {
    expect(SORTES_DE_REPRISE).toEqual(['bons', 'factures', 'clients', 'fournisseurs']);
    expect(LIBELLE_SORTE_DE_REPRISE.fournisseurs).toBe('Transporteurs');
    expect(CHAMPS_DE_REPRISE.bons[5]).toEqual({
      id: 'litres',
      libelle: 'Quantité, en litres',
      obligatoire: true,
      noms: ['litres', 'quantite', 'quantite en litres', 'qte'],
    });
    expect(lettreDeColonne(26)).toBe('AA');
    expect(libelleDeLImport('bons', 1200)).toBe('Importer les 1\u202f200 bons de livraison');
  });

  it('reads a file, checks it and builds its lots with fresh ids', () => {
    const fichier = lireCsv(
      '\ufeffN°;Date;Client;Destination;Produit;Qté;Transporteur\nKVR/26/7;05/01/2026;Diallo;Kindia;gasoil;38 000;Bah Transport\n',
    );
    const correspondance = reconnaitreLesColonnes('bons', fichier[0]!);
    const compte = controlerLaReprise('bons', fichier, correspondance, {
      ...connu,
      correspondances: { clients: { diallo: CREER_LA_FICHE } },
    });
    expect(compte.refusees).toEqual([]);
    expect(compte.pretes[0]?.donnees).toMatchObject({ client_a_creer: true, depot_id: 'conakry', prix_vente: 1200000 });

    const contexte = { abonneId: 'societe', maintenant: '2026-11-09T10:52:00Z', repriseId: 'reprise' };
    const fiches = fichesACreerDeLaReprise(compte.pretes, contexte);
    expect(fiches.ecritures.map((e) => e.table)).toEqual(['clients', 'stations_client']);
    expect(fiches.fichesCreees['client:diallo']).toMatch(UUID);
    const bons = ecrituresDeLaReprise('bons', compte.pretes, { ...contexte, fichesCreees: fiches.fichesCreees });
    expect(bons[0]).toMatchObject({ table: 'bons_livraison', operation: 'PUT' });
    expect(bons[0]?.donnees?.client_id).toBe(fiches.fichesCreees['client:diallo']);
    expect(new Set([...fiches.ecritures, ...bons].map((e) => e.id)).size).toBe(3);
    expect(ecrituresDAnnulationDeLaReprise([bons[0]!.id])).toEqual([
      { table: 'bons_livraison', operation: 'DELETE', id: bons[0]!.id, donnees: null },
    ]);
  });
});
