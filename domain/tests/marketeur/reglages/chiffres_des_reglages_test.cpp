/*
 * Checks the figures and sentences shown beside the marketeur settings: today's state against each
 * threshold, the next delivery note number, the issuing desk, the paper, the header preview and
 * the print offsets. The helpers at the top build rows holding only a handful of fields, and
 * donnees assembles them into the single object that chiffresDesSeuils takes. Typed values travel
 * in that object under "saisis" as raw text, apart from the stored settings, so the same data can
 * be judged against either.
 */
#include "marketeur/reglages/chiffres_des_reglages.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

Json sommier(const char* id, const char* code, const char* produit, std::int64_t solde) {
  return {{"id", id}, {"code", code}, {"produit_id", produit}, {"solde", solde}, {"ferme_le", nullptr}};
}
Json ligneSgp(const char* sommierId, std::int64_t local, std::int64_t sgp) {
  return {{"sommier_id", sommierId}, {"code_sommier", nullptr}, {"solde_local_litres", local},
          {"solde_sgp_litres", sgp}, {"expliquee_le", nullptr}};
}
Json facture(const char* datee, std::int64_t delai) {
  return {{"id", "f"}, {"montant", 500000}, {"datee_du", datee}, {"delai_jours", delai}, {"paiements", Json::array()}};
}
Json livre(const char* le) {
  return {{"imprime_le", "x"}, {"charge_le", "x"}, {"livre_signe_le", le}, {"retour_recu_le", nullptr}, {"annule_le", nullptr}};
}
Json pastille(const char* libelle, const char* ton, const char* icone) {
  return {{"libelle", libelle}, {"ton", ton}, {"icone", icone}};
}

// The day is fixed at 2026-11-09 and the rows sit on both sides of the thresholds. Petrol totals
// 15,000 L over two sommiers, gasoil 30,000. The gaps with the SGP are -150 and -50 L against a
// limit of 100. The invoices fall due on 31 October, 11 November and 8 January. The two notes were
// signed 7 and 4 days ago and await their return.
Json donnees(const Json& saisis) {
  return {{"aujourdhui", "2026-11-09"},
          {"saisis", saisis},
          {"reglages", {{"seuil_bas_essence_litres", 10000}, {"seuil_bas_gasoil_litres", 20000},
                        {"seuil_ecart_sgp_litres", 100}, {"rappel_echeance_jours", 1}, {"retour_en_retard_jours", nullptr}}},
          {"sommiers", {sommier("s1", "0412", "essence", 10000), sommier("s2", "0413", "essence", 5000),
                        sommier("s3", "0501", "gasoil", 30000)}},
          {"situation", {ligneSgp("s1", 10000, 10150), ligneSgp("s3", 30000, 30050)}},
          {"factures", {facture("2026-09-01", 60), facture("2026-11-01", 10), facture("2026-11-09", 60)}},
          {"bons", {livre("2026-11-02T08:00:00Z"), livre("2026-11-05T08:00:00Z")}}};
}

