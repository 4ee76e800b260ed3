// The order card's own sentences and words, shown as they are; {…} marks what the card fills in. Those the
// order form shows too come from its list.

export {
  BONS_DE_COMMANDE,
  MODIFIER,
  NOUVEAU_BON_DE_LIVRAISON as NOUVEAU_BON,
  CLIENT,
  STATION,
  DESTINATION,
  TARIF,
  BONNE_ZONE,
  HORS_BONNE_ZONE,
  PRIX_DU_JOUR,
  GNF_LE_LITRE as PRIX_LE_LITRE,
  PROPRIETAIRE_OU_GERANT,
  TRANSPORTEUR,
  PRODUIT,
  QUANTITE,
  RECU_LE,
  PAS_ENREGISTRE as COMMANDE_PAS_ENREGISTREE,
} from './textes';
export const LE_BON_DE_COMMANDE = 'Le bon de commande';
export const LIVRAISON_DU_BON_DE_COMMANDE = 'Livraison du bon de commande';
export const LA_DEMANDE = 'La demande';
export const NUMERO_A_VENIR_EN_TITRE = 'Numéro à venir';
export const BON_DE_COMMANDE = 'Bon de commande';
export const PLUSIEURS_BONS = 'Plusieurs bons de livraison';
export const LIGNE_DE_TETE = 'Reçu le {date} · {client} · {litres} {du produit} pour {destination}';
export const SUITE_TRANSPORTEUR = ' · {transporteur}';
export const PRODUIT_ET_QUANTITE = 'Produit et quantité';
export const LITRES_DU_PRODUIT = '{litres} {du produit}';
export const OUVRIR_LA_FICHE_DU_CLIENT = 'Ouvrir la fiche du client';
export const VOIR_LES_SOMMIERS = 'Voir les sommiers';
export const OUVRIR_LE_BON = 'Ouvrir le bon de livraison {numéro}';
export const CE_QUE_LE_CLIENT_DEMANDE = 'Ce que le client demande : chaque bon de livraison en reprendra les champs.';
export const DESTINATION_DANS_LA_GRILLE = 'Destination, dans la grille';
export const QUALITE_ET_TELEPHONE = '{qualité} · {téléphone}';
export const SAISI_PAR = 'Saisi par {nom}';
export const POINT_MEDIAN = ' · ';
export const BONS_ISSUS = 'Bons de livraison issus de ce bon de commande';
export const UN_BON_PAR_SOMMIER = "Un bon de livraison par sommier ; chaque bon de livraison garde son sommier jusqu'au bon de retour.";
export const CHAQUE_BON_GARDE_SON_SOMMIER = "Chaque bon de livraison garde son sommier, du dépôt jusqu'au bon de retour.";
export const AUCUN_BON = 'Aucun bon de livraison.';
export const UN_SEUL_BON_SUFFIT = "Aucun bon de livraison pour l'instant. Le sommier {code} a {solde} : un seul bon de livraison suffit.";
export const AUCUN_SOMMIER_N_A_DE_SOLDE_POUR_L_INSTANT = "Aucun bon de livraison pour l'instant. Aucun sommier {du produit} n'a de solde.";
export const BON_DE_LIVRAISON = 'Bon de livraison';
export const SOMMIER = 'Sommier';
export const BATEAU_ET = '{bateau} · ';
export const RECEPTION_DU_BATEAU = 'Réception {bateau}';
export const A_CHOISIR = 'à choisir';
export const LITRES = 'Litres';
export const ETAT = 'État';
export const TOTAL_DU_BON_DE_COMMANDE = 'Total du bon de commande';
export const BONS_ET_SOMMIERS = '{n} bons de livraison, {m} sommier(s)';
export const COMMANDE = 'Commandé';
export const DEJA_EN_BONS = 'Déjà en bons de livraison';
export const EN_BONS = 'En bons de livraison';
export const AUCUN_BON_MINUSCULE = 'aucun bon de livraison';
export const RESTE_A_LIVRER = 'Reste à livrer';
export const AUCUN_POUR_L_INSTANT = "Aucun pour l'instant";
export const NUMERO_ANNULE = '{numéro} annulé';
export const CHAQUE_BON_S_AJOUTE_ICI = "Chaque bon de livraison créé depuis ce bon de commande s'ajoute ici, avec son sommier.";
export const ANNULE_LE = 'Bon de commande annulé le {jour/mois} à {heure}';
export const SUITE_MOTIF = ' : {motif}';
export const CLOS_LE = 'Reste clos le {jour/mois} à {heure}';
export const LE_CLIENT_RENONCE = "Le client renonce : le bon de commande s'annule, son numéro reste.";
export const LE_CLIENT_NE_VEUT_PLUS_LE_RESTE = 'Le client ne veut plus le reste : il se clôt, les bons émis restent.';
export const ANNULER_LE_BON_DE_COMMANDE = 'Annuler le bon de commande';
export const CLORE_LE_RESTE = 'Clore le reste';
export const ANNULER_LA_QUESTION = 'Annuler le bon de commande {commande} ?';
export const ANNULER_L_EXPLICATION = "Aucun bon de livraison n'en est sorti : il ne sera plus à traiter. Son numéro reste dans la suite, marqué « annulé ».";
export const CLORE_LA_QUESTION = 'Clore le reste du bon de commande {commande} ?';
export const CLORE_L_EXPLICATION = 'Les {reste} qui restent ne seront pas livrés ; les bons de livraison déjà émis ne changent pas.';
export const GARDER_LE_BON_DE_COMMANDE = 'Garder le bon de commande';
export const MOTIF_D_ANNULATION_MANQUANT = 'Dites pourquoi le bon de commande est annulé.';
export const MOTIF_DE_CLOTURE_MANQUANT = "Dites pourquoi le reste n'est pas livré.";
export const RANG_DU_BON = '{ordinal} bon de livraison';
export const LE_SOMMIER_DU_BON = 'Le sommier du {rang en lettres} bon de livraison';
export const UN_BON_UN_SOMMIER = "Un bon de livraison puise dans un seul sommier, celui que vous choisissez : la SGP s'y tient.";
export const GROUPE_DE_LA_RECEPTION = 'Réception {bateau} · arrivée le {date} · {n sommier(s)} {du produit}';
export const AUCUN_SOMMIER_N_A_DE_SOLDE = "Aucun sommier {du produit} n'a de solde.";
export const CHOISIR_LE_SOMMIER = 'Choisir le sommier {code}';
export const SOMMIER_EPUISE = 'Sommier {code}, épuisé';
export const ECART_AVEC_LA_SGP = 'Écart avec la SGP';
export const REFERENCE_SGP = 'réf. SGP {référence}';
export const DE_PLUS_CHEZ_VOUS = '{n} L de plus chez vous';
export const DE_MOINS_CHEZ_VOUS = '{n} L de moins chez vous';
export const SOLDE = 'Solde';
export const LITRES_DE_CE_BON = 'Litres de ce bon de livraison';
export const CHAMP_LITRES = 'Litres du {ordinal} bon de livraison, pris dans le sommier {code}';
export const TOUT_LE_RESTE = 'tout le reste du bon de commande';
export const TOUT_LE_SOLDE = 'tout le solde';
export const SOMMIER_ET_LITRES = 'Sommier {code} · {litres}';
export const SOMMIER_A_CHOISIR = 'Sommier à choisir';
export const RESTE_APRES_CE_BON = 'Reste à livrer après ce bon de livraison';
export const ENSUITE = 'Ensuite';
export const LE_SUIVANT_SE_CHOISIRA = 'Le sommier du bon de livraison suivant se choisira une fois ce {ordinal} bon de livraison créé. Seuls les sommiers {du produit} sont listés : le bon de commande est {du produit}.';
export const RANG_CODE_LITRES = '{Rang capitalisé} : {code} · {litres}';
export const NOUVEAU_BON_SUR_LE_SOMMIER = 'Nouveau bon de livraison sur le sommier {code}';
export const SANS_RESEAU_EMETTEUR = "Vous pouvez quand même tirer les bons de livraison de ce bon de commande : ils s'impriment et partiront quand le réseau reviendra.";
export const SANS_RESEAU_AILLEURS = 'Vous pouvez quand même préparer les bons de livraison de ce bon de commande : ils partiront quand le réseau reviendra, puis le poste du bureau les imprimera.';
export const CHOISISSEZ_LE_SOMMIER = 'Choisissez le sommier du {ordinal} bon de livraison.';
export const BON_PAS_CREE = "Le bon de livraison n'a pas pu être créé sur cet appareil. Réessayez.";
export const LES_SOMMIERS_APRES = 'Les sommiers après ces {nombre en lettres} bons de livraison';
export const CE_QUE_CHAQUE_BON_A_PRIS = '{réceptions} : ce que chaque bon de livraison a pris dans son sommier.';
export const RECEPTION_ARRIVEE_LE = 'Réception {bateau}, arrivée le {date}';
export const RECEPTIONS = 'Réceptions {a}, {b} et {c}';
export const AVANT_LE_BON_DE_COMMANDE = 'Avant le bon de commande';
export const ET = ' et ';
export const PRIS = 'Pris';
export const RESTE = 'Reste';
export const EPUISE = 'épuisé';
export const CES_SOLDES_SE_COMPARENT = 'Ces soldes se comparent à la situation que la SGP envoie par courriel, sommier par sommier.';
export const COMPARER_AVEC_LA_SGP = 'Comparer avec la situation de la SGP';
export const LISTE_DES_COMMANDES = 'bons de commande';
