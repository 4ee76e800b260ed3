/*
 * Turns delivery notes, charges and notes to come into the JSON of the monthly result, with litres
 * and amounts already written as text. moisDuResultat has resultatParMois do the sums, then
 * formats those same months as figures and as lines, and adds the note and the formula.
 * operationsDuResultat works in a fixed order: filter, reverse, insert the notes to come, total by
 * month, cut the page, then format the page's lines. Totalling before the cut is what lets a
 * heading count its whole month. Notes to come are counted in a heading but add nothing to its
 * sums. No state is kept between calls.
 */
#include "marketeur/argent/ecran_du_resultat.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "marketeur/argent/argent_du_bon.h"
#include "marketeur/argent/ecran_des_charges.h"
#include "marketeur/argent/mots_de_l_argent.h"
#include "marketeur/argent/resultat_du_mois.h"
#include "marketeur/bons/liste_des_bons.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/clients/stations.h"
#include "marketeur/pied_de_liste.h"
#include "referentiels/produits.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/mois.h"
#include "socle/phrases.h"
#include "socle/recherche.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

// Starts both the titles of the figures and the sums of the month headings; the spaces inside
// these pieces are the separators, since the callers join them as they are.
constexpr std::string_view RESULTAT_DU = "Résultat ";
constexpr std::string_view AU = "au ";
constexpr std::string_view MOINS = ", moins ";
constexpr std::string_view DE_CHARGES = " de charges";
using mots_de_l_argent::BON;
using mots_de_l_argent::BONS;
constexpr std::string_view BONNE_ZONE = ", bonne zone";
constexpr std::string_view HORS_BONNE_ZONE = ", hors bonne zone";
constexpr std::string_view NET = " · net ";
constexpr std::string_view POINT = " · ";
constexpr std::string_view AUCUNE_OPERATION = "Aucune opération ne correspond à ces filtres.";
constexpr std::string_view EMIS_ET = " émis et ";
constexpr std::string_view PREVU = "prévu";
constexpr std::string_view PREVUS = "prévus";
constexpr std::string_view PREVU_BON_DE_COMMANDE = "prévu, bon de commande ";
// Stands where a note to come has no charges and no net result, so that the cell does not read as
// a zero.
constexpr std::string_view SANS_CHIFFRE = "·";
constexpr std::string_view NOUVEAU_BON = "Nouveau bon de livraison";
constexpr std::string_view PREPARER_LES_BONS = "Préparer les bons de livraison";
// The marks in braces are filled by formule. {prix} stands twice, petrol before gasoil, so
// rewording this sentence must keep that order.
constexpr std::string_view FORMULE = "Résultat = vente − achat au prix du réseau moins la marge du distributeur (essence {prix}, gasoil {prix} GNF le litre) + péréquation − transport, soit litres × (marge du distributeur {marge} − remise de la station + {péréquation} − tarif de la destination). Le résultat net retire les charges de la livraison : sa commission et ce qui lui est rattaché.";

// The three figures: the current month's and the previous one's result, the current month's charges.
Json chiffresDuResultat(const std::vector<MoisDeResultat>& mois, const Json& charges, std::string_view aujourdhui) {
  const std::string courant = socle::moisDuJour(aujourdhui);
  const auto chiffre = [&](const std::string& m, std::string titre) {
    // A month missing from `mois` falls back on the empty `vide`, so the figure is still shown.
    // `vide` is declared before `r` because `r` may refer to it until the return.
    const auto trouve = std::find_if(mois.begin(), mois.end(), [&](const MoisDeResultat& r) { return r.mois == m; });
    const MoisDeResultat vide;
    const MoisDeResultat& r = trouve == mois.end() ? vide : *trouve;
    return Json{{"libelle", std::move(titre)},
                {"valeur", socle::formaterFrancs(r.resultat)},
                {"detail", socle::pluriel(static_cast<std::int64_t>(r.numeros.size()), BON, BONS) + std::string(MOINS) +
                               socle::formaterFrancs(r.charges) + std::string(DE_CHARGES)}};
  };
  const std::string precedent = socle::moisPrecedent(courant);
  return Json::array({chiffre(courant, std::string(RESULTAT_DU) + socle::deLeMois(courant) + ", " + std::string(AU) +
                                           socle::formaterJourEtMois(aujourdhui)),
                      chiffre(precedent, std::string(RESULTAT_DU) + socle::deLeMois(precedent)),
                      chiffreDesCharges(charges, courant)});
}

