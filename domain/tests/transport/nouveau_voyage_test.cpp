/*
 * Checks what the new-trip form shows before anything is saved: the trucks and drivers already on
 * the road, the trip a new one can join, the faults in the typed fields, and the figures for
 * income and costs. The form travels as text, in the way a user types it, while the context brings
 * numbers, papers and prices already looked up. Each builder starts from a valid base and takes a
 * few columns to change, so a case shows only what it is about.
 */
#include "transport/nouveau_voyage.h"

#include <gtest/gtest.h>

#include <string>

namespace ambrelune::transport {
namespace {

// colonnes replaces the base columns, so a trip that names no truck or driver is on c1 with ch1,
// and one that names no trajet_id belongs to no run.
Json voyage(const char* colonnes) {
  Json v = Json::parse(R"({"marketeur_client_id":"m1","produit_id":"essence","depot_id":"kaloum","camion_id":"c1",
    "chauffeur_id":"ch1","depart_prevu_le":"2026-11-10","trajet_id":null})");
  v.update(Json::parse(colonnes));
  return v;
}

// The most recent first: two trucks on the road, one to load, one waiting for its return, a run member.
Json voyages() {
  // The order matters, since the first trip on the road found for a truck is the one named. v4 and
  // v3 share c1 and ch1 to test this, and c3 appears only on a trip still to load and a cancelled
  // one, so it must not be listed.
  return Json::array({
      voyage(R"({"id":"v5","numero_bon":"KVR/26/050","etape":"a_charger","camion_id":"c3","chauffeur_id":"ch3"})"),
      voyage(R"({"id":"v4","numero_bon":"KVR/26/040","etape":"en_route","trajet_id":"v3"})"),
      voyage(R"({"id":"v3","numero_bon":"KVR/26/030","etape":"en_route"})"),
      voyage(R"({"id":"v2","numero_bon":"KVR/26/020","etape":"en_route","camion_id":"c2","chauffeur_id":"ch2"})"),
      voyage(R"({"id":"v1","numero_bon":"KVR/26/010","etape":"retour_attendu"})"),
      voyage(R"({"id":"v0","numero_bon":"KVR/26/000","etape":"annule","camion_id":"c3"})"),
  });
}

TEST(VoyagesDuNouveauVoyage, NamesForEachTruckAndDriverItsMostRecentTripOnTheRoad) {
  // An empty id asks for no head, so tete is null while the two maps are still filled.
  const Json lu = voyagesDuNouveauVoyage(voyages(), "");
  EXPECT_EQ(lu["camionsEnRoute"], Json::parse(R"({"c1":"KVR/26/040","c2":"KVR/26/020"})"));
  EXPECT_EQ(lu["chauffeursEnRoute"], Json::parse(R"({"ch1":"KVR/26/040","ch2":"KVR/26/020"})"));
  EXPECT_TRUE(lu["tete"].is_null());
}

TEST(VoyagesDuNouveauVoyage, TakesAsHeadOnlyATripOfNoRunStillToLoadOrOnTheRoad) {
  struct Cas {
    const char* nom;
    const char* trajet;
    const char* tete;  // its number, or nullptr
  };
  // v3 is accepted although v4 points to it: what rules a trip out is having a trajet_id of its
  // own, not being the head of a run.
  const Cas cas[] = {
      {"to load", "v5", "KVR/26/050"},
      {"on the road", "v3", "KVR/26/030"},
      {"a member of another's run", "v4", nullptr},
      {"already unloaded", "v1", nullptr},
      {"cancelled", "v0", nullptr},
      {"unknown", "v9", nullptr},
  };
  for (const Cas& c : cas) {
    const Json tete = voyagesDuNouveauVoyage(voyages(), c.trajet)["tete"];
    if (!c.tete) {
      EXPECT_TRUE(tete.is_null()) << c.nom;
      // A null head has no columns to look at, so the checks below are skipped for it.
      continue;
    }
    EXPECT_EQ(tete["numero_bon"], c.tete) << c.nom;
    EXPECT_EQ(tete["id"], c.trajet) << c.nom;
    for (const char* colonne : {"marketeur_client_id", "produit_id", "depot_id", "camion_id", "chauffeur_id",
                                "depart_prevu_le"}) {
      EXPECT_TRUE(tete.contains(colonne)) << c.nom << " " << colonne;
    }
  }
}

// The base form has no fault. Amounts are typed with spaces between thousands, dates with the day
// first, and the planned departure may stay empty.
Json saisie(const char* colonnes = "{}") {
  Json s = Json::parse(R"({"marketeur_client_id":"m1","numero_bon":"KVR/26/036","date_bon":"06/11/2026",
    "station_id":"s1","destination_id":"siguiri","produit_id":"essence","litres_bon":"40 000","depot_id":"kaloum",
    "depart_prevu_le":"","camion_id":"c1","chauffeur_id":"ch1","frais_au":"forfait","carburant_en":"bons",
    "etapes":["100","50"],"frais_route":"400 000","mode_paie":"prime","paie":"150 000","avance":"0"})");
  s.update(Json::parse(colonnes));
  return s;
}

