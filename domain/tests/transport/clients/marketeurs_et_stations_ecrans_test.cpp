// The marketer and station screens of the haulier: the join of the marketers and stations with their trips
// and invoices, the list, both cards, their sentences with agreement, and the lots of the four gestures.
#include <gtest/gtest.h>

#include "socle/ecriture.h"
#include "transport/clients/clients_du_transport.h"
#include "transport/clients/fiche_de_la_station.h"
#include "transport/clients/fiche_du_marketeur.h"
#include "transport/clients/gestes_clients.h"
#include "transport/clients/liste_des_marketeurs_et_stations.h"
#include "transport/clients/mots_des_clients.h"

namespace ambrelune::transport {
namespace {

// A trip as the lists read it: its stage and its invoice already joined.
Json bon(const char* id, const char* numero, const char* etape, Json facture = nullptr) {
  // Worked out first because facture is moved into the row below. The stage is turned into a
  // std::string since comparing two const char* would compare addresses. A trip can be invoiced
  // once it is finished and has no invoice yet.
  const bool facturable = facture.is_null() && std::string(etape) == "termine";
  // The stage decides which columns are filled, so that a row stays consistent: loading from
  // en_route on, unloading and shortage from retour_attendu on, and the return date for termine
  // alone. The figures fit together too: 30,000 L less 29,700 L leaves 300 L short, and 30,000 L
  // at 180 makes 5,400,000, the rate 18000 being in hundredths.
  return {{"id", id},
          {"numero_bon", numero},
          {"date_bon", "2026-11-02"},
          {"marketeur_client_id", "m-total"},
          {"station_id", "s-kindia"},
          {"litres_bon", 30000},
          {"tarif_destination", 18000},
          {"transport", 5400000},
          {"etape", etape},
          {"charge_litres", std::string(etape) == "a_charger" ? Json() : Json(30000)},
          {"charge_le", std::string(etape) == "a_charger" ? Json() : Json("2026-11-02")},
          {"depote_litres",
           std::string(etape) == "retour_attendu" || std::string(etape) == "termine" ? Json(29700) : Json()},
          {"depote_le",
           std::string(etape) == "retour_attendu" || std::string(etape) == "termine" ? Json("2026-11-03") : Json()},
          {"retour_remis_le", std::string(etape) == "termine" ? Json("2026-11-05") : Json()},
          {"contre_plein_litres",
           std::string(etape) == "retour_attendu" || std::string(etape) == "termine" ? Json(300) : Json()},
          {"bon_signe", std::string(etape) == "retour_attendu" || std::string(etape) == "termine" ? 1 : 0},
          {"annule_le", nullptr},
          {"facture", std::move(facture)},
          {"facturable", facturable},
          {"retourEnRetard", false},
          {"station", {{"id", "s-kindia"}, {"nom", "Station de Kindia"}, {"localite", "Kindia"}}}};
}

// A null prix means that the marketer has no price of its own for missing fuel, in which case the
// network's price is shown on its card.
Json marketeur(const char* id, const char* nom, Json prix = nullptr) {
  return {{"id", id},
          {"nom", nom},
          {"bureau", "Kaloum"},
          {"depot_id", "kaloum"},
          {"mode_paiement", "cheque"},
          {"prix_contre_plein", std::move(prix)},
          {"propre", 0},
          {"actif", 1}};
}

// The locality is optional: sentences about a station open with it when it is known and skip it
// when it is null.
Json station(const char* id, const char* nom, Json marketeurId, Json localite = nullptr) {
  return {{"id", id},
          {"nom", nom},
          {"marketeur_client_id", std::move(marketeurId)},
          {"genre", "station"},
          {"localite", std::move(localite)},
          {"destination_id", "d-kindia"},
          {"proprietaire", nullptr},
          {"gerant", nullptr},
          {"gerante", nullptr},
          {"telephone", nullptr},
          {"a_nous", 0},
          {"actif", 1}};
}

// The tables behind the screens, filled with a small working set. A test changes the members it
// cares about and then calls clients(), which joins them as they stand at that moment.
struct Lignes {
  Json voyages = Json::array();
  Json factures = Json::array();
  // Total has its own price and Amana Énergie has none, so the two cover both ways of finding a
  // price. Amana is given last although it comes first by name, which lets the list show its
  // sorting.
  Json marketeurs = Json::array({marketeur("m-total", "Total", 1170000), marketeur("m-vide", "Amana Énergie")});
  // Given in the reverse of the order expected in the list. The Bel Air station has no locality,
  // the other two have one.
  Json stations = Json::array({station("s-kindia", "Station de Kindia", "m-total", "Kindia"),
                               station("s-bel", "Station du Bel Air", "m-total"),
                               station("s-abc", "Station de l'Aéroport", "m-total", "Gbessia")});
  Json depots = Json::array({{{"id", "kaloum"}, {"nom", "Kaloum"}}});
  Json destinations = Json::array({{{"id", "d-kindia"}, {"nom", "Kindia"}, {"tarif", 18000}}});
  // The company's own name for the destination, with no rate of its own: the name replaces Kindia
  // while the rate stays at 18000.
  Json surcharges = Json::array({{{"destination_id", "d-kindia"}, {"nom", "Kindia centre"}, {"tarif", nullptr}}});
  Json reglages = Json::array({{{"id", "a"}, {"cle_tva", 1}}});
  Json structures = Json::array({{{"id", "st"}, {"prix_vente_detaillant", 1200000}}});
  Json aucune = Json::array();

