/*
 * Builds the supplied profiles from fixed models, sums up a stored profile in one line, and
 * decides whether a write to a profile is accepted. A model gives a level per module with its
 * exceptions; profilsFournis picks the models that suit the company's modules and spreads each
 * over the company's zones. The summary rebuilds those same definitions to see whether a marked
 * profile still has its supplied rights. The rule works apart from the models: it compares the row
 * before and after the write with the company's other profiles and their accounts, and returns at
 * the first refusal.
 */
#include "socle/profils.h"

#include <algorithm>

#include "socle/changements.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::socle {

namespace {

// The refusals of regleProfil, in the order in which it tests them. The last field names the
// column at fault, when there is one.
const Refus NOM_MANQUANT{"nom_manquant", "Donnez le nom du profil.", std::nullopt, "nom"};
const Refus NOM_PRIS{"nom_pris", "Un autre profil porte déjà ce nom.", std::nullopt, "nom"};
const Refus PROFIL_FOURNI{"profil_fourni", "Un profil fourni le reste : son nom et ses droits se changent.",
                          std::nullopt, std::nullopt};
const Refus DROITS_INVALIDES{"droits_invalides",
                             "Les droits de ce profil sont mal écrits : cet appareil n'a pas la même version que le "
                             "serveur.",
                             "Mettez l'application à jour, puis renvoyez.", std::nullopt};
const Refus DERNIER_A_GERER{"dernier_a_gerer",
                            "Personne d'autre ne gère les comptes : gardez ce geste à ce profil, ou donnez-le "
                            "d'abord à un autre.",
                            std::nullopt, "gestes"};

// A level for most zones of one module, and the zones that differ.
struct Bareme {
  Niveau base;
  std::vector<std::pair<std::string_view, Niveau>> sauf;

  // Searches the exceptions in order and falls back to the base level. A key in `sauf` that
  // matches no zone has no effect, so a misspelt one silently leaves its zone at the base level.
  Niveau niveau(std::string_view zone) const {
    for (const auto& [cle, niveau] : sauf) {
      if (cle == zone) return niveau;
    }
    return base;
  }
};

// A profile before it is fitted to a company: one scale per module, and all the gestures it could
// hold. The views point to string literals, which live as long as the program.
struct Modele {
  std::string_view fourni;
  std::string_view nom;
  std::string_view description;
  Bareme marketeur;
  Bareme transport;
  std::vector<Geste> gestes;
};

// No exceptions, so every zone is at entry level. This is the only model that holds
// Geste::comptes.
const Modele DIRECTION{"direction", "Direction", "Tout, et les comptes", {Niveau::saisie, {}}, {Niveau::saisie, {}},
                       {Geste::imprimer_bons, Geste::annuler, Geste::fiches, Geste::comptes}};
// Reading is the base for the marketer zones: `sommiers` is named and gets entry, `reglages` is
// named and gets nothing, and a zone that is not named stays readable. The transport scale starts
// from entry instead and names the zones to lower.
const Modele OPERATIONNEL{"operationnel",
                          "Opérationnel",
                          "Les bons de commande et de livraison, le dépôt, les fiches",
                          {Niveau::lecture,
                           {{"bons_commande", Niveau::saisie},
                            {"bons_livraison", Niveau::saisie},
                            {"receptions", Niveau::saisie},
                            {"sommiers", Niveau::saisie},
                            {"clients", Niveau::saisie},
                            {"transporteurs", Niveau::saisie},
                            {"apporteurs", Niveau::saisie},
                            {"reglages", Niveau::aucun},
                            {"reprise", Niveau::aucun}}},
                          {Niveau::saisie, {{"rentabilite", Niveau::lecture}, {"reglages_transport", Niveau::aucun}}},
                          {Geste::imprimer_bons}};
const Modele COMPTABLE{"comptable",
                       "Comptable",
                       "L'argent et les situations",
                       {Niveau::lecture,
                        {{"perequation", Niveau::saisie},
                         {"reglements", Niveau::saisie},
                         {"factures_transporteurs", Niveau::saisie},
                         {"factures_recues", Niveau::saisie},
                         {"charges", Niveau::saisie},
                         {"reglages", Niveau::aucun},
                         {"reprise", Niveau::aucun}}},
                       {Niveau::lecture, {{"factures", Niveau::saisie}, {"reglages_transport", Niveau::aucun}}},
                       {Geste::annuler}};
const Modele SUIVI{"suivi", "Suivi", "Tout voir, ne rien saisir", {Niveau::lecture, {}}, {Niveau::lecture, {}}, {}};
const Modele BUREAU{"bureau",
                    "Bureau",
                    "Les voyages, les factures, les fiches",
                    {Niveau::aucun, {}},
                    {Niveau::saisie, {{"rentabilite", Niveau::lecture}, {"reglages_transport", Niveau::lecture}}},
                    {Geste::annuler, Geste::fiches}};
// Marketer zones are set to none explicitly because this model is also supplied to companies that
// have both modules.
const Modele TERRAIN{"terrain", "Terrain", "Les voyages ; le reste en lecture", {Niveau::aucun, {}},
                     {Niveau::lecture, {{"voyages", Niveau::saisie}}}, {}};

// Fits a model to a company by walking through its zones, so the result has a level for each of
// them, `aucun` included, and nothing for modules the company lacks.
DefinitionProfilFourni fourni(const Modele& modele, ModulesDuProfil modules) {
  DefinitionProfilFourni profil{modele.fourni, modele.nom, modele.description, {}};
  for (const Zone& zone : zonesDe(modules)) {
    const Bareme& bareme = zone.module == ModuleDuProfil::marketeur ? modele.marketeur : modele.transport;
    profil.droits.zones.emplace_back(std::string(zone.cle), bareme.niveau(zone.cle));
  }
  for (const Geste geste : modele.gestes) {
    // Printing orders only makes sense with the marketer module. Direction therefore keeps four
    // gestures with it, and three (annuler, fiches, comptes) for a company with transport alone.
    if (geste != Geste::imprimer_bons || modules.marketeur) profil.droits.gestes.push_back(geste);
  }
  return profil;
}

// Compares the gestures as sets: order and repeats do not count. Inclusion is tested both ways,
// since one way alone would accept a profile that had merely lost or gained a gesture.
bool memesGestes(const DroitsDuProfil& a, const DroitsDuProfil& b) {
  const auto inclus = [](const DroitsDuProfil& x, const DroitsDuProfil& y) {
    return std::all_of(x.gestes.begin(), x.gestes.end(), [&](Geste g) { return aLeGeste(y, g); });
  };
  return inclus(a, b) && inclus(b, a);
}

// Levels are compared through niveauDe over the company's zones only, so what a row says about
// other zones does not make it differ. Name and description are not looked at: a renamed profile
// still counts as supplied.
bool resteLeProfilFourni(const DroitsDuProfil& droits, const DefinitionProfilFourni& fourni,
                         ModulesDuProfil modules) {
  for (const Zone& zone : zonesDe(modules)) {
    if (niveauDe(droits, zone.cle) != niveauDe(fourni.droits, zone.cle)) return false;
  }
  return memesGestes(droits, fourni.droits);
}

}  // namespace

