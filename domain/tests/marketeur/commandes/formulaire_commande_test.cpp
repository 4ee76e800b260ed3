/*
 * Checks the logic behind the order form: which fields are wrong, and the sentences shown around
 * them. problemesDeLaCommande turns the typed values into an ordered list of problems, and
 * barreDeLaCommande builds its summary from that list, so the order of the first sets the wording
 * of the second. The other tests compare whole French sentences, down to the kind of space, for
 * the service note, the client's last order, the introduction and the confirmation.
 */
#include "marketeur/commandes/formulaire_commande.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "socle/formats.h"

// Macros rather than constants, so that they join the string literals beside them at compile time.
// They also make visible two spaces that look like ordinary ones in an editor.
#define MILLIERS "\u202F"
#define INSECABLE "\u00A0"

namespace ambrelune::marketeur {
namespace {

SaisieDeLaCommande complete() {
  // Filled by position, so a member added or moved in SaisieDeLaCommande shifts these values. The
  // quantity is written with its narrow thousands space, which the check has to read as 30000.
  // Each case below spoils one copy of this form.
  return {"06/11/2026", "cl-1", "30" MILLIERS "000", false, "st-1", "kaloum", "655 10 20 30"};
}

std::vector<std::string> champs(const std::vector<ProblemeDeLaCommande>& problemes) {
  std::vector<std::string> noms;
  for (const auto& p : problemes) noms.emplace_back(p.champ);
  return noms;
}

TEST(ProblemesDeLaCommande, OnePerFieldInTheFormsOrderAndTheBarNamesThem) {
  struct Cas {
    const char* nom;
    void (*changer)(SaisieDeLaCommande&);
    std::vector<std::string> champs;
    const char* barre;
  };
  // The rows without captures convert to the plain function pointer in changer. 31/02/2026 has the
  // right shape but is no calendar day, so it counts as a missing date. The phone is optional:
  // blanks pass, while eight digits are refused where the nine of complete() are accepted.
  const Cas cas[] = {
      {"a complete form", [](SaisieDeLaCommande&) {}, {}, "Tout est rempli"},
      {"an empty new form with the date cleared",
       [](SaisieDeLaCommande& s) { s = {}; },
       {"recu_le_client", "client_id", "quantite_litres", "destination_id"},
       "Il manque : la date, le client, la quantité, la station"},
      {"an unreadable date", [](SaisieDeLaCommande& s) { s.recuLe = "31/02/2026"; }, {"recu_le_client"}, "Il manque : la date"},
      {"a quantity of zero", [](SaisieDeLaCommande& s) { s.quantite = "0"; }, {"quantite_litres"}, "Il manque : la quantité"},
      {"a quantity in words", [](SaisieDeLaCommande& s) { s.quantite = "trente"; }, {"quantite_litres"}, "Il manque : la quantité"},
      {"a station without destination", [](SaisieDeLaCommande& s) { s.destinationId = ""; }, {"destination_id"}, "Il manque : la station"},
      {"a phone of eight digits",
       [](SaisieDeLaCommande& s) { s.telephone = "65510203"; },
       {"telephone"},
       "Il manque : le téléphone"},
      {"no phone at all", [](SaisieDeLaCommande& s) { s.telephone = "  "; }, {}, "Tout est rempli"},
  };
  for (const Cas& c : cas) {
    SaisieDeLaCommande saisie = complete();
    c.changer(saisie);
    const auto problemes = problemesDeLaCommande(saisie);
    EXPECT_EQ(champs(problemes), c.champs) << c.nom;
    EXPECT_EQ(barreDeLaCommande(problemes), c.barre) << c.nom;
  }
}

TEST(ProblemesDeLaCommande, AClientWithoutActiveStationIsSaidUnderTheStation) {
  SaisieDeLaCommande saisie = complete();
  saisie.sansStationActive = true;
  // Both ids are emptied as they would be for a client with no station to pick. The flag then
  // changes the message, not the field or the number of problems: the plain empty form says
  // "Choisissez la station." at the same place.
  saisie.stationId = saisie.destinationId = "";
  const auto problemes = problemesDeLaCommande(saisie);
  ASSERT_EQ(problemes.size(), 1u);
  EXPECT_EQ(problemes[0].champ, "destination_id");
  EXPECT_EQ(problemes[0].message, "Ce client n'a pas de station active.");
  EXPECT_EQ(problemesDeLaCommande({}).at(3).message, "Choisissez la station.");
}

TEST(NoteDuService, SaysWhetherOneNoteSufficesAndOtherwiseWhy) {
  const Json sommiers = Json::parse(R"([
    {"id": "a", "code": "4102", "produit_id": "essence", "ouvert_le": "2026-10-01", "ferme_le": null, "solde": 16220},
    {"id": "b", "code": "4107", "produit_id": "essence", "ouvert_le": "2026-10-20", "ferme_le": null, "solde": 9000}
  ])");
  const EnEcart aEnEcart = [](const Json& s) { return s["id"] == "a"; };
  struct Cas {
    const char* nom;
    std::int64_t quantite;
    std::int64_t enBons;
    const char* produit;
    EnEcart enEcart;
    const char* phrase;
    const char* ton;
  };
  // What has to be covered is the quantity less the litres already in notes: 20000 - 8000 = 12000
  // in the second row. There a is in gap and the 9000 L of b fall short, hence the warning. A null
  // enEcart counts no sommier as in gap, so in the first row the 16220 L of a are enough.
  const Cas cas[] = {
      {"one sommier covers it", 12000, 0, "essence", nullptr,
       "Un sommier d'essence a 12" MILLIERS "000 L : un seul bon de livraison suffit.", "ok"},
      {"only a sommier in gap covers it", 20000, 8000, "essence", aEnEcart,
       "Seul le sommier 4102 a 12" MILLIERS "000 L, et il est en écart avec la SGP : il ne sera pas proposé d'office ; "
       "vous pourrez le choisir sur le bon de livraison.",
       "al"},
      {"no sommier of the product", 12000, 0, "gasoil", nullptr, "Aucun sommier de gasoil n'a de solde.", "al"},
      {"more than the largest", 30000, 0, "essence", nullptr,
       "Aucun sommier d'essence n'a 30" MILLIERS "000 L (le plus grand : 16" MILLIERS
       "220 L). Le bon de commande sera servi en plusieurs bons de livraison, un par sommier : vous les choisirez "
       "ensuite.",
       "al"},
  };
  for (const Cas& c : cas) {
    // The caller supplies the product with its article, as "essence" needs the elided form and
    // "gasoil" does not.
    const std::string du = std::string(c.produit) == "essence" ? "d'essence" : "de gasoil";
    const NoteDuService note = noteDuService(c.quantite, c.enBons, sommiers, c.produit, c.enEcart, du);
    EXPECT_EQ(socle::texteDe(note.phrase), c.phrase) << c.nom;
    EXPECT_EQ(note.ton, c.ton) << c.nom;
  }
}

TEST(DerniereCommandeDuClient, IsTheHighestNumberedOrderNotCancelled) {
  const Json commandes = Json::parse(R"([
    {"id": "a", "client_id": "c1", "numero": 117, "annule_le": null},
    {"id": "b", "client_id": "c1", "numero": 121, "annule_le": "2026-11-02T08:00:00Z"},
    {"id": "c", "client_id": "c1", "numero": null, "annule_le": null},
    {"id": "d", "client_id": "c1", "numero": 119, "annule_le": null},
    {"id": "e", "client_id": "c2", "numero": 130, "annule_le": null},
    {"id": "f", "client_id": "c3", "numero": null, "annule_le": null}
  ])");
  // For c1 the highest number is 121, but that order is cancelled, so 119 is returned. The 130
  // belongs to another client, and an order without number is not a candidate, which leaves null
  // for c3.
  EXPECT_EQ(derniereCommandeDuClient(commandes, "c1")["id"], "d");
  EXPECT_TRUE(derniereCommandeDuClient(commandes, "c3").is_null()) << "only orders not yet numbered";
  const Json commande = Json::parse(R"({"numero": 119, "quantite_litres": 30000})");
  EXPECT_EQ(phraseCommeLaDerniere(commande, "de gasoil", std::nullopt), "Comme le n° 119 : 30" MILLIERS "000 L de gasoil");
  EXPECT_EQ(phraseCommeLaDerniere(commande, "de gasoil", "Trans Sow"),
            "Comme le n° 119 : 30" MILLIERS "000 L de gasoil, Trans Sow");
}

