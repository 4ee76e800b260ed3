// The purchase-order rule: a quantity and a day, a number left to the server, references that arrived,
// and, once notes serve the order, neither its client, product, station nor a quantity below them.
#include <array>
#include <string>
#include <string_view>

#include "marketeur/commandes/commandes.h"
#include "socle/lire_ligne.h"
#include "marketeur/bons/regles_des_bons.h"
#include "marketeur/verifications.h"
#include "socle/changements.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;

constexpr std::string_view COMMANDE_ANNULEE = "Ce bon de commande est annulé : il ne se modifie plus.";
constexpr std::string_view QUANTITE_INVALIDE = "La quantité doit être plus grande que zéro.";
constexpr std::string_view NUMERO_DU_SERVEUR = "Le numéro d'un bon de commande est donné par le serveur.";
constexpr std::string_view METTEZ_A_JOUR = "Mettez l'application à jour, puis renvoyez.";
constexpr std::string_view NUMERO_FIGE = "Le numéro d'un bon de commande ne change pas.";
// `{nom}` and `{arrivé}` are filled from the reference table below, the second because the
// participle agrees with the noun: a missing station reads "La station de ce bon de commande n'est
// pas arrivée au serveur."
constexpr std::string_view REFERENCE_ABSENTE = "{nom} de ce bon de commande n'est pas {arrivé} au serveur.";
constexpr std::string_view REFERENCE_ABSENTE_A_FAIRE =
    "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis ce bon de commande.";
constexpr std::string_view CLIENT_ET_PRODUIT_FIGES =
    "Ce bon de commande a déjà des bons de livraison : son client et son produit ne changent plus.";
constexpr std::string_view STATION_FIGEE =
    "Ce bon de commande a déjà des bons de livraison : sa station ne change plus.";
// `{litres}` is replaced by the formatted total of the notes, which is also the lowest quantity
// the order may be given.
constexpr std::string_view SOUS_SES_BONS =
    "Les bons de livraison de ce bon de commande portent déjà {litres} : la quantité ne peut pas descendre en "
    "dessous.";
constexpr std::string_view ANNULEZ_SES_BONS =
    "Ce bon de commande a des bons de livraison : annulez d'abord ses bons de livraison.";
constexpr std::string_view MOTIF_D_ANNULATION = "Dites pourquoi le bon de commande est annulé.";
constexpr std::string_view MOTIF_DE_CLOTURE = "Dites pourquoi le reste n'est pas livré.";
constexpr std::string_view SANS_BON_A_CLORE =
    "Ce bon de commande n'a encore aucun bon de livraison : il s'annule, son reste ne se clôt pas.";
constexpr std::string_view SERVI_SANS_RESTE = "Ce bon de commande est servi : il n'y a pas de reste à clore.";
constexpr std::string_view STATION_AUTRE_CLIENT = "Cette station n'est pas une station du client de ce bon de commande.";
constexpr std::string_view STATION_AUTRE_CLIENT_A_FAIRE = "Choisissez une station de ce client.";
constexpr std::string_view DESTINATION_DE_LA_STATION = "La destination d'un bon de commande est celle de sa station.";
constexpr std::string_view DESTINATION_A_FAIRE = "Choisissez la station : sa destination suit.";

// One column of the order that points at another table, with the words needed to say that its row
// is missing.
struct ReferenceDeLaCommande {
  std::string_view colonne;
  std::string_view table;
  std::string_view nom;
  // The participle in the gender of `nom`; the two must be changed together.
  std::string_view arrive;
  // When true, an empty column is accepted; a filled one must still lead to an existing row.
  bool facultative;
};

// The order of the rows is the order of the checks, so when several references are missing the
// first one listed is the one reported.
constexpr std::array<ReferenceDeLaCommande, 5> REFERENCES_DE_LA_COMMANDE = {{
    {"client_id", "clients", "Le client", "arrivé", false},
    {"station_id", "stations_client", "La station", "arrivée", false},
    {"transporteur_id", "transporteurs", "Le transporteur", "arrivé", true},
    {"destination_id", "destinations", "La destination", "arrivée", false},
    {"produit_id", "produits", "Le produit", "arrivé", false},
}};

// Set now: set as it will be, and not before.
bool renseigneMaintenant(const ArgumentsRegle& a, std::string_view colonne) {
  // On a creation there is no earlier row, so any column that is set counts as set now. On an
  // update, a column that was already set doesn't count, which lets an order closed earlier be
  // edited without going through the closing checks again.
  return renseigne(a.apres, colonne) && !(a.avant && renseigne(*a.avant, colonne));
}

// Looks up the row behind each reference as the order will be after the write, on updates as well
// as creations. `regleBonCommande` relies on this having passed before it reads the station's row.
std::optional<ReponseRegle> refusDesReferences(const ArgumentsRegle& a) {
  for (const ReferenceDeLaCommande& r : REFERENCES_DE_LA_COMMANDE) {
    const std::string_view id = texteDe(a.apres, r.colonne);
    if (id.empty() && r.facultative) continue;
    // An empty mandatory id gets the same refusal as an id without a row, and the column is passed
    // along so the message can be tied to its field.
    if (id.empty() || !a.lecteur.ligne(r.table, id)) {
      return refus("reference_absente", remplacer(remplacer(REFERENCE_ABSENTE, "{nom}", r.nom), "{arrivé}", r.arrive),
                   r.colonne, REFERENCE_ABSENTE_A_FAIRE);
    }
  }
  return std::nullopt;
}

