// The number of a delivery note: one sequence per year for the whole company, given by the issuing
// desk alone. A cancelled note keeps its number, which is never given again; a note prepared on
// another device has none until the issuing desk prints it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"

namespace ambrelune::marketeur {

// Prefix, slash, the year's last two digits, slash, the number on at least three digits:
// ("KVR", 2026, 37) → "KVR/26/037", ("KVR", 2026, 1204) → "KVR/26/1204"; NUMERO_A_VENIR without year
// or number.
std::string formaterNumeroBon(std::string_view prefixe, std::optional<std::int64_t> annee,
                              std::optional<std::int64_t> numero);

// Where the sequence resumes after a change of issuing desk (`bons_suite_annee`, `bons_suite_numero`
// of the marketer settings, set by the server).
struct SuiteDesBons {
  std::optional<std::int64_t> annee;
  std::optional<std::int64_t> numero;
};

// The next number of year `annee`: one more than the highest `numero` of that year among
// `bonsExistants` (every note of the company, cancelled and taken-over ones included: rows or
// {annee, numero} records) and than the continuation when it is for that year; 1 for none.
std::int64_t numeroBonSuivant(const Json& bonsExistants, std::int64_t annee, const SuiteDesBons& suite = {});

// The number on at least `chiffres` digits, zeros in front: (37, 3) → "037".
std::string avecDesZeros(std::int64_t nombre, std::size_t chiffres);
// "035": the short form of a note number, in a list of one year.
std::string troisChiffres(std::int64_t numero);
// Note numbers of one year in a sentence, each once, ascending, in their short form: "029 à 034" for
// more than two that follow each other without gap, else "035 et 036" or "029, 031 et 040".
std::string numerosDeBons(std::vector<std::int64_t> numeros);

// Both `numero` and `annee` set.
bool estNumerote(const Json& bon);

// The order of notes: by year, then by number; unnumbered notes after every numbered one, equal among
// themselves. Negative, zero or positive, as a sort comparison.
int parNumeroDeBon(const Json& a, const Json& b);

}  // namespace ambrelune::marketeur
