/*
 * Checks the delivery-note list from the filtered rows down to the text of each line, mostly on
 * one small set of notes and a fixed day. listeDesBons takes the notes and the user's choices and
 * answers with row indexes, tab counts, figures, filter values, a footer and a reason when empty.
 * pageDeLaListeDesBons then cuts one page out of that answer, so it needs the same notes in the
 * same order. The last tests cover the to-do lines, the invoices still to check and the row texts,
 * which do not go through the list.
 */
#include "marketeur/bons/liste_des_bons.h"

#include <gtest/gtest.h>

#include "marketeur/bons/etapes_bon.h"
#include "marketeur/bons/etat_bon.h"
#include "marketeur/lignes_de_test.h"

namespace ambrelune::marketeur {
namespace {

// Every test passes this day in, so periods and day counts do not depend on the clock.
constexpr const char* AUJOURDHUI = "2026-11-20";
// No search texts kept: the list makes each note's own.
const Json AUCUN_TEXTE = Json::array();

// A note as the shared read gives it: its row with its full number.
Json bonVu(const char* colonnes) {
  Json b = essai::bon(colonnes);
  // The number is not padded here: note 39 reads KVR/26/39, which is the form the searches below
  // look for.
  b["numeroComplet"] = b["numero"].is_null() ? "numéro à venir" : "KVR/26/" + std::to_string(b["numero"].get<int>());
  return b;
}

// Six notes of the autumn, the latest first as the shared read orders them; the last one was prepared on a
// phone and has no number yet.
Json societe() {
  // The totals further down come from these rows. Over the three months b40, b39, b37 and bt make
  // 30 000 + 20 000 + 25 000 + 5 000 = 80 000 L; b38 is cancelled and its 10 000 L stay out. The
  // two May notes, 33 000 L each, lie outside that period and serve the searches that find
  // something only elsewhere.
  return Json::array({
      bonVu(R"({"id":"b40","numero":40,"annee":2026,"date_bon":"2026-11-18","client_id":"c1","client_nom":"Établissements Diallo",
               "station_nom":"Station Kaloum","produit_id":"essence","destination_id":"d1","destination_nom":"Kindia",
               "transporteur_id":"t1","transporteur_nom":"Sow Transport","quantite_litres":30000,"imprime_le":"2026-11-18T08:00:00Z"})"),
      bonVu(R"({"id":"b39","numero":39,"annee":2026,"date_bon":"2026-11-10","client_id":"c2","client_nom":"Total Coyah",
               "produit_id":"gasoil","destination_id":"d2","destination_nom":"Coyah","quantite_litres":20000,
               "imprime_le":"2026-11-10T08:00:00Z","charge_le":"2026-11-10T09:00:00Z","livre_signe_le":"2026-11-11T09:00:00Z",
               "contre_plein_litres":150})"),
      bonVu(R"({"id":"b38","numero":38,"annee":2026,"date_bon":"2026-11-02","client_id":"c1","client_nom":"Établissements Diallo",
               "produit_id":"gasoil","destination_id":"d1","destination_nom":"Kindia","transporteur_id":"t2","transporteur_nom":"Bah Frères",
               "quantite_litres":10000,"imprime_le":"2026-11-02T08:00:00Z","annule_le":"2026-11-03T08:00:00Z"})"),
      bonVu(R"({"id":"b37","numero":37,"annee":2026,"date_bon":"2026-10-05","client_id":"c2","client_nom":"Total Coyah",
               "produit_id":"essence","destination_id":"d2","destination_nom":"Coyah","quantite_litres":25000,
               "imprime_le":"2026-10-05T08:00:00Z","livre_signe_le":"2026-10-06T08:00:00Z","retour_recu_le":"2026-10-09T08:00:00Z"})"),
      bonVu(R"({"id":"b12","numero":12,"annee":2026,"date_bon":"2026-05-04","client_id":"c3","client_nom":"Mines de Boké",
               "produit_id":"gasoil","destination_id":"d3","destination_nom":"Boké","quantite_litres":33000})"),
      bonVu(R"({"id":"b11","numero":11,"annee":2026,"date_bon":"2026-05-02","client_id":"c3","client_nom":"Mines de Boké",
               "produit_id":"gasoil","destination_id":"d3","destination_nom":"Boké","quantite_litres":33000})"),
      bonVu(R"({"id":"bt","date_bon":"2026-11-19","client_id":"c2","client_nom":"Total Coyah","produit_id":"gasoil",
               "destination_id":"d2","destination_nom":"Coyah","quantite_litres":5000})"),
  });
}

