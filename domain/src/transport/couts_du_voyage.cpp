/*
 * Writes the money side of a trip's card as labels, details and formatted amounts, ready to
 * display. coutsDuVoyage has rapportDuVoyage compute the figures once and passes that result to
 * both the report and the loss alert, so the two speak of the same remainder. The driver's costs
 * are read from the trip itself and follow one of two regimes: an allowance, or an advance with
 * actual costs. ecartAvecLAvance stands apart and works from two bare amounts, with the same rule
 * for the direction of the difference.
 */
#include "transport/couts_du_voyage.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "socle/argent.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"
#include "transport/avancement_du_voyage.h"
#include "transport/chiffres_du_voyage.h"
#include "transport/forfait_du_voyage.h"
#include "transport/voyages_vus.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::entierOuNulDe;
using marketeur::ouiDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::valeurDe;

// The placeholder must stay in this sentence: fraisDuChauffeur looks it up and replaces it without
// testing that it was found, and std::string::replace throws on a position past the end.
constexpr std::string_view FORFAIT_AILLEURS =
    "Le forfait du trajet est celui du bon de livraison {numéro}, le plus élevé : celui-ci ne compte pas.";
constexpr std::string_view COUTE_PLUS_QU_IL_NE_RAPPORTE = "Ce voyage coûte plus qu'il ne rapporte.";
constexpr std::string_view A_LUI_RENDRE = "À lui rendre dans son décompte";
constexpr std::string_view A_LUI_RETENIR = "À lui retenir dans son décompte";

std::string gnf(std::int64_t francs) { return socle::formaterFrancs(francs); }
std::string litresEcrits(std::int64_t litres) { return socle::formaterLitres(litres); }

// The amount arrives already written, because a row may hold words in its place, such as "au
// retour" while the actual costs are not known.
Json rangDesCouts(std::string libelle, Json detail, std::string montant) {
  return {{"libelle", std::move(libelle)}, {"detail", std::move(detail)}, {"montant", std::move(montant)}};
}

// Takes the amount as a signed number so that the text and the `negatif` flag come from the same
// value. Costs are therefore passed in negated; a cost of 0 stays 0 and is not flagged.
Json rangDuRapport(std::string libelle, Json detail, std::int64_t francs) {
  return {{"libelle", std::move(libelle)}, {"detail", std::move(detail)}, {"montant", gnf(francs)}, {"negatif", francs < 0}};
}

bool enFraisReels(const Json& voyage) { return texteDe(voyage, "frais_au") == "frais_reels"; }
bool salaireDuChauffeur(const Json& voyage) {
  // A trip may have no driver object, in which case the pay is worded as a bonus rather than as
  // mission expenses.
  const Json& chauffeur = valeurDe(voyage, "chauffeur");
  return chauffeur.is_object() && texteDe(chauffeur, "mode_paie") == "salaire";
}

// The note of the run that carries its allowance: the other note, not cancelled, of the highest total.
std::string porteurDuForfait(const Json& voyage) {
  const Json* porteur = nullptr;
  for (const Json& autre : valeurDe(voyage, "duTrajet")) {
    if (renseigne(autre, "annule_le")) continue;
    // The strict comparison keeps the first note met when two totals are equal, so the note named
    // depends on the order of `duTrajet`. If every other note is cancelled, or there is none, the
    // answer is an empty string.
    if (!porteur || totalDuForfait(autre) > totalDuForfait(*porteur)) porteur = &autre;
  }
  return porteur ? std::string(texteDe(*porteur, "numero_bon")) : std::string();
}

