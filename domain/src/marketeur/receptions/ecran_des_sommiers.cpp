/*
 * Turns the sommier view into ready-to-print JSON: amounts, dates and sentences are formatted
 * here. The main function first settles which sommiers are visible and which one is chosen, since
 * the rows need the chosen id to mark themselves and the detail is built from that sommier alone.
 * The monthly figure and the ship headings count the hidden sommiers too, while the rows follow
 * the filters. A small product index, built once per call, gives the helpers names and display
 * order. The list of notes that drew on a sommier is a separate entry point that shares only the
 * formatting.
 */
#include "marketeur/receptions/ecran_des_sommiers.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "marketeur/bons/bons_vus.h"
#include "marketeur/clients/mentions_client.h"
#include "marketeur/receptions/etat_sommier.h"
#include "marketeur/receptions/situation_sgp.h"
#include "socle/argent.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/mois.h"
#include "socle/phrases.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::formaterLitres;
using socle::pluriel;
using socle::valeurDe;

constexpr std::string_view EN_SOMMIERS = " en sommiers";
constexpr std::string_view SOUS_LE_SEUIL = "Sous le seuil de ";
constexpr std::string_view RECU_EN = "Reçu en ";
constexpr std::string_view AUCUN_BATEAU = "Aucun bateau reçu";
constexpr std::string_view SITUATION = "Situation de la SGP";
constexpr std::string_view SANS_SITUATION = "Pas encore de situation de la SGP";
constexpr std::string_view TOUS_D_ACCORD = "Tous les soldes sont d'accord";
constexpr std::string_view SUR_LE = "Sur le sommier ";
constexpr std::string_view SUR_LES = "Sur les sommiers ";
constexpr std::string_view ARRIVE_LE = " · arrivé le ";
// The words in braces here and in the sentences below are markers that remplirLeModele fills; a
// marker renamed here must be renamed in its call too, or it would show on screen.
constexpr std::string_view EPUISE = "son sommier {de} {code} est épuisé";
constexpr std::string_view REF_SGP = "réf. SGP ";
constexpr std::string_view ENLEVE = "enlevé {enleve}, réservé {reserve}, pas encore chargé";
constexpr std::string_view SITUATION_DU = "situation du ";
constexpr std::string_view AU_DELA = "Au-delà de ";
constexpr std::string_view DE_PLUS =
    "Vous comptez {litres} de plus que la SGP : une sortie est peut-être notée chez elle et pas chez vous.";
constexpr std::string_view DE_MOINS =
    "Vous comptez {litres} de moins que la SGP : une sortie est peut-être notée chez vous et pas chez elle.";
constexpr std::string_view EXPLIQUE = "Écart expliqué : ";
constexpr std::string_view FERME = "Fermé le {date} avec {litres} restés : {motif}";
constexpr std::string_view AIDE_CORRECTION = "Le solde passe de {litres} à celui-ci ; la correction reste écrite, avec son motif.";
constexpr std::string_view FERMER = "Fermer le sommier {code} avec {litres} dedans ?";

// Relies on the state the view has already worked out, not on the balance. The same test splits
// the two lists, names the finished sommiers in a ship's heading and withdraws the closing action
// from the detail.
bool estEpuise(const Json& sommier) {
  const std::string_view etat = texteDe(sommier, "etat");
  return etat == "epuise" || etat == "ferme";
}

std::string enMinuscules(std::string_view texte) { return socle::unicode::enMinuscules(texte); }

// "d'essence", "de gasoil".
std::string deProduit(std::string_view nom) {
  const std::string minuscules = enMinuscules(nom);
  return (socle::sElideDevant(minuscules) ? "d'" : "de ") + minuscules;
}

// The separator goes in only once something has been written, so an empty text at the head of the
// list leaves no stray separator: "" and "A" give "A".
std::string joindre(const std::vector<std::string>& textes, std::string_view entre) {
  std::string joint;
  for (const std::string& texte : textes) joint += (joint.empty() ? "" : std::string(entre)) + texte;
  return joint;
}

