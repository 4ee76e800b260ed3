// A haulier invoice to a marketer: its state, its number ("VQM-271", given by the server at the
// accepted creation), and the sentences of the invoice list. The rules of the invoices, their payments
// and their lines are in regles_factures_transport.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"
#include "socle/phrases.h"

namespace ambrelune::transport {

enum class EtatFactureTransport { annulee, payee, payee_en_partie, bloquee, a_remettre, a_recevoir };

std::string_view cleDe(EtatFactureTransport etat);
std::optional<EtatFactureTransport> etatFactureTransportDeCle(std::string_view cle);
// "Annulée", "Payée", "Payée en partie", "Bloquée : bon de retour", "À remettre", "À recevoir".
std::string_view libelleEtatFactureTransport(EtatFactureTransport etat);
inline constexpr std::array<EtatFactureTransport, 6> ETATS_FACTURE_TRANSPORT = {
    EtatFactureTransport::annulee,  EtatFactureTransport::payee,      EtatFactureTransport::payee_en_partie,
    EtatFactureTransport::bloquee,  EtatFactureTransport::a_remettre, EtatFactureTransport::a_recevoir};

inline constexpr std::array<std::string_view, 2> MODES_REGLEMENT = {"cheque", "carburant"};
std::string_view libelleModeReglementTransport(std::string_view mode);  // "Chèque", "Carburant"

// A note without its return slip handed to the marketer blocks the invoice.
bool factureBloquee(const Json& bons);

struct ArgentDeLaFacture {
  std::int64_t net = 0;   // the calculation's aRecevoir
  std::int64_t recu = 0;  // the payments not cancelled
};
// First that holds: cancelled; received covering the net; received; a note without return slip; handed
// over column given and empty (an invoice read without that column is never `a_remettre`); nothing left
// to receive (a net of 0 or less: `payee`); otherwise `a_recevoir`.
EtatFactureTransport etatFactureTransport(const Json& bons, const ArgentDeLaFacture& argent, const Json& facture);

// The rank of "{prefixe}-{digits}" (the number trimmed, the prefix literal); nothing for another form.
std::optional<std::int64_t> rangDuNumero(std::string_view prefixe, std::string_view numero);
// "{prefixe}-{n}", n the highest rank among `numeros` of that form plus one, or 1.
std::string prochainNumeroFacture(std::string_view prefixe, const std::vector<std::string>& numeros);
std::optional<std::string> dernierNumeroFacture(std::string_view prefixe, const std::vector<std::string>& numeros);

// An invoice as the list's sentences read it: its `numero`, `etat` and `calcul` (`aRecevoir`, `retenue`).
struct FactureAResumer {
  std::optional<std::string> numero;
  EtatFactureTransport etat;
  std::int64_t aRecevoir = 0;
  std::int64_t retenue = 0;
};
// "3 factures, 1 200 000 GNF à recevoir, 2 annulées": the count, then the parts present.
socle::Phrase phraseDuGroupe(const std::vector<FactureAResumer>& factures);

struct RetenueGardee {
  std::int64_t montant = 0;
  std::vector<std::string> numeros;
};
// The withholdings above 0 of the invoices neither blocked nor cancelled.
RetenueGardee retenueGardee(const std::vector<FactureAResumer>& factures);

}  // namespace ambrelune::transport
