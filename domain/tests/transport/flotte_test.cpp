/*
 * Tests the fleet: trucks, drivers, papers, tanks and what a trip leaves once its costs are paid.
 * The first half calls the calculations directly with small JSON rows. The second half replays
 * writes against an in-memory reader filled by `parc()`, and compares the outcome with an expected
 * refusal or with acceptance. The row builders give valid rows and each case changes just what it
 * wants judged, so changing a default or a row of `parc()` shifts the meaning of many cases at
 * once. "Today" is passed in as a date wherever it matters, which keeps the results stable.
 */
#include "transport/flotte.h"

#include <gtest/gtest.h>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"
#include "transport/cas_de_regle.h"
#include "transport/citerne.h"
#include "transport/mois.h"
#include "transport/papiers_camion.h"
#include "transport/reste_des_voyages.h"

namespace ambrelune::transport {
namespace {

using namespace socle;
using namespace socle::essai;
using essai::rejouerLesCas;

const std::string CAMION = uuid(10);
const std::string CAMION_DU_TRANSPORTEUR = uuid(11);
const std::string CHAUFFEUR = uuid(20);
const std::string COMPARTIMENT = uuid(30);
const std::string PAPIER = uuid(40);
const std::string NOUVEAU = uuid(99);

// A company truck whose meter reads 100000 km on 2026-11-01. The meter cases and the oil change
// sums below are built on that reading.
Json camion(const Json& plus = Json::object()) {
  Json ligne = donneesCompletes("camions", {{"id", CAMION},
                                            {"immatriculation", "RC 4521 AE"},
                                            {"compartiments", 2},
                                            {"capacite_litres", 36000},
                                            {"kilometrage", 100000},
                                            {"kilometrage_releve_le", "2026-11-01"},
                                            {"actif", 1}});
  // Keys in `plus` win over the defaults, so a case can also set a column to null, which is not
  // the same as leaving it out.
  for (const auto& [cle, valeur] : plus.items()) ligne[cle] = valeur;
  return ligne;
}

// A driver of the company, valid as it stands and with no usual truck set here; cases change or
// remove one column to provoke one refusal.
Json chauffeur(const Json& plus = Json::object()) {
  Json ligne = donneesCompletes("chauffeurs", {{"id", CHAUFFEUR},
                                               {"nom", "Mamadou Diallo"},
                                               {"telephone", "620112233"},
                                               {"permis", "GN-4521"},
                                               {"permis_categorie", "C"},
                                               {"permis_valable_jusquau", "2028-03-31"},
                                               {"mode_paie", "prime"},
                                               {"actif", 1}});
  for (const auto& [cle, valeur] : plus.items()) ligne[cle] = valeur;
  return ligne;
}

// Always places the paper on CAMION. `remplace` names the paper it renews; the default null makes
// it a first paper of its kind.
Json papier(const std::string& id, const char* genre, const char* valable, const Json& remplace = nullptr) {
  return donneesCompletes(
      "documents_camion",
      {{"id", id}, {"camion_id", CAMION}, {"genre", genre}, {"valable_jusquau", valable}, {"remplace_id", remplace}});
}

// The smallest fleet the rules need: one company truck, one carrier's truck, a driver, a
// compartment C1 of 18000 litres holding one gauge line (100 cm, 9000 litres) and one port access
// paper valid until 2026-12-31. The carrier's truck keeps the default registration, so both trucks
// carry RC 4521 AE.
LecteurMemoire parc() {
  LecteurMemoire lecteur;
  lecteur.avec("camions", camion())
      .avec("camions", camion({{"id", CAMION_DU_TRANSPORTEUR}, {"transporteur_id", uuid(12)}}))
      .avec("transporteurs", donneesCompletes("transporteurs", {{"id", uuid(12)}}))
      .avec("chauffeurs", chauffeur())
      .avec("compartiments_camion",
            donneesCompletes(
                "compartiments_camion",
                {{"id", COMPARTIMENT}, {"camion_id", CAMION}, {"rang", 1}, {"nom", "C1"}, {"capacite_litres", 18000}}))
      .avec("lignes_baremage", donneesCompletes("lignes_baremage", {{"id", uuid(31)},
                                                                    {"camion_id", CAMION},
                                                                    {"compartiment_id", COMPARTIMENT},
                                                                    {"hauteur_cm", 100},
                                                                    {"litres", 9000}}))
      .avec("documents_camion", papier(PAPIER, "acces_port", "2026-12-31"));
  return lecteur;
}

TEST(EtatEcheance, TheLastValidDayIsStillValidAndTheDelayCountsDaysAhead) {
  struct Cas {
    const char* dernierJour;
    EtatEcheance etat;
    std::int64_t jours;
  };
  // Both ends are inclusive: a paper ending today has 0 days left and is only "soon", and so is
  // one 30 days away with a delay of 30. One day later, 31, it is plainly valid.
  const Cas cas[] = {{"2026-11-09", EtatEcheance::bientot, 0},
                     {"2026-11-08", EtatEcheance::expire, -1},
                     {"2026-12-09", EtatEcheance::bientot, 30},
                     {"2026-12-10", EtatEcheance::valable, 31}};
  for (const Cas& c : cas) {
    EXPECT_EQ(etatEcheance(c.dernierJour, "2026-11-09", 30), (Echeance{c.etat, c.jours})) << c.dernierJour;
  }
  // 30 February is no date, so there is no state at all instead of a shifted one.
  EXPECT_EQ(etatEcheance("2026-02-30", "2026-11-09", 30), std::nullopt);
}

TEST(PapiersSuivis, OnlyCurrentPapersFromTheFirstToExpireAndTheirCount) {
  // The second insurance renews the first, which therefore drops out even though its date has
  // passed. Three papers of the four remain.
  const Json papiers = {
      papier(uuid(1), "assurance_camion", "2026-11-05"), papier(uuid(2), "assurance_camion", "2027-11-05", uuid(1)),
      papier(uuid(3), "visite_technique", "2026-11-20"), papier(uuid(4), "Carte grise", "2026-10-01")};
  const auto suivis = papiersSuivis(papiers, "2026-11-09", 30);
  ASSERT_EQ(suivis.size(), 3u);
  EXPECT_EQ(suivis[0].papier["id"], uuid(4));
  EXPECT_EQ(suivis[1].papier["id"], uuid(3));
  EXPECT_EQ(suivis[2].papier["id"], uuid(2));
  // The expired "Carte grise" and the inspection 11 days away count; the insurance, 361 days away,
  // does not.
  EXPECT_EQ(papiersAReglerDuCamion(papiers, "2026-11-09", 30), 2);
  EXPECT_EQ(phrasePapiersAReglerDuCamion(2), "2 papiers à régler");
  EXPECT_EQ(phrasePapiersAReglerDuCamion(1), "1 papier à régler");
  // A known kind brings its own article and agreement, "la … expirée". A typed name has neither,
  // so it is tidied, put in lower case and given the masculine form.
  EXPECT_EQ(phrasePapierExpire("visite_technique"), "la visite technique expirée");
  EXPECT_EQ(phrasePapierExpire(" Carte  Grise"), "carte grise expiré");
}

TEST(PapiersCamion, AKindAndItsTypedLabelHaveOneKey) {
  // The key ignores case, accents and extra spaces, which is what stops a typed label from
  // slipping past the one-paper-per-kind rule.
  EXPECT_EQ(cleDePapier("acces_port"), cleDePapier("  ACCÈS au   port "));
  EXPECT_EQ(genreDePapier("  accès AU   port "), "acces_port");
  // A name that matches no known kind is kept as typed, with only its spaces tidied.
  EXPECT_EQ(genreDePapier(" Carte   grise "), "Carte grise");
  EXPECT_EQ(libellePapier("baremage"), "Barémage de la citerne");
}

TEST(Flotte, NamesMonthsAndTheOilChange) {
  EXPECT_EQ(normaliserImmatriculation("rc 4521  ae"), "RC 4521 AE");
  EXPECT_EQ(moisDe("2026-11-09"), "2026-11");
  EXPECT_EQ(libelleMois("2026-11"), "Novembre 2026");
  EXPECT_EQ(libelleMois("2026-08"), "Août 2026");
  // 2028 is a leap year, so February ends on the 29th; a fixed 28 would fail here.
  EXPECT_EQ(finDuMois("2028-02-03"), "2028-02-29");
  EXPECT_THROW(libelleMois("2026-13"), std::invalid_argument);
  // Compartment names compare without spaces or case, so "c 1" and "C1" are one compartment.
  EXPECT_EQ(cleDeCompartiment(" c 1 "), "C1");
  EXPECT_TRUE(dateValide("2028-02-29"));
  EXPECT_FALSE(dateValide("2026-02-29"));

  const Json avecVidange = camion({{"derniere_vidange_km", 90000}, {"vidange_tous_les_km", 10000}});
  EXPECT_EQ(prochaineVidangeKm(avecVidange), 100000);
  // The change falls due at 90000 + 10000 = 100000 km, exactly where the meter stands: 0 km left
  // is already "er".
  EXPECT_EQ(vidangeDuCamion(avecVidange, 1000), (Vidange{100000, 0, "er"}));
  // With a margin of 1000 km, 500 km left gives "al", but exactly 1000 left still gives "ok": the
  // margin itself is not yet inside the alert.
  EXPECT_EQ(vidangeDuCamion(camion({{"derniere_vidange_km", 90000}, {"vidange_tous_les_km", 10500}}), 1000),
            (Vidange{100500, 500, "al"}));
  EXPECT_EQ(vidangeDuCamion(camion({{"derniere_vidange_km", 90000}, {"vidange_tous_les_km", 11000}}), 1000),
            (Vidange{101000, 1000, "ok"}));
  // Without an interval no due distance can be worked out, so there is no result instead of a
  // guess.
  EXPECT_EQ(vidangeDuCamion(camion({{"derniere_vidange_km", 90000}}), 1000), std::nullopt);
}

TEST(ResteDuVoyage, PayAndRoadAreDeductedButNoShortage) {
  // Prices are in hundredths of a franc: 30000 × 15000 / 100 for the transport and 200 × 1200000 /
  // 100 for the fuel allowance. The 1000 litres missing at delivery are there to show that they
  // change nothing.
  const Json voyage = {{"litres_bon", 30000},           {"tarif_destination", 15000},    {"forfait_litres", 200},
                       {"forfait_prix_litre", 1200000}, {"forfait_frais_route", 300000}, {"prime", 100000},
                       {"frais_mission", 50000},        {"charge_litres", 30000},        {"depote_litres", 29000}};
  // 4 500 000 transport, 2 400 000 + 300 000 allowance, 150 000 pay.
  EXPECT_EQ(forfaitDuVoyage(voyage), 2700000);
  // 4500000 − 2700000 − 150000 = 1650000.
  EXPECT_EQ(resteDuVoyage(voyage), 1650000);
  Json reels = voyage;
  // On actual costs the allowance no longer applies. Until those costs are known the advance
  // stands in for them: 4500000 − 150000 − 400000 = 3950000.
  reels["frais_au"] = "frais_reels";
  reels["avance"] = 400000;
  EXPECT_EQ(resteDuVoyage(reels), 3950000);
  // Once entered, the actual costs replace the advance instead of adding to it: 4500000 − 150000 −
  // 450000 = 3900000.
  reels["frais_reels"] = 450000;
  EXPECT_EQ(resteDuVoyage(reels), 3900000);
  Json horsForfait = voyage;
  // With this flag false neither the allowance nor the 150000 of pay is deducted, so the whole
  // transport remains.
  horsForfait["forfait_compte"] = false;
  EXPECT_EQ(forfaitDuVoyage(horsForfait), 0);
  EXPECT_EQ(resteDuVoyage(horsForfait), 4500000);
  Json annule = voyage;
  annule["annule_le"] = "2026-11-02T08:00:00Z";
  // 1650000 + 4500000 = 6150000: the cancelled trip adds nothing, although its amounts are still
  // in the row.
  EXPECT_EQ(resteDesVoyages(Json::array({voyage, horsForfait, annule})), 6150000);
}

// Builds a tank with one compartment per capacity. `lignesParCompartiment` needs at least as many
// entries as `capacites`, since both are read with the same index.
CiterneDuCamion citerneDe(std::vector<std::int64_t> capacites, std::vector<int> lignesParCompartiment) {
  Json compartiments = Json::array();
  Json lignes = Json::array();
  for (std::size_t c = 0; c < capacites.size(); ++c) {
    const std::string id = uuid(300 + static_cast<int>(c));
    // Ranks run backwards from the order of insertion: with two compartments C0 gets rank 2 and C1
    // rank 1. Code that forgot to sort by rank would show them the wrong way round.
    compartiments.push_back({{"id", id},
                             {"rang", capacites.size() - c},
                             {"nom", "C" + std::to_string(c)},
                             {"capacite_litres", capacites[c]}});
    // Lines go in from the highest to the lowest for the same reason, so the extract has to order
    // them itself.
    for (int i = lignesParCompartiment[c]; i >= 1; --i) {
      lignes.push_back({{"compartiment_id", id}, {"hauteur_cm", 10 * i}, {"litres", 100 * i}});
    }
  }
  return citerneDuCamion(compartiments, lignes);
}

TEST(ExtraitDuBaremage, ShowsSixLinesEvenlyFromTheLowestToTheHighest) {
  struct Cas {
    int lignes;
    std::vector<std::int64_t> positions;
  };
  // Six positions are spread evenly and rounded. For 8 lines the step is 7 / 5 = 1.4, giving 0,
  // 1.4, 2.8, 4.2, 5.6 and 7, hence 0, 1, 3, 4, 6, 7. With six lines or fewer there is nothing to
  // skip.
  const Cas cas[] = {{11, {0, 2, 4, 6, 8, 10}}, {8, {0, 1, 3, 4, 6, 7}}, {4, {0, 1, 2, 3}}};
  for (const Cas& c : cas) {
    const auto extrait = extraitDuBaremage(citerneDe({9000}, {c.lignes}));
    ASSERT_TRUE(extrait) << c.lignes;
    std::vector<std::int64_t> positions;
    // Heights were made as 10 × i from i = 1, so dividing by 10 and taking 1 away gives the line's
    // position from zero.
    for (const LigneDeBaremage& l : extrait->lignes) positions.push_back(l.hauteur_cm / 10 - 1);
    EXPECT_EQ(positions, c.positions) << c.lignes;
    // A lone compartment has no other to resemble, so the flag stays false.
    EXPECT_FALSE(extrait->dememeForme);
  }
  const CiterneDuCamion deux = citerneDe({9000, 9000}, {3, 3});
  EXPECT_EQ(deux.capacite, 18000);
  EXPECT_EQ(deux.compartiments.front().nom, "C1");  // by rank
  EXPECT_TRUE(extraitDuBaremage(deux)->dememeForme);
  // C0 was inserted first but has the highest rank, so it is the last one named.
  EXPECT_EQ(extraitDuBaremage(deux)->dernier, "C0");
  // A different capacity is enough to break the likeness, and so is a different number of lines
  // below.
  EXPECT_FALSE(extraitDuBaremage(citerneDe({9000, 9500}, {3, 3}))->dememeForme);
  EXPECT_FALSE(extraitDuBaremage(citerneDe({9000, 9000}, {3, 2}))->dememeForme);
  // A compartment without gauge lines has nothing to show, which is no extract instead of an empty
  // one.
  EXPECT_EQ(extraitDuBaremage(citerneDe({9000}, {0})), std::nullopt);
  // The list fills the first column before the second, and an odd count leaves null in the last
  // cell.
  EXPECT_EQ(enDeuxColonnes(Json::array({1, 2, 3})), Json::parse("[[1,3],[2,null]]"));
}

TEST(ControlerCiterne, NamesTheFirstFaultWithItsField) {
  struct Cas {
    const char* nom;
    const char* saisie;
    std::optional<FauteDeCiterne> faute;
  };
  // Faults in the compartments are reported before faults in the gauge, even when both are
  // present, as in the nameless case, whose line is wrong too. Names are matched by their key, so
  // a line for "c1" belongs to C1. Equal litres at two heights count as not rising, whichever line
  // was typed first.
  const Cas cas[] = {
      {"a sound tank",
       R"({"compartiments":[{"nom":"C1","capacite":9000}],
           "baremage":[{"compartiment":"c1","hauteur":10,"litres":100},{"compartiment":"C1","hauteur":20,"litres":200}]})",
       std::nullopt},
      {"a nameless compartment before a bad line",
       R"({"compartiments":[{"nom":" ","capacite":9000}],"baremage":[{"compartiment":"X","hauteur":0,"litres":1}]})",
       FauteDeCiterne{"compartiment_sans_nom", "Chaque compartiment a son nom.", "compartiments"}},
      {"a capacity of 0", R"({"compartiments":[{"nom":"C1","capacite":0}],"baremage":[]})",
       FauteDeCiterne{"capacite_invalide", "Chaque compartiment a sa capacité en litres.", "compartiments"}},
      {"one name twice",
       R"({"compartiments":[{"nom":"C1","capacite":9000},{"nom":" c 1 ","capacite":9000}],"baremage":[]})",
       FauteDeCiterne{"compartiment_double", "Deux compartiments s'appellent c 1.", "compartiments"}},
      {"a line of an unknown compartment",
       R"({"compartiments":[{"nom":"C1","capacite":9000}],"baremage":[{"compartiment":"C2","hauteur":10,"litres":1}]})",
       FauteDeCiterne{"baremage_compartiment_inconnu", "Chaque ligne du barémage nomme un compartiment de la citerne.",
                      "baremage"}},
      {"litres above the capacity",
       R"({"compartiments":[{"nom":"C1","capacite":9000}],"baremage":[{"compartiment":"C1","hauteur":10,"litres":9001}]})",
       FauteDeCiterne{"litres_au_dessus_de_la_capacite",
                      "Les litres d'une ligne ne dépassent pas la capacité du compartiment C1.", "baremage"}},
      {"a height given twice",
       R"({"compartiments":[{"nom":"C1","capacite":9000}],
           "baremage":[{"compartiment":"C1","hauteur":10,"litres":100},{"compartiment":"C1","hauteur":10,"litres":200}]})",
       FauteDeCiterne{"hauteur_deja_la", "Le compartiment C1 a déjà une ligne à 10 cm.", "baremage"}},
      {"a lower line with as many litres",
       R"({"compartiments":[{"nom":"C1","capacite":9000}],
           "baremage":[{"compartiment":"C1","hauteur":20,"litres":200},{"compartiment":"C1","hauteur":10,"litres":200}]})",
       FauteDeCiterne{"baremage_pas_croissant", "Plus la hauteur monte, plus les litres montent.", "baremage"}},
  };
  // An empty optional stands for a tank without fault, so sound and faulty cases share one
  // comparison.
  for (const Cas& c : cas) EXPECT_EQ(controlerCiterne(Json::parse(c.saisie)), c.faute) << c.nom;
}