TEST(ProblemesDuNouveauVoyage, AnEmptyFormShowsEveryFaultAtOnceInTheRulesWords) {
  // No fault is expected for the destination, because it is asked for only once a station is
  // chosen. The blank note number counts as empty, the zeros of the allowance are accepted, and
  // with no pay mode the empty pay is not looked at.
  const Json vide = Json::parse(R"({"marketeur_client_id":"","numero_bon":"  ","date_bon":"","station_id":"",
    "destination_id":"","produit_id":"","litres_bon":"","depot_id":"","depart_prevu_le":"","camion_id":"",
    "chauffeur_id":"","frais_au":"forfait","etapes":["0"],"frais_route":"0","mode_paie":null,"paie":"","avance":"0"})");
  EXPECT_EQ(problemesDuNouveauVoyage(vide), Json::parse(R"({
    "marketeur_client_id": "Choisissez le marketeur qui a émis le bon de livraison.",
    "numero_bon": "Écrivez le numéro du bon de livraison, tel qu'il est sur le papier.",
    "date_bon": "Écrivez la date comme 06/11/2026.",
    "station_id": "Choisissez la station où le bon de livraison est livré.",
    "produit_id": "Choisissez le produit du bon de livraison.",
    "litres_bon": "La quantité du bon de livraison est un nombre de litres plus grand que zéro.",
    "depot_id": "Choisissez le dépôt où le bon de livraison est chargé.",
    "camion_id": "Choisissez le camion.",
    "chauffeur_id": "Choisissez le chauffeur."})"));
  EXPECT_EQ(problemesDuNouveauVoyage(saisie()), Json::object());
}

TEST(ProblemesDuNouveauVoyage, NamesTheFieldOfEachFault) {
  struct Cas {
    const char* nom;
    const char* colonnes;
    const char* champ;
    const char* message;
  };
  // These strings must outlive the table below, which keeps only pointers into them.
  const std::string forfait = "Le forfait se compte en litres et en francs, zéro ou plus.";
  const std::string paie = "La prime, les frais de mission et l'avance s'écrivent en francs, zéro ou plus.";
  // Faults bear the trip's column names, not the form's: etapes becomes forfait_litres, and paie
  // becomes prime or frais_mission depending on mode_paie. The date 31/02/2026 has the right shape
  // but is refused because that day does not exist.
  const Cas cas[] = {
      {"a station without destination", R"({"destination_id":""})", "destination_id",
       "Choisissez une destination de ce dépôt."},
      {"no litres", R"({"litres_bon":"0"})", "litres_bon",
       "La quantité du bon de livraison est un nombre de litres plus grand que zéro."},
      {"a departure typed wrong", R"({"depart_prevu_le":"31/02/2026"})", "depart_prevu_le",
       "Écrivez la date comme 06/11/2026."},
      {"a stage's litres", R"({"etapes":["100","beaucoup"]})", "forfait_litres", forfait.c_str()},
      {"road expenses", R"({"frais_route":"-5"})", "forfait_frais_route", forfait.c_str()},
      {"a bonus", R"({"paie":"abc"})", "prime", paie.c_str()},
      {"mission costs", R"({"mode_paie":"salaire","paie":""})", "frais_mission", paie.c_str()},
      {"the advance at actual costs", R"({"frais_au":"frais_reels","avance":"x"})", "avance", paie.c_str()},
  };
  for (const Cas& c : cas) {
    const Json problemes = problemesDuNouveauVoyage(saisie(c.colonnes));
    // The whole object is compared, so each case must raise its own fault and no other.
    EXPECT_EQ(problemes, Json({{c.champ, c.message}})) << c.nom;
  }
  // Unknown pay mode, or the allowance at actual costs: nothing of them is read.
  EXPECT_EQ(problemesDuNouveauVoyage(saisie(R"({"mode_paie":null,"paie":"abc"})")), Json::object());
  EXPECT_EQ(problemesDuNouveauVoyage(saisie(R"({"frais_au":"frais_reels","etapes":["x"],"frais_route":""})")),
            Json::object());
}

