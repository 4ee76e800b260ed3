/*
 * Reads the allowance form into a reduced entry holding what changed, then turns that entry into
 * writes; the remaining functions build the lots of the settings, the station payments and the
 * stations. saisiesDesForfaits parses the typed amounts, compares them with the stored ones and
 * marks an unchanged value as null. lotForfaits expects the array found under `saisies`: it leaves
 * nulls out of a PATCH and replaces them with defaults in a PUT. Both ask forfaitAEcrire, so they
 * agree on which allowances write and therefore on how many ids are used.
 */
#include "transport/gestes_frais.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "socle/argent.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"
#include "transport/frais_de_voyage.h"
#include "transport/outils_des_regles.h"

namespace ambrelune::transport {

namespace {

using socle::Ecriture;
using socle::valeurDe;
using socle::operation::PATCH;
using socle::operation::PUT;

constexpr std::string_view FRAIS_ROUTE_ILLISIBLES = "{nom} : les frais de route sont un montant en francs, zéro ou plus.";
constexpr std::string_view PRIME_ILLISIBLE = "{nom} : la prime est un montant en francs, zéro ou plus.";
constexpr std::string_view FRAIS_MISSION_ILLISIBLES =
    "{nom} : les frais de mission sont un montant en francs, zéro ou plus.";
constexpr std::string_view LITRES_ILLISIBLES = "{nom} : les litres d'une étape sont un nombre entier, zéro ou plus.";

// The amounts of an allowance, in the order the form reads them, with the sentence of each.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> MONTANTS = {{
    {"frais_route", FRAIS_ROUTE_ILLISIBLES},
    {"prime", PRIME_ILLISIBLE},
    {"frais_mission", FRAIS_MISSION_ILLISIBLES},
}};
constexpr std::array<std::string_view, 4> COLONNES_DU_FORFAIT = {"frais_route", "carburant_en", "prime",
                                                                 "frais_mission"};
constexpr std::array<std::string_view, 5> COLONNES_DE_L_ETAPE = {"rang", "libelle", "lieu", "station_carburant_id",
                                                                 "litres"};

// Fills the first "{nom}" (five characters) with the line's name. The sentence must contain it:
// otherwise find returns npos and replace throws.
std::string avecLeNom(std::string_view phrase, std::string_view nom) {
  std::string texte(phrase);
  texte.replace(texte.find("{nom}"), 5, nom);
  return texte;
}

// Accepts a JSON integer or a text that reads as one. Null, a boolean or a decimal number gives
// nullopt, which the callers report as an unreadable amount.
std::optional<std::int64_t> entierSaisi(const Json& ligne, std::string_view colonne) {
  const Json& valeur = valeurDe(ligne, colonne);
  if (valeur.is_number_integer()) return socle::entierSur(valeur);
  return valeur.is_string() ? socle::entierDepuisTexte(valeur.get_ref<const std::string&>()) : std::nullopt;
}

// Blank optional text becomes null, so an absent station and an empty one compare as equal and are
// stored alike.
Json texteOuNul(std::string_view texte) { return texte.empty() ? Json(nullptr) : Json(std::string(texte)); }

// The stage as handed over, or null when it is stored and neither its trimmed label, its station nor its
// litres changed.
Json etapeAEcrire(const Json& etape, std::int64_t litres) {
  const Json& avant = valeurDe(etape, "avant");
  const std::string libelle = texteRogne(etape, "libelle");
  const Json station = texteOuNul(texteRogne(etape, "station_carburant_id"));
  // A stage that has an id but no stored row to compare with also counts as changed; it keeps its
  // id, so lotForfaits PATCHes it rather than creating it.
  const bool nouvelle = valeurDe(etape, "id").is_null() || avant.is_null();
  // Rank and place are not compared, but once something else differs all five columns are handed
  // over. A stage stored at 40 litres and entered at 0 is a change like another: that is how it is
  // withdrawn.
  if (!nouvelle && libelle == texteRogne(avant, "libelle") &&
      station == texteOuNul(texteRogne(avant, "station_carburant_id")) &&
      socle::entierSur(valeurDe(avant, "litres")) == litres) {
    return nullptr;
  }
  return {{"id", valeurDe(etape, "id")},           {"rang", valeurDe(etape, "rang")},
          {"libelle", libelle},                     {"lieu", texteOuNul(texteRogne(etape, "lieu"))},
          {"station_carburant_id", station},        {"litres", litres}};
}

Ecriture ecriture(std::string_view table, std::string_view operation, std::string_view id, Json donnees) {
  return {std::string(table), std::string(operation), std::string(id), std::move(donnees)};
}

// The caller's counter is moved on by reference, so allowances and stages draw from one sequence.
// Two new allowances with two and one new stages use ids[0], then ids[1] and ids[2], then ids[3],
// then ids[4].
const std::string& prochainId(const std::vector<std::string>& ids, std::size_t& suivant) {
  if (suivant >= ids.size()) throw std::invalid_argument("un id par forfait et par étape nouveaux");
  return ids[suivant++];
}

