/*
 * Guards the marketer records the haulier types in and prepares them for display. The rule runs
 * its tests in a fixed order and stops at the first refusal, which carries a code, a French
 * sentence and the field concerned; a record that passes them all is answered without alert. The
 * shortage price estimate works on a copy of the rows, so the stored price stays as it was typed.
 */
#include "transport/marketeurs_clients.h"

#include <algorithm>

#include "socle/valeurs.h"
#include "transport/outils_des_regles.h"

namespace ambrelune::transport {

namespace {

constexpr std::string_view FICHE_DE_LA_SOCIETE = "Le marketeur de la société elle-même se crée d'office.";
constexpr std::string_view NOM_ABSENT = "Écrivez le nom du marketeur.";
constexpr std::string_view MARKETEUR_DEJA_CONNU = "Ce marketeur est déjà dans votre liste.";
constexpr std::string_view MODE_PAIEMENT_INVALIDE = "Le marketeur paie par chèque ou en carburant.";
constexpr std::string_view CONTRE_PLEIN_INVALIDE =
    "Le prix du litre de contre-plein est un montant en francs, positif.";
constexpr std::string_view DEPOT_INTROUVABLE = "Ce dépôt est inconnu.";

}  // namespace

std::string_view libelleModePaiement(std::string_view mode) {
  return mode == "carburant" ? "En carburant" : "Par chèque";
}

Json avecLeContrePleinEstime(const Json& marketeurs, const Json& prixDuReseau) {
  Json estimes = marketeurs;
  if (prixDuReseau.is_null()) return estimes;
  for (Json& marketeur : estimes) {
    // Only a null price is replaced: a recorded 0 is a price of its own and stays.
    if (socle::valeurDe(marketeur, "prix_contre_plein").is_null()) marketeur["prix_contre_plein"] = prixDuReseau;
  }
  return estimes;
}

std::string_view phraseModePaiement(std::string_view mode) {
  return mode == "carburant" ? "Paie en carburant" : "Paie par chèque";
}

socle::ReponseRegle regleMarketeurClient(const socle::ArgumentsRegle& a) {
  // Without a previous row, as on creation, `propre` counts as false, so a new record that sets it
  // is refused; on a change, before and after must agree in both directions.
  if (oui(a.apres, "propre") != (a.avant && oui(*a.avant, "propre"))) {
    return refus("fiche_de_la_societe", FICHE_DE_LA_SOCIETE, "propre");
  }
  const std::string nom = texteRogne(a.apres, "nom");
  if (nom.empty()) return refus("nom_absent", NOM_ABSENT, "nom");
  // The lookup can also find the record being saved, under its own name, hence the comparison of
  // ids before refusing.
  for (const socle::Ligne& autre : a.lecteur.lignesDeCle("marketeurs_clients", "nom", socle::Cle::lettres, nom)) {
    if (socle::valeurDe(autre, "id") != socle::valeurDe(a.apres, "id")) {
      return refus("marketeur_deja_connu", MARKETEUR_DEJA_CONNU, "nom");
    }
  }
  const std::string mode = texteRogne(a.apres, "mode_paiement");
  if (std::find(MODES_PAIEMENT_MARKETEUR.begin(), MODES_PAIEMENT_MARKETEUR.end(), mode) ==
      MODES_PAIEMENT_MARKETEUR.end()) {
    return refus("mode_paiement_invalide", MODE_PAIEMENT_INVALIDE, "mode_paiement");
  }
  // The price is optional: only one that was given is checked.
  if (renseigne(a.apres, "prix_contre_plein") && !entierEntre(a.apres, "prix_contre_plein", 0)) {
    return refus("contre_plein_invalide", CONTRE_PLEIN_INVALIDE, "prix_contre_plein");
  }
  if (renseigne(a.apres, "depot_id") && !a.lecteur.ligne("depots", texteRogne(a.apres, "depot_id"))) {
    return refus("depot_introuvable", DEPOT_INTROUVABLE, "depot_id");
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::transport
