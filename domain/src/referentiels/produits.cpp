/*
 * Names products in French and turns their tonnes into litres or text. Both naming functions
 * answer for the two fixed ids first, whatever name comes with them, then fall back on nomOuId.
 * Both tonnage functions round to whole kilos, refuse what is out of range, then continue in
 * integers.
 */
#include "referentiels/produits.h"

#include <cmath>
#include <stdexcept>

#include "socle/argent.h"
#include "socle/formats.h"
#include "socle/unicode.h"

namespace ambrelune::referentiels {

namespace {

constexpr std::string_view TONNES_ILLISIBLES = "formaterTonnes attend des tonnes sûres";
constexpr std::string_view TONNES_HORS_LIMITES = "litresDepuisTonnes attend des tonnes et des litres par tonne sûrs";

// The name as written, or the id when the name is blank.
std::string_view nomOuId(std::string_view produitId, std::optional<std::string_view> nom) {
  // An absent name and a blank one both end as an empty view, so both give the id. The result is a
  // view: the caller's texts must outlive it.
  const std::string_view rogne = nom ? socle::unicode::rogner(*nom) : std::string_view();
  return rogne.empty() ? produitId : rogne;
}

// Works on code points because "é" takes two bytes in UTF-8. The letters listed are all lower
// case, so the word must be lowered first, as duProduit does.
bool eliseLeDe(std::u32string_view mot) {
  return !mot.empty() && std::u32string_view(U"aeiouyhéèê").find(mot.front()) != std::u32string_view::npos;
}

}  // namespace

std::string duProduit(std::string_view produitId, std::optional<std::string_view> nom) {
  if (produitId == ESSENCE) return "d'essence";
  if (produitId == GASOIL) return "de gasoil";
  const std::string minuscules = socle::unicode::enMinuscules(nomOuId(produitId, nom));
  return (eliseLeDe(socle::unicode::decoder(minuscules)) ? "d'" : "de ") + minuscules;
}

std::string nomDuProduit(std::string_view produitId, std::optional<std::string_view> nom) {
  if (produitId == ESSENCE) return "Essence";
  if (produitId == GASOIL) return "Gasoil";
  return socle::unicode::avecMajusculeInitiale(nomOuId(produitId, nom));
}

std::int64_t litresDepuisTonnes(double tonnes, std::int64_t litresParTonne) {
  const double kilos = std::round(tonnes * 1000);
  // Tested before the cast, since converting a NaN or a double too large for the integer type is
  // undefined.
  if (!std::isfinite(kilos) || std::fabs(kilos) > static_cast<double>(socle::ENTIER_SUR_MAX)) {
    throw std::range_error(std::string(TONNES_HORS_LIMITES));
  }
  // The product may not fit in 64 bits, hence the wider type until it is checked. 0.35 t at 1350
  // is 350 × 1350 = 472500, and the division by 1000 rounds 472.5 to 473.
  const __int128 produit = static_cast<__int128>(static_cast<std::int64_t>(kilos)) * litresParTonne;
  if (produit > socle::ENTIER_SUR_MAX || produit < -socle::ENTIER_SUR_MAX) {
    throw std::range_error(std::string(TONNES_HORS_LIMITES));
  }
  return socle::diviserArrondi(static_cast<std::int64_t>(produit), 1000);
}

std::string formaterTonnes(double tonnes) {
  const double kilos = std::round(tonnes * 1000);
  if (!std::isfinite(kilos) || std::fabs(kilos) > static_cast<double>(socle::ENTIER_SUR_MAX)) {
    throw std::range_error(std::string(TONNES_ILLISIBLES));
  }
  const auto enKilos = static_cast<std::int64_t>(kilos);
  // The sign comes from the rounded kilos, so -0.0004 t prints as "0" without a minus.
  const std::int64_t absolus = enKilos < 0 ? -enKilos : enKilos;
  std::string texte = enKilos < 0 ? std::string(socle::SIGNE_MOINS) : std::string();
  texte += socle::formaterEntier(absolus / 1000);
  if (const std::int64_t reste = absolus % 1000; reste != 0) {
    const std::string chiffres = std::to_string(reste);
    // Zeros pad the kilos to three figures: 1.05 t leaves 50 and gives "1,050".
    texte += ',' + std::string(3 - chiffres.size(), '0') + chiffres;
  }
  return texte;
}

}  // namespace ambrelune::referentiels
