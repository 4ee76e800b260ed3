/*
 * Turns the persons, their stations, notes and payments into ready-made texts for the business
 * bringers' screen, then narrows that screen for a search without going back to the rows.
 * ecranDesApporteurs sorts the active persons, asks releveDuMois for the current and the previous
 * month over that same list, and words both statements through the local helpers. The order of the
 * active persons ties the parts together: a person's rank picks their figures in both statements.
 * Each row also carries its searchable names in `textes`, which listeDesApporteurs matches and
 * then removes, so the screen has to be built first and kept whole between searches.
 */
#include "marketeur/argent/liste_des_apporteurs.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "marketeur/argent/mots_de_l_argent.h"
#include "marketeur/argent/releve_apporteurs.h"
#include "marketeur/bons/bons_vus.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/verifications.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/mois.h"
#include "socle/ordre_francais.h"
#include "socle/phrases.h"
#include "socle/recherche.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

// These pieces are joined as they stand, so the spaces and separators at their ends belong to
// them: AU directly follows a month's name, LE_LITRE a price.
constexpr std::string_view AU = ", au ";
constexpr std::string_view PERSONNES = "Personnes";
constexpr std::string_view ELLE_VOUS_A_AMENE = "Elle vous a amené ";
constexpr std::string_view ELLES_VOUS_ONT_AMENE = "Elles vous ont amené ";
constexpr std::string_view INDUSTRIEL = "industriel";
constexpr std::string_view AUCUNE_STATION = "Aucune station";
using mots_de_l_argent::GNF;
constexpr std::string_view AUCUN_BON = "aucun bon de livraison";
using mots_de_l_argent::BON;
using mots_de_l_argent::BONS;
constexpr std::string_view A_LIVRER_APRES = ", à livrer";
constexpr std::string_view PAYE_LE = " · payé le ";
constexpr std::string_view A_PAYER = " à payer";
constexpr std::string_view AUCUN_BON_CE_MOIS = "Aucun bon de livraison ce mois-ci";
constexpr std::string_view LE_LITRE = " GNF le litre";
using mots_de_l_argent::TOTAL;
constexpr std::string_view TOTAL_DU_MOIS = "Total du mois";
// The sentence stops short because the screen receives it in three parts: this text with {numéros}
// filled in, a link made of CHARGES_DE and the month's name, then the full stop.
constexpr std::string_view LA_COMMISSION_DU_BON = "La commission du bon de livraison {numéros} comptera à sa livraison, une fois signé ; elle ira alors dans les ";
constexpr std::string_view LA_COMMISSION_DES_BONS = "La commission des bons de livraison {numéros} comptera à leur livraison, une fois signés ; elle ira alors dans les ";
constexpr std::string_view CHARGES_DE = "charges de ";
constexpr std::string_view AUCUNE_PERSONNE_NE_CORRESPOND = "Aucune personne ne correspond à « {recherche} ».";
constexpr std::string_view AUCUNE_PERSONNE = "Aucune personne ne rapporte encore d'affaire.";

using Index = std::unordered_map<std::string_view, const Json*>;

// The keys and the pointers are lent by `lignes`: nothing is copied, so the rows must outlive the
// index and stay unmoved. When two rows bear the same id, emplace keeps the first.
Index parId(const Json& lignes) {
  Index index;
  index.reserve(lignes.size());
  for (const Json& l : lignes) index.emplace(texteDe(l, "id"), &l);
  return index;
}

// An unknown id gives an empty view rather than an error, which lets affairesDuTableau leave the
// name out. The view points into the indexed row.
std::string_view nomDans(const Index& index, std::string_view id) {
  const auto trouve = index.find(id);
  return trouve == index.end() ? std::string_view() : texteDe(*trouve->second, "nom");
}

