// The lots of the note gestures, replayed as the device and the server replay them: a note created
// from an order, and the number a prepared note takes at its first print.
#include <gtest/gtest.h>

#include "marketeur/commandes/commandes.h"
#include "marketeur/bons/emission_du_bon.h"
#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace socle;
using namespace socle::essai;

// The same ids are used by the stored rows and by the replayed writes, so the links between order,
// client, station and notes hold.
const std::string CLIENT = uuid(1), STATION = uuid(2), COMMANDE = uuid(3), PREPARE = uuid(4), NOUVEAU = uuid(5);

const Json REGLAGES = {{"id", SOCIETE}, {"abonne_id", SOCIETE}, {"prefixe_bons", "KVR"}};

// The order is for 30 000 L, from which the proposed quantities below are subtracted.
Json commande() {
  return donneesCompletes("bons_commande", {{"id", COMMANDE}, {"numero", 7}, {"recu_le_client", "2026-11-02"},
                                            {"client_id", CLIENT}, {"station_id", STATION}, {"produit_id", "gasoil"},
                                            {"quantite_litres", 30000}, {"destination_id", "kindia"}});
}

// A note of the order: `numero` in `annee`, or prepared without number when 0.
Json bon(const std::string& id, std::int64_t numero, std::int64_t annee, std::int64_t litres, const Json& plus = {}) {
  Json b = donneesCompletes("bons_livraison", {{"id", id}, {"bon_commande_id", COMMANDE}, {"client_id", CLIENT},
                                               {"date_bon", std::to_string(annee) + "-11-05"}, {"produit_id", "gasoil"},
                                               {"destination_id", "kindia"}, {"quantite_litres", litres},
                                               {"prix_vente", 1200000}});
  // Number, year and prefix go in together or not at all, so a note is either fully numbered or
  // still waiting.
  if (numero > 0) b.update({{"numero", numero}, {"annee", annee}, {"prefixe", "KVR"}});
  // The default plus is a null value, which update would not take, hence the check. Coming last,
  // it can replace a column set above, such as date_bon.
  if (plus.is_object()) b.update(plus);
  return b;
}

// Holds the rows that the created note refers to, so that a refusal in these tests would come from
// the note and not from an absent client, product or destination.
LecteurMemoire societe(const std::vector<Json>& bons) {
  LecteurMemoire l;
  l.avec("reglages_marketeur", REGLAGES);
  l.avec("produits", nationale("produits", {{"id", "gasoil"}}));
  l.avec("destinations", nationale("destinations", {{"id", "kindia"}, {"tarif", 30000}}));
  l.avec("clients", donneesCompletes("clients", {{"id", CLIENT}, {"nom", "Total"}}));
  l.avec("stations_client", donneesCompletes("stations_client", {{"id", STATION}, {"client_id", CLIENT},
                                                                 {"nom", "Kaloum Nord"}, {"destination_id", "kindia"}}));
  l.avec("bons_commande", commande());
  for (const Json& b : bons) l.avec("bons_livraison", b);
  return l;
}

// The default time is the same instant as creeLe in the created note; the test on last year's note
// passes its own.
ContexteEcriture contexteDu(bool emetteur, const char* maintenant = "2026-11-09T10:52:00Z") {
  return {SOCIETE, std::nullopt, uuid(900), emetteur, maintenant};
}