// Only the period is set; the tab, the search and the filters keep their defaults, which hold
// nothing back. The key must be one that periodeDepuisCle can read, since its result is
// dereferenced unchecked.
ChoixDeLaListeDesBons choix(const char* cle = "trois-mois") {
  ChoixDeLaListeDesBons c;
  c.periode = *socle::periodeDepuisCle(cle, AUJOURDHUI);
  return c;
}

// The list answers with positions in bons, not with the notes themselves, so the ids are looked up
// in the very array that was given to it.
std::vector<std::string> ids(const Json& bons, const Json& liste) {
  std::vector<std::string> resultat;
  for (const Json& rang : liste.at("rangs")) resultat.push_back(bons.at(rang.get<std::size_t>()).at("id"));
  return resultat;
}

TEST(ListeDesBons, KeepsTheRowsOfThePeriodByTabSearchAndFiltersInReadingOrderOrReversed) {
  const Json bons = societe();
  struct Cas {
    const char* nom;
    ChoixDeLaListeDesBons choix;
    std::vector<std::string> rangs;
  };
  // Starts from a fresh default choice at each call, so a case differs from the plain list by its
  // one change.
  auto avec = [](auto modifier) {
    ChoixDeLaListeDesBons c = choix();
    modifier(c);
    return c;
  };
  // Rows keep the order they were given in: bt is dated 19 November, later than b40, yet stays
  // last, and ancien simply reverses the whole. b40 is printed but not loaded, so it still counts
  // as in preparation. The search ignores outer blanks, accents and capitals.
  const Cas cas[] = {
      {"the period, the phone-prepared note last", choix(), {"b40", "b39", "b38", "b37", "bt"}},
      {"the oldest first puts the phone-prepared note first", avec([](auto& c) { c.ancien = true; }), {"bt", "b37", "b38", "b39", "b40"}},
      {"a tab", avec([](auto& c) { c.onglet = "en_preparation"; }), {"b40", "bt"}},
      {"a printed note awaits its return", avec([](auto& c) { c.onglet = "retour_attendu"; }), {"b39"}},
      {"a client filter", avec([](auto& c) { c.client = "c1"; }), {"b40", "b38"}},
      {"a carrier filter", avec([](auto& c) { c.transporteur = "t2"; }), {"b38"}},
      {"a search without accents nor capitals", avec([](auto& c) { c.recherche = "  etablissements "; }), {"b40", "b38"}},
      {"a search in the station", avec([](auto& c) { c.recherche = "kaloum"; }), {"b40"}},
      {"a search in the full number", avec([](auto& c) { c.recherche = "26/39"; }), {"b39"}},
      {"a search of what is not numbered", avec([](auto& c) { c.recherche = "à venir"; }), {"bt"}},
  };
  // Each note's text made here, or kept from an earlier keystroke: the same rows.
  const Json textes = textesDeRechercheDesBons(bons);
  for (const Cas& c : cas) {
    EXPECT_EQ(ids(bons, listeDesBons(bons, AUCUN_TEXTE, Json::array(), c.choix, AUJOURDHUI)), c.rangs) << c.nom;
    EXPECT_EQ(ids(bons, listeDesBons(bons, textes, Json::array(), c.choix, AUJOURDHUI)), c.rangs) << c.nom;
  }
  // Search texts go with the notes by position, so a single text for several notes is refused; an
  // empty array is accepted and means that the list makes them itself.
  ChoixDeLaListeDesBons cherche = choix();
  cherche.recherche = "kaloum";
  EXPECT_THROW(listeDesBons(bons, Json::array({"kaloum"}), Json::array(), cherche, AUJOURDHUI), std::invalid_argument);
}

TEST(ListeDesBons, CountsEachTabOverThePeriodTheSearchAndTheFiltersWhateverTheTabShown) {
  // In the period, gasoil leaves b39, b38 and bt, hence 3 under tous, the cancelled b38 included.
  // The tab chosen here would show one row, and the counts must not shrink to it.
  ChoixDeLaListeDesBons c = choix();
  c.onglet = "annules";
  c.produit = "gasoil";
  const Json liste = listeDesBons(societe(), AUCUN_TEXTE, Json::array(), c, AUJOURDHUI);
  EXPECT_EQ(liste["compteurs"], Json::parse(R"({"tous":3,"en_preparation":1,"en_route":0,"retour_attendu":1,"retour_recu":0,"annules":1})"));
}

