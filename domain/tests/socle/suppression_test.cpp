/*
 * Checks the path a deletion takes: count the rows that cite a record, turn the first-ranked
 * dependency into a refusal sentence, build the list of DELETE writes, then replay one such write
 * and judge it. The same sentence is expected from the count, from the plan and from the replay,
 * so the levels are checked against each other. The tests read one in-memory company built by
 * societe(), where rows cite each other by number. Adding or re-linking a row there changes counts
 * and write orders expected further down.
 */
#include "socle/suppression.h"

#include <gtest/gtest.h>

#include "socle/fiches_decrites.h"
#include "socle/societe_de_test.h"

namespace ambrelune::socle {
namespace {

using namespace essai;

// Expected where the table itself rules out deletion, whatever cites the row: a charge, and a
// delivery note that was not taken over.
const char* const RIEN_NE_S_EFFACE = "Rien ne s'efface : une saisie s'annule ou se corrige, elle reste dans l'historique.";
// Stays in the feminine even beside "Ce client ... désactivez-le", so this advice does not agree
// with the table as the message does.
const char* const DESACTIVEZ_LA = "Désactivez-la plutôt : elle reste lisible, sans se proposer dans les formulaires.";

// A complete row of the company.
Json ligne(std::string_view table, int n, const Json& plus = Json::object()) {
  Json colonnes = donneesCompletes(table, plus);
  // Set after the extra columns, so an id passed in plus is overwritten by uuid(n).
  colonnes["id"] = uuid(n);
  return colonnes;
}

// A carrier with a truck (a compartment with two gauge lines, a paper) and a driver; the company's own
// carrier; a client with two stations, an order citing it and one of them, and six notes; a client
// whose station an order cites; a free client; notes taken over, one cited by a charge; a person
// whose profile lacks the record gesture.
const LecteurMemoire& societe() {
  // Built once, on the first call, then handed out as a const reference, so no test can alter the
  // rows another one counts.
  static const LecteurMemoire lecteur = [] {
    LecteurMemoire l;
    l.avec("transporteurs", ligne("transporteurs", 1));
    l.avec("camions", ligne("camions", 2, {{"transporteur_id", uuid(1)}}));
    l.avec("compartiments_camion", ligne("compartiments_camion", 3, {{"camion_id", uuid(2)}}));
    l.avec("documents_camion", ligne("documents_camion", 4, {{"camion_id", uuid(2)}}));
    l.avec("lignes_baremage", ligne("lignes_baremage", 5, {{"camion_id", uuid(2)}, {"compartiment_id", uuid(3)}}));
    l.avec("lignes_baremage", ligne("lignes_baremage", 6, {{"camion_id", uuid(2)}, {"compartiment_id", uuid(3)}}));
    l.avec("chauffeurs", ligne("chauffeurs", 7, {{"transporteur_id", uuid(1)}}));
    // Nothing here cites carrier 8; the flag propre alone makes its deletion refused.
    l.avec("transporteurs", ligne("transporteurs", 8, {{"propre", 1}}));

    l.avec("clients", ligne("clients", 20));
    l.avec("stations_client", ligne("stations_client", 21, {{"client_id", uuid(20)}}));
    l.avec("stations_client", ligne("stations_client", 22, {{"client_id", uuid(20)}}));
    // Cites client 20 and also station 21, which that client owns. It must count as one order for
    // client 20, not two.
    l.avec("bons_commande", ligne("bons_commande", 23, {{"client_id", uuid(20)}, {"station_id", uuid(21)}}));
    // Clients 90 and station 91 have no row here. Order 24 therefore weighs on no client under
    // test, and serves as the target of payment 54.
    l.avec("bons_commande", ligne("bons_commande", 24, {{"client_id", uuid(90)}, {"station_id", uuid(91)}}));
    for (int n = 30; n < 36; ++n) l.avec("bons_livraison", ligne("bons_livraison", n, {{"client_id", uuid(20)}}));
    l.avec("clients", ligne("clients", 40));
    l.avec("stations_client", ligne("stations_client", 41, {{"client_id", uuid(40)}}));
    // Cites station 41 but a client other than its owner, so client 40 is held only through a
    // station it owns.
    l.avec("bons_commande", ligne("bons_commande", 42, {{"client_id", uuid(90)}, {"station_id", uuid(41)}}));
    l.avec("clients", ligne("clients", 43, {{"abonne_id", AUTRE_SOCIETE}}));
    l.avec("clients", ligne("clients", 44));

    // repris_le marks notes 50 and 51 as taken over, the one kind of note whose deletion can pass.
    // Charge 52 cites note 51, which blocks it, while note 50 stays free.
    l.avec("bons_livraison", ligne("bons_livraison", 50, {{"client_id", uuid(90)}, {"repris_le", "2026-01-05"}}));
    l.avec("bons_livraison", ligne("bons_livraison", 51, {{"client_id", uuid(90)}, {"repris_le", "2026-01-05"}}));
    l.avec("charges", ligne("charges", 52, {{"bon_livraison_id", uuid(51)}}));
    // Gives note 30 a dependency from a table with no wording of its own, which the sentence then
    // calls "saisie".
    l.avec("lignes_facture_client", ligne("lignes_facture_client", 53, {{"bon_livraison_id", uuid(30)}}));
    l.avec("reglements_clients", ligne("reglements_clients", 54, {{"client_id", uuid(90)}, {"bon_commande_id", uuid(24)}}));

    // The profile may write clients and carriers but holds an empty list of gestures, so a refusal
    // for account 61 comes from the missing gesture and not from the zone.
    l.avec("profils", profil(uuid(60), "Fiches", R"({"clients":"saisie","transporteurs":"saisie"})", "[]"));
    l.avec("utilisateurs", utilisateur(uuid(61), uuid(60)));
    return l;
  }();
  return lecteur;
}

// charges has no description and falls back to the feminine "la fiche", which is why sentences
// about such tables end in "désactivez-la".
TEST(Suppression, ARecordIsNamedWithItsArticle) {
  EXPECT_EQ(laFiche("clients"), "le client");
  EXPECT_EQ(laFiche("lignes_baremage"), "la ligne de barémage");
  EXPECT_EQ(laFiche("charges"), "la fiche");
}

TEST(Suppression, DependenciesCountDistinctRowsOutsideWhatTheRecordOwns) {
  // Client 20 owns stations 21 and 22, so these are not dependencies, but order 23 citing station
  // 21 is. With notes 30 to 35 this gives 1 order and 6 notes. Carrier 1 is cited by its truck and
  // its driver alone, both owned, hence the empty list.
  EXPECT_EQ(dependancesDe(societe(), "clients", uuid(20)),
            (std::vector<Dependance>{{"bons_commande", 1}, {"bons_livraison", 6}}));
  EXPECT_EQ(dependancesDe(societe(), "transporteurs", uuid(1)), std::vector<Dependance>{});
  EXPECT_EQ(dependancesDe(societe(), "clients", uuid(40)), (std::vector<Dependance>{{"bons_commande", 1}}));
}

TEST(Suppression, TheSentenceNamesTheFirstRankedDependency) {
  struct Cas {
    const char* nom;
    const char* table;
    int id;
    std::optional<std::string> phrase;
  };
  // One dependency is named even when several exist: client 20 has 1 order and 6 notes, and the
  // notes win by rank. The record's gender sets "Ce ... le" or "Cette ... la", and the count sets
  // the plural. A missing record yields no sentence, exactly like a free one, so this result alone
  // does not prove that the record exists.
  const Cas cas[] = {
      {"notes rank before orders, plural", "clients", 20, "Ce client porte 6 bons de livraison : désactivez-le."},
      {"a feminine record, singular", "stations_client", 41, "Cette station porte 1 bon de commande : désactivez-la."},
      {"an undescribed table is a fiche", "bons_commande", 24, "Cette fiche porte 1 règlement : désactivez-la."},
      {"an unlisted table is a saisie", "bons_livraison", 30, "Cette fiche porte 1 saisie : désactivez-la."},
      {"the company's own record", "transporteurs", 8, FICHE_DE_LA_SOCIETE},
      {"owned rows never hold their owner", "transporteurs", 1, std::nullopt},
      {"a record nothing cites", "clients", 44, std::nullopt},
      {"a missing record", "clients", 99, std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(pourquoiNePasSupprimer(societe(), c.table, uuid(c.id)), c.phrase) << c.nom;

  // Works from given counts, without a reader. It passes over voyages at 0 and over the truck's
  // own papers, which go with the truck, and names the 3 forfaits.
  EXPECT_EQ(pourquoiPasSupprimer("camions", {{"voyages", 0}, {"documents_camion", 2}, {"etapes_forfait", 3}}),
            "Ce camion porte 3 forfaits : désactivez-le.");
  EXPECT_EQ(pourquoiPasSupprimer("camions", {{"voyages", 0}}), std::nullopt);
}

// Shortens each write to its table and the last 12 characters of the id, since substr(24) skips
// the first four groups of a 36-character UUID. It also checks on the way that each write is a
// DELETE carrying no data.
std::vector<std::string> planEnTexte(const PlanDeSuppression& plan) {
  std::vector<std::string> ecritures;
  for (const Ecriture& e : plan.ecritures) {
    EXPECT_EQ(e.operation, "DELETE");
    EXPECT_TRUE(e.donnees.is_null());
    ecritures.push_back(e.table + " " + e.id.substr(24));
  }
  return ecritures;
}

TEST(Suppression, ThePlanDeletesTheDeepestOwnedRowsFirstAndTheRecordLast) {
  const PlanDeSuppression transporteur = planDeSuppression(societe(), "transporteurs", uuid(1));
  EXPECT_EQ(transporteur.bloque, std::nullopt);
  EXPECT_EQ(planEnTexte(transporteur), (std::vector<std::string>{
                                           "lignes_baremage 000000000005",
                                           "lignes_baremage 000000000006",
                                           "compartiments_camion 000000000003",
                                           "documents_camion 000000000004",
                                           "camions 000000000002",
                                           "chauffeurs 000000000007",
                                           "transporteurs 000000000001",
                                       }));
  // Starting from the truck gives the same sequence cut at the truck: neither its carrier nor the
  // driver is touched.
  EXPECT_EQ(planEnTexte(planDeSuppression(societe(), "camions", uuid(2))),
            (std::vector<std::string>{"lignes_baremage 000000000005", "lignes_baremage 000000000006",
                                      "compartiments_camion 000000000003", "documents_camion 000000000004",
                                      "camions 000000000002"}));
  EXPECT_EQ(planEnTexte(planDeSuppression(societe(), "clients", uuid(44))),
            std::vector<std::string>{"clients 000000000044"});
}

TEST(Suppression, ABlockedPlanSaysWhyAndWritesNothing) {
  const PlanDeSuppression client = planDeSuppression(societe(), "clients", uuid(20));
  EXPECT_EQ(client.bloque, "Ce client porte 6 bons de livraison : désactivez-le.");
  EXPECT_TRUE(client.ecritures.empty());
  EXPECT_EQ(planDeSuppression(societe(), "transporteurs", uuid(8)).bloque, FICHE_DE_LA_SOCIETE);
  // The JSON of a blocked plan holds the reason alone, with no key for an empty list of writes.
  EXPECT_EQ(enJson(client).dump(), R"({"bloque":"Ce client porte 6 bons de livraison : désactivez-le."})");
}

TEST(Suppression, TheReplayOfADeletionChecksInItsOrder) {
  struct Cas {
    const char* nom;
    const char* table;
    int id;
    std::optional<std::string> utilisateur;
    Attendu attendu;
  };
  // Account 61 has the zones but not the gesture, which lets the cases separate the order of the
  // checks.
  const std::string sansGeste = uuid(61);
  // The cases fix which check answers first. A table closed to deletion refuses even a missing
  // row; on a described table, a missing record is accepted before the rights are looked at, so
  // sending a lot twice does no harm. For an existing client, the missing gesture is reported
  // before the record's use: client 20 gives "geste_hors_des_droits" to account 61 and
  // "fiche_utilisee" when no person is given.
  const Cas cas[] = {
      {"a free record", "clients", 44, std::nullopt, {}},
      {"a record with what it owns", "transporteurs", 1, std::nullopt, {}},
      {"a missing record: a lot uploaded twice", "clients", 99, std::nullopt, {}},
      {"a missing record without the gesture", "clients", 99, sansGeste, {}},
      {"a table with no description", "charges", 52, std::nullopt, {"suppression_interdite", RIEN_NE_S_EFFACE}},
      {"a missing row of a table with no description", "charges", 99, std::nullopt, {"suppression_interdite"}},
      {"another company's record", "clients", 43, std::nullopt,
       {"autre_abonne", "Cette saisie n'appartient pas à votre société."}},
      {"a record in use", "clients", 20, std::nullopt, {"fiche_utilisee", "Ce client porte 6 bons de livraison : désactivez-le.", nullptr, DESACTIVEZ_LA}},
      {"the company's own record", "transporteurs", 8, std::nullopt, {"fiche_de_la_societe", "C'est la fiche de la société elle-même : elle ne se supprime pas."}},
      {"the rights before the record's use", "clients", 20, sansGeste,
       {"geste_hors_des_droits", "Votre profil ne permet pas de supprimer ou de désactiver une fiche.", nullptr,
        VOYEZ_LES_COMPTES}},
      {"a note entered here", "bons_livraison", 30, std::nullopt, {"suppression_interdite", RIEN_NE_S_EFFACE}},
      {"a taken-over note cited by a charge", "bons_livraison", 51, std::nullopt, {"reprise_utilisee", "Un bon de livraison de cette reprise est déjà sur une facture, un paiement ou une charge : la reprise ne s'annule plus."}},
      {"a taken-over note nothing cites", "bons_livraison", 50, std::nullopt, {}},
  };
  for (const Cas& c : cas) {
    const Ecriture suppression{c.table, "DELETE", uuid(c.id), nullptr};
    const Verdict verdict = rejouer(suppression, societe(), contexte(c.utilisateur), Regles{});
    verifierVerdict(verdict, c.attendu, c.nom);
    // Looked at on acceptance only: a deletion must come out with no data to write and must not
    // pass for a creation.
    if (verdict.accepte) {
      EXPECT_TRUE(verdict.donnees.is_null()) << c.nom;
      EXPECT_FALSE(verdict.creation) << c.nom;
    }
  }
}

}  // namespace
}  // namespace ambrelune::socle
