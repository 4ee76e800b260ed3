/*
 * Holds the fixed tables behind the take-over of earlier data: for a kind, its key, its label, the
 * table it feeds and the fields with their recognised column titles. The lookups switch on the
 * same enum, and sorteDeReprise inverts cleDe by trying the kinds listed in SORTES_DE_REPRISE. The
 * data is constexpr with static storage, so the views and spans handed out stay valid for the
 * whole run.
 */
#include "marketeur/reprise/sortes.h"

namespace ambrelune::marketeur {

namespace {

using std::string_view;

// Titles are entered already normalised, in lower case and without accents; an entry in another
// form would not equal a normalised column title.
constexpr string_view BON_NUMERO[] = {"n", "numero", "n bon", "numero du bon", "numero bon", "bon"};
constexpr string_view BON_DATE[] = {"date", "date du bon", "date bon"};
constexpr string_view BON_CLIENT[] = {"client", "nom du client", "station"};
// Shared by the notes and the clients: a title added here is recognised in both files.
constexpr string_view DESTINATION[] = {"destination"};
constexpr string_view BON_PRODUIT[] = {"produit", "carburant"};
constexpr string_view BON_LITRES[] = {"litres", "quantite", "quantite en litres", "qte"};
constexpr string_view BON_TRANSPORTEUR[] = {"transporteur"};

// A row gives the id, the label shown, whether the field is mandatory, and its titles. Rows stay
// in matching order.
constexpr ChampDeReprise CHAMPS_DES_BONS[] = {
    {"numero", "Numéro du bon de livraison", true, BON_NUMERO},
    {"date", "Date du bon de livraison", true, BON_DATE},
    {"client", "Client", true, BON_CLIENT},
    {"destination", "Destination", false, DESTINATION},
    {"produit", "Produit", true, BON_PRODUIT},
    {"litres", "Quantité, en litres", true, BON_LITRES},
    {"transporteur", "Transporteur", true, BON_TRANSPORTEUR},
};

constexpr string_view FACTURE_EMETTEUR[] = {"emetteur", "fournisseur"};
// "n", "numero" and "date" also serve the notes; this causes no clash because a file is matched
// against the fields of one kind.
constexpr string_view FACTURE_NUMERO[] = {"n", "numero", "numero de la facture", "facture"};
constexpr string_view FACTURE_DATE[] = {"date", "date de la facture"};
constexpr string_view FACTURE_MONTANT[] = {"montant", "montant en francs", "total"};
constexpr string_view FACTURE_DELAI[] = {"delai", "delai de paiement", "delai en jours"};
constexpr string_view FACTURE_OBJET[] = {"objet", "libelle"};
constexpr string_view FACTURE_PAYEE[] = {"payee le", "date de paiement", "paye le"};

constexpr ChampDeReprise CHAMPS_DES_FACTURES[] = {
    {"emetteur", "Émetteur", true, FACTURE_EMETTEUR},
    {"numero", "Numéro de la facture", true, FACTURE_NUMERO},
    {"date", "Date de la facture", true, FACTURE_DATE},
    {"montant", "Montant, en francs", true, FACTURE_MONTANT},
    {"delai", "Délai de paiement, en jours", false, FACTURE_DELAI},
    {"objet", "Objet", false, FACTURE_OBJET},
    {"payee", "Date de paiement", false, FACTURE_PAYEE},
};

constexpr string_view CLIENT_NOM[] = {"client", "nom", "nom du client", "raison sociale"};
constexpr string_view CLIENT_GENRE[] = {"type", "genre"};
constexpr string_view CLIENT_PRIX[] = {"prix", "prix convenu", "prix du litre", "prix de vente"};
constexpr string_view TELEPHONE[] = {"telephone", "tel"};
constexpr string_view CLIENT_GERANT[] = {"gerant", "gerante"};

// The destination is mandatory here, while a delivery note may come without one.
constexpr ChampDeReprise CHAMPS_DES_CLIENTS[] = {
    {"nom", "Nom du client", true, CLIENT_NOM},
    {"genre", "Type", false, CLIENT_GENRE},
    {"destination", "Destination", true, DESTINATION},
    {"prix", "Prix convenu, par litre", false, CLIENT_PRIX},
    {"telephone", "Téléphone", false, TELEPHONE},
    {"gerant", "Gérant", false, CLIENT_GERANT},
};

// "fournisseur" means the carrier's name in this file, but the issuer in a file of invoices.
constexpr string_view TRANSPORTEUR_NOM[] = {"fournisseur", "transporteur", "nom", "raison sociale"};
constexpr string_view TRANSPORTEUR_TVA[] = {"cle tva", "tva"};
constexpr string_view TRANSPORTEUR_MODE[] = {"mode de paiement", "paiement", "mode"};

constexpr ChampDeReprise CHAMPS_DES_TRANSPORTEURS[] = {
    {"nom", "Nom du transporteur", true, TRANSPORTEUR_NOM},
    {"telephone", "Téléphone", false, TELEPHONE},
    {"cle_tva", "Clé TVA", false, TRANSPORTEUR_TVA},
    {"mode", "Mode de paiement", false, TRANSPORTEUR_MODE},
};

}  // namespace

// Keys must stay distinct, since sorteDeReprise returns the first kind whose key matches.
std::string_view cleDe(SorteDeReprise sorte) {
  switch (sorte) {
    case SorteDeReprise::bons: return "bons";
    case SorteDeReprise::factures: return "factures";
    case SorteDeReprise::clients: return "clients";
    case SorteDeReprise::fournisseurs: return "fournisseurs";
  }
  // Reached when the value is none of the enumerators; without a default case, a compiler can warn
  // about a kind left out of the switch.
  return {};
}

// The comparison is exact: "clients" gives the clients, "Clients" gives nothing.
std::optional<SorteDeReprise> sorteDeReprise(std::string_view cle) {
  for (const SorteDeReprise sorte : SORTES_DE_REPRISE) {
    if (cleDe(sorte) == cle) return sorte;
  }
  return std::nullopt;
}

std::string_view libelleSorteDeReprise(SorteDeReprise sorte) {
  switch (sorte) {
    case SorteDeReprise::bons: return "Bons de livraison";
    case SorteDeReprise::factures: return "Factures reçues";
    case SorteDeReprise::clients: return "Clients";
    case SorteDeReprise::fournisseurs: return "Transporteurs";
  }
  return {};
}

std::string_view tableDeReprise(SorteDeReprise sorte) {
  switch (sorte) {
    case SorteDeReprise::bons: return "bons_livraison";
    case SorteDeReprise::factures: return "factures_recues";
    case SorteDeReprise::clients: return "clients";
    // The kind keyed "fournisseurs" feeds the carriers' table, in line with its label.
    case SorteDeReprise::fournisseurs: return "transporteurs";
  }
  return {};
}

// The arrays convert to spans over themselves, with no copy, so a row added to an array is seen
// here at once.
std::span<const ChampDeReprise> champsDeReprise(SorteDeReprise sorte) {
  switch (sorte) {
    case SorteDeReprise::bons: return CHAMPS_DES_BONS;
    case SorteDeReprise::factures: return CHAMPS_DES_FACTURES;
    case SorteDeReprise::clients: return CHAMPS_DES_CLIENTS;
    case SorteDeReprise::fournisseurs: return CHAMPS_DES_TRANSPORTEURS;
  }
  return {};
}

}  // namespace ambrelune::marketeur
