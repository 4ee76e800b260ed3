#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "referentiels/destinations_abonne.h"
#include "referentiels/structures_prix_abonne.h"
#include "socle/lecteur_memoire.h"

namespace ambrelune::referentiels {
namespace {

using socle::Refus;

// A rule judging writes the way the replay calls it: `apres` is the row before overlaid with the
// columns written, and the `id`; the writer is company a1.
class Juge {
 public:
  Juge(socle::RegleTable regle, std::string table, const char* lignes)
      : regle_(std::move(regle)), table_(std::move(table)), lecteur_(Json::parse(lignes)) {}

  std::optional<Refus> juger(const char* id, const Json& donnees) const {
    const socle::Ecriture ecriture{table_, "PATCH", id, donnees};
    const std::optional<socle::Ligne> avant = lecteur_.ligne(table_, id);
    socle::Ligne apres = avant.value_or(Json::object());
    for (const auto& [colonne, valeur] : donnees.items()) apres[colonne] = valeur;
    apres["id"] = id;
    const socle::ContexteEcriture contexte{"a1", "u1", "p1", false, "2026-11-09T10:00:00Z"};
    const socle::ReponseRegle reponse = regle_({ecriture, avant, apres, lecteur_, contexte});
    EXPECT_TRUE(reponse.alertes.empty());
    EXPECT_FALSE(reponse.donnees);
    return reponse.refus;
  }

