/*
 * Checks the register of received invoices: due-date order, tabs, summary figures, filtered and
 * grouped lists, and the invoices of one file. Most tests read the same eight invoices as seen on
 * 2026-11-09. The register functions work on pointers to these invoices, and the helpers reduce a
 * result to its invoice numbers so that content and order are compared together.
 */
#include "marketeur/argent/registre_factures.h"

#include <gtest/gtest.h>

#include "socle/periodes.h"

namespace ambrelune::marketeur {
namespace {

using Numeros = std::vector<std::string>;

// Creation time follows the payment date, at 09:00.
Json paye(std::int64_t montant, const char* le) {
  return {{"mode", "cheque"}, {"cheque_numero", "7"}, {"montant", montant}, {"date_paiement", le},
          {"cree_le", std::string(le) + "T09:00:00Z"}, {"annule_le", nullptr}};
}

Json facture(const char* emetteur, const char* numero, const char* le, std::int64_t delai, std::int64_t montant,
             Json paiements = Json::array(), const Json& objet = nullptr) {
  return {{"emetteur", emetteur}, {"numero", numero},     {"objet", objet},          {"datee_du", le},
          {"montant", montant},   {"delai_jours", delai}, {"dossier_id", nullptr}, {"paiements", std::move(paiements)}};
}

// On 2026-11-09 with 7 reminder days: A late and dated before November, B due in 3 days, C partly paid,
// D paid this month, E, F dated in October, G paid in October, H.
const Json FACTURES = {
    facture("SONAP", "A", "2026-09-01", 60, 5000000),
    facture("sgp", "B", "2026-11-02", 10, 2000000),
    facture("EDG", "C", "2026-11-05", 30, 800000, {paye(300000, "2026-11-08")}, "Électricité, octobre"),
    facture("Imprimerie Baldé", "D", "2026-11-03", 0, 400000, {paye(400000, "2026-11-06")}),
    facture("SGP", "E", "2026-11-04", 30, 1000000),
    facture("Alu Guinée", "F", "2026-10-15", 60, 1200000),
    facture("SONAP", "G", "2026-10-01", 0, 600000, {paye(600000, "2026-10-20")}),
    facture("Sonap", "H", "2026-11-06", 60, 3000000),
};

// The pointers refer to elements of the argument, which must outlive the list.
std::vector<const Json*> toutes(const Json& factures) {
  std::vector<const Json*> liste;
  for (const Json& f : factures) liste.push_back(&f);
  return liste;
}

Numeros numeros(const std::vector<const Json*>& factures) {
  Numeros n;
  for (const Json* f : factures) n.push_back((*f)["numero"].get<std::string>());
  return n;
}

// Starts from all tabs, November 2026, no issuer, no grouping and no search, then applies the keys
// given. "tout" and "parEmetteur" act by their presence: their value is not read.
ChoixDeLaListe choix(const Json& plus = Json::object()) {
  ChoixDeLaListe c{"2026-11-09", 7, "toutes", std::nullopt, socle::periodeDuMois(2026, 11), false, ""};
  if (plus.contains("onglet")) c.onglet = plus["onglet"];
  if (plus.contains("emetteur")) c.emetteur = plus["emetteur"].get<std::string>();
  if (plus.contains("tout")) c.periode = socle::TOUTE_LA_PERIODE;
  if (plus.contains("parEmetteur")) c.parEmetteur = true;
  if (plus.contains("recherche")) c.recherche = plus["recherche"];
  return c;
}

TEST(RegistreFactures, OrdersTheUnpaidByDueDateThenThePaidMostRecentFirst) {
  // Due dates are the invoice date plus its delay: A 31/10, B 12/11, E 04/12, C 05/12, F 14/12, H
  // 05/01. D, paid on 06/11, precedes G, paid on 20/10.
  EXPECT_EQ(numeros(ordreDeLEcheance(toutes(FACTURES))), (Numeros{"A", "B", "E", "C", "F", "H", "D", "G"}));
  // Spellings that differ by case are one issuer: SONAP has three invoices and SGP two. Those with
  // a single invoice follow alphabetically.
  EXPECT_EQ(emetteursDuRegistre(toutes(FACTURES)), (Numeros{"SONAP", "SGP", "Alu Guinée", "EDG", "Imprimerie Baldé"}));
  std::vector<std::string> payees;
  for (const Json& f : FACTURES) {
    if (dansLOnglet(f, "payees")) payees.push_back(f["numero"]);
    // The two tabs split the register without overlap. C, partly paid, stays among those to pay.
    EXPECT_NE(dansLOnglet(f, "payees"), dansLOnglet(f, "a_payer"));
    EXPECT_TRUE(dansLOnglet(f, "toutes"));
  }
  EXPECT_EQ(payees, (Numeros{"D", "G"}));
  EXPECT_THROW(dansLOnglet(FACTURES[0], "autres"), std::invalid_argument);
}

TEST(RegistreFactures, SumsUpWhatFallsDueWhatRemainsAndWhatWasPaidThisMonth) {
  const ResumeDesFactures r = resumeDesFactures(FACTURES, "2026-11-09", 7);
  EXPECT_EQ(r.prochainement.jusquau, "2026-11-16");
  // Up to 16/11 fall A and B, 5 000 000 + 2 000 000; A alone is late.
  EXPECT_EQ((std::vector<std::int64_t>{r.prochainement.montant, r.prochainement.factures, r.prochainement.enRetard}),
            (std::vector<std::int64_t>{7000000, 2, 5000000}));
  // C counts for what remains, 800 000 - 300 000, which brings the six unpaid invoices to 12 700
  // 000.
  EXPECT_EQ((std::vector<std::int64_t>{r.aPayer.montant, r.aPayer.factures}),
            (std::vector<std::int64_t>{12700000, 6}));
  EXPECT_EQ(r.aPayer.derniereEcheance, "2027-01-05");
  // The 300 000 paid on C and the 400 000 on D. A part payment is enough to count; G was paid in
  // October.
  EXPECT_EQ(r.payeesCeMois.montant, 700000);
  EXPECT_EQ(r.payeesCeMois.phrase, "2 factures");

  struct Cas {
    const char* nom;
    Json factures;
    const char* phrase;
  };
  // The phrase takes the object up to its comma, trimmed and in lower case, or else the issuer.
  // Two payments on one invoice make one invoice, dated by the later.
  const Cas cas[] = {
      {"one, for its object", {FACTURES[2]}, "1 facture, l'électricité, le 08/11"},
      {"one, by its issuer", {FACTURES[3]}, "1 facture, Imprimerie Baldé, le 06/11"},
      {"one, twice this month",
       {facture("EDG", "T", "2026-11-01", 0, 900000, {paye(300000, "2026-11-02"), paye(300000, "2026-11-07")},
                " Transport , octobre")},
       "1 facture, transport, le 07/11"},
      {"none this month", {FACTURES[6]}, "Aucune facture payée ce mois-ci"},
  };
  for (const Cas& c : cas) EXPECT_EQ(resumeDesFactures(c.factures, "2026-11-09", 7).payeesCeMois.phrase, c.phrase) << c.nom;
  const ResumeDesFactures vide = resumeDesFactures(Json::array(), "2026-11-09", 7);
  EXPECT_EQ(vide.aPayer.derniereEcheance, std::nullopt);
}

TEST(ListeDesFacturesRecues, PutsTheApproachingFirstWhateverThePeriodThenTheOthersOfThePeriod) {
  const auto groupes = listeDesFacturesRecues(FACTURES, choix());
  ASSERT_EQ(groupes.size(), 1u);
  EXPECT_EQ(groupes[0].cle, "toutes");
  EXPECT_EQ(groupes[0].titre, "");
  // A is dated September but is listed because it is overdue; F and G, dated October, are not.
  EXPECT_EQ(numeros(groupes[0].factures), (Numeros{"A", "B", "E", "C", "H", "D"}));
  // Full amounts are added here, paid or not: C counts for 800 000 and D for 400 000.
  EXPECT_EQ(groupes[0].total, 12200000);

  struct Cas {
    const char* nom;
    Json choix;
    Numeros attendu;
  };
  // Issuer and search ignore case, and the search also ignores accents and looks in both object
  // and issuer.
  const Cas cas[] = {
      {"to pay, of SONAP typed in lower case", {{"onglet", "a_payer"}, {"emetteur", "sonap"}}, {"A", "H"}},
      {"paid, over everything", {{"onglet", "payees"}, {"tout", true}}, {"D", "G"}},
      {"searching the object without accents", {{"recherche", "electricite"}}, {"C"}},
      {"searching the issuer", {{"recherche", "balde"}}, {"D"}},
  };
  for (const Cas& c : cas) {
    const auto g = listeDesFacturesRecues(FACTURES, choix(c.choix));
    ASSERT_EQ(g.size(), 1u) << c.nom;
    EXPECT_EQ(numeros(g[0].factures), c.attendu) << c.nom;
  }
  // No match gives no group, not an empty one.
  EXPECT_TRUE(listeDesFacturesRecues(FACTURES, choix({{"recherche", "introuvable"}})).empty());
}

TEST(ListeDesFacturesRecues, GroupsByIssuerAfterTheApproachingOnes) {
  const auto groupes = listeDesFacturesRecues(FACTURES, choix({{"parEmetteur", true}}));
  std::vector<std::string> titres;
  for (const GroupeDeFactures& g : groupes) titres.push_back(g.titre + " " + std::to_string(g.total));
  // A and B appear in the first group and are not repeated under their issuers. H is written
  // "Sonap" but comes under the register's spelling, SONAP.
  EXPECT_EQ(titres, (Numeros{"Échéance proche ou dépassée · 2 factures 7000000", "SONAP · 1 facture 3000000",
                             "SGP · 1 facture 1000000", "EDG · 1 facture 800000",
                             "Imprimerie Baldé · 1 facture 400000"}));
  EXPECT_EQ(numeros(groupes[0].factures), (Numeros{"A", "B"}));
  EXPECT_EQ(groupes[1].cle, "SONAP");
  EXPECT_TRUE(listeDesFacturesRecues(Json::array(), choix({{"parEmetteur", true}})).empty());
}

TEST(FacturesDuDossier, KeepsTheFilesInvoicesMostRecentFirst) {
  Json factures = {facture("SONAP", "12", "2026-11-02", 60, 1), facture("SONAP", "14", "2026-11-06", 60, 1),
                   facture("SONAP", "13", "2026-11-06", 60, 1), facture("SONAP", "15", "2026-11-07", 60, 1)};
  // The first three invoices join the file; 15 stays outside although it is the most recent.
  for (int i = 0; i < 3; ++i) factures[i]["dossier_id"] = "d1";
  // 13 and 14 share a date, and the lower number comes first.
  EXPECT_EQ(numeros(facturesDuDossier(factures, "d1")), (Numeros{"13", "14", "12"}));
}

}  // namespace
}  // namespace ambrelune::marketeur