Json fraisDuChauffeur(const Json& voyage, const Json& contexte) {
  Json lignes = Json::array();
  if (enFraisReels(voyage)) {
    const std::int64_t avance = entierDe(voyage, "avance");
    lignes.push_back(rangDesCouts("Avance remise au chauffeur", Json(), gnf(avance)));
    const auto depense = entierOuNulDe(voyage, "frais_reels");
    // With an advance of 500 000 and 620 000 spent, the detail says 120 000 to give back to him;
    // with 450 000 spent, 50 000 to withhold. Until the costs are entered the value is null, which
    // is not the same as 0 spent, and the row says they come with the return.
    lignes.push_back(depense ? rangDesCouts("Frais réels",
                                            socle::unicode::enMinuscules(*depense >= avance ? A_LUI_RENDRE : A_LUI_RETENIR) + " : " +
                                                gnf(std::llabs(*depense - avance)),
                                            gnf(*depense))
                             : rangDesCouts("Frais réels", Json(), "au retour"));
  } else {
    const bool argent = texteDe(voyage, "carburant_en") == "argent";
    const std::string litres = litresEcrits(entierDe(voyage, "forfait_litres"));
    // The fuel row shows the litres in its detail and their value at the allowance's own price per
    // litre as its amount. Only fuel given as vouchers lists the stages, whose stations are named
    // from the context.
    lignes.push_back(rangDesCouts(
        "Carburant, forfait " + std::string(ouIlVa(voyage)),
        argent ? litres + " en argent"
               : litres + " de bons carburant : " + etapesEnMots(voyage, valeurDe(contexte, "stationsCarburant")),
        gnf(socle::montantFrancs(entierDe(voyage, "forfait_litres"), entierDe(voyage, "forfait_prix_litre")))));
    lignes.push_back(rangDesCouts("Frais de route", Json(), gnf(entierDe(voyage, "forfait_frais_route"))));
    // Before loading, the total is still to be handed over; at any other stage it is worded as
    // already handed.
    lignes.push_back(rangDesCouts(texteDe(voyage, "etape") == "a_charger" ? "Total à remettre au chargement" : "Total remis au chauffeur",
                                  Json(), gnf(totalDuForfait(voyage))));
  }
  const std::int64_t paie = entierDe(voyage, "prime") + entierDe(voyage, "frais_mission");
  // The pay adds the bonus and the mission expenses, and appears only on a note whose allowance
  // counts, so that a run with several notes does not announce it on each of them.
  if (forfaitCompte(voyage) && paie > 0) {
    lignes.push_back(rangDesCouts(salaireDuChauffeur(voyage) ? "Frais de mission" : "Prime du chauffeur",
                                  "payée dans son décompte", gnf(paie)));
  }
  // The note that carries the allowance is looked for only when this one does not count. An empty
  // number then means that no other note can be named, and `ailleurs` stays null even though the
  // sentence has been filled in.
  const std::string porteur = forfaitCompte(voyage) ? std::string() : porteurDuForfait(voyage);
  std::string ailleurs(FORFAIT_AILLEURS);
  ailleurs.replace(ailleurs.find("{numéro}"), std::string_view("{numéro}").size(), porteur);
  return {{"ailleurs", porteur.empty() ? Json() : Json(ailleurs)}, {"lignes", std::move(lignes)}};
}

// What the shortage left to the haulier says: to come, none, paid on the spot, or charged to the driver.
Json ligneDuManquant(const Json& voyage, const RapportDuVoyage& r, std::int64_t prix) {
  constexpr std::string_view LIBELLE = "Manquant resté à charge";
  // Without an unloaded quantity the shortage is unknown, so words stand in for the amount; a zero
  // would read as a trip without shortage.
  if (!renseigne(voyage, "depote_litres")) {
    return {{"libelle", LIBELLE}, {"detail", nullptr}, {"montant", "connu au dépotage"}, {"negatif", false}};
  }
  const std::int64_t manquant = manquantVoyage(voyage).value_or(0);
  const std::int64_t retenus = entierDe(voyage, "contre_plein_litres");
  Json detail;
  // The order of the cases matters: no shortage comes first, then a settlement on the spot, which
  // wins over any withheld litres. A shortage with neither leaves the detail null, and the amount
  // alone speaks.
  if (manquant <= 0) {
    detail = "aucun manquant";
  } else if (ouiDe(voyage, "contre_plein_regle_sur_place")) {
    detail = litresEcrits(manquant) + " réglés sur place au gérant : ni retenus au chauffeur, ni déduits de la facture";
  } else if (retenus > 0) {
    const Json& facture = valeurDe(voyage, "facture");
    detail = litresEcrits(retenus) + " retenus au chauffeur ; " + gnf(contrePleinEnFrancs(retenus, prix)) +
             (facture.is_object() ? " déduits sur " + std::string(texteDe(facture, "numero"))
                                  : std::string(" déduits de la facture du bon de livraison"));
  }
  // The amount comes from the report and not from the litres above, so that this row agrees with
  // the remainder written below it.
  return rangDuRapport(std::string(LIBELLE), detail, -r.manquantACharge);
}