// The fleet, with what `plus` adds.
std::function<LecteurMemoire()> parcAvec(const std::function<void(LecteurMemoire&)>& plus = {}) {
  // Each call of the returned function builds the fleet anew, so nothing added in one use carries
  // over to the next. `plus` is captured by copy because the function outlives this call and may
  // be run after a temporary argument is gone.
  return [plus] {
    LecteurMemoire lecteur = parc();
    // The default is an empty function, and calling that would throw.
    if (plus) plus(lecteur);
    return lecteur;
  };
}

TEST(RegleDocumentCamion, OneCurrentPaperPerKindRenewedOnceAndLater) {
  const char* const FIGE =
      "Le papier « Accès au port » ne change ni de camion ni de genre : renouvelez-le avec sa nouvelle date.";
  // Each case gives a name, the table, the verb, the row id, the body, then the expected refusal
  // as code, message and field; empty braces expect acceptance. PAPIER ends on 2026-12-31, so a
  // renewal to that same day is refused: it must go strictly further. A renewal must also keep the
  // kind of the paper it replaces.
  rejouerLesCas(
      {
          {"a new kind", "documents_camion", "PUT", NOUVEAU, papier(NOUVEAU, "visite_technique", "2027-01-31"), {}},
          {"the typed label of a current kind",
           "documents_camion",
           "PUT",
           NOUVEAU,
           papier(NOUVEAU, "  accès AU   port ", "2027-12-31"),
           {"papier_deja_la", "Le papier « Accès au port » existe déjà sur ce camion : renouvelez-le.", "genre"}},
          {"a renewal", "documents_camion", "PUT", NOUVEAU, papier(NOUVEAU, "acces_port", "2027-12-31", PAPIER), {}},
          {"a renewal not later",
           "documents_camion",
           "PUT",
           NOUVEAU,
           papier(NOUVEAU, "acces_port", "2026-12-31", PAPIER),
           {"renouvellement_pas_plus_loin", "Le papier renouvelé est valable après l'ancien, qui finit le 31/12/2026.",
            "valable_jusquau"}},
          {"a renewal of another kind",
           "documents_camion",
           "PUT",
           NOUVEAU,
           papier(NOUVEAU, "baremage", "2027-12-31", PAPIER),
           {"renouvellement_introuvable", "Le papier à renouveler n'est pas sur ce camion.", "remplace_id"}},
          {"a name of 61 characters",
           "documents_camion",
           "PUT",
           NOUVEAU,
           papier(NOUVEAU, "Autorisation spéciale de circuler sur les routes nationales ok", "2027-12-31"),
           {"papier_nom_trop_long", "Le nom du papier tient en 60 caractères.", "genre"}},
          {"issued after its expiry",
           "documents_camion",
           "PUT",
           NOUVEAU,
           [] {
             Json p = papier(NOUVEAU, "baremage", "2027-01-31");
             // One day after the expiry of 2027-01-31, the closest date that has to be refused.
             p["delivre_le"] = "2027-02-01";
             return p;
           }(),
           {"delivre_apres_expiration", "Le papier ne peut pas être délivré après son expiration.", "delivre_le"}},
          {"on a carrier's truck",
           "documents_camion",
           "PUT",
           NOUVEAU,
           [] {
             Json p = papier(NOUVEAU, "baremage", "2027-01-31");
             // `papier` always uses the company's truck, so the truck is swapped afterwards.
             p["camion_id"] = CAMION_DU_TRANSPORTEUR;
             return p;
           }(),
           {"camion_introuvable", "Ce camion n'est pas dans votre parc.", "camion_id"}},
          {"its date corrected", "documents_camion", "PATCH", PAPIER, {{"valable_jusquau", "2027-01-15"}}, {}},
          {"its kind changed", "documents_camion", "PATCH", PAPIER, {{"genre", "baremage"}}, {"papier_fige", FIGE}},
      },
      parcAvec());
  // The new date, 2028-12-31, is later than both existing papers, so the refusal can only come
  // from PAPIER already having its renewal.
  rejouerLesCas({{"a second renewal of one paper",
                  "documents_camion",
                  "PUT",
                  NOUVEAU,
                  papier(NOUVEAU, "acces_port", "2028-12-31", PAPIER),
                  {"papier_deja_renouvele", "Le papier « Accès au port » est déjà renouvelé.", "remplace_id"}}},
                parcAvec([](LecteurMemoire& l) {
                  l.avec("documents_camion", papier(uuid(41), "acces_port", "2027-12-31", PAPIER));
                }));
}

