// The words of the new trip form.
export const VOYAGES = 'Voyages';
export const NOUVEAU_VOYAGE = 'Nouveau voyage';
export const CHAPO =
  'Un voyage par bon de livraison : saisissez le bon de livraison de votre marketeur, puis le camion et le chauffeur. Le forfait vient des frais de voyage.';
export const SUR_LE_MEME_TRAJET =
  "Sur le même trajet que le bon de livraison {numéro} : même camion, même chauffeur. Le chauffeur ne touche qu'un forfait, le plus élevé du trajet.";

export const LE_BON_DE_LIVRAISON = 'Le bon de livraison';
export const RECOPIEZ = "Recopiez le bon de livraison papier de votre marketeur, tel qu'il est écrit";
export const MARKETEUR = 'Marketeur';
export const CHOISIR_LE_MARKETEUR = 'Choisir le marketeur';
export const NUMERO = 'Numéro';
export const INDICE_NUMERO = 'KVR/26/000';
export const DATE_DU_BON = 'Date du bon de livraison';
export const JJ_MM_AAAA = 'jj/mm/aaaa';
export const STATION = 'Station';
export const CHOISIR_LA_STATION = 'Choisir la station';
export const DESTINATION = 'Destination';
export const CHOISIR_LA_DESTINATION = 'Choisir la destination';
export const PRODUIT = 'Produit';
export const CHOISIR_LE_PRODUIT = 'Choisir le produit';
export const QUANTITE = 'Quantité';
export const LITRES = 'L';
export const DEPOT = 'Dépôt';
export const CHOISIR_LE_DEPOT = 'Choisir le dépôt';
export const TRANSPORT_A_FACTURER = 'Transport à facturer';

export const LE_CAMION_ET_LE_CHAUFFEUR = 'Le camion et le chauffeur';
export const CAMION = 'Camion';
export const CHAUFFEUR = 'Chauffeur';
export const EN_ROUTE_AVEC = 'en route avec le {numéro}';
export const DEPART_PREVU = 'Départ prévu';

export const LE_FORFAIT_DU_CHAUFFEUR = 'Le forfait du chauffeur';
export const FRAIS_DU_CHAUFFEUR = 'Frais du chauffeur pour ce voyage';
export const PRIME_PAR_VOYAGE = 'Prime par voyage';
export const FRAIS_DE_MISSION_PAR_VOYAGE = 'Frais de mission par voyage';
export const AIDE_PAIE_DU_TRAJET = 'Sur un trajet, le chauffeur ne touche que la prime du bon de livraison qui porte le forfait.';
export const AVANCE = 'Avance remise au chauffeur';
export const AIDE_AVANCE = "Ce qu'il dépense se saisit à son retour ; l'écart avec l'avance se règle dans son décompte.";
export const CHOISISSEZ_LA_DESTINATION = 'Choisissez la destination : son forfait vient des frais de voyage.';
export const EN_BONS = 'En bons carburant';
export const EN_ARGENT = 'En argent';
export const ETAPE = 'Étape';
export const LITRES_DE_L_ETAPE = 'Litres';
export const STATION_A_CHOISIR = 'Station à choisir';
export const AJOUTER_UNE_ETAPE = 'Ajouter une étape';
export const FRAIS_DE_ROUTE = 'Frais de route';
export const TOTAL_DU_FORFAIT = 'Total du forfait';
export const CE_QUE_RAPPORTERA = 'Ce que rapportera ce voyage';
export const RESTE_PREVU = 'Reste prévu';
export const LES_FORFAITS = 'Les forfaits par destination';
/** A stage saved without a name. */
export const AU_DEPART = 'Au départ';

export const ENREGISTRER_LE_VOYAGE = 'Enregistrer le voyage';
export const PAS_ENREGISTRE = "Le voyage n'a pas pu être enregistré sur cet appareil. Réessayez.";
export const PAPIER_EXPIRE = 'Enregistrer le voyage avec un papier expiré ?';
export const REVENIR_AU_VOYAGE = 'Revenir au voyage';
