// The client payments screen as it shows, in two steps computed where the rows are: every client invoice
// with its row ready to show and every client with what the entry panel offers of it (from the whole
// tables, once per change of one of them), then the tiles, the list and its foot for the user's period,
// client, state filter and grouping (over those invoices alone).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "marketeur/clients/clients_vus.h"
#include "socle/json.h"
#include "socle/periodes.h"

namespace ambrelune::marketeur {

// `lignes`: LignesDesClients (clients_vus.h; `sommiers` unread). Answers {`factures`: in the list's order
// (ordreDesFacturesClients), each {`date` (the invoice day), `client_id`, `client_nom`, `montant`, `regle`,
// `reste` (numbers), `filtres` (the state filters that keep it), `imputations` (as the account allocates
// them, each settlement's with its `genre`, `cheque_numero` and `encaisse_le`) and `ligne`: its row as the
// list shows it, {`id`, `client_id`, `client_nom`, `numero`, `le` (its day written), `bons` ({`libelle`:
// "Bon de livraison " or "Bons de livraison ", `liens`: {`id`, `numero` on three digits}}), `montant`,
// `regle`, `reste` (written), `resteAlerte`, `pastille`, `reglements` (the lines of its "Règlements"
// column, below)}}, and `clients` (in clientsVus's order, those with an invoice or a target: {`id`,
// `nom`, `factures` (has an invoice), `plafond`, `enCredit` (its credit granted and unpaid), `du` (its
// sentence or null), `aPayer` (its invoices with something left, the oldest first: {`id`, `libelle`,
// `reste`}), `commandes` (its orders in progress: {`id`, `libelle`})}).
// A line of "Règlements": {`cle`, `titre`, `sous` (or null), `montant` (written, or null), `pastille`
// ({`ton`, `libelle`}, or null), `barre`, `motif` (a cancelled line's, or null), `encaisser` (a cheque to
// cash: {`id`, `numero`}, or null), `remettre` (a cashed cheque's id, or null), `annuler` (null, or {`id`,
// `credit`, `titre`: the question's}), `aucun` (the line "Aucun règlement")}.
Json reglementsVus(const LignesDesClients& lignes, std::string_view aujourdhui);

struct ChoixDesReglements {
  socle::Periode periode;
  std::string filtre = "toutes";  // toutes, a_payer, a_encaisser or payees
  std::optional<std::string> client;
  bool parClient = false;
};

// `vus`: reglementsVus. Answers {`tuiles` (three {`libelle`, `valeur`, `detail`, `alerte`} over the
// invoices of the period and client, whatever the state filter), `nombre` (visible invoices), `page` and
// `pages` (the page asked among the pages of LIGNES_PAR_PAGE visible invoices), `groupes` (those of the page)
// ({`cle`, `client` (null, or the heading: {`id`, `nom`, `detail`, `du`, `alerte`, `enAttente` (or
// null)}), `lignes` (the invoices' `ligne`)}), `pied` ({`factures`, `montant`, `regle`, `reste`}),
// `vide` (null, or {`phrase`, `toutePeriode`, `toutes`}), `choixClient` (the clients with an invoice:
// {`valeur`, `libelle`}), `panneau` (reglementsVus's `clients`, for the entry panel)}.
Json ecranDesReglements(const Json& vus, const ChoixDesReglements& choix, std::int64_t page);

}  // namespace ambrelune::marketeur