TEST(RegleChauffeurEtCamion, JudgeTheCompanysOwnRowsOnly) {
  Json sansTelephone = chauffeur({{"id", NOUVEAU}});
  // The key is removed, not set to null, as when a form leaves the field out altogether.
  sansTelephone.erase("telephone");
  // The same flaw is tried on a company row and on a carrier's row: a missing phone or an untidy
  // registration is refused on the first and accepted on the second. Clearing the meter counts as
  // turning it back, since it would erase the 100000 km reading, and a reading cannot stay without
  // its day.
  rejouerLesCas(
      {
          {"a sound driver", "chauffeurs", "PUT", NOUVEAU, chauffeur({{"id", NOUVEAU}}), {}},
          {"a driver without phone",
           "chauffeurs",
           "PUT",
           NOUVEAU,
           sansTelephone,
           {"telephone_invalide", "Écrivez les neuf chiffres du numéro, comme 655\u00A010\u00A020\u00A030.",
            "telephone"}},
          {"a carrier's driver without phone",
           "chauffeurs",
           "PUT",
           NOUVEAU,
           [&] {
             Json d = sansTelephone;
             // Belonging to a carrier is the only difference from the refused driver just above.
             d["transporteur_id"] = uuid(12);
             return d;
           }(),
           {}},
          {"licence category B",
           "chauffeurs",
           "PATCH",
           CHAUFFEUR,
           {{"permis_categorie", "B"}},
           {"permis_categorie_invalide", "La catégorie du permis est C ou C1.", "permis_categorie"}},
          {"a carrier's truck as usual truck",
           "chauffeurs",
           "PATCH",
           CHAUFFEUR,
           {{"camion_habituel_id", CAMION_DU_TRANSPORTEUR}},
           {"camion_introuvable", "Ce camion n'est pas dans votre parc.", "camion_habituel_id"}},
          {"a haulier truck unnormalised",
           "camions",
           "PUT",
           NOUVEAU,
           camion({{"id", NOUVEAU}, {"immatriculation", "rc 4521 ae"}}),
           {"immatriculation_mal_ecrite",
            "L'immatriculation s'écrit en majuscules, un seul espace entre ses groupes : RC 4521 AE.",
            "immatriculation"}},
          {"a carrier's truck unnormalised",
           "camions",
           "PUT",
           NOUVEAU,
           camion({{"id", NOUVEAU}, {"immatriculation", "rc 7730 ab"}, {"transporteur_id", uuid(12)}}),
           {}},
          {"a registration of the fleet twice",
           "camions",
           "PUT",
           NOUVEAU,
           camion({{"id", NOUVEAU}}),
           {"immatriculation_deja_prise", "Le camion RC 4521 AE existe déjà dans votre parc.", "immatriculation"}},
          {"a carrier's truck made the company's, kept by the marketer's rule first",
           "camions",
           "PATCH",
           CAMION_DU_TRANSPORTEUR,
           {{"transporteur_id", nullptr}},
           {"transporteur_fige", "Ce camion est celui d'un transporteur : il ne le quitte pas.", "transporteur_id"}},
          {"the meter cleared",
           "camions",
           "PATCH",
           CAMION,
           {{"kilometrage", nullptr}},
           {"kilometrage_en_arriere",
            "Le compteur ne recule pas : le nouveau kilométrage ne peut pas être plus bas que le dernier relevé.",
            "kilometrage"}},
          {"the meter forward", "camions", "PATCH", CAMION, {{"kilometrage", 100500}}, {}},
          {"a meter without its day",
           "camions",
           "PATCH",
           CAMION,
           {{"kilometrage_releve_le", nullptr}},
           {"releve_sans_date", "Un kilométrage s'accompagne du jour où il a été relevé.", "kilometrage_releve_le"}},
          {"next tyres on no day",
           "camions",
           "PATCH",
           CAMION,
           {{"pneus_prochain_le", "2026-13-01"}},
           {"date_invalide", "Écrivez la date comme 06/11/2026.", "pneus_prochain_le"}},
      },
      parcAvec());
}

