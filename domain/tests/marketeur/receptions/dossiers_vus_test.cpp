/*
 * Tests the path from stored rows to what is shown of a reception file. dossiersVus joins files,
 * ships, proformas, sommiers, notes and invoices into one sorted list; dossiersDeLArrivee thins
 * that list out, and ficheDuDossier picks one file from it and words its card. Most tests fill a
 * Lignes with rows, build the list or the card from it and read the JSON. The list is built anew
 * at each call, so rows may be altered between two calls. An absent list is null and gives null
 * further on.
 */
#include "marketeur/receptions/dossiers_vus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "marketeur/receptions/fiche_du_dossier.h"
#include "marketeur/receptions/montants_sonap.h"
#include "socle/texte_plat.h"

namespace ambrelune::marketeur {
namespace {

// litres_par_tonne turns validated tonnes into litres for the expected proforma, and ordre puts
// essence before gasoil among the files of one ship.
const Json PRODUITS = Json::parse(R"([
  {"id":"essence","nom":"Essence","litres_par_tonne":1325,"ordre":1},
  {"id":"gasoil","nom":"Gasoil","litres_par_tonne":1148,"ordre":2}])");
// Without a settings row the whole list is null, so the tests that read its content need this one.
const Json REGLAGES = Json::parse(R"([{"id":"a","seuil_ecart_sgp_litres":50,"seuil_bas_essence_litres":0,
  "seuil_bas_gasoil_litres":0}])");

// The claimed tonnes are set from the start, while validee_tonnes stays null until a test fills it
// in.
Json dossier(const std::string& id, const std::string& produit, const std::string& creeLe, const Json& demande = nullptr) {
  return {{"id", id},           {"produit_id", produit},   {"demande_id", demande},     {"pretention_tonnes", 1000},
          {"pretention_le", nullptr}, {"validee_tonnes", nullptr}, {"validee_le", nullptr}, {"cree_le", creeLe}};
}

// The balance is given, not worked out from notes, so a test can choose it freely, even below
// zero. The arrival is 2026-11-01 whatever the reception, so a row for another ship may need it
// set afterwards.
Json sommier(const std::string& id, const std::string& dossierId, const std::string& reception, std::int64_t solde,
             const Json& fermeLe = nullptr, const Json& resteALaFermeture = nullptr) {
  return {{"id", id},
          {"dossier_id", dossierId},
          {"reception_id", reception},
          {"produit_id", "essence"},
          {"code", "C" + id},
          {"quantite_litres", 1000000},
          {"ouvert_le", "2026-11-01"},
          {"ferme_le", fermeLe},
          {"ferme_reste_litres", resteALaFermeture},
          {"solde", solde},
          {"arrivee_le", "2026-11-01"}};
}

// One table per member, empty by default, so a test writes only the rows it is about.
struct Lignes {
  Json dossiers = Json::array();
  Json receptions = Json::array();
  Json proformas = Json::array();
  Json sommiers = Json::array();
  Json bons = Json::array();
  Json factures = Json::array();
  Json prix = Json::object();

  // The braces are filled by position and nearly all the values are Json, so two swapped ones
  // would still compile. The day is fixed at 2026-11-20, after the arrivals used here.
  Json vus() const {
    return dossiersVus({dossiers, receptions, PRODUITS, proformas, Json::array(), bons, sommiers, factures, REGLAGES,
                        Json::array(), prix, "2026-11-20"});
  }
};

// The card of a file over the lines' files, no payment and the day of the lines.
Json ficheDe(const Lignes& l, std::string_view id, const Json& prix = Json::object()) {
  // prix is separate from l.prix: the list is built with l.prix, the card with this one. A test
  // that needs the price in both has to pass l.prix again.
  return ficheDuDossier(l.vus(), id, prix, Json::array(), REGLAGES, "2026-11-20");
}

std::vector<std::string> etatsDesSommiers(const Json& vu) {
  std::vector<std::string> etats;
  for (const Json& s : vu.at("sommiers")) etats.push_back(s.at("etat"));
  return etats;
}

