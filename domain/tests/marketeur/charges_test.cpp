#include "marketeur/charges.h"

#include <gtest/gtest.h>

#include "marketeur/approvisionnement_de_test.h"
#include "marketeur/lignes_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;

const char* const SALAIRE_AU_MOIS = "Un salaire se rattache à un mois.";
const char* const BON_REFUSE = "Il a été refusé lui aussi : corrigez-le d'abord, puis cette charge.";
const char* const BATEAU_REFUSE = "L'arrivée de son bateau a été refusée elle aussi : corrigez-la d'abord, puis cette charge.";

const std::string LOYER = uuid(600);
const std::string ANNULEE = uuid(601);
const std::string NOUVELLE = uuid(602);
const std::string BON_LIVRE = uuid(50);
const std::string BON_ANNULE = uuid(51);

Json saisie(const Json& plus = Json::object()) {
  return avec({{"genre", "frais"}, {"libelle", " Loyer du dépôt "}, {"montant", 1500000}, {"rattachement", "mois"},
               {"bon_livraison_id", nullptr}, {"mois", "2026-11"}, {"sommier_id", nullptr},
               {"date_charge", "2026-11-09"}, {"chaque_mois", true}},
              plus);
}

socle::LecteurMemoire societe() {
  socle::LecteurMemoire l = approvisionnement();
  const Json loyer = avec(lotEnregistrerCharge(saisie(), socle::essai::contexte(), LOYER).front().donnees, {{"id", LOYER}});
  l.avec("charges", loyer);
  l.avec("charges", avec(loyer, {{"id", ANNULEE}, {"annule_le", "2026-11-09T09:00:00Z"}, {"annule_motif", "Doublon"}}));
  return l;
}

std::vector<std::string> codes(const std::vector<socle::Refus>& problemes) {
  std::vector<std::string> c;
  for (const socle::Refus& p : problemes) c.push_back(p.code + "@" + p.champ.value_or(""));
  return c;
}

