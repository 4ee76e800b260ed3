// The gestures' own sentences, when what they need is missing from this device.
export const COMMANDE_INTROUVABLE = "Ce bon de commande est introuvable sur cet appareil.";
export const FICHE_OU_REFERENTIEL_MANQUANT = "Il manque une fiche ou un référentiel sur cet appareil pour créer ce bon de livraison.";
export const BON_INTROUVABLE = "Ce bon de livraison est introuvable sur cet appareil.";
