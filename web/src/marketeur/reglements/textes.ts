// The words of the client payments screen, the new invoice, the invoice card and its printed sheet that
// hold no figure.
export const REGLEMENTS_DES_CLIENTS = 'Règlements des clients';
export const NOUVELLE_FACTURE = 'Nouvelle facture';
export const CHAPO_NOUVELLE_FACTURE =
  "Les bons de livraison d'un client qui ne sont pas encore facturés : ceux d'un bon de commande, ou ceux d'un mois.";
export const CLIENT = 'Client';
export const CHOISIR_LE_CLIENT = 'Choisir le client';
export const AUCUN_BON_A_FACTURER = 'Aucun bon de livraison à facturer';
export const AUCUN_CLIENT_NE_CORRESPOND = 'Aucun client ne correspond.';
export const DATEE_DU = 'Datée du';
export const SES_BONS_A_FACTURER = 'Ses bons de livraison à facturer';
export const AUCUN_BON_POUR_CE_CLIENT = 'Aucun bon de livraison imprimé à facturer pour ce client.';
export const ENREGISTRER_LA_FACTURE = 'Enregistrer la facture';
export const NUMERO_DU_SERVEUR = "Le numéro de la facture vient du serveur : elle s'imprime une fois numérotée.";
export const COCHEZ_UN_BON = 'Cochez au moins un bon de livraison.';
export const DATE_ILLISIBLE = 'Écrivez la date comme 06/11/2026.';
export const PAS_ENREGISTREE = "La facture n'a pas pu être enregistrée sur cet appareil. Réessayez.";

export const FACTURE = 'Facture';
export const FACTURE_INTROUVABLE = 'Facture introuvable';
export const PAS_SUR_CET_APPAREIL = "Cette facture n'est pas sur cet appareil.";
export const ANNULER_LA_FACTURE = 'Annuler la facture';
export const IMPRIMER = 'Imprimer';
export const NOTER_UN_REGLEMENT = 'Noter un règlement';
export const SES_BONS = 'Ses bons de livraison';
export const BON_DE_LIVRAISON = 'Bon de livraison';
export const STATION = 'Station';
export const PRODUIT = 'Produit';
export const LITRES = 'Litres';
export const PRIX_DU_LITRE = 'Prix du litre';
export const MONTANT = 'Montant';
export const TOTAL = 'Total';
export const SES_REGLEMENTS = 'Ses règlements';
export const EXPLICATION_ANNULER =
  'Ses bons de livraison se facturent de nouveau ; la facture reste, marquée « annulée », avec son motif.';
export const GARDER_LA_FACTURE = 'Garder la facture';
export const MOTIF_MANQUANT = 'Dites pourquoi la facture est annulée.';
export const EXEMPLE_DE_MOTIF = 'mauvais bons de livraison, mauvaise date';
export const PAS_ANNULEE = "La facture n'a pas pu être annulée sur cet appareil. Réessayez.";
export const RETOUR = 'règlements des clients';

export const LES_BONS_DE_LA_FACTURE = 'Les bons de livraison de la facture';
export const TOTAL_DE_LA_FACTURE = 'Total de la facture';
export const SIGNATURE_ET_CACHET = 'Signature et cachet';

