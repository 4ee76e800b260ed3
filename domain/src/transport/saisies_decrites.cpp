/*
 * Turns an entry (`ecritures`, a list of row writes) and the rows read for it (`lues`) into a
 * short description to display: title, what was done, details, amount and addresses.
 * saisieDecriteTransport passes both to decrireParTable with DECRIVANTS, which ties each table to
 * its describer. Apart from decrireForfaits, the describers build a Fiche, whose `ecrites` tells
 * what this entry changes and whose `vue` tells what the row now shows. Names of linked rows come
 * from `lues`, and a missing one shortens the text or leads to a more general address.
 */
#include "transport/saisies_decrites.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "referentiels/produits.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/phrases.h"
#include "socle/saisie_decrite.h"
#include "socle/valeurs.h"
#include "transport/calcul_facture.h"
#include "transport/etape_voyage.h"
#include "transport/factures_transport.h"
#include "transport/papiers_camion.h"

namespace ambrelune::transport {

namespace {

using namespace socle;

// FICHE_MODIFIEE serves the truck, driver, marketer and station describers, and STATION_CARBURANT
// both the fuel station and its payments: a change of wording here reaches all of them.
constexpr std::string_view FICHE_MODIFIEE = "Fiche modifiée";
constexpr std::string_view NOUVELLE_STATION = "Nouvelle station";
constexpr std::string_view STATION_CARBURANT = "Station des bons carburant · ";
constexpr std::string_view BONS_DE_LIVRAISON = "bons de livraison";

// Trips and their stages.

// The last of these set by the entry, in this order, names what a trip entry did.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> GESTES_DU_VOYAGE = {{
    {"frais_route_remis_le", "Frais de route remis"},
    {"charge_litres", "Chargement noté"},
    {"depote_litres", "Dépotage noté"},
    {"bon_signe", "Bon de livraison signé par le gérant"},
    {"retour_remis_le", "Bon de retour remis"},
}};
// Writing one of these columns, even to empty it, makes the entry an allowance correction.
constexpr std::array<std::string_view, 3> COLONNES_DU_FORFAIT = {"forfait_litres", "forfait_frais_route", "carburant_en"};

// Picks one label by priority: cancellation, creation, allowance correction, then the steps of the
// trip, and "Voyage modifié" when nothing more precise fits. An entry that cancels a trip and also
// writes its stages reads "Voyage annulé".
std::string natureDuVoyage(const Fiche& voyage, bool ecritDesEtapes) {
  if (ecritEtPose(voyage, "annule_le")) return "Voyage annulé";
  if (voyage.creee) return "Voyage créé";
  bool forfait = ecritDesEtapes;
  for (const std::string_view c : COLONNES_DU_FORFAIT) forfait = forfait || voyage.ecrites.contains(c);
  if (forfait) return "Forfait corrigé";
  std::string_view nature = "Voyage modifié";
  for (const auto& [colonne, geste] : GESTES_DU_VOYAGE) {
    // `bon_signe` is a yes or no, so being written is not enough: a written "no" must not announce
    // a signature. An entry setting `depote_litres` with `bon_signe` at no stays "Dépotage noté".
    const bool pose = colonne == "bon_signe" ? ouiLu(voyage.ecrites, colonne) : ecritEtPose(voyage, colonne);
    if (pose) nature = geste;
  }
  return std::string(nature);
}