TEST(ListeDesBons, SaysWhyTheTableIsEmptyInItsOrder) {
  struct Cas {
    const char* nom;
    Json bons;
    const char* recherche;
    const char* onglet;
    const char* phrase;
    bool toutePeriode;
  };
  // The causes are tried from the widest to the narrowest: no note, then a search that matches
  // only outside the period, then one that matches nowhere, then an empty tab. toutePeriode is
  // true only where widening the period would bring rows back. Here boke finds the two May notes
  // in spite of the accent in Boké, and Conakry is quoted as it was typed.
  const Cas cas[] = {
      {"no note at all", Json::array(), "", "tous", "Aucun bon de livraison pour le moment : il se crée depuis un bon de commande.", false},
      {"a search found only outside the period", societe(), "boke", "tous",
       "Aucun bon de livraison ne correspond dans la période affichée ; 2 bons de livraison trouvés hors de la période affichée.", true},
      {"a search found nowhere", societe(), "Conakry", "tous", "Aucun bon de livraison ne correspond à « Conakry ».", false},
      {"an empty tab", societe(), "", "en_route", "Aucun bon de livraison dans cet onglet pour la période affichée.", false},
  };
  for (const Cas& c : cas) {
    ChoixDeLaListeDesBons ch = choix();
    ch.recherche = c.recherche;
    ch.onglet = c.onglet;
    const Json liste = listeDesBons(c.bons, AUCUN_TEXTE, Json::array(), ch, AUJOURDHUI);
    EXPECT_EQ(liste["vide"]["phrase"], c.phrase) << c.nom;
    EXPECT_EQ(liste["vide"]["toutePeriode"], c.toutePeriode) << c.nom;
  }
  // Only b12 carries 26/12, so the sentence takes its singular form.
  ChoixDeLaListeDesBons seul = choix();
  seul.recherche = "26/12";
  EXPECT_EQ(listeDesBons(societe(), AUCUN_TEXTE, Json::array(), seul, AUJOURDHUI)["vide"]["phrase"],
            "Aucun bon de livraison ne correspond dans la période affichée ; 1 bon de livraison trouvé hors de la période affichée.");
}

TEST(ListeDesBons, FiguresFollowThePeriodAloneAndSayHowLongItRuns) {
  // This search, client and tab together leave no row in the period, yet the figures must equal
  // those of the plain list.
  ChoixDeLaListeDesBons cherche = choix();
  cherche.recherche = "boke";
  cherche.client = "c3";
  cherche.onglet = "annules";
  EXPECT_EQ(listeDesBons(societe(), AUCUN_TEXTE, Json::array(), cherche, AUJOURDHUI)["chiffres"],
            listeDesBons(societe(), AUCUN_TEXTE, Json::array(), choix(), AUJOURDHUI)["chiffres"]);

  const Json chiffres = listeDesBons(societe(), AUCUN_TEXTE, Json::array(), choix(), AUJOURDHUI)["chiffres"];
  // Delivered and signed are b39 and b37, 20 000 + 25 000 = 45 000 L. b37 already has its return,
  // so b39 alone is awaited: signed on 11 November, it has waited 9 days on the 20th. The issued
  // count of 4 includes bt, which has no number yet, and leaves out the cancelled b38.
  EXPECT_EQ(chiffres, Json::parse(R"([
    {"libelle":"Bons de livraison émis","valeur":"4","detail":"80\u202F000\u00A0L sur trois mois"},
    {"libelle":"Livrés et signés","valeur":"2","detail":"45\u202F000\u00A0L arrivés à destination"},
    {"libelle":"Bons de retour attendus","valeur":"1","detail":"Le KVR/26/39, depuis 9 jours"},
    {"libelle":"Contre-pleins","valeur":"150\u00A0L","detail":"1 bon de livraison, à la charge du chauffeur"}])"));

  struct Cas {
    const char* cle;
    const char* detail;
  };
  // The wording follows the kind of period: the current month, a past month, a year or everything.
  // November holds 30 000 + 20 000 + 5 000 = 55 000 L, and the two May notes raise 80 000 to 146
  // 000 L for the year.
  const Cas durees[] = {{"2026-11", "55\u202F000\u00A0L ce mois-ci"}, {"2026-10", "25\u202F000\u00A0L sur le mois"},
                        {"2026", "146\u202F000\u00A0L sur l'année"}, {"tout", "146\u202F000\u00A0L depuis le début"}};
  for (const Cas& c : durees) EXPECT_EQ(listeDesBons(societe(), AUCUN_TEXTE, Json::array(), choix(c.cle), AUJOURDHUI)["chiffres"][0]["detail"], c.detail) << c.cle;

  // October holds only b37, whose return has come in and which has no counter-fill, so both
  // figures fall back to their sentence for nothing.
  const Json octobre = listeDesBons(societe(), AUCUN_TEXTE, Json::array(), choix("2026-10"), AUJOURDHUI)["chiffres"];
  EXPECT_EQ(octobre[2]["detail"], "Aucun bon de livraison en attente");
  EXPECT_EQ(octobre[3]["detail"], "Aucun contre-plein");
}

