#include "marketeur/argent/ecran_du_resultat.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "marketeur/argent/argent_du_bon.h"
#include "marketeur/argent/ecran_des_charges.h"
#include "marketeur/argent/resultat_du_mois.h"
#include "marketeur/bons/liste_des_bons.h"
#include "marketeur/pied_de_liste.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/clients/stations.h"
#include "referentiels/produits.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/mois.h"
#include "socle/phrases.h"
#include "socle/recherche.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view RESULTAT_DU = "Résultat ";
constexpr std::string_view AU = "au ";
constexpr std::string_view MOINS = ", moins ";
constexpr std::string_view DE_CHARGES = " de charges";
constexpr std::string_view BON = "bon de livraison";
constexpr std::string_view BONS = "bons de livraison";
constexpr std::string_view BONNE_ZONE = ", bonne zone";
constexpr std::string_view HORS_BONNE_ZONE = ", hors bonne zone";
constexpr std::string_view NET = " · net ";
constexpr std::string_view POINT = " · ";
constexpr std::string_view AUCUNE_OPERATION = "Aucune opération ne correspond à ces filtres.";
constexpr std::string_view FORMULE = "Résultat = vente − achat au prix du réseau moins la marge du distributeur (essence {prix}, gasoil {prix} GNF le litre) + péréquation − transport, soit litres × (marge du distributeur {marge} − remise de la station + {péréquation} − tarif de la destination). Le résultat net retire les charges de la livraison : sa commission et ce qui lui est rattaché.";

// The three figures: the current month's and the previous one's result, the current month's charges.
Json chiffresDuResultat(const std::vector<MoisDeResultat>& mois, const Json& charges, std::string_view aujourdhui) {
  const std::string courant = socle::moisDuJour(aujourdhui);
  const auto chiffre = [&](const std::string& m, std::string titre) {
    const auto trouve = std::find_if(mois.begin(), mois.end(), [&](const MoisDeResultat& r) { return r.mois == m; });
    const MoisDeResultat vide;
    const MoisDeResultat& r = trouve == mois.end() ? vide : *trouve;
    return Json{{"libelle", std::move(titre)},
                {"valeur", socle::formaterFrancs(r.resultat)},
                {"detail", socle::pluriel(static_cast<std::int64_t>(r.numeros.size()), BON, BONS) + std::string(MOINS) +
                               socle::formaterFrancs(r.charges) + std::string(DE_CHARGES)}};
  };
  const std::string precedent = socle::moisPrecedent(courant);
  return Json::array({chiffre(courant, std::string(RESULTAT_DU) + socle::deLeMois(courant) + ", " + std::string(AU) +
                                           socle::formaterJourEtMois(aujourdhui)),
                      chiffre(precedent, std::string(RESULTAT_DU) + socle::deLeMois(precedent)),
                      chiffreDesCharges(charges, courant)});
}

Json ligneDuMois(const MoisDeResultat& m, std::string_view courant, std::string_view aujourdhui, std::int64_t heure) {
  return {{"mois", m.mois},
          {"nom", m.nom},
          {"sous", m.mois == courant ? std::string(AU) + socle::formaterJourEtMois(aujourdhui) + ", " +
                                           std::to_string(heure) + " h"
                                     : ""},
          {"bons", socle::pluriel(static_cast<std::int64_t>(m.numeros.size()), BON, BONS)},
          {"numeros", numerosDeBons(m.numeros)},
          {"litres", socle::formaterLitres(m.litres)},
          {"resultatDesBons", socle::formaterEntier(m.resultatDesBons)},
          {"charges", signe(-m.charges)},
          {"resultat", socle::formaterEntier(m.resultat)}};
}

Json ligneDOperation(const Json& bon, std::int64_t chargesDeLaLivraison, const std::unordered_map<std::string_view, std::string>& produits) {
  const Json& o = socle::valeurDe(bon, "operation");
  const auto produit = produits.find(texteDe(bon, "produit_id"));
  const std::int64_t perequation = entierDe(o, "perequation");
  return {{"id", texteDe(bon, "id")},
          {"numero", texteDe(bon, "numeroComplet")},
          {"jour", socle::formaterDate(texteDe(bon, "jour"))},
          {"client", clientDuBon(bon)},
          {"destination", std::string(texteDe(bon, "destination_nom")) +
                              std::string(ouiDe(o, "bonneZone") ? BONNE_ZONE : HORS_BONNE_ZONE)},
          {"litres", socle::formaterLitres(entierDe(o, "litres"))},
          {"produit", produit == produits.end() ? referentiels::nomDuProduit(texteDe(bon, "produit_id"), std::nullopt)
                                                : produit->second},
          {"vente", socle::formaterEntier(entierDe(o, "vente"))},
          {"achat", signe(-entierDe(o, "achat"))},
          {"perequation", signe(perequation)},
          {"perequationNegative", perequation < 0},
          {"resultat", socle::formaterEntier(entierDe(o, "resultat"))},
          {"charges", signe(-chargesDeLaLivraison)},
          {"net", socle::formaterEntier(entierDe(o, "resultat") - chargesDeLaLivraison)}};
}