// Serves both the trips and their stages, so an entry that touches only stages is still told as
// its trip. Without a trip id there is nothing to describe and it returns nullopt.
std::optional<Json> decrireVoyage(const Json& ecritures, const Json& lues) {
  const auto id = voyageDeLaSaisie(ecritures, socle::valeurDe(lues, "etape"));
  if (!id) return std::nullopt;
  const Fiche voyage = ficheDe(ecritures, "voyages", *id, socle::valeurDe(lues, "ligne"));
  std::vector<std::string> detail;
  if (const std::string station = nomLu(lues, "station"); !station.empty()) detail.push_back(nomCourtStation(station));
  // The quantity is shown only together with its product.
  const auto l = entierLu(voyage.vue, "litres_bon");
  if (l && renseigneLu(voyage.vue, "produit_id")) {
    // Kept in a local variable because the string_view passed below only borrows its text. An
    // empty name is passed as nullopt.
    const std::string nom = nomLu(lues, "produit");
    detail.push_back(litres(*l) + " " +
                     referentiels::duProduit(texteLu(voyage.vue, "produit_id"),
                                             nom.empty() ? std::nullopt : std::optional<std::string_view>(nom)));
  }
  // When the trip is not stored, the first address stays null and the second leads to the new
  // trip, since the trip's own address would have nothing to open.
  const bool surLAppareil = stocke(lues);
  return enJson(Description{"camion",
                 titreNumerote("Voyage · ", texteLu(voyage.vue, "numero_bon")),
                 natureDuVoyage(voyage, !lignesEcrites(ecritures, "etapes_voyage").empty()),
                 texte(joints(detail, ", ")),
                 texte(joints({nomLu(lues, "camion"), nomLu(lues, "chauffeur")}, " · ")),
                 std::nullopt,
                 surLAppareil ? adresse("voyage", *id) : Json(),
                 surLAppareil ? adresse("voyage", *id) : adresse("voyageNouveau")});
}

// Invoices and what they receive.

// The trips the invoice's entry names: those of the lines it writes, else those of its stored lines.
Json voyagesDeLaFacture(const Json& ecritures, const std::string& factureId, const Json& lues) {
  // Trip ids are gathered first, then matched with the trips in `lues`; the result follows the
  // order of the ids.
  std::vector<std::string> ids;
  for (const std::string& ligneId : lignesEcrites(ecritures, "lignes_facture_transport")) {
    const Fiche ligne = ficheDe(ecritures, "lignes_facture_transport", ligneId, Json());
    // Lines written for another invoice, or written as taken off, do not count.
    if (texteLu(ligne.ecrites, "facture_id") == factureId && !renseigneLu(ligne.ecrites, "retiree_le"))
      ids.emplace_back(texteLu(ligne.ecrites, "voyage_id"));
  }
  // An entry that brings no line for this invoice, such as one that only hands it over, falls back
  // on the stored lines not taken off.
  if (ids.empty()) {
    for (const Json& ligne : socle::valeurDe(lues, "lignes"))
      if (!renseigneLu(ligne, "retiree_le")) ids.emplace_back(texteLu(ligne, "voyage_id"));
  }
  // If `lues` holds the same id twice, the first trip is kept.
  std::map<std::string, Json, std::less<>> parId;
  for (const Json& v : socle::valeurDe(lues, "voyages")) parId.emplace(texteLu(v, "id"), v);
  Json voyages = Json::array();
  // An id with no trip in `lues` is dropped, so the count of notes and the amount computed by the
  // caller rest on the same trips.
  for (const std::string& id : ids)
    if (const auto v = parId.find(id); v != parId.end()) voyages.push_back(v->second);
  return voyages;
}

// The shortage price of the invoice's marketer: its own, else the network's today, else 0.
std::int64_t prixDuContrePlein(const Json& lues) {
  // A price of 0 set for the marketer is kept; only a missing one falls through to the network's.
  if (const auto prix = entierLu(socle::valeurDe(lues, "marketeur"), "prix_contre_plein")) return *prix;
  return entierLu(lues, "prixDuReseau").value_or(0);
}