// A value that does not read as an integer is neither null nor zero here.
bool nulOuZero(const Json& valeur) { return valeur.is_null() || socle::entierSur(valeur) == 0; }

}  // namespace

// `saisies` and `cles` grow together, so the key at an index belongs to the allowance at the same
// index. An amount that fails to read ends the work at once and the error is returned alone,
// without the lines already read.
Json saisiesDesForfaits(const Json& lignes, bool fraisReels) {
  Json saisies = Json::array();
  Json cles = Json::array();
  for (const Json& ligne : lignes) {
    const std::string nom(marketeur::texteDe(ligne, "nom"));
    const Json& avant = valeurDe(ligne, "avant");
    const bool nouveau = valeurDe(ligne, "id").is_null() || avant.is_null();
    Json saisie = {{"id", valeurDe(ligne, "id")}, {"destination_id", valeurDe(ligne, "destination_id")}};
    for (const auto& [colonne, phrase] : MONTANTS) {
      // With real costs the typed road costs are not even parsed, so unreadable text there does
      // not block the form. The null means "leave alone" on a stored allowance and becomes 0 on a
      // new one.
      if (fraisReels && colonne == "frais_route") {
        saisie[std::string(colonne)] = nullptr;
        continue;
      }
      const auto montant = entierSaisi(ligne, colonne);
      if (!montant || *montant < 0) return {{"erreur", avecLeNom(phrase, nom)}};
      // A stored null counts as 0, so typing 0 over it changes nothing. Typing 0 over 5000 keeps
      // the 0, not null, and it will be written.
      const bool change = nouveau || socle::entierSur(valeurDe(avant, colonne)).value_or(0) != *montant;
      saisie[std::string(colonne)] = change ? Json(*montant) : Json(nullptr);
    }
    // What is not "argent" is read as "bons", on the typed and the stored side alike, so a stored
    // null against "bons" is no change.
    const std::string carburantEn = marketeur::texteDe(ligne, "carburant_en") == "argent" ? "argent" : "bons";
    const bool carburantChange = nouveau || carburantEn != (marketeur::texteDe(avant, "carburant_en") == "argent"
                                                                ? "argent"
                                                                : "bons");
    saisie["carburant_en"] = !fraisReels && carburantChange ? Json(carburantEn) : Json(nullptr);
    Json etapes = Json::array();
    if (!fraisReels) {
      for (const Json& etape : valeurDe(ligne, "etapes").is_array() ? valeurDe(ligne, "etapes") : Json::array()) {
        // Checked before the comparison with the stored row, so the litres of an unchanged stage
        // must read too.
        const auto litres = entierSaisi(etape, "litres");
        if (!litres || *litres < 0) return {{"erreur", avecLeNom(LITRES_ILLISIBLES, nom)}};
        if (Json aEcrire = etapeAEcrire(etape, *litres); !aEcrire.is_null()) etapes.push_back(std::move(aEcrire));
      }
    }
    saisie["etapes"] = std::move(etapes);
    // An allowance with nothing to write is dropped before its key is added, which keeps the two
    // arrays aligned.
    if (!forfaitAEcrire(saisie)) continue;
    const Json& destination = valeurDe(ligne, "destination_id");
    // An allowance without a destination has no id to serve as key, so it takes the fixed
    // FORFAIT_UNIQUE.
    cles.push_back(destination.is_string() ? destination : Json(std::string(FORFAIT_UNIQUE)));
    saisies.push_back(std::move(saisie));
  }
  return {{"saisies", std::move(saisies)}, {"cles", std::move(cles)}};
}

bool forfaitAEcrire(const Json& saisie) {
  const Json& etapes = valeurDe(saisie, "etapes");
  if (etapes.is_array() && !etapes.empty()) return true;
  // The fuel mode does not count for a new allowance: saisiesDesForfaits fills it even on a blank
  // line when costs follow the allowance, so counting it would create a row for each line left at
  // zero.
  if (valeurDe(saisie, "id").is_null()) {
    return !nulOuZero(valeurDe(saisie, "frais_route")) || !nulOuZero(valeurDe(saisie, "prime")) ||
           !nulOuZero(valeurDe(saisie, "frais_mission"));
  }
  // On a stored allowance any non-null column counts, zero included, because null alone means
  // unchanged.
  for (const std::string_view colonne : COLONNES_DU_FORFAIT) {
    if (!valeurDe(saisie, colonne).is_null()) return true;
  }
  return false;
}

