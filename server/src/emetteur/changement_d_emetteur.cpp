/*
 * Moves the task of numbering delivery notes from one workstation to another, and writes up the
 * result in French for an administrator. changerDePosteEmetteur makes its checks first, works out
 * from the former desk's row and the settings where numbering resumes and which numbers are still
 * due, and only then updates `appareils` and `reglages_marketeur`. A refusal is returned as a
 * sentence, while a missing settings row is thrown. compteRendu builds its text from the returned
 * structure alone; listeDesPostes queries the devices itself. No transaction is opened here, so
 * the caller's must cover all the row updates.
 */
#include "emetteur/changement_d_emetteur.h"

#include <algorithm>

#include "api/session.h"
#include "pont/appel.h"
#include "socle/valeurs.h"
#include "stockage/lignes.h"
#include "stockage/valeurs.h"

namespace ambrelune::serveur {

namespace {

constexpr std::string_view SANS_MODULE_MARKETEUR =
    "Cette société n'a pas le module marketeur : aucun poste n'y émet de bons de livraison.";
constexpr std::string_view POSTE_INCONNU = "Aucun appareil de cette société ne porte cet identifiant.";
constexpr std::string_view PAS_UN_POSTE =
    "Cet appareil est un téléphone : seul un poste du bureau émet les bons de livraison.";
constexpr std::string_view DEJA_EMETTEUR = "Ce poste émet déjà les bons de livraison.";

// Only a string is converted, so a null column never reaches get, which would throw on it.
std::string texteDe(const Json& valeur) { return valeur.is_string() ? valeur.get<std::string>() : ""; }

// The continuation after the former desk: its last note, unless a continuation of the same year
// already goes further (it only ever raises the sequence); the one in place when it said nothing.
std::optional<DernierBon> nouvelleSuite(const std::optional<Json>& ancien, const Json& reglages) {
  const auto anneeEnPlace = socle::entierSur(colonne(reglages, "bons_suite_annee"));
  const auto numeroEnPlace = socle::entierSur(colonne(reglages, "bons_suite_numero"));
  std::optional<DernierBon> enPlace;
  // A year without a number, or the reverse, counts as no continuation in place.
  if (anneeEnPlace && numeroEnPlace) enPlace = DernierBon{*anneeEnPlace, *numeroEnPlace};
  const auto dit = ancien ? dernierBonGarde(*ancien) : std::nullopt;
  if (!dit) return enPlace;
  // With 2026/120 in place and 2026/115 said by the former desk, 120 stays. With 2025/300 in
  // place, 2026/115 wins, since numbers are compared only within one year.
  if (enPlace && enPlace->annee == dit->annee && enPlace->numero > dit->numero) return enPlace;
  return dit;
}

// The numbers of the continuation's year above the highest note the server holds, up to the
// continuation: numbered by the former desk, not arrived yet.
std::optional<NumerosManquants> numerosManquants(Connexion& connexion, const std::optional<DernierBon>& suite) {
  if (!suite) return std::nullopt;
  // Stays at zero for a year without notes, so that the missing range then starts at 1.
  std::int64_t plusHaut = 0;
  for (const Json& bon : lireLignes(connexion, "bons_livraison", "annee", suite->annee)) {
    plusHaut = std::max(plusHaut, socle::entierSur(colonne(bon, "numero")).value_or(0));
  }
  if (plusHaut >= suite->numero) return std::nullopt;
  // Notes held up to 41 and a continuation at 44 give 42 to 44, both ends included. Numbers below
  // the highest one held are not looked at.
  return NumerosManquants{suite->annee, plusHaut + 1, suite->numero};
}

std::optional<Json> emetteurActuel(Connexion& connexion) {
  const auto emetteurs = lireLignes(connexion, "appareils", "emetteur", 1);
  if (emetteurs.empty()) return std::nullopt;
  return emetteurs.front();
}

}  // namespace

// The checks that refuse all come before the first update, so a returned sentence means that the
// rows are as they were.
std::variant<ChangementDEmetteur, std::string> changerDePosteEmetteur(Connexion& connexion,
                                                                       std::string_view appareilId,
                                                                       std::string_view instant) {
  const Json abonne = abonneDuFichier(connexion);
  if (!drapeau(abonne, "module_marketeur")) return std::string(SANS_MODULE_MARKETEUR);
  const auto nouveau = lireLigne(connexion, "appareils", appareilId);
  if (!nouveau) return std::string(POSTE_INCONNU);
  if (colonne(*nouveau, "genre") != "poste") return std::string(PAS_UN_POSTE);
  // Stops a repeated request from taking the desk as its own predecessor.
  if (drapeau(*nouveau, "emetteur")) return std::string(DEJA_EMETTEUR);

  // Read while the former desk's flag is still set: after the updates below, the same query would
  // find the new desk.
  const auto ancien = emetteurActuel(connexion);
  const std::string abonneId = texteDe(colonne(abonne, "id"));
  const auto reglages = lireLigne(connexion, "reglages_marketeur", abonneId);
  // Thrown rather than returned, because choosing another workstation would not help. Nothing has
  // been written at this point.
  if (!reglages) throw ErreurSqlite("la société n'a pas sa ligne reglages_marketeur");

  ChangementDEmetteur changement;
  changement.nouveau = texteDe(colonne(*nouveau, "nom"));
  changement.suite = nouvelleSuite(ancien, *reglages);
  changement.manquants = numerosManquants(connexion, changement.suite);
  // The former flag goes down before the new one goes up, so this change never leaves both rows
  // flagged; emetteurActuel takes the first row it finds.
  if (ancien) {
    changement.ancien = texteDe(colonne(*ancien, "nom"));
    modifierLigne(connexion, "appareils", texteDe(colonne(*ancien, "id")), {{"emetteur", 0}}, instant);
  }
  modifierLigne(connexion, "appareils", appareilId, {{"emetteur", 1}}, instant);
  const auto& suite = changement.suite;
  const auto& manquants = changement.manquants;
  // The three columns are written each time, null when there is nothing to say: values left by an
  // earlier change would otherwise pass for part of this one.
  modifierLigne(connexion, "reglages_marketeur", abonneId,
                {{"bons_suite_annee", suite ? Json(suite->annee) : Json()},
                 {"bons_suite_numero", suite ? Json(suite->numero) : Json()},
                 {"bons_manquants", manquants ? Json(pont::enTexte({{"annee", manquants->annee},
                                                                      {"de", manquants->de},
                                                                      {"a", manquants->a}}))
                                              : Json()}},
                instant);
  return changement;
}

// Without a continuation the text ends early, so the missing numbers are mentioned only after the
// number they lead up to.
std::string compteRendu(const ChangementDEmetteur& changement) {
  std::string texte = "Le poste « " + changement.nouveau + " » émet désormais les bons de livraison";
  texte += changement.ancien ? ", à la place de « " + *changement.ancien + " ».\n" : ".\n";
  if (!changement.suite) return texte + "Aucune suite à reprendre : il numérote après les bons reçus par le serveur.\n";
  const auto& suite = *changement.suite;
  texte += "Les bons de " + std::to_string(suite.annee) + " reprennent après le n° " + std::to_string(suite.numero) +
           ".\n";
  if (const auto& m = changement.manquants) {
    // A range of one number, such as 42 to 42, takes the singular.
    texte += m->de == m->a ? "Le n° " + std::to_string(m->de) + ", numéroté par l'ancien poste, n'est pas arrivé"
                           : "Les n° " + std::to_string(m->de) + " à " + std::to_string(m->a) +
                                 ", numérotés par l'ancien poste, ne sont pas arrivés";
    texte += " au serveur : la suite les saute.\n";
  }
  return texte;
}

// Marks the desk by the same flag that changerDePosteEmetteur moves, and gives an empty list a
// sentence instead of a blank output.
std::string listeDesPostes(Connexion& connexion) {
  std::string texte;
  for (const Json& poste : lireLignes(connexion, "appareils", "genre", "poste")) {
    texte += texteDe(colonne(poste, "id")) + "  " + texteDe(colonne(poste, "nom"));
    const std::string vuLe = texteDe(colonne(poste, "vu_le"));
    if (!vuLe.empty()) texte += ", vu le " + vuLe;
    if (drapeau(poste, "emetteur")) texte += "  (émet les bons de livraison)";
    texte += '\n';
  }
  return texte.empty() ? "Aucun poste du bureau ne s'est encore connecté.\n" : texte;
}

}  // namespace ambrelune::serveur
