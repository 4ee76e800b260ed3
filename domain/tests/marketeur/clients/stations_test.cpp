/*
 * Checks the rules for a client's stations twice over: on the write as it is replayed against
 * stored data, and on the form before it is sent. The replay stops at the first refusal, whereas
 * the form check collects every problem. Both compare a discount with the network price and the
 * depot exit price, and both let a discount that has not changed pass. The remaining tests cover
 * what the pages read from stations: the day's price, their order, the usual destinations and the
 * values accepted for a manager's gender.
 */
#include "marketeur/clients/stations.h"

#include <gtest/gtest.h>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace socle;
using namespace socle::essai;

const std::string CLIENT = uuid(10), AUTRE_CLIENT = uuid(11), APPORTEUR = uuid(12);
// ABSENT is never stored, so a reference to it stands for a record that has not arrived. NOUVELLE
// is not stored either, which makes a PUT on it a creation.
const std::string NORD = uuid(20), SUD = uuid(21), OUEST = uuid(22), NOUVELLE = uuid(30), ABSENT = uuid(99);

Json station(const std::string& id, const Json& plus = Json::object()) {
  // The default is a valid station without manager or bringer, whose diesel discount of 10000 is
  // 100 francs per litre. Each case then breaks or changes the columns it cares about.
  Json s = donneesCompletes("stations_client", {{"id", id},
                                                {"client_id", CLIENT},
                                                {"nom", "Kaloum"},
                                                {"destination_id", "kindia"},
                                                {"remise_essence", 0},
                                                {"remise_gasoil", 10000},
                                                {"actif", 1},
                                                {"cree_le", "2026-10-01T08:00:00Z"}});
  s.update(plus);
  return s;
}

Json structure(const char* id, const char* produit, std::int64_t prix, const char* le = "2026-01-01") {
  // Prices are in hundredths of a franc per litre, so the exit price of 1000000 is 10 000 francs.
  // It is the same in each structure unless a company override replaces it.
  return {{"id", id},
          {"regime_id", "ttc-reseau"},
          {"produit_id", produit},
          {"en_vigueur_le", le},
          {"prix_sortie_depot", 1000000},
          {"perequation_transport", 55000},
          {"prix_vente_detaillant", prix}};
}

LecteurMemoire societe() {
  LecteurMemoire l;
  l.avec("clients", {{"id", CLIENT}, {"abonne_id", SOCIETE}, {"nom", "Total Kaloum"}});
  l.avec("clients", {{"id", AUTRE_CLIENT}, {"abonne_id", SOCIETE}, {"nom", "Shell"}});
  l.avec("apporteurs", {{"id", APPORTEUR}, {"abonne_id", SOCIETE}, {"nom", "Mamadou"}});
  l.avec("destinations", {{"id", "kindia"}, {"nom", "Kindia"}, {"tarif", 30000}});
  // Diesel has three structures: one replaced, one in force and one starting in December 2026.
  // Picking the wrong one would change the 11 600 quoted in the refusals, so the table also checks
  // the choice by date.
  l.avec("structures_prix", structure("g-ancienne", "gasoil", 900000, "2025-06-01"));
  l.avec("structures_prix", structure("g", "gasoil", 1160000));
  l.avec("structures_prix", structure("g-a-venir", "gasoil", 2000000, "2026-12-01"));
  l.avec("structures_prix", structure("e", "essence", 1170000));
  // Nord's stored discount already leaves 1160000 − 200000 = 960000, under the exit price of
  // 1000000. It serves to show that an old discount doesn't block other changes.
  l.avec("stations_client", station(NORD, {{"nom", "Nord"}, {"remise_gasoil", 200000}, {"apporteur_id", APPORTEUR},
                                           {"apporteur_par_litre", 5000}}));
  l.avec("stations_client", station(SUD, {{"nom", "Sud"}}));
  // Its discount was stored when the network price stood higher than today's 1 160 000.
  l.avec("stations_client", station(OUEST, {{"nom", "Ouest"}, {"remise_gasoil", 1200000}}));
  // This order names Nord, which is what forbids moving it to another client. Sud has none and can
  // move.
  l.avec("bons_commande", {{"id", uuid(40)}, {"abonne_id", SOCIETE}, {"station_id", NORD}});
  return l;
}

