// The foundation's exports over the bridge, under the names TypeScript and the command line use.
#include "pont/arguments.h"
#include "pont/groupes.h"
#include "socle/pont_socle.h"
#include "socle/versions.h"

namespace ambrelune::pont {

namespace {

// Writes a version as a list of its three numbers in index order, or null when there is none, so
// callers can tell an unreadable version from a real one.
Json versionEnJson(const std::optional<socle::NumeroDeVersion>& numero) {
  if (!numero) return nullptr;
  return Json::array({(*numero)[0], (*numero)[1], (*numero)[2]});
}

}  // namespace

Groupe exportsDesVersions() {
  using namespace socle;
  return {
      {"VERSION", [](const Json&) -> Json { return VERSION; }},
      {"VERSION_MINIMALE", [](const Json&) -> Json { return VERSION_MINIMALE; }},
      {"ENTETE_DE_VERSION", [](const Json&) -> Json { return ENTETE_DE_VERSION; }},
      {"lireUneVersion", [](const Json& a) -> Json { return versionEnJson(lireUneVersion(texte(a, 0))); }},
      {"comparerLesVersions", [](const Json& a) -> Json { return comparerLesVersions(texte(a, 0), texte(a, 1)); }},
      {"versionAcceptee",
       [](const Json& a) -> Json {
         // The local keeps the text alive while versionAcceptee reads it through a view; a null
         // version arrives as nullopt and is judged there.
         const auto version = texteOuNul(a, 0);
         return versionAcceptee(version ? std::optional<std::string_view>(*version) : std::nullopt, texte(a, 1));
       }},
      {"laPlusRecente", [](const Json& a) -> Json { return laPlusRecente(texte(a, 0), texte(a, 1)); }},
  };
}

// Joins the groups end to end in the order written. Names are not compared, so each must stay
// unique across groups.
Groupe groupeSocle() {
  Groupe groupe;
  // A new group of exports has to be added to this list to be part of the foundation's exports.
  for (Groupe partie : {exportsDesVersions(), exportsDeLArgent(), exportsDesFormats(), exportsDesPeriodes(),
                        exportsDeLaRecherche(),
                        exportsDuJournal()}) {
    groupe.insert(groupe.end(), partie.begin(), partie.end());
  }
  return groupe;
}

}  // namespace ambrelune::pont
