/*
 * Checks the wording that avancementDuVoyage and coutsDuVoyage produce for one trip: pills, steps,
 * notes, the unloading being typed, then the cost rows and the loss warning. A test takes the base
 * trip and context, overrides some keys with a JSON string, calls one function and compares
 * flattened text. The stage, the shortage and the lateness are given in the trip's data, so a case
 * must keep them consistent with its dates and litres. ecartAvecLAvance, which compares money
 * spent with the advance, is also tested directly.
 */
#include "transport/avancement_du_voyage.h"
#include "transport/couts_du_voyage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "socle/phrases.h"

namespace ambrelune::transport {
namespace {

constexpr const char* AUJOURDHUI = "2026-11-09";

// A trip of 30 000 L to Siguiri as voyagesVus answers it, to load, with two voucher stages.
Json voyage(const char* colonnes = "{}") {
  // The per-litre prices are in hundredths of a franc while the other amounts are whole francs:
  // 1200000 reads as 12 000 GNF and 114000 as 1 140, but forfait_frais_route 400000 is 400 000
  // GNF. The fuel allowance is thus 150 L × 12 000 = 1 800 000 GNF. The two voucher stages, 100
  // and 50 litres, add up to forfait_litres.
  Json v = Json::parse(R"({"id":"v1","numero_bon":"KVR/26/036","date_bon":"2026-11-02","litres_bon":30000,
    "tarif_destination":114000,"forfait_litres":150,"forfait_prix_litre":1200000,"forfait_frais_route":400000,
    "carburant_en":"bons","frais_au":"forfait","avance":0,"bons_carburant_remis":0,"bon_signe":0,
    "cree_le":"2026-11-03T08:00:00Z","etape":"a_charger","manquant":null,"retourEnRetard":false,"facture":null,
    "duTrajet":[],
    "etapes":[{"rang":1,"libelle":"Au départ","litres":100,"station_carburant_id":"sc1"},
              {"rang":2,"libelle":"À Kouroussa","litres":50,"station_carburant_id":null}],
    "station":{"nom":"Station de Siguiri Centre","genre":"station","localite":"Siguiri"},
    "destination":{"nom":"Siguiri"},"camion":{"immatriculation":"RC 4521 AE"},
    "chauffeur":{"nom":"Mamadou Diallo","telephone":"622123456"},"marketeur":{"nom":"Kaloum Pétrole"}})");
  // The update is shallow: an override of chauffeur or duTrajet replaces the whole value, so a
  // driver given with just mode_paie has no name or telephone left.
  v.update(Json::parse(colonnes));
  return v;
}

Json contexte(const char* colonnes = "{}") {
  // What the trip itself does not hold: the day, the fuel stations that station_carburant_id
  // points to, the shortage price (again in hundredths) and the unloading form. A null depotage
  // means that no unloading is being typed.
  Json c = Json::parse(R"({"aujourdhui":"2026-11-09","stationsCarburant":[{"id":"sc1","nom":"Total Kouroussa"}],
    "prixContrePlein":1200000,"notePar":null,"aRecevoir":null,"depotage":null})");
  c.update(Json::parse(colonnes));
  return c;
}

// A null phrase reads as an empty string, which lets a table write "" for a line that must be
// absent.
std::string texte(const Json& phrase) { return phrase.is_null() ? "" : socle::texteDe(socle::phraseDepuisJson(phrase)); }

// CHARGE and DEPOTE are bare runs of keys without braces, so that a case can join them with commas
// between its own braces.
const char* CHARGE = R"("charge_litres":30000,"charge_le":"2026-11-04","km_depart":125000)";
// The shortage of 100 is written by hand as 30000 loaded less 29900 unloaded; changing one figure
// means changing the others.
const char* DEPOTE = R"("depote_litres":29900,"depote_le":"2026-11-06","manquant":100)";