TEST(DossiersVus, TellAClosedSommierWithLitresLeftFromAnEmptiedOne) {
  Lignes l;
  l.dossiers.push_back(dossier("d", "essence", "2026-10-01T08:00:00Z"));
  l.receptions.push_back({{"id", "r"}, {"bateau", "Sea Star"}, {"arrivee_le", "2026-11-01"}});
  // Closed with 500 L left is "Fermé", closed with 0 is "Épuisé", and an open one at zero or below
  // is "Épuisé" too. Only the fifth, with 700 L and no note, is still open.
  l.sommiers = Json::array({sommier("1", "d", "r", 500, "2026-11-10", 500), sommier("2", "d", "r", 0, "2026-11-10", 0),
                            sommier("3", "d", "r", 0), sommier("4", "d", "r", -300), sommier("5", "d", "r", 700)});
  const Json vu = l.vus().at(0);
  EXPECT_EQ(etatsDesSommiers(vu),
            (std::vector<std::string>{"Fermé", "Épuisé", "Épuisé", "Épuisé", "Ouvert, pas encore utilisé"}));
  EXPECT_EQ(vu.at("solde"), 700) << "closed sommiers and a negative balance count nothing";
  // Received litres include the closed sommiers, unlike the balance: 5 × 1 000 000.
  EXPECT_EQ(vu.at("recu"), 5000000);
}

TEST(DossiersVus, ShowARequestsProformaOnBothFilesAndTheirOwnFirst) {
  Lignes l;
  l.dossiers = Json::array({dossier("e", "essence", "2026-10-01T08:00:00Z", "R"), dossier("g", "gasoil", "2026-10-01T08:00:00Z", "R")});
  l.proformas.push_back({{"id", "P"}, {"dossier_id", nullptr}, {"demande_id", "R"}, {"montant", 900}, {"cree_le", "2026-10-05T08:00:00Z"}});
  Json vus = l.vus();
  EXPECT_EQ(vus[0].at("proforma").at("id"), "P");
  EXPECT_EQ(vus[1].at("proforma").at("id"), "P");
  EXPECT_EQ(vus[0].at("autresDeLaDemande").at(0).at("id"), "g");
  // This proforma is dated 02/10, before the request's of 05/10, and still wins on g: belonging to
  // the file counts more than being recent. File e keeps the request's.
  l.proformas.push_back({{"id", "propre"}, {"dossier_id", "g"}, {"demande_id", nullptr}, {"montant", 400}, {"cree_le", "2026-10-02T08:00:00Z"}});
  vus = l.vus();
  EXPECT_EQ(vus[0].at("proforma").at("id"), "P");
  EXPECT_EQ(vus[1].at("proforma").at("id"), "propre");
}

TEST(DossiersVus, FindSonapsInvoiceByIssuerElseBySubject) {
  Lignes l;
  l.dossiers.push_back(dossier("d", "essence", "2026-10-01T08:00:00Z"));
  l.receptions.push_back({{"id", "r"}, {"bateau", "Sea Star"}, {"arrivee_le", "2026-11-01"}});
  l.sommiers.push_back(sommier("1", "d", "r", 500));
  const auto facture = [](const std::string& id, const std::string& emetteur, const std::string& objet, const Json& dossierId) {
    return Json{{"id", id}, {"emetteur", emetteur}, {"objet", objet}, {"dossier_id", dossierId}, {"datee_du", "2026-11-02"}, {"numero", id}};
  };
  // The subject has to name both the product and the ship. "autre" comes first and has the right
  // ship, but says Gasoil and is passed over; "objet" matches whatever the case and with a word
  // left over.
  l.factures = Json::array({facture("autre", "SONAP", "Gasoil, Sea Star", nullptr), facture("objet", "sonap", "ESSENCE, SEA STAR novembre", nullptr)});
  EXPECT_EQ(l.vus()[0].at("facture").at("id"), "objet");
  // An invoice attached by dossier_id goes before a match by subject, even when its own subject is
  // empty. The other one attached here has another issuer: it counts in factures but is not taken
  // as the facture.
  l.factures.push_back(facture("jointe", "Sonap", "", "d"));
  l.factures.push_back(facture("pas-sonap", "Total", "", "d"));
  const Json vu = l.vus()[0];
  EXPECT_EQ(vu.at("facture").at("id"), "jointe");
  EXPECT_EQ(vu.at("factures").size(), 2u);
  l.factures = Json::array({facture("objet", "SONAP", "essence, sea star", nullptr)});
  // A file reaches its ship through its sommiers, so emptying them leaves it without one although
  // the reception row is still there.
  l.sommiers = Json::array();
  EXPECT_TRUE(l.vus()[0].at("facture").is_null()) << "without a ship no subject is looked for";
}

