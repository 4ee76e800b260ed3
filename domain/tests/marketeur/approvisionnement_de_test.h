// A small company for the supply rules: two products, a depot, a request of two files (petrol validated
// with its pro-forma, diesel claimed only), a petrol file started by its ship, two ships and their
// sommiers with a few notes, and people of the management and of operations. Today is 2026-11-09.
#pragma once

#include <string>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::marketeur::essai {

using socle::essai::SOCIETE;
using socle::essai::uuid;

// Ids, named after what they are.
inline const std::string DEMANDE = uuid(10);
inline const std::string DOSSIER_ESSENCE = uuid(11);  // of the request: claimed, validated, its own pro-forma
inline const std::string DOSSIER_GASOIL = uuid(12);   // of the request: claimed only
inline const std::string DOSSIER_BATEAU = uuid(13);   // petrol, started by its ship: no paper
inline const std::string PROFORMA_ESSENCE = uuid(20);
inline const std::string SEA_STAR = uuid(30);     // a note draws on its sommier 4417
inline const std::string OCEAN_PRIDE = uuid(31);  // its sommier 4418 has only a cancelled note
inline const std::string SANS_BON = uuid(32);     // its sommier 4419 has no note
inline const std::string SOMMIER_4417 = uuid(40);
inline const std::string SOMMIER_4418 = uuid(41);
inline const std::string SOMMIER_4419 = uuid(42);
inline const std::string PROFIL_DIRECTION = uuid(60);
inline const std::string PROFIL_OPERATIONNEL = uuid(61);
inline const std::string DIRECTRICE = uuid(70);        // profile `direction`, renamed "Patronne"
inline const std::string AGENT = uuid(71);             // profile `operationnel`
inline const std::string DIRECTEUR_SANS_PROFIL = uuid(72);
inline const std::string COMPTABLE_SANS_PROFIL = uuid(73);

inline Json sommier(const std::string& id, const char* code, const std::string& reception, std::int64_t litres) {
  return {{"id", id},           {"abonne_id", SOCIETE},        {"reception_id", reception},
          {"dossier_id", DOSSIER_BATEAU}, {"produit_id", "essence"}, {"code", code},
          {"ouvert_le", "2026-11-02"},    {"quantite_litres", litres}, {"cree_le", "2026-11-02T09:00:00Z"}};
}

