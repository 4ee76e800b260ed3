// The sentences of the delivery-note path: its steps, its header and step 1.
export const BONS_DE_LIVRAISON = "Bons de livraison";
export const NOUVEAU_BON = "Nouveau bon de livraison";
export const NUMERO_A_VENIR = "Numéro à venir";
export const NUMERO_PREVU = "Numéro prévu";
export const NUMERO_RESERVE = "Numéro réservé";

export const ETAPES_DU_BON = "Étapes du bon de livraison";
export const ETAPE_COMPLETER = "Compléter le bon de livraison";
export const ETAPE_SOMMIER = "Choisir le sommier";
export const ETAPE_IMPRIMER = "Vérifier et imprimer";
export const ETAPE_VERIFIER = "Vérifier le bon de livraison";

export const ANNULER_LE_BON = "Annuler le bon de livraison";
export const ANNULER_LE_BON_NUMERO = "Annuler le bon de livraison {numéro} ?";
export const ANNULER_EXPLICATION = "Ce bon de livraison n'avancera plus. Son numéro reste dans la suite, marqué « annulé ».";
export const ANNULER_SOMMIER = " Les {litres} L reviennent au solde du sommier {code}.";
export const GARDER_LE_BON = "Garder le bon de livraison";
export const ANNULATION_ECHOUEE = "Le bon de livraison n'a pas pu être annulé sur cet appareil. Réessayez.";
