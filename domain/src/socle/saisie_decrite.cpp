/*
 * Turns the raw writes of an entry into what a screen can show. `decrireParTable` picks a
 * describer from the first write's table; the other functions are its building blocks, folding the
 * writes on one row into a `Fiche` and composing phrases from it. Reads go through the tolerant
 * `texteLu` and its siblings.
 */
#include "socle/saisie_decrite.h"

#include <set>
#include <utility>

#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/valeurs.h"

namespace ambrelune::socle {

std::string_view texteLu(const Json& ligne, std::string_view colonne) {
  const Json& v = valeurDe(ligne, colonne);
  // The view points into the text held by `ligne`, which must outlive it.
  return v.is_string() ? std::string_view(v.get_ref<const std::string&>()) : std::string_view();
}
std::optional<std::int64_t> entierLu(const Json& ligne, std::string_view colonne) {
  return entierSur(valeurDe(ligne, colonne));
}
bool renseigneLu(const Json& ligne, std::string_view colonne) { return estRenseigne(valeurDe(ligne, colonne)); }
bool ouiLu(const Json& ligne, std::string_view colonne) { return estVrai(valeurDe(ligne, colonne)); }

Fiche ficheDe(const Json& ecritures, std::string_view table, std::string_view id, const Json& stockee) {
  Fiche fiche{std::string(id)};
  for (const Json& e : ecritures) {
    if (texteLu(e, "table") != table || texteLu(e, "id") != id) continue;
    fiche.aEcrit = true;
    if (texteLu(e, "operation") == "PUT") fiche.creee = true;
    // Merged key by key: {a: 1, b: 2} then {b: 3} gives {a: 1, b: 3}.
    if (const Json& donnees = valeurDe(e, "donnees"); donnees.is_object()) fiche.ecrites.update(donnees);
  }
  fiche.vue = fiche.ecrites;
  // The stored row wins in `vue` only: with b stored as 5, `vue` has b at 5 while `ecrites` keeps
  // 3.
  if (stockee.is_object()) fiche.vue.update(stockee);
  return fiche;
}

Fiche ficheDeLaSaisie(const Json& ecritures, const Json& lues) {
  // `at` throws on an empty list; `decrireParTable` has ruled that out before it calls a
  // describer.
  const Json& premiere = ecritures.at(0);
  return ficheDe(ecritures, texteLu(premiere, "table"), texteLu(premiere, "id"), valeurDe(lues, "ligne"));
}

std::vector<std::string> lignesEcrites(const Json& ecritures, std::string_view table) {
  std::vector<std::string> ids;
  std::set<std::string, std::less<>> vus;
  for (const Json& e : ecritures) {
    if (texteLu(e, "table") != table) continue;
    std::string id(texteLu(e, "id"));
    // The set spots repeats and the vector keeps the order, which the sorted set would lose.
    if (vus.insert(id).second) ids.push_back(std::move(id));
  }
  return ids;
}

bool ecritEtPose(const Fiche& fiche, std::string_view colonne) { return renseigneLu(fiche.ecrites, colonne); }

bool stocke(const Json& lues) { return valeurDe(lues, "ligne").is_object(); }

std::string nomLu(const Json& lues, std::string_view cle) { return std::string(texteLu(valeurDe(lues, "noms"), cle)); }

Phrase texte(std::string t) {
  if (t.empty()) return {};
  return {Morceau{Morceau::Genre::texte, std::move(t)}};
}

Phrase titreNumerote(std::string_view prefixe, std::string_view numero) {
  // "Bon · " becomes "Bon"; without a separator `rfind` gives `npos` and the prefix stays whole.
  if (numero.empty()) return texte(std::string(prefixe.substr(0, prefixe.rfind(" · "))));
  Phrase titre = texte(std::string(prefixe));
  // Qualified because the parameter `numero` hides the function.
  titre.push_back(socle::numero(std::string(numero)));
  return titre;
}

std::string joints(const std::vector<std::string>& textes, std::string_view separateur) {
  std::string resultat;
  for (const std::string& t : textes) {
    if (t.empty()) continue;
    // The separator waits for earlier text: "A", "", "B" with ", " gives "A, B".
    if (!resultat.empty()) resultat += separateur;
    resultat += t;
  }
  return resultat;
}

std::string litres(std::int64_t l) { return formaterEntier(l) + " L"; }

std::string leJour(std::string_view modele, std::string_view jour) {
  return jour.empty() ? std::string() : remplacer(modele, "{jour}", formaterDate(jour));
}

Json adresse(std::string_view nom, std::optional<std::string> id) {
  Json a = {{"adresse", nom}};
  if (id) a["id"] = std::move(*id);
  return a;
}

Json enJson(const Description& d) {
  Json j = {{"icone", d.icone}, {"titre", enJson(d.titre)}, {"nature", d.nature}, {"detail", enJson(d.detail)}};
  if (!d.sousDetail.empty()) j["sousDetail"] = enJson(d.sousDetail);
  if (d.montant) j["montant"] = *d.montant;
  if (!d.vers.is_null()) j["vers"] = d.vers;
  if (!d.corriger.is_null()) j["corriger"] = d.corriger;
  if (d.feminin) j["feminin"] = true;
  return j;
}

Json decrireParTable(const Decrivants& decrivants, const Json& ecritures, const Json& lues) {
  if (!ecritures.is_array() || ecritures.empty()) return Json();
  const auto decrivant = decrivants.find(texteLu(ecritures.front(), "table"));
  if (decrivant == decrivants.end()) return Json();
  // A describer that declines gives null, the same answer as an unknown table.
  return decrivant->second(ecritures, lues).value_or(Json());
}

}  // namespace ambrelune::socle
