/*
 * Replays writes to the two override tables through socle::rejouer and compares each verdict with
 * the expected one. Every test builds an in-memory set of national rows and existing overrides,
 * then lists its writes as cases. rejouerChaque derives the operation from the rows present and
 * hands the verdict to verifierVerdict. Several cases carry two faults at once: the one reported
 * shows which rule is checked first, so reordering the rules breaks them. An empty Attendu stands
 * for a write that is accepted.
 */
#include <gtest/gtest.h>

#include <string>

#include "socle/lecteur_memoire.h"
#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::referentiels {
namespace {

using namespace socle::essai;

// The numbers fed to uuid() have fixed roles in both tests: 2 is the company's stored override, 3
// is another company's, and 1 is in no table.
struct Cas {
  const char* nom;
  int ligne;  // the override written: its uuid number; 1 is new
  Json donnees;
  Attendu attendu;
};

// Each write replayed as the company's, against the national item and the overrides of `lignes`.
void rejouerChaque(const char* table, const char* lignes, const std::vector<Cas>& cas) {
  // One const reader serves the whole list, so a case starts from the same rows whatever its
  // place. That is why row 1 can be new many times over.
  const socle::LecteurMemoire lecteur(Json::parse(lignes));
  for (const Cas& c : cas) {
    const std::string id = uuid(c.ligne);
    // A row that exists is changed with PATCH, which carries only the columns written; otherwise
    // PUT brings a whole new row. Numbering a case 1 or 2 thus picks the operation.
    const char* operation = lecteur.ligne(table, id) ? "PATCH" : "PUT";
    verifierVerdict(socle::rejouer({table, operation, id, c.donnees}, lecteur, contexte(), socle::REGLES()), c.attendu,
                    c.nom);
  }
}

// The columns of a new override by the company for `item`, with `colonnes` over them.
Json nouvelle(const char* colonneDesignee, const char* item, const char* colonnes = "{}") {
  // update replaces keys already there, so a case can override even abonne_id or the creation
  // date. The default "{}" leaves just the three base columns.
  Json donnees{{"abonne_id", SOCIETE}, {colonneDesignee, item}, {"cree_le", "2026-11-09T10:00:00Z"}};
  donnees.update(Json::parse(colonnes));
  return donnees;
}

constexpr const char* CREE_LE_FIGE = "La date de création ne change pas.";
constexpr const char* MODIFIEZ_LA_LIGNE = "Modifiez la ligne qui existe déjà.";

// For a new row the order shown is the destination, the tariff, the name, then the offer: an
// unknown destination with a tariff of -1 is refused for the destination. For an existing row, a
// changed destination is reported before a changed creation date.
TEST(DestinationsAbonne, KeepsOneOverridePerDestinationAndRefusesInOrder) {
  // Row 2: the company's override of Coyah, as the server stores it (yes/no as a boolean); row 3: another
  // company's override of Kindia, which a server's reader may see.
  const std::string lignes = R"({
    "destinations": [{"id": "d-kindia", "nom": "Kindia", "tarif": 53023},
                     {"id": "d-coyah", "nom": "Coyah", "tarif": 20000}],
    "destinations_abonne": [
      {"id": ")" + uuid(2) + R"(", "abonne_id": ")" + SOCIETE + R"(", "destination_id": "d-coyah", "tarif": 21000,
       "active": true, "cree_le": "2026-11-02T08:00:00Z"},
      {"id": ")" + uuid(3) + R"(", "abonne_id": ")" + AUTRE_SOCIETE + R"(", "destination_id": "d-kindia", "tarif": 1,
       "cree_le": "2026-10-01T08:00:00Z"}
    ]
  })";
  // Kindia is overridden only by the other company, so a new row for it is no duplicate. The
  // duplicate case uses Coyah, which the company's row 2 already holds.
  const auto kindia = [](const char* colonnes) { return nouvelle("destination_id", "d-kindia", colonnes); };
  rejouerChaque("destinations_abonne", lignes.c_str(), {
      {"a new override; another company's does not count", 1,
       kindia(R"({"tarif": 60000, "nom": "Kindia centre", "active": 0})"), {}},
      {"nulls follow the grid", 1, kindia(R"({"tarif": null, "nom": null, "active": null})"), {}},
      {"offered, with a tariff of 0", 1, kindia(R"({"tarif": 0, "active": 1})"), {}},
      {"absent destination before a bad tariff", 1, nouvelle("destination_id", "d-mamou", R"({"tarif": -1})"),
       {"reference_absente", "Cette destination n'est pas dans la grille du serveur.", "destination_id",
        "Choisissez une autre destination : la grille de cet appareil se met à jour seule avec le réseau."}},
      {"negative tariff before a blank name", 1, kindia(R"({"tarif": -1, "nom": " "})"),
       {"montant_invalide", "Un tarif est un montant entier, positif ou nul.", "tarif"}},
      {"blank name before a bad offer", 1, kindia(R"({"nom": " \u00a0", "active": 2})"),
       {"nom_manquant", "Donnez le nom de la destination, ou gardez celui de la grille.", "nom"}},
      {"offer 2", 1, kindia(R"({"active": 2})"),
       {"active_invalide", "Une destination est proposée ou ne l'est pas.", "active"}},
      {"the destination changes before the date", 2,
       Json::parse(R"({"destination_id": "d-kindia", "cree_le": "2026-01-01T00:00:00Z"})"),
       {"reference_figee", "Ces valeurs sont celles de leur destination : elle ne change plus.", "destination_id"}},
      {"the creation date changes", 2, Json::parse(R"({"cree_le": "2026-11-03T08:00:00Z"})"),
       {"cree_le_fige", CREE_LE_FIGE}},
      {"the same creation instant written otherwise", 2, Json::parse(R"({"cree_le": "2026-11-02 08:00:00.000+00"})"),
       {}},
      {"a second override of the same destination", 1, nouvelle("destination_id", "d-coyah"),
       {"deja_modifiee", "Cette destination a déjà ses valeurs chez vous.", "destination_id", MODIFIEZ_LA_LIGNE}},
      {"a change of the company's own row, stored offered as true", 2,
       Json::parse(R"({"tarif": 22000, "nom": "Coyah ville"})"), {}},
      {"back to the grid: its columns emptied", 2, Json::parse(R"({"tarif": null, "nom": null, "active": null})"), {}},
  });
}

