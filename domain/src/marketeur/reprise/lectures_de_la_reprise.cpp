/*
 * Reduces database rows to what the take-over screen needs: look-up keys for notes and invoices,
 * and a summary of each note import. The keys must be written exactly as the line checks build
 * theirs, or a row already present would pass as new. The summaries are gathered in one pass over
 * the notes, in any order, then sorted.
 */
#include "marketeur/reprise/lectures_de_la_reprise.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "marketeur/argent/regle_facture_recue.h"
#include "marketeur/bons/numero_bon.h"
#include "socle/lire_ligne.h"

namespace ambrelune::marketeur {

Json clesDejaDansAmbrelune(const Json& bons, const Json& factures) {
  Json cleDesBons = Json::array();
  for (const Json& bon : bons) {
    if (!estNumerote(bon)) continue;
    // Year 2026 and number 7 give "2026/7", the form controlerUnBon compares with; the prefix is
    // not part of the key.
    cleDesBons.push_back(std::to_string(entierDe(bon, "annee")) + "/" + std::to_string(entierDe(bon, "numero")));
  }
  Json cleDesFactures = Json::array();
  for (const Json& facture : factures) {
    cleDesFactures.push_back(emetteurNormal(texteDe(facture, "emetteur")) + "|" + std::string(texteDe(facture, "numero")));
  }
  return {{"bonsExistants", std::move(cleDesBons)}, {"facturesExistantes", std::move(cleDesFactures)}};
}

namespace {

struct Reprise {
  std::int64_t nombre = 0;
  std::string le;
  std::string prefixe;
  std::optional<std::int64_t> annee;
  std::optional<std::int64_t> premier;
  std::optional<std::int64_t> dernier;
  bool citee = false;
};

template <typename T>
void garderLePlusPetit(std::optional<T>& garde, std::optional<T> valeur) {
  // An absent value never replaces one already kept.
  if (valeur && (!garde || *valeur < *garde)) garde = valeur;
}

}  // namespace

Json reprisesDeBons(const Json& bons) {
  std::map<std::string, Reprise, std::less<>> parId;
  for (const Json& bon : bons) {
    if (!renseigne(bon, "reprise_id")) continue;
    Reprise& r = parId[std::string(texteDe(bon, "reprise_id"))];
    const std::string le(texteDe(bon, "repris_le"));
    const std::string prefixe(texteDe(bon, "prefixe"));
    // The first note is taken unconditionally: the empty default sorts before any text and would
    // otherwise remain the minimum.
    if (r.nombre == 0 || le < r.le) r.le = le;
    if (r.nombre == 0 || prefixe < r.prefixe) r.prefixe = prefixe;
    ++r.nombre;
    garderLePlusPetit(r.annee, entierOuNulDe(bon, "annee"));
    const auto numero = entierOuNulDe(bon, "numero");
    garderLePlusPetit(r.premier, numero);
    if (numero && (!r.dernier || *numero > *r.dernier)) r.dernier = numero;
    r.citee = r.citee || ouiDe(bon, "cite");
  }
  std::vector<std::pair<std::string, const Reprise*>> triees;
  for (const auto& [id, r] : parId) triees.emplace_back(id, &r);
  // Dates are compared as text. The sort is stable, so imports with the same date stay in the id
  // order of the map. The pointers remain valid because `parId` no longer changes.
  std::stable_sort(triees.begin(), triees.end(),
                   [](const auto& a, const auto& b) { return a.second->le > b.second->le; });
  Json reprises = Json::array();
  for (const auto& [id, r] : triees) {
    reprises.push_back({{"id", id},
                        {"nombre", r->nombre},
                        {"le", r->le},
                        {"premier", formaterNumeroBon(r->prefixe, r->annee, r->premier)},
                        {"dernier", formaterNumeroBon(r->prefixe, r->annee, r->dernier)},
                        {"citee", r->citee}});
  }
  return reprises;
}

}  // namespace ambrelune::marketeur
