// A small company for replay tests: its id, people with their profiles, complete rows for a creation,
// and how a verdict is compared with what a case expects.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "socle/catalogue.h"
#include "socle/ecriture.h"
#include "socle/lecteur_memoire.h"
#include "socle/rejouer.h"

namespace ambrelune::socle::essai {

inline constexpr const char* SOCIETE = "a0000000-0000-4000-8000-000000000001";
inline constexpr const char* AUTRE_SOCIETE = "a0000000-0000-4000-8000-000000000002";

// A valid UUID told apart by its number.
inline std::string uuid(int n) {
  char texte[37];
  std::snprintf(texte, sizeof texte, "00000000-0000-4000-8000-%012d", n);
  return texte;
}

inline ContexteEcriture contexte(std::optional<std::string> utilisateur = std::nullopt) {
  return {SOCIETE, std::move(utilisateur), uuid(900), false, "2026-11-09T10:52:00Z"};
}

// Every mandatory column of the table with a value of its type, the company's id, then `plus`.
inline Json donneesCompletes(std::string_view table, const Json& plus = Json::object()) {
  Json donnees = Json::object();
  for (const Colonne& colonne : tableDuCatalogue(table)->colonnes) {
    if (!colonne.obligatoire) continue;
    donnees[std::string(colonne.nom)] = colonne.type == TypeLocal::text ? Json("x") : Json(0);
  }
  donnees["abonne_id"] = SOCIETE;
  for (const auto& [cle, valeur] : plus.items()) donnees[cle] = valeur;
  return donnees;
}

// A row of a national table: every mandatory column, no company, then `plus`.
inline Json nationale(std::string_view table, const Json& plus = Json::object()) {
  Json ligne = donneesCompletes(table, plus);
  ligne.erase("abonne_id");
  return ligne;
}

// A `profils` row: rights as JSON text.
inline Json profil(const std::string& id, const char* nom, const char* zones, const char* gestes,
                   const Json& fourni = nullptr) {
  return {{"id", id}, {"abonne_id", SOCIETE}, {"nom", nom}, {"fourni", fourni}, {"zones", zones}, {"gestes", gestes}};
}

inline Json utilisateur(const std::string& id, const Json& profilId, int actif = 1) {
  return {{"id", id}, {"abonne_id", SOCIETE}, {"nom", "Personne " + id.substr(30)}, {"telephone", "620000000"},
          {"role", "Agent"}, {"administrateur", 0}, {"actif", actif}, {"mot_de_passe_provisoire", 0},
          {"profil_id", profilId}};
}

// What a case expects: accepted (code null), or refused with this code, message, champ and aFaire.
struct Attendu {
  const char* code = nullptr;
  const char* message = nullptr;
  const char* champ = nullptr;
  const char* aFaire = nullptr;
};

inline void verifierVerdict(const Verdict& verdict, const Attendu& attendu, const std::string& nom) {
  if (attendu.code == nullptr) {
    EXPECT_TRUE(verdict.accepte) << nom << " : refusé " << (verdict.refus ? verdict.refus->code : "") << " "
                                 << (verdict.refus ? verdict.refus->message : "");
    return;
  }
  ASSERT_FALSE(verdict.accepte) << nom;
  ASSERT_TRUE(verdict.refus.has_value()) << nom;
  EXPECT_EQ(verdict.refus->code, attendu.code) << nom;
  if (attendu.message) {
    EXPECT_EQ(verdict.refus->message, attendu.message) << nom;
  }
  EXPECT_EQ(verdict.refus->champ, attendu.champ ? std::optional<std::string>(attendu.champ) : std::nullopt) << nom;
  EXPECT_EQ(verdict.refus->aFaire, attendu.aFaire ? std::optional<std::string>(attendu.aFaire) : std::nullopt) << nom;
}

inline constexpr const char* METTEZ_A_JOUR = "Mettez l'application à jour, puis renvoyez.";
inline constexpr const char* VOYEZ_LES_COMPTES = "Voyez avec la personne qui gère les comptes de votre société.";

}  // namespace ambrelune::socle::essai
