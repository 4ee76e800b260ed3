// The words of the panel beside a supply file's card, as the business writes them.

// The panel beside the card.
export const LA_FACTURE_DE_LA_SONAP = 'La facture de la SONAP';
export const FACTURE = 'Facture';
export const PAS_ENCORE_SAISIE = 'pas encore saisie';
export const MONTANT_DE_LA_FACTURE = 'Montant';
export const N_GNF = '{n} GNF';
export const RIEN = '·';
export const ATTENDU_SANS_VALEUR = 'Attendu';
export const LITRES_DES_SOMMIERS = 'litres des sommiers × {francs par litre}';
export const ECHEANCE = 'Échéance';
export const PAYEE_LE = 'payée le {date}';
export const ECHEANCE_LE = 'échéance le {date}';
export const DANS = ', dans {n jour(s)}';
export const PAYEE_EN_PARTIE = ', payée en partie, reste {n}';
export const SES_AUTRES_FACTURES = 'Ses autres factures';
export const AUTRE_FACTURE = '{émetteur} · {numéro} · {montant} GNF · ';
export const RESTE = 'reste {n}';
export const A_PAYER = 'à payer';
export const VOIR_LES_FACTURES = 'Voir les factures reçues';
export const LA_SAISIE_DE_L_ARRIVEE = 'La saisie de l\'arrivée';
export const POURQUOI_CE_DOSSIER_PRESSE = 'Pourquoi ce dossier presse';
export const PLUS_QUE_UN = '{Le produit} n\'a plus que {litres} en sommier (le {code})';
export const PLUS_QUE = '{Le produit} n\'a plus que {litres} en {n} sommiers';
export const PAS_SERVIE = '. Un bon de commande {du produit} de plus de {litres} ne peut pas être servie avant cette réception.';
export const LE_DOSSIER_NOMME = 'Le dossier {nom}';
export const LE_DOSSIER_EN_COURS = 'Le dossier {produit} en cours';
export const LES_AUTRES_DOSSIERS = 'Les autres dossiers ouverts';
export const PLUSIEURS_A_LA_FOIS = 'Plusieurs à la fois, comme au dépôt';
export const DEMANDEES_VALIDATION_ATTENDUE = '{t} t demandées, validation attendue';
export const VALIDEES_PROFORMA_ATTENDUE = '{t} t validées, proforma attendue';
export const T_VALIDEES = '{t} t validées';
export const DE_MOIS = ', de {mois}';
export const RESTE_LITRES = ', reste {litres}';
export const ECART_SGP = ', écart SGP';
export const AUCUN_AUTRE = 'Aucun autre dossier ouvert.';
