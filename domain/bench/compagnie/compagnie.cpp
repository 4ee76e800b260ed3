/*
 * Makes the benchmark company in memory and turns it into a download stream. Rows enter through
 * creer and are altered through changer; both update the table's current state and append to one
 * history, so the two must not be modified apart. Ids, days, prices and names are computed from a
 * rank or a day number, with no clock or randomness. An id thus depends on creation order, and
 * moving a creation changes ids. Finished companies are cached by divisor, and the stream reads
 * the tables, not the history.
 */
#include "compagnie/compagnie.h"

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "compagnie/ecrire.h"
#include "socle/dates.h"
#include "socle/lecteur_memoire.h"

namespace ambrelune::banc {

namespace {

std::uint16_t indexDe(std::string_view nom) {
  for (std::size_t i = 0; i < socle::CATALOGUE.size(); ++i) {
    if (socle::CATALOGUE[i].nom == nom) return static_cast<std::uint16_t>(i);
  }
  throw std::invalid_argument("table inconnue du catalogue : " + std::string(nom));
}

}  // namespace

// A divisor below 1 counts as 1. The reference rows go first, so the history creates them ahead of
// the modules' rows.
Compagnie::Compagnie(int diviseur) : diviseur_(diviseur < 1 ? 1 : diviseur) {
  // A default Json is null; starting from empty arrays gives table() an array to return even where
  // nothing was written.
  for (Json& t : tables_) t = Json::array();
  ecrire::referentiels(*this);
  ecrire::marketeur(*this);
  ecrire::transport(*this);
}

const Json& Compagnie::table(std::string_view nom) const { return tables_[indexDe(nom)]; }

// The rank is the row count before insertion and rows are never removed, so it stays valid as the
// key for changer.
std::uint32_t Compagnie::creer(std::string_view table, const Json& colonnes) {
  const std::uint16_t index = indexDe(table);
  Json& lignes = tables_[index];
  const auto rang = static_cast<std::uint32_t>(lignes.size());
  lignes.push_back(socle::ligneDe(table, colonnes));
  histoire_.push_back({index, rang, nullptr, nullptr});
  return rang;
}

// Changes the stored row in place and records new and old values, so undoing the entries from last
// to first leads back to the row as created. A rank past the end throws, as does a column the row
// lacks.
void Compagnie::changer(std::string_view table, std::uint32_t rang, const Json& colonnes) {
  const std::uint16_t index = indexDe(table);
  Json& ligne = tables_[index].at(rang);
  Json avant = Json::object();
  for (const auto& [colonne, valeur] : colonnes.items()) {
    if (!ligne.contains(colonne)) throw std::invalid_argument("colonne inconnue : " + colonne);
    avant[colonne] = ligne[colonne];
    ligne[colonne] = valeur;
  }
  histoire_.push_back({index, rang, colonnes, std::move(avant)});
}

// Depends on the table's current size: asked twice without a creation in between, it gives the
// same id.
std::string Compagnie::prochainId(std::string_view table) const {
  return uuid(table, static_cast<std::uint32_t>(tables_[indexDe(table)].size()));
}

// The lock is held during the build, so a second thread asking for the same size waits for the
// finished company. Map entries are never erased, so returned references stay valid while the
// process runs.
const Compagnie& compagnie(int diviseur) {
  static std::mutex garde;
  static std::map<int, std::unique_ptr<Compagnie>> faites;
  const std::lock_guard verrou(garde);
  auto& faite = faites[diviseur];
  if (!faite) faite = std::make_unique<Compagnie>(diviseur);
  return *faite;
}

// Rank 7 of the table at index 4 gives eight scattered hex digits, then
// -0005-4000-8000-000000000007. Inserting a table in the catalogue changes the ids of those after
// it.
std::string uuid(std::string_view table, std::uint32_t rang) {
  // Devices make their ids at random: the first group scatters them as theirs are (a table's rows and the
  // ids other rows point to land all over its indexes), the table and the rank keep them unique.
  const unsigned table1 = static_cast<unsigned>(indexDe(table)) + 1;
  std::uint64_t melange = (std::uint64_t{table1} << 32 | rang) * 0x9E3779B97F4A7C15ull;
  melange ^= melange >> 29;
  char texte[40];
  std::snprintf(texte, sizeof texte, "%08x-%04x-4000-8000-%012u", static_cast<unsigned>(melange >> 32), table1,
                static_cast<unsigned>(rang));
  return texte;
}

void fluxDeLaCompagnie(const Compagnie& c, std::size_t etape, const std::function<void(std::string_view)>& ecrire) {
  // Shared by both passes below, so versions run on without a gap from national to subscriber
  // rows, and the final position equals the number of rows sent.
  std::int64_t version = 0;
  std::size_t depuisLEtape = 0;
  const auto tables = [&](socle::Portee portee) {
    for (const socle::TableSynchronisee& t : socle::CATALOGUE) {
      if (t.portee != portee) continue;
      for (const Json& ligne : c.table(t.nom)) {
        const Json changement = {{"type", "ligne"}, {"table", t.nom}, {"id", ligne.at("id")}, {"version", ++version},
                                 {"ligne", ligne}};
        const std::string texte = changement.dump();
        ecrire(texte);
        depuisLEtape += texte.size() + 1;
        // The count includes the newline and is tested after a whole row: with etape 100 and rows
        // of 60 characters it goes 61, 122, and the step follows the second row. Rows after the
        // last step are covered by the final point.
        if (depuisLEtape < etape) continue;
        ecrire(Json{{"type", "etape"}, {"position", std::to_string(version)}}.dump());
        depuisLEtape = 0;
      }
    }
  };
  tables(socle::Portee::nationale);
  tables(socle::Portee::abonne);
  ecrire(Json{{"type", "point"}, {"position", std::to_string(version)}, {"dernierLotDecide", 0}}.dump());
}

namespace ecrire {

int nombreDeJours() {
  static const int jours = static_cast<int>(*socle::joursEntre(PREMIER_JOUR, AUJOURDHUI));
  return jours;
}

// Runs from day 0 to AUJOURDHUI itself; any other n, negative included, throws through at().
const std::string& jour(int n) {
  static const std::vector<std::string> jours = [] {
    std::vector<std::string> j;
    for (int i = 0; i <= nombreDeJours(); ++i) j.push_back(*socle::ajouterJours(PREMIER_JOUR, i));
    return j;
  }();
  return jours.at(static_cast<std::size_t>(n));
}

// instant(0, 8, 5) gives 2023-01-02T08:05:00.000Z. Hour and minute are not checked.
std::string instant(int n, int heure, int minute) {
  char texte[20];
  std::snprintf(texte, sizeof texte, "T%02d:%02d:00.000Z", heure, minute);
  return jour(n) + texte;
}

namespace {

constexpr const char* LIEUX[] = {"Kaloum", "Matam",  "Ratoma",  "Dixinn",       "Coyah",      "Dubréka",
                                 "Kindia", "Mamou",  "Labé",    "Boké",         "Kankan",     "Siguiri",
                                 "Faranah", "Kissidougou", "Guéckédou", "N'Zérékoré"};
constexpr const char* MOTS[] = {"Pétrole", "Énergie", "Carburants", "Services", "Distribution"};

struct Destination {
  const char* nom;
  const char* grille;
  std::int64_t tarif;
};
// The position is the rank from which the id is made, so reordering gives names and tarifs to
// other ids.
constexpr Destination LES_DESTINATIONS[DESTINATIONS] = {
    {"Conakry", "CONAKRY VILLE", 9500}, {"Coyah", "COYAH", 18000},   {"Dubréka", "DUBREKA", 20000},
    {"Kindia", "KINDIA", 35000},        {"Mamou", "MAMOU", 62000},   {"Labé", "LABE", 88000},
    {"Kankan", "KANKAN", 135000},       {"N'Zérékoré", "N'ZEREKORE", 160000},
};

// The network's structures: one per product each 1 January from the company's first year.
constexpr int ANNEES_DE_PRIX = 4;
constexpr std::int64_t PRIX_ESSENCE[ANNEES_DE_PRIX] = {1000000, 1050000, 1100000, 1125000};
constexpr std::int64_t PRIX_GASOIL[ANNEES_DE_PRIX] = {990000, 1040000, 1090000, 1125000};

}  // namespace

// Ranks wrap, so 8 means 0. The ids match real rows because referentiels creates the destinations
// in this same order.
std::string destination(int rang) { return uuid("destinations", static_cast<std::uint32_t>(rang % DESTINATIONS)); }
const char* nomDeDestination(int rang) { return LES_DESTINATIONS[rang % DESTINATIONS].nom; }
std::int64_t tarifDeDestination(int rang) { return LES_DESTINATIONS[rang % DESTINATIONS].tarif; }

// Day 364 is 2024-01-01, index 1, so essence costs 1 050 000. Any product other than ESSENCE gets
// the gasoil price.
std::int64_t prixDuReseau(std::string_view produit, int n) {
  const int annee = std::stoi(jour(n).substr(0, 4)) - 2023;
  const int i = annee < 0 ? 0 : (annee >= ANNEES_DE_PRIX ? ANNEES_DE_PRIX - 1 : annee);
  return produit == ESSENCE ? PRIX_ESSENCE[i] : PRIX_GASOIL[i];
}

// Rank 17 is Matam Énergie; rank 80 starts over as Kaloum Pétrole 2.
std::string nomDeSociete(int rang) {
  constexpr int LIEUX_N = sizeof LIEUX / sizeof *LIEUX;
  constexpr int MOTS_N = sizeof MOTS / sizeof *MOTS;
  std::string nom = std::string(LIEUX[rang % LIEUX_N]) + " " + MOTS[(rang / LIEUX_N) % MOTS_N];
  if (rang >= LIEUX_N * MOTS_N) nom += " " + std::to_string(rang / (LIEUX_N * MOTS_N) + 1);
  return nom;
}

// 7919 shares no factor with 10 000 000, so ranks below that give distinct numbers; the int
// product holds up to rank 271 181.
std::string telephone(int rang) {
  char texte[12];
  std::snprintf(texte, sizeof texte, "62%07d", (rang * 7919) % 10000000);
  return texte;
}

void referentiels(Compagnie& c) {
  c.creer("abonnes", {{"id", ABONNE}, {"nom", "Keroval Carburants"}, {"nom_court", "Keroval"}, {"sous_domaine", "keroval"},
                      {"ville", "Conakry"}, {"module_marketeur", 1}, {"module_transport", 1}, {"module_station", 0},
                      {"actif", 1}});
  c.creer("produits", {{"id", ESSENCE}, {"nom", "Essence"}, {"litres_par_tonne", 1342}, {"ordre", 1}});
  c.creer("produits", {{"id", GASOIL}, {"nom", "Gasoil"}, {"litres_par_tonne", 1190}, {"ordre", 2}});
  c.creer("depots", {{"id", DEPOT}, {"nom", "Dépôt SGP de Kaloum"}, {"ville", "Conakry"}, {"ordre", 1}});
  int ordre = 0;
  for (const auto& [id, nom, officiel, code] :
       {std::tuple{"ttc-reseau", "TTC réseau", "Mise à la consommation, réseau des stations-service", "C4000"},
        std::tuple{"ttc-industrie", "TTC industrie", "Mise à la consommation, clients industriels", "C4000"},
        std::tuple{"mines", "Mines", "Admission en franchise, sociétés minières", "C4071"}}) {
    c.creer("regimes", {{"id", id}, {"nom", nom}, {"nom_officiel", officiel}, {"code_douanier", code}, {"ouvert", 1},
                        {"ordre", ++ordre}});
  }
  for (int i = 0; i < DESTINATIONS; ++i) {
    const Destination& d = LES_DESTINATIONS[i];
    c.creer("destinations", {{"id", destination(i)}, {"depot_id", DEPOT}, {"nom", d.nom}, {"nom_grille", d.grille},
                             {"tarif", d.tarif}, {"millesime", 2023}, {"ordre", i + 1}});
  }
  for (int annee = 0; annee < ANNEES_DE_PRIX; ++annee) {
    for (const std::string_view produit : {ESSENCE, GASOIL}) {
      const std::int64_t detail = produit == ESSENCE ? PRIX_ESSENCE[annee] : PRIX_GASOIL[annee];
      // The first structure starts the day before PREMIER_JOUR, so a price is in force from day 0.
      const std::string debut = std::to_string(2023 + annee) + "-01-01";
      // The 145 000 taken off is the sum of the five items between depot and retailer: 30 000 + 45
      // 000 + 55 000 + 5 000 + 10 000. With a retail price of 1 000 000 the depot price is 855 000
      // and the official one 1 075 000. Changing one item means changing the 145 000 too.
      c.creer("structures_prix",
              {{"id", uuid("structures_prix", static_cast<std::uint32_t>(c.table("structures_prix").size()))},
               {"regime_id", "ttc-reseau"}, {"produit_id", produit}, {"en_vigueur_le", debut}, {"publiee_le", debut},
               {"prix_parite_importation", detail - 400000}, {"droits_de_porte", 5000},
               {"prix_sortie_depot", detail - 145000}, {"redevance_entretien_routier", 30000},
               {"marge_distributeur", 45000}, {"perequation_transport", PEREQUATION}, {"appui_gaz_butane", 5000},
               {"fonds_de_reserve", 10000}, {"prix_vente_detaillant", detail}, {"marge_detail", 75000},
               {"prix_officiel", detail + 75000}});
    }
  }
}

}  // namespace ecrire

}  // namespace ambrelune::banc
