// The marketer's result: by month, the result of its notes less its charges; by operation, the
// note's result less the charges of its delivery; and the sentence of the notes still to come.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "socle/json.h"

namespace ambrelune::marketeur {

struct MoisDeResultat {
  std::string mois;
  std::string nom;  // "Novembre 2026"
  std::vector<std::int64_t> numeros;
  std::int64_t litres = 0;
  std::int64_t resultatDesBons = 0;
  std::int64_t charges = 0;
  std::int64_t resultat = 0;

  bool operator==(const MoisDeResultat&) const = default;
};

// `bons`: {`jour`, `numero` (null until numbered), `operation` (OperationArgent: `litres`,
// `resultat`)}; `charges`: {`montant`, `moisDeLaCharge`, `annule_le`}; `moisDemandes`: months shown
// even when empty. Every month of a note, a charge not cancelled or asked, the latest first.
std::vector<MoisDeResultat> resultatParMois(const Json& bons, const Json& charges,
                                            const std::vector<std::string>& moisDemandes);

// `charges`: charge views. By note id, the sum of the charges not cancelled attached to its delivery.
std::unordered_map<std::string, std::int64_t> chargesDesLivraisons(const Json& charges);

// `bons`: {`bon` (with its `id`), `operation`}; `charges`: charge views. Per note (`ResultatDUneOperation`):
// the charges not cancelled attached to its delivery, and its result less them.
Json resultatsDesOperations(const Json& bons, const Json& charges);

// `prevus`: {`commandeNumero` or null}. Null for none; else {`debut`, `fin`}, the screen putting the
// amount and the month between them.
std::optional<Json> phraseDuPrevu(const Json& prevus);

Json enJson(const MoisDeResultat& mois);

}  // namespace ambrelune::marketeur
