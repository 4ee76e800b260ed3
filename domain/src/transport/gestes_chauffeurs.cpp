/*
 * Turns a driver form or a settlement choice into an ordered list of writes; nothing is stored
 * here, the lot is only returned. Creation and change both pass through colonnesDeLaSaisie, so an
 * entry is normalised the same way in either, and both use camionNomme to keep the truck's side of
 * the driver-truck link in step with the driver's. The settlement takes its figures from
 * reglementDuDecompte and puts its head row before the lines that carry its id.
 */
#include "transport/gestes_chauffeurs.h"

#include "marketeur/lot.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"
#include "transport/decompte_chauffeur.h"
#include "transport/outils_des_regles.h"

namespace ambrelune::transport {

namespace {

using marketeur::ecriture;
using socle::Ecriture;
using socle::valeurDe;
using socle::operation::PATCH;
using socle::operation::PUT;

// A choice left blank in the form arrives as "" and becomes null; other values, null included,
// pass through as they are.
Json nulSiVide(const Json& valeur) { return valeur.is_string() && valeur.get_ref<const std::string&>().empty() ? Json() : valeur; }

// The entry's columns: the name and licence trimmed, the phone as its nine digits when it reads (else as
// typed, trimmed: the rule refuses it), the salary only for a salaried driver.
Json colonnesDeLaSaisie(const Json& saisie) {
  const std::string telephone = texteRogne(saisie, "telephone");
  // Settled before the columns because the salary depends on it: with "prime", "" or null the
  // salary is written as null even if the form still holds an amount, so leaving the salaried mode
  // clears the old figure.
  const Json mode = nulSiVide(valeurDe(saisie, "mode_paie"));
  return {{"nom", texteRogne(saisie, "nom")},
          {"telephone", socle::telephoneDepuisTexte(telephone).value_or(telephone)},
          {"camion_habituel_id", nulSiVide(valeurDe(saisie, "camion_habituel_id"))},
          {"permis", texteRogne(saisie, "permis")},
          {"permis_categorie", valeurDe(saisie, "permis_categorie")},
          {"permis_valable_jusquau", nulSiVide(valeurDe(saisie, "permis_valable_jusquau"))},
          {"mode_paie", mode},
          {"salaire_mensuel", mode == "salaire" ? valeurDe(saisie, "salaire_mensuel") : Json()}};
}

// Writes the truck's side of the link alone; a null `chauffeurId` clears it.
Ecriture camionNomme(std::string_view camionId, const Json& chauffeurId) {
  return ecriture("camions", PATCH, camionId, {{"chauffeur_habituel_id", chauffeurId}});
}

}  // namespace

std::vector<Ecriture> lotCreerChauffeur(const Json& saisie, const socle::ContexteEcriture& contexte,
                                        std::string_view id) {
  Json donnees = {{"abonne_id", contexte.abonneId}, {"transporteur_id", nullptr}};
  donnees.update(colonnesDeLaSaisie(saisie));
  // These columns are set at creation only; lotModifierChauffeur leaves them out, so a change
  // keeps their stored values.
  donnees.update({{"permis_delivre_le", nullptr}, {"actif", 1}, {"cree_le", contexte.maintenant}});
  std::vector<Ecriture> lot{ecriture("chauffeurs", PUT, id, donnees)};
  // nulSiVide has already turned a blank choice into null, so a string here is a real truck id.
  if (donnees["camion_habituel_id"].is_string()) {
    lot.push_back(camionNomme(donnees["camion_habituel_id"].get<std::string>(), id));
  }
  return lot;
}

std::vector<Ecriture> lotModifierChauffeur(std::string_view id, const Json& saisie, const Json& camionAvant) {
  const Json donnees = colonnesDeLaSaisie(saisie);
  std::vector<Ecriture> lot{ecriture("chauffeurs", PATCH, id, donnees)};
  const Json& nouveau = donnees["camion_habituel_id"];
  const Json avant = camionAvant.is_object() ? valeurDe(camionAvant, "id") : Json();
  // Covers the same truck kept and also no truck before or after, since null equals null: the
  // driver's PATCH then goes alone.
  if (nouveau == avant) return lot;
  // Example: D1 moves from T1 to T2. If T1 names D1, T1 is cleared and T2 then names D1; if T1
  // already names D2, clearing it would wipe D2's link, so only T2 is written.
  if (avant.is_string() && marketeur::texteDe(camionAvant, "chauffeur_habituel_id") == id) {
    lot.push_back(camionNomme(avant.get<std::string>(), nullptr));
  }
  if (nouveau.is_string()) lot.push_back(camionNomme(nouveau.get<std::string>(), id));
  return lot;
}

std::vector<Ecriture> lotReglerLeDecompte(std::string_view chauffeurId, const Json& decompte, const Json& choix,
                                          std::string_view jour, const socle::ContexteEcriture& contexte,
                                          const std::vector<std::string>& ids) {
  // Tested before any id is taken, so `ids` may be empty when there is nothing to settle.
  const Json reglement = reglementDuDecompte(decompte, choix);
  if (reglement.is_null()) return {};
  marketeur::IdsNouveaux nouveaux(ids, "lotReglerLeDecompte");
  // Taken first because each line refers to it: a settlement of three trips uses four ids.
  const std::string reglementId = nouveaux.suivant();
  // Null when the settlement pays no salary; the month and the amount are then both written as
  // null, without reading inside the null value.
  const Json& salaire = reglement["salaire"];
  std::vector<Ecriture> lot{ecriture("reglements_chauffeur", PUT, reglementId,
                                     {{"abonne_id", contexte.abonneId},
                                      {"chauffeur_id", chauffeurId},
                                      {"date_reglement", jour},
                                      {"salaire_mois", salaire.is_null() ? Json() : salaire["mois"]},
                                      {"salaire_montant", salaire.is_null() ? Json() : salaire["montant"]},
                                      {"verse", reglement["verse"]},
                                      {"solde_reporte", reglement["solde_reporte"]},
                                      {"cree_le", contexte.maintenant}})};
  for (const Json& ligne : reglement["lignes"]) {
    lot.push_back(ecriture("lignes_reglement_chauffeur", PUT, nouveaux.suivant(),
                           {{"abonne_id", contexte.abonneId},
                            {"reglement_id", reglementId},
                            {"voyage_id", ligne["voyage_id"]},
                            {"du", ligne["du"]},
                            {"frais_reels", ligne["frais_reels"]},
                            {"retenu", ligne["retenu"]},
                            {"retenu_litres", ligne["retenu_litres"]},
                            {"cree_le", contexte.maintenant}}));
  }
  return lot;
}

}  // namespace ambrelune::transport