// Keeps the order of first appearance, which a set would lose; the ships' names are shown in that
// order.
void ajouterUneFois(std::vector<std::string>& textes, std::string texte) {
  if (std::find(textes.begin(), textes.end(), texte) == textes.end()) textes.push_back(std::move(texte));
}

// The map finds a name by id but sorts by id, so the vector beside it keeps the order in which the
// view lists the products. Whatever is shown per product walks that vector.
struct Produits {
  std::map<std::string, std::string, std::less<>> noms;
  std::vector<std::string> ordre;
  explicit Produits(const Json& produits) {
    for (const Json& p : produits) {
      noms.emplace(texteDe(p, "id"), texteDe(p, "nom"));
      ordre.emplace_back(texteDe(p, "id"));
    }
  }
  // An id missing from the product list is returned as it is, so a row still shows something.
  std::string nom(std::string_view id) const {
    const auto trouve = noms.find(id);
    return trouve == noms.end() ? std::string(id) : trouve->second;
  }
};

// One figure for each product of the list, even one with no open sommier, since the loop follows
// the products and not the sommiers.
Json chiffresParProduit(const Json& vue, const Produits& produits) {
  Json chiffres = Json::array();
  for (const std::string& id : produits.ordre) {
    const Json& enSommiers = valeurDe(valeurDe(vue, "parProduit"), id);
    // value() needs an object: a product of the list without its entry in parProduit would make it
    // throw.
    const bool bas = enSommiers.value("bas", false);
    const std::int64_t ouverts = entierDe(enSommiers, "ouverts");
    // The low mark replaces the counts rather than adding to them. Otherwise 2 open sommiers from
    // 1 reception read "2 sommiers ouverts, 1 réception"; 0 and 1 both take the singular "ouvert".
    const std::string detail =
        bas ? std::string(SOUS_LE_SEUIL) + formaterLitres(entierDe(valeurDe(vue, "seuilsBas"), id))
            : pluriel(ouverts, "sommier") + (ouverts > 1 ? " ouverts, " : " ouvert, ") +
                  pluriel(entierDe(enSommiers, "receptions"), "réception");
    chiffres.push_back({{"produit", id},
                        {"libelle", produits.nom(id) + std::string(EN_SOMMIERS)},
                        {"valeur", formaterLitres(entierDe(enSommiers, "total"))},
                        {"bas", bas},
                        {"detail", detail}});
  }
  return chiffres;
}

Json recuCeMois(const Json& sommiers, const Produits& produits, std::string_view aujourdhui) {
  const std::string mois = socle::moisDuJour(aujourdhui);
  std::int64_t litres = 0;
  std::vector<std::string> bateaux;
  std::map<std::string, std::int64_t, std::less<>> parProduit;
  for (const Json& s : sommiers) {
    const std::string_view arrivee = texteDe(s, "arrivee_le");
    // Compares the year and month only, "2026-11" out of "2026-11-02". A sommier without an
    // arrival day is left out of the month.
    if (arrivee.size() < 7 || arrivee.substr(0, 7) != mois) continue;
    // Adds the quantity received, not the balance, so drawing on a sommier or closing it does not
    // lower the month's figure.
    litres += entierDe(s, "quantite_litres");
    ajouterUneFois(bateaux, std::string(texteDe(s, "bateau")));
    ++parProduit[std::string(texteDe(s, "produit_id"))];
  }
  std::vector<std::string> nombres;
  // Walks the products in display order, whatever the order of arrival. A sommier whose product is
  // not in the list still adds its litres and its ship above, but gets no count here.
  for (const std::string& id : produits.ordre) {
    const auto n = parProduit.find(id);
    if (n != parProduit.end()) nombres.push_back(pluriel(n->second, "sommier") + " " + deProduit(produits.nom(id)));
  }
  return {{"libelle", std::string(RECU_EN) + socle::nomDuMois(aujourdhui)},
          {"valeur", formaterLitres(litres)},
          {"detail", bateaux.empty() ? std::string(AUCUN_BATEAU) : joindre(bateaux, " et ") + ", " + joindre(nombres, " et ")}};
}

