// What "Nouvelle facture" offers and says: the clients with printed notes to invoice, each note as its
// tick box reads, the total of the ticked notes and the confirmation once saved. The offer is computed in
// the database worker over the whole notes and invoices.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"

namespace ambrelune::marketeur {

// `clients` (`id`, `nom`), `bons` (the notes with `numeroComplet`), `factures` (`id`, `annule_le`), their
// `lignes` (`facture_id`, `bon_livraison_id`), `commandes` (`id`, `numero`). Answers the clients that have
// notes to invoice (printed, not cancelled, on no invoice in force), in French order of names, each as
// {`id`, `nom`, `bons`: the oldest first, each {`id`, `libelle`: "{numéro complet} · {date} · {station} ·
// bon de commande n° {numéro}", `detail`: "{litres} L × {prix du litre} = {montant} GNF", `montant`}}.
Json clientsAFacturer(const Json& clients, const Json& bons, const Json& factures, const Json& lignes,
                      const Json& commandes);

// "Total : 1 320 000 GNF", followed by " · 3 bons de livraison" or " · 1 bon de livraison" when some
// notes are ticked; `montants` the ticked notes' amounts.
std::string totalDeLaNouvelleFacture(const std::vector<std::int64_t>& montants);

// "Facture enregistrée : 3 bons de livraison, 1 320 000 GNF pour Kaloum Pétrole." ("un bon de livraison"
// for one).
std::string confirmationDeLaFacture(std::int64_t nombreDeBons, std::int64_t montant, std::string_view client);

}  // namespace ambrelune::marketeur
