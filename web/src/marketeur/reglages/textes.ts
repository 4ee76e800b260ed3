// The sentences the settings screens share.
export const REGLAGES_ENREGISTRES = "Réglages enregistrés.";
export const LES_REGLAGES_N_ONT_PAS_PU = "Les réglages n'ont pas pu être enregistrés sur cet appareil. Réessayez.";
