/*
 * Checks the screen of invoices received from suppliers: its summary tiles, its filtered and paged
 * list, the supply files offered when an invoice is entered, and the write that records one.
 * Invoices and payments first go through `facturesDuRegistre`, and the resulting register is what
 * the tiles and the list are computed from. Most tests share one register, read as of 2026-11-09,
 * and vary only the filters. Texts that hold amounts are passed through `lisible`, so the expected
 * strings can be typed with ordinary spaces.
 */
#include "marketeur/argent/ecran_des_factures_recues.h"

#include <gtest/gtest.h>

#include "marketeur/argent/factures_recues.h"
#include "marketeur/argent/gestes_factures_recues.h"
#include "socle/periodes.h"

namespace ambrelune::marketeur {
namespace {

// The figures' blanks (U+202F, U+00A0) as plain spaces.
std::string lisible(std::string texte) {
  // The lengths are in bytes: in UTF-8 the first blank takes three and the second two. Replacing
  // by `blanc.size()` removes the whole character, where a length of 1 would leave broken bytes
  // behind.
  for (const std::string_view blanc : {"\u202F", "\u00A0"}) {
    for (std::size_t ou = texte.find(blanc); ou != std::string::npos; ou = texte.find(blanc, ou))
      texte.replace(ou, blanc.size(), " ");
  }
  return texte;
}
// A value that is not a string makes `get` throw, so a null text fails the test instead of passing
// as empty.
std::string lisible(const Json& texte) { return lisible(texte.get<std::string>()); }

Json facture(const char* id, const char* emetteur, const char* numero, const char* le, std::int64_t delai,
             std::int64_t montant, const Json& plus = Json::object()) {
  Json f = {{"id", id},       {"emetteur", emetteur}, {"numero", numero},     {"objet", nullptr},
            {"datee_du", le}, {"montant", montant},   {"delai_jours", delai}, {"dossier_id", nullptr}};
  // `plus` is merged last, so its keys replace the defaults above, for example a null `objet` or
  // `dossier_id`.
  f.update(plus);
  return f;
}

Json paiement(const char* id, const char* facture, std::int64_t montant, const char* le,
              const Json& plus = Json::object()) {
  // By default a cheque that has not been cancelled, recorded at nine on the day it is dated.
  // `plus` can change the mode or add a cancellation.
  Json p = {{"id", id},
            {"facture_recue_id", facture},
            {"mode", "cheque"},
            {"cheque_numero", "0041"},
            {"montant", montant},
            {"date_paiement", le},
            {"cree_le", std::string(le) + "T09:00:00Z"},
            {"annule_le", nullptr}};
  p.update(plus);
  return p;
}

// On 2026-11-09, with a reminder of 10 days: SONAP's S-1 of file d1, late; SGP's G-1 due in 3 days; EDG's E-1
// partly paid, with a cancelled payment; the printer's I-1 dated in October and paid this month; SONAP's S-2 of
// file d1, paid in August.
const Json REGISTRE = facturesDuRegistre(
    Json::array({facture("s1", "SONAP", "S-1", "2026-09-01", 60, 5000000,
                         {{"dossier_id", "d1"}, {"objet", "Produit du bateau Sea Star, sommiers 4521 et 4522"}}),
                 facture("g1", "SGP", "G-1", "2026-11-02", 10, 2000000),
                 facture("e1", "EDG", "E-1", "2026-11-05", 30, 800000, {{"objet", "Électricité, octobre"}}),
                 facture("i1", "Imprimerie Baldé", "I-1", "2026-10-03", 0, 400000),
                 facture("s2", "SONAP", "S-2", "2026-07-01", 60, 9000000, {{"dossier_id", "d1"}})}),
    Json::array({paiement("p0", "s2", 9000000, "2026-08-20", {{"mode", "virement"}, {"banque", "BICIGUI"}}),
                 paiement("p1", "e1", 100000, "2026-11-07",
                          {{"annule_le", "2026-11-07T10:00:00Z"}, {"annule_motif", "saisi deux fois"}}),
                 paiement("p2", "e1", 300000, "2026-11-08"), paiement("p3", "i1", 400000, "2026-11-06")}));
// Ten days differs from the default of 7 that applies without settings, so a test can tell which
// of the two was used.
const Json REGLAGES = Json::array({{{"rappel_echeance_jours", 10}}});

// Without arguments the list shows the "toutes" tab for November 2026, with no search and no
// grouping. For `tout` and `parEmetteur` only the presence of the key counts; its value is not
// read.
ChoixDesFacturesRecues choix(const Json& plus = Json::object()) {
  ChoixDesFacturesRecues c;
  c.liste = {"2026-11-09", 0, "toutes", std::nullopt, socle::periodeDuMois(2026, 11), false, ""};
  if (plus.contains("onglet")) c.liste.onglet = plus["onglet"];
  if (plus.contains("tout")) c.liste.periode = socle::TOUTE_LA_PERIODE;
  if (plus.contains("parEmetteur")) c.liste.parEmetteur = true;
  if (plus.contains("recherche")) c.liste.recherche = plus["recherche"];
  if (plus.contains("dossier")) c.dossier = plus["dossier"].get<std::string>();
  if (plus.contains("facture")) c.facture = plus["facture"].get<std::string>();
  return c;
}

// Flattens the groups in screen order, so comparing the result checks both which invoices are
// shown and their order.
std::vector<std::string> numeros(const Json& ecran) {
  std::vector<std::string> n;
  for (const Json& g : ecran["groupes"]) {
    for (const Json& l : g["lignes"]) n.push_back(l["numero"]);
  }
  return n;
}

// Returns a reference into `ecran`, so the caller must keep the screen in a variable: a temporary
// would be gone before the row is read. A number that is not on the page throws, which fails the
// test.
const Json& ligne(const Json& ecran, std::string_view numero) {
  for (const Json& g : ecran["groupes"]) {
    for (const Json& l : g["lignes"]) {
      if (l["numero"] == numero) return l;
    }
  }
  throw std::out_of_range(std::string(numero));
}

TEST(ChiffresDesFacturesRecues, SpeakOfTheWholeRegister) {
  const Json chiffres = chiffresDesFacturesRecues(REGISTRE, REGLAGES, "2026-11-09");
  const Json& t = chiffres["tuiles"];
  EXPECT_EQ(t[0]["libelle"], "À payer d'ici 10 jours, au 19/11");
  // The limit is 9 + 10 = 19 November. S-1 is already late with 5 000 000 and G-1 falls due on the
  // 12th with 2 000 000; E-1, due on 5 December, is left out.
  EXPECT_EQ(lisible(t[0]["valeur"]), "7 000 000 GNF");
  EXPECT_EQ(lisible(t[0]["detail"]), "2 factures, dont 5 000 000 GNF en retard");
  EXPECT_TRUE(t[0]["alerte"].get<bool>());
  // What remains on all unpaid invoices: 5 000 000 + 2 000 000 + (800 000 − 300 000) = 7 500 000.
  // The last due date is E-1's, 5 November plus 30 days.
  EXPECT_EQ(lisible(t[1]["valeur"]), "7 500 000 GNF");
  EXPECT_EQ(t[1]["detail"], "3 factures, la dernière le 05/12/2026");
  EXPECT_EQ(t[2]["libelle"], "Payées en novembre");
  // 300 000 for E-1 and 400 000 for I-1. I-1 is dated in October, but it is the payment's date
  // that counts for this tile.
  EXPECT_EQ(lisible(t[2]["valeur"]), "700 000 GNF");  // the cancelled payment counts for nothing
  EXPECT_EQ(lisible(chiffres["pied"]["detail"]), "3 factures sur 5");
  // An issuer's name serves as both the value and the label of the choice.
  EXPECT_EQ(chiffres["emetteurs"][1], (Json{{"valeur", "SGP"}, {"libelle", "SGP"}}));
  EXPECT_EQ(chiffresDesFacturesRecues(REGISTRE, Json::array(), "2026-11-09")["rappelJours"],
            7);  // without the settings
}

TEST(PageDesFacturesRecues, CountsEachTabOverTheSupplyFilesInvoicesWhenOneIsChosen) {
  const Json ecran = pageDesFacturesRecues(REGISTRE, REGLAGES, choix(), 1);
  // S-1 dates from September and still shows in November, because an unpaid invoice stays in view
  // until it is settled. I-1 was paid this month but is dated in October, so it is absent.
  EXPECT_EQ(numeros(ecran), (std::vector<std::string>{"S-1", "G-1", "E-1"}));
  EXPECT_EQ(ecran["compteurs"], (Json{{"a_payer", 3}, {"payees", 0}, {"toutes", 3}}));
  const Json duDossier = pageDesFacturesRecues(REGISTRE, REGLAGES, choix({{"dossier", "d1"}}), 1);
  EXPECT_EQ(numeros(duDossier), std::vector<std::string>{"S-1"});  // S-2 is paid and dated before the period
  const Json toutLeDossier = pageDesFacturesRecues(REGISTRE, REGLAGES, choix({{"dossier", "d1"}, {"tout", true}}), 1);
  // Over the whole period S-2 joins S-1. I-1 is paid too, but it belongs to no supply file and is
  // not counted.
  EXPECT_EQ(toutLeDossier["compteurs"], (Json{{"a_payer", 1}, {"payees", 1}, {"toutes", 2}}));
}

TEST(PageDesFacturesRecues, RowsSayTheDueDateWhatRemainsAndThePaymentsToCancel) {
  const Json ecran = pageDesFacturesRecues(REGISTRE, REGLAGES, choix({{"tout", true}}), 1);
  const Json& s1 = ligne(ecran, "S-1");
  // 1 September plus 60 days is 31 October, which is 9 days before the day of the screen.
  EXPECT_EQ(s1["echeance"], "31/10/2026");
  EXPECT_EQ(s1["datee"], "datée du 01/09, 60 jours");
  EXPECT_EQ(s1["etat"], (Json{{"libelle", "En retard de 9 jours"}, {"ton", "er"}, {"icone", "attention"}}));
  EXPECT_EQ(s1["payer"]["titre"], "Payer la facture S-1");
  EXPECT_EQ(lisible(s1["payer"]["explication"]),
            "SONAP : il reste 5 000 000 GNF à payer. Elle se paie en une ou plusieurs fois.");
  // The amount to pay is given as a bare number, unlike the formatted texts around it.
  EXPECT_EQ(s1["payer"]["montant"], 5000000);
  // Nothing has been paid on S-1, so there is no payment to cancel.
  EXPECT_TRUE(s1["annuler"].is_null());

  const Json& e1 = ligne(ecran, "E-1");
  // 800 000 − 300 000: the cancelled 100 000 does not reduce what remains. It is listed apart,
  // with its reason, in `annules`.
  EXPECT_EQ(lisible(e1["reste"]), "reste 500 000");
  EXPECT_EQ(e1["etat"]["libelle"], "Payée en partie");
  EXPECT_EQ(lisible(e1["annules"][0]), "100 000 GNF, le 07/11 · annulé : saisi deux fois");

  const Json& i1 = ligne(ecran, "I-1");
  EXPECT_TRUE(i1["payee"].get<bool>());
  EXPECT_EQ(i1["etat"]["libelle"], "Payée le 06/11");
  EXPECT_EQ(i1["moyen"], "chèque n° 0041");
  // Once an invoice is paid in full there is nothing left to pay, and the row offers only to
  // cancel the payment, p3, that settled it.
  EXPECT_TRUE(i1["payer"].is_null());
  EXPECT_EQ(i1["annuler"]["id"], "p3");
  EXPECT_EQ(lisible(i1["annuler"]["titre"]), "Annuler le paiement de 400 000 GNF ?");
  EXPECT_EQ(numeros(pageDesFacturesRecues(REGISTRE, REGLAGES, choix({{"tout", true}, {"onglet", "payees"}}), 1)),
            (std::vector<std::string>{"I-1", "S-2"}));
}

TEST(PageDesFacturesRecues, KeepsAnObjectsEndingOfSommiersApart) {
  struct Cas {
    const char* objet;
    Json attendu;  // {objet, sommiers}
  };
  // The ending is split off only when the word "sommier" or "sommiers" is followed by numbers up
  // to the end. The text before it keeps its comma and space, and the word keeps its capital. A
  // "du" between the numbers, a missing number or a longer look-alike word leaves the object
  // whole.
  const Cas cas[] = {
      {"Produit, sommiers 4521 et 4522",
       {{"objet", "Produit, "}, {"sommiers", {{"mot", "sommiers"}, {"numeros", {"4521", "4522"}}}}}},
      {"Sommier 12", {{"objet", ""}, {"sommiers", {{"mot", "Sommier"}, {"numeros", {"12"}}}}}},
      {"Produit du sommier 12 et du 13", {{"objet", "Produit du sommier 12 et du 13"}, {"sommiers", nullptr}}},
      {"Les sommiers", {{"objet", "Les sommiers"}, {"sommiers", nullptr}}},
      {"Gommier 12", {{"objet", "Gommier 12"}, {"sommiers", nullptr}}},
  };
  for (const Cas& c : cas) {
    // Names the object in the failure message, since the checks below are the same for each case.
    SCOPED_TRACE(c.objet);
    const Json registre = facturesDuRegistre(
        Json::array({facture("x", "SGP", "X", "2026-11-02", 10, 1, {{"objet", c.objet}})}), Json::array());
    const Json ecran = pageDesFacturesRecues(registre, REGLAGES, choix(), 1);
    const Json& l = ligne(ecran, "X");
    // Puts the two fields side by side in one object, so a failure prints both the text kept and
    // the numbers split off.
    EXPECT_EQ((Json{{"objet", l["objet"]}, {"sommiers", l["sommiers"]}}), c.attendu);
  }
}

TEST(PageDesFacturesRecues, APageKeepsTheHeadingAndTotalOfEachOfItsGroups) {
  Json factures = Json::array();
  // 55 invoices from SGP and then 5 from EDG. With 50 rows a page, SGP's group is cut after its
  // fiftieth row and both groups meet on page 2.
  for (int n = 0; n < 60; ++n) {
    const std::string numero = std::to_string(100 + n);
    factures.push_back(facture("", n < 55 ? "SGP" : "EDG", numero.c_str(), "2026-11-03", 90, 1000));
  }
  const Json deuxieme =
      pageDesFacturesRecues(facturesDuRegistre(factures, Json::array()), REGLAGES, choix({{"parEmetteur", true}}), 2);
  EXPECT_EQ(deuxieme["nombre"], 60);
  EXPECT_EQ(deuxieme["pages"], 2);
  // An assertion that stops the test, because the lines below index both groups.
  ASSERT_EQ(deuxieme["groupes"].size(), 2u);
  EXPECT_EQ(deuxieme["groupes"][0]["titre"], "SGP · 55 factures");
  // 55 × 1000: heading and total cover the whole group, although just 5 of its rows are on this
  // page.
  EXPECT_EQ(lisible(deuxieme["groupes"][0]["total"]), "55 000");
  EXPECT_EQ(deuxieme["groupes"][0]["lignes"].size(), 5u);
  EXPECT_EQ(deuxieme["groupes"][1]["titre"], "EDG · 5 factures");
}

TEST(PageDesFacturesRecues, AnEmptyListSaysWhatWidensItAndAnAskedInvoiceGivesItsNumber) {
  const Json ecran =
      pageDesFacturesRecues(REGISTRE, Json::array(), choix({{"recherche", "zzz"}, {"facture", "e1"}}), 1);
  // The flags tell which ways out to offer. The period can be widened because it is November
  // alone, and the filters can be cleared because a search is set.
  EXPECT_EQ(ecran["vide"], (Json{{"phrase", "Aucune facture ne correspond à ces filtres dans la période affichée."},
                                 {"toutePeriode", true},
                                 {"effacer", true},
                                 {"payees", true}}));
  EXPECT_TRUE(ecran["groupes"].empty());
  // The number of the invoice asked for is found even though the search hides that invoice from
  // the list.
  EXPECT_EQ(ecran["numeroDemande"], "E-1");
  EXPECT_TRUE(pageDesFacturesRecues(REGISTRE, REGLAGES, choix(), 1)["vide"].is_null());
}

TEST(DossiersDeLaFactureRecue, ExpectTheLitresReceivedAtTheDepotExitPrice) {
  // One supply file for each case: litres and a price, litres without a price, and a price without
  // litres.
  const Json dossiers = Json::array(
      {{{"dossier", {{"id", "d1"}}}, {"produit", {{"id", "gasoil"}}}, {"nom", "Gasoil, Sea Star"}, {"recu", 1000}},
       {{"dossier", {{"id", "d2"}}}, {"produit", {{"id", "essence"}}}, {"nom", "Essence"}, {"recu", 1000}},
       {{"dossier", {{"id", "d3"}}}, {"produit", {{"id", "gasoil"}}}, {"nom", "Gasoil"}, {"recu", 0}}});
  const Json choix = dossiersDeLaFactureRecue(dossiers, {{"gasoil", 1050000}, {"essence", nullptr}});
  // 1000 L × 1050000 hundredths is 10 500 000 GNF. Without a price or without litres the expected
  // amount is null rather than 0, so an unknown amount is not shown as a free delivery.
  EXPECT_EQ(choix, (Json::array({{{"valeur", "d1"}, {"libelle", "Gasoil, Sea Star"}, {"attendu", 10500000}},
                                 {{"valeur", "d2"}, {"libelle", "Essence"}, {"attendu", nullptr}},
                                 {{"valeur", "d3"}, {"libelle", "Gasoil"}, {"attendu", nullptr}}})));
  // A null list of files gives an empty list of choices.
  EXPECT_EQ(dossiersDeLaFactureRecue(nullptr, Json::object()), Json::array());
}

TEST(LotEnregistrerFactureRecue, WritesTheIssuerAsTheRegisterReadsItAndTrimsTheTexts) {
  const socle::ContexteEcriture contexte{"a1", std::string("u"), std::nullopt, true, "2026-11-09T10:00:00Z"};
  // The issuer is in small letters with blanks around it, the number has blanks too, and the
  // object is made of blanks only.
  const Json saisie = {{"emetteur", " sonap "}, {"numero", " S-9 "}, {"objet", "  "},     {"datee_du", "2026-11-02"},
                       {"montant", 1500000},    {"delai_jours", 60}, {"dossier_id", "d1"}};
  // The issuer is trimmed and put in capitals, so " sonap " is stored as the SONAP of the other
  // invoices and is not taken for a second issuer. The blank object becomes null. The subscriber
  // and the creation time come from the context, not from what was typed.
  EXPECT_EQ(lotEnregistrerFactureRecue(saisie, contexte, "f"),
            (std::vector<socle::Ecriture>{{"factures_recues",
                                           "PUT",
                                           "f",
                                           {{"abonne_id", "a1"},
                                            {"emetteur", "SONAP"},
                                            {"numero", "S-9"},
                                            {"objet", nullptr},
                                            {"datee_du", "2026-11-02"},
                                            {"montant", 1500000},
                                            {"delai_jours", 60},
                                            {"dossier_id", "d1"},
                                            {"cree_le", "2026-11-09T10:00:00Z"}}}}));
}

}  // namespace
}  // namespace ambrelune::marketeur