TEST(AvancementDuVoyage, SaysEachStageInItsPillsAndItsFourSteps) {
  struct Cas {
    const char* nom;
    std::string colonnes;
    std::vector<std::string> pastilles;  // "texte|ton"
    std::vector<std::string> etats;
    std::vector<std::string> details;
  };
  // Held as std::string so that the table can join them to literals with +, which two plain
  // character pointers do not allow.
  const std::string charge = CHARGE;
  const std::string depote = DEPOTE;
  // Waits are counted from the unloading on 2026-11-06 to the context's 2026-11-09, hence 3 days.
  // An unsigned slip keeps the last step at the signature; once signed, that step counts the wait,
  // and retourEnRetard turns the pill from al to er. The vouchers' wording follows
  // bons_carburant_remis alone, so even a finished trip with 0 there still says they are to be
  // given. A cancelled trip shows its four steps as still to come.
  const Cas cas[] = {
      {"to load", "{}", {"Pas encore chargé au dépôt|at"}, {"en_cours", "a_venir", "a_venir", "a_venir"},
       {"À saisir au dépôt", "Bons carburant à donner : 100 L au départ (Total Kouroussa), 50 L à kouroussa",
        "À Siguiri", "Après le dépotage"}},
      {"on the road, vouchers handed", "{" + charge + R"(,"etape":"en_route","bons_carburant_remis":1})",
       {"En route vers Siguiri|pe"}, {"fait", "en_cours", "a_venir", "a_venir"},
       {"30\u202F000 L jaugés le 04/11 · compteur 125\u202F000 km",
        "Bons carburant donnés : 100 L au départ (Total Kouroussa), 50 L à kouroussa", "À Siguiri",
        "Après le dépotage"}},
      {"on the road, fuel in cash", "{" + charge + R"(,"etape":"en_route","carburant_en":"argent","etapes":[]})",
       {"En route vers Siguiri|pe"}, {"fait", "en_cours", "a_venir", "a_venir"},
       {"30\u202F000 L jaugés le 04/11 · compteur 125\u202F000 km", "Carburant en argent : 1\u202F800\u202F000\u00A0GNF",
        "À Siguiri", "Après le dépotage"}},
      {"at actual costs", R"({"frais_au":"frais_reels","avance":300000})", {"Pas encore chargé au dépôt|at"},
       {"en_cours", "a_venir", "a_venir", "a_venir"},
       {"À saisir au dépôt", "Avance : 300\u202F000\u00A0GNF", "À Siguiri", "Après le dépotage"}},
      {"unloaded, not signed", "{" + charge + "," + depote + R"(,"etape":"retour_attendu"})",
       {"Dépoté, bon de retour attendu depuis 3 jours|al"}, {"fait", "fait", "fait", "en_cours"},
       {"30\u202F000 L jaugés le 04/11 · compteur 125\u202F000 km",
        "Bons carburant à donner : 100 L au départ (Total Kouroussa), 50 L à kouroussa",
        "29\u202F900 L dépotés le 06/11 · manquant 100 L", "Signé par le gérant : pas encore"}},
      {"signed, late", "{" + charge + "," + depote + R"(,"etape":"retour_attendu","bon_signe":1,"retourEnRetard":true})",
       {"Bon de retour en retard depuis 3 jours|er"}, {"fait", "fait", "fait", "en_cours"},
       {"30\u202F000 L jaugés le 04/11 · compteur 125\u202F000 km",
        "Bons carburant à donner : 100 L au départ (Total Kouroussa), 50 L à kouroussa",
        "29\u202F900 L dépotés le 06/11 · manquant 100 L", "Attendu depuis 3 jours"}},
      {"done and invoiced", "{" + charge + R"(,"depote_litres":30000,"depote_le":"2026-11-06","manquant":0,)" +
                                R"("etape":"termine","bon_signe":1,"retour_remis_le":"2026-11-08","facture":{"numero":"F-0012"}})",
       {"Terminé, bon de retour remis|ok", "Facturé sur F-0012|at"}, {"fait", "fait", "fait", "fait"},
       {"30\u202F000 L jaugés le 04/11 · compteur 125\u202F000 km",
        "Bons carburant à donner : 100 L au départ (Total Kouroussa), 50 L à kouroussa",
        "30\u202F000 L dépotés le 06/11 · aucun manquant", "Remis à Kaloum Pétrole le 08/11/2026"}},
      {"cancelled", R"({"etape":"annule","annule_le":"2026-11-04T09:00:00Z"})", {"Voyage annulé|at"},
       {"a_venir", "a_venir", "a_venir", "a_venir"},
       {"À saisir au dépôt", "Bons carburant à donner : 100 L au départ (Total Kouroussa), 50 L à kouroussa",
        "À Siguiri", "Après le dépotage"}},
  };
  for (const Cas& c : cas) {
    const Json dit = avancementDuVoyage(voyage(c.colonnes.c_str()), contexte());
    std::vector<std::string> pastilles, etats, details;
    // Text and tone are joined with a bar so that a wrong colour fails the case just as a wrong
    // word does.
    for (const Json& p : dit["pastilles"]) pastilles.push_back(p["texte"].get<std::string>() + "|" + p["ton"].get<std::string>());
    for (const Json& e : dit["etapes"]) {
      etats.push_back(e["etat"]);
      // Compared as plain text, so how a detail is cut into pieces is not checked here.
      details.push_back(texte(e["detail"]));
    }
    EXPECT_EQ(pastilles, c.pastilles) << c.nom;
    EXPECT_EQ(etats, c.etats) << c.nom;
    EXPECT_EQ(details, c.details) << c.nom;
  }
}