  // The ten tables are told apart by position alone, and all are Json, so a swap would compile.
  // Each call builds a new result; later changes to the members do not reach one already taken.
  Json clients() const {
    return clientsDuTransport(
        {voyages, factures, marketeurs, stations, depots, destinations, surcharges, reglages, structures, aucune});
  }
};

TEST(MarketeursEtStations, TheNotesToInvoiceSayHowManyAreReadyOrWaitForTheirUnloading) {
  struct Cas {
    const char* nom;
    // Trips ready to invoice, and trips not ready yet. Those ready are announced before any that
    // wait.
    Json prets, enAttente;
    const char* phrase;
  } cas[] = {
      {"one ready", {bon("a", "KVR/26/036", "termine")}, Json::array(), "le KVR/26/036 est prêt"},
      {"two ready",
       {bon("a", "038", "termine"), bon("b", "036", "retour_attendu")},
       Json::array(),
       "les 036 et 038 sont prêts"},
      {"one on the road", Json::array(), {bon("a", "036", "en_route")}, "le 036 dès son dépotage"},
      {"two on the road, none ready",
       Json::array(),
       {bon("a", "038", "en_route"), bon("b", "036", "a_charger")},
       "les 036 et 038 dès leur dépotage"},
      {"unloaded, not signed", Json::array(), {bon("a", "036", "retour_attendu")}, "aucun pour le moment"},
      {"none", Json::array(), Json::array(), "aucun pour le moment"},
  };
  for (const Cas& c : cas) {
    // Numbers are sorted whatever their input order: 038 and 036 give "les 036 et 038". A trip not
    // loaded yet waits for its unloading just like one on the road, but a trip already unloaded is
    // no longer waiting for that, so the sentence says there is none for now.
    EXPECT_EQ(phraseDesBonsAFacturer({{"prets", c.prets}, {"enAttente", c.enAttente}}), c.phrase) << c.nom;
  }
}

TEST(MarketeursEtStations, AnInvoiceStateAsTheMarketerCardWritesIt) {
  // An invoice of 1,000,000 dated 2 November; the cases vary its state, its payments and the
  // amount received.
  const auto facture = [](const char* etat, Json reglements, std::int64_t recu) {
    return Json{{"etat", etat},
                {"datee_du", "2026-11-02"},
                {"calcul", {{"aRecevoir", 1000000}}},
                {"recu", recu},
                {"reglements", std::move(reglements)}};
  };
  // The date of payment is the latest among payments not cancelled, so 06/11 wins over the
  // cancelled 07/11, and the invoice's own date stands in when none remains. What is left is
  // 1,000,000 less the sum received, held at 0 when 1,200,000 came in.
  struct Cas {
    const char* nom;
    Json facture;
    const char* mode;
    const char* texte;
    const char* ton;
  } cas[] = {
      {"blocked", facture("bloquee", Json::array(), 0), "cheque", "bloquée : bon de retour", "al"},
      {"paid: the last payment not cancelled",
       facture("payee",
               {{{"date_reglement", "2026-11-04"}, {"annule_le", nullptr}},
                {{"date_reglement", "2026-11-06"}, {"annule_le", nullptr}},
                {{"date_reglement", "2026-11-07"}, {"annule_le", "2026-11-08T09:00:00Z"}}},
               1000000),
       "cheque", "payée le 06/11", "ok"},
      {"paid, its only payment cancelled: the invoice's date",
       facture("payee", {{{"date_reglement", "2026-11-07"}, {"annule_le", "2026-11-08T09:00:00Z"}}}, 0), "cheque",
       "payée le 02/11", "ok"},
      {"partly paid", facture("payee_en_partie", Json::array(), 600000), "cheque",
       "payée en partie, reste 400\u202F000\u00A0GNF", "pe"},
      {"partly paid beyond its amount", facture("payee_en_partie", Json::array(), 1200000), "cheque",
       "payée en partie, reste 0\u00A0GNF", "pe"},
      {"to receive in fuel", facture("a_recevoir", Json::array(), 0), "carburant", "carburant attendu", "at"},
      {"to hand over by cheque", facture("a_remettre", Json::array(), 0), "cheque", "chèque attendu", "at"},
  };
  for (const Cas& c : cas) {
    // The payment mode chooses the words for an invoice still unpaid, fuel or cheque. With 2026
    // passed as the year, dates of that year read without it, as in 06/11.
    const Json etat = etatDeLaFactureDuMarketeur(c.facture, c.mode, 2026);
    EXPECT_EQ(etat["texte"], c.texte) << c.nom;
    EXPECT_EQ(etat["ton"], c.ton) << c.nom;
  }
}

TEST(MarketeursEtStations, ATripsStageBadgeAndWhatStandsForItsInvoice) {
  // Same stage as the case before it, with the late flag raised: the badge changes its words and
  // its tone, while the text standing for the invoice does not change.
  Json tard = bon("e", "036", "retour_attendu");
  tard["retourEnRetard"] = true;
  struct Cas {
    const char* nom;
    Json bon;
    const char* etape;
    const char* ton;
    const char* facture;
  } cas[] = {
      {"not loaded", bon("a", "036", "a_charger"), "Pas encore chargé", "at", "après la livraison"},
      {"on the road", bon("b", "036", "en_route"), "En route", "pe", "après le dépotage"},
      {"return awaited", bon("c", "036", "retour_attendu"), "Retour attendu", "al",
       "après la signature du bon de livraison"},
      {"return late", tard, "Retour en retard", "er", "après la signature du bon de livraison"},
      {"done, to invoice", bon("d", "036", "termine"), "Terminé", "ok", "à facturer"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(etapeDuBon(c.bon)["texte"], c.etape) << c.nom;
    EXPECT_EQ(etapeDuBon(c.bon)["ton"], c.ton) << c.nom;
    EXPECT_EQ(factureDuBon(c.bon)["texte"], c.facture) << c.nom;
  }
  // Once an invoice exists, its id and number are given under facture in place of a sentence,
  // enough to show it and to open it.
  const Json facture = factureDuBon(bon("f", "036", "termine", {{"id", "f1"}, {"numero", "VQM-1"}}));
  EXPECT_EQ(facture["facture"], (Json{{"id", "f1"}, {"numero", "VQM-1"}}));
}

TEST(MarketeursEtStations, AMarketerWithoutInvoicesOwesNothingAndTakesTheNetworkPrice) {
  Lignes l;
  const Json clients = l.clients();
  // m-vide is a known marketer without trips or invoices. The card is complete, with sentences for
  // nothing due and nothing blocked, and no target to open behind the first figure.
  const Json fiche = ficheDuMarketeurTransport(clients, "m-vide", "2026-11-09");
  ASSERT_TRUE(fiche.is_object());
  EXPECT_EQ(fiche["chiffres"][0]["ligne"], "rien à recevoir");
  EXPECT_TRUE(fiche["chiffres"][0]["vers"].is_null());
  EXPECT_EQ(fiche["chiffres"][1]["valeur"], "0\u00A0GNF");
  EXPECT_EQ(fiche["chiffres"][1]["ligne"], "aucune facture bloquée");
  EXPECT_EQ(fiche["chiffres"][3]["ligne"], "gardée sur chaque facture, pour l'État");
  EXPECT_EQ(fiche["factures"]["aFacturer"], "aucun pour le moment");
  // Amana has no price, so the retailer price 1200000 of the structure is used, in hundredths:
  // 12,000 GNF.
  EXPECT_EQ(fiche["fiche"]["prix"], "12\u202F000\u00A0GNF");
  EXPECT_EQ(fiche["lead"], "Bureau à Kaloum · dépôt Kaloum");
  // An unknown id gives null and not an empty card, so the caller can tell it from a marketer
  // without activity.
  EXPECT_TRUE(ficheDuMarketeurTransport(clients, "inconnu", "2026-11-09").is_null());
}

TEST(MarketeursEtStations, AMarketersCardOverItsNotesAndInvoices) {
  Lignes l;
  // One trip for each situation on the card: 038 is still on the road, 037 is invoiced but its
  // return note is awaited, and 036 is finished and invoiced.
  l.voyages = {bon("v38", "038", "en_route"), bon("v37", "037", "retour_attendu", {{"id", "f2"}, {"numero", "VQM-2"}}),
               bon("v36", "036", "termine", {{"id", "f1"}, {"numero", "VQM-1"}})};
  // The amount to receive and the amount withheld add up to 5,400,000, the transport of one trip
  // from bon. The stage of the nested trip follows the invoice's state, so a blocked invoice goes
  // with a return note still awaited.
  const auto facture = [](const char* id, const char* numero, const char* etat, const char* voyage,
                          const char* numeroBon) {
    return Json{{"id", id},
                {"numero", numero},
                {"numerotee", true},
                {"marketeur_client_id", "m-total"},
                {"datee_du", "2026-11-05"},
                {"etat", etat},
                {"calcul", {{"aRecevoir", 4914000}, {"retenue", 486000}}},
                {"recu", 0},
                {"reglements", Json::array()},
                {"voyages",
                 {{{"id", voyage},
                   {"numero_bon", numeroBon},
                   {"etape", etat == std::string("bloquee") ? "retour_attendu" : "termine"}}}}};
  };
  // VQM-0 is cancelled and covers the same trip as VQM-1, which checks that a replaced invoice is
  // left out. The blocked VQM-2 is given before VQM-1 of the same day, which checks the sorting.
  l.factures = {facture("f2", "VQM-2", "bloquee", "v37", "037"), facture("f1", "VQM-1", "a_recevoir", "v36", "036"),
                facture("f0", "VQM-0", "annulee", "v36", "036")};
  const Json fiche = ficheDuMarketeurTransport(l.clients(), "m-total", "2026-11-09");
  EXPECT_EQ(fiche["retours"][0]["texte"],
            "Bon de retour du 037 pas encore remis à Total. Sans lui, la facture VQM-2 reste bloquée.");
  // The blocked invoice is not part of what is to be received; it has its own figure next to this
  // one, with the note that holds it back.
  EXPECT_EQ(fiche["chiffres"][0]["ligne"], "VQM-1, chèque attendu");
  EXPECT_EQ(fiche["chiffres"][0]["vers"]["id"], "f1");
  EXPECT_EQ(fiche["chiffres"][1]["ligne"], "VQM-2, bon de retour du 037");
  // Three trips of 30,000 L each by their notes, so the one still on the road is included in the
  // month.
  EXPECT_EQ(fiche["chiffres"][2]["ligne"], "90\u202F000\u00A0L, novembre");
  EXPECT_EQ(fiche["chiffres"][3]["ligne"], "gardée sur VQM-1, pour l'État");
  EXPECT_EQ(fiche["factures"]["lignes"].size(), 2u) << "a cancelled invoice is not the marketer's any more";
  EXPECT_EQ(fiche["factures"]["lignes"][0]["numero"], "VQM-1") << "of the same day, by number";
  EXPECT_EQ(fiche["factures"]["lignes"][1]["sous"], "datée du 05/11 · bon de livraison 037");
  EXPECT_EQ(fiche["factures"]["lignes"][1]["etat"]["texte"], "bloquée : bon de retour");
  // Trips 036 and 037 already have invoices, so 038 is the one left to invoice, and it is still
  // waiting for its unloading.
  EXPECT_EQ(fiche["factures"]["aFacturer"], "le 038 dès son dépotage");
  EXPECT_EQ(fiche["bons"]["lignes"][0]["numero"], "038");
  EXPECT_EQ(fiche["bons"]["total"]["bons"], "3 bons");
  ASSERT_EQ(fiche["contrePlein"].size(), 3u);
  EXPECT_EQ(fiche["contrePlein"][0]["titre"], "036 · Kindia");
  // Total's price 1170000 reads as 11,700 a litre, and 300 × 11,700 gives the 3,510,000 deducted.
  // The sentence names the invoice bearing the deduction because the trip has one.
  EXPECT_EQ(fiche["contrePlein"][0]["sous"], "300\u00A0L × 11\u202F700, déduits sur VQM-1, retenus au chauffeur");
  EXPECT_EQ(fiche["contrePlein"][0]["montant"], "\u22123\u202F510\u202F000");
  // The trip on the road keeps its place in the list, with words instead of an amount, since its
  // shortage is measured at unloading.
  EXPECT_EQ(fiche["contrePlein"][2]["montant"], "au dépotage");
}

TEST(MarketeursEtStations, TheListSortsStationsByShortNameAndSaysWhatIsDeducted) {
  Lignes l;
  l.voyages = {bon("v38", "038", "en_route"), bon("v36", "036", "termine", {{"id", "f1"}, {"numero", "VQM-1"}})};
  const Json liste = listeDesMarketeursEtStations(l.clients());
  EXPECT_EQ(liste["marketeurs"]["nombre"], 2);
  EXPECT_EQ(liste["marketeurs"]["lignes"][0]["nom"], "Amana Énergie");
  EXPECT_EQ(liste["marketeurs"]["lignes"][1]["factures"]["texte"], "TVA 18 %, avec votre clé");
  // The trips were given as 038 then 036; the range runs from the lowest number to the highest.
  EXPECT_EQ(liste["marketeurs"]["lignes"][1]["bons"]["plage"], "036 à 038");
  const Json& stations = liste["stations"];
  EXPECT_EQ(stations["note"], "Les stations où vos citernes dépotent ; aucune n'est à vous");
  ASSERT_EQ(stations["lignes"].size(), 3u);
  // Sorted on Aéroport, Bel Air and Kindia, the names without "Station de" or "Station du". On the
  // full names Kindia would come first.
  EXPECT_EQ(stations["lignes"][0]["nom"], "Station de l'Aéroport");
  EXPECT_EQ(stations["lignes"][1]["nom"], "Station du Bel Air");
  // This station has no locality, so the line opens with the rate: 18000 is shown as 180.
  EXPECT_EQ(stations["lignes"][1]["sous"], "tarif 180 · cliente de Total");
  EXPECT_EQ(stations["lignes"][1]["deductions"], Json::array()) << "no trip: nothing deducted";
  const Json& kindia = stations["lignes"][2];
  EXPECT_EQ(kindia["voyages"][0]["court"], "036");
  // The shortage of the finished trip is listed with its amount, 300 × 11,700, while the trip on
  // the road is kept apart in enRoute because its shortage is not known yet.
  EXPECT_EQ(kindia["deductions"][0]["texte"], "300\u00A0L sur le 036");
  EXPECT_EQ(kindia["deductions"][0]["sous"], "déduits par Total, 3\u202F510\u202F000\u00A0GNF");
  EXPECT_EQ(kindia["enRoute"][0], "038 : connu au dépotage");

  // One station of the haulier's own is enough to make the end of the note untrue, so that part is
  // dropped. Deactivating Amana moves it to the separate group. Both changes show after clients()
  // is called again.
  l.stations[0]["a_nous"] = 1;
  l.marketeurs[1]["actif"] = 0;
  const Json apres = listeDesMarketeursEtStations(l.clients());
  EXPECT_EQ(apres["stations"]["note"], "Les stations où vos citernes dépotent");
  EXPECT_EQ(apres["desactives"]["marketeurs"][0]["nom"], "Amana Énergie");
}

TEST(MarketeursEtStations, AStationCardOpensOnItsMarketerAndNamesItsDestinationAsTheCompanyDoes) {
  Lignes l;
  l.voyages = {bon("v36", "036", "termine")};
  const Json clients = l.clients();
  const Json belAir = ficheDeLaStationLivree(clients, "s-bel");
  // The text ends with a space because the marketer's name follows as a separate piece, which the
  // screen can make a link.
  EXPECT_EQ(belAir["lead"]["texte"], "cliente de ");
  EXPECT_EQ(belAir["lead"]["marketeur"]["nom"], "Total");
  EXPECT_EQ(belAir["voyages"]["titre"], "Aucun voyage à cette station pour le moment.");
  // The surcharge's name takes over from the destination's, and the rate comes from the
  // destination since the surcharge leaves it null.
  EXPECT_EQ(belAir["fiche"]["destination"], "Kindia centre · 180");
  const Json kindia = ficheDeLaStationLivree(clients, "s-kindia");
  EXPECT_EQ(kindia["lead"]["texte"], "Kindia · cliente de ");
  EXPECT_EQ(kindia["voyages"]["titre"], "1 voyage · 30\u202F000\u00A0L");
  // A finished trip without an invoice: facturable is true in the row, and the card says it is to
  // be invoiced.
  EXPECT_EQ(kindia["voyages"]["lignes"][0]["facture"]["texte"], "à facturer");
  EXPECT_TRUE(ficheDeLaStationLivree(clients, "inconnue").is_null());
}

TEST(MarketeursEtStations, TheLotsOfTheFourGestures) {
  // User and device are absent here, and the lots are still built; the first field and the
  // timestamp are what the created row takes from the context.
  const socle::ContexteEcriture contexte{"a", std::nullopt, std::nullopt, false, "2026-11-09T10:00:00.000Z"};
  const Json marketeurSaisi = {{"nom", "  Total  "},
                               {"bureau", " "},
                               {"depot_id", ""},
                               {"mode_paiement", "cheque"},
                               {"prix_contre_plein", 1170000}};
  const auto creation = lotCreerMarketeur(marketeurSaisi, contexte, "m1");
  ASSERT_EQ(creation.size(), 1u);
  // The whole row is compared. The name is trimmed, an office made of spaces becomes null, and
  // creation adds propre, actif and the date to what was typed.
  EXPECT_EQ(creation[0].donnees, (Json{{"abonne_id", "a"},
                                       {"nom", "Total"},
                                       {"bureau", nullptr},
                                       {"depot_id", nullptr},
                                       {"mode_paiement", "cheque"},
                                       {"prix_contre_plein", 1170000},
                                       {"propre", 0},
                                       {"actif", 1},
                                       {"cree_le", "2026-11-09T10:00:00.000Z"}}));
  // An edit writes the five fields of the form and leaves alone those set at creation, such as
  // actif and cree_le.
  EXPECT_EQ(lotModifierMarketeur("m1", marketeurSaisi)[0].donnees.size(), 5u);

  // Each case types what decides the result. The haulier's own station drops the marketer even
  // when one was typed; gerante has meaning only beside a named manager; a phone is reduced to
  // digits when it reads and otherwise just trimmed, so " 12 " gives 12.
  struct Cas {
    const char* nom;
    Json saisie;
    Json marketeur, gerante, telephone, aNous;
  } cas[] = {
      {"the haulier's own station has no marketer",
       {{"a_nous", true},
        {"marketeur_client_id", "m1"},
        {"gerant", "Binta"},
        {"gerante", 1},
        {"telephone", "655 10 20 30"}},
       nullptr,
       1,
       "655102030",
       1},
      {"no manager named: gerante null whatever the switch",
       {{"a_nous", false}, {"marketeur_client_id", "m1"}, {"gerant", "  "}, {"gerante", 1}, {"telephone", ""}},
       "m1",
       nullptr,
       nullptr,
       0},
      {"a phone that does not read stays as typed",
       {{"a_nous", false}, {"gerant", "Sory"}, {"gerante", 0}, {"telephone", " 12 "}},
       nullptr,
       0,
       "12",
       0},
  };
  // Not const, because the fields common to the cases are added to each form before it is used.
  for (Cas& c : cas) {
    c.saisie.update({{"nom", "Kindia"},
                     {"genre", "station"},
                     {"localite", ""},
                     {"destination_id", nullptr},
                     {"proprietaire", nullptr}});
    const Json donnees = lotCreerStation(c.saisie, contexte, "s1")[0].donnees;
    EXPECT_EQ(donnees["marketeur_client_id"], c.marketeur) << c.nom;
    EXPECT_EQ(donnees["gerante"], c.gerante) << c.nom;
    EXPECT_EQ(donnees["telephone"], c.telephone) << c.nom;
    EXPECT_EQ(donnees["a_nous"], c.aNous) << c.nom;
    EXPECT_TRUE(donnees["localite"].is_null()) << c.nom;
    EXPECT_EQ(donnees["actif"], 1) << c.nom;
    // The same form serves for the edit, which patches the station where creation wrote a complete
    // row.
    EXPECT_EQ(lotModifierStation("s1", c.saisie)[0].operation, "PATCH") << c.nom;
  }
}

}  // namespace
}  // namespace ambrelune::transport
