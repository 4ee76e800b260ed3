// The rights, profiles and account checks over the bridge, under the names TypeScript and the command
// line use. A company's modules cross as {"marketeur": bool, "transport": bool}.
#include "pont/arguments.h"
#include "pont/groupes.h"
#include "socle/comptes.h"
#include "socle/droits.h"
#include "socle/profils.h"
#include "socle/reglages_abonne.h"

namespace ambrelune::pont {

namespace {

using namespace socle;

ModulesDeLAbonne modules(const Json& arguments, std::size_t rang) {
  const Json& valeur = argument(arguments, rang);
  if (!valeur.is_object()) throw std::invalid_argument("argument " + std::to_string(rang + 1) + " : modules attendus");
  const auto drapeau = [&](const char* cle) { return valeur.contains(cle) && valeur[cle].is_boolean() && valeur[cle].get<bool>(); };
  return {drapeau("marketeur"), drapeau("transport")};
}

Json enJson(const Zone& zone) {
  return {{"cle", zone.cle}, {"libelle", zone.libelle}, {"groupe", zone.groupe}, {"module", cleDuModule(zone.module)}};
}

template <typename Zones>
Json zonesEnListe(const Zones& zones) {
  Json liste = Json::array();
  for (const Zone& zone : zones) liste.push_back(enJson(zone));
  return liste;
}

Json enJson(const DroitsDuProfil& droits) { return {{"zones", zonesEnJson(droits)}, {"gestes", gestesEnJson(droits)}}; }

Json enJson(const std::optional<Defaut>& defaut) {
  if (!defaut) return nullptr;
  return {{"champ", defaut->champ}, {"message", defaut->message}};
}

template <typename Liste, typename Cle>
Json cles(const Liste& liste, Cle cle) {
  Json resultat = Json::array();
  for (const auto& element : liste) resultat.push_back(cle(element));
  return resultat;
}

}  // namespace

Groupe groupeDroits() {
  return {
      {"NIVEAUX", [](const Json&) -> Json { return cles(NIVEAUX, cleDuNiveau); }},
      {"LIBELLE_DU_NIVEAU",
       [](const Json&) -> Json {
         Json libelles = Json::object();
         for (const Niveau niveau : NIVEAUX) libelles[std::string(cleDuNiveau(niveau))] = libelleDuNiveau(niveau);
         return libelles;
       }},
      {"GESTES", [](const Json&) -> Json { return cles(GESTES, cleDuGeste); }},
      {"ZONES_MARKETEUR", [](const Json&) -> Json { return zonesEnListe(ZONES_MARKETEUR); }},
      {"ZONES_TRANSPORT", [](const Json&) -> Json { return zonesEnListe(ZONES_TRANSPORT); }},
      {"DELAIS_DU_VERROU", [](const Json&) -> Json { return DELAIS_DU_VERROU; }},
      {"VERROU_MINUTES_PAR_DEFAUT", [](const Json&) -> Json { return VERROU_MINUTES_PAR_DEFAUT; }},
      {"LONGUEUR_MINIMALE_MOT_DE_PASSE", [](const Json&) -> Json { return LONGUEUR_MINIMALE_MOT_DE_PASSE; }},
      {"zonesDe", [](const Json& a) -> Json { return zonesEnListe(zonesDe(modules(a, 0))); }},
      {"gestesDe",
       [](const Json& a) -> Json {
         return cles(gestesDe(modules(a, 0)), [](const GesteOffert& g) -> Json {
           return {{"geste", cleDuGeste(g.geste)}, {"libelle", g.libelle}};
         });
       }},
      {"profilsFournis",
       [](const Json& a) -> Json {
         return cles(profilsFournis(modules(a, 0)), [](const DefinitionProfilFourni& p) -> Json {
           return {{"fourni", p.fourni}, {"nom", p.nom}, {"description", p.description}, {"droits", enJson(p.droits)}};
         });
       }},
      {"droitsDuProfil", [](const Json& a) -> Json { return enJson(droitsDuProfil(argument(a, 0))); }},
      {"niveauDe",
       [](const Json& a) -> Json { return cleDuNiveau(niveauDe(droitsDuProfil(argument(a, 0)), texte(a, 1))); }},
      {"resumeDuProfil", [](const Json& a) -> Json { return resumeDuProfil(argument(a, 0), modules(a, 1)); }},
      {"delaiDuVerrou", [](const Json& a) -> Json { return delaiDuVerrou(argument(a, 0)); }},
      {"defautDuChangementDeCode",
       [](const Json& a) -> Json { return enJson(defautDuChangementDeCode(texte(a, 0), texte(a, 1), texte(a, 2))); }},
      {"defautDuNouveauMotDePasse",
       [](const Json& a) -> Json { return enJson(defautDuNouveauMotDePasse(texte(a, 0), texte(a, 1), texte(a, 2))); }},
      {"compteSupprimable", [](const Json& a) -> Json { return compteSupprimable(argument(a, 0)); }},
  };
}

}  // namespace ambrelune::pont
