#include "marketeur/commandes/formulaire_commande.h"

#include <algorithm>

#include "marketeur/bons/arrivee_a_la_station.h"
#include "socle/lire_ligne.h"
#include "socle/annee_du_jour.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

using socle::remplacer;

constexpr std::string_view CHOISIR_CLIENT = "Choisissez le client.";
constexpr std::string_view QUANTITE_ILLISIBLE = "La quantité s'écrit en litres, plus grande que zéro.";
constexpr std::string_view SANS_STATION_ACTIVE = "Ce client n'a pas de station active.";
constexpr std::string_view CHOISIR_STATION = "Choisissez la station.";
constexpr std::string_view TOUT_EST_REMPLI = "Tout est rempli";
constexpr std::string_view IL_MANQUE = "Il manque : ";
constexpr std::string_view LA_DATE = "la date";
constexpr std::string_view LE_CLIENT = "le client";
constexpr std::string_view LA_QUANTITE = "la quantité";
constexpr std::string_view LA_STATION = "la station";
constexpr std::string_view LE_TELEPHONE = "le téléphone";
constexpr std::string_view UN_SEUL_BON = "Un sommier {du produit} a {reste} L : un seul bon de livraison suffit.";
constexpr std::string_view SEUL_EN_ECART = "Seul le sommier {code} a {reste} L, et il est en écart avec la SGP : il ne sera pas proposé d'office ; vous pourrez le choisir sur le bon de livraison.";
constexpr std::string_view AUCUN_SOLDE = "Aucun sommier {du produit} n'a de solde.";
constexpr std::string_view PLUSIEURS_BONS = "Aucun sommier {du produit} n'a {reste} L (le plus grand : {n} L). Le bon de commande sera servi en plusieurs bons de livraison, un par sommier : vous les choisirez ensuite.";
constexpr std::string_view COMME_LE = "Comme le n° {n} : {litres} L {du produit}";
constexpr std::string_view AVEC_LE_TRANSPORTEUR = ", {transporteur}";
constexpr std::string_view CHAPO_NOUVELLE =
    "La demande du client : ce qu'il veut, pour où, et qui le transporte. Les bons de livraison en sortiront ensuite, "
    "un par sommier.";
constexpr std::string_view CHAPO_SANS_BON =
    "Les changements valent pour les bons de livraison à venir ; aucun bon de livraison n'est encore issu de ce bon "
    "de commande.";
constexpr std::string_view CHAPO_UN_BON =
    "Les changements valent pour les bons de livraison à venir ; un bon de livraison est déjà issu de ce bon de "
    "commande.";
constexpr std::string_view CHAPO_DES_BONS =
    "Les changements valent pour les bons de livraison à venir ; {n} bons de livraison sont déjà issus de ce bon de "
    "commande.";
constexpr std::string_view ENREGISTREE = "Bon de commande enregistré : {quoi}.";
constexpr std::string_view MODIFIEE = "Bon de commande modifié : {quoi}.";
constexpr std::string_view POUR_LE_CLIENT = " pour {client}";

std::string litresEnTexte(std::int64_t litres) { return socle::formaterEntier(litres); }

}  // namespace

std::vector<ProblemeDeLaCommande> problemesDeLaCommande(const SaisieDeLaCommande& s) {
  std::vector<ProblemeDeLaCommande> problemes;
  if (!socle::dateDepuisTexte(socle::unicode::rogner(s.recuLe), socle::anneeDuJour())) {
    problemes.push_back({"recu_le_client", socle::DATE_ILLISIBLE, LA_DATE});
  }
  if (s.clientId.empty()) problemes.push_back({"client_id", CHOISIR_CLIENT, LE_CLIENT});
  const std::optional<std::int64_t> litres = litresDepuisTexte(s.quantite);
  if (!litres || *litres <= 0) problemes.push_back({"quantite_litres", QUANTITE_ILLISIBLE, LA_QUANTITE});
  if (!s.clientId.empty() && s.sansStationActive) {
    problemes.push_back({"destination_id", SANS_STATION_ACTIVE, LA_STATION});
  } else if (s.stationId.empty() || s.destinationId.empty()) {
    problemes.push_back({"destination_id", CHOISIR_STATION, LA_STATION});
  }
  if (!socle::unicode::rogner(s.telephone).empty() && !socle::telephoneDepuisTexte(s.telephone)) {
    problemes.push_back({"telephone", socle::TELEPHONE_ILLISIBLE, LE_TELEPHONE});
  }
  return problemes;
}

