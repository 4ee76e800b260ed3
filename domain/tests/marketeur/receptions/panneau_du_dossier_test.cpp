/*
 * Checks the side panel that `panneauDuDossier` gives for one file among the other files of the
 * list. The state of the file chooses the content: the supplier's invoice once the stock is
 * received, a warning when its ship is awaited and the product is low, and otherwise the other
 * open files. Views are built by hand in the shape the panel reads, and small helpers flatten its
 * lines and links into strings. The settings passed are the payments, the price if known, the
 * number of days an arrival stays recent, and the day.
 */
#include "marketeur/receptions/panneau_du_dossier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "socle/texte_plat.h"

namespace ambrelune::marketeur {
namespace {

// The expected delays count from this day: the ship of 2 November is 7 days old, and an invoice
// due on 12 November has 3 days left.
const std::string AUJOURDHUI = "2026-11-09";

// A file as `dossiersVus` gives it, with what the panel reads of it.
Json vuDuPanneau(const std::string& id, const std::string& etat, const Json& changes = Json::object()) {
  // The defaults describe a file with a claim of 300 t, no validation, no ship and no invoice, so
  // a test states only what differs.
  Json vu = {{"dossier", {{"id", id}, {"pretention_tonnes", 300}, {"validee_tonnes", nullptr}}},
             {"produit", {{"id", "gasoil"}, {"nom", "Gasoil"}, {"litres_par_tonne", 1148}}},
             {"nom", "Dossier " + id},
             {"receptions", Json::array()},
             {"sommiers", Json::array()},
             {"solde", 0},
             {"recu", 0},
             {"etat", etat},
             {"enEcart", nullptr},
             {"produitBas", false},
             {"facture", nullptr},
             {"factures", Json::array()}};
  // The merge is shallow: changing one field of `dossier` means giving the whole object again, id
  // and claim included.
  vu.update(changes);
  return vu;
}

// The row is never closed, so even one with a balance of 0 still belongs to the file's stock.
Json sommierDuPanneau(const std::string& code, std::int64_t solde, const std::string& ouvertLe) {
  return {{"code", code}, {"solde", solde}, {"ferme_le", nullptr}, {"ouvert_le", ouvertLe}};
}

// Dated 2 November with a delay of 10 days, hence due on 12 November. `numero` may be null, which
// the panel words as not entered yet.
Json facture(const std::string& id, const Json& numero, std::int64_t montant) {
  return {{"id", id},           {"emetteur", "SONAP"},      {"numero", numero},
          {"montant", montant}, {"datee_du", "2026-11-02"}, {"delai_jours", 10}};
}

// The id joins the invoice and the day, so two payments of one invoice need different days to stay
// distinct. A null `annule_le` marks a payment that still counts.
Json paiement(const std::string& facture, std::int64_t montant, const std::string& le) {
  return {{"id", facture + le},
          {"facture_recue_id", facture},
          {"montant", montant},
          {"date_paiement", le},
          {"annule_le", nullptr}};
}

std::vector<std::string> lignesDuPanneau(const Json& panneau) {
  std::vector<std::string> lignes;
  for (const Json& l : panneau.at("lignes")) {
    // The sub-label is put in brackets only when it is not null, so the lines with and without one
    // stay distinguishable in the expected text.
    lignes.push_back(textePlat(l.at("libelle").get<std::string>() +
                               (l.at("sous").is_null() ? "" : " (" + l.at("sous").get<std::string>() + ")") + " = " +
                               l.at("valeur").get<std::string>()));
  }
  return lignes;
}

// Both the target screen and the id are kept, so a link with the right text to the wrong file
// fails.
std::vector<std::string> liensDuPanneau(const Json& panneau) {
  std::vector<std::string> liens;
  for (const Json& l : panneau.at("liens"))
    liens.push_back(l.at("texte").get<std::string>() + " → " + l.at("vers").get<std::string>() + " " +
                    l.at("id").get<std::string>());
  return liens;
}

const Json BATEAU = Json::parse(R"([{"id":"r","bateau":"Sea Star","arrivee_le":"2026-11-02"}])");

TEST(PanneauDuDossier, GivesSonapsInvoiceItsExpectedAmountAndItsDueDay) {
  struct Cas {
    const char* nom;
    // A null stands for no invoice entered.
    Json facture;
    Json paiements;
    std::vector<std::string> lignes;
    // When this is left empty the block of other invoices is not compared, although F-2 is present
    // in each case.
    std::vector<std::string> autresFactures;
  };
  const Json payee = facture("f2", "F-2", 1000);
  // The expected amount is 10 000 L × 10 500 = 105 000 000 GNF. Without invoice the due day counts
  // 60 days from the ship: 2 November plus 60 is 1 January 2027. In the second case the invoice is
  // 105 000 400, so it exceeds the calculation by 400, and the payment of 105 000 000 leaves the
  // same 400. Once fully paid, the line gives the day of the payment instead of the due day.
  const std::vector<Cas> cas = {
      {"no invoice yet: due 60 days after the ship",
       nullptr,
       Json::array(),
       {"Facture = pas encore saisie", "Montant = ·", "Attendu (litres des sommiers × 10 500) = 105 000 000 GNF",
        "Échéance = échéance le 01/01/2027"},
       {}},
      {"an invoice near its due day, partly paid, beside another paid",
       facture("f", "F-1", 105000400),
       Json::array({paiement("f", 105000000, "2026-11-03"), paiement("f2", 1000, "2026-11-05")}),
       {"Facture = F-1", "Montant = 105 000 400 GNF",
        "Attendu (litres des sommiers × 10 500, 400 GNF de plus que le calcul) "
        "= 105 000 000 GNF",
        "Échéance = échéance le 12/11/2026, dans 3 jours, payée en partie, "
        "reste 400"},
       {"SONAP · F-2 · 1 000 GNF · payée le 05/11/2026"}},
      {"an invoice paid",
       facture("f", nullptr, 105000000),
       Json::array({paiement("f", 105000000, "2026-11-04")}),
       {"Facture = pas encore saisie", "Montant = 105 000 000 GNF",
        "Attendu (litres des sommiers × 10 500) = 105 000 000 GNF", "Échéance = payée le 04/11/2026"},
       {}},
  };
  for (const Cas& c : cas) {
    // F-2 is there each time; the file's own invoice joins it only when there is one, since a null
    // in the list would not be an invoice.
    Json factures = Json::array({payee});
    if (c.facture.is_object()) factures.push_back(c.facture);
    const Json vu =
        vuDuPanneau("d", "sommiers_recus",
                    {{"receptions", BATEAU}, {"recu", 10000}, {"facture", c.facture}, {"factures", factures}});
    // The price is passed a hundred times larger than it is shown: 1050000 is printed as 10 500.
    // The payments cover both invoices, so the panel has to match them by `facture_recue_id`.
    const Json panneau = panneauDuDossier(Json::array({vu}), vu, {c.paiements, 1050000, 7, AUJOURDHUI});
    EXPECT_EQ(panneau.at("titre"), "La facture de la SONAP") << c.nom;
    EXPECT_EQ(lignesDuPanneau(panneau), c.lignes) << c.nom;
    std::vector<std::string> autres;
    for (const Json& f : panneau.at("autresFactures")) autres.push_back(textePlat(f));
    if (!c.autresFactures.empty()) {
      EXPECT_EQ(autres, c.autresFactures) << c.nom;
      EXPECT_EQ(panneau.at("titreDesAutresFactures"), "Ses autres factures") << c.nom;
    }
  }
}

TEST(PanneauDuDossier, OffersTheArrivalsEntryOnlyWhileTheShipIsRecent) {
  // The limit is inclusive: the ship arrived 7 days ago, so a limit of 7 still offers the entry of
  // the arrival and a limit of 6 drops it. The link to the invoices stays in both.
  const Json vu = vuDuPanneau("d", "sommiers_recus", {{"receptions", BATEAU}});
  EXPECT_EQ(liensDuPanneau(panneauDuDossier(Json::array({vu}), vu, {Json::array(), std::nullopt, 7, AUJOURDHUI})),
            (std::vector<std::string>{"Voir les factures reçues → factures d", "La saisie de l'arrivée → arrivee d"}));
  // `std::nullopt` as price removes the line of the expected amount, leaving three of the four
  // lines.
  EXPECT_EQ(
      lignesDuPanneau(panneauDuDossier(Json::array({vu}), vu, {Json::array(), std::nullopt, 6, AUJOURDHUI})).size(), 3u)
      << "no expected amount without the price";
  EXPECT_EQ(liensDuPanneau(panneauDuDossier(Json::array({vu}), vu, {Json::array(), std::nullopt, 6, AUJOURDHUI})),
            std::vector<std::string>{"Voir les factures reçues → factures d"});
}

TEST(PanneauDuDossier, SaysWhyAFileAwaitingItsShipPressesWhenItsProductRunsLow) {
  // The state alone does not bring the warning into play in these tests; `produitBas` is set along
  // with it.
  const Json vu = vuDuPanneau("d", "bateau_attendu", {{"produitBas", true}});
  // The balances add up to 3000 + 9000 = 12 000 L, the figure that the sentence gives twice: as
  // what is left and as the largest order that can be served.
  const Json ouverts = vuDuPanneau("o", "bientot_epuise",
                                   {{"receptions", BATEAU},
                                    {"sommiers", Json::array({sommierDuPanneau("4101", 3000, "2026-11-02"),
                                                              sommierDuPanneau("4102", 9000, "2026-11-02")})}});
  // A second file of the same product, still before its ship, gives the second link. The file
  // shown is itself in the list and must not be linked.
  const Json enCours = vuDuPanneau("e", "proforma_attendue");
  const Json panneau =
      panneauDuDossier(Json::array({ouverts, vu, enCours}), vu, {Json::array(), std::nullopt, 7, AUJOURDHUI});
  EXPECT_EQ(textePlat(panneau.at("texte")),
            "Le gasoil n'a plus que 12 000 L en 2 sommiers. Un bon de commande "
            "de gasoil de plus de 12 000 L ne peut pas être servie avant "
            "cette réception.");
  EXPECT_EQ(liensDuPanneau(panneau),
            (std::vector<std::string>{"Le dossier Dossier o → dossier o", "Le dossier gasoil en cours → dossier e"}));
  // With a single stock row the sentence changes form and names its code, 4101, instead of a
  // number of rows.
  const Json seul =
      vuDuPanneau("o", "bientot_epuise",
                  {{"receptions", BATEAU}, {"sommiers", Json::array({sommierDuPanneau("4101", 3000, "2026-11-02")})}});
  EXPECT_EQ(
      textePlat(
          panneauDuDossier(Json::array({seul, vu}), vu, {Json::array(), std::nullopt, 7, AUJOURDHUI}).at("texte")),
      "Le gasoil n'a plus que 3 000 L en sommier (le 4101). Un bon de commande "
      "de gasoil de plus de 3 000 L ne peut pas être "
      "servie avant cette réception.");
}

TEST(PanneauDuDossier, ListsTheOtherOpenFilesWithWhereEachStands) {
  const Json vu = vuDuPanneau("d", "validation_attendue");
  const Json ecart = Json::parse(R"({"code":"3901"})");
  // The list includes the file shown and a closed one, "c"; neither may appear. The others show
  // what each state reads: "v" is not validated and gives its claimed 300 t, "p" gives its
  // validated 280.5 t with three decimals, and "s" gives its stock codes, with 3902 still listed
  // at a balance of 0. "de septembre" comes from the earlier opening day, and the gap found in
  // 3901 goes with the different tone.
  const Json autres =
      Json::array({vu, vuDuPanneau("v", "validation_attendue"),
                   vuDuPanneau("p", "proforma_attendue",
                               {{"dossier", {{"id", "p"}, {"pretention_tonnes", 300}, {"validee_tonnes", 280.5}}}}),
                   vuDuPanneau("s", "sommiers_recus",
                               {{"receptions", BATEAU},
                                {"solde", 5000},
                                {"enEcart", ecart},
                                {"sommiers", Json::array({sommierDuPanneau("3901", 5000, "2026-09-01"),
                                                          sommierDuPanneau("3902", 0, "2026-11-01")})}}),
                   vuDuPanneau("c", "clos", {{"receptions", BATEAU}})});
  std::vector<std::string> lignes;
  const Json panneau = panneauDuDossier(autres, vu, {Json::array(), std::nullopt, 7, AUJOURDHUI});
  for (const Json& d : panneau.at("dossiers")) {
    lignes.push_back(textePlat(d.at("nom").get<std::string>() + " | " + d.at("detail").get<std::string>() + " | " +
                               d.at("ton").get<std::string>()));
  }
  EXPECT_EQ(lignes, (std::vector<std::string>{"Dossier v | 300 t demandées, validation attendue | pe",
                                              "Dossier p | 280,500 t validées, proforma attendue | pe",
                                              "Dossier s | 3901 et 3902, de septembre, reste 5 000 "
                                              "L, écart SGP | er"}));
  // The file shown does not count as another file, so a list holding it alone gives the text for
  // an empty list.
  const Json seul = panneauDuDossier(Json::array({vu}), vu, {Json::array(), std::nullopt, 7, AUJOURDHUI});
  EXPECT_EQ(seul.at("vide"), "Aucun autre dossier ouvert.");
  EXPECT_EQ(seul.at("phrase"), "Plusieurs à la fois, comme au dépôt");
}

}  // namespace
}  // namespace ambrelune::marketeur