// Only the current month gets a `sous`, since its sums stop at the present day and hour; the other
// months get an empty text. Charges are negated before signe, so that they read as an amount taken
// away.
Json ligneDuMois(const MoisDeResultat& m, std::string_view courant, std::string_view aujourdhui, std::int64_t heure) {
  return {{"mois", m.mois},
          {"nom", m.nom},
          {"sous", m.mois == courant ? std::string(AU) + socle::formaterJourEtMois(aujourdhui) + ", " +
                                           std::to_string(heure) + " h"
                                     : ""},
          {"bons", socle::pluriel(static_cast<std::int64_t>(m.numeros.size()), BON, BONS)},
          {"numeros", numerosDeBons(m.numeros)},
          {"litres", socle::formaterLitres(m.litres)},
          {"resultatDesBons", socle::formaterEntier(m.resultatDesBons)},
          {"charges", signe(-m.charges)},
          {"resultat", socle::formaterEntier(m.resultat)}};
}

// What a line shows of an operation, a note's or a note to come's.
Json ligneDeLOperation(const Json& o, std::string_view produitId, const NomsDesProduits& produits) {
  // Common to both kinds of line. `produitId` comes as a parameter because a note names that field
  // `produit_id` and a note to come `produitId`. The purchase is negated as a cost, while the
  // péréquation keeps its own sign, repeated in `perequationNegative` so that the screen need not
  // parse the text.
  const std::int64_t perequation = entierDe(o, "perequation");
  return {{"litres", socle::formaterLitres(entierDe(o, "litres"))},
          {"produit", produits.nom(produitId)},
          {"vente", socle::formaterEntier(entierDe(o, "vente"))},
          {"achat", signe(-entierDe(o, "achat"))},
          {"perequation", signe(perequation)},
          {"perequationNegative", perequation < 0},
          {"resultat", socle::formaterEntier(entierDe(o, "resultat"))}};
}

std::string destinationEtZone(std::string_view destination, const Json& operation) {
  return std::string(destination) + std::string(ouiDe(operation, "bonneZone") ? BONNE_ZONE : HORS_BONNE_ZONE);
}

// The charges come from the caller, as the note does not carry them. The net is the operation's
// result less those charges: 500 000 with 120 000 of charges gives 380 000.
Json ligneDOperation(const Json& bon, std::int64_t chargesDeLaLivraison, const NomsDesProduits& produits) {
  const Json& o = socle::valeurDe(bon, "operation");
  Json ligne = ligneDeLOperation(o, texteDe(bon, "produit_id"), produits);
  ligne.update({{"id", texteDe(bon, "id")},
                {"numero", texteDe(bon, "numeroComplet")},
                {"jour", socle::formaterDate(texteDe(bon, "jour"))},
                {"client", clientDuBon(bon)},
                {"destination", destinationEtZone(texteDe(bon, "destination_nom"), o)},
                {"charges", signe(-chargesDeLaLivraison)},
                {"net", socle::formaterEntier(entierDe(o, "resultat") - chargesDeLaLivraison)},
                {"prevu", false}});
  return ligne;
}

// A note to come: its number to be given, its order, and no charge nor net result yet.
Json ligneDuPrevu(const Json& prevu, const NomsDesProduits& produits) {
  const Json& o = socle::valeurDe(prevu, "operation");
  const auto commande = entierOuNulDe(prevu, "commandeNumero");
  Json ligne = ligneDeLOperation(o, texteDe(prevu, "produitId"), produits);
  // The order's id is used because the note has none yet, and the "prevu:" prefix marks it as not
  // being a note's id. `update` adds these fields to the ones ligneDeLOperation has set.
  ligne.update({{"id", "prevu:" + std::string(texteDe(prevu, "commandeId"))},
                {"numero", texteDe(prevu, "numeroComplet")},
                {"jour", std::string(PREVU_BON_DE_COMMANDE) +
                             (commande ? std::to_string(*commande) : std::string(socle::NUMERO_A_VENIR))},
                {"client", texteDe(prevu, "clientNom")},
                {"destination", destinationEtZone(texteDe(prevu, "destinationNom"), o)},
                {"charges", SANS_CHIFFRE},
                {"net", SANS_CHIFFRE},
                {"prevu", true}});
  return ligne;
}

