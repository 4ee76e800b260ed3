// The words of the charges screen.

export const CHARGES = "Charges";
export const PHRASE_DES_CHARGES = "Vos charges, rattachées à une livraison, à un mois ou à un sommier : elles entrent aussitôt dans le résultat.";
export const VOIR_LE_RESULTAT = "Voir le résultat";
export const LES_CHARGES_DE_CHAQUE_MOIS = "Les charges de chaque mois reviennent au début du mois : confirmez-les, ou corrigez leur montant.";
export const CONFIRMER = "Confirmer";
export const CORRIGER = "Corriger";
export const NE_PLUS_PROPOSER = "Ne plus proposer";
export const CHARGE_PAS_ENREGISTREE = "La charge n'a pas pu être enregistrée sur cet appareil.";
export const CHARGE_PAS_ENREGISTREE_REESSAYEZ = "La charge n'a pas pu être enregistrée sur cet appareil. Réessayez.";
export const LES_CHARGES = "Les charges";
export const CHERCHER_UNE_CHARGE = "Chercher une charge";
export const LIBELLE_LIVRAISON_CLIENT = "Libellé, livraison, client";
export const PAR_MOIS = "Par mois";
export const CHERCHER_SUR_TOUTE_LA_PERIODE = "Chercher sur toute la période";
export const EFFACER_LA_RECHERCHE = "Effacer la recherche";
export const LES_COMMISSIONS_VIENNENT = "Les commissions viennent des relevés de";
export const CEUX_QUI_RAPPORTENT = "ceux qui rapportent l'affaire";
export const LES_FACTURES_RECUES_DE = "; les factures reçues, de l'écran";
export const FACTURES_RECUES = "Factures reçues";
export const ANNULER_LA_CHARGE_DE = "Annuler la charge de {n} GNF ?";
export const ELLE_SORT_DU_RESULTAT = "Elle sort du résultat de son mois ; la ligne reste, barrée, avec la date et le motif.";
export const GARDER_LA_CHARGE = "Garder la charge";
export const ANNULER_LA_CHARGE = "Annuler la charge";
export const DITES_POURQUOI = "Dites pourquoi la charge est annulée.";
export const EXEMPLE_DU_MOTIF = "saisie deux fois, mauvais montant";
export const CHARGE_PAS_ANNULEE = "La charge n'a pas pu être annulée sur cet appareil. Réessayez.";
export const NOUVELLE_CHARGE = "Nouvelle charge";
export const TYPE = "Type";
export const LIBELLE = "Libellé";
export const CE_QUE_VOUS_AVEZ_PAYE = "Ce que vous avez payé";
export const MONTANT = "Montant";
export const RATTACHER_A = "Rattacher à";
export const MOIS = "Mois";
export const CHAQUE_MOIS = "Chaque mois";
export const LIVRAISON = "Livraison";
export const LA_CHARGE_COMPTE_DANS_LE_MOIS = "La charge compte dans le mois de son bon de livraison.";
export const SOMMIER = "Sommier";
export const DATE = "Date";
export const ENREGISTRER_LA_CHARGE = "Enregistrer la charge";
export const UN_SALAIRE_SE_RATTACHE = "Un salaire se rattache au mois, ce qui touche un sommier à ce sommier ; les commissions viennent des bons de livraison livrés et signés. « Chaque mois » la propose de nouveau au début du mois suivant, à confirmer. La charge entre aussitôt dans le résultat.";
export const ECRIVEZ_LA_DATE = "Écrivez la date comme 06/11/2026.";
export const CHARGE_ENREGISTREE = "Charge enregistrée : {libellé}, {montant}\u00a0GNF.";
export const CHOISISSEZ_LA_LIVRAISON = "Choisissez la livraison à laquelle rattacher la charge.";
export const LIBELLES_DES_FILTRES = {
  toutes: 'Toutes',
  commission: 'Commissions',
  facture: 'Factures reçues',
  salaire: 'Salaires',
  frais: 'Frais',
} as const;