TEST(ListeDesBons, OffersTheValuesMetInThePeriodInFrenchOrder) {
  const Json produits = Json::parse(R"([{"id":"gasoil","nom":"Gasoil"},{"id":"essence","nom":"Essence"}])");
  // Values come from the rows of the period, so c3, met only in May, is not offered. t2 is offered
  // although its one note is cancelled.
  const Json choixDuFiltre = listeDesBons(societe(), AUCUN_TEXTE, produits, choix(), AUJOURDHUI)["choix"];
  // Sorting by bytes would put É after T; French order treats it as an E and places Établissements
  // before Total.
  EXPECT_EQ(choixDuFiltre["client"], Json::parse(R"([{"valeur":"c1","libelle":"Établissements Diallo"},{"valeur":"c2","libelle":"Total Coyah"}])"));
  EXPECT_EQ(choixDuFiltre["transporteur"], Json::parse(R"([{"valeur":"t2","libelle":"Bah Frères"},{"valeur":"t1","libelle":"Sow Transport"}])"));
  // The products are given with gasoil first, so this order shows that the labels are sorted.
  EXPECT_EQ(choixDuFiltre["produit"], Json::parse(R"([{"valeur":"essence","libelle":"Essence"},{"valeur":"gasoil","libelle":"Gasoil"}])"));
  EXPECT_EQ(choixDuFiltre["destination"].size(), 2u);
}

TEST(ListeDesBons, FooterCountsTheRowsOfEveryPageAndSaysTheRunOfThePeriod) {
  const Json pied = listeDesBons(societe(), AUCUN_TEXTE, Json::array(), choix(), AUJOURDHUI)["pied"];
  // The row count and the litres do not cover the same notes: the cancelled b38 is one of the 5
  // rows but adds no litres. Essence is 30 000 + 25 000, gasoil 20 000 + 5 000.
  EXPECT_EQ(pied["gauche"], "5 bons de livraison · 80\u202F000\u00A0L · essence 55\u202F000\u00A0L, gasoil 25\u202F000\u00A0L");
  // The cancelled 38 still holds its place in the run, which is why 037 to 040 has no gap; bt has
  // no number and does not count.
  EXPECT_EQ(pied["droite"], "Les trois derniers mois · numéros 037 à 040, sans trou");
}

