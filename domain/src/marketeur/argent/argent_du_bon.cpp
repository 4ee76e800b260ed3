/*
 * Turns delivery notes and price structures into amounts of money, and prepares the inputs of a
 * delivery simulation. A real note and a simulated one both go through chiffresDuBon, so transport
 * and perequation follow the same calculation in both. The purchase price is not on the note:
 * callers find the structure in force, derive the price from it and pass it to operationDuBon. The
 * functions keep no state between calls.
 */
#include "marketeur/argent/argent_du_bon.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <set>

#include "marketeur/bons/chiffres_du_bon.h"
#include "socle/lire_ligne.h"
#include "socle/objet.h"
#include "socle/argent.h"
#include "socle/formats.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

// 2^53 - 1, or 9007199254740991: up to here a double holds each whole number exactly.
constexpr std::int64_t PLUS_GRAND_ENTIER_SUR = (std::int64_t{1} << 53) - 1;

}  // namespace

bool bonCompteDansLArgent(const Json& bon) { return renseigne(bon, "imprime_le") && !renseigne(bon, "annule_le"); }

std::int64_t prixDAchatDeLaStructure(const Json& structure) {
  if (structure.is_null()) return 0;
  return entierDe(structure, "prix_vente_detaillant") - entierDe(structure, "marge_distributeur");
}

// Keeps the latest structure that took effect on or before `jour`; on equal days the first one
// read stays. Days are compared as text, so they need a format that sorts by date. The result
// points into `structures`, which must outlive it, and is null when none applies.
const Json* structureDePrixEnVigueur(const Json& structures, std::string_view regime, std::string_view produit,
                                     std::string_view jour) {
  const Json* retenue = nullptr;
  for (const Json& s : structures) {
    if (texteDe(s, "regime_id") != regime || texteDe(s, "produit_id") != produit) continue;
    const std::string_view enVigueurLe = texteDe(s, "en_vigueur_le");
    if (enVigueurLe > jour) continue;
    if (!retenue || enVigueurLe > texteDe(*retenue, "en_vigueur_le")) retenue = &s;
  }
  return retenue;
}

// `due` is the full litres times rate, while `perequation` is the figure from chiffresDuBon, and
// only the latter enters the result: a sale of 1000, a purchase of 900 and a perequation of 20
// give 120. Transport is reported but not subtracted here.
OperationArgent operationDeLivraison(std::int64_t litres, const PrixDeLOperation& prix) {
  const ChiffresDuBon chiffres = chiffresDuBon(litres, {prix.prixVente, prix.tarifDestination, prix.perequation});
  OperationArgent o;
  o.litres = litres;
  o.vente = chiffres.montantClient;
  o.transport = chiffres.transportAPayer;
  o.perequation = chiffres.perequation;
  o.bonneZone = chiffres.bonneZone;
  o.achat = socle::montantFrancs(litres, prix.prixDAchat);
  o.due = socle::montantFrancs(litres, prix.perequation);
  o.resultat = o.vente - o.achat + o.perequation;
  return o;
}

// The values are matched by position and are all integers, so swapping two would still compile.
OperationArgent operationDuBon(const Json& bon, std::int64_t prixDAchat) {
  return operationDeLivraison(entierDe(bon, "quantite_litres"),
                              {entierDe(bon, "prix_vente"), prixDAchat, entierDe(bon, "tarif_destination"),
                               entierDe(bon, "perequation")});
}

// A simulation has no sale: the price is 0 and montantClient is left unread.
SimulationDeLivraison simulerLivraison(std::int64_t litres, std::int64_t tarif, std::int64_t perequation) {
  const ChiffresDuBon chiffres = chiffresDuBon(litres, {0, tarif, perequation});
  return {litres, socle::montantFrancs(litres, perequation), chiffres.transportAPayer, chiffres.perequation,
          chiffres.bonneZone};
}

