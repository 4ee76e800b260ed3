// What the marketer's phone home and money screens show, computed in the database worker over the reads
// the office screens share: the notes in progress as phone lines, the products' open litres, the
// equalisation of the month, the received invoices due by the reminder's limit, the carrier invoices not
// paid, and what the clients owe. Amounts arrive written; the day is handed in.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// A note as a phone line: {`id`, `numero` (full), `sous` ("{lieu} · {mesure}", then " · {chauffeur}"),
// `pastille` (pastilleDuBonAuTelephone), `chauffeur` ({`nom`, `telephone`} while the note is in progress and
// names a driver, else null)}. `bon`: a row as the lists read it (lignesDesBonsVus).
Json ligneDeBonAuTelephone(const Json& bon, std::string_view aujourdhui);
// `bons`: as the lists read them. {`nombre`, `lignes`}: the notes in progress, in that order.
Json bonsEnCoursAuTelephone(const Json& bons, std::string_view aujourdhui);

// `vue`: the sommier view (vueDesSommiersDuTravailleur). Per product id of its `parProduit`:
// {`litres` (written), `bas`}.
Json produitsAuTelephone(const Json& vue);

// `solde`: soldeDeLaPerequation. {`titre` ("Péréquation de juin"), `valeur` (the month's balance, written),
// `sous` and `sousDepuisJanvier` ("Péréquation moins transport", then " · l'État vous doit 1 000 GNF" when
// something stays with the State since January, " depuis janvier" after it for the second)}.
Json perequationDuMoisAuTelephone(const Json& solde, std::string_view aujourdhui);

// `factures`, `paiements`: the received invoices' rows and their payments' rows; `reglages`: the settings
// rows (none: null). {`limite` (today plus the reminder days, day and month), `titre` ("Factures d'ici le
// 20/11"), `valeur` (what is due by then, written), `enRetard` ("dont 1 000 GNF en retard", or null),
// `phraseDuRetard` (or null), `resume` (resumeDesFactures), `retard` (retardDesFactures)}.
Json facturesProchesAuTelephone(const Json& factures, const Json& paiements, const Json& reglages, std::string_view aujourdhui);

// `vues`: facturesTransportVues. The invoices not paid, latest received first: {`nombre`, `lignes`: each
// {`id`, `titre` ("{numéro} · {transporteur court}"), `sous` ("{reste} GNF", then " · " and
// phraseDeLaFactureBloquee for a blocked one), `pastille`}}.
Json facturesDesTransporteursAuTelephone(const Json& vues);

// `vus`: clientsDeLaListe. {`total` (written), `nombre` (clients who owe), `sous` ("{n} clients" when more
// than one, else null), `premiers` (the three largest: {`id`, `nom` (short), `montant` ("{n} GNF")}),
// `voirTous` ("Voir les {n} clients" beyond three, else null)}.
Json soldesDusAuTelephone(const Json& vus);

}  // namespace ambrelune::marketeur
