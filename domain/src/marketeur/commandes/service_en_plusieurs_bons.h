// Serving a purchase order across sommiers. A delivery note draws on one sommier only, and the depot
// operator holds to the sommier written on it, so an order larger than every balance is served in
// several notes, one per sommier, which the marketer chooses one at a time on the order's card. This
// unit says which layout the card takes, which sommiers it offers, how many litres a note may take, what
// the note being prepared leaves and what serving the rest will need. The sentences are in
// phrases_du_service.h.
//
// Notes are rows as the card reads them (`BonDeLaFiche`): `id`, `annee`, `numero`, `numeroComplet`,
// `bon_commande_id`, `sommier_id`, `quantite_litres`, `date_bon`, `imprime_le`, `annule_le`. Sommiers
// carry their balance (`SommierAvecSolde`, plan_de_service.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "marketeur/commandes/plan_de_service.h"
#include "socle/json.h"
#include "socle/resultat.h"

namespace ambrelune::marketeur {

inline constexpr std::string_view DEPASSE_LA_COMMANDE = "Il ne reste que {reste} à livrer sur ce bon de commande.";
inline constexpr std::string_view DEPASSE_LE_SOLDE = "Le sommier {code} n'a que {solde}.";
inline constexpr std::string_view REDUIRE_LE_BON =
    "Réduisez les litres de ce bon de livraison ; le reste partira sur un autre bon de livraison.";

// The notes not cancelled, in note order (year, then number, unnumbered last).
Json bonsEmis(const Json& bons);

enum class GabaritCommande {
  demande,                   // one note serves or will serve it, or it is cancelled, or nothing has a balance
  premier_bon,               // no sommier holds the whole remainder: the user chooses the first note's sommier
  bon_suivant,               // served in part: the user chooses the next note's sommier
  servie_en_plusieurs_bons,  // served by two notes or more
};
std::string_view cleDe(GabaritCommande gabarit);

// The order (`produit_id`, `quantite_litres`, `annule_le`, `clos_le`) with its notes and the sommiers
// with their balance.
GabaritCommande gabaritDeLaCommande(const Json& commande, const Json& bons, const Json& sommiers);

// The sommiers offered for the next note, in their order: the product's open sommiers with a balance
// above 0, and those at 0 or below that a note of this order (not cancelled) drew on, to show where
// the litres went.
Json sommiersAuChoix(const Json& sommiers, std::string_view produitId, std::string_view commandeId, const Json& bons);

// The litres typed (text, spaces of any width ignored) or given (a number), checked against the
// remainder of the order and the balance of the sommier (`code`, `solde`); the first refusal wins.
socle::Resultat<std::int64_t> litresDuBon(const Json& saisie, const Json& sommier, std::int64_t reste);

// What serving the rest will need after the note being prepared.
struct Ensuite {
  enum class Genre { un_bon, plusieurs_bons, pas_assez };
  Genre genre;
  std::int64_t rang;  // of the next note
  std::int64_t litres;
  Json exemple;                 // un_bon: the sommier cited
  std::int64_t garderait = 0;   // un_bon: what it would keep
  Json exemples;                // plusieurs_bons: the sommiers that would serve it, the largest first
  std::int64_t disponible = 0;  // pas_assez: the other sommiers' balances together
  std::int64_t manque = 0;      // pas_assez
};

struct ProjetDeBon {
  std::int64_t rang;  // 1 for the order's first note
  Json sommier;
  std::int64_t litres;
  std::int64_t gardera;  // the sommier's balance after the note
  bool toutLeSolde;
  bool toutLeReste;
  std::int64_t resteApres;  // never below 0
  std::optional<Ensuite> ensuite;
};

// The note of `litres` on `sommier` for an order with `reste` to deliver; what comes next is planned
// over the product's other sommiers.
ProjetDeBon projeterLeBon(std::int64_t reste, std::int64_t rang, const Json& sommier, std::int64_t litres,
                          const Json& sommiers, std::string_view produitId);

// The note announced at the top of the card: the last issued, when it was printed on `aujourdhui` (UTC
// day of `imprime_le`), with its rank (the number of notes issued).
struct BonAnnonce {
  Json bon;
  std::int64_t rang;
};
std::optional<BonAnnonce> bonAnnonce(const Json& bons, std::string_view aujourdhui);

// Per sommier, what an order served in several notes took from it. `bons` are every note of the
// company; `sommiers` carry `quantite_litres` and `solde`.
struct SommierApresLaCommande {
  Json sommier;
  std::int64_t avant;  // its balance just before the order's first note on it, corrections left out
  Json bons;           // the full numbers of the order's notes on it
  std::int64_t pris;
  std::int64_t reste;  // its balance today
};
std::vector<SommierApresLaCommande> sommiersApresLaCommande(std::string_view commandeId, const Json& sommiers,
                                                            const Json& bons);

// The plan's example when one note suffices and the example covers the remainder, else null. A sommier
// in gap (`enEcart`) is never proposed.
Json sommierQuiSuffit(std::int64_t reste, const Json& sommiers, std::string_view produitId,
                      const EnEcart& enEcart = nullptr);

Json enJson(const Ensuite& ensuite);
Json enJson(const ProjetDeBon& projet);
Json enJson(const SommierApresLaCommande& ligne);
// The members the sentences read; a mistyped one is a caller's mistake, std::invalid_argument.
Ensuite ensuiteDepuisJson(const Json& json);
ProjetDeBon projetDeBonDepuisJson(const Json& json);

}  // namespace ambrelune::marketeur
