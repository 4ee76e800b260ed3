// Creating a company and the demonstration: what the server writes into a new company's file.
#include <gtest/gtest.h>

#include "administration/demo.h"
#include "societe_de_test.h"
#include "socle/catalogue.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {
namespace {

// Reads a whole table in rowid order, so that the indexes used below, such as `profils[0]` and
// `profils[4]`, follow the order in which the rows were inserted. The table's name is joined into
// the SQL text, since a name cannot be a bound parameter.
std::vector<Json> toutes(SocieteDeTest& s, const std::string& table) {
  return s.lire([&](Connexion& c) {
    Instruction lecture(c, "SELECT * FROM " + table + " ORDER BY rowid");
    std::vector<Json> lignes;
    while (lecture.avancer()) lignes.push_back(lecture.ligne());
    return lignes;
  });
}

// The first column of the first row of a query on the demonstration company's file.
std::int64_t premierNombre(Annuaire& annuaire, const std::string& sql) {
  // The answer of `avancer` is not looked at, so the query has to give a row. The counts, minimums
  // and maximums used below do so even on an empty table.
  return annuaire.societe("keroval")->lire([&](Connexion& c) {
    Instruction lecture(c, sql);
    lecture.avancer();
    return lecture.entier(0);
  });
}

// Turns on the transport module and the temporary password on top of the usual test company, then
// reads back table by table what creation wrote. With both modules on, the rows of each are
// present together, as are the two that link the company to itself.
TEST(CreationDeSociete, WritesTheCompanyItsSettingsProfilesAndAdministrator) {
  NouvelleSociete societe = SocieteDeTest::societeKeroval();
  societe.transport = true;
  societe.motDePasseProvisoire = true;  // as the creation command gives it
  SocieteDeTest s(societe);
  const auto& id = s.abonneId;

  const auto abonnes = toutes(s, "abonnes");
  ASSERT_EQ(abonnes.size(), 1U);
  EXPECT_EQ(abonnes[0]["sous_domaine"], "keroval");
  EXPECT_EQ(abonnes[0]["module_marketeur"], 1);
  EXPECT_EQ(abonnes[0]["module_transport"], 1);
  EXPECT_EQ(abonnes[0]["module_station"], 0);
  EXPECT_EQ(abonnes[0]["actif"], 1);
  EXPECT_EQ(abonnes[0]["recu_le"], "2026-11-09T10:00:00.000Z");

  const auto reglages = toutes(s, "reglages_abonne");
  ASSERT_EQ(reglages.size(), 1U);
  EXPECT_EQ(reglages[0]["id"], id);
  EXPECT_EQ(reglages[0]["verrou_minutes"], 10);

  const auto marketeur = toutes(s, "reglages_marketeur");
  ASSERT_EQ(marketeur.size(), 1U);
  EXPECT_EQ(marketeur[0]["id"], id);
  // The prefix comes from the code: "keroval" gives its first three letters in capitals. The
  // transport invoices further down take the same one.
  EXPECT_EQ(marketeur[0]["prefixe_bons"], "KER");
  EXPECT_EQ(marketeur[0]["entete_nom"], "Keroval Carburants");
  EXPECT_EQ(marketeur[0]["retour_en_retard_jours"], 7);
  EXPECT_EQ(marketeur[0]["exemplaires_liasse"], 7);
  EXPECT_EQ(marketeur[0]["decalage_horizontal"], 0);
  // Comparing with nullptr is comparing with a JSON null: the column is in the row but holds
  // nothing yet.
  EXPECT_EQ(marketeur[0]["bons_suite_numero"], nullptr);
  const auto transport = toutes(s, "reglages_transport");
  ASSERT_EQ(transport.size(), 1U);
  EXPECT_EQ(transport[0]["prefixe_factures"], "KER");
  EXPECT_EQ(transport[0]["forfait_par"], "destination");

  // Every mandatory column of every row written is set.
  for (const auto& table : socle::CATALOGUE) {
    // Walking the catalogue instead of a written list means that a table added to it is checked
    // here as soon as creation writes a row in it. A table left empty passes with nothing to
    // check.
    for (const Json& ligne : toutes(s, std::string(table.nom))) {
      for (const auto& colonne : table.colonnes) {
        if (colonne.obligatoire) EXPECT_FALSE(ligne[std::string(colonne.nom)].is_null()) << table.nom << "." << colonne.nom;
      }
      // The `abonnes` row is the company itself, so the link to the company is looked for in the
      // other tables.
      if (table.nom != "abonnes") EXPECT_EQ(ligne["abonne_id"], id) << table.nom;
      EXPECT_TRUE(ligne["version"].is_number_integer()) << table.nom;
    }
  }

  const auto profils = toutes(s, "profils");
  // Both modules together give five profiles, while the next test expects four for the marketer
  // alone and three for transport alone. The two sets overlap, otherwise there would be seven.
  ASSERT_EQ(profils.size(), 5U);
  EXPECT_EQ(profils[0]["fourni"], "direction");
  // `gestes` and `zones` hold JSON as text. Parsing both sides makes the comparison blind to
  // spacing, though the order of the elements in the list still counts.
  EXPECT_EQ(Json::parse(profils[0]["gestes"].get<std::string>()), Json::parse(R"(["imprimer_bons","annuler","fiches","comptes"])"));
  EXPECT_EQ(Json::parse(profils[4]["zones"].get<std::string>())["voyages"], "saisie");

  const auto utilisateurs = toutes(s, "utilisateurs");
  ASSERT_EQ(utilisateurs.size(), 1U);
  // The administrator is tied to the first profile written, the one supplied as "direction".
  EXPECT_EQ(utilisateurs[0]["profil_id"], profils[0]["id"]);
  EXPECT_EQ(utilisateurs[0]["administrateur"], 1);
  EXPECT_EQ(utilisateurs[0]["mot_de_passe_provisoire"], 1);
  // Stays null until the first sign-in, which is what fills it; creating the account does not
  // count as one.
  EXPECT_EQ(utilisateurs[0]["premiere_connexion_le"], nullptr);

  // The company's own transport, on both sides.
  const auto transporteurs = toutes(s, "transporteurs");
  // With both modules the company appears as its own carrier on one side and as its own client on
  // the other, each row marked `propre`.
  ASSERT_EQ(transporteurs.size(), 1U);
  EXPECT_EQ(transporteurs[0]["propre"], 1);
  EXPECT_EQ(transporteurs[0]["nom"], "Keroval Carburants");
  const auto marketeurs = toutes(s, "marketeurs_clients");
  ASSERT_EQ(marketeurs.size(), 1U);
  EXPECT_EQ(marketeurs[0]["propre"], 1);

  // The password is kept as an Argon2id hash only.
  const auto empreinte = s.lire([](Connexion& c) {
    Instruction lecture(c, "SELECT empreinte FROM serveur_mots_de_passe");
    lecture.avancer();
    return *lecture.texte(0);
  });
  // With a start position of 0, `rfind` can only match at the very beginning: it answers 0 when
  // the text starts with the prefix and npos otherwise. The next line then checks that the
  // password itself appears nowhere in the stored text.
  EXPECT_EQ(empreinte.rfind("$argon2id$", 0), 0U);
  EXPECT_EQ(empreinte.find(MOT_DE_PASSE), std::string::npos);
}

// Creates the same company twice with one module at a time and counts the rows that depend on it.
// This guards against a module's settings or profiles being written for a company that does not
// have it.
TEST(CreationDeSociete, OneModuleGetsOnlyItsOwnRows) {
  struct Cas {
    bool marketeur;
    bool transport;
    std::size_t profils, reglagesMarketeur, reglagesTransport, propres;
  };
  // The first case is a marketer alone: four profiles, one row of marketer settings, none for
  // transport. The second is transport alone, with three profiles and the settings the other way
  // round.
  const Cas cas[] = {{true, false, 4, 1, 0, 0}, {false, true, 3, 0, 1, 0}};
  for (const Cas& c : cas) {
    NouvelleSociete societe = SocieteDeTest::societeKeroval();
    societe.marketeur = c.marketeur;
    societe.transport = c.transport;
    SocieteDeTest s(societe);
    EXPECT_EQ(toutes(s, "profils").size(), c.profils);
    EXPECT_EQ(toutes(s, "reglages_marketeur").size(), c.reglagesMarketeur);
    EXPECT_EQ(toutes(s, "reglages_transport").size(), c.reglagesTransport);
    // The company's own carrier and own client rows need both modules, so with one alone the two
    // tables add up to zero.
    EXPECT_EQ(toutes(s, "transporteurs").size() + toutes(s, "marketeurs_clients").size(), c.propres);
  }
}

// `s` has already created the "keroval" company, so the first case, which changes nothing, runs
// into a code that is taken. The others start from the same valid company and spoil it in one
// respect.
TEST(CreationDeSociete, WhatTheCommandGivesIsCheckedFirst) {
  SocieteDeTest s;
  struct Cas {
    const char* nom;
    std::function<void(NouvelleSociete&)> changer;
    const char* refus;
  };
  // The cases after the first also change the code, otherwise the refusal for a taken code could
  // answer in place of the one under test. A station module on its own counts as no module: its
  // case turns it on and still gets the request to choose marketeur or transport. The telephone
  // "622 10 20 3" has eight digits where nine are needed, and "1234567" has seven characters where
  // eight are.
  const Cas cas[] = {
      {"code pris", [](NouvelleSociete&) {}, "Une société porte déjà le code « keroval »."},
      {"code en capitales", [](NouvelleSociete& n) { n.code = "Sabou"; },
       "Le code de la société s'écrit en lettres, en chiffres et en tirets, comme sur la fiche de mise en service."},
      {"sans nom", [](NouvelleSociete& n) { n.code = "sabou"; n.nom = "  "; }, "Donnez le nom de la société."},
      {"sans module", [](NouvelleSociete& n) { n.code = "sabou"; n.marketeur = false, n.station = true; },
       "Choisissez au moins un module : marketeur, transport."},
      {"sans administrateur", [](NouvelleSociete& n) { n.code = "sabou"; n.administrateur = ""; },
       "Donnez le prénom et le nom."},
      {"téléphone de huit chiffres", [](NouvelleSociete& n) { n.code = "sabou"; n.telephone = "622 10 20 3"; },
       "Écrivez les neuf chiffres du numéro, comme 655\u00A010\u00A020\u00A030."},
      {"mot de passe court", [](NouvelleSociete& n) { n.code = "sabou"; n.motDePasse = "1234567"; },
       "Le mot de passe fait au moins 8 caractères."},
  };
  for (const Cas& c : cas) {
    NouvelleSociete societe = SocieteDeTest::societeKeroval();
    c.changer(societe);
    const auto resultat = creerSociete(s.annuaire, motsDePasseDesTests(), societe, s.horloge.maintenant());
    // The string alternative of the result is the refusal's text. The ASSERT stops the test here
    // because `std::get` would throw on the other alternative.
    ASSERT_TRUE(std::holds_alternative<std::string>(resultat)) << c.nom;
    EXPECT_EQ(std::get<std::string>(resultat), c.refus) << c.nom;
  }
  // After all the refusals on "sabou", neither an entry in the directory nor a file on disk
  // remains, so a corrected command can use the code.
  EXPECT_FALSE(s.annuaire.inscrite("sabou"));
  EXPECT_FALSE(std::filesystem::exists(s.annuaire.fichierDe("sabou")));
}

TEST(CreationDeSociete, ModulesAndPrefixesAreReadFromWords) {
  NouvelleSociete societe;
  // No value means no refusal: the words were understood and the flags set in `societe`. The
  // transport flag, which was not named, stays off.
  EXPECT_EQ(lireLesModules({"marketeur", "station"}, societe), std::nullopt);
  EXPECT_TRUE(societe.marketeur && societe.station && !societe.transport);
  // One unknown word refuses the whole list, even beside a known one, and the message repeats the
  // word as it was typed.
  EXPECT_EQ(lireLesModules({"marketeur", "stations"}, societe),
            "Module inconnu : « stations » ; les modules sont marketeur, transport et station.");
  // The prefix is made of the first three letters or digits in capitals, with the hyphens skipped:
  // "a-1-b" gives "A1B". A shorter code gives a shorter prefix without padding, as "k2" shows.
  EXPECT_EQ(prefixeDuCode("keroval-carburants"), "KER");
  EXPECT_EQ(prefixeDuCode("a-1-b"), "A1B");
  EXPECT_EQ(prefixeDuCode("k2"), "K2");
}

TEST(Demonstration, IsSetUpOnceWithItsReferenceDataAndTwoPeople) {
  DossierTemporaire dossier;
  HorlogeReglable horloge;
  Annuaire annuaire(dossier.chemin());
  const std::string message = preparerLaDemonstration(annuaire, motsDePasseDesTests(), horloge.maintenant());
  EXPECT_NE(message.find("622\u00A010\u00A020\u00A030"), std::string::npos) << message;
  // The second run must answer the same message. It comes before the counts, so rows written twice
  // would show up in them.
  EXPECT_EQ(preparerLaDemonstration(annuaire, motsDePasseDesTests(), horloge.maintenant()), message);
  EXPECT_EQ(annuaire.codeParDefaut(), "keroval");

  const auto compter = [&](const std::string& sql) { return premierNombre(annuaire, sql); };
  EXPECT_EQ(compter("SELECT count(*) FROM utilisateurs"), 2);
  EXPECT_EQ(compter("SELECT count(*) FROM utilisateurs WHERE mot_de_passe_provisoire = 1"), 1);
  EXPECT_EQ(compter("SELECT count(*) FROM produits WHERE id IN ('essence', 'gasoil')"), 2);
  EXPECT_EQ(compter("SELECT count(*) FROM regimes WHERE id = 'ttc-reseau'"), 1);
  EXPECT_EQ(compter("SELECT count(*) FROM depots WHERE id IN ('sgp-conakry', 'sgp-kankan', 'sgp-nzerekore')"), 3);
  EXPECT_EQ(compter("SELECT count(*) FROM depots WHERE id = 'sgp-conakry' AND nom = 'SGP Conakry'"), 1);
  // Three different depots have at least one destination with a rate above zero, which matches the
  // three depots counted above. The next line checks that no destination points to a depot that
  // does not exist.
  EXPECT_EQ(compter("SELECT count(DISTINCT depot_id) FROM destinations WHERE tarif > 0"), 3);
  EXPECT_EQ(compter("SELECT count(*) FROM destinations WHERE depot_id NOT IN (SELECT id FROM depots)"), 0);
  // The first row of the grid is the default depot's: screens and tests open on it.
  EXPECT_EQ(compter("SELECT depot_id = 'sgp-conakry' FROM destinations ORDER BY ordre LIMIT 1"), 1);
  // Both products in force from the first day of this month and of the two before.
  EXPECT_EQ(compter("SELECT count(*) FROM structures_prix WHERE regime_id = 'ttc-reseau' AND en_vigueur_le IN "
                    "('2026-09-01', '2026-10-01', '2026-11-01')"),
            6);
  // Counts the rows that break the sum and expects none: in each price structure the two parts
  // must add up exactly to `prix_officiel`.
  EXPECT_EQ(compter("SELECT count(*) FROM structures_prix WHERE prix_vente_detaillant + marge_detail != prix_officiel"), 0);
}

// The company's activity, as set up on 9 November 2026: every lot accepted by the rules, every step of the
// paths a screen shows reached, and nothing written again by a second run.
TEST(Demonstration, ItsActivityPassesTheRulesReachesEveryStepAndEndsToday) {
  DossierTemporaire dossier;
  HorlogeReglable horloge;
  Annuaire annuaire(dossier.chemin());
  preparerLaDemonstration(annuaire, motsDePasseDesTests(), horloge.maintenant());
  const auto compter = [&](const std::string& sql) { return premierNombre(annuaire, sql); };
  // Kept to be compared at the end of the test. A second run that wrote a numbered change would
  // move this sequence, even if the number of rows stayed the same.
  const std::int64_t version = compter("SELECT derniere_version FROM serveur_sequence");

  EXPECT_EQ(compter("SELECT count(*) FROM envois_refuses"), 0);
  EXPECT_EQ(compter("SELECT count(*) FROM clients"), 12);
  EXPECT_GE(compter("SELECT count(DISTINCT destination_id) FROM stations_client"), 8);
  EXPECT_EQ(compter("SELECT count(*) FROM transporteurs"), 3);
  // The join keeps the trucks whose usual driver exists, so a truck without one would not be in
  // the seven.
  EXPECT_EQ(compter("SELECT count(*) FROM camions c JOIN chauffeurs h ON h.id = c.chauffeur_habituel_id"), 7);
  // SQLite gives a comparison as 1 or 0, so the expected 1 means that the latest note bears the
  // date of the test clock's day.
  EXPECT_EQ(compter("SELECT max(date_bon) = '2026-11-09' FROM bons_livraison"), 1);
  // The server numbered the orders and invoices in their order.
  EXPECT_EQ(compter("SELECT count(DISTINCT numero) = count(*) AND min(numero) = 1 FROM bons_commande"), 1);
  EXPECT_EQ(compter("SELECT count(*) FROM factures_clients WHERE numero IS NULL"), 0);
  EXPECT_EQ(compter("SELECT count(*) FROM factures_transport WHERE numero IS NULL"), 0);

  struct Cas {
    const char* nom;
    const char* sql;
  };
  // Each query counts the rows standing at one step, and a step is read from which dates are
  // filled: a note with `charge_le` set and `livre_signe_le` null is on the road. The late return
  // slips use 2 November, seven days before the 9th, in line with the seven days of
  // `retour_en_retard_jours`. Dates are text in year-month-day order, so comparing them as text
  // follows the calendar. The "charge" query answers 1 when exactly three kinds of `rattachement`
  // are present.
  const Cas etapes[] = {
      {"note prepared", "SELECT count(*) FROM bons_livraison WHERE imprime_le IS NULL"},
      {"note printed", "SELECT count(*) FROM bons_livraison WHERE imprime_le IS NOT NULL AND edite_signe_le IS NULL "
                       "AND annule_le IS NULL"},
      {"note in its circuit", "SELECT count(*) FROM bons_livraison WHERE edite_signe_le IS NOT NULL AND charge_le IS NULL"},
      {"note on the road", "SELECT count(*) FROM bons_livraison WHERE charge_le IS NOT NULL AND livre_signe_le IS NULL"},
      {"note delivered", "SELECT count(*) FROM bons_livraison WHERE livre_signe_le IS NOT NULL AND retour_recu_le IS NULL"},
      {"return slip late", "SELECT count(*) FROM bons_livraison WHERE retour_recu_le IS NULL AND livre_signe_le < '2026-11-02'"},
      {"return slip received", "SELECT count(*) FROM bons_livraison WHERE retour_recu_le IS NOT NULL"},
      {"note cancelled", "SELECT count(*) FROM bons_livraison WHERE annule_le IS NOT NULL"},
      {"order cancelled", "SELECT count(*) FROM bons_commande WHERE annule_le IS NOT NULL"},
      {"order's remainder closed", "SELECT count(*) FROM bons_commande WHERE clos_le IS NOT NULL"},
      {"order to serve", "SELECT count(*) FROM bons_commande c WHERE annule_le IS NULL AND NOT EXISTS "
                         "(SELECT 1 FROM bons_livraison b WHERE b.bon_commande_id = c.id)"},
      {"sommier closed", "SELECT count(*) FROM sommiers WHERE ferme_le IS NOT NULL"},
      {"supply file awaiting validation", "SELECT count(*) FROM dossiers_reception WHERE validee_le IS NULL"},
      {"invoice unpaid", "SELECT count(*) FROM factures_clients f WHERE NOT EXISTS "
                         "(SELECT 1 FROM reglements_clients r WHERE r.facture_id = f.id)"},
      {"cheque to cash", "SELECT count(*) FROM reglements_clients WHERE genre = 'cheque' AND encaisse_le IS NULL"},
      {"sale on credit", "SELECT count(*) FROM reglements_clients WHERE genre = 'credit' AND echeance_le > '2026-11-09'"},
      {"carrier invoice paid", "SELECT count(*) FROM factures_transporteur f JOIN paiements_factures p "
                               "ON p.facture_transporteur_id = f.id WHERE f.controlee_le IS NOT NULL"},
      {"charge", "SELECT count(DISTINCT rattachement) = 3 FROM charges"},
      {"trip to load", "SELECT count(*) FROM voyages WHERE charge_le IS NULL AND annule_le IS NULL"},
      {"trip on the road", "SELECT count(*) FROM voyages WHERE charge_le IS NOT NULL AND depote_le IS NULL"},
      {"trip awaiting its return slip", "SELECT count(*) FROM voyages WHERE depote_le IS NOT NULL AND retour_remis_le IS NULL"},
      {"trip finished", "SELECT count(*) FROM voyages WHERE retour_remis_le IS NOT NULL"},
      {"trip cancelled", "SELECT count(*) FROM voyages WHERE annule_le IS NOT NULL"},
      {"trip of the own note unloaded with it", "SELECT count(*) FROM voyages v JOIN bons_livraison b ON b.id = "
                                                "v.bon_livraison_id WHERE v.depote_le IS NOT NULL AND b.livre_signe_le "
                                                "IS NOT NULL"},
      {"driver's statement settled", "SELECT count(*) FROM lignes_reglement_chauffeur"},
      {"trip left to settle", "SELECT count(*) FROM voyages v WHERE charge_le IS NOT NULL AND NOT EXISTS "
                              "(SELECT 1 FROM lignes_reglement_chauffeur l WHERE l.voyage_id = v.id)"},
      {"truck paper near its due date", "SELECT count(*) FROM documents_camion WHERE valable_jusquau "
                                        "BETWEEN '2026-11-09' AND '2026-12-09'"},
  };
  // A single row is enough for a step. The case's name goes into the failure message, since the
  // bare count would not tell which step is empty.
  for (const Cas& cas : etapes) EXPECT_GE(compter(cas.sql), 1) << cas.nom;

  preparerLaDemonstration(annuaire, motsDePasseDesTests(), horloge.maintenant());
  EXPECT_EQ(compter("SELECT derniere_version FROM serveur_sequence"), version);
}

// Set up in the small hours, the company is the same one at every run of that moment, and today's work,
// drawn into the minutes already gone, is dated today and never after now.
TEST(Demonstration, IsTheSameCompanyAtTheSameMomentAndNeverDatedAfterNow) {
  // Twenty minutes past midnight: today's work has just those twenty minutes to fit in.
  const Instant petitMatin{std::chrono::sys_days{std::chrono::year{2026} / 11 / 9} + std::chrono::minutes{20}};
  // Each call gets its own empty directory, so the two companies share nothing but the instant
  // they are given. The rows come back as a JSON value, which outlives the directory object closed
  // on return.
  const auto preparer = [&](DossierTemporaire& dossier) {
    Annuaire annuaire(dossier.chemin());
    preparerLaDemonstration(annuaire, motsDePasseDesTests(), petitMatin);
    return annuaire.societe("keroval")->lire([](Connexion& c) {
      Instruction lecture(c, "SELECT id, annee, numero, date_bon, cree_le, imprime_le, charge_le FROM bons_livraison "
                             "ORDER BY rowid");
      return lecture.lignes();
    });
  };
  DossierTemporaire premier;
  DossierTemporaire second;
  const Json bons = preparer(premier);
  // The ids are among the columns compared, so they too must come out the same from one run to the
  // next. An id drawn at random would fail here.
  EXPECT_EQ(preparer(second), bons);

  // Written in the same fixed-width form as the stored times, so comparing the texts compares the
  // instants.
  const std::string maintenant = enTexteIso(petitMatin);
  std::string dernier;
  for (const Json& bon : bons) {
    EXPECT_LE(bon["date_bon"].get<std::string>(), "2026-11-09");
    for (const char* colonne : {"cree_le", "imprime_le", "charge_le"}) {
      // A step not reached yet is null and is passed over. What remains in `dernier` is the latest
      // time found in the three columns over all the notes.
      if (bon[colonne].is_string()) dernier = std::max(dernier, bon[colonne].get<std::string>());
    }
  }
  // The rows are in insertion order, so this is the last note written, and it has to be of today
  // even this early.
  EXPECT_EQ(bons.back()["date_bon"], "2026-11-09");
  EXPECT_LE(dernier, maintenant);
  // A bare date sorts before the same date followed by a time. With the line above, this places
  // the latest step between midnight and 00:20 on the 9th, so some work was indeed dated today.
  EXPECT_GE(dernier, "2026-11-09");
}

// The activity hangs on the day it is set up: at a month's or a year's turn, on a leap day, early or late,
// every lot passes the rules (a refusal throws) and the last notes are of that day.
TEST(Demonstration, IsAcceptedWhateverDayItIsSetUp) {
  using namespace std::chrono;
  struct Cas {
    sys_days jour;
    minutes heure;
    const char* texte;
  };
  // 1 March at 07:00 has a short February just behind it, 31 December at 23:30 is half an hour
  // from the next year, and 29 February 2028 exists only in a leap year.
  const Cas cas[] = {
      {year{2027} / 3 / 1, minutes{7 * 60}, "2027-03-01"},
      {year{2026} / 12 / 31, minutes{23 * 60 + 30}, "2026-12-31"},
      {year{2028} / 2 / 29, minutes{12 * 60}, "2028-02-29"},
  };
  for (const Cas& c : cas) {
    DossierTemporaire dossier;
    Annuaire annuaire(dossier.chemin());
    // The ASSERT stops at the first date refused, and the date is in the message: without a
    // company prepared, the query below would have nothing to read.
    ASSERT_NO_THROW(preparerLaDemonstration(annuaire, motsDePasseDesTests(), Instant{c.jour + c.heure})) << c.texte;
    EXPECT_EQ(annuaire.societe("keroval")->lire([](Connexion& connexion) {
      Instruction lecture(connexion, "SELECT max(date_bon) FROM bons_livraison");
      lecture.avancer();
      // `max` over an empty table gives one row holding null. It becomes an empty text, so a
      // company without notes fails the comparison instead of reading a missing value.
      return lecture.texte(0).value_or("");
    }),
              c.texte);
  }
}

}  // namespace
}  // namespace ambrelune::serveur
