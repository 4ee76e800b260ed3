/*
 * Builds the writes of a trip from its creation through loading, unloading and return, with its
 * cancellation and corrections. A gesture's lot opens with the write on `voyages`, followed by
 * what the same event changes elsewhere: the stages, the truck's meter through releveDuCompteur,
 * the marketer's note through ecritureDuBonPropre. Those last two may answer with nothing, which
 * ajouter drops, so the gestures need not repeat their conditions. Stored rows are handed in and
 * only read, so each decision is as current as the rows the caller gives.
 */
#include "transport/gestes_voyage.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "socle/changements.h"
#include "socle/valeurs.h"
#include "transport/chiffres_du_voyage.h"
#include "transport/outils_des_regles.h"

namespace ambrelune::transport {

namespace {

using socle::Ecriture;
using socle::valeurDe;
using socle::operation::PATCH;
using socle::operation::PUT;

// The note's columns a new trip copies from the entry.
constexpr std::array<std::string_view, 13> COLONNES_DU_BON = {
    "marketeur_client_id", "numero_bon", "date_bon",  "station_id",   "destination_id",  "depot_id",
    "produit_id",          "litres_bon", "camion_id", "chauffeur_id", "depart_prevu_le", "trajet_id",
    "tarif_destination"};
// What a stage's correction compares and writes.
constexpr std::array<std::string_view, 5> COLONNES_DE_L_ETAPE = {"rang", "libelle", "lieu", "station_carburant_id",
                                                                 "litres"};

Ecriture ecriture(std::string_view table, std::string_view operation, std::string_view id, Json donnees) {
  return {std::string(table), std::string(operation), std::string(id), std::move(donnees)};
}

Json unOuZero(bool oui) { return oui ? 1 : 0; }
// Reads the flag through estVrai, so it is written as 1 or 0 whatever form it had in the entry.
Json unOuZero(const Json& saisie, std::string_view colonne) {
  return unOuZero(socle::estVrai(valeurDe(saisie, colonne)));
}

// Works only for columns that bear the same name in the entry and in the table.
Json colonnes(const Json& saisie, std::initializer_list<std::string_view> noms) {
  Json donnees = Json::object();
  for (const std::string_view nom : noms) donnees[std::string(nom)] = valeurDe(saisie, nom);
  return donnees;
}

// Throws rather than let a PATCH go out without a target row. The result refers into `ligne`,
// which must outlive it.
const std::string& idDe(const Json& ligne, const char* quoi) {
  const Json& id = valeurDe(ligne, "id");
  if (!id.is_string()) throw std::invalid_argument(std::string(quoi) + " : id attendu");
  return id.get_ref<const std::string&>();
}

// The truck's meter at `km` on `jour`, unless no truck or no value is given or its stored meter is above
// the value: a meter never goes back.
std::optional<Ecriture> releveDuCompteur(const Json& camion, const Json& km, const Json& jour,
                                         const Json& circonstance) {
  const auto valeur = socle::entierSur(km);
  if (camion.is_null() || !valeur) return std::nullopt;
  // With 120500 stored, a typed 120300 writes nothing, while 120500 again passes and renews the
  // day and circumstance of the reading. A truck with no stored meter takes any value that reads.
  if (const auto stocke = socle::entierSur(valeurDe(camion, "kilometrage")); stocke && *stocke > *valeur) {
    return std::nullopt;
  }
  return ecriture(
      "camions", PATCH, idDe(camion, "camion"),
      {{"kilometrage", *valeur}, {"kilometrage_releve_le", jour}, {"kilometrage_circonstance", circonstance}});
}

// What the trip's gesture ticks on the marketer's note of the company's own transport: its arrival when
// the gesture enters the unloading (`depotage`), its delivery signed once the note is signed and its
// arrival known. Nothing on a note that is missing, cancelled, not loaded yet or already delivered.
std::optional<Ecriture> ecritureDuBonPropre(const Json& voyage, const Json& bon, const Json* depotage, bool signe,
                                             const socle::ContexteEcriture& contexte) {
  // The null test on `bon` comes before its columns are read. The trip must be tied to a note, and
  // a note already signed as delivered is left alone, so a later correction of the unloading
  // changes the trip only.
  if (!renseigne(voyage, "bon_livraison_id") || bon.is_null() || renseigne(bon, "annule_le") ||
      !renseigne(bon, "charge_le") || renseigne(bon, "livre_signe_le")) {
    return std::nullopt;
  }
  Json donnees = Json::object();
  if (depotage) {
    // The note's load is its loaded litres, or its ordered quantity when those are not known.
    const std::int64_t chargeDuBon =
        socle::entierSur(valeurDe(bon, "charge_litres")).value_or(entierOuZero(bon, "quantite_litres"));
    // The trip's own load is preferred as the base of the shortfall; the note's serves when the
    // trip has none.
    const std::int64_t charge = socle::entierSur(valeurDe(voyage, "charge_litres")).value_or(chargeDuBon);
    // Capped at the note's load, since a note cannot miss more than it carries: if the computation
    // finds 12000 litres missing and the note holds 10000, 10000 is written.
    const std::int64_t manquant =
        std::min(calculerDepotage(charge, entierOuZero(*depotage, "depote_litres")).manquant, chargeDuBon);
    const bool surPlace = socle::estVrai(valeurDe(*depotage, "contre_plein_regle_sur_place"));
    donnees["manquant_litres"] = manquant;
    // With 200 litres missing and settled on the spot, the note gets a shortfall of 200, 0 to make
    // up and the flag at 1; otherwise 200, 200 and 0. The shortfall itself is recorded in both
    // cases.
    donnees["contre_plein_litres"] = surPlace ? 0 : manquant;
    donnees["contre_plein_regle_sur_place"] = unOuZero(surPlace);
    donnees["arrivee_saisie_le"] = contexte.maintenant;
  }
  // During an unloading the arrival is set in this same write, so `bon` may still show none; hence
  // the test on `depotage` first. Without an unloading, a signature counts only when the arrival
  // is already stored.
  if (signe && (depotage || renseigne(bon, "arrivee_saisie_le"))) donnees["livre_signe_le"] = contexte.maintenant;
  // Reached without an unloading when the arrival is still unknown: an empty PATCH is avoided.
  if (donnees.empty()) return std::nullopt;
  return ecriture("bons_livraison", PATCH, idDe(bon, "bon de livraison"), std::move(donnees));
}

void ajouter(std::vector<Ecriture>& lot, std::optional<Ecriture> e) {
  if (e) lot.push_back(std::move(*e));
}

// Returns a pointer into `avant`, valid as long as that array is, or null when no stored stage has
// this id.
const Json* etapeAvant(const Json& avant, const std::string& id) {
  for (const Json& etape : avant) {
    if (valeurDe(etape, "id") == id) return &etape;
  }
  return nullptr;
}

// One differing column is enough, rank and place included, and the caller then rewrites all five.
bool etapeChangee(const Json& stockee, const Json& saisie) {
  for (const std::string_view colonne : COLONNES_DE_L_ETAPE) {
    if (!socle::memeValeur(valeurDe(stockee, colonne), valeurDe(saisie, colonne))) return true;
  }
  return false;
}

}  // namespace

// Only the stages handed over are looked at: a stored one absent from `saisies` gets no write and
// stays as it is. `ids` serves the new stages alone, so two new ones among five need two ids.
std::vector<Ecriture> ecrituresDesEtapes(const Json& avant, const Json& saisies, std::string_view voyageId,
                                         const socle::ContexteEcriture& contexte, const std::vector<std::string>& ids) {
  std::vector<Ecriture> lot;
  std::size_t neuves = 0;
  for (const Json& etape : saisies) {
    const Json& id = valeurDe(etape, "id");
    if (!id.is_string()) {
      if (neuves >= ids.size()) throw std::invalid_argument("un id par étape nouvelle");
      Json donnees = {{"abonne_id", contexte.abonneId}, {"voyage_id", voyageId}};
      for (const std::string_view colonne : COLONNES_DE_L_ETAPE)
        donnees[std::string(colonne)] = valeurDe(etape, colonne);
      donnees["cree_le"] = contexte.maintenant;
      lot.push_back(ecriture("etapes_voyage", PUT, ids[neuves++], std::move(donnees)));
      continue;
    }
    const Json* stockee = etapeAvant(avant, id.get<std::string>());
    // A stage with an id but no stored row in `avant` cannot be compared, so it is PATCHed without
    // question.
    if (stockee && !etapeChangee(*stockee, etape)) continue;
    Json donnees = Json::object();
    for (const std::string_view colonne : COLONNES_DE_L_ETAPE) donnees[std::string(colonne)] = valeurDe(etape, colonne);
    lot.push_back(ecriture("etapes_voyage", PATCH, id.get<std::string>(), std::move(donnees)));
  }
  return lot;
}

std::vector<Ecriture> lotCreerVoyage(const Json& saisie, const socle::ContexteEcriture& contexte,
                                     const std::vector<std::string>& ids) {
  // Guards both ids[0] and the range starting at ids.begin() + 1 further down.
  if (ids.empty()) throw std::invalid_argument("un id pour le voyage, puis un par étape");
  const Json& forfait = valeurDe(saisie, "forfait");
  const Json& paie = valeurDe(saisie, "paie");
  Json donnees = {{"abonne_id", contexte.abonneId}};
  for (const std::string_view colonne : COLONNES_DU_BON) donnees[std::string(colonne)] = valeurDe(saisie, colonne);
  // The allowance and pay figures are copied into the trip's own columns, where lotCorrigerForfait
  // and lotCorrigerPaie later change them for this trip alone.
  donnees["forfait_litres"] = valeurDe(forfait, "litres");
  donnees["forfait_prix_litre"] = valeurDe(forfait, "prixLitre");
  donnees["forfait_frais_route"] = valeurDe(forfait, "fraisRoute");
  donnees["carburant_en"] = valeurDe(forfait, "carburantEn");
  donnees["prime"] = valeurDe(paie, "prime");
  donnees["frais_mission"] = valeurDe(paie, "fraisMission");
  donnees["frais_au"] = valeurDe(paie, "fraisAu");
  donnees["avance"] = valeurDe(paie, "avance");
  // Null until lotFraisReels writes an amount, which keeps "not entered" apart from zero francs.
  donnees["frais_reels"] = nullptr;
  donnees["bons_carburant_remis"] = 0;
  donnees["bon_signe"] = 0;
  donnees["contre_plein_regle_sur_place"] = 0;
  donnees["annule_le"] = nullptr;
  donnees["cree_le"] = contexte.maintenant;
  std::vector<Ecriture> lot = {ecriture("voyages", PUT, ids[0], std::move(donnees))};
  const Json& etapes = valeurDe(forfait, "etapes");
  // There is no stored stage yet, hence the empty array. The trip keeps the first id and the
  // stages take the rest: three new stages need four ids in all.
  for (Ecriture& e : ecrituresDesEtapes(Json::array(), etapes.is_array() ? etapes : Json::array(), ids[0], contexte,
                                        {ids.begin() + 1, ids.end()})) {
    lot.push_back(std::move(e));
  }
  return lot;
}

std::vector<Ecriture> lotChargement(std::string_view voyageId, const Json& saisie, const Json& camion) {
  Json donnees = colonnes(saisie, {"charge_litres", "charge_le", "km_depart"});
  donnees["bons_carburant_remis"] = unOuZero(saisie, "bons_carburant_remis");
  donnees["frais_route_remis_le"] = valeurDe(saisie, "frais_route_remis_le");
  std::vector<Ecriture> lot = {ecriture("voyages", PATCH, voyageId, std::move(donnees))};
  // The departure reading is dated on the loading day. Without a truck or a typed value, the
  // trip's PATCH goes alone.
  ajouter(lot, releveDuCompteur(camion, valeurDe(saisie, "km_depart"), valeurDe(saisie, "charge_le"),
                                valeurDe(saisie, "circonstance")));
  return lot;
}

std::vector<Ecriture> lotDepotage(const Json& voyage, const Json& saisie, const Json& bon,
                                  std::string_view genreAppareil, const socle::ContexteEcriture& contexte) {
  Json donnees = colonnes(saisie, {"depote_litres", "depote_le", "contre_plein_litres"});
  donnees["contre_plein_regle_sur_place"] = unOuZero(saisie, "contre_plein_regle_sur_place");
  donnees["bon_signe"] = unOuZero(saisie, "bon_signe");
  // Only the first unloading stamps the instant and the device: once litres are stored, a
  // correction keeps the original stamp.
  if (valeurDe(voyage, "depote_litres").is_null()) {
    donnees["depote_saisi_le"] = contexte.maintenant;
    donnees["depote_saisi_sur"] = genreAppareil;
  }
  std::vector<Ecriture> lot = {ecriture("voyages", PATCH, idDe(voyage, "voyage"), std::move(donnees))};
  // Passing the entry's address tells the helper that this is an unloading; the signing gestures
  // pass nullptr instead.
  ajouter(lot, ecritureDuBonPropre(voyage, bon, &saisie, socle::estVrai(valeurDe(saisie, "bon_signe")), contexte));
  return lot;
}

std::vector<Ecriture> lotFraisRemis(std::string_view voyageId, std::string_view jour) {
  return {ecriture("voyages", PATCH, voyageId, {{"frais_route_remis_le", jour}})};
}

std::vector<Ecriture> lotBonSigne(const Json& voyage, const Json& bon, const socle::ContexteEcriture& contexte) {
  std::vector<Ecriture> lot = {ecriture("voyages", PATCH, idDe(voyage, "voyage"), {{"bon_signe", 1}})};
  // No unloading is passed, so the note can receive only its delivery mark, and only if its
  // arrival is already stored.
  ajouter(lot, ecritureDuBonPropre(voyage, bon, nullptr, true, contexte));
  return lot;
}

std::vector<Ecriture> lotRetourRemis(const Json& voyage, const Json& saisie, const Json& bon, const Json& camion,
                                     const socle::ContexteEcriture& contexte) {
  // Papers handed back imply a signed note, so the flag is set whatever the entry says, and the
  // marketer's note is treated as signed below.
  Json donnees = {{"bon_signe", 1}};
  donnees.update(colonnes(saisie, {"retour_remis_le", "retour_recu_par", "km_retour"}));
  std::vector<Ecriture> lot = {ecriture("voyages", PATCH, idDe(voyage, "voyage"), std::move(donnees))};
  ajouter(lot, ecritureDuBonPropre(voyage, bon, nullptr, true, contexte));
  ajouter(lot, releveDuCompteur(camion, valeurDe(saisie, "km_retour"), valeurDe(saisie, "retour_remis_le"),
                                valeurDe(saisie, "circonstance")));
  return lot;
}

std::vector<Ecriture> lotAnnulerVoyage(std::string_view voyageId, const socle::ContexteEcriture& contexte) {
  // Only the trip is stamped: its figures and stages stay, and neither the truck nor the
  // marketer's note is written.
  return {ecriture("voyages", PATCH, voyageId, {{"annule_le", contexte.maintenant}})};
}

std::vector<Ecriture> lotRetourEnAttente(std::string_view voyageId) {
  // Clears the three columns that lotRetourRemis takes from the entry; the signed flag, the
  // truck's meter and the marketer's note are not taken back.
  return {ecriture("voyages", PATCH, voyageId,
                   {{"retour_remis_le", nullptr}, {"retour_recu_par", nullptr}, {"km_retour", nullptr}})};
}

std::vector<Ecriture> lotCorrigerPaie(std::string_view voyageId, std::int64_t prime, std::int64_t fraisMission,
                                      std::int64_t avance) {
  // All three amounts are written each time, so the caller must pass the current value of one that
  // does not change.
  return {
      ecriture("voyages", PATCH, voyageId, {{"prime", prime}, {"frais_mission", fraisMission}, {"avance", avance}})};
}

std::vector<Ecriture> lotFraisReels(std::string_view voyageId, std::int64_t francs) {
  return {ecriture("voyages", PATCH, voyageId, {{"frais_reels", francs}})};
}

std::vector<Ecriture> lotCorrigerForfait(std::string_view voyageId, const Json& forfait, const Json& etapesAvant,
                                         std::optional<std::int64_t> prime, std::optional<std::int64_t> fraisMission,
                                         const socle::ContexteEcriture& contexte, const std::vector<std::string>& ids) {
  Json donnees = {{"forfait_litres", valeurDe(forfait, "litres")},
                  {"forfait_prix_litre", valeurDe(forfait, "prixLitre")},
                  {"forfait_frais_route", valeurDe(forfait, "fraisRoute")},
                  {"carburant_en", valeurDe(forfait, "carburantEn")}};
  // An absent amount leaves the trip's column out of the PATCH, so its stored value remains; a
  // given 0 is written.
  if (prime) donnees["prime"] = *prime;
  if (fraisMission) donnees["frais_mission"] = *fraisMission;
  std::vector<Ecriture> lot = {ecriture("voyages", PATCH, voyageId, std::move(donnees))};
  const Json& etapes = valeurDe(forfait, "etapes");
  // The stored stages let unchanged ones be skipped. Unlike at creation, no id is set aside for
  // the trip: the first of `ids` goes to the first new stage.
  for (Ecriture& e :
       ecrituresDesEtapes(etapesAvant, etapes.is_array() ? etapes : Json::array(), voyageId, contexte, ids)) {
    lot.push_back(std::move(e));
  }
  return lot;
}

}  // namespace ambrelune::transport
