/*
 * Checks that a write replayed for a person stays within that person's profile. The person's row
 * leads to a profile row, whose zones say which tables may be written and whose gestures allow
 * particular acts such as cancelling, printing or deactivating. The replay is tested as a whole
 * against one shared company; then the choice of the gesture and the lookup of the rights are
 * tested alone.
 */
#include "socle/verification_des_droits.h"

#include <gtest/gtest.h>

#include "socle/profils.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::socle {
namespace {

using namespace essai;

// The first six follow the order of profiles 100 to 105, since societe() pairs uuid(200 + i) with
// uuid(100 + i). Inserting one in the middle shifts the pairs after it. The last two are added by
// hand, outside that loop.
const std::string U_VOYAGES = uuid(200), U_CLIENTS = uuid(201), U_TOUT = uuid(202), U_ILLISIBLE = uuid(203),
                  U_BONS = uuid(204), U_CHARGES = uuid(205), U_SANS_PROFIL = uuid(206), U_PROFIL_ABSENT = uuid(207);
const char* const IMPRIME = "2026-11-09T10:52:00Z";

const LecteurMemoire& societe() {
  static const LecteurMemoire lecteur = [] {
    // The "every right" case relies on the first supplied profile holding all zones and gestures;
    // a change in that order would show up there.
    const DroitsDuProfil tout = profilsFournis({true, true}).front().droits;
    LecteurMemoire l;
    l.avec("profils", profil(uuid(100), "Voyages", R"({"voyages":"saisie","clients":"lecture"})", "[]"));
    l.avec("profils", profil(uuid(101), "Clients", R"({"clients":"saisie"})", "[]"));
    l.avec("profils", profil(uuid(102), "Tout", zonesEnJson(tout).dump().c_str(), gestesEnJson(tout).dump().c_str()));
    // Neither text is valid JSON. Such a profile must come out with no rights, rather than throw
    // or let writes through.
    l.avec("profils", profil(uuid(103), "Illisible", "{", "["));
    l.avec("profils", profil(uuid(104), "Bons", R"({"bons_livraison":"saisie"})", R"(["annuler"])"));
    l.avec("profils", profil(uuid(105), "Charges", R"({"charges":"saisie"})", "[]"));
    for (int i = 0; i < 6; ++i) l.avec("utilisateurs", utilisateur(uuid(200 + i), uuid(100 + i)));
    l.avec("utilisateurs", utilisateur(U_SANS_PROFIL, nullptr));
    // No profile has id 199. A missing profile leaves nothing to check and the write passes,
    // unlike the unreadable one, which refuses.
    l.avec("utilisateurs", utilisateur(U_PROFIL_ABSENT, uuid(199)));
    l.avec("clients", donneesCompletes("clients", {{"id", uuid(1)}, {"actif", 1}}));
    // Same meaning as client 1 but stored as true instead of 1, to show that the flag is compared
    // as stored.
    l.avec("clients", donneesCompletes("clients", {{"id", uuid(3)}, {"actif", true}}));
    l.avec("charges", donneesCompletes("charges", {{"id", uuid(10)}}));
    // Already printed, so sending the same moment again can be told from a reprint.
    l.avec("bons_livraison", donneesCompletes("bons_livraison", {{"id", uuid(20)}, {"imprime_le", IMPRIME}}));
    l.avec("envois_refuses", donneesCompletes("envois_refuses", {{"id", uuid(30)}}));
    return l;
  }();
  return lecteur;
}

struct Cas {
  const char* nom;
  std::optional<std::string> utilisateur;
  const char* table;
  const char* operation;
  std::string id;
  Json donnees;
  Attendu attendu;
};

// Refusal by the zone: the table is not open for writing to this profile.
Attendu horsDesDroits() { return {"hors_des_droits", "Votre profil ne permet pas cette saisie.", nullptr, VOYEZ_LES_COMPTES}; }
// Refusal by the gesture: the zone is open but the act needs a right of its own, named by the
// message. Code and advice stay the same from one gesture to another.
Attendu sansLeGeste(const char* message) { return {"geste_hors_des_droits", message, nullptr, VOYEZ_LES_COMPTES}; }

TEST(VerifierLesDroits, RefusesWritesOutsideTheProfileAtReplay) {
  // The zone is checked before the gesture, and both before the author: the trips profile, which
  // has no charges zone, gets "hors_des_droits" both for cancelling a charge and for signing its
  // cancellation as someone else. A gesture is asked for when a value really changes: actif from 1
  // to 1 asks for nothing, but true to 1 does, and two spellings of 10:52 UTC are one moment. One
  // table may be open to several zones, as when the trips profile updates a delivery note.
  const Cas cas[] = {
      {"no person: nothing to check", std::nullopt, "bons_commande", "PUT", uuid(40), donneesCompletes("bons_commande"),
       {}},
      {"an unknown account", uuid(299), "bons_commande", "PUT", uuid(40), donneesCompletes("bons_commande"), {}},
      {"an account without profile", U_SANS_PROFIL, "bons_commande", "PUT", uuid(40),
       donneesCompletes("bons_commande"), {}},
      {"a profile row that is missing", U_PROFIL_ABSENT, "bons_commande", "PUT", uuid(40),
       donneesCompletes("bons_commande"), {}},
      {"trips only may tick a delivery note", U_VOYAGES, "bons_livraison", "PATCH", uuid(20),
       {{"client_nom", "Kaloum"}}, {}},
      {"trips only may not write an order", U_VOYAGES, "bons_commande", "PUT", uuid(40),
       donneesCompletes("bons_commande"), horsDesDroits()},
      {"reading a zone is not entering it", U_VOYAGES, "clients", "PATCH", uuid(1), {{"nom", "B"}}, horsDesDroits()},
      {"an unreadable profile allows nothing", U_ILLISIBLE, "clients", "PATCH", uuid(1), {{"nom", "B"}},
       horsDesDroits()},
      {"a table without zones passes from anywhere", U_ILLISIBLE, "envois_refuses", "PATCH", uuid(30),
       {{"corrige_le", IMPRIME}}, {}},
      {"deactivating a client asks for the gesture", U_CLIENTS, "clients", "PATCH", uuid(1), {{"actif", 0}},
       sansLeGeste("Votre profil ne permet pas de supprimer ou de désactiver une fiche.")},
      {"renaming it does not", U_CLIENTS, "clients", "PATCH", uuid(1), {{"nom", "B"}}, {}},
      {"re-sending the same flag does not", U_CLIENTS, "clients", "PATCH", uuid(1), {{"actif", 1}, {"nom", "B"}}, {}},
      {"the flag is compared exactly: 1 is not true", U_CLIENTS, "clients", "PATCH", uuid(3), {{"actif", 1}},
       sansLeGeste("Votre profil ne permet pas de supprimer ou de désactiver une fiche.")},
      {"creating an active client does not", U_CLIENTS, "clients", "PUT", uuid(4), donneesCompletes("clients"), {}},
      {"cancelling a charge asks for the gesture", U_CHARGES, "charges", "PATCH", uuid(10), {{"annule_le", IMPRIME}},
       sansLeGeste("Votre profil ne permet pas d'annuler un règlement, une charge, une facture ou un paiement.")},
      {"the rights before the author", U_VOYAGES, "charges", "PATCH", uuid(10), {{"annule_par", uuid(1)}},
       horsDesDroits()},
      {"the zone before the gesture", U_VOYAGES, "charges", "PATCH", uuid(10), {{"annule_le", IMPRIME}},
       horsDesDroits()},
      {"creating a note already printed asks for printing", U_BONS, "bons_livraison", "PUT", uuid(21),
       donneesCompletes("bons_livraison", {{"imprime_le", IMPRIME}}),
       sansLeGeste("Votre profil ne permet pas d'imprimer les bons de livraison.")},
      {"reprinting a note too", U_BONS, "bons_livraison", "PATCH", uuid(20), {{"reimprime_le", IMPRIME}},
       sansLeGeste("Votre profil ne permet pas d'imprimer les bons de livraison.")},
      {"the same moment written otherwise is no change", U_BONS, "bons_livraison", "PATCH", uuid(20),
       {{"imprime_le", "2026-11-09 10:52:00+00"}}, {}},
      {"a profile asks for managing accounts", U_CLIENTS, "profils", "PATCH", uuid(101), {{"nom", "Clients bis"}},
       sansLeGeste("Votre profil ne permet pas de gérer les comptes et les profils.")},
      {"a profile with every right", U_TOUT, "clients", "PATCH", uuid(1), {{"actif", 0}}, {}},
  };
  for (const Cas& c : cas) {
    const Ecriture ecriture{c.table, c.operation, c.id, c.donnees};
    // Goes through the full replay, so an accepted case must also satisfy the checks that have
    // nothing to do with rights; donneesCompletes supplies the columns a creation needs.
    verifierVerdict(rejouer(ecriture, societe(), contexte(c.utilisateur), Regles{}), c.attendu, c.nom);
  }
}

TEST(GesteDeLEcriture, FirstMatchOfTheTableTheOperationAndWhatChanges) {
  const Json client = {{"id", uuid(1)}, {"actif", 1}};
  const Json charge = {{"id", uuid(10)}, {"annule_le", nullptr}};
  struct CasGeste {
    const char* nom;
    Ecriture ecriture;
    // The row before the write, or nothing when there is none; it decides what counts as a change.
    std::optional<Json> avant;
    std::optional<Geste> geste;
  };
  // The first rule that matches wins: a DELETE on profils asks for comptes, not fiches. Deleting a
  // delivery note asks for no gesture, while deleting a charge still does. At creation, a
  // cancellation date asks for nothing but a print date asks for imprimer_bons, unless it is null.
  // A truck row without actif reads as null, so writing 1 is a change.
  const CasGeste cas[] = {
      {"any write to a profile", {"profils", "DELETE", uuid(1), nullptr}, std::nullopt, Geste::comptes},
      {"undoing a take-over", {"bons_livraison", "DELETE", uuid(1), nullptr}, std::nullopt, std::nullopt},
      {"deleting a record", {"clients", "DELETE", uuid(1), nullptr}, client, Geste::fiches},
      {"deleting anything else", {"charges", "DELETE", uuid(1), nullptr}, std::nullopt, Geste::fiches},
      {"deactivating", {"clients", "PATCH", uuid(1), {{"actif", 0}}}, client, Geste::fiches},
      {"a flag absent before counts as null", {"camions", "PATCH", uuid(1), {{"actif", 1}}}, Json{{"id", uuid(1)}},
       Geste::fiches},
      {"flags outside the records", {"charges", "PATCH", uuid(1), {{"actif", 0}}}, client, std::nullopt},
      {"cancelling", {"charges", "PATCH", uuid(10), {{"annule_le", "2026-11-09T10:52:00Z"}}}, charge, Geste::annuler},
      {"a cancellation written at creation", {"charges", "PUT", uuid(10), {{"annule_le", "2026-11-09T10:52:00Z"}}},
       std::nullopt, std::nullopt},
      {"cancelling a table without the gesture", {"bons_commande", "PATCH", uuid(1), {{"annule_le", "x"}}}, charge,
       std::nullopt},
      {"printing at creation", {"bons_livraison", "PUT", uuid(1), {{"imprime_le", "2026-11-09T10:52:00Z"}}},
       std::nullopt, Geste::imprimer_bons},
      {"a creation not printed", {"bons_livraison", "PUT", uuid(1), {{"imprime_le", nullptr}}}, std::nullopt,
       std::nullopt},
  };
  for (const CasGeste& c : cas) EXPECT_EQ(gesteDeLEcriture(c.ecriture, c.avant), c.geste) << c.nom;
}

TEST(DroitsDeLUtilisateur, GivesTheProfileRowWithItsRights) {
  // The answer carries both the raw profile row and the rights read from it.
  const auto droits = droitsDeLUtilisateur(societe(), U_CLIENTS);
  ASSERT_TRUE(droits.has_value());
  EXPECT_EQ(droits->profil["nom"], "Clients");
  EXPECT_EQ(niveauDe(droits->droits, "clients"), Niveau::saisie);
  // No person and a missing profile both give an empty result, in line with the replay cases where
  // such writes pass.
  EXPECT_FALSE(droitsDeLUtilisateur(societe(), std::nullopt).has_value());
  EXPECT_FALSE(droitsDeLUtilisateur(societe(), U_PROFIL_ABSENT).has_value());
}

}  // namespace
}  // namespace ambrelune::socle
