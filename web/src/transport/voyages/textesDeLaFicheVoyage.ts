// The trip card's own words: its header, the identity card, and the sections of the step to do. What
// depends on the trip's figures (pills, steps, notes, the unloading's sentences) is said by the domain.
export const TITRE = 'Voyage du bon de livraison {numéro}';
export const LIGNE_DE_TETE = '{marketeur} · {station en entier} · {litres} L {du produit} · daté du {jj/mm/aaaa}';
export const AVANCEMENT = 'Avancement du voyage du bon de livraison {numéro}';
export const MEME_TRAJET = 'Même trajet : ';
export const UN_SEUL_FORFAIT = ". Le chauffeur ne touche qu'un forfait, le plus élevé du trajet.";
export const AJOUTER_AU_TRAJET = 'Ajouter un bon de livraison à ce trajet';

export const MARKETEUR = 'Marketeur';
export const BON_DU = 'bon de livraison du {jj/mm/aaaa}';
export const DEPOT = 'Dépôt';
export const DESTINATION = 'Destination';
export const TARIF = 'tarif {prix} le litre';
export const CITERNE = 'Citerne';
export const COMPARTIMENT = '{n} compartiment';
export const COMPARTIMENTS = '{n} compartiments';
export const CHAUFFEUR = 'Chauffeur';
export const PRODUIT = 'Produit';
export const SUR_LE_BON = '{litres} L sur le bon de livraison';

export const NOTER_LE_CHARGEMENT_AU_DEPOT = 'Noter le chargement au dépôt';
export const RECU_AU_DEPOT = 'Ce que la citerne a reçu, jaugé au dépôt {dépôt}';
export const QUANTITE_JAUGEE = 'Quantité jaugée au dépôt';
export const CITERNE_DEPASSEE = '{litres} L chargés dépassent la citerne de {immatriculation}, {capacité} L.';
export const CHARGE_LE = 'Chargé le';
export const JJ_MM_AAAA = 'jj/mm/aaaa';
export const KILOMETRAGE_AU_COMPTEUR = 'Kilométrage au compteur';
export const ZERO_KM = '0 km';
export const CARBURANT_EN_ARGENT = 'Carburant remis en argent : {litres} L';
export const BONS_CARBURANT_REMIS = 'Bons carburant remis : {litres} L {première étape en minuscule}';
export const VALEUR_DU_CARBURANT = '{montant} GNF, à {prix} le litre';
export const FRAIS_DE_ROUTE_REMIS = 'Frais de route remis : {frais} GNF';
export const FORFAIT_DE = 'forfait de {destination}';
export const FRAIS_REMIS_LE = 'Frais remis le';
export const PART_AVEC_LE_BON = 'Le chauffeur part avec le bon de livraison imprimé en 7 exemplaires par {marketeur}.';
export const NOTER_LE_CHARGEMENT = 'Noter le chargement';
export const QUANTITE_JAUGEE_ILLISIBLE = 'Écrivez la quantité jaugée, un nombre de litres plus grand que zéro.';
export const KILOMETRAGE_ILLISIBLE = 'Le kilométrage au compteur est un nombre entier, zéro ou plus.';
export const AU_DEPART_POUR = 'au départ pour {destination}';

export const LES_FRAIS_DE_ROUTE = 'Les frais de route';
export const FRAIS_PAS_REMIS = '{frais} GNF pas encore remis au chauffeur';
export const REMIS_LE = 'Remis le';
export const NOTER_LES_FRAIS_REMIS = 'Noter les frais remis';

export const NOTER_LE_DEPOTAGE_A = 'Noter le dépotage à {lieu}';
export const AVEC_LE_BON_SIGNE = "Avec le bon de livraison signé par le gérant, ou pendant l'appel du chauffeur";
export const CHARGE_AU_DEPOT = 'Chargé au dépôt';
export const JAUGE_LE = 'jaugé le {jj/mm}';
export const QUANTITE_DEPOTEE = 'Quantité dépotée';
export const MANQUANT = 'Manquant';
export const A_CALCULER = 'à calculer';
export const CHARGE_MOINS_DEPOTE = 'calculé : chargé moins dépoté';
export const CONTRE_PLEIN_DU_CHAUFFEUR = 'Contre-plein à la charge du chauffeur';
export const DEPOTE_LE = 'Dépoté le';
export const REGLE_SUR_PLACE = 'Réglé sur place au gérant';
export const BON_SIGNE_PAR_LE_GERANT = 'Bon de livraison signé par le gérant';
export const NOTER_LE_DEPOTAGE = 'Noter le dépotage';
export const QUANTITE_DEPOTEE_ILLISIBLE = 'Écrivez la quantité dépotée, un nombre de litres entier.';
export const CONTRE_PLEIN_ILLISIBLE = 'Écrivez le contre-plein, un nombre de litres entier.';

export const LE_BON_SIGNE = 'Le bon de livraison signé par le gérant';
export const SIGNATURE_A_CONFIRMER =
  "Le dépotage est saisi sans le bon de livraison signé : il reste à confirmer, et le bon de livraison ne se facture pas tant que le gérant ne l'a pas signé.";
export const NOTER_LE_BON_SIGNE = 'Noter le bon de livraison signé par le gérant';

export const LE_BON_DE_RETOUR = 'Le bon de retour';
export const REMETTEZ_LE = 'Quand le chauffeur a rapporté le bon de livraison signé par le gérant, remettez-le à {marketeur} et notez-le ici.';
export const RECU_PAR = 'Reçu par';
export const KILOMETRAGE_AU_RETOUR = 'Kilométrage au retour';
export const NOTER_LE_BON_DE_RETOUR = 'Noter le bon de retour remis';
export const AU_RETOUR_DE = 'au retour de {destination}';
export const RETOUR_REMIS = 'Bon de retour du bon de livraison {numéro} remis le {jj/mm/aaaa}';
export const A_RECU_PAR = ' à {reçu par}';
export const STATION_EN_ENTIER = '{nom}, {localité}';

export const VOYAGES = 'voyages';
export const OUVRIR_LA_FACTURE = 'Ouvrir la facture {numéro}';
export const OUVRIR_LE_CAMION = 'Ouvrir le camion {immatriculation}';
export const VOIR_LES_FORFAITS = 'Voir les forfaits de voyage';
export const ANNULER_LE_VOYAGE = 'Annuler le voyage';
export const ANNULER_LE_VOYAGE_DU_BON = 'Annuler le voyage du bon de livraison {numéro} ?';
export const IL_RESTE_DANS_LA_LISTE =
  "Il n'est pas encore chargé. Il reste dans la liste, marqué « Annulé » ; son bon de livraison se saisit de nouveau s'il le faut.";
export const GARDER_LE_VOYAGE = 'Garder le voyage';
export const NOTER_LES_FRAIS_REELS = 'Noter les frais réels';
export const CORRIGER_LES_FRAIS = 'Corriger les frais';
export const CORRIGER_LE_FORFAIT = 'Corriger le forfait';