TEST(AvancementDuVoyage, TheReturnStepNamesWhoNotedItWhoReceivedItAndTheMeter) {
  const Json dit = avancementDuVoyage(
      voyage((std::string("{") + CHARGE + "," + DEPOTE +
              R"(,"etape":"termine","bon_signe":1,"retour_remis_le":"2026-11-08","retour_recu_par":"M. Camara","km_retour":126000})")
                 .c_str()),
      contexte(R"({"notePar":"A. Camara"})"));
  // The person who noted the return comes from the context's notePar, the one who received the
  // slip from the trip's retour_recu_par. They land on different lines, detail and sousDetail, and
  // the two values differ so that a swap would show.
  EXPECT_EQ(texte(dit["etapes"][3]["detail"]), "Remis à Kaloum Pétrole le 08/11/2026 · noté par A. Camara");
  EXPECT_EQ(texte(dit["etapes"][3]["sousDetail"]), "reçu par M. Camara · compteur au retour 126\u202F000 km");
}

TEST(AvancementDuVoyage, WritesTheNotesUnderTheHeader) {
  // A trip still to load gets the creation note and may take on more notes for the same run; the
  // others in duTrajet are listed by id and number.
  const Json aCharger = avancementDuVoyage(voyage(R"({"duTrajet":[{"id":"v2","numero_bon":"KVR/26/037"}]})"), contexte());
  EXPECT_EQ(texte(aCharger["notes"]["creation"]), "Voyage créé le 03/11/2026 : camion RC 4521 AE et Mamadou Diallo.");
  EXPECT_EQ(aCharger["notes"]["trajet"], Json::parse(R"({"autres":[{"id":"v2","numero":"KVR/26/037"}],"ajouter":true})"));
  EXPECT_TRUE(aCharger["notes"]["retour"].is_null());

  const Json attendu = avancementDuVoyage(
      voyage((std::string("{") + CHARGE + "," + DEPOTE +
              R"(,"etape":"retour_attendu","bon_signe":1,"facture":{"numero":"F-0012"},"duTrajet":[{"id":"v2","numero_bon":"KVR/26/037"}]})")
                 .c_str()),
      contexte(R"({"aRecevoir":3300000})"));
  // The amount in brackets is the context's aRecevoir, in whole francs, while the invoice number
  // comes from the trip.
  EXPECT_EQ(texte(attendu["notes"]["retour"]),
            "Le bon de livraison est livré et signé depuis le 06/11 à la Station de Siguiri Centre; sans son retour, la "
            "facture F-0012 (3\u202F300\u202F000 GNF) reste bloquée. Le chauffeur, Mamadou Diallo : 622\u00A012\u00A034\u00A056.");
  EXPECT_TRUE(attendu["notes"]["creation"].is_null());
  // With loading and unloading done, the run's other notes are still listed but none can be added.
  EXPECT_EQ(attendu["notes"]["trajet"]["ajouter"], false);
  // A cancelled trip has no run note at all, even though duTrajet is not empty.
  EXPECT_TRUE(avancementDuVoyage(voyage(R"({"etape":"annule","duTrajet":[{"id":"v2","numero_bon":"KVR/26/037"}]})"), contexte())
                  ["notes"]["trajet"].is_null());
}