// Without a statement the answer keeps the same four keys with a dash as its value, so the reader
// of the JSON has one shape to handle.
Json situationDeLaSgp(const Json& vue) {
  const Json& situation = valeurDe(vue, "situation");
  if (!situation.is_object()) {
    return {{"libelle", SITUATION}, {"valeur", "—"}, {"detail", SANS_SITUATION}, {"erreur", false}};
  }
  std::vector<std::string> codes;
  // An explained line no longer counts as a gap: with three lines in gap, one of them explained,
  // the value counts two and the detail names those two codes. Once all are explained, the error
  // mark goes and the balances are said to agree.
  for (const Json& ligne : valeurDe(vue, "lignesEnEcart")) {
    if (!renseigne(ligne, "expliquee_le")) codes.emplace_back(texteDe(ligne, "code"));
  }
  const auto n = static_cast<std::int64_t>(codes.size());
  return {{"libelle", std::string(SITUATION) + " du " + socle::formaterDate(texteDe(situation, "date_situation"))},
          {"valeur", pluriel(n, "écart")},
          {"detail", codes.empty() ? std::string(TOUS_D_ACCORD) : std::string(n > 1 ? SUR_LES : SUR_LE) + joindre(codes, ", ")},
          {"erreur", !codes.empty()}};
}

// The markers are replaced one after the other in the text already filled, so a value containing a
// later marker would be rewritten in turn. Free text such as the closing reason therefore goes
// last in its list.
std::string remplirLeModele(std::string_view modele, std::initializer_list<std::pair<std::string_view, std::string>> valeurs) {
  std::string texte(modele);
  for (const auto& [cle, valeur] : valeurs) texte = socle::remplacer(texte, cle, valeur);
  return texte;
}

// " · arrivé le 02/11/2026 · essence et gasoil · 40 000 L en 2 sommiers", over all the ship's sommiers.
std::string suiteDuGroupe(const Json& groupe, const Produits& produits) {
  const Json& sommiers = groupe.at("sommiers");
  std::vector<std::string> ids;
  std::int64_t litres = 0;
  for (const Json& s : sommiers) {
    ajouterUneFois(ids, std::string(texteDe(s, "produit_id")));
    litres += entierDe(s, "quantite_litres");
  }
  std::vector<std::string> noms;
  // The product names follow the display order too, not the order of the ship's sommiers.
  for (const std::string& id : produits.ordre) {
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) noms.push_back(enMinuscules(produits.nom(id)));
  }
  const std::string_view arrivee = texteDe(groupe, "arrivee_le");
  // With no arrival day the heading goes straight to the products, with a single separator.
  std::string suite = arrivee.empty() ? " · " : std::string(ARRIVE_LE) + socle::formaterDate(arrivee) + " · ";
  suite += joindre(noms, " et ") + " · ";
  const auto n = static_cast<std::int64_t>(sommiers.size());
  // Litres are summed up only for a ship with a single product, as a total over different products
  // would say little. Two gasoil sommiers of 20 000 L each give "40 000 L en 2 sommiers".
  if (ids.size() == 1) return suite + formaterLitres(litres) + " en " + pluriel(n, "sommier");
  // With several products, the finished sommiers are named one by one, closed ones included; if
  // there are none, the number of sommiers takes their place.
  std::vector<std::string> epuises;
  for (const Json& s : sommiers) {
    if (!estEpuise(s)) continue;
    epuises.push_back(remplirLeModele(EPUISE, {{"{de}", deProduit(produits.nom(texteDe(s, "produit_id")))},
                                         {"{code}", std::string(texteDe(s, "code"))}}));
  }
  return suite + (epuises.empty() ? pluriel(n, "sommier") : joindre(epuises, ", "));
}