// Prices are in hundredths: a tarif of 114000 is 1 140 a litre and a prixLitre of 1200000 is 12
// 000. Of the two papers one has expired, while the other runs well beyond the 30 days of
// delaiPapiers. An override replaces a whole top-level entry, so a changed forfait must give both
// its flags again.
Json contexte(const char* colonnes = "{}") {
  Json c = Json::parse(R"({"destination":{"nom":"Siguiri","tarif":114000},"produit":"Essence",
    "camion":{"immatriculation":"RC 4521 AE","capacite_litres":36000,"papiers":[
      {"id":"p1","remplace_id":null,"genre":"visite_technique","valable_jusquau":"2026-11-01"},
      {"id":"p2","remplace_id":null,"genre":"assurance_camion","valable_jusquau":"2027-06-30"}]},
    "forfait":{"regle":true,"unique":false},"prixLitre":1200000,"aujourdhui":"2026-11-09","delaiPapiers":30})");
  c.update(Json::parse(colonnes));
  return c;
}

TEST(ChiffresDuNouveauVoyage, SaysTheTransportTheTankTheAllowanceAndWhatTheTripYields) {
  const Json dit = chiffresDuNouveauVoyage(saisie(), contexte());
  // The typed "40 000" comes back as a number, and exceeds the 36000 litres of the tank. That only
  // gives a warning, and the figures are still computed on the full quantity.
  EXPECT_EQ(dit["litres"], 40000);
  EXPECT_EQ(dit["tarif"], "tarif 1\u202F140 le litre");
  EXPECT_EQ(dit["produit"], "Essence, 40\u202F000 L");
  EXPECT_EQ(dit["transport"], Json::parse(R"({"montant":"45\u202F600\u202F000\u00A0GNF","detail":"40\u202F000 L × 1\u202F140"})"));
  EXPECT_EQ(dit["citerne"], "40\u202F000 L dépassent la citerne de RC 4521 AE, 36\u202F000 L.");
  EXPECT_EQ(dit["papiers"], Json::array({"Visite technique expirée le 01/11"}));
  EXPECT_EQ(dit["question"],
            "Le camion RC 4521 AE : visite technique expirée le 01/11. Le voyage se crée quand même ; pensez à "
            "renouveler le papier sur la fiche du camion.");
  // The stages add up, 100 and 50 litres. At 12 000 a litre the fuel costs 1 800 000, and the 400
  // 000 of road expenses bring the allowance to 2 200 000.
  EXPECT_EQ(dit["litresDuForfait"], 150);
  EXPECT_EQ(dit["forfait"], Json::parse(R"({"sansForfait":null,
    "carburant":{"libelle":"Carburant, forfait Siguiri","detail":"150 L de bons carburant, à 12\u202F000",
                 "montant":"1\u202F800\u202F000\u00A0GNF"},
    "total":"2\u202F200\u202F000\u00A0GNF"})"));
  // What is left is 45 600 000 less the bonus of 150 000 and the allowance of 2 200 000, that is
  // 43 250 000. Costs carry the minus sign U+2212, not a hyphen, and the comparison is exact.
  EXPECT_EQ(dit["rapport"], Json::parse(R"({"lignes":[
      {"libelle":"Transport à facturer","detail":"40\u202F000 L × 1\u202F140","montant":"45\u202F600\u202F000\u00A0GNF"},
      {"libelle":"Prime du chauffeur","detail":null,"montant":"\u2212150\u202F000\u00A0GNF"},
      {"libelle":"Forfait du chauffeur","detail":null,"montant":"\u22122\u202F200\u202F000\u00A0GNF"}],
    "reste":"43\u202F250\u202F000\u00A0GNF","alerte":null})"));
}

