/*
 * Checks the page that lists a company's orders: the figures at the top, the cards of orders to
 * handle, the grouped table, the filter choices and the footer. Societe holds one small company
 * whose rows the tests alter, and its liste() shapes them into the input of listeDesCommandes.
 * choix() supplies the reader's filters, and a fixed day stands for today. The last test takes the
 * other entry, listeDesCommandesDesRangees, where state and remainder are computed from the rows
 * instead of being given.
 */
#include "marketeur/commandes/liste_des_commandes.h"

#include <gtest/gtest.h>

#include <map>

#include "marketeur/bons/bons_vus.h"

namespace ambrelune::marketeur {
namespace {

// Fixed so that the periods and the "Servis en novembre" figure do not move with the clock. The
// three-month period reaches back over o116, received on 28 October, but not over o90, received in
// June.
constexpr const char* AUJOURDHUI = "2026-11-20";

// An order as the shared read gives it, its row with its state and remainder, and here its notes (which
// the list reads grouped by order, beside the orders).
Json commande(const char* colonnes) {
  Json c = Json::parse(colonnes);
  // Absent columns are set to null because a const Json does not create a missing key on lookup,
  // and reading one that is not there is undefined.
  for (const char* colonne : {"numero", "transporteur_id", "annule_le", "clos_le"}) {
    if (!c.contains(colonne)) c[colonne] = nullptr;
  }
  // liste() asks whether this array is empty through a const reference, so the key has to exist
  // even for an order without notes.
  if (!c.contains("bons")) c["bons"] = Json::array();
  if (!c.contains("destination_id")) c["destination_id"] = "d1";
  if (!c.contains("station_id")) c["station_id"] = "st1";
  return c;
}

struct Societe {
  // Tests reach these orders by position ([0] is o118, [2] is o117, [4] is oav) and the rows of
  // the list name them by the same rank, so a new order belongs at the end. They are deliberately
  // not sorted. State and remainder are written by hand and are not checked against the notes: oav
  // is partly served without having one.
  Json commandes = Json::array({
      commande(R"({"id":"o118","numero":118,"recu_le_client":"2026-11-08","client_id":"c1","produit_id":"gasoil",
                   "quantite_litres":30000,"etat":"a_traiter","reste":30000})"),
      commande(R"({"id":"o119","numero":119,"recu_le_client":"2026-11-09","client_id":"c2","station_id":"st2","produit_id":"essence",
                   "quantite_litres":40000,"etat":"a_traiter","reste":40000})"),
      commande(R"({"id":"o117","numero":117,"recu_le_client":"2026-11-02","client_id":"c2","station_id":"st2","produit_id":"gasoil",
                   "quantite_litres":20000,"etat":"servie","reste":0,"bons":[
                     {"id":"b29","numero":29,"annee":2026,"numeroComplet":"KVR/26/029","date_bon":"2026-11-03","sommier_id":"s1",
                      "transporteur_id":"t1","transporteur_nom":"Sow Transport","annule_le":null},
                     {"id":"b31","numero":31,"annee":2026,"numeroComplet":"KVR/26/031","date_bon":"2026-11-05","sommier_id":"s1",
                      "transporteur_id":"t1","transporteur_nom":"Sow Transport","annule_le":null},
                     {"id":"b30","numero":30,"annee":2026,"numeroComplet":"KVR/26/030","date_bon":"2026-11-07","annule_le":"2026-11-07T10:00:00Z"}]})"),
      commande(R"({"id":"o116","numero":116,"recu_le_client":"2026-10-28","client_id":"c1","produit_id":"gasoil","transporteur_id":"t2",
                   "quantite_litres":50000,"etat":"en_partie_servie","reste":17000,"bons":[
                     {"id":"b28","numero":28,"annee":2026,"numeroComplet":"KVR/26/028","date_bon":"2026-10-30","sommier_id":"s1","annule_le":null}]})"),
      commande(R"({"id":"oav","recu_le_client":"2026-11-19","client_id":"c2","station_id":"st2","produit_id":"gasoil",
                   "quantite_litres":5000,"etat":"en_partie_servie","reste":1000})"),
      commande(R"({"id":"o90","numero":90,"recu_le_client":"2026-06-01","client_id":"c1","produit_id":"gasoil",
                   "quantite_litres":10000,"etat":"annulee","reste":0,"annule_le":"2026-06-02T08:00:00Z"})"),
  });
  Json clients = Json::parse(R"([{"id":"c1","nom":"Mines de Boké","genre":"industriel"},{"id":"c2","nom":"Total Coyah","genre":"station"}])");
  // No order goes to st3. It serves to show that searching for a station finds all the orders of
  // its client.
  Json stations = Json::parse(R"([{"id":"st1","client_id":"c1","nom":"Mines de Boké"},{"id":"st2","client_id":"c2","nom":"Station Carrefour"},
                                  {"id":"st3","client_id":"c2","nom":"Station Kagbelen"}])");
  // Carrier t1 is absent here: its name comes from transporteur_nom on the notes of o117.
  Json transporteurs = Json::parse(R"([{"id":"t2","nom":"Bah Frères"}])");
  Json destinations = Json::parse(R"([{"id":"d1","nom":"Coyah"}])");
  // The stock shown for gasoil is 35000 L, so the -200 of s2 is not subtracted. For essence it is
  // 25000 L, because s4 is closed and its 9000 L do not count.
  Json sommiers = Json::parse(R"([
    {"id":"s1","code":"4021","produit_id":"gasoil","ouvert_le":"2026-09-01","ferme_le":null,"solde":35000},
    {"id":"s2","code":"4022","produit_id":"gasoil","ouvert_le":"2026-09-02","ferme_le":null,"solde":-200},
    {"id":"s3","code":"4030","produit_id":"essence","ouvert_le":"2026-09-03","ferme_le":null,"solde":25000},
    {"id":"s4","code":"4031","produit_id":"essence","ouvert_le":"2026-09-04","ferme_le":"2026-11-01","solde":9000}])");
  Json enEcart = Json::array();

  Json liste(const ChoixDeLaListeDesCommandes& choix) const {
    // Product labels such as "Gasoil" come out even with no product rows.
    const Json produits = Json::array();
    // Each order's notes in one list, which its group names by rank.
    Json groupes = Json::array(), notes = Json::array();
    for (const Json& c : commandes) {
      // An order without notes gets no group at all, so the list has to cope with one that is
      // missing.
      if (c["bons"].empty()) continue;
      Json rangs = Json::array();
      for (const Json& bon : c["bons"]) {
        // The rank is taken before the push, when the size is the index the note is about to get.
        // The notes of o117 get 0, 1 and 2, and the one of o116 gets 3. Cancelled notes are
        // included, and it is for the list to leave them out.
        rangs.push_back(notes.size());
        notes.push_back(bon);
      }
      // Zero litres is enough here, since the remainder is read from the order itself.
      groupes.push_back({{"commande", c["id"]}, {"litres", 0}, {"rangs", std::move(rangs)}});
    }
    return listeDesCommandes({commandes, groupes, notes, clients, stations, transporteurs, destinations, produits, sommiers,
                              enEcart},
                             choix, AUJOURDHUI);
  }
};

