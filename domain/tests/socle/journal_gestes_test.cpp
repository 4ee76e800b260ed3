/*
 * Covers the two halves of the gesture journal: finding which gesture columns a write changes, and
 * finding from journal rows who last made each gesture. COLONNES_DES_GESTES drives the first half,
 * so it is checked against the catalogue before anything else. In both halves moments count as
 * instants, whatever their spelling.
 */
#include "socle/journal_gestes.h"

#include <gtest/gtest.h>

#include "socle/catalogue.h"

namespace ambrelune::socle {
namespace {

const char* const NOTE = "00000000-0000-4000-8000-000000000001";

TEST(JournalDesGestes, EveryGestureColumnIsAColumnOfItsTable) {
  for (const auto& [table, colonnes] : COLONNES_DES_GESTES) {
    const TableSynchronisee* t = tableDuCatalogue(table);
    // A fatal assertion, because the loop below dereferences t; a table missing from the catalogue
    // ends the test here.
    ASSERT_NE(t, nullptr) << table;
    for (const std::string_view colonne : colonnes) EXPECT_NE(t->colonne(colonne), nullptr) << table << "." << colonne;
  }
}

TEST(JournalDesGestes, AWriteNotesTheGestureColumnsItChangesInTheTablesOrder) {
  // The row before the write in several cases. It has no charge_le at all, and setting that column
  // still counts as a change, so an absent column is treated like a null one.
  const Ligne imprime = {{"id", NOTE}, {"imprime_le", "2026-11-09T10:00:00Z"}, {"annule_le", nullptr}, {"litres", 1}};
  struct Cas {
    const char* nom;
    Ecriture ecriture;
    std::optional<Ligne> avant;
    std::vector<std::string> gestes;
  };
  // Only gesture columns are reported: litres changes in "printing" but is not noted. The result
  // follows the table's order, so writing annule_le then charge_le gives charge_le first. Clearing
  // imprime_le is a gesture too, since the value changes. In a creation there is no earlier row,
  // so a null annule_le changes nothing. A deletion notes none.
  const Cas cas[] = {
      {"printing", {"bons_livraison", "PATCH", NOTE, {{"imprime_le", "2026-11-09T10:00:00Z"}, {"litres", 33000}}},
       Ligne{{"id", NOTE}, {"imprime_le", nullptr}}, {"imprime_le"}},
      {"a deletion", {"bons_livraison", "DELETE", NOTE, nullptr}, imprime, {}},
      {"the same moment written otherwise", {"bons_livraison", "PATCH", NOTE, {{"imprime_le", "2026-11-09 10:00:00+00"}}},
       imprime, {}},
      {"in the table's order", {"bons_livraison", "PATCH", NOTE, {{"annule_le", "2026-11-10T08:00:00Z"},
                                                                  {"charge_le", "2026-11-10T07:00:00Z"}}},
       imprime, {"charge_le", "annule_le"}},
      {"a gesture undone", {"bons_livraison", "PATCH", NOTE, {{"imprime_le", nullptr}}}, imprime, {"imprime_le"}},
      {"a creation sets only what it writes",
       {"bons_livraison", "PUT", NOTE, {{"imprime_le", "2026-11-09T10:00:00Z"}, {"annule_le", nullptr}}},
       std::nullopt, {"imprime_le"}},
      {"a record switched off", {"clients", "PATCH", NOTE, {{"actif", 0}, {"nom", "Kaloum"}}}, Ligne{{"actif", 1}},
       {"actif"}},
      {"a table without gestures", {"profils", "PATCH", NOTE, {{"actif", 0}}}, Ligne{{"actif", 1}}, {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(gestesDeLEcriture(c.ecriture, c.avant), c.gestes) << c.nom;
}

// Builds a journal row as stored: colonnes is a text holding a JSON array, not an array, so it may
// turn out to be unparsable.
Ligne journal(const char* qui, const char* faitLe, const char* colonnes) {
  return {{"utilisateur_id", qui}, {"table_cible", "clients"}, {"ligne_id", NOTE}, {"colonnes", colonnes},
          {"fait_le", faitLe}};
}

TEST(JournalDesGestes, TheLatestMomentNamesWhoDidEachGesture) {
  struct Cas {
    const char* nom;
    std::vector<Ligne> journal;
    std::map<std::string, GesteNote> derniers;
  };
  // In the first case B acted an hour later, yet its text sorts before A's because a space
  // precedes "T"; only a comparison of instants picks B. B is also listed first, so the last row
  // does not simply win. By text "hier" would come after any date, but an unreadable instant ranks
  // earliest. Columns that are broken JSON, an object or an array without texts are skipped,
  // leaving A's older gesture in place. The winning fait_le is kept as it was written.
  const Cas cas[] = {
      {"by moment, not by text",
       {journal("B", "2026-11-09 11:00:00+00", R"(["actif"])"), journal("A", "2026-11-09T10:00:00Z", R"(["actif"])")},
       {{"actif", {"B", "2026-11-09 11:00:00+00"}}}},
      {"each column its own",
       {journal("A", "2026-11-09T10:00:00Z", R"(["charge_le","imprime_le"])"),
        journal("B", "2026-11-09T11:00:00Z", R"(["charge_le"])")},
       {{"charge_le", {"B", "2026-11-09T11:00:00Z"}}, {"imprime_le", {"A", "2026-11-09T10:00:00Z"}}}},
      {"unreadable columns note nothing",
       {journal("A", "2026-11-09T10:00:00Z", R"(["actif"])"), journal("B", "2026-11-09T11:00:00Z", "[actif"),
        journal("C", "2026-11-09T12:00:00Z", R"({"actif":1})"), journal("D", "2026-11-09T13:00:00Z", R"([1,null])")},
       {{"actif", {"A", "2026-11-09T10:00:00Z"}}}},
      {"an unreadable instant comes first",
       {journal("A", "2026-11-09T10:00:00Z", R"(["actif"])"), journal("B", "hier", R"(["actif"])")},
       {{"actif", {"A", "2026-11-09T10:00:00Z"}}}},
      {"nobody known", {{{"utilisateur_id", nullptr}, {"colonnes", R"(["actif"])"}, {"fait_le", "2026-11-09T10:00:00Z"}}},
       {{"actif", {std::nullopt, "2026-11-09T10:00:00Z"}}}},
      {"no journal yet", {}, {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(derniersGestes(c.journal), c.derniers) << c.nom;
}

}  // namespace
}  // namespace ambrelune::socle