 private:
  socle::RegleTable regle_;
  std::string table_;
  socle::LecteurMemoire lecteur_;
};

struct Cas {
  const char* nom;
  const char* id;   // s-new: a creation
  Json donnees;
  std::optional<Refus> attendu;
};

// The columns of a creation by company a1 for `designe`, with `colonnes` over them.
Json creation(const char* colonneDesignee, const char* designe, const char* colonnes = "{}") {
  Json donnees{{"abonne_id", "a1"}, {colonneDesignee, designe}, {"cree_le", "2026-11-09T10:00:00Z"}};
  donnees.update(Json::parse(colonnes));
  return donnees;
}

const Refus AUTRE_ABONNE{"autre_abonne", "Cette saisie n'appartient pas à votre société.", std::nullopt, std::nullopt};
const Refus CREE_LE_FIGE{"cree_le_fige", "La date de création ne change pas.", std::nullopt, std::nullopt};
const std::string MODIFIEZ_LA_LIGNE = "Modifiez la ligne qui existe déjà.";

TEST(DestinationsAbonne, AcceptsOneOverridePerDestinationAndRefusesInOrder) {
  const Juge juge(regleDestinationAbonne, "destinations_abonne", R"({
    "destinations": [{"id": "d-kindia", "nom": "Kindia", "tarif": 53023},
                     {"id": "d-coyah", "nom": "Coyah", "tarif": 20000}],
    "destinations_abonne": [
      {"id": "s-autre", "abonne_id": "a2", "destination_id": "d-kindia", "tarif": 1, "cree_le": "2026-10-01T08:00:00Z"},
      {"id": "s-coyah", "abonne_id": "a1", "destination_id": "d-coyah", "tarif": 21000, "cree_le": "2026-11-02T08:00:00Z"}
    ]
  })");
  const auto kindia = [](const char* colonnes) { return creation("destination_id", "d-kindia", colonnes); };
  const Refus absente{"reference_absente", "Cette destination n'est pas dans la grille du serveur.",
                      "Choisissez une autre destination : la grille de cet appareil se met à jour seule avec le réseau.",
                      "destination_id"};
  const Refus tarif{"montant_invalide", "Un tarif est un montant entier, positif ou nul.", std::nullopt, "tarif"};
  const Refus nom{"nom_manquant", "Donnez le nom de la destination, ou gardez celui de la grille.", std::nullopt, "nom"};
  const Refus active{"active_invalide", "Une destination est proposée ou ne l'est pas.", std::nullopt, "active"};
  const Refus figee{"reference_figee", "Ces valeurs sont celles de leur destination : elle ne change plus.",
                    std::nullopt, "destination_id"};
  const Refus deja{"deja_modifiee", "Cette destination a déjà ses valeurs chez vous.", MODIFIEZ_LA_LIGNE,
                   "destination_id"};
  const Cas cas[] = {
      {"a new override; another company's row does not count", "s-new",
       kindia(R"({"tarif": 60000, "nom": "Kindia centre", "active": 0})"), std::nullopt},
      {"nulls follow the grid", "s-new", kindia(R"({"tarif": null, "nom": null, "active": null})"), std::nullopt},
      {"offered as true, a tariff of 0", "s-new", kindia(R"({"tarif": 0, "active": true})"), std::nullopt},
      {"absent destination before a bad tariff", "s-new", creation("destination_id", "d-mamou", R"({"tarif": -1})"),
       absente},
      {"negative tariff before a blank name", "s-new", kindia(R"({"tarif": -1, "nom": " "})"), tarif},
      {"fractional tariff", "s-new", kindia(R"({"tarif": 2.5})"), tarif},
      {"tariff as text", "s-new", kindia(R"({"tarif": "600"})"), tarif},
      {"blank name before a bad offer", "s-new", kindia(R"({"nom": " \u00a0", "active": 2})"), nom},
      {"offer 2", "s-new", kindia(R"({"active": 2})"), active},
      {"offer as text", "s-new", kindia(R"({"active": "1"})"), active},
      {"another company before a second row", "s-new", kindia(R"({"abonne_id": "a2", "destination_id": "d-coyah"})"),
       AUTRE_ABONNE},
      {"the destination changes before the date", "s-coyah",
       Json::parse(R"({"destination_id": "d-kindia", "cree_le": "2026-01-01T00:00:00Z"})"), figee},
      {"the creation date changes", "s-coyah", Json::parse(R"({"cree_le": "2026-11-03T08:00:00Z"})"), CREE_LE_FIGE},
      {"the same creation instant written otherwise", "s-coyah",
       Json::parse(R"({"cree_le": "2026-11-02 08:00:00.000+00"})"), std::nullopt},
      {"a second row for the same destination", "s-new", creation("destination_id", "d-coyah"), deja},
      {"a change of the company's own row", "s-coyah", Json::parse(R"({"tarif": 22000, "nom": "Coyah ville"})"),
       std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(juge.juger(c.id, c.donnees), c.attendu) << c.nom;
}

TEST(StructuresPrixAbonne, AcceptsOneOverridePerStructureAndRefusesInOrder) {
  const Juge juge(regleStructurePrixAbonne, "structures_prix_abonne", R"({
    "structures_prix": [{"id": "st-e-11", "produit_id": "essence", "perequation_transport": 99000},
                        {"id": "st-g-11", "produit_id": "gasoil", "perequation_transport": 99000}],
    "structures_prix_abonne": [
      {"id": "sp-autre", "abonne_id": "a2", "structure_id": "st-e-11", "marge_detail": 1, "cree_le": "2026-10-01T08:00:00Z"},
      {"id": "sp-g", "abonne_id": "a1", "structure_id": "st-g-11", "marge_detail": 26000, "cree_le": "2026-11-02T08:00:00Z"}
    ]
  })");
  const auto essence = [](const char* colonnes) { return creation("structure_id", "st-e-11", colonnes); };
  const Refus absente{"reference_absente", "Cette structure des prix n'existe pas sur le serveur.",
                      "Mettez les référentiels à jour, puis renvoyez.", "structure_id"};
  const auto montant = [](const char* champ) {
    return Refus{"montant_invalide", "Un montant de la structure des prix est un entier, positif ou nul.", std::nullopt,
                 champ};
  };
  const Refus figee{"reference_figee", "Ces montants sont ceux de leur structure des prix : elle ne change plus.",
                    std::nullopt, "structure_id"};
  const Refus deja{"deja_modifiee", "Cette structure des prix a déjà ses montants chez vous.", MODIFIEZ_LA_LIGNE,
                   "structure_id"};
  const Cas cas[] = {
      {"a new override; another company's row does not count", "s-new",
       essence(R"({"perequation_transport": 101000, "marge_detail": 0, "prix_officiel": null})"), std::nullopt},
      {"absent structure before a bad amount", "s-new",
       creation("structure_id", "st-e-12", R"({"prix_officiel": -1})"), absente},
      {"the first bad amount in the structure's order", "s-new",
       essence(R"({"prix_officiel": -1, "droits_de_porte": 1.5})"), montant("droits_de_porte")},
      {"a negative amount", "s-new", essence(R"({"marge_detail": -26000})"), montant("marge_detail")},
      {"an amount as text", "s-new", essence(R"({"prix_parite_importation": "650000"})"),
       montant("prix_parite_importation")},
      {"a bad amount before another company", "s-new", essence(R"({"abonne_id": "a2", "prix_officiel": true})"),
       montant("prix_officiel")},
      {"another company", "s-new", essence(R"({"abonne_id": "a2"})"), AUTRE_ABONNE},
      {"the structure changes", "sp-g", Json::parse(R"({"structure_id": "st-e-11"})"), figee},
      {"the creation date changes", "sp-g", Json::parse(R"({"cree_le": null})"), CREE_LE_FIGE},
      {"a second row for the same structure", "s-new", creation("structure_id", "st-g-11"), deja},
      {"a change of the company's own row", "sp-g", Json::parse(R"({"marge_detail": null, "prix_officiel": 1210000})"),
       std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(juge.juger(c.id, c.donnees), c.attendu) << c.nom;
}

}  // namespace
}  // namespace ambrelune::referentiels
