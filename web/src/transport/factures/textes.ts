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