// The number of notes and the amount both come from voyagesDeLaFacture, so they always speak of
// the same trips.
std::optional<Json> decrireFacture(const Json& ecritures, const Json& lues) {
  const Fiche facture = ficheDeLaSaisie(ecritures, lues);
  const std::string& id = facture.id;
  std::string nature = "Facture remise au marketeur";
  // Cancellation comes first. Next, on an existing invoice, writing an empty `remise_le` means
  // that the handover is withdrawn.
  if (ecritEtPose(facture, "annule_le"))
    nature = "Facture annulée";
  else if (!facture.creee && facture.ecrites.contains("remise_le") && !renseigneLu(facture.ecrites, "remise_le"))
    nature = "Facture à remettre";
  const Json voyages = voyagesDeLaFacture(ecritures, id, lues);
  std::vector<std::string> detail = {nomLu(lues, "marketeur")};
  if (!voyages.empty())
    detail.push_back(socle::pluriel(static_cast<std::int64_t>(voyages.size()), "bon de livraison", BONS_DE_LIVRAISON));
  // Stays empty when no trip is found, so that an unknown amount is not shown as 0.
  std::optional<std::int64_t> montant;
  // The amount is recomputed from the trips, the VAT setting and the shortage price, not read from
  // the invoice row.
  if (!voyages.empty())
    montant = calculerFacture(voyages, ouiLu(socle::valeurDe(lues, "reglages"), "cle_tva"), prixDuContrePlein(lues))
                  .aRecevoir;
  const bool surLAppareil = stocke(lues);
  return enJson(Description{"facture",
                 titreNumerote("Facture · ", texteLu(facture.vue, "numero")),
                 nature,
                 texte(joints(detail, ", ")),
                 texte(leJour("Datée du {jour}", texteLu(facture.vue, "datee_du"))),
                 montant,
                 surLAppareil ? adresse("facture", id) : Json(),
                 surLAppareil ? adresse("facture", id) : adresse("factureNouvelle"),
                 true});
}

// Describes a payment received on an invoice. The title takes the number from the invoice in
// `lues`, while the mode, amount and day come from the payment itself.
std::optional<Json> decrireReglementRecu(const Json& ecritures, const Json& lues) {
  const Fiche reglement =
      ficheDeLaSaisie(ecritures, lues);
  const Json& facture = socle::valeurDe(lues, "facture");
  const std::string_view mode = texteLu(reglement.vue, "mode");
  std::string detail = joints({nomLu(lues, "marketeur"), std::string(libelleModeReglementTransport(mode))}, " · ");
  // Litres are added only when the payment is made in fuel; a quantity left on a payment of
  // another mode is ignored.
  if (const auto l = entierLu(reglement.vue, "carburant_litres"); l && mode == "carburant")
    detail = joints({detail, litres(*l)}, ", ");
  std::string cheque;
  if (renseigneLu(reglement.vue, "cheque_numero")) cheque = "chèque n° " + std::string(texteLu(reglement.vue, "cheque_numero"));
  // Without the invoice in `lues`, the address falls back to the list of invoices.
  const Json ou = facture.is_object() ? adresse("facture", std::string(texteLu(reglement.vue, "facture_id")))
                                      : adresse("factures");
  return enJson(Description{"reglement",
                 titreNumerote("Facture · ", texteLu(facture, "numero")),
                 ecritEtPose(reglement, "annule_le") ? "Règlement annulé" : "Règlement reçu",
                 texte(detail),
                 texte(joints({leJour("Le {jour}", texteLu(reglement.vue, "date_reglement")), cheque,
                               std::string(texteLu(reglement.vue, "banque"))},
                              " · ")),
                 entierLu(reglement.vue, "montant"),
                 ou,
                 ou});
}

// The fleet.

bool releveDuCompteur(const Fiche& camion) {
  // The empty test is needed: with no column written, the loop below would find nothing against it
  // and answer true.
  if (camion.creee || camion.ecrites.empty()) return false;
  // A single column outside the "kilometrage" prefix is enough to make it an ordinary edit.
  // `kilometrage` with `kilometrage_releve_le` is a reading; adding `capacite_litres` makes it a
  // changed record.
  for (const auto& colonne : camion.ecrites.items())
    if (!colonne.key().texte().starts_with("kilometrage")) return false;
  return true;
}

