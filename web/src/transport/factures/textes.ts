// The invoice screens' fixed words; every sentence with a figure, a number or a name comes from the domain.
export const FACTURES = 'Factures';
export const NOUVELLE_FACTURE = 'Nouvelle facture';
export const MARKETEUR = 'Marketeur';
export const NUMERO = 'Numéro';
export const DATEE_DU = 'Datée du';
export const LES_BONS_A_FACTURER = 'Les bons de livraison livrés et signés, pas encore facturés';
export const AUCUN_A_FACTURER = 'Aucun bon de livraison livré et signé à facturer pour le moment.';
export const LES_AUTRES_BONS_DE = 'Les autres bons de livraison de {nom}';
export const AUCUN_AUTRE = 'Aucun autre bon de livraison en cours chez ce marketeur.';
export const SEUL_UN_BON_SIGNE = 'Seul un bon de livraison livré et signé se facture, et sur une seule facture.';
export const LE_MONTANT = 'Le montant, calculé seul';
export const COCHEZ_POUR_VOIR = 'Cochez un bon de livraison pour voir le montant.';
export const RETOUR_FACTURES = 'Retour : factures';
export const CREER_ET_IMPRIMER_MOT = 'créer et imprimer';
export const CREER_ET_IMPRIMER_LA_FACTURE = 'Créer et imprimer la facture {numero}';
export const CREER_ET_IMPRIMER = 'Créer et imprimer';
export const REVENIR_A_LA_FACTURE = 'Revenir à la facture';
export const CHOISISSEZ_LE_MARKETEUR = 'Choisissez le marketeur à qui la facture est faite.';
export const COCHEZ_AU_MOINS_UN = 'Cochez au moins un bon de livraison à facturer.';
/** The card's address parameter asking to print once the invoice is numbered. */
export const PARAMETRE_IMPRIMER = 'imprimer';
export const NUMERO_A_VENIR = 'Numéro à venir';
export const S_IMPRIME_NUMEROTEE = "La facture s'imprime une fois numérotée : son numéro arrive avec le réseau.";
export const IMPRIMER_LA_FACTURE = 'Imprimer la facture';
export const LES_BONS_DE_LA_FACTURE = 'Les bons de livraison de la facture';
export const LITRES_FOIS_TARIF = 'Litres du bon de livraison × tarif de la destination, comme le contrôle le marketeur';
export const LE_CALCUL = 'Le calcul';
export const TOUTES_MES_FACTURES = 'Toutes mes factures';
export const ANNULER_LA_FACTURE = 'Annuler la facture';
export const GARDER_LA_FACTURE = 'Garder la facture';
export const SES_BONS_REDEVIENNENT =
  'Ses bons de livraison redeviennent à facturer ; la facture reste dans la liste avec son numéro, marquée « annulée », avec son motif. Une facture corrigée prendra le numéro suivant.';
export const POURQUOI_ANNULEE = 'Dites pourquoi la facture est annulée.';
export const EXEMPLE_D_ANNULATION = 'mauvais bons de livraison, mauvaise date';
export const PAS_ANNULEE = "La facture n'a pas pu être annulée sur cet appareil. Réessayez.";
export const REMISE_LE = 'Remise le';
export const NOTER = 'Noter';
