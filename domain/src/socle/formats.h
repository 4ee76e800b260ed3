// How every figure, phone number and name initial is written on screen and on paper: thousands split
// by a narrow no-break space, a no-break space before a unit, the minus sign U+2212.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ambrelune::socle {

inline constexpr std::string_view ESPACE_DES_MILLIERS = "\u202F";
inline constexpr std::string_view ESPACE_INSECABLE = "\u00A0";
inline constexpr std::string_view SIGNE_MOINS = "\u2212";
inline constexpr std::string_view TELEPHONE_ILLISIBLE =
    "Écrivez les neuf chiffres du numéro, comme 655\u00A010\u00A020\u00A030.";
// How a document the server or the issuing desk has not numbered yet is written in place of its number.
inline constexpr std::string_view NUMERO_A_VENIR = "numéro à venir";

// 45880 → "45 880" (U+202F), −1200 → "−1 200" (U+2212).
std::string formaterEntier(std::int64_t valeur);
std::string formaterLitres(std::int64_t litres);        // "560 L" (U+00A0)
std::string formaterFrancs(std::int64_t francs);        // "2 977 590 GNF"
std::string formaterFrancsSignes(std::int64_t francs);  // "+" before a positive amount; 0 has no sign
// Centimes per litre: 9023 → "90,23", 9050 → "90,50", 55000 → "550", 1170000 → "11 700".
std::string formaterParLitre(std::int64_t centimes);

// Nine digits in groups 3-2-2-2 joined by U+00A0; any other text trimmed and otherwise unchanged.
std::string formaterTelephone(std::string_view telephone);
// The nine digits of the text, or null when it does not hold exactly nine.
std::optional<std::string> telephoneDepuisTexte(std::string_view texte);
// Only the digits of the text, in order: "655 10-20" → "6551020".
std::string chiffresDuTexte(std::string_view texte);

// First letter of the first word and, from two words on, of the last one, in upper case.
std::string initiales(std::string_view nom);
// "1 bon", "3 bons", "2 chevaux": the singular for 0 and 1; the plural defaults to the singular + "s".
std::string pluriel(std::int64_t nombre, std::string_view singulier,
                    std::optional<std::string_view> plurielDuMot = std::nullopt);

// A list inside a sentence: "029, 031 et 033"; one text alone; none gives "".
std::string enumeration(const std::vector<std::string>& textes);

// A person's name under a gesture: from two words on, the first one's initial in capital, a point and
// the other words ("M. Saliou Diallo"); one word stays as it is, trimmed.
std::string nomSousUnGeste(std::string_view nom);

}  // namespace ambrelune::socle
