/*
 * Decides whether a write is refused for lack of rights, in two steps: first the zones of its
 * table, then the gesture its operation and columns call for. The person's id leads to the account
 * row, the account to its profile row, and the profile to the rights that both steps read. Rows
 * come through the `Lecteur` and nothing is kept between calls. An empty result means no refusal,
 * also when no rights could be found.
 */
#include "socle/verification_des_droits.h"

#include <algorithm>

#include "socle/changements.h"
#include "socle/valeurs.h"

namespace ambrelune::socle {

namespace {

constexpr const char* VOYEZ_LES_COMPTES = "Voyez avec la personne qui gère les comptes de votre société.";
constexpr const char* HORS_DES_DROITS = "Votre profil ne permet pas cette saisie.";

// By gesture, in the order of GESTES.
constexpr std::array<const char*, 4> MESSAGES_DES_GESTES = {
    "Votre profil ne permet pas d'imprimer les bons de livraison.",
    "Votre profil ne permet pas d'annuler un règlement, une charge, une facture ou un paiement.",
    "Votre profil ne permet pas de supprimer ou de désactiver une fiche.",
    "Votre profil ne permet pas de gérer les comptes et les profils.",
};

template <std::size_t N>
bool parmi(const std::array<std::string_view, N>& tables, std::string_view table) {
  return std::find(tables.begin(), tables.end(), table) != tables.end();
}

// A column written as null counts as written; one left out of the write does not.
bool ecrite(const Ecriture& ecriture, const char* colonne) {
  return ecriture.donnees.is_object() && ecriture.donnees.contains(colonne);
}

const Json& avantDe(const std::optional<Ligne>& avant, const char* colonne) {
  static const Json nul;
  return avant ? valeurDe(*avant, colonne) : nul;
}

// Written with a value other than the row's (absent before counts as null).
bool change(const Ecriture& ecriture, const std::optional<Ligne>& avant, const char* colonne) {
  // The presence test goes first because `[]` on a const object needs a key that exists.
  return ecrite(ecriture, colonne) && !memeValeur(ecriture.donnees[colonne], avantDe(avant, colonne));
}

}  // namespace

std::optional<Geste> gesteDeLEcriture(const Ecriture& ecriture, const std::optional<Ligne>& avant) {
  if (ecriture.table == "profils") return Geste::comptes;
  // A deletion is settled here, before any column is looked at.
  if (ecriture.operation == operation::DELETE) {
    if (ecriture.table == "bons_livraison") return std::nullopt;
    return Geste::fiches;
  }
  // `actif` is compared exactly: 1 and true differ.
  if (parmi(FICHES, ecriture.table) && avant && ecrite(ecriture, "actif") &&
      ecriture.donnees["actif"] != valeurDe(*avant, "actif")) {
    return Geste::fiches;
  }
  if (parmi(ANNULATIONS, ecriture.table) && avant && change(ecriture, avant, "annule_le")) return Geste::annuler;
  // No earlier row is required here, unlike the two tests above: a note created with `imprime_le`
  // already set needs the gesture too.
  if (ecriture.table == "bons_livraison" &&
      (change(ecriture, avant, "imprime_le") || change(ecriture, avant, "reimprime_le"))) {
    return Geste::imprimer_bons;
  }
  return std::nullopt;
}

Refus refusDuGeste(Geste geste) {
  // The gesture's numeric value is the index, so a new gesture needs its sentence at the same
  // rank.
  return Refus{"geste_hors_des_droits", MESSAGES_DES_GESTES[static_cast<std::size_t>(geste)], VOYEZ_LES_COMPTES,
               std::nullopt};
}

std::optional<DroitsDeLUtilisateur> droitsDeLUtilisateur(const Lecteur& lecteur,
                                                         const std::optional<std::string>& utilisateurId) {
  if (!utilisateurId) return std::nullopt;
  const std::optional<Ligne> utilisateur = lecteur.ligne("utilisateurs", *utilisateurId);
  if (!utilisateur) return std::nullopt;
  const Json& profilId = valeurDe(*utilisateur, "profil_id");
  if (!profilId.is_string() || !estRenseigne(profilId)) return std::nullopt;
  std::optional<Ligne> profil = lecteur.ligne("profils", profilId.get_ref<const std::string&>());
  if (!profil) return std::nullopt;
  // Braces evaluate from left to right: the rights are worked out before the row is moved away.
  return DroitsDeLUtilisateur{droitsDuProfil(*profil), std::move(*profil)};
}

std::optional<Refus> verifierLesDroits(const Ecriture& ecriture, const std::optional<Ligne>& avant,
                                       const Lecteur& lecteur, const std::optional<std::string>& utilisateurId) {
  const auto utilisateur = droitsDeLUtilisateur(lecteur, utilisateurId);
  if (!utilisateur) return std::nullopt;
  const DroitsDuProfil& droits = utilisateur->droits;
  // One zone at `saisie` is enough, whatever the others hold. A table without an entry skips this
  // step but still goes through the gesture check.
  if (const auto zones = ZONES_DES_TABLES.find(ecriture.table); zones != ZONES_DES_TABLES.end()) {
    const bool enSaisie = std::any_of(zones->second.begin(), zones->second.end(),
                                      [&](std::string_view zone) { return niveauDe(droits, zone) == Niveau::saisie; });
    if (!enSaisie) return Refus{"hors_des_droits", HORS_DES_DROITS, VOYEZ_LES_COMPTES, std::nullopt};
  }
  const auto geste = gesteDeLEcriture(ecriture, avant);
  if (geste && !aLeGeste(droits, *geste)) {
    return refusDuGeste(*geste);
  }
  return std::nullopt;
}

}  // namespace ambrelune::socle
