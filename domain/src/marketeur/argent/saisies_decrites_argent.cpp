/*
 * Turns one entry, given as its writes (`ecritures`) and the rows read around it (`lues`), into a
 * description: a title, what was done, details, an amount and addresses to open or correct it. The
 * functions first build a record from these two sources. They take displayed values from its
 * `vue`, and look at `ecrites` or `creee` when they must tell what this entry did from what was
 * already there. Names of clients, carriers and bringers come from `lues`, as the writes hold
 * their ids. Each function ends in `enJson(Description{...})`, whose fields are filled by
 * position, so their order matters.
 */
#include "marketeur/argent/saisies_decrites_argent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "marketeur/argent/apporteurs.h"
#include "marketeur/argent/charges.h"
#include "marketeur/argent/factures_clients.h"
#include "marketeur/argent/factures_recues.h"
#include "marketeur/argent/paiements_factures.h"
#include "marketeur/argent/reglements_clients.h"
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
using socle::ficheDe;
using socle::ficheDeLaSaisie;
using socle::joints;
using socle::leJour;
using socle::lignesEcrites;
using socle::nomLu;
using socle::ouiLu;
using socle::renseigneLu;
using socle::texteLu;
using socle::valeurDe;

// Looks the code up as a key in a table of labels. Callers that need a word in any case test for
// an empty label and supply a general one.
std::string libelleDuCode(const Json& libelles, std::string_view cle) { return std::string(texteLu(libelles, cle)); }

// The prefix of a number: the first settings row's, "BL" without one.
std::string prefixeDesFactures(const Json& lues) {
  // A prefix present but empty is treated like a missing one.
  const std::string_view prefixe = texteLu(reglagesLus(lues), "prefixe_bons");
  return std::string(prefixe.empty() ? PREFIXE_DES_BONS_PAR_DEFAUT : prefixe);
}

std::string numeroDeFactureClient(const Json& facture, const Json& lues) {
  return formaterNumeroFacture(prefixeDesFactures(lues), entierLu(facture, "annee"), entierLu(facture, "numero"));
}

// The first matching test wins, so the order is the rule: a cancellation hides the cashing, which
// hides the refund, which hides the credit sale.
std::string natureDuReglement(const socle::Fiche& reglement) {
  if (ecritEtPose(reglement, "annule_le")) return "Règlement annulé";
  // Only a change to an existing payment that writes `encaisse_le` counts as a cashing step: with
  // a value the cheque is cashed, without one it goes back to waiting. A payment created already
  // cashed keeps an ordinary wording.
  if (!reglement.creee && reglement.ecrites.contains("encaisse_le"))
    return ecritEtPose(reglement, "encaisse_le") ? "Chèque encaissé" : "Chèque remis à encaisser";
  if (texteLu(reglement.vue, "sens") == "rendu") return "Rendu au client";
  if (texteLu(reglement.vue, "genre") == "credit") return "Vente à crédit accordée";
  return "Règlement d'un client";
}

}  // namespace