TEST(DossiersVus, ComeInTheListsOrder) {
  Lignes l;
  l.receptions = Json::array({{{"id", "ancien"}, {"bateau", "Avant"}, {"arrivee_le", "2026-10-01"}},
                              {{"id", "recent"}, {"bateau", "Apres"}, {"arrivee_le", "2026-11-01"}},
                              {{"id", "sans-date"}, {"bateau", "Sans"}, {"arrivee_le", nullptr}}});
  // Files without a dated ship come first, then those of the latest arrival; for one ship, the
  // open files go before the emptied one and follow the ordre of their products. So recent-essence
  // passes recent-gasoil although it was created later. The product of inconnu is not in PRODUITS,
  // and the file drops out of the list.
  l.dossiers = Json::array({dossier("ancien", "essence", "2026-09-01T08:00:00Z"), dossier("clos", "essence", "2026-09-02T08:00:00Z"),
                            dossier("recent-gasoil", "gasoil", "2026-09-03T08:00:00Z"), dossier("recent-essence", "essence", "2026-09-04T08:00:00Z"),
                            dossier("en-cours", "essence", "2026-09-05T08:00:00Z"), dossier("sans-date", "essence", "2026-09-06T08:00:00Z"),
                            dossier("inconnu", "kerosene", "2026-09-07T08:00:00Z")});
  // The helper dates each of these sommiers 2026-11-01, so the places of ancien and sans-date rest
  // on the arrivee_le of their reception.
  l.sommiers = Json::array({sommier("1", "ancien", "ancien", 10), sommier("2", "clos", "recent", 0),
                            sommier("3", "recent-gasoil", "recent", 10), sommier("4", "recent-essence", "recent", 10),
                            sommier("5", "sans-date", "sans-date", 10)});
  // the two files without a dated ship: the one with more steps done first
  std::vector<std::string> ordre;
  for (const Json& vu : l.vus()) ordre.push_back(vu.at("dossier").at("id"));
  EXPECT_EQ(ordre, (std::vector<std::string>{"sans-date", "en-cours", "recent-essence", "recent-gasoil", "clos", "ancien"}));
}

TEST(DossiersVus, ExpectTheProformaOfTheValidatedTonnesAtTheExitPrice) {
  Lignes l;
  l.dossiers.push_back(dossier("d", "essence", "2026-10-01T08:00:00Z"));
  EXPECT_TRUE(l.vus()[0].at("attendu").is_null());
  // The amount is null until the tonnes and the price are both there. 2 t at 1 325 L per tonne
  // make 2 650 L, priced with the essence entry.
  l.dossiers[0]["validee_tonnes"] = 2;
  l.prix = {{"essence", 1000}};
  EXPECT_EQ(l.vus()[0].at("attendu"), montantProforma(2, 1325, 1000));
}

TEST(DossiersVus, WaitForTheSettingsRow) {
  // The ninth value, where vus() passes REGLAGES, is an empty array. The result is null and not an
  // empty list, so a reader can tell settings still missing from no file at all.
  EXPECT_TRUE(dossiersVus({Json::array(), Json::array(), PRODUITS, Json::array(), Json::array(), Json::array(), Json::array(),
                           Json::array(), Json::array(), Json::array(), Json::object(), "2026-11-20"})
                  .is_null());
}

TEST(DossiersDeLArrivee, MarkTheSommiersANoteDrawsOnWithoutCitingTheNotes) {
  Lignes l;
  l.dossiers.push_back(dossier("d", "essence", "2026-10-01T08:00:00Z"));
  l.receptions.push_back({{"id", "r"}, {"bateau", "Sea Star"}, {"arrivee_le", "2026-11-01"}});
  l.sommiers = Json::array({sommier("1", "d", "r", 500), sommier("2", "d", "r", 700)});
  l.bons.push_back({{"id", "b"}, {"numero", 12}, {"annee", 2026}, {"sommier_id", "1"}, {"quantite_litres", 500},
                    {"date_bon", "2026-11-02"}, {"annule_le", nullptr}});
  l.bons.push_back({{"id", "c"}, {"numero", 13}, {"annee", 2026}, {"sommier_id", "2"}, {"quantite_litres", 300},
                    {"date_bon", "2026-11-02"}, {"annule_le", "2026-11-03T08:00:00Z"}});
  const Json vu = dossiersDeLArrivee(l.vus()).at(0);
  // The notes are taken out in both places, the file's last one and those of each sommier; fige is
  // what remains of them.
  EXPECT_FALSE(vu.contains("dernierBon"));
  EXPECT_EQ(vu.at("nom"), l.vus().at(0).at("nom"));
  EXPECT_FALSE(vu.at("sommiers").at(0).contains("bons"));
  EXPECT_EQ(vu.at("sommiers").at(0).at("fige"), true);
  EXPECT_EQ(vu.at("sommiers").at(1).at("fige"), false) << "a cancelled note draws on nothing";
  EXPECT_TRUE(dossiersDeLArrivee(nullptr).is_null());
}

