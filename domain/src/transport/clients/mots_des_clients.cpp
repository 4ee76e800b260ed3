#include "transport/clients/mots_des_clients.h"

#include <algorithm>
#include <vector>

#include "socle/dates.h"
#include "socle/etats.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"
#include "transport/etape_voyage.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::valeurDe;

constexpr std::string_view APRES_LA_LIVRAISON = "après la livraison";
constexpr std::string_view APRES_LE_DEPOTAGE = "après le dépotage";
constexpr std::string_view A_FACTURER = "à facturer";
constexpr std::string_view APRES_LA_SIGNATURE = "après la signature du bon de livraison";
constexpr std::string_view BLOQUEE = "bloquée : bon de retour";
constexpr std::string_view PAYEE_LE = "payée le ";
constexpr std::string_view PAYEE_EN_PARTIE = "payée en partie, reste ";
constexpr std::string_view CHEQUE_ATTENDU = "chèque attendu";
constexpr std::string_view CARBURANT_ATTENDU = "carburant attendu";
constexpr std::string_view AUCUN_POUR_LE_MOMENT = "aucun pour le moment";

std::string_view court(std::string_view etat) { return socle::nomDEtat(socle::ETATS_DU_VOYAGE, etat).court; }

// "le 036" or "les 036 et 038", then the singular or the plural ending.
std::string phraseDesNumeros(const Json& bons, std::string_view seul, std::string_view plusieurs) {
  std::vector<std::string> numeros;
  for (const Json& b : bons) numeros.push_back(numeroCourtDuBon(texteDe(b, "numero_bon")));
  std::sort(numeros.begin(), numeros.end());
  return (numeros.size() == 1 ? "le " : "les ") + socle::enumeration(numeros) +
         std::string(numeros.size() == 1 ? seul : plusieurs);
}

}  // namespace

Json pastilleDesClients(std::string_view texte, std::string_view ton) { return {{"texte", texte}, {"ton", ton}}; }

Json etapeDuBon(const Json& bon) {
  const std::string_view etape = texteDe(bon, "etape");
  if (etape == "a_charger") return pastilleDesClients(court("a_charger"), "at");
  if (etape == "en_route") return pastilleDesClients(court("en_route"), "pe");
  if (etape == "retour_attendu") {
    return marketeur::ouiDe(bon, "retourEnRetard") ? pastilleDesClients(court("retour_en_retard"), "er")
                                                   : pastilleDesClients(court("retour_attendu"), "al");
  }
  return pastilleDesClients(court("termine"), "ok");
}

Json factureDuBon(const Json& bon) {
  const Json& facture = valeurDe(bon, "facture");
  if (facture.is_object()) {
    return {{"facture", {{"id", valeurDe(facture, "id")}, {"numero", valeurDe(facture, "numero")}}}, {"texte", ""}};
  }
  const std::string_view etape = texteDe(bon, "etape");
  const std::string_view texte = etape == "a_charger"                  ? APRES_LA_LIVRAISON
                                 : etape == "en_route"                 ? APRES_LE_DEPOTAGE
                                 : marketeur::ouiDe(bon, "facturable") ? A_FACTURER
                                                                       : APRES_LA_SIGNATURE;
  return {{"facture", nullptr}, {"texte", texte}};
}

Json etatDeLaFactureDuMarketeur(const Json& facture, std::string_view mode, std::optional<int> annee) {
  const std::string_view etat = texteDe(facture, "etat");
  if (etat == "bloquee") return pastilleDesClients(BLOQUEE, "al");
  if (etat == "payee") {
    std::string_view jour = texteDe(facture, "datee_du");
    for (const Json& r : valeurDe(facture, "reglements")) {
      if (!renseigne(r, "annule_le")) jour = texteDe(r, "date_reglement");
    }
    return pastilleDesClients(std::string(PAYEE_LE) + socle::formaterJourMois(jour, annee), "ok");
  }
  if (etat == "payee_en_partie") {
    const std::int64_t reste =
        std::max<std::int64_t>(0, entierDe(valeurDe(facture, "calcul"), "aRecevoir") - entierDe(facture, "recu"));
    return pastilleDesClients(std::string(PAYEE_EN_PARTIE) + socle::formaterFrancs(reste), "pe");
  }
  return pastilleDesClients(mode == "carburant" ? CARBURANT_ATTENDU : CHEQUE_ATTENDU, "at");
}

std::string phraseDesBonsAFacturer(const Json& aFacturer) {
  const Json& prets = valeurDe(aFacturer, "prets");
  if (!prets.empty()) return phraseDesNumeros(prets, " est prêt", " sont prêts");
  Json enRoute = Json::array();
  for (const Json& b : valeurDe(aFacturer, "enAttente")) {
    const std::string_view etape = texteDe(b, "etape");
    if (etape == "a_charger" || etape == "en_route") enRoute.push_back(b);
  }
  if (!enRoute.empty()) return phraseDesNumeros(enRoute, " dès son dépotage", " dès leur dépotage");
  return std::string(AUCUN_POUR_LE_MOMENT);
}

}  // namespace ambrelune::transport
