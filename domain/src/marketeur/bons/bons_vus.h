// The delivery notes and the purchase orders as every marketer screen lists them: each note with its
// full number (`BonVu`), each order with its state, remainder and notes (`CommandeVue`), and the order
// in which both are listed. The page keeps the rows; these functions answer what it adds to each row
// and the rows' positions, so that a large company's notes cross the bridge once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "marketeur/commandes/commandes.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

// "KVR/26/037": written with the note's own `prefixe`, else the settings' `prefixe_bons` (a note
// numbered before each note kept its prefix), else an empty prefix when there is no settings row
// (`reglages` null); "numéro à venir" for a note not numbered.
std::string numeroComplet(const Json& bon, const Json& reglages);

struct BonsVus {
  std::vector<std::string> numerosComplets;  // one per note, in the given order
  std::vector<std::size_t> ordre;            // positions: by year, then number, descending; unnumbered last
};
BonsVus bonsVus(const Json& bons, const Json& reglages);
// The same as rows: each note's row with its `numeroComplet`, in that order (what the worker keeps for
// the lists). The rows are taken, not copied, from notes handed over.
Json lignesDesBonsVus(Json bons, const Json& reglages);

struct CommandeVue {
  EtatCommande etat;
  std::int64_t reste;
  std::int64_t enBons;  // litres of its notes not cancelled
  std::vector<std::size_t> bons;  // positions in the given notes, in their order
};
struct CommandesVues {
  std::vector<CommandeVue> vues;    // one per order, in the given order
  std::vector<std::size_t> ordre;   // positions: by number descending; orders without number last
};
// `bons`: the notes (`bon_commande_id`, `quantite_litres`, `annule_le`); a note without order (taken
// over) belongs to none.
CommandesVues commandesVues(const Json& commandes, const Json& bons);
// The same from each order's notes grouped as bonsParCommande gives them (`commande`, `litres`); the
// notes' positions are not known (`bons` stays empty).
CommandesVues commandesVuesDesGroupes(const Json& commandes, const Json& groupes);
// Each order's row with `etat`, `reste` and `enBons`, in the orders' list order; only those `garder` keeps
// when it is given.
Json lignesDesCommandesVues(const Json& commandes, const CommandesVues& vues,
                            bool (*garder)(const CommandeVue&) = nullptr);
// The same with `bons` (its notes' rows), from the notes.
Json commandesVuesEnLignes(const Json& commandes, const Json& bons);
// The notes grouped by order, in the notes' order: [{commande, litres, rangs}], `litres` those of its notes
// not cancelled, `rangs` their positions in `bons`; a note without order belongs to none.
Json bonsParCommande(const Json& bons);
// The orders a new note can serve (to handle, or partly served), in the orders' list order: each order's
// row with `etat`, `reste` and `enBons`, without its notes.
Json commandesAServirEnLignes(const Json& commandes, const Json& bons);

}  // namespace ambrelune::marketeur