// The person's deals as the table writes them: the station, and under it the client when it differs,
// the destination and "industriel" for an industrial client.
Json affairesDuTableau(const Json& affaires, const Index& clients, const Index& destinations) {
  Json lignes = Json::array();
  for (const Json& affaire : affaires) {
    const Json& station = affaire.at("station");
    const std::string_view nom = texteDe(station, "nom");
    // For a station whose industrial client is C and destination D, the line under it reads "C, D,
    // industriel". If C bears the station's own name it is dropped, but "industriel" stays, since
    // that test looks at the client's `genre` alone.
    std::vector<std::string> dessous;
    const auto client = clients.find(texteDe(station, "client_id"));
    if (client != clients.end() && texteDe(*client->second, "nom") != nom) dessous.emplace_back(texteDe(*client->second, "nom"));
    if (const std::string_view d = nomDans(destinations, texteDe(station, "destination_id")); !d.empty()) dessous.emplace_back(d);
    if (client != clients.end() && texteDe(*client->second, "genre") == INDUSTRIEL) dessous.emplace_back(INDUSTRIEL);
    std::string detail;
    for (const std::string& d : dessous) detail += (detail.empty() ? "" : ", ") + d;
    lignes.push_back({{"id", station.at("id")}, {"station", nom}, {"detail", detail}, {"actif", estActif(station)}});
  }
  return lignes;
}

// "25 et 50 GNF": the distinct amounts ascending; "" without deals.
std::string montantsParLitre(const Json& affaires) {
  // The set drops the duplicates and sorts at once: deals at 50, 25 and 50 leave 25 then 50. The
  // currency is written once, after the last amount.
  std::set<std::int64_t> montants;
  for (const Json& affaire : affaires) montants.insert(entierDe(affaire, "parLitre"));
  if (montants.empty()) return "";
  std::string texte;
  for (const std::int64_t m : montants) texte += (texte.empty() ? "" : " et ") + socle::formaterParLitre(m);
  return texte + std::string(GNF);
}

// Keeps the order of the lines and takes one side of the `livre` flag; moisDeLaPersonne names the
// delivered notes or the undelivered ones through it, not both in one cell.
std::vector<std::int64_t> numerosDes(const Json& lignes, bool livres) {
  std::vector<std::int64_t> numeros;
  for (const Json& l : lignes) {
    if (l.at("livre").get<bool>() == livres) numeros.push_back(entierDe(l.at("bon"), "numero"));
  }
  return numeros;
}

// The person's cell for one month: the commission, and under it the litres and the notes.
Json moisDeLaPersonne(const Json& releve) {
  const Json& lignes = releve.at("lignes");
  std::string detail;
  // The empty case must come first, since 0 notes to deliver out of 0 lines would pass the second
  // test. When `aLivrer` equals the number of lines, nothing is delivered yet and the notes are
  // named without litres. Otherwise the litres stand before the delivered notes alone: with 3
  // lines of which 1 is still to deliver, the cell names 2 notes and leaves the third out.
  if (lignes.empty()) {
    detail = AUCUN_BON;
  } else if (entierDe(releve, "aLivrer") == static_cast<std::int64_t>(lignes.size())) {
    detail = std::string(lignes.size() > 1 ? BONS : BON) + " " + numerosDeBons(numerosDes(lignes, false)) +
             std::string(A_LIVRER_APRES);
  } else {
    const std::vector<std::int64_t> livres = numerosDes(lignes, true);
    detail = socle::formaterLitres(entierDe(releve, "litres")) + " · " + std::string(livres.size() > 1 ? BONS : BON) +
             " " + numerosDeBons(livres);
  }
  return {{"commission", socle::formaterFrancs(entierDe(releve, "montant"))}, {"detail", detail}};
}