ChoixDeLaListeDesCommandes choix(const char* cle = "trois-mois") {
  ChoixDeLaListeDesCommandes c;
  // The key must be one that periodeDepuisCle knows, as its result is dereferenced without a
  // check.
  c.periode = *socle::periodeDepuisCle(cle, AUJOURDHUI);
  return c;
}

// The ids of the rows, group by group.
std::vector<std::string> ids(const Societe& s, const Json& liste) {
  std::vector<std::string> resultat;
  for (const Json& g : liste["groupes"]) {
    // A row refers to its order by rank alone, so s must be the company the list was built from,
    // with its orders unchanged since.
    for (const Json& l : g["lignes"]) resultat.push_back(s.commandes.at(l["rang"].get<std::size_t>())["id"]);
  }
  return resultat;
}

TEST(ListeDesCommandes, FiguresOfTodayWhateverTheChoices) {
  const Societe s;
  // A month that holds one cancelled order and a search that matches nothing would empty the
  // table, yet the figures stay.
  ChoixDeLaListeDesCommandes c = choix("2026-06");
  c.recherche = "rien";
  // o117 counts for 20000 L, with its cancelled note 030 left out of the detail. The remainder is
  // 30000 + 40000 + 17000 + 1000 = 88000 L.
  EXPECT_EQ(s.liste(c)["chiffres"], Json::parse(R"([
    {"libelle":"À traiter","valeur":"2","detail":"N° 118 et n° 119, reçus les 08/11 et 09/11"},
    {"libelle":"Servis en novembre","valeur":"1","detail":"20\u202F000\u00A0L · bons de livraison 029 et 031"},
    {"libelle":"Servis en octobre","valeur":"0","detail":"Aucune"},
    {"libelle":"Reste à livrer","valeur":"88\u202F000\u00A0L","detail":"Gasoil en sommiers : 35\u202F000\u00A0L"}])"));

  Societe aucune;
  // Keeps o117 alone, which is served. With nothing left to handle, the details change wording and
  // aTraiter is an empty array, not null.
  aucune.commandes = Json::array({aucune.commandes[2]});
  const Json liste = aucune.liste(choix());
  EXPECT_EQ(liste["chiffres"][0]["detail"], "Aucun bon de commande en attente");
  EXPECT_EQ(liste["chiffres"][3]["detail"], "Essence en sommiers : 25\u202F000\u00A0L");
  EXPECT_EQ(liste["aTraiter"], Json::array());
}