TEST(RegleChauffeur, ThePayModeIsFixedOnceTheDriverHasATripEvenCancelled) {
  // The phone case uses the same driver and the same trip, which shows that only the pay mode is
  // frozen and not the whole row.
  rejouerLesCas({{"to salary",
                  "chauffeurs",
                  "PATCH",
                  CHAUFFEUR,
                  {{"mode_paie", "salaire"}},
                  {"paie_figee", "Ce chauffeur a déjà des voyages : son mode de paie ne change plus.", "mode_paie"}},
                 {"his phone", "chauffeurs", "PATCH", CHAUFFEUR, {{"telephone", "620 99 88 77"}}, {}}},
                parcAvec([](LecteurMemoire& l) {
                  // The driver's only trip is cancelled and still counts, so a search limited to
                  // live trips would let the change through.
                  l.avec("voyages", donneesCompletes("voyages", {{"id", uuid(60)},
                                                                 {"chauffeur_id", CHAUFFEUR},
                                                                 {"annule_le", "2026-11-02T08:00:00Z"}}));
                }));
  // The counterpart: the same change passes when the driver has no trip, so it is the trip that
  // blocks it.
  rejouerLesCas({{"to salary without trips", "chauffeurs", "PATCH", CHAUFFEUR, {{"mode_paie", "salaire"}}, {}}},
                parcAvec());
}

