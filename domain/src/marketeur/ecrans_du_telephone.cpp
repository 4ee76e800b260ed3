/*
 * Shapes rows and views that are already read into the JSON objects the phone displays, with
 * amounts and sentences written out in French. Each public function builds one block independently
 * of the others. The business rules, such as states, balances, lateness and short names, come from
 * the shared marketer functions; the code here selects rows, joins the pieces of text and decides
 * when an optional piece is null. Lists carry their own count, taken after filtering, so the
 * number shown matches the lines.
 */
#include "marketeur/ecrans_du_telephone.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "marketeur/argent/factures_recues.h"
#include "marketeur/argent/perequation.h"
#include "marketeur/argent/registre_factures.h"
#include "marketeur/bons/etat_bon.h"
#include "marketeur/clients/mentions_client.h"
#include "marketeur/telephone.h"
#include "marketeur/transporteurs/liste_des_factures_transport.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view POINT = " \u00B7 ";
constexpr std::string_view PEREQUATION_DE = "Péréquation de ";
constexpr std::string_view MOINS_TRANSPORT = "Péréquation moins transport";
constexpr std::string_view DEPUIS_JANVIER = " depuis janvier";
constexpr std::string_view FACTURES_D_ICI = "Factures d'ici le ";
constexpr std::string_view DONT_EN_RETARD = "dont {montant} en retard";
constexpr std::string_view CLIENT = "client";
constexpr std::string_view VOIR_LES_CLIENTS = "Voir les {n} clients";
constexpr std::size_t PREMIERS_CLIENTS = 3;

// The phone's words of a carrier invoice's state; its tone and icon are those of the invoice screens.
std::string_view libelleDeLaFacture(std::string_view etat) {
  if (etat == "a_payer") return "À payer";
  if (etat == "payee_en_partie") return "Payée en partie";
  if (etat == "a_controler") return "À contrôler";
  if (etat == "en_desaccord") return "En désaccord";
  if (etat == "bloquee") return "Bloquée";
  // Covers `payee` and also every key not listed above, so a state added elsewhere needs its own
  // line here or it will read as paid.
  return "Payée";
}

}  // namespace

Json ligneDeBonAuTelephone(const Json& bon, std::string_view aujourdhui) {
  const std::string station = texteRogneDe(bon, "station_nom");
  // The place is the station when the note names one, otherwise the client. Names are trimmed
  // first, so a station made of blanks also falls back to the client.
  std::string sous = lieuDuBon(station.empty() ? texteRogneDe(bon, "client_nom") : station, texteDe(bon, "destination_nom")) +
                     std::string(POINT) + mesureDuBon(bon, aujourdhui);
  const std::string chauffeur = texteRogneDe(bon, "chauffeur_nom");
  if (!chauffeur.empty()) sous += std::string(POINT) + chauffeur;
  // A telephone number without a name is enough to fill `chauffeur`, in which case `nom` is an
  // empty string. A note no longer in progress gives null even when its driver is known, though
  // the name stays in `sous`.
  const bool appel = estEnCours(bon) && (!chauffeur.empty() || renseigne(bon, "chauffeur_telephone"));
  return {{"id", socle::valeurDe(bon, "id")},
          {"numero", socle::valeurDe(bon, "numeroComplet")},
          {"sous", std::move(sous)},
          {"pastille", enJson(pastilleDuBonAuTelephone(bon))},
          {"chauffeur", appel ? Json{{"nom", chauffeur}, {"telephone", socle::valeurDe(bon, "chauffeur_telephone")}} : Json()}};
}

Json bonsEnCoursAuTelephone(const Json& bons, std::string_view aujourdhui) {
  Json lignes = Json::array();
  for (const Json& bon : bons) {
    if (estEnCours(bon)) lignes.push_back(ligneDeBonAuTelephone(bon, aujourdhui));
  }
  // Braced initialisers are evaluated left to right, so the size is read before `lignes` is moved
  // away. Swapping the two entries would risk reporting 0.
  return {{"nombre", lignes.size()}, {"lignes", std::move(lignes)}};
}

Json produitsAuTelephone(const Json& vue) {
  // Starts as an object so that a view without products gives {} and not null.
  Json produits = Json::object();
  for (const auto& [id, enSommiers] : socle::valeurDe(vue, "parProduit").items()) {
    produits[id] = {{"litres", socle::formaterEntier(entierDe(enSommiers, "total"))},
                    {"bas", socle::estVrai(socle::valeurDe(enSommiers, "bas"))}};
  }
  return produits;
}

Json perequationDuMoisAuTelephone(const Json& solde, std::string_view aujourdhui) {
  // The remainder covers the year while `valeur` below covers the month, so the two amounts on
  // this block need not agree.
  const SensDuReste reste = sensDuReste(entierDe(socle::valeurDe(solde, "annee"), "reste"));
  std::string sous(MOINS_TRANSPORT);
  std::string sousDepuisJanvier(MOINS_TRANSPORT);
  if (reste.montant > 0) {
    sous += std::string(POINT) + socle::unicode::enMinuscule(reste.phrase) + " " + socle::formaterFrancs(reste.montant);
    // Copied once `sous` is complete, so the suffix follows the amount. With nothing remaining,
    // both texts stay at the bare "Péréquation moins transport" and the suffix is left out.
    sousDepuisJanvier = sous + std::string(DEPUIS_JANVIER);
  }
  return {{"titre", std::string(PEREQUATION_DE) + socle::nomDuMois(aujourdhui)},
          {"valeur", socle::formaterEntier(entierDe(socle::valeurDe(solde, "mois"), "solde"))},
          {"sous", std::move(sous)},
          {"sousDepuisJanvier", std::move(sousDepuisJanvier)}};
}