TEST(ChapoDeLaCommande, CountsTheNotesAlreadyIssued) {
  // Compares the first 24 bytes alone, enough to tell the text of a new order from that of a
  // change.
  EXPECT_EQ(chapoDeLaCommande(true, 0).substr(0, 24), "La demande du client : c");
  EXPECT_EQ(chapoDeLaCommande(false, 0),
            "Les changements valent pour les bons de livraison à venir ; aucun bon de livraison n'est encore issu de ce "
            "bon de commande.");
  EXPECT_EQ(chapoDeLaCommande(false, 1),
            "Les changements valent pour les bons de livraison à venir ; un bon de livraison est déjà issu de ce bon de "
            "commande.");
  EXPECT_EQ(chapoDeLaCommande(false, 3),
            "Les changements valent pour les bons de livraison à venir ; 3 bons de livraison sont déjà issus de ce bon "
            "de commande.");
}

// The unit follows a no-break space here, whereas phraseCommeLaDerniere puts a plain one before
// it. Below a thousand litres no separator appears.
TEST(ConfirmationDeLaCommande, RepeatsLitresProductAndClient) {
  EXPECT_EQ(confirmationDeLaCommande(false, 30000, "d'essence", "Station Kaloum"),
            "Bon de commande enregistré : 30" MILLIERS "000" INSECABLE "L d'essence pour Station Kaloum.");
  EXPECT_EQ(confirmationDeLaCommande(true, 500, "de gasoil", "Soguipami"),
            "Bon de commande modifié : 500" INSECABLE "L de gasoil pour Soguipami.");
}

}  // namespace
}  // namespace ambrelune::marketeur
