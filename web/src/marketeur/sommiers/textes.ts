// The sommier screens' fixed words.
export const SOMMIERS = 'Sommiers';
export const PHRASE = "Ce que la SGP vous a attribué, bateau par bateau puis produit par produit, et ce qu'il en reste.";
export const COMPARER = 'Comparer avec la situation de la SGP';
export const NOUVELLE_RECEPTION = 'Nouvelle réception';
export const PAR_RECEPTION = 'Par réception, puis par produit';
export const UN_CLIC = 'Un clic sur un sommier en montre le détail, à droite.';
export const TOUS = 'Tous';
export const PRODUIT = 'Produit';
export const ETAT = 'État';
export const LIBELLES_DES_ETATS = { ouverts: 'Ouverts', epuises: 'Épuisés' } as const;
export const COLONNES = ['Sommier', 'Produit', 'Origine', 'Solde', 'État'] as const;
export const BAS = 'Bas';
export const AUCUN_SOMMIER = 'Aucun sommier à montrer.';
export const OUVRIR_LE_SOMMIER = 'Ouvrir le sommier {code}';
export const UNE_RECEPTION =
  "Une réception, c'est un bateau : un ou plusieurs produits, et pour chaque produit un ou plusieurs sommiers. Chaque bon de livraison puise dans un seul sommier, celui que vous choisissez. La barre montre ce qui reste.";
export const LISTE_DES_SOMMIERS = 'Liste des sommiers';

export const DETAIL_DU_SOMMIER = 'Détail du sommier {code}';
export const LE_DOSSIER = 'Le dossier';
export const VOIR_LA_SITUATION = 'Voir la situation de la SGP';
export const NOTER_L_ECART = "Noter l'écart";
export const FERMER_LE_SOMMIER = 'Fermer le sommier';
export const CORRIGER_LE_SOLDE = 'Corriger le solde';
export const ANNULER = 'Annuler';
export const CE_QUI_EXPLIQUE = "Ce qui explique l'écart";
export const NOUVEAU_SOLDE = 'Nouveau solde';
export const POURQUOI = 'Pourquoi';
export const EXEMPLE_POURQUOI = 'ex. situation de la SGP du 06/11';
export const SOLDE_EN_LITRES = 'Le nouveau solde s\'écrit en litres, zéro ou plus.';
export const RIEN_A_CORRIGER = 'Le solde est déjà celui-là : rien à corriger.';
export const EXPLICATION_FERMER =
  "Son reste sort du solde disponible : aucun bon de livraison n'y puisera plus. Il ne se rouvre pas ; la fermeture reste écrite, avec la date et le motif.";
export const GARDER_OUVERT = 'Garder le sommier ouvert';
export const DITES_POURQUOI = 'Dites pourquoi vous fermez ce sommier.';
export const EXEMPLE_FERMER = 'soldé par la SGP, reste perdu au chargement';
export const FERMETURE_ECHOUEE = "La fermeture n'a pas pu être enregistrée sur cet appareil. Réessayez.";
export const BONS_QUI_ONT_PUISE = 'Les bons de livraison qui ont puisé dedans';
export const TOTAL_PUISE = 'Total puisé';
export const AUCUN_BON = "Aucun bon de livraison n'a encore puisé dans ce sommier.";

export const SITUATION_DE_LA_SGP = 'Situation de la SGP';
export const TITRE_SITUATION = 'Comparer avec la situation de la SGP';
export const PHRASE_SITUATION =
  "La SGP vous envoie sa situation par courriel. Recopiez son solde pour chaque sommier : Ambrelune calcule l'écart avec le vôtre.";
export const DATE_DE_LA_SITUATION = 'Date de la situation';
export const SEUIL_D_ECART = "Seuil d'écart";
export const PAR_SOMMIER = 'par sommier, réglé dans Réglages';
export const SOMMIERS_OUVERTS_AU = 'Sommiers ouverts au {date}';
export const SOLDES_CHEZ_VOUS =
  'Les soldes « chez vous » sont ceux d\'Ambrelune à la date de la situation, sans les bons de livraison pas encore chargés : la SGP débite au chargement.';
export const AUCUN_OUVERT = "Aucun sommier n'était ouvert à cette date.";
export const COLONNES_SITUATION = ['Sommier', 'Réception', 'Produit', 'Solde chez vous', 'Solde de la SGP', 'Écart', 'État'] as const;
export const SOLDE_SGP_POUR = 'Solde de la SGP pour le sommier {code}';
export const AJOUTER_UNE_LIGNE = 'Ajouter une ligne';
export const AIDE_AJOUTER = 'Pour un sommier que la SGP cite et que la liste n\'a pas : son numéro et son solde.';
export const NUMERO_CITE = 'Numéro du sommier que cite la SGP';
export const NUMERO = 'N°';
export const RETIRER = 'Retirer';
export const ENREGISTRER_LA_SITUATION = 'Enregistrer la situation';
export const REVENIR = 'Revenir à la situation';