// The note under the months: what the notes to come will add to the current month, and where to make them.
Json noteDuPrevu(const Json& prevus, std::string_view courant) {
  const auto phrase = phraseDuPrevu(prevus);
  if (!phrase) return nullptr;
  std::int64_t resultat = 0;
  // Adds the results of all the notes to come, whereas the link below depends on how many there
  // are.
  for (const Json& p : prevus) resultat += entierDe(socle::valeurDe(p, "operation"), "resultat");
  const bool un = prevus.size() == 1;
  return {{"phrase", std::string(texteDe(*phrase, "debut")) + " " + socle::formaterFrancs(resultat) + " " +
                         std::string(texteDe(*phrase, "fin")) + " " + socle::deLeMois(courant) + "."},
          {"lien", un ? NOUVEAU_BON : PREPARER_LES_BONS},
          {"commandeId", un ? socle::valeurDe(prevus[0], "commandeId") : Json()}};
}

// The formula under the operations, with today's network prices of petrol and gasoil.
std::string formule(const Json& structures, std::string_view aujourdhui) {
  const Json* essence = structureDePrixEnVigueur(structures, REGIME_DU_RESEAU, referentiels::ESSENCE, aujourdhui);
  const Json* gasoil = structureDePrixEnVigueur(structures, REGIME_DU_RESEAU, referentiels::GASOIL, aujourdhui);
  // A null pointer means that no structure is in force for that product; an empty Json is then
  // passed on in place of dereferencing it.
  const auto prix = [](const Json* s) { return socle::formaterParLitre(prixDAchatDeLaStructure(s ? *s : Json())); };
  std::string texte = socle::remplacer(FORMULE, "{prix}", prix(essence));
  texte = socle::remplacer(texte, "{prix}", prix(gasoil));
  // The margin and the péréquation of the sentence are read from the petrol structure alone, and
  // show 0 when there is none.
  texte = socle::remplacer(texte, "{marge}", socle::formaterParLitre(essence ? entierDe(*essence, "marge_distributeur") : 0));
  return socle::remplacer(texte, "{péréquation}",
                          socle::formaterParLitre(essence ? entierDe(*essence, "perequation_transport") : 0));
}

}  // namespace

Json moisDuResultat(const Json& bons, const Json& charges, const Json& structures, std::string_view aujourdhui,
                    std::int64_t heure, const Json& prevus) {
  const std::string courant = socle::moisDuJour(aujourdhui);
  // The current and previous months are named explicitly, so that they have their line even
  // without a note or a charge.
  const std::vector<MoisDeResultat> mois = resultatParMois(bons, charges, {courant, socle::moisPrecedent(courant)});
  Json lignes = Json::array();
  for (const MoisDeResultat& m : mois) lignes.push_back(ligneDuMois(m, courant, aujourdhui, heure));
  return {{"chiffres", chiffresDuResultat(mois, charges, aujourdhui)},
          {"mois", std::move(lignes)},
          {"prevu", noteDuPrevu(prevus, courant)},
          {"pied", formule(structures, aujourdhui)}};
}