TEST(ReglesCiterne, RanksNamesHeightsAndRisingLitres) {
  // Aims at compartment C1, which already holds 9000 litres at 100 cm; each case differs only in
  // where its line falls around that point.
  const auto ligne = [](int hauteur, int litres) {
    return donneesCompletes("lignes_baremage", {{"id", NOUVEAU},
                                                {"camion_id", CAMION},
                                                {"compartiment_id", COMPARTIMENT},
                                                {"hauteur_cm", hauteur},
                                                {"litres", litres}});
  };
  const auto compartiment = [](int rang, const char* nom) {
    return donneesCompletes(
        "compartiments_camion",
        {{"id", NOUVEAU}, {"camion_id", CAMION}, {"rang", rang}, {"nom", nom}, {"capacite_litres", 18000}});
  };
  const char* const PAS_CROISSANT = "Plus la hauteur monte, plus les litres montent.";
  // Litres must rise strictly with height, checked against neighbours on either side: 90 cm with
  // 9000 fails by equality, 110 cm with 8000 by falling. At 100 cm the fault named is the
  // duplicate height, not the order. The limit is the compartment's 18000 litres, so 18001 is one
  // too many. The name "c 1" is refused because its key equals that of C1.
  rejouerLesCas(
      {
          {"a higher line with more litres", "lignes_baremage", "PUT", NOUVEAU, ligne(120, 9500), {}},
          {"a lower line with as many litres",
           "lignes_baremage",
           "PUT",
           NOUVEAU,
           ligne(90, 9000),
           {"baremage_pas_croissant", PAS_CROISSANT, "litres"}},
          {"a higher line with fewer litres",
           "lignes_baremage",
           "PUT",
           NOUVEAU,
           ligne(110, 8000),
           {"baremage_pas_croissant", PAS_CROISSANT, "litres"}},
          {"a height already there",
           "lignes_baremage",
           "PUT",
           NOUVEAU,
           ligne(100, 9500),
           {"hauteur_deja_la", "Le compartiment C1 a déjà une ligne à 100 cm.", "hauteur_cm"}},
          {"above the capacity",
           "lignes_baremage",
           "PUT",
           NOUVEAU,
           ligne(300, 18001),
           {"litres_au_dessus_de_la_capacite",
            "Les litres d'une ligne ne dépassent pas la capacité du compartiment C1.", "litres"}},
          {"a line moved to another compartment",
           "lignes_baremage",
           "PATCH",
           uuid(31),
           {{"compartiment_id", uuid(32)}},
           {"compartiment_introuvable", "Ce compartiment n'est pas dans la citerne de ce camion.", "compartiment_id"}},
          {"a second compartment", "compartiments_camion", "PUT", NOUVEAU, compartiment(2, "C2"), {}},
          {"a rank taken",
           "compartiments_camion",
           "PUT",
           NOUVEAU,
           compartiment(1, "C2"),
           {"rang_deja_pris", "Ce camion a déjà un compartiment de rang 1.", "rang"}},
          {"a name taken",
           "compartiments_camion",
           "PUT",
           NOUVEAU,
           compartiment(2, "c 1"),
           {"compartiment_double", "Ce camion a déjà un compartiment c 1.", "nom"}},
          {"moved to another truck",
           "compartiments_camion",
           "PATCH",
           COMPARTIMENT,
           {{"camion_id", uuid(13)}},
           {"camion_introuvable", "Ce camion n'est pas dans votre parc.", "camion_id"}},
      },
      parcAvec());
}

}  // namespace
}  // namespace ambrelune::transport