// The order of the models is the order of the result. A company with neither module gets an empty
// list.
std::vector<DefinitionProfilFourni> profilsFournis(ModulesDuProfil modules) {
  std::vector<const Modele*> modeles;
  if (modules.marketeur) {
    modeles = {&DIRECTION, &OPERATIONNEL, &COMPTABLE, &SUIVI};
    if (modules.transport) modeles.push_back(&TERRAIN);
  } else if (modules.transport) {
    modeles = {&DIRECTION, &BUREAU, &TERRAIN};
  }
  std::vector<DefinitionProfilFourni> profils;
  for (const Modele* modele : modeles) profils.push_back(fourni(*modele, modules));
  return profils;
}

std::string resumeDuProfil(const Json& profil, ModulesDuProfil modules) {
  const DroitsDuProfil droits = droitsDuProfil(profil);
  const Json& marque = valeurDe(profil, "fourni");
  if (marque.is_string()) {
    for (const DefinitionProfilFourni& fourni : profilsFournis(modules)) {
      // The mark alone is not enough, because a supplied profile keeps it after its rights are
      // changed. Once they differ, the description would be false and the count below is used.
      if (fourni.fourni == marque.get<std::string>() && resteLeProfilFourni(droits, fourni, modules)) {
        return std::string(fourni.description);
      }
    }
  }
  // Zones at `aucun` enter neither count. Three zones in entry and one in reading give "3 zones en
  // saisie, 1 en lecture"; two in reading alone give "2 en lecture".
  int enSaisie = 0;
  int enLecture = 0;
  for (const Zone& zone : zonesDe(modules)) {
    const Niveau niveau = niveauDe(droits, zone.cle);
    if (niveau == Niveau::saisie) ++enSaisie;
    if (niveau == Niveau::lecture) ++enLecture;
  }
  if (enSaisie == 0 && enLecture == 0) return "Aucune zone";
  std::string ligne;
  if (enSaisie > 0) ligne = std::to_string(enSaisie) + (enSaisie > 1 ? " zones en saisie" : " zone en saisie");
  if (enLecture > 0) ligne += (ligne.empty() ? "" : ", ") + std::to_string(enLecture) + " en lecture";
  return ligne;
}

