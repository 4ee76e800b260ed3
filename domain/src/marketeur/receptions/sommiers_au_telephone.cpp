/*
 * Shapes the view's data for the phone: one card per product with its open sommiers, and a tile on
 * the latest position of the operator. The sommiers are put in order once, by reception and then
 * with those in gap first, and each card filters that common order. The tile is built separately,
 * from the lines in gap that nobody has explained yet.
 */
#include "marketeur/receptions/sommiers_au_telephone.h"

#include <algorithm>
#include <string>
#include <vector>

#include "marketeur/receptions/etat_sommier.h"
#include "marketeur/receptions/situation_sgp.h"
#include "marketeur/telephone.h"
#include "referentiels/produits.h"
#include "socle/formats.h"
#include "socle/phrases.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::valeurDe;

constexpr std::string_view TITRE_DE_LA_SGP = "Situation de la SGP du {jour}";
constexpr std::string_view UN_ECART = "écart";
constexpr std::string_view DES_ECARTS = "écarts";
constexpr std::string_view ECARTS_CHEZ_VOUS = " chez vous";
constexpr std::string_view AUCUN_ECART_SGP = "Aucun écart avec la SGP";

// Any state other than these two counts as open, including a missing or unknown one.
bool estOuvert(const Json& sommier) {
  const std::string_view etat = texteDe(sommier, "etat");
  return etat != "epuise" && etat != "ferme";
}

// A negative balance is shown as zero: -120 reads as 0 litres on the line.
Json ligneDuSommier(const Json& s) {
  return {{"id", valeurDe(s, "id")},
          {"titre", std::string(texteDe(s, "code")) + " · " + std::string(texteDe(s, "bateau"))},
          {"sous", socle::formaterLitres(std::max<std::int64_t>(0, entierDe(s, "solde")))},
          {"pastille", enJson(pastilleDuSommierAuTelephone(texteDe(s, "etat")))}};
}

// The gaps not explained of the latest position's lines beyond the threshold, each {`code`, `ecart`}.
Json ecartsNonExpliques(const Json& vue) {
  Json ecarts = Json::array();
  for (const Json& ligne : valeurDe(vue, "lignesEnEcart")) {
    // An explained gap leaves the tile, even though its line is still in the view's list.
    if (renseigne(ligne, "expliquee_le")) continue;
    ecarts.push_back({{"code", valeurDe(ligne, "code")},
                      {"ecart", entierDe(ligne, "solde_local_litres") - entierDe(ligne, "solde_sgp_litres")}});
  }
  return ecarts;
}

Json tuileDeLaSgp(const Json& vue) {
  const auto ecarts = ecartsDeLaSituation(valeurDe(vue, "situation"), ecartsNonExpliques(vue));
  // Without a result from ecartsDeLaSituation the tile is null, which differs from a tile saying
  // there is no gap.
  if (!ecarts) return nullptr;
  const std::string titre = socle::remplacer(TITRE_DE_LA_SGP, "{jour}", ecarts->du);
  // One of `alerte` and `phrase` is filled and the other is null, here and in the return below.
  if (ecarts->nombre == 0) return {{"titre", titre}, {"alerte", nullptr}, {"phrase", AUCUN_ECART_SGP}};
  std::string alerte = socle::pluriel(ecarts->nombre, UN_ECART, DES_ECARTS) + " : ";
  for (std::size_t i = 0; i < ecarts->sommiers.size(); ++i) {
    // Two gaps read "1234, +100 L ; 5678, −50 L" after their count.
    alerte += (i == 0 ? "" : " ; ") + ecarts->sommiers[i].code + ", " + formaterEcart(ecarts->sommiers[i].ecart);
  }
  return {{"titre", titre}, {"alerte", alerte + std::string(ECARTS_CHEZ_VOUS)}, {"phrase", nullptr}};
}

}  // namespace

Json sommiersAuTelephone(const Json& vue, std::string_view produit) {
  // Gives the references below a lasting empty list to bind to when the view holds no array.
  static const Json aucun = Json::array();
  const Json& sommiers = valeurDe(vue, "sommiers").is_array() ? valeurDe(vue, "sommiers") : aucun;
  const Json groupes = grouperParReception(sommiers);
  // These pointers lead into `groupes`, which must stay alive and unmodified while they are used.
  std::vector<const Json*> dansLOrdre;
  for (const Json& groupe : groupes)
    for (const Json& s : groupe.at("sommiers")) dansLOrdre.push_back(&s);
  // The stable version keeps the reception order within each of the two parts.
  std::stable_partition(dansLOrdre.begin(), dansLOrdre.end(), [](const Json* s) { return texteDe(*s, "etat") == "ecart"; });

  Json cartes = Json::array();
  for (const Json& p : valeurDe(vue, "produits").is_array() ? valeurDe(vue, "produits") : aucun) {
    const std::string_view id = texteDe(p, "id");
    // An empty `produit` asks for the cards of all products.
    if (!produit.empty() && id != produit) continue;
    Json lignes = Json::array();
    for (const Json* s : dansLOrdre)
      if (texteDe(*s, "produit_id") == id && estOuvert(*s)) lignes.push_back(ligneDuSommier(*s));
    if (lignes.empty()) continue;
    // Taken from the view's own totals, not added up from the lines shown, whose negative balances
    // were raised to zero.
    const std::int64_t total = entierDe(valeurDe(valeurDe(vue, "parProduit"), id), "total");
    // Braced lists are evaluated from left to right, so the size is read before the lines are
    // moved away; keep `nombre` ahead of `sommiers`.
    cartes.push_back({{"produit", id},
                      {"titre", referentiels::nomDuProduit(id, texteDe(p, "nom")) + " · " + socle::formaterLitres(total)},
                      {"nombre", lignes.size()},
                      {"sommiers", std::move(lignes)}});
  }
  return {{"cartes", std::move(cartes)}, {"sgp", tuileDeLaSgp(vue)}};
}

}  // namespace ambrelune::marketeur
