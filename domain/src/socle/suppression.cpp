/*
 * Decides whether a record may be deleted, and lists the deletions that remove it. The record's
 * row is loaded, the rows it owns are gathered by following the descriptions, and the rows outside
 * that set which cite a member of it are counted; a count above zero becomes a reason to keep the
 * record. The screen's sentence, the replay's refusal and the deletion plan all draw on this one
 * examination of a described record, while delivery notes follow a rule of their own in the
 * refusal. Nothing is written to the database here: the plan is handed back to the caller.
 */
#include "socle/suppression.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

#include "socle/fiches_decrites.h"
#include "socle/references.h"
#include "socle/resultat.h"
#include "socle/valeurs.h"

namespace ambrelune::socle {

// Stands outside the unnamed namespace because the header declares it extern.
const char* const FICHE_DE_LA_SOCIETE = "C'est la fiche de la société elle-même : elle ne se supprime pas.";

namespace {

constexpr const char* RIEN_NE_S_EFFACE =
    "Rien ne s'efface : une saisie s'annule ou se corrige, elle reste dans l'historique.";
constexpr const char* REPRISE_UTILISEE =
    "Un bon de livraison de cette reprise est déjà sur une facture, un paiement ou une charge : la reprise ne "
    "s'annule plus.";
constexpr const char* DESACTIVEZ_LA =
    "Désactivez-la plutôt : elle reste lisible, sans se proposer dans les formulaires.";

// The rows that cite a delivery note: while one does, its take-over is no longer undone.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> CITATIONS_D_UN_BON = {{
    {"lignes_facture_client", "bon_livraison_id"},
    {"lignes_facture_transporteur", "bon_livraison_id"},
    {"paiements_factures", "carburant_bon_id"},
    {"charges", "bon_livraison_id"},
}};

using Cle = std::pair<std::string, std::string>;  // table, id

struct RangeeDeTable {
  std::string table;
  std::vector<Ligne> lignes;
};

// The record and everything it owns. `cles` answers whether a row belongs to the set, while
// `tables` keeps the rows grouped and in order for counting and deleting.
struct Possessions {
  std::vector<RangeeDeTable> tables;  // the record's table first, then in the order of first discovery
  std::set<Cle> cles;

  // Leaves `cles` alone: the caller inserts the key first, and that insertion tells whether the
  // row is new.
  void ajouter(std::string_view table, Ligne ligne) {
    // A linear search over a vector, because the order of first discovery must survive and a
    // sorted map would lose it.
    auto rangee = std::find_if(tables.begin(), tables.end(), [&](const RangeeDeTable& r) { return r.table == table; });
    if (rangee == tables.end()) rangee = tables.insert(tables.end(), RangeeDeTable{std::string(table), {}});
    rangee->lignes.push_back(std::move(ligne));
  }
};

// An id that is not text gives an empty string, so such rows of one table share a single key.
std::string idDe(const Ligne& ligne) {
  const Json& id = valeurDe(ligne, "id");
  return id.is_string() ? id.get<std::string>() : std::string();
}

void parcourir(const Lecteur& lecteur, std::string_view table, const Ligne& ligne, Possessions& possessions) {
  const FicheDecrite* fiche = ficheDecrite(table);
  if (!fiche) return;
  for (const Possession& possession : fiche->possede) {
    for (Ligne possedee : lecteur.lignes(possession.table, possession.colonne, valeurDe(ligne, "id"))) {
      // The key goes in before the descent, so a row reached by a second path is neither listed
      // nor walked again, and a loop between rows cannot recurse forever.
      if (!possessions.cles.insert({std::string(possession.table), idDe(possedee)}).second) continue;
      possessions.ajouter(possession.table, possedee);
      parcourir(lecteur, possession.table, possedee, possessions);
    }
  }
}

Possessions possessionsDe(const Lecteur& lecteur, std::string_view table, std::string_view id, Ligne fiche) {
  Possessions possessions;
  // Seeding the record's own key keeps it from being collected as its own possession, or counted
  // as a dependency when it cites a row it owns.
  possessions.cles.insert({std::string(table), std::string(id)});
  possessions.ajouter(table, fiche);
  parcourir(lecteur, table, fiche, possessions);
  return possessions;
}

