/*
 * Checks the JSON that the equalisation screen is drawn from: the header, the delivery simulation,
 * the yearly ledger, the paged deliveries and the settlements with the State. Small builders make
 * plain rows, and each test passes them to one function and compares the French texts and figures
 * it returns. The simulation tests first build the list of choices, because the simulation takes
 * that list as its input. Tariffs and the equalisation rate are held in hundredths of a GNF per
 * litre, while balances and settlements are in whole GNF. Dates are passed in, so no result
 * depends on the day the tests run.
 */
#include <gtest/gtest.h>

#include "marketeur/argent/ecran_de_la_perequation.h"
#include "socle/periodes.h"

namespace ambrelune::marketeur {
namespace {

// Tariffs are in hundredths, so 45000 reads "tarif 450" on the screen. Boké's depot, kamsar, has
// no entry in DEPOTS, which gives the case of a destination shown without a depot name.
const Json DESTINATIONS = Json::array({{{"id", "kindia"}, {"nom", "Kindia"}, {"tarif", 45000}, {"depot_id", "sgp"}},
                                       {{"id", "boke"}, {"nom", "Boké"}, {"tarif", 70000}, {"depot_id", "kamsar"}},
                                       {{"id", "coyah"}, {"nom", "Coyah"}, {"tarif", 20000}, {"depot_id", "sgp"}}});
const Json DEPOTS = Json::array({{{"id", "sgp"}, {"nom", "SGP Conakry"}}});

// A row as the simulation reads it: the date, destination and litres set its starting choice. A
// null `annule_le` means the note still stands.
Json noteDeLaListe(const char* id, std::int64_t numero, const char* jour, const char* destination, std::int64_t litres) {
  return {{"id", id}, {"numero", numero}, {"date_bon", jour}, {"destination_id", destination},
          {"quantite_litres", litres}, {"annule_le", nullptr}};
}

// A note of bonsDeLaPerequation: `solde` its equalisation balance.
Json noteChiffree(const char* id, const char* jour, const char* destination, std::int64_t solde, bool bonneZone) {
  // The transport is worked back from the balance, so due minus transport always gives `solde`:
  // with −2000, transport is 5502000. The due of 5500000 is 10 000 L at 550 GNF. The tariff stays
  // 45000 whatever the destination, so Boké reads "tarif 450" in the tests that use this row.
  return {{"id", id}, {"numeroComplet", std::string("KVR/26/") + id}, {"numero", 1}, {"jour", jour},
          {"client_nom", "Kaloum Pétrole"}, {"station_nom", nullptr}, {"destination_nom", destination},
          {"tarif_destination", 45000}, {"produit_id", "essence"},
          {"operation", {{"litres", 10000}, {"due", 5500000}, {"transport", 5500000 - solde}, {"perequation", solde},
                         {"bonneZone", bonneZone}, {"vente", 0}, {"achat", 0}, {"resultat", 0}}}};
}

// Passing a cancellation time also fills in the reason. Left out, both fields are null and the
// settlement counts.
Json paiement(const char* id, const char* jour, const char* sens, std::int64_t montant, Json annule = nullptr) {
  return {{"id", id}, {"date_paiement", jour}, {"sens", sens}, {"montant", montant}, {"objet", nullptr},
          {"annule_le", annule}, {"annule_motif", annule.is_null() ? Json() : Json("saisi deux fois")}};
}

TEST(EnTeteDeLaPerequation, ReadsPetrolsNetworkStructureInForceAndZeroWithoutOne) {
  const Json structures = Json::array({{{"regime_id", "ttc-reseau"}, {"produit_id", "essence"}, {"en_vigueur_le", "2026-10-01"},
                                        {"perequation_transport", 55000}}});
  // The structure took effect on 2026-10-01, before the day asked for, so its rate of 55000 (550
  // GNF a litre) is the one returned.
  EXPECT_EQ(enTeteDeLaPerequation(structures, "2026-11-09")["perequation"], 55000);
  const Json sans = enTeteDeLaPerequation(Json::array(), "2026-11-09");
  // With no structure the rate is the number 0 rather than null, and the sentence can still be
  // written with it.
  EXPECT_EQ(sans["perequation"], 0);
  EXPECT_EQ(sans["phrase"],
            "0 GNF par litre en réseau, quelle que soit la destination ; le transport, lui, se paie au tarif de la destination.");
}

TEST(ChoixDeLaSimulation, OffersActiveStationsThenTheLatestNotesDestinationsAndStartsOnTheLatestNote) {
  // Each station covers one rule. s1 bears its client's name, so the label does not repeat it; s2
  // has its own name and shows both; s3 is inactive and s4 points to an unknown destination, so
  // neither is offered.
  const Json stations = Json::array({{{"id", "s1"}, {"client_id", "k"}, {"nom", "Kaloum Pétrole"}, {"destination_id", "coyah"}, {"actif", 1}},
                                     {{"id", "s2"}, {"client_id", "k"}, {"nom", "Dubréka"}, {"destination_id", "kindia"}, {"actif", 1}},
                                     {{"id", "s3"}, {"client_id", "k"}, {"nom", "Fermée"}, {"destination_id", "kindia"}, {"actif", 0}},
                                     {{"id", "s4"}, {"client_id", "k"}, {"nom", "Ailleurs"}, {"destination_id", "inconnue"}, {"actif", 1}}});
  const Json clients = Json::array({{{"id", "k"}, {"nom", "Kaloum Pétrole"}}});
  // The note of 3 November is the later of the two, so its destination and its 40 000 L are what
  // the simulation starts from.
  const Json bons = Json::array({noteDeLaListe("b1", 40, "2026-11-02", "kindia", 30000), noteDeLaListe("b2", 41, "2026-11-03", "boke", 40000)});
  const Json choix = choixDeLaSimulation(bons, stations, clients, DESTINATIONS, DEPOTS);
  std::vector<std::string> libelles;
  for (const Json& c : choix["choix"]) libelles.push_back(c["libelle"]);
  // Stations come first, then the destinations: Boké and Kindia by their latest note, then Coyah,
  // which has no note here.
  EXPECT_EQ(libelles, (std::vector<std::string>{"Kaloum Pétrole · Coyah", "Kaloum Pétrole, Dubréka · Kindia",
                                                "Boké · tarif 700", "Kindia · tarif 450", "Coyah · tarif 200"}));
  EXPECT_EQ(choix["depart"], "destination:boke");
  EXPECT_EQ(choix["volume"], "40\u202f000");
  // Without a note to start from, the first station offered is chosen and the volume is "0", which
  // the simulation itself refuses as a volume.
  EXPECT_EQ(choixDeLaSimulation(Json::array(), stations, clients, DESTINATIONS, DEPOTS)["depart"], "station:s1");
  EXPECT_EQ(choixDeLaSimulation(Json::array(), stations, clients, DESTINATIONS, DEPOTS)["volume"], "0");
  // Rows are found by id, so this check does not depend on their order. Kindia's depot is known
  // and its name is added; Boké's is not, and the text simply ends after the tariff.
  for (const Json& d : choix["destinations"]) {
    if (d["id"] == "kindia") EXPECT_EQ(d["sous"], "Kindia · tarif 450 · SGP Conakry");
    if (d["id"] == "boke") EXPECT_EQ(d["sous"], "Boké · tarif 700");
  }
}

TEST(SimulationDeLaPerequation, GivesTheBalanceTheComparisonAndTheRemainderAfterOrNothingUnreadable) {
  const Json choix = choixDeLaSimulation(Json::array({noteDeLaListe("b1", 40, "2026-11-02", "boke", 40000),
                                                     noteDeLaListe("b0", 30, "2026-10-01", "coyah", 40000)}),
                                         Json::array(), Json::array(), DESTINATIONS, DEPOTS);
  // 40 000 L to Boké: the State pays 550 a litre, the carrier costs 700.
  const Json hors = simulationDeLaPerequation(choix, "destination:boke", "40 000", 55000, 10000000);
  // The volume was typed with a plain space between the thousands, and it is read as 40000.
  EXPECT_EQ(hors["erreur"], nullptr);
  // 40 000 L × (550 − 700) = −6 000 000 GNF. The sign is the typographic minus U+2212 and the
  // blanks are U+202F, so an ASCII hyphen or a plain space would not match.
  EXPECT_EQ(hors["resultat"]["resultat"], "−6\u202f000\u202f000");
  EXPECT_EQ(hors["resultat"]["phrase"], "Cette livraison vous coûte 6\u202f000\u202f000 GNF de transport que la péréquation ne couvre pas.");
  EXPECT_EQ(hors["resultat"]["comparaison"]["destination"], "Coyah");
  // The last argument is what the State owes before the delivery: 10 000 000 − 6 000 000 leaves 4
  // 000 000.
  EXPECT_EQ(hors["resultat"]["apres"], "Après cette livraison, l'État vous doit 4\u202f000\u202f000 GNF depuis janvier.");
  // Here 6 000 000 − 6 000 000 is exactly zero, which has its own wording: neither side owes the
  // other.
  EXPECT_EQ(simulationDeLaPerequation(choix, "destination:boke", "40 000", 55000, 6000000)["resultat"]["apres"],
            "Après cette livraison, rien à régler avec l'État 0 GNF depuis janvier.");
  // Coyah's tariff of 200 is under the 550 paid, so 10 000 L bring 10 000 × 350 = 3 500 000 GNF. A
  // delivery that gains has no other destination to be compared with.
  const Json bonne = simulationDeLaPerequation(choix, "destination:coyah", "10000", 55000, 0);
  EXPECT_EQ(bonne["resultat"]["comparaison"], nullptr);
  EXPECT_EQ(bonne["resultat"]["apres"], "Après cette livraison, l'État vous doit 3\u202f500\u202f000 GNF depuis janvier.");
  struct Cas {
    const char* nom;
    const char* volume;
    std::int64_t perequation;
    bool erreur;
  } cas[] = {{"zero", "0", 55000, true}, {"a text", "abc", 55000, true}, {"no equalisation", "40000", 0, false}};
  // A volume of zero or one that is not a number gives the error sentence. A missing equalisation
  // rate is not the user's mistake, so it gives no result and no such error either.
  for (const Cas& c : cas) {
    const Json s = simulationDeLaPerequation(choix, "destination:boke", c.volume, c.perequation, 0);
    EXPECT_EQ(s["resultat"], nullptr) << c.nom;
    // A null `erreur` compares unequal to the sentence, so this one line covers both the cases
    // with the error and the one without.
    EXPECT_EQ(s["erreur"] == "Le volume s'écrit en litres, plus grand que zéro.", c.erreur) << c.nom;
  }
}

TEST(LivreDeLaPerequation, OpensAColumnForMonthsWithNotesOnlyAndCountsEverySettlementOfTheYear) {
  // The two balances add up to −1 000 000 + 3 000 000 = 2 000 000 GNF for the year, the figure the
  // settlements below are set against.
  const Json bons = Json::array({noteChiffree("n1", "2026-11-03", "Boké", -1000000, false),
                                 noteChiffree("n2", "2026-09-10", "Kindia", 3000000, true)});
  // A settlement in October, a month without notes, and one cancelled.
  const Json paiements = Json::array({paiement("p1", "2026-10-15", "recu", 3000000),
                                      paiement("p2", "2026-11-05", "recu", 500000, "2026-11-06T08:00:00Z")});
  const Json livre = livreDeLaPerequation(bons, paiements, socle::periodeDesTroisDerniersMois("2026-11-09"), "2026-11-09");
  std::vector<std::string> mois;
  for (const Json& c : livre["colonnes"]) mois.push_back(c["mois"]);
  // The period runs from September to November, yet October has no column because it has no note.
  // The latest month comes first.
  EXPECT_EQ(mois, (std::vector<std::string>{"2026-11", "2026-09"}));
  EXPECT_EQ(livre["colonnes"][0]["solde"], "−1\u202f000\u202f000");
  EXPECT_EQ(livre["colonnes"][0]["soldeNegatif"], true);
  // October's 3 000 000 counts although that month has no column, and the cancelled 500 000 does
  // not.
  EXPECT_EQ(livre["annee"]["regle"], "+3\u202f000\u202f000");
  // 2 000 000 earned less 3 000 000 already received leaves −1 000 000. A negative remainder means
  // the marketer owes the State, and the title says so.
  EXPECT_EQ(livre["reste"], -1000000);
  EXPECT_EQ(livre["titre"], "Vous devez à l'État");
  // Only this sentence is looked for, so the note may hold others around it.
  EXPECT_NE(livre["note"].get<std::string>().find("En novembre, le transport vers Boké pèse plus que la péréquation."), std::string::npos);
  // Receiving exactly the 2 000 000 earned brings the remainder to zero, which has a neutral title
  // and no tone.
  const Json regle = livreDeLaPerequation(bons, Json::array({paiement("p1", "2026-10-15", "recu", 2000000)}),
                                          socle::periodeDesTroisDerniersMois("2026-11-09"), "2026-11-09");
  EXPECT_EQ(regle["titre"], "Rien à régler avec l'État");
  EXPECT_EQ(regle["ton"], nullptr);
}

TEST(LivraisonsDeLaPerequation, KeepsThePeriodZoneAndSearchByMonthWithTotalsOnTheMonthsLastPage) {
  Json bons = Json::array();
  // The temporary string behind `c_str()` lives until the end of this statement, and the row has
  // copied its characters by then.
  for (int i = 0; i < 60; ++i) bons.push_back(noteChiffree(("a" + std::to_string(i)).c_str(), "2026-11-05", "Kindia", 1000, true));
  bons.push_back(noteChiffree("h1", "2026-10-05", "Boké", -2000, false));
  const Json produits = Json::array({{{"id", "essence"}, {"nom", "Essence"}}});
  const auto choix = [](const char* zone, const char* recherche, bool ancien) {
    return ChoixDesLivraisons{socle::periodeDesTroisDerniersMois("2026-11-09"), zone, recherche, ancien};
  };
  const Json premiere = livraisonsDeLaPerequation(bons, produits, choix("toutes", "", false), 1, Json::array());
  EXPECT_EQ(premiere["nombre"], 61);
  EXPECT_EQ(premiere["pages"], 2);
  // The heading describes the whole month, not the page: 60 notes of 10 000 L make 600 000 L.
  EXPECT_EQ(premiere["mois"][0]["titre"], "Novembre 2026 · 60 bons de livraison · 600\u202f000\u00a0L");
  // November goes on to the next page, so its total waits there; shown here, it would seem to sum
  // the visible rows.
  EXPECT_EQ(premiere["mois"][0]["total"], nullptr);
  const Json seconde = livraisonsDeLaPerequation(bons, produits, choix("toutes", "", false), 2, Json::array());
  EXPECT_EQ(seconde["mois"][0]["total"]["titre"], "Total de novembre");
  // 60 notes of 1000 GNF each: the total also includes the rows shown on the first page.
  EXPECT_EQ(seconde["mois"][0]["total"]["resultat"], "+60\u202f000");
  // French elides before a vowel, hence "d'octobre" beside "de novembre".
  EXPECT_EQ(seconde["mois"][1]["total"]["titre"], "Total d'octobre");
  EXPECT_EQ(seconde["mois"][1]["total"]["negatif"], true);
  const Json hors = livraisonsDeLaPerequation(bons, produits, choix("hors", "", false), 1, Json::array());
  EXPECT_EQ(hors["nombre"], 1);
  EXPECT_EQ(hors["mois"][0]["lignes"][0]["destination"], "Boké · tarif 450");
  // The search ignores case and accents, so "boke" finds "Boké".
  EXPECT_EQ(livraisonsDeLaPerequation(bons, produits, choix("toutes", "boke", true), 1, Json::array())["nombre"], 1);
  EXPECT_EQ(livraisonsDeLaPerequation(bons, produits, choix("bonne", "", true), 1, Json::array())["mois"][0]["mois"], "2026-11");
  // A delivery planned but not yet printed is passed apart from the notes and comes back under
  // `prevu`.
  const Json prevus = Json::array({{{"commandeId", "c17"}, {"numeroComplet", "KVR/26/045"}, {"destinationNom", "Boké"},
                                    {"litres", 30000}, {"operation", {{"perequation", -4500000}}}}});
  const Json prevu = livraisonsDeLaPerequation(bons, produits, choix("toutes", "", false), 1, prevus)["prevu"];
  EXPECT_EQ(prevu["numero"], "KVR/26/045");
  // The text opens with a comma because it follows the number on the screen. The amount is the
  // planned balance, −4 500 000.
  EXPECT_EQ(prevu["apres"], ", 30\u202f000\u00a0L vers Boké, comptera −4\u202f500\u202f000 GNF une fois imprimé.");
}

TEST(ReglementsDeLEtat, SaysEachSettlementAndWhyACancelledOneNoLongerCounts) {
  Json recu = paiement("p1", "2026-09-15", "recu", 300000);
  recu["objet"] = "Septembre 2026";
  const Json vus = reglementsDeLEtat(Json::array({recu, paiement("p2", "2026-10-02", "verse", 1000000, "2026-10-03T08:00:00Z")}));
  // The object is added at the end when there is one. The second settlement has none, and its text
  // stops after the amount.
  EXPECT_EQ(vus[0]["texte"], "Reçu de l'État le 15/09/2026 · 300\u202f000 GNF · Septembre 2026");
  EXPECT_EQ(vus[0]["annule"], nullptr);
  EXPECT_EQ(vus[1]["texte"], "Versé à l'État le 02/10/2026 · 1\u202f000\u202f000 GNF");
  // A cancelled settlement stays in the list with its reason, while one that stands has null here.
  EXPECT_EQ(vus[1]["annule"], "annulé : saisi deux fois");
}

}  // namespace
}  // namespace ambrelune::marketeur
