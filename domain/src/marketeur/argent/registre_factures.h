// The register of received invoices as its screen shows it: the due-date order, the tabs, the issuers,
// the summary tiles, the list kept by the user's choices (grouped or not) and the invoices of one
// supply file. `factures`: invoices of the register, each its row with `paiements` (factures_recues.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"
#include "socle/periodes.h"

namespace ambrelune::marketeur {

inline constexpr std::string_view TITRE_DES_ECHEANCES_PROCHES = "Échéance proche ou dépassée";
inline constexpr std::string_view ONGLETS_DES_FACTURES[] = {"a_payer", "payees", "toutes"};

// The unpaid invoices first, by due date, then by number (text); then the paid ones, most recently
// paid first (the day of the last payment), then by number.
std::vector<const Json*> ordreDeLEcheance(std::vector<const Json*> factures);
// `toutes` keeps every invoice, `payees` those with nothing left, `a_payer` the others; another tab:
// std::invalid_argument.
bool dansLOnglet(const Json& facture, std::string_view onglet);
// The distinct normalised issuers: SONAP, SGP, then the others in French order.
std::vector<std::string> emetteursDuRegistre(const std::vector<const Json*>& factures);

struct ResumeDesFactures {
  struct {
    std::int64_t montant = 0;
    std::int64_t factures = 0;
    std::int64_t enRetard = 0;
    std::string jusquau;
  } prochainement;  // unpaid and due on or before `jusquau`, the late ones included
  struct {
    std::int64_t montant = 0;
    std::int64_t factures = 0;
    std::optional<std::string> derniereEcheance;
  } aPayer;  // every unpaid invoice
  struct {
    std::int64_t montant = 0;
    std::string phrase;
  } payeesCeMois;  // the payments not cancelled dated in the day's month
};
// `jour` must read as a day (std::invalid_argument otherwise).
ResumeDesFactures resumeDesFactures(const Json& factures, std::string_view jour, std::int64_t rappelJours);

struct ChoixDeLaListe {
  std::string jour;
  std::int64_t rappelJours = 0;
  std::string onglet;
  std::optional<std::string> emetteur;
  socle::Periode periode;
  bool parEmetteur = false;  // `groupement` `emetteur`
  std::string recherche;
};

struct GroupeDeFactures {
  std::string cle;    // "toutes", "echeances_proches" or the issuer
  std::string titre;  // empty for the single list
  std::vector<const Json*> factures;
  std::int64_t total = 0;  // the sum of their amounts
};
// The approaching invoices (late or due soon) first whatever the period, then the others dated in it.
std::vector<GroupeDeFactures> listeDesFacturesRecues(const Json& factures, const ChoixDeLaListe& choix);

// The invoices of one supply file, most recent date first, then by number.
std::vector<const Json*> facturesDuDossier(const Json& factures, std::string_view dossierId);

Json enJson(const ResumeDesFactures& resume);

}  // namespace ambrelune::marketeur