TEST(PageDeLaListeDesBons, GivesOnePageOfTheKeptRowsWithTheirLinesAndKeepsThePageWithinTheList) {
  Json bons = Json::array();
  // Counts down so that the latest note comes first, as in the shared read.
  for (int numero = 120; numero >= 1; --numero) {
    Json b = bonVu(R"({"annee":2026,"date_bon":"2026-11-18","client_id":"c1","client_nom":"Total Coyah",
                      "produit_id":"gasoil","destination_id":"d2","destination_nom":"Coyah","quantite_litres":1000})");
    // The id and the number are set after bonVu, so numeroComplet stays at its text for an
    // unnumbered note; nothing here searches on it.
    b["id"] = "b" + std::to_string(numero);
    b["numero"] = numero;
    bons.push_back(std::move(b));
  }
  struct Cas {
    std::int64_t demandee, page;
    std::size_t lignes;
    const char* premier;
  };
  // With 50 rows a page, 120 notes make 50 + 50 + 20. Page 2 starts after b120 to b71, so at b70.
  // A request past the end gives the last page, and 0 gives the first.
  const Cas cas[] = {{1, 1, 50, "b120"}, {2, 2, 50, "b70"}, {3, 3, 20, "b20"}, {9, 3, 20, "b20"}, {0, 1, 50, "b120"}};
  // The list is worked out once and each page is cut from it, so turning a page does not filter
  // again.
  const Json liste = listeDesBons(bons, AUCUN_TEXTE, Json::array(), choix(), AUJOURDHUI);
  for (const Cas& c : cas) {
    const Json page = pageDeLaListeDesBons(liste, bons, Json::array(), Json::array(), Json::array(), AUJOURDHUI, c.demandee);
    EXPECT_EQ(page["page"], c.page) << c.demandee;
    EXPECT_EQ(page["pages"], 3);
    EXPECT_EQ(page["total"], 120);
    // Stops the test on a wrong size, because the first note of the page is read just below.
    ASSERT_EQ(page["bons"].size(), c.lignes) << c.demandee;
    EXPECT_EQ(page["lignes"].size(), c.lignes);
    EXPECT_EQ(page["bons"][0]["id"], c.premier);
    EXPECT_EQ(page["compteurs"]["tous"], 120);
    // The indexes of all kept rows serve to cut the page and are not passed on; the counts are.
    EXPECT_FALSE(page.contains("rangs"));
  }
  const Json aucun = listeDesBons(Json::array(), AUCUN_TEXTE, Json::array(), choix(), AUJOURDHUI);
  // An empty list still has one page, so page 4 comes back as page 1 of 1.
  const Json vide = pageDeLaListeDesBons(aucun, Json::array(), Json::array(), Json::array(), Json::array(), AUJOURDHUI, 4);
  EXPECT_EQ(vide["page"], 1);
  EXPECT_EQ(vide["pages"], 1);
  EXPECT_TRUE(vide["bons"].empty());
}

TEST(ATraiterDesBons, SaysWhatWaitsOverAllTimeWithWhereToGo) {
  const Json commandes = Json::parse(R"([{"id":"o1","numero":null,"etat":"a_traiter"},{"id":"o2","numero":7,"etat":"servie"}])");
  // r30 already has its return and drops out. The others are given with 102 first, while the
  // sentence lists their numbers in ascending order.
  const Json bons = Json::array({
      essai::bon(R"({"id":"r102","numero":102,"annee":2026,"livre_signe_le":"2026-11-01T08:00:00Z"})"),
      essai::bon(R"({"id":"r29","numero":29,"annee":2026,"livre_signe_le":"2026-11-01T08:00:00Z"})"),
      essai::bon(R"({"id":"r31","numero":31,"annee":2026,"livre_signe_le":"2026-11-01T08:00:00Z"})"),
      essai::bon(R"({"id":"r30","numero":30,"annee":2026,"livre_signe_le":"2026-11-01T08:00:00Z","retour_recu_le":"2026-11-05T08:00:00Z"})"),
  });
  const Json alertes = Json::parse(R"([{"nature":"ecart_sommier"},{"nature":"sommier_bas"},{"nature":"ecart_sommier"}])");
  // One order alone is named and opened by its id, even without a number; several notes lead to
  // their list instead. Only the ecart_sommier alerts are counted, so sommier_bas adds nothing,
  // and the invoices come in as a ready count.
  EXPECT_EQ(aTraiterDesBons(commandes, bons, alertes, 2), Json::parse(R"([
    {"texte":"1 bon de commande à traiter, numéro à venir","vers":{"ecran":"commande","id":"o1"}},
    {"texte":"3 bons de livraison à retourner, n° 029, 031, 102","vers":{"ecran":"bons"}},
    {"texte":"2 écarts de sommier","vers":{"ecran":"situationSgp"}},
    {"texte":"2 factures de transporteurs à contrôler","vers":{"ecran":"facturesTransport"}}])"));

  // The reverse case: a partly served order still counts as to be handled, so two orders lead to
  // the list of orders, and a single note now opens by its id.
  const Json uneDeChaque = aTraiterDesBons(Json::parse(R"([{"id":"o1","numero":118,"etat":"en_partie_servie"},{"id":"o2","numero":119,"etat":"a_traiter"}])"),
                                           Json::array({bons[1]}), Json::parse(R"([{"nature":"ecart_sommier"}])"),
                                           1);
  EXPECT_EQ(uneDeChaque, Json::parse(R"([
    {"texte":"2 bons de commande à traiter","vers":{"ecran":"commandes"}},
    {"texte":"1 bon de livraison à retourner, n° 029","vers":{"ecran":"bon","id":"r29"}},
    {"texte":"1 écart de sommier","vers":{"ecran":"situationSgp"}},
    {"texte":"1 facture de transporteur à contrôler","vers":{"ecran":"facturesTransport"}}])"));
  // A subject with nothing waiting gives no line, rather than a line with 0.
  EXPECT_EQ(aTraiterDesBons(Json::array(), Json::array(), Json::array(), 0), Json::array());
}

