/*
 * Turns the writes of a purchase order entry, with the rows read around it, into a description to
 * display: a title, what was done, two lines of detail and two addresses. The writes and rows are
 * first merged into one record, from which the number, the cancellation and the creation are read.
 */
#include "marketeur/commandes/saisies_decrites_commandes.h"

#include <optional>
#include <string>
#include <string_view>

#include "marketeur/saisies_decrites.h"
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
using socle::stocke;

}  // namespace

std::optional<Json> decrireCommande(const Json& ecritures, const Json& lues) {
  const socle::Fiche commande = ficheDeLaSaisie(ecritures, lues);
  socle::Phrase titre = socle::texte("Bon de commande");
  if (const auto numero = entierLu(commande.vue, "numero")) {
    titre = socle::texte("Bon de commande n°\u00A0");
    titre.push_back(socle::numero(std::to_string(*numero)));
  }
  std::string nature = "Modifié";
  // Cancellation is tested before creation, so an entry that both creates and cancels an order is
  // shown as cancelled.
  if (ecritEtPose(commande, "annule_le"))
    nature = "Annulé";
  else if (commande.creee)
    nature = "Nouveau bon de commande";
  // Decides both addresses: a stored order can be opened and modified, while one that isn't stored
  // has no page to open and leads back to the form for a new order.
  const bool surLAppareil = stocke(lues);
  return enJson(Description{
      "bon-commande", titre, nature,
      socle::texte(joints({nomLu(lues, "client"), litresDuProduit(commande.vue, lues)}, ", ")),
      socle::texte(joints({nomLu(lues, "destination"), nomLu(lues, "transporteur")}, " · ")), std::nullopt,
      surLAppareil ? adresse("commande", commande.id) : Json(),
      surLAppareil ? adresse("commandeModifier", commande.id) : adresse("commandeNouvelle")});
}

}  // namespace ambrelune::marketeur