Json factureEcrite(const Json& voyage) {
  const Json& facture = valeurDe(voyage, "facture");
  const std::string_view etape = texteDe(voyage, "etape");
  if (facture.is_object()) {
    const std::string_view etat = texteDe(voyage, "factureEtat");
    // Payment is looked at first: a paid or partly paid invoice keeps that badge whether or not
    // the return note was handed in. The return note only decides between "À recevoir" and
    // "Bloquée" for the other states.
    const Json pastille = etat == "payee"                      ? Json{{"texte", "Payée"}, {"ton", "ok"}}
                          : etat == "payee_en_partie"          ? Json{{"texte", "Payée en partie"}, {"ton", "al"}}
                          : renseigne(voyage, "retour_remis_le") ? Json{{"texte", "À recevoir"}, {"ton", "pe"}}
                                                                 : Json{{"texte", "Bloquée"}, {"ton", "er"}};
    return {{"id", valeurDe(facture, "id")}, {"numero", valeurDe(facture, "numero")}, {"pastille", pastille}};
  }
  // A cancelled trip without an invoice gets null, since none of the waiting phrases below applies
  // to it.
  if (etape == "annule") return Json();
  return {{"texte", etape == "a_charger"          ? "après la livraison"
                    : etape == "en_route"         ? "après le dépotage"
                    : ouiDe(voyage, "facturable") ? "à facturer"
                                                  : "bon de livraison signé à confirmer"}};
}

Json rapportEcrit(const Json& voyage, const RapportDuVoyage& r, std::int64_t prix) {
  const bool salaire = salaireDuChauffeur(voyage);
  Json lignes = Json::array();
  lignes.push_back(rangDuRapport("Transport à facturer",
                                 litresEcrits(entierDe(voyage, "litres_bon")) + " × " +
                                     socle::formaterParLitre(entierDe(voyage, "tarif_destination")),
                                 r.transport));
  // The pay row is left out when there is none, while the costs and shortage rows are always
  // present.
  if (r.paie > 0) lignes.push_back(rangDuRapport(salaire ? "Frais de mission" : "Prime du chauffeur", Json(), -r.paie));
  // While the actual costs are missing, the figure is provisional and the detail says that it
  // stands on the advance.
  lignes.push_back(rangDuRapport("Frais du chauffeur",
                                 r.fraisConnus ? Json() : Json("l'avance, tant que les frais réels ne sont pas saisis"),
                                 -r.frais));
  lignes.push_back(ligneDuManquant(voyage, r, prix));
  lignes.push_back(rangDuRapport(texteDe(voyage, "etape") == "a_charger" ? "Reste prévu" : "Reste", Json(), r.reste));
  return {{"lignes", std::move(lignes)}, {"facture", factureEcrite(voyage)}};
}

Json perteDuVoyage(const Json& voyage, const RapportDuVoyage& r) {
  // A remainder of exactly 0 is not a loss and raises no alert.
  if (r.reste >= 0) return Json();
  std::string phrase = std::string(COUTE_PLUS_QU_IL_NE_RAPPORTE) + " " + litresEcrits(entierDe(voyage, "litres_bon")) + " × " +
                       socle::formaterParLitre(entierDe(voyage, "tarif_destination")) + " = " + gnf(r.transport) +
                       " de transport, ";
  // The wording follows the regime the report used for its figure, so that the sentence does not
  // call an actual cost an allowance.
  phrase += r.auxFraisReels ? "pour des frais de route de " + gnf(r.frais)
                            : "pour un forfait de " + std::string(ouIlVa(voyage)) + " de " + gnf(r.frais);
  if (r.paie > 0) {
    phrase += (salaireDuChauffeur(voyage) ? " et des frais de mission de " : " et une prime de ") + gnf(r.paie);
  }
  return phrase + ".";
}

}  // namespace

Json coutsDuVoyage(const Json& voyage, const Json& contexte) {
  // A missing shortage price counts as 0, so the card is still written for a marketer who has
  // none.
  const std::int64_t prix = entierOuNulDe(contexte, "prixContrePlein").value_or(0);
  const RapportDuVoyage r = rapportDuVoyage(voyage, prix);
  return {{"frais", fraisDuChauffeur(voyage, contexte)}, {"rapport", rapportEcrit(voyage, r, prix)}, {"perte", perteDuVoyage(voyage, r)}};
}

// Equal amounts fall on the side of what is owed to the driver, with a difference of 0. The label
// carries the direction, which is why the amount drops its sign: 450 000 spent on an advance of
// 500 000 gives "À lui retenir" and 50 000.
Json ecartAvecLAvance(std::int64_t depense, std::int64_t avance) {
  return {{"libelle", depense >= avance ? A_LUI_RENDRE : A_LUI_RETENIR},
          {"detail", socle::formaterEntier(depense) + " dépensés, moins l'avance de " + socle::formaterEntier(avance)},
          {"montant", gnf(std::llabs(depense - avance))}};
}

}  // namespace ambrelune::transport