TEST(ListeDesCommandes, OneOrderToHandleSaysReceivedOnItsDay) {
  Societe s;
  // oav is put first and then made to handle, so the expected sentence shows that the numbered
  // order is named before the one awaiting its number, with the dates in that same order. With one
  // order left, the sentence turns singular.
  s.commandes = Json::array({s.commandes[4], s.commandes[1]});
  s.commandes[0]["etat"] = "a_traiter";
  EXPECT_EQ(s.liste(choix())["chiffres"][0]["detail"], "N° 119 et numéro à venir, reçus les 09/11 et 19/11");
  s.commandes = Json::array({s.commandes[1]});
  EXPECT_EQ(s.liste(choix())["chiffres"][0]["detail"], "N° 119, reçu le 09/11");
}

TEST(ListeDesCommandes, TheCardSaysTheNextGestureOfEachOrderToHandle) {
  struct Cas {
    const char* nom;
    const char* sommiers;
    const char* enEcart;
    const char* detail;
    bool unSeulBonSuffit;
  };
  // All four cases ask for the 30000 L of gasoil of o118. In the third, s1 could cover them with
  // 35000 L but is in gap, and the 10000 L of s2 are too few, so unSeulBonSuffit is false although
  // one sommier has the litres.
  const Cas cas[] = {
      {"one sommier covers it", R"([{"id":"s1","code":"4021","produit_id":"gasoil","solde":35000}])", "[]",
       "30\u202F000\u00A0L de gasoil, reçu le 08/11 · un seul bon de livraison suffit", true},
      {"no sommier of the product has a balance", R"([{"id":"s3","code":"4030","produit_id":"essence","solde":50000}])", "[]",
       "30\u202F000\u00A0L de gasoil, reçu le 08/11 · aucun sommier de gasoil n'a de solde", false},
      {"only a sommier in gap covers it", R"([{"id":"s1","code":"4021","produit_id":"gasoil","solde":35000},
                                              {"id":"s2","code":"4022","produit_id":"gasoil","solde":10000}])", R"(["s1"])",
       "30\u202F000\u00A0L de gasoil, reçu le 08/11 · seul le sommier 4021 a 30\u202F000\u00A0L, en écart avec la SGP", false},
      {"no sommier covers it", R"([{"id":"s2","code":"4022","produit_id":"gasoil","solde":10000}])", "[]",
       "30\u202F000\u00A0L de gasoil, reçu le 08/11 · aucun sommier n'a 30\u202F000\u00A0L : un bon de livraison par sommier", false},
  };
  for (const Cas& c : cas) {
    Societe s;
    s.commandes = Json::array({s.commandes[0]});
    s.sommiers = Json::parse(c.sommiers);
    // The rows of the table leave out ferme_le; null marks them as open.
    for (Json& sommier : s.sommiers) sommier["ferme_le"] = nullptr;
    s.enEcart = Json::parse(c.enEcart);
    const Json liste = s.liste(choix());
    // Stops the whole test, later cases included, because the lines below index the first card.
    ASSERT_EQ(liste["aTraiter"].size(), 1u) << c.nom;
    const Json& ligne = liste["aTraiter"][0];
    EXPECT_EQ(ligne["titre"], "N° 118 · Mines de Boké") << c.nom;
    EXPECT_EQ(ligne["detail"], c.detail) << c.nom;
    EXPECT_EQ(ligne["unSeulBonSuffit"], c.unSeulBonSuffit) << c.nom;
    EXPECT_EQ(ligne["icone"], c.unSeulBonSuffit ? "bon-commande" : "sommiers") << c.nom;
    // The row in the table must reach the same verdict as the card, in its own words.
    const Json& rangee = liste["groupes"][0]["lignes"][0];
    EXPECT_EQ(rangee["aucun"]["sous"], c.unSeulBonSuffit ? "un seul à créer" : "un par sommier") << c.nom;
    EXPECT_EQ(rangee["etat"]["sous"], c.unSeulBonSuffit ? "En une fois" : "En plusieurs fois") << c.nom;
  }
}

