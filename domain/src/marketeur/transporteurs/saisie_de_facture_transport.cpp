/*
 * Prepares the entry form of a carrier invoice: the carriers to choose from, the one selected, and
 * its notes, each with whether it can be billed and why not. The carriers are ordered first,
 * because the default selection is the first of that order. The selected carrier's notes are then
 * gathered, sorted and put one by one to `raisonDeNePasFacturer`. Invoice lines name notes by
 * position in `bons`, so `vues` must have been built from that same array.
 */
#include "marketeur/transporteurs/saisie_de_facture_transport.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "marketeur/bons/numero_bon.h"
#include "marketeur/transporteurs/chiffres_transporteurs.h"
#include "marketeur/transporteurs/factures_du_transporteur.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view DEJA_SUR_LA_FACTURE = "déjà sur la facture {numéro}";
constexpr std::string_view CHARGE_EN_ROUTE = "chargé, en route : pas encore livré";
constexpr std::string_view PAS_ENCORE_LIVRE = "pas encore livré";
constexpr std::string_view RETOUR_PAS_REVENU = "bon de retour pas encore revenu";
constexpr std::string_view LIBELLE = "{numéro} · {nom}, {litres}";

// The carriers, most invoices first, in the given order otherwise.
Json transporteursParFactures(const Json& vues, const Json& transporteurs) {
  // The keys are views into the texts of `vues`, which outlives this map; no id is copied.
  std::map<std::string_view, std::int64_t, std::less<>> nombres;
  for (const Json& vue : vues) ++nombres[texteDe(vue["transporteur"], "id")];
  std::vector<const Json*> ordre;
  for (const Json& t : transporteurs) ordre.push_back(&t);
  const auto nombre = [&](const Json* t) {
    const auto n = nombres.find(texteDe(*t, "id"));
    return n == nombres.end() ? 0 : n->second;
  };
  // Stability is what keeps the given order between equals: A, B, C with 1, 3 and 1 invoices come
  // out as B, A, C. A carrier without invoices counts as 0 and goes last.
  std::stable_sort(ordre.begin(), ordre.end(), [&](const Json* a, const Json* b) { return nombre(a) > nombre(b); });
  Json choix = Json::array();
  for (const Json* t : ordre) choix.push_back({{"valeur", texteDe(*t, "id")}, {"libelle", texteDe(*t, "nom")}});
  return choix;
}

// A billable note can still get a line: when its return note is not back, the text warns without
// blocking. Reasons other than the two tested here give no line.
std::optional<std::string> sousLeBon(const std::optional<RaisonDeNePasFacturer>& raison, const Json& bon) {
  using R = RaisonDeNePasFacturer::Raison;
  if (!raison) {
    if (renseigne(bon, "retour_recu_le")) return std::nullopt;
    return std::string(RETOUR_PAS_REVENU);
  }
  if (raison->raison == R::deja) return socle::remplacer(DEJA_SUR_LA_FACTURE, "{numéro}", raison->numero);
  if (raison->raison == R::pas_livre) return std::string(raison->charge ? CHARGE_EN_ROUTE : PAS_ENCORE_LIVRE);
  return std::nullopt;
}

}  // namespace

