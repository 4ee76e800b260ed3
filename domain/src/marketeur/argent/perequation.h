// The equalisation ledger with the State: per month and since January, what the notes left on the
// equalisation, what was settled with the State (`paiements_perequation`) and what remains; the
// sentences under it; the rule of a settlement and the lots that note and cancel one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "marketeur/argent/argent_du_bon.h"
#include "socle/ecriture.h"
#include "socle/json.h"
#include "socle/regle_table.h"

namespace ambrelune::marketeur {

struct OperationDatee {
  std::string dateBon;
  OperationArgent operation;
};

// A settlement as the ledger reads it.
struct PaiementDeLEtat {
  std::string datePaiement;
  std::int64_t montant = 0;
  std::optional<std::string> objet;
  std::string sens;  // `recu` or `verse`
  bool annule = false;
};

struct ColonneDuCumul {
  std::string mois;
  std::string nom;
  std::int64_t bons = 0;
  std::int64_t litres = 0;
  std::int64_t due = 0;
  std::int64_t transport = 0;
  std::int64_t solde = 0;  // positive when the State owes the company
  std::int64_t regle = 0;  // signed settlements of the month
  std::int64_t reste = 0;

  bool operator==(const ColonneDuCumul&) const = default;
};

struct AnneeDuCumul {
  std::string annee;
  std::int64_t solde = 0;
  std::int64_t regle = 0;
  std::int64_t reste = 0;

  bool operator==(const AnneeDuCumul&) const = default;
};

struct CumulDeLaPerequation {
  std::vector<ColonneDuCumul> colonnes;
  AnneeDuCumul annee;
};

// One column per month asked, in that order; the year since January. Settlements of the year dated
// before its first note settle notes outside the ledger: they count in its balance and its settled
// amount alike. A cancelled settlement counts nowhere; `verse` counts negative.
CumulDeLaPerequation cumulDeLaPerequation(const std::vector<OperationDatee>& operations,
                                          const std::vector<PaiementDeLEtat>& paiements,
                                          const std::vector<std::string>& mois, std::string_view annee);

struct SensDuReste {
  std::string phrase;
  std::int64_t montant = 0;  // positive
  std::optional<std::string> ton;  // `ok`, `al` or none
};
SensDuReste sensDuReste(std::int64_t reste);

// The paragraph under the ledger: what was settled this year, the months left unsettled, and the
// destinations that cost more than the equalisation this month.
std::string noteDuCumul(const CumulDeLaPerequation& cumul, const std::vector<PaiementDeLEtat>& paiements,
                        const std::vector<std::string>& destinationsHorsZone);

socle::ReponseRegle reglePaiementPerequation(const socle::ArgumentsRegle& arguments);

struct SaisieReglementDeLEtat {
  std::string sens;
  std::string datePaiement;
  std::int64_t montant = 0;
  std::string objet;
};
std::vector<socle::Ecriture> noterReglementDeLEtat(const SaisieReglementDeLEtat& saisie,
                                                   const socle::ContexteEcriture& contexte, std::string_view id);
std::vector<socle::Ecriture> annulerReglementDeLEtat(std::string_view id, std::string_view motif,
                                                     const socle::ContexteEcriture& contexte);

PaiementDeLEtat paiementDeLEtatDe(const Json& ligne);
Json enJson(const CumulDeLaPerequation& cumul);
Json enJson(const SensDuReste& sens);

}  // namespace ambrelune::marketeur
