/*
 * Checks how a delivery note is built from an order and the rows around it. The remaining litres
 * come first, then preparerBon combines the source rows with the note's identity into a full row
 * whose prices and names are copied in. That row is compared with the catalogue and passed through
 * the replay. The other cases cover the helpers around it: numbering, the client and station
 * wording, the count of fields taken over, what the order form takes from the client, and the
 * service day of an order.
 */
#include "marketeur/bons/emission_du_bon.h"

#include <gtest/gtest.h>

#include "marketeur/commandes/commandes.h"
#include "socle/catalogue.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace socle::essai;

const Json CLIENT = {{"id", uuid(10)}, {"nom", "Total Kaloum"}, {"genre", "station"}};

Json sources(const Json& station, const Json& transporteur = nullptr) {
  // These figures set the expected prices: the retail price of 1160000 less the station's diesel
  // discount of 10000 gives the 1150000 checked below.
  return {{"commande", {{"id", uuid(40)}, {"produit_id", "gasoil"}, {"quantite_litres", 30000}}},
          {"client", CLIENT},
          {"station", station},
          {"transporteur", transporteur},
          {"destination", {{"id", "kindia"}, {"nom", "Kindia"}, {"tarif", 30000}}},
          {"structure", {{"regime_id", "ttc-reseau"}, {"perequation_transport", 55000}, {"prix_vente_detaillant", 1160000}}},
          {"depotId", "conakry"}};
}

Json identite(std::int64_t litres, const Json& numero = nullptr) {
  // The year is filled only with a number, while the prefix is present either way. This lets the
  // cases see that an unnumbered row drops the prefix it was given.
  return {{"abonneId", SOCIETE},    {"numero", numero},         {"annee", numero.is_null() ? Json() : Json(2026)},
          {"prefixe", "KVR"},       {"dateBon", "2026-11-09"},  {"quantiteLitres", litres},
          {"sommierId", nullptr},   {"creePar", nullptr},       {"creeLe", "2026-11-09T10:52:00Z"}};
}

Json station(const Json& plus = Json::object()) {
  // The commission is set although no bringer is, so a case must add apporteur_id to make it
  // count.
  Json s = {{"id", uuid(20)}, {"nom", "Kaloum Nord"}, {"remise_gasoil", 10000}, {"remise_essence", 0},
            {"apporteur_id", nullptr}, {"apporteur_par_litre", 5000}, {"gerant", "Awa"}, {"gerante", 1},
            {"destination_id", "kindia"}, {"telephone_gerant", "622102030"}};
  // Keys in plus replace the defaults, and a null there stays as an explicit null.
  s.update(plus);
  return s;
}

TEST(PreparerBon, BuildsTheWholeRowWithTheDaysPricesFrozen) {
  const Json bonsDeLaCommande = Json::parse(R"([{"quantite_litres":12000},{"quantite_litres":5000,"annule_le":"x"}])");
  // The cancelled 5000 L does not count: 30000 - 12000 = 18000, the quantity expected in the new
  // note.
  const std::int64_t reste = resteALivrer({{"quantite_litres", 30000}}, bonsDeLaCommande);
  const auto bon = preparerBon(sources(station(), {{"id", uuid(60)}, {"nom", "Trans Kaloum"}}), identite(reste));
  ASSERT_TRUE(bon.has_value());
  EXPECT_EQ((*bon)["quantite_litres"], 18000);
  EXPECT_EQ((*bon)["prix_vente"], 1150000);
  EXPECT_EQ((*bon)["tarif_destination"], 30000);
  EXPECT_EQ((*bon)["perequation"], 55000);
  EXPECT_EQ((*bon)["station_nom"], "Kaloum Nord");
  EXPECT_EQ((*bon)["transporteur_nom"], "Trans Kaloum");
  EXPECT_EQ((*bon)["apporteur_par_litre"], nullptr);  // no bringer, whatever the commission column holds
  EXPECT_EQ((*bon)["prefixe"], nullptr);              // no number, no prefix
  for (const char* etape : {"edite_signe_le", "douane_le", "declaration_sgp_le", "liquidation_le", "sortie_ecor_le",
                            "charge_le", "livre_signe_le", "retour_recu_le"}) {
    EXPECT_EQ((*bon)[etape], nullptr) << etape;
  }
  // Every column but the id, in catalogue order.
  std::vector<std::string> colonnes, attendues;
  for (const auto& [colonne, valeur] : bon->items()) colonnes.push_back(colonne);
  for (const socle::Colonne& c : socle::tableDuCatalogue("bons_livraison")->colonnes) attendues.emplace_back(c.nom);
  // Comparing the two lists checks order as well as presence, so a column added to the catalogue
  // but not to the built row fails here.
  EXPECT_EQ(colonnes, attendues);
  // The row passes the replay's common checks.
  const socle::LecteurMemoire vide;
  const socle::Verdict verdict = socle::rejouer({"bons_livraison", "PUT", uuid(70), *bon}, vide, contexte(), {});
  EXPECT_TRUE(verdict.accepte) << (verdict.refus ? verdict.refus->message : "");

  // With a bringer the 5000 commission is carried over, and with a number so is the prefix. The
  // missing carrier does not stop the note; it only leaves a null id.
  const auto numerote = preparerBon(sources(station({{"apporteur_id", uuid(12)}})), identite(1000, 13));
  EXPECT_EQ((*numerote)["prefixe"], "KVR");
  EXPECT_EQ((*numerote)["numero"], 13);
  EXPECT_EQ((*numerote)["apporteur_par_litre"], 5000);
  EXPECT_EQ((*numerote)["transporteur_id"], nullptr);
}

