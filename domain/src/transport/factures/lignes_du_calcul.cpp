/*
 * Writes an invoice's computed amounts as labelled rows, with words and numbers already formatted.
 * lignesDuCalcul has calculerFacture do the arithmetic over the notes and only words its results;
 * the one thing it works out again, through contrePleinRetenu, is which notes to name beside the
 * counter-full. bonDuCalcul cuts a trip down to the columns read here, and the two small sentence
 * helpers also serve the list and the new invoice, so a change of wording in them shows on those
 * screens too.
 */
#include "transport/factures/lignes_du_calcul.h"

#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"
#include "transport/calcul_facture.h"
#include "transport/etape_voyage.h"

namespace ambrelune::transport {

namespace {

using socle::Morceau;

constexpr std::string_view TRANSPORT = "Transport, ";
constexpr std::string_view LITRES_FOIS_TARIF = "litres × tarif de la destination";
constexpr std::string_view FOIS = " L × ";
constexpr std::string_view TVA = "TVA 18 %";
constexpr std::string_view AVEC_LA_CLE = "avec votre clé TVA";
constexpr std::string_view TOTAL = "Total de la facture";
constexpr std::string_view RETENUE = "Retenue de TVA 9 %";
constexpr std::string_view GARDEE_PAR = "gardée par {marketeur}, pour l'État";
constexpr std::string_view CONTRE_PLEIN = "Contre-plein";
constexpr std::string_view DU = " du ";
constexpr std::string_view DES = " des ";
constexpr std::string_view AUCUN_SUR_CE_BON = "aucun sur ce bon de livraison";
constexpr std::string_view AUCUN_SUR_CES_BONS = "aucun sur ces bons de livraison";
constexpr std::string_view A_RECEVOIR = "À recevoir";
constexpr std::string_view GNF = "GNF";

socle::Phrase enPhrase(std::string t) { return socle::Phrase{Morceau{Morceau::Genre::texte, std::move(t)}}; }

// Takes the positive amount to deduct and adds the sign itself. Zero or less gives a bare "0", so
// no row shows a signed zero.
std::string moins(std::int64_t francs) {
  return francs > 0 ? std::string(socle::SIGNE_MOINS) + socle::formaterEntier(francs) : "0";
}

Json ligne(std::string_view cle, const socle::Phrase& libelle, const socle::Phrase& sous, std::string valeur) {
  return {
      {"cle", cle}, {"libelle", socle::enJson(libelle)}, {"sous", socle::enJson(sous)}, {"valeur", std::move(valeur)}};
}

}  // namespace

// The separator goes before each number but the first: " et " when the rank is the last, ", "
// otherwise. Two numbers thus read "036 et 041" without a comma, one stands alone, and an empty
// list gives an empty phrase.
socle::Phrase numerosCourts(const std::vector<std::string>& numeros) {
  socle::Phrase phrase;
  for (std::size_t rang = 0; rang < numeros.size(); ++rang) {
    if (rang > 0) phrase.push_back({Morceau::Genre::texte, rang + 1 == numeros.size() ? " et " : ", "});
    phrase.push_back(socle::numero(numeroCourtDuBon(numeros[rang])));
  }
  return phrase;
}

std::string bonsDeLivraison(std::int64_t nombre) {
  return socle::pluriel(nombre, "bon de livraison", "bons de livraison");
}

// The copy keeps the trip's column names, so the calculation reads it exactly as it would the
// trip.
Json bonDuCalcul(const Json& voyage) {
  Json bon = Json::object();
  for (const char* colonne :
       {"numero_bon", "litres_bon", "tarif_destination", "contre_plein_litres", "contre_plein_regle_sur_place"}) {
    bon[colonne] = socle::valeurDe(voyage, colonne);
  }
  return bon;
}

Json lignesDuCalcul(const Json& bons, const DemandeDeCalcul& demande) {
  const CalculFacture calcul = calculerFacture(bons, demande.cleTva, demande.prixContrePlein);
  const auto nombre = static_cast<std::int64_t>(bons.size());
  Json lignes = Json::array();

  socle::Phrase sousTransport = enPhrase(std::string(LITRES_FOIS_TARIF));
  // Several notes may have different tariffs, so only a single one can show its own product; the
  // others keep the general wording. The test on `nombre` also protects `front()`, which must not
  // be called on an empty array.
  if (demande.detail && nombre == 1) {
    const Json& bon = bons.front();
    sousTransport = enPhrase(socle::formaterEntier(marketeur::entierDe(bon, "litres_bon")) + std::string(FOIS) +
                             socle::formaterParLitre(marketeur::entierDe(bon, "tarif_destination")));
  }
  lignes.push_back(ligne("transport", enPhrase(std::string(TRANSPORT) + bonsDeLivraison(nombre)), sousTransport,
                         socle::formaterEntier(calcul.transport)));
  // Without the VAT key, the VAT and withholding rows are left out rather than shown as zeros; the
  // total row stays in both cases.
  if (demande.cleTva)
    lignes.push_back(ligne("tva", enPhrase(std::string(TVA)), enPhrase(std::string(AVEC_LA_CLE)),
                           socle::formaterEntier(calcul.tva)));
  lignes.push_back(ligne("total", enPhrase(std::string(TOTAL)), {}, socle::formaterEntier(calcul.total)));
  if (demande.cleTva) {
    lignes.push_back(ligne("retenue", enPhrase(std::string(RETENUE)),
                           enPhrase(socle::remplacer(GARDEE_PAR, "{marketeur}", demande.marketeur)),
                           moins(calcul.retenue)));
  }

  // A note whose counter-full is not kept stays out of the label, so the numbers named are those
  // that explain the deduction.
  std::vector<std::string> retenus;
  for (const Json& bon : bons) {
    if (contrePleinRetenu(bon) > 0) retenus.emplace_back(marketeur::texteDe(bon, "numero_bon"));
  }
  socle::Phrase libelle = enPhrase(std::string(CONTRE_PLEIN));
  socle::Phrase sous;
  // The row is written even when nothing is deducted: the label stays "Contre-plein", `sous` says
  // there is none and the value is "0".
  if (retenus.empty()) {
    sous = enPhrase(std::string(nombre > 1 ? AUCUN_SUR_CES_BONS : AUCUN_SUR_CE_BON));
  } else {
    // Notes 036 and 041 give "Contre-plein des 036 et 041"; 036 alone gives "Contre-plein du 036".
    socle::prolonger(libelle, enPhrase(std::string(retenus.size() > 1 ? DES : DU)));
    socle::prolonger(libelle, numerosCourts(retenus));
    sous = enPhrase(socle::formaterEntier(calcul.contrePleinLitres) + std::string(FOIS) +
                    socle::formaterParLitre(demande.prixContrePlein));
  }
  lignes.push_back(ligne("contre_plein", libelle, sous, moins(calcul.contrePlein)));

  Json dernier = ligne("a_recevoir", enPhrase(demande.dernierLibelle.value_or(std::string(A_RECEVOIR))), {},
                       socle::formaterEntier(calcul.aRecevoir));
  dernier["unite"] = GNF;
  lignes.push_back(std::move(dernier));
  return lignes;
}

}  // namespace ambrelune::transport
