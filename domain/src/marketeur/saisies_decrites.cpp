#include "marketeur/saisies_decrites.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "marketeur/argent/apporteurs.h"
#include "marketeur/argent/charges.h"
#include "marketeur/argent/factures_clients.h"
#include "marketeur/argent/factures_recues.h"
#include "marketeur/argent/paiements_factures.h"
#include "marketeur/argent/reglements_clients.h"
#include "marketeur/bons/bons_vus.h"
#include "marketeur/bons/etapes_bon.h"
#include "marketeur/clients/stations.h"
#include "marketeur/receptions/tonnes.h"
#include "referentiels/produits.h"
#include "socle/argent.h"
#include "socle/formats.h"
#include "socle/phrases.h"
#include "socle/saisie_decrite.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::adresse;
using socle::Description;
using socle::ecritEtPose;
using socle::entierLu;
using socle::Fiche;
using socle::ficheDe;
using socle::ficheDeLaSaisie;
using socle::joints;
using socle::leJour;
using socle::lignesEcrites;
using socle::litres;
using socle::nomLu;
using socle::ouiLu;
using socle::renseigneLu;
using socle::stocke;
using socle::texte;
using socle::texteLu;
using socle::valeurDe;

constexpr std::string_view FICHE_MODIFIEE = "Fiche modifiée";
constexpr std::string_view BONS_DE_LIVRAISON = "bons de livraison";
constexpr std::string_view PREFIXE_PAR_DEFAUT = "BL";
constexpr std::int64_t EXEMPLAIRES_PAR_DEFAUT = 7;

std::string enTexte(std::string_view t) { return std::string(t); }

// "{litres} L {du produit}" when both are known, else "".
std::string litresDuProduit(const Json& ligne, const Json& lues) {
  const auto l = entierLu(ligne, "quantite_litres");
  if (!l || !renseigneLu(ligne, "produit_id")) return {};
  const std::string nom = nomLu(lues, "produit");
  return litres(*l) + " " +
         referentiels::duProduit(texteLu(ligne, "produit_id"),
                                 nom.empty() ? std::nullopt : std::optional<std::string_view>(nom));
}

// Tonnes in a sentence: "40,250 t" (U+00A0 before the unit).
std::optional<std::string> enTonnes(const Json& ligne, std::string_view colonne) {
  const Json& v = valeurDe(ligne, colonne);
  if (!v.is_number()) return std::nullopt;
  return formaterTonnes(v.get<double>()) + std::string(socle::ESPACE_INSECABLE) + "t";
}

std::string libelleDe(const Json& libelles, std::string_view cle) { return enTexte(texteLu(libelles, cle)); }

const Json& reglagesLus(const Json& lues) { return valeurDe(lues, "reglages"); }

// The prefix of a number: the first settings row's, "BL" without one.
std::string prefixeDesReglages(const Json& lues) {
  const std::string_view prefixe = texteLu(reglagesLus(lues), "prefixe_bons");
  return enTexte(prefixe.empty() ? PREFIXE_PAR_DEFAUT : prefixe);
}

std::string numeroDeFacture(const Json& facture, const Json& lues) {
  return formaterNumeroFacture(prefixeDesReglages(lues), entierLu(facture, "annee"), entierLu(facture, "numero"));
}

std::string nombreDeBons(std::int64_t n) { return n > 0 ? socle::pluriel(n, "bon de livraison", BONS_DE_LIVRAISON) : ""; }

// The lines of `table` written in the entry for that invoice, else the stored ones.
std::int64_t lignesDeLaFacture(const Json& ecritures, std::string_view table, const std::string& factureId,
                               const Json& lues) {
  std::int64_t ecrites = 0;
  for (const std::string& id : lignesEcrites(ecritures, table))
    if (texteLu(ficheDe(ecritures, table, id, Json()).ecrites, "facture_id") == factureId) ++ecrites;
  if (ecrites > 0) return ecrites;
  const Json& stockees = valeurDe(lues, "lignes");
  return stockees.is_array() ? static_cast<std::int64_t>(stockees.size()) : 0;
}

// Delivery notes.