std::optional<Json> decrireReglement(const Json& ecritures, const Json& lues) {
  const socle::Fiche reglement = ficheDeLaSaisie(ecritures, lues);
  const std::string_view genre = texteLu(reglement.vue, "genre");
  socle::Phrase titre = socle::texte(libelleDuCode(libellesGenreReglement(), genre));
  // A cheque with a number is titled by that number. One without keeps the label of its kind, and
  // a kind without a label falls back to the general word.
  if (genre == "cheque" && renseigneLu(reglement.vue, "cheque_numero")) {
    titre = socle::texte("Chèque n°\u00A0");
    titre.push_back(socle::numero(std::string(texteLu(reglement.vue, "cheque_numero"))));
  } else if (titre.empty()) {
    titre = socle::texte("Règlement");
  }
  const Json& facture = valeurDe(lues, "facture");
  const std::string factureId(texteLu(reglement.vue, "facture_id"));
  std::string detail = nomLu(lues, "client");
  // The invoice takes precedence over the order: when the payment names an invoice, the order
  // number is not shown even if it was read.
  if (!factureId.empty())
    detail = joints({detail, "facture " + numeroDeFactureClient(facture, lues)}, ", ");
  else if (const auto numero = entierLu(valeurDe(lues, "commande"), "numero"))
    detail = joints({detail, "bon de commande n°\u00A0" + std::to_string(*numero)}, ", ");
  const std::string sousDetail =
      joints({std::string(texteLu(reglement.vue, "banque")), ouiLu(reglement.vue, "certifie") ? "certifié" : "",
              leJour("échéance le {jour}", texteLu(reglement.vue, "echeance_le")),
              renseigneLu(reglement.vue, "encaisse_le") ? "marqué encaissé" : ""},
             " · ");
  const bool rendu = texteLu(reglement.vue, "sens") == "rendu";
  const Json client = adresse("client", std::string(texteLu(reglement.vue, "client_id")));
  Json vers = adresse("reglements");
  // The address follows what the payment is tied to: its invoice first, then the client for a
  // refund, otherwise the list of payments. Correction ignores the invoice: a refund is corrected
  // from the client, the rest from the list.
  if (!factureId.empty())
    vers = adresse("factureClient", factureId);
  else if (rendu)
    vers = client;
  return enJson(Description{"reglement", titre, natureDuReglement(reglement), socle::texte(detail),
                            socle::texte(sousDetail), entierLu(reglement.vue, "montant"), vers,
                            rendu ? client : adresse("reglements")});
}

std::optional<Json> decrireFactureClient(const Json& ecritures, const Json& lues) {
  const Json& premiere = ecritures.at(0);
  // The first write alone decides how the invoice is found, since an entry can begin with a line
  // of the invoice or with the invoice itself.
  const bool parSaLigne = texteLu(premiere, "table") == "lignes_facture_client";
  std::string id(texteLu(premiere, "id"));
  if (parSaLigne) {
    const auto factures = lignesEcrites(ecritures, "factures_clients");
    // When a line comes first, the invoice's id is taken from its own write if the entry has one;
    // otherwise from the line's `facture_id`, as when only a line is changed.
    id = factures.empty() ? std::string(texteLu(ficheDeLaSaisie(ecritures, lues).vue, "facture_id")) : factures.front();
  }
  // The stored invoice is under `facture` when the entry is opened by a line, and under `ligne`
  // when opened by the invoice. Taking the wrong one would mix a line's values into the invoice.
  const Json& stockee = parSaLigne ? valeurDe(lues, "facture") : valeurDe(lues, "ligne");
  const socle::Fiche facture = ficheDe(ecritures, "factures_clients", id, stockee);
  const std::string_view client = texteLu(facture.vue, "client_id");
  // Without a stored row there is no invoice to open: the address stays null and correction leads
  // to a new invoice, already set to the client when one is known. With a stored row both
  // addresses lead to that invoice.
  const bool surLAppareil = stockee.is_object();
  Json corriger = adresse("factureClientNouvelle");
  if (surLAppareil)
    corriger = adresse("factureClient", id);
  else if (!client.empty())
    corriger = adresse("factureClientNouvellePour", std::string(client));
  return enJson(Description{
      "facture", socle::titreNumerote("Facture · ", numeroDeFactureClient(facture.vue, lues)),
      ecritEtPose(facture, "annule_le") ? "Facture annulée" : "Facture à un client",
      socle::texte(joints({std::string(texteLu(facture.vue, "client_nom")),
                           nombreDeBons(lignesDeLaFacture(ecritures, "lignes_facture_client", id, lues))},
                          ", ")),
      socle::texte(leJour("Datée du {jour}", texteLu(facture.vue, "datee_du"))), std::nullopt,
      surLAppareil ? adresse("factureClient", id) : Json(), corriger, true});
}

