/*
 * Checks a client record before it is saved and answers the first reason to refuse it, or no
 * alert. The form's own problems come first, without reading any table. The checks that read other
 * rows follow: the linked transporter, the name among the subscriber's clients and, when the
 * record already existed, the columns that may no longer change. The form's problems can also be
 * asked for alone, as a full list.
 */
#include "marketeur/clients/clients.h"

#include <algorithm>

#include "marketeur/commandes/commandes.h"
#include "socle/lire_ligne.h"
#include "socle/changements.h"
#include "socle/formats.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::ArgumentsRegle;
using socle::Refus;
using socle::ReponseRegle;
using socle::refusDeLaRegle;
using socle::refusSur;
using socle::valeurDe;

constexpr std::string_view NOM_MANQUANT = "Donnez le nom de la station ou de l'entreprise.";
constexpr std::string_view GENRE_INVALIDE = "Choisissez une station-service ou un industriel.";
constexpr std::string_view PLAFOND_INVALIDE =
    "Le plafond de crédit s'écrit en francs, plus grand que zéro ; laissez-le vide s'il n'y en a pas.";
constexpr std::string_view TRANSPORTEUR_ABSENT = "La fiche du transporteur n'est pas arrivée au serveur.";
constexpr std::string_view TRANSPORTEUR_ABSENT_A_FAIRE =
    "Elle a été refusée elle aussi : corrigez-la d'abord, puis ce client.";
// The {nom} marker must stay in this text: regleClient replaces its five characters, and
// std::string::replace throws when the marker is not found.
constexpr std::string_view TRANSPORTEUR_DEJA_RELIE = "Ce transporteur est déjà relié au client {nom}.";
constexpr std::string_view NOM_DEJA_PRIS = "Un client porte déjà ce nom.";
constexpr std::string_view NOM_DEJA_PRIS_A_FAIRE = "Ouvrez sa fiche, ou ajoutez ce qui les distingue.";
constexpr std::string_view CREE_LE_FIGE = "La date de création d'une fiche ne change pas.";
constexpr std::string_view GENRE_FIGE = "Ce client a déjà des bons de livraison : son type ne change plus.";
constexpr std::string_view COMMANDE_A_SERVIR =
    "Ce client a encore un bon de commande à servir : terminez-le ou annulez-le avant de désactiver sa fiche.";

// The number 0 and the boolean false are different JSON values that do not compare equal, so both
// are tested. Null is neither, so a missing `actif` counts as active.
bool estNon(const Json& valeur) { return valeur == 0 || valeur == false; }

bool aUneCommandeAServir(const socle::Lecteur& lecteur, std::string_view clientId) {
  for (const Json& commande : lecteur.lignes("bons_commande", "client_id", Json(std::string(clientId)))) {
    // The state comes from the order together with its delivery notes, hence a second read per
    // order; the search stops at the first order still to serve, wholly or in part.
    const Json bons = lecteur.lignes("bons_livraison", "bon_commande_id", valeurDe(commande, "id"));
    const EtatCommande etat = etatCommande(commande, bons);
    if (etat == EtatCommande::a_traiter || etat == EtatCommande::en_partie_servie) return true;
  }
  return false;
}

}  // namespace

std::vector<Refus> problemesDeLaFiche(const Json& saisie) {
  std::vector<Refus> problemes;
  if (texteRogneDe(saisie, "nom").empty()) problemes.push_back(refusSur("nom_manquant", std::string(NOM_MANQUANT), "nom"));
  const std::string_view genre = texteDe(saisie, "genre");
  if (std::find(GENRES_CLIENT.begin(), GENRES_CLIENT.end(), genre) == GENRES_CLIENT.end()) {
    problemes.push_back(refusSur("genre_invalide", std::string(GENRE_INVALIDE), "genre"));
  }
  if (const std::string telephone = texteRogneDe(saisie, "telephone");
      !telephone.empty() && !socle::telephoneDepuisTexte(telephone)) {
    problemes.push_back(refusSur("telephone_invalide", std::string(socle::TELEPHONE_ILLISIBLE), "telephone"));
  }
  // Null means no ceiling and passes; 0, a negative number or a value that gives no integer is
  // refused.
  if (const Json& plafond = valeurDe(saisie, "plafond_credit"); !plafond.is_null()) {
    const auto francs = socle::entierSur(plafond);
    if (!francs || *francs <= 0) {
      problemes.push_back(refusSur("plafond_invalide", std::string(PLAFOND_INVALIDE), "plafond_credit"));
    }
  }
  return problemes;
}

ReponseRegle regleClient(const ArgumentsRegle& a) {
  Json saisie = Json::object();
  for (const char* colonne : {"nom", "genre", "telephone", "plafond_credit"}) saisie[colonne] = valeurDe(a.apres, colonne);
  // Only the first problem is answered, in field order: an empty name with a ceiling of 0 gives
  // `nom_manquant` alone.
  if (auto problemes = problemesDeLaFiche(saisie); !problemes.empty()) return refusDeLaRegle(std::move(problemes.front()));

  if (renseigne(a.apres, "transporteur_id")) {
    const Json& transporteur = valeurDe(a.apres, "transporteur_id");
    if (!a.lecteur.ligne("transporteurs", texteDe(a.apres, "transporteur_id"))) {
      return refusDeLaRegle(
          refusSur("reference_absente", std::string(TRANSPORTEUR_ABSENT), "transporteur_id", TRANSPORTEUR_ABSENT_A_FAIRE));
    }
    for (const Json& autre : a.lecteur.lignes("clients", "transporteur_id", transporteur)) {
      // Saving a client again with the transporter it already has must not count as a conflict
      // with itself.
      if (texteDe(autre, "id") == a.ecriture.id) continue;
      std::string message(TRANSPORTEUR_DEJA_RELIE);
      message.replace(message.find("{nom}"), 5, texteDe(autre, "nom"));
      return refusDeLaRegle(refusSur("transporteur_deja_relie", std::move(message), "transporteur_id"));
    }
  }
  const std::string nom = texteRogneDe(a.apres, "nom");
  for (const Json& autre : a.lecteur.lignes("clients", "abonne_id", Json(a.contexte.abonneId))) {
    // The row being saved is skipped, or a client could not keep its own name.
    if (texteDe(autre, "id") != a.ecriture.id && texteRogneDe(autre, "nom") == nom) {
      return refusDeLaRegle(refusSur("nom_deja_pris", std::string(NOM_DEJA_PRIS), "nom", NOM_DEJA_PRIS_A_FAIRE));
    }
  }
  // A new record has no earlier row to compare with, so these checks apply to updates only.
  if (a.avant) {
    const auto change = [&](std::string_view colonne) {
      return !socle::memeValeur(valeurDe(*a.avant, colonne), valeurDe(a.apres, colonne));
    };
    if (change("cree_le")) return refusDeLaRegle(refusSur("cree_le_fige", std::string(CREE_LE_FIGE), std::nullopt));
    if (change("genre") && !a.lecteur.lignes("bons_livraison", "client_id", Json(a.ecriture.id)).empty()) {
      return refusDeLaRegle(refusSur("genre_fige", std::string(GENRE_FIGE), "genre"));
    }
    // Only the passage from active to inactive is checked: a record already inactive can be saved
    // again whatever its orders.
    if (!estNon(valeurDe(*a.avant, "actif")) && estNon(valeurDe(a.apres, "actif")) &&
        aUneCommandeAServir(a.lecteur, a.ecriture.id)) {
      return refusDeLaRegle(refusSur("commande_a_servir", std::string(COMMANDE_A_SERVIR), "actif"));
    }
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::marketeur
