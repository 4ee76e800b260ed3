// The sentences of the phone's delivery-note screens: the three lists and the card of one note. Each {…} is
// filled with a value the domain formats.
export const EN_TETE_DE_LA_FICHE = '{station} · {fait} sur {total}';
export const QUANTITE_DU_PRODUIT = 'Quantité {du produit}';
export const DESTINATION = 'Destination';
export const CHAUFFEUR = 'Chauffeur';
export const CITERNE = 'Citerne';
export const BON_ANNULE_ETAPE = 'Bon de livraison annulé';
export const PAS_ENCORE_IMPRIME =
  "Ce bon de livraison n'est pas encore imprimé : seul le poste du bureau l'imprime. Ses étapes se cocheront ensuite d'ici.";
export const LES_8_ETAPES_SONT_FRANCHIES = 'Les 8 étapes sont franchies.';
export const CHARGE_RIEN_NE_MANQUE = "Chargé : {litres} ; 0 s'il ne manque rien";
export const ARRIVEE_NON_ENREGISTREE = "L'arrivée n'a pas pu être enregistrée sur ce téléphone. Réessayez.";
export const CHANGEMENT_NON_ENREGISTRE = "Ce changement n'a pas pu être enregistré sur ce téléphone. Réessayez.";
export const COCHER = 'Cocher : {étape}';
export const DECOCHER = 'Décocher « {nom} »';
export const RECLAMER_LE_RETOUR = 'Réclamer le bon de retour : {téléphone}';
export const ETAPES_DU_BON = 'Étapes du bon de livraison {numéro}';

// The lists.
export const CHOIX_DES_LISTES = [
  { valeur: 'a_traiter', libelle: 'À traiter' },
  { valeur: 'en_cours', libelle: 'En cours' },
  { valeur: 'retour_recu', libelle: 'Retour reçu' },
] as const;
export const A_TRAITER = 'À traiter';
export const COMMANDES_A_TRAITER = 'Bons de commande à traiter';
export const AUCUNE_COMMANDE = 'Aucun bon de commande';
export const BONS_EN_COURS = 'Bons de livraison en cours';
export const AUCUN_BON = 'Aucun bon de livraison';
export const RETOUR_RECU = 'Retour reçu';
