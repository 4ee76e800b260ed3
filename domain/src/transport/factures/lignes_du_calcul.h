// The rows of an invoice's calculation, as the new invoice and the invoice card show them beside the notes:
// the transport, the VAT and the total, the withholding the marketer keeps for the State, the counter-full
// deducted, and what is left to receive. Money and words come from here; the screen lays the rows out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"
#include "socle/phrases.h"

namespace ambrelune::transport {

// The short numbers of the notes in a sentence ("036, 041 et 052"), each a number piece.
socle::Phrase numerosCourts(const std::vector<std::string>& numeros);
// "1 bon de livraison", "3 bons de livraison".
std::string bonsDeLivraison(std::int64_t nombre);
// What the calculation reads of a trip (as voyagesVus answers it).
Json bonDuCalcul(const Json& voyage);

struct DemandeDeCalcul {
  bool cleTva = false;
  std::int64_t prixContrePlein = 0;           // centimes per litre
  std::string marketeur;                      // the marketer's name
  bool detail = false;                        // a single note shows its litres × tariff
  std::optional<std::string> dernierLibelle;  // "À recevoir" when none
};

// `bons`: the notes (`numero_bon`, `litres_bon`, `tarif_destination`, `contre_plein_litres`,
// `contre_plein_regle_sur_place`). Answers [{cle, libelle, sous, valeur}], `cle` one of "transport", "tva",
// "total", "retenue", "contre_plein", "a_recevoir"; `libelle` and `sous` are sentences (`sous` may be empty);
// `valeur` the amount written ("−" before a deduction), in francs without unit but on the last row,
// which carries `unite` "GNF".
Json lignesDuCalcul(const Json& bons, const DemandeDeCalcul& demande);

}  // namespace ambrelune::transport