std::string natureDuBon(const Fiche& bon, const Json& lues) {
  if (ecritEtPose(bon, "annule_le")) return "Annulé";
  const Etape* derniere = nullptr;
  for (const Etape& etape : ETAPES_BON)
    if (ecritEtPose(bon, etape.colonne) || (!bon.creee && bon.ecrites.contains(etape.colonne))) derniere = &etape;
  if (derniere)
    return std::string(ecritEtPose(bon, derniere->colonne) ? "Étape cochée\u00A0: " : "Étape décochée\u00A0: ") +
           enTexte(derniere->aCocher);
  if (ecritEtPose(bon, "manquant_litres") || ecritEtPose(bon, "contre_plein_litres")) return "Arrivée à la station";
  if (ecritEtPose(bon, "imprime_le")) {
    const auto exemplaires = entierLu(reglagesLus(lues), "exemplaires_liasse").value_or(EXEMPLAIRES_PAR_DEFAUT);
    return "Imprimé, " + socle::pluriel(exemplaires, "exemplaire");
  }
  if (bon.creee) return "Numéro réservé, à imprimer";
  return "Modifié";
}

std::optional<Json> decrireBon(const Json& ecritures, const Json& lues) {
  const Fiche bon = ficheDeLaSaisie(ecritures, lues);
  socle::Phrase titre = texte("Bon de livraison");
  if (entierLu(bon.vue, "annee") && entierLu(bon.vue, "numero")) {
    Json reglages = reglagesLus(lues).is_object() ? reglagesLus(lues) : Json::object();
    if (!renseigneLu(reglages, "prefixe_bons")) reglages["prefixe_bons"] = PREFIXE_PAR_DEFAUT;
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
    corriger = commandeId.empty() ? adresse("bonNouveau") : adresse("bonNouveauPour", enTexte(commandeId));
  }
  return enJson(Description{"bon-livraison", titre, natureDuBon(bon, lues),
                            texte(joints({enTexte(lieu), litresDuProduit(bon.vue, lues)}, ", ")),
                            texte(joints({sommier, commande}, " · ")), montant, vers, corriger});
}

// Purchase orders.

std::optional<Json> decrireCommande(const Json& ecritures, const Json& lues) {
  const Fiche commande = ficheDeLaSaisie(ecritures, lues);
  socle::Phrase titre = texte("Bon de commande");
  if (const auto numero = entierLu(commande.vue, "numero")) {
    titre = texte("Bon de commande n°\u00A0");
    titre.push_back(socle::numero(std::to_string(*numero)));
  }
  std::string nature = "Modifié";
  if (ecritEtPose(commande, "annule_le"))
    nature = "Annulé";
  else if (commande.creee)
    nature = "Nouveau bon de commande";
  const bool surLAppareil = stocke(lues);
  return enJson(Description{
      "bon-commande", titre, nature,
      texte(joints({nomLu(lues, "client"), litresDuProduit(commande.vue, lues)}, ", ")),
      texte(joints({nomLu(lues, "destination"), nomLu(lues, "transporteur")}, " · ")), std::nullopt,
      surLAppareil ? adresse("commande", commande.id) : Json(),
      surLAppareil ? adresse("commandeModifier", commande.id) : adresse("commandeNouvelle")});
}

// Supply files, their papers, ship arrivals and sommiers.

std::string produitEnMinuscules(const Json& ligne) { return socle::unicode::enMinuscules(texteLu(ligne, "produit_id")); }

std::optional<Json> decrireDossier(const Json& ecritures, const Json& lues) {
  const Fiche dossier = ficheDeLaSaisie(ecritures, lues);
  std::string nature = "Dossier modifié";
  if (ecritEtPose(dossier, "validee_tonnes"))
    nature = "Quantité validée";
  else if (ecritEtPose(dossier, "pretention_tonnes"))
    nature = "Demande à la SONAP";
  else if (dossier.creee)
    nature = "Dossier incomplet";
  std::string detail;
  const auto pretention = enTonnes(dossier.vue, "pretention_tonnes");
  if (pretention) detail = "Prétention " + *pretention;
  if (const auto validee = enTonnes(dossier.vue, "validee_tonnes"))
    detail += (pretention ? ", validée " : "Validée ") + *validee;
  const Json ou = adresse("reception", dossier.id);
  return enJson(Description{"receptions", texte("Dossier " + produitEnMinuscules(dossier.vue)), nature, texte(detail),
                            texte(leJour("Demande du {jour}", texteLu(dossier.vue, "pretention_le"))), std::nullopt,
                            ou, ou});
}

