// Rights, profiles, account checks, the replay of a write and the deletion of a record over the bridge,
// under the names TypeScript and the command line use. A company's modules cross as {"marketeur": bool,
// "transport": bool}; the rows a replay or a deletion reads cross as a fixture {table: [rows…]}, so that
// any refusal can be reproduced from a shell.
#include "pont/arguments.h"
#include "pont/groupes.h"
#include "pont/reponses.h"
#include "socle/changements.h"
#include "socle/comptes.h"
#include "socle/droits.h"
#include "socle/fiches_decrites.h"
#include "socle/lecteur_memoire.h"
#include "socle/profils.h"
#include "socle/reglages_abonne.h"
#include "socle/rejouer.h"
#include "socle/suppression.h"
#include "socle/resultat.h"
#include "socle/valeurs.h"
#include "socle/verification_des_droits.h"

namespace ambrelune::pont {

namespace {

using namespace socle;

// The argument must be an object; null is refused here, unlike the optional rows below.
ModulesDuProfil modules(const Json& arguments, std::size_t rang) {
  const Json& valeur = argument(arguments, rang);
  if (!valeur.is_object()) attendu(rang, "{marketeur, transport}");
  // A module is on only when its value equals true, so {"marketeur": true, "transport": false}
  // gives {true, false}. The flags are returned by position, marketeur first.
  const auto drapeau = [&](const char* cle) { return valeurDe(valeur, cle) == true; };
  return {drapeau("marketeur"), drapeau("transport")};
}

// Null means there is no row, which differs from an empty object: {} passes as a row without
// columns. Lists, numbers and texts are refused.
std::optional<Ligne> ligneOuNulle(const Json& arguments, std::size_t rang) {
  const Json& valeur = argument(arguments, rang);
  if (valeur.is_null()) return std::nullopt;
  if (!valeur.is_object()) attendu(rang, "une ligne ou null");
  return valeur;
}

// Null stands for a reader without a fixture, so a caller whose case needs no stored rows can pass
// null instead of an empty object.
LecteurMemoire lecteur(const Json& arguments, std::size_t rang) {
  const Json& lignes = argument(arguments, rang);
  return lignes.is_null() ? LecteurMemoire() : LecteurMemoire(lignes);
}

ContexteEcriture contexte(const Json& arguments, std::size_t rang) {
  auto lu = lireContexte(argument(arguments, rang));
  // The dereference below relies on attendu never returning: an unreadable context has to leave
  // through its exception.
  if (!lu) attendu(rang, "{abonneId, utilisateurId, appareilId, emetteur, maintenant}");
  return std::move(*lu);
}

Json enJson(const Zone& zone) {
  // The module is written as its key, not as its enum value, so the JSON does not depend on the
  // order of the enum.
  return {{"cle", zone.cle}, {"libelle", zone.libelle}, {"groupe", zone.groupe}, {"module", cleDuModule(zone.module)}};
}

// A template, so that the fixed zone lists and the result of zonesDe share one conversion whatever
// their container; order is kept.
template <typename Zones>
Json zonesEnListe(const Zones& zones) {
  Json liste = Json::array();
  for (const Zone& zone : zones) liste.push_back(enJson(zone));
  return liste;
}

Json enJson(const DroitsDuProfil& droits) { return {{"zones", zonesEnJson(droits)}, {"gestes", gestesEnJson(droits)}}; }

// Applies `cle` to each element in order and gathers the results in a JSON array. `cle` may be a
// plain function such as cleDuNiveau or a lambda returning a whole object. The list is only
// borrowed, so a temporary such as the result of gestesDe lasts through the call.
template <typename Liste, typename Cle>
Json cles(const Liste& liste, Cle cle) {
  Json resultat = Json::array();
  for (const auto& element : liste) resultat.push_back(cle(element));
  return resultat;
}

}  // namespace

// Constants ignore their arguments; the other entries convert each argument by position, then call
// the domain function. The positions are those of the bridge, not always those of C++: `rejouer`
// receives the write, the context, then the rows, but hands the rows to the domain before the
// context. The rows come first for the deletion entries and third for `verifierLesDroits`.
Groupe groupeDroits() {
  return {
      {"NIVEAUX", [](const Json&) -> Json { return cles(NIVEAUX, cleDuNiveau); }},
      {"LIBELLE_DU_NIVEAU",
       [](const Json&) -> Json {
         // Starting from an explicit object and following NIVEAUX lists the labels in the same
         // order as the `NIVEAUX` entry, keyed by the same names.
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
         // The lambda states its return type because C++ cannot deduce one from a braced list;
         // Json then reads the pairs as an object.
         return cles(gestesDe(modules(a, 0)), [](const GesteOffert& g) -> Json {
           return {{"geste", cleDuGeste(g.geste)}, {"libelle", g.libelle}};
         });
       }},
      {"profilsFournis",
       [](const Json& a) -> Json {
         return cles(profilsFournis(modules(a, 0)), [](const DefinitionProfilFourni& p) -> Json {
           // The rights go through the same enJson as `droitsDuProfil`, so both entries describe
           // them as {zones, gestes}.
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
      {"gesteDeLEcriture",
       [](const Json& a) -> Json {
         const auto geste = gesteDeLEcriture(ecriture(a, 0), ligneOuNulle(a, 1));
         // When the write matches no gesture the answer is null, not an empty text.
         return geste ? Json(cleDuGeste(*geste)) : Json();
       }},
      {"verifierLesDroits",
       [](const Json& a) -> Json {
         const auto refus = verifierLesDroits(ecriture(a, 0), ligneOuNulle(a, 1), lecteur(a, 2), texteOuNul(a, 3));
         // Null is the favourable answer: no refusal was found. Otherwise the refusal itself
         // crosses, without a result around it.
         return refus ? enJson(*refus) : Json();
       }},
      {"memeValeur", [](const Json& a) -> Json { return memeValeur(argument(a, 0), argument(a, 1)); }},
      {"colonnesChangees",
       [](const Json& a) -> Json { return colonnesChangees(ligneOuNulle(a, 0), argument(a, 1)); }},
      {"rejouer",
       [](const Json& a) -> Json { return enJson(rejouer(ecriture(a, 0), lecteur(a, 2), contexte(a, 1), REGLES())); }},
      {"pourquoiNePasSupprimer",
       [](const Json& a) -> Json {
         const auto phrase = pourquoiNePasSupprimer(lecteur(a, 0), texte(a, 1), texte(a, 2));
         // The sentence explains why the record must stay; null means no reason was found among
         // the rows supplied.
         return phrase ? Json(*phrase) : Json();
       }},
      {"planDeSuppression",
       [](const Json& a) -> Json { return enJson(planDeSuppression(lecteur(a, 0), texte(a, 1), texte(a, 2))); }},
      {"laFiche", [](const Json& a) -> Json { return laFiche(texte(a, 0)); }},
  };
}

}  // namespace ambrelune::pont
