// The screen that settles a driver's statement, as it shows it: what can be ticked (his trips to settle
// with the parts still open, the salary to settle, his trips not loaded yet), then, for the ticks and the
// amount typed, the panel that computes the amount alone, the balance carried to the next statement and the
// question before writing. Amounts that can be negative carry the minus sign U+2212. Nothing reads a clock.
#pragma once

#include "socle/json.h"

namespace ambrelune::transport {

// `chauffeur`: a ChauffeurVu. →
//   {lead, titre, voyages: [{id, libelle, detail}] (ticked at opening), aucun: text | null, aSonRetour: text | null,
//    salaire: {libelle, detail, coche} | null (`coche`: ticked at opening), titreDesAutres,
//    autres: [{id, libelle, detail}] (his trips not loaded yet, not to tick)}
Json ecranReglerLeDecompte(const Json& chauffeur);

// `choix`: `voyages` (the ticked ids), `salaire` (ticked), `verse` (the amount as typed; null while not typed,
// which takes the proposed amount; empty counts as 0). →
//   {lignes: [{libelle, detail, montant}], total: {libelle, montant}, propose: text, verse: number | null (null when
//    the typed amount does not read as francs, zero or more), solde: {libelle, montant, detail} | null,
//    question: {titre, texte} | null, rien: text | null}
// With nothing ticked, no salary ticked and no carried balance, `rien` says to tick and `question` is null.
// The total and the balance carried are those reglementDuDecompte writes for the ticks.
Json montantDuReglement(const Json& chauffeur, const Json& choix);

}  // namespace ambrelune::transport