std::optional<Json> decrirePieceDuDossier(const Json& ecritures, const Json& lues) {
  const bool proforma = texteLu(ecritures.at(0), "table") == "proformas";
  const Fiche piece = ficheDeLaSaisie(ecritures, lues);
  const Json& dossier = valeurDe(lues, "dossier");
  const std::string deQuoi = renseigneLu(piece.vue, "dossier_id") || !renseigneLu(piece.vue, "demande_id")
                                 ? produitEnMinuscules(dossier)
                                 : "de la demande";
  const std::string titre = proforma ? "Proforma" : "Garantie";
  std::string nature = "Proforma de la SONAP";
  std::string premier;
  std::string jour;
  if (proforma) {
    premier = enTexte(texteLu(piece.vue, "numero"));
    jour = leJour("du {jour}", texteLu(piece.vue, "proforma_le"));
  } else {
    const bool remise = !piece.creee && ecritEtPose(piece, "remise_le");
    nature = remise ? "Garantie remise à la SONAP" : "Garantie obtenue de la banque";
    premier = enTexte(texteLu(piece.vue, "banque"));
    jour = leJour("le {jour}", texteLu(remise ? piece.ecrites : piece.vue, remise ? "remise_le" : "obtenue_le"));
  }
  const Json ou = renseigneLu(dossier, "id") ? adresse("reception", enTexte(texteLu(dossier, "id"))) : adresse("receptions");
  return enJson(Description{"receptions", texte(deQuoi.empty() ? titre : titre + ", dossier " + deQuoi),
                            nature, texte(joints({premier, jour}, " · ")), {}, entierLu(piece.vue, "montant"), ou, ou,
                            true});
}

std::optional<Json> decrireCorrectionDeSommier(const Json& ecritures, const Json& lues) {
  const Fiche correction = ficheDeLaSaisie(ecritures, lues);
  std::string detail;
  if (const auto l = entierLu(correction.vue, "litres"))
    detail = (*l < 0 ? std::string(socle::SIGNE_MOINS) : "+") + litres(*l < 0 ? -*l : *l);
  detail = joints({detail, enTexte(texteLu(correction.vue, "motif"))}, " · ");
  return enJson(Description{"sommiers", texte("Sommier " + nomLu(lues, "sommier")), "Solde corrigé", texte(detail),
                            {}, std::nullopt, adresse("sommiers"), adresse("sommiers")});
}

// The sommiers created with the ship in the entry, else those the device holds: their number and the file
// of one of them.
std::pair<std::int64_t, std::string> sommiersDuBateau(const Json& ecritures, const std::string& receptionId,
                                                      const Json& lues) {
  std::int64_t crees = 0;
  std::string dossier;
  for (const std::string& id : lignesEcrites(ecritures, "sommiers")) {
    const Fiche sommier = ficheDe(ecritures, "sommiers", id, Json());
    if (!sommier.creee || texteLu(sommier.ecrites, "reception_id") != receptionId) continue;
    ++crees;
    if (dossier.empty()) dossier = texteLu(sommier.ecrites, "dossier_id");
  }
  if (crees > 0) return {crees, dossier};
  const Json& stockes = valeurDe(lues, "sommiers");
  if (!stockes.is_array() || stockes.empty()) return {0, ""};
  return {static_cast<std::int64_t>(stockes.size()), enTexte(texteLu(stockes.front(), "dossier_id"))};
}

std::optional<Json> decrireArrivee(const Json& ecritures, const Json& lues) {
  const Fiche reception = ficheDeLaSaisie(ecritures, lues);
  const auto [sommiers, dossier] = sommiersDuBateau(ecritures, reception.id, lues);
  std::string detail = leJour("Arrivé le {jour}", texteLu(reception.vue, "arrivee_le"));
  if (sommiers > 0) detail = joints({detail, socle::pluriel(sommiers, "sommier")}, " · ");
  Json corriger = adresse("receptionArriveeNouvelle");
  if (!dossier.empty()) {
    corriger = adresse("receptionArrivee", dossier);
    corriger["bateau"] = reception.id;
  }
  return enJson(Description{"receptions", texte("Arrivée du bateau " + enTexte(texteLu(reception.vue, "bateau"))),
                            reception.creee ? "Arrivée d'un bateau" : "Arrivée modifiée", texte(detail), {},
                            std::nullopt, dossier.empty() ? adresse("receptions") : adresse("reception", dossier),
                            corriger, true});
}

