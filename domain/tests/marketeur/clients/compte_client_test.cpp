/*
 * Checks how compteDuClient allocates a client's settlements and shortage credits to its invoices,
 * and the states, totals and wording that follow. Small builders make the invoice and settlement
 * rows, compteDuClient turns them into an account, and laFacture and enMots read one invoice back
 * from it. Hand-made accounts fix the rules one at a time, then generated ones check that the sums
 * balance. Days are ISO text and today is 2026-11-20 in these accounts, which decides whether a
 * credit is overdue.
 */
#include "marketeur/clients/compte_client.h"

#include <gtest/gtest.h>

#include <random>

#include "marketeur/argent/factures_clients.h"
#include "socle/formats.h"

namespace ambrelune::marketeur {
namespace {

// prix is in hundredths of a franc per litre, so 1000 litres at 1000000 make 10000000 GNF. Without
// an order the field is null, and an order's settlement cannot reach the note.
Json bon(const std::string& id, std::int64_t litres, std::int64_t prix, const char* commande = nullptr) {
  return {{"id", id}, {"quantite_litres", litres}, {"prix_vente", prix},
          {"bon_commande_id", commande ? Json(commande) : Json()}};
}

// An invoice without numero keeps a null number. A text in annulee marks it cancelled, and the
// creation time follows the invoice's day so that both give the same order.
Json facture(const std::string& id, const char* datee, std::optional<int> numero, Json bons,
             const char* annulee = nullptr) {
  return {{"id", id},
          {"client_nom", "Station Kaloum"},
          {"numero", numero ? Json(*numero) : Json()},
          {"annee", 2026},
          {"numeroComplet", formaterNumeroFacture("KVR", 2026, numero)},
          {"datee_du", datee},
          {"annule_le", annulee ? Json(annulee) : Json()},
          {"cree_le", std::string(datee) + "T08:00:00Z"},
          {"bons", std::move(bons)}};
}

// Rows are filled by position, so the order of these fields matters: the tests pass id, genre,
// montant, date, facture, commande, sens and encaisse in that order. The pointers own nothing, and
// their text must live until ligne has copied it into JSON.
struct Reglement {
  std::string id;
  const char* genre = "virement";
  std::int64_t montant = 0;
  const char* date = "2026-11-01";
  const char* facture = nullptr;
  const char* commande = nullptr;
  const char* sens = "recu";
  const char* encaisse = nullptr;
  const char* echeance = nullptr;
  const char* annule = nullptr;
};

// Null pointers become JSON null. Every row gets the cheque number 0042, whatever its genre, and
// is created at 09:00, one hour after an invoice of the same day.
Json ligne(const Reglement& r) {
  const auto ouNul = [](const char* t) { return t ? Json(t) : Json(); };
  return {{"id", r.id},           {"genre", r.genre},          {"sens", r.sens},
          {"montant", r.montant}, {"date_reglement", r.date},  {"facture_id", ouNul(r.facture)},
          {"bon_commande_id", ouNul(r.commande)}, {"cheque_numero", "0042"}, {"encaisse_le", ouNul(r.encaisse)},
          {"echeance_le", ouNul(r.echeance)},     {"annule_le", ouNul(r.annule)},
          {"cree_le", std::string(r.date) + "T09:00:00Z"}};
}

Json lignes(const std::vector<Reglement>& reglements) {
  Json liste = Json::array();
  for (const Reglement& r : reglements) liste.push_back(ligne(r));
  return liste;
}

// Looks only among the invoices in force, as cancelled ones are kept in compte.annulees. The
// reference points into compte, so the account must outlive it. An absent id throws, which fails
// the test instead of reading a wrong row.
const FactureDuCompte& laFacture(const CompteDuClient& compte, std::string_view id) {
  for (const FactureDuCompte& f : compte.factures) {
    if (f.facture["id"] == id) return f;
  }
  throw std::logic_error("facture absente");
}

std::string enMots(const FactureDuCompte& f, const char* aujourdhui = "2026-11-20") {
  return etatDeLaFactureEnMots(f, aujourdhui, socle::formaterFrancs);
}

TEST(CompteDuClient, AnInvoicePaidByTransferLeavesAnAdvanceThatPaysTheNextInvoice) {
  const Json factures = Json::array(
      {facture("avant", "2026-10-01", 1, Json::array({bon("b0", 1000, 1000000)})),
       facture("f1", "2026-11-02", 2, Json::array({bon("b1", 30000, 1170000), bon("b2", 10000, 1160000)})),
       facture("f2", "2026-11-10", 3, Json::array({bon("b3", 1000, 1000000)}))});
  // f1 is worth 30000 litres at 11700 GNF plus 10000 at 11600, so 351000000 + 116000000 =
  // 467000000. The transfer of 500000000 leaves 33000000, of which f2 takes 10000000.
  const CompteDuClient compte =
      compteDuClient(factures, lignes({{"v1", "virement", 500000000, "2026-11-05", "f1"}}), {}, "2026-11-20");
  const FactureDuCompte& f1 = laFacture(compte, "f1");
  EXPECT_EQ(f1.montant, 467000000);
  EXPECT_EQ(f1.litres, 40000);
  EXPECT_EQ(f1.etat, EtatFactureClient::payee);
  EXPECT_EQ(f1.payeeLe, "2026-11-05");
  EXPECT_EQ(enMots(f1), "payée le 05/11");
  // The advance pays the invoice dated after it, on that invoice's day, never the one before.
  const FactureDuCompte& f2 = laFacture(compte, "f2");
  ASSERT_EQ(f2.imputations.size(), 1u);
  EXPECT_EQ(f2.imputations[0].source, "avance");
  EXPECT_EQ(f2.imputations[0].depuis, "v1");
  // The transfer came on the 5th, but the allocation bears the day of f2, since the invoice did
  // not exist before.
  EXPECT_EQ(f2.imputations[0].date, "2026-11-10");
  EXPECT_EQ(f2.etat, EtatFactureClient::payee);
  EXPECT_EQ(laFacture(compte, "avant").etat, EtatFactureClient::a_payer);
  // compte.avance is what remains after f2, 23000000, whereas the entry in compte.avances below
  // keeps the 33000000 it started with.
  EXPECT_EQ(compte.avance, 33000000 - 10000000);
  ASSERT_EQ(compte.avances.size(), 1u);
  EXPECT_EQ(compte.avances[0].origine, "v1");
  EXPECT_EQ(compte.avances[0].montant, 33000000);
  // Only the invoice "avant" is still due. The 23000000 left in advance are not deducted from it.
  EXPECT_EQ(compte.du, 10000000);
  EXPECT_EQ(compte.recu, 500000000);
  std::vector<std::string> ordre;
  for (const FactureDuCompte& f : compte.factures) ordre.push_back(f.facture["id"]);
  // The account lists the newest invoice first, whatever the order of the input rows.
  EXPECT_EQ(ordre, (std::vector<std::string>{"f2", "f1", "avant"}));
}

TEST(CompteDuClient, AnOrdersChequePaysTheOlderInvoiceFirstAndWaitsForItsCashing) {
  // The recent invoice comes first in the rows, so paying the older one first has to come from the
  // dates. The older is worth 100000000 GNF and the recent one 50000000, and both hold notes of
  // order c1.
  const Json factures =
      Json::array({facture("recente", "2026-10-05", 2, Json::array({bon("b2", 5000, 1000000, "c1")})),
                   facture("ancienne", "2026-10-01", 1, Json::array({bon("b1", 10000, 1000000, "c1")}))});
  struct Cas {
    const char* nom;
    std::int64_t montant;
    const char* encaisse;
    EtatFactureClient ancienne, recente;
    const char* motsDeLAncienne;
  };
  // Two cheques cover the total of 150000000 exactly. The third, of 120000000, pays the older
  // invoice and puts 20000000 on the recent one, leaving 30000000. Once cashed, the invoice counts
  // as paid on the day of cashing, 20 October, and not on the cheque's own day, the 6th.
  const Cas cas[] = {
      {"covering both, not cashed", 150000000, nullptr, EtatFactureClient::cheque_a_encaisser,
       EtatFactureClient::cheque_a_encaisser, "chèque n° 0042 à encaisser"},
      {"covering both, cashed", 150000000, "2026-10-20T10:00:00Z", EtatFactureClient::payee, EtatFactureClient::payee,
       "payée le 20/10"},
      {"covering the older", 120000000, nullptr, EtatFactureClient::cheque_a_encaisser,
       EtatFactureClient::payee_en_partie, "chèque n° 0042 à encaisser"},
  };
  for (const Cas& c : cas) {
    // The cheque names the order c1 and no invoice, so the account has to reach the invoices
    // through their notes.
    const CompteDuClient compte = compteDuClient(
        factures, lignes({{"ch", "cheque", c.montant, "2026-10-06", nullptr, "c1", "recu", c.encaisse}}), {},
        "2026-11-20");
    EXPECT_EQ(laFacture(compte, "ancienne").etat, c.ancienne) << c.nom;
    EXPECT_EQ(laFacture(compte, "recente").etat, c.recente) << c.nom;
    EXPECT_EQ(enMots(laFacture(compte, "ancienne")), c.motsDeLAncienne) << c.nom;
    // The whole cheque waits, even when it is spread over two invoices.
    EXPECT_EQ(compte.enAttente, c.encaisse ? 0 : c.montant) << c.nom;
    // An invoice paid only in part still lists the cheque that waits, though its state speaks of
    // the part payment.
    EXPECT_EQ(laFacture(compte, "recente").chequesAEncaisser.size(), c.encaisse ? 0u : 1u) << c.nom;
  }
  // The account is a temporary that lives until the end of this full expression, long enough for
  // laFacture's reference and enMots. Binding that reference to a variable would leave it
  // dangling.
  EXPECT_EQ(enMots(laFacture(compteDuClient(factures,
                                            lignes({{"ch", "cheque", 120000000, "2026-10-06", nullptr, "c1"}}), {},
                                            "2026-11-20"),
                             "recente")),
            "payée en partie, reste 30\u202F000\u202F000\u00A0GNF");
}

TEST(CompteDuClient, WhatIsGivenBackBeyondTheCreditsIsOwed) {
  // The only invoice is cancelled, so the 8000000 paid on it become a credit. Giving back 10000000
  // uses that credit up and leaves 2000000 that the client owes.
  const Json factures = Json::array({facture("annulee", "2026-10-01", 1, Json::array({bon("b1", 1000, 1000000)}),
                                             "2026-10-02T08:00:00Z")});
  const CompteDuClient compte = compteDuClient(
      factures,
      lignes({{"v", "virement", 8000000, "2026-10-01", "annulee"},
              {"r", "especes", 10000000, "2026-10-03", nullptr, nullptr, "rendu"}}),
      {}, "2026-11-20");
  EXPECT_EQ(compte.renduEnTrop, 2000000);
  EXPECT_EQ(compte.du, 2000000);
  EXPECT_EQ(compte.rendu, 10000000);
  EXPECT_EQ(compte.avance, 0);
  // A cancelled invoice leaves the list of invoices and appears only in annulees.
  EXPECT_TRUE(compte.factures.empty());
  EXPECT_EQ(compte.annulees.size(), 1u);
}

TEST(CompteDuClient, SalesOnCreditAndTheStateInWords) {
  const Json factures = Json::array({facture("f", "2026-11-02", 1, Json::array({bon("b1", 1000, 1000000)}))});
  struct Cas {
    const char* nom;
    const char* echeance;
    EtatFactureClient etat;
    const char* mots;
  };
  // A credit falls overdue the day after its due day: with today on the 20th, a due day of the
  // 20th is still in time. One day and three days also check the singular and the plural.
  const Cas cas[] = {
      {"due yesterday", "2026-11-19", EtatFactureClient::credit_echu, "crédit échu depuis 1 jour"},
      {"due three days ago", "2026-11-17", EtatFactureClient::credit_echu, "crédit échu depuis 3 jours"},
      {"due today", "2026-11-20", EtatFactureClient::a_credit, "vendue à crédit, échéance le 20/11"},
      {"without due day", nullptr, EtatFactureClient::a_credit, "vendue à crédit"},
  };
  for (const Cas& c : cas) {
    Reglement credit{"cr", "credit", 10000000, "2026-11-02", "f"};
    // Set by name, because the positional form would need the four fields before it as well.
    credit.echeance = c.echeance;
    const CompteDuClient compte = compteDuClient(factures, lignes({credit}), {}, "2026-11-20");
    const FactureDuCompte& f = laFacture(compte, "f");
    EXPECT_EQ(f.etat, c.etat) << c.nom;
    EXPECT_EQ(enMots(f), c.mots) << c.nom;
    // A credit is a promise to pay, so it adds nothing to the money received.
    EXPECT_EQ(compte.recu, 0) << c.nom;
    ASSERT_EQ(compte.credits.size(), 1u) << c.nom;
    EXPECT_EQ(compte.enCredit, 10000000) << c.nom;
    // Without a due day the list of unpaid credits uses the far date 9999-12-31.
    EXPECT_EQ(creditsImpayes(compte)[0]["echeance_le"], c.echeance ? c.echeance : "9999-12-31") << c.nom;
  }
}

TEST(CompteDuClient, AShortageCreditPaysTheInvoicesDatedOnOrAfterIt) {
  // The credit is dated 12 November, between the two invoices. The later one is worth 100000000
  // GNF, far above the 5800000 of the credit, so it can only be paid in part.
  const Json factures = Json::array({facture("avant", "2026-11-01", 1, Json::array({bon("b1", 1000, 1000000)})),
                                     facture("apres", "2026-11-15", 2, Json::array({bon("b2", 1000, 10000000)}))});
  const CompteDuClient compte =
      compteDuClient(factures, Json::array(), {{"bx", "036", 500, 5800000, "2026-11-12"}}, "2026-11-20");
  const FactureDuCompte& apres = laFacture(compte, "apres");
  ASSERT_EQ(apres.imputations.size(), 1u);
  EXPECT_EQ(apres.imputations[0].source, "contre_plein");
  // As with an advance, the allocation takes the day of the invoice when that comes after the
  // credit.
  EXPECT_EQ(apres.imputations[0].date, "2026-11-15");
  EXPECT_EQ(apres.etat, EtatFactureClient::payee_en_partie);
  EXPECT_EQ(laFacture(compte, "avant").regle, 0);
  // contrePleinRetenu is the total credited, while contrePlein is what no invoice has used yet.
  EXPECT_EQ(compte.contrePleinRetenu, 5800000);
  EXPECT_EQ(compte.contrePlein, 0);
}

TEST(ContrePleinsRetenus, CreditTheClientOnTheDayTheCarrierInvoiceWasChecked) {
  // Only b1 varies between the calls. The carrier invoice of b2 is never checked, so b2 must give
  // no credit in the three calls, and the last two can expect an empty map.
  const auto bons = [](int surPlace, const char* annule) {
    return Json::array({{{"id", "b1"}, {"client_id", "c1"}, {"numero", 36}, {"prix_vente", 1160000},
                         {"contre_plein_litres", 500}, {"contre_plein_regle_sur_place", surPlace},
                         {"annule_le", annule ? Json(annule) : Json()}},
                        {{"id", "b2"}, {"client_id", "c1"}, {"numero", 37}, {"prix_vente", 1160000},
                         {"contre_plein_litres", 300}, {"contre_plein_regle_sur_place", 0}}});
  };
  const Json lignes = Json::parse(R"([{"facture_id":"ft1","bon_livraison_id":"b1"},
                                      {"facture_id":"ft2","bon_livraison_id":"b2"}])");
  const Json factures = Json::parse(R"([{"id":"ft1","controlee_le":"2026-11-12T09:30:00Z"},
                                        {"id":"ft2","controlee_le":null}])");
  const auto credits = contrePleinsRetenus(bons(0, nullptr), lignes, factures);
  ASSERT_EQ(credits.size(), 1u);
  // The 500 missing litres are priced at the note's own sale price: 500 at 11600 GNF make 5800000.
  // The number 36 is padded to three digits, and only the day of the checking time is kept.
  EXPECT_EQ(credits.at("c1"), (std::vector<CreditDeContrePlein>{{"b1", "036", 500, 5800000, "2026-11-12"}}));
  // A shortage settled on the spot gives no credit, and neither does a cancelled note, even though
  // the carrier invoice was checked.
  EXPECT_TRUE(contrePleinsRetenus(bons(1, nullptr), lignes, factures).empty());
  EXPECT_TRUE(contrePleinsRetenus(bons(0, "2026-11-13T00:00:00Z"), lignes, factures).empty());
}

