// The demonstration's national reference data: plausible values for Guinea, per-litre amounts in
// centimes of a franc. The depots, products and regimes carry the ids the screens and rules name; each
// depot has its grid of destinations; the network structures are in force from the first day of the
// current month and of the two before, so that every day of the demonstration's activity has its prices.
#include "administration/demo.h"
#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/instants.h"
#include "socle/mois.h"
#include "stockage/base_societe.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {

namespace {

// `id` becomes the row's key and is what Destination::depot repeats; the compiler does not check
// that the two agree.
struct Depot {
  const char* id;
  const char* nom;
  const char* ville;
};

// The position in this array gives the `ordre` column, from 1 to 3, so moving a line changes the
// order stored.
constexpr Depot DEPOTS[] = {
    {"sgp-conakry", "SGP Conakry", "Conakry"},
    {"sgp-kankan", "SGP Kankan", "Kankan"},
    {"sgp-nzerekore", "SGP N'Zérékoré", "N'Zérékoré"},
};

// `depot` must be one of the ids in DEPOTS, as it is written to depot_id. The same place can be
// served from several depots (Kankan from Conakry and from Kankan), so `nom` is not unique and the
// id starts with the depot's. `tarif` is in centimes per litre: 9500 is 95 francs.
struct Destination {
  const char* depot;
  const char* id;
  const char* nom;
  const char* nomGrille;
  std::int64_t tarif;
};

// In grid order, depot after depot; `ordre` runs on across the depots, so that the first row of the
// whole table is the first of the default depot's grid.
constexpr Destination DESTINATIONS[] = {
    {"sgp-conakry", "sgp-conakry-conakry", "Conakry", "CONAKRY VILLE", 9500},
    {"sgp-conakry", "sgp-conakry-coyah", "Coyah", "COYAH", 18000},
    {"sgp-conakry", "sgp-conakry-dubreka", "Dubréka", "DUBREKA", 20000},
    {"sgp-conakry", "sgp-conakry-forecariah", "Forécariah", "FORECARIAH", 27000},
    {"sgp-conakry", "sgp-conakry-kindia", "Kindia", "KINDIA", 35000},
    {"sgp-conakry", "sgp-conakry-boffa", "Boffa", "BOFFA", 38000},
    {"sgp-conakry", "sgp-conakry-fria", "Fria", "FRIA", 42000},
    {"sgp-conakry", "sgp-conakry-kamsar", "Kamsar", "KAMSAR", 59000},
    {"sgp-conakry", "sgp-conakry-boke", "Boké", "BOKE", 64000},
    {"sgp-conakry", "sgp-conakry-mamou", "Mamou", "MAMOU", 62000},
    {"sgp-conakry", "sgp-conakry-dalaba", "Dalaba", "DALABA", 70000},
    {"sgp-conakry", "sgp-conakry-pita", "Pita", "PITA", 74000},
    {"sgp-conakry", "sgp-conakry-labe", "Labé", "LABE", 88000},
    {"sgp-conakry", "sgp-conakry-faranah", "Faranah", "FARANAH", 88500},
    {"sgp-conakry", "sgp-conakry-kissidougou", "Kissidougou", "KISSIDOUGOU", 102000},
    {"sgp-conakry", "sgp-conakry-kankan", "Kankan", "KANKAN", 135000},
    {"sgp-conakry", "sgp-conakry-gueckedou", "Guéckédou", "GUECKEDOU", 113000},
    {"sgp-conakry", "sgp-conakry-siguiri", "Siguiri", "SIGUIRI", 114000},
    {"sgp-conakry", "sgp-conakry-macenta", "Macenta", "MACENTA", 125000},
    {"sgp-conakry", "sgp-conakry-nzerekore", "N'Zérékoré", "N'ZEREKORE", 160000},
    {"sgp-kankan", "sgp-kankan-kankan", "Kankan", "KANKAN VILLE", 4500},
    {"sgp-kankan", "sgp-kankan-mandiana", "Mandiana", "MANDIANA", 17300},
    {"sgp-kankan", "sgp-kankan-kerouane", "Kérouané", "KEROUANE", 19500},
    {"sgp-kankan", "sgp-kankan-kouroussa", "Kouroussa", "KOUROUSSA", 21900},
    {"sgp-kankan", "sgp-kankan-siguiri", "Siguiri", "SIGUIRI", 28700},
    {"sgp-kankan", "sgp-kankan-dabola", "Dabola", "DABOLA", 39800},
    {"sgp-nzerekore", "sgp-nzerekore-nzerekore", "N'Zérékoré", "N'ZEREKORE VILLE", 4400},
    {"sgp-nzerekore", "sgp-nzerekore-lola", "Lola", "LOLA", 9000},
    {"sgp-nzerekore", "sgp-nzerekore-yomou", "Yomou", "YOMOU", 12600},
    {"sgp-nzerekore", "sgp-nzerekore-macenta", "Macenta", "MACENTA", 19900},
    {"sgp-nzerekore", "sgp-nzerekore-beyla", "Beyla", "BEYLA", 23400},
    {"sgp-nzerekore", "sgp-nzerekore-gueckedou", "Guéckédou", "GUECKEDOU", 31600},
};

// The customs code does not identify a regime, since two of them share C4000; only `id` does.
struct Regime {
  const char* id;
  const char* nom;
  const char* nomOfficiel;
  const char* codeDouanier;
};

// ecrireLesStructures names "ttc-reseau" literally, so that id has to change in both places.
constexpr Regime REGIMES[] = {
    {"ttc-reseau", "TTC réseau", "Mise à la consommation, réseau des stations-service", "C4000"},
    {"ttc-industrie", "TTC industrie", "Mise à la consommation, clients industriels", "C4000"},
    {"mines", "Mines", "Admission en franchise, sociétés minières", "C4071"},
};

// One structure of the network regime per product and month, the oldest month first. The pump price
// stays; the depot exit price follows the import parity, and the distributor's margin takes up the rest.
struct Structure {
  // One of "essence" or "gasoil", the ids written to the products table; it also begins the
  // structure's own id.
  const char* produit;
  // The import parity is stored but enters no sum. The other two must total 1025000 on every line,
  // because the fixed components add 100000 and the retailer's price is 1125000.
  std::int64_t pariteImportation, sortieDepot, margeDistributeur;
};

// Stored with each structure for information, but not part of the sum that gives the retailer's
// price.
constexpr std::int64_t DROITS_DE_PORTE = 5000;
constexpr std::int64_t ENTRETIEN_ROUTIER = 30000;
constexpr std::int64_t PEREQUATION = 55000;
constexpr std::int64_t GAZ_BUTANE = 5000;
constexpr std::int64_t FONDS_DE_RESERVE = 10000;
constexpr std::int64_t MARGE_DETAIL = 75000;
// Changing this price, the retail margin or a fixed component means adjusting all the lines of
// STRUCTURES, or ecrireLesStructures throws.
constexpr std::int64_t PRIX_OFFICIEL = 1200000;
// 1200000 less 75000 gives 1125000, the figure each structure's components must add up to.
constexpr std::int64_t PRIX_VENTE_DETAILLANT = PRIX_OFFICIEL - MARGE_DETAIL;

// The first index is the month and must follow the order of `debuts` in ecrireLesStructures; the
// second is the product. In the oldest month, 980000 + 45000 and 985000 + 40000 both give 1025000.
constexpr Structure STRUCTURES[3][2] = {
    {{"essence", 720000, 980000, 45000}, {"gasoil", 705000, 985000, 40000}},
    {{"essence", 732000, 985000, 40000}, {"gasoil", 716000, 990000, 35000}},
    {{"essence", 726000, 982000, 43000}, {"gasoil", 711000, 987000, 38000}},
};

// Published five days before they apply.
constexpr int PUBLIEE_AVANT_JOURS = 5;

// A single product row stands for the whole reference data. That holds for what this code writes,
// since products, depots, regimes, destinations and structures are committed together.
bool produitsPresents(Connexion& c) {
  Instruction lecture(c, "SELECT 1 FROM produits LIMIT 1");
  return lecture.avancer();
}

// Must run inside the caller's transaction: a structure that does not add up throws after earlier
// ones have been inserted, and only the missing commit keeps those out of the file.
void ecrireLesStructures(Connexion& c, const std::string& aujourdhui, const std::string& instant) {
  const std::string moisEnCours = socle::debutDuMois(aujourdhui);
  const std::string moisPrecedent = socle::debutDuMoisPrecedent(aujourdhui);
  // Goes back two months by applying the same step twice. Run on 15 March, it gives 1 January, 1
  // February and 1 March, the order in which STRUCTURES lists its months.
  const std::string debuts[3] = {socle::debutDuMoisPrecedent(moisPrecedent), moisPrecedent, moisEnCours};
  for (int mois = 0; mois < 3; ++mois) {
    for (const Structure& s : STRUCTURES[mois]) {
      // For the oldest month's essence: 980000 + 30000 + 45000 + 55000 + 5000 + 10000 = 1125000.
      const std::int64_t venteDetaillant =
          s.sortieDepot + ENTRETIEN_ROUTIER + s.margeDistributeur + PEREQUATION + GAZ_BUTANE + FONDS_DE_RESERVE;
      // The amounts are whole centimes, so the comparison is exact and a table edited by a single
      // centime is caught here rather than shown with a total that disagrees with its parts.
      if (venteDetaillant != PRIX_VENTE_DETAILLANT) throw std::logic_error("structure de démonstration incohérente");
      // Product, regime and starting day together make the id unique across the six rows. The
      // publication date always falls in the month before: a structure in force on 1 May is
      // published on 26 April.
      creerLigne(c, "structures_prix",
                 {{"id", std::string(s.produit) + "-ttc-reseau-" + debuts[mois]},
                  {"regime_id", "ttc-reseau"},
                  {"produit_id", s.produit},
                  {"en_vigueur_le", debuts[mois]},
                  {"publiee_le", *socle::ajouterJours(debuts[mois], -PUBLIEE_AVANT_JOURS)},
                  {"prix_parite_importation", s.pariteImportation},
                  {"droits_de_porte", DROITS_DE_PORTE},
                  {"prix_sortie_depot", s.sortieDepot},
                  {"redevance_entretien_routier", ENTRETIEN_ROUTIER},
                  {"marge_distributeur", s.margeDistributeur},
                  {"perequation_transport", PEREQUATION},
                  {"appui_gaz_butane", GAZ_BUTANE},
                  {"fonds_de_reserve", FONDS_DE_RESERVE},
                  {"prix_vente_detaillant", venteDetaillant},
                  {"marge_detail", MARGE_DETAIL},
                  {"prix_officiel", PRIX_OFFICIEL}},
                 instant);
    }
  }
}

}  // namespace

