// The business bringers' screens' fixed words.
export const FICHES = 'Fiches';
export const CEUX_QUI_RAPPORTENT = "Ceux qui rapportent l'affaire";
export const MODIFIER_LA_FICHE = 'Modifier la fiche';
export const NOUVELLE_PERSONNE = 'Nouvelle personne';
export const NOUVELLE_PERSONNE_QUI_RAPPORTE = "Nouvelle personne qui rapporte l'affaire";
export const SES_AFFAIRES_SE_REGLENT =
  'Ses affaires et leur montant par litre se règlent sur chaque station, dans la fiche de son client.';
export const ELLE_TOUCHERA =
  "Elle touchera un montant par litre sur les bons de livraison des stations qu'elle a amenées.";
export const LA_PERSONNE = 'La personne';
export const CELUI_OU_CELLE =
  'Celui ou celle qui a amené une station : sa commission se calcule sur chaque bon de livraison de cette station, livré et signé.';
export const PRENOM_ET_NOM = 'Prénom et nom';
export const TELEPHONE = 'Téléphone';
export const INDICE_TELEPHONE = '600 00 00 00';
export const MONTANT_PAR_LITRE = 'Montant par litre';
export const MONTANT_EN_GNF = 'Montant par litre, en GNF';
export const POUR_LES_STATIONS_COCHEES = 'Pour les stations cochées ; il se change ensuite sur chacune.';
export const LES_STATIONS_AMENEES = "Les stations qu'elle a amenées";
export const COCHEZ_SES_STATIONS = "Cochez ses stations ; une station n'a qu'une personne.";
export const ENREGISTRER_LA_PERSONNE = 'Enregistrer la personne';
export const ENREGISTRER_LES_CHANGEMENTS = 'Enregistrer les changements';
export const PAS_ENREGISTREE = "La personne n'a pas pu être enregistrée sur cet appareil. Réessayez.";
export const SUR_CHAQUE_BON =
  "Sur chaque bon de livraison de la station qu'ils vous ont amenée, ils touchent un montant par litre.";
export const VOIR_DANS_LES_CHARGES = 'Voir dans les charges';
export const INDICE_RECHERCHE = 'Nom de la personne, de la station ou du client';
export const CHERCHER = 'Chercher une personne, une station ou un client';
export const EN_GENERAL = '50 GNF le litre en général, parfois 25, réglés sur chaque station';
export const EFFACER_LA_RECHERCHE = 'Effacer la recherche';
export const PERSONNE = 'Personne';
export const SES_AFFAIRES = 'Ses affaires';
export const AUCUNE_STATION = 'Aucune station';
export const COLONNES_DU_RELEVE = ['Bon de livraison', 'Station', 'Litres', 'Montant'] as const;
export const A_LA_LIVRAISON = 'à la livraison';
export const MOIS_EN_COURS = 'Mois en cours';
export const MOIS_CLOS = 'Mois clos';
export const PERSONNES_DESACTIVEES = 'Personnes désactivées';
