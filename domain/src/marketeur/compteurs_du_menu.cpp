/*
 * Turns rows already read as JSON into the menu's counters, a number with the hover title that
 * goes with it. Each rule settles which rows deserve attention, then hands its total to
 * `compteur`, which chooses between singular and plural wording. The rows, the day and the day
 * limits all come in as arguments, and no count is kept between calls.
 */
#include "marketeur/compteurs_du_menu.h"

#include <algorithm>
#include <set>
#include <string>

#include "marketeur/alertes_marketeur.h"
#include "marketeur/commandes/commandes.h"
#include "marketeur/bons/etat_bon.h"
#include "marketeur/argent/factures_recues.h"
#include "socle/lire_ligne.h"
#include "marketeur/argent/paiements_factures.h"
#include "socle/argent.h"
#include "socle/formats.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

Compteur compteur(std::int64_t valeur, const TitreDuCompteur& titre) {
  // Zero and below also take the singular text, so a count of 0 still carries a title beginning
  // with "1"; `valeur` keeps the real number.
  if (valeur <= 1) return {valeur, std::string(titre.singulier)};
  std::string texte(titre.pluriel);
  // A plural title must contain "{n}": without it `find` yields `npos` and `replace` throws
  // `std::out_of_range`.
  texte.replace(texte.find("{n}"), 3, socle::formaterEntier(valeur));
  return {valeur, std::move(texte)};
}

Compteur commandesAServir(const Json& etats) {
  const auto aServir = std::count_if(etats.begin(), etats.end(), [](const Json& etat) {
    // An entry that is not text becomes an empty key and is not counted, instead of making
    // `get_ref` throw.
    const std::string_view cle = etat.is_string() ? std::string_view(etat.get_ref<const std::string&>()) : "";
    return cle == cleDe(EtatCommande::a_traiter) || cle == cleDe(EtatCommande::en_partie_servie);
  });
  return compteur(aServir, COMMANDES_A_SERVIR);
}

Compteur bonsAFaireAvancer(const Json& bons, std::string_view aujourdhui, std::int64_t seuil) {
  const auto aFaireAvancer = std::count_if(bons.begin(), bons.end(), [&](const Json& bon) {
    switch (etatBon(bon)) {
      case EtatBon::en_preparation:
      case EtatBon::imprime_a_signer:
      case EtatBon::en_circuit:
        return true;
      // Waiting for the slip is normal at first, so this state counts only once `retourEnRetard`
      // says the wait is too long.
      case EtatBon::retour_attendu:
        return retourEnRetard(bon, aujourdhui, seuil);
      default:
        return false;
    }
  });
  return compteur(aFaireAvancer, BONS_A_FAIRE_AVANCER);
}

Compteur dossiersASuivre(std::int64_t nombre) { return compteur(nombre, DOSSIERS_A_SUIVRE); }

Compteur facturesAControler(const Json& factures, const Json& lignes, const Json& bons) {
  std::set<std::string_view, std::less<>> sansRetour;
  for (const Json& bon : bons) {
    if (socle::estEnCours(bon) && !renseigne(bon, "retour_recu_le")) sansRetour.insert(texteDe(bon, "id"));
  }
  std::set<std::string_view, std::less<>> bloquees;
  for (const Json& ligne : lignes) {
    // One note without its slip is enough to block: an invoice with two notes, one returned and
    // one not, lands in `bloquees`.
    if (sansRetour.contains(texteDe(ligne, "bon_livraison_id"))) bloquees.insert(texteDe(ligne, "facture_id"));
  }
  const auto aControler = std::count_if(factures.begin(), factures.end(), [&](const Json& facture) {
    return !renseigne(facture, "controlee_le") && !renseigne(facture, "desaccord_le") &&
           !bloquees.contains(texteDe(facture, "id"));
  });
  return compteur(aControler, FACTURES_A_CONTROLER);
}

Compteur facturesEnRetard(const Json& factures, std::string_view aujourdhui, std::int64_t rappelJours) {
  const auto enRetard = std::count_if(factures.begin(), factures.end(), [&](const Json& facture) {
    // An overpayment is held at zero: 700 paid on 500 leaves 0, not -200.
    const std::int64_t reste =
        std::max<std::int64_t>(0, entierDe(facture, "montant") - payeSurLaFacture(socle::valeurDe(facture, "paiements")));
    return etatFactureRecue(texteDe(facture, "datee_du"), entierDe(facture, "delai_jours"), reste, aujourdhui,
                            rappelJours) == EtatFactureRecue::en_retard;
  });
  return compteur(enRetard, FACTURES_EN_RETARD);
}

Compteur sommiersEnAlerte(const Json& alertes) {
  const auto enAlerte = std::count_if(alertes.begin(), alertes.end(), [](const Json& alerte) {
    const std::string_view nature = texteDe(alerte, "nature");
    return nature == cleDe(NatureAlerte::ecart_sommier) || nature == cleDe(NatureAlerte::sommier_bas);
  });
  return compteur(enAlerte, SOMMIERS_EN_ALERTE);
}

}  // namespace ambrelune::marketeur