TEST(PastilleDeLaFacture, EachStateHasItsPill) {
  struct Cas {
    EtatFactureClient etat;
    Pastille pastille;
  };
  const Cas cas[] = {
      {EtatFactureClient::payee, {"Payée", TonPastille::ok, IconePastille::coche}},
      {EtatFactureClient::cheque_a_encaisser, {"Chèque à encaisser", TonPastille::pe, IconePastille::reglement}},
      {EtatFactureClient::credit_echu, {"Crédit échu", TonPastille::er, IconePastille::attention}},
      {EtatFactureClient::a_credit, {"Vendue à crédit", TonPastille::al, IconePastille::horloge}},
      {EtatFactureClient::payee_en_partie, {"Payée en partie", TonPastille::al, IconePastille::horloge}},
      {EtatFactureClient::a_payer, {"À payer", TonPastille::at, IconePastille::horloge}},
  };
  // The key of the state names the failing row. A new state needs its own row here to be covered.
  for (const Cas& c : cas) EXPECT_EQ(pastilleDeLaFacture(c.etat), c.pastille) << cleDe(c.etat);
}

// Generated accounts: every allocation adds up, whatever the mix of settlements.
TEST(CompteDuClient, AllocationsAddUpOverGeneratedAccounts) {
  // The fixed seed makes a failing account come back on the next run with the same build. The
  // standard does not fix how uniform_int_distribution draws, nor the order in which arguments are
  // evaluated, so another compiler or library may produce other accounts.
  std::mt19937 hasard(20261109);
  const auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard); };
  const auto jour = [&] {
    // Ten characters and the terminating zero.
    char texte[11];
    std::snprintf(texte, sizeof texte, "2026-%02d-%02d", entre(9, 11), entre(10, 28));
    return std::string(texte);
  };
  const char* const GENRES[] = {"cheque", "virement", "especes", "credit"};
  for (int essai = 0; essai < 300; ++essai) {
    Json factures = Json::array();
    const int nombre = entre(0, 6);
    for (int i = 0; i < nombre; ++i) {
      Json bons = Json::array();
      // An invoice may end up with no note at all and so be worth 0.
      for (int b = entre(0, 3); b > 0; --b) {
        bons.push_back(bon("b" + std::to_string(i) + std::to_string(b), entre(1, 40) * 1000, entre(9, 12) * 100000,
                           entre(0, 1) ? "c1" : "c2"));
      }
      const std::string d = jour();
      // About one invoice in four has no number and one in six is cancelled, so the sums must also
      // hold with those in the rows.
      factures.push_back(facture("f" + std::to_string(i), d.c_str(), entre(0, 3) ? std::optional<int>(i + 1) : std::nullopt,
                                 bons, entre(0, 5) ? nullptr : "2026-12-01T00:00:00Z"));
    }
    Json reglements = Json::array();
    std::int64_t sansAttache = 0;
    for (int r = entre(0, 8); r > 0; --r) {
      Reglement reglement;
      reglement.id = "r" + std::to_string(r);
      reglement.genre = GENRES[entre(0, 3)];
      reglement.sens = entre(0, 4) ? "recu" : "rendu";
      reglement.montant = entre(1, 400) * 100000;
      const std::string d = jour();
      // The range goes two past the last invoice, so some settlements name an invoice that does
      // not exist. With three invoices, f0 to f2 exist and f3 and f4 do not.
      const std::string f = "f" + std::to_string(entre(0, nombre + 1));
      const int attache = entre(0, 2);  // none, an invoice, an order
      Json l = ligne(reglement);
      // The random days are written straight into the row, which copies them, instead of through
      // the pointers of Reglement.
      l["date_reglement"] = d;
      l["cree_le"] = d + "T09:00:00Z";
      if (attache == 1) l["facture_id"] = f;
      // No generated note belongs to c3, so this covers a settlement on an order without notes.
      if (attache == 2) l["bon_commande_id"] = entre(0, 1) ? "c1" : "c3";
      if (entre(0, 1)) l["encaisse_le"] = jour();
      if (!entre(0, 6)) l["annule_le"] = "2026-12-02T00:00:00Z";
      // Money tied to neither an invoice nor an order counts as received but is neither allocated
      // nor part of the advance. It is summed apart to balance the last check.
      if (apporteDeLArgent(l) && l["annule_le"].is_null() && attache == 0) {
        sansAttache += reglement.montant;
      }
      reglements.push_back(l);
    }
    std::vector<CreditDeContrePlein> contrePleins;
    // The amount may be 0, and such a credit must leave no allocation, since each one is expected
    // above 0 below.
    for (int c = entre(0, 2); c > 0; --c) contrePleins.push_back({"cp", "001", 100, entre(0, 50) * 100000, jour()});

    const CompteDuClient compte = compteDuClient(factures, reglements, contrePleins, "2026-11-20");
    std::int64_t restes = 0, imputees = 0;
    for (const FactureDuCompte& f : compte.factures) {
      // While something remains, the paid and remaining parts must add up exactly. When nothing
      // remains, only the upper bound below is checked.
      if (f.reste > 0) {
        EXPECT_EQ(f.regle + f.reste, f.montant) << essai;
      }
      EXPECT_LE(f.regle, f.montant) << essai;
      restes += f.reste;
      for (const Imputation& i : f.imputations) {
        EXPECT_GT(i.montant, 0) << essai;
        imputees += i.montant;
      }
    }
    // What the client owes is the remainder of its invoices plus what was given back beyond its
    // credits.
    EXPECT_EQ(compte.du, restes + compte.renduEnTrop) << essai;
    // Money in equals money placed. In the transfer test above, 500000000 received equal 477000000
    // allocated to f1 and f2 plus 23000000 left in advance. Refunds count only up to the credits
    // they used, since the excess is already part of what is due.
    EXPECT_EQ(compte.recu + compte.contrePleinRetenu,
              imputees + compte.avance + compte.contrePlein + (compte.rendu - compte.renduEnTrop) + sansAttache)
        << essai;
  }
}

}  // namespace
}  // namespace ambrelune::marketeur
