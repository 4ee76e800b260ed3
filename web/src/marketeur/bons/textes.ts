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

// Step 1.
export const PHRASE_EMETTEUR_ENREGISTRE = "Créé depuis le bon de commande {commande}. Le numéro est gardé même si le bon de livraison est annulé.";
export const PHRASE_EMETTEUR_NOUVEAU = "Depuis le bon de commande {commande}. Le numéro est prévu : il se réserve à l'enregistrement.";
export const PHRASE_AILLEURS = "Depuis le bon de commande {commande}. Préparé ici, le bon de livraison recevra son numéro au poste du bureau, qui l'imprimera.";
export const SANS_RESEAU_EMETTEUR = "Ce poste émet les bons de livraison : le numéro reste sûr et le bon de livraison s'imprime. Il partira quand le réseau reviendra.";
export const SANS_RESEAU_AILLEURS = "Le bon de livraison se prépare quand même sur {appareil} : il partira quand le réseau reviendra, puis le poste du bureau l'imprimera.";

export const CHAMPS_REPRIS = "{n} champs repris du bon de commande";
export const A_SAISIR = " ; à saisir : {liste}";
export const REPRIS = "repris";
export const DEPUIS_LA_COMMANDE = "Depuis le bon de commande";
export const AUCUNE_COMMANDE_NE_CORRESPOND = "Aucun bon de commande ne correspond.";
export const DATE_DU_BON = "Date du bon de livraison";
export const CLIENT = "Client";
export const STATION = "Station";
export const DESTINATION = "Destination";
export const PRODUIT = "Produit";
export const QUANTITE = "Quantité";
export const TRANSPORTEUR = "Transporteur";
export const AUCUN_TRANSPORTEUR_NE_CORRESPOND = "Aucun transporteur ne correspond.";
export const IMMATRICULATION = "Immatriculation";
export const CHAUFFEUR = "Chauffeur";
export const TELEPHONE_DU_CHAUFFEUR = "Téléphone du chauffeur";
export const REGIME_DOUANIER = "Régime douanier";
export const RESEAU = "Réseau";
export const SEUL_REGIME = "Seul régime pour l'instant";
export const DEPOT = "Dépôt";
export const PROPOSE_PAR_DEFAUT = "Proposé par défaut";
export const HORS_DE_LA_GRILLE = "{destination} n'est pas dans la grille de ce dépôt.";
export const BONNE_ZONE = "Bonne zone";
export const HORS_BONNE_ZONE = "Hors bonne zone";

export const EN_CHIFFRES = "Ce bon de livraison en chiffres";
export const MONTANT_POUR_LE_CLIENT = "Montant pour le client";
export const PRIX_CONVENU = "prix convenu : {prix}";
export const TRANSPORT_A_PAYER = "Transport à payer";
export const PEREQUATION = "Péréquation";

export const MANQUE_DATE = "la date du bon de livraison";
export const MANQUE_CLIENT = "le client";
export const MANQUE_QUANTITE = "la quantité";
export const MANQUE_TRANSPORTEUR = "le transporteur";
export const IL_MANQUE = "Il manque {items}.";
export const IL_MANQUE_STATUT = "Il manque {items}";
export const TOUT_EST_REMPLI = "Tout est rempli";
export const IL_NE_RESTE_QUE = "Il ne reste que {n} L à livrer sur ce bon de commande.";
export const NON_ENREGISTRE = "Le bon de livraison n'a pas pu être enregistré sur cet appareil. Réessayez.";

export const ABANDONNER = "Abandonner";
export const FINIR_PLUS_TARD = "Enregistrer, finir plus tard";
export const CONTINUER = "Continuer : choisir le sommier";
export const ANNULER_LE_BON_DE = "Annuler le bon de livraison {numéro}";

export const TOUJOURS_D_UNE_COMMANDE = "Un bon de livraison sort toujours d'un bon de commande.";
export const BON_INTROUVABLE = "Ce bon de livraison est introuvable sur cet appareil.";
export const VOIR_LES_BONS = "Voir les bons de livraison";
export const AUCUNE_COMMANDE_A_SERVIR = "Aucun bon de commande n'attend d'être servi. Enregistrez d'abord la demande du client.";
export const NOUVEAU_BON_DE_COMMANDE = "Nouveau bon de commande";
export const LITRES_DU_PRODUIT = "{litres} L {du produit}";
export const LITRES_FOIS_TARIF = "{litres} × {tarif}";
export const LITRES_FOIS_ECART = "{litres} × ({péréquation} − {tarif})";
