/*
 * Publishes the invoice functions under the names by which the bridge calls them. An entry reads
 * its arguments by position from one JSON value, calls the domain function and answers JSON; the
 * lots pass through lotEnJson on the way out. Positions and names are thus the contract with the
 * caller, and a change here has to be made there too. Loose objects are first turned into typed
 * requests by the two helpers below. No state is held between calls.
 */
#include "transport/factures/pont_factures.h"

#include <stdexcept>

#include "pont/arguments.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "transport/factures/fiche_de_la_facture.h"
#include "transport/factures/gestes_factures.h"
#include "transport/factures/liste_des_factures.h"
#include "transport/factures/nouvelle_facture.h"
#include "transport/liste_voyages.h"
#include "transport/marketeurs_clients.h"

namespace ambrelune::pont {

namespace {

using namespace ambrelune::transport;

// {cleTva, prixContrePlein, marketeur, detail?, dernierLibelle?}
DemandeDeCalcul demandeDeCalcul(const Json& d) {
  DemandeDeCalcul demande;
  const Json& cle = champ(d, "cleTva");
  // A value that is neither a boolean nor an integer is refused here, which is what lets the next
  // line dereference entierSur without testing it again.
  if (!cle.is_boolean() && !entierSur(cle)) throw std::invalid_argument("cleTva : booléen ou 0/1 attendu");
  // A boolean is taken as it is; an integer is true when it is not 0.
  demande.cleTva = cle.is_boolean() ? cle.get<bool>() : *entierSur(cle) != 0;
  demande.prixContrePlein = entierDans(d, "prixContrePlein");
  demande.marketeur = marketeur::texteDe(d, "marketeur");
  // Only the JSON boolean true asks for the detail: an absent key, 1 or "true" leave it off.
  demande.detail = d.contains("detail") && d["detail"] == true;
  // An absent or null label leaves the default of the request in place.
  if (d.contains("dernierLibelle") && d["dernierLibelle"].is_string())
    demande.dernierLibelle = d["dernierLibelle"].get<std::string>();
  return demande;
}

ChoixDeLaListeDesFactures choixDeLaListeDesFactures(const Json& c) {
  return {std::string(marketeur::texteDe(c, "onglet")), std::string(marketeur::texteDe(c, "grouper"))};
}

}  // namespace

// The lambdas capture nothing, so the group can be built at any time and its entries called in any
// order.
Groupe exportsDesFacturesTransport() {
  return {
      // The invoice gestures' lots.
      {"lotCreerFacture",
       [](const Json& a) -> Json {
         return lotEnJson(lotCreerFacture(argument(a, 0), contexteDe(a, 1), textes(a, 2), texte(a, 3)));
       }},
      {"lotReglementRecu",
       [](const Json& a) -> Json {
         return lotEnJson(lotReglementRecu(texte(a, 0), argument(a, 1), contexteDe(a, 2), texte(a, 3)));
       }},
      {"lotChangerRemise",
       [](const Json& a) -> Json { return lotEnJson(lotChangerRemise(texte(a, 0), texteOuNul(a, 1))); }},
      {"lotAnnulerFacture",
       [](const Json& a) -> Json { return lotEnJson(lotAnnulerFacture(texte(a, 0), texte(a, 1), contexteDe(a, 2))); }},
      {"lotRetirerUnBon",
       [](const Json& a) -> Json { return lotEnJson(lotRetirerUnBon(texte(a, 0), contexteDe(a, 1))); }},
      {"lotAnnulerReglementRecu",
       [](const Json& a) -> Json {
         return lotEnJson(lotAnnulerReglementRecu(texte(a, 0), texte(a, 1), contexteDe(a, 2)));
       }},
      // The calculation's rows and the short numbers of notes in a sentence.
      {"lignesDuCalcul",
       [](const Json& a) -> Json { return lignesDuCalcul(liste(a, 0), demandeDeCalcul(argument(a, 1))); }},
      {"numerosCourts", [](const Json& a) -> Json { return socle::enJson(numerosCourts(textes(a, 0))); }},
      // The invoice list, in the worker: the invoices joined over the list's trips, then a page of them.
      {"facturesDeLaListe",
       [](const Json& a) -> Json {
         // The eight lists fill the fields of the parameter in their order. All come from the same
         // reader, so two of them swapped would still compile and join the wrong rows.
         return facturesDeLaListe(
             {liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5), liste(a, 6), liste(a, 7)});
       }},
      {"pageDeLaListeDesFactures",
       [](const Json& a) -> Json {
         return pageDeLaListeDesFactures(liste(a, 0), liste(a, 1), choixDeLaListeDesFactures(argument(a, 2)),
                                         entier(a, 3));
       }},
      {"pastilleDeLaFactureTransport", [](const Json& a) -> Json { return pastilleDeLaFacture(texte(a, 0)); }},
      // The new invoice: what it reads of the trips and invoices, in the worker; then its calculation.
      {"nouvelleFacture",
       [](const Json& a) -> Json {
         // The marketers are completed before the invoice is prepared: lists 4 and 5 give the
         // network's estimated price, which avecLeContrePleinEstime applies to list 2.
         // nouvelleFacture expects rows with that estimate already in them.
         const Json marketeurs = avecLeContrePleinEstime(liste(a, 2), prixDuReseauEstime(liste(a, 4), liste(a, 5)));
         // A null choice becomes "", which nouvelleFacture reads as no marketer chosen.
         return nouvelleFacture(liste(a, 0), liste(a, 1), marketeurs, liste(a, 3), texteOuNul(a, 6).value_or(""));
       }},
      // The invoice card and its sheet, in the worker over the invoices as the list joins them.
      {"ficheDeLaFactureTransport",
       [](const Json& a) -> Json {
         return ficheDeLaFacture(liste(a, 0), liste(a, 1), texte(a, 2), texte(a, 3), texte(a, 4));
       }},
      {"calculDeLaNouvelleFacture",
       [](const Json& a) -> Json {
         return calculDeLaNouvelleFacture(liste(a, 0), entier(a, 1), demandeDeCalcul(argument(a, 2)), texte(a, 3));
       }},
  };
}

}  // namespace ambrelune::pont
