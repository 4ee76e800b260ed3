// Deleting a master record: only a record on which nothing depends may go, together with the rows it
// owns; the delivery notes of an undone take-over go while nothing cites them. Here are the refusal the
// replay gives, the sentence a screen shows instead of its delete button, and the lot of deletions that
// removes a record. Everything reads through the `Lecteur`, so it runs next to the database (the worker
// on the device, the server), never on the page.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "socle/lecteur.h"
#include "socle/refus.h"

namespace ambrelune::socle {

extern const char* const FICHE_DE_LA_SOCIETE;

// Rows of a table that depend on a record (distinct rows, a row citing it twice counted once).
struct Dependance {
  std::string table;
  long long nombre;

  bool operator==(const Dependance&) const = default;
};

// What designates the record or a row it owns, leaving out the rows it owns; tables in the order first
// met. What it owns is walked depth first through `possede`, each row once even when reached by two
// paths; an absent record stands as a row holding only its id.
std::vector<Dependance> dependancesDe(const Lecteur& lecteur, std::string_view table, std::string_view id);

// "Ce client porte 6 bons de livraison : désactivez-le." for the dependency named first, or nothing
// when no dependency counts a row.
std::optional<std::string> pourquoiPasSupprimer(std::string_view table, const std::vector<Dependance>& dependances);
// The company's own record, else its dependencies, as the screen says it; nothing when it may go.
std::optional<std::string> pourquoiNePasSupprimer(const Lecteur& lecteur, std::string_view table, std::string_view id);

// `suppression_interdite`, `reprise_utilisee`, `fiche_de_la_societe` or `fiche_utilisee`; nothing when
// the deletion is allowed.
std::optional<Refus> refusDeSuppression(const Lecteur& lecteur, std::string_view table, std::string_view id);

// Either the sentence that blocks the deletion, or the deletions to send as one lot: owned rows deepest
// first (equal depths in discovery order), the record last.
struct PlanDeSuppression {
  std::optional<std::string> bloque;
  std::vector<Ecriture> ecritures;
};
PlanDeSuppression planDeSuppression(const Lecteur& lecteur, std::string_view table, std::string_view id);

// {bloque} or {ecritures}.
Json enJson(const PlanDeSuppression& plan);

}  // namespace ambrelune::socle
