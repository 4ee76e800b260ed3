// The client list as its screen shows it, in two steps computed where the rows are: every client with
// what its row, the figures and the menus read of it (from the whole tables, once per change of one of
// them), then the list for the user's search and filters (on each keystroke, over those clients alone).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "marketeur/clients/clients_vus.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

// `lignes`: LignesDesClients (clients_vus.h); `reseau`: {`essence`, `gasoil`}, the day's network prices (centimes or null); `noms`: destination id →
// name. Answers {`clients`: each client in the order of clientsVus with `id`, `nom`, `genre`, `actif`,
// `telephone`, `proprietaire`, `stations` (its active station rows, oldest first), `bons` (numbered
// notes), `litres`, `facture`, `du`, `enAttente`, `cheques` (the numbers of its cheques to cash),
// `pastille` (pastilleDuSolde), `mois` (the first day of each month of its notes) and `aTraiter`
// ({`id`, `numero`, `litres`, `produit_id`, `recu_le`, `unSeulBon`}), `frequentes` (destination ids,
// destinationsFrequentes)}.
Json clientsDeLaListe(const LignesDesClients& lignes, const Json& reseau, const Json& noms, std::string_view aujourdhui);

struct ChoixDeLaListeDesClients {
  std::string recherche;
  std::string type = "tous";  // `tous`, `station` or `industriel`; another value reads as `tous`
  std::optional<std::string> station, destination;
};

// `vus`: clientsDeLaListe; `referentiel`: {`reseau` (as there), `destinations` (id → {`nom`, `tarif`}),
// `perequation` (petrol's equalisation in force, or null), `depot` (the default depot's name, or null)};
// `aujourdhui` a day and `heure` the present hour. Answers {`chiffres` (four ChiffreDeListe, the third with
// `client`: the only debtor's id or null), `choix` ({`type`, `station`, `destination`}: menu lines
// {`valeur`, `libelle`, `detail`?}), `lignes` (the visible clients: {`id`, `nom`, `sous`, `stations`
// ({`nom`, `sous`, `aucune`}), `prix` (null or {`texte`, `sous`}), `gerant` ({`nom`, `sous`}),
// `telephone`, `du`, `pastille`}), `vide` (null or {`phrase`, `effacer`}), `pied` ({`gauche`, `droite`}),
// `aTraiter` (the orders to serve: {`id`, `seul`, `titre`, `phrase`}), `desactives` ({`id`, `nom`}) and
// `grille` (null, or {`depot`, `lignes`: {`nom`, `tarif`, `bonneZone`}})}.
Json listeDesClients(const Json& vus, const ChoixDeLaListeDesClients& choix, const Json& referentiel,
                     std::string_view aujourdhui, std::int64_t heure);

}  // namespace ambrelune::marketeur