std::optional<Json> decrireSommier(const Json& ecritures, const Json& lues) {
  const Fiche sommier = ficheDeLaSaisie(ecritures, lues);
  const Json& premieres = valeurDe(ecritures.at(0), "donnees");
  std::string nature = "Sommier modifié";
  if (renseigneLu(premieres, "ferme_le"))
    nature = "Sommier fermé";
  else if (sommier.creee)
    nature = "Sommier ouvert";
  std::string sousDetail = enTexte(texteLu(premieres, "ferme_motif"));
  if (sousDetail.empty() && renseigneLu(sommier.vue, "reference_sgp"))
    sousDetail = "Référence SGP\u00A0: " + enTexte(texteLu(sommier.vue, "reference_sgp"));
  return enJson(Description{"sommiers", texte("Sommier " + enTexte(texteLu(sommier.vue, "code"))), nature,
                            texte(litresDuProduit(sommier.vue, lues)), texte(sousDetail), std::nullopt,
                            adresse("sommiers"), adresse("sommiers")});
}

std::optional<Json> decrireSituationSgp(const Json& ecritures, const Json& lues) {
  const Fiche situation = ficheDeLaSaisie(ecritures, lues);
  const auto lignes = static_cast<std::int64_t>(lignesEcrites(ecritures, "lignes_situation_sgp").size());
  return enJson(Description{"sommiers", texte(leJour("Situation de la SGP du {jour}", texteLu(situation.vue, "date_situation"))),
                            "Situation saisie",
                            texte(lignes > 0 ? socle::pluriel(lignes, "sommier comparé", "sommiers comparés") : ""),
                            {}, std::nullopt, adresse("situationSgp"), adresse("situationSgp"), true});
}

std::optional<Json> decrireEcartSgp(const Json& ecritures, const Json& lues) {
  const Fiche ligne = ficheDeLaSaisie(ecritures, lues);
  std::string_view explication = texteLu(ligne.ecrites, "explication");
  if (explication.empty()) explication = texteLu(ligne.vue, "explication");
  return enJson(Description{"sommiers", texte(joints({"Écart du sommier", nomLu(lues, "sommier")}, " ")),
                            "Écart expliqué", texte(enTexte(explication)), {}, std::nullopt, adresse("situationSgp"),
                            adresse("situationSgp")});
}

// Client settlements and invoices.

std::string natureDuReglement(const Fiche& reglement) {
  if (ecritEtPose(reglement, "annule_le")) return "Règlement annulé";
  if (!reglement.creee && reglement.ecrites.contains("encaisse_le"))
    return ecritEtPose(reglement, "encaisse_le") ? "Chèque encaissé" : "Chèque remis à encaisser";
  if (texteLu(reglement.vue, "sens") == "rendu") return "Rendu au client";
  if (texteLu(reglement.vue, "genre") == "credit") return "Vente à crédit accordée";
  return "Règlement d'un client";
}

std::optional<Json> decrireReglement(const Json& ecritures, const Json& lues) {
  const Fiche reglement = ficheDeLaSaisie(ecritures, lues);
  const std::string_view genre = texteLu(reglement.vue, "genre");
  socle::Phrase titre = texte(libelleDe(libellesGenreReglement(), genre));
  if (genre == "cheque" && renseigneLu(reglement.vue, "cheque_numero")) {
    titre = texte("Chèque n°\u00A0");
    titre.push_back(socle::numero(enTexte(texteLu(reglement.vue, "cheque_numero"))));
  } else if (titre.empty()) {
    titre = texte("Règlement");
  }
  const Json& facture = valeurDe(lues, "facture");
  const std::string factureId(texteLu(reglement.vue, "facture_id"));
  std::string detail = nomLu(lues, "client");
  if (!factureId.empty())
    detail = joints({detail, "facture " + numeroDeFacture(facture, lues)}, ", ");
  else if (const auto numero = entierLu(valeurDe(lues, "commande"), "numero"))
    detail = joints({detail, "bon de commande n°\u00A0" + std::to_string(*numero)}, ", ");
  const std::string sousDetail =
      joints({enTexte(texteLu(reglement.vue, "banque")), ouiLu(reglement.vue, "certifie") ? "certifié" : "",
              leJour("échéance le {jour}", texteLu(reglement.vue, "echeance_le")),
              renseigneLu(reglement.vue, "encaisse_le") ? "marqué encaissé" : ""},
             " · ");
  const bool rendu = texteLu(reglement.vue, "sens") == "rendu";
  const Json client = adresse("client", enTexte(texteLu(reglement.vue, "client_id")));
  Json vers = adresse("reglements");
  if (!factureId.empty())
    vers = adresse("factureClient", factureId);
  else if (rendu)
    vers = client;
  return enJson(Description{"reglement", titre, natureDuReglement(reglement), texte(detail), texte(sousDetail),
                            entierLu(reglement.vue, "montant"), vers, rendu ? client : adresse("reglements")});
}