// The formula under the operations, with today's network prices of petrol and gasoil.
std::string formule(const Json& structures, std::string_view aujourdhui) {
  const Json* essence = structureDePrixEnVigueur(structures, REGIME_DU_RESEAU, referentiels::ESSENCE, aujourdhui);
  const Json* gasoil = structureDePrixEnVigueur(structures, REGIME_DU_RESEAU, referentiels::GASOIL, aujourdhui);
  const auto prix = [](const Json* s) { return socle::formaterParLitre(prixDAchatDeLaStructure(s ? *s : Json())); };
  std::string texte = socle::remplacer(FORMULE, "{prix}", prix(essence));
  texte = socle::remplacer(texte, "{prix}", prix(gasoil));
  texte = socle::remplacer(texte, "{marge}", socle::formaterParLitre(essence ? entierDe(*essence, "marge_distributeur") : 0));
  return socle::remplacer(texte, "{péréquation}",
                          socle::formaterParLitre(essence ? entierDe(*essence, "perequation_transport") : 0));
}

}  // namespace

Json moisDuResultat(const Json& bons, const Json& charges, const Json& structures, std::string_view aujourdhui,
                    std::int64_t heure) {
  const std::string courant = socle::moisDuJour(aujourdhui);
  const std::vector<MoisDeResultat> mois = resultatParMois(bons, charges, {courant, socle::moisPrecedent(courant)});
  Json lignes = Json::array();
  for (const MoisDeResultat& m : mois) lignes.push_back(ligneDuMois(m, courant, aujourdhui, heure));
  return {{"chiffres", chiffresDuResultat(mois, charges, aujourdhui)},
          {"mois", std::move(lignes)},
          {"pied", formule(structures, aujourdhui)}};
}

Json operationsDuResultat(const Json& bons, const Json& charges, const Json& produits, const ChoixDuResultat& choix,
                          std::int64_t page) {
  std::unordered_map<std::string_view, std::string> noms;
  for (const Json& p : produits) {
    noms.emplace(texteDe(p, "id"), referentiels::nomDuProduit(texteDe(p, "id"), texteDe(p, "nom")));
  }
  const auto parLivraison = chargesDesLivraisons(charges);
  const auto chargesDe = [&](const Json& bon) {
    const auto trouve = parLivraison.find(std::string(texteDe(bon, "id")));
    return trouve == parLivraison.end() ? std::int64_t{0} : trouve->second;
  };

  // The notes kept, in the chosen order, and each month's count and sums over all of them.
  const socle::Recherche recherche(choix.recherche);
  std::vector<const Json*> gardes;
  for (const Json& b : bons) {
    if (!socle::dansLaPeriode(texteDe(b, "jour"), choix.periode)) continue;
    const std::string textes[] = {std::string(texteDe(b, "numeroComplet")), std::string(texteDe(b, "client_nom")),
                                  std::string(texteDe(b, "station_nom")), std::string(texteDe(b, "destination_nom"))};
    if (recherche.correspond(textes)) gardes.push_back(&b);
  }
  if (choix.ancien) std::reverse(gardes.begin(), gardes.end());
  struct DuMois {
    std::string cle;
    std::int64_t bons = 0, resultat = 0, net = 0;
  };
  std::vector<DuMois> mois;
  std::vector<std::size_t> rangDuMois;
  rangDuMois.reserve(gardes.size());
  for (const Json* b : gardes) {
    std::string cle = socle::moisDuJour(texteDe(*b, "jour"));
    if (mois.empty() || mois.back().cle != cle) mois.push_back({std::move(cle)});
    DuMois& m = mois.back();
    const std::int64_t resultat = entierDe(socle::valeurDe(*b, "operation"), "resultat");
    ++m.bons;
    m.resultat += resultat;
    m.net += resultat - chargesDe(*b);
    rangDuMois.push_back(mois.size() - 1);
  }

  const PageDeListe tranche = pageDeListe(static_cast<std::int64_t>(gardes.size()), page);
  Json groupes = Json::array();
  std::optional<std::size_t> dernier;
  for (auto i = static_cast<std::size_t>(tranche.debut); i < static_cast<std::size_t>(tranche.fin); ++i) {
    if (dernier != rangDuMois[i]) {
      dernier = rangDuMois[i];
      const DuMois& m = mois[*dernier];
      groupes.push_back({{"mois", m.cle},
                         {"titre", socle::moisAvecAnnee(m.cle) + std::string(POINT) + socle::pluriel(m.bons, BON, BONS)},
                         {"resultat", std::string(RESULTAT_DU) + socle::formaterEntier(m.resultat) + std::string(NET) +
                                          socle::formaterEntier(m.net)},
                         {"lignes", Json::array()}});
    }
    groupes.back()["lignes"].push_back(ligneDOperation(*gardes[i], chargesDe(*gardes[i]), noms));
  }
  return {{"nombre", gardes.size()},
          {"page", tranche.page},
          {"pages", tranche.pages},
          {"mois", std::move(groupes)},
          {"vide", gardes.empty() ? Json(AUCUNE_OPERATION) : Json()}};
}

}  // namespace ambrelune::marketeur