TEST(FicheDuDossier, GivesTheFileAndAnotherOfItsProductWithAShipAsExample) {
  Lignes l;
  // n is the file asked for. a has no ship and g is of another product, which leaves b as the
  // example.
  l.dossiers = Json::array({dossier("a", "essence", "2026-10-01T08:00:00Z"), dossier("b", "essence", "2026-10-02T08:00:00Z"),
                            dossier("g", "gasoil", "2026-10-03T08:00:00Z"), dossier("n", "essence", "2026-10-04T08:00:00Z")});
  l.receptions.push_back({{"id", "r"}, {"bateau", "Sea Star"}, {"arrivee_le", "2026-11-01"}});
  l.sommiers = Json::array({sommier("1", "b", "r", 500), sommier("2", "g", "r", 500)});
  const Json fiche = ficheDe(l, "n");
  EXPECT_EQ(fiche.at("dossier").at("dossier").at("id"), "n");
  EXPECT_EQ(fiche.at("exemple"), "b") << "the file of the same product with a ship, the only one";
  EXPECT_TRUE(ficheDe(l, "b").at("exemple").is_null()) << "no other file of the product has a ship";
  // An unknown id still gives an object, with null fields, whereas an absent list gives null. The
  // whole object is compared, so the wording fields such as tete must not appear here.
  EXPECT_EQ(ficheDe(l, "z"), Json::parse(R"({"dossier":null,"exemple":null,"attenduDeLaDemande":null})"));
  EXPECT_TRUE(ficheDe(l, "n").at("attenduDeLaDemande").is_null()) << "a file without request";
  EXPECT_TRUE(ficheDuDossier(nullptr, "n", Json::object(), Json::array(), REGLAGES, "2026-11-20").is_null());
}

TEST(FicheDuDossier, ExpectsARequestsProformaOnlyWhenEveryFileOfItIsExpected) {
  Lignes l;
  l.dossiers = Json::array({dossier("e", "essence", "2026-10-01T08:00:00Z", "R"), dossier("g", "gasoil", "2026-10-01T08:00:00Z", "R")});
  for (Json& d : l.dossiers) d["validee_tonnes"] = 2;
  l.prix = {{"essence", 1000}};
  // The total is null as soon as one file of the request has no price: the sum of essence alone
  // could be mistaken for the whole proforma.
  EXPECT_TRUE(ficheDe(l, "e", l.prix).at("attenduDeLaDemande").is_null()) << "the diesel price is not known";
  l.prix["gasoil"] = 1000;
  // Each file is worked out with its own litres per tonne, 1 325 and 1 148, and the two amounts
  // are then added.
  EXPECT_EQ(ficheDe(l, "g", l.prix).at("attenduDeLaDemande"), montantProforma(2, 1325, 1000) + montantProforma(2, 1148, 1000));
}