// The group row's end for a closed month: paid on a day, or what remains.
std::string suiteDuGroupe(const Json& releve, const MoisDeReleve& mois) {
  // A month in progress, or one without commission, has neither a payment day nor a remainder to
  // announce, so nothing follows the person's name.
  if (mois.enCours || entierDe(releve, "montant") <= 0) return "";
  const Json& paiements = releve.at("paiements");
  // The emptiness test also guards back(), which must not be called on an empty list. A month
  // settled in several payments shows the day of the last one listed, so the day depends on the
  // order releveDuMois gives them.
  if (entierDe(releve, "reste") <= 0 && !paiements.empty()) {
    return std::string(PAYE_LE) + socle::formaterJourMois(texteDe(paiements.back(), "date_paiement"));
  }
  return " · " + socle::formaterFrancs(entierDe(releve, "reste")) + std::string(A_PAYER);
}

Json releveAffiche(const Json& releve, const MoisDeReleve& mois, const Index& produits) {
  Json groupes = Json::array();
  // Gathered across all the persons, because the statement ends with a single note naming every
  // undelivered one.
  std::vector<std::string> aLivrer;
  for (const Json& personne : releve.at("personnes")) {
    Json lignes = Json::array();
    const Json& siennes = personne.at("lignes");
    // A person without notes still gets one row, so their group is not left bare. `bon_id` is null
    // as there is no note behind the row, and `livre` is true so that it does not pass for a note
    // awaiting delivery.
    if (siennes.empty()) {
      lignes.push_back({{"bon_id", nullptr}, {"numero", AUCUN_BON_CE_MOIS}, {"jour", ""}, {"station", ""}, {"detail", ""},
                        {"litres", socle::formaterLitres(0)}, {"commission", socle::formaterEntier(0)}, {"livre", true}});
    }
    for (const Json& l : siennes) {
      const Json& bon = l.at("bon");
      const bool livre = l.at("livre").get<bool>();
      if (!livre) aLivrer.emplace_back(texteDe(bon, "numeroComplet"));
      const std::string_view station = texteDe(bon, "station_nom");
      // An undelivered note has a null commission rather than 0: its litres are shown, but its
      // money does not count yet. A note without a station shows its client's name in that column.
      lignes.push_back({{"bon_id", bon.at("id")},
                        {"numero", texteDe(bon, "numeroComplet")},
                        {"jour", socle::formaterJourMois(texteDe(bon, "date_bon"))},
                        {"station", station.empty() ? texteDe(bon, "client_nom") : station},
                        {"detail", std::string(nomDans(produits, texteDe(bon, "produit_id"))) + " · " +
                                       socle::formaterParLitre(entierDe(l, "parLitre")) + std::string(LE_LITRE)},
                        {"litres", socle::formaterLitres(entierDe(l, "litres"))},
                        {"commission", livre ? Json(socle::formaterEntier(entierDe(l, "montant"))) : Json(nullptr)},
                        {"livre", livre}});
    }
    const Json& apporteur = personne.at("apporteur");
    const std::string_view nom = texteDe(apporteur, "nom");
    // With one line the total would only repeat it, so it stays null. From two lines on, it takes
    // the litres and the amount the statement already holds for the person instead of adding the
    // rows again.
    Json total = nullptr;
    if (siennes.size() > 1) {
      total = {{"libelle", std::string(TOTAL) + socle::deLaPersonne(nom)},
               {"litres", socle::formaterLitres(entierDe(personne, "litres"))},
               {"commission", socle::formaterEntier(entierDe(personne, "montant"))}};
    }
    groupes.push_back({{"id", apporteur.at("id")},
                       {"nom", nom},
                       {"suite", suiteDuGroupe(personne, mois)},
                       {"lignes", std::move(lignes)},
                       {"total", std::move(total)}});
  }
  Json note = nullptr;
  if (!aLivrer.empty()) {
    note = {{"avant", socle::remplacer(aLivrer.size() > 1 ? LA_COMMISSION_DES_BONS : LA_COMMISSION_DU_BON, "{numéros}",
                                       socle::enumeration(aLivrer))},
            {"lien", std::string(CHARGES_DE) + mois.nom},
            {"apres", "."}};
  }
  // `debut` is cut by position as a year-month-day text: the first seven characters give the year
  // and month, the first four the year alone.
  return {{"titre", std::string(mots_de_l_argent::RELEVE) + socle::deLeMois(mois.debut.substr(0, 7)) + " " + mois.debut.substr(0, 4)},
          {"phrase", phraseDuReleve(mois)},
          {"enCours", mois.enCours},
          {"groupes", std::move(groupes)},
          {"pied", {{"libelle", TOTAL_DU_MOIS},
                    {"litres", socle::formaterLitres(entierDe(releve, "litres"))},
                    {"commission", socle::formaterEntier(entierDe(releve, "montant"))}}},
          {"note", std::move(note)}};
}

}  // namespace