std::optional<Json> decrirePaiementDeFacture(const Json& ecritures, const Json& lues) {
  const socle::Fiche paiement = ficheDeLaSaisie(ecritures, lues);
  const Json& facture = valeurDe(lues, "facture");
  // A payment tied to a carrier's invoice takes the payee's name from `transporteur`; the others
  // take the `emetteur` written on the invoice.
  const bool duTransporteur = renseigneLu(paiement.vue, "facture_transporteur_id");
  const std::string numero(texteLu(facture, "numero"));
  const std::string emetteur(texteLu(facture, "emetteur"));
  const std::string_view mode = texteLu(paiement.vue, "mode");
  std::string detail = joints({duTransporteur ? nomLu(lues, "transporteur") : emetteur,
                               libelleDuCode(libellesModePaiementFacture(), mode)},
                              " · ");
  // Litres are shown only for a payment in fuel; a quantity left on another mode is ignored.
  if (const auto l = entierLu(paiement.vue, "carburant_litres"); l && mode == "carburant")
    detail = joints({detail, socle::litres(*l)}, ", ");
  std::string cheque;
  if (renseigneLu(paiement.vue, "cheque_numero"))
    cheque = "chèque n° " + std::string(texteLu(paiement.vue, "cheque_numero"));
  // Opening the carrier's invoice needs the invoice to have been read as well as named; otherwise
  // the general list is used. The same address serves for opening and correcting.
  const Json ou = duTransporteur && facture.is_object()
                      ? adresse("factureTransport", std::string(texteLu(paiement.vue, "facture_transporteur_id")))
                      : adresse("factures");
  // The issuer is in the title only when it is not a carrier. An issuer "Alpha" and number 45 give
  // "Paiement · Alpha 45"; a carrier's name appears in the detail alone.
  return enJson(Description{
      "reglement", socle::texte(joints({"Paiement", joints({duTransporteur ? "" : emetteur, numero}, " ")}, " · ")),
      ecritEtPose(paiement, "annule_le") ? "Paiement annulé" : "Facture payée", socle::texte(detail),
      socle::texte(joints({leJour("Le {jour}", texteLu(paiement.vue, "date_paiement")), cheque,
                           std::string(texteLu(paiement.vue, "banque"))},
                          " · ")),
      entierLu(paiement.vue, "montant"), ou, ou});
}

std::optional<Json> decrirePerequation(const Json& ecritures, const Json& lues) {
  const socle::Fiche paiement = ficheDeLaSaisie(ecritures, lues);
  // Only "verse" is tested, so another or missing `sens` reads as money received.
  return enJson(Description{
      "perequation", socle::texte(texteLu(paiement.vue, "sens") == "verse" ? "Versé à l'État" : "Reçu de l'État"),
      ecritEtPose(paiement, "annule_le") ? "Règlement annulé" : "Règlement de la péréquation",
      socle::texte(std::string(texteLu(paiement.vue, "objet"))),
      socle::texte(leJour("Le {jour}", texteLu(paiement.vue, "date_paiement"))), entierLu(paiement.vue, "montant"),
      adresse("perequation"), adresse("perequation")});
}

std::optional<Json> decrireFactureRecue(const Json& ecritures, const Json& lues) {
  const socle::Fiche facture = ficheDeLaSaisie(ecritures, lues);
  const std::string_view jour = texteLu(facture.vue, "datee_du");
  std::optional<std::string> echeanceLe;
  // The due date needs both a delay and a date. The test is on the presence of the delay, not its
  // value, so a delay of 0 still gives one. Without a due date, an empty day is passed to the
  // phrase below.
  if (const auto delai = entierLu(facture.vue, "delai_jours"); delai && !jour.empty())
    echeanceLe = echeance(jour, *delai);
  return enJson(Description{
      "facture",
      socle::titreNumerote("Facture " + std::string(texteLu(facture.vue, "emetteur")) + " · ",
                           texteLu(facture.vue, "numero")),
      "Facture reçue", socle::texte(std::string(texteLu(facture.vue, "objet"))),
      socle::texte(
          joints({leJour("Datée du {jour}", jour), leJour("échéance le {jour}", echeanceLe.value_or(""))}, " · ")),
      entierLu(facture.vue, "montant"), adresse("factures"), adresse("factures"), true});
}