const char* const TROP_GRANDE = "La remise dépasse le prix du réseau, 11\u202F600 : écrivez la remise, pas le prix.";
// The 9 600 quoted is (1160000 − 200000) / 100, for the discount of 200000 used in the cases
// below.
const char* const SOUS_LA_SORTIE =
    "Avec cette remise, la station paierait 9\u202F600, sous votre prix de sortie du dépôt, 10\u202F000 : écrivez la "
    "remise, pas le prix.";
const char* const FICHE_REFUSEE = "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis cette station.";

TEST(RegleStationClient, RefusesInOrderFirstRefusalWins) {
  struct Cas {
    const char* nom;
    const char* operation;
    std::string id;
    // A PUT brings the whole row and a PATCH just the columns that change. The rule judges a PATCH
    // together with the stored row: removing the bringer alone is refused because the stored
    // commission would stay without a person.
    Json donnees;
    // Left empty, it means the write is accepted. Otherwise it holds the code, the message and,
    // where there is one, the column at fault, followed for a missing reference by advice on what
    // to do first.
    Attendu attendu;
  };
  // Some cases carry two faults to fix the order: a blank name wins over a wrong gender, and a
  // missing client over a missing destination. A discount of 1160000 equals the network price and
  // is already too large. Ouest may change its name with a stored discount above today's price,
  // but lowering that discount to 1190000 is a change and is judged again. Names are compared
  // trimmed and with their case, leaving out the station itself.
  const Cas cas[] = {
      {"a new station", "PUT", NOUVELLE, station(NOUVELLE), {}},
      {"a name of blanks", "PUT", NOUVELLE, station(NOUVELLE, {{"nom", " "}, {"gerante", 2}}),
       {"nom_manquant", "Donnez le nom de la station.", "nom"}},
      {"a manager's telephone of eight digits", "PUT", NOUVELLE, station(NOUVELLE, {{"telephone_gerant", "62210203"}}),
       {"telephone_invalide", "Écrivez les neuf chiffres du numéro, comme 655\u00A010\u00A020\u00A030.",
        "telephone_gerant"}},
      {"a negative discount", "PUT", NOUVELLE, station(NOUVELLE, {{"remise_gasoil", -5}}),
       {"remise_invalide", "La remise s'écrit en francs par litre : 0 pour le prix du réseau.", "remise_gasoil"}},
      {"a bringer without commission", "PUT", NOUVELLE, station(NOUVELLE, {{"apporteur_id", APPORTEUR}}),
       {"montant_invalide", "Le montant par litre est plus grand que zéro.", "apporteur_par_litre"}},
      {"a manager who is neither", "PUT", NOUVELLE, station(NOUVELLE, {{"gerante", 2}}),
       {"gerante_invalide", "Le gérant est un gérant ou une gérante.", "gerante"}},
      {"a bringer removed while the commission stays", "PATCH", NORD, {{"apporteur_id", nullptr}},
       {"montant_sans_personne",
        "Choisissez la personne qui a rapporté l'affaire, ou laissez le montant par litre vide.",
        "apporteur_par_litre"}},
      {"the client missing", "PUT", NOUVELLE, station(NOUVELLE, {{"client_id", ABSENT}, {"destination_id", "x"}}),
       {"reference_absente", "Le client de cette station n'est pas arrivé au serveur.", "client_id", FICHE_REFUSEE}},
      {"the destination missing", "PUT", NOUVELLE, station(NOUVELLE, {{"destination_id", "nulle-part"}}),
       {"reference_absente", "La destination de cette station n'est pas dans la grille du serveur.", "destination_id",
        "Choisissez une autre destination : la grille de cet appareil se met à jour seule avec le réseau."}},
      {"the bringer missing", "PUT", NOUVELLE,
       station(NOUVELLE, {{"apporteur_id", ABSENT}, {"apporteur_par_litre", 5000}}),
       {"reference_absente", "La personne qui a rapporté l'affaire n'est pas arrivée au serveur.", "apporteur_id",
        FICHE_REFUSEE}},
      {"the price typed for the discount", "PUT", NOUVELLE, station(NOUVELLE, {{"remise_gasoil", 1160000}}),
       {"remise_trop_grande", TROP_GRANDE, "remise_gasoil"}},
      {"a new discount under the exit price", "PUT", NOUVELLE, station(NOUVELLE, {{"remise_gasoil", 200000}}),
       {"remise_sous_la_sortie", SOUS_LA_SORTIE, "remise_gasoil"}},
      {"a changed discount under the exit price", "PATCH", SUD, {{"remise_gasoil", 200000}},
       {"remise_sous_la_sortie", SOUS_LA_SORTIE, "remise_gasoil"}},
      {"a stored discount does not block a change", "PATCH", NORD, {{"telephone_gerant", "622102030"}}, {}},
      {"a stored discount above today's price does not block a change", "PATCH", OUEST,
       {{"nom", "Ouest Coyah"}, {"actif", 0}}, {}},
      {"a changed discount above today's price", "PATCH", OUEST, {{"remise_gasoil", 1190000}},
       {"remise_trop_grande", TROP_GRANDE, "remise_gasoil"}},
      {"a name taken, blanks around", "PUT", NOUVELLE, station(NOUVELLE, {{"nom", " Nord "}}),
       {"nom_deja_pris", "Ce client a déjà une station de ce nom.", "nom"}},
      {"its own name kept", "PATCH", SUD, {{"nom", "Sud "}}, {}},
      {"the same name in another case", "PUT", NOUVELLE, station(NOUVELLE, {{"nom", "nord"}}), {}},
      {"its creation changed", "PATCH", SUD, {{"cree_le", "2026-10-02T08:00:00Z"}},
       {"cree_le_fige", "La date de création d'une fiche ne change pas."}},
      {"another client while an order names it", "PATCH", NORD, {{"client_id", AUTRE_CLIENT}},
       {"station_a_des_commandes", "Cette station a déjà des bons de commande : elle ne change plus de client.",
        "client_id"}},
      {"another client without orders", "PATCH", SUD, {{"client_id", AUTRE_CLIENT}}, {}},
  };
  // The same reader serves every case and is const, so no accepted write is stored and each case
  // starts from the same stations.
  const LecteurMemoire lecteur = societe();
  for (const Cas& c : cas) {
    // The case name goes along with the verdict so that a failure points to its row.
    verifierVerdict(rejouer({"stations_client", c.operation, c.id, c.donnees}, lecteur, contexte(), REGLES()), c.attendu,
                    c.nom);
  }
}

