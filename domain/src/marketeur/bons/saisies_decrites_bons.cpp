/*
 * Turns a delivery-note write, with the rows read alongside it, into a description: a title, what
 * happened, the place and litres, the sommier and order, an amount and links. `decrireBon` takes
 * most of this from the view that `ficheDeLaSaisie` gives of the note, while `natureDuBon` looks
 * at the columns the write itself carries to name the event. Nothing is refused here: a missing
 * value leads to a default, a plainer text or an empty field.
 */
#include "marketeur/bons/saisies_decrites_bons.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "marketeur/bons/bons_vus.h"
#include "marketeur/bons/etapes_bon.h"
#include "marketeur/reglages/chiffres_des_reglages.h"
#include "marketeur/saisies_decrites.h"
#include "socle/argent.h"
#include "socle/formats.h"
#include "socle/phrases.h"
#include "socle/saisie_decrite.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::adresse;
using socle::Description;
using socle::ecritEtPose;
using socle::entierLu;
using socle::ficheDeLaSaisie;
using socle::joints;
using socle::nomLu;
using socle::renseigneLu;
using socle::stocke;
using socle::texteLu;
using socle::valeurDe;

// The first match wins, so a write gets a single name: cancellation, then steps, arrival, printing
// and creation.
std::string natureDuBon(const socle::Fiche& bon, const Json& lues) {
  if (ecritEtPose(bon, "annule_le")) return "Annulé";
  const Etape* derniere = nullptr;
  // The last matching step in ETAPES_BON is kept. A step written empty counts as unticked on an
  // existing note, but not on a new one, which had nothing to untick.
  for (const Etape& etape : ETAPES_BON)
    if (ecritEtPose(bon, etape.colonne) || (!bon.creee && bon.ecrites.contains(etape.colonne))) derniere = &etape;
  if (derniere)
    return std::string(ecritEtPose(bon, derniere->colonne) ? "Étape cochée\u00A0: " : "Étape décochée\u00A0: ") +
           std::string(derniere->aCocher);
  if (ecritEtPose(bon, "manquant_litres") || ecritEtPose(bon, "contre_plein_litres")) return "Arrivée à la station";
  if (ecritEtPose(bon, "imprime_le")) {
    const auto exemplaires = entierLu(reglagesLus(lues), "exemplaires_liasse").value_or(EXEMPLAIRES_PAR_DEFAUT);
    return "Imprimé, " + socle::pluriel(exemplaires, "exemplaire");
  }
  if (bon.creee) return "Numéro réservé, à imprimer";
  return "Modifié";
}

}  // namespace

std::optional<Json> decrireBon(const Json& ecritures, const Json& lues) {
  const socle::Fiche bon = ficheDeLaSaisie(ecritures, lues);
  socle::Phrase titre = socle::texte("Bon de livraison");
  if (entierLu(bon.vue, "annee") && entierLu(bon.vue, "numero")) {
    // The settings may be absent; an empty object then takes their place so the default prefix can
    // be put in.
    Json reglages = reglagesLus(lues).is_object() ? reglagesLus(lues) : Json::object();
    if (!renseigneLu(reglages, "prefixe_bons")) reglages["prefixe_bons"] = PREFIXE_DES_BONS_PAR_DEFAUT;
    titre = socle::titreNumerote("Bon de livraison · ", numeroComplet(bon.vue, reglages));
  }
  std::string_view lieu = texteLu(bon.vue, "station_nom");
  if (lieu.empty()) lieu = texteLu(bon.vue, "client_nom");
  std::string sommier;
  if (!renseigneLu(bon.vue, "sommier_id"))
    sommier = "Sommier à choisir";
  else if (const std::string code = nomLu(lues, "sommier"); !code.empty())
    sommier = "Sommier " + code;
  std::string commande;
  if (const auto numero = entierLu(valeurDe(lues, "commande"), "numero"))
    commande = "bon de commande n° " + std::to_string(*numero);
  std::optional<std::int64_t> montant;
  if (const auto l = entierLu(bon.vue, "quantite_litres"), prix = entierLu(bon.vue, "prix_vente"); l && prix)
    montant = socle::montantFrancsSur(*l, *prix);
  const bool imprime = renseigneLu(bon.vue, "imprime_le");
  Json vers;
  Json corriger;
  // A stored note links to completion until printed, then to its printed page until
  // `edite_signe_le` is filled, then to the note itself. Otherwise `vers` stays null and only the
  // new-note form is offered, for the order when its id is known.
  if (stocke(lues)) {
    if (!imprime)
      vers = adresse("bonCompleter", bon.id);
    else if (renseigneLu(bon.vue, "edite_signe_le"))
      vers = adresse("bon", bon.id);
    else
      vers = adresse("bonImprime", bon.id);
    corriger = imprime ? adresse("bon", bon.id) : adresse("bonCompleter", bon.id);
  } else {
    const std::string_view commandeId = texteLu(bon.vue, "bon_commande_id");
    corriger = commandeId.empty() ? adresse("bonNouveau") : adresse("bonNouveauPour", std::string(commandeId));
  }
  return enJson(Description{"bon-livraison", titre, natureDuBon(bon, lues),
                            socle::texte(joints({std::string(lieu), litresDuProduit(bon.vue, lues)}, ", ")),
                            socle::texte(joints({sommier, commande}, " · ")), montant, vers, corriger});
}

}  // namespace ambrelune::marketeur
