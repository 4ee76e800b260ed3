// The situations screen's own words.
export const SITUATIONS = 'Situations';
export const PHRASE =
  'Comme dans votre logiciel actuel : la situation par mois, la situation globale, les bons de livraison.';
export const EXPORTER = 'Exporter';
export const IMPRIMER = 'Imprimer';

export const CE_QUE_VOUS_AVEZ_VENDU = 'Ce que vous avez vendu';
export const VENTES_PAR_CLIENT = 'Ventes par client';
export const CLIENT = 'Client';
export const LITRES = 'Litres';
export const VENTES = 'Ventes';
export const VENTES_PAR_DESTINATION = 'Ventes par destination et par zone';
export const DESTINATION = 'Destination';
export const PEREQUATION = 'Péréquation';

export const CE_QUE_VOUS_AVEZ_GAGNE = 'Ce que vous avez gagné';
export const BONS_DE_LIVRAISON = 'Bons de livraison';
export const LITRES_VENDUS = 'Litres vendus';
export const VENTES_AUX_CLIENTS = 'Ventes aux clients';
export const ACHAT = 'Achat, au prix du réseau moins la marge du distributeur';
export const PEREQUATION_TRANSPORT_DEDUIT = 'Péréquation, transport déduit';
export const RESULTAT_DES_BONS = 'Résultat des bons de livraison';
export const CHARGES = 'Charges';
export const CHARGES_SOUS = 'commissions, salaires, frais, factures reçues';

export const CE_QU_ON_VOUS_DOIT = "Ce qu'on vous doit et ce que vous avez encaissé";
export const ENCAISSE_ET_DU = 'Encaissé et dû';
export const REGLEMENTS_DES_CLIENTS = 'Règlements des clients';

export const HISTORIQUE = 'Historique des bons de livraison par client';
export const TOUS_LES_BONS = 'Tous les bons de livraison';
export const BON_DE_LIVRAISON = 'Bon de livraison';
export const DATE = 'Date';
export const PRODUIT = 'Produit';
export const SOMMIER = 'Sommier';
export const MONTANT = 'Montant';
export const FACTURE = 'Facture';
export const BON_DE_RETOUR = 'Bon de retour';
export const NATURE_DES_BONS = 'bons de livraison';

export const MES_SOMMIERS = 'Mes sommiers';
export const SOLDE_DES_SOMMIERS = 'Solde des sommiers';
export const SOMMIERS = 'Sommiers';
export const RECEPTION = 'Réception';
export const SOLDE = 'Solde';
export const ETAT = 'État';

export const LA_PEREQUATION = 'La péréquation';
export const CUMUL_DE_PEREQUATION = 'Cumul de péréquation';
export const CUMUL_SOUS =
  "Le solde de la péréquation, par mois et depuis janvier : « l'État vous doit » ou « vous devez à l'État »";
export const MOIS = 'Mois';
export const PEREQUATION_MOINS_TRANSPORT = 'Péréquation − transport';
export const REGLE = 'Réglé';
export const RESTE = 'Reste';