TEST(RegleStationClient, ReadsTheNetworkPriceOfTheWritesDayWithTheCompanysOverride) {
  LecteurMemoire lecteur = societe();
  // The company's own exit price of 900000 replaces the general 1000000. The price paid, 960000,
  // is now above it, so a discount refused in the table before is accepted here.
  lecteur.avec("structures_prix_abonne", {{"id", uuid(50)}, {"abonne_id", SOCIETE}, {"structure_id", "g"},
                                          {"prix_sortie_depot", 900000}});
  const Json nouvelle = station(NOUVELLE, {{"remise_gasoil", 200000}});
  EXPECT_TRUE(rejouer({"stations_client", "PUT", NOUVELLE, nouvelle}, lecteur, contexte(), REGLES()).accepte);
  // Before any structure in force, nothing is checked.
  ContexteEcriture avant = contexte();
  // This moment lies before the oldest diesel structure, of June 2025. There is no price to
  // compare with, so even a discount of 5000000 passes.
  avant.maintenant = "2025-01-01T10:00:00Z";
  const Json enorme = station(NOUVELLE, {{"remise_gasoil", 5000000}});
  EXPECT_TRUE(rejouer({"stations_client", "PUT", NOUVELLE, enorme}, societe(), avant, REGLES()).accepte);
}