std::optional<Json> decrireFactureClient(const Json& ecritures, const Json& lues) {
  const Json& premiere = ecritures.at(0);
  const bool parSaLigne = texteLu(premiere, "table") == "lignes_facture_client";
  std::string id(texteLu(premiere, "id"));
  if (parSaLigne) {
    const auto factures = lignesEcrites(ecritures, "factures_clients");
    id = factures.empty() ? enTexte(texteLu(ficheDeLaSaisie(ecritures, lues).vue, "facture_id")) : factures.front();
  }
  const Json& stockee = parSaLigne ? valeurDe(lues, "facture") : valeurDe(lues, "ligne");
  const Fiche facture = ficheDe(ecritures, "factures_clients", id, stockee);
  const std::string_view client = texteLu(facture.vue, "client_id");
  const bool surLAppareil = stockee.is_object();
  Json corriger = adresse("factureClientNouvelle");
  if (surLAppareil)
    corriger = adresse("factureClient", id);
  else if (!client.empty())
    corriger = adresse("factureClientNouvellePour", enTexte(client));
  return enJson(Description{
      "facture", socle::titreNumerote("Facture · ", numeroDeFacture(facture.vue, lues)),
      ecritEtPose(facture, "annule_le") ? "Facture annulée" : "Facture à un client",
      texte(joints({enTexte(texteLu(facture.vue, "client_nom")),
                    nombreDeBons(lignesDeLaFacture(ecritures, "lignes_facture_client", id, lues))},
                   ", ")),
      texte(leJour("Datée du {jour}", texteLu(facture.vue, "datee_du"))), std::nullopt,
      surLAppareil ? adresse("factureClient", id) : Json(), corriger, true});
}

// What the marketer pays: carriers' and received invoices, the equalisation, charges.

std::optional<Json> decrirePaiementDeFacture(const Json& ecritures, const Json& lues) {
  const Fiche paiement = ficheDeLaSaisie(ecritures, lues);
  const Json& facture = valeurDe(lues, "facture");
  const bool duTransporteur = renseigneLu(paiement.vue, "facture_transporteur_id");
  const std::string numero(texteLu(facture, "numero"));
  const std::string emetteur(texteLu(facture, "emetteur"));
  const std::string_view mode = texteLu(paiement.vue, "mode");
  std::string detail = joints({duTransporteur ? nomLu(lues, "transporteur") : emetteur,
                               libelleDe(libellesModePaiementFacture(), mode)},
                              " · ");
  if (const auto l = entierLu(paiement.vue, "carburant_litres"); l && mode == "carburant")
    detail = joints({detail, litres(*l)}, ", ");
  std::string cheque;
  if (renseigneLu(paiement.vue, "cheque_numero")) cheque = "chèque n° " + enTexte(texteLu(paiement.vue, "cheque_numero"));
  const Json ou = duTransporteur && facture.is_object()
                      ? adresse("factureTransport", enTexte(texteLu(paiement.vue, "facture_transporteur_id")))
                      : adresse("factures");
  return enJson(Description{
      "reglement", texte(joints({"Paiement", joints({duTransporteur ? "" : emetteur, numero}, " ")}, " · ")),
      ecritEtPose(paiement, "annule_le") ? "Paiement annulé" : "Facture payée", texte(detail),
      texte(joints({leJour("Le {jour}", texteLu(paiement.vue, "date_paiement")), cheque,
                    enTexte(texteLu(paiement.vue, "banque"))},
                   " · ")),
      entierLu(paiement.vue, "montant"), ou, ou});
}

std::optional<Json> decrirePerequation(const Json& ecritures, const Json& lues) {
  const Fiche paiement = ficheDeLaSaisie(ecritures, lues);
  return enJson(Description{"perequation",
                            texte(texteLu(paiement.vue, "sens") == "verse" ? "Versé à l'État" : "Reçu de l'État"),
                            ecritEtPose(paiement, "annule_le") ? "Règlement annulé" : "Règlement de la péréquation",
                            texte(enTexte(texteLu(paiement.vue, "objet"))),
                            texte(leJour("Le {jour}", texteLu(paiement.vue, "date_paiement"))),
                            entierLu(paiement.vue, "montant"), adresse("perequation"), adresse("perequation")});
}