TEST(PreparerBon, BuildsNothingWhenASourceIsMissing) {
  // These four sources are required. A missing one gives no note at all rather than a row with
  // holes.
  for (const char* source : {"client", "station", "destination", "structure"}) {
    Json s = sources(station());
    s[source] = nullptr;
    EXPECT_EQ(preparerBon(s, identite(1000)), std::nullopt) << source;
  }
}

TEST(MentionsClient, AStationNamedLikeItsClientIsNotRepeated) {
  // Names are compared without their outer spaces, so the padded name still equals the client's. A
  // repeated name, an empty name and a missing station all come out as no value.
  EXPECT_EQ(mentionsClient(CLIENT, station({{"nom", " Total Kaloum "}})).station_nom, std::nullopt);
  EXPECT_EQ(mentionsClient(CLIENT, station({{"nom", ""}})).station_nom, std::nullopt);
  EXPECT_EQ(mentionsClient(CLIENT, nullptr).station_nom, std::nullopt);
  EXPECT_EQ(mentionsClient(CLIENT, station()).station_nom, "Kaloum Nord");
  EXPECT_EQ(preparerBon(sources(station({{"nom", "Total Kaloum"}})), identite(1000)).value()["station_nom"], nullptr);
}

TEST(NumeroDuBonACreer, TheIssuingDeskNumbersAtCreation) {
  Json bons = Json::array();
  // Note 7 is cancelled but keeps its number, and the next is the highest of the year plus one: 12
  // + 1 = 13. The 90 of 2025 must not count for a note dated 2026.
  for (int n = 1; n <= 12; ++n) bons.push_back({{"annee", 2026}, {"numero", n}, {"annule_le", n == 7 ? Json("x") : Json()}});
  bons.push_back({{"annee", 2025}, {"numero", 90}});
  const Json reglages = {{"prefixe_bons", "KVR"}, {"bons_suite_annee", nullptr}, {"bons_suite_numero", nullptr}};
  // The continuation stands at 40 for the same year, above the 12 of the notes, so numbering goes
  // on at 41.
  const Json suite = {{"prefixe_bons", "KVR"}, {"bons_suite_annee", 2026}, {"bons_suite_numero", 40}};
  struct Cas {
    const char* nom;
    bool emetteur;
    Json reglages;
    Json attendu;
  };
  const Cas cas[] = {
      {"on the issuing desk", true, reglages, {{"numero", 13}, {"annee", 2026}, {"prefixe", "KVR"}}},
      {"after a continuation", true, suite, {{"numero", 41}, {"annee", 2026}, {"prefixe", "KVR"}}},
      {"on a phone", false, reglages, {{"numero", nullptr}, {"annee", nullptr}, {"prefixe", nullptr}}},
  };
  for (const Cas& c : cas) EXPECT_EQ(enJson(numeroDuBonACreer(c.emetteur, bons, "2026-03-04", c.reglages)), c.attendu) << c.nom;
}