TEST(ProblemesDeLaStation, CollectsEveryProblemInFieldOrder) {
  struct Cas {
    const char* nom;
    Json saisie;
    std::vector<std::string> codes;
  };
  // The form receives the day's prices with its own data, as it has no stored structures to look
  // them up in. The exit prices sit apart under "sortie".
  const Json prix = {{"essence", 1170000}, {"gasoil", 1160000}, {"sortie", {{"essence", 1000000}, {"gasoil", 1000000}}}};
  // An absent discount is not judged, but a null one is invalid, as is 1.5, which is not a whole
  // number. At 1170000 the petrol discount equals its price and is too large; the diesel one
  // leaves 960000, under 1000000. With the former discount of 200000 given, the same value is
  // unchanged and passes. A null network price turns the comparison off.
  const Cas cas[] = {
      {"everything wrong",
       {{"nom", ""}, {"destination_id", nullptr}, {"telephone_gerant", "12"}, {"remise_essence", nullptr},
        {"remise_gasoil", 1.5}, {"apporteur_id", "a"}, {"apporteur_par_litre", 0}},
       {"nom_manquant", "destination_manquante", "telephone_invalide", "remise_invalide", "remise_invalide",
        "montant_invalide"}},
      {"discounts left out are not judged", {{"nom", "Nord"}, {"destination_id", "kindia"}}, {}},
      {"discounts against the day's prices",
       {{"nom", "Nord"}, {"destination_id", "kindia"}, {"remise_essence", 1170000}, {"remise_gasoil", 200000},
        {"prix_du_reseau", prix}},
       {"remise_trop_grande", "remise_sous_la_sortie"}},
      {"an unchanged discount under the exit price",
       {{"nom", "Nord"}, {"destination_id", "kindia"}, {"remise_gasoil", 200000}, {"prix_du_reseau", prix},
        {"remises_d_avant", {{"remise_essence", 0}, {"remise_gasoil", 200000}}}},
       {}},
      {"an unknown network price", {{"nom", "Nord"}, {"destination_id", "kindia"}, {"remise_gasoil", 5000000},
                                    {"prix_du_reseau", {{"essence", nullptr}, {"gasoil", nullptr}}}},
       {}},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> codes;
    // Codes alone are compared, in the order returned, so a wording can change without touching
    // this table while a swapped field order fails.
    for (const Refus& r : problemesDeLaStation(c.saisie)) codes.push_back(r.code);
    EXPECT_EQ(codes, c.codes) << c.nom;
  }
}

TEST(PrixDuJourDeLaStation, NetworkPriceLessTheDiscountOneLineWhenBothAreEqual) {
  struct Cas {
    const char* nom;
    Json station;
    std::optional<std::int64_t> essence, gasoil;
    std::vector<PrixDuJour> lignes;
    bool pourLesDeux;
  };
  // Each line holds the price less the discount: 1160000 − 10000 = 1150000, with the 10000 shown
  // as 100. A product without a known price gets no line. When petrol and diesel give the same
  // result, the petrol line stands for both and the flag says so; without discounts, 1170000 and
  // 1160000 differ and keep two lines.
  const Cas cas[] = {
      {"a diesel discount", {{"remise_essence", 0}, {"remise_gasoil", 10000}}, std::nullopt, 1160000,
       {{"gasoil", 1150000, 10000, "réseau − 100"}}, false},
      {"no discount", {{"remise_essence", 0}, {"remise_gasoil", 0}}, 1170000, 1160000,
       {{"essence", 1170000, 0, "réseau"}, {"gasoil", 1160000, 0, "réseau"}}, false},
      {"equal lines", {{"remise_essence", 5000}, {"remise_gasoil", 5000}}, 1160000, 1160000,
       {{"essence", 1155000, 5000, "réseau − 50"}}, true},
      {"no price known", {{"remise_gasoil", 5000}}, std::nullopt, std::nullopt, {}, false},
  };
  for (const Cas& c : cas) {
    const PrixDuJourDeLaStation prix = prixDuJourDeLaStation(c.station, c.essence, c.gasoil);
    EXPECT_EQ(prix.lignes, c.lignes) << c.nom;
    EXPECT_EQ(prix.pourLesDeux, c.pourLesDeux) << c.nom;
  }
  // A null discount and a product with no discount column both count as no discount, so the
  // network price comes back untouched.
  EXPECT_EQ(prixDeLaStation(1170000, {{"remise_essence", nullptr}}, "super"), 1170000);
}

