// The carrier screens' own words, shown as they are.

export const TRANSPORTEURS = 'Transporteurs';
export const NOUVEAU_TRANSPORTEUR = 'Nouveau transporteur';
export const MODIFIER_LA_FICHE = 'Modifier la fiche';
export const INTROUVABLE = 'Ce transporteur est introuvable sur cet appareil.';
export const VOIR_LES_TRANSPORTEURS = 'Voir les transporteurs';
export const LES_CHANGEMENTS_VALENT =
  'Les changements valent pour les prochains bons de livraison ; les bons de livraison déjà émis gardent ce qui y est imprimé.';
export const POUR_COMMENCER =
  'Le nom, la clé TVA et le mode de paiement suffisent pour commencer ; camions et chauffeurs peuvent venir plus tard.';
export const LA_SOCIETE = 'La société';
export const CE_QUI_CHANGE_LE_PAIEMENT = 'Ce qui change le paiement de ses factures.';
export const NOM = 'Nom';
export const NOM_DU_TRANSPORTEUR = 'Nom du transporteur';
export const CLE_TVA = 'Clé TVA';
export const OUI = 'Oui';
export const NON = 'Non';
export const AVEC_LA_CLE = 'Avec la clé : TVA de 18 % sur sa facture, vous en retenez 9 %.';
export const MODE_DE_PAIEMENT = 'Mode de paiement';
export const CAMIONS_ET_CITERNES = 'Camions et citernes';
export const LES_IMMATRICULATIONS = 'Les immatriculations reprises sur les bons de livraison.';
export const AJOUTER_UN_CAMION = 'Ajouter un camion';
export const CAMION = 'Camion';
export const IMMATRICULATION = 'Immatriculation';
export const INDICE_IMMATRICULATION = 'RC 0000 AA';
export const CAPACITE = 'Capacité de la citerne';
export const INDICE_CAPACITE = '0 L';
export const COMPARTIMENTS = 'Compartiments';
export const INDICE_COMPARTIMENTS = '0';
export const CHAUFFEURS_CONNUS = 'Chauffeurs connus';
export const REPRIS_SUR_LE_BON = 'Repris sur le bon de commande et le bon de livraison.';
export const AJOUTER_UN_CHAUFFEUR = 'Ajouter un chauffeur';
export const CHAUFFEUR = 'Chauffeur';
export const PRENOM_ET_NOM = 'Prénom et nom';
export const TELEPHONE = 'Téléphone';
export const INDICE_TELEPHONE = '600 00 00 00';
export const PERMIS = 'Permis';
export const NUMERO = 'Numéro';
export const RETIRER = 'Retirer';
export const ENREGISTRER_LE_TRANSPORTEUR = 'Enregistrer le transporteur';
export const ENREGISTRER_LES_CHANGEMENTS = 'Enregistrer les changements';
export const FICHE_MODIFIEE = 'Fiche de {nom} modifiée.';
export const TRANSPORTEUR_ENREGISTRE = 'Transporteur enregistré : {nom}.';
export const PAS_ENREGISTRE = "Le transporteur n'a pas pu être enregistré sur cet appareil. Réessayez.";

export const LES_SOCIETES_DE_CITERNES =
  'Les sociétés de citernes qui livrent vos bons de livraison : ouvrez une fiche pour voir ses bons de livraison, ses factures et leur paiement.';
export const FACTURES_DES_TRANSPORTEURS = 'Factures des transporteurs';
export const INDICE_RECHERCHE = 'Nom, immatriculation ou chauffeur';
export const NOM_RECHERCHE = 'Chercher un transporteur par nom, immatriculation ou chauffeur';
export const FACTURES_EN_COURS = 'Factures en cours';
export const TRANSPORTEURS_DESACTIVES = 'Transporteurs désactivés';
export const EFFACER_LA_RECHERCHE = 'Effacer la recherche';

export const DESACTIVE = 'Désactivé';
export const CLE_TVA_BADGE = 'Clé TVA';
export const SANS_CLE_TVA = 'Sans clé TVA';
export const C_EST_AUSSI_UN_CLIENT = "C'est aussi un client : {nom}";
export const MODIFIER = 'Modifier';
export const SES_FACTURES = 'Ses factures et leurs bons de livraison';
export const TOUTES_LES_FACTURES = 'Toutes les factures';
export const AUCUN_BON = 'Aucun bon de livraison pour ce transporteur.';
export const FACTURE = 'Facture {numéro}';
export const PAS_ENCORE_SUR_UNE_FACTURE = 'Pas encore sur une facture';
export const PROPOSES_CHAUFFEUR = 'Proposés quand on saisit un chauffeur';
export const AUCUN_CHAUFFEUR = "Aucun chauffeur pour le moment : ils s'ajoutent en modifiant la fiche.";
export const CAMIONS_CONNUS = 'Camions et citernes connus';
export const PROPOSES_IMMATRICULATION = 'Proposés quand on saisit une immatriculation';
export const AUCUN_CAMION = "Aucun camion pour le moment : ils s'ajoutent en modifiant la fiche.";
