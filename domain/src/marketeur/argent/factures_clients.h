// The marketer's client invoices (`factures_clients`, their lines `lignes_facture_client`): an invoice
// groups printed delivery notes of one client; the server numbers it in its own yearly sequence when
// it accepts its creation, and a device never does. No amount is stored: it is the sum of its notes'.
// Here: the number as every screen writes it, the amount, which notes can be invoiced, and the rules
// of both tables.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"
#include "socle/lecteur.h"
#include "socle/regle_table.h"

namespace ambrelune::marketeur {

// Prefix, "F", the year's last two digits, the rank on at least three digits, joined by "/":
// ("KVR", 2026, 4) → "KVR/F/26/004"; NUMERO_A_VENIR without year or rank.
std::string formaterNumeroFacture(std::string_view prefixe, std::optional<std::int64_t> annee,
                                  std::optional<std::int64_t> rang);
// The highest `numero` of year `annee` among `factures` (rows or {annee, numero}) plus one; 1 for none.
std::int64_t numeroFactureSuivant(const Json& factures, std::int64_t annee);
// The rank the server gives an invoice it accepts: over every invoice of that year, cancelled included.
std::int64_t numeroFactureSuivant(const socle::Lecteur& lecteur, std::int64_t annee);

// The sum of `montantFrancs` (litres × the sale price frozen on the note) over `bons`.
std::int64_t montantDeLaFacture(const Json& bons);

// Note id → the id of its current invoice: the invoice of one of its lines that is not cancelled (the
// first such line of a note wins).
std::map<std::string, std::string, std::less<>> facturesDesBons(const Json& lignes, const Json& factures);
// The same as (note id, invoice id) pairs by note id, pointing into the rows given: no text copied.
std::vector<std::pair<std::string_view, std::string_view>> facturesCourantesDesBons(const Json& lignes, const Json& factures);
// The notes printed, not cancelled and without current invoice, in the order given.
Json bonsDuClientAFacturer(const Json& bons, const std::map<std::string, std::string, std::less<>>& factureDuBon);

// The invoices as the account reads them (FactureDuClientEntree: `id`, `client_id`, `client_nom`,
// `numero`, `annee`, `numeroComplet`, `datee_du`, `annule_le`, `annule_motif`, `cree_le`, `bons`), from
// the invoice rows, their lines, the notes they name and the settings' prefix. Each note as an invoice
// carries it (BonDeFacture: `id`, `numero`, `numeroComplet`, `date_bon`, `quantite_litres`,
// `prix_vente`, `bon_commande_id`, `produit_id`, `station_nom`, `destination_nom`), by year then number,
// with the full number the note brings (`numeroComplet`) or else its own prefix's; a line whose note is
// not among `bons` is left out. A reading of every account that shows none of its invoices' notes (the
// unpaid credits of the day, the situations) gives each note only what the account reads (`pourLeCompte`:
// `id`, `quantite_litres`, `prix_vente`, `bon_commande_id`) rather than ten columns of every note of the
// company.
enum class ColonnesDesBons { toutes, pourLeCompte };
Json facturesDuClientEntree(const Json& factures, const Json& lignes, const Json& bons, std::string_view prefixe,
                            ColonnesDesBons colonnes = ColonnesDesBons::toutes);

// The same, one invoice at a time: the lines and the notes are looked up once, and each invoice row is
// made its FactureDuClientEntree when asked. A reading that goes client by client so holds one client's
// entries at a time rather than every invoice of the company with its notes. It points into `lignes` and
// `bons`, which outlive it.
class EntreesDesFactures {
 public:
  EntreesDesFactures(const Json& lignes, const Json& bons, std::string_view prefixe, ColonnesDesBons colonnes);
  Json entree(const Json& facture) const;

 private:
  std::unordered_map<std::string_view, std::vector<const Json*>> bonsParFacture_;
  std::string prefixe_;
  ColonnesDesBons colonnes_;
};

// The invoice's number as a rule's message writes it, with the settings' prefix ("BL" without
// settings), or "dont le numéro est à venir" before the server numbers it.
std::string numeroDeFactureDansUnMessage(const socle::Lecteur& lecteur, const Json& facture,
                                         std::string_view abonneId);

// What "Nouvelle facture" writes: the client, its name as it is now (frozen on the invoice), its notes in
// the order given and the invoice's day.
struct SaisieFacture {
  std::string clientId;
  std::string clientNom;
  std::vector<std::string> bonIds;
  std::string dateeDu;
};
// A `PUT` of the invoice under `ids[0]`, without number (the server gives it), of the year of its day,
// by the writing user, then one `PUT` of a line per note, in order, under the next ids; too few ids is
// std::invalid_argument.
std::vector<socle::Ecriture> creerFacture(const SaisieFacture& saisie, const socle::ContexteEcriture& contexte,
                                          const std::vector<std::string>& ids);
// A `PATCH` marking the invoice cancelled at the context's instant, with the reason trimmed and the
// writing user; its notes can then be invoiced again.
std::vector<socle::Ecriture> annulerFacture(std::string_view id, std::string_view motif,
                                            const socle::ContexteEcriture& contexte);

socle::ReponseRegle regleFactureClient(const socle::ArgumentsRegle& arguments);
socle::ReponseRegle regleLigneFactureClient(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::marketeur
