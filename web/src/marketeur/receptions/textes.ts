// The words of the reception zone's entry screens, as the business writes them.

// The request to SONAP.
export const NOUVELLE_DEMANDE = 'Nouvelle demande à la SONAP';
export const RECEPTIONS = 'Réceptions';
export const UN_DOSSIER_PAR_PRODUIT = 'Un dossier par produit demandé : la demande ouvre les dossiers, la SONAP répond ensuite par la quantité validée.';
export const LA_DEMANDE = 'La demande';
export const TONNES_DEMANDEES = 'Tonnes {du produit} demandées';
export const UNE_TONNE_DU_PRODUIT = '1 t {du produit} = {n} L';
export const LITRES_DEMANDES = ' · {litres} L demandés';
export const ENVOYEE_LE = 'Envoyée le';
export const JJ_MM_AAAA = 'jj/mm/aaaa';
export const QUANTITE_DEMANDEE_INVALIDE = 'La quantité demandée est un nombre de tonnes plus grand que zéro, au kilo près.';
export const AUCUN_PRODUIT_DEMANDE = 'Demandez au moins un produit : des tonnes d\'essence ou de gasoil.';
/** The confirmation, one part per product requested, the parts joined as an enumeration. */
export const DEMANDE_ENREGISTREE = 'Demande à la SONAP enregistrée : {parts}.';
export const PART_DEMANDEE = '{t}\u00a0t {du produit}';
export const DEMANDE_PAS_ENREGISTREE = 'La demande n\'a pas pu être enregistrée sur cet appareil. Réessayez.';
export const ENREGISTRER_LA_DEMANDE = 'Enregistrer la demande';

// The ship's arrival.
export const BATEAU = 'Bateau';
export const DEPOT = 'Dépôt';
export const CE_QUE_PORTE_LE_BATEAU = 'Ce que porte le bateau';
export const SANS_DEMANDE_SAISIE = '{Produit}, sans demande saisie';
export const TONNES_VALIDEES = '{tonnes} t validées';
export const PAS_ENCORE_VALIDEE = 'Quantité pas encore validée';
export const SERA_INCOMPLET = 'Le dossier sera incomplet : ses papiers se complètent ensuite.';
export const DEJA_DES_SOMMIERS = 'Ce bateau a déjà des sommiers dans ce dossier.';
export const NOUVEAU_DOSSIER = '{Produit} · nouveau dossier';
export const VALIDEES_EN_LITRES = '{tonnes} t validées = {litres}';
export const GARANTIE_REMISE_LE = 'Garantie remise le {jj/mm}';
export const GARANTIE_PAS_REMISE = 'Garantie pas encore remise';
export const DOSSIER_INCOMPLET = 'Dossier incomplet';
export const AIDE_DE_LA_REFERENCE = 'La référence SGP est celle que la SGP écrit à côté du numéro du sommier, sur sa situation. Elle est facultative : recopiez-la comme la SGP l\'écrit.';
export const PRODUIT = 'Produit';
export const N_SGP = 'N° SGP';
export const REFERENCE_SGP = 'Référence SGP';
export const DATE = 'Date';
export const QUANTITE = 'Quantité';
export const N = 'N°';
export const REF_SGP = 'Réf. SGP';
export const SOMMIER_FIGE = 'Un bon de livraison puise déjà dans ce sommier : ni son numéro ni sa quantité d\'origine ne changent.';
export const NUMERO_SGP_DU = 'Numéro SGP du {sujet}';
export const REFERENCE_SGP_DU = 'Référence SGP du {sujet}';
export const DATE_DU = 'Date du {sujet}';
export const QUANTITE_DU = 'Quantité du {sujet}, en litres';
export const SUJET = '{rang} sommier {du produit}';
/** The first three lines' rank; from the fourth on, the number followed by "e". */
export const RANGS = ['premier', 'deuxième', 'troisième'] as const;
export const RANG_SUIVANT = '{n}e';
export const RETIRER = 'Retirer';
export const RETIRER_LE_SOMMIER = 'Retirer le sommier {code}';
export const AJOUTE = 'ajouté';
export const RETRAIT_FIGE = 'Un bon de livraison puise dans ce sommier : il ne se retire pas.';
export const RETRAIT_ENREGISTRE = 'Un sommier enregistré ne se retire pas : il se ferme depuis la liste des sommiers.';
export const RETRAIT_SEUL = 'Un produit a au moins un sommier : décochez {le produit} plus haut pour ne pas l\'ajouter.';
export const AJOUTER_UN_SOMMIER = 'Ajouter un sommier {du produit}';
export const PRODUIT_RECU = '{Produit} reçue : {litres} · {tonnes} t';
export const AVEC_LES_DEJA_RECUS = 'Avec les {litres} déjà reçus : ';
export const CE_QUE_VOUS_ENREGISTREZ = 'Ce que vous enregistrez';
export const PRODUITS = 'Produits';
export const SOMMIERS_DU_PRODUIT = 'Sommiers {du produit}';
export const PRODUIT_RECUE = '{Produit} reçue';
export const UNE_TONNE = '1 t = {n} L';
export const VALIDEE_DANS_LE_DOSSIER = 'Validée dans le dossier';
export const RIEN = '·';
export const ENSUITE = 'Ensuite, chaque bon de livraison {du produit} puise dans un seul sommier, celui que vous choisirez : {numéros} ou un autre sommier ouvert.';
export const UN_SEUL = 'un seul';
export const COCHEZ = 'Cochez ce que porte le bateau';
export const TOUT_EST_REMPLI = '{n produit(s)}, {n sommier(s)}, tout est rempli';
export const CHAMPS_A_REMPLIR = '{n produit(s)}, {n sommier(s)}, il reste des champs à remplir';
export const NOTER_L_ARRIVEE = 'Noter l\'arrivée et les sommiers';
export const ARRIVEE_NOTEE = 'Arrivée notée : {quoi}.';
export const SOMMIERS_OUVERTS = '{n} sommiers ouverts';
export const UN_SOMMIER_OUVERT = 'un sommier ouvert';
export const SOMMIERS_MIS_A_JOUR = 'les sommiers mis à jour';
export const ARRIVEE_PAS_ENREGISTREE = 'L\'arrivée n\'a pas pu être enregistrée sur cet appareil. Réessayez.';
/** The screen's title and the arrival day's label, which the arrival's entry names so elsewhere. */
export const ARRIVEE_DU_BATEAU = 'Arrivée du bateau';
export const ARRIVE_LE = 'Arrivé le';