std::vector<Ecriture> lotForfaits(const Json& saisies, const socle::ContexteEcriture& contexte,
                                  const std::vector<std::string>& ids) {
  std::vector<Ecriture> lot;
  std::size_t suivant = 0;
  for (const Json& saisie : saisies) {
    // Asked again here so that a skipped allowance takes no id from the sequence.
    if (!forfaitAEcrire(saisie)) continue;
    std::string forfaitId;
    if (valeurDe(saisie, "id").is_null()) {
      // Taken before the stages, which store it as their `forfait_id`.
      forfaitId = prochainId(ids, suivant);
      // Null on a new allowance read under real costs, where the form sets neither fuel mode nor
      // road costs; "bons" and 0 are stored instead.
      const Json& carburant = valeurDe(saisie, "carburant_en");
      lot.push_back(ecriture("forfaits_voyage", PUT, forfaitId,
                             {{"abonne_id", contexte.abonneId},
                              {"destination_id", valeurDe(saisie, "destination_id")},
                              {"frais_route", socle::entierSur(valeurDe(saisie, "frais_route")).value_or(0)},
                              {"carburant_en", carburant.is_string() ? carburant : Json("bons")},
                              {"prime", socle::entierSur(valeurDe(saisie, "prime")).value_or(0)},
                              {"frais_mission", socle::entierSur(valeurDe(saisie, "frais_mission")).value_or(0)},
                              {"cree_le", contexte.maintenant}}));
    } else {
      forfaitId = marketeur::texteDe(saisie, "id");
      Json donnees = Json::object();
      for (const std::string_view colonne : COLONNES_DU_FORFAIT) {
        if (!valeurDe(saisie, colonne).is_null()) donnees[std::string(colonne)] = valeurDe(saisie, colonne);
      }
      // When only stages changed there is no column to write: the empty PATCH is left out and the
      // stages still follow.
      if (!donnees.empty()) lot.push_back(ecriture("forfaits_voyage", PATCH, forfaitId, std::move(donnees)));
    }
    const Json& etapes = valeurDe(saisie, "etapes");
    for (const Json& etape : etapes.is_array() ? etapes : Json::array()) {
      Json donnees = Json::object();
      for (const std::string_view colonne : COLONNES_DE_L_ETAPE) {
        donnees[std::string(colonne)] = valeurDe(etape, colonne);
      }
      if (valeurDe(etape, "id").is_string()) {
        lot.push_back(ecriture("etapes_forfait", PATCH, marketeur::texteDe(etape, "id"), std::move(donnees)));
        continue;
      }
      // Only a new stage gets its owner, its parent and its creation instant; `forfaitId` is the
      // id just taken or the stored one.
      donnees["abonne_id"] = contexte.abonneId;
      donnees["forfait_id"] = forfaitId;
      donnees["cree_le"] = contexte.maintenant;
      lot.push_back(ecriture("etapes_forfait", PUT, prochainId(ids, suivant), std::move(donnees)));
    }
  }
  return lot;
}

// Touches `forfait_par` alone; `frais_au` keeps its value.
std::vector<Ecriture> lotForfaitPar(std::string_view reglagesId, std::string_view valeur) {
  return {ecriture("reglages_transport", PATCH, reglagesId, {{"forfait_par", valeur}})};
}

std::vector<Ecriture> lotFraisAu(std::string_view reglagesId, std::string_view valeur) {
  return {ecriture("reglages_transport", PATCH, reglagesId, {{"frais_au", valeur}})};
}

std::vector<Ecriture> lotPaiementStation(const Json& saisie, const socle::ContexteEcriture& contexte,
                                         std::string_view id) {
  // The payment starts uncancelled: both cancellation columns are null until
  // lotAnnulerPaiementStation fills them. The amount passes through as handed over, null included.
  return {ecriture("paiements_stations_carburant", PUT, id,
                   {{"abonne_id", contexte.abonneId},
                    {"station_carburant_id", valeurDe(saisie, "station_carburant_id")},
                    {"date_paiement", valeurDe(saisie, "date_paiement")},
                    {"montant", valeurDe(saisie, "montant")},
                    {"note", texteOuNul(texteRogne(saisie, "note"))},
                    {"annule_le", nullptr},
                    {"annule_motif", nullptr},
                    {"cree_le", contexte.maintenant}})};
}

std::vector<Ecriture> lotAnnulerPaiementStation(std::string_view id, std::string_view motif,
                                                const socle::ContexteEcriture& contexte) {
  // The station, day and amount are not rewritten, so the cancelled payment stays readable.
  return {ecriture("paiements_stations_carburant", PATCH, id,
                   {{"annule_le", contexte.maintenant}, {"annule_motif", texteOuNul(socle::unicode::rogner(motif))}})};
}

std::vector<Ecriture> lotCreerStationCarburant(const Json& saisie, const socle::ContexteEcriture& contexte,
                                               std::string_view id) {
  const std::string tape = texteRogne(saisie, "telephone");
  const auto chiffres = socle::telephoneDepuisTexte(tape);
  // The empty text is tested before the parsed digits are used, so a blank phone becomes null
  // whatever the parser makes of it.
  return {ecriture("stations_carburant", PUT, id,
                   {{"abonne_id", contexte.abonneId},
                    {"nom", texteRogne(saisie, "nom")},
                    {"localite", texteOuNul(texteRogne(saisie, "localite"))},
                    {"telephone", tape.empty() ? Json(nullptr) : Json(chiffres.value_or(tape))},
                    {"actif", 1},
                    {"cree_le", contexte.maintenant}})};
}

}  // namespace ambrelune::transport