// Tells a meter reading apart from an edit of the record. The first shows the mileage and its day,
// the second the tank's capacity and the number of papers written along with the truck.
std::optional<Json> decrireCamion(const Json& ecritures, const Json& lues) {
  const Fiche camion = ficheDeLaSaisie(ecritures, lues);
  const std::string& id = camion.id;
  std::string nature;
  std::string detail;
  if (releveDuCompteur(camion)) {
    nature = "Kilométrage saisi";
    if (const auto km = entierLu(camion.vue, "kilometrage")) detail = socle::formaterEntier(*km) + " km";
    detail += leJour(", relevé le {jour}", texteLu(camion.vue, "kilometrage_releve_le"));
  } else {
    nature = camion.creee ? "Nouveau camion" : FICHE_MODIFIEE;
    if (const auto capacite = entierLu(camion.vue, "capacite_litres")) detail = "Citerne de " + litres(*capacite);
    // Counts the papers written by this entry, not all those the truck has.
    if (const auto papiers = lignesEcrites(ecritures, "documents_camion"); !papiers.empty())
      detail = joints({detail, socle::pluriel(static_cast<std::int64_t>(papiers.size()), "papier")}, " · ");
  }
  return enJson(Description{"citerne", titreNumerote("Camion · ", texteLu(camion.vue, "immatriculation")), nature, texte(detail),
                 {}, std::nullopt, adresse("camion", id), adresse("camion", id)});
}

// An entry that writes papers alone is told here; papers written with a truck are counted by
// decrireCamion. With no registration in `lues`, the address is the list of trucks.
std::optional<Json> decrirePapier(const Json& ecritures, const Json& lues) {
  const Fiche papier =
      ficheDeLaSaisie(ecritures, lues);
  const std::string immatriculation = nomLu(lues, "camion");
  const Json ou = immatriculation.empty() ? adresse("camions")
                                          : adresse("camion", std::string(texteLu(papier.vue, "camion_id")));
  std::string detail = libellePapier(texteLu(papier.vue, "genre"));
  detail += leJour(", valable jusqu'au {jour}", texteLu(papier.vue, "valable_jusquau"));
  // A paper that points at the one it replaces is a renewal; otherwise it is an addition.
  return enJson(Description{"document", titreNumerote("Camion · ", immatriculation),
                 renseigneLu(papier.vue, "remplace_id") ? "Papier renouvelé" : "Papier ajouté", texte(detail), {},
                 std::nullopt, ou, ou});
}

// The detail gives the usual truck if its name is known, else the licence number, else nothing.
std::optional<Json> decrireChauffeur(const Json& ecritures, const Json& lues) {
  const Fiche chauffeur = ficheDeLaSaisie(ecritures, lues);
  const std::string& id = chauffeur.id;
  std::string detail;
  if (const std::string camion = nomLu(lues, "camion"); !camion.empty())
    detail = "Camion habituel : " + camion;
  else if (renseigneLu(chauffeur.vue, "permis"))
    detail = "Permis " + std::string(texteLu(chauffeur.vue, "permis"));
  return enJson(Description{"personne", texte("Chauffeur · " + std::string(texteLu(chauffeur.vue, "nom"))),
                 chauffeur.creee ? "Nouveau chauffeur" : std::string(FICHE_MODIFIEE), texte(detail), {}, std::nullopt,
                 adresse("chauffeur", id), adresse("chauffeur", id)});
}

// The marketers served, the stations delivered and the fuel-voucher stations.