std::optional<Json> decrireFactureDeTransporteur(const Json& ecritures, const Json& lues) {
  const Fiche facture = ficheDeLaSaisie(ecritures, lues);
  std::string nature = "Facture d'un transporteur";
  if (ecritEtPose(facture, "desaccord_le") || (!facture.creee && facture.ecrites.contains("desaccord_le")))
    nature = ecritEtPose(facture, "desaccord_le") ? "Désaccord noté" : "Facture corrigée";
  else if (ecritEtPose(facture, "controlee_le"))
    nature = "Facture contrôlée";
  const Json ou = adresse("factureTransport", facture.id);
  return enJson(Description{
      "facture", socle::titreNumerote("Facture d'un transporteur · ", texteLu(facture.vue, "numero")), nature,
      texte(joints({nomLu(lues, "transporteur"),
                    nombreDeBons(lignesDeLaFacture(ecritures, "lignes_facture_transporteur", facture.id, lues))},
                   ", ")),
      texte(leJour("Datée du {jour}", texteLu(facture.vue, "datee_du"))), entierLu(facture.vue, "montant_annonce"), ou,
      ou, true});
}

std::optional<Json> decrireFactureRecue(const Json& ecritures, const Json& lues) {
  const Fiche facture = ficheDeLaSaisie(ecritures, lues);
  const std::string_view jour = texteLu(facture.vue, "datee_du");
  std::optional<std::string> echeanceLe;
  if (const auto delai = entierLu(facture.vue, "delai_jours"); delai && !jour.empty()) echeanceLe = echeance(jour, *delai);
  return enJson(Description{
      "facture", socle::titreNumerote("Facture " + enTexte(texteLu(facture.vue, "emetteur")) + " · ", texteLu(facture.vue, "numero")),
      "Facture reçue", texte(enTexte(texteLu(facture.vue, "objet"))),
      texte(joints({leJour("Datée du {jour}", jour), leJour("échéance le {jour}", echeanceLe.value_or(""))}, " · ")),
      entierLu(facture.vue, "montant"), adresse("factures"), adresse("factures"), true});
}

std::optional<Json> decrireCharge(const Json& ecritures, const Json& lues) {
  const Fiche charge = ficheDeLaSaisie(ecritures, lues);
  std::string genre = libelleDe(libellesGenreCharge(), texteLu(charge.vue, "genre"));
  if (genre.empty()) genre = "Charge";
  return enJson(Description{
      "charges", texte(joints({genre, enTexte(texteLu(charge.vue, "libelle"))}, " · ")),
      ecritEtPose(charge, "annule_le") ? "Charge annulée" : "Charge saisie",
      texte(joints({libelleDe(libellesRattachement(), texteLu(charge.vue, "rattachement")),
                    leJour("le {jour}", texteLu(charge.vue, "date_charge"))},
                   ", ")),
      {}, entierLu(charge.vue, "montant"), adresse("charges"), adresse("charges"), true});
}

// Clients, their stations, those who bring the business, carriers and their fleet.

std::optional<Json> decrireClient(const Json& ecritures, const Json& lues) {
  const Fiche client = ficheDeLaSaisie(ecritures, lues);
  const auto stationsEcrites = lignesEcrites(ecritures, "stations_client");
  const Json& stockee = valeurDe(lues, "station");
  const Json station = stationsEcrites.empty()
                           ? stockee
                           : ficheDe(ecritures, "stations_client", stationsEcrites.front(), stockee).vue;
  std::string detail =
      joints({nomLu(lues, "destination"), texteLu(client.vue, "genre") == "industriel" ? "industriel" : "station"}, ", ");
  if (const auto remise = entierLu(station, "remise_essence"); remise && *remise > 0)
    detail = joints({detail, libelleDeLaRemise(*remise)}, " · ");
  const bool surLAppareil = stocke(lues);
  return enJson(Description{"clients", texte("Client · " + enTexte(texteLu(client.vue, "nom"))),
                            client.creee ? "Nouveau client" : enTexte(FICHE_MODIFIEE), texte(detail), {},
                            std::nullopt, surLAppareil ? adresse("client", client.id) : Json(),
                            surLAppareil ? adresse("clientModifier", client.id) : adresse("clientNouveau")});
}

std::optional<Json> decrireStation(const Json& ecritures, const Json& lues) {
  const Fiche station = ficheDeLaSaisie(ecritures, lues);
  const std::string client(texteLu(station.vue, "client_id"));
  return enJson(Description{"clients", texte(joints({"Client", nomLu(lues, "client")}, " · ")),
                            station.creee ? "Nouvelle station" : "Station modifiée",
                            texte(joints({enTexte(texteLu(station.vue, "nom")), nomLu(lues, "destination")}, ", ")),
                            {}, std::nullopt, adresse("client", client), adresse("clientModifier", client)});
}