TEST(LotsDesBons, ANoteCreatedFromAnOrderTakesItsNumberOnTheIssuingDeskAndTheRestOfTheOrder) {
  struct Cas {
    const char* nom;
    bool emetteur;
    std::vector<Json> bons;
    Json numero, annee, prefixe;
    std::int64_t litres;
  };
  // On the issuing desk the number follows the 36 of 2026 and ignores the 90 of 2025. The quantity
  // looks at the order instead of the year, so both notes count: 30 000 - 2 000 = 28 000 L. In the
  // last case the cancelled 5 000 L go back to the order, which leaves 30 000 - 12 000 - 8 000 =
  // 10 000 L.
  const Cas cas[] = {
      {"off the issuing desk", false, {}, nullptr, nullptr, nullptr, 30000},
      {"on the issuing desk, notes up to 36 this year", true,
       {bon(uuid(10), 36, 2026, 1000), bon(uuid(11), 90, 2025, 1000)}, 37, 2026, "KVR", 28000},
      {"20 000 L in notes and a cancelled 5 000 L", false,
       {bon(uuid(10), 0, 2026, 12000), bon(uuid(11), 0, 2026, 8000),
        bon(uuid(12), 0, 2026, 5000, {{"annule_le", "2026-11-06T08:00:00Z"}})},
       nullptr, nullptr, nullptr, 10000},
  };
  for (const Cas& c : cas) {
    const LecteurMemoire l = societe(c.bons);
    // Numbering reads all the notes of the company, while the quantity further down reads only
    // those of the order.
    const Json bons = l.lignes("bons_livraison", "abonne_id", SOCIETE);
    const NumeroDuBonACreer numero = numeroDuBonACreer(c.emetteur, bons, "2026-11-09", REGLAGES);
    // Off the issuing desk the three fields come out as null, and the note is created with those
    // nulls.
    const Json n = enJson(numero);
    const Json identite = {{"abonneId", SOCIETE}, {"numero", n["numero"]}, {"annee", n["annee"]},
                           {"prefixe", n["prefixe"]}, {"dateBon", "2026-11-09"},
                           {"quantiteLitres", quantiteProposee(commande(), l.lignes("bons_livraison", "bon_commande_id", COMMANDE))},
                           {"sommierId", nullptr}, {"creePar", nullptr}, {"creeLe", "2026-11-09T10:52:00Z"}};
    const Json sources = {{"commande", commande()},
                          {"client", *l.ligne("clients", CLIENT)},
                          {"station", *l.ligne("stations_client", STATION)},
                          {"transporteur", nullptr},
                          {"destination", {{"id", "kindia"}, {"nom", "Kindia"}, {"tarif", 30000}}},
                          {"structure", {{"regime_id", "ttc-reseau"}, {"perequation_transport", 55000},
                                         {"prix_vente_detaillant", 1160000}}},
                          {"depotId", "d1"}};
    const auto ligne = preparerBon(sources, identite);
    // Ends the test here when no row could be prepared, since the row is dereferenced from now on.
    ASSERT_TRUE(ligne) << c.nom;
    EXPECT_EQ((*ligne)["numero"], c.numero) << c.nom;
    EXPECT_EQ((*ligne)["annee"], c.annee) << c.nom;
    EXPECT_EQ((*ligne)["prefixe"], c.prefixe) << c.nom;
    EXPECT_EQ((*ligne)["quantite_litres"], c.litres) << c.nom;
    // The row is replayed against the same store its number and quantity were worked out from, so
    // the rules see the state the gesture saw.
    const Verdict verdict = rejouer({"bons_livraison", "PUT", NOUVEAU, *ligne}, l, contexteDu(c.emetteur), REGLES());
    EXPECT_TRUE(verdict.accepte) << c.nom << " : " << (verdict.refus ? verdict.refus->message : "");
  }
}

TEST(LotsDesBons, ANoteOfLastYearNumberedAtItsFirstPrintTakesTheNextNumberOfItsYear) {
  // 2025 stands at 812 and 2026 at 3, so taking the wrong year would give 4 instead of 813. The
  // extra column moves the prepared note to 30 December.
  const LecteurMemoire l = societe({bon(uuid(10), 812, 2025, 1000), bon(uuid(11), 3, 2026, 1000),
                                    bon(PREPARE, 0, 2025, 1000, {{"date_bon", "2025-12-30"}})});
  // The year comes from the date of the note, not from the day it is printed.
  const NumeroDuBonACreer numero =
      numeroDuBonACreer(true, l.lignes("bons_livraison", "abonne_id", SOCIETE), "2025-12-30", REGLAGES);
  EXPECT_EQ(enJson(numero), (Json{{"numero", 813}, {"annee", 2025}, {"prefixe", "KVR"}}));
  // The change carries only the number, year and prefix, and is replayed in January 2026: the
  // rules must accept a 2025 number after the year has turned.
  const Verdict verdict = rejouer({"bons_livraison", "PATCH", PREPARE, enJson(numero)}, l,
                                  contexteDu(true, "2026-01-02T08:00:00Z"), REGLES());
  EXPECT_TRUE(verdict.accepte) << (verdict.refus ? verdict.refus->message : "");
}

}  // namespace
}  // namespace ambrelune::marketeur
