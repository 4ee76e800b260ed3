// The alerts of the day: what needs the marketer's attention today, computed on the device from the
// local database (so they work without network), never stored. First what is already in default, then
// what approaches. They never fail: an optional input left out gives no alert of its nature.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"
#include "socle/phrases.h"

namespace ambrelune::marketeur {

enum class GraviteAlerte { er, al };  // already in default, or approaching
enum class NatureAlerte {
  ecart_sommier,
  facture_en_retard,
  credit_echu,
  echeance_proche,
  sommier_bas,
  bon_a_retourner,
  impression_a_regler
};

std::string_view cleDe(GraviteAlerte gravite);
std::string_view cleDe(NatureAlerte nature);

struct FormeDeLAlerte {
  std::string titre;
  std::optional<std::string> titreMono;  // a number shown in figure type at the end of the title
  socle::Phrase detail;

  bool operator==(const FormeDeLAlerte&) const = default;
};

// `nature` and `cible` identify the alert: a reminder sets aside "{nature}:{cible}".
struct AlerteMarketeur {
  NatureAlerte nature;
  GraviteAlerte gravite;
  std::string cible;  // a sommier, "sgp:" and a code, an invoice, a product, a note, or "impression"
  FormeDeLAlerte courte;
  FormeDeLAlerte longue;  // the alert list's own

  bool operator==(const AlerteMarketeur&) const = default;
};

// `donnees` (DonneesAlertes): `aujourdhui` (a day); `seuils` (the four threshold columns of the
// settings, and `retour_en_retard_jours`, 7 when null or absent); `sommiers` (with their balance:
// `id`, `code`, `produit_id`, `solde`, `ferme_le`); `situation` (the lines of the latest statement);
// `facturesRecues` (`id`, `emetteur`, `numero`, `montant`, `datee_du`, `delai_jours`, `reste`);
// `bons` (the progress columns, `id` and `numeroComplet`); and, optional, `credits` (unpaid sales on
// credit: `facture_id`, `numeroComplet`, `client_nom`, `reste`, `echeance_le`), `dossiersEnAttente`
// (`produit_id`, `validee_tonnes`, `proforma_montant`, `cree_le`) and `impressionReglee`. A mistyped
// column is a mistake of the caller: std::invalid_argument.
std::vector<AlerteMarketeur> alertesMarketeur(const Json& donnees);
// The same with the notes given apart (`donnees` has no `bons`): a large company's notes are not copied.
std::vector<AlerteMarketeur> alertesMarketeur(const Json& donnees, const Json& bons);

// "{|écart|} de plus que la SGP, au-delà du seuil de {seuil}." ("de moins" when the operator counts
// more): the long detail of a gap alert, and the alert of a position line copied beyond the threshold.
socle::Phrase ecartAuDelaDuSeuil(std::int64_t ecart, std::int64_t seuil);

// {nature, gravite, cible, titre, titreMono?, detail, longue: {titre, titreMono?, detail}}.
Json enJson(const AlerteMarketeur& alerte);

}  // namespace ambrelune::marketeur