TEST(ProblemesDeLaCharge, ListsEveryProblemInFieldOrderAndOnlyTheAttachmentsFirst) {
  struct Cas {
    const char* nom;
    Json saisie;
    std::vector<std::string> attendus;
  };
  const Cas cas[] = {
      {"costs of a month", saisie(), {}},
      {"nothing typed", Json::object(),
       {"genre_invalide@genre", "libelle_manquant@libelle", "montant_invalide@montant", "rattachement_invalide@rattachement",
        "date_invalide@date_charge"}},
      {"a commission typed", saisie({{"genre", "commission"}}), {"commission_des_bons@genre"}},
      {"a received invoice typed", saisie({{"genre", "facture"}}), {"facture_des_factures_recues@genre"}},
      {"a salary on a delivery without note", saisie({{"genre", "salaire"}, {"rattachement", "livraison"}}),
       {"rattachement_impossible@rattachement"}},
      {"costs of a delivery without note", saisie({{"rattachement", "livraison"}}), {"bon_manquant@bon_livraison_id"}},
      {"month 13", saisie({{"mois", "2026-13"}}), {"mois_invalide@mois"}},
      {"a sommier's without sommier", saisie({{"rattachement", "sommier"}}), {"sommier_manquant@sommier_id"}},
      {"a day written the French way", saisie({{"date_charge", "09/11/2026"}}), {"date_invalide@date_charge"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(codes(problemesDeLaCharge(c.saisie)), c.attendus) << c.nom;
}

TEST(RegleCharge, JudgesTheTypedChargeItsCancellationAndItsMonthlyOffer) {
  const socle::LecteurMemoire lecteur = societe();
  const socle::ContexteEcriture contexte = socle::essai::contexte();
  const auto nouvelle = [&](const Json& plus) { return lotEnregistrerCharge(saisie(plus), contexte, NOUVELLE).front().donnees; };
  const CasDeRegle cas[] = {
      {"costs of a month", "PUT", NOUVELLE, nouvelle({}), {}},
      {"costs of a delivery", "PUT", NOUVELLE, nouvelle({{"rattachement", "livraison"}, {"mois", nullptr}, {"bon_livraison_id", BON_LIVRE}}), {}},
      {"a salary on a delivery", "PUT", NOUVELLE,
       nouvelle({{"genre", "salaire"}, {"rattachement", "livraison"}, {"bon_livraison_id", BON_LIVRE}}),
       {"rattachement_impossible", SALAIRE_AU_MOIS, "rattachement"}},
      {"a note given to a month's charge", "PUT", NOUVELLE, nouvelle({{"bon_livraison_id", BON_LIVRE}}),
       {"cible_en_trop", nullptr, "bon_livraison_id"}},
      {"on a cancelled note", "PUT", NOUVELLE, nouvelle({{"rattachement", "livraison"}, {"bon_livraison_id", BON_ANNULE}}),
       {"bon_annule", nullptr, "bon_livraison_id"}},
      {"on a note refused before", "PUT", NOUVELLE, nouvelle({{"rattachement", "livraison"}, {"bon_livraison_id", uuid(59)}}),
       {"reference_absente", nullptr, "bon_livraison_id", BON_REFUSE}},
      {"on a sommier refused before", "PUT", NOUVELLE, nouvelle({{"rattachement", "sommier"}, {"mois", nullptr}, {"sommier_id", uuid(49)}}),
       {"reference_absente", nullptr, "sommier_id", BATEAU_REFUSE}},
      {"created cancelled", "PUT", NOUVELLE, avec(nouvelle({}), {{"annule_le", "2026-11-09T09:00:00Z"}}),
       {"annulation_a_la_creation", nullptr, "annule_le"}},
      {"the lot that cancels it", "PATCH", LOYER, lotAnnulerCharge(LOYER, " Doublon ", contexte).front().donnees, {}},
      {"cancelled without reason", "PATCH", LOYER, {{"annule_le", "2026-11-09T09:00:00Z"}}, {"motif_manquant", nullptr, "annule_motif"}},
      {"cancelled with a new amount", "PATCH", LOYER, {{"annule_le", "2026-11-09T09:00:00Z"}, {"annule_motif", "x"}, {"montant", 1}},
       {"annulation_seule", nullptr, "montant"}},
      {"cancelled on an unreadable day", "PATCH", LOYER, {{"annule_le", "hier"}, {"annule_motif", "x"}},
       {"annulation_invalide", nullptr, "annule_le"}},
      {"no longer offered", "PATCH", LOYER, lotNePlusProposer(LOYER).front().donnees, {}},
      {"its creation moved", "PATCH", LOYER, {{"cree_le", "2026-11-01T09:00:00Z"}}, {"cree_le_fige"}},
      {"a cancelled one cancelled again", "PATCH", ANNULEE, {{"annule_le", "2026-11-10T09:00:00Z"}, {"annule_motif", "x"}},
       {"charge_annulee"}},
      {"a cancelled one no longer offered", "PATCH", ANNULEE, {{"chaque_mois", 0}}, {"charge_annulee"}},
  };
  verifierLesCas(lecteur, "charges", cas);
}

TEST(ChargesDuResultat, JoinsTheDeliveredCommissionsAndTheInvoicesOtherThanSonapsToTheTypedCharges) {
  const Json bons = lignes("bons_livraison", R"([
    {"id":"b1","date_bon":"2026-10-31","quantite_litres":40000,"apporteur_id":"p1","apporteur_par_litre":5000,
     "livre_signe_le":"2026-11-02T09:00:00Z"},
    {"id":"b2","date_bon":"2026-11-03","quantite_litres":30000,"apporteur_id":"p2","apporteur_par_litre":5000,
     "livre_signe_le":"2026-11-04T09:00:00Z"},
    {"id":"b3","date_bon":"2026-11-03","quantite_litres":30000,"apporteur_id":"p1","apporteur_par_litre":5000},
    {"id":"b4","date_bon":"2026-11-03","quantite_litres":30000,"livre_signe_le":"2026-11-04T09:00:00Z"}])");
  const Json factures = lignes("factures_recues", R"([
    {"id":"f1","emetteur":"SGP","numero":"S-12","objet":" Stockage d'octobre ","datee_du":"2026-10-30","montant":900000},
    {"id":"f2","emetteur":"sonap","numero":"N-4","datee_du":"2026-11-02","montant":500000000}])");
  const Json charges = lignes("charges", R"([
    {"id":"c1","genre":"frais","libelle":"Réparation","montant":20000,"rattachement":"livraison","bon_livraison_id":"b1",
     "date_charge":"2026-11-05","annule_le":"2026-11-06T09:00:00Z"}])");
  const Json vues = chargesDuResultat(bons, Json::parse(R"([{"id":"p1","nom":"Alpha Diallo"}])"), factures, charges);

  std::vector<std::string> resume;
  for (const Json& v : vues) {
    resume.push_back(v["id"].get<std::string>() + "|" + v["libelle"].get<std::string>() + "|" +
                     std::to_string(v["montant"].get<std::int64_t>()) + "|" + v["moisDeLaCharge"].get<std::string>() + "|" +
                     (v["saisie"].get<bool>() ? "saisie" : "lue"));
  }
  EXPECT_EQ(resume, (std::vector<std::string>{
                        "commission:b1|Alpha Diallo|2000000|2026-10|lue",
                        "commission:b2||1500000|2026-11|lue",
                        "facture:f1|SGP, Stockage d'octobre|900000|2026-10|lue",
                        "c1|Réparation|20000|2026-10|saisie",
                    }));
  EXPECT_EQ(vues[0]["date_charge"], "2026-11-02");
  EXPECT_EQ(vues[0]["commission"], (Json{{"apporteur_id", "p1"}, {"par_litre", 5000}, {"litres", 40000}}));
  EXPECT_EQ(vues[2]["facture"], (Json{{"facture_id", "f1"}, {"emetteur", "SGP"}, {"numero", "S-12"}}));
}

TEST(MoisDeLaCharge, TakesTheMonthOfItsAttachment) {
  const std::optional<std::string> jourDuBon = "2026-10-31";
  EXPECT_EQ(moisDeLaCharge(saisie({{"date_charge", "2026-12-01"}}), std::nullopt), "2026-11");
  EXPECT_EQ(moisDeLaCharge(saisie({{"rattachement", "livraison"}}), jourDuBon), "2026-10");
  EXPECT_EQ(moisDeLaCharge(saisie({{"rattachement", "livraison"}}), std::nullopt), "2026-11");
  EXPECT_EQ(moisDeLaCharge(saisie({{"rattachement", "sommier"}, {"date_charge", "2026-12-01"}}), jourDuBon), "2026-12");
}

}  // namespace
}  // namespace ambrelune::marketeur
