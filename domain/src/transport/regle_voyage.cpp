/*
 * Decides whether a write to a trip, or to one of its fuel-voucher steps, is accepted. regleVoyage
 * settles cancellation first, then runs the checks one after the other: the note, the pay, what is
 * frozen, the linked records, then for an existing trip the loading, the unloading and the return.
 * Each check answers nothing to let the write go on, or a refusal that ends the run, so the order
 * decides which fault the user reads. Alerts collect in a shared list and block nothing. A
 * repeated unloading can also hand back replacement data for the write.
 */
#include "transport/regle_voyage.h"

#include <array>
#include <optional>

#include "referentiels/destinations.h"
#include "socle/argent.h"
#include "socle/calendrier.h"
#include "socle/changements.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/instants.h"
#include "socle/valeurs.h"
#include "transport/etape_voyage.h"
#include "transport/etapes_de_bons.h"
#include "transport/flotte.h"
#include "transport/outils_des_regles.h"

namespace ambrelune::transport {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;
using socle::valeurDe;
using namespace refus_voyage;

constexpr std::string_view VOYAGE_ANNULE = "Ce voyage est annulé : il ne change plus.";
constexpr std::string_view ANNULATION_A_LA_CREATION = "Un voyage ne se crée pas annulé : il s'annule ensuite.";
constexpr std::string_view ANNULATION_INVALIDE = "La date d'annulation n'est pas valide.";
constexpr std::string_view ANNULATION_SEULE = "Annuler un voyage n'en change rien d'autre.";
constexpr std::string_view VOYAGE_CHARGE = "Ce voyage est chargé : il ne s'annule plus.";
constexpr std::string_view CARBURANT_INVALIDE = "Le carburant du forfait se donne en bons ou en argent.";
constexpr std::string_view FRAIS_REELS_INVALIDES = "Les frais réels s'écrivent en francs, zéro ou plus.";
constexpr std::string_view FRAIS_AU_INVALIDE = "Les frais de la route sont au forfait ou aux frais réels.";
constexpr std::string_view FRAIS_REELS_AU_FORFAIT = "Ce voyage est au forfait : il n'a pas de frais réels.";
constexpr std::string_view FRAIS_AU_FIGE = "Un voyage garde ses frais de route, au forfait ou aux frais réels.";
constexpr std::string_view PAIE_FIGEE =
    "Ce voyage est réglé au chauffeur : sa prime, ses frais de mission et son avance ne changent plus.";
constexpr std::string_view TRAJET_FIGE = "Un bon de livraison garde son trajet.";
constexpr std::string_view BON_FIGE =
    "Le bon de livraison est écrit sur le voyage : son numéro, son marketeur, sa destination et son tarif ne "
    "changent plus.";
constexpr std::string_view FORFAIT_FIGE = "Ce voyage est réglé au chauffeur : son forfait ne change plus.";
constexpr std::string_view STATION_ETRANGERE = "Cette station n'est pas une cliente de ce marketeur.";
constexpr std::string_view TARIF_FAUX =
    "Le tarif du voyage est celui de la destination écrite sur le bon de livraison.";
constexpr std::string_view TRAJET_INTROUVABLE = "Le voyage de ce trajet n'existe pas.";
constexpr std::string_view VOYAGE_DEJA_AVANCE =
    "Un voyage se crée avant son chargement : le chargement, le dépotage et le bon de retour se saisissent "
    "ensuite.";
constexpr std::string_view CHARGE_ENTIERE = "La quantité jaugée est un nombre de litres entier.";
constexpr std::string_view CHARGE_POSITIVE = "La quantité jaugée est plus grande que zéro.";
constexpr std::string_view CHARGE_INCOMPLETE = "Un chargement s'accompagne de sa quantité et de son jour.";
constexpr std::string_view KILOMETRAGE_INVALIDE = "Le kilométrage au compteur est un nombre entier, zéro ou plus.";
constexpr std::string_view KILOMETRAGE_AVANT_CHARGEMENT = "Le kilométrage du départ se note au chargement.";
constexpr std::string_view DEPOTE_INVALIDE = "La quantité dépotée est un nombre de litres entier.";
constexpr std::string_view DEPOTAGE_INCOMPLET = "Un dépotage s'accompagne de sa quantité et de son jour.";
constexpr std::string_view DEPOTE_AVANT_CHARGE = "Saisissez le chargement avant le dépotage.";
constexpr std::string_view DEPOTE_AVANT_LE_DEPART = "Le dépotage ne peut pas se faire avant le chargement.";
constexpr std::string_view CONTRE_PLEIN_INVALIDE = "Le contre-plein est un nombre de litres entier.";
constexpr std::string_view CONTRE_PLEIN_TROP_GRAND = "Le contre-plein ne peut pas dépasser le manquant.";
constexpr std::string_view RIEN_A_REGLER_SUR_PLACE = "Rien à régler sur place au gérant : aucun manquant.";
constexpr std::string_view DEPOTAGE_ABSENT =
    "Saisissez d'abord le dépotage : le contre-plein et le bon de livraison signé en dépendent.";
constexpr std::string_view KILOMETRAGE_AVANT_DEPOTAGE = "Le kilométrage du retour se note une fois le camion dépoté.";
constexpr std::string_view KILOMETRAGE_EN_ARRIERE =
    "Le compteur ne recule pas : le kilométrage du retour ne peut pas être plus bas que celui du départ.";
constexpr std::string_view SIGNATURE_FIGEE = "Le bon de retour est déjà remis : sa signature ne change plus.";
constexpr std::string_view RETOUR_SANS_DEPOTAGE = "Le bon de retour se remet une fois le camion dépoté.";
constexpr std::string_view RETOUR_NON_SIGNE =
    "Le bon de retour est le bon de livraison signé par le gérant : notez-le signé avant de le remettre.";
constexpr std::string_view RETOUR_AVANT_DEPOTAGE = "Le bon de retour ne peut pas être remis avant le dépotage.";
constexpr std::string_view RECU_SANS_REMISE = "Qui a reçu le bon de retour se note avec sa remise.";

constexpr std::string_view VOYAGE_INTROUVABLE = "Ce voyage n'existe pas.";
constexpr std::string_view ETAPE_FIGEE = "L'étape reste sur son voyage.";
constexpr std::string_view RANG_DEJA_PRIS = "Une autre étape de ce voyage a déjà ce rang.";
constexpr std::string_view BONS_CARBURANT_FIGES =
    "Ce voyage est réglé au chauffeur : ses bons carburant ne changent plus.";

// In the order a refusal names the first of them.
constexpr std::array<std::string_view, 5> COLONNES_FIGEES = {"numero_bon", "marketeur_client_id", "destination_id",
                                                             "tarif_destination", "trajet_id"};
// These are frozen later than the columns above: they can change until the trip is settled to the
// driver.
constexpr std::array<std::string_view, 4> COLONNES_DU_FORFAIT = {"forfait_litres", "forfait_prix_litre",
                                                                 "forfait_frais_route", "carburant_en"};
// A change of one of these checks the note's records again.
constexpr std::array<std::string_view, 9> COLONNES_DES_FICHES = {
    "marketeur_client_id", "station_id",   "destination_id", "depot_id",  "produit_id",
    "camion_id",           "chauffeur_id", "numero_bon",     "litres_bon"};

// Answers the first changed column in the order of the array, which is the field the refusal then
// points at.
template <std::size_t N>
std::optional<std::string_view> premiereChangee(const ArgumentsRegle& a,
                                                const std::array<std::string_view, N>& colonnes) {
  for (const std::string_view colonne : colonnes) {
    if (change(a, colonne)) return colonne;
  }
  return std::nullopt;
}

// One settlement line for the trip is enough, whatever it contains. This reads the table, so
// callers test first that a protected column changed.
bool regleAuChauffeur(const ArgumentsRegle& a) {
  return !a.lecteur.lignes("lignes_reglement_chauffeur", "voyage_id", valeurDe(a.apres, "id")).empty();
}

// Days compare as their text once both are valid days.
bool avant(const Json& ligne, std::string_view colonne, std::string_view reference) {
  // Strictly earlier: the same day on both sides is accepted. A missing or invalid day answers
  // false, so callers have to check the days themselves if they are required.
  return jourValide(ligne, colonne) && jourValide(ligne, reference) &&
         texteRogne(ligne, colonne) < texteRogne(ligne, reference);
}

// A tank of that truck exceeded by `litres`: the alert's end, "dépassent la citerne de …, 36 000 L.".
std::optional<std::string> citerneDepassee(const std::optional<socle::Ligne>& camion, std::int64_t litres) {
  if (!camion) return std::nullopt;
  const auto capacite = socle::entierSur(valeurDe(*camion, "capacite_litres"));
  // A full tank is not exceeded: 36 000 L in a 36 000 L tank gives nothing, 36 001 L gives the
  // sentence's end. An unknown truck or an unreadable capacity gives nothing either.
  if (!capacite || litres <= *capacite) return std::nullopt;
  // Starts with a space because the callers append it straight after "dépassent".
  return " la citerne de " + texteRogne(*camion, "immatriculation") + ", " + socle::formaterLitres(*capacite) + ".";
}

// Needs a stored trip, since it reads `a.avant` unguarded. Every path gives an answer, a refusal
// or an acceptance, and regleVoyage relies on this when it dereferences the result.
std::optional<ReponseRegle> verifierAnnulation(const ArgumentsRegle& a) {
  if (!socle::lireInstant(texteRogne(a.apres, "annule_le"))) {
    return refus("annulation_invalide", ANNULATION_INVALIDE, "annule_le");
  }
  // The cancellation has to come alone in its write; the refusal points at the first other column
  // that changed.
  for (const std::string& colonne : socle::colonnesChangees(a.avant, a.ecriture.donnees)) {
    if (colonne != "annule_le") return refus("annulation_seule", ANNULATION_SEULE, colonne);
  }
  // Reads the stored row: a day or a quantity, either one, is enough to count as loaded.
  if (renseigne(*a.avant, "charge_le") || renseigne(*a.avant, "charge_litres")) {
    return refus("voyage_charge", VOYAGE_CHARGE, "annule_le");
  }
  std::string numeros;
  // Notes that joined this trip refer to it by `trajet_id`. Those already cancelled do not hold it
  // back; the others are listed in the refusal, as in "B12, B13", and have to be cancelled first.
  for (const socle::Ligne& suivant : a.lecteur.lignes("voyages", "trajet_id", valeurDe(a.apres, "id"))) {
    if (renseigne(suivant, "annule_le")) continue;
    numeros += (numeros.empty() ? "" : ", ") + texteRogne(suivant, "numero_bon");
  }
  if (!numeros.empty()) {
    return refus("trajet_suivi", "D'autres bons de livraison font ce trajet (" + numeros + ") : annulez-les d'abord.",
                 "annule_le");
  }
  return socle::sansAlerte;
}

// Reads only the row as it would be after the write, so creation and later edits meet the same
// requirements.
std::optional<ReponseRegle> verifierLeBon(const ArgumentsRegle& a) {
  if (!renseigne(a.apres, "numero_bon")) return refus("bon_sans_numero", BON_SANS_NUMERO, "numero_bon");
  if (!jourValide(a.apres, "date_bon")) return refus("bon_sans_date", socle::DATE_ILLISIBLE, "date_bon");
  // Besides being at least 1, the litres must give a usable amount once multiplied by the tariff;
  // when the product fails, the refusal still points at the litres.
  if (!entierEntre(a.apres, "litres_bon", 1) ||
      !socle::montantFrancsSur(entierOuZero(a.apres, "litres_bon"), entierOuZero(a.apres, "tarif_destination"))) {
    return refus("litres_invalides", LITRES_INVALIDES, "litres_bon");
  }
  if (renseigne(a.apres, "depart_prevu_le") && !jourValide(a.apres, "depart_prevu_le")) {
    return refus("depart_invalide", socle::DATE_ILLISIBLE, "depart_prevu_le");
  }
  for (const std::string_view colonne : {"forfait_litres", "forfait_prix_litre", "forfait_frais_route"}) {
    if (!entierEntre(a.apres, colonne, 0)) return refus("forfait_invalide", FORFAIT_INVALIDE, colonne);
  }
  const auto carburant =
      socle::montantFrancsSur(entierOuZero(a.apres, "forfait_litres"), entierOuZero(a.apres, "forfait_prix_litre"));
  // The product is tested before it is read, then the sum: 300 L at 700 F make 210 000 F, and 50
  // 000 F of road costs bring 260 000 F. The two parts can each fit while their sum passes the
  // maximum.
  if (!carburant || *carburant + entierOuZero(a.apres, "forfait_frais_route") > socle::ENTIER_SUR_MAX) {
    return refus("forfait_invalide", FORFAIT_INVALIDE, "forfait_litres");
  }
  // An empty value passes; only a text other than the two choices is refused.
  if (const std::string en = texteRogne(a.apres, "carburant_en"); !en.empty() && en != "bons" && en != "argent") {
    return refus("carburant_invalide", CARBURANT_INVALIDE, "carburant_en");
  }
  return std::nullopt;
}

// Checks the amounts on every write, then, for a stored trip, what may no longer change. The way
// road costs are paid is fixed from creation, the pay columns only from the driver's settlement.
std::optional<ReponseRegle> verifierLaPaie(const ArgumentsRegle& a) {
  for (const std::string_view colonne : COLONNES_DE_LA_PAIE) {
    if (!entierEntre(a.apres, colonne, 0)) return refus("paie_invalide", PAIE_INVALIDE, colonne);
  }
  if (renseigne(a.apres, "frais_reels") && !entierEntre(a.apres, "frais_reels", 0)) {
    return refus("frais_reels_invalides", FRAIS_REELS_INVALIDES, "frais_reels");
  }
  // An empty `frais_au` reads as "forfait", so real costs entered without a choice are refused
  // below.
  const std::string fraisAu = texteRogne(a.apres, "frais_au").empty() ? "forfait" : texteRogne(a.apres, "frais_au");
  if (fraisAu != "forfait" && fraisAu != "frais_reels")
    return refus("frais_au_invalide", FRAIS_AU_INVALIDE, "frais_au");
  // Real costs belong to the "frais_reels" mode alone; in that mode they may still be missing at
  // this point.
  if (fraisAu != "frais_reels" && renseigne(a.apres, "frais_reels")) {
    return refus("frais_reels_au_forfait", FRAIS_REELS_AU_FORFAIT, "frais_reels");
  }
  if (!a.avant) return std::nullopt;
  if (change(a, "frais_au")) return refus("frais_au_fige", FRAIS_AU_FIGE, "frais_au");
  // The settlement lines are read only if a pay column changed, so other edits of a settled trip
  // stay possible.
  if (const auto paie = premiereChangee(a, COLONNES_DE_LA_PAIE); paie && regleAuChauffeur(a)) {
    return refus("paie_figee", PAIE_FIGEE, *paie);
  }
  return std::nullopt;
}

// What a trip keeps from its creation, and its allowance once settled to the driver.
std::optional<ReponseRegle> verifierCeQuiEstFige(const ArgumentsRegle& a) {
  // At creation these values are being set for the first time.
  if (!a.avant) return std::nullopt;
  if (const auto figee = premiereChangee(a, COLONNES_FIGEES)) {
    // `trajet_id` comes last in COLONNES_FIGEES, so this sentence appears only when none of the
    // note's own columns changed.
    if (*figee == "trajet_id") return refus("trajet_fige", TRAJET_FIGE, "trajet_id");
    return refus("bon_fige", BON_FIGE, *figee);
  }
  if (const auto forfait = premiereChangee(a, COLONNES_DU_FORFAIT); forfait && regleAuChauffeur(a)) {
    return refus("forfait_fige", FORFAIT_FIGE, *forfait);
  }
  return std::nullopt;
}

std::optional<ReponseRegle> verifierLesFiches(const ArgumentsRegle& a, std::vector<socle::Alerte>& alertes) {
  // An edit that touches none of these columns, such as a loading entry, is not refused because a
  // linked record has changed since. As soon as one of them changes, all the records are checked
  // again, not just that one.
  if (a.avant && !premiereChangee(a, COLONNES_DES_FICHES)) return std::nullopt;
  const std::string marketeur = texteRogne(a.apres, "marketeur_client_id");
  if (!a.lecteur.ligne("marketeurs_clients", marketeur)) {
    return refus("marketeur_introuvable", MARKETEUR_INTROUVABLE, "marketeur_client_id");
  }
  const std::string numero = texteRogne(a.apres, "numero_bon");
  for (const socle::Ligne& autre : a.lecteur.lignes("voyages", "marketeur_client_id", marketeur)) {
    // The trip itself is skipped, or every edit would collide with its own number. A cancelled
    // trip is skipped too, which frees its number for the same marketer; another marketer may use
    // the number at any time.
    if (valeurDe(autre, "id") == valeurDe(a.apres, "id") || renseigne(autre, "annule_le")) continue;
    if (texteRogne(autre, "numero_bon") != numero) continue;
    return refus(
        "bon_deja_saisi",
        "Ce bon de livraison est déjà saisi : " + numero + ", voyage du " +
            socle::formaterJourMois(texteRogne(autre, "date_bon"), socle::lireNombre(a.contexte.maintenant, 0, 4)) +
            ".",
        "numero_bon");
  }
  const auto station = a.lecteur.ligne("stations_livrees", texteRogne(a.apres, "station_id"));
  if (!station) return refus("station_introuvable", STATION_INTROUVABLE, "station_id");
  // A station with no marketer written on it is accepted for any of them; one that has a marketer
  // must match the trip's.
  if (renseigne(*station, "marketeur_client_id") && texteRogne(*station, "marketeur_client_id") != marketeur) {
    return refus("station_etrangere", STATION_ETRANGERE, "station_id");
  }
  const std::string depot = texteRogne(a.apres, "depot_id");
  if (!a.lecteur.ligne("depots", depot)) return refus("depot_introuvable", DEPOT_INTROUVABLE, "depot_id");
  const auto destination =
      referentiels::lireDestinationEffective(a.lecteur, a.contexte.abonneId, texteRogne(a.apres, "destination_id"));
  // The destination must be one of the chosen depot, so changing the depot alone is refused when
  // the destination stays that of the old one.
  if (!destination || texteRogne(*destination, "depot_id") != depot) {
    return refus("destination_introuvable", DESTINATION_INTROUVABLE, "destination_id");
  }
  if (!a.lecteur.ligne("produits", texteRogne(a.apres, "produit_id"))) {
    return refus("produit_introuvable", PRODUIT_INTROUVABLE, "produit_id");
  }
  // Compared at creation only. Afterwards the trip keeps the tariff it was made with, which
  // verifierCeQuiEstFige holds in place, even if the destination's tariff moves.
  if (!a.avant && !socle::memeValeur(valeurDe(a.apres, "tarif_destination"), valeurDe(*destination, "tarif"))) {
    return refus("tarif_faux", TARIF_FAUX, "tarif_destination");
  }
  const auto camion = a.lecteur.ligne("camions", texteRogne(a.apres, "camion_id"));
  // A truck of another carrier gets the same answer as one that does not exist; the driver below
  // is treated alike.
  if (!camion || !estDuTransporteurAbonne(*camion)) return refus("camion_introuvable", CAMION_INTROUVABLE, "camion_id");
  const auto chauffeur = a.lecteur.ligne("chauffeurs", texteRogne(a.apres, "chauffeur_id"));
  if (!chauffeur || !estDuTransporteurAbonne(*chauffeur)) {
    return refus("chauffeur_introuvable", CHAUFFEUR_INTROUVABLE, "chauffeur_id");
  }
  const std::int64_t litres = entierOuZero(a.apres, "litres_bon");
  // Exceeding the tank is told as an alert and the note is still accepted.
  if (const auto fin = citerneDepassee(camion, litres)) {
    alertes.push_back({"bon_plus_grand_que_la_citerne", socle::formaterLitres(litres) + " dépassent" + *fin});
  }
  return std::nullopt;
}

// Called at creation only, for a note that joins the trip of another note; a stored trip cannot
// change its `trajet_id`.
std::optional<ReponseRegle> verifierLeTrajet(const ArgumentsRegle& a) {
  const auto tete = a.lecteur.ligne("voyages", texteRogne(a.apres, "trajet_id"));
  // The trip joined must not itself join another, which keeps the links one level deep. If B2
  // joined B1, a new B3 may name B1 but not B2.
  if (!tete || renseigne(*tete, "trajet_id")) return refus("trajet_introuvable", TRAJET_INTROUVABLE, "trajet_id");
  const std::string numero = texteRogne(*tete, "numero_bon");
  // Notes of one trip share its truck and its driver; a difference in either is refused on
  // `camion_id`.
  if (texteRogne(*tete, "camion_id") != texteRogne(a.apres, "camion_id") ||
      texteRogne(*tete, "chauffeur_id") != texteRogne(a.apres, "chauffeur_id")) {
    return refus("trajet_autre_camion",
                 "Un trajet garde son camion et son chauffeur : ceux du bon de livraison " + numero + ".", "camion_id");
  }
  if (!voyageEnCours(*tete)) {
    return refus(
        "trajet_fini",
        "Le voyage du bon de livraison " + numero + " est déjà livré : ce bon de livraison fait un autre voyage.",
        "trajet_id");
  }
  return std::nullopt;
}

// Checks the loading as it stands after the write, so clearing it has to remove quantity and day
// together. It runs before the unloading checks, which compare with the loaded quantity and day.
std::optional<ReponseRegle> verifierLeChargement(const ArgumentsRegle& a, std::vector<socle::Alerte>& alertes) {
  const bool charge = renseigne(a.apres, "charge_litres");
  if (charge && !entierEntre(a.apres, "charge_litres", 0))
    return refus("charge_invalide", CHARGE_ENTIERE, "charge_litres");
  // The same column is tested twice to give two sentences: -5 fails the first test and is told to
  // be a whole number, 0 passes it and is told to be above zero.
  if (charge && !entierEntre(a.apres, "charge_litres", 1))
    return refus("charge_invalide", CHARGE_POSITIVE, "charge_litres");
  const bool chargeLe = renseigne(a.apres, "charge_le");
  if (chargeLe && !jourValide(a.apres, "charge_le"))
    return refus("charge_sans_date", socle::DATE_ILLISIBLE, "charge_le");
  // Both present or both absent; one without the other is refused on the quantity.
  if (charge != chargeLe) return refus("charge_incomplete", CHARGE_INCOMPLETE, "charge_litres");
  // The day the road money was handed over stands apart from the loading: it is accepted before
  // any quantity is entered.
  if (renseigne(a.apres, "frais_route_remis_le") && !jourValide(a.apres, "frais_route_remis_le")) {
    return refus("frais_sans_date", socle::DATE_ILLISIBLE, "frais_route_remis_le");
  }
  // Both readings are checked for form here; how the return reading compares with the departure
  // one is left to verifierLeDepotage.
  for (const std::string_view colonne : {"km_depart", "km_retour"}) {
    if (renseigne(a.apres, colonne) && !entierEntre(a.apres, colonne, 0)) {
      return refus("kilometrage_invalide", KILOMETRAGE_INVALIDE, colonne);
    }
  }
  if (renseigne(a.apres, "km_depart") && !charge) {
    return refus("kilometrage_avant_chargement", KILOMETRAGE_AVANT_CHARGEMENT, "km_depart");
  }
  // The alert comes only with a new quantity, so later edits of the trip do not repeat it.
  if (charge && change(a, "charge_litres")) {
    const std::int64_t litres = entierOuZero(a.apres, "charge_litres");
    if (const auto fin = citerneDepassee(a.lecteur.ligne("camions", texteRogne(a.apres, "camion_id")), litres)) {
      alertes.push_back(
          {"charge_plus_grande_que_la_citerne", socle::formaterLitres(litres) + " chargés dépassent" + *fin});
    }
  }
  return std::nullopt;
}

// An unloading entered again where one is stored: the same quantity keeps the first entry's mark, another
// is refused naming the first.
std::optional<ReponseRegle> verifierLeDoubleDepotage(const ArgumentsRegle& a, std::optional<Json>& remplacement) {
  // Concerns only a write that carries an entry mark, over a trip whose unloaded quantity is
  // already stored. A correction sent without `depote_saisi_le` passes through.
  if (!renseigne(a.ecriture.donnees, "depote_saisi_le") || !a.avant || !renseigne(*a.avant, "depote_litres")) {
    return std::nullopt;
  }
  const Json& stocke = valeurDe(*a.avant, "depote_litres");
  // A marked write that leaves out the quantity is refused like one with a different quantity.
  if (!a.ecriture.donnees.contains("depote_litres") ||
      !socle::memeValeur(stocke, valeurDe(a.ecriture.donnees, "depote_litres"))) {
    // Any origin other than "telephone", an empty one included, is told as the office.
    const std::string ou = texteRogne(*a.avant, "depote_saisi_sur") == "telephone" ? "au téléphone" : "au bureau";
    const std::string heure = renseigne(*a.avant, "depote_saisi_le")
                                  ? " à " + socle::formaterHeure(texteRogne(*a.avant, "depote_saisi_le"))
                                  : "";
    return refus("depotage_deja_saisi",
                 "Ce dépotage est déjà saisi : " + socle::formaterLitres(entierOuZero(*a.avant, "depote_litres")) +
                     ", " + ou + heure + ".",
                 "depote_litres");
  }
  // The rest of the write is kept and only the two marks go back to their stored values. With 35
  // 800 L stored at 10:00, the same 35 800 L sent at 11:00 is accepted and keeps 10:00, while 35
  // 700 L is refused. The copy takes effect only if the later checks pass.
  remplacement = a.ecriture.donnees;
  (*remplacement)["depote_saisi_le"] = valeurDe(*a.avant, "depote_saisi_le");
  (*remplacement)["depote_saisi_sur"] = valeurDe(*a.avant, "depote_saisi_sur");
  return std::nullopt;
}

// Checks the unloading after the write and everything that depends on it: shortage, counter-fill,
// signed note and return reading. An unloading larger than the loading raises an alert; a broken
// order or a missing part is refused.
std::optional<ReponseRegle> verifierLeDepotage(const ArgumentsRegle& a, std::vector<socle::Alerte>& alertes) {
  const bool depote = renseigne(a.apres, "depote_litres");
  // Zero is allowed, unlike for the loading: a truck may be recorded as having unloaded nothing.
  if (depote && !entierEntre(a.apres, "depote_litres", 0))
    return refus("depote_invalide", DEPOTE_INVALIDE, "depote_litres");
  const bool depoteLe = renseigne(a.apres, "depote_le");
  if (depoteLe && !jourValide(a.apres, "depote_le"))
    return refus("depote_sans_date", socle::DATE_ILLISIBLE, "depote_le");
  if (depote != depoteLe) return refus("depotage_incomplet", DEPOTAGE_INCOMPLET, "depote_litres");
  const bool contrePleinEcrit = renseigne(a.apres, "contre_plein_litres");
  if (depote) {
    if (!renseigne(a.apres, "charge_litres")) return refus("depote_avant_charge", DEPOTE_AVANT_CHARGE, "depote_litres");
    const std::int64_t charge = entierOuZero(a.apres, "charge_litres");
    const std::int64_t depoteLitres = entierOuZero(a.apres, "depote_litres");
    // Told once, when the quantity changes: 36 100 L unloaded for 36 000 L loaded gives "100 L de
    // plus" and the write goes on.
    if (depoteLitres > charge && change(a, "depote_litres")) {
      alertes.push_back(
          {"depote_plus_grand", socle::formaterLitres(depoteLitres) + " dépotés pour " + socle::formaterLitres(charge) +
                                    " chargés : " + socle::formaterLitres(depoteLitres - charge) + " de plus."});
    }
    // verifierLeChargement has already required a valid loading day along with the quantity, so
    // this comparison has both days. Unloading on the loading day is accepted.
    if (avant(a.apres, "depote_le", "charge_le")) {
      return refus("depote_avant_le_depart", DEPOTE_AVANT_LE_DEPART, "depote_le");
    }
    // Never below zero: 36 000 L loaded and 35 800 L unloaded leave 200 L missing, while 36 100 L
    // unloaded leaves 0 and not -100.
    const std::int64_t manquant = std::max<std::int64_t>(0, charge - depoteLitres);
    if (contrePleinEcrit && !entierEntre(a.apres, "contre_plein_litres", 0)) {
      return refus("contre_plein_invalide", CONTRE_PLEIN_INVALIDE, "contre_plein_litres");
    }
    const std::int64_t contrePlein = entierOuZero(a.apres, "contre_plein_litres");
    // With 200 L missing, a counter-fill of 200 L passes and 201 L is refused; with nothing
    // missing, only zero passes.
    if (contrePlein > manquant) return refus("contre_plein_trop_grand", CONTRE_PLEIN_TROP_GRAND, "contre_plein_litres");
    // Settling on the spot needs a counter-fill above zero, not merely a shortage.
    if (oui(a.apres, "contre_plein_regle_sur_place") && contrePlein == 0) {
      return refus("rien_a_regler_sur_place", RIEN_A_REGLER_SUR_PLACE, "contre_plein_regle_sur_place");
    }
  } else if (contrePleinEcrit || oui(a.apres, "bon_signe") || oui(a.apres, "contre_plein_regle_sur_place")) {
    // Taking an unloading away therefore means clearing the counter-fill, the signature and the
    // on-the-spot settlement in the same write.
    return refus("depotage_absent", DEPOTAGE_ABSENT, "depote_litres");
  }
  if (renseigne(a.apres, "km_retour")) {
    if (!depote) return refus("kilometrage_avant_depotage", KILOMETRAGE_AVANT_DEPOTAGE, "km_retour");
    // Compared only if a departure reading was noted; equal readings are accepted.
    if (renseigne(a.apres, "km_depart") && entierOuZero(a.apres, "km_retour") < entierOuZero(a.apres, "km_depart")) {
      return refus("kilometrage_en_arriere", KILOMETRAGE_EN_ARRIERE, "km_retour");
    }
  }
  return std::nullopt;
}

// Needs a stored trip, which regleVoyage guarantees by answering creations before it gets here.
std::optional<ReponseRegle> verifierLeRetour(const ArgumentsRegle& a) {
  // Looks at the handover as stored, so removing the signature and the handover day in one write
  // is refused. The day has to be cleared by a first write and the signature by a second.
  if (oui(*a.avant, "bon_signe") && !oui(a.apres, "bon_signe") && renseigne(*a.avant, "retour_remis_le")) {
    return refus("signature_figee", SIGNATURE_FIGEE, "bon_signe");
  }
  if (renseigne(a.apres, "retour_remis_le")) {
    if (!jourValide(a.apres, "retour_remis_le")) {
      return refus("retour_sans_date", socle::DATE_ILLISIBLE, "retour_remis_le");
    }
    // The conditions go in the order of the work: unloaded, signed, then handed over. The refusal
    // names the earliest one missing.
    if (!renseigne(a.apres, "depote_le"))
      return refus("retour_avant_depotage", RETOUR_SANS_DEPOTAGE, "retour_remis_le");
    if (!oui(a.apres, "bon_signe")) return refus("retour_non_signe", RETOUR_NON_SIGNE, "retour_remis_le");
    // A handover on the day of the unloading is accepted.
    if (avant(a.apres, "retour_remis_le", "depote_le")) {
      return refus("retour_avant_depotage", RETOUR_AVANT_DEPOTAGE, "retour_remis_le");
    }
  } else if (renseigne(a.apres, "retour_recu_par")) {
    // Clearing the handover day means clearing the receiver's name too.
    return refus("recu_sans_remise", RECU_SANS_REMISE, "retour_recu_par");
  }
  return std::nullopt;
}

}  // namespace

