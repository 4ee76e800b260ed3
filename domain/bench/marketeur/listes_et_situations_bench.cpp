// What the marketer's lists and situations cost the domain over the company of a real size (see
// compagnie.h), one call of the bridge's registry with the arguments the page sends, already read: the
// note list with what waits, one search keystroke (the notes' search texts made, or kept) and those texts, the
// carrier invoices to check, the order proposed to a new note, an order card's
// remarks on the sommiers its next note may draw on (over every note drawn from them), the orders as
// the order list keeps them and one request of that list, the sommier list, the result's charges and the
// charges screen with its first page, the
// received invoices' register, every client's situation,
// the client list (its clients, then one keystroke of its search) and a client's card, the clients with
// notes to invoice and an invoice's card, the client payments screen (its invoices and clients, then the
// last three months grouped by client), the notes with their figures, the situation and the result of the
// months, the situations screen (its notes and accounts, then what it shows over the whole time), the
// bringers' statement, list and one person's card, the equalisation's notes, balance and note to come, and the
// equalisation screen's simulation choices, ledger and page of deliveries. The heaviest also at half the
// size, to show how they grow.
#include <benchmark/benchmark.h>

#include "compagnie/lectures.h"
#include "compagnie/mesure.h"

using namespace ambrelune;

namespace {

void liste(benchmark::State& state, std::string_view nom) {
  const banc::LecturesMarketeur& l = banc::lecturesMarketeur(banc::diviseurDe(state));
  banc::mesurerLAppel(state, nom, banc::argumentsDe(nom, l));
}

// The note list as a search keystroke asks it, a client's name being typed: each note's text made for the
// search (the first keystroke), then kept (the next ones).
void listeCherchee(benchmark::State& state, bool textesGardes) {
  const banc::LecturesMarketeur& l = banc::lecturesMarketeur(banc::diviseurDe(state));
  Json arguments = banc::argumentsDe("listeDesBons", l);
  if (textesGardes) arguments[1] = banc::appel("textesDeRechercheDesBons", Json::array({arguments[0]}));
  arguments[3]["recherche"] = "kalo";
  banc::mesurerLAppel(state, "listeDesBons", arguments);
}

}  // namespace

BENCHMARK_CAPTURE(liste, listeDesBons, "listeDesBons")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(listeCherchee, textesFaits, false)->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(listeCherchee, textesGardes, true)->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, textesDeRechercheDesBons, "textesDeRechercheDesBons")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, pageDeLaListeDesBons, "pageDeLaListeDesBons")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, facturesNiControleesNiPayees, "facturesNiControleesNiPayees")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, aTraiterDesBons, "aTraiterDesBons")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, ecranDAccueil, "ecranDAccueil")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, textesDeLaRecherche, "textesDeLaRecherche")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, rechercheDuMarketeur, "rechercheDuMarketeur")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(liste, choixDeLaCommande, "choixDeLaCommande")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, remarqueSurLeSommier, "remarqueSurLeSommier")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, bonsDesCommandes, "bonsDesCommandes")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(liste, commandesDeLaListe, "commandesDeLaListe")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(liste, listeDesCommandesDesRangees, "listeDesCommandesDesRangees")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(liste, vueDesSommiersDuTravailleur, "vueDesSommiersDuTravailleur")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, chargesDuResultat, "chargesDuResultat")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(liste, ecranDesCharges, "ecranDesCharges")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, listeDesCharges, "listeDesCharges")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, listeDesFacturesRecues, "listeDesFacturesRecues")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, situationsDesClients, "situationsDesClients")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(liste, clientsDeLaListe, "clientsDeLaListe")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(liste, listeDesClients, "listeDesClients")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, ficheDuClient, "ficheDuClient")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, clientsAFacturer, "clientsAFacturer")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(liste, ficheDeLaFactureClient, "ficheDeLaFactureClient")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, reglementsVus, "reglementsVus")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(liste, ecranDesReglements, "ecranDesReglements")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, bonsChiffresDeSituation, "bonsChiffresDeSituation")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(liste, situationDeLaPeriode, "situationDeLaPeriode")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, donneesDesSituations, "donneesDesSituations")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(liste, ecranDesSituations, "ecranDesSituations")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, resultatParMois, "resultatParMois")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, releveDuMois, "releveDuMois")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, ecranDesApporteurs, "ecranDesApporteurs")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, ficheDeLApporteur, "ficheDeLApporteur")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, bonsDeLaPerequation, "bonsDeLaPerequation")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, soldeDeLaPerequation, "soldeDeLaPerequation")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, prevusDeLaPerequation, "prevusDeLaPerequation")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, choixDeLaSimulation, "choixDeLaSimulation")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, livreDeLaPerequation, "livreDeLaPerequation")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(liste, livraisonsDeLaPerequation, "livraisonsDeLaPerequation")->Apply(banc::pleineTaille);
