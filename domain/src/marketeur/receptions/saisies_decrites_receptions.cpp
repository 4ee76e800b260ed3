/*
 * Turns an entry's writes and the rows read with it into a `Description`: section, title, nature,
 * details, amount and the addresses to open. Each public function builds a `Fiche` with
 * `ficheDeLaSaisie`, then words it on its own, with no state shared between calls. What the entry
 * has just done is judged from the values written or from `creee`, while names and quantities
 * mostly come from `vue`. The order of the tests on the nature matters, since one entry can match
 * several.
 */
#include "marketeur/receptions/saisies_decrites_receptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "marketeur/receptions/tonnes.h"
#include "marketeur/saisies_decrites.h"
#include "socle/formats.h"
#include "socle/saisie_decrite.h"
#include "socle/unicode.h"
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
using socle::renseigneLu;
using socle::texteLu;
using socle::valeurDe;

// Tonnes in a sentence: "40,250 t" (U+00A0 before the unit).
std::optional<std::string> enTonnes(const Json& ligne, std::string_view colonne) {
  const Json& v = valeurDe(ligne, colonne);
  // A missing quantity gives nothing, so the caller drops its phrase; a zero is a number and is
  // still shown.
  if (!v.is_number()) return std::nullopt;
  return formaterTonnes(v.get<double>()) + std::string(socle::ESPACE_INSECABLE) + "t";
}

std::string produitEnMinuscules(const Json& ligne) {
  return socle::unicode::enMinuscules(texteLu(ligne, "produit_id"));
}

// The sommiers created with the ship in the entry, else those the device holds: their number and the file
// of one of them.
std::pair<std::int64_t, std::string> sommiersDuBateau(const Json& ecritures, const std::string& receptionId,
                                                      const Json& lues) {
  std::int64_t crees = 0;
  std::string dossier;
  for (const std::string& id : lignesEcrites(ecritures, "sommiers")) {
    const socle::Fiche sommier = ficheDe(ecritures, "sommiers", id, Json());
    // Skips sommiers merely modified by the entry and those of another ship.
    if (!sommier.creee || texteLu(sommier.ecrites, "reception_id") != receptionId) continue;
    ++crees;
    // Keeps the first file found: if the first sommier has none and the second has D7, the result
    // is 2 and D7.
    if (dossier.empty()) dossier = texteLu(sommier.ecrites, "dossier_id");
  }
  // Created sommiers replace the stored ones and are not added to them: one created and three
  // stored gives 1.
  if (crees > 0) return {crees, dossier};
  const Json& stockes = valeurDe(lues, "sommiers");
  if (!stockes.is_array() || stockes.empty()) return {0, ""};
  return {static_cast<std::int64_t>(stockes.size()), std::string(texteLu(stockes.front(), "dossier_id"))};
}

}  // namespace

std::optional<Json> decrireDossier(const Json& ecritures, const Json& lues) {
  const socle::Fiche dossier = ficheDeLaSaisie(ecritures, lues);
  std::string nature = "Dossier modifié";
  // A validated quantity outranks a request, and both outrank creation: a file created with
  // `pretention_tonnes` reads as a request to SONAP, not as incomplete.
  if (ecritEtPose(dossier, "validee_tonnes"))
    nature = "Quantité validée";
  else if (ecritEtPose(dossier, "pretention_tonnes"))
    nature = "Demande à la SONAP";
  else if (dossier.creee)
    nature = "Dossier incomplet";
  std::string detail;
  const auto pretention = enTonnes(dossier.vue, "pretention_tonnes");
  if (pretention) detail = "Prétention " + *pretention;
  // The capital depends on what precedes: "Prétention 40,250 t, validée 40,250 t" with both,
  // "Validée 40,250 t" alone.
  if (const auto validee = enTonnes(dossier.vue, "validee_tonnes"))
    detail += (pretention ? ", validée " : "Validée ") + *validee;
  const Json ou = adresse("reception", dossier.id);
  return enJson(Description{"receptions", socle::texte("Dossier " + produitEnMinuscules(dossier.vue)), nature,
                            socle::texte(detail),
                            socle::texte(leJour("Demande du {jour}", texteLu(dossier.vue, "pretention_le"))),
                            std::nullopt, ou, ou});
}

std::optional<Json> decrirePieceDuDossier(const Json& ecritures, const Json& lues) {
  // Needs at least one write, as `at(0)` throws on an empty list. A table other than `proformas`
  // is worded as a guarantee.
  const bool proforma = texteLu(ecritures.at(0), "table") == "proformas";
  const socle::Fiche piece = ficheDeLaSaisie(ecritures, lues);
  const Json& dossier = valeurDe(lues, "dossier");
  // "de la demande" is kept for a paper that has a `demande_id` and no `dossier_id`; otherwise the
  // product names the file.
  const std::string deQuoi = renseigneLu(piece.vue, "dossier_id") || !renseigneLu(piece.vue, "demande_id")
                                 ? produitEnMinuscules(dossier)
                                 : "de la demande";
  const std::string titre = proforma ? "Proforma" : "Garantie";
  std::string nature = "Proforma de la SONAP";
  std::string premier;
  std::string jour;
  if (proforma) {
    premier = std::string(texteLu(piece.vue, "numero"));
    jour = leJour("du {jour}", texteLu(piece.vue, "proforma_le"));
  } else {
    // A guarantee created with its handover day already set still reads as obtained: the handover
    // wording needs an existing row.
    const bool remise = !piece.creee && ecritEtPose(piece, "remise_le");
    nature = remise ? "Garantie remise à la SONAP" : "Garantie obtenue de la banque";
    premier = std::string(texteLu(piece.vue, "banque"));
    // The day must follow the same choice as the nature, or a handover would show the day the bank
    // granted the guarantee.
    jour = leJour("le {jour}", texteLu(remise ? piece.ecrites : piece.vue, remise ? "remise_le" : "obtenue_le"));
  }
  // Without a file id among the rows read, the link falls back to the list of supplies.
  const Json ou =
      renseigneLu(dossier, "id") ? adresse("reception", std::string(texteLu(dossier, "id"))) : adresse("receptions");
  // With no product known, the title stands alone, without a dangling ", dossier".
  return enJson(Description{"receptions", socle::texte(deQuoi.empty() ? titre : titre + ", dossier " + deQuoi),
                            nature, socle::texte(joints({premier, jour}, " · ")), {}, entierLu(piece.vue, "montant"),
                            ou, ou, true});
}