std::optional<Json> decrireMarketeur(const Json& ecritures, const Json& lues) {
  const Fiche marketeur = ficheDeLaSaisie(ecritures, lues);
  const std::string& id = marketeur.id;
  // Unlike a trip or an invoice, a new marketer already gets the address of its own page.
  return enJson(Description{"clients", texte("Marketeur · " + std::string(texteLu(marketeur.vue, "nom"))),
                 marketeur.creee ? "Nouveau marketeur" : std::string(FICHE_MODIFIEE),
                 texte(std::string(texteLu(marketeur.vue, "bureau"))), {}, std::nullopt,
                 adresse("clientFiche", id), adresse("clientFiche", id)});
}

std::optional<Json> decrireStationLivree(const Json& ecritures, const Json& lues) {
  const Fiche station =
      ficheDeLaSaisie(ecritures, lues);
  const std::string marketeur = nomLu(lues, "marketeur");
  // The address is the marketer's page, not one for the station; if the marketer's name is not in
  // `lues`, it is the list of clients.
  const Json ou = marketeur.empty()
                      ? adresse("clients")
                      : adresse("clientFiche", std::string(texteLu(station.vue, "marketeur_client_id")));
  return enJson(Description{"station", texte("Station · " + std::string(texteLu(station.vue, "nom"))),
                 station.creee ? std::string(NOUVELLE_STATION) : std::string(FICHE_MODIFIEE),
                 texte(joints({std::string(texteLu(station.vue, "localite")),
                               marketeur.empty() ? std::string() : "chez " + marketeur},
                              ", ")),
                 {}, std::nullopt, ou, ou, true});
}

std::optional<Json> decrireStationCarburant(const Json& ecritures, const Json& lues) {
  const Fiche station =
      ficheDeLaSaisie(ecritures, lues);
  // A fuel station has no address of its own here: both addresses lead to the expenses page.
  return enJson(Description{"station", texte(std::string(STATION_CARBURANT) + std::string(texteLu(station.vue, "nom"))),
                 station.creee ? std::string(NOUVELLE_STATION) : std::string(FICHE_MODIFIEE),
                 texte(std::string(texteLu(station.vue, "localite"))), {}, std::nullopt, adresse("frais"),
                 adresse("frais"), true});
}

// What is paid: the drivers' statements and the fuel-voucher stations.

std::optional<std::int64_t> siPasNul(std::optional<std::int64_t> montant) {
  // Turns 0 into no amount, so a statement that pays out nothing shows no figure.
  return montant && *montant != 0 ? montant : std::nullopt;
}

// Describes a driver's statement being settled. The number of trips is that of the statement lines
// in the same entry, and it is left out when there are none.
std::optional<Json> decrireReglementChauffeur(const Json& ecritures, const Json& lues) {
  const Fiche reglement =
      ficheDeLaSaisie(ecritures, lues);
  const std::string chauffeur = nomLu(lues, "chauffeur");
  const auto voyages = static_cast<std::int64_t>(lignesEcrites(ecritures, "lignes_reglement_chauffeur").size());
  std::string sousDetail = leJour("Le {jour}", texteLu(reglement.vue, "date_reglement"));
  // A missing or zero salary adds nothing; 1 or more adds the mention.
  if (entierLu(reglement.vue, "salaire_montant").value_or(0) > 0) sousDetail += ", salaire compris";
  const Json ou = chauffeur.empty() ? adresse("chauffeurs")
                                    : adresse("chauffeur", std::string(texteLu(reglement.vue, "chauffeur_id")));
  return enJson(Description{"reglement", texte("Règlement du chauffeur"), "Décompte réglé",
                 texte(joints({chauffeur, voyages > 0 ? socle::pluriel(voyages, "voyage réglé", "voyages réglés")
                                                      : std::string()},
                              ", ")),
                 texte(sousDetail), siPasNul(entierLu(reglement.vue, "verse")), ou, ou});
}

