/*
 * Builds the texts of a carrier invoice's totals and of the sentence shown once it is saved. Both
 * public functions take their amounts from calculerLaFactureRecue with the same notes and key, so
 * the net in the sentence equals the net in the block. Nothing is computed here beyond counting
 * notes and splitting a gap into sign and size; amounts leave as formatted text, ready to display.
 */
#include "marketeur/transporteurs/totaux_de_la_facture.h"

#include "marketeur/transporteurs/factures_du_transporteur.h"
#include "socle/formats.h"
#include "socle/phrases.h"

namespace ambrelune::marketeur {

namespace {

using socle::formaterEntier;

constexpr std::string_view TRANSPORT = "Transport, ";
constexpr std::string_view BON_DE_LIVRAISON = "bon de livraison";
constexpr std::string_view BONS_DE_LIVRAISON = "bons de livraison";
constexpr std::string_view LITRES_TARIF = "litres × tarif";
constexpr std::string_view TVA_18 = "TVA 18 %";
constexpr std::string_view AVEC_LA_CLE = "avec la clé TVA";
constexpr std::string_view TVA = "TVA";
constexpr std::string_view SANS_CLE = "sans clé TVA : ni TVA ni retenue";
constexpr std::string_view TOTAL = "Total";
constexpr std::string_view RETENUE = "Retenue de TVA 9 %";
constexpr std::string_view A_REVERSER = "à reverser à l'État";
constexpr std::string_view CONTRE_PLEIN_DEDUIT = "Contre-plein déduit";
constexpr std::string_view NET_A_PAYER = "Net à payer";
constexpr std::string_view CONFORME = "Conforme";
// The markers in braces here and in ENREGISTREE must match, accent included, the ones passed to
// `remplacer`, or they would stay visible in the text.
constexpr std::string_view ECART_DE = "écart de {signe}{écart}";
constexpr std::string_view EN_ATTENTE = "en attente";
constexpr std::string_view MEME_MONTANT = "même montant";
constexpr std::string_view ENREGISTREE =
    "Facture {numéro} enregistrée : {bons}, {net}\u00A0GNF au calcul. Contrôlez-la.";
constexpr std::string_view UN_BON = "un bon de livraison";

// One row of the block; the amount arrives already formatted, with its minus sign when it is
// deducted.
Json ligne(std::string_view libelle, std::string_view petit, std::string montant) {
  return {{"libelle", libelle}, {"petit", petit}, {"montant", std::move(montant)}};
}

// Puts the comparison into words. `ecart` is read in the gap state alone; the other states have a
// fixed text.
Json bande(std::int64_t annonce, const ComparaisonDuMontant& comparaison) {
  using Etat = ComparaisonDuMontant::Etat;
  std::string texte;
  // The starting tone serves both the waiting state and the gap, which do not set one themselves.
  std::string_view ton = "al";
  switch (comparaison.etat) {
    case Etat::conforme:
      texte = CONFORME;
      ton = "ok";
      break;
    case Etat::meme_montant:
      texte = MEME_MONTANT;
      ton = "neutre";
      break;
    case Etat::en_attente:
      texte = EN_ATTENTE;
      break;
    case Etat::ecart:
      // The sign is written apart from the size, so the number is made positive before formatting:
      // a gap of -5000 gives SIGNE_MOINS followed by 5000 formatted, and 5000 gives "+" and the
      // same digits.
      texte =
          socle::remplacer(socle::remplacer(ECART_DE, "{signe}", comparaison.ecart > 0 ? "+" : socle::SIGNE_MOINS),
                           "{écart}", formaterEntier(comparaison.ecart < 0 ? -comparaison.ecart : comparaison.ecart));
      break;
  }
  return {
      {"dit", formaterEntier(annonce)}, {"texte", texte}, {"ton", ton}, {"badge", comparaison.etat == Etat::conforme}};
}

}  // namespace

Json totauxDeLaFacture(const Json& bons, bool cleTva, std::optional<std::int64_t> annonce,
                       std::optional<std::string_view> etat) {
  // The key passed here also chooses the rows below, so the amounts and the labels follow the same
  // value.
  const transport::CalculFacture calcul = calculerLaFactureRecue(bons, cleTva);
  const auto nombre = static_cast<std::int64_t>(bons.size());
  Json lignes = Json::array();
  lignes.push_back(ligne(std::string(TRANSPORT) + socle::pluriel(nombre, BON_DE_LIVRAISON, BONS_DE_LIVRAISON),
                         LITRES_TARIF, formaterEntier(calcul.transport)));
  // The VAT row stays without the key too, with a label saying why there is neither VAT nor
  // withholding. The block thus has five rows with the key and three without.
  lignes.push_back(cleTva ? ligne(TVA_18, AVEC_LA_CLE, formaterEntier(calcul.tva))
                          : ligne(TVA, SANS_CLE, formaterEntier(calcul.tva)));
  if (cleTva) {
    lignes.push_back(ligne(TOTAL, "", formaterEntier(calcul.total)));
    lignes.push_back(ligne(RETENUE, A_REVERSER, moins(calcul.retenue)));
  }
  // Shown in both cases, even when no contre-plein was taken.
  lignes.push_back(ligne(CONTRE_PLEIN_DEDUIT, detailDuContrePlein(bons), moins(calcul.contrePlein)));
  // Both are needed for a band; with either one absent the band is null. Presence is what counts,
  // so an announced amount of 0 is still compared.
  const bool compare = annonce && etat;
  return {
      {"lignes", std::move(lignes)},
      {"libelleNet", NET_A_PAYER},
      {"net", formaterEntier(calcul.aRecevoir)},
      {"bande", compare ? bande(*annonce, comparerAuMontantAnnonce(annonce, calcul.aRecevoir, *etat)) : Json(nullptr)}};
}

std::string factureEnregistree(std::string_view numero, const Json& bons, bool cleTva) {
  const auto nombre = static_cast<std::int64_t>(bons.size());
  // A single note is written in words, "un bon de livraison"; other counts go through the plural
  // helper with their number.
  const std::string lesBons =
      nombre == 1 ? std::string(UN_BON) : socle::pluriel(nombre, BON_DE_LIVRAISON, BONS_DE_LIVRAISON);
  const std::int64_t net = calculerLaFactureRecue(bons, cleTva).aRecevoir;
  return socle::remplacer(socle::remplacer(socle::remplacer(ENREGISTREE, "{numéro}", numero), "{bons}", lesBons),
                          "{net}", formaterEntier(net));
}

}  // namespace ambrelune::marketeur
