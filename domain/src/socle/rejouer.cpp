/*
 * Judges one write against the stored row and gives a verdict, writing nothing itself. A creation
 * or change is cleaned, checked column by column, then for company, rights and authorship, and
 * merged with the stored row for the table's rule. A deletion takes its own path, which does not
 * call the table's rule. Each step returns at its first refusal, so the order of the steps decides
 * which message the user sees.
 */
#include "socle/rejouer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "socle/changements.h"
#include "socle/formats.h"
#include "socle/references.h"
#include "socle/resultat.h"
#include "socle/suppression.h"
#include "socle/unicode.h"
#include "socle/uuid.h"
#include "socle/valeurs.h"
#include "socle/verification_des_droits.h"

namespace ambrelune::socle {

namespace {

constexpr const char* PAS_LA_MEME_VERSION = " : cet appareil n'a pas la même version que le serveur.";
constexpr const char* METTEZ_A_JOUR = "Mettez l'application à jour, puis renvoyez.";

// Leaves `accepte` at its default, which must be false for `enJson` to give the refusal.
Verdict refusee(Refus r) {
  Verdict verdict;
  verdict.refus = std::move(r);
  return verdict;
}

Verdict acceptee(Json donnees, std::vector<Alerte> alertes, bool creation) {
  Verdict verdict;
  verdict.accepte = true;
  verdict.donnees = std::move(donnees);
  verdict.alertes = std::move(alertes);
  verdict.creation = creation;
  return verdict;
}

// The written columns without the row's id and the server's own columns.
Json nettoyer(const Json& donnees) {
  Json propres = Json::object();
  // A payload that is no object counts as no columns at all; a creation then meets the check on
  // mandatory columns instead of an error here.
  if (!donnees.is_object()) return propres;
  for (const auto& element : donnees.items()) {
    const std::string& colonne = element.key();
    const bool duServeur = std::any_of(COLONNES_DU_SERVEUR.begin(), COLONNES_DU_SERVEUR.end(),
                                       [&](const Colonne& c) { return c.nom == colonne; });
    // These columns are dropped without a refusal: {"id": "x", "abonne_id": "y"} loses its `id`
    // whatever the value, since the write's own `id` is the one that counts.
    if (colonne != "id" && !duServeur) propres[colonne] = element.value();
  }
  return propres;
}

std::string information(std::string_view colonne) { return "L'information « " + std::string(colonne) + " »"; }

Refus manquante(std::string_view colonne) {
  return refuse("valeur_manquante", information(colonne) + " est obligatoire.", {std::nullopt, std::string(colonne)});
}

// Null never gets here from `refusDesTypes`, which settles it first. For a real column whole
// numbers pass as well as fractions, while infinities and NaN do not.
bool bienType(const Json& valeur, TypeLocal type) {
  switch (type) {
    case TypeLocal::text:
      return valeur.is_string();
    case TypeLocal::integer:
      return entierSur(valeur).has_value();
    case TypeLocal::real:
      return valeur.is_number() && (!valeur.is_number_float() || std::isfinite(valeur.get<double>()));
  }
  return false;
}

std::string attenduPour(TypeLocal type) {
  switch (type) {
    case TypeLocal::text:
      return " doit être un texte.";
    case TypeLocal::integer:
      return " doit être un nombre entier.";
    case TypeLocal::real:
      break;
  }
  return " doit être un nombre.";
}

// Each written column in the order written, then, on a creation, every mandatory column in catalogue
// order.
std::optional<Refus> refusDesTypes(const TableSynchronisee& table, const Json& donnees, bool creation) {
  for (const auto& [nom, valeur] : donnees.items()) {
    const Colonne* colonne = table.colonne(nom);
    if (!colonne) {
      return refuse("colonne_inconnue", "Le serveur ne connaît pas l'information « " + nom + " »" + PAS_LA_MEME_VERSION,
                    {METTEZ_A_JOUR, std::nullopt});
    }
    // Null clears a column, so it is judged only on whether the column is mandatory, on a change
    // as on a creation, and skips the type and length checks.
    if (valeur.is_null()) {
      if (colonne->obligatoire) return manquante(nom);
      continue;
    }
    if (!bienType(valeur, colonne->type)) {
      return refuse("type_invalide", information(nom) + attenduPour(colonne->type), {std::nullopt, nom});
    }
    // Must stay after `bienType`: `get_ref` to a string throws on a value of another type. A text
    // of exactly the maximum length passes.
    if (colonne->type == TypeLocal::text && unicode::longueur(valeur.get_ref<const std::string&>()) > longueurMax(*colonne)) {
      return refuse("valeur_trop_longue",
                    information(nom) + " est trop longue : " + formaterEntier(static_cast<std::int64_t>(longueurMax(*colonne))) +
                        " caractères au plus.",
                    {std::nullopt, nom});
    }
  }
  // A change may leave out mandatory columns, since the stored row still holds them. A creation
  // has no such row, and a column left out reads as null here.
  if (creation) {
    for (const Colonne& colonne : table.colonnes) {
      if (colonne.obligatoire && valeurDe(donnees, colonne.nom).is_null()) return manquante(colonne.nom);
    }
  }
  return std::nullopt;
}

bool deLaSociete(const Ligne& ligne, const ContexteEcriture& contexte) {
  return valeurDe(ligne, "abonne_id") == contexte.abonneId;
}

std::optional<Refus> refusDeLaSociete(const Json& donnees, const std::optional<Ligne>& avant,
                                      const ContexteEcriture& contexte) {
  // A creation must name the writer's company itself: leaving `abonne_id` out is refused like
  // naming another.
  if (!avant) {
    if (valeurDe(donnees, "abonne_id") != contexte.abonneId) return autreAbonne();
    return std::nullopt;
  }
  // On a change `abonne_id` may be repeated but not altered. `contains` comes first because `[]`
  // on a const object requires the key to exist.
  if (donnees.contains("abonne_id") && donnees["abonne_id"] != valeurDe(*avant, "abonne_id")) return autreAbonne();
  // Catches the change that leaves `abonne_id` out, or repeats it faithfully, on a row of another
  // company.
  if (!deLaSociete(*avant, contexte)) return autreAbonne();
  return std::nullopt;
}

// A column that names a user (an author: `cree_par`, `annule_par`…) that the write changes must name
// the person who writes, when that person is known. Clearing it names nobody and passes.
std::optional<Refus> refusDesAuteurs(const Ecriture& ecriture, const std::optional<Ligne>& avant,
                                     const ContexteEcriture& contexte) {
  if (!contexte.utilisateurId) return std::nullopt;
  const auto auteurs = REFERENCES.find("utilisateurs");
  if (auteurs == REFERENCES.end()) return std::nullopt;
  // Only changed columns count, so a colleague may send a row back with its first author
  // untouched.
  for (const std::string& colonne : colonnesChangees(avant, ecriture.donnees)) {
    const bool nommeUnUtilisateur = std::any_of(auteurs->second.begin(), auteurs->second.end(), [&](const Reference& r) {
      return r.table == ecriture.table && r.colonne == colonne;
    });
    // `donnees` is const here, so `[]` needs an existing key: the changed columns must all be
    // among the written ones.
    const Json& valeur = ecriture.donnees[colonne];
    if (nommeUnUtilisateur && !valeur.is_null() && valeur != *contexte.utilisateurId) {
      return refuse("auteur_invalide", information(colonne) + " doit désigner la personne qui fait la saisie.",
                    {std::nullopt, colonne});
    }
  }
  return std::nullopt;
}

// A refusal that forbids any deletion of the table comes before "nothing to delete", so a missing row
// of such a table is refused too; the rights come before the refusals that depend on the row.
Verdict rejouerUneSuppression(const Ecriture& ecriture, const Lecteur& lecteur, const ContexteEcriture& contexte) {
  const std::optional<Ligne> avant = lecteur.ligne(ecriture.table, ecriture.id);
  // Comes first so that a row of another company gets this one answer, whatever the table's
  // deletion rules say.
  if (avant && !deLaSociete(*avant, contexte)) return refusee(autreAbonne());
  // Found once, used at two ranks: a ban on the whole table answers at once, and other refusals
  // wait until the rights have been checked.
  std::optional<Refus> refus = refusDeSuppression(lecteur, ecriture.table, ecriture.id);
  if (refus && refus->code == "suppression_interdite") return refusee(std::move(*refus));
  // A missing row counts as already deleted, so sending a successful deletion again is accepted; a
  // refusal of another kind found above is then ignored.
  if (!avant) return acceptee(nullptr, {}, false);
  // The rights are judged on a deletion without columns, whatever the payload held.
  const Ecriture suppression{ecriture.table, ecriture.operation, ecriture.id, nullptr};
  if (auto r = verifierLesDroits(suppression, avant, lecteur, contexte.utilisateurId)) return refusee(std::move(*r));
  if (refus) return refusee(std::move(*refus));
  return acceptee(nullptr, {}, false);
}

}  // namespace

Verdict rejouer(const Ecriture& ecriture, const Lecteur& lecteur, const ContexteEcriture& contexte,
                const Regles& regles) {
  const TableSynchronisee* table = tableDuCatalogue(ecriture.table);
  if (!table) {
    return refusee(refuse("table_inconnue", "Le serveur ne connaît pas « " + ecriture.table + " »" + PAS_LA_MEME_VERSION,
                          {METTEZ_A_JOUR, std::nullopt}));
  }
  if (!table->ecritureAppareil || table->portee != Portee::abonne) {
    return refusee(refuse("table_non_modifiable", "Cette information ne se modifie pas depuis un appareil."));
  }
  // Checked before the first read, so the reader is not asked for a row under a malformed
  // identifier.
  if (!estUnUuid(ecriture.id)) {
    return refusee(refuse("identifiant_invalide", "L'identifiant de cette saisie n'est pas valide."));
  }
  if (ecriture.operation == operation::DELETE) return rejouerUneSuppression(ecriture, lecteur, contexte);
  if (ecriture.operation != operation::PUT && ecriture.operation != operation::PATCH) {
    return refusee(refuse("operation_inconnue", "Cette écriture n'est ni une création ni une modification."));
  }

  // From here on the columns are read from `nette` only; using `ecriture.donnees` again would
  // bring back the `id` and the server's columns.
  const Ecriture nette{ecriture.table, ecriture.operation, ecriture.id, nettoyer(ecriture.donnees)};
  const std::optional<Ligne> avant = lecteur.ligne(ecriture.table, ecriture.id);
  if (ecriture.operation == operation::PATCH && !avant) {
    return refusee(refuse("ligne_absente",
                          "Cette saisie modifie quelque chose que le serveur n'a pas : sa création a peut-être été "
                          "refusée.",
                          {"Corrigez d'abord la saisie refusée dont celle-ci dépend.", std::nullopt}));
  }
  // The stored row decides, not the operation: a PUT on an existing row is checked as a change, so
  // it may omit mandatory columns.
  const bool creation = !avant;
  // With both a wrong type and a wrong company, the answer is the type's refusal. The later checks
  // and the rule can count on known columns of the right type.
  if (auto r = refusDesTypes(*table, nette.donnees, creation)) return refusee(std::move(*r));
  if (auto r = refusDeLaSociete(nette.donnees, avant, contexte)) return refusee(std::move(*r));
  if (auto r = verifierLesDroits(nette, avant, lecteur, contexte.utilisateurId)) return refusee(std::move(*r));
  if (auto r = refusDesAuteurs(nette, avant, contexte)) return refusee(std::move(*r));

  // Stored {a: 1, b: 2} with written {b: null} gives {a: 1, b: null}: a cleared column stays in
  // the row as null. A creation starts from the `id` alone.
  Ligne apres = avant ? *avant : Json{{"id", ecriture.id}};
  for (const auto& [colonne, valeur] : nette.donnees.items()) apres[colonne] = valeur;
  apres["id"] = ecriture.id;

  const auto regle = regles.find(ecriture.table);
  if (regle == regles.end()) return acceptee(nette.donnees, {}, creation);
  ReponseRegle reponse = regle->second(ArgumentsRegle{nette, avant, apres, lecteur, contexte});
  if (reponse.refus) return refusee(std::move(*reponse.refus));
  // Replacement columns stand in for the whole cleaned set and do not go through the checks again,
  // so a rule must return each column to be written, already valid.
  return acceptee(reponse.donnees ? std::move(*reponse.donnees) : nette.donnees, std::move(reponse.alertes), creation);
}

Json enJson(const Verdict& verdict) {
  // A verdict neither accepted nor given a refusal yields an empty `refus` object, so the empty
  // optional is not read.
  if (!verdict.accepte) return {{"accepte", false}, {"refus", verdict.refus ? enJson(*verdict.refus) : Json::object()}};
  Json alertes = Json::array();
  for (const Alerte& alerte : verdict.alertes) alertes.push_back({{"code", alerte.code}, {"message", alerte.message}});
  return {{"accepte", true}, {"donnees", verdict.donnees}, {"alertes", alertes}, {"creation", verdict.creation}};
}

Refus autreAbonne() { return refuse("autre_abonne", "Cette saisie n'appartient pas à votre société."); }

}  // namespace ambrelune::socle
