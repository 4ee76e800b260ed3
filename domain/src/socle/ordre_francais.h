// French order, the one comparison behind every sort of names, on the device and on the server alike.
// Texts compare first blind to case and accents (blanks, then punctuation and symbols, then digits,
// then letters; œ as oe, æ as ae, ß as ss), then by their accents, then by case (small letters first),
// and last by their bytes, so that only identical texts compare equal.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ambrelune::socle {

// What a text weighs in French order, computed once to sort many texts.
struct CleFrancaise {
  std::vector<std::uint32_t> lettres;  // case- and accent-blind
  std::vector<char32_t> accents;       // a 0 per letter weighed, each followed by its marks
  std::vector<std::uint8_t> casse;     // per letter weighed, 1 for a capital
  std::string texte;
};

// Level by level: letters, accents, case, then the bytes.
bool operator<(const CleFrancaise& a, const CleFrancaise& b);

CleFrancaise cleFrancaise(std::string_view texte);

// Negative, zero or positive.
int comparerEnFrancais(std::string_view a, std::string_view b);

// The positions of `textes` in French order (equal texts keep their order).
std::vector<std::size_t> trierEnFrancais(std::span<const std::string> textes);

// Sorts `elements` by `texte(element)` in French order, equal ones keeping their order.
template <class T, class Texte>
void trierEnFrancais(std::vector<T>& elements, Texte&& texte) {
  std::vector<std::pair<CleFrancaise, T>> cles;
  cles.reserve(elements.size());
  for (T& element : elements) cles.emplace_back(cleFrancaise(texte(element)), std::move(element));
  std::stable_sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < cles.size(); ++i) elements[i] = std::move(cles[i].second);
}

}  // namespace ambrelune::socle
