// The delivery-note list as its screen shows it, from the notes in their reading order (latest year and
// number first, unnumbered notes last): the rows kept by the user's choices, the tab counters, the four
// figures of the period, the filter choices, the footer, the empty table's sentence, and what waits to
// be handled over all time. Three scopes stay apart: the counters follow the period, the search and the
// filters; the figures the period alone; what waits, every note and order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "marketeur/pied_de_liste.h"
#include "socle/json.h"
#include "socle/periodes.h"

namespace ambrelune::marketeur {

// The tabs of the list, `tous` first, then the note tabs (ongletDuBon).
inline constexpr std::string_view ONGLETS_DE_LA_LISTE_DES_BONS[] = {"tous",        "en_preparation", "en_route",
                                                                    "retour_attendu", "retour_recu", "annules"};

struct ChoixDeLaListeDesBons {
  socle::Periode periode;
  std::string recherche;
  std::string onglet = "tous";  // another value: std::invalid_argument
  std::optional<std::string> client, transporteur, produit, destination;
  bool ancien = false;  // "Le plus ancien d'abord"
};

// `bons`: each note with `numeroComplet` and the columns of its row the list reads (identity and texts
// of the client, station, carrier, product and destination, `date_bon`, `quantite_litres`,
// `contre_plein_litres`, `numero`, and what the state reads). `produits`: `id` and `nom`, to name a
// product other than petrol and diesel. `aujourdhui`: a day.
//   {rangs, compteurs: {onglet: n}, chiffres: [{libelle, valeur, detail}], choix: {client, transporteur,
//    produit, destination: [{valeur, libelle}]}, pied: {gauche, droite}, vide: null | {phrase,
//    toutePeriode}}
// `rangs` are positions in `bons`, every page; `toutePeriode`: offer to search the whole period.
// `textes`: textesDeRechercheDesBons of these `bons`, kept between two keystrokes, or an empty list to
// make each note's text here; another list: std::invalid_argument.
Json listeDesBons(const Json& bons, const Json& textes, const Json& produits, const ChoixDeLaListeDesBons& choix,
                  std::string_view aujourdhui);

// What a search compares of each note, in their order: its full number (`numeroComplet`), client and station
// in one text, as nomPourChercher writes it.
Json textesDeRechercheDesBons(const Json& bons);

// One page of the list, as the worker answers a screen: what `liste` (listeDesBons of these `bons`, kept
// between two pages of the same choices) says but `rangs`, and `total` (the rows kept), `page` (from 1,
// within the pages), `pages`, `bons` (the page's notes, LIGNES_PAR_PAGE at most) and `lignes`
// (lignesDeLaListeDesBons of those notes). `page` asked beyond the last is the last. `reglages`: the
// settings' rows (none or one), whose `retour_en_retard_jours` says when a return is late.
Json pageDeLaListeDesBons(const Json& liste, const Json& bons, const Json& produits, const Json& sommiers,
                          const Json& reglages, std::string_view aujourdhui, std::int64_t page);

// The carrier invoices to check: neither checked (`controlee_le`) nor paid (`factures`: `id`,
// `controlee_le`); an invoice with a payment not cancelled (`paiements`: `facture_transporteur_id`,
// `annule_le`) counts as paid.
std::int64_t facturesNiControleesNiPayees(const Json& factures, const Json& paiements);

// What waits, counted over all time: the orders to serve (`commandes`: `id`, `numero`, `etat`), the
// notes whose return is awaited, the sommier gaps among the alerts (`alertes`: `nature`) and the
// carrier invoices to check. Each chip: {texte, vers: {ecran, id?}} with `ecran` one of `commande`,
// `commandes`, `bon`, `bons`, `situationSgp`, `facturesTransport`; only the chips that count something.
Json aTraiterDesBons(const Json& commandes, const Json& bons, const Json& alertes, std::int64_t facturesAControler);

// What the table writes of each note under its main texts: `date`, `tarif` ("tarif 90,23"), `quantite`,
// `produit`, `contrePlein` (or null), `sommier` (its code or "à choisir"), `epuise`, `suite` (the days
// since delivery while the return is awaited, or null), `aCompleter` (in preparation: it opens at
// its first step, else on its card), `fait` (its steps done) and `pastille` (its state's pill, "Retour en
// retard" past `seuilDuRetour` days). `sommiers`: `id`, `code`, `solde`.
Json lignesDeLaListeDesBons(const Json& bons, const Json& sommiers, const Json& produits, std::string_view aujourdhui,
                            std::int64_t seuilDuRetour);

}  // namespace ambrelune::marketeur
