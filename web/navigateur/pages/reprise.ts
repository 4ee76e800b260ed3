// A test page that loads the domain and checks a note file as the take-over screen does, against a
// company of many clients and notes, timing each call (the benchmark).
import { chargerDomaine, controlerLaReprise, reconnaitreLesColonnes, type ConnuPourLaReprise } from '../../src/domaine';

declare global {
  interface Window {
    essaiReprise: {
      /** A file of `lignes` notes against `clients` clients and `bons` notes, checked `fois` times. */
      controler(lignes: number, clients: number, bons: number, fois: number): { pretes: number; durees: number[] };
    };
  }
}

function connuDe(clients: number, bons: number): ConnuPourLaReprise {
  return {
    prefixeBons: 'KVR',
    clients: Array.from({ length: clients }, (_, i) => ({ id: `c${i}`, nom: `Client ${i}`, destination_id: `d${i % 60}` })),
    stations: Array.from({ length: clients }, (_, i) => ({
      nom: `Station ${i}`,
      client_id: `c${i}`,
      destination_id: `d${i % 60}`,
      remise_essence: 0,
      remise_gasoil: 5000,
    })),
    destinations: Array.from({ length: 60 }, (_, i) => ({ id: `d${i}`, nom: `Destination ${i}`, tarif: 6000 + i, depot_id: 'conakry' })),
    transporteurs: Array.from({ length: 40 }, (_, i) => ({ id: `t${i}`, nom: `Transporteur ${i}` })),
    produits: [
      { id: 'essence', nom: 'Essence' },
      { id: 'gasoil', nom: 'Gasoil' },
    ],
    bonsExistants: Array.from({ length: bons }, (_, i) => `2025/${i + 1}`),
    facturesExistantes: [],
    nomsDeClients: Array.from({ length: clients }, (_, i) => `client ${i}`),
    nomsDeTransporteurs: Array.from({ length: 40 }, (_, i) => `transporteur ${i}`),
    prixDuReseau: { essence: 1170000, gasoil: 1170000 },
    structures: ['essence', 'gasoil'].map((produit_id) => ({
      regime_id: 'ttc-reseau',
      produit_id,
      en_vigueur_le: '2025-01-01',
      prix_vente_detaillant: 1170000,
      perequation_transport: 55000,
    })),
    depotId: null,
  };
}

// Every tenth note already there, the others ready.
function fichierDe(lignes: number, clients: number): string[][] {
  const titres = ['N°', 'Date', 'Client', 'Destination', 'Produit', 'Qté', 'Transporteur'];
  return [
    titres,
    ...Array.from({ length: lignes }, (_, i) => [
      `KVR/${i % 10 === 0 ? 25 : 26}/${String(i + 1).padStart(3, '0')}`,
      `${String((i % 28) + 1).padStart(2, '0')}/${String((i % 12) + 1).padStart(2, '0')}/2026`,
      i % 2 === 0 ? `Client ${i % clients}` : `Station ${i % clients}`,
      '',
      i % 3 === 0 ? 'essence' : 'gasoil',
      '33 000',
      `Transporteur ${i % 40}`,
    ]),
  ];
}

await chargerDomaine();
window.essaiReprise = {
  controler(lignes, clients, bons, fois) {
    const connu = connuDe(clients, bons);
    const fichier = fichierDe(lignes, clients);
    const correspondance = reconnaitreLesColonnes('bons', fichier[0]!);
    const durees: number[] = [];
    let pretes = 0;
    for (let i = 0; i < fois; i++) {
      const debut = performance.now();
      pretes = controlerLaReprise('bons', fichier, correspondance, connu).pretes.length;
      durees.push(performance.now() - debut);
    }
    return { pretes, durees };
  },
};
