/*
 * Checks which received invoices may be written: the typed fields, the ban on recording the same
 * issuer and number twice, the link to a supply file, and the freeze once a payment counts. The
 * cases run through verifierLesCas on the data of facturesAPayer. The remaining tests call the
 * issuer normalisation that the duplicate check depends on, and the list of field faults,
 * directly.
 */
#include "marketeur/argent/regle_facture_recue.h"

#include <gtest/gtest.h>

#include "marketeur/argent/factures_recues_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;

// Uses the same id as the creation cases, then removes it from the body because the case already
// carries it.
Json nouvelle(const char* emetteur, const char* numero, const Json& plus = Json::object()) {
  Json f = factureRecue(uuid(350), emetteur, numero, 1500000, plus);
  f.erase("id");
  return f;
}

TEST(RegleFactureRecue, ChecksWhatIsTypedAndRefusesAnInvoiceTwice) {
  const socle::LecteurMemoire lecteur = facturesAPayer();
  // Duplicates are judged on issuer and number together after normalisation: " sonap" with "12 "
  // collides with SONAP 12, while SGP 12 passes. A PATCH of SONAP 12 must not collide with itself.
  // A delay of 0 is valid and means due at once; only negative values are refused.
  const CasDeRegle cas[] = {
      {"an electricity bill", "PUT", uuid(350), nouvelle("EDG", "E-7", {{"objet", "Électricité"}}), {}},
      {"without issuer", "PUT", uuid(350), nouvelle(" ", "E-7"),
       {"emetteur_manquant", "Écrivez l'émetteur : la SONAP, la SGP ou un autre nom.", "emetteur"}},
      {"without number", "PUT", uuid(350), nouvelle("EDG", ""),
       {"numero_manquant", "Écrivez le numéro de la facture.", "numero"}},
      {"dated 09/11/2026", "PUT", uuid(350), nouvelle("EDG", "E-7", {{"datee_du", "09/11/2026"}}),
       {"date_invalide", "Écrivez la date comme 06/11/2026.", "datee_du"}},
      {"of 0 francs", "PUT", uuid(350), nouvelle("EDG", "E-7", {{"montant", 0}}),
       {"montant_invalide", "Le montant s'écrit en francs, plus grand que zéro.", "montant"}},
      {"a delay of −1 day", "PUT", uuid(350), nouvelle("EDG", "E-7", {{"delai_jours", -1}}),
       {"delai_invalide", "Le délai s'écrit en jours, zéro ou plus.", "delai_jours"}},
      {"due at once", "PUT", uuid(350), nouvelle("EDG", "E-7", {{"delai_jours", 0}}), {}},
      {"sonap n° 12 beside SONAP n° 12", "PUT", uuid(350), nouvelle(" sonap", "12 "),
       {"facture_deja_enregistree", "La facture 12 de SONAP est déjà enregistrée.", "numero",
        "Cherchez-la dans la liste."}},
      {"SGP n° 12", "PUT", uuid(350), nouvelle("SGP", "12"), {}},
      {"SONAP n° 12 changed, beside itself", "PATCH", SONAP_12, {{"objet", "Essence, novembre"}}, {}},
      {"of a supply file", "PUT", uuid(350), nouvelle("SONAP", "13", {{"dossier_id", DOSSIER}}), {}},
      {"of a supply file refused before", "PUT", uuid(350), nouvelle("SONAP", "13", {{"dossier_id", uuid(397)}}),
       {"reference_absente", "Le dossier de cette facture n'est pas arrivé au serveur.", "dossier_id",
        "Il a été refusé lui aussi : corrigez-le d'abord, puis cette facture."}},
  };
  verifierLesCas(lecteur, "factures_recues", cas);
}

TEST(RegleFactureRecue, FreezesAnInvoiceOnceAPaymentCounts) {
  socle::LecteurMemoire lecteur = facturesAPayer();
  // Gives SONAP 12 a payment that is already cancelled, to prove that such a payment does not
  // freeze the invoice.
  lecteur.avec("paiements_factures", paiement(uuid(351), "facture_recue_id", SONAP_12, 1000,
                                              {{"annule_le", "2026-11-08T10:00:00Z"}, {"annule_motif", "Erreur"}}));
  // The freeze compares values rather than methods: a PUT repeating what SGP 30 already holds is
  // accepted, so a resent write does no harm, while a new delay on it is refused.
  const CasDeRegle cas[] = {
      {"the same values on a paid invoice", "PUT", SGP_30, factureRecue(SGP_30, "SGP", "30", 2000000), {}},
      {"a real change of a paid invoice", "PATCH", SGP_30, {{"delai_jours", 30}},
       {"facture_payee", "Cette facture a reçu un paiement : elle ne se modifie plus."}},
      {"a change after a cancelled payment", "PATCH", SONAP_12, {{"delai_jours", 30}}, {}},
  };
  verifierLesCas(lecteur, "factures_recues", cas);
}

// Only the proposed names are brought to capitals. Other issuers keep their own spelling and lose
// just the outer spaces, and "SONAP SA" is a different issuer because the whole name has to match.
TEST(EmetteurNormal, MakesOneIssuerOfTheProposedNamesWhateverTheirCase) {
  EXPECT_EQ(emetteurNormal(" sonap "), "SONAP");
  EXPECT_EQ(emetteurNormal("Sgp"), "SGP");
  EXPECT_EQ(emetteurNormal("  Électricité de Guinée "), "Électricité de Guinée");
  EXPECT_EQ(emetteurNormal("SONAP SA"), "SONAP SA");
  // The issuer decides whether the invoice is a charge, and "Sonap" is recognised whatever its
  // case.
  EXPECT_FALSE(estUneCharge({{"emetteur", "Sonap"}}));
  EXPECT_TRUE(estUneCharge({{"emetteur", "SGP"}}));
}

TEST(ProblemesDeLaFacture, ListsEveryFaultInFieldOrder) {
  std::vector<std::string> codes;
  // 2026-02-30 has the right shape but is no calendar day. The number is valid and so adds no
  // code, which leaves four faults for five fields.
  for (const socle::Refus& r : problemesDeLaFacture({{"emetteur", nullptr}, {"numero", "12"}, {"datee_du", "2026-02-30"},
                                                     {"montant", 2.5}, {"delai_jours", 1.5}})) {
    codes.push_back(r.code);
  }
  EXPECT_EQ(codes, (std::vector<std::string>{"emetteur_manquant", "date_invalide", "montant_invalide", "delai_invalide"}));
}

}  // namespace
}  // namespace ambrelune::marketeur