ReponseRegle regleVoyage(const ArgumentsRegle& a) {
  // Cancellation is final: clearing `annule_le` is itself a change and is refused. A write that
  // changes nothing is still accepted, with no alert.
  if (a.avant && renseigne(*a.avant, "annule_le")) {
    const auto changees = socle::colonnesChangees(a.avant, a.ecriture.donnees);
    if (!changees.empty()) return refus("voyage_annule", VOYAGE_ANNULE, changees.front());
    return socle::sansAlerte;
  }
  if (renseigne(a.apres, "annule_le")) {
    if (!a.avant) return refus("annulation_a_la_creation", ANNULATION_A_LA_CREATION, "annule_le");
    // Dereferenced without a test because verifierAnnulation answers on every path. The checks
    // below are skipped: a cancellation changes nothing else.
    return *verifierAnnulation(a);
  }
  std::vector<socle::Alerte> alertes;
  // These four run for creations and edits alike. The note and the pay come first, so the later
  // checks work on quantities whose form has been verified.
  if (auto r = verifierLeBon(a)) return *r;
  if (auto r = verifierLaPaie(a)) return *r;
  if (auto r = verifierCeQuiEstFige(a)) return *r;
  if (auto r = verifierLesFiches(a, alertes)) return *r;
  // A new trip ends in this branch, so the checks further down can count on a stored row.
  if (!a.avant) {
    if (renseigne(a.apres, "trajet_id")) {
      if (auto r = verifierLeTrajet(a)) return *r;
    }
    for (const std::string_view colonne :
         {"charge_litres", "charge_le", "depote_litres", "depote_le", "retour_remis_le"}) {
      // No column is named here: the refusal concerns the whole entry, not one field of it.
      if (renseigne(a.apres, colonne)) return refus("voyage_deja_avance", VOYAGE_DEJA_AVANCE);
    }
    if (oui(a.apres, "bon_signe")) return refus("voyage_deja_avance", VOYAGE_DEJA_AVANCE);
    return {std::nullopt, std::move(alertes), std::nullopt};
  }
  std::optional<Json> remplacement;
  if (auto r = verifierLeChargement(a, alertes)) return *r;
  // Goes before verifierLeDepotage so that a second entry with another quantity is told that the
  // unloading is already entered, rather than refused for one of its details.
  if (auto r = verifierLeDoubleDepotage(a, remplacement)) return *r;
  if (auto r = verifierLeDepotage(a, alertes)) return *r;
  if (auto r = verifierLeRetour(a)) return *r;
  // The replacement is empty unless a repeated unloading was recognised; the alerts gathered on
  // the way leave with the acceptance.
  return {std::nullopt, std::move(alertes), std::move(remplacement)};
}

// Guards the steps of a trip: the trip must exist, a step stays on it, and the common voucher
// checks apply, with this rule's own sentence for a rank already taken.
ReponseRegle regleEtapeVoyage(const ArgumentsRegle& a) {
  if (!a.lecteur.ligne("voyages", texteRogne(a.apres, "voyage_id"))) {
    return refus("voyage_introuvable", VOYAGE_INTROUVABLE, "voyage_id");
  }
  if (a.avant && change(a, "voyage_id")) return refus("etape_figee", ETAPE_FIGEE, "voyage_id");
  if (auto r = verifierEtapeDeBons(a, "etapes_voyage", "voyage_id", RANG_DEJA_PRIS)) return *r;
  // The lookup uses the step's `voyage_id`, where regleAuChauffeur reads the row's own `id` and
  // would look for the wrong trip. It does not depend on what changed, so once the trip is settled
  // a new step is refused as well as an edit.
  if (!a.lecteur.lignes("lignes_reglement_chauffeur", "voyage_id", valeurDe(a.apres, "voyage_id")).empty()) {
    return refus("forfait_fige", BONS_CARBURANT_FIGES, "litres");
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::transport