Json ecranDesApporteurs(const Json& apporteurs, const Json& stations, const Json& paiements, const Json& clients,
                        const Json& destinations, const Json& produits, const Json& bons, const Json& reglages,
                        std::string_view aujourdhui) {
  // Both lists hold pointers into `apporteurs`, so sorting moves no row.
  std::vector<const Json*> actifs, inactifs;
  for (const Json& a : apporteurs) (estActif(a) ? actifs : inactifs).push_back(&a);
  const auto nom = [](const Json* a) { return std::string(texteDe(*a, "nom")); };
  socle::trierEnFrancais(actifs, nom);
  socle::trierEnFrancais(inactifs, nom);
  Json personnes = Json::array();
  // Built from the sorted list so that releveDuMois receives the persons in the order of `actifs`.
  // The reads by `rang` further down count on both statements keeping that order; changing it on
  // one side only would give a person someone else's commission.
  for (const Json* a : actifs) personnes.push_back({{"id", a->at("id")}, {"nom", texteDe(*a, "nom")}});

  // Only the two months' numbered notes are copied, with their full number.
  const MoisDesReleves lesMois = moisDesReleves(aujourdhui);
  Json numerotes = Json::array();
  for (const Json& bon : bons) {
    const std::string_view jour = texteDe(bon, "date_bon");
    // The days are compared as texts, which follows the calendar when they are written year,
    // month, day. Both ends are included, from the previous month's first day to the current
    // month's last, and an empty day sorts before the start and is left out.
    if (!estNumerote(bon) || jour < lesMois.precedent.debut || jour > lesMois.courant.fin) continue;
    Json b = bon;
    b["numeroComplet"] = numeroComplet(bon, reglages);
    numerotes.push_back(std::move(b));
  }
  // The same notes serve both calls; the bounds passed to each one say which month it is to count.
  const Json courant = releveDuMois(personnes, numerotes, lesMois.courant.debut, lesMois.courant.fin, paiements);
  const Json precedent = releveDuMois(personnes, numerotes, lesMois.precedent.debut, lesMois.precedent.fin, paiements);

  // The three indexes borrow from the caller's rows, which live until the function returns.
  const Index indexClients = parId(clients), indexDestinations = parId(destinations), indexProduits = parId(produits);
  Json lignes = Json::array();
  // Counts the active stations of the active persons. A deactivated station still appears in its
  // person's row and among the search texts, so this figure can be lower than the number of deals
  // listed.
  std::int64_t stationsAmenees = 0;
  for (std::size_t rang = 0; rang < actifs.size(); ++rang) {
    const std::string_view id = texteDe(*actifs[rang], "id");
    const Json affaires = affairesDeLaPersonne(id, stations);
    Json textes = Json::array({texteDe(*actifs[rang], "nom")});
    for (const Json& affaire : affaires) {
      const Json& station = affaire.at("station");
      if (estActif(station)) ++stationsAmenees;
      textes.push_back(texteDe(station, "nom"));
      textes.push_back(nomDans(indexClients, texteDe(station, "client_id")));
    }
    lignes.push_back({{"id", id},
                      {"nom", texteDe(*actifs[rang], "nom")},
                      {"affaires", affairesDuTableau(affaires, indexClients, indexDestinations)},
                      {"parLitre", montantsParLitre(affaires)},
                      {"mois", Json::array({moisDeLaPersonne(courant.at("personnes")[rang]),
                                            moisDeLaPersonne(precedent.at("personnes")[rang])})},
                      {"textes", std::move(textes)}});
  }
  const std::string nomCourant = socle::nomDuMoisCapitale(lesMois.courant.debut.substr(0, 7));
  const std::string nomPrecedent = socle::nomDuMoisCapitale(lesMois.precedent.debut.substr(0, 7));
  // Serves both as the label of the current month's figure and as the heading of its column, so
  // the two read alike.
  const std::string auJour = nomCourant + std::string(AU) + socle::formaterJourMois(aujourdhui);
  const auto chiffre = [](std::string libelle, const Json& releve) {
    return Json{{"libelle", std::move(libelle)},
                {"valeur", socle::formaterFrancs(entierDe(releve, "montant"))},
                {"detail", livresEtLitres(entierDe(releve, "bons"), entierDe(releve, "litres"), entierDe(releve, "aLivrer"))}};
  };
  Json desactivees = Json::array();
  for (const Json* a : inactifs) desactivees.push_back({{"id", a->at("id")}, {"nom", texteDe(*a, "nom")}});
  // Wherever the two months stand side by side, in `chiffres`, `mois`, `releves` and each person's
  // `mois`, the current one comes first: these arrays have no key for the month, only the
  // position. The wording for persons turns plural from two, so none or one takes the singular.
  return {{"chiffres",
           Json::array({chiffre(auJour, courant), chiffre(nomPrecedent, precedent),
                        {{"libelle", PERSONNES},
                         {"valeur", socle::formaterEntier(static_cast<std::int64_t>(actifs.size()))},
                         {"detail", std::string(actifs.size() > 1 ? ELLES_VOUS_ONT_AMENE : ELLE_VOUS_A_AMENE) +
                                        socle::pluriel(stationsAmenees, "station")}}})},
          {"mois", Json::array({auJour, nomPrecedent})},
          {"personnes", std::move(lignes)},
          {"releves", Json::array({releveAffiche(courant, lesMois.courant, indexProduits),
                                   releveAffiche(precedent, lesMois.precedent, indexProduits)})},
          {"desactivees", std::move(desactivees)}};
}

