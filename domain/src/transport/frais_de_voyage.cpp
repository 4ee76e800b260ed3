#include "transport/frais_de_voyage.h"

#include <algorithm>
#include <vector>

#include "socle/argent.h"
#include "socle/ordre_francais.h"
#include "socle/valeurs.h"

namespace ambrelune::transport {

namespace {

std::int64_t totalDe(const Json& ligne) {
  const auto total = socle::entierSur(socle::valeurDe(socle::valeurDe(ligne, "forfait"), "total"));
  return total.value_or(0);
}

}  // namespace

LigneDeForfait ligneDeForfait(std::string destinationId, const Json& forfait, const Json& etapes,
                              std::int64_t prixLitre) {
  ForfaitDeDestination f = forfaitDeDestination(forfait, etapes, prixLitre);
  const bool pasRegle = f.total == 0;
  return {std::move(destinationId), std::move(f), pasRegle};
}

Json enJson(const LigneDeForfait& ligne) {
  return {{"destinationId", ligne.destinationId}, {"forfait", enJson(ligne.forfait)}, {"pasRegle", ligne.pasRegle}};
}

Json ordreDesForfaits(const Json& lignes) {
  std::vector<Json> triees(lignes.begin(), lignes.end());
  socle::trierEnFrancais(triees, [](const Json& l) {
    const Json& nom = socle::valeurDe(l, "nom");
    return nom.is_string() ? nom.get<std::string>() : std::string();
  });
  std::stable_sort(triees.begin(), triees.end(), [](const Json& a, const Json& b) { return totalDe(a) > totalDe(b); });
  return Json(triees);
}

Json forfaitLePlusEleve(const Json& lignes) {
  const Json* plusEleve = nullptr;
  for (const Json& ligne : lignes) {
    if (totalDe(ligne) > 0 && (!plusEleve || totalDe(ligne) > totalDe(*plusEleve))) plusEleve = &ligne;
  }
  return plusEleve ? *plusEleve : Json();
}

std::int64_t valeurDeLEtape(std::int64_t litres, std::int64_t prixLitre) {
  return socle::montantFrancs(litres, prixLitre);
}

std::int64_t forfaitsRemis(const Json& voyages) {
  std::int64_t somme = 0;
  for (const Json& voyage : voyages) {
    if (!socle::estEnCours(voyage) || !forfaitCompte(voyage)) continue;
    somme += totalDuForfait(voyage);
  }
  return somme;
}

}  // namespace ambrelune::transport
