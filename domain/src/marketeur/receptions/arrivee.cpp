/*
 * Checks a typed ship arrival and turns it into sommier rows. controlerArrivee stops at the first
 * problem and returns it with its place; sommiersDeLArrivee builds the rows without checking
 * again, so it counts on the same blocks having passed. Both read lines and codes through lignesDe
 * and codeDe, so the code that was checked is the code that goes into the row. depotDeLArrivee
 * resolves the typed depot name on its own.
 */
#include "marketeur/receptions/arrivee.h"

#include <set>

#include "socle/lire_ligne.h"
#include "marketeur/receptions/receptions.h"
#include "marketeur/receptions/sommiers.h"
#include "marketeur/verifications.h"
#include "socle/dates.h"
#include "socle/recherche.h"
#include "socle/resultat.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::valeurDe;

constexpr std::string_view AUCUN_PRODUIT = "Cochez ce que porte le bateau.";
constexpr std::string_view AUCUN_SOMMIER = "Saisissez au moins un sommier.";

// Without champ the refusal names no field; bloc and ligne stay empty for a problem of the whole
// arrival.
RefusArrivee refusArrivee(std::string_view code, std::string_view message, std::optional<std::string_view> champ,
                          std::optional<std::size_t> bloc = std::nullopt,
                          std::optional<std::size_t> ligne = std::nullopt) {
  socle::Plus plus;
  if (champ) plus.champ = std::string(*champ);
  return {socle::refuse(std::string(code), std::string(message), plus), bloc, ligne};
}

// A missing or non-list lignes reads as empty: controlerArrivee then refuses the block, and
// sommiersDeLArrivee makes no row from it. The empty list is static so that the reference stays
// valid.
const Json& lignesDe(const Json& bloc) {
  static const Json aucune = Json::array();
  const Json& lignes = valeurDe(bloc, "lignes");
  return lignes.is_array() ? lignes : aucune;
}

std::string codeDe(const Json& ligne) { return rogne(valeurDe(ligne, "code")); }

}  // namespace

Json enJson(const RefusArrivee& r) {
  Json json = socle::enJson(r.refus);
  // Block 0 is a real place, so the test is on the presence of the index, not on its value.
  if (r.bloc) json["bloc"] = *r.bloc;
  if (r.ligne) json["ligne"] = *r.ligne;
  return json;
}

std::int64_t litresRecus(const Json& lignes) {
  std::int64_t total = 0;
  for (const Json& ligne : lignes) total += socle::entierSur(valeurDe(ligne, "litres")).value_or(0);
  return total;
}

std::optional<RefusArrivee> controlerArrivee(std::string_view bateau, std::string_view arriveeLe, const Json& blocs,
                                             const std::vector<std::string>& codesDejaPris) {
  if (socle::unicode::rogner(bateau).empty()) return refusArrivee("bateau_manquant", BATEAU_MANQUANT, "bateau");
  if (!estUnJourReel(Json(arriveeLe))) return refusArrivee("date_invalide", socle::DATE_ILLISIBLE, "arrivee_le");
  if (!blocs.is_array() || blocs.empty()) return refusArrivee("aucun_produit", AUCUN_PRODUIT, std::nullopt);

  // Holds the stored codes and, as the loops go on, those of this arrival, across blocks: a code
  // typed in block 0 and again in block 1 is refused at the second.
  std::set<std::string, std::less<>> pris;
  // Trimmed like the typed codes, so that spaces do not hide a duplicate.
  for (const std::string& code : codesDejaPris) pris.emplace(socle::unicode::rogner(code));
  for (std::size_t b = 0; b < blocs.size(); ++b) {
    const Json& lignes = lignesDe(blocs[b]);
    if (lignes.empty()) return refusArrivee("aucun_sommier", AUCUN_SOMMIER, std::nullopt, b);
    for (std::size_t l = 0; l < lignes.size(); ++l) {
      const Json& ligne = lignes[l];
      const std::string code = codeDe(ligne);
      if (!codeSommierValide(code)) return refusArrivee("code_invalide", CODE_SOMMIER_INVALIDE, "code", b, l);
      if (!pris.insert(code).second) return refusArrivee("code_deja_pris", sommierExisteDeja(code), "code", b, l);
      if (!estEntierPositif(valeurDe(ligne, "litres"))) {
        return refusArrivee("quantite_invalide", QUANTITE_SOMMIER_INVALIDE, "quantite", b, l);
      }
      // The opening day is optional: a blank one passes here, and sommiersDeLArrivee puts the
      // arrival day in its place.
      if (const Json& jour = valeurDe(ligne, "ouvertLe"); socle::estRenseigne(jour) && !estUnJourReel(jour)) {
        return refusArrivee("date_invalide", socle::DATE_ILLISIBLE, "ouvert_le", b, l);
      }
    }
  }
  return std::nullopt;
}

Json sommiersDeLArrivee(std::string_view arriveeLe, const Json& blocs) {
  Json sommiers = Json::array();
  for (const Json& bloc : blocs) {
    for (const Json& ligne : lignesDe(bloc)) {
      const std::string reference = rogne(valeurDe(ligne, "reference"));
      const Json& jour = valeurDe(ligne, "ouvertLe");
      sommiers.push_back({{"dossier_id", valeurDe(bloc, "dossierId")},
                          {"produit_id", valeurDe(bloc, "produitId")},
                          {"code", codeDe(ligne)},
                          {"reference_sgp", reference.empty() ? Json() : Json(reference)},
                          {"ouvert_le", socle::estRenseigne(jour) ? jour : Json(arriveeLe)},
                          {"quantite_litres", valeurDe(ligne, "litres")}});
    }
  }
  return sommiers;
}

socle::Resultat<Json> depotDeLArrivee(std::string_view nom, const Json& depots) {
  const std::string cherche = socle::sansAccent(socle::unicode::rogner(nom));
  // Answered before the search, so an empty name cannot match a depot whose own name is blank.
  if (cherche.empty()) return socle::accepte(Json());
  // The first match wins when two depots have the same name once normalised.
  for (const Json& depot : depots) {
    if (socle::sansAccent(socle::unicode::rogner(texteDe(depot, "nom"))) == cherche) return socle::accepte(socle::valeurDe(depot, "id"));
  }
  return socle::refuse("depot_inconnu", std::string(DEPOT_INCONNU), {std::nullopt, "depot_id"});
}

}  // namespace ambrelune::marketeur