// The balance shown stops at zero, so an overdrawn sommier at -200 reads as 0 litres, while
// partRestante receives the raw balance and the original quantity.
Json rangee(const Json& s, const Produits& produits, std::string_view choisi) {
  const std::int64_t solde = entierDe(s, "solde");
  const std::int64_t quantite = entierDe(s, "quantite_litres");
  return {{"id", valeurDe(s, "id")},
          {"code", valeurDe(s, "code")},
          {"reference", renseigne(s, "reference_sgp") ? Json(std::string(REF_SGP) + std::string(texteDe(s, "reference_sgp"))) : Json()},
          {"produit", produits.nom(texteDe(s, "produit_id"))},
          {"origine", formaterLitres(quantite)},
          {"solde", formaterLitres(std::max<std::int64_t>(0, solde))},
          {"part", partRestante(solde, quantite)},
          {"bas", texteDe(s, "etat") == "bas"},
          {"pastille", valeurDe(s, "pastille")},
          {"choisi", texteDe(s, "id") == choisi}};
}

// Gives each line of the detail the same five keys, with no error and no badge; the gap line alone
// overrides these two afterwards.
Json ligneDuDetail(std::string_view libelle, std::string valeur, Json sous = nullptr) {
  return {{"libelle", libelle}, {"valeur", std::move(valeur)}, {"sous", std::move(sous)}, {"erreur", false}, {"pastille", nullptr}};
}