TEST(ListeDesCommandes, KeepsTheRowsOfThePeriodBySearchFiltersAndTabGroupedByState) {
  const Societe s;
  struct Cas {
    const char* nom;
    ChoixDeLaListeDesCommandes choix;
    std::vector<std::string> ids;
  };
  // Starts from the three-month choice and applies one change, so each case differs from the
  // default by what it shows.
  auto avec = [](auto modifier) {
    ChoixDeLaListeDesCommandes c = choix();
    modifier(c);
    return c;
  };
  // The state decides first and the date of receipt second: o118 comes before oav although oav was
  // received eleven days later. Reversing the dates reorders the rows inside a group and leaves
  // the groups in place. The search ignores case, and the doubled space after N° does no harm.
  const Cas cas[] = {
      {"groups in their order, the most recent first inside", choix(), {"o119", "o118", "oav", "o116", "o117"}},
      {"the oldest first", avec([](auto& c) { c.ancien = true; }), {"o118", "o119", "o116", "oav", "o117"}},
      {"a leading n° is dropped", avec([](auto& c) { c.recherche = "N°  119"; }), {"o119"}},
      {"the orders not yet numbered", avec([](auto& c) { c.recherche = "à venir"; }), {"oav"}},
      {"a station of the client", avec([](auto& c) { c.recherche = "kagbelen"; }), {"o119", "oav", "o117"}},
      {"the carrier of the first living note", avec([](auto& c) { c.transporteur = "t1"; }), {"o117"}},
      {"a tab", avec([](auto& c) { c.onglet = "en_partie_servie"; }), {"oav", "o116"}},
      {"the whole period", avec([](auto& c) { c.periode = socle::TOUTE_LA_PERIODE; c.onglet = "annulee"; }), {"o90"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(ids(s, s.liste(c.choix)), c.ids) << c.nom;

  // The tab narrows the rows but not the counters, which follow the other filters: client c2 still
  // shows its three orders of the period, one in each of three states.
  ChoixDeLaListeDesCommandes onglet = choix();
  onglet.onglet = "servie";
  onglet.client = "c2";
  EXPECT_EQ(s.liste(onglet)["compteurs"], Json::parse(R"({"toutes":3,"a_traiter":1,"en_partie_servie":1,"servie":1,"annulee":0})"));
}

TEST(ListeDesCommandes, WritesEachRowAndGroupHeading) {
  const Societe s;
  const Json liste = s.liste(choix());
  std::vector<std::string> titres;
  for (const Json& g : liste["groupes"]) titres.push_back(g["libelle"]);
  // The litres of a group depend on its state. Partly served orders add up what is left, 17000 +
  // 1000, not the 55000 ordered, while served ones add up what was ordered, since their remainder
  // is 0.
  EXPECT_EQ(titres, (std::vector<std::string>{"À traiter · 2 bons de commande · 70\u202F000\u00A0L",
                                              "En partie servis · 2 bons de commande · 18\u202F000\u00A0L",
                                              "Servis · 1 bon de commande · 20\u202F000\u00A0L"}));
  const Json& servie = liste["groupes"][2]["lignes"][0];
  // The whole row is compared, so a key added to it has to be added here too. The day of service
  // is 05/11, that of the last living note, and not 07/11, when the cancelled one was dated. The
  // order names no carrier, so the one of its notes is shown.
  EXPECT_EQ(servie, Json::parse(R"({"rang":2,"numero":"117","jour":"02/11","client":"Total Coyah","sousClient":"Station Carrefour · Coyah",
    "quantite":"20\u202F000\u00A0L","produit":"Gasoil","transporteur":"Sow Transport",
    "bons":[{"id":"b29","numero":"KVR/26/029","sommier":"sommier 4021"},{"id":"b31","numero":"KVR/26/031","sommier":"sommier 4021"}],
    "aucun":null,"reste":"0\u00A0L","resteNul":true,"etat":{"cle":"servie","libelle":"Servi","ton":"ok","sous":"Le 05/11"}})"));
  // o116 comes second in its group because oav is more recent. Its station bears the name of the
  // client, and the line under it gives the destination and the client's kind instead. Here the
  // carrier is the order's own, its note having none.
  const Json& enPartie = liste["groupes"][1]["lignes"][1];
  EXPECT_EQ(enPartie["sousClient"], "Coyah · industriel");
  EXPECT_EQ(enPartie["transporteur"], "Bah Frères");
  EXPECT_EQ(enPartie["etat"]["sous"], "17\u202F000\u00A0L à servir");
  EXPECT_EQ(enPartie["etat"]["ton"], "al");
}

TEST(ListeDesCommandes, OffersTheValuesOfEveryOrderAndFindsAClientByItsStations) {
  // Kept by value: the list is a temporary, and a reference into it would dangle after this line.
  // The chosen month holds o90 alone, yet the choices cover both clients, both products and both
  // carriers, sorted by label.
  const Json c = Societe().liste(choix("2026-06"))["choix"];
  EXPECT_EQ(c["client"], Json::parse(R"([{"valeur":"c1","libelle":"Mines de Boké","motsCles":"Mines de Boké"},
    {"valeur":"c2","libelle":"Total Coyah","motsCles":"Station Carrefour Station Kagbelen"}])"));
  EXPECT_EQ(c["transporteur"], Json::parse(R"([{"valeur":"t2","libelle":"Bah Frères"},{"valeur":"t1","libelle":"Sow Transport"}])"));
  EXPECT_EQ(c["produit"], Json::parse(R"([{"valeur":"essence","libelle":"Essence"},{"valeur":"gasoil","libelle":"Gasoil"}])"));
}

TEST(ListeDesCommandes, FooterAndEmptyTable) {
  const Societe s;
  const Json pied = s.liste(choix())["pied"];
  // 30000 + 40000 + 20000 + 50000 + 5000 = 145000 L ordered. The order without number is counted
  // here but has no part in the range of numbers on the right.
  EXPECT_EQ(pied["gauche"], "5 bons de commande · 145\u202F000\u00A0L · essence 40\u202F000\u00A0L, gasoil 105\u202F000\u00A0L");
  EXPECT_EQ(pied["droite"], "Les trois derniers mois · n° 116 à 119");

  struct Cas {
    const char* nom;
    const char* cle;
    const char* recherche;
    Json vide;
  };
  // The offer to widen the period disappears once the whole period is shown, and the offer to
  // clear depends on the search: a client filter alone does not raise it. The phrase quotes the
  // search without its outer spaces.
  const Cas cas[] = {
      {"a search", "trois-mois", " Conakry ",
       {{"phrase", "Aucun bon de commande ne correspond à « Conakry » dans la période affichée."}, {"toutePeriode", true}, {"effacer", true}}},
      {"the whole period without search", "tout", "",
       {{"phrase", "Aucun bon de commande dans cet onglet pour la période affichée."}, {"toutePeriode", false}, {"effacer", false}}},
  };
  for (const Cas& c : cas) {
    ChoixDeLaListeDesCommandes ch = choix(c.cle);
    ch.recherche = c.recherche;
    // Made a std::string because comparing two const char* would compare addresses.
    if (std::string(c.cle) == "tout") {
      ch.periode = socle::TOUTE_LA_PERIODE;
      ch.client = "personne";
    }
    EXPECT_EQ(s.liste(ch)["vide"], c.vide) << c.nom;
  }
}

// The letter goes only together with its sign, which is why "Nord" stays whole.
TEST(SansNumeroDevant, DropsALeadingNumberSignInAnyCase) {
  EXPECT_EQ(sansNumeroDevant("n° 119"), "119");
  EXPECT_EQ(sansNumeroDevant(" N°119 "), "119");
  EXPECT_EQ(sansNumeroDevant("Nord"), "Nord");
}

}  // namespace
}  // namespace ambrelune::marketeur

namespace ambrelune::marketeur {
namespace {

TEST(ListeDesCommandesDesRangees, ComputesTheOrdersStateFromTheRowsAndNamesEachRowsOrder) {
  const Societe s;
  // The orders' rows without what the shared read adds, and their notes as rows of their own.
  Json commandes = Json::array(), bons = Json::array();
  std::map<std::string, Json> numeros;
  for (const Json& c : s.commandes) {
    // A copy, so that erasing columns leaves the fixture intact for the comparisons below.
    Json ligne = c;
    for (const char* ajoute : {"etat", "reste", "bons"}) ligne.erase(ajoute);
    commandes.push_back(ligne);
    numeros[c["id"]] = c["numero"];
    for (Json bon : c["bons"]) {
      bon["bon_commande_id"] = c["id"];
      // These quantities lead back to the states erased above. The two living notes of o117 make 2
      // x 10000 = 20000 L, all that was ordered, with the cancelled third left out. The 33000 L of
      // o116 are short of its 50000.
      bon["quantite_litres"] = c["id"] == "o117" ? 10000 : 33000;
      bons.push_back(std::move(bon));
    }
  }
  const Json aucune = Json::array();
  const Json groupes = bonsParCommande(bons);
  // The same groupes serve to compute the orders' state and to attach the notes to the rows, and
  // bons must be the array they were built from.
  const Json liste = listeDesCommandesDesRangees(
      {commandesDeLaListe(commandes, groupes), groupes, bons, s.clients, s.stations, s.transporteurs, s.destinations,
       aucune, s.sommiers, aucune, aucune},
      choix("tout"), AUJOURDHUI);
  std::map<std::string, std::string> etats;
  std::map<std::string, std::string> bonsDesLignes;
  for (const Json& groupe : liste["groupes"]) {
    for (const Json& ligne : groupe["lignes"]) {
      const Json& numero = numeros.at(ligne["id"]);
      // The order without number is skipped, as it has no digits to look for.
      if (numero.is_number()) EXPECT_NE(ligne["numero"].get<std::string>().find(numero.dump()), std::string::npos) << ligne.dump();
      etats[ligne["id"]] = ligne["etat"]["cle"];
      // Joined into one string, so that a missing, extra or misplaced note would show. An order
      // without notes stays out of the map, and reading it later gives an empty string.
      for (const Json& bon : ligne["bons"]) bonsDesLignes[ligne["id"]] += bon["numero"].get<std::string>() + " ";
    }
  }
  EXPECT_EQ(bonsDesLignes["o117"], "KVR/26/029 KVR/26/031 ") << "its living notes, in their order";
  EXPECT_EQ(bonsDesLignes["o116"], "KVR/26/028 ");
  EXPECT_EQ(bonsDesLignes["o118"], "");
  EXPECT_EQ(etats["o117"], "servie");
  EXPECT_EQ(etats["o116"], "en_partie_servie");
  EXPECT_EQ(etats["o118"], "a_traiter");
  EXPECT_EQ(etats["o90"], "annulee");
  // Without this the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(liste["aTraiter"].empty());
  for (const Json& a : liste["aTraiter"]) EXPECT_TRUE(a["id"].is_string());
}

}  // namespace
}  // namespace ambrelune::marketeur