// Can be run again on the same file: once a product exists, it returns without writing any
// reference row, so existing values are neither duplicated nor refreshed.
void ecrireLesReferentielsDeDemonstration(const std::filesystem::path& fichierNational, Instant maintenant) {
  Connexion c(fichierNational, Connexion::Mode::lectureEcriture);
  reglerLeJournal(c);
  // BEGIN IMMEDIATE takes SQLite's write lock before the check below, so two runs at once cannot
  // both find the table empty and both insert.
  Transaction transaction(c, "BEGIN IMMEDIATE");
  // Leaves with the transaction open and never committed, which loses nothing since no row has
  // been written in it.
  if (produitsPresents(c)) return;
  const std::string instant = enTexteIso(maintenant);
  const std::string aujourdhui = socle::jourDeLInstant(instant);

  // These two ids are the ones STRUCTURES refers to. The litres per tonne reflect density: petrol
  // is lighter, so a tonne of it fills 1342 litres against 1190 for gasoil.
  creerLigne(c, "produits", {{"id", "essence"}, {"nom", "Essence"}, {"litres_par_tonne", 1342}, {"ordre", 1}}, instant);
  creerLigne(c, "produits", {{"id", "gasoil"}, {"nom", "Gasoil"}, {"litres_par_tonne", 1190}, {"ordre", 2}}, instant);

  // Incremented before use, so each table's order starts at 1; it is set back to 0 before each new
  // table.
  int ordre = 0;
  for (const Depot& d : DEPOTS) {
    creerLigne(c, "depots", {{"id", d.id}, {"nom", d.nom}, {"ville", d.ville}, {"ordre", ++ordre}}, instant);
  }

  ordre = 0;
  for (const Regime& r : REGIMES) {
    creerLigne(c, "regimes",
               {{"id", r.id},
                {"nom", r.nom},
                {"nom_officiel", r.nomOfficiel},
                {"code_douanier", r.codeDouanier},
                {"ouvert", 1},
                {"ordre", ++ordre}},
               instant);
  }

  ordre = 0;
  // The counter is not reset between depots: Conakry's grid takes 1 to 20, Kankan's 21 to 26 and
  // N'Zérékoré's 27 to 32. The tariff's year is the first four characters of today's date, and
  // there is no previous tariff to compare with.
  for (const Destination& d : DESTINATIONS) {
    creerLigne(c, "destinations",
               {{"id", d.id},
                {"depot_id", d.depot},
                {"nom", d.nom},
                {"nom_grille", d.nomGrille},
                {"tarif", d.tarif},
                {"tarif_precedent", nullptr},
                {"millesime", *socle::lireNombre(aujourdhui, 0, 4)},
                {"ordre", ++ordre}},
               instant);
  }

  // Comes last, and still before the commit: if it throws, the products, depots, regimes and
  // destinations above are not kept either.
  ecrireLesStructures(c, aujourdhui, instant);
  transaction.valider();
}

}  // namespace ambrelune::serveur
