// The showcase's own sample data: a few depots, an extract of the tariff grid, clients, carriers, drivers,
// plates and ten purchase orders. Only the showcase page reads it; nothing here reaches a database.

export interface Depot {
  id: string;
  nom: string;
}

export interface Destination {
  id: string;
  depot: string;
  code: string;
  nom: string;
  /** Centimes per litre. */
  tarif: number;
}

export interface Client {
  id: string;
  nom: string;
  genre: string;
  destination: string;
  /** The agreed price, centimes per litre. */
  prix: number;
}

export interface Transporteur {
  id: string;
  nom: string;
  cleTva: boolean;
  paiement: 'cheque' | 'carburant';
}

export interface Chauffeur {
  id: string;
  nom: string;
  telephone: string;
  permis: string | null;
  transporteur: string;
}

export interface Immatriculation {
  plaque: string;
  transporteur: string;
}

export interface BonDeCommande {
  numero: number;
  recuLe: string;
  client: string;
  litres: number;
  destination: string;
  transporteur: string;
}

export const DEPOTS: Depot[] = [
  { id: 'sgp-conakry', nom: 'SGP Conakry' },
  { id: 'sgp-kankan', nom: 'SGP Kankan' },
  { id: 'sgp-nzerekore', nom: "SGP N'Zérékoré" },
];

/** [code, name, tariff in centimes per litre], by depot. */
const GRILLE: Record<string, Array<[string, string, number]>> = {
  'sgp-conakry': [
    ['C01', 'Conakry', 9023], ['C02', 'Dubréka', 14850], ['C03', 'Coyah', 16420], ['C04', 'Forécariah', 27340],
    ['C05', 'Kindia', 33910], ['C06', 'Friguiagbé', 36280], ['C07', 'Télimélé', 61570], ['C08', 'Boffa', 38120],
    ['C09', 'Boké', 64230], ['C10', 'Kamsar', 58990], ['C11', 'Fria', 41760], ['C12', 'Mamou', 62480],
    ['C13', 'Dalaba', 70150], ['C14', 'Pita', 74320], ['C15', 'Labé', 81960], ['C16', 'Lélouma', 89540],
    ['C17', 'Mali', 103870], ['C18', 'Koubia', 97210], ['C19', 'Tougué', 95630], ['C20', 'Gaoual', 98740],
    ['C21', 'Koundara', 112560], ['C22', 'Dabola', 79880], ['C23', 'Dinguiraye', 94120], ['C24', 'Faranah', 88370],
    ['C25', 'Kouroussa', 99250], ['C26', 'Kankan', 108640], ['C27', 'Siguiri', 114235], ['C28', 'Mandiana', 121470],
    ['C29', 'Kérouané', 117930], ['C30', 'Kissidougou', 101820], ['C31', 'Guéckédou', 113460], ['C32', 'Macenta', 124780],
    ['C33', 'Beyla', 131250], ['C34', 'Lola', 139610],
  ],
  'sgp-kankan': [
    ['K01', 'Kankan', 4510], ['K02', 'Doko', 20699], ['K03', 'Siguiri', 28740], ['K04', 'Mandiana', 17320],
    ['K05', 'Kouroussa', 21880], ['K06', 'Kérouané', 19460], ['K07', 'Kintinian', 31250], ['K08', 'Niandankoro', 25610],
    ['K09', 'Baro', 14270], ['K10', 'Tokounou', 11930], ['K11', 'Dabola', 39840], ['K12', 'Faranah', 43170],
    ['K13', 'Beyla', 47520], ['K14', 'Banankoro', 29380],
  ],
  'sgp-nzerekore': [
    ['N01', 'Gouecke', 9022], ['N02', "N'Zérékoré", 4380], ['N03', 'Lola', 8950], ['N04', 'Yomou', 12640],
    ['N05', 'Macenta', 19870], ['N06', 'Beyla', 23410], ['N07', 'Guéckédou', 31560], ['N08', 'Diécké', 16230],
    ['N09', 'Bossou', 14780], ['N10', 'Sérédou', 21940],
  ],
};