std::string barreDeLaCommande(const std::vector<ProblemeDeLaCommande>& problemes) {
  if (problemes.empty()) return std::string(TOUT_EST_REMPLI);
  std::string barre(IL_MANQUE);
  for (std::size_t i = 0; i < problemes.size(); ++i) {
    if (i > 0) barre += ", ";
    barre += problemes[i].manque;
  }
  return barre;
}

NoteDuService noteDuService(std::int64_t quantite, std::int64_t enBons, const Json& sommiers, std::string_view produitId,
                            const EnEcart& enEcart, std::string_view du) {
  const PlanDeService plan = planDeService(std::max<std::int64_t>(0, quantite - enBons), sommiers, produitId, enEcart);
  const auto reste = socle::nombre(litresEnTexte(plan.reste));
  const auto produit = socle::Morceau{socle::Morceau::Genre::texte, std::string(du)};
  if (plan.unSeulBonSuffit) {
    return {socle::phraseDuModele(UN_SEUL_BON, {{"{du produit}", produit}, {"{reste}", reste}}), "ok"};
  }
  if (!plan.suffitEnEcart.is_null()) {
    const auto code = socle::numero(std::string(texteDe(plan.suffitEnEcart, "code")));
    return {socle::phraseDuModele(SEUL_EN_ECART, {{"{code}", code}, {"{reste}", reste}}), "al"};
  }
  if (plan.sommiers.empty()) return {socle::phraseDuModele(AUCUN_SOLDE, {{"{du produit}", produit}}), "al"};
  return {socle::phraseDuModele(PLUSIEURS_BONS, {{"{du produit}", produit},
                                                 {"{reste}", reste},
                                                 {"{n}", socle::nombre(litresEnTexte(plan.plusGrandSolde))}}),
          "al"};
}

Json derniereCommandeDuClient(const Json& commandes, std::string_view clientId) {
  const Json* derniere = nullptr;
  for (const Json& commande : commandes) {
    if (texteDe(commande, "client_id") != clientId || renseigne(commande, "annule_le")) continue;
    const auto numero = entierOuNulDe(commande, "numero");
    if (numero && (!derniere || *numero > entierDe(*derniere, "numero"))) derniere = &commande;
  }
  return derniere ? *derniere : Json(nullptr);
}

std::string phraseCommeLaDerniere(const Json& commande, std::string_view du,
                                  std::optional<std::string_view> transporteur) {
  std::string phrase = remplacer(COMME_LE, "{n}", std::to_string(entierDe(commande, "numero")));
  phrase = remplacer(phrase, "{litres}", litresEnTexte(entierDe(commande, "quantite_litres")));
  phrase = remplacer(phrase, "{du produit}", du);
  if (transporteur) phrase += remplacer(AVEC_LE_TRANSPORTEUR, "{transporteur}", *transporteur);
  return phrase;
}

std::string chapoDeLaCommande(bool nouvelle, std::int64_t bonsIssus) {
  if (nouvelle) return std::string(CHAPO_NOUVELLE);
  if (bonsIssus <= 0) return std::string(CHAPO_SANS_BON);
  if (bonsIssus == 1) return std::string(CHAPO_UN_BON);
  return remplacer(CHAPO_DES_BONS, "{n}", std::to_string(bonsIssus));
}

std::string confirmationDeLaCommande(bool modifiee, std::int64_t litres, std::string_view du,
                                     std::string_view client) {
  const std::string quoi =
      socle::formaterLitres(litres) + " " + std::string(du) + remplacer(POUR_LE_CLIENT, "{client}", client);
  return remplacer(modifiee ? MODIFIEE : ENREGISTREE, "{quoi}", quoi);
}

Json enJson(const NoteDuService& note) { return {{"phrase", socle::enJson(note.phrase)}, {"ton", note.ton}}; }

}  // namespace ambrelune::marketeur
