// The words of the new invoice, the invoice card and its printed sheet that hold no figure.
export const REGLEMENTS_DES_CLIENTS = 'Règlements des clients';
export const NOUVELLE_FACTURE = 'Nouvelle facture';
export const CHAPO_NOUVELLE_FACTURE =
  "Les bons de livraison d'un client qui ne sont pas encore facturés : ceux d'un bon de commande, ou ceux d'un mois.";
export const CLIENT = 'Client';
export const CHOISIR_LE_CLIENT = 'Choisir le client';
export const AUCUN_BON_A_FACTURER = 'Aucun bon de livraison à facturer';
export const AUCUN_CLIENT_NE_CORRESPOND = 'Aucun client ne correspond.';
export const DATEE_DU = 'Datée du';
export const SES_BONS_A_FACTURER = 'Ses bons de livraison à facturer';
export const AUCUN_BON_POUR_CE_CLIENT = 'Aucun bon de livraison imprimé à facturer pour ce client.';
export const ENREGISTRER_LA_FACTURE = 'Enregistrer la facture';
export const NUMERO_DU_SERVEUR = "Le numéro de la facture vient du serveur : elle s'imprime une fois numérotée.";
export const COCHEZ_UN_BON = 'Cochez au moins un bon de livraison.';
export const DATE_ILLISIBLE = 'Écrivez la date comme 06/11/2026.';
export const PAS_ENREGISTREE = "La facture n'a pas pu être enregistrée sur cet appareil. Réessayez.";

export const FACTURE = 'Facture';
export const FACTURE_INTROUVABLE = 'Facture introuvable';
export const PAS_SUR_CET_APPAREIL = "Cette facture n'est pas sur cet appareil.";
export const ANNULER_LA_FACTURE = 'Annuler la facture';
export const IMPRIMER = 'Imprimer';
export const NOTER_UN_REGLEMENT = 'Noter un règlement';
export const SES_BONS = 'Ses bons de livraison';
export const BON_DE_LIVRAISON = 'Bon de livraison';
export const STATION = 'Station';
export const PRODUIT = 'Produit';
export const LITRES = 'Litres';
export const PRIX_DU_LITRE = 'Prix du litre';
export const MONTANT = 'Montant';
export const TOTAL = 'Total';
export const SES_REGLEMENTS = 'Ses règlements';
export const EXPLICATION_ANNULER =
  'Ses bons de livraison se facturent de nouveau ; la facture reste, marquée « annulée », avec son motif.';
export const GARDER_LA_FACTURE = 'Garder la facture';
export const MOTIF_MANQUANT = 'Dites pourquoi la facture est annulée.';
export const EXEMPLE_DE_MOTIF = 'mauvais bons de livraison, mauvaise date';
export const PAS_ANNULEE = "La facture n'a pas pu être annulée sur cet appareil. Réessayez.";
export const RETOUR = 'règlements des clients';

export const LES_BONS_DE_LA_FACTURE = 'Les bons de livraison de la facture';
export const TOTAL_DE_LA_FACTURE = 'Total de la facture';
export const SIGNATURE_ET_CACHET = 'Signature et cachet';