TEST(ChiffresDesSeuils, ShowsTodaysFigureBesideEachThresholdTypedOrStored) {
  // With nothing typed, the stored thresholds decide. A one-day reminder reaches the overdue
  // invoice but not the one due in two days. The late-return delay is stored as null, and the
  // fallback counts the note of 7 days ago but not the one of 4.
  const Json stockes = chiffresDesSeuils(donnees(Json::object()));
  EXPECT_EQ(stockes, Json::array({
                         {{"cle", "seuil_bas_essence_litres"}, {"libelle", "Aujourd'hui"}, {"valeur", "15\u202f000\u00a0L"},
                          {"pastille", pastille("Au-dessus", "ok", "coche")}},
                         {{"cle", "seuil_bas_gasoil_litres"}, {"libelle", "Aujourd'hui"}, {"valeur", "30\u202f000\u00a0L"},
                          {"pastille", pastille("Au-dessus", "ok", "coche")}},
                         {{"cle", "seuil_ecart_sgp_litres"}, {"libelle", "Sommier"}, {"valeur", "0412 −150\u00a0L"},
                          {"pastille", pastille("Au-delà", "er", "alerte")}},
                         {{"cle", "rappel_echeance_jours"}, {"libelle", "Aujourd'hui"}, {"valeur", "1 facture"},
                          {"pastille", pastille("1 en retard", "er", "attention")}},
                         {{"cle", "retour_en_retard_jours"}, {"libelle", "Aujourd'hui"}, {"valeur", "1 bon de livraison"},
                          {"pastille", pastille("En retard", "er", "horloge")}},
                     }))
      << stockes.dump(2);

  // Typed thresholds count once they read as whole numbers; "0" days is no late-return threshold.
  const Json saisis{{"seuil_bas_essence_litres", "20 000"}, {"seuil_ecart_sgp_litres", "abc"},
                    {"rappel_echeance_jours", "10"}, {"retour_en_retard_jours", "3"}};
  const Json tapes = chiffresDesSeuils(donnees(saisis));
  // 15,000 L is now below the typed 20,000, whose space is accepted.
  EXPECT_EQ(tapes[0]["pastille"], pastille("Bas, alerte à l'accueil", "al", "alerte"));
  // "abc" is no number, so the stored limit of 100 L still applies and the 150 L gap stays beyond
  // it.
  EXPECT_EQ(tapes[2]["pastille"]["libelle"], "Au-delà");
  // Ten days ahead take in the invoice due on 11 November as well as the overdue one; the one due
  // in January stays out.
  EXPECT_EQ(tapes[3]["valeur"], "2 factures");
  EXPECT_EQ(tapes[4]["valeur"], "2 bons de livraison");
  // Zero is set aside, so the count matches the one for the stored null, not the 2 that a shorter
  // delay would give.
  EXPECT_EQ(chiffresDesSeuils(donnees({{"retour_en_retard_jours", "0"}}))[4]["valeur"], "1 bon de livraison");
}

TEST(ChiffresDesSeuils, SaysWhenNoGapIsToCheckAndNothingIsLate) {
  // Only the three lists behind the last three figures are emptied; stocks and settings stay as
  // they were.
  Json calme = donnees(Json::object());
  calme["situation"] = Json::array();
  calme["factures"] = Json::array();
  calme["bons"] = Json::array();
  const Json chiffres = chiffresDesSeuils(calme);
  EXPECT_EQ(chiffres[2], Json({{"cle", "seuil_ecart_sgp_litres"}, {"libelle", nullptr},
                               {"valeur", "Aucun écart à contrôler"}, {"pastille", nullptr}}));
  EXPECT_EQ(chiffres[3]["valeur"], "0 facture");
  // With no invoice to report there is no badge at all, whereas the late-return figure below keeps
  // a green one.
  EXPECT_EQ(chiffres[3]["pastille"], nullptr);
  EXPECT_EQ(chiffres[4]["pastille"], pastille("Aucun en retard", "ok", "coche"));
}

Json bonsDe(std::int64_t dernier, const char* prefixe) {
  Json bons = Json::array();
  // Numbers run from 1 to dernier without a hole, all in 2026, so dernier is also the last number
  // issued.
  for (std::int64_t n = 1; n <= dernier; ++n) bons.push_back({{"prefixe", prefixe}, {"annee", 2026}, {"numero", n}});
  return bons;
}

TEST(ProchainNumeroDesReglages, NumbersAsTheNextNoteWouldBeAndSaysWhatComesBefore) {
  // The continuation says that numbering had reached 40 in 2026. With only 12 notes in the list,
  // the next number must still be 41, not 13.
  const Json suite40{{"prefixe_bons", "KVR"}, {"bons_suite_annee", 2026}, {"bons_suite_numero", 40}};
  const Json sansSuite{{"prefixe_bons", "KVR"}, {"bons_suite_annee", nullptr}, {"bons_suite_numero", nullptr}};
  const char* const APRES = " ; un bon de livraison annulé garde son numéro";
  struct Cas {
    const char* nom;
    Json bons;
    Json reglages;
    const char* saisi;
    ProchainNumero attendu;
  };
  // The typed prefix applies to the next number only, and the previous note is quoted with its
  // own. " XYZ " is trimmed and accepted, while "kvr" is refused and the stored KVR is used. The
  // third field warns that issued notes keep their numbers, so it stays empty when the prefix is
  // unchanged or no note exists.
  const Cas cas[] = {
      {"after a change of issuing desk", bonsDe(12, "KVR"), suite40, "KVR",
       {"KVR/26/041", std::string("Après KVR/26/040") + APRES, std::nullopt}},
      {"the year's first", Json::array(), sansSuite, "KVR",
       {"KVR/26/001", "Le premier de l'année ; un bon de livraison annulé garde son numéro", std::nullopt}},
      {"the previous note keeps its own prefix", bonsDe(12, "ABC"), sansSuite, "KVR",
       {"KVR/26/013", std::string("Après ABC/26/012") + APRES, std::nullopt}},
      {"a new valid prefix, with notes issued", bonsDe(12, "KVR"), sansSuite, " XYZ ",
       {"XYZ/26/013", std::string("Après KVR/26/012") + APRES,
        "Les bons de livraison déjà émis gardent leur numéro ; le suivant sera XYZ/26/013"}},
      {"an invalid prefix shows nothing", bonsDe(12, "KVR"), sansSuite, "kvr",
       {"KVR/26/013", std::string("Après KVR/26/012") + APRES, std::nullopt}},
      {"a new prefix before any note", Json::array(), sansSuite, "XYZ",
       {"XYZ/26/001", "Le premier de l'année ; un bon de livraison annulé garde son numéro", std::nullopt}},
  };
  for (const Cas& c : cas) EXPECT_EQ(prochainNumeroDesReglages(c.bons, c.reglages, c.saisi, 2026), c.attendu) << c.nom;
}

