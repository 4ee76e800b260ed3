// Where a delivery note stands, computed from its row alone: its state, the tab of the note list it
// belongs to, its state pill, whether its return slip is late, and whether it may still be cancelled.
// The day is always handed in; nothing here reads a clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "socle/json.h"
#include "socle/resultat.h"

namespace ambrelune::marketeur {

enum class EtatBon { en_preparation, imprime_a_signer, en_circuit, en_route, retour_attendu, retour_recu, annule, repris };
enum class OngletBon { en_preparation, en_route, retour_attendu, retour_recu, annules };
enum class TonPastille { ok, al, er, at, pe };
enum class IconePastille { imprimante, camion, horloge, coche, croix, crayon, attention, reglement, info, camion_route };

std::string_view cleDe(EtatBon etat);
std::string_view cleDe(OngletBon onglet);
std::string_view cleDe(TonPastille ton);
std::string_view cleDe(IconePastille icone);

// Days after "Livré et signé" after which a missing return slip is late, when the company's settings
// give no threshold.
inline constexpr std::int64_t RETOUR_EN_RETARD_JOURS = 7;

// The first that holds: cancelled, taken over, return slip received, delivered and signed, loaded,
// edited and signed, printed; otherwise in preparation. Steps 2 to 5 leave the note `en_circuit`.
EtatBon etatBon(const Json& bon);
// In progress unless cancelled, returned or taken over (a note not yet printed is in progress).
bool estEnCours(const Json& bon);
// Returned or taken over.
bool estFini(const Json& bon);
OngletBon ongletDuBon(const Json& bon);

// Delivered and signed, neither returned nor cancelled, and at least `seuil` whole days from the UTC day
// of `livre_signe_le` to `aujourdhui` (a day); at exactly the threshold the return is late.
bool retourEnRetard(const Json& bon, std::string_view aujourdhui, std::int64_t seuil = RETOUR_EN_RETARD_JOURS);
// The settings' threshold of a late return (`retour_en_retard_jours`), RETOUR_EN_RETARD_JOURS without it;
// `reglages`: the settings' rows (none or one).
std::int64_t seuilDuRetour(const Json& reglages);

struct Retard {
  std::string aujourdhui;
  std::int64_t seuil = RETOUR_EN_RETARD_JOURS;
};

struct Pastille {
  std::string libelle;
  TonPastille ton;
  IconePastille icone;

  bool operator==(const Pastille&) const = default;
};

// The short name of a note state (a key of ETATS_DU_BON_DE_LIVRAISON): "Retour attendu".
std::string courtDe(std::string_view cle);
// "Retour reçu le 09/11": the day of `retour_recu_le`, with the year when it is not the current one
// (that of `retard`'s day when given, else the installed current year).
std::string retourRecuLe(const Json& bon, const std::optional<Retard>& retard);

// The pill of the note's state, or "Retour en retard" when `retard` is given and the return is late.
// A received return reads "Retour reçu le 09/11", with the year when it is not the current one (that of
// `retard`'s day when given, else the installed current year).
Pastille pastilleDuBon(const Json& bon, const std::optional<Retard>& retard = std::nullopt);

// True, unless the note is already cancelled or delivered and signed.
socle::Resultat<bool> annulerBon(const Json& bon);

Json enJson(const Pastille& pastille);

}  // namespace ambrelune::marketeur