// The lines are pushed in reading order, from the quantity received down to the gap. The
// operator's balance, the gap and the note exist only when the statement has a line for this
// sommier.
Json detail(const Json& s, const Json& vue, const Produits& produits) {
  const std::int64_t seuil = entierDe(vue, "seuilEcart");
  const std::int64_t solde = entierDe(s, "solde");
  std::string sous = std::string(texteDe(s, "bateau"));
  if (renseigne(s, "arrivee_le")) sous += ", arrivé le " + socle::formaterDate(texteDe(s, "arrivee_le"));
  if (renseigne(s, "reference_sgp")) sous += " · " + std::string(REF_SGP) + std::string(texteDe(s, "reference_sgp"));

  Json lignes = Json::array();
  lignes.push_back(ligneDuDetail("Origine", formaterLitres(entierDe(s, "quantite_litres"))));
  // The split between loaded and reserved appears only while something is reserved; otherwise the
  // line has just the total drawn.
  lignes.push_back(ligneDuDetail(
      "Puisé par les bons de livraison", formaterLitres(entierDe(s, "pris")),
      entierDe(s, "reserve") > 0 ? Json(remplirLeModele(ENLEVE, {{"{enleve}", formaterLitres(entierDe(s, "enleve"))},
                                                           {"{reserve}", formaterLitres(entierDe(s, "reserve"))}}))
                                 : Json()));
  // A correction can go either way, hence the test against zero and not above it.
  if (entierDe(s, "corrige") != 0) lignes.push_back(ligneDuDetail("Corrigé par la direction", formaterEcart(entierDe(s, "corrige"))));
  lignes.push_back(ligneDuDetail("Solde chez vous", formaterLitres(solde)));

  Json note = nullptr;
  // This line is also read after the block below: its id goes into the answer, where it is null if
  // the sommier has no line.
  const Json& ligne = valeurDe(s, "ligne");
  const bool aSaLigne = ligne.is_object();
  bool noterEcart = false;
  if (aSaLigne) {
    const Json& situation = valeurDe(vue, "situation");
    lignes.push_back(ligneDuDetail("Solde donné par la SGP", formaterLitres(entierDe(ligne, "solde_sgp_litres")),
                                   std::string(SITUATION_DU) + socle::formaterDate(texteDe(situation, "date_situation"))));
    // The gap compares the two balances kept on the statement's line, not the current balance
    // shown above. With 10 000 local against 9 600 at the operator's, the gap stays 400 even if
    // later notes have brought the sommier down to 8 000.
    const ComparaisonLigne comparaison =
        comparerLigne(entierDe(ligne, "solde_local_litres"), entierDe(ligne, "solde_sgp_litres"), seuil);
    const bool auDela = comparaison.etat == EtatLigneSituation::ecart;
    Json ecart = ligneDuDetail("Écart", formaterEcart(comparaison.ecart));
    ecart["erreur"] = auDela;
    if (auDela) ecart["pastille"] = std::string(AU_DELA) + formaterLitres(seuil);
    lignes.push_back(std::move(ecart));
    // An explanation changes the note and withdraws the offer to record the gap, but the gap line
    // itself keeps its error mark and badge.
    if (auDela && renseigne(ligne, "expliquee_le")) {
      note = {{"texte", std::string(EXPLIQUE) + std::string(texteDe(ligne, "explication"))}, {"erreur", false}};
    } else if (auDela) {
      noterEcart = true;
      // The sentence already says "de plus" or "de moins", so the litres go in without their sign:
      // -400 reads as 400 litres fewer than the operator.
      const std::int64_t litres = comparaison.ecart < 0 ? -comparaison.ecart : comparaison.ecart;
      note = {{"texte", remplirLeModele(comparaison.ecart > 0 ? DE_PLUS : DE_MOINS, {{"{litres}", formaterLitres(litres)}})},
              {"erreur", true}};
    }
  }
  const bool ferme = texteDe(s, "etat") == "ferme";
  // The raw balance goes out as a number beside the texts and may be negative, whereas what
  // remains at closing, and the closing question, stop at zero. The closing sentence uses the
  // litres recorded when the sommier was closed, not today's balance.
  return {{"id", valeurDe(s, "id")},
          {"code", valeurDe(s, "code")},
          {"produit", produits.nom(texteDe(s, "produit_id"))},
          {"sous", sous},
          {"dossier_id", valeurDe(s, "dossier_id")},
          {"lignes", std::move(lignes)},
          {"note", std::move(note)},
          {"fermeture", ferme ? Json(remplirLeModele(FERME, {{"{date}", socle::formaterDate(texteDe(s, "ferme_le"))},
                                                       {"{litres}", formaterLitres(entierDe(s, "ferme_reste_litres"))},
                                                       {"{motif}", std::string(texteDe(s, "ferme_motif"))}}))
                              : Json()},
          {"ligneId", aSaLigne ? valeurDe(ligne, "id") : Json()},
          {"voirLaSituation", aSaLigne},
          {"noterEcart", noterEcart},
          {"fermer", !estEpuise(s)},
          {"solde", solde},
          {"resteALaFermeture", std::max<std::int64_t>(0, solde)},
          {"aideCorrection", remplirLeModele(AIDE_CORRECTION, {{"{litres}", formaterLitres(solde)}})},
          {"questionFermer", remplirLeModele(FERMER, {{"{code}", std::string(texteDe(s, "code"))},
                                                      {"{litres}", formaterLitres(std::max<std::int64_t>(0, solde))}})},
          {"pris", formaterLitres(entierDe(s, "pris"))}};
}

}  // namespace