TEST(AvancementDuVoyage, SaysWhatTheUnloadingBeingTypedLeaves) {
  struct Cas {
    const char* nom;
    const char* depotage;
    const char* manquant;  // "texte|ton", or "" while nothing reads
    const char* dePlus;
    const char* contrePlein;
  };
  // The shortage is the 30000 L loaded less the litres typed, and it never reads below zero: 30100
  // gives 0 L plus a separate sentence about the 100 L extra. With nothing typed there is no
  // shortage to show, not a zero. The charged part is independent of it: 60 L × 12 000 = 720 000
  // GNF while the shortage still reads 100 L. Settled on the spot, the line drops the sum
  // altogether.
  const Cas cas[] = {
      {"nothing typed yet", R"({"depote_litres":null,"contre_plein_litres":null,"regle_sur_place":false})", "", "",
       "Le contre-plein se déduit de la facture du bon de livraison (0 L × 12\u202F000 = 0 GNF) ; il est retenu au "
       "chauffeur, sur son décompte."},
      {"all unloaded", R"({"depote_litres":30000,"contre_plein_litres":null,"regle_sur_place":false})", "0 L|ok", "",
       "Le contre-plein se déduit de la facture du bon de livraison (0 L × 12\u202F000 = 0 GNF) ; il est retenu au "
       "chauffeur, sur son décompte."},
      {"more than loaded", R"({"depote_litres":30100,"contre_plein_litres":null,"regle_sur_place":false})", "0 L|ok",
       "30\u202F100 L dépotés pour 30\u202F000 L chargés : 100 L de plus.",
       "Le contre-plein se déduit de la facture du bon de livraison (0 L × 12\u202F000 = 0 GNF) ; il est retenu au "
       "chauffeur, sur son décompte."},
      {"a shortage, part charged", R"({"depote_litres":29900,"contre_plein_litres":60,"regle_sur_place":false})",
       "100 L|er", "",
       "Le contre-plein se déduit de la facture du bon de livraison (60 L × 12\u202F000 = 720\u202F000 GNF) ; il est "
       "retenu au chauffeur, sur son décompte."},
      {"a shortage paid on the spot", R"({"depote_litres":29900,"contre_plein_litres":null,"regle_sur_place":true})",
       "100 L|er", "",
       "Réglé sur place au gérant : le manquant ne se déduit pas de la facture et n'est pas retenu au chauffeur."},
  };
  for (const Cas& c : cas) {
    // The trip is loaded and on the road, and the form's values travel in the context rather than
    // in the trip, whose own record holds no unloading yet.
    const Json dit = avancementDuVoyage(voyage((std::string("{") + CHARGE + R"(,"etape":"en_route"})").c_str()),
                                        contexte((std::string(R"({"depotage":)") + c.depotage + "}").c_str()))["depotage"];
    // A null manquant has no text or tone to read, so it is turned into "" before the fields are
    // touched.
    const std::string manquant =
        dit["manquant"].is_null() ? "" : dit["manquant"]["texte"].get<std::string>() + "|" + dit["manquant"]["ton"].get<std::string>();
    EXPECT_EQ(manquant, c.manquant) << c.nom;
    EXPECT_EQ(texte(dit["dePlus"]), c.dePlus) << c.nom;
    EXPECT_EQ(texte(dit["contrePlein"]), c.contrePlein) << c.nom;
  }
  // Without a shortage price, the line names no amount.
  const Json sansPrix = avancementDuVoyage(voyage((std::string("{") + CHARGE + R"(,"etape":"en_route"})").c_str()),
                                           contexte(R"({"prixContrePlein":0,"depotage":{"depote_litres":29900}})"));
  // A price of 0 removes the whole bracket instead of showing a sum of zero. The form here also
  // omits contre_plein_litres and regle_sur_place, and the line reads as not settled on the spot.
  EXPECT_EQ(texte(sansPrix["depotage"]["contrePlein"]),
            "Le contre-plein se déduit de la facture du bon de livraison ; il est retenu au chauffeur, sur son décompte.");
  // The base trip is not loaded and its context carries no form, so the whole block is null.
  EXPECT_TRUE(avancementDuVoyage(voyage(), contexte())["depotage"].is_null());
}