std::optional<Json> decrireApporteur(const Json& ecritures, const Json& lues) {
  const Fiche apporteur = ficheDeLaSaisie(ecritures, lues);
  const auto stations = lignesEcrites(ecritures, "stations_client");
  std::string commission;
  for (const std::string& id : stations) {
    const auto parLitre = entierLu(ficheDe(ecritures, "stations_client", id, Json()).ecrites, "apporteur_par_litre");
    if (parLitre && *parLitre > 0) {
      commission = socle::formaterParLitre(*parLitre) + " GNF par litre";
      break;
    }
  }
  const auto n = static_cast<std::int64_t>(stations.size());
  return enJson(Description{
      "apporteur", texte("Qui rapporte l'affaire · " + enTexte(texteLu(apporteur.vue, "nom"))),
      apporteur.creee ? "Nouvelle personne" : enTexte(FICHE_MODIFIEE),
      texte(joints({commission, n > 0 ? socle::pluriel(n, "station rattachée", "stations rattachées") : ""}, " · ")), {},
      std::nullopt, adresse("apporteur", apporteur.id),
      apporteur.creee ? adresse("apporteurNouveau") : adresse("apporteurModifier", apporteur.id)});
}

std::optional<Json> decrirePaiementApporteur(const Json& ecritures, const Json& lues) {
  const Fiche paiement = ficheDeLaSaisie(ecritures, lues);
  const std::string nom = nomLu(lues, "apporteur");
  std::string detail;
  if (const auto montant = entierLu(paiement.vue, "montant")) detail = socle::formaterFrancs(*montant);
  detail = joints({detail, libelleDe(libellesModePaiementApporteur(), texteLu(paiement.vue, "mode"))}, " · ");
  const Json ou = nom.empty() ? adresse("apporteurs") : adresse("apporteur", enTexte(texteLu(paiement.vue, "apporteur_id")));
  return enJson(Description{"apporteur", texte(joints({"Paiement", nom}, " · ")), paiement.creee ? "Paiement noté" : "Paiement annulé",
                            texte(detail), {}, std::nullopt, ou, ou});
}

std::optional<Json> decrireTransporteur(const Json& ecritures, const Json& lues) {
  const Fiche transporteur = ficheDeLaSaisie(ecritures, lues);
  const std::string_view mode = texteLu(transporteur.vue, "mode_paiement");
  std::string detail = mode == "cheque" ? "Payé par chèque" : mode == "carburant" ? "Payé en carburant" : "";
  const auto camions = static_cast<std::int64_t>(lignesEcrites(ecritures, "camions").size());
  const auto chauffeurs = static_cast<std::int64_t>(lignesEcrites(ecritures, "chauffeurs").size());
  detail = joints({detail, camions > 0 ? socle::pluriel(camions, "camion") : "",
                   chauffeurs > 0 ? socle::pluriel(chauffeurs, "chauffeur") : ""},
                  " · ");
  return enJson(Description{"camion", texte("Transporteur · " + enTexte(texteLu(transporteur.vue, "nom"))),
                            transporteur.creee ? "Nouveau transporteur" : enTexte(FICHE_MODIFIEE), texte(detail), {},
                            std::nullopt, adresse("transporteurs"), adresse("transporteurModifier", transporteur.id)});
}

std::optional<Json> decrireFlotte(const Json& ecritures, const Json& lues) {
  const bool camion = texteLu(ecritures.at(0), "table") == "camions";
  const Fiche fiche = ficheDeLaSaisie(ecritures, lues);
  const std::string transporteur(texteLu(fiche.vue, "transporteur_id"));
  if (transporteur.empty()) return std::nullopt;  // the company's own fleet: the haulier's to describe
  std::string nature = enTexte(FICHE_MODIFIEE);
  const Json& actif = valeurDe(fiche.ecrites, "actif");
  if (!actif.is_null() && !ouiLu(fiche.ecrites, "actif"))
    nature = "Retiré de la fiche";
  else if (fiche.creee)
    nature = camion ? "Nouveau camion" : "Nouveau chauffeur";
  const std::string nom = nomLu(lues, "transporteur");
  return enJson(Description{
      camion ? "camion" : "personne",
      texte((camion ? "Camion · " : "Chauffeur · ") + enTexte(texteLu(fiche.vue, camion ? "immatriculation" : "nom"))),
      nature, texte(nom), {}, std::nullopt, adresse("transporteurs"),
      nom.empty() ? adresse("transporteurs") : adresse("transporteurModifier", transporteur)});
}