std::optional<Json> decrireCharge(const Json& ecritures, const Json& lues) {
  const socle::Fiche charge = ficheDeLaSaisie(ecritures, lues);
  std::string genre = libelleDuCode(libellesGenreCharge(), texteLu(charge.vue, "genre"));
  // An unknown kind is named "Charge", so the title still starts with a word before the charge's
  // own label.
  if (genre.empty()) genre = "Charge";
  return enJson(Description{
      "charges", socle::texte(joints({genre, std::string(texteLu(charge.vue, "libelle"))}, " · ")),
      ecritEtPose(charge, "annule_le") ? "Charge annulée" : "Charge saisie",
      socle::texte(joints({libelleDuCode(libellesRattachement(), texteLu(charge.vue, "rattachement")),
                           leJour("le {jour}", texteLu(charge.vue, "date_charge"))},
                          ", ")),
      {}, entierLu(charge.vue, "montant"), adresse("charges"), adresse("charges"), true});
}

std::optional<Json> decrireApporteur(const Json& ecritures, const Json& lues) {
  const socle::Fiche apporteur = ficheDeLaSaisie(ecritures, lues);
  const auto stations = lignesEcrites(ecritures, "stations_client");
  std::string commission;
  for (const std::string& id : stations) {
    // The station is built with no stored row and read through `ecrites`, so the rate shown is one
    // this entry writes, not an earlier one.
    const auto parLitre = entierLu(ficheDe(ecritures, "stations_client", id, Json()).ecrites, "apporteur_par_litre");
    if (parLitre && *parLitre > 0) {
      commission = socle::formaterParLitre(*parLitre) + " GNF par litre";
      // The first rate above 0 stands for the whole entry, in the order of the writes: stations at
      // 0, 500 and 700 show 500, while the count below is still 3.
      break;
    }
  }
  const auto n = static_cast<std::int64_t>(stations.size());
  // Whether the person is new changes two things together: the wording, and the correction
  // address, which is the blank form for a new person and the edit form for a known one.
  return enJson(Description{
      "apporteur", socle::texte("Qui rapporte l'affaire · " + std::string(texteLu(apporteur.vue, "nom"))),
      apporteur.creee ? "Nouvelle personne" : std::string(FICHE_MODIFIEE),
      socle::texte(
          joints({commission, n > 0 ? socle::pluriel(n, "station rattachée", "stations rattachées") : ""}, " · ")),
      {}, std::nullopt, adresse("apporteur", apporteur.id),
      apporteur.creee ? adresse("apporteurNouveau") : adresse("apporteurModifier", apporteur.id)});
}

std::optional<Json> decrirePaiementApporteur(const Json& ecritures, const Json& lues) {
  const socle::Fiche paiement = ficheDeLaSaisie(ecritures, lues);
  const std::string nom = nomLu(lues, "apporteur");
  std::string detail;
  // The amount is written into the detail text and the description's own amount is left empty,
  // unlike the other payments here.
  if (const auto montant = entierLu(paiement.vue, "montant")) detail = socle::formaterFrancs(*montant);
  detail = joints({detail, libelleDuCode(libellesModePaiementApporteur(), texteLu(paiement.vue, "mode"))}, " · ");
  // The person's page is used only when the name was found in `lues`; otherwise the address is the
  // list of persons, even if the payment carries an id.
  const Json ou =
      nom.empty() ? adresse("apporteurs") : adresse("apporteur", std::string(texteLu(paiement.vue, "apporteur_id")));
  // `creee` alone chooses the wording: a write on a payment that already exists is described as
  // its cancellation, without looking at `annule_le`.
  return enJson(Description{"apporteur", socle::texte(joints({"Paiement", nom}, " · ")),
                            paiement.creee ? "Paiement noté" : "Paiement annulé", socle::texte(detail), {},
                            std::nullopt, ou, ou});
}

}  // namespace ambrelune::marketeur
