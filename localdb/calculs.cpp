#include "localdb/calculs.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "pont/registre.h"

namespace ambrelune::localdb {

namespace {

[[noreturn]] void illisible(const Json& description) {
  throw std::invalid_argument("lecture calculée illisible : " + description.dump().substr(0, 200));
}

bool estRequete(const Json& d) { return d.is_object() && d.contains("requete"); }
bool estAppel(const Json& d) { return d.is_object() && d.contains("appel"); }
bool estValeur(const Json& d) { return d.is_object() && d.size() == 1 && d.contains("valeur"); }

// About how many values `v` holds, itself included: a list's elements are taken to be like its first.
std::size_t poids(const Json& v) {
  if (v.is_array()) return v.empty() ? 1 : 1 + v.size() * poids(v.front());
  if (!v.is_object()) return 1;
  std::size_t p = 1;
  for (const Json& membre : v) p += poids(membre);
  return p;
}

const Json& argumentsDe(const Json& appel) {
  const auto it = appel.find("arguments");
  if (it == appel.end() || !it->is_array() || !appel.at("appel").is_string()) illisible(appel);
  return *it;
}

const Json& parametresDe(const Json& requete) {
  static const Json aucun = Json::array();
  if (!requete.at("requete").is_string()) illisible(requete);
  const auto it = requete.find("parametres");
  if (it == requete.end()) return aucun;
  if (!it->is_array()) illisible(requete);
  return *it;
}

}  // namespace

const Json& Calculs::calculer(const Json& description) {
  usages_.clear();
  compterLesUsages(description);
  // Rows a function took are gone from what is kept, even when the read fails.
  struct OublierLesPrises {
    Calculs& calculs;
    ~OublierLesPrises() {
      for (const std::string& cle : calculs.prises_) calculs.gardes_.erase(cle);
      calculs.prises_.clear();
    }
  } oublier{*this};
  Garde& racine = evaluer(description);
  std::erase_if(gardes_, [&](const auto& entree) {
    const Garde& garde = entree.second;
    return garde.requete && &garde != &racine && garde.valeur.size() > GRANDE_TABLE;
  });
  return racine.valeur;
}

void Calculs::lacherLesLignes() {
  std::erase_if(gardes_, [](const auto& entree) { return entree.second.requete; });
  perimees_.clear();
}

Calculs::Garde& Calculs::evaluer(const Json& description) {
  std::string cle = description.dump();
  if (auto it = gardes_.find(cle); it != gardes_.end()) return it->second;
  Garde garde;
  if (estRequete(description)) {
    const Json& parametres = parametresDe(description);
    const std::string sql = description.at("requete").get<std::string>();
    garde.valeur = source_.lire(sql, parametres);
    garde.tables = source_.tablesLues(sql);
    garde.requete = true;
  } else if (estAppel(description)) {
    const Json& arguments = argumentsDe(description);
    const std::string& nom = description.at("appel").get_ref<const std::string&>();
    if (pont::registre().trouver(nom) == nullptr) throw std::invalid_argument("fonction inconnue : " + nom);
    // The sources first (each may evaluate further ones), then the call.
    std::vector<Garde*> sources;
    std::vector<std::string> cles;
    for (const Json& argument : arguments) {
      if (estValeur(argument)) continue;
      if (!estRequete(argument) && !estAppel(argument)) illisible(argument);
      sources.push_back(&evaluer(argument));
      cles.push_back(argument.dump());
    }
    garde.valeur = appeler(nom, arguments, sources, cles, garde.tables);
    // A large table's rows go once the last call of this read that needs them has run.
    for (std::size_t i = 0; i < sources.size(); ++i) {
      const auto usage = usages_.find(cles[i]);
      if (usage == usages_.end() || --usage->second > 0) continue;
      if (sources[i]->requete && sources[i]->valeur.size() > GRANDE_TABLE) gardes_.erase(cles[i]);
    }
  } else {
    illisible(description);
  }
  return gardes_.emplace(std::move(cle), std::move(garde)).first->second;
}

Json Calculs::appeler(const std::string& nom, const Json& arguments, const std::vector<Garde*>& sources,
                      const std::vector<std::string>& cles, std::set<std::string>& tables) {
  const pont::Fonction& fonction = *pont::registre().trouver(nom);
  const pont::QuiPrend* quiPrend = pont::registre().trouverQuiPrend(nom);
  // The sources' kept values are lent to the call's argument list (moved in, and back even when the
  // function throws): a whole table is never copied.
  Json appel = Json::array();
  std::vector<std::pair<Json*, std::size_t>> pretes;
  struct Rendre {
    Json& appel;
    std::vector<std::pair<Json*, std::size_t>>& pretes;
    ~Rendre() {
      for (auto& [valeur, rang] : pretes) *valeur = std::move(appel[rang]);
    }
  } rendre{appel, pretes};
  // A function that takes its arguments is given a large table's rows, read for it alone or for it last,
  // to keep; and a copy of anything else.
  std::size_t suivante = 0;
  for (const Json& argument : arguments) {
    if (estValeur(argument)) {
      appel.push_back(argument.at("valeur"));
      continue;
    }
    const std::string& cle = cles[suivante];
    Garde* source = sources[suivante++];
    tables.insert(source->tables.begin(), source->tables.end());
    if (quiPrend != nullptr) {
      if (source->requete && source->valeur.size() > GRANDE_TABLE && usages_[cle] == 1) {
        appel.push_back(std::move(source->valeur));
        prises_.push_back(cle);
      } else {
        appel.push_back(source->valeur);
      }
      continue;
    }
    // The same source twice: the second is a copy of the first.
    const auto pretee =
        std::find_if(pretes.begin(), pretes.end(), [&](const auto& p) { return p.first == &source->valeur; });
    if (pretee != pretes.end()) {
      appel.push_back(appel[pretee->second]);
      continue;
    }
    pretes.emplace_back(&source->valeur, appel.size());
    appel.push_back(std::move(source->valeur));
  }
  return quiPrend != nullptr ? quiPrend->fonction(appel) : fonction(appel);
}

std::set<std::string> Calculs::tablesLues(const Json& description) {
  std::set<std::string> tables;
  if (estRequete(description)) {
    parametresDe(description);
    return source_.tablesLues(description.at("requete").get<std::string>());
  }
  if (!estAppel(description)) illisible(description);
  for (const Json& argument : argumentsDe(description)) {
    if (estValeur(argument)) continue;
    auto lues = tablesLues(argument);
    tables.insert(lues.begin(), lues.end());
  }
  return tables;
}

void Calculs::oublier(const std::set<std::string>& tablesChangees) {
  if (tablesChangees.empty()) return;
  std::erase_if(gardes_, [&](auto& entree) {
    for (const std::string& table : entree.second.tables) {
      if (!tablesChangees.contains(table)) continue;
      perimees_.push_back(std::move(entree.second.valeur));
      return true;
    }
    return false;
  });
}

void Calculs::compterLesUsages(const Json& description) {
  std::string cle = description.dump();
  // A kept computation is not computed again: what it reads is not needed for it.
  if (++usages_[cle] > 1 || !estAppel(description) || gardes_.contains(cle)) return;
  const auto it = description.find("arguments");
  if (it == description.end() || !it->is_array()) return;
  for (const Json& argument : *it)
    if (!estValeur(argument)) compterLesUsages(argument);
}

void Calculs::noterLesCles(const Json& description, std::set<std::string>& cles) const {
  if (!cles.insert(description.dump()).second || !estAppel(description)) return;
  const auto it = description.find("arguments");
  if (it == description.end() || !it->is_array()) return;
  for (const Json& argument : *it)
    if (!estValeur(argument)) noterLesCles(argument, cles);
}

void Calculs::garderSeulement(const std::vector<Json>& descriptions) {
  std::set<std::string> cles;
  for (const Json& description : descriptions) noterLesCles(description, cles);
  std::erase_if(gardes_, [&](auto& entree) {
    if (cles.contains(entree.first)) return false;
    perimees_.push_back(std::move(entree.second.valeur));
    return true;
  });
}

bool Calculs::libererUnPeu() {
  constexpr std::size_t PAR_APPEL = 200000;
  std::size_t liberees = 0;
  while (liberees < PAR_APPEL && !perimees_.empty()) {
    Json valeur = std::move(perimees_.back());
    perimees_.pop_back();
    const std::size_t nombre = poids(valeur);
    if (valeur.is_structured() && nombre > PAR_APPEL - liberees) {
      // Too large for what is left of this call: its parts wait in its place, one by one.
      for (Json& partie : valeur) perimees_.push_back(std::move(partie));
      continue;
    }
    liberees += nombre;
  }
  return !perimees_.empty();
}

}  // namespace ambrelune::localdb