Json listeDesApporteurs(const Json& ecran, std::string_view recherche) {
  const socle::Recherche cherchee(recherche);
  Json personnes = Json::array();
  for (const Json& personne : ecran.at("personnes")) {
    const Json& textes = personne.at("textes");
    // One matching text is enough, and it keeps the person's whole row: a search for one station
    // still shows all the deals of the person who brought it.
    const bool retenue = std::any_of(textes.begin(), textes.end(),
                                     [&](const Json& t) { return cherchee.correspond(t.get_ref<const std::string&>()); });
    if (!retenue) continue;
    // The row is copied before `textes` is dropped, because `ecran` must keep those texts for the
    // next search.
    Json ligne = personne;
    ligne.erase("textes");
    personnes.push_back(std::move(ligne));
  }
  Json vide = nullptr;
  if (personnes.empty()) {
    // The search is trimmed first, so typing only spaces counts as no search: an empty table then
    // says that nobody is recorded, not that nobody matches. When rows are kept, `vide` stays
    // null.
    const std::string_view texte = socle::unicode::rogner(recherche);
    vide = texte.empty() ? std::string(AUCUNE_PERSONNE) : socle::remplacer(AUCUNE_PERSONNE_NE_CORRESPOND, "{recherche}", texte);
  }
  return {{"personnes", std::move(personnes)}, {"vide", std::move(vide)}};
}

}  // namespace ambrelune::marketeur
