/*
 * Builds the profitability rows from the trips, then sums, splits and groups them.
 * lignesDeRentabilite makes one row from each trip's report; the totals, the done and forecast
 * parts, and the groups are all derived from those rows, without going back to the report. The
 * enJson functions write the results out, and ligneDeRentabiliteDepuisJson reads a row back with
 * the same field names, so the two must change together.
 */
#include "transport/rentabilite.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "socle/lire_ligne.h"
#include "socle/argent.h"
#include "socle/valeurs.h"
#include "transport/chiffres_du_voyage.h"
#include "socle/objet.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::entierOuNulDe;
using marketeur::texteDe;

// Throws, naming the field, when the value is missing or not an integer, so a damaged row is never
// read back as 0.
std::int64_t entierDuJson(const Json& json, const char* nom) {
  const auto n = socle::entierSur(socle::valeurDe(json, nom));
  if (!n) throw std::invalid_argument(std::string("ligne de rentabilité : ") + nom + " entier attendu");
  return *n;
}

// Accepts a real boolean only: 0 or 1 in its place throws.
bool booleenDuJson(const Json& json, const char* nom) {
  const Json& valeur = socle::valeurDe(json, nom);
  if (!valeur.is_boolean())
    throw std::invalid_argument(std::string("ligne de rentabilité : ") + nom + " booléen attendu");
  return valeur.get<bool>();
}

}  // namespace

// Consumes the array it is given: each trip not cancelled is moved into its row, while cancelled
// ones are skipped.
std::vector<LigneDeRentabilite> lignesDeRentabilite(Json&& voyages, const PrixDuManquant& prixDuManquant) {
  std::vector<LigneDeRentabilite> lignes;
  for (Json& voyage : voyages) {
    if (!socle::estEnCours(voyage)) continue;
    // All figures are taken from the trip before the push_back below moves it away; read
    // afterwards, they would come from an emptied value.
    const RapportDuVoyage r = rapportDuVoyage(voyage, prixDuManquant(voyage));
    // The presence of an unloaded quantity decides, not its size: 0 litres still means unloaded.
    const bool depote = entierOuNulDe(voyage, "depote_litres").has_value();
    const bool surPlace = socle::estVrai(socle::valeurDe(voyage, "contre_plein_regle_sur_place"));
    const std::int64_t contrePlein = entierDe(voyage, "contre_plein_litres");
    const std::int64_t litres = entierDe(voyage, "litres_bon");
    // The values follow the field order of LigneDeRentabilite. `contrePlein` goes to a single
    // side: with 120 litres, an unloaded trip settled on the spot gives auChauffeur 0 and surPlace
    // 120, an unsettled one the reverse, and a trip not yet unloaded gives 0 to both.
    lignes.push_back({std::move(voyage), litres, r.transport, r.paie, r.frais, !r.fraisConnus, r.manquantACharge, r.reste,
                      !depote, !depote, depote && !surPlace ? contrePlein : 0, depote && surPlace ? contrePlein : 0});
  }
  std::stable_sort(lignes.begin(), lignes.end(), [](const LigneDeRentabilite& a, const LigneDeRentabilite& b) {
    return texteDe(a.voyage, "date_bon") > texteDe(b.voyage, "date_bon");
  });
  return lignes;
}

// The explicit copy leaves the caller's trips intact and selects the moving overload; passing
// `voyages` straight on would call this function again without end.
std::vector<LigneDeRentabilite> lignesDeRentabilite(const Json& voyages, const PrixDuManquant& prixDuManquant) {
  return lignesDeRentabilite(Json(voyages), prixDuManquant);
}

namespace {

// The single place where a row enters a total. A new summed field must be added here, in the
// struct and in enJson.
void ajouter(TotauxDeRentabilite& t, const LigneDeRentabilite& l) {
  ++t.voyages;
  t.litres += l.litres;
  t.transport += l.transport;
  t.paie += l.paie;
  t.forfait += l.forfait;
  t.manquantACharge += l.manquantACharge;
  t.reste += l.reste;
}

}  // namespace

TotauxDeRentabilite totauxDeRentabilite(const std::vector<LigneDeRentabilite>& lignes) {
  TotauxDeRentabilite t;
  for (const LigneDeRentabilite& l : lignes) ajouter(t, l);
  return t;
}

FaitEtPrevu faitEtPrevu(const std::vector<LigneDeRentabilite>& lignes) {
  FaitEtPrevu fp;
  // Each row goes to one side only, so `fait` and `prevu` add up to the totals of the same rows.
  for (const LigneDeRentabilite& l : lignes) ajouter(l.prevu ? fp.prevu : fp.fait, l);
  return fp;
}