// The settings: each column by its name in a sentence; those of the printed note send to the print settings.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> NOMS_DES_REGLAGES = {{
    {"prefixe_bons", "préfixe des numéros"},
    {"entete_nom", "nom de l'entête"},
    {"entete_sous_titre", "sous-titre de l'entête"},
    {"depot_defaut_id", "dépôt habituel"},
    {"bureau", "bureau"},
    {"seuil_bas_essence_litres", "seuil d'essence bas"},
    {"seuil_bas_gasoil_litres", "seuil de gasoil bas"},
    {"rappel_echeance_jours", "rappel d'échéance"},
    {"retour_en_retard_jours", "seuil du bon de retour en retard"},
    {"telephone", "téléphone"},
    {"rccm", "RCCM"},
    {"nif", "NIF"},
    {"banque", "banque"},
    {"compte_bancaire", "compte bancaire"},
    {"seuil_ecart_sgp_litres", "seuil d'écart avec la SGP"},
    {"imprimante_nom", "imprimante"},
    {"imprimante_modele", "modèle de l'imprimante"},
    {"gabarit_regle_le", "réglage du gabarit"},
    {"gabarit", "gabarit du bon de livraison"},
    {"decalage_horizontal", "décalage horizontal"},
    {"decalage_vertical", "décalage vertical"},
}};
constexpr std::array<std::string_view, 3> COLONNES_DE_L_IMPRESSION = {"decalage", "gabarit", "imprimante"};

std::string_view nomDuReglage(std::string_view colonne) {
  for (const auto& [c, nom] : NOMS_DES_REGLAGES)
    if (c == colonne) return nom;
  return {};
}

std::optional<Json> decrireReglages(const Json& ecritures, const Json&) {
  std::vector<std::string> noms;
  std::set<std::string_view> vus;
  bool impression = false;
  for (const Json& e : ecritures) {
    const Json& donnees = valeurDe(e, "donnees");
    if (!donnees.is_object() || texteLu(e, "table") != "reglages_marketeur") continue;
    for (const auto& colonne : donnees.items()) {
      for (const std::string_view debut : COLONNES_DE_L_IMPRESSION) impression = impression || colonne.key().starts_with(debut);
      const std::string_view nom = nomDuReglage(colonne.key());
      if (!nom.empty() && vus.insert(nom).second) noms.emplace_back(nom);
    }
  }
  std::string detail = joints(noms, ", ");
  if (!detail.empty()) detail = socle::unicode::avecMajusculeInitiale(detail);
  const Json ou = adresse(impression ? "impression" : "reglages");
  return enJson(Description{"reglages", texte("Réglages"), "Réglages modifiés", texte(detail), {}, std::nullopt, ou, ou});
}

const socle::Decrivants DECRIVANTS = {
    {"bons_livraison", decrireBon},
    {"bons_commande", decrireCommande},
    {"dossiers_reception", decrireDossier},
    {"proformas", decrirePieceDuDossier},
    {"garanties", decrirePieceDuDossier},
    {"corrections_sommier", decrireCorrectionDeSommier},
    {"receptions", decrireArrivee},
    {"sommiers", decrireSommier},
    {"situations_sgp", decrireSituationSgp},
    {"lignes_situation_sgp", decrireEcartSgp},
    {"reglements_clients", decrireReglement},
    {"factures_clients", decrireFactureClient},
    {"lignes_facture_client", decrireFactureClient},
    {"paiements_factures", decrirePaiementDeFacture},
    {"paiements_perequation", decrirePerequation},
    {"factures_transporteur", decrireFactureDeTransporteur},
    {"factures_recues", decrireFactureRecue},
    {"charges", decrireCharge},
    {"clients", decrireClient},
    {"stations_client", decrireStation},
    {"apporteurs", decrireApporteur},
    {"paiements_apporteur", decrirePaiementApporteur},
    {"transporteurs", decrireTransporteur},
    {"camions", decrireFlotte},
    {"chauffeurs", decrireFlotte},
    {"reglages_marketeur", decrireReglages},
};

}  // namespace

Json saisieDecriteMarketeur(const Json& ecritures, const Json& lues) {
  return socle::decrireParTable(DECRIVANTS, ecritures, lues);
}

}  // namespace ambrelune::marketeur