// What the order's notes forbid once they carry litres.
std::optional<ReponseRegle> refusDesBonsServis(const ArgumentsRegle& a, std::int64_t litres, std::int64_t quantite) {
  // A new order, or one whose notes carry no litres, is free of these limits.
  if (!a.avant || litres <= 0) return std::nullopt;
  if (change(a, "client_id") || change(a, "produit_id")) return refus("commande_a_des_bons", CLIENT_ET_PRODUIT_FIGES);
  if (change(a, "station_id")) return refus("commande_a_des_bons", STATION_FIGEE, "station_id");
  // Equality is allowed. With notes for 6,000 litres on an order for 10,000, the quantity may come
  // down to 6,000, but 5,999 is refused.
  if (quantite < litres) {
    return refus("commande_sous_ses_bons", remplacer(SOUS_SES_BONS, "{litres}", socle::formaterLitres(litres)),
                 "quantite_litres");
  }
  // Only the act of cancelling is stopped here, and the user is sent to the notes first.
  if (renseigneMaintenant(a, "annule_le")) return refus("commande_a_des_bons", ANNULEZ_SES_BONS);
  return std::nullopt;
}

// Closing gives up the undelivered rest, so it needs a reason and a rest to give up. For 10,000
// litres ordered, notes for 7,000 can be closed; with no litres in notes the order is to be
// cancelled instead, and with 10,000 nothing is left.
std::optional<ReponseRegle> refusDeLaCloture(const ArgumentsRegle& a, std::int64_t litres, std::int64_t quantite) {
  if (!renseigneMaintenant(a, "clos_le")) return std::nullopt;
  if (estVide(socle::valeurDe(a.apres, "clos_motif"))) return refus("motif_manquant", MOTIF_DE_CLOTURE, "clos_motif");
  if (litres <= 0) return refus("rien_a_clore", SANS_BON_A_CLORE);
  if (litres >= quantite) return refus("rien_a_clore", SERVI_SANS_RESTE);
  return std::nullopt;
}

}  // namespace

// Judges the row as it will be (`a.apres`) against the row as it was (`a.avant`, absent on a
// creation). The first refusal ends the checks, so their order decides which message the user
// sees, and some later checks depend on earlier ones.
ReponseRegle regleBonCommande(const ArgumentsRegle& a) {
  if (a.avant && renseigne(*a.avant, "annule_le")) {
    // A write that changes no column of a cancelled order is accepted, so sending the same data
    // again does no harm; any real change is refused.
    return socle::colonnesChangees(a.avant, a.ecriture.donnees).empty() ? socle::sansAlerte
                                                                         : refus("commande_annulee", COMMANDE_ANNULEE);
  }
  const std::int64_t quantite = entierDe(a.apres, "quantite_litres");
  if (quantite <= 0) return refus("quantite_invalide", QUANTITE_INVALIDE, "quantite_litres");
  if (!estEcritCommeUnJour(texteDe(a.apres, "recu_le_client"))) {
    return refus("date_invalide", socle::DATE_ILLISIBLE, "recu_le_client");
  }
  // Looks at what was sent, not at the resulting row: a creation that brings its own number is
  // turned away with the advice to update the application.
  if (!a.avant && !socle::valeurDe(a.ecriture.donnees, "numero").is_null()) {
    return refus("numero_du_serveur", NUMERO_DU_SERVEUR, std::nullopt, METTEZ_A_JOUR);
  }
  if (change(a, "numero")) return refus("numero_fige", NUMERO_FIGE);
  if (auto r = refusDesReferences(a)) return *r;

  // The total is read from the stored notes linked to this order and serves both the limits on
  // changes and the closing checks.
  const std::int64_t litres = litresEnBons(a.lecteur.lignes("bons_livraison", "bon_commande_id", a.ecriture.id));
  if (auto r = refusDesBonsServis(a, litres, quantite)) return *r;
  // Comes after `refusDesBonsServis`, so an existing order that has litres in notes is told to
  // cancel them before it is asked for a reason.
  if (renseigneMaintenant(a, "annule_le") && estVide(socle::valeurDe(a.apres, "annule_motif"))) {
    return refus("motif_manquant", MOTIF_D_ANNULATION, "annule_motif");
  }
  if (auto r = refusDeLaCloture(a, litres, quantite)) return *r;

  // Dereferenced below without a test: `refusDesReferences` has already refused an order whose
  // station has no row, so this lookup must stay after it.
  const auto station = a.lecteur.ligne("stations_client", texteDe(a.apres, "station_id"));
  if (texteDe(*station, "client_id") != texteDe(a.apres, "client_id")) {
    return refus("station_autre_client", STATION_AUTRE_CLIENT, "station_id", STATION_AUTRE_CLIENT_A_FAIRE);
  }
  // The destination is compared on a creation or when the station or destination changes. If the
  // station has since been given another destination, an older order can still have its other
  // columns edited.
  const bool destinationAJuger = !a.avant || change(a, "station_id") || change(a, "destination_id");
  if (destinationAJuger && texteDe(*station, "destination_id") != texteDe(a.apres, "destination_id")) {
    return refus("destination_de_la_station", DESTINATION_DE_LA_STATION, "destination_id", DESTINATION_A_FAIRE);
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::marketeur