export const PHRASE = "Les factures des clients, payées et à payer : ce que chacune vaut, ce qu'elle a reçu, ce qu'il reste à recevoir.";
export const LES_FACTURES = "Les factures et leurs règlements";
export const ETAT_DES_FACTURES = "État des factures";
export const TOUS_LES_CLIENTS = "Tous les clients";
export const NOM_DU_CLIENT = "Nom du client";
export const AUCUN_CLIENT = "Aucun client ne correspond.";
export const PAR_CLIENT = "Par client";
export const CHERCHER_SUR_TOUTE_LA_PERIODE = "Chercher sur toute la période";
export const VOIR_TOUTES_LES_FACTURES = "Voir toutes les factures";
export const DU = "dû";
export const FACTURES = "factures";
export const DATE_DE_L_ENCAISSEMENT = "Date de l'encaissement";
export const NOTER_L_ENCAISSEMENT = "Noter l'encaissement";
export const REMETTRE_A_ENCAISSER = "Remettre à encaisser";
export const ANNULER_LE_REGLEMENT = "Annuler le règlement";
export const ANNULER_LA_VENTE_A_CREDIT = "Annuler la vente à crédit";
export const ENCAISSEMENT_NOTE = "Encaissement du chèque n° {numéro} noté le {date}.";
export const ENCAISSEMENT_PAS_NOTE = "L'encaissement n'a pas pu être noté sur cet appareil.";
export const REMIS_PAS_NOTE = "Le chèque remis à encaisser n'a pas pu être noté sur cet appareil.";
export const DEFAIRE = "Défaire";
export const ECRIVEZ_LA_DATE = "Écrivez la date comme 06/11/2026.";
export const LA_FACTURE_REDEVIENT = "La facture redevient à payer, sans échéance ; la ligne reste, barrée, avec la date et le motif.";
export const SON_MONTANT_REVIENT = "Son montant revient dans le dû du client ; la ligne reste, barrée, avec la date et le motif.";
export const GARDER_LA_VENTE_A_CREDIT = "Garder la vente à crédit";
export const GARDER_LE_REGLEMENT = "Garder le règlement";
export const EXEMPLE_CREDIT = "accordée par erreur, facture refaite";
export const EXEMPLE_REGLEMENT = "chèque revenu impayé, saisi deux fois";
export const DITES_POURQUOI = "Dites pourquoi le règlement est annulé.";
export const PAS_ANNULE = "Le règlement n'a pas pu être annulé sur cet appareil. Réessayez.";
export const ENREGISTRER_UN_CHEQUE = "Enregistrer un chèque";
export const OU_UN_VIREMENT = "Ou un virement, des espèces, ou une vente à crédit";
export const GENRE = "Genre du règlement";
export const AUCUNE_FACTURE_A_REGLER = "Aucune facture à régler";
export const POUR_LA_FACTURE = "Pour la facture";
export const PROPOSE = "Proposé : ce qui reste à payer de la facture";
export const LE_CHEQUE_PAIE = "Le chèque paie les factures des bons de livraison de ce bon de commande, de la plus ancienne à la plus récente.";
export const DATE = "Date";
export const N_DE_CHEQUE = "N° de chèque";
export const NUMERO = "Numéro";
export const ECHEANCE = "Échéance";
export const JJ_MM_AAAA = "jj/mm/aaaa";
export const BANQUE = "Banque";
export const BANQUE_DU_CHEQUE = "Banque du chèque";
export const BANQUE_DU_VIREMENT = "Banque du virement";
export const CHEQUE_CERTIFIE = "Chèque certifié";
export const DEJA_ENCAISSE = "Déjà encaissé";
export const AIDE = "Un chèque pas encore encaissé reste marqué « À encaisser » jusqu'à ce que vous notiez son encaissement.";
export const MONTANT_ILLISIBLE = "Le montant s'écrit en francs, plus grand que zéro.";
export const CHOISISSEZ_L_ECHEANCE = "Choisissez l'échéance de la vente à crédit.";
export const PAS_ENREGISTRE = "Le règlement n'a pas pu être enregistré sur cet appareil. Réessayez.";
export const CHEQUE_ENREGISTRE = "Chèque n° {numéro} de {somme} enregistré pour {client}.";
export const CREDIT_ENREGISTRE = "Vente à crédit de {somme} enregistrée pour {client}, échéance le {date}.";
export const VIREMENT_ENREGISTRE = "Virement de {somme} enregistré pour {client}.";
export const ESPECES_ENREGISTREES = "Règlement en espèces de {somme} enregistré pour {client}.";
export const LIBELLES_DES_FILTRES = { toutes: "Toutes", a_payer: "À payer", a_encaisser: "À encaisser", payees: "Payées" } as const;
export const BOUTONS = {
  cheque: "Enregistrer le chèque",
  virement: "Enregistrer le virement",
  especes: "Enregistrer les espèces",
  credit: "Enregistrer la vente à crédit",
} as const;
export const COLONNES = ["Facture", "Client", "Montant", "Réglé", "Reste", "Règlements"] as const;