std::vector<std::string> destinationsDeLaSimulation(const Json& bons, const std::vector<std::string>& frequentes) {
  // Each destination at the place of its most recent note: its latest (day, number), the first such note read
  // on a tie. One pass over the notes, then a sort of the destinations alone.
  struct Place {
    std::string_view jour;
    // An empty optional sorts below any number, so on the same day a note without a number counts
    // as older than a numbered one.
    std::optional<std::int64_t> numero;
    std::size_t rang;
  };
  std::map<std::string_view, Place> places;
  std::size_t rang = 0;
  for (const Json& bon : bons) {
    const Place ici{texteDe(bon, "date_bon"), entierOuNulDe(bon, "numero"), rang++};
    const auto [place, nouvelle] = places.try_emplace(texteDe(bon, "destination_id"), ici);
    if (!nouvelle && std::tie(ici.jour, ici.numero) > std::tie(place->second.jour, place->second.numero)) place->second = ici;
  }
  std::vector<std::pair<std::string_view, Place>> recentes(places.begin(), places.end());
  // Most recent first. Ranks are distinct, so ties are settled by reading order even though
  // std::sort is not stable.
  std::sort(recentes.begin(), recentes.end(), [](const auto& a, const auto& b) {
    const Place &pa = a.second, &pb = b.second;
    if (std::tie(pa.jour, pa.numero) != std::tie(pb.jour, pb.numero)) {
      return std::tie(pa.jour, pa.numero) > std::tie(pb.jour, pb.numero);
    }
    return pa.rang < pb.rang;
  });
  std::vector<std::string> destinations;
  std::set<std::string, std::less<>> vues;
  const auto ajouter = [&](std::string_view id) {
    if (vues.insert(std::string(id)).second) destinations.emplace_back(id);
  };
  for (const auto& [id, place] : recentes) ajouter(id);
  // Frequent destinations come after the recent ones, in their given order, and `vues` drops those
  // already listed.
  for (const std::string& id : frequentes) ajouter(id);
  return destinations;
}

std::optional<std::int64_t> volumeSimule(std::string_view saisi) {
  std::string sansBlancs(saisi);
  for (const std::string_view blanc : {std::string_view(" "), socle::ESPACE_INSECABLE, socle::ESPACE_DES_MILLIERS}) {
    // Erases by the blank's size because some take several bytes. The search resumes at `i`, where
    // the following text has moved: "12 000" becomes "12000".
    for (std::size_t i = sansBlancs.find(blanc); i != std::string::npos; i = sansBlancs.find(blanc, i)) {
      sansBlancs.erase(i, blanc.size());
    }
  }
  // Sixteen digits are enough for the largest accepted value and can't overflow 64 bits in the
  // loop below; the exact limit is tested after it. Leading zeros count towards the sixteen.
  if (sansBlancs.empty() || sansBlancs.size() > 16) return std::nullopt;
  std::int64_t litres = 0;
  for (const char c : sansBlancs) {
    if (c < '0' || c > '9') return std::nullopt;
    litres = litres * 10 + (c - '0');
  }
  if (litres <= 0 || litres > PLUS_GRAND_ENTIER_SUR) return std::nullopt;
  return litres;
}

// Zero gets no sign, and a negative amount is left to formaterEntier.
std::string signe(std::int64_t montant) { return (montant > 0 ? "+" : "") + socle::formaterEntier(montant); }

std::string clientDuBon(const Json& bon) {
  return std::string(renseigne(bon, "station_nom") ? texteDe(bon, "station_nom") : texteDe(bon, "client_nom"));
}

Json enJson(const OperationArgent& o) {
  // One per note in the whole-table reads: built member by member.
  return objet({{"litres", o.litres},
                {"vente", o.vente},
                {"achat", o.achat},
                {"due", o.due},
                {"transport", o.transport},
                {"perequation", o.perequation},
                {"resultat", o.resultat},
                {"bonneZone", o.bonneZone}});
}

Json enJson(const SimulationDeLivraison& s) {
  return {{"litres", s.litres},
          {"etatPaiera", s.etatPaiera},
          {"transport", s.transport},
          {"resultat", s.resultat},
          {"bonneZone", s.bonneZone}};
}

}  // namespace ambrelune::marketeur
