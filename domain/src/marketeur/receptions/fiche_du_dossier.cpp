/*
 * Assembles the card of one supply file from the list of all files already read. ficheDuDossier
 * finds the file, then goes once through the whole list to add up what its request expects and to
 * choose an example file. It then gathers the wording, price and reminder delay into two contexts,
 * one for the step lines and one for the panel, and the helpers above it write the head and
 * subtitle. Nothing is stored or modified.
 */
#include "marketeur/receptions/fiche_du_dossier.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "marketeur/argent/factures_recues.h"
#include "marketeur/receptions/dossiers_vus.h"
#include "marketeur/receptions/etapes_dossier.h"
#include "marketeur/receptions/lignes_des_etapes.h"
#include "marketeur/receptions/panneau_du_dossier.h"
#include "referentiels/produits.h"
#include "socle/argent.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view ECART_SGP_SUR = "Écart avec la SGP sur ";
constexpr std::string_view CLOS_SOMMIERS_FERMES = "Clos, sommiers fermés";
constexpr std::string_view CLOS_SOMMIER_FERME = "Clos, sommier fermé";
constexpr std::string_view BATEAU_PAS_ANNONCE = "Bateau pas encore annoncé";
constexpr std::string_view DOSSIER_INCOMPLET = "Dossier incomplet";
constexpr std::string_view INCOMPLET = "Commencé par son bateau : un papier d'avant n'est pas saisi.";
constexpr std::string_view BATEAU_ARRIVE_LE = "Bateau arrivé le ";
constexpr std::string_view BATEAUX_ARRIVES_LE = " bateaux, arrivés le ";
constexpr std::string_view ET_LE = " et le ";
constexpr std::string_view POINT_MEDIAN = " · ";
constexpr std::string_view VIRGULE = ", ";
constexpr std::string_view EN_TOUT = " en tout";
constexpr std::string_view AVANCEMENT_DU_DOSSIER = "Avancement du dossier ";
constexpr std::string_view SOUS_TITRE_INCOMPLET =
    "Commencé par son bateau : complétez les papiers d'avant quand vous les avez.";
constexpr std::string_view SOUS_TITRE_AVEC_BATEAU =
    "De la demande à la SONAP jusqu'aux sommiers ; les six étapes sont franchies.";
constexpr std::string_view SOUS_TITRE = "Chaque étape se coche quand le papier est là ; la suivante s'ouvre.";

std::string_view idDe(const Json& vu) { return texteDe(socle::valeurDe(vu, "dossier"), "id"); }

// An arrival day not yet entered gives an empty text, so formaterDate is not called without a day.
std::string jourDe(const Json& reception) {
  return renseigne(reception, "arrivee_le") ? socle::formaterDate(texteDe(reception, "arrivee_le")) : std::string();
}

Json pastille(std::string_view texte, std::string_view ton, std::string_view icone) {
  return {{"texte", texte}, {"ton", ton}, {"icone", icone}};
}

// Tests run from the most pressing: a file without ship stops here first, and a gap with the SGP
// hides the closed state. When none applies, only the state key is returned, and the `etat` form
// stands for the state's own pill.
Json pastilleDe(const Json& vu) {
  if (vu.at("receptions").empty()) {
    // From two steps passed on the icon is the ship; with none or one it is the clock.
    return pastille(BATEAU_PAS_ANNONCE, "at", entierDe(vu, "franchies") >= 2 ? "bateau" : "horloge");
  }
  if (vu.at("enEcart").is_object()) {
    return pastille(std::string(ECART_SGP_SUR) + std::string(texteDe(vu.at("enEcart"), "code")), "er", "alerte");
  }
  if (vu.at("etat") == cleDe(EtatDossier::clos)) {
    return pastille(vu.at("sommiers").size() == 1 ? CLOS_SOMMIER_FERME : CLOS_SOMMIERS_FERMES, "at", "coche");
  }
  return {{"etat", vu.at("etat")}};
}

// "Bateau arrivé le 02/11/2026 · 2 sommiers de gasoil, 688 800 L en tout".
Json phraseDesBateaux(const Json& vu, std::string_view du) {
  // Several ships share one sentence with their days joined in list order, as in "2 bateaux,
  // arrivés le 02/11/2026 et le 05/11/2026". The count of sommiers and the litres cover the whole
  // file, not each ship. Without ship the result is JSON null, not an empty text.
  const Json& receptions = vu.at("receptions");
  if (receptions.empty()) return nullptr;
  std::string phrase;
  if (receptions.size() == 1) {
    phrase = std::string(BATEAU_ARRIVE_LE) + jourDe(receptions.front());
  } else {
    phrase = std::to_string(receptions.size()) + std::string(BATEAUX_ARRIVES_LE);
    for (std::size_t rang = 0; rang < receptions.size(); ++rang) {
      if (rang > 0) phrase += ET_LE;
      phrase += jourDe(receptions.at(rang));
    }
  }
  return phrase + std::string(POINT_MEDIAN) +
         socle::pluriel(static_cast<std::int64_t>(vu.at("sommiers").size()), "sommier") + " " + std::string(du) +
         std::string(VIRGULE) + socle::formaterLitres(entierDe(vu, "recu")) + std::string(EN_TOUT);
}

std::string_view sousTitreDe(const Json& vu) {
  // The incomplete case is tested first because such a file also has a ship, and would otherwise
  // be told that its six steps are done.
  if (socle::estVrai(vu.at("incomplet"))) return SOUS_TITRE_INCOMPLET;
  return vu.at("receptions").empty() ? SOUS_TITRE : SOUS_TITRE_AVEC_BATEAU;
}

