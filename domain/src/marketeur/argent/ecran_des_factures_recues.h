// The received invoices screen as it shows, computed where the rows are, over the register (facturesDuRegistre,
// once per change of its tables): the three tiles over the whole register, the issuers and the foot, once a day;
// for the user's tab, issuer, period, grouping, search, supply file and page, the tab counters, one page of rows
// with their groups' headings and the empty list's sentence; and the supply files the form offers, each with
// the amount SONAP's invoice is expected at.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "marketeur/argent/registre_factures.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

struct ChoixDesFacturesRecues {
  ChoixDeLaListe liste;                // its `rappelJours` is read from the settings
  std::optional<std::string> dossier;  // the list shows that supply file's invoices only
  std::optional<std::string> facture;  // an invoice whose number the search takes
};

// `registre`: facturesDuRegistre; `reglages`: the company's settings rows (none or one; the reminder delay is 7
// days without them). What the screen shows whatever the user chooses, once a day and per change of the register:
// {`rappelJours`, `tuiles` (three {`libelle`, `valeur`, `detail`, `alerte`}), `emetteurs` ({`valeur`, `libelle`}),
// `pied` ({`detail`, `montant`})}.
Json chiffresDesFacturesRecues(const Json& registre, const Json& reglages, std::string_view jour);

// The list for the user's choices: {`compteurs` ({a_payer, payees, toutes}), `nombre`, `page`, `pages`, `groupes`
// (those of the page: {`cle`, `titre` (null without grouping), `total`, `lignes`}), `vide` (null, or {`phrase`,
// `toutePeriode`, `effacer`, `payees`}), `numeroDemande` (the number of `facture`, or null)}. A row: {`id`,
// `emetteur`, `numero`, `objet` (without its ending of sommiers), `sommiers` (null, or that ending: {`mot`,
// `numeros`}), `echeance`, `datee`, `payee`, `montant`, `reste` (null, or "reste …"), `etat` ({`libelle`, `ton`,
// `icone`}), `moyen`, `payer` (null, or the dialog's {`titre`, `beneficiaire`, `explication`, `montant`}),
// `annuler` (null, or its last payment's {`id`, `titre`}), `annules` (each cancelled payment's line)}.
Json pageDesFacturesRecues(const Json& registre, const Json& reglages, const ChoixDesFacturesRecues& choix,
                           std::int64_t page);

// `dossiers`: dossiersVus (null while the settings are not read); `prix`: product id → depot exit price in force.
// The form's choices, in the files' order: {`valeur`, `libelle`, `attendu` (montantFactureSonap of what the file
// received, or null while it received nothing or its price is unknown)}.
Json dossiersDeLaFactureRecue(const Json& dossiers, const Json& prix);

}  // namespace ambrelune::marketeur
