/*
 * Adds up what the notes bring and what the charges take away, from two angles. By month, notes
 * fall in the month of their `jour` and charges in their `moisDeLaCharge`, whatever they are
 * attached to. By operation, a note bears only the charges attached to its own delivery, so the
 * net results of a month's operations need not add up to that month's result. Cancelled charges
 * are left out of both. The sentence on the notes to come is built apart and uses neither
 * calculation.
 */
#include "marketeur/argent/resultat_du_mois.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "socle/lire_ligne.h"
#include "socle/argent.h"
#include "socle/formats.h"
#include "socle/mois.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view UN_BON = "Le bon de livraison du bon de commande {liste}, à traiter, ajoutera";
constexpr std::string_view DES_BONS = "Les bons de livraison des bons de commande {liste}, à traiter, ajouteront";
constexpr std::string_view AU_RESULTAT = "au résultat";
constexpr std::string_view NUMERO = "n° ";

std::int64_t resultatDe(const Json& bon) { return entierDe(socle::valeurDe(bon, "operation"), "resultat"); }

}  // namespace

std::vector<MoisDeResultat> resultatParMois(const Json& bons, const Json& charges,
                                            const std::vector<std::string>& moisDemandes) {
  // The reversed order on year-month keys puts the latest month first when the map is walked at
  // the end.
  std::map<std::string, MoisDeResultat, std::greater<>> parMois;
  // Finds a month or creates it on first use, an empty `mois` marking a new entry. The name is
  // made before `cle` is moved away. The reference stays valid when other months are added, as a
  // map does not move its elements.
  const auto mois = [&](std::string cle) -> MoisDeResultat& {
    MoisDeResultat& m = parMois[cle];
    if (m.mois.empty()) {
      m.nom = socle::moisAvecAnnee(cle);
      m.mois = std::move(cle);
    }
    return m;
  };
  // Asked months are created first with zeros; those that also have notes or charges are found
  // again below, not doubled.
  for (const std::string& m : moisDemandes) mois(m);
  for (const Json& c : charges) {
    if (socle::estEnCours(c)) mois(std::string(texteDe(c, "moisDeLaCharge"))).charges += entierDe(c, "montant");
  }
  for (const Json& bon : bons) {
    MoisDeResultat& m = mois(socle::moisDuJour(texteDe(bon, "jour")));
    // A note without a number still adds its litres and result, so `numeros` can be shorter than
    // the number of notes counted.
    if (const auto numero = entierOuNulDe(bon, "numero")) m.numeros.push_back(*numero);
    m.litres += entierDe(socle::valeurDe(bon, "operation"), "litres");
    m.resultatDesBons += resultatDe(bon);
  }
  std::vector<MoisDeResultat> resultats;
  resultats.reserve(parMois.size());
  for (auto& [cle, m] : parMois) {
    std::sort(m.numeros.begin(), m.numeros.end());
    // This waits until both lists are summed. Notes of 900 000 and charges of 1 200 000 give -300
    // 000, kept negative.
    m.resultat = m.resultatDesBons - m.charges;
    resultats.push_back(std::move(m));
  }
  return resultats;
}

std::unordered_map<std::string, std::int64_t> chargesDesLivraisons(const Json& charges) {
  std::unordered_map<std::string, std::int64_t> parLivraison;
  for (const Json& c : charges) {
    // A charge needs both the attachment to a delivery and a note id; several on one note add up,
    // 200 000 and 300 000 giving 500 000.
    if (socle::estEnCours(c) && texteDe(c, "rattachement") == "livraison" && renseigne(c, "bon_livraison_id")) {
      parLivraison[std::string(texteDe(c, "bon_livraison_id"))] += entierDe(c, "montant");
    }
  }
  return parLivraison;
}

Json resultatsDesOperations(const Json& bons, const Json& charges) {
  const auto parLivraison = chargesDesLivraisons(charges);
  Json resultats = Json::array();
  for (const Json& b : bons) {
    const auto charge = parLivraison.find(std::string(texteDe(socle::valeurDe(b, "bon"), "id")));
    // A note absent from the map has no delivery charge, so its net result equals its own result.
    const std::int64_t deLaLivraison = charge == parLivraison.end() ? 0 : charge->second;
    resultats.push_back({{"bon", socle::valeurDe(b, "bon")},
                         {"operation", socle::valeurDe(b, "operation")},
                         {"chargesDeLaLivraison", deLaLivraison},
                         {"resultatNet", resultatDe(b) - deLaLivraison}});
  }
  return resultats;
}

std::optional<Json> phraseDuPrevu(const Json& prevus) {
  if (prevus.empty()) return std::nullopt;
  std::vector<std::int64_t> numeros;
  std::size_t sansNumero = 0;
  for (const Json& p : prevus) {
    if (const auto n = entierOuNulDe(p, "commandeNumero")) {
      numeros.push_back(*n);
    } else {
      ++sansNumero;
    }
  }
  std::sort(numeros.begin(), numeros.end());
  std::vector<std::string> pieces;
  // All numbered: "n° 12, 14 et 15"; else each numbered one carries its own "n° ".
  for (const std::int64_t n : numeros) {
    // One missing number changes the form of the whole list: 14, 12 and one without a number give
    // "n° 12", "n° 14", then the wording for a number to come. A shared "n° " in front would
    // wrongly cover that last piece.
    pieces.push_back(sansNumero == 0 ? std::to_string(n) : std::string(NUMERO) + std::to_string(n));
  }
  for (std::size_t i = 0; i < sansNumero; ++i) pieces.emplace_back(socle::NUMERO_A_VENIR);
  const std::string liste = (sansNumero == 0 ? std::string(NUMERO) : "") + socle::enumeration(pieces);
  const std::string_view debut = prevus.size() == 1 ? UN_BON : DES_BONS;
  std::string texte(debut);
  // 7 is the length of "{liste}". Both templates must keep this marker: without it `find` gives no
  // position and `replace` throws.
  texte.replace(texte.find("{liste}"), 7, liste);
  return Json{{"debut", texte}, {"fin", AU_RESULTAT}};
}

Json enJson(const MoisDeResultat& m) {
  return {{"mois", m.mois},
          {"nom", m.nom},
          {"numeros", m.numeros},
          {"litres", m.litres},
          {"resultatDesBons", m.resultatDesBons},
          {"charges", m.charges},
          {"resultat", m.resultat}};
}

}  // namespace ambrelune::marketeur