// Flattens cost rows to "libelle|detail|montant", a null detail leaving nothing between the bars.
// The rows are read through a const reference, where nlohmann's operator[] does not insert missing
// keys: a row must carry detail even when it is null.
std::vector<std::string> rangs(const Json& lignes) {
  std::vector<std::string> texte;
  for (const Json& l : lignes) {
    texte.push_back(l["libelle"].get<std::string>() + "|" + (l["detail"].is_null() ? "" : l["detail"].get<std::string>()) +
                    "|" + l["montant"].get<std::string>());
  }
  return texte;
}

TEST(CoutsDuVoyage, TheAllowanceHandedThePayAndWhatTheTripYields) {
  // The pay row needs the driver's mode_paie as well as the prime, so the whole driver object is
  // given again here.
  const Json couts = coutsDuVoyage(voyage(R"({"prime":100000,"chauffeur":{"nom":"Mamadou Diallo","mode_paie":"prime"}})"), contexte());
  // The total to hand over is 1 800 000 for fuel plus 400 000 for the road, 2 200 000 GNF. The
  // driver's pay comes after the total and stays out of it, since it is paid in his statement.
  EXPECT_EQ(rangs(couts["frais"]["lignes"]), (std::vector<std::string>{
      "Carburant, forfait Siguiri|150\u00A0L de bons carburant : 100 L au départ (Total Kouroussa), 50 L à kouroussa|1\u202F800\u202F000\u00A0GNF",
      "Frais de route||400\u202F000\u00A0GNF",
      "Total à remettre au chargement||2\u202F200\u202F000\u00A0GNF",
      "Prime du chauffeur|payée dans son décompte|100\u202F000\u00A0GNF"}));
  EXPECT_TRUE(couts["frais"]["ailleurs"].is_null());
  // Income is 30 000 L × 1 140 = 34 200 000 GNF; less 100 000 of pay and 2 200 000 of costs, 31
  // 900 000 is left. The shortage row holds words instead of a sum because nothing has been
  // unloaded, and the result is accordingly labelled as forecast. Deductions carry the true minus
  // sign U+2212, not a hyphen.
  EXPECT_EQ(rangs(couts["rapport"]["lignes"]), (std::vector<std::string>{
      "Transport à facturer|30\u202F000\u00A0L × 1\u202F140|34\u202F200\u202F000\u00A0GNF",
      "Prime du chauffeur||\u2212100\u202F000\u00A0GNF",
      "Frais du chauffeur||\u22122\u202F200\u202F000\u00A0GNF",
      "Manquant resté à charge||connu au dépotage",
      "Reste prévu||31\u202F900\u202F000\u00A0GNF"}));
  EXPECT_EQ(couts["rapport"]["facture"], Json::parse(R"({"texte":"après la livraison"})"));
  EXPECT_TRUE(couts["perte"].is_null());
}