Json ecranDesSommiers(const Json& vue, std::string_view produit, std::string_view etat, std::string_view sommier,
                      std::string_view aujourdhui) {
  // Stands in for a list the view lacks, so the loops below need no null case. Being static, it
  // outlives the references bound to it.
  static const Json aucun = Json::array();
  const Json& sommiers = valeurDe(vue, "sommiers").is_array() ? valeurDe(vue, "sommiers") : aucun;
  const Produits produits(valeurDe(vue, "produits").is_array() ? valeurDe(vue, "produits") : aucun);
  const bool epuises = etat == "epuises";
  // Both filters must agree: an empty product lets all through, and any state other than "epuises"
  // means the unfinished sommiers.
  const auto visible = [&](const Json& s) {
    return (produit.empty() || texteDe(s, "produit_id") == produit) && estEpuise(s) == epuises;
  };

  // Three passes, each one used only if the earlier ones found nothing. An address naming an
  // exhausted sommier while the open list is shown finds no match in the first pass, so the choice
  // moves on to the first open one in gap.
  const Json* choisi = nullptr;
  for (const Json& s : sommiers) {
    if (visible(s) && texteDe(s, "id") == sommier) choisi = &s;
  }
  for (const Json& s : sommiers) {
    if (!choisi && visible(s) && texteDe(s, "etat") == "ecart") choisi = &s;
  }
  for (const Json& s : sommiers) {
    if (!choisi && visible(s)) choisi = &s;
  }
  // Empty when nothing is visible; no row is built in that case, so none can match it by mistake.
  const std::string_view idChoisi = choisi ? texteDe(*choisi, "id") : std::string_view();

  Json groupes = Json::array();
  // Grouping comes before filtering, so that a ship's heading still tells of its sommiers hidden
  // by the filters, such as an exhausted one missing from the rows.
  for (const Json& groupe : grouperParReception(sommiers)) {
    Json rangees = Json::array();
    for (const Json& s : groupe.at("sommiers")) {
      if (visible(s)) rangees.push_back(rangee(s, produits, idChoisi));
    }
    // Drops a ship with nothing visible. Past this point the group has at least one sommier, which
    // is what lets at(0) below take the file's id from the first one.
    if (rangees.empty()) continue;
    groupes.push_back({{"cle", valeurDe(groupe, "reception_id")},
                       {"bateau", valeurDe(groupe, "bateau")},
                       {"dossier_id", valeurDe(groupe.at("sommiers").at(0), "dossier_id")},
                       {"suite", suiteDuGroupe(groupe, produits)},
                       {"sommiers", std::move(rangees)}});
  }
  // Lists all the products, including those without a sommier, whatever product is being filtered
  // on.
  Json noms = Json::array();
  for (const std::string& id : produits.ordre) noms.push_back({{"id", id}, {"nom", produits.nom(id)}});
  return {{"chiffres", chiffresParProduit(vue, produits)},
          {"recu", recuCeMois(sommiers, produits, aujourdhui)},
          {"sgp", situationDeLaSgp(vue)},
          {"produits", std::move(noms)},
          {"groupes", std::move(groupes)},
          {"choisi", choisi ? detail(*choisi, vue, produits) : Json()}};
}

Json bonsQuiOntPuise(const Json& bons, const Json& reglages) {
  // Takes the first settings row, or null when there is none; it is needed only to write the full
  // note numbers.
  const Json reglage = reglages.is_array() && !reglages.empty() ? reglages.at(0) : Json();
  // Pointers into the caller's array: the sort moves these and copies no note.
  std::vector<const Json*> enCours;
  for (const Json& bon : bons) {
    if (socle::estEnCours(bon)) enCours.push_back(&bon);
  }
  // Days are compared as text, which follows the calendar because they are written year first.
  // Numbers settle only notes of the same day, and notes equal on both keep the order they came
  // in.
  std::stable_sort(enCours.begin(), enCours.end(), [](const Json* a, const Json* b) {
    const std::string_view jourA = texteDe(*a, "date_bon");
    const std::string_view jourB = texteDe(*b, "date_bon");
    return jourA != jourB ? jourA < jourB : entierDe(*a, "numero") < entierDe(*b, "numero");
  });
  Json lignes = Json::array();
  for (const Json* bon : enCours) {
    // The station names the note when there is one; a note without a station falls back on its
    // client.
    const std::string_view station = texteDe(*bon, "station_nom");
    lignes.push_back({{"id", valeurDe(*bon, "id")},
                      {"numero", numeroComplet(*bon, reglage)},
                      {"quoi", socle::formaterJourEtMois(texteDe(*bon, "date_bon")) + " · " +
                                   nomCourt(station.empty() ? texteDe(*bon, "client_nom") : station)},
                      {"litres", formaterLitres(entierDe(*bon, "quantite_litres"))}});
  }
  return lignes;
}

}  // namespace ambrelune::marketeur