std::optional<LigneDeRentabilite> moinsRentable(const std::vector<LigneDeRentabilite>& lignes) {
  if (lignes.empty()) return std::nullopt;
  return *std::min_element(lignes.begin(), lignes.end(),
                           [](const LigneDeRentabilite& a, const LigneDeRentabilite& b) { return a.reste < b.reste; });
}

std::optional<std::string> noteDuReste(const LigneDeRentabilite& ligne) {
  std::string note;
  if (ligne.prevu) note = "prévu";
  // A `reste` of exactly 0 is not a loss.
  if (ligne.reste < 0) note += note.empty() ? "à perte" : ", à perte";
  if (note.empty()) return std::nullopt;
  return note;
}

std::vector<GroupeDeRentabilite> grouperLaRentabilite(const std::vector<LigneDeRentabilite>& lignes,
                                                      const std::function<std::string(const LigneDeRentabilite&)>& cle,
                                                      const std::vector<std::string>& ordre) {
  std::vector<GroupeDeRentabilite> groupes;
  // Maps each key to its index in `groupes`. The indexes hold only until the sort below, after
  // which the map must not be used.
  std::map<std::string, std::size_t> place;
  for (const LigneDeRentabilite& l : lignes) {
    const std::string c = cle(l);
    const auto [it, nouvelle] = place.emplace(c, groupes.size());
    if (nouvelle) groupes.push_back({c, {}, {}, {}, {}});
    groupes[it->second].lignes.push_back(l);
  }
  // A key missing from `ordre` ranks at its size, after all the listed ones. With `ordre` A, B and
  // keys met as C, B, D, A, the ranks are 2, 1, 2, 0, and the stable sort gives A, B, C, D.
  const auto rang = [&ordre](const std::string& c) {
    return static_cast<std::size_t>(std::find(ordre.begin(), ordre.end(), c) - ordre.begin());
  };
  std::stable_sort(groupes.begin(), groupes.end(), [&rang](const GroupeDeRentabilite& a, const GroupeDeRentabilite& b) {
    return rang(a.cle) < rang(b.cle);
  });
  for (GroupeDeRentabilite& g : groupes) {
    g.totaux = totauxDeRentabilite(g.lignes);
    const FaitEtPrevu fp = faitEtPrevu(g.lignes);
    g.fait = fp.fait;
    g.prevu = fp.prevu;
  }
  return groupes;
}

// Takes the row by value so that a caller passing a temporary has its trip moved, not copied.
Json enJson(LigneDeRentabilite l) {
  return objet({{"voyage", std::move(l.voyage)},
                {"litres", l.litres},
                {"transport", l.transport},
                {"paie", l.paie},
                {"forfait", l.forfait},
                {"fraisAuRetour", l.fraisAuRetour},
                {"manquantACharge", l.manquantACharge},
                {"reste", l.reste},
                {"prevu", l.prevu},
                {"auDepotage", l.auDepotage},
                {"auChauffeur", l.auChauffeur},
                {"surPlace", l.surPlace}});
}

// Filled by position, in the struct's field order. Several neighbours share a type, so a swap
// would compile and silently exchange two figures.
LigneDeRentabilite ligneDeRentabiliteDepuisJson(const Json& json) {
  return {socle::valeurDe(json, "voyage"),       entierDuJson(json, "litres"),
          entierDuJson(json, "transport"),       entierDuJson(json, "paie"),
          entierDuJson(json, "forfait"),         booleenDuJson(json, "fraisAuRetour"),
          entierDuJson(json, "manquantACharge"), entierDuJson(json, "reste"),
          booleenDuJson(json, "prevu"),          booleenDuJson(json, "auDepotage"),
          entierDuJson(json, "auChauffeur"),     entierDuJson(json, "surPlace")};
}

Json enJson(const TotauxDeRentabilite& t) {
  return {{"voyages", t.voyages}, {"litres", t.litres},   {"transport", t.transport},
          {"paie", t.paie},       {"forfait", t.forfait}, {"manquantACharge", t.manquantACharge},
          {"reste", t.reste}};
}

Json enJson(const FaitEtPrevu& fp) { return {{"fait", enJson(fp.fait)}, {"prevu", enJson(fp.prevu)}}; }

Json enJson(const GroupeDeRentabilite& g) {
  Json lignes = Json::array();
  for (const LigneDeRentabilite& l : g.lignes) lignes.push_back(enJson(l));
  return objet({{"cle", g.cle},
                {"lignes", std::move(lignes)},
                {"totaux", enJson(g.totaux)},
                {"fait", enJson(g.fait)},
                {"prevu", enJson(g.prevu)}});
}

}  // namespace ambrelune::transport