// The request's products with their articles, this file's first.
std::vector<std::string> produitsDeLaDemande(const Json& dossiersVus, const Json& vu) {
  // This file's product opens the list; the rest follow the order of `autresDeLaDemande`.
  std::vector<std::string> produits = {leProduit(texteDe(vu.at("produit"), "nom"))};
  for (const Json& autre : vu.at("autresDeLaDemande")) {
    const std::string_view id = texteDe(autre, "id");
    // The product name is read from the other file's own entry in the list. If that entry is
    // absent, the product id carried by the request's reference is used instead.
    const auto sien =
        std::find_if(dossiersVus.begin(), dossiersVus.end(), [&](const Json& v) { return idDe(v) == id; });
    produits.push_back(
        leProduit(sien == dossiersVus.end() ? texteDe(autre, "produit_id") : texteDe(sien->at("produit"), "nom")));
  }
  return produits;
}

}  // namespace

Json ficheDuDossier(const Json& dossiersVus, std::string_view id, const Json& prix, const Json& paiements,
                    const Json& reglages, std::string_view aujourdhui) {
  // Two kinds of absence are kept apart: null while the list itself is not there, and an object
  // with a null `dossier` when the list is there but holds no such id.
  if (!dossiersVus.is_array()) return nullptr;
  const auto it = std::find_if(dossiersVus.begin(), dossiersVus.end(), [&](const Json& vu) { return idDe(vu) == id; });
  if (it == dossiersVus.end()) return {{"dossier", nullptr}, {"exemple", nullptr}, {"attenduDeLaDemande", nullptr}};
  const Json& vu = *it;
  const Json& produit = socle::valeurDe(vu, "produit");
  const std::string_view produitId = texteDe(produit, "id");
  const std::string_view demande = texteDe(socle::valeurDe(vu, "dossier"), "demande_id");
  // A file outside any request starts at null and stays there; one in a request starts its sum at
  // 0.
  std::optional<std::int64_t> attendu = demande.empty() ? std::nullopt : std::optional<std::int64_t>(0);
  const Json* premier = nullptr;
  const Json* complet = nullptr;
  for (const Json& autre : dossiersVus) {
    // This runs before the `continue` below, so the file's own amount is part of the sum. One
    // unknown amount makes the sum null for good, since the test on `attendu` then skips the
    // remaining files: 500 and 300 give 800, but 500, unknown and 300 give null.
    if (attendu && texteDe(socle::valeurDe(autre, "dossier"), "demande_id") == demande) {
      const auto sien = entierOuNulDe(autre, "attendu");
      attendu = sien ? std::optional<std::int64_t>(*attendu + *sien) : std::nullopt;
    }
    // The example must be another file of the same product with at least one ship.
    if (idDe(autre) == id || texteDe(socle::valeurDe(autre, "produit"), "id") != produitId ||
        socle::valeurDe(autre, "receptions").empty()) {
      continue;
    }
    if (!premier) premier = &autre;
    // `premier` accepts a closed or incomplete file, `complet` does not. Both keep the first
    // match, so the list order decides between equals.
    if (!complet && autre.at("etat") != "clos" && autre.at("franchies") == NOMBRE_ETAPES_DOSSIER) complet = &autre;
  }
  const Json* exemple = complet ? complet : premier;

  // A missing name is passed as no value rather than as an empty text.
  const std::string du = referentiels::duProduit(
      produitId, renseigne(produit, "nom") ? std::optional<std::string_view>(texteDe(produit, "nom")) : std::nullopt);
  // Built even for a file alone, because the step lines use it; the card itself then gives null
  // for `produitsDeLaDemande`.
  const std::string produits = socle::enumeration(produitsDeLaDemande(dossiersVus, vu));
  const Json& prixDuProduit = socle::valeurDe(prix, produitId);
  // A price that is absent, null or not a whole number counts as unknown.
  const auto centimes =
      prixDuProduit.is_number_integer() ? std::optional(prixDuProduit.get<std::int64_t>()) : std::nullopt;
  // The step lines get the price divided by 100, so 490 000 centimes become 4 900, while the panel
  // below keeps the centimes unrounded. Changing the unit on one side must not touch the other.
  const ContexteDesEtapes contexte{
      du, produits, centimes ? std::optional(socle::diviserArrondi(*centimes, 100)) : std::nullopt, exemple != nullptr};
  // Only the first settings row is read. No row, or a row without the value, leads to the default
  // delay RAPPEL_SANS_REGLAGES.
  const auto rappel = reglages.is_array() && !reglages.empty()
                          ? entierOuNulDe(reglages.front(), "rappel_echeance_jours")
                          : std::nullopt;
  const DonneesDuPanneau panneau{paiements, centimes, rappel.value_or(RAPPEL_SANS_REGLAGES), aujourdhui};
  const bool incomplet = socle::estVrai(vu.at("incomplet"));
  return {{"dossier", vu},
          {"exemple", exemple ? Json(idDe(*exemple)) : Json()},
          {"attenduDeLaDemande", attendu ? Json(*attendu) : Json()},
          {"tete",
           {{"pastille", pastilleDe(vu)},
            {"incomplet", incomplet ? Json{{"texte", DOSSIER_INCOMPLET}, {"titre", INCOMPLET}} : Json()},
            {"phrase", phraseDesBateaux(vu, du)},
            {"avancement", std::string(AVANCEMENT_DU_DOSSIER) + std::string(texteDe(vu, "nom"))}}},
          {"sousTitre", sousTitreDe(vu)},
          {"etapes", lignesDesEtapes(vu, contexte)},
          {"du", du},
          {"produitsDeLaDemande", vu.at("autresDeLaDemande").empty() ? Json() : Json(produits)},
          {"panneau", panneauDuDossier(dossiersVus, vu, panneau)}};
}

}  // namespace ambrelune::marketeur
