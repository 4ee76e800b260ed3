/*
 * Prepares the inputs of named reads and runs them through pont::appeler. argumentsDe turns a
 * read's name into the JSON array of its arguments, taken from the company's tables and from
 * results already held by the reads object. Where a read needs another read's result, its branch
 * builds that one's arguments and calls it first, so prerequisites are resolved by recursion. The
 * two constructors use the same functions on an object still being filled, which makes the order
 * of their assignments part of how they work. lecturesMarketeur and lecturesTransport then hand
 * out one finished object per divisor.
 */
#include "compagnie/lectures.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

#include "compagnie/ecrire.h"
#include "compagnie/mesure.h"
#include "marketeur/bons/bons_vus.h"
#include "pont/appel.h"
#include "socle/periodes.h"
#include "socle/valeurs.h"

namespace ambrelune::banc {

// What the client list and card read of the reference data: the network prices, every destination with
// its tariff, petrol's equalisation and the default depot's name.
static Json referentielDeLaListe(const Compagnie& c, const Json& reseau) {
  // Keyed by id so that a destination is found directly from the id another row carries. The id
  // has to be a string, since get throws on null; if two rows shared an id, the later one would
  // win.
  Json destinations = Json::object();
  for (const Json& d : c.table("destinations")) destinations[d["id"].get<std::string>()] = {{"nom", d["nom"]}, {"tarif", d["tarif"]}};
  // The equalisation and the depot's name are constants set here, not read from the tables, so
  // changing the tables leaves them as they are. Only the network prices come from the caller.
  return {{"reseau", reseau}, {"destinations", std::move(destinations)}, {"perequation", 55000}, {"depot", "SGP Conakry"}};
}

// Unwraps the reply's envelope: "ok" tells whether the call succeeded and "valeur" holds the
// result. A reply without "ok" counts as a failure, and the exception then carries the whole reply
// as text, which keeps the cause visible. The explicit move is needed because "valeur" is only a
// part of the local object; without it the result, often a large list, would be copied on return.
Json appel(std::string_view nom, const Json& arguments) {
  Json reponse = pont::appeler(nom, arguments);
  if (!reponse.value("ok", false)) throw std::runtime_error(reponse.dump());
  return std::move(reponse["valeur"]);
}

namespace {

// The rows of `lignes` at the ranks given, each with what `ajout` adds.
template <class Ajout>
Json dansLOrdre(const Json& lignes, const Json& ordre, Ajout&& ajout) {
  // The ranks index `lignes`, not the result. With an order of [2, 0] the output is row 2 then row
  // 0, and `ajout` receives 2 then 0, which lets it look into arrays that run parallel to the
  // source table. Each row is copied before `ajout` changes it, so the table keeps its original
  // rows. The ranks must lie within the table, as indexing a constant array does not check bounds.
  Json rangees = Json::array();
  for (const Json& rang : ordre) {
    Json ligne = lignes[rang.get<std::size_t>()];
    ajout(ligne, rang.get<std::size_t>());
    rangees.push_back(std::move(ligne));
  }
  return rangees;
}

// The rows of `lignes` whose column is null or empty, as `COALESCE(colonne, '') = ''` keeps them.
Json sans(const Json& lignes, const char* colonne) {
  // The column has to exist in each row: a constant JSON object cannot create a missing key when
  // it is subscripted. The rows kept stay in their incoming order, so callers may sort before
  // filtering.
  Json gardees = Json::array();
  for (const Json& ligne : lignes) {
    if (ligne[colonne].is_null() || ligne[colonne] == "") gardees.push_back(ligne);
  }
  return gardees;
}

// The carrier invoice lines whose `colonne` is one of `ids`, in the table's order, with what the worker reads of them.
Json lignesDeTransporteurParmi(const Compagnie& c, const char* colonne, const std::set<std::string>& ids) {
  Json lignes = Json::array();
  for (const Json& ligne : c.table("lignes_facture_transporteur")) {
    // The string test comes first because get would throw on a null column, and it leaves out
    // lines not tied to an id. The two columns kept are the same whichever column was used to
    // select.
    if (ligne[colonne].is_string() && ids.contains(ligne[colonne].get<std::string>()))
      lignes.push_back(colonnesDe(ligne, {"facture_id", "bon_livraison_id"}));
  }
  return lignes;
}

// The lines of the notes with a counter-fill, as the worker reads them for the withheld counter-fills.
Json lignesDesContrePleins(const Compagnie& c) {
  std::set<std::string> avecContrePlein;
  for (const Json& bon : c.table("bons_livraison")) {
    // A null quantity is passed over before the conversion, which would throw on it, and zero does
    // not count. Quantities of null, 0 and 40 therefore keep only the third note.
    if (bon["contre_plein_litres"].is_number() && bon["contre_plein_litres"].get<double>() > 0)
      avecContrePlein.insert(bon["id"].get<std::string>());
  }
  return lignesDeTransporteurParmi(c, "bon_livraison_id", avecContrePlein);
}

// The lines of the invoices neither checked nor disputed, as the worker reads them for the menu's count.
Json lignesDesFacturesAControler(const Compagnie& c) {
  std::set<std::string> aControler;
  for (const Json& facture : c.table("factures_transporteur")) {
    // Both dates must be unfilled for the invoice to stay; one of them is enough to take it out.
    // The ids gathered here then select the lines by invoice, where the function above selects
    // them by note.
    if (!socle::estRenseigne(facture["controlee_le"]) && !socle::estRenseigne(facture["desaccord_le"]))
      aControler.insert(facture["id"].get<std::string>());
  }
  return lignesDeTransporteurParmi(c, "facture_id", aControler);
}

// The choices a list opens with: the last three months, its tab of every row, nothing searched.
Json choixDeLaListe(std::string_view onglet) {
  // The tab is a parameter because the lists do not share one key: the notes open on "tous" and
  // the orders on "toutes". The other choices are the same for both, the null ones included.
  return {{"periode", socle::enJson(socle::periodeDesTroisDerniersMois(AUJOURDHUI))}, {"recherche", ""},
          {"onglet", onglet}, {"client", nullptr}, {"transporteur", nullptr}, {"produit", nullptr},
          {"destination", nullptr}, {"tri", "recent"}};
}

// Sorted before the projection, because `ordre` is not among the columns kept and could no longer
// serve afterwards.
Json produits(const Compagnie& c) { return colonnes(triees(c.table("produits"), {{"ordre"}}), {"id", "nom"}); }

// The payments of the received invoices, by day then entry, as the worker reads them.
Json paiementsRecus(const Compagnie& c) {
  Json paiements = Json::array();
  // Filtering after the sort keeps the sorted order, so the payments come out by day without a
  // second sort. Rows with no received invoice are dropped here.
  for (const Json& p : triees(c.table("paiements_factures"), {{"date_paiement"}, {"cree_le"}})) {
    if (!p["facture_recue_id"].is_null()) paiements.push_back(p);
  }
  return paiements;
}

// Only the keys of the returned object matter: each is the id of a sommier that shows a gap, while
// the size of the gap is ignored. The ids follow the object's own key order, not the order of
// sommiersVus.
Json enEcart(const LecturesMarketeur& l) {
  const Json ecarts = appel("ecartsSgp", argumentsDe("ecartsSgp", l));
  Json ids = Json::array();
  for (const auto& [sommier, ecart] : ecarts.items()) ids.push_back(sommier);
  return ids;
}

// The result is passed on by the equalisation reads and by donneesDesSituations. It is worked out
// again at each call, nothing being kept between two of them.
Json structuresEffectives(const Compagnie& c) {
  return appel("structuresEffectives", Json::array({c.table("structures_prix"), c.table("structures_prix_abonne")}));
}

// The numbered notes as the situations read them: each with its sommier's code, the state of its client
// invoice and its buying price.
Json bonsDeSituation(const LecturesMarketeur& l) {
  // Index from a sommier's id to its code, built once so that the loop over the notes does not
  // scan the table for each of them.
  std::map<std::string, std::string> codes;
  for (const Json& s : l.compagnie.table("sommiers")) codes[s["id"].get<std::string>()] = s["code"].get<std::string>();
  const Json factureDuBon = appel("facturesDesBons", argumentsDe("facturesDesBons", l));
  std::set<std::string> factures;
  // Being a key of the returned object is what marks a note as invoiced, so the set keeps the keys
  // and drops the invoice found under each.
  for (const auto& [bon, facture] : factureDuBon.items()) factures.insert(bon);
  const Json numerotes = appel("estNumerote", Json::array({l.bonsVus}));
  Json situation = Json::array();
  // `numerotes` holds one answer per row of bonsVus, at the same position. The loop therefore runs
  // on the index, and skipping a note must not shift it: if only note 1 of 0, 1, 2 is unnumbered,
  // the result holds notes 0 and 2.
  for (std::size_t i = 0; i < l.bonsVus.size(); ++i) {
    if (!numerotes[i].get<bool>()) continue;
    Json bon = colonnesDe(l.bonsVus[i], COLONNES_DE_LA_SITUATION);
    // These columns are set on top of the shared column list. sommier_id has to be in place before
    // the next line, which reads it from the new row to find the code.
    for (const char* cle : {"client_nom", "tarif_destination", "perequation", "regime_id", "sommier_id"}) bon[cle] = l.bonsVus[i][cle];
    // Null is tested before the lookup because get would throw on it. A note without a sommier and
    // a note whose sommier is not in the table both end at codes.end(), and both get a null code
    // below.
    const auto code = bon["sommier_id"].is_null() ? codes.end() : codes.find(bon["sommier_id"].get<std::string>());
    bon["sommier_code"] = code == codes.end() ? Json() : Json(code->second);
    // The state has two values only: a note is "facture" as soon as it is among the keys gathered
    // above, and "a_facturer" otherwise.
    bon["reglement"] = factures.contains(bon["id"].get<std::string>()) ? "facture" : "a_facturer";
    // The same fixed buying price goes on each note; it is not looked up in the sommiers or in the
    // price tables.
    bon["prixDAchat"] = 900000;
    situation.push_back(std::move(bon));
  }
  return situation;
}

// Second stage of the lookup by name, reached when argumentsDe has no branch of its own for the
// read. Arguments are positional, so the order inside each array is the order the called read
// receives them in: adding or moving an element changes what all the later ones mean. Branches
// that need another read go back through argumentsDe, so they may name a read from either stage.
Json argumentsDesListes(std::string_view lecture, const LecturesMarketeur& l) {
  const Compagnie& c = l.compagnie;
  const Json& bons = c.table("bons_livraison");
  // Works on the notes in the order of bonsVus, cut down to the list's columns.
  // textesDeRechercheDesBons and pageDeLaListeDesBons take the same projection, so their rows line
  // up with these.
  if (lecture == "listeDesBons")
    return Json::array({colonnes(l.bonsVus, COLONNES_DE_LA_LISTE), Json::array(), produits(c), choixDeLaListe("tous"), AUJOURDHUI});
  if (lecture == "textesDeRechercheDesBons") return Json::array({colonnes(l.bonsVus, COLONNES_DE_LA_LISTE)});
  if (lecture == "pageDeLaListeDesBons") {
    // The second page of the list kept for its choices.
    Json vus = colonnes(l.bonsVus, COLONNES_DE_LA_LISTE);
    // The list is produced first, from a copy of `vus`, and only then are both moved into the
    // final array. Moving `vus` any earlier would leave the first call with an emptied value.
    Json liste = appel("listeDesBons", Json::array({vus, Json::array(), produits(c), choixDeLaListe("tous"), AUJOURDHUI}));
    return Json::array(
        {std::move(liste), std::move(vus), produits(c), Json::array(), Json::array({l.reglages}), AUJOURDHUI, 2});
  }
  if (lecture == "facturesNiControleesNiPayees") {
    // Keeps the payments tied to a carrier invoice. Cancelled ones are not filtered out: annule_le
    // travels with them, so the state of each payment remains readable on the other side.
    Json paiements = Json::array();
    for (const Json& p : c.table("paiements_factures")) {
      if (!p["facture_transporteur_id"].is_null()) paiements.push_back(colonnesDe(p, {"facture_transporteur_id", "annule_le"}));
    }
    return Json::array({colonnes(c.table("factures_transporteur"), {"id", "controlee_le"}), std::move(paiements)});
  }
  if (lecture == "aTraiterDesBons") {
    // Only the nature of each alert is passed on. The invoices neither checked nor paid come last,
    // as the result of their own read, run here from its own arguments.
    Json alertes = Json::array();
    for (const Json& a : l.alertes) alertes.push_back(colonnesDe(a, {"nature"}));
    return Json::array({colonnes(l.commandesVues, {"id", "numero", "etat"}), colonnes(l.bonsVus, COLONNES_DE_LA_LISTE),
                        std::move(alertes), appel("facturesNiControleesNiPayees", argumentsDe("facturesNiControleesNiPayees", l))});
  }
  if (lecture == "remarqueSurLeSommier") {
    // The first order served from sommiers: the sommiers its next note may draw on, the notes drawn from them.
    for (const Json& commande : l.commandesVues) {
      // An order's "bons" are ranks into bonsVus, put there by the constructor, not note ids. The
      // set starts empty for each order, and notes without a sommier add nothing to it.
      std::set<std::string, std::less<>> sesSommiers;
      for (const Json& rang : commande["bons"]) {
        const Json& sommier = l.bonsVus[rang.get<std::size_t>()]["sommier_id"];
        if (sommier.is_string()) sesSommiers.insert(sommier.get<std::string>());
      }
      // An order whose notes draw on no sommier cannot serve as the example, so the search goes on
      // to the next. The first one that passes this test ends the function.
      if (sesSommiers.empty()) continue;
      // Gathers the notes of these sommiers whichever order they belong to, not just this order's
      // own. If the order has ranks 3 and 7, both drawn from one sommier, each other note drawn
      // from that sommier is taken too. This local list hides the raw table of the same name.
      Json bons = Json::array();
      for (const Json& bon : l.bonsVus) {
        if (bon["sommier_id"].is_string() && sesSommiers.contains(bon["sommier_id"].get<std::string>())) bons.push_back(bon);
      }
      // Called before `bons` is moved into the result below, because the choice of sommiers needs
      // the full list as well.
      Json offerts = appel("sommiersAuChoix", Json::array({l.sommiersVus, commande["produit_id"], commande["id"], bons}));
      Json laCommande = {{"id", commande["id"]}, {"recu_le_client", commande["recu_le_client"]}};
      return Json::array({std::move(offerts), std::move(bons), std::move(laCommande), AUJOURDHUI});
    }
    // Reached only when no order has a note drawn from a sommier, which means the company's data
    // offers no example for this read. Failing here is clearer than sending empty arguments.
    throw std::runtime_error("aucun bon de commande servi depuis un sommier");
  }
  if (lecture == "choixDeLaCommande") return Json::array({l.commandesVues, l.sommiersVus, enEcart(l)});
  if (lecture == "bonsDesCommandes") {
    // The two extra columns are copied by position, which relies on the projection giving one row
    // per note in the order of bonsVus. Filtering the notes before this loop would attach an order
    // to the wrong note.
    Json bonsDesCommandes = colonnes(l.bonsVus, COLONNES_DE_LA_LISTE);
    for (std::size_t i = 0; i < bonsDesCommandes.size(); ++i) {
      bonsDesCommandes[i]["bon_commande_id"] = l.bonsVus[i]["bon_commande_id"];
      bonsDesCommandes[i]["sommier_id"] = l.bonsVus[i]["sommier_id"];
    }
    return Json::array({std::move(bonsDesCommandes)});
  }
  // A chain of two reads: bonsDesCommandes runs first, and its result becomes the second argument
  // beside the orders themselves.
  if (lecture == "commandesDeLaListe") {
    return Json::array({colonnes(c.table("bons_commande"), COLONNES_DES_COMMANDES),
                        appel("bonsDesCommandes", argumentsDe("bonsDesCommandes", l))});
  }
  if (lecture == "listeDesCommandesDesRangees") {
    // argumentsDe returns an array with a single element here, and [0] takes out the notes
    // themselves. The read thus receives both the raw notes and what bonsDesCommandes makes of
    // them, built from the same projection.
    Json notes = argumentsDe("bonsDesCommandes", l)[0];
    return Json::array({appel("commandesDeLaListe", argumentsDe("commandesDeLaListe", l)),
                        appel("bonsDesCommandes", argumentsDe("bonsDesCommandes", l)), std::move(notes),
                        colonnes(c.table("clients"), {"id", "nom", "genre"}),
                        colonnes(c.table("stations_client"), {"id", "client_id", "nom"}),
                        colonnes(c.table("transporteurs"), {"id", "nom"}), colonnes(c.table("destinations"), {"id", "nom"}),
                        produits(c), l.sommiersVus, l.derniereSituation, Json::array({l.reglages}),
                        choixDeLaListe("toutes"), AUJOURDHUI});
  }
  if (lecture == "vueDesSommiersDuTravailleur") {
    // The sort keys must stay those the constructor uses to choose derniereSituation. The
    // situation passed below as situations[0] and the lines in l.derniereSituation then belong to
    // the same statement.
    const Json situations = triees(c.table("situations_sgp"), {{"date_situation", false}, {"cree_le", false}});
    Json quiPuisent = Json::array();
    // The projection returns a fresh array that lives until the loop ends, so its rows can be
    // moved out instead of copied. Notes that draw on no sommier are left out.
    for (Json& bon : colonnes(bons, {"id", "sommier_id", "numero", "annee", "date_bon", "quantite_litres", "annule_le"}))
      if (!bon["sommier_id"].is_null()) quiPuisent.push_back(std::move(bon));
    // The latest situation travels as an array of one row, or of none when the table is empty, so
    // the argument keeps the same shape in both cases.
    return Json::array({l.sommiersVus, std::move(quiPuisent), Json::array({l.reglages}),
                        situations.empty() ? Json::array() : Json::array({situations[0]}), l.derniereSituation,
                        triees(c.table("produits"), {{"ordre"}}), AUJOURDHUI});
  }
  if (lecture == "chargesDuResultat") {
    // Of the notes, those that may count a commission and those a charge attaches to, as the page reads them.
    const Json charges = triees(c.table("charges"), {{"date_charge", false}, {"cree_le", false}});
    // Ids of the notes that at least one charge points to. Charges without a note are skipped, and
    // a note with several charges counts once.
    std::set<std::string, std::less<>> rattaches;
    for (const Json& charge : charges)
      if (charge["bon_livraison_id"].is_string()) rattaches.insert(charge["bon_livraison_id"].get<std::string>());
    Json bons = Json::array();
    for (const Json& bon : l.bonsVus) {
      // Either reason is enough. A signed note with an apporteur is kept; a note without one is
      // kept only if a charge points to it; a note with an apporteur but no signature and no
      // charge is dropped. Cancelled notes are not removed here, they keep their annule_le.
      if ((!bon["apporteur_id"].is_null() && !bon["livre_signe_le"].is_null()) ||
          rattaches.contains(bon["id"].get<std::string>()))
        bons.push_back(colonnesDe(bon, {"id", "date_bon", "apporteur_id", "apporteur_par_litre", "quantite_litres",
                                        "livre_signe_le", "annule_le"}));
    }
    return Json::array({std::move(bons), c.table("apporteurs"), l.facturesRecues, charges});
  }
  if (lecture == "ecranDesCharges" || lecture == "listeDesCharges") {
    // The charges and the products are common to both reads, so they are prepared once before the
    // two part. The screen takes them without choices; the list adds its notes, filter, search and
    // period.
    const Json charges = appel("chargesDuResultat", argumentsDe("chargesDuResultat", l));
    const Json produits = colonnes(triees(c.table("produits"), {{"ordre"}}), {"id", "nom", "litres_par_tonne"});
    if (lecture == "ecranDesCharges") return Json::array({charges, l.sommiersVus, produits, AUJOURDHUI});
    const Json choix = {{"filtre", "toutes"},
                        {"recherche", ""},
                        {"periode", socle::enJson(socle::periodeDesTroisDerniersMois(AUJOURDHUI))}};
    return Json::array({charges, l.bonsVus, l.sommiersVus, produits, choix, 1});
  }
  if (lecture == "listeDesFacturesRecues") {
    Json factures = Json::array();
    // pourLEcheance receives l.facturesRecues unchanged, so its answer number i concerns invoice
    // number i. The remainder is joined on that position, not on an id, and reordering either side
    // would mix up the amounts.
    const Json echeances = appel("pourLEcheance", argumentsDe("pourLEcheance", l));
    for (std::size_t i = 0; i < l.facturesRecues.size(); ++i) {
      Json f = l.facturesRecues[i];
      f["reste"] = echeances[i]["reste"];
      factures.push_back(std::move(f));
    }
    // The choices leave the list as wide as it gets: the tab "toutes", the whole period rather
    // than the last three months, and no issuer or search. The reminder delay follows the
    // company's settings.
    return Json::array({std::move(factures),
                        {{"jour", AUJOURDHUI}, {"rappelJours", l.reglages["rappel_echeance_jours"]}, {"onglet", "toutes"},
                         {"emetteur", nullptr}, {"periode", socle::enJson(socle::TOUTE_LA_PERIODE)}, {"groupement", nullptr},
                         {"recherche", ""}}});
  }
  if (lecture == "situationsDesClients") {
    // This read takes one object with named fields rather than a series of arguments. The inner
    // braces form that object and the outer ones make it the only element of the array; losing one
    // level would turn the fields into separate arguments.
    return Json::array({{{"clients", colonnes(c.table("clients"), {"id"})},
                         {"bons", colonnes(l.bonsVus, COLONNES_DE_LA_SITUATION)},
                         {"factures", l.facturesClients},
                         {"lignes", colonnes(c.table("lignes_facture_client"), {"facture_id", "bon_livraison_id"})},
                         {"reglements", l.reglementsClients},
                         {"contrePleins", l.contrePleins},
                         {"prefixe", l.reglages["prefixe_bons"]},
                         {"aujourdhui", AUJOURDHUI}}});
  }
  if (lecture == "bonsChiffresDeSituation") return Json::array({bonsDeSituation(l)});
  if (lecture == "bonsDeLaPerequation") return Json::array({l.bonsVus, structuresEffectives(c)});
  if (lecture == "soldeDeLaPerequation") {
    return Json::array({l.bonsVus, structuresEffectives(c), c.table("paiements_perequation"), AUJOURDHUI});
  }
  if (lecture == "prevusDeLaPerequation") {
    return Json::array({c.table("bons_commande"), l.bonsVus, c.table("stations_client"), colonnes(c.table("clients"), {"id", "nom"}),
                        structuresEffectives(c),
                        appel("destinationsEffectives", Json::array({c.table("destinations"), c.table("destinations_abonne")})),
                        Json::array({l.reglages}), AUJOURDHUI});
  }
  // Works on the result of bonsDeLaPerequation, not on the notes themselves, so that read is run
  // first with its own arguments.
  if (lecture == "livreDeLaPerequation") {
    return Json::array({appel("bonsDeLaPerequation", argumentsDe("bonsDeLaPerequation", l)), c.table("paiements_perequation"),
                        socle::enJson(socle::TOUTE_LA_PERIODE), AUJOURDHUI});
  }
  // Combines two computed reads: the delivered notes come first and the forecasts last, each
  // produced here from its own arguments.
  if (lecture == "livraisonsDeLaPerequation") {
    return Json::array({appel("bonsDeLaPerequation", argumentsDe("bonsDeLaPerequation", l)), produits(c),
                        {{"periode", socle::enJson(socle::periodeDesTroisDerniersMois(AUJOURDHUI))}, {"zone", "toutes"},
                         {"recherche", ""}, {"tri", "recent"}},
                        1, appel("prevusDeLaPerequation", argumentsDe("prevusDeLaPerequation", l))});
  }
  if (lecture == "choixDeLaSimulation") {
    return Json::array({colonnes(l.bonsVus, COLONNES_DE_LA_LISTE), c.table("stations_client"),
                        colonnes(c.table("clients"), {"id", "nom"}),
                        appel("destinationsEffectives", Json::array({c.table("destinations"), c.table("destinations_abonne")})),
                        colonnes(c.table("depots"), {"id", "nom"})});
  }
  if (lecture == "situationDeLaPeriode" || lecture == "resultatParMois") {
    // Both reads start from the same priced notes and the same charges, obtained once before the
    // branches part.
    const Json chiffres = appel("bonsChiffresDeSituation", argumentsDe("bonsChiffresDeSituation", l));
    const Json charges = appel("chargesDuResultat", argumentsDe("chargesDuResultat", l));
    if (lecture == "resultatParMois") {
      // Only three fields of each note are kept, and date_bon is renamed "jour" on the way. The
      // charges keep annule_le in this branch and are passed unfiltered.
      Json duResultat = Json::array();
      for (const Json& b : chiffres) {
        duResultat.push_back({{"jour", b["date_bon"]}, {"numero", b["numero"]}, {"operation", b["operation"]}});
      }
      return Json::array({std::move(duResultat), colonnes(charges, {"montant", "moisDeLaCharge", "annule_le"}), Json::array()});
    }
    // Here cancelled charges are removed before the call, and the rows left carry no annule_le.
    // resultatParMois does the opposite, so the two inputs are not interchangeable.
    Json parMois = Json::array();
    for (const Json& charge : charges) {
      if (charge["annule_le"].is_null()) parMois.push_back({{"mois", charge["moisDeLaCharge"]}, {"montant", charge["montant"]}});
    }
    return Json::array({chiffres, std::move(parMois), socle::enJson(socle::TOUTE_LA_PERIODE), Json::array(), AUJOURDHUI});
  }
  if (lecture == "ecranDesApporteurs") {
    // Stations and notes without an apporteur are removed first, then cut down to their columns.
    // The notes come from the raw table, in table order and without numeroComplet, which is why
    // prefixe, annee and numero are sent separately.
    Json stations = Json::array(), siens = Json::array();
    for (const Json& s : c.table("stations_client")) {
      if (!s["apporteur_id"].is_null()) stations.push_back(s);
    }
    for (const Json& b : bons) {
      if (!b["apporteur_id"].is_null()) siens.push_back(b);
    }
    return Json::array({c.table("apporteurs"),
                        colonnes(stations, {"id", "client_id", "nom", "destination_id", "apporteur_id", "apporteur_par_litre", "actif"}),
                        triees(c.table("paiements_apporteur"), {{"date_paiement"}, {"cree_le"}}),
                        colonnes(c.table("clients"), {"id", "nom", "genre"}), colonnes(c.table("destinations"), {"id", "nom"}),
                        produits(c),
                        colonnes(siens, {"id", "prefixe", "annee", "numero", "date_bon", "client_nom", "station_nom", "produit_id",
                                         "quantite_litres", "apporteur_id", "apporteur_par_litre", "livre_signe_le", "annule_le"}),
                        Json::array({l.reglages}), AUJOURDHUI});
  }
  if (lecture == "ficheDeLApporteur") {
    // The card of the person with the most notes, over that person's rows as the worker reads them.
    std::map<std::string, int> nombres;
    // Counts the notes per person; operator[] starts a new person at 0, so the first note brings
    // the count to 1. Cancelled notes count too, as nothing here looks at annule_le.
    for (const Json& b : bons) {
      if (!b["apporteur_id"].is_null()) ++nombres[b["apporteur_id"].get<std::string>()];
    }
    // max_element returns the first of several equal maxima, and the map is sorted by id, so the
    // choice is stable from one run to the next. With counts A:3, B:5, C:5 the card is B's.
    const std::string personne =
        std::max_element(nombres.begin(), nombres.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    // Keeps the rows of the chosen person from any table that has an apporteur_id; a null column
    // never equals the id, so it drops out. Inside the lambda `l` is a row and hides the reads
    // object of the same name.
    const auto siennes = [&](const Json& toutes) {
      Json lignes = Json::array();
      for (const Json& l : toutes) {
        if (l["apporteur_id"] == personne) lignes.push_back(l);
      }
      return lignes;
    };
    Json elle = Json::array();
    for (const Json& a : c.table("apporteurs")) {
      if (a["id"] == personne) elle.push_back(a);
    }
    return Json::array({std::move(elle), siennes(c.table("stations_client")),
                        siennes(triees(c.table("paiements_apporteur"), {{"date_paiement"}, {"cree_le"}})),
                        colonnes(c.table("clients"), {"id", "nom", "genre"}),
                        appel("destinationsEffectives", Json::array({c.table("destinations"), c.table("destinations_abonne")})),
                        colonnes(siennes(bons), {"id", "prefixe", "annee", "numero", "date_bon", "client_nom", "station_nom",
                                                 "produit_id", "quantite_litres", "apporteur_id", "apporteur_par_litre",
                                                 "livre_signe_le", "annule_le"}),
                        Json::array({l.reglages}), personne, "", AUJOURDHUI});
  }
  if (lecture == "releveDuMois") {
    // The bounds of the month are written as literals, so they do not follow AUJOURDHUI when that
    // constant changes. The notes and the payments are sent whole, not limited to the month.
    return Json::array({colonnes(c.table("apporteurs"), {"id", "nom"}),
                        colonnes(l.bonsVus, {"id", "date_bon", "quantite_litres", "apporteur_id", "apporteur_par_litre",
                                             "livre_signe_le", "annule_le"}),
                        "2026-10-01", "2026-10-31", c.table("paiements_apporteur")});
  }
  // Last stop of both stages for the marketeur reads: a misspelt or unsupported name fails here
  // instead of reaching the bridge with wrong arguments.
  throw std::invalid_argument("lecture inconnue : " + std::string(lecture));
}

// The reads of the company of that size, made once per process and size.
template <class Lectures>
const Lectures& uneFoisParTaille(int diviseur) {
  // The statics belong to each instantiation, so the marketeur reads and the transport reads have
  // separate locks and maps. The lock is held during construction: a second thread asking for any
  // size waits, then reuses what was built. The mutex is not recursive, so a Lectures constructor
  // must not ask for its own kind again through this function.
  static std::mutex garde;
  static std::map<int, std::unique_ptr<Lectures>> faites;
  const std::lock_guard verrou(garde);
  // The subscript creates an empty slot the first time a size is asked for. If the constructor
  // throws, the slot stays null and the next call tries again. Once built, the object is neither
  // moved nor replaced, so the returned reference remains valid as other sizes are added.
  auto& faite = faites[diviseur];
  if (!faite) faite = std::make_unique<Lectures>(compagnie(diviseur));
  return *faite;
}

}  // namespace

// First stage of the lookup by name, which also serves the constructor while the object is still
// incomplete. A branch may therefore only read fields filled before the constructor calls it:
// "bonsVus" needs just the settings, "sommiersVus" also needs the notes, and "alertesMarketeur"
// needs nearly everything. Adding a field to a branch means checking that order again.
Json argumentsDe(std::string_view lecture, const LecturesMarketeur& l) {
  const Compagnie& c = l.compagnie;
  const Json& bons = c.table("bons_livraison");
  if (lecture == "bonsVus") {
    return Json::array({colonnes(bons, {"prefixe", "annee", "numero"}), {{"prefixe_bons", l.reglages["prefixe_bons"]}}});
  }
  // Takes l.bonsVus, so the notes must already be in their final form when this runs. The sommiers
  // are sorted by code beforehand.
  if (lecture == "sommiersVus") {
    return Json::array({triees(c.table("sommiers"), {{"code"}}), colonnes(c.table("receptions"), {"id", "bateau", "arrivee_le"}),
                        l.bonsVus, colonnes(c.table("corrections_sommier"), {"sommier_id", "litres"})});
  }
  if (lecture == "commandesAServirEnLignes") {
    return Json::array({c.table("bons_commande"), colonnes(l.bonsVus, {"bon_commande_id", "quantite_litres", "annule_le"})});
  }
  // Keeps only the notes that appear on at least one client invoice line. The set removes
  // duplicates, so a note found on two lines is sent once, and the notes stay in the order of
  // bonsVus.
  if (lecture == "facturesDuClientEntree") {
    const Json lignes = colonnes(c.table("lignes_facture_client"), {"facture_id", "bon_livraison_id"});
    std::set<std::string> facturees;
    for (const Json& ligne : lignes) facturees.insert(ligne["bon_livraison_id"].get<std::string>());
    Json sesBons = Json::array();
    for (const Json& bon : l.bonsVus) {
      if (facturees.contains(bon["id"].get<std::string>())) sesBons.push_back(bon);
    }
    return Json::array({l.facturesClients, lignes, sesBons, l.reglages["prefixe_bons"]});
  }
  if (lecture == "facturesDesBons") {
    return Json::array({colonnes(c.table("lignes_facture_client"), {"facture_id", "bon_livraison_id"}), l.facturesClients});
  }
  if (lecture == "creditsDuJour") {
    // As the worker reads them: every note as the lists keep them, given once (null for the withheld ones).
    return Json::array({colonnes(c.table("clients"), {"id", "nom", "genre"}), l.facturesClients,
                        colonnes(c.table("lignes_facture_client"), {"facture_id", "bon_livraison_id"}), l.bonsVus,
                        Json::array({l.reglages}), l.reglementsClients, nullptr,
                        lignesDesContrePleins(c),
                        colonnes(c.table("factures_transporteur"), {"id", "controlee_le"}), AUJOURDHUI});
  }
  // Built from the raw tables alone, so it depends on no computed field. The carrier lines are all
  // sent here, unlike the reads that go through lignesDesContrePleins and send only those of notes
  // with a counter-fill.
  if (lecture == "contrePleinsRetenus") {
    return Json::array({colonnes(bons, {"id", "client_id", "numero", "prix_vente", "contre_plein_litres",
                                        "contre_plein_regle_sur_place", "annule_le"}),
                        colonnes(c.table("lignes_facture_transporteur"), {"facture_id", "bon_livraison_id"}),
                        colonnes(c.table("factures_transporteur"), {"id", "controlee_le"})});
  }
  if (lecture == "clientsVus") {
    // Both fuels are priced for the same day number, one less than the number of days: a count of
    // 400 gives day 399. Taking it once keeps the two prices on the same day.
    const int hier = ecrire::nombreDeJours() - 1;
    // One object with named fields, as for situationsDesClients. It reads the invoices, payments,
    // sommiers and withheld counter-fills computed earlier, which is why the constructor calls it
    // only after those are set.
    return Json::array({{
        {"clients", colonnes(c.table("clients"), {"id", "nom", "genre"})},
        {"stations", colonnes(c.table("stations_client"),
                              {"id", "client_id", "nom", "actif", "cree_le", "remise_essence", "remise_gasoil"})},
        {"bons", colonnes(l.bonsVus, COLONNES_DE_LA_SITUATION)},
        {"factures", l.facturesEntree},
        {"reglements", l.reglementsClients},
        {"commandes", colonnes(c.table("bons_commande"), COLONNES_DES_COMMANDES)},
        {"sommiers", l.sommiersVus},
        {"contrePleins", l.contrePleins},
        {"reseau",
         {{"essence", ecrire::prixDuReseau(ecrire::ESSENCE, hier)}, {"gasoil", ecrire::prixDuReseau(ecrire::GASOIL, hier)}}},
        {"aujourdhui", AUJOURDHUI}}});
  }
  if (lecture == "clientsAFacturer") {
    return Json::array({colonnes(c.table("clients"), {"id", "nom"}), colonnes(l.bonsVus, COLONNES_DE_LA_LISTE_DES_CLIENTS),
                        colonnes(l.facturesClients, {"id", "annule_le"}),
                        colonnes(c.table("lignes_facture_client"), {"facture_id", "bon_livraison_id"}),
                        colonnes(c.table("bons_commande"), {"id", "numero"})});
  }
  // Needs l.alertes, the last field the constructor fills, so it can only be asked of a finished
  // object. Two of its arguments are themselves results, the situations' data and the charges.
  if (lecture == "ecranDesSituations") {
    return Json::array({appel("donneesDesSituations", argumentsDe("donneesDesSituations", l)), l.bonsVus,
                        appel("chargesDuResultat", argumentsDe("chargesDuResultat", l)), l.sommiersVus, l.alertes,
                        Json::array({l.reglages}), c.table("paiements_perequation"), l.reglementsClients,
                        {{"periode", socle::enJson(socle::TOUTE_LA_PERIODE)}, {"page", 1}}, AUJOURDHUI, 10});
  }
  if (lecture == "donneesDesSituations") {
    // The accounts' rows as reglementsVus reads them, the notes whole (the worker's hold their sommier).
    Json arguments = argumentsDe("reglementsVus", l);
    // Replaced before the insertion below, because inserting at the front moves every element by
    // one. Element 1 is still the notes at this point; afterwards it would be the clients. The
    // final array begins with the price structures, the clients, then the whole notes.
    arguments[1] = l.bonsVus;
    arguments.insert(arguments.begin(), structuresEffectives(c));
    return arguments;
  }
  if (lecture == "clientsDeLaListe" || lecture == "ficheDuClient" || lecture == "ficheDeLaFactureClient") {
    const int hier = ecrire::nombreDeJours() - 1;
    const Json reseau = {{"essence", ecrire::prixDuReseau(ecrire::ESSENCE, hier)},
                         {"gasoil", ecrire::prixDuReseau(ecrire::GASOIL, hier)}};
    // These four projections are shared by the three reads of this branch. The list sends them
    // whole, while the cards below narrow the notes and the invoice lines to one client.
    const Json retenus = colonnes(bons, {"id", "client_id", "numero", "prix_vente", "contre_plein_litres",
                                         "contre_plein_regle_sur_place", "annule_le"});
    const Json lignes = colonnes(c.table("lignes_facture_client"), {"facture_id", "bon_livraison_id"});
    const Json transport = lignesDesContrePleins(c);
    const Json controlees = colonnes(c.table("factures_transporteur"), {"id", "controlee_le"});
    if (lecture == "clientsDeLaListe") {
      // Names of the destinations by id, given to the list in place of the destination rows.
      Json noms = Json::object();
      for (const Json& d : c.table("destinations")) noms[d["id"].get<std::string>()] = d["nom"];
      return Json::array({c.table("clients"), c.table("stations_client"), colonnes(l.bonsVus, COLONNES_DE_LA_LISTE_DES_CLIENTS),
                          l.facturesClients, lignes, Json::array({l.reglages}), l.reglementsClients, c.table("bons_commande"),
                          l.sommiersVus, retenus, transport, controlees, reseau, std::move(noms), AUJOURDHUI});
    }
    // The card of the first client, over its own rows as the worker reads them.
    const Json& client = c.table("clients").at(0)["id"];
    // Works on any rows that have a client_id and keeps their order. That second point matters for
    // the invoices: they come in sorted, so the first one kept is still the most recent.
    const auto sesLignes = [&](const Json& toutes) {
      Json siennes = Json::array();
      for (const Json& ligne : toutes) {
        if (ligne["client_id"] == client) siennes.push_back(ligne);
      }
      return siennes;
    };
    const Json factures = sesLignes(l.facturesClients);
    // The invoice lines are projected without a client, so they are matched in two steps: the ids
    // of the client's invoices first, then the lines that carry one of those ids.
    std::set<std::string> sesFactures;
    for (const Json& f : factures) sesFactures.insert(f["id"].get<std::string>());
    Json sesLignesDeFacture = Json::array();
    for (const Json& ligne : lignes) {
      if (sesFactures.count(ligne["facture_id"].get<std::string>())) sesLignesDeFacture.push_back(ligne);
    }
    // The invoice is taken from the front of the sorted list, and at(0) throws if the client has
    // none. The client's other invoices and payments go along with it, not just those of this
    // invoice.
    if (lecture == "ficheDeLaFactureClient") {
      // Its most recent invoice, over its client's rows as the worker reads them.
      return Json::array({factures.at(0)["id"], factures, std::move(sesLignesDeFacture), sesLignes(l.bonsVus),
                          Json::array({l.reglages}), sesLignes(l.reglementsClients), sesLignes(retenus), transport,
                          controlees, produits(c), AUJOURDHUI});
    }
    // The clients go in whole and the chosen id is passed near the end, whereas stations, notes,
    // invoices, payments and orders are limited to that client. Sommiers, carrier lines and
    // carrier invoices are not limited.
    return Json::array({c.table("clients"), sesLignes(c.table("stations_client")), sesLignes(l.bonsVus), factures,
                        std::move(sesLignesDeFacture), Json::array({l.reglages}), sesLignes(l.reglementsClients),
                        sesLignes(c.table("bons_commande")), l.sommiersVus, sesLignes(retenus), transport, controlees,
                        colonnes(c.table("apporteurs"), {"id", "nom"}), colonnes(c.table("transporteurs"), {"id", "nom"}),
                        referentielDeLaListe(c, reseau), client, AUJOURDHUI});
  }
  // donneesDesSituations reuses this array and replaces element 1, so the notes must stay in
  // second place. Moving them would make that read overwrite another argument.
  if (lecture == "reglementsVus") {
    return Json::array({c.table("clients"), colonnes(l.bonsVus, COLONNES_DE_LA_LISTE_DES_CLIENTS), l.facturesClients,
                        colonnes(c.table("lignes_facture_client"), {"facture_id", "bon_livraison_id"}),
                        Json::array({l.reglages}), l.reglementsClients, c.table("bons_commande"),
                        colonnes(bons, {"id", "client_id", "numero", "prix_vente", "contre_plein_litres",
                                        "contre_plein_regle_sur_place", "annule_le"}),
                        lignesDesContrePleins(c),
                        colonnes(c.table("factures_transporteur"), {"id", "controlee_le"}), AUJOURDHUI});
  }
  if (lecture == "ecranDesReglements") {
    // The accounts are computed first, then shown with the opening choices: three months, every
    // row, no client, grouped by client. The period comes from the bridge here, where
    // choixDeLaListe calls the C++ function directly.
    const Json vus = appel("reglementsVus", argumentsDe("reglementsVus", l));
    const Json troisMois = appel("periodeDesTroisDerniersMois", Json::array({AUJOURDHUI}));
    return Json::array({vus, {{"periode", troisMois}, {"filtre", "toutes"}, {"client", nullptr}, {"groupe", "client"}}, 1});
  }
  if (lecture == "listeDesClients") {
    const int hier = ecrire::nombreDeJours() - 1;
    const Json reseau = {{"essence", ecrire::prixDuReseau(ecrire::ESSENCE, hier)},
                         {"gasoil", ecrire::prixDuReseau(ecrire::GASOIL, hier)}};
    // The filter is applied to the rows clientsDeLaListe returns, so that read runs first, over
    // all the clients. The search word is fixed, which gives the same work at each call.
    const Json vus = appel("clientsDeLaListe", argumentsDe("clientsDeLaListe", l));
    return Json::array({vus, {{"recherche", "kal"}, {"type", "tous"}, {"station", nullptr}, {"destination", nullptr}},
                        referentielDeLaListe(c, reseau), AUJOURDHUI, 10});
  }
  // The files are sorted by creation before the projection. Sommiers and proformas are reduced to
  // what links them to a file, with the amount and creation date for the proformas.
  if (lecture == "dossiersEnAttente") {
    return Json::array({colonnes(triees(c.table("dossiers_reception"), {{"cree_le"}}),
                                 {"id", "produit_id", "demande_id", "validee_tonnes", "cree_le"}),
                        colonnes(c.table("sommiers"), {"dossier_id"}),
                        colonnes(c.table("proformas"), {"dossier_id", "demande_id", "montant", "cree_le"})});
  }
  // Received invoices and their payments go in as two separate lists from the tables, not as
  // l.facturesRecues, where the payments are already nested in each invoice.
  if (lecture == "ecranDAccueil") {
    return Json::array({Json::array({l.reglages}), produits(c), l.sommiersVus, l.derniereSituation,
                        appel("commandesAServirEnLignes", argumentsDe("commandesAServirEnLignes", l)),
                        colonnes(c.table("clients"), {"id", "nom"}), colonnes(c.table("transporteurs"), {"id"}),
                        colonnes(l.bonsVus, COLONNES_DE_LA_LISTE_DES_CLIENTS),
                        appel("destinationsEffectives", Json::array({c.table("destinations"), c.table("destinations_abonne")})),
                        c.table("factures_recues"), paiementsRecus(c),
                        appel("soldeDeLaPerequation", argumentsDe("soldeDeLaPerequation", l)), AUJOURDHUI});
  }
  if (lecture == "textesDeLaRecherche" || lecture == "rechercheDuMarketeur") {
    // Both reads share these arguments. textesDeLaRecherche receives them as they are; the search
    // receives the same ones, followed by the texts computed from them and the word to look for.
    // Any change to the list thus reaches both.
    Json arguments = Json::array({colonnes(l.bonsVus, COLONNES_DE_LA_RECHERCHE), colonnes(c.table("bons_commande"), {"id", "numero", "client_id", "quantite_litres"}),
                        colonnes(c.table("clients"), {"id", "nom"}),
                        colonnes(c.table("stations_client"), {"id", "client_id", "nom", "adresse"}), l.sommiersVus,
                        colonnes(c.table("transporteurs"), {"id", "nom", "actif"}),
                        colonnes(c.table("factures_clients"), {"id", "client_nom", "numero", "annee", "annule_le"}),
                        colonnes(c.table("factures_transporteur"), {"id", "numero", "transporteur_id"}),
                        colonnes(c.table("factures_recues"), {"id", "numero", "emetteur", "objet", "montant"}),
                        Json::array({l.reglages})});
    if (lecture == "textesDeLaRecherche") return arguments;
    // The inner call is evaluated before push_back changes the array, so it sees exactly the
    // arguments textesDeLaRecherche expects. The search word must be added after it.
    arguments.push_back(appel("textesDeLaRecherche", arguments));
    arguments.push_back("diallo");
    return arguments;
  }
  if (lecture == "ecartsSgp") return Json::array({l.derniereSituation, l.reglages});
  if (lecture == "pourLEcheance") return Json::array({l.facturesRecues});
  if (lecture == "alertesMarketeur") {
    // One answer per received invoice, in the same order, so the loop below joins the remainder by
    // position. The rows sent are cut to the columns listed, and their payments are not passed on.
    const Json echeances = appel("pourLEcheance", argumentsDe("pourLEcheance", l));
    Json aPayer = Json::array();
    for (std::size_t i = 0; i < l.facturesRecues.size(); ++i) {
      Json f = colonnesDe(l.facturesRecues[i], {"id", "emetteur", "numero", "montant", "datee_du", "delai_jours"});
      f["reste"] = echeances[i]["reste"];
      aPayer.push_back(std::move(f));
    }
    return Json::array({{{"aujourdhui", AUJOURDHUI},
                         {"seuils", l.reglages},
                         {"sommiers", l.sommiersVus},
                         {"situation", l.derniereSituation},
                         {"facturesRecues", aPayer},
                         {"bons", l.bonsVus},
                         {"credits", l.credits},
                         {"dossiersEnAttente", l.dossiersEnAttente},
                         {"impressionReglee", true}}});
  }
  // Only the states are sent, in the order of commandesVues. The list is wrapped once more because
  // it is a single argument, not a series of them.
  if (lecture == "commandesAServir") {
    Json etats = Json::array();
    for (const Json& commande : l.commandesVues) etats.push_back(commande["etat"]);
    return Json::array({std::move(etats)});
  }
  if (lecture == "bonsAFaireAvancer") {
    return Json::array({colonnes(bons, COLONNES_DU_MENU), AUJOURDHUI, l.reglages["retour_en_retard_jours"]});
  }
  // All the carrier invoices are sent with their two dates, but only the lines of those neither
  // checked nor disputed, which keeps the lines few when most invoices are settled.
  if (lecture == "facturesAControler") {
    return Json::array({colonnes(c.table("factures_transporteur"), {"id", "controlee_le", "desaccord_le"}),
                        lignesDesFacturesAControler(c),
                        colonnes(bons, COLONNES_DU_MENU)});
  }
  if (lecture == "facturesEnRetard") {
    return Json::array({l.facturesRecues, AUJOURDHUI, l.reglages["rappel_echeance_jours"]});
  }
  if (lecture == "sommiersEnAlerte") return Json::array({l.alertes});
  // Stations and notes are sent with only their destination and the column that tells whether the
  // row is active or cancelled; the names by id come separately.
  if (lecture == "destinationsFrequentes") {
    Json noms = Json::object();
    for (const Json& d : c.table("destinations")) noms[d["id"].get<std::string>()] = d["nom"];
    return Json::array({colonnes(c.table("stations_client"), {"destination_id", "actif"}),
                        colonnes(bons, {"destination_id", "annule_le"}), std::move(noms)});
  }
  // Names without a branch above go to the second stage, which throws if it does not know them
  // either.
  return argumentsDesListes(lecture, l);
}

// Fills the fields in the order they depend on one another, since each argumentsDe call on *this
// reads what is already set. A field used too early would still be null or empty and would be sent
// that way without any error at this level. Only the alerts need almost all the others, so they
// come last.
LecturesMarketeur::LecturesMarketeur(const Compagnie& c) : compagnie(c) {
  const Json& bons = c.table("bons_livraison");
  // The table's first row holds the settings, and at(0) throws if there is none. It comes first
  // because the very next read already needs prefixe_bons.
  reglages = c.table("reglages_marketeur").at(0);

  const Json vus = appel("bonsVus", argumentsDe("bonsVus", *this));
  // "ordre" gives the table ranks in display order, while "numerosComplets" follows the table
  // itself. The lambda therefore uses the rank it receives: if the order starts with 4, the first
  // note takes full number 4, not full number 0.
  bonsVus = dansLOrdre(bons, vus["ordre"], [&](Json& bon, std::size_t rang) {
    bon["numeroComplet"] = vus["numerosComplets"][rang];
  });
  sommiersVus = appel("sommiersVus", argumentsDe("sommiersVus", *this));
  // Called directly in C++, not through the bridge. The notes passed are a projection of bonsVus,
  // so the ranks it returns for each order point into bonsVus and not into the raw table.
  const marketeur::CommandesVues parCommande = marketeur::commandesVues(
      c.table("bons_commande"), colonnes(bonsVus, {"bon_commande_id", "quantite_litres", "annule_le"}));
  // The order is converted to JSON so that the same helper serves here too. `vues` follows the
  // table of orders, hence the lookup by rank.
  commandesVues = dansLOrdre(c.table("bons_commande"), Json(parCommande.ordre), [&](Json& commande, std::size_t rang) {
    const marketeur::CommandeVue& vue = parCommande.vues[rang];
    commande["etat"] = marketeur::cleDe(vue.etat);
    commande["reste"] = vue.reste;
    commande["enBons"] = vue.enBons;
    // Kept as ranks into bonsVus: remarqueSurLeSommier uses them to reach the notes of an order.
    // Reordering bonsVus after this line would make them point to other notes.
    commande["bons"] = vue.bons;
  });

  // The sort is relied on later: the invoice card takes the first row of the client's invoices as
  // the most recent.
  facturesClients = triees(c.table("factures_clients"), {{"datee_du", false}, {"numero", false}});
  reglementsClients = triees(c.table("reglements_clients"), {{"date_reglement", false}, {"cree_le", false}});
  // Needs both bonsVus and facturesClients, set just above. Its result is used by clientsVus,
  // called a few lines below.
  facturesEntree = appel("facturesDuClientEntree", argumentsDe("facturesDuClientEntree", *this));
  contrePleins = appel("contrePleinsRetenus", argumentsDe("contrePleinsRetenus", *this));

  // Only the credits of this result are kept, for the alerts. The read that produces them takes
  // most of the fields set so far.
  credits = appel("clientsVus", argumentsDe("clientsVus", *this))["credits"];
  dossiersEnAttente = appel("dossiersEnAttente", argumentsDe("dossiersEnAttente", *this));

  const Json situations = triees(c.table("situations_sgp"), {{"date_situation", false}, {"cree_le", false}});
  // Starts as an empty array, so a company without any situation still passes a list and not null.
  // In the loop the emptiness test comes first and spares reading situations[0] when there is no
  // row.
  derniereSituation = Json::array();
  for (const Json& ligne : c.table("lignes_situation_sgp")) {
    if (!situations.empty() && ligne["situation_id"] == situations[0]["id"]) derniereSituation.push_back(ligne);
  }

  std::map<std::string, Json> paiementsParFacture;
  for (const Json& p : triees(c.table("paiements_factures"), {{"date_paiement"}, {"cree_le"}})) {
    if (p["facture_recue_id"].is_null()) continue;
    // try_emplace creates an empty array only if the invoice has none yet and gives back its place
    // in both cases. Two payments for one invoice thus give [p1], then [p1, p2]. As the payments
    // arrive sorted by day, each list is in that order too.
    paiementsParFacture.try_emplace(p["facture_recue_id"].get<std::string>(), Json::array()).first->second.push_back(p);
  }
  // Reads that join pourLEcheance's answers by position depend on this order staying fixed once it
  // is set.
  facturesRecues = triees(c.table("factures_recues"), {{"datee_du"}});
  for (Json& f : facturesRecues) {
    const auto siens = paiementsParFacture.find(f["id"].get<std::string>());
    // An invoice without payments gets an empty array rather than null, so its "paiements" can be
    // walked like the others.
    f["paiements"] = siens == paiementsParFacture.end() ? Json::array() : siens->second;
  }
  // Comes last because it takes the notes, sommiers, credits, files, situation and received
  // invoices together. Anything assigned after this line would be missing from the alerts.
  alertes = appel("alertesMarketeur", argumentsDe("alertesMarketeur", *this));
}

const LecturesMarketeur& lecturesMarketeur(int diviseur) { return uneFoisParTaille<LecturesMarketeur>(diviseur); }

// Counterpart for the transport reads, with its own set of names and no second stage. The sorted
// invoices and the lines still in force are prepared before the name is looked at, because both
// voyagesVus and facturesVues use them.
Json argumentsDe(std::string_view lecture, const LecturesTransport& l) {
  const Compagnie& c = l.compagnie;
  const Json factures = triees(c.table("factures_transport"), {{"datee_du", false}, {"numero", false}});
  // Withdrawn lines are removed before the projection, since retiree_le is not one of the columns
  // kept and could not be tested afterwards.
  const Json lignes = colonnes(sans(c.table("lignes_facture_transport"), "retiree_le"), {"id", "facture_id", "voyage_id"});
  if (lecture == "voyagesVus") {
    // Takes the trucks from l.camions, so camionsVus must have run before this read. Only the id
    // and the plate are passed on for the marketeurs' side of the data to stay as it was computed.
    Json camions = Json::array();
    for (const Json& camion : l.camions) camions.push_back(colonnesDe(camion, {"id", "immatriculation"}));
    return Json::array({{{"aujourdhui", AUJOURDHUI},
                         {"reglages", l.reglages},
                         {"voyages", triees(c.table("voyages"), {{"date_bon", false}, {"numero_bon", false}})},
                         {"etapes", triees(c.table("etapes_voyage"), {{"rang"}})},
                         {"lignes", lignes},
                         {"factures", factures},
                         {"reglements", colonnes(sans(c.table("reglements_transport"), "annule_le"), {"facture_id", "montant"})},
                         {"stations", triees(c.table("stations_livrees"), {{"nom"}})},
                         {"destinations", c.table("destinations")},
                         {"camions", sans(triees(c.table("camions"), {{"immatriculation"}}), "transporteur_id")},
                         {"chauffeurs", sans(triees(c.table("chauffeurs"), {{"nom"}}), "transporteur_id")},
                         {"marketeurs", l.marketeurs}}});
  }
  if (lecture == "facturesVues") {
    // The payments go in whole here, sorted by day, whereas voyagesVus receives only those not
    // cancelled and only their invoice and amount. It also needs l.voyagesVus, the last field the
    // constructor sets.
    return Json::array({{{"factures", factures},
                         {"lignes", lignes},
                         {"reglements", triees(c.table("reglements_transport"), {{"date_reglement"}, {"cree_le"}})},
                         {"voyages", l.voyagesVus},
                         {"reglages", l.reglages},
                         {"marketeurs", l.marketeurs}}});
  }
  if (lecture == "camionsVus") {
    return Json::array({sans(triees(c.table("camions"), {{"immatriculation"}}), "transporteur_id"),
                        triees(c.table("documents_camion"), {{"valable_jusquau"}})});
  }
  if (lecture == "alertesTransport") {
    // Flattens the papers nested in each truck into one list, in the order of the trucks: trucks
    // with 2, 0 and 3 papers give 5 entries.
    Json papiers = Json::array();
    for (const Json& camion : l.camions) {
      for (const Json& papier : camion["papiers"]) papiers.push_back(papier);
    }
    Json voyages = Json::array();
    for (const Json& v : l.voyagesVus) {
      Json vu = colonnesDe(v, {"id", "numero_bon", "date_bon", "charge_litres", "charge_le", "depote_litres", "depote_le",
                               "bon_signe", "retour_remis_le", "annule_le"});
      // The nested invoice is replaced by its number alone. The null test is required, because
      // subscripting a constant null value by key is not allowed; a voyage not invoiced keeps
      // null.
      vu["facture"] = v["facture"].is_null() ? Json() : v["facture"]["numero"];
      voyages.push_back(std::move(vu));
    }
    return Json::array({{{"aujourdhui", AUJOURDHUI},
                         {"seuils", l.reglages},
                         {"camions", l.camions},
                         {"papiers", std::move(papiers)},
                         {"chauffeurs", sans(triees(c.table("chauffeurs"), {{"nom"}}), "transporteur_id")},
                         {"voyages", std::move(voyages)}}});
  }
  if (lecture == "lignesDeRentabilite") {
    // Counter-fill price by marketeur id, taken from the rows returned by avecLeContrePleinEstime
    // and not from the raw table, so that estimates are included.
    Json prix = Json::object();
    for (const Json& m : l.marketeurs) prix[m["id"].get<std::string>()] = m["prix_contre_plein"];
    return Json::array({l.voyagesVus, std::move(prix)});
  }
  // The marketeur reads are not looked up from here: asking this overload for one of their names
  // throws.
  throw std::invalid_argument("lecture inconnue : " + std::string(lecture));
}

// The order matters: voyagesVus reads the settings, the marketeurs and the trucks, so it is called
// last. camionsVus works from the tables alone and could not fail for want of a field.
LecturesTransport::LecturesTransport(const Compagnie& c) : compagnie(c) {
  reglages = c.table("reglages_transport").at(0);
  const int hier = ecrire::nombreDeJours() - 1;
  marketeurs = appel("avecLeContrePleinEstime",
                     Json::array({triees(c.table("marketeurs_clients"), {{"nom"}}), ecrire::prixDuReseau(ecrire::ESSENCE, hier)}));
  camions = appel("camionsVus", argumentsDe("camionsVus", *this));
  voyagesVus = appel("voyagesVus", argumentsDe("voyagesVus", *this));
}

const LecturesTransport& lecturesTransport(int diviseur) { return uneFoisParTaille<LecturesTransport>(diviseur); }

}  // namespace ambrelune::banc
