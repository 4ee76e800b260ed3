/*
 * Checks reminders, which put off an alert until a chosen day, from the write that sets them to
 * the alerts they hide. Writes go through `rejouer` against two stored reminders, one of the
 * writer's and one of somebody else's; one refusal is tested by calling the rule directly. The
 * later tests give `signaturesRappelees` plain rows and a day, then check the word shown for an
 * alert and the signature that ties a reminder to it.
 */
#include "socle/rappels_alertes.h"

#include <gtest/gtest.h>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::socle {
namespace {

using namespace essai;

const std::string MOI = uuid(500);
const std::string AUTRE = uuid(501);

// Gives the columns without an id: in a write the id travels beside the data, and `avecId` adds it
// for stored rows.
Json rappel(const std::string& qui, const char* jusquau, const char* creeLe,
           const char* signature = "ecart_sommier:s1") {
  return {{"abonne_id", SOCIETE}, {"utilisateur_id", qui}, {"signature", signature}, {"jusquau", jusquau},
          {"cree_le", creeLe}};
}

// The columns are laid over the id, so an `id` among them would replace the one given.
Ligne avecId(const std::string& id, const Json& colonnes) {
  Ligne ligne = {{"id", id}};
  ligne.update(colonnes);
  return ligne;
}

TEST(RegleRappelAlerte, AReminderIsOnesOwnSaysItsAlertAndLooksAhead) {
  LecteurMemoire lecteur;
  lecteur.avec("rappels_alertes", avecId(uuid(1), rappel(MOI, "2026-11-16", "2026-11-09T10:52:00Z")));
  lecteur.avec("rappels_alertes", avecId(uuid(2), rappel(AUTRE, "2026-11-16", "2026-11-09T10:52:00Z")));
  // Sets the moment at which the write is handled, apart from the `cree_le` carried by the row.
  // Passing `std::nullopt` gives a context with no known writer.
  const auto le = [](const char* maintenant, std::optional<std::string> qui = MOI) {
    ContexteEcriture c = contexte(std::move(qui));
    c.maintenant = maintenant;
    return c;
  };
  struct Cas {
    const char* nom;
    const char* operation;
    std::string id;
    Json donnees;
    ContexteEcriture contexte;
    Attendu attendu;
  };
  // The end day is compared with the day the reminder was set, not the day it arrives: set on 20
  // October for 1 November, it is still accepted on 1 December. The same day is allowed. When
  // `cree_le` cannot be read, the day of the write stands in, so 8 November is past on the 9th. An
  // end given as an instant is refused even when it lies ahead. Ownership is not held against a
  // writer who is unknown.
  const Cas cas[] = {
      {"set for a day already gone", "PUT", uuid(10), rappel(MOI, "2026-11-01", "2026-11-05T09:00:00Z"),
       le("2026-11-05T09:00:00Z"), {"rappel_passe", "Un rappel se pose pour un jour à venir."}},
      {"set offline, arriving after its day", "PUT", uuid(10), rappel(MOI, "2026-11-01", "2026-10-20T09:00:00Z"),
       le("2026-12-01T08:00:00Z"), {}},
      {"for the day it is set", "PUT", uuid(10), rappel(MOI, "2026-11-09", "2026-11-09T23:00:00Z"),
       le("2026-11-09T23:00:00Z"), {}},
      {"set at an unreadable time: the day of the write", "PUT", uuid(10), rappel(MOI, "2026-11-08", "hier"),
       le("2026-11-09T10:52:00Z"), {"rappel_passe"}},
      {"until an instant rather than a day", "PUT", uuid(10), rappel(MOI, "2026-11-16T10:52:00Z", "2026-11-09T10:52:00Z"),
       le("2026-11-09T10:52:00Z"), {"rappel_passe"}},
      {"another person's reminder changed", "PATCH", uuid(2), {{"jusquau", "2026-11-20"}}, le("2026-11-09T10:52:00Z"),
       {"rappel_d_un_autre", "Un rappel est celui de la personne qui le pose."}},
      {"another person's, by a writer nobody knows", "PATCH", uuid(2), {{"jusquau", "2026-11-20"}},
       le("2026-11-09T10:52:00Z", std::nullopt), {}},
      {"its alert changed", "PATCH", uuid(1), {{"signature", "sommier_bas:gasoil"}}, le("2026-11-09T10:52:00Z"),
       {"rappel_sans_alerte", "Ce rappel ne dit pas son alerte."}},
      {"its alert written again", "PATCH", uuid(1), {{"signature", "ecart_sommier:s1"}}, le("2026-11-09T10:52:00Z"),
       {}},
      {"no alert", "PUT", uuid(10), rappel(MOI, "2026-11-16", "2026-11-09T10:52:00Z", ""), le("2026-11-09T10:52:00Z"),
       {"rappel_sans_alerte"}},
  };
  for (const Cas& c : cas) {
    verifierVerdict(rejouer({"rappels_alertes", c.operation, c.id, c.donnees}, lecteur, c.contexte, REGLES()),
                    c.attendu, c.nom);
  }
}

TEST(RegleRappelAlerte, RefusesAReminderInSomeoneElsesName) {
  // The row names `AUTRE` while the context's writer is `MOI`; the dates are valid, so ownership
  // alone is at stake.
  const Ecriture ecriture{"rappels_alertes", "PUT", uuid(10), rappel(AUTRE, "2026-11-16", "2026-11-09T10:52:00Z")};
  const Ligne apres = avecId(uuid(10), ecriture.donnees);
  const LecteurMemoire lecteur;
  const ContexteEcriture moi = contexte(MOI);
  // Called without `rejouer`, the rule must be handed both states of the row: nothing before,
  // since this is a creation, and the data with its id after.
  const ReponseRegle reponse = regleRappelAlerte({ecriture, std::nullopt, apres, lecteur, moi});
  // Must be an assertion that stops the test, because the next line dereferences the refusal.
  ASSERT_TRUE(reponse.refus.has_value());
  EXPECT_EQ(reponse.refus->code, "rappel_d_un_autre");
}

TEST(SignaturesRappelees, AReminderHidesItsAlertUntilTheDayBeforeItsEnd) {
  // Two reminders share one signature, and the later end, the 16th, must win over the 12th.
  const std::vector<Ligne> rappels = {rappel(MOI, "2026-11-16", "2026-11-09T10:52:00Z"),
                                      rappel(MOI, "2026-11-12", "2026-11-05T08:00:00Z"),
                                      rappel(MOI, "2026-11-11", "2026-11-04T08:00:00Z", "sommier_bas:gasoil")};
  struct Cas {
    const char* jour;
    std::map<std::string, std::string> rappelees;
  };
  // The end day itself is no longer covered: `sommier_bas:gasoil`, put off until the 11th, is
  // hidden on the 9th and back on the 11th. In the same way the other alert is hidden on the 15th
  // and returns on the 16th.
  const Cas cas[] = {
      {"2026-11-09", {{"ecart_sommier:s1", "2026-11-16"}, {"sommier_bas:gasoil", "2026-11-11"}}},
      {"2026-11-11", {{"ecart_sommier:s1", "2026-11-16"}}},
      {"2026-11-15", {{"ecart_sommier:s1", "2026-11-16"}}},
      {"2026-11-16", {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(signaturesRappelees(rappels, c.jour), c.rappelees) << c.jour;
}

TEST(MotDeLAlerte, SaysTheUrgencyOfEachNature) {
  struct Cas {
    const char* nature;
    const char* gravite;
    const char* mot;
  };
  // The severity does not settle the word by itself: `al` gives "En retard" for a note to return
  // but "Bientôt" for a low stock, and `er` gives three different words.
  const Cas cas[] = {
      {"ecart_sommier", "er", "À contrôler"}, {"impression_a_regler", "er", "À faire"},
      {"bon_a_retourner", "al", "En retard"}, {"bon_de_retour", "al", "En retard"},
      {"facture_en_retard", "er", "En retard"}, {"sommier_bas", "al", "Bientôt"},
  };
  for (const Cas& c : cas) EXPECT_EQ(motDeLAlerte(c.nature, c.gravite), c.mot) << c.nature;
  EXPECT_EQ(signatureDuRappel("sommier_bas", "gasoil"), "sommier_bas:gasoil");
}

}  // namespace
}  // namespace ambrelune::socle
