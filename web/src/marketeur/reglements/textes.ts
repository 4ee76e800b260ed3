// The words of the client payments screen.

export const REGLEMENTS_DES_CLIENTS = "Règlements des clients";
export const PHRASE = "Les factures des clients, payées et à payer : ce que chacune vaut, ce qu'elle a reçu, ce qu'il reste à recevoir.";
export const NOUVELLE_FACTURE = "Nouvelle facture";
export const LES_FACTURES = "Les factures et leurs règlements";
export const ETAT_DES_FACTURES = "État des factures";
export const CLIENT = "Client";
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
export const CHOISIR_LE_CLIENT = "Choisir le client";
export const AUCUNE_FACTURE_A_REGLER = "Aucune facture à régler";
export const POUR_LA_FACTURE = "Pour la facture";
export const MONTANT = "Montant";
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
