// The counters of the marketer's menu: each counts what the user can do now, with its hover title (the
// plural text for more than one, else the singular). Whether a counter of zero shows is the shell's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

struct TitreDuCompteur {
  std::string_view pluriel;  // with "{n}"
  std::string_view singulier;
};
inline constexpr TitreDuCompteur COMMANDES_A_SERVIR = {"{n} bons de commande à servir", "1 bon de commande à servir"};
inline constexpr TitreDuCompteur BONS_A_FAIRE_AVANCER = {"{n} bons de livraison à faire avancer", "1 bon de livraison à faire avancer"};
inline constexpr TitreDuCompteur DOSSIERS_A_SUIVRE = {"{n} dossiers de réception à suivre", "1 dossier de réception à suivre"};
inline constexpr TitreDuCompteur FACTURES_A_CONTROLER = {"{n} factures à contrôler", "1 facture à contrôler"};
inline constexpr TitreDuCompteur FACTURES_EN_RETARD = {"{n} factures en retard de paiement", "1 facture en retard de paiement"};
inline constexpr TitreDuCompteur SOMMIERS_EN_ALERTE = {"{n} sommiers en alerte", "1 sommier en alerte"};

struct Compteur {
  std::int64_t valeur = 0;
  std::string titre;
  bool operator==(const Compteur&) const = default;
};

// The count with its title; "{n}" is written as formaterEntier writes it.
Compteur compteur(std::int64_t valeur, const TitreDuCompteur& titre);

// Orders to serve: `etats` (keys of EtatCommande) in `a_traiter` or `en_partie_servie`.
Compteur commandesAServir(const Json& etats);
// Notes to move on: `bons` (the progress columns) in preparation, printed to sign or in the circuit, or
// awaiting their return slip beyond `seuil` days (retourEnRetard).
Compteur bonsAFaireAvancer(const Json& bons, std::string_view aujourdhui, std::int64_t seuil);
// Supply files to follow: those with no sommier yet.
Compteur dossiersASuivre(std::int64_t nombre);
// Carrier invoices to check: `factures` neither checked (`controlee_le`) nor in disagreement
// (`desaccord_le`), whose notes (through `lignes`: `facture_id`, `bon_livraison_id`) not cancelled
// all have their return slip (`bons`: `id`, `retour_recu_le`, `annule_le`). An invoice blocked by a
// missing return slip is not counted.
Compteur facturesAControler(const Json& factures, const Json& lignes, const Json& bons);
// Received invoices overdue: `factures` (`datee_du`, `delai_jours`, `montant`, `paiements`) whose state
// by due date is `en_retard`, with the reminder days of the settings.
Compteur facturesEnRetard(const Json& factures, std::string_view aujourdhui, std::int64_t rappelJours);
// Sommiers in alert: the alerts of the day (`nature`) of a gap with the depot operator or a low sommier.
Compteur sommiersEnAlerte(const Json& alertes);

}  // namespace ambrelune::marketeur
