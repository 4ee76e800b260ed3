// What the marketer reads of a carrier's invoices: where each stands (checked, paid, waiting for a
// return slip, in disagreement), which notes each carries, the net it owes by the one shared invoice
// calculation, and how each line and the announced amount compare with the marketer's own notes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"
#include "transport/calcul_facture.h"

namespace ambrelune::marketeur {

enum class EtatFactureDuTransporteur { payee, payee_en_partie, a_payer, a_controler, attend_un_retour, en_desaccord };
// The state's key; the invoice screens name `attend_un_retour` `bloquee` (`cleDeLaFacture`).
std::string_view cleDe(EtatFactureDuTransporteur etat);
std::string_view cleDeLaFacture(EtatFactureDuTransporteur etat);
// {payee: "Payée", …, bloquee: "Bon de retour manquant", …}, by the invoice screens' names.
Json libellesEtatDeLaFacture();

struct EtatDeLaFactureLu {
  EtatFactureDuTransporteur etat;
  std::vector<std::int64_t> enAttente;  // numbers of its notes whose return slip has not come back, ascending
};
// `facture`: `controlee_le`, `desaccord_le`; `bons`: its notes (`numero`, `retour_recu_le`); `argent`:
// `net` and `paye`. A checked invoice whose net is 0 or less is paid: nothing can ever be paid on it.
EtatDeLaFactureLu etatFactureDuTransporteur(const Json& facture, const Json& bons, const Json& argent);

struct ResumeDesFacturesAControler {
  std::int64_t nombre = 0;
  std::string texte;  // "F-3, et F-7 sans bon de retour"
};
// `factures`: each with `numero` and `etat` (a key of cleDe).
ResumeDesFacturesAControler resumeDesFacturesAControler(const Json& factures);

// One carrier's invoices, each with the living notes of its lines, most recently received first, and
// the living notes on none of them, most recent first: {factures: [{facture, bons}], sansFacture}.
Json bonsParFacture(const Json& factures, const Json& lignes, const Json& bons);

// The shared invoice calculation on the notes' own quantities and frozen tariffs, then each note's
// contre-plein at `prix_contre_plein` deducted from the net (`aRecevoir`). `bons`: `quantite_litres`,
// `tarif_destination`, `contre_plein_litres`, `prix_contre_plein`; `cleTva`: the invoice's kept key.
transport::CalculFacture calculerLaFactureRecue(const Json& bons, bool cleTva);

enum class ControleDeLaLigne { conforme, a_verifier, ecart_de_litres, retour_non_recu };
std::string_view cleDe(ControleDeLaLigne controle);
ControleDeLaLigne controleDeLaLigne(const Json& ligne, const Json& bon, bool factureControlee);

struct ComparaisonDuMontant {
  enum class Etat { conforme, meme_montant, en_attente, ecart } etat;
  std::int64_t ecart = 0;  // announced minus computed, for `ecart`
};
// `etat`: a key of cleDeLaFacture.
ComparaisonDuMontant comparerAuMontantAnnonce(std::optional<std::int64_t> annonce, std::int64_t net,
                                              std::string_view etat);

// A whole number above zero.
bool montantAnnonceValide(const Json& montant);

// An amount shown as deducted: "0" for zero, else "−" (U+2212) and the amount: "−1 170 000".
std::string moins(std::int64_t montant);
// Each note's contre-plein above zero, "bon de livraison {numeroComplet} · 100 L × 11 700", joined by " ; ";
// "aucun sur ces bons de livraison" when none. `bons`: `numeroComplet`, `contre_plein_litres`, `prix_contre_plein`.
std::string detailDuContrePlein(const Json& bons);
// The note's station name, else its client's, shortened by nomCourt when longer than 20 characters.
std::string nomDuClientSurLaLigne(const Json& bon);

Json enJson(const EtatDeLaFactureLu& etat);
Json enJson(const ComparaisonDuMontant& comparaison);

}  // namespace ambrelune::marketeur