TEST(StationsDuClient, OldestFirstThenByNameActiveUnlessAsked) {
  // Three of these stations were created at the same instant, one of them written with a space and
  // +00 instead of T and Z. Compared as plain text, Fleuve would come before the others. Émeraude
  // must also sort at E, while by bytes its accent would put it after Fleuve. The active flag is
  // given both as 1 and as true.
  const Json stations = Json::parse(R"([
    {"id":"b","client_id":"c","nom":"Émeraude","cree_le":"2026-10-01T08:00:00Z","actif":1},
    {"id":"a","client_id":"c","nom":"Zone","cree_le":"2026-09-01T08:00:00Z","actif":1},
    {"id":"d","client_id":"c","nom":"Aval","cree_le":"2026-10-01T08:00:00Z","actif":0},
    {"id":"e","client_id":"c","nom":"Fleuve","cree_le":"2026-10-01 08:00:00+00","actif":true},
    {"id":"x","client_id":"autre","nom":"Alpha","cree_le":"2026-01-01T08:00:00Z","actif":1}])");
  const auto ids = [](const Json& liste) {
    std::vector<std::string> ids;
    for (const Json& s : liste) ids.push_back(s["id"]);
    return ids;
  };
  EXPECT_EQ(ids(stationsDuClient(stations, "c")), (std::vector<std::string>{"a", "b", "e"}));
  // With the last argument set, the inactive station d joins the list and takes its place by name
  // among those of the same instant.
  EXPECT_EQ(ids(stationsDuClient(stations, "c", true)), (std::vector<std::string>{"a", "d", "b", "e"}));
  EXPECT_EQ((*premiereStation(stations, "c"))["id"], "a");
  // A client without stations has no first one, and the caller gets an empty optional to test.
  EXPECT_EQ(premiereStation(stations, "personne"), std::nullopt);
}

TEST(DestinationsFrequentes, TheMostDeliveredFirstThenByName) {
  // The candidates are the destinations of active stations, so labe is out despite its two notes.
  // Kindia has one note that counts, the cancelled one being ignored, and comes first. Boke and
  // coyah have none and follow by name, boke appearing once although two stations use it.
  const Json stations = Json::parse(R"([{"destination_id":"boke","actif":1},{"destination_id":"coyah","actif":1},
    {"destination_id":"kindia","actif":1},{"destination_id":"boke","actif":1},{"destination_id":"labe","actif":0}])");
  const Json bons = Json::parse(R"([{"destination_id":"kindia"},{"destination_id":"kindia","annule_le":"x"},
    {"destination_id":"labe"},{"destination_id":"labe"}])");
  const std::map<std::string, std::string> noms = {{"boke", "Boké"}, {"coyah", "Coyah"}, {"kindia", "Kindia"}};
  // The name lookup uses at(), which throws for an unknown id. As labe has no name here, the test
  // would also fail if the function asked for the name of a destination it should leave out.
  EXPECT_EQ(destinationsFrequentes(stations, bons, [&](std::string_view id) { return noms.at(std::string(id)); }),
            (std::vector<std::string>{"kindia", "boke", "coyah"}));
  // Notes alone propose nothing: without stations the list is empty.
  EXPECT_TRUE(destinationsFrequentes(Json::array(), bons, [](std::string_view) { return ""; }).empty());
}

TEST(GerantePossible, AcceptsOnlyYesNoValues) {
  // Null is accepted because a station may have no manager, and both booleans and 0 or 1 are
  // accepted as yes or no.
  for (const Json& v : {Json(), Json(true), Json(false), Json(0), Json(1)}) EXPECT_TRUE(gerantePossible(v)) << v;
  // The text "1" is refused even though the number 1 is accepted, so the type counts as well as
  // the value.
  for (const Json& v : {Json(2), Json("1"), Json("oui")}) EXPECT_FALSE(gerantePossible(v)) << v;
}

}  // namespace
}  // namespace ambrelune::marketeur
