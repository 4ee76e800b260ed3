// The comparison of the depot operator's (SGP's) position with the balances kept here, as its screen
// shows it: the sommiers open on the position's day with their balance that day, then what the typed
// balances give (gaps, states, counts, notes) and the first fault that stops the recording, or the
// question and the lines to record.
#pragma once

#include "socle/json.h"

namespace ambrelune::marketeur {

// `sommiers`: `SommierVu` rows; `bons`: the notes drawing on a sommier (`sommier_id`, `quantite_litres`,
// `annule_le`, `charge_le`); `corrections` (`sommier_id`, `litres`, `corrige_le`); `produits`: rows.
// Answers {`ouverts`, `autres`}: the sommiers open at the end of `jour` in the list's group order, then the
// others; each {`id`, `code`, `reference` ("réf. SGP …" or null), `bateau`, `arrivee` ("02/11/2026" or
// ""), `produit` (its name), `solde` (the balance that day, as the SGP counts it), `soldeTexte`}.
Json sommiersALaDate(const Json& sommiers, const Json& bons, const Json& corrections, const Json& produits,
                     const Json& reglages, std::string_view jour);

// `saisie`: {`jour` (the day read, or null), `seuil`, `lignes` ([{`id`, `code`, `solde`, `saisi`}]: the
// open sommiers with the text typed for each), `ajoutees` ([{`code`, `saisi`}]: the lines added), `sommiers`
// (every stored sommier, as sommiersALaDate gives them)}. Answers {`lignes` and `ajoutees` (each
// {`ecart`, `erreur`, `etat`}, the added ones also `bateau`, `produit`, `soldeTexte`), `d_accord` and
// `en_ecart` (their pills' texts, null at 0), `notes` ([{`gras`, `suite`}]), `recopies`, `verdict`:
// {`refus`: {`message`, `surLaDate`}} or {`question`: {`titre`, `explication`}, `lignes` (`LigneSaisie`s),
// `confirmation`}}.
Json comparaisonSgp(const Json& saisie);

}  // namespace ambrelune::marketeur