Json facturesProchesAuTelephone(const Json& factures, const Json& paiements, const Json& reglages, std::string_view aujourdhui) {
  // The payments are attached to their invoices once, and both the summary and the lateness are
  // computed from that same list, so the two cannot disagree on what has been paid.
  const Json avecLeursPaiements = facturesDuRegistre(factures, paiements);
  const ResumeDesFactures resume = resumeDesFactures(avecLeursPaiements, aujourdhui, rappelDesReglages(reglages));
  const RetardDesFactures retard = retardDesFactures(avecLeursPaiements, aujourdhui);
  // The limit comes from the summary itself, which keeps the date in the title tied to the period
  // whose amount is shown.
  const std::string limite = socle::formaterJourEtMois(resume.prochainement.jusquau);
  const auto phrase = phraseDuRetard(retard);
  return {{"limite", limite},
          {"titre", std::string(FACTURES_D_ICI) + limite},
          {"valeur", socle::formaterEntier(resume.prochainement.montant)},
          {"enRetard", resume.prochainement.enRetard > 0
                           ? Json(socle::remplacer(DONT_EN_RETARD, "{montant}", socle::formaterFrancs(resume.prochainement.enRetard)))
                           : Json()},
          {"phraseDuRetard", phrase ? Json(*phrase) : Json()},
          {"resume", enJson(resume)},
          {"retard", enJson(retard)}};
}

Json facturesDesTransporteursAuTelephone(const Json& vues) {
  Json lignes = Json::array();
  // Walks the views backwards, so the order on the phone is the exact reverse of the one received;
  // sorting them differently upstream changes this screen too.
  for (auto vue = vues.rbegin(); vue != vues.rend(); ++vue) {
    const std::string_view etat = texteDe(*vue, "etat");
    if (etat == "payee") continue;
    const Json& facture = socle::valeurDe(*vue, "facture");
    std::string sous = socle::formaterFrancs(entierDe(socle::valeurDe(*vue, "argent"), "reste"));
    if (etat == "bloquee") {
      std::vector<std::int64_t> sansRetour;
      // These numbers must be numeric: a null or a text in `enAttente` makes `get` throw.
      for (const Json& numero : socle::valeurDe(*vue, "enAttente")) sansRetour.push_back(numero.get<std::int64_t>());
      sous += std::string(POINT) + phraseDeLaFactureBloquee(sansRetour);
    }
    // Only the tone and icon are taken from here; the wording comes from `libelleDeLaFacture`.
    const PastilleDeLaFacture p = pastilleDeLaFacture(etat);
    lignes.push_back({{"id", socle::valeurDe(facture, "id")},
                      {"titre", std::string(texteDe(facture, "numero")) + std::string(POINT) +
                                    nomCourtDuTransporteur(texteDe(socle::valeurDe(*vue, "transporteur"), "nom"))},
                      {"sous", std::move(sous)},
                      {"pastille", enJson(PastilleAuTelephone{std::string(libelleDeLaFacture(etat)), p.ton, p.icone})}});
  }
  return {{"nombre", lignes.size()}, {"lignes", std::move(lignes)}};
}

Json soldesDusAuTelephone(const Json& vus) {
  Json clients = Json::array();
  for (const Json& c : socle::valeurDe(vus, "clients")) {
    // The amount owed is read from `du` but passed on as `solde`, the name under which it is
    // handed to `soldesDusParLesClients`.
    clients.push_back({{"id", socle::valeurDe(c, "id")}, {"nom", socle::valeurDe(c, "nom")}, {"solde", entierDe(c, "du")}});
  }
  const SoldesDus soldes = soldesDusParLesClients(clients);
  // Counts the clients kept in the result, not those received in `vus`.
  const auto nombre = static_cast<std::int64_t>(soldes.clients.size());
  Json premiers = Json::array();
  // The lower bound protects short lists. With 2 clients both are shown and `voirTous` is null;
  // with 4, the first three are shown and `voirTous` reads "Voir les 4 clients". The order is the
  // one `soldesDusParLesClients` returns.
  for (std::size_t i = 0; i < std::min(PREMIERS_CLIENTS, soldes.clients.size()); ++i) {
    const SoldesDus::Client& c = soldes.clients[i];
    premiers.push_back({{"id", c.id ? Json(*c.id) : Json()}, {"nom", nomCourt(c.nom)}, {"montant", socle::formaterFrancs(c.solde)}});
  }
  return {{"total", socle::formaterEntier(soldes.total)},
          {"nombre", nombre},
          {"sous", nombre > 1 ? Json(socle::pluriel(nombre, CLIENT)) : Json()},
          {"premiers", std::move(premiers)},
          {"voirTous", nombre > static_cast<std::int64_t>(PREMIERS_CLIENTS)
                           ? Json(socle::remplacer(VOIR_LES_CLIENTS, "{n}", socle::formaterEntier(nombre)))
                           : Json()}};
}

}  // namespace ambrelune::marketeur