TEST(ChampsRepris, CountsWhatTheNoteTookOverAndListsWhatRemains) {
  struct Cas {
    const char* nom;
    Json bon;
    bool porte;
    std::int64_t repris;
    std::vector<std::string> aSaisir;
  };
  // Four fields count in each case. A station name adds one, and the carrier adds one only when
  // the flag says it came from the order: 4 + 1 + 1 = 6. What remains to type depends on the
  // note's own columns. Once the driver is known, the phone's label names him instead of saying
  // "son téléphone".
  const Cas cas[] = {
      {"the order's carrier and a station", {{"station_nom", "Nord"}, {"transporteur_id", "t"}}, true, 6,
       {"l'immatriculation", "le chauffeur", "son téléphone"}},
      {"nothing typed, no carrier", Json::object(), false, 4,
       {"le transporteur", "l'immatriculation", "le chauffeur", "son téléphone"}},
      {"a driver typed", {{"transporteur_id", "t"}, {"immatriculation", "RC 1234"}, {"chauffeur_nom", "Sekou"}}, false,
       4, {"le téléphone du chauffeur"}},
      {"everything typed",
       {{"transporteur_id", "t"}, {"immatriculation", "RC 1234"}, {"chauffeur_nom", "Sekou"},
        {"chauffeur_telephone", "622102030"}},
       false, 4, {}},
  };
  for (const Cas& c : cas) {
    const ChampsRepris champs = champsRepris(c.bon, c.porte);
    EXPECT_EQ(champs.repris, c.repris) << c.nom;
    EXPECT_EQ(champs.aSaisir, c.aSaisir) << c.nom;
  }
}

TEST(ReprisDuClient, WhatTheOrderFormTakesFromTheClientAndItsStation) {
  struct Cas {
    const char* nom;
    Json client;
    Json station;
    Json proprietaireGerant;
    Json telephone;
  };
  // The client's own phone wins over the station manager's. An owner text with commas gives its
  // second part, one without commas is taken whole. The gerante flag picks "gérante" or "gérant",
  // and a blank manager counts as none.
  const Cas cas[] = {
      {"an industrial client's manager", {{"genre", "industriel"}, {"telephone", "620000001"}}, station(),
       "Awa, gérante", "620000001"},
      {"an industrial client without manager", {{"genre", "industriel"}}, station({{"gerant", " "}}), nullptr,
       "622102030"},
      {"owner and manager", {{"genre", "station"}, {"proprietaire", "Total Guinée, Ibrahima Diallo, Kaloum"}},
       station({{"gerante", 0}}), "Ibrahima Diallo, propriétaire ; gérant Awa", "622102030"},
      {"an owner without comma", {{"genre", "station"}, {"proprietaire", "Ibrahima Diallo"}}, station({{"gerant", nullptr}}),
       "Ibrahima Diallo, propriétaire", "622102030"},
      {"no station", {{"genre", "station"}}, nullptr, nullptr, nullptr},
  };
  for (const Cas& c : cas) {
    const Json repris = enJson(reprisDuClient(c.client, c.station));
    EXPECT_EQ(repris["proprietaire_gerant"], c.proprietaireGerant) << c.nom;
    EXPECT_EQ(repris["telephone"], c.telephone) << c.nom;
    EXPECT_EQ(repris["station_id"], c.station.is_null() ? Json() : Json(uuid(20))) << c.nom;
  }
}

TEST(JourDeServiceDeLaCommande, TheLatestNoteOfAServedOrder) {
  // The latest day belongs to a cancelled note, so it is passed over and 5 November is the answer.
  // An order not served, or one without notes, has no service day.
  const Json bons = Json::parse(R"([{"date_bon":"2026-11-02"},{"date_bon":"2026-11-09T08:00:00Z","annule_le":"x"},
                                    {"date_bon":"2026-11-05"}])");
  EXPECT_EQ(jourDeServiceDeLaCommande(true, bons), "2026-11-05");
  EXPECT_EQ(jourDeServiceDeLaCommande(false, bons), std::nullopt);
  EXPECT_EQ(jourDeServiceDeLaCommande(true, Json::array()), std::nullopt);
}

}  // namespace
}  // namespace ambrelune::marketeur