TEST(PosteEmetteurDesReglages, NamesTheIssuingDeskAndHowItChanges) {
  // Only the part of the address before the comma names the office, hence "bureau de Kaloum".
  const PosteEmetteur cePoste = posteEmetteurDesReglages(true, std::nullopt, "Kaloum, près du port ", 5);
  EXPECT_EQ(cePoste.poste, "Le poste qui émet les bons de livraison : ce poste, au bureau de Kaloum");
  EXPECT_EQ(cePoste.suite,
            "Un seul poste émet les bons de livraison : le numéro reste sûr, même sans réseau. L'imprimante "
            "matricielle y est branchée, liasse de 5 exemplaires. Pour changer de poste émetteur, voyez avec Quarnel.");
  EXPECT_EQ(posteEmetteurDesReglages(false, "Poste du bureau", "Kaloum", std::nullopt).poste,
            "Le poste qui émet les bons de livraison : Poste du bureau");
  // Neither this desk nor a named one: the sentence then says how a desk becomes the issuing one,
  // and the unset number of copies counts as 7.
  const PosteEmetteur aucun = posteEmetteurDesReglages(false, std::nullopt, "", std::nullopt);
  EXPECT_EQ(aucun.poste, "Aucun poste n'émet encore les bons de livraison");
  EXPECT_TRUE(aucun.suite.ends_with("liasse de 7 exemplaires. Le premier poste du bureau qui se connecte le devient."));
}

TEST(PapierDeLaLiasse, CountsTheSheetsSevenWhenNoneIsSet) {
  EXPECT_EQ(papierDeLaLiasse(5), "Liasse de 5 exemplaires");
  EXPECT_EQ(papierDeLaLiasse(std::nullopt), "Liasse de 7 exemplaires");
}

TEST(ApercuDeLEntete, AddsTheBureauAndTheDepotWhenGiven) {
  // An address made of blanks counts as none, so no empty "bureau de" is printed.
  EXPECT_EQ(apercuDeLEntete("  ", std::nullopt), "Marketeur");
  EXPECT_EQ(apercuDeLEntete("Kaloum", "Kassa"), "Marketeur · bureau de Kaloum · dépôt Kassa");
}

TEST(DecalagesEnMots, WritesTheOffsetsThatAreNotZeroHorizontalFirst) {
  EXPECT_EQ(decalagesEnMots(0, 0), Json({{"mots", Json::array()}, {"libelle", "Case N° agrandie : aucun décalage"}}));
  // Offsets are whole tenths of a millimetre: -4 is 0.4 mm to the left, -15 is 1.5 mm upwards, and
  // 20 is written "2" without a decimal.
  EXPECT_EQ(decalagesEnMots(-4, 0)["libelle"], "Case N° agrandie : 0,4 mm à gauche");
  EXPECT_EQ(decalagesEnMots(20, -15),
            Json({{"mots", {{{"sens", "droite"}, {"texte", "2 mm à droite"}}, {{"sens", "haut"}, {"texte", "1,5 mm vers le haut"}}}},
                  {"libelle", "Case N° agrandie : 2 mm à droite, 1,5 mm vers le haut"}}));
}

}  // namespace
}  // namespace ambrelune::marketeur
