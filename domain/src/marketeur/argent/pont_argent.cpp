// The marketer's money over the bridge: client invoices, received invoices and the payments of every
// invoice, the money of a note, the equalisation with the State, the business bringers, client settlements,
// charges and the monthly result.
#include <map>
#include <stdexcept>

#include "marketeur/argent/apporteurs.h"
#include "marketeur/argent/formulaire_apporteur.h"
#include "marketeur/argent/gestes_factures_recues.h"
#include "marketeur/argent/gestes_paiements_factures.h"
#include "marketeur/argent/argent_du_bon.h"
#include "marketeur/argent/charges.h"
#include "marketeur/argent/factures_clients.h"
#include "marketeur/argent/factures_recues.h"
#include "marketeur/argent/fiche_de_la_facture_client.h"
#include "marketeur/argent/nouvelle_facture.h"
#include "marketeur/argent/paiements_factures.h"
#include "marketeur/argent/perequation.h"
#include "marketeur/argent/registre_factures.h"
#include "marketeur/argent/regle_charge.h"
#include "marketeur/argent/regle_facture_recue.h"
#include "marketeur/argent/reglements_clients.h"
#include "marketeur/argent/releve_apporteurs.h"
#include "marketeur/argent/resultat_du_mois.h"
#include "marketeur/clients/compte_client.h"
#include "marketeur/pont_commun.h"
#include "marketeur/pont_marketeur.h"
#include "pont/arguments.h"
#include "pont/reponses.h"
#include "socle/lire_ligne.h"
#include "socle/mois.h"

