// Where a client stands, as its list row and its card show it: its numbered notes, its account and what
// is still to invoice; the pill of its balance, the tiles of its settlements and of its notes in
// progress, the orders still to handle, and the insert under the amount due. Computed from rows on
// each call; the day is handed in.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "marketeur/clients/compte_client.h"
#include "marketeur/bons/etat_bon.h"
#include "marketeur/bons/numero_bon.h"
#include "socle/json.h"
#include "socle/phrases.h"

namespace ambrelune::marketeur {

// Litres × the sale price frozen on the note, in francs.
std::int64_t montantDuBon(const Json& bon);

// BonDeLaSituation: the progress columns plus `id`, `numero`, `numeroComplet`, `date_bon`,
// `quantite_litres`, `prix_vente`, `bon_commande_id`, `destination_nom`, `station_nom`,
// `transporteur_nom`, `contre_plein_litres`. The notes are lent by the caller of situationDuClient, for as long
// as the situation lives.
struct SituationClient {
  std::vector<const Json*> bons;  // not cancelled, by number
  std::int64_t litres = 0;
  CompteDuClient compte;
  std::int64_t facture = 0;  // what its current invoices are worth
  std::int64_t recu = 0;
  std::int64_t du = 0;
  std::int64_t enAttente = 0;
  Json chequesAEncaisser = Json::array();
  std::vector<const Json*> aFacturer;  // printed, on no current invoice
  std::int64_t montantAFacturer = 0;
};

// Note id → the id of its current invoice, viewed in rows that outlive it.
using FactureDuBon = std::unordered_map<std::string_view, std::string_view>;

// `bons`: the client's numbered notes, which must outlive the situation.
SituationClient situationDuClient(const std::vector<const Json*>& bons, CompteDuClient compte,
                                  const FactureDuBon& factureDuBon);
SituationClient situationDuClient(const Json& bons, CompteDuClient compte, const FactureDuBon& factureDuBon);
SituationClient situationDuClient(Json&& bons, CompteDuClient compte, const FactureDuBon& factureDuBon) = delete;

Pastille pastilleDuSolde(const SituationClient& situation);

struct TuileClient {
  std::string titre;
  std::int64_t valeur = 0;
  std::string phrase;
  std::optional<std::string> ton;  // `ok` or `alerte` for the settlements' tile

  bool operator==(const TuileClient&) const = default;
};

// `reglements`: all the client's settlement rows.
TuileClient tuileDesReglements(const SituationClient& situation, const Json& reglements);

struct CommandeATraiter {
  Json commande;
  std::int64_t reste = 0;
  bool unSeulBon = false;
  std::int64_t prix = 0;   // the day's price per litre at its station
  std::int64_t prevu = 0;  // the remainder at that price
};

// The orders not served at all, by number (unnumbered last). `prixDuJour`: order id → price, centimes;
// `sommiers`: with their balance.
std::vector<CommandeATraiter> commandesATraiter(const Json& commandes, const Json& bons, const Json& sommiers,
                                                const std::map<std::string, std::int64_t, std::less<>>& prixDuJour);
// The same over the notes of `bons` at the positions `rangs`.
std::vector<CommandeATraiter> commandesATraiter(const Json& commandes, const Json& bons,
                                                const std::vector<std::size_t>& rangs, const Json& sommiers,
                                                const std::map<std::string, std::int64_t, std::less<>>& prixDuJour);

TuileClient tuileEnCours(const SituationClient& situation, const std::vector<CommandeATraiter>& aTraiter);

struct EncartDuSolde {
  std::optional<TonPastille> ton;
  IconePastille icone;
  socle::Phrase phrase;
};
std::optional<EncartDuSolde> encartDuSolde(const SituationClient& situation,
                                           const std::vector<CommandeATraiter>& aTraiter, std::string_view aujourdhui);

// Three-digit numbers when the notes share one year, else their full numbers.
std::vector<std::string> numerosCourts(const std::vector<const Json*>& bons);
std::vector<std::string> numerosCourts(const Json& bons);

Json enJson(SituationClient situation);
Json enJson(const TuileClient& tuile);
Json enJson(const CommandeATraiter& commande);
Json enJson(const EncartDuSolde& encart);

}  // namespace ambrelune::marketeur
