/*
 * Checks the rule that guards the sommiers, in two stages of their life. The first test covers
 * creation and correction: the fields are validated, then those that a note relies on are frozen.
 * The second covers closing, which depends on the litres left and is final. Both run their cases
 * on an in-memory supply, and the last test calls the closing check directly to reach the limits
 * of its arguments.
 */
#include "marketeur/receptions/sommiers.h"

#include <gtest/gtest.h>

#include "marketeur/approvisionnement_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;

const char* const ILLISIBLE = "Écrivez la date comme 06/11/2026.";
const char* const ECART_SUR_LA_SITUATION =
    "Un écart avec la SGP se note sur la situation de la SGP, il ne change pas la quantité d'origine.";
// Common end of the refusals for a frozen field; it starts with a blank because the field's name
// is put in front of it.
const char* const FIGE = " ne change plus : des bons de livraison puisent déjà dans ce sommier.";

// A valid creation on SANS_BON, to which each case adds or replaces fields. The id is taken out
// because it is passed beside the data.
Json nouveau(const Json& plus) {
  Json donnees = sommier(uuid(90), "4500", SANS_BON, 15000);
  donnees.erase("id");
  return avec(std::move(donnees), plus);
}

TEST(RegleSommier, ChecksItsCodeQuantityDayAndReferencesThenFixesWhatANoteDrawsOn) {
  const socle::LecteurMemoire lecteur = approvisionnement();
  // Held in a named string because the cases keep a bare pointer from c_str(): a temporary would
  // be gone before verifierLesCas reads it.
  const std::string figeDe = std::string("Son numéro") + FIGE;
  const CasDeRegle cas[] = {
      {"a sommier of an arrival", "PUT", uuid(90), nouveau({}), {}},
      {"a code of three digits", "PUT", uuid(90), nouveau({{"code", "441"}}),
       {"code_invalide", "Le numéro SGP a quatre chiffres.", "code"}},
      {"the code before the quantity", "PUT", uuid(90), nouveau({{"code", "44a7"}, {"quantite_litres", 0}}),
       {"code_invalide", nullptr, "code"}},
      {"a quantity of 0", "PUT", uuid(90), nouveau({{"quantite_litres", 0}}),
       {"quantite_invalide", "La quantité doit être plus grande que zéro.", "quantite_litres"}},
      {"an opening day that does not exist", "PUT", uuid(90), nouveau({{"ouvert_le", "2026-02-30"}}),
       {"date_invalide", ILLISIBLE, "ouvert_le"}},
      {"a ship refused before", "PUT", uuid(90), nouveau({{"reception_id", uuid(39)}}),
       {"reference_absente", "L'arrivée du bateau de ce sommier n'est pas arrivée au serveur.", "reception_id",
        "Elle a été refusée elle aussi : corrigez-la d'abord."}},
      {"a product not on the server", "PUT", uuid(90), nouveau({{"produit_id", "kerosene"}}),
       {"reference_absente", "Le produit de ce sommier n'est pas sur le serveur.", "produit_id"}},
      {"its code changed while a note draws on it", "PATCH", SOMMIER_4417, {{"code", "4427"}},
       {"sommier_fige", figeDe.c_str(), "code", ECART_SUR_LA_SITUATION}},
      {"its product, then its quantity, changed while a note draws on it", "PATCH", SOMMIER_4417,
       {{"quantite_litres", 45000}, {"produit_id", "gasoil"}}, {"sommier_fige", nullptr, "produit_id",
                                                                 ECART_SUR_LA_SITUATION}},
      {"its quantity changed while a note draws on it", "PATCH", SOMMIER_4417, {{"quantite_litres", 45000}},
       {"sommier_fige", "Sa quantité d'origine ne change plus : des bons de livraison puisent déjà dans ce sommier.",
        "quantite_litres", ECART_SUR_LA_SITUATION}},
      {"its ship changed while only a cancelled note draws on it", "PATCH", SOMMIER_4418, {{"reception_id", SEA_STAR}},
       {"sommier_fige", nullptr, "reception_id", ECART_SUR_LA_SITUATION}},
      {"its file changed while a note draws on it", "PATCH", SOMMIER_4417, {{"dossier_id", DOSSIER_ESSENCE}},
       {"sommier_fige", "Son dossier ne change plus : des bons de livraison puisent déjà dans ce sommier.",
        "dossier_id", ECART_SUR_LA_SITUATION}},
      {"its code written with blanks", "PATCH", SOMMIER_4417, {{"code", " 4417 "}}, {}},
      {"its reference corrected", "PATCH", SOMMIER_4417, {{"reference_sgp", "R-7"}}, {}},
      {"its quantity corrected before any note", "PATCH", SOMMIER_4419, {{"quantite_litres", 25000}}, {}},
      {"a file refused before", "PATCH", SOMMIER_4419, {{"dossier_id", uuid(18)}},
       {"reference_absente", "Le dossier de ce sommier n'est pas arrivé au serveur.", "dossier_id",
        "Il a été refusé lui aussi : corrigez-le d'abord."}},
      {"another product than its file", "PATCH", SOMMIER_4419, {{"produit_id", "gasoil"}},
       {"produit_du_dossier", "Ce sommier n'est pas du produit de son dossier.", "produit_id"}},
      {"a code already stored", "PUT", uuid(90), nouveau({{"code", "4418"}}),
       {"code_deja_pris", "Le sommier 4418 existe déjà.", "code",
        "Le numéro est donné par la SGP : vérifiez-le sur son papier."}},
      {"a code already stored, typed with a blank", "PUT", uuid(90), nouveau({{"code", " 4417"}}),
       {"code_deja_pris", "Le sommier 4417 existe déjà.", "code",
        "Le numéro est donné par la SGP : vérifiez-le sur son papier."}},
  };
  verifierLesCas(lecteur, "sommiers", cas);

  // The no-break space is trimmed like an ordinary one, and the code is stored clean. Without
  // that, the same number could be stored twice under two spellings.
  const auto verdict = rejouerSur(lecteur, "sommiers", "PUT", uuid(90), nouveau({{"code", "\u00A04500 "}}));
  ASSERT_TRUE(verdict.accepte);
  EXPECT_EQ(verdict.donnees["code"], "4500");
}

