// The words of a supply file's card, as the business writes them.

// The card "Le dossier": its gestures (its lines come worded from the domain).
export const LE_DOSSIER = 'Le dossier';
export const VOIR_UN_EXEMPLE = 'Voir un exemple';
export const COMPLETER = 'Compléter';
export const ENREGISTRER = 'Enregistrer';

// The step forms.
export const PRETENTION_ENVOYEE = 'Prétention envoyée à la SONAP';
export const PROFORMA = 'Proforma';
export const GARANTIE_OBTENUE = 'Garantie obtenue';
export const GARANTIE_REMISE = 'Garantie remise à la SONAP';
export const POINT_MEDIAN = ' · ';
export const VIRGULE = ', ';
export const QUANTITE_VALIDEE_PAR_LA_SONAP = 'Quantité validée par la SONAP';
export const A_COMPLETER = 'À compléter';
export const A_SAISIR_DES_LA_REPONSE = 'À saisir dès la réponse';
export const A_SAISIR_MAINTENANT = 'À saisir maintenant';
export const JJ_MM_AAAA = 'jj/mm/aaaa';
export const TONNES_DEMANDEES = 'Tonnes demandées';
export const UNE_TONNE_DU_PRODUIT = '1 t {du produit} = {n} L';
export const ENVOYEE_LE = 'Envoyée le';
export const TONNES_VALIDEES = 'Tonnes validées';
export const VALIDEE_LE = 'Validée le';
export const LE_PAPIER_VAUT_POUR = 'Le papier vaut pour';
export const CE_DOSSIER = 'Ce dossier';
export const TOUTE_LA_DEMANDE_PRODUITS = 'Toute la demande : {produits}';
export const N_DE_LA_PROFORMA = 'N° de la proforma';
export const EXEMPLE_DE_PROFORMA = 'ex. PF-26-1110';
export const DATEE_DU = 'Datée du';
export const MONTANT = 'Montant';
export const BANQUE = 'Banque';
export const REMISE_LE = 'Remise le';
export const OBTENUE_LE_CHAMP = 'Obtenue le';
export const ATTENDU = 'Attendu : {n}';
export const LE_MONTANT_DE_LA_PROFORMA = ', le montant de la proforma';
export const QUANTITE_DEMANDEE_INVALIDE = 'La quantité demandée est un nombre de tonnes plus grand que zéro, au kilo près.';
export const QUANTITE_VALIDEE_INVALIDE = 'La quantité validée est un nombre de tonnes plus grand que zéro, au kilo près.';
export const MONTANT_PROFORMA_INVALIDE = 'Le montant de la proforma est plus grand que zéro.';
export const MONTANT_GARANTIE_INVALIDE = 'Le montant de la garantie est plus grand que zéro.';
export const DATE_D_OBTENTION = 'Donnez la date d\'obtention de la garantie.';
export const DATE_DE_REMISE = 'Donnez la date de remise de la garantie à la SONAP.';
export const ETAPE_PAS_ENREGISTREE = 'L\'étape n\'a pas pu être enregistrée sur cet appareil. Réessayez.';

// The sommiers and the action bar.
export const LES_SOMMIERS_DE_CE_DOSSIER = 'Les sommiers de ce dossier';
export const CHAQUE_BON_PUISE = 'Chaque bon de livraison puise dans un seul de ces sommiers.';
export const UN_AUTRE_BATEAU = 'Un autre bateau';
export const TOUS_LES_SOMMIERS = 'Tous les sommiers';
export const SOMMIER = 'Sommier';
export const REF_SGP = 'réf. SGP {référence}';
export const ORIGINE = 'Origine';
export const PUISE = 'Puisé';
export const DONT_RESERVES = 'dont {litres} réservés';
export const SOLDE = 'Solde';
export const BONS_DE_LIVRAISON = 'Bons de livraison';
export const AUCUN = 'aucun';
export const ETAT = 'État';
export const RETOUR_RECEPTIONS = 'Retour : réceptions';
export const COMPARER = 'Comparer avec la situation de la SGP';
export const NOTER_LA_QUANTITE_VALIDEE = 'Noter la quantité validée';
export const NOTER_LA_PROFORMA = 'Noter la proforma';
export const NOTER_LA_GARANTIE = 'Noter la garantie obtenue';
export const NOTER_LA_REMISE = 'Noter la remise de la garantie';
export const ENSUITE_LA_GARANTIE = 'Ensuite : obtenir la garantie de la proforma';
export const SAISIR_L_ARRIVEE = 'Saisir l\'arrivée du bateau';
