/*
 * Replays single writes of marketers and delivered stations against the rules and compares each
 * verdict with the expected one. Every case starts from the same two marketers and one station
 * held in memory, so no case depends on another. A write is either accepted or refused with a
 * code, a French message and the column at fault. The last test fixes the wording of the payment
 * modes.
 */
#include <gtest/gtest.h>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"
#include "transport/marketeurs_clients.h"
#include "transport/stations_livrees.h"

namespace ambrelune::transport {
namespace {

using namespace socle;
using namespace socle::essai;

// The reader holds the first two ids, with the station under uuid(10). NOUVEAU is in none of its
// rows, so a PUT on it is a creation.
const std::string KEVE = uuid(1);
const std::string TOTAL = uuid(2);
const std::string NOUVEAU = uuid(99);

// plus is laid over the base row key by key, so a case states only the columns that matter to it
// and can also replace a base one.
Json marketeur(const std::string& id, const char* nom, const Json& plus = Json::object()) {
  Json ligne = donneesCompletes("marketeurs_clients",
                                {{"id", id}, {"nom", nom}, {"mode_paiement", "cheque"}, {"propre", 0}, {"actif", 1}});
  for (const auto& [cle, valeur] : plus.items()) ligne[cle] = valeur;
  return ligne;
}

// The station belongs to KEVE unless plus says otherwise, which is why the duplicate-name case
// does not need to name a marketer.
Json station(const std::string& id, const char* nom, const Json& plus = Json::object()) {
  Json ligne = donneesCompletes(
      "stations_livrees",
      {{"id", id}, {"nom", nom}, {"genre", "station"}, {"marketeur_client_id", KEVE}, {"a_nous", 0}, {"actif", 1}});
  for (const auto& [cle, valeur] : plus.items()) ligne[cle] = valeur;
  return ligne;
}

TEST(RegleMarketeurEtStation, NamesUniqueInFrenchAndTheCompanysOwnRecordUntouched) {
  struct Cas {
    const char* nom;
    const char* table;
    const char* operation;
    std::string id;
    Json donnees;
    Attendu attendu;
  };
  // An empty Attendu means that the write is accepted. A PUT carries the whole row, a PATCH only
  // the changed columns, so the rules must fetch the rest from the stored row. Renaming KEVE to
  // "Keve petrole" passes because a record is not compared with itself. Station names need to be
  // unique only within one marketer: "Station de Kipé" is free for TOTAL and taken for KEVE. A
  // station may lack a marketer only when a_nous is 1.
  const Cas cas[] = {
      {"a new marketer", "marketeurs_clients", "PUT", NOUVEAU, marketeur(NOUVEAU, "Star Oil"), {}},
      {"a name apart from case and accents",
       "marketeurs_clients",
       "PUT",
       NOUVEAU,
       marketeur(NOUVEAU, "Kévé Pétrole"),
       {"marketeur_deja_connu", "Ce marketeur est déjà dans votre liste.", "nom"}},
      {"its own name kept", "marketeurs_clients", "PATCH", KEVE, {{"nom", "Keve petrole"}}, {}},
      {"created as the company's",
       "marketeurs_clients",
       "PUT",
       NOUVEAU,
       marketeur(NOUVEAU, "Star Oil", {{"propre", 1}}),
       {"fiche_de_la_societe", "Le marketeur de la société elle-même se crée d'office.", "propre"}},
      {"made the company's",
       "marketeurs_clients",
       "PATCH",
       TOTAL,
       {{"propre", 1}},
       {"fiche_de_la_societe", "Le marketeur de la société elle-même se crée d'office.", "propre"}},
      {"paying in kind",
       "marketeurs_clients",
       "PATCH",
       TOTAL,
       {{"mode_paiement", "nature"}},
       {"mode_paiement_invalide", "Le marketeur paie par chèque ou en carburant.", "mode_paiement"}},
      {"an unknown depot",
       "marketeurs_clients",
       "PATCH",
       TOTAL,
       {{"depot_id", "d9"}},
       {"depot_introuvable", "Ce dépôt est inconnu.", "depot_id"}},
      {"a station named like another marketer's",
       "stations_livrees",
       "PUT",
       NOUVEAU,
       station(NOUVEAU, "Station de Kipé", {{"marketeur_client_id", TOTAL}}),
       {}},
      {"a station named like one of the same marketer's",
       "stations_livrees",
       "PUT",
       NOUVEAU,
       station(NOUVEAU, "STATION DE KIPE"),
       {"station_deja_connue", "Cette station est déjà dans la liste de ce marketeur.", "nom"}},
      {"a station without marketer",
       "stations_livrees",
       "PUT",
       NOUVEAU,
       station(NOUVEAU, "Dépôt de Coyah", {{"marketeur_client_id", nullptr}}),
       {"marketeur_absent", "Choisissez le marketeur dont la station est cliente.", "marketeur_client_id"}},
      {"the haulier's own station",
       "stations_livrees",
       "PUT",
       NOUVEAU,
       station(NOUVEAU, "Dépôt de Coyah", {{"marketeur_client_id", nullptr}, {"a_nous", 1}}),
       {}},
      {"a manager flag of 2",
       "stations_livrees",
       "PATCH",
       uuid(10),
       {{"gerante", 2}},
       {"gerante_invalide", "Le gérant est un gérant ou une gérante.", "gerante"}},
      {"an unknown destination",
       "stations_livrees",
       "PATCH",
       uuid(10),
       {{"destination_id", "nulle-part"}},
       {"destination_introuvable", "Cette destination est inconnue.", "destination_id"}},
  };
  for (const Cas& c : cas) {
    // A new reader for each case keeps the stored rows identical whatever ran before. It holds no
    // depot and no destination, so the ids given for those cannot be found.
    LecteurMemoire lecteur;
    lecteur.avec("marketeurs_clients", marketeur(KEVE, "KEVE PETROLE"))
        .avec("marketeurs_clients", marketeur(TOTAL, "Total Énergies"))
        .avec("stations_livrees", station(uuid(10), "Station de Kipé"));
    // The case's name goes along so that a failure tells which line of the table it comes from.
    verifierVerdict(rejouer({c.table, c.operation, c.id, c.donnees}, lecteur, contexte(), REGLES()), c.attendu, c.nom);
  }
}

TEST(ModePaiement, TheListsPillAndTheCardsPill) {
  // The two functions word the same stored value differently, one as a short label and the other
  // as a phrase with its verb.
  EXPECT_EQ(libelleModePaiement("carburant"), "En carburant");
  EXPECT_EQ(libelleModePaiement("cheque"), "Par chèque");
  EXPECT_EQ(phraseModePaiement("carburant"), "Paie en carburant");
  EXPECT_EQ(phraseModePaiement("cheque"), "Paie par chèque");
}

}  // namespace
}  // namespace ambrelune::transport
