/*
 * Decides whether a truck's paper may be written, answering with the first refusal met or with no
 * alert. The checks that need just the row itself, its name and dates, come before the reads of
 * the truck and of its other papers. An update then has its fixed columns compared, while a new
 * paper is either a renewal, checked against the paper it names, or the first current one of its
 * kind.
 */
#include "transport/documents_camion.h"

#include <array>

#include "socle/changements.h"
#include "socle/dates.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"
#include "transport/flotte.h"
#include "transport/outils_des_regles.h"
#include "transport/papiers_camion.h"

namespace ambrelune::transport {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;
using socle::valeurDe;

constexpr std::string_view PERMIS_DELIVRE_APRES_FIN = "Le permis ne peut pas être délivré après sa date de fin.";
constexpr std::string_view PAPIER_SANS_NOM = "Choisissez le papier, ou écrivez son nom.";
constexpr std::string_view DELIVRE_APRES_EXPIRATION = "Le papier ne peut pas être délivré après son expiration.";
constexpr std::string_view RENOUVELLEMENT_INTROUVABLE = "Le papier à renouveler n'est pas sur ce camion.";

constexpr std::array<std::string_view, 3> COLONNES_FIGEES = {"camion_id", "genre", "remplace_id"};

// "« Accès au port »": the label of the paper's kind between quotes.
std::string entreGuillemets(const Json& papier) {
  return "« " + libellePapier(genreDePapier(texteRogne(papier, "genre"))) + " »";
}

// Each day is checked as readable before it is compared, since the order below is that of the
// text: it follows the calendar for dates that start with the year. `delivre_le` may be left
// empty.
std::optional<ReponseRegle> verifierLesDates(const ArgumentsRegle& a) {
  if (!jourValide(a.apres, "valable_jusquau")) {
    return refus("expiration_invalide", socle::DATE_ILLISIBLE, "valable_jusquau");
  }
  if (renseigne(a.apres, "delivre_le")) {
    if (!jourValide(a.apres, "delivre_le")) return refus("delivrance_invalide", socle::DATE_ILLISIBLE, "delivre_le");
    // The same day passes: delivered and ending on 2025-03-10 is accepted, delivered on 2025-03-11
    // is refused.
    if (texteRogne(a.apres, "delivre_le") > texteRogne(a.apres, "valable_jusquau")) {
      return refus("delivre_apres_expiration", DELIVRE_APRES_EXPIRATION, "delivre_le");
    }
  }
  return std::nullopt;
}

ReponseRegle verifierLeRenouvellement(const ArgumentsRegle& a, const Json& papiers) {
  const std::string ancienId = texteRogne(a.apres, "remplace_id");
  const std::string cle = cleDePapier(texteRogne(a.apres, "genre"));
  const Json* ancien = nullptr;
  for (const Json& papier : papiers) {
    // Both id and kind must match, so a paper of another kind on the same truck is answered as not
    // found.
    if (texteRogne(papier, "id") == ancienId && cleDePapier(texteRogne(papier, "genre")) == cle) ancien = &papier;
  }
  if (!ancien) return refus("renouvellement_introuvable", RENOUVELLEMENT_INTROUVABLE, "remplace_id");
  bool courant = false;
  for (const Json& papier : papiersEnCours(papiers)) courant = courant || texteRogne(papier, "id") == ancienId;
  if (!courant) {
    return refus("papier_deja_renouvele", "Le papier " + entreGuillemets(*ancien) + " est déjà renouvelé.",
                 "remplace_id");
  }
  const std::string finAncienne = texteRogne(*ancien, "valable_jusquau");
  // Equal days are refused: after a paper ending on 2025-06-30, the new one must end on 2025-07-01
  // or later.
  if (texteRogne(a.apres, "valable_jusquau") <= finAncienne) {
    return refus(
        "renouvellement_pas_plus_loin",
        "Le papier renouvelé est valable après l'ancien, qui finit le " + socle::formaterDate(finAncienne) + ".",
        "valable_jusquau");
  }
  return socle::sansAlerte;
}

}  // namespace

ReponseRegle regleDocumentCamion(const ArgumentsRegle& a) {
  const std::string genre = texteRogne(a.apres, "genre");
  if (genre.empty()) return refus("papier_sans_nom", PAPIER_SANS_NOM, "genre");
  // Counted in characters: genre.size() would count bytes, where é takes two in UTF-8.
  if (socle::unicode::longueur(genre) > NOM_DE_PAPIER_MAX) {
    return refus("papier_nom_trop_long",
                 "Le nom du papier tient en " + std::to_string(NOM_DE_PAPIER_MAX) + " caractères.", "genre");
  }
  if (auto r = verifierLesDates(a)) return *r;
  const auto camion = a.lecteur.ligne("camions", texteRogne(a.apres, "camion_id"));
  if (!camion || !estDuTransporteurAbonne(*camion)) return refus("camion_introuvable", CAMION_INTROUVABLE, "camion_id");
  if (a.avant) {
    // An update ends here without reading the other papers; a change of `remplace_id` is refused
    // like one of truck or kind.
    for (const std::string_view colonne : COLONNES_FIGEES) {
      if (!change(a, colonne)) continue;
      return refus("papier_fige", "Le papier " + entreGuillemets(*a.avant) +
                                      " ne change ni de camion ni de genre : renouvelez-le avec sa nouvelle date.");
    }
    return socle::sansAlerte;
  }
  Json papiers = Json::array();
  for (socle::Ligne& papier : a.lecteur.lignes("documents_camion", "camion_id", valeurDe(a.apres, "camion_id"))) {
    // The paper being written is left out by its id, so that it is not taken for its own
    // duplicate.
    if (valeurDe(papier, "id") != valeurDe(a.apres, "id")) papiers.push_back(std::move(papier));
  }
  // A renewal skips the duplicate test below, which would refuse it because the paper it replaces
  // is still current.
  if (renseigne(a.apres, "remplace_id")) return verifierLeRenouvellement(a, papiers);
  const std::string cle = cleDePapier(genre);
  for (const Json& papier : papiersEnCours(papiers)) {
    if (cleDePapier(texteRogne(papier, "genre")) != cle) continue;
    return refus("papier_deja_la",
                 "Le papier " + entreGuillemets(a.apres) + " existe déjà sur ce camion : renouvelez-le.", "genre");
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::transport