// A missing record becomes a row with just its id, so that rows still citing that id are found and
// counted.
Ligne laLigne(const Lecteur& lecteur, std::string_view table, std::string_view id) {
  std::optional<Ligne> ligne = lecteur.ligne(table, id);
  return ligne ? std::move(*ligne) : Json{{"id", std::string(id)}};
}

// Looks up, for each row of the set, every column that REFERENCES lists as pointing at its table.
std::vector<Dependance> dependancesDes(const Lecteur& lecteur, const Possessions& possessions) {
  std::vector<Dependance> dependances;
  std::map<std::string, std::set<std::string>, std::less<>> comptees;
  for (const RangeeDeTable& rangee : possessions.tables) {
    const auto references = REFERENCES.find(rangee.table);
    if (references == REFERENCES.end()) continue;
    for (const Ligne& possedee : rangee.lignes) {
      for (const Reference& reference : references->second) {
        for (const Ligne& dependante : lecteur.lignes(reference.table, reference.colonne, valeurDe(possedee, "id"))) {
          const std::string id = idDe(dependante);
          // Rows of the set leave together with the record, so their citations of one another do
          // not hold it back.
          if (possessions.cles.count({std::string(reference.table), id})) continue;
          // The ids seen are kept per citing table for the whole walk: a row citing the record
          // through one column and an owned row through another adds 1, not 2.
          if (!comptees[std::string(reference.table)].insert(id).second) continue;
          auto dependance = std::find_if(dependances.begin(), dependances.end(),
                                         [&](const Dependance& d) { return d.table == reference.table; });
          if (dependance == dependances.end()) {
            dependances.push_back({std::string(reference.table), 1});
          } else {
            ++dependance->nombre;
          }
        }
      }
    }
  }
  return dependances;
}

// Why the record stays, with the code the replay gives.
struct Raison {
  const char* code;
  std::string phrase;
};

// The record, what it owns (left empty for the company's own record) and why it stays, if it does.
struct Examen {
  Ligne fiche;
  Possessions possessions;
  std::optional<Raison> raison;
};

// The company check comes first, so its reason wins over any dependency and the walk is skipped.
Examen examiner(const Lecteur& lecteur, std::string_view table, std::string_view id) {
  Examen examen{laLigne(lecteur, table, id), {}, std::nullopt};
  if (estVrai(valeurDe(examen.fiche, "propre"))) {
    examen.raison = Raison{"fiche_de_la_societe", FICHE_DE_LA_SOCIETE};
    return examen;
  }
  examen.possessions = possessionsDe(lecteur, table, id, examen.fiche);
  if (auto phrase = pourquoiPasSupprimer(table, dependancesDes(lecteur, examen.possessions))) {
    examen.raison = Raison{"fiche_utilisee", std::move(*phrase)};
  }
  return examen;
}

// A note that was not taken over is refused before its citations are looked at. An absent note
// passes that first test, but rows still citing its id refuse it all the same.
std::optional<Refus> refusDUnBon(const Lecteur& lecteur, std::string_view id) {
  const std::optional<Ligne> bon = lecteur.ligne("bons_livraison", id);
  if (bon && !estRenseigne(valeurDe(*bon, "repris_le"))) return refuse("suppression_interdite", RIEN_NE_S_EFFACE);
  for (const auto& [table, colonne] : CITATIONS_D_UN_BON) {
    if (!lecteur.lignes(table, colonne, Json(std::string(id))).empty()) return refuse("reprise_utilisee", REPRISE_UTILISEE);
  }
  return std::nullopt;
}

// 0 for a table no possessed table owns, else one more than its deepest owner. The descriptions own
// no table twice along a path, so the climb ends.
int profondeur(std::string_view table, const std::vector<RangeeDeTable>& tables) {
  // Starting at -1 makes a table without an owner come out at 0. If the record owns A and B, and A
  // also owns B, then A is 1 and B is max(0, 1) + 1 = 2, so B's rows go before A's.
  int plusProfonde = -1;
  for (const RangeeDeTable& proprietaire : tables) {
    const FicheDecrite* fiche = ficheDecrite(proprietaire.table);
    if (!fiche) continue;
    const bool possede = std::any_of(fiche->possede.begin(), fiche->possede.end(),
                                     [&](const Possession& p) { return p.table == table; });
    if (possede) plusProfonde = std::max(plusProfonde, profondeur(proprietaire.table, tables));
  }
  return plusProfonde + 1;
}

}  // namespace

