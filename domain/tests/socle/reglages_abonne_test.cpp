/*
 * Checks the company's lock delay in both directions: reading it from the settings row, where
 * anything unusable falls back to ten minutes, and writing it, where an unlisted delay is refused.
 */
#include "socle/reglages_abonne.h"

#include <gtest/gtest.h>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::socle {
namespace {

TEST(DelaiDuVerrou, IsTheCompanysDelayWhenItIsOneOfTheFiveElseTen) {
  struct Cas {
    const char* nom;
    Json reglages;
    std::int64_t minutes;
  };
  // A number counts by its value, so 30.0 is accepted, but the text "15" is not converted. The
  // last case passes a null value in place of a row.
  const Cas cas[] = {
      {"five", {{"verrou_minutes", 5}}, 5},
      {"sixty", {{"verrou_minutes", 60}}, 60},
      {"thirty written as a real", {{"verrou_minutes", 30.0}}, 30},
      {"twenty is not a delay", {{"verrou_minutes", 20}}, 10},
      {"text", {{"verrou_minutes", "15"}}, 10},
      {"null", {{"verrou_minutes", nullptr}}, 10},
      {"no column", {{"abonne_id", "a"}}, 10},
      {"no row", Json(), 10},
  };
  for (const Cas& c : cas) EXPECT_EQ(delaiDuVerrou(c.reglages), c.minutes) << c.nom;
}

TEST(RegleReglagesAbonne, OnlyChangesTheRowTheServerMadeToOneOfTheDelays) {
  using namespace essai;
  LecteurMemoire avecLaLigne;
  // The row's id is the company's own id, the same one the writes below target.
  avecLaLigne.avec("reglages_abonne", {{"id", SOCIETE}, {"abonne_id", SOCIETE}, {"verrou_minutes", 10}});
  struct Cas {
    const char* nom;
    const LecteurMemoire& lecteur;
    const char* operation;
    Json minutes;
    Attendu attendu;
  };
  const LecteurMemoire sansLigne;
  // The first case asks for 15, a valid delay, so its refusal can only come from the missing row.
  // Once the row exists, a PUT is accepted like a PATCH.
  const Cas cas[] = {
      {"no row yet", sansLigne, "PUT", 15,
       {"reglages_absents", "Les réglages de votre société n'ont pas encore été posés sur le serveur.", nullptr,
        "Voyez avec Quarnel."}},
      {"twenty minutes", avecLaLigne, "PATCH", 20,
       {"verrou_invalide", "Le délai du verrou se choisit parmi 5, 10, 15, 30 ou 60 minutes.", "verrou_minutes"}},
      {"thirty minutes", avecLaLigne, "PATCH", 30, {}},
      {"a PUT of the whole row", avecLaLigne, "PUT", 60, {}},
  };
  for (const Cas& c : cas) {
    const Json donnees = {{"abonne_id", SOCIETE}, {"verrou_minutes", c.minutes}};
    verifierVerdict(rejouer({"reglages_abonne", c.operation, SOCIETE, donnees}, c.lecteur, contexte(), REGLES()),
                    c.attendu, c.nom);
  }
}

}  // namespace
}  // namespace ambrelune::socle