Json saisieDeFactureTransport(const Json& vues, const Json& bons, const Json& transporteurs, const Json& arrivees,
                              const std::optional<std::string>& choisi) {
  // Already the complete answer for the case without any carrier, which returns early; the steps
  // below only fill it in.
  Json reponse = {{"transporteurs", transporteursParFactures(vues, transporteurs)},
                  {"transporteur", nullptr},
                  {"bons", Json::array()},
                  {"aucunFacturable", true}};
  const Json* transporteur = nullptr;
  for (const Json& t : transporteurs) {
    if (choisi && texteDe(t, "id") == *choisi) transporteur = &t;
  }
  // Reached when nothing was chosen or when the chosen id matches no carrier: the one with the
  // most invoices is taken.
  if (!transporteur && !reponse["transporteurs"].empty()) {
    const std::string_view premier = texteDe(reponse["transporteurs"][0], "valeur");
    for (const Json& t : transporteurs) {
      if (texteDe(t, "id") == premier) transporteur = &t;
    }
  }
  if (!transporteur) return reponse;
  const std::string_view id = texteDe(*transporteur, "id");
  reponse["transporteur"] = {{"id", id}, {"cle_tva", ouiDe(*transporteur, "cle_tva")}};

  // The invoice already carrying each note, by the note's position.
  std::map<std::int64_t, std::string_view> factureDuBon;
  // `emplace` does not overwrite, so if two invoices carry the same note, the first in `vues`
  // gives the number shown.
  for (const Json& vue : vues) {
    for (const Json& ligne : vue["lignes"])
      factureDuBon.emplace(ligne["bon"].get<std::int64_t>(), texteDe(vue["facture"], "numero"));
  }
  std::set<std::string_view, std::less<>> arrives;
  for (const Json& a : arrivees) arrives.insert(texteDe(a, "id"));

  std::vector<std::size_t> siens;
  for (std::size_t rang = 0; rang < bons.size(); ++rang) {
    const Json& bon = bons[rang];
    if (texteDe(bon, "transporteur_id") == id && !renseigne(bon, "annule_le") && estNumerote(bon))
      siens.push_back(rang);
  }
  // Positions are sorted, not notes, since the position is the key of `factureDuBon`. Dates are
  // compared as text, and the note number decides within a day.
  std::stable_sort(siens.begin(), siens.end(), [&](std::size_t a, std::size_t b) {
    const std::string_view ja = texteDe(bons[a], "date_bon");
    const std::string_view jb = texteDe(bons[b], "date_bon");
    return ja != jb ? ja < jb : entierDe(bons[a], "numero") < entierDe(bons[b], "numero");
  });
  Json& lignes = reponse["bons"];
  for (const std::size_t rang : siens) {
    const Json& bon = bons[rang];
    const auto facture = factureDuBon.find(static_cast<std::int64_t>(rang));
    const auto raison = raisonDeNePasFacturer(
        bon, facture == factureDuBon.end() ? std::nullopt : std::optional<std::string>(facture->second));
    // True only when a reason exists, so `pasLivre && raison->charge` below never reads an empty
    // `raison`.
    const bool pasLivre = raison && raison->raison == RaisonDeNePasFacturer::Raison::pas_livre;
    std::string libelle = socle::remplacer(LIBELLE, "{numéro}", texteDe(bon, "numeroComplet"));
    libelle = socle::remplacer(libelle, "{nom}", nomDuClientSurLaLigne(bon));
    libelle = socle::remplacer(libelle, "{litres}", socle::formaterLitres(entierDe(bon, "quantite_litres")));
    // One billable note is enough to clear the flag; with no note at all it stays true.
    if (!raison) reponse["aucunFacturable"] = false;
    const std::optional<std::string> sous = sousLeBon(raison, bon);
    lignes.push_back({{"id", texteDe(bon, "id")},
                      {"numeroComplet", texteDe(bon, "numeroComplet")},
                      {"libelle", std::move(libelle)},
                      {"facturable", !raison},
                      {"sous", sous ? Json(*sous) : Json(nullptr)},
                      {"pasLivre", pasLivre},
                      {"charge", pasLivre && raison->charge},
                      {"arriveeSaisie", arrives.contains(texteDe(bon, "id"))},
                      {"quantite_litres", entierDe(bon, "quantite_litres")},
                      {"tarif_destination", entierDe(bon, "tarif_destination")},
                      {"contre_plein_litres", entierDe(bon, "contre_plein_litres")},
                      {"prix_contre_plein", entierDe(bon, "prix_vente")}});
  }
  return reponse;
}

}  // namespace ambrelune::marketeur