TEST(RegleSommier, ClosesOnlyWithAReasonWhenLitresAreLeftAndNeverReopens) {
  socle::LecteurMemoire lecteur = approvisionnement();
  // 4419: 20 000 L, 18 800 L taken, 1 200 L left. 4418: emptied to 0 by a correction.
  lecteur.avec("bons_livraison", {{"id", uuid(52)}, {"abonne_id", SOCIETE}, {"sommier_id", SOMMIER_4419},
                                  {"quantite_litres", 18800}});
  // The correction brings the 30,000 L of 4418 to 0; its cancelled note withdraws nothing. This
  // gives a sommier that can be closed without a reason.
  lecteur.avec("corrections_sommier", {{"id", uuid(56)}, {"abonne_id", SOCIETE}, {"sommier_id", SOMMIER_4418},
                                       {"litres", -30000}, {"motif", "Vide"}, {"corrige_le", "2026-11-06"}});
  // This one is stored already closed, with its day, reason and remainder, so that the last cases
  // can try to change each of them.
  Json ferme = sommier(uuid(43), "4430", SANS_BON, 5000);
  ferme["ferme_le"] = "2026-11-08";
  ferme["ferme_motif"] = "Fuite";
  ferme["ferme_reste_litres"] = 300;
  lecteur.avec("sommiers", ferme);

  const Json aujourdhui = {{"ferme_le", "2026-11-09"}};
  // Closes today unless plus gives another day, since the fields of plus replace those of the
  // base.
  const auto fermeture = [&](const Json& plus) { return avec(aujourdhui, plus); };
  // The day is judged before the reason: the closings of November 1st and 31st give no reason for
  // the 1,200 L left, yet are refused on ferme_le. November 31st would also sort after today, but
  // its not existing is reported first. On a closed sommier, a changed remainder is reported on
  // ferme_motif like a changed reason, and writing the same day again passes.
  const CasDeRegle cas[] = {
      {"1 200 L left and no reason", "PATCH", SOMMIER_4419, aujourdhui,
       {"motif_manquant", "Il reste 1\u202F200\u00A0L dans ce sommier : dites pourquoi vous le fermez.",
        "ferme_motif"}},
      {"a reason of blanks", "PATCH", SOMMIER_4419, fermeture({{"ferme_motif", "  "}}),
       {"motif_manquant", nullptr, "ferme_motif"}},
      {"with its reason and remainder", "PATCH", SOMMIER_4419,
       fermeture({{"ferme_motif", "Reste perdu"}, {"ferme_reste_litres", 1200}}), {}},
      {"closed tomorrow", "PATCH", SOMMIER_4419, fermeture({{"ferme_le", "2026-11-10"}, {"ferme_motif", "x"}}),
       {"fermeture_future", "Un sommier ne se ferme pas à une date à venir.", "ferme_le"}},
      {"closed before it opened", "PATCH", SOMMIER_4419, fermeture({{"ferme_le", "2026-11-01"}}),
       {"fermeture_avant_ouverture", "Un sommier ne se ferme pas avant le jour où il s'ouvre.", "ferme_le"}},
      {"closed on November 31st", "PATCH", SOMMIER_4419, fermeture({{"ferme_le", "2026-11-31"}}),
       {"date_invalide", ILLISIBLE, "ferme_le"}},
      {"a negative remainder", "PATCH", SOMMIER_4419,
       fermeture({{"ferme_motif", "Reste perdu"}, {"ferme_reste_litres", -1}}),
       {"reste_invalide", "Le reste d'un sommier fermé s'écrit en litres, zéro ou plus.", "ferme_reste_litres"}},
      {"nothing left: no reason needed", "PATCH", SOMMIER_4418, fermeture({{"ferme_reste_litres", 0}}), {}},
      {"a closed sommier reopened", "PATCH", uuid(43), {{"ferme_le", nullptr}},
       {"sommier_ferme", "Ce sommier est fermé : il ne se rouvre pas.", "ferme_le"}},
      {"a closed sommier closed another day", "PATCH", uuid(43), {{"ferme_le", "2026-11-09"}},
       {"sommier_ferme", "Ce sommier est fermé : il ne se rouvre pas.", "ferme_le"}},
      {"a closed sommier's reason changed", "PATCH", uuid(43), {{"ferme_motif", "Vol"}},
       {"sommier_ferme", "Ce sommier est fermé : sa fermeture ne change plus.", "ferme_motif"}},
      {"a closed sommier's remainder changed", "PATCH", uuid(43), {{"ferme_reste_litres", 0}},
       {"sommier_ferme", "Ce sommier est fermé : sa fermeture ne change plus.", "ferme_motif"}},
      {"a closed sommier's closing written again", "PATCH", uuid(43), {{"ferme_le", "2026-11-08"}}, {}},
  };
  verifierLesCas(lecteur, "sommiers", cas);
}