inline socle::LecteurMemoire approvisionnement() {
  const char* const zones = R"({"receptions":"saisie","sommiers":"saisie"})";
  socle::LecteurMemoire l;
  l.avec("produits", {{"id", "essence"}, {"nom", "Essence"}, {"litres_par_tonne", 1325}, {"ordre", 1}})
      .avec("produits", {{"id", "gasoil"}, {"nom", "Gasoil"}, {"litres_par_tonne", 1190}, {"ordre", 2}})
      .avec("depots", {{"id", "conakry"}, {"nom", "Dépôt de Conakry"}, {"ville", "Conakry"}, {"ordre", 1}})
      .avec("dossiers_reception", {{"id", DOSSIER_ESSENCE}, {"abonne_id", SOCIETE}, {"produit_id", "essence"},
                                   {"demande_id", DEMANDE}, {"pretention_tonnes", 50}, {"pretention_le", "2026-10-05"},
                                   {"validee_tonnes", 50}, {"validee_le", "2026-10-12"},
                                   {"cree_le", "2026-10-05T08:00:00Z"}})
      .avec("dossiers_reception", {{"id", DOSSIER_GASOIL}, {"abonne_id", SOCIETE}, {"produit_id", "gasoil"},
                                   {"demande_id", DEMANDE}, {"pretention_tonnes", 30.5},
                                   {"cree_le", "2026-10-05T08:00:00Z"}})
      .avec("dossiers_reception", {{"id", DOSSIER_BATEAU}, {"abonne_id", SOCIETE}, {"produit_id", "essence"},
                                   {"cree_le", "2026-11-02T09:00:00Z"}})
      .avec("proformas", {{"id", PROFORMA_ESSENCE}, {"abonne_id", SOCIETE}, {"dossier_id", DOSSIER_ESSENCE},
                          {"montant", 692312500}, {"cree_le", "2026-10-20T08:00:00Z"}})
      .avec("receptions", {{"id", SEA_STAR}, {"abonne_id", SOCIETE}, {"bateau", "Sea Star"},
                           {"arrivee_le", "2026-11-02"}, {"cree_le", "2026-11-02T09:00:00Z"}})
      .avec("receptions", {{"id", OCEAN_PRIDE}, {"abonne_id", SOCIETE}, {"bateau", "Ocean Pride"},
                           {"arrivee_le", "2026-11-02"}, {"cree_le", "2026-11-02T09:00:00Z"}})
      .avec("receptions", {{"id", SANS_BON}, {"abonne_id", SOCIETE}, {"bateau", "Marie-Jeanne"},
                           {"arrivee_le", "2026-11-02"}, {"cree_le", "2026-11-02T09:00:00Z"}})
      .avec("sommiers", sommier(SOMMIER_4417, "4417", SEA_STAR, 40000))
      .avec("sommiers", sommier(SOMMIER_4418, "4418", OCEAN_PRIDE, 30000))
      .avec("sommiers", sommier(SOMMIER_4419, "4419", SANS_BON, 20000))
      .avec("bons_livraison", {{"id", uuid(50)}, {"abonne_id", SOCIETE}, {"sommier_id", SOMMIER_4417},
                               {"quantite_litres", 10000}, {"charge_le", "2026-11-05T10:00:00Z"}})
      .avec("bons_livraison", {{"id", uuid(51)}, {"abonne_id", SOCIETE}, {"sommier_id", SOMMIER_4418},
                               {"quantite_litres", 30000}, {"annule_le", "2026-11-04T10:00:00Z"}})
      .avec("corrections_sommier", {{"id", uuid(55)}, {"abonne_id", SOCIETE}, {"sommier_id", SOMMIER_4417},
                                    {"litres", -1200}, {"motif", "Perte au dépôt"}, {"corrige_le", "2026-11-06"},
                                    {"cree_le", "2026-11-06T10:00:00Z"}})
      .avec("profils", socle::essai::profil(PROFIL_DIRECTION, "Patronne", zones, "[]", "direction"))
      .avec("profils", socle::essai::profil(PROFIL_OPERATIONNEL, "Opérations", zones, "[]",
                                            "operationnel"))
      .avec("utilisateurs", socle::essai::utilisateur(DIRECTRICE, PROFIL_DIRECTION))
      .avec("utilisateurs", socle::essai::utilisateur(AGENT, PROFIL_OPERATIONNEL));
  Json directeur = socle::essai::utilisateur(DIRECTEUR_SANS_PROFIL, nullptr);
  directeur["role"] = "Directeur";
  Json comptable = socle::essai::utilisateur(COMPTABLE_SANS_PROFIL, nullptr);
  comptable["role"] = "Comptable";
  l.avec("utilisateurs", directeur).avec("utilisateurs", comptable);
  return l;
}

// The row `base` with the columns of `plus` laid over it.
inline Json avec(Json base, const Json& plus) {
  for (const auto& [colonne, valeur] : plus.items()) base[colonne] = valeur;
  return base;
}

// One write replayed with every rule of the product, as `utilisateur` (nobody when null).
inline socle::Verdict rejouerSur(const socle::LecteurMemoire& lecteur, const char* table, const char* operation,
                                 const std::string& id, const Json& donnees,
                                 std::optional<std::string> utilisateur = std::nullopt) {
  return socle::rejouer({table, operation, id, donnees}, lecteur, socle::essai::contexte(std::move(utilisateur)),
                        socle::REGLES());
}

// A case of a rule's table: one write of `table` and what the replay answers.
struct CasDeRegle {
  const char* nom;
  const char* operation;
  std::string id;
  Json donnees;
  socle::essai::Attendu attendu;
  std::optional<std::string> utilisateur = std::nullopt;
};

template <std::size_t N>
void verifierLesCas(const socle::LecteurMemoire& lecteur, const char* table, const CasDeRegle (&cas)[N]) {
  for (const CasDeRegle& c : cas) {
    socle::essai::verifierVerdict(rejouerSur(lecteur, table, c.operation, c.id, c.donnees, c.utilisateur), c.attendu,
                                  c.nom);
  }
}

}  // namespace ambrelune::marketeur::essai
