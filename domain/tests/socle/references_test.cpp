/*
 * Pins down `REFERENCES`, the map from a table to the columns elsewhere that designate its rows.
 * The tests fix the set of designated tables, the exact columns for a sample of them, the link
 * from company tables to `abonnes`, and the id columns that must stay out. Most lists are written
 * by hand, so a change in the catalogue's foreign keys has to be carried here too; the one for
 * `abonnes` is derived from `CATALOGUE`.
 */
#include "socle/references.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "socle/catalogue.h"

namespace ambrelune::socle {

// Lets GoogleTest print a reference as table.column when a comparison fails. It must stay in the
// namespace of `Reference`, outside the unnamed one, to be found through the argument's type.
void PrintTo(const Reference& r, std::ostream* os) { *os << r.table << "." << r.colonne; }

namespace {

// A table missing from the map gives an empty list, which is how the cases for `documents_camion`
// and `envois_refuses` say that nothing designates them.
std::vector<Reference> referencesVers(std::string_view table) {
  const auto it = REFERENCES.find(table);
  return it == REFERENCES.end() ? std::vector<Reference>{} : it->second;
}

TEST(References, ListTheDesignatedTablesAndNoOther) {
  std::vector<std::string_view> designees;
  for (const auto& [table, colonnes] : REFERENCES) designees.push_back(table);
  // Compared in the map's own iteration order, so the names must stay sorted here.
  EXPECT_EQ(designees, (std::vector<std::string_view>{
                           "abonnes", "apporteurs", "bons_commande", "bons_livraison", "camions", "chauffeurs",
                           "clients", "compartiments_camion", "depots", "destinations", "dossiers_reception",
                           "factures_clients", "factures_recues", "factures_transport", "factures_transporteur",
                           "forfaits_voyage", "marketeurs_clients", "produits", "profils", "receptions", "regimes",
                           "reglements_chauffeur", "situations_sgp", "sommiers", "stations_carburant",
                           "stations_client", "stations_livrees", "structures_prix", "transporteurs",
                           "utilisateurs", "voyages"}));
}

TEST(References, GiveTheDesignatingColumnsInCatalogueOrder) {
  struct Cas {
    const char* designee;
    std::vector<Reference> attendu;
  };
  // Order matters in these lists. A table appears once per designating column: `factures_clients`
  // is there twice for `utilisateurs`, through `annule_par` and `cree_par`.
  const Cas cas[] = {
      {"utilisateurs",
       {{"appareils", "utilisateur_id"}, {"rappels_alertes", "utilisateur_id"},
        {"corrections_sommier", "corrige_par"}, {"bons_commande", "saisi_par"}, {"bons_livraison", "cree_par"},
        {"situations_sgp", "saisie_par"}, {"factures_clients", "annule_par"}, {"factures_clients", "cree_par"},
        {"reglements_clients", "annule_par"}, {"paiements_factures", "annule_par"},
        {"paiements_factures", "cree_par"}, {"charges", "annule_par"}}},
      {"bons_livraison",
       {{"lignes_facture_client", "bon_livraison_id"}, {"lignes_facture_transporteur", "bon_livraison_id"},
        {"paiements_factures", "carburant_bon_id"}, {"charges", "bon_livraison_id"}}},
      {"camions",
       {{"bons_livraison", "camion_id"}, {"documents_camion", "camion_id"}, {"voyages", "camion_id"},
        {"compartiments_camion", "camion_id"}, {"lignes_baremage", "camion_id"}}},
      {"transporteurs",
       {{"clients", "transporteur_id"}, {"chauffeurs", "transporteur_id"}, {"camions", "transporteur_id"},
        {"bons_commande", "transporteur_id"}, {"bons_livraison", "transporteur_id"},
        {"factures_transporteur", "transporteur_id"}}},
      {"stations_carburant",
       {{"paiements_stations_carburant", "station_carburant_id"}, {"etapes_forfait", "station_carburant_id"},
        {"etapes_voyage", "station_carburant_id"}}},
      {"voyages",
       {{"etapes_voyage", "voyage_id"}, {"lignes_reglement_chauffeur", "voyage_id"},
        {"lignes_facture_transport", "voyage_id"}}},
      {"documents_camion", {}},
      {"envois_refuses", {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(referencesVers(c.designee), c.attendu) << c.designee;
}

TEST(References, EveryOtherCompanyTableDesignatesItsCompany) {
  std::vector<Reference> attendu;
  for (const auto& t : CATALOGUE) {
    // `abonnes` is left out because it is the designated table itself.
    if (t.portee == Portee::abonne && t.nom != "abonnes") attendu.push_back({t.nom, "abonne_id"});
  }
  // The fixed count keeps the derived list honest: were the filter to let nothing through,
  // comparing two empty lists would prove nothing. A new company table changes this number.
  EXPECT_EQ(attendu.size(), 53u);
  EXPECT_EQ(referencesVers("abonnes"), attendu);
}

TEST(References, IdsWithoutForeignKeyMakeNothingUndeletable) {
  // These columns hold ids that no foreign key backs. For instance `voyages.bon_livraison_id` is
  // absent from the list expected for `bons_livraison` above.
  const std::vector<Reference> sansCle = {{"chauffeurs", "camion_habituel_id"},
                                          {"camions", "chauffeur_habituel_id"},
                                          {"documents_camion", "remplace_id"},
                                          {"voyages", "trajet_id"},
                                          {"voyages", "bon_livraison_id"},
                                          {"stations_livrees", "station_client_id"}};
  // Every list is searched, not just the one the column's name suggests, so an entry filed under
  // another table is caught as well.
  for (const auto& [designee, colonnes] : REFERENCES) {
    for (const Reference& r : sansCle) {
      EXPECT_EQ(std::find(colonnes.begin(), colonnes.end(), r), colonnes.end())
          << r.table << "." << r.colonne << " → " << designee;
    }
  }
}

}  // namespace
}  // namespace ambrelune::socle