export const DESTINATIONS: Destination[] = Object.entries(GRILLE).flatMap(([depot, lignes]) =>
  lignes.map(([code, nom, tarif]) => ({ id: `${depot}-${code.toLowerCase()}`, depot, code, nom, tarif })),
);

export const CLIENTS: Client[] = [
  { id: 'coyah', nom: 'Station de Coyah Carrefour', genre: 'Station', destination: 'sgp-conakry-c03', prix: 1_160_000 },
  { id: 'doko', nom: 'Station de Doko', genre: 'Station', destination: 'sgp-conakry-c27', prix: 1_170_000 },
  { id: 'matoto', nom: 'Minoterie de Matoto', genre: 'Industriel', destination: 'sgp-conakry-c01', prix: 1_170_000 },
];

export const TRANSPORTEURS: Transporteur[] = [
  { id: 'basse-cote', nom: 'Transport de la Basse Côte', cleTva: true, paiement: 'cheque' },
  { id: 'citernes-du-fouta', nom: 'Citernes du Fouta', cleTva: false, paiement: 'carburant' },
];

export const CHAUFFEURS: Chauffeur[] = [
  { id: 'mamadou-bah', nom: 'Mamadou Bah', telephone: '622451230', permis: null, transporteur: 'basse-cote' },
  { id: 'sekou-conde', nom: 'Sékou Condé', telephone: '655308714', permis: null, transporteur: 'basse-cote' },
  { id: 'alpha-barry', nom: 'Alpha Barry', telephone: '628770215', permis: 'GN-PC-2019-04417', transporteur: 'citernes-du-fouta' },
];

export const IMMATRICULATIONS: Immatriculation[] = [
  { plaque: 'RC 4521 AE', transporteur: 'basse-cote' },
  { plaque: 'RC 2290 AC', transporteur: 'basse-cote' },
  { plaque: 'RC 7713 AB', transporteur: 'citernes-du-fouta' },
];

const bon = (numero: number, recuLe: string, client: string, litres: number, destination: string, transporteur: string): BonDeCommande => ({
  numero,
  recuLe,
  client,
  litres,
  destination,
  transporteur,
});

export const BONS_DE_COMMANDE: BonDeCommande[] = [
  bon(110, '2026-10-01', 'coyah', 38000, 'sgp-conakry-c03', 'basse-cote'),
  bon(111, '2026-10-05', 'matoto', 30000, 'sgp-conakry-c01', 'citernes-du-fouta'),
  bon(112, '2026-10-08', 'doko', 40000, 'sgp-conakry-c27', 'basse-cote'),
  bon(113, '2026-10-13', 'doko', 25000, 'sgp-conakry-c27', 'citernes-du-fouta'),
  bon(114, '2026-10-19', 'matoto', 33000, 'sgp-conakry-c01', 'basse-cote'),
  bon(115, '2026-10-29', 'coyah', 38000, 'sgp-conakry-c03', 'basse-cote'),
  bon(116, '2026-11-02', 'coyah', 38000, 'sgp-conakry-c03', 'citernes-du-fouta'),
  bon(117, '2026-11-05', 'doko', 40000, 'sgp-conakry-c27', 'basse-cote'),
  bon(118, '2026-11-08', 'coyah', 560, 'sgp-conakry-c03', 'basse-cote'),
  bon(119, '2026-11-09', 'matoto', 25000, 'sgp-conakry-c01', 'citernes-du-fouta'),
];

/** The record of that id in that list; the sample data is whole, so a missing one is a programming error. */
export function parId<T extends { id: string }>(liste: readonly T[], id: string): T {
  const trouve = liste.find((element) => element.id === id);
  if (!trouve) throw new Error(`Aucun exemple ne porte l'identifiant ${id}`);
  return trouve;
}
