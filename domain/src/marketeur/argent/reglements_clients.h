// The client settlements (`reglements_clients`) as the payments screen handles them: their kinds, the
// list's filters and the invoices a settlement can pay, the credit ceiling's warning, and the lots of
// the five gestures. How settlements reach invoices is the client account's (compte_client.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "marketeur/clients/compte_client.h"
#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

inline constexpr std::string_view GENRES_REGLEMENT[] = {"cheque", "virement", "especes", "credit"};
// What is given back to a client: never a sale on credit.
inline constexpr std::string_view GENRES_RENDUS[] = {"cheque", "virement", "especes"};
// {cheque: "Chèque", virement: "Virement", especes: "Espèces", credit: "Vente à crédit"}.
Json libellesGenreReglement();
bool estUnGenreReglement(const Json& genre);

inline constexpr std::string_view FILTRES_DES_FACTURES[] = {"toutes", "a_payer", "a_encaisser", "payees"};
// What waits first: credit_echu 0, a_payer 1, payee_en_partie 2, a_credit 3, cheque_a_encaisser 4, payee 5.
int rangDeLEtat(EtatFactureClient etat);
Json rangsDesEtats();

// `toutes` keeps all; `a_payer` what has something left; `a_encaisser` what a cheque still to cash
// pays; `payees` what is paid. An unknown filter keeps nothing.
bool factureCorrespondAuFiltre(const FactureDuCompte& facture, std::string_view filtre);
// The three tiles and the foot of the list for the invoices shown (`FactureDeLaListe`: an invoice of
// the account as JSON with its `client_id`). `reglements`: the settlement rows they name, by id;
// `nomsDesClients`: {id: name}. {encaisse, enAttente, du: {montant, phrase}, factures, facture, regle}.
Json resumeDesFacturesClients(const Json& factures, const Json& reglements, const Json& nomsDesClients);
// The same over invoices held elsewhere, each settlement and client name found by its id.
using ReglementParId = std::function<const Json&(std::string_view)>;
using NomParId = std::function<std::string(std::string_view)>;
Json resumeDesFacturesClients(const std::vector<const Json*>& factures, const ReglementParId& reglement,
                              const NomParId& nomDuClient);
// The list's order of `FactureDeLaListe`: the latest date first, then the invoice not yet numbered,
// then the higher number.
std::vector<const Json*> ordreDesFacturesClients(std::vector<const Json*> factures);
// A client's orders in progress: not cancelled, and with litres still to deliver, or a note not
// cancelled that is on no invoice or on one that leaves something to pay. `bons`: its notes;
// `factures`: its account's invoices (FactureDuCompte as JSON).
std::vector<const Json*> commandesEnCours(const Json& commandes, const Json& bons, const Json& factures);
// The same over rows held elsewhere; `resteDeLaFacture`: what the current invoice of a note (by its id)
// leaves to pay, or null for a note on no invoice.
using ResteDeLaFactureDuBon = std::function<std::optional<std::int64_t>(std::string_view)>;
std::vector<const Json*> commandesEnCours(const std::vector<const Json*>& commandes, const std::vector<const Json*>& bons,
                                          const ResteDeLaFactureDuBon& resteDeLaFacture);
// The account's invoices with something left, the oldest first.
std::vector<FactureDuCompte> facturesAPayer(const CompteDuClient& compte);
// The warning when the credit already granted plus the new sale exceeds a ceiling above 0.
std::optional<std::string> plafondDepasse(std::optional<std::int64_t> plafond, std::int64_t dejaAccorde,
                                          std::int64_t vente);

struct SaisieReglement {
  std::string genre;
  std::string clientId;
  std::optional<std::string> factureId;
  std::optional<std::string> bonCommandeId;
  std::int64_t montant = 0;
  std::string dateReglement;
  std::string chequeNumero;
  std::string banque;
  bool certifie = false;
  std::optional<std::string> echeanceLe;
  bool dejaEncaisse = false;
};
struct SaisieRendu {
  std::string clientId;
  std::string genre;
  std::int64_t montant = 0;
  std::string dateReglement;
  std::string chequeNumero;
  std::string banque;
};

// What the dialog "Rendre au client" reads of its typed amount and date, checked in this order: a whole
// number of francs over 0, not above `aRendre`, a readable date (`anneeDuJour` completes a day and month).
// Answers {`montant`, `jour`} or, at the first fault, {`champ` (`montant` or `date`), `message`}.
Json lireLeRendu(std::string_view montant, std::int64_t aRendre, std::string_view date, std::optional<int> anneeDuJour);

// A cheque is handed over on its day and cashed only when typed as already cashed; a transfer and
// cash are cashed on their day.
std::vector<socle::Ecriture> enregistrerReglement(const SaisieReglement& saisie, const socle::ContexteEcriture& contexte,
                                                  std::string_view id);
std::vector<socle::Ecriture> rendreAuClient(const SaisieRendu& saisie, const socle::ContexteEcriture& contexte,
                                            std::string_view id);
std::vector<socle::Ecriture> noterEncaissement(std::string_view id, std::string_view jour);
std::vector<socle::Ecriture> remettreAEncaisser(std::string_view id);
std::vector<socle::Ecriture> annulerReglement(std::string_view id, std::string_view motif,
                                              const socle::ContexteEcriture& contexte);

}  // namespace ambrelune::marketeur