TEST(FacturesNiControleesNiPayees, LeavesOutTheCheckedAndThoseWithALivingPayment) {
  // f1 has neither a check nor a payment, and the payment of f4 is cancelled, so these two remain.
  // A missing controlee_le, as on f3 and f4, reads as not checked.
  const Json factures = Json::parse(R"([{"id":"f1","controlee_le":null},{"id":"f2","controlee_le":"2026-11-02"},{"id":"f3"},{"id":"f4"}])");
  const Json paiements = Json::parse(R"([{"facture_transporteur_id":"f3","annule_le":null},{"facture_transporteur_id":"f4","annule_le":"2026-11-03"}])");
  EXPECT_EQ(facturesNiControleesNiPayees(factures, paiements), 2);
}

TEST(LignesDeLaListeDesBons, WriteTheSommierTheCounterFillAndTheDaysSinceDelivery) {
  const Json sommiers = Json::parse(R"([{"id":"s1","code":"4021","solde":0},{"id":"s2","code":"4022","solde":500}])");
  // The three notes cover this year and last year, a used-up sommier and one with a balance, and a
  // note with neither sommier nor tariff.
  const Json bons = Json::array({
      essai::bon(R"({"date_bon":"2026-11-10","sommier_id":"s1","tarif_destination":9023,"quantite_litres":20000,"produit_id":"gasoil",
                    "contre_plein_litres":150,"imprime_le":"2026-11-10T08:00:00Z","livre_signe_le":"2026-11-11T09:00:00Z"})"),
      essai::bon(R"({"date_bon":"2025-12-30","sommier_id":"s2","tarif_destination":55000,"quantite_litres":5000,"produit_id":"essence"})"),
      essai::bon(R"({"date_bon":"2026-11-19","quantite_litres":5000,"produit_id":"gasoil"})"),
  });
  Json lignes = lignesDeLaListeDesBons(bons, sommiers, Json::array(), AUJOURDHUI, 30);
  // Each row's state as its card shows it: the steps done and the pill, late past the threshold.
  EXPECT_EQ(lignes[0]["pastille"]["libelle"], "Retour attendu");
  // The same note signed 9 days ago is within a threshold of 30 days and late with one of 7.
  EXPECT_EQ(lignesDeLaListeDesBons(bons, sommiers, Json::array(), AUJOURDHUI, 7)[0]["pastille"]["libelle"], "Retour en retard");
  // The steps and the pill are checked against the functions that make them, then removed, so that
  // the comparison below holds only the written texts.
  for (std::size_t i = 0; i < bons.size(); ++i) {
    EXPECT_EQ(lignes[i]["fait"], avancement(bons[i])) << i;
    EXPECT_EQ(lignes[i]["pastille"], enJson(pastilleDuBon(bons[i], Retard{AUJOURDHUI, 30}))) << i;
    lignes[i].erase("fait");
    lignes[i].erase("pastille");
  }
  // The tariff is kept in hundredths: 9023 is written 90,23 and 55000 is written 550, without
  // decimals. The year appears only on a date outside the current one. A sommier with a balance of
  // 0 is marked as used up, and a note without one reads à choisir.
  EXPECT_EQ(lignes, Json::parse(R"([
    {"date":"10/11","tarif":"tarif 90,23","quantite":"20\u202F000\u00A0L","produit":"Gasoil","contrePlein":"Contre-plein de 150\u00A0L",
     "sommier":"4021","epuise":true,"suite":"9 jours","aCompleter":false},
    {"date":"30/12/2025","tarif":"tarif 550","quantite":"5\u202F000\u00A0L","produit":"Essence","contrePlein":null,
     "sommier":"4022","epuise":false,"suite":null,"aCompleter":true},
    {"date":"19/11","tarif":"tarif 0","quantite":"5\u202F000\u00A0L","produit":"Gasoil","contrePlein":null,
     "sommier":"à choisir","epuise":false,"suite":null,"aCompleter":true}])"));
}

}  // namespace
}  // namespace ambrelune::marketeur