TEST(VerifierFermetureDuSommier, SaysNothingWhileTheDayIsUnchanged) {
  const FermetureDemandee sansMotif{"2026-11-09", std::nullopt};
  // The arguments are the opening day, the closing day already stored, the closing asked for, the
  // litres left and today. No day asked for, or the same day as stored, leaves nothing to check,
  // even with 900 L left and no reason.
  EXPECT_EQ(verifierFermetureDuSommier("2026-11-02", std::nullopt, {std::nullopt, std::nullopt}, 900, "2026-11-09"),
            std::nullopt);
  EXPECT_EQ(verifierFermetureDuSommier("2026-11-02", "2026-11-08", {"2026-11-08", std::nullopt}, 900, "2026-11-09"),
            std::nullopt);
  EXPECT_EQ(verifierFermetureDuSommier("2026-11-02", std::nullopt, sansMotif, 0, "2026-11-09"), std::nullopt);
  // An overdrawn sommier has no litres left to account for, so -40 needs no reason, just like 0.
  EXPECT_EQ(verifierFermetureDuSommier("2026-11-02", std::nullopt, sansMotif, -40, "2026-11-09"), std::nullopt);
  // A single litre is enough to require one. Closing on the opening day itself is allowed, so the
  // missing reason is what gets reported.
  EXPECT_EQ(verifierFermetureDuSommier("2026-11-09", std::nullopt, sansMotif, 1, "2026-11-09")->code,
            "motif_manquant");
}

}  // namespace
}  // namespace ambrelune::marketeur