namespace {

// The form in which names are compared: trimmed and in lower case, so " Bureau " and "BUREAU" are
// the same name. A missing or non-text name gives an empty string, which the rule treats as no
// name.
std::string nomCompare(const Json& nom) {
  return nom.is_string() ? unicode::enMinuscules(unicode::rogner(nom.get_ref<const std::string&>())) : std::string();
}

// JSON text of an object whose every value is a level, and JSON text of a list of gesture keys.
bool droitsBienEcrits(const Json& zones, const Json& gestes) {
  // Both columns hold JSON as text, so they are checked as strings and then parsed. With
  // exceptions turned off, bad JSON yields a discarded value, which fails the object or array test
  // below instead of throwing.
  if (!zones.is_string() || !gestes.is_string()) return false;
  const Json z = Json::parse(zones.get_ref<const std::string&>(), nullptr, false);
  const Json g = Json::parse(gestes.get_ref<const std::string&>(), nullptr, false);
  if (!z.is_object() || !g.is_array()) return false;
  const auto cle = [](const Json& v) { return v.is_string() ? std::string_view(v.get_ref<const std::string&>()) : ""; };
  // Iterating over the object visits its values, so the levels are checked and the zone keys are
  // not. An empty object and an empty list both pass.
  return std::all_of(z.begin(), z.end(), [&](const Json& v) { return niveauDepuisCle(cle(v)).has_value(); }) &&
         std::all_of(g.begin(), g.end(), [&](const Json& v) { return gesteDepuisCle(cle(v)).has_value(); });
}

// One active account is enough; a profile with no account, or with inactive ones only, is not
// held.
bool tenuParUnCompteActif(const Lecteur& lecteur, const Json& profilId) {
  const auto comptes = lecteur.lignes("utilisateurs", "profil_id", profilId);
  return std::any_of(comptes.begin(), comptes.end(), [](const Ligne& u) { return estVrai(valeurDe(u, "actif")); });
}

}  // namespace

ReponseRegle regleProfil(const ArgumentsRegle& a) {
  const std::string nom = nomCompare(valeurDe(a.apres, "nom"));
  if (nom.empty()) return {NOM_MANQUANT, {}, std::nullopt};
  const Json& id = a.apres["id"];
  // The company's other profiles, read once for both the name test and the search for another
  // manager. The row being written is removed by its id, otherwise a profile saved under its own
  // name would clash with itself.
  const auto autres = [&] {
    auto profils = a.lecteur.lignes("profils", "abonne_id", valeurDe(a.apres, "abonne_id"));
    std::erase_if(profils, [&](const Ligne& p) { return valeurDe(p, "id") == id; });
    return profils;
  }();
  if (std::any_of(autres.begin(), autres.end(), [&](const Ligne& p) { return nomCompare(valeurDe(p, "nom")) == nom; })) {
    return {NOM_PRIS, {}, std::nullopt};
  }
  const Json& fourni = valeurDe(a.ecriture.donnees, "fourni");
  // On an update, the mark is refused only if the write carries it with a different value, so
  // sending the same mark again passes. On a creation, any filled mark is refused.
  if (a.avant ? a.ecriture.donnees.contains("fourni") && !memeValeur(fourni, valeurDe(*a.avant, "fourni"))
              : estRenseigne(fourni)) {
    return {PROFIL_FOURNI, {}, std::nullopt};
  }
  // Tested before the rights of the new row are read below, so that the comparison of gestures
  // rests on well-formed columns.
  if (!droitsBienEcrits(valeurDe(a.apres, "zones"), valeurDe(a.apres, "gestes"))) return {DROITS_INVALIDES, {}, std::nullopt};
  // True only when this write takes the accounts gesture away. A creation stops at `a.avant`,
  // which also protects the dereference.
  const bool retireComptes = a.avant && aLeGeste(droitsDuProfil(*a.avant), Geste::comptes) &&
                             !aLeGeste(droitsDuProfil(a.apres), Geste::comptes);
  if (retireComptes) {
    // Another profile counts only if it has the gesture and an active account holds it; the right
    // alone manages nothing.
    const bool unAutreGere = std::any_of(autres.begin(), autres.end(), [&](const Ligne& p) {
      return aLeGeste(droitsDuProfil(p), Geste::comptes) && tenuParUnCompteActif(a.lecteur, valeurDe(p, "id"));
    });
    // Without an active holder, this profile was not managing accounts either, so taking the
    // gesture away is allowed even when nobody else has it.
    if (!unAutreGere && tenuParUnCompteActif(a.lecteur, id)) return {DERNIER_A_GERER, {}, std::nullopt};
  }
  return sansAlerte;
}

}  // namespace ambrelune::socle
