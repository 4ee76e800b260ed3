/*
 * Describes a pending entry by reading its writes through ficheDeLaSaisie, then filling one
 * Description with a title, a nature, details and links. In the sheet obtained, `vue` supplies the
 * texts shown, while `ecrites` and `creee` tell what this entry does, and so which nature it gets.
 * The three functions are independent of each other and keep nothing between calls; their result
 * is built from the two arguments alone.
 */
#include "marketeur/transporteurs/saisies_decrites_transporteurs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "marketeur/saisies_decrites.h"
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
using socle::leJour;
using socle::lignesEcrites;
using socle::nomLu;
using socle::ouiLu;
using socle::texteLu;
using socle::valeurDe;

}  // namespace

std::optional<Json> decrireFactureDeTransporteur(const Json& ecritures, const Json& lues) {
  const socle::Fiche facture = ficheDeLaSaisie(ecritures, lues);
  std::string nature = "Facture d'un transporteur";
  // The disagreement is tested before the check, so an entry that sets both dates reads "Désaccord
  // noté". On an existing invoice, a write that holds `desaccord_le` without setting it reads
  // "Facture corrigée", even if `controlee_le` is set in the same entry.
  if (ecritEtPose(facture, "desaccord_le") || (!facture.creee && facture.ecrites.contains("desaccord_le")))
    nature = ecritEtPose(facture, "desaccord_le") ? "Désaccord noté" : "Facture corrigée";
  else if (ecritEtPose(facture, "controlee_le"))
    nature = "Facture contrôlée";
  const Json ou = adresse("factureTransport", facture.id);
  return enJson(Description{
      "facture", socle::titreNumerote("Facture d'un transporteur · ", texteLu(facture.vue, "numero")), nature,
      socle::texte(joints({nomLu(lues, "transporteur"),
                           nombreDeBons(lignesDeLaFacture(ecritures, "lignes_facture_transporteur", facture.id, lues))},
                          ", ")),
      socle::texte(leJour("Datée du {jour}", texteLu(facture.vue, "datee_du"))),
      entierLu(facture.vue, "montant_annonce"), ou, ou, true});
}

std::optional<Json> decrireTransporteur(const Json& ecritures, const Json& lues) {
  const socle::Fiche transporteur = ficheDeLaSaisie(ecritures, lues);
  const std::string_view mode = texteLu(transporteur.vue, "mode_paiement");
  // A mode other than these two leaves the detail empty rather than showing the raw key.
  std::string detail = mode == "cheque" ? "Payé par chèque" : mode == "carburant" ? "Payé en carburant" : "";
  // These count the rows written in this entry, not the carrier's whole fleet. A count of zero
  // becomes an empty piece: two trucks and no driver give the payment mode and the trucks alone.
  const auto camions = static_cast<std::int64_t>(lignesEcrites(ecritures, "camions").size());
  const auto chauffeurs = static_cast<std::int64_t>(lignesEcrites(ecritures, "chauffeurs").size());
  detail = joints({detail, camions > 0 ? socle::pluriel(camions, "camion") : "",
                   chauffeurs > 0 ? socle::pluriel(chauffeurs, "chauffeur") : ""},
                  " · ");
  return enJson(Description{"camion", socle::texte("Transporteur · " + std::string(texteLu(transporteur.vue, "nom"))),
                            transporteur.creee ? "Nouveau transporteur" : std::string(FICHE_MODIFIEE),
                            socle::texte(detail), {}, std::nullopt, adresse("transporteurs"),
                            adresse("transporteurModifier", transporteur.id)});
}

std::optional<Json> decrireFlotte(const Json& ecritures, const Json& lues) {
  // The kind is read from the first write, so the list must hold at least one.
  const bool camion = texteLu(ecritures.at(0), "table") == "camions";
  const socle::Fiche fiche = ficheDeLaSaisie(ecritures, lues);
  const std::string transporteur(texteLu(fiche.vue, "transporteur_id"));
  if (transporteur.empty()) return std::nullopt;  // the company's own fleet: the haulier's to describe
  std::string nature = std::string(FICHE_MODIFIEE);
  // Read from `ecrites`, not from `vue`: a row that was already inactive and is edited for another
  // column stays "modified", and "Retiré de la fiche" appears when this very entry writes `actif`
  // as false. That test comes before `creee`, so a row created inactive also reads as removed.
  const Json& actif = valeurDe(fiche.ecrites, "actif");
  if (!actif.is_null() && !ouiLu(fiche.ecrites, "actif"))
    nature = "Retiré de la fiche";
  else if (fiche.creee)
    nature = camion ? "Nouveau camion" : "Nouveau chauffeur";
  // An empty name means the carrier was not found among the rows read; the last link then leads to
  // the list of carriers instead of the form of one.
  const std::string nom = nomLu(lues, "transporteur");
  return enJson(Description{
      camion ? "camion" : "personne",
      socle::texte((camion ? "Camion · " : "Chauffeur · ") +
                   std::string(texteLu(fiche.vue, camion ? "immatriculation" : "nom"))),
      nature, socle::texte(nom), {}, std::nullopt, adresse("transporteurs"),
      nom.empty() ? adresse("transporteurs") : adresse("transporteurModifier", transporteur)});
}

}  // namespace ambrelune::marketeur
