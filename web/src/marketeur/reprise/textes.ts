// The take-over screen's own sentences.
export const TITRE = 'Reprise des données';
export const REGLAGES = 'Réglages';
export const EN_LIGNE_SEULEMENT = 'En ligne seulement';
export const ETAPES = ['Choisir le fichier', 'Faire correspondre les colonnes', 'Vérifier et importer'] as const;
export const CHAPEAU =
  'Reprenez vos fichiers Excel : bons de livraison, factures reçues, clients, transporteurs. Le logiciel lit le fichier, vous vérifiez, puis vous importez.';
export const SANS_RESEAU = "L'import demande le réseau : préparez le fichier et les colonnes, il attendra la connexion.";

// Reading the file
export const ANCIEN_XLS =
  "« {nom} » est un classeur Excel d'avant 2007 (.xls) : dans Excel, enregistrez-le au format .xlsx (Fichier, Enregistrer sous), puis choisissez-le de nouveau.";
export const ILLISIBLE = '« {nom} » ne se lit pas : {raison} Enregistrez-le de nouveau dans Excel, puis choisissez-le.';
export const PEUT_ETRE_ABIME = 'le classeur est peut-être abîmé.';
export const SANS_LIGNE =
  "« {nom} » n'a pas de ligne à reprendre : les titres des colonnes sont en ligne 1, les données dessous.";
export const PLUSIEURS_FEUILLES = 'Ce classeur a {n} feuilles : laquelle reprendre ?';

// 1. The file
export const LE_FICHIER = 'Le fichier';
export const UN_FICHIER_PAR_SORTE = 'Un fichier Excel par sorte de données';
export const LIGNES_DU_FICHIER = '{n} lignes, les titres des colonnes en ligne 1';
export const BONS_DE_A = ' · bons {min} à {max}';
export const AUCUN_FICHIER = 'Aucun fichier choisi';
export const QUEL_FICHIER = 'Un classeur Excel (.xlsx) ou un fichier CSV, les titres des colonnes en ligne 1.';
export const CHOISIR_UN_FICHIER = 'Choisir un fichier';
export const CHOISIR_UN_AUTRE_FICHIER = 'Choisir un autre fichier';

// 2. The columns
export const LA_CORRESPONDANCE = 'La correspondance des colonnes';
export const COLONNE_DU_FICHIER = 'Colonne du fichier';
export const EXEMPLE_EN_LIGNE_2 = ', exemple en ligne 2';
export const CHAMP_DU_LOGICIEL = 'Champ du logiciel';
export const ETAT = 'État';
export const IL_MANQUE = 'Il manque {champs} : choisissez la colonne du fichier qui le porte.';
export const SANS_SOMMIER =
  "Le sommier n'est pas dans ce fichier : les bons de livraison repris servent à l'historique et comptent dans la péréquation ; ils ne changent pas le solde des sommiers et ne comptent pas dans les relevés de ceux qui rapportent l'affaire.";

// The names
export const FAIRE_CORRESPONDRE_LES_NOMS = 'Faire correspondre les noms';
export const UN_NOM_SUR_AUCUNE_FICHE = "{n} nom du fichier n'est sur aucune fiche";
export const NOMS_SUR_AUCUNE_FICHE = '{n} noms du fichier ne sont sur aucune fiche';
export const CHOISISSEZ_LA_FICHE = ' : choisissez la fiche de chacun, ou créez-la.';
export const NOM_DANS_LE_FICHIER = 'Nom dans le fichier';
export const FICHE_DANS_AMBRELUNE = 'Fiche dans Ambrelune';
export const CLIENT = 'Client';
export const TRANSPORTEUR = 'Transporteur';
export const UNE_LIGNE = ' · {n} ligne, la première en ligne {l}';
export const DES_LIGNES = ' · {n} lignes, la première en ligne {l}';
export const A_CHOISIR = 'À choisir';
export const CREER_LA_FICHE_EXPLIQUE =
  '« Créer la fiche » crée un client et sa station, à la destination de sa première ligne, ou un transporteur.';

// 3. The report
export const LE_COMPTE_RENDU = 'Le compte rendu';
export const CE_QUE_LA_LECTURE_A_DONNE = 'Ce que la lecture du fichier a donné';
export const LUES = 'Lues';
export const LIGNES = 'lignes';
export const PRETES = 'Prêtes';
export const A_REPRENDRE = 'à reprendre';
export const REFUSEES = 'Refusées';
export const A_CORRIGER = 'à corriger';
export const LIGNES_REFUSEES = 'Lignes refusées, avec la raison';
export const LIGNE_REFERENCE = 'Ligne {n} · {reference}';
export const DOUBLON = 'Même';
export const NE_BLOQUE_PAS = 'Une ligne refusée ne bloque pas les autres.';
export const GARDENT_LEUR_NUMERO = ' Les bons de livraison repris gardent leur numéro.';

// The note imports
export const BONS_REPRIS = 'Bons de livraison repris';
export const S_ANNULE_TANT_QUE = "Une reprise s'annule tant qu'aucun de ses bons de livraison n'est sur une facture.";
export const UN_BON_REPRIS_LE = '{n} bon de livraison repris le {date}';
export const BONS_REPRIS_LE = '{n} bons de livraison repris le {date}';
export const A_DERNIER = ' à {dernier}';
export const CITEE = ' · un de ses bons de livraison est sur une facture : elle ne s\'annule plus';
export const ANNULER_CETTE_REPRISE = 'Annuler cette reprise';
export const GARDER_LA_REPRISE = 'Garder la reprise';
export const ANNULER_LA_REPRISE_D_UN = 'Annuler la reprise de {n} bon de livraison ?';
export const ANNULER_LA_REPRISE_DES = 'Annuler la reprise de {n} bons de livraison ?';
export const LES_BONS = 'Les bons de livraison {premier}';
export const QUITTENT_AMBRELUNE =
  ', repris le {date}, quittent Ambrelune ; les fiches créées pour eux restent. Vous pourrez reprendre le fichier corrigé.';
export const ANNULATION_IMPOSSIBLE = "La reprise n'a pas pu être annulée sur cet appareil.";

// The import
export const UNE_LIGNE_REPRISE = '{n} ligne reprise';
export const LIGNES_REPRISES = '{n} lignes reprises';
export const DANS_AMBRELUNE = ' dans Ambrelune';
export const UNE_REFUSEE = ', {n} refusée par les règles : ';
export const DES_REFUSEES = ', {n} refusées par les règles : ';
export const LIGNE_RAISON = 'ligne {l}, {raison}';
export const IMPORT_IMPOSSIBLE = "L'import n'a pas pu s'écrire sur cet appareil.";

// The bar
export const QUITTER = 'Quitter la reprise';
export const IMPORT_POSSIBLE = "En ligne : l'import peut partir";
export const RESTENT_PRETS = 'Le fichier et les colonnes restent prêts.';
export const IL_FAUT_LE_RESEAU = 'Importer : il faut le réseau';
export const CREER_LA_FICHE = 'Créer la fiche';