TEST(CoutsDuVoyage, AtActualCostsTheDifferenceWithTheAdvanceIsToReturnOrToRetain) {
  // Against the advance of 400 000, spending 350 000 leaves 50 000 to retain from the driver and
  // spending 450 000 leaves 50 000 to return to him. The difference is shown without a sign, so
  // the wording alone tells which way it goes. While frais_reels is null, no difference is
  // computed.
  struct Cas {
    const char* depense;
    const char* attendu;
  } cas[] = {
      {"null", "Frais réels||au retour"},
      {"350000", "Frais réels|à lui retenir dans son décompte : 50\u202F000\u00A0GNF|350\u202F000\u00A0GNF"},
      {"450000", "Frais réels|à lui rendre dans son décompte : 50\u202F000\u00A0GNF|450\u202F000\u00A0GNF"},
  };
  for (const Cas& c : cas) {
    // The depense text is pasted in as raw JSON, which is how the same table can hold both null
    // and numbers.
    const Json couts = coutsDuVoyage(
        voyage((std::string(R"({"frais_au":"frais_reels","avance":400000,"frais_reels":)") + c.depense + "}").c_str()), contexte());
    EXPECT_EQ(rangs(couts["frais"]["lignes"]),
              (std::vector<std::string>{"Avance remise au chauffeur||400\u202F000\u00A0GNF", c.attendu}))
        << c.depense;
  }
}

TEST(EcartAvecLAvance, SpentBelowTheAdvanceIsToRetainElseToReturn) {
  // The amount spent comes first and the advance second; swapping them would turn a sum to retain
  // into one to return.
  EXPECT_EQ(ecartAvecLAvance(350000, 400000), Json::parse(R"({"libelle":"À lui retenir dans son décompte",
    "detail":"350 000 dépensés, moins l'avance de 400 000","montant":"50 000 GNF"})"));
  EXPECT_EQ(ecartAvecLAvance(450000, 400000)["libelle"], "À lui rendre dans son décompte");
  EXPECT_EQ(ecartAvecLAvance(400000, 400000)["montant"], "0 GNF");
}

TEST(CoutsDuVoyage, ANoteNotCarryingTheRunsAllowanceNamesTheOneThatDoesAndCountsNoCosts) {
  // Run v2 allows 300 L × 12 000 + 400 000 = 4 000 000 GNF, v3 1 600 000 and this trip 2 200 000.
  // The sentence must therefore pick v2 out of duTrajet, while forfait_compte false marks this
  // trip as not carrying the allowance.
  const Json couts = coutsDuVoyage(voyage(R"({"forfait_compte":false,"prime":100000,"duTrajet":[
    {"id":"v2","numero_bon":"KVR/26/038","forfait_litres":300,"forfait_prix_litre":1200000,"forfait_frais_route":400000},
    {"id":"v3","numero_bon":"KVR/26/039","forfait_litres":100,"forfait_prix_litre":1200000,"forfait_frais_route":400000}]})"),
                                   contexte());
  EXPECT_EQ(couts["frais"]["ailleurs"],
            "Le forfait du trajet est celui du bon de livraison KVR/26/038, le plus élevé : celui-ci ne compte pas.");
  // The allowance rows are still listed although they do not count; it is the yield below that
  // takes the costs as zero.
  EXPECT_EQ(couts["frais"]["lignes"].size(), 3u);
  EXPECT_EQ(couts["rapport"]["lignes"][1]["montant"], "0\u00A0GNF");
}

TEST(CoutsDuVoyage, ATripCostingMoreThanItYieldsSaysWhy) {
  // A tariff of 5000 is 50 GNF a litre, so the trip brings in 1 500 000 against 2 200 000 of
  // allowance and 100 000 of pay, a loss of 800 000.
  const Json couts =
      coutsDuVoyage(voyage(R"({"tarif_destination":5000,"prime":100000,"chauffeur":{"mode_paie":"prime"}})"), contexte());
  EXPECT_EQ(couts["perte"], "Ce voyage coûte plus qu'il ne rapporte. 30\u202F000\u00A0L × 50 = 1\u202F500\u202F000\u00A0GNF de "
                            "transport, pour un forfait de Siguiri de 2\u202F200\u202F000\u00A0GNF et une prime de "
                            "100\u202F000\u00A0GNF.");
  // The closing row of the yield carries the flag, so the loss can be recognised without parsing
  // its formatted amount.
  EXPECT_TRUE(couts["rapport"]["lignes"].back()["negatif"].get<bool>());
}

}  // namespace
}  // namespace ambrelune::transport
