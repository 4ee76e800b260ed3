// The results of the marketer's header search: every note, order, client with its stations, sommier,
// carrier and invoice whose texts contain the query, by nature, the first few of each. A record matches
// when its texts, joined by blanks and reduced by nomPourChercher, contain the reduced query as one piece
// of text; an empty query matches nothing.
#pragma once

#include <cstddef>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// How many results each group shows.
inline constexpr std::size_t PREMIERS = 5;

// The rows the search reads, each in the order its group shows them:
//   `bons`: the notes of lignesDesBonsVus (`id`, `numeroComplet`, `client_nom`, `station_nom`,
//   `transporteur_nom`, `immatriculation`, `chauffeur_nom`, `quantite_litres`);
//   `commandes` (`id`, `numero`, `client_id`, `quantite_litres`); `clients` (`id`, `nom`);
//   `stations` (`id`, `client_id`, `nom`, `adresse`); `sommiers`: sommiersVus (`id`, `code`,
//   `reference_sgp`, `bateau`, `solde`); `transporteurs` (`id`, `nom`, `actif`);
//   `facturesClients` (`id`, `client_nom`, `numero`, `annee`, `annule_le`); `facturesTransporteur`
//   (`id`, `numero`, `transporteur_id`); `facturesRecues` (`id`, `numero`, `emetteur`, `objet`,
//   `montant`); `reglages`: the settings rows (the first one's `prefixe_bons` numbers the invoices).
struct DonneesDeLaRecherche {
  const Json& bons;
  const Json& commandes;
  const Json& clients;
  const Json& stations;
  const Json& sommiers;
  const Json& transporteurs;
  const Json& facturesClients;
  const Json& facturesTransporteur;
  const Json& facturesRecues;
  const Json& reglages;
};

// What the search matches in, computed once for all the queries until a table under it changes: for each
// of `bons`, `commandes`, `clients`, `sommiers`, `transporteurs`, `facturesClients`, `facturesTransporteur`
// and `facturesRecues`, in that order, {texte, debuts}: every row's texts joined by blanks and reduced, one
// after the other, and where each row's starts (one more, the end).
Json textesDeLaRecherche(const DonneesDeLaRecherche& donnees);

// {requete (trimmed), titre, chapeau, vide: null | sentence, groupes: [{cle, titre, compte, nombre,
//  voirTout: null | "Voir les {n} dans la liste", lignes: [{genre, id, titre, mono, detail}]}]}, only the
// groups with results, each with its first PREMIERS. `cle`: bons, commandes, clients, sommiers,
// transporteurs, factures; a row's `genre`: bon, commande, client, sommier, transporteur, facture_client,
// facture_transporteur, facture_recue. `voirTout` only for a group that has a list (not the sommiers nor
// the invoices) and more results than it shows. `textes`: textesDeLaRecherche over the same rows.
Json rechercheDuMarketeur(const DonneesDeLaRecherche& donnees, const Json& textes, std::string_view requete);

}  // namespace ambrelune::marketeur