TEST(ChiffresDuNouveauVoyage, FollowsTheDestinationTheAllowanceAndTheCosts) {
  // A small note does not pay the allowance.
  const Json petit = chiffresDuNouveauVoyage(saisie(R"({"litres_bon":"100"})"), contexte());
  // 100 litres bring in 114 000, against costs of 2 350 000, so the result is negative and the
  // alert appears.
  EXPECT_EQ(petit["rapport"]["reste"], "\u22122\u202F236\u202F000\u00A0GNF");
  EXPECT_EQ(petit["rapport"]["alerte"],
            "Ce voyage coûte plus qu'il ne rapporte : un bon de livraison de 100 L ne paie pas le forfait de Siguiri.");
  EXPECT_TRUE(petit["citerne"].is_null());

  // A destination with no allowance, the single allowance, fuel in money.
  const Json sans = chiffresDuNouveauVoyage(saisie(R"({"etapes":["0"],"frais_route":"0","carburant_en":"argent"})"),
                                            contexte(R"({"forfait":{"regle":false,"unique":true}})"));
  EXPECT_EQ(sans["forfait"]["sansForfait"], "Pas de forfait pour Siguiri : saisissez-le pour ce voyage.");
  // The label says "forfait unique" instead of the destination's name when the context's unique
  // flag is set.
  EXPECT_EQ(sans["forfait"]["carburant"]["libelle"], "Carburant, forfait unique");
  EXPECT_EQ(sans["forfait"]["carburant"]["detail"], "0 L en argent, à 12\u202F000");

  // At actual costs: no allowance, the advance counts; a salaried driver's mission costs.
  const Json reels = chiffresDuNouveauVoyage(
      saisie(R"({"frais_au":"frais_reels","avance":"300 000","mode_paie":"salaire","paie":"50 000"})"), contexte());
  EXPECT_TRUE(reels["forfait"].is_null());
  EXPECT_EQ(reels["rapport"]["lignes"][1]["libelle"], "Frais de mission");
  EXPECT_EQ(reels["rapport"]["lignes"][2], Json::parse(R"({"libelle":"Avance remise au chauffeur","detail":null,
    "montant":"\u2212300\u202F000\u00A0GNF"})"));
  // The advance takes the place of the allowance: 45 600 000 less 50 000 and 300 000 leaves 45 250
  // 000.
  EXPECT_EQ(reels["rapport"]["reste"], "45\u202F250\u202F000\u00A0GNF");

  // Without destination or litres, nothing to compute; without truck, no paper.
  const Json rien = chiffresDuNouveauVoyage(saisie(R"({"litres_bon":"abc"})"),
                                            contexte(R"({"destination":null,"camion":null,"forfait":null})"));
  for (const char* cle : {"tarif", "produit", "transport", "citerne", "question", "forfait"}) {
    EXPECT_TRUE(rien[cle].is_null()) << cle;
  }
  // With no transport to start from, the costs are not listed either, and the remainder says "à
  // calculer" rather than showing a loss made of the bonus alone.
  EXPECT_EQ(rien["rapport"], Json::parse(R"({"lignes":[],"reste":"à calculer","alerte":null})"));
  EXPECT_EQ(rien["papiers"], Json::array());
}

TEST(ConfirmationDuVoyage, NamesTheNoteAndItsLitres) {
  // The litres are passed as a number here, and the expected text holds the narrow space between
  // thousands and the no-break space before the unit.
  EXPECT_EQ(confirmationDuVoyage("KVR/26/036", 40000), "Voyage enregistré : bon de livraison KVR/26/036, 40\u202F000\u00A0L.");
}

}  // namespace
}  // namespace ambrelune::transport