Json operationsDuResultat(const Json& bons, const Json& charges, const Json& produits, const ChoixDuResultat& choix,
                          std::int64_t page, const Json& prevus, std::string_view aujourdhui) {
  const NomsDesProduits noms(produits);
  const auto parLivraison = chargesDesLivraisons(charges);
  // A note without a charge is absent from the map and counts as 0, so its net equals its result.
  const auto chargesDe = [&](const Json& bon) {
    const auto trouve = parLivraison.find(std::string(texteDe(bon, "id")));
    return trouve == parLivraison.end() ? std::int64_t{0} : trouve->second;
  };

  // The notes kept, in the chosen order; the notes to come (`prevu`) at the head of the current month
  // when today is in the period and nothing is searched. Each month's count and sums over all of them.
  struct Gardee {
    // Points into `bons` or `prevus`, so neither may change while the lines are being built.
    const Json* ligne;
    bool prevu;
  };
  const socle::Recherche recherche(choix.recherche);
  std::vector<Gardee> gardes;
  for (const Json& b : bons) {
    // The period is tested before the search texts are built, which spares four string copies for
    // each note outside it.
    if (!socle::dansLaPeriode(texteDe(b, "jour"), choix.periode)) continue;
    const std::string textes[] = {std::string(texteDe(b, "numeroComplet")), std::string(texteDe(b, "client_nom")),
                                  std::string(texteDe(b, "station_nom")), std::string(texteDe(b, "destination_nom"))};
    if (recherche.correspond(textes)) gardes.push_back({&b, false});
  }
  // `bons` must come latest first: the default order is the one given, and the oldest first is its
  // mere reversal. This must precede the insertion below, or the notes to come would be reversed
  // too and end up at the foot of their month.
  if (choix.ancien) std::reverse(gardes.begin(), gardes.end());
  const std::string courant = socle::moisDuJour(aujourdhui);
  // The search is trimmed first, so one made only of spaces counts as no search and still shows
  // the notes to come.
  if (socle::dansLaPeriode(aujourdhui, choix.periode) && socle::unicode::rogner(choix.recherche).empty()) {
    // The months run from the latest (or the earliest): the current month starts at the first note not after
    // it (or not before it).
    const auto tete = std::find_if(gardes.begin(), gardes.end(), [&](const Gardee& g) {
      // Month keys are compared as text. With March current and notes of April, March and
      // February, latest first, the search stops at the first March note; without any March note
      // it stops at February, and March opens between the two. When no note qualifies, the notes
      // to come go to the end.
      const std::string m = socle::moisDuJour(texteDe(*g.ligne, "jour"));
      return choix.ancien ? m >= courant : m <= courant;
    });
    std::vector<Gardee> aVenir;
    for (const Json& p : prevus) aVenir.push_back({&p, true});
    gardes.insert(tete, aVenir.begin(), aVenir.end());
  }
  // Totals of one month over every line kept, whatever the page; `resultat` and `net` cover the
  // issued notes only.
  struct DuMois {
    std::string cle;
    std::int64_t bons = 0, prevus = 0, resultat = 0, net = 0;
  };
  std::vector<DuMois> mois;
  // Runs parallel to `gardes`: for each line, the index of its month in `mois`. The page loop
  // finds its headings through it.
  std::vector<std::size_t> rangDuMois;
  rangDuMois.reserve(gardes.size());
  for (const Gardee& g : gardes) {
    // A note to come has no day yet, so it takes the current month.
    std::string cle = g.prevu ? courant : socle::moisDuJour(texteDe(*g.ligne, "jour"));
    // Only the last month is compared, which works because the lines of one month follow one
    // another; a list out of order would open the same month twice.
    if (mois.empty() || mois.back().cle != cle) mois.push_back({std::move(cle)});
    // Taken after the push_back, which may move the elements and would leave an earlier reference
    // dangling.
    DuMois& m = mois.back();
    rangDuMois.push_back(mois.size() - 1);
    if (g.prevu) {
      ++m.prevus;
      continue;
    }
    const std::int64_t resultat = entierDe(socle::valeurDe(*g.ligne, "operation"), "resultat");
    ++m.bons;
    m.resultat += resultat;
    // Two notes with results of 300 and 200, the first with 50 of charges, bring `resultat` to 500
    // and `net` to 450.
    m.net += resultat - chargesDe(*g.ligne);
  }

  // The count includes the notes to come, so they take up places on the page like any other line.
  // `debut` is included and `fin` excluded.
  const PageDeListe tranche = pageDeListe(static_cast<std::int64_t>(gardes.size()), page);
  Json groupes = Json::array();
  std::optional<std::size_t> dernier;
  for (auto i = static_cast<std::size_t>(tranche.debut); i < static_cast<std::size_t>(tranche.fin); ++i) {
    // `dernier` starts empty, which differs from any index, so the first line of a page opens a
    // heading even if its month began on the page before.
    if (dernier != rangDuMois[i]) {
      dernier = rangDuMois[i];
      const DuMois& m = mois[*dernier];
      std::string titre = socle::moisAvecAnnee(m.cle) + std::string(POINT) + socle::pluriel(m.bons, BON, BONS);
      if (m.prevus > 0) titre += std::string(EMIS_ET) + std::to_string(m.prevus) + " " + std::string(m.prevus == 1 ? PREVU : PREVUS);
      // The sums are those of the whole month while `lignes` receives the page's share: a month
      // spread over two pages shows the same heading on both.
      groupes.push_back({{"mois", m.cle},
                         {"titre", std::move(titre)},
                         {"resultat", std::string(RESULTAT_DU) + socle::formaterEntier(m.resultat) + std::string(NET) +
                                          socle::formaterEntier(m.net)},
                         {"lignes", Json::array()}});
    }
    const Gardee& g = gardes[i];
    // The last group is the right one, because a change of month has just opened it above.
    groupes.back()["lignes"].push_back(g.prevu ? ligneDuPrevu(*g.ligne, noms) : ligneDOperation(*g.ligne, chargesDe(*g.ligne), noms));
  }
  return {{"nombre", gardes.size()},
          {"page", tranche.page},
          {"pages", tranche.pages},
          {"mois", std::move(groupes)},
          {"vide", gardes.empty() ? Json(AUCUNE_OPERATION) : Json()}};
}

}  // namespace ambrelune::marketeur