std::vector<Dependance> dependancesDe(const Lecteur& lecteur, std::string_view table, std::string_view id) {
  return dependancesDes(lecteur, possessionsDe(lecteur, table, id, laLigne(lecteur, table, id)));
}

// Names a single dependency, the one of lowest rank among those with a positive count; on equal
// ranks the strict comparison keeps the earlier one.
std::optional<std::string> pourquoiPasSupprimer(std::string_view table, const std::vector<Dependance>& dependances) {
  const Dependance* premiere = nullptr;
  for (const Dependance& dependance : dependances) {
    if (dependance.nombre <= 0) continue;
    if (!premiere || rangDeLaDependance(dependance.table) < rangDeLaDependance(premiere->table)) premiere = &dependance;
  }
  if (!premiere) return std::nullopt;
  const FicheDecrite* fiche = ficheDecrite(table);
  // Without a description the noun falls back to "fiche", which is feminine, so "Cette" and "la"
  // agree with it.
  const bool feminin = !fiche || fiche->feminin;
  const std::string nom = fiche ? std::string(fiche->nom) : "fiche";
  return std::string(feminin ? "Cette " : "Ce ") + nom + " porte " + std::to_string(premiere->nombre) + " " +
         nomDeLaDependance(premiere->table, premiere->nombre) + " : désactivez-" + (feminin ? "la." : "le.");
}

std::optional<std::string> pourquoiNePasSupprimer(const Lecteur& lecteur, std::string_view table, std::string_view id) {
  auto raison = examiner(lecteur, table, id).raison;
  if (!raison) return std::nullopt;
  return std::move(raison->phrase);
}

// Delivery notes are settled before the description lookup, so their own rule applies whether or
// not that table is described. Any other table without a description is refused outright.
std::optional<Refus> refusDeSuppression(const Lecteur& lecteur, std::string_view table, std::string_view id) {
  if (table == "bons_livraison") return refusDUnBon(lecteur, id);
  if (!ficheDecrite(table)) return refuse("suppression_interdite", RIEN_NE_S_EFFACE);
  auto raison = examiner(lecteur, table, id).raison;
  if (!raison) return std::nullopt;
  // The company's refusal goes without the advice to deactivate, which is added just for a record
  // in use.
  if (std::string_view(raison->code) == "fiche_de_la_societe") return refuse(raison->code, std::move(raison->phrase));
  return refuse(raison->code, std::move(raison->phrase), {DESACTIVEZ_LA, std::nullopt});
}

PlanDeSuppression planDeSuppression(const Lecteur& lecteur, std::string_view table, std::string_view id) {
  Examen examen = examiner(lecteur, table, id);
  if (examen.raison) return {std::move(examen.raison->phrase), {}};

  const std::vector<RangeeDeTable>& tables = examen.possessions.tables;
  std::vector<std::pair<int, const RangeeDeTable*>> possedees;
  // The first entry is the record's own table, which exists because the walk adds the record
  // before anything else. It is skipped here since the record is deleted last.
  for (auto rangee = tables.begin() + 1; rangee != tables.end(); ++rangee) {
    // The pointers aim into `examen`, whose vector must not change until the deletions are
    // written.
    possedees.push_back({profondeur(rangee->table, tables), &*rangee});
  }
  // Deepest tables first, so that owned rows go before their owners; the sort must be stable to
  // keep discovery order at equal depth.
  std::stable_sort(possedees.begin(), possedees.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

  PlanDeSuppression plan;
  const auto supprimer = [&](std::string_view t, std::string idSupprime) {
    plan.ecritures.push_back({std::string(t), std::string(operation::DELETE), std::move(idSupprime), nullptr});
  };
  for (const auto& [_, rangee] : possedees) {
    for (const Ligne& ligne : rangee->lignes) supprimer(rangee->table, idDe(ligne));
  }
  supprimer(table, std::string(id));
  return plan;
}

// One key or the other is present, never both, so a reader can tell a blocked plan by `bloque`
// alone.
Json enJson(const PlanDeSuppression& plan) {
  if (plan.bloque) return {{"bloque", *plan.bloque}};
  Json ecritures = Json::array();
  for (const Ecriture& ecriture : plan.ecritures) ecritures.push_back(enJson(ecriture));
  return {{"ecritures", ecritures}};
}

}  // namespace ambrelune::socle