std::optional<Json> decrirePaiementStation(const Json& ecritures, const Json& lues) {
  // The station's name comes from `lues`, while the day and amount are the payment's own; a
  // payment of 0 shows no amount.
  const Fiche paiement = ficheDeLaSaisie(ecritures, lues);
  const bool annule = !paiement.creee && paiement.ecrites.contains("annule_le");
  return enJson(Description{"reglement", texte(std::string(STATION_CARBURANT) + nomLu(lues, "stationCarburant")),
                 annule ? "Paiement annulé" : "Paiement noté",
                 texte(leJour("Le {jour}", texteLu(paiement.vue, "date_paiement"))), {},
                 siPasNul(entierLu(paiement.vue, "montant")), adresse("frais"), adresse("frais")});
}

// Describes a whole batch of allowances and stages at once, so it counts rows instead of building
// a Fiche for one of them.
std::optional<Json> decrireForfaits(const Json& ecritures, const Json& lues) {
  const Json& premiere = ecritures.at(0);
  std::string titre = "Frais de voyage";
  // The destination joins the title only if the first write is an allowance; a batch that opens
  // with a stage keeps the plain title.
  if (const std::string destination = nomLu(lues, "destination");
      texteLu(premiere, "table") == "forfaits_voyage" && !destination.empty())
    titre += " · " + destination;
  const auto forfaits = static_cast<std::int64_t>(lignesEcrites(ecritures, "forfaits_voyage").size());
  const auto etapes = static_cast<std::int64_t>(lignesEcrites(ecritures, "etapes_forfait").size());
  // Both counts are printed even at 0, so a batch of two allowances without stages still mentions
  // the stages.
  return enJson(Description{"frais", texte(titre), "Forfaits modifiés",
                 texte(socle::pluriel(forfaits, "forfait") + " · " + socle::pluriel(etapes, "étape")), {},
                 std::nullopt, adresse("frais"), adresse("frais")});
}

// The describer for each table. Invoice lines and statement lines have none of their own: they are
// read by the describer of their invoice or statement.
const socle::Decrivants DECRIVANTS = {
    {"voyages", decrireVoyage},
    {"etapes_voyage", decrireVoyage},
    {"factures_transport", decrireFacture},
    {"reglements_transport", decrireReglementRecu},
    {"camions", decrireCamion},
    {"documents_camion", decrirePapier},
    {"chauffeurs", decrireChauffeur},
    {"marketeurs_clients", decrireMarketeur},
    {"stations_livrees", decrireStationLivree},
    {"stations_carburant", decrireStationCarburant},
    {"reglements_chauffeur", decrireReglementChauffeur},
    {"paiements_stations_carburant", decrirePaiementStation},
    {"forfaits_voyage", decrireForfaits},
    {"etapes_forfait", decrireForfaits},
};

}  // namespace

// Finds the trip an entry is about from its first write alone: the row's id for a trip,
// `voyage_id` for a stage. Another table, an empty list or a value that is not an array gives
// nullopt.
std::optional<std::string> voyageDeLaSaisie(const Json& ecritures, const Json& etapeStockee) {
  if (!ecritures.is_array() || ecritures.empty()) return std::nullopt;
  const Json& premiere = ecritures.front();
  const std::string_view table = texteLu(premiere, "table");
  if (table == "voyages") return std::string(texteLu(premiere, "id"));
  if (table != "etapes_voyage") return std::nullopt;
  // A stage edited without writing its `voyage_id` is completed from the stored stage, which is
  // why the caller must supply it.
  const Fiche etape = ficheDe(ecritures, table, std::string(texteLu(premiere, "id")), etapeStockee);
  if (!renseigneLu(etape.vue, "voyage_id")) return std::nullopt;
  // A `voyage_id` written by the entry wins over the one in the completed view.
  return std::string(texteLu(renseigneLu(etape.ecrites, "voyage_id") ? etape.ecrites : etape.vue, "voyage_id"));
}

Json saisieDecriteTransport(const Json& ecritures, const Json& lues) {
  return socle::decrireParTable(DECRIVANTS, ecritures, lues);
}

}  // namespace ambrelune::transport
