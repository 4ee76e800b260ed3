// The client's account: how its settlements (`reglements_clients`), the cheque deposited with an order,
// the shortage retained from carriers and the sums given back are allocated to its invoices, and what
// each invoice then shows. Computed from rows on each call, never stored; it never fails: money that
// cannot be allocated stays as an advance or a shortage credit, and what is given back beyond the
// credits is owed (`renduEnTrop`).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "marketeur/clients/contre_pleins.h"
#include "marketeur/bons/etat_bon.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

enum class EtatFactureClient { payee, cheque_a_encaisser, payee_en_partie, a_credit, credit_echu, a_payer };

std::string_view cleDe(EtatFactureClient etat);
// LIBELLE_ETAT_FACTURE_CLIENT: "Payée", "Chèque à encaisser"…
std::string_view libelleEtatFactureClient(EtatFactureClient etat);
inline constexpr EtatFactureClient ETATS_FACTURE_CLIENT[] = {
    EtatFactureClient::payee,    EtatFactureClient::cheque_a_encaisser, EtatFactureClient::payee_en_partie,
    EtatFactureClient::a_credit, EtatFactureClient::credit_echu,        EtatFactureClient::a_payer};

// What reached an invoice: a settlement of the invoice or of its order (`reglement`), an advance
// (`avance`), each with the settlement it came `depuis`, or a shortage credit (`contre_plein`) with the note
// it came `depuis`, on `date`.
struct Imputation {
  std::string source;
  std::int64_t montant = 0;
  std::string date;
  std::optional<std::string> depuis;
};

struct FactureDuCompte {
  Json facture;  // FactureDuClientEntree (factures_clients.h)
  std::int64_t montant = 0;
  std::int64_t litres = 0;
  std::vector<Imputation> imputations;
  std::int64_t regle = 0;
  std::int64_t reste = 0;  // never negative: any excess became an advance
  EtatFactureClient etat = EtatFactureClient::a_payer;
  std::optional<Json> credit;          // the sale on credit granted on it
  std::optional<std::string> payeeLe;  // fully paid, no cheque waiting: the day of the last money
  Json chequesAEncaisser = Json::array();  // the uncashed cheques that pay it, each once
};

struct CreditRestant {
  std::string origine;  // the settlement of an advance, the note of a shortage credit
  std::int64_t montant = 0;
  std::int64_t reste = 0;
};

struct CompteDuClient {
  std::vector<FactureDuCompte> factures;  // not cancelled, the most recent first
  Json annulees = Json::array();          // cancelled invoices, the most recent first
  std::int64_t du = 0;
  Json chequesAEncaisser = Json::array();
  std::int64_t enAttente = 0;
  std::int64_t recu = 0;
  std::vector<CreditRestant> avances;
  std::int64_t avance = 0;
  std::vector<CreditRestant> contrePleins;
  std::int64_t contrePlein = 0;
  std::int64_t contrePleinRetenu = 0;
  Json rendus = Json::array();
  std::int64_t rendu = 0;
  std::int64_t renduEnTrop = 0;
  std::vector<FactureDuCompte> credits;  // sold on credit and not paid, the oldest first
  std::int64_t enCredit = 0;
};

// A settlement that brings money: not given back and not a sale on credit.
bool apporteDeLArgent(const Json& reglement);

// `factures`: FactureDuClientEntree, cancelled ones included; `reglements`: the client's settlement
// rows (ReglementDuCompte), cancelled ones included; `aujourdhui`: a day.
CompteDuClient compteDuClient(const Json& factures, const Json& reglements,
                              const std::vector<CreditDeContrePlein>& contrePleins, std::string_view aujourdhui);
// The same over rows lent by the caller (one client's among a whole table's), for as long as the call.
CompteDuClient compteDuClient(const std::vector<const Json*>& factures, const std::vector<const Json*>& reglements,
                              const std::vector<CreditDeContrePlein>& contrePleins, std::string_view aujourdhui);

// "payée le 12/11", "chèque n° 0042 à encaisser", "payée en partie, reste 1 000 GNF", "crédit échu
// depuis 3 jours"…; days as day and month, never the year.
std::string etatDeLaFactureEnMots(const FactureDuCompte& facture, std::string_view aujourdhui,
                                  const std::function<std::string(std::int64_t)>& formaterMontant);
Pastille pastilleDeLaFacture(EtatFactureClient etat);

// The unpaid sales on credit as the alerts of the day read them (`facture_id`, `numeroComplet`,
// `client_nom`, `reste`, `echeance_le`: "9999-12-31" when the sale has none).
Json creditsImpayes(const CompteDuClient& compte);

Json enJson(FactureDuCompte facture);
Json enJson(CompteDuClient compte);
// The members `etatDeLaFactureEnMots` reads (`etat`, `reste`, `payeeLe`, `credit`, `chequesAEncaisser`,
// `facture`): a mistyped one is a caller's mistake, std::invalid_argument.
FactureDuCompte factureDuCompteDepuisJson(const Json& json);

}  // namespace ambrelune::marketeur