std::optional<Json> decrireCorrectionDeSommier(const Json& ecritures, const Json& lues) {
  const socle::Fiche correction = ficheDeLaSaisie(ecritures, lues);
  std::string detail;
  // The sign is written apart and the litres formatted without it: -1200 gives the minus sign of
  // `SIGNE_MOINS`, then 1200 litres. Zero takes a plus.
  if (const auto l = entierLu(correction.vue, "litres"))
    detail = (*l < 0 ? std::string(socle::SIGNE_MOINS) : "+") + socle::litres(*l < 0 ? -*l : *l);
  detail = joints({detail, std::string(texteLu(correction.vue, "motif"))}, " · ");
  return enJson(Description{"sommiers", socle::texte("Sommier " + nomLu(lues, "sommier")), "Solde corrigé",
                            socle::texte(detail), {}, std::nullopt, adresse("sommiers"), adresse("sommiers")});
}

std::optional<Json> decrireArrivee(const Json& ecritures, const Json& lues) {
  const socle::Fiche reception = ficheDeLaSaisie(ecritures, lues);
  // The file found here decides both addresses below, the one to open and the one to correct.
  const auto [sommiers, dossier] = sommiersDuBateau(ecritures, reception.id, lues);
  std::string detail = leJour("Arrivé le {jour}", texteLu(reception.vue, "arrivee_le"));
  if (sommiers > 0) detail = joints({detail, socle::pluriel(sommiers, "sommier")}, " · ");
  Json corriger = adresse("receptionArriveeNouvelle");
  if (!dossier.empty()) {
    corriger = adresse("receptionArrivee", dossier);
    // Carries the arrival's id, not the ship's name, so that the form opens on this arrival rather
    // than on a blank one.
    corriger["bateau"] = reception.id;
  }
  return enJson(Description{"receptions",
                            socle::texte("Arrivée du bateau " + std::string(texteLu(reception.vue, "bateau"))),
                            reception.creee ? "Arrivée d'un bateau" : "Arrivée modifiée", socle::texte(detail), {},
                            std::nullopt, dossier.empty() ? adresse("receptions") : adresse("reception", dossier),
                            corriger, true});
}

std::optional<Json> decrireSommier(const Json& ecritures, const Json& lues) {
  const socle::Fiche sommier = ficheDeLaSaisie(ecritures, lues);
  // Read from the first write, not from `vue`: a later change to a sommier already closed must not
  // be announced as a closing again.
  const Json& premieres = valeurDe(ecritures.at(0), "donnees");
  std::string nature = "Sommier modifié";
  if (renseigneLu(premieres, "ferme_le"))
    nature = "Sommier fermé";
  else if (sommier.creee)
    nature = "Sommier ouvert";
  // The closing reason comes first; the SGP reference takes its place when there is none.
  std::string sousDetail = std::string(texteLu(premieres, "ferme_motif"));
  if (sousDetail.empty() && renseigneLu(sommier.vue, "reference_sgp"))
    sousDetail = "Référence SGP\u00A0: " + std::string(texteLu(sommier.vue, "reference_sgp"));
  return enJson(Description{"sommiers", socle::texte("Sommier " + std::string(texteLu(sommier.vue, "code"))), nature,
                            socle::texte(litresDuProduit(sommier.vue, lues)), socle::texte(sousDetail), std::nullopt,
                            adresse("sommiers"), adresse("sommiers")});
}

std::optional<Json> decrireSituationSgp(const Json& ecritures, const Json& lues) {
  const socle::Fiche situation = ficheDeLaSaisie(ecritures, lues);
  // Counts the lines written by this entry; with none, the detail stays empty instead of showing a
  // zero.
  const auto lignes = static_cast<std::int64_t>(lignesEcrites(ecritures, "lignes_situation_sgp").size());
  return enJson(Description{
      "sommiers",
      socle::texte(leJour("Situation de la SGP du {jour}", texteLu(situation.vue, "date_situation"))),
      "Situation saisie",
      socle::texte(lignes > 0 ? socle::pluriel(lignes, "sommier comparé", "sommiers comparés") : ""), {},
      std::nullopt, adresse("situationSgp"), adresse("situationSgp"), true});
}

std::optional<Json> decrireEcartSgp(const Json& ecritures, const Json& lues) {
  const socle::Fiche ligne = ficheDeLaSaisie(ecritures, lues);
  // Prefers the explanation just written, and falls back to the one in `vue` when the entry
  // carries none.
  std::string_view explication = texteLu(ligne.ecrites, "explication");
  if (explication.empty()) explication = texteLu(ligne.vue, "explication");
  return enJson(Description{"sommiers", socle::texte(joints({"Écart du sommier", nomLu(lues, "sommier")}, " ")),
                            "Écart expliqué", socle::texte(std::string(explication)), {}, std::nullopt,
                            adresse("situationSgp"), adresse("situationSgp")});
}

}  // namespace ambrelune::marketeur
