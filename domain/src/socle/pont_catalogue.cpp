// The table catalogue over the bridge: the descriptor and REFERENCES as JSON, and `tableConnue`.
#include "pont/arguments.h"
#include "pont/groupes.h"
#include "socle/catalogue.h"
#include "socle/references.h"

namespace ambrelune::pont {

namespace {

// {table: {portee, module, ecritureAppareil, colonnes: {colonne: {type, obligatoire}}}}, in order.
Json catalogueEnJson() {
  Json catalogue = Json::object();
  for (const socle::TableSynchronisee& table : socle::CATALOGUE) {
    Json colonnes = Json::object();
    for (const socle::Colonne& c : table.colonnes) {
      // Each inner pair starts with a string, which is what makes the JSON library read the braces
      // as an object rather than a list of lists. The same holds for the table entries below.
      colonnes[std::string(c.nom)] = {{"type", socle::nomDe(c.type)}, {"obligatoire", c.obligatoire}};
    }
    // The columns are complete at this point and can be moved in, because a new object is declared
    // for each table.
    catalogue[std::string(table.nom)] = {{"portee", socle::nomDe(table.portee)},
                                         {"module", socle::nomDe(table.module)},
                                         {"ecritureAppareil", table.ecritureAppareil},
                                         {"colonnes", std::move(colonnes)}};
  }
  return catalogue;
}

// {table designated: [{table, colonne}…]}.
Json referencesEnJson() {
  Json references = Json::object();
  for (const auto& [designee, colonnes] : socle::REFERENCES) {
    Json liste = Json::array();
    // One object is appended per reference, so a table designated by several columns has several
    // entries, in the order of REFERENCES.
    for (const socle::Reference& r : colonnes) liste.push_back({{"table", r.table}, {"colonne", r.colonne}});
    references[std::string(designee)] = std::move(liste);
  }
  return references;
}

}  // namespace

// The two constants ignore their arguments and are rebuilt at each call; only `tableConnue` reads
// one, a table name as text.
Groupe groupeCatalogue() {
  return {
      {"CATALOGUE", [](const Json&) -> Json { return catalogueEnJson(); }},
      {"REFERENCES", [](const Json&) -> Json { return referencesEnJson(); }},
      {"tableConnue", [](const Json& a) -> Json { return socle::tableConnue(texte(a, 0)); }},
  };
}

}  // namespace ambrelune::pont
