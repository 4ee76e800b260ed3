/*
 * Builds the JSON of an invoice's payment block: a badge, a row per settlement and the starting
 * values of the form. What is left to receive is worked out once in paiementDeLaFacture, then
 * feeds both the badge and the proposed amount. ligneDuReglement turns a settlement into its row
 * and calls ceQuiAServi for the words on how it was paid. Nothing is kept between calls: the
 * result depends on the invoice and the settings' row given.
 */
#include "transport/factures/paiement_de_la_facture.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::entierOuNulDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::valeurDe;

constexpr std::string_view PASTILLE_PAYEE = "Payée";
constexpr std::string_view PASTILLE_RESTE = "Reste {reste}";
constexpr std::string_view CARBURANT_ATTENDU = "Carburant attendu";
constexpr std::string_view CHEQUE_ATTENDU = "Chèque attendu";
// These pieces carry their own spaces and separators, and the code joins them as they are. The
// live row opens its date with a dot, the cancelled one with a comma, since its reason follows in
// a separate piece that brings its own dot.
constexpr std::string_view REGLEMENT_RECU_LE = " · reçu le ";
constexpr std::string_view RECU_LE_ANNULE = ", reçu le ";
constexpr std::string_view PUIS = " · ";
constexpr std::string_view CHEQUE_NUMERO = "chèque n° ";
constexpr std::string_view REGLE_EN_CARBURANT = "en carburant, {litres} à {prix}";
constexpr std::string_view BON_QUI_A_SERVI = ", bon de livraison ";
constexpr std::string_view REGLEMENT_ANNULE = " · annulé : ";
constexpr std::string_view ANNULER_CE_REGLEMENT = "Annuler ce règlement de {montant} ?";
constexpr std::string_view QUI_PAIE = " paie ";
constexpr std::string_view PAYE_PAR_CHEQUE = "par chèque";
constexpr std::string_view PAYE_EN_CARBURANT = "en carburant";
constexpr std::string_view PROPOSE = ". Proposé : ce qui reste à recevoir.";

// Writes the means of a settlement. A mode other than "carburant" is read as a cheque, so cheque
// number 4410 with a bank gives "chèque n° 4410, " and the bank's name.
std::string ceQuiAServi(const Json& r) {
  if (texteDe(r, "mode") == "carburant") {
    // Litres or a price that are missing are written as 0, so the sentence keeps its shape.
    const std::string litres = socle::formaterLitres(entierOuNulDe(r, "carburant_litres").value_or(0));
    const std::string prix = socle::formaterParLitre(entierOuNulDe(r, "carburant_prix_litre").value_or(0));
    std::string texte = socle::remplacer(socle::remplacer(REGLE_EN_CARBURANT, "{litres}", litres), "{prix}", prix);
    if (renseigne(r, "carburant_bon_numero"))
      texte += std::string(BON_QUI_A_SERVI) + std::string(texteDe(r, "carburant_bon_numero"));
    return texte;
  }
  std::string texte = std::string(CHEQUE_NUMERO) + std::string(texteDe(r, "cheque_numero"));
  if (renseigne(r, "banque")) texte += ", " + std::string(texteDe(r, "banque"));
  return texte;
}

Json ligneDuReglement(const Json& r) {
  const std::string montant = socle::formaterFrancs(entierDe(r, "montant"));
  const std::string jour = socle::formaterJourMois(texteDe(r, "date_reglement"));
  // A cancelled row carries its reason and no question, a live one the question and no reason:
  // exactly one of the two is null. The cancelled row also leaves out the means of payment.
  if (renseigne(r, "annule_le")) {
    return {{"id", texteDe(r, "id")},
            {"texte", montant + std::string(RECU_LE_ANNULE) + jour},
            {"annule", std::string(REGLEMENT_ANNULE) + std::string(texteDe(r, "annule_motif"))},
            {"question", nullptr}};
  }
  return {{"id", texteDe(r, "id")},
          {"texte", montant + std::string(REGLEMENT_RECU_LE) + jour + std::string(PUIS) + ceQuiAServi(r)},
          {"annule", nullptr},
          {"question", socle::remplacer(ANNULER_CE_REGLEMENT, "{montant}", montant)}};
}

}  // namespace

Json paiementDeLaFacture(const Json& facture, const Json& reglage) {
  const std::string etat(texteDe(facture, "etat"));
  // Returns JSON null before reading the money, so the code below need not handle a cancelled
  // invoice.
  if (etat == "annulee") return nullptr;
  const Json& marketeur = valeurDe(facture, "marketeur");
  const bool enCarburant = texteDe(marketeur, "mode_paiement") == "carburant";
  const std::int64_t recu = entierDe(facture, "recu");
  // Floored at 0 for an invoice paid beyond its net: 1 000 000 to receive and 1 200 000 received
  // give 0, not -200 000.
  const std::int64_t reste = std::max<std::int64_t>(0, entierDe(valeurDe(facture, "calcul"), "aRecevoir") - recu);

  Json pastille;
  // The state decides that the invoice is paid, not `reste`. Short of that, money already received
  // shows the rest, and with nothing received the badge names the means the marketer pays by.
  if (etat == "payee") {
    pastille = {{"libelle", PASTILLE_PAYEE}, {"ton", "ok"}};
  } else if (recu > 0) {
    pastille = {{"libelle", socle::remplacer(PASTILLE_RESTE, "{reste}", socle::formaterFrancs(reste))}, {"ton", "al"}};
  } else {
    pastille = {{"libelle", enCarburant ? CARBURANT_ATTENDU : CHEQUE_ATTENDU}, {"ton", "pe"}};
  }
  Json reglements = Json::array();
  for (const Json& r : valeurDe(facture, "reglements")) reglements.push_back(ligneDuReglement(r));

  Json formulaire = nullptr;
  if (etat != "payee") {
    // The settings' row may be null, hence the object test before reading its price. The price is
    // filled in whatever the mode, cheque included.
    const std::optional<std::int64_t> prix =
        reglage.is_object() ? entierOuNulDe(reglage, "prix_litre_bons_carburant") : std::nullopt;
    formulaire = {{"mode", enCarburant ? "carburant" : "cheque"},
                  {"montant", reste > 0 ? socle::formaterEntier(reste) : std::string()},
                  {"prix", prix ? socle::formaterParLitre(*prix) : std::string()},
                  {"aide", std::string(texteDe(marketeur, "nom")) + std::string(QUI_PAIE) +
                               std::string(enCarburant ? PAYE_EN_CARBURANT : PAYE_PAR_CHEQUE) + std::string(PROPOSE)}};
  }
  return {{"pastille", std::move(pastille)},
          {"reglements", std::move(reglements)},
          {"formulaire", std::move(formulaire)}};
}

}  // namespace ambrelune::transport