// Here the amounts are checked between the existence of the structure and the rules on what may
// not change: an unknown structure wins over a bad amount, and a bad amount wins over a change of
// structure.
TEST(StructuresPrixAbonne, KeepsOneOverridePerStructureAndRefusesInOrder) {
  // The company's override is on st-g-11 and the other company's on st-e-11, which leaves st-e-11
  // free for new rows and st-g-11 for the duplicate case.
  const std::string lignes = R"({
    "structures_prix": [{"id": "st-e-11", "produit_id": "essence", "perequation_transport": 99000},
                        {"id": "st-g-11", "produit_id": "gasoil", "perequation_transport": 99000}],
    "structures_prix_abonne": [
      {"id": ")" + uuid(2) + R"(", "abonne_id": ")" + SOCIETE + R"(", "structure_id": "st-g-11", "marge_detail": 26000,
       "cree_le": "2026-11-02T08:00:00Z"},
      {"id": ")" + uuid(3) + R"(", "abonne_id": ")" + AUTRE_SOCIETE + R"(", "structure_id": "st-e-11",
       "marge_detail": 1, "cree_le": "2026-10-01T08:00:00Z"}
    ]
  })";
  const auto essence = [](const char* colonnes) { return nouvelle("structure_id", "st-e-11", colonnes); };
  // The sentence is the same for any of the amounts tested, so the expected column is what tells
  // them apart.
  const char* montantInvalide = "Un montant de la structure des prix est un entier, positif ou nul.";
  // prix_officiel is written first and is negative too, yet droits_de_porte is the column
  // reported: the structure's order decides. Row 2 already points to st-g-11, so writing st-e-11
  // in it is a change of structure and not a duplicate. In the last case a null margin and a new
  // official price are accepted together.
  rejouerChaque("structures_prix_abonne", lignes.c_str(), {
      {"a new override; another company's does not count", 1,
       essence(R"({"perequation_transport": 101000, "marge_detail": 0, "prix_officiel": null})"), {}},
      {"absent structure before a bad amount", 1, nouvelle("structure_id", "st-e-12", R"({"prix_officiel": -1})"),
       {"reference_absente", "Cette structure des prix n'existe pas sur le serveur.", "structure_id",
        "Mettez les référentiels à jour, puis renvoyez."}},
      {"the first bad amount in the structure's order", 1, essence(R"({"prix_officiel": -1, "droits_de_porte": -2})"),
       {"montant_invalide", montantInvalide, "droits_de_porte"}},
      {"a negative amount before the structure changes", 2,
       Json::parse(R"({"marge_detail": -26000, "structure_id": "st-e-11"})"),
       {"montant_invalide", montantInvalide, "marge_detail"}},
      {"the structure changes", 2, Json::parse(R"({"structure_id": "st-e-11"})"),
       {"reference_figee", "Ces montants sont ceux de leur structure des prix : elle ne change plus.", "structure_id"}},
      {"the creation date changes", 2, Json::parse(R"({"cree_le": "2026-11-09T08:00:00Z"})"),
       {"cree_le_fige", CREE_LE_FIGE}},
      {"a second override of the same structure", 1, nouvelle("structure_id", "st-g-11"),
       {"deja_modifiee", "Cette structure des prix a déjà ses montants chez vous.", "structure_id",
        MODIFIEZ_LA_LIGNE}},
      {"a change of the company's own row", 2, Json::parse(R"({"marge_detail": null, "prix_officiel": 1210000})"), {}},
  });
}

}  // namespace
}  // namespace ambrelune::referentiels
