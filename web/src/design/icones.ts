// The line icons: for each name, the paths drawn on a 24 by 24 grid (stroke, no fill). The table's order is
// the icons' order: the mock-ups' icons, then `menu`, the phone's menu tab.

/** A circle as a path: two half arcs from its leftmost point. */
const rond = (x: number, y: number, r: number) => `M${x - r} ${y}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0`;

const FEUILLE = ['M6 3h9l4 4v14H6z', 'M15 3v4h4'];
const CALENDRIER = ['M5 5h14a1 1 0 0 1 1 1v13a1 1 0 0 1-1 1H5a1 1 0 0 1-1-1V6a1 1 0 0 1 1-1z', 'M4 10h16', 'M8 3v4', 'M16 3v4'];
const IMPRIMANTE = [
  'M7 9V3h10v6',
  'M7 17H5a2 2 0 0 1-2-2v-4a2 2 0 0 1 2-2h14a2 2 0 0 1 2 2v4a2 2 0 0 1-2 2h-2',
  'M7 14h10v7H7z',
];

const TRACES = {
  coche: ['M5 12.5l4.5 4.5L19 7.5'],
  'chevron-droite': ['M9 5l7 7-7 7'],
  plus: ['M12 5v14', 'M5 12h14'],
  facture: ['M6 3h12v18l-3-2-3 2-3-2-3 2z', 'M9 8h6', 'M9 12h6', 'M9 16h3'],
  accueil: ['M3.5 11.5L12 4l8.5 7.5', 'M6 9.5V20h12V9.5', 'M10 20v-5h4v5'],
  cloche: ['M6 16v-5a6 6 0 0 1 12 0v5l1.5 2h-15z', 'M10 21h4'],
  'sans-reseau': ['M2 9a14.5 14.5 0 0 1 20 0', 'M5 12.5a10 10 0 0 1 14 0', 'M8.5 16a5 5 0 0 1 7 0', 'M12 19.5h.01', 'M3 3l18 18'],
  loupe: [rond(11, 11, 6.5), 'M16 16l4.5 4.5'],
  clients: [rond(9, 8, 3.5), 'M3 20a6 6 0 0 1 12 0', rond(17, 9, 2.5), 'M16.5 14a4.5 4.5 0 0 1 4.5 5'],
  camion: ['M2 6h11v10H2z', 'M13 9h4l3.5 4v3H13', rond(6, 18, 2), rond(16.5, 18, 2)],
  situations: ['M4 4v16h16', 'M8.5 16v-5', 'M12.5 16V8', 'M16.5 16v-3'],
  sommiers: [
    'M5 6a7 2.5 0 1 0 14 0a7 2.5 0 1 0-14 0',
    'M5 6v12a7 2.5 0 0 0 14 0V6',
    'M5 12a7 2.5 0 0 0 14 0',
  ],
  alerte: ['M12 3.5l9.5 16.5h-19z', 'M12 9.5v5', 'M12 17.5h.01'],
  'bon-commande': ['M8.5 3.5h7v3h-7z', 'M8.5 5H6v16h12V5h-2.5', 'M9 11h6', 'M9 15h4'],
  reglement: ['M3 6h18v12H3z', rond(12, 12, 2.5), 'M6.5 12h.01', 'M17.5 12h.01'],
  'facture-controlee': [...FEUILLE, 'M9 14l2 2 4-4'],
  'bon-livraison': [...FEUILLE, 'M12 10c-1.5 2-2.5 3.2-2.5 4.5a2.5 2.5 0 0 0 5 0c0-1.3-1-2.5-2.5-4.5z'],
  apporteur: [rond(10, 8, 3.5), 'M3.5 20a6.5 6.5 0 0 1 13 0', 'M16.5 8h5', 'M19 5.5v5'],
  reglages: ['M4 6h10', 'M18 6h2', 'M4 12h4', 'M12 12h8', 'M4 18h12', rond(16, 6, 2), rond(10, 12, 2), rond(18, 18, 2)],
  importer: ['M12 4v11', 'M7.5 10.5L12 15l4.5-4.5', 'M4 15v5h16v-5'],
  charges: ['M4 7h14a2 2 0 0 1 2 2v9a2 2 0 0 1-2 2H4z', 'M4 7l11-3v3', 'M16 13.5h.01'],
  receptions: ['M3 13l3-8h12l3 8v6H3z', 'M3 13h5l1 2h6l1-2h5'],
  perequation: [
    'M12 4v16',
    'M8 20h8',
    'M5 7h14',
    'M5 7l-2.5 6a2.5 2.5 0 0 0 5 0z',
    'M19 7l-2.5 6a2.5 2.5 0 0 0 5 0z',
  ],
  referentiels: ['M5 4h11a3 3 0 0 1 3 3v13H8a3 3 0 0 1-3-3z', 'M5 17a3 3 0 0 1 3-3h11'],
  horloge: [rond(12, 12, 8.5), 'M12 7.5V12l3 2'],
  reseau: ['M2 9a14.5 14.5 0 0 1 20 0', 'M5 12.5a10 10 0 0 1 14 0', 'M8.5 16a5 5 0 0 1 7 0', 'M12 19.5h.01'],
  'chevron-gauche': ['M15 5l-7 7 7 7'],
  'chevron-bas': ['M5 9l7 7 7-7'],
  'camion-route': ['M7 6h9v10H7z', 'M16 9h3l2.5 3.5V16H16', rond(10, 18, 1.8), rond(18, 18, 1.8), 'M2 9h3', 'M1.5 12.5h3.5'],
  info: [rond(12, 12, 8.5), 'M12 11v5', 'M12 8h.01'],
  citerne: ['M7 5h10a4 4 0 0 1 0 8H7a4 4 0 0 1 0-8z', 'M4 13v3h16v-3', rond(7.5, 18.5, 2), rond(16.5, 18.5, 2)],
  personne: [rond(12, 8, 4), 'M4.5 20.5a7.5 7.5 0 0 1 15 0'],
  frais: [
    'M3 6.5a5.5 2.5 0 1 0 11 0a5.5 2.5 0 1 0-11 0',
    'M3 6.5v5c0 1.4 2.5 2.5 5.5 2.5',
    'M14 6.5v3',
    rond(15.5, 15.5, 5),
  ],
  imprimante: IMPRIMANTE,
  attention: [rond(12, 12, 8.5), 'M12 7.5v5.5', 'M12 16.5h.01'],
  'fleche-droite': ['M4 12h16', 'M14 6l6 6-6 6'],
  'crayon-trait': ['M14.5 4.5l3 3L8 17H5v-3z', 'M12.5 6.5l3 3', 'M13 20h7'],
  croix: ['M6 6l12 12', 'M18 6L6 18'],
  calendrier: CALENDRIER,
  cadenas: ['M6 11h12v9H6z', 'M8 11V8a4 4 0 0 1 8 0v3', 'M12 14.5v2'],
  crayon: ['M15 4l5 5L9 20H4v-5z', 'M12.5 6.5l5 5'],
  document: [...FEUILLE, 'M9 12h6', 'M9 16h6'],
  'fleche-bas': ['M12 4v16', 'M6 14l6 6 6-6'],
  couches: ['M12 3.5l9 4.5-9 4.5-9-4.5z', 'M3 12.5l9 4.5 9-4.5', 'M3 16.5l9 4.5 9-4.5'],
  tri: ['M7 4v16', 'M3.5 16.5L7 20l3.5-3.5', 'M17 20V4', 'M13.5 7.5L17 4l3.5 3.5'],
  deconnexion: ['M10 4H5v16h5', 'M15 8l4 4-4 4', 'M19 12H9'],
  'fleche-haut': ['M12 20V4', 'M6 10l6-6 6 6'],
  bateau: ['M3 14h18l-2.5 5h-13z', 'M7 14V9h8v5', 'M11 9V5h3'],
  jauge: ['M3.5 17a8.5 8.5 0 0 1 17 0', 'M12 17l4-4.5', 'M6.5 11.5l1 1', 'M12 8.5V10'],
  'moins-rond': [rond(12, 12, 8.5), 'M8 12h8'],
  'imprimante-barree': [...IMPRIMANTE, 'M3 3l18 18'],
  'calendrier-coche': [...CALENDRIER, 'M9 15l2 2 4-4'],
  station: [
    'M5 20V5a1 1 0 0 1 1-1h7a1 1 0 0 1 1 1v15',
    'M3.5 20h12',
    'M7.5 8h4',
    'M14 10h2a2 2 0 0 1 2 2v4a1.5 1.5 0 0 0 3 0V9l-2.5-2.5',
  ],
  'fleche-gauche': ['M20 12H4', 'M10 6l-6 6 6 6'],
  'document-plus': [...FEUILLE, 'M12 11v6', 'M9 14h6'],
  moins: ['M5 12h14'],
  copier: ['M15 6V4H4v11h2', 'M9 9h11v11H9z'],
  comparer: ['M4 8h14', 'M14 4l4 4-4 4', 'M20 16H6', 'M10 12l-4 4 4 4'],
  telephone: ['M5 4h3.5l1.5 4-2 1.5a11 11 0 0 0 6.5 6.5l1.5-2 4 1.5V19a2 2 0 0 1-2 2A16 16 0 0 1 3 6a2 2 0 0 1 2-2z'],
  menu: ['M4 6h16', 'M4 12h16', 'M4 18h16'],
} satisfies Record<string, readonly string[]>;

export type NomIcone = keyof typeof TRACES;

/** Every icon name, in the table's order. */
export const NOMS_D_ICONES = Object.keys(TRACES) as NomIcone[];

export const tracesDe = (nom: NomIcone): readonly string[] => TRACES[nom];