TEST(FicheDuDossier, NamesItsHeadByItsShipsItsGapAndItsState) {
  Lignes l;
  Json valide = dossier("v", "essence", "2026-10-01T08:00:00Z", "R");
  valide["validee_tonnes"] = 480;
  // Four situations: v is claimed and validated, g only claimed, c has its one sommier closed, and
  // o has sommiers from two ships.
  l.dossiers = Json::array({valide, dossier("g", "gasoil", "2026-10-01T08:00:00Z", "R"), dossier("c", "essence", "2026-10-02T08:00:00Z"),
                            dossier("o", "essence", "2026-10-03T08:00:00Z")});
  l.receptions = Json::parse(R"([{"id":"r","bateau":"Sea Star","arrivee_le":"2026-11-01"},
                                 {"id":"r2","bateau":"Cap Vert","arrivee_le":"2026-11-05"}])");
  l.sommiers = Json::array({sommier("1", "c", "r", 0, "2026-11-10", 0), sommier("2", "o", "r", 500), sommier("3", "o", "r2", 500)});
  // The helper wrote 2026-11-01, which would contradict the arrival of r2.
  l.sommiers[2]["arrivee_le"] = "2026-11-05";
  // Folds the head into one string to compare: the badge, either a state or a text with its icon,
  // then the incomplete mark and the sentence where they are not null.
  const auto tete = [&l](const char* id) {
    Json t = ficheDe(l, id).at("tete");
    std::string texte = t.at("pastille").contains("etat") ? "etat " + t.at("pastille").at("etat").get<std::string>()
                                                           : t.at("pastille").at("texte").get<std::string>() + " (" +
                                                                 t.at("pastille").at("icone").get<std::string>() + ")";
    if (!t.at("incomplet").is_null()) texte += " + " + t.at("incomplet").at("texte").get<std::string>();
    if (!t.at("phrase").is_null()) texte += " | " + t.at("phrase").get<std::string>();
    return textePlat(texte);
  };
  EXPECT_EQ(tete("v"), "Bateau pas encore annoncé (bateau)") << "two steps done: the ship is next";
  EXPECT_EQ(tete("g"), "Bateau pas encore annoncé (horloge)");
  EXPECT_EQ(tete("c"), "Clos, sommier fermé (coche) + Dossier incomplet | Bateau arrivé le 01/11/2026 · 1 sommier d'essence, 1 000 000 L en tout");
  // The sentence gives the litres received, 2 × 1 000 000, and not the 500 L left in each sommier.
  EXPECT_EQ(tete("o"), "etat sommiers_recus + Dossier incomplet | 2 bateaux, arrivés le 01/11/2026 et le 05/11/2026 · 2 sommiers d'essence, "
                       "2 000 000 L en tout");
  const Json fiche = ficheDe(l, "v");
  EXPECT_EQ(fiche.at("tete").at("avancement"), "Avancement du dossier " + fiche.at("dossier").at("nom").get<std::string>());
  EXPECT_EQ(fiche.at("sousTitre"), "Chaque étape se coche quand le papier est là ; la suivante s'ouvre.");
  EXPECT_EQ(fiche.at("produitsDeLaDemande"), "l'essence et le gasoil");
  EXPECT_EQ(fiche.at("du"), "d'essence");
  // Unlike v, o has ships but neither request nor validated tonnes, and its subtitle asks for the
  // earlier papers.
  EXPECT_EQ(ficheDe(l, "o").at("sousTitre"),
            "Commencé par son bateau : complétez les papiers d'avant quand vous les avez.");
  EXPECT_TRUE(ficheDe(l, "c").at("produitsDeLaDemande").is_null());
}

TEST(FicheDuDossier, WordsTheProformasFormulaAtTheExitPriceInWholeFrancs) {
  Lignes l;
  Json valide = dossier("v", "essence", "2026-10-01T08:00:00Z");
  valide["validee_tonnes"] = 480;
  valide["validee_le"] = "2026-10-25";
  l.dossiers = Json::array({valide});
  l.proformas = Json::parse(R"([{"id":"p","dossier_id":"v","demande_id":null,"numero":null,"proforma_le":null,"montant":900}])");
  // The price is in hundredths of a franc: 1 050 050 is 10 500.50 F and shows as 10 501, where
  // rounding half to even would give 10 500. It goes to the card only, l.prix being empty, so the
  // formula has to read the card's price and not the list's.
  const Json etapes = ficheDe(l, "v", {{"essence", 1050050}}).at("etapes");
  EXPECT_EQ(textePlat(etapes.at(2).at(0).at("petit")), "480 t × 1 325 × 10 501") << "10 500,50 F rounds half away from zero";
}

// The h is elided like a vowel. The capital É is lowered as well although it takes two bytes in
// UTF-8, so working on the first byte alone would not do.
TEST(LeProduit, TakesItsArticle) {
  EXPECT_EQ(leProduit("Essence"), "l'essence");
  EXPECT_EQ(leProduit("Gasoil"), "le gasoil");
  EXPECT_EQ(leProduit("Huile"), "l'huile");
  EXPECT_EQ(leProduit("Éthanol"), "l'éthanol");
}

}  // namespace
}  // namespace ambrelune::marketeur
