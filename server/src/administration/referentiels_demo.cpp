// The demonstration's national reference data: plausible values for Guinea, per-litre amounts in
// centimes of a franc.
#include "administration/demo.h"
#include "hasard.h"
#include "stockage/base_societe.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {

namespace {

struct Destination {
  const char* nom;
  const char* nomGrille;
  std::int64_t tarif;
};

constexpr Destination DESTINATIONS[] = {
    {"Conakry", "CONAKRY VILLE", 9500},   {"Coyah", "COYAH", 18000},     {"Dubréka", "DUBREKA", 20000},
    {"Kindia", "KINDIA", 35000},          {"Mamou", "MAMOU", 62000},     {"Labé", "LABE", 88000},
    {"Kankan", "KANKAN", 135000},         {"N'Zérékoré", "N'ZEREKORE", 160000},
};

struct Regime {
  const char* id;
  const char* nom;
  const char* nomOfficiel;
  const char* codeDouanier;
};

constexpr Regime REGIMES[] = {
    {"ttc-reseau", "TTC réseau", "Mise à la consommation, réseau des stations-service", "C4000"},
    {"ttc-industrie", "TTC industrie", "Mise à la consommation, clients industriels", "C4000"},
    {"mines", "Mines", "Admission en franchise, sociétés minières", "C4071"},
};

// One structure of the network regime per product, in force from the start of the year.
struct Structure {
  const char* produit;
  std::int64_t pariteImportation, droitsDePorte, sortieDepot, entretienRoutier, margeDistributeur, perequation,
      gazButane, fondsDeReserve, venteDetaillant, margeDetail, officiel;
};

constexpr Structure STRUCTURES[] = {
    {"essence", 720000, 5000, 980000, 30000, 45000, 55000, 5000, 10000, 1125000, 75000, 1200000},
    {"gasoil", 705000, 5000, 985000, 30000, 40000, 55000, 5000, 10000, 1125000, 75000, 1200000},
};

bool produitsPresents(Connexion& c) {
  Instruction lecture(c, "SELECT 1 FROM produits LIMIT 1");
  return lecture.avancer();
}

}  // namespace

void ecrireLesReferentielsDeDemonstration(const std::filesystem::path& fichierNational, Instant maintenant) {
  Connexion c(fichierNational, Connexion::Mode::lectureEcriture);
  reglerLeJournal(c);
  Transaction transaction(c, "BEGIN IMMEDIATE");
  if (produitsPresents(c)) return;
  const std::string instant = enTexteIso(maintenant);

  creerLigne(c, "produits", {{"id", "essence"}, {"nom", "Essence"}, {"litres_par_tonne", 1342}, {"ordre", 1}}, instant);
  creerLigne(c, "produits", {{"id", "gasoil"}, {"nom", "Gasoil"}, {"litres_par_tonne", 1190}, {"ordre", 2}}, instant);

  const std::string depot = nouvelUuid();
  creerLigne(c, "depots", {{"id", depot}, {"nom", "Dépôt SGP de Kaloum"}, {"ville", "Conakry"}, {"ordre", 1}}, instant);

  int ordre = 0;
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
  for (const Destination& d : DESTINATIONS) {
    creerLigne(c, "destinations",
               {{"id", nouvelUuid()},
                {"depot_id", depot},
                {"nom", d.nom},
                {"nom_grille", d.nomGrille},
                {"tarif", d.tarif},
                {"tarif_precedent", nullptr},
                {"millesime", 2026},
                {"ordre", ++ordre}},
               instant);
  }

  for (const Structure& s : STRUCTURES) {
    creerLigne(c, "structures_prix",
               {{"id", nouvelUuid()},
                {"regime_id", "ttc-reseau"},
                {"produit_id", s.produit},
                {"en_vigueur_le", "2026-01-01"},
                {"publiee_le", "2025-12-20"},
                {"prix_parite_importation", s.pariteImportation},
                {"droits_de_porte", s.droitsDePorte},
                {"prix_sortie_depot", s.sortieDepot},
                {"redevance_entretien_routier", s.entretienRoutier},
                {"marge_distributeur", s.margeDistributeur},
                {"perequation_transport", s.perequation},
                {"appui_gaz_butane", s.gazButane},
                {"fonds_de_reserve", s.fondsDeReserve},
                {"prix_vente_detaillant", s.venteDetaillant},
                {"marge_detail", s.margeDetail},
                {"prix_officiel", s.officiel}},
               instant);
  }
  transaction.valider();
}

}  // namespace ambrelune::serveur
