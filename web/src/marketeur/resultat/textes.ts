// The words of the result screen.

export const RESULTAT = "Résultat";
export const PHRASE_DU_RESULTAT = "Le résultat de vos bons de livraison, mois par mois et opération par opération, moins vos charges.";
export const RESULTAT_PAR_MOIS = "Résultat par mois";
export const LE_RESULTAT_DES_BONS_DU_MOIS = "Le résultat des bons de livraison du mois, moins les charges du mois";
export const MOIS = "Mois";
export const BONS_DE_LIVRAISON = "Bons de livraison";
export const LITRES = "Litres";
export const RESULTAT_DES_BONS = "Résultat des bons de livraison";
export const CHARGES = "Charges";
export const RESULTAT_DU_MOIS = "Résultat du mois";
export const RESULTAT_PAR_OPERATION = "Résultat par opération";
export const UNE_OPERATION = "Une opération, c'est un bon de livraison";
export const CHERCHER_UNE_OPERATION = "Chercher une opération";
export const N_CLIENT_DESTINATION = "N°, client, destination";
export const PLUS_RECENT = "Plus récent d'abord";
export const PLUS_ANCIEN = "Plus ancien d'abord";
export const BON_DE_LIVRAISON = "Bon de livraison";
export const CLIENT_ET_DESTINATION = "Client et destination";
export const VENTE = "Vente";
export const ACHAT = "Achat";
export const PEREQUATION = "Péréquation";
export const CHARGES_DE_LA_LIVRAISON = "Charges de la livraison";
export const RESULTAT_NET = "Résultat net";
export const PREVU = "Prévu";
