// What the equalisation screen shows: the equalisation per litre of the day in its header; the choices of
// the delivery simulation and what a simulation gives; the ledger with the State for the chosen period
// and the deliveries of that period, searched, by zone and ordered (both computed beside the notes, over
// bonsDeLaPerequation); and the settlements with the State in their sentences.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "socle/json.h"
#include "socle/periodes.h"

namespace ambrelune::marketeur {

// `structures`: effective. {`perequation`: the equalisation per litre of petrol's network structure in
// force that day (0 without one), `parLitre`: it written, `phrase`: the header's sentence}.
Json enTeteDeLaPerequation(const Json& structures, std::string_view aujourdhui);

// What a simulation may deliver to. `bons`: the notes with `numero`, `date_bon`, `destination_id`,
// `quantite_litres`, `annule_le`; `destinations`: effective, with `depot_id`; `depots`: `id`, `nom`.
// {`choix`: [{`valeur`, `libelle`, `destinationId`, `clientId`, `stationId`}]: every active station whose
// destination is known, then the destinations of the latest notes and the frequent ones;
// `destinations`: [{`id`, `nom`, `tarif`, `sous`}] of those choices; `depart`: the value chosen until the
// user chooses (the latest note's destination, else the first choice; null without any); `volume`: the
// latest note's litres, as typed}.
Json choixDeLaSimulation(const Json& bons, const Json& stations, const Json& clients, const Json& destinations,
                         const Json& depots);

// A simulation: `choix` as choixDeLaSimulation gives it, the chosen value, the typed volume, the
// equalisation per litre and the year's remainder with the State. {`sous` (what is chosen, or null),
// `erreur` (an unreadable volume, or null), `resultat` (null unless a destination, a volume and an
// equalisation above 0 are there: {`etatPaiera`, `transport` ({`detail`, `montant`}), `bonneZone`,
// `resultat`, `phrase`, `comparaison` ({`destination`, `detail`, `resultat`} or null), `apres`}),
// `commande` (the new order's `client`, `station`, `quantite` for a station, or null)}.
Json simulationDeLaPerequation(const Json& choix, std::string_view choisi, std::string_view volume,
                               std::int64_t perequation, std::int64_t resteDeLAnnee);

// `bons`: bonsDeLaPerequation; `paiements`: every settlement with the State. The ledger of the period's
// months (those with notes and the current one, the latest first) and of its year: {`titre`, `ton`,
// `reste` (the year's remainder), `colonnes`, `annee`, `note`}.
Json livreDeLaPerequation(const Json& bons, const Json& paiements, const socle::Periode& periode,
                          std::string_view aujourdhui);

struct ChoixDesLivraisons {
  socle::Periode periode;
  std::string zone;  // `toutes`, `bonne` or `hors`
  std::string recherche;
  bool ancien = false;
};

// `bons`: bonsDeLaPerequation; `produits`: `id`, `nom`; `prevus`: prevusDeLaPerequation. The deliveries
// kept by the choices by month, `LIGNES_PAR_PAGE` a page: {`nombre`, `page`, `pages`, `mois` (those of
// the page's lines, each with its heading and, on the page of its last line, its total), `prevu` (the
// note to come's sentence in three parts around its number, or null)}.
Json livraisonsDeLaPerequation(const Json& bons, const Json& produits, const ChoixDesLivraisons& choix,
                               std::int64_t page, const Json& prevus);

// Every settlement with the State in its sentence, in the given order: {`id`, `texte`, `montant`,
// `annule` (the cancellation's sentence, or null)}.
Json reglementsDeLEtat(const Json& paiements);

}  // namespace ambrelune::marketeur