namespace ambrelune::pont {

namespace {

using namespace marketeur;

// Keeps the order in which the checks gave the problems. When there are none the caller gets an
// empty array, not null, so it can go through the result without a test.
Json refusEnJson(const std::vector<socle::Refus>& refus) {
  Json liste = Json::array();
  for (const socle::Refus& r : refus) liste.push_back(socle::enJson(r));
  return liste;
}

// The full number of each fuel note, by id: {id: "KVR/26/037"}.
NumerosDesBons numerosDesBonsDe(const Json& numeros) {
  // An array or a null is refused at once, before any entry is read, instead of passing for an
  // empty set of numbers.
  if (!numeros.is_object()) throw std::invalid_argument("les numéros des bons sont un objet");
  NumerosDesBons parId;
  for (const auto& [id, numero] : numeros.items()) {
    // Strict on purpose of the type: one number that is not a text stops the whole call, whereas
    // factureDuBonDe skips such an entry.
    if (!numero.is_string()) throw std::invalid_argument("le numéro d'un bon est un texte");
    parId.emplace(id, numero.get<std::string>());
  }
  return parId;
}

// The places in `liste` of elements pointing into it.
Json positionsDans(const Json& liste, const std::vector<const Json*>& elements) {
  // The lookup goes by address, not by content, so two identical rows keep separate places. The
  // pointers must therefore lead into this very array: a pointer to a copy is not found and `at`
  // throws. For rows A, B, C ordered as C, A, B, the result is [2, 0, 1], which lets the caller
  // reorder its own rows without receiving them again.
  std::map<const Json*, std::size_t> places;
  for (std::size_t i = 0; i < liste.size(); ++i) places.emplace(&liste[i], i);
  Json positions = Json::array();
  for (const Json* e : elements) positions.push_back(places.at(e));
  return positions;
}

// Gathers what listeDesFacturesRecues needs to filter, search and group the register. The issuer
// may be null, while the day, the tab and the search are read as plain texts.
ChoixDeLaListe choixDeLaListeDe(const Json& c) {
  ChoixDeLaListe choix;
  choix.jour = texteDe(c, "jour");
  choix.rappelJours = entierDans(c, "rappelJours");
  choix.onglet = texteDe(c, "onglet");
  choix.emetteur = texteOuNulDans(c, "emetteur");
  choix.periode = socle::bornesDepuisJson(champ(c, "periode"));
  const auto groupement = texteOuNulDans(c, "groupement");
  // Grouping has one accepted word, so after this test the mere presence of a value says it all
  // and becomes the boolean `parEmetteur`. Null means no grouping; another word throws rather than
  // being taken for no grouping.
  if (groupement && *groupement != "emetteur") throw std::invalid_argument("un groupement est emetteur ou null");
  choix.parEmetteur = groupement.has_value();
  choix.recherche = texteDe(c, "recherche");
  return choix;
}

Json argentEnJson(const ArgentDeLaFactureRecue& argent) {
  // The key `dernier` is present even without a payment, with null as its value, so the caller
  // tests the value and not the key.
  return {{"paye", argent.paye}, {"reste", argent.reste}, {"dernier", argent.dernier ? *argent.dernier : Json(nullptr)}};
}

// Reads back only the four amounts that cumulDeLaPerequation adds up. Other fields an operation
// may have are not filled from the JSON, so the result must not serve a calculation that needs
// them.
OperationArgent operationDepuisJson(const Json& o) {
  OperationArgent operation;
  operation.litres = entierDans(o, "litres");
  operation.due = entierDans(o, "due");
  operation.transport = entierDans(o, "transport");
  operation.perequation = entierDans(o, "perequation");
  return operation;
}

// `rang` is the position of the list among the call's arguments. Each element pairs the note's
// date with its already calculated operation, as {date_bon, operation}, and the ledger does not
// calculate the operation again.
std::vector<OperationDatee> operationsDatees(const Json& arguments, std::size_t rang) {
  std::vector<OperationDatee> operations;
  for (const Json& e : liste(arguments, rang)) {
    operations.push_back({std::string(texteDe(e, "date_bon")), operationDepuisJson(champ(e, "operation"))});
  }
  return operations;
}

// Takes rows of `paiements_perequation` as they are stored. Cancelled ones are kept here with
// their mark; cumulDeLaPerequation and noteDuCumul each leave them out themselves.
std::vector<PaiementDeLEtat> paiementsDeLEtat(const Json& arguments, std::size_t rang) {
  std::vector<PaiementDeLEtat> paiements;
  for (const Json& p : liste(arguments, rang)) paiements.push_back(paiementDeLEtatDe(p));
  return paiements;
}

// What noteDuCumul reads of a ledger: each column's month, name, balance and settlements, and the year.
CumulDeLaPerequation cumulDepuisJson(const Json& cumul) {
  // The counts, litres, dues, transport and remainders stay at zero, as do the year's amounts:
  // this ledger is fit for noteDuCumul, not for being written out again. The columns keep their
  // order, on which the note relies for its current month and for the order of the unsettled ones.
  CumulDeLaPerequation c;
  for (const Json& colonne : champ(cumul, "colonnes")) {
    ColonneDuCumul col;
    col.mois = texteDe(colonne, "mois");
    col.nom = texteDe(colonne, "nom");
    col.solde = entierDans(colonne, "solde");
    col.regle = entierDans(colonne, "regle");
    c.colonnes.push_back(std::move(col));
  }
  c.annee.annee = texteDe(champ(cumul, "annee"), "annee");
  return c;
}

MoisDeReleve moisDeReleveDepuisJson(const Json& m) {
  // The values are matched to the fields of MoisDeReleve by position. Four of them are texts, so
  // two swapped by mistake would still compile.
  return {std::string(texteDe(m, "debut")), std::string(texteDe(m, "fin")), std::string(texteDe(m, "nom")),
          std::string(texteDe(m, "nomAvecAnnee")), socle::estVrai(socle::valeurDe(m, "enCours"))};
}

// Two overloads share this name: this one takes owned strings, the other, further down, takes
// views. A call picks its overload from the list its argument returns.
Json textesEnJson(const std::vector<std::string>& textes) { return listeDe(textes); }

std::map<std::string, std::string, std::less<>> factureDuBonDe(const Json& carte) {
  std::map<std::string, std::string, std::less<>> factureDuBon;
  if (!carte.is_object()) throw std::invalid_argument("les factures des bons sont un objet");
  for (const auto& [bon, facture] : carte.items()) {
    // A note whose value is not a text, such as null, gets no entry at all. {"b1": "f1", "b2":
    // null} gives a map holding b1 alone, so b2 reads like a note that was not mentioned.
    if (facture.is_string()) factureDuBon.emplace(bon, facture.get<std::string>());
  }
  return factureDuBon;
}

SaisieReglement saisieReglementDe(const Json& s) {
  // Values go in by position, in the field order of SaisieReglement, and most neighbours are
  // texts: a field added or moved there must be moved here too. The invoice, the order and the due
  // date may be absent; the cheque number and the bank are read as plain texts. The keys are spelt
  // as the caller sends them, `dejaEncaisse` included.
  return {std::string(texteDe(s, "genre")),
          std::string(texteDe(s, "client_id")),
          texteOuRienDans(s, "facture_id"),
          texteOuRienDans(s, "bon_commande_id"),
          entierDans(s, "montant"),
          std::string(texteDe(s, "date_reglement")),
          std::string(texteDe(s, "cheque_numero")),
          std::string(texteDe(s, "banque")),
          socle::estVrai(socle::valeurDe(s, "certifie")),
          texteOuRienDans(s, "echeance_le"),
          socle::estVrai(socle::valeurDe(s, "dejaEncaisse"))};
}

// {clientId, clientNom, bonIds, dateeDu}.
SaisieFacture saisieFactureDe(const Json& s) {
  // `textes` reads a list of texts at a given position of an argument array, so the ids are
  // wrapped in an array of one: ["b1", "b2"] becomes [["b1", "b2"]], read at position 0. This
  // gives the ids of a nested field the same reading as a list passed directly.
  return {std::string(texteDe(s, "clientId")), std::string(texteDe(s, "clientNom")),
          textes(Json::array({socle::valeurDe(s, "bonIds")}), 0), std::string(texteDe(s, "dateeDu"))};
}

SaisieRendu saisieRenduDe(const Json& s) {
  // Unlike a settlement received, money given back names no invoice, order or due date here: it is
  // tied to the client alone. The order of the values is that of the fields of SaisieRendu.
  return {std::string(texteDe(s, "client_id")),        std::string(texteDe(s, "genre")),
          entierDans(s, "montant"),                    std::string(texteDe(s, "date_reglement")),
          std::string(texteDe(s, "cheque_numero")),    std::string(texteDe(s, "banque"))};
}

SaisieCharge saisieChargeDe(const Json& s) {
  // The note, the month and the third id may each be absent, and absence is kept apart from an
  // empty text. Nothing here compares them with `rattachement`; the reader only carries over what
  // was entered.
  return {std::string(texteDe(s, "genre")),
          std::string(texteDe(s, "libelle")),
          entierDans(s, "montant"),
          std::string(texteDe(s, "rattachement")),
          texteOuRienDans(s, "bon_livraison_id"),
          texteOuRienDans(s, "mois"),
          texteOuRienDans(s, "sommier_id"),
          std::string(texteDe(s, "date_charge")),
          socle::estVrai(socle::valeurDe(s, "chaque_mois"))};
}

// The overload for lists of views, which builds the array one text at a time. The local `liste`
// hides the argument reader of the same name inside this function.
Json textesEnJson(const std::vector<std::string_view>& textes) {
  Json liste = Json::array();
  for (const std::string_view t : textes) liste.push_back(t);
  return liste;
}

}  // namespace

// Returns the table that ties each exported name to a function from JSON to JSON. The names and
// the positions of the arguments are the contract with the caller, so renaming an entry or moving
// an argument breaks calls that the compiler cannot check. The entries hold almost no calculation:
// they read the arguments, call the domain and turn the result into JSON. Many go through
// parLigne, which handles a whole list of rows in one call, and those that prepare writes hand
// them back through lotEnJson.
Groupe exportsDeLArgentDuMarketeur() {
  return {
      // Received invoices by their due date.
      {"echeance",
       [](const Json& a) -> Json {
         // Each row carries its own day and delay. ouNul turns a due date that could not be given
         // into null, so results still line up with the rows sent.
         return parLigne(a, 0, [](const Json& f) {
           return ouNul(echeance(texteDe(f, "jour"), entierDans(f, "delai")));
         });
       }},
      {"etatFactureRecue",
       [](const Json& a) -> Json {
         // The day and the reminder are read once, ahead of the rows, so a whole list is judged
         // against the same day even if the call is made around midnight.
         const std::string aujourdhui = texte(a, 1);
         const std::int64_t rappel = entier(a, 2);
         return parLigne(a, 0, [&](const Json& f) {
           return cleDe(etatFactureRecue(texteDe(f, "jour"), entierDans(f, "delai"), entierDans(f, "reste"), aujourdhui,
                                         rappel));
         });
       }},

      // Client invoices.
      {"formaterNumeroFacture",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& n) {
           // The year and the number may be null and are passed on as such; how an invoice without
           // a number is worded is decided by formaterNumeroFacture, not here.
           return formaterNumeroFacture(texteDe(n, "prefixe"), entierOuNulDe(n, "annee"), entierOuNulDe(n, "numero"));
         });
       }},
      {"numeroFactureSuivant", [](const Json& a) -> Json { return numeroFactureSuivant(liste(a, 0), entier(a, 1)); }},
      {"montantDeLaFacture", [](const Json& a) -> Json { return montantDeLaFacture(liste(a, 0)); }},
      {"facturesDesBons",
       [](const Json& a) -> Json {
         // Written as an object of texts, the same shape that factureDuBonDe reads back for
         // `bonsDuClientAFacturer`, so the caller can hand this result straight on.
         return objetDesEntrees(facturesCourantesDesBons(liste(a, 0), liste(a, 1)),
                                [](std::string_view facture) { return std::string(facture); });
       }},
      {"bonsDuClientAFacturer",
       [](const Json& a) -> Json { return bonsDuClientAFacturer(liste(a, 0), factureDuBonDe(argument(a, 1))); }},
      {"creerFacture",
       [](const Json& a) -> Json { return lotEnJson(creerFacture(saisieFactureDe(argument(a, 0)), contexteDe(a, 1), textes(a, 2))); }},
      {"annulerFacture",
       [](const Json& a) -> Json { return lotEnJson(annulerFacture(texte(a, 0), texte(a, 1), contexteDe(a, 2))); }},
      {"clientsAFacturer",
       [](const Json& a) -> Json { return clientsAFacturer(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4)); }},
      {"totalDeLaNouvelleFacture",
       [](const Json& a) -> Json {
         // The amounts are checked one by one before the total is made: a single value that is not
         // an integer throws, so a partial total is never returned.
         std::vector<std::int64_t> montants;
         for (const Json& m : liste(a, 0)) {
           const auto montant = entierSur(m);
           if (!montant) throw std::invalid_argument("les montants sont des entiers");
           montants.push_back(*montant);
         }
         return totalDeLaNouvelleFacture(montants);
       }},
      {"confirmationDeLaFacture",
       [](const Json& a) -> Json { return confirmationDeLaFacture(entier(a, 0), entier(a, 1), texte(a, 2)); }},
      {"ficheDeLaFactureClient",
       [](const Json& a) -> Json {
         // Position 0 is a text, positions 1 to 9 are lists and position 10 is a text again. The
         // nine lists are read alike, so two of them exchanged by the caller would not be noticed
         // here; their order must follow the parameters of ficheDeLaFactureClient.
         return ficheDeLaFactureClient(texte(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5),
                                       liste(a, 6), liste(a, 7), liste(a, 8), liste(a, 9), texte(a, 10));
       }},

      // Received invoices and the payments of every invoice.
      {"MODES_PAIEMENT_FACTURE", [](const Json&) -> Json { return listeDe(MODES_PAIEMENT_FACTURE); }},
      {"LIBELLE_MODE_PAIEMENT_FACTURE", [](const Json&) -> Json { return libellesModePaiementFacture(); }},
      {"EMETTEURS_PROPOSES", [](const Json&) -> Json { return listeDe(EMETTEURS_PROPOSES); }},
      {"TITRE_DES_ECHEANCES_PROCHES", [](const Json&) -> Json { return TITRE_DES_ECHEANCES_PROCHES; }},
      {"payeSurLaFacture", [](const Json& a) -> Json { return payeSurLaFacture(liste(a, 0)); }},
      {"dernierPaiement",
       [](const Json& a) -> Json {
         // The pointer leads into the list of the arguments, so the payment is turned into a JSON
         // value of its own before returning. Null stands for no payment that still counts,
         // whether the list is empty or all of it is cancelled.
         const Json* dernier = dernierPaiement(liste(a, 0));
         return dernier ? *dernier : Json(nullptr);
       }},
      {"moyenDuPaiement",
       [](const Json& a) -> Json {
         // Each row is {paiement, bon}, where `bon` is the full number of the fuel note or null.
         // The number travels with its payment, so one call can word payments tied to different
         // notes.
         return parLigne(a, 0, [](const Json& e) { return moyenDuPaiement(champ(e, "paiement"), texteOuNulDans(e, "bon")); });
       }},
      {"phraseDuPaiement",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& e) { return phraseDuPaiement(champ(e, "paiement"), texteOuNulDans(e, "bon")); });
       }},
      {"problemesDuPaiementDeFacture",
       [](const Json& a) -> Json { return refusEnJson(problemesDuPaiementDeFacture(argument(a, 0))); }},
      {"montantDuCarburant", [](const Json& a) -> Json { return montantDuCarburant(entier(a, 0), entier(a, 1)); }},
      {"lotPayer",
       [](const Json& a) -> Json { return lotEnJson(lotPayer(argument(a, 0), argument(a, 1), contexteDe(a, 2), texte(a, 3))); }},
      {"lotEnregistrerFactureRecue",
       [](const Json& a) -> Json { return lotEnJson(lotEnregistrerFactureRecue(argument(a, 0), contexteDe(a, 1), texte(a, 2))); }},
      {"lotAnnulerPaiementDeFacture",
       [](const Json& a) -> Json { return lotEnJson(lotAnnulerPaiementDeFacture(texte(a, 0), texte(a, 1), contexteDe(a, 2))); }},
      {"argentDeLaFactureTransporteur",
       [](const Json& a) -> Json {
         // Each row brings its own notes, key and payments, so the invoices are calculated
         // independently of one another and the results come back in the order sent.
         return parLigne(a, 0, [](const Json& e) {
           return enJson(argentDeLaFactureTransporteur(champ(e, "bons"), socle::estVrai(champ(e, "cle_tva")),
                                                       champ(e, "paiements")));
         });
       }},
      {"emetteurNormal", [](const Json& a) -> Json { return emetteurNormal(texte(a, 0)); }},
      {"estUneCharge", [](const Json& a) -> Json { return parLigne(a, 0, estUneCharge); }},
      {"problemesDeLaFacture", [](const Json& a) -> Json { return refusEnJson(problemesDeLaFacture(argument(a, 0))); }},
      {"argentDeLaFactureRecue",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& f) { return argentEnJson(argentDeLaFactureRecue(f)); }); }},
      {"pourLEcheance", [](const Json& a) -> Json { return parLigne(a, 0, pourLEcheance); }},
      {"etatAffiche",
       [](const Json& a) -> Json {
         const std::string jour = texte(a, 1);
         const std::int64_t rappel = entier(a, 2);
         // The numbers are converted once and shared by the rows. A malformed object therefore
         // stops the call before the first invoice is looked at.
         const NumerosDesBons numeros = numerosDesBonsDe(argument(a, 3));
         return parLigne(a, 0, [&](const Json& f) { return enJson(etatAffiche(f, jour, rappel, numeros)); });
       }},
      {"ordreDeLEcheance",
       [](const Json& a) -> Json { return positionsDans(liste(a, 0), ordreDeLEcheance(elementsDe(liste(a, 0)))); }},
      {"dansLOnglet",
       [](const Json& a) -> Json {
         const std::string onglet = texte(a, 1);
         return parLigne(a, 0, [&](const Json& f) { return dansLOnglet(f, onglet); });
       }},
      {"emetteursDuRegistre", [](const Json& a) -> Json { return listeDe(emetteursDuRegistre(elementsDe(liste(a, 0)))); }},
      {"resumeDesFactures",
       [](const Json& a) -> Json { return enJson(resumeDesFactures(liste(a, 0), texte(a, 1), entier(a, 2))); }},
      {"echeanceCalculee",
       [](const Json& a) -> Json {
         // Null means that no due date could be worked out from the two arguments; the caller must
         // expect it beside the object.
         const auto calculee = echeanceCalculee(argument(a, 0), argument(a, 1));
         return calculee ? enJson(*calculee) : Json(nullptr);
       }},
      {"listeDesFacturesRecues",
       [](const Json& a) -> Json {
         // Held by reference, not copied: the groups contain pointers to these invoices, and
         // positionsDans finds them by address. A copy here would make the lookup fail.
         const Json& factures = liste(a, 0);
         Json groupes = Json::array();
         for (const GroupeDeFactures& g : listeDesFacturesRecues(factures, choixDeLaListeDe(argument(a, 1)))) {
           // A group lists its invoices by their place in the list received. A group made of the
           // first and fourth invoices comes back with `factures` equal to [0, 3], and the caller
           // takes the rows from its own list.
           groupes.push_back({{"cle", g.cle}, {"titre", g.titre}, {"factures", positionsDans(factures, g.factures)},
                              {"total", g.total}});
         }
         return groupes;
       }},
      {"facturesDuDossier",
       [](const Json& a) -> Json { return positionsDans(liste(a, 0), facturesDuDossier(liste(a, 0), texte(a, 1))); }},

      // The money of a note, the equalisation with the State and the business bringers.
      {"bonCompteDansLArgent", [](const Json& a) -> Json { return parLigne(a, 0, bonCompteDansLArgent); }},
      {"prixDAchatDeLaStructure", [](const Json& a) -> Json { return prixDAchatDeLaStructure(argument(a, 0)); }},
      {"structureDePrixEnVigueur",
       [](const Json& a) -> Json {
         // The three texts narrow the search and the result is one of the structures received, or
         // null when none applies. The pointer is not kept beyond this call.
         const Json* structure = structureDePrixEnVigueur(liste(a, 0), texte(a, 1), texte(a, 2), texte(a, 3));
         return structure ? *structure : Json(nullptr);
       }},
      {"operationDeLivraison",
       [](const Json& a) -> Json {
         const Json& p = argument(a, 1);
         // The braces fill the price structure by position: sale price, purchase price,
         // destination rate, then equalisation. All four are integers, so an exchange would
         // compile and give a wrong result without an error.
         return enJson(operationDeLivraison(entier(a, 0), {entierDans(p, "prixVente"), entierDans(p, "prixDAchat"),
                                                           entierDans(p, "tarifDestination"), entierDans(p, "perequation")}));
       }},
      {"operationDuBon",
       [](const Json& a) -> Json {
         // The purchase price comes with each note instead of once for the call, so notes bought
         // at different prices can go in the same list.
         return parLigne(a, 0, [](const Json& e) { return enJson(operationDuBon(champ(e, "bon"), entierDans(e, "prixDAchat"))); });
       }},
      {"moisDuJour", [](const Json& a) -> Json { return socle::moisDuJour(texte(a, 0)); }},
      {"nomDuMoisCapitale", [](const Json& a) -> Json { return socle::nomDuMoisCapitale(texte(a, 0)); }},
      {"moisAvecAnnee", [](const Json& a) -> Json { return socle::moisAvecAnnee(texte(a, 0)); }},
      {"deLeMois", [](const Json& a) -> Json { return socle::deLeMois(texte(a, 0)); }},
      {"moisPrecedent", [](const Json& a) -> Json { return socle::moisPrecedent(texte(a, 0)); }},
      {"moisDecroissants", [](const Json& a) -> Json { return textesEnJson(socle::moisDecroissants(textes(a, 0))); }},
      {"libellePeriode", [](const Json& a) -> Json { return socle::libellePeriode(textes(a, 0)); }},
      {"simulerLivraison",
       [](const Json& a) -> Json { return enJson(simulerLivraison(entier(a, 0), entier(a, 1), entier(a, 2))); }},
      {"destinationsDeLaSimulation",
       [](const Json& a) -> Json { return textesEnJson(destinationsDeLaSimulation(liste(a, 0), textes(a, 1))); }},
      {"volumeSimule", [](const Json& a) -> Json { return ouNul(volumeSimule(texte(a, 0))); }},
      {"cumulDeLaPerequation",
       [](const Json& a) -> Json {
         // The months asked set the number and order of the columns, and the year is given apart:
         // notes and settlements of that year count in its totals even when their month is not
         // among the columns.
         return enJson(cumulDeLaPerequation(operationsDatees(a, 0), paiementsDeLEtat(a, 1), textes(a, 2), texte(a, 3)));
       }},
      {"sensDuReste", [](const Json& a) -> Json { return enJson(sensDuReste(entier(a, 0))); }},
      {"noteDuCumul",
       [](const Json& a) -> Json { return noteDuCumul(cumulDepuisJson(argument(a, 0)), paiementsDeLEtat(a, 1), textes(a, 2)); }},
      {"signe", [](const Json& a) -> Json { return signe(entier(a, 0)); }},
      {"clientDuBon", [](const Json& a) -> Json { return parLigne(a, 0, clientDuBon); }},
      {"noterReglementDeLEtat",
       [](const Json& a) -> Json {
         const Json& s = argument(a, 0);
         // The keys are those of the table's columns, while the fields follow
         // SaisieReglementDeLEtat. The table's rule is not run at this point: the entry only
         // prepares the write from what was typed.
         const SaisieReglementDeLEtat saisie{std::string(texteDe(s, "sens")), std::string(texteDe(s, "date_paiement")),
                                             entierDans(s, "montant"), std::string(texteDe(s, "objet"))};
         return lotEnJson(noterReglementDeLEtat(saisie, contexteDe(a, 1), texte(a, 2)));
       }},
      {"annulerReglementDeLEtat",
       [](const Json& a) -> Json { return lotEnJson(annulerReglementDeLEtat(texte(a, 0), texte(a, 1), contexteDe(a, 2))); }},
      {"MONTANTS_HABITUELS", [](const Json&) -> Json { return listeDe(MONTANTS_HABITUELS); }},
      {"stationsAOffrir", [](const Json& a) -> Json { return stationsAOffrir(liste(a, 0), liste(a, 1), liste(a, 2)); }},
      {"montantsAOffrir", [](const Json&) -> Json { return montantsAOffrir(); }},
      {"saisieDeLApporteur", [](const Json& a) -> Json { return saisieDeLApporteur(argument(a, 0)); }},
      {"MODES_PAIEMENT_APPORTEUR", [](const Json&) -> Json { return listeDe(MODES_PAIEMENT_APPORTEUR); }},
      {"LIBELLE_MODE_PAIEMENT_APPORTEUR", [](const Json&) -> Json { return libellesModePaiementApporteur(); }},
      {"montantDeCommission", [](const Json& a) -> Json { return montantDeCommission(entier(a, 0), entier(a, 1)); }},
      {"aUneCommission", [](const Json& a) -> Json { return parLigne(a, 0, aUneCommission); }},
      {"commissionComptee", [](const Json& a) -> Json { return parLigne(a, 0, commissionComptee); }},
      {"commissionDuBon", [](const Json& a) -> Json { return parLigne(a, 0, commissionDuBon); }},
      {"problemesDuPaiement",
       [](const Json& a) -> Json {
         // Gives the same shape as refusEnJson: an array in the order of the checks, empty when
         // nothing is wrong.
         Json problemes = Json::array();
         for (const socle::Refus& r : problemesDuPaiement(argument(a, 0))) problemes.push_back(socle::enJson(r));
         return problemes;
       }},
      {"releveDuMois",
       [](const Json& a) -> Json { return releveDuMois(liste(a, 0), liste(a, 1), texte(a, 2), texte(a, 3), liste(a, 4)); }},
      {"affairesDeLaPersonne", [](const Json& a) -> Json { return affairesDeLaPersonne(texte(a, 0), liste(a, 1)); }},
      {"moisDesReleves",
       [](const Json& a) -> Json {
         // Both months are worked out from the single day received, so they cannot disagree with
         // one another.
         const MoisDesReleves m = moisDesReleves(texte(a, 0));
         return {{"courant", enJson(m.courant)}, {"precedent", enJson(m.precedent)}};
       }},
      {"moisDeReleve", [](const Json& a) -> Json { return enJson(moisDeReleve(texte(a, 0), texte(a, 1))); }},
      {"phraseDuReleve", [](const Json& a) -> Json { return phraseDuReleve(moisDeReleveDepuisJson(argument(a, 0))); }},
      {"creerApporteur",
       [](const Json& a) -> Json {
         const Json& s = argument(a, 0);
         // The stations start empty and are added by the loop below, in the order entered. Only
         // the telephone may be absent; each station needs its id and its amount per litre.
         SaisieApporteur saisie{std::string(texteDe(s, "nom")), texteOuRienDans(s, "telephone"), {}};
         for (const Json& station : champ(s, "stations")) {
           saisie.stations.push_back({std::string(texteDe(station, "id")), entierDans(station, "parLitre")});
         }
         return lotEnJson(creerApporteur(saisie, contexteDe(a, 1), texte(a, 2)));
       }},
      {"modifierApporteur",
       [](const Json& a) -> Json { return lotEnJson(modifierApporteur(texte(a, 0), texte(a, 1), texteOuNul(a, 2))); }},
      {"noterPaiement",
       [](const Json& a) -> Json {
         const Json& s = argument(a, 0);
         // The cheque number alone may be absent, since the mode of payment is not tied to it
         // here. The other values are read as given, in the field order of SaisiePaiement.
         const SaisiePaiement saisie{std::string(texteDe(s, "apporteur_id")), std::string(texteDe(s, "mois")),
                                     std::string(texteDe(s, "date_paiement")), std::string(texteDe(s, "mode")),
                                     texteOuRienDans(s, "cheque_numero"), entierDans(s, "montant")};
         return lotEnJson(noterPaiement(saisie, contexteDe(a, 1), texte(a, 2)));
       }},
      {"annulerPaiement",
       [](const Json& a) -> Json { return lotEnJson(annulerPaiement(texte(a, 0), texte(a, 1), contexteDe(a, 2))); }},

      // Client settlements, charges and the monthly result.
      {"GENRES_REGLEMENT", [](const Json&) -> Json { return listeDe(GENRES_REGLEMENT); }},
      {"GENRES_RENDUS", [](const Json&) -> Json { return listeDe(GENRES_RENDUS); }},
      {"LIBELLE_GENRE_REGLEMENT", [](const Json&) -> Json { return libellesGenreReglement(); }},
      {"RANG_DE_L_ETAT", [](const Json&) -> Json { return rangsDesEtats(); }},
      {"factureCorrespondAuFiltre",
       [](const Json& a) -> Json {
         // The filter is read once, then each row is converted into an account invoice before
         // being compared with it.
         const std::string filtre = texte(a, 1);
         return parLigne(a, 0, [&](const Json& f) { return factureCorrespondAuFiltre(factureDuCompteDepuisJson(f), filtre); });
       }},
      {"resumeDesFacturesClients",
       [](const Json& a) -> Json { return resumeDesFacturesClients(liste(a, 0), argument(a, 1), argument(a, 2)); }},
      {"ordreDesFacturesClients",
       [](const Json& a) -> Json { return positionsDans(liste(a, 0), ordreDesFacturesClients(elementsDe(liste(a, 0)))); }},
      {"commandesEnCours",
       [](const Json& a) -> Json { return positionsDans(liste(a, 0), commandesEnCours(liste(a, 0), liste(a, 1), liste(a, 2))); }},
      {"facturesAPayer",
       [](const Json& a) -> Json {
         Json factures = Json::array();
         // compteDe receives the whole argument array, not one position, because an account is put
         // together from several arguments. The invoices to pay keep the order that facturesAPayer
         // gives them.
         for (const FactureDuCompte& f : facturesAPayer(compteDe(a))) factures.push_back(enJson(f));
         return factures;
       }},
      {"plafondDepasse",
       [](const Json& a) -> Json {
         // The first argument, the ceiling, may be null and is passed on that way. The result is a
         // phrase to show, or null when there is nothing to say.
         const auto phrase = plafondDepasse(entierOuNul(a, 0), entier(a, 1), entier(a, 2));
         return phrase ? Json(*phrase) : Json(nullptr);
       }},
      {"enregistrerReglement",
       [](const Json& a) -> Json {
         return lotEnJson(enregistrerReglement(saisieReglementDe(argument(a, 0)), contexteDe(a, 1), texte(a, 2)));
       }},
      {"rendreAuClient",
       [](const Json& a) -> Json { return lotEnJson(rendreAuClient(saisieRenduDe(argument(a, 0)), contexteDe(a, 1), texte(a, 2))); }},
      {"lireLeRendu",
       [](const Json& a) -> Json {
         const auto annee = entierOuNul(a, 3);
         // The year is optional and an absent one stays absent, so it is not mistaken for year 0.
         // The cast narrows it to the `int` the domain expects, which an ordinary calendar year
         // fits.
         return lireLeRendu(texte(a, 0), entier(a, 1), texte(a, 2), annee ? std::optional<int>(static_cast<int>(*annee)) : std::nullopt);
       }},
      {"noterEncaissement", [](const Json& a) -> Json { return lotEnJson(noterEncaissement(texte(a, 0), texte(a, 1))); }},
      {"remettreAEncaisser", [](const Json& a) -> Json { return lotEnJson(remettreAEncaisser(texte(a, 0))); }},
      {"annulerReglement",
       [](const Json& a) -> Json { return lotEnJson(annulerReglement(texte(a, 0), texte(a, 1), contexteDe(a, 2))); }},
      {"GENRES_CHARGE", [](const Json&) -> Json { return listeDe(GENRES_CHARGE); }},
      {"LIBELLE_GENRE_CHARGE", [](const Json&) -> Json { return libellesGenreCharge(); }},
      {"RATTACHEMENTS_CHARGE", [](const Json&) -> Json { return listeDe(RATTACHEMENTS_CHARGE); }},
      {"LIBELLE_RATTACHEMENT", [](const Json&) -> Json { return libellesRattachement(); }},
      {"rattachementsPossibles", [](const Json& a) -> Json { return textesEnJson(rattachementsPossibles(texte(a, 0))); }},
      {"problemesDeLaCharge", [](const Json& a) -> Json { return refusEnJson(problemesDeLaCharge(argument(a, 0))); }},
      {"jourSelonLeRattachement",
       [](const Json& a) -> Json {
         // The second and third arguments may be null, as a charge need not have both. A null
         // result means that no day follows from the attachment.
         const auto jour = jourSelonLeRattachement(texte(a, 0), texteOuNul(a, 1), texteOuNul(a, 2), texte(a, 3));
         return jour ? Json(*jour) : Json(nullptr);
       }},
      {"commissionsDesBons", [](const Json& a) -> Json { return commissionsDesBons(liste(a, 0), argument(a, 1)); }},
      {"facturesEnCharges", [](const Json& a) -> Json { return facturesEnCharges(liste(a, 0)); }},
      {"chargesDuResultat",
       [](const Json& a) -> Json { return chargesDuResultat(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3)); }},
      {"moisDeLaCharge",
       [](const Json& a) -> Json {
         const Json& jours = argument(a, 1);
         // moisDeLaCharge receives this lookup instead of the object itself. With {"b1":
         // "2026-03-15", "b2": null}, b1 gives its day while b2 gives nothing, as does any value
         // that is not a text.
         const auto jourDuBon = [&](std::string_view id) -> std::optional<std::string> {
           const Json& jour = socle::valeurDe(jours, id);
           return jour.is_string() ? std::optional(jour.get<std::string>()) : std::nullopt;
         };
         return parLigne(a, 0, [&](const Json& c) { return moisDeLaCharge(c, jourDuBon); });
       }},
      {"chargesAProposer", [](const Json& a) -> Json { return chargesAProposer(liste(a, 0), texte(a, 1)); }},
      {"phraseDesCharges", [](const Json& a) -> Json { return phraseDesCharges(liste(a, 0)); }},
      {"ordreDesCharges", [](const Json& a) -> Json { return ordreDesCharges(liste(a, 0)); }},
      {"jourDeLaCharge", [](const Json& a) -> Json { return jourDeLaCharge(texte(a, 0)); }},
      {"resultatParMois",
       [](const Json& a) -> Json {
         Json mois = Json::array();
         // The third argument lists the months wanted; the results are written in the order in
         // which resultatParMois returns them.
         for (const MoisDeResultat& m : resultatParMois(liste(a, 0), liste(a, 1), textes(a, 2))) mois.push_back(enJson(m));
         return mois;
       }},
      {"resultatsDesOperations", [](const Json& a) -> Json { return resultatsDesOperations(liste(a, 0), liste(a, 1)); }},
      {"phraseDuPrevu",
       [](const Json& a) -> Json {
         // No phrase is written as null and not as an empty text, so the caller can leave the
         // sentence out altogether.
         const auto phrase = phraseDuPrevu(liste(a, 0));
         return phrase ? *phrase : Json(nullptr);
       }},
      {"enregistrerCharge",
       [](const Json& a) -> Json { return lotEnJson(enregistrerCharge(saisieChargeDe(argument(a, 0)), contexteDe(a, 1), texte(a, 2))); }},
      {"annulerCharge",
       [](const Json& a) -> Json { return lotEnJson(annulerCharge(texte(a, 0), texte(a, 1), contexteDe(a, 2))); }},
      {"neplusProposer", [](const Json& a) -> Json { return lotEnJson(neplusProposer(texte(a, 0))); }},
  };
}

}  // namespace ambrelune::pont
