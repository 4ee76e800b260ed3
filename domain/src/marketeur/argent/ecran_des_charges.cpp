/*
 * Turns charge rows and the notes, sommiers and products they point to into the finished texts and
 * figures the screen shows. Each entry point first indexes the linked rows by id, and the helpers
 * follow a charge's links through that index, falling back to empty texts when a row is absent.
 * The monthly list goes through filtering, grouping by month, ordering, then cutting into a page,
 * so headings are computed before the cut and cover the whole month. Cancelled charges stay
 * visible in the list but are left out of the sums. The indexes hold views and pointers into the
 * caller's rows, which must stay unchanged until the result is built.
 */
#include "marketeur/argent/ecran_des_charges.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "marketeur/argent/argent_du_bon.h"
#include "marketeur/argent/charges.h"
#include "marketeur/bons/liste_des_bons.h"
#include "marketeur/pied_de_liste.h"
#include "referentiels/produits.h"
#include "socle/argent.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/mois.h"
#include "socle/recherche.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view CHARGES_DU = "Charges ";
constexpr std::string_view A_CONFIRMER_POUR = "À confirmer pour ";
constexpr std::string_view COMME_EN = ", comme en ";
constexpr std::string_view AUCUNE_LIGNE = "Aucune charge ne correspond à ces filtres dans la période affichée.";
constexpr std::string_view AUCUNE_AU_SOMMIER = "Aucune charge rattachée à un sommier";
constexpr std::string_view UNE_RATTACHEE = "rattachée à un sommier";
constexpr std::string_view DES_RATTACHEES = "rattachées à un sommier";
constexpr std::string_view CHAQUE_MOIS = "chaque mois";
constexpr std::string_view ANNULE_LE = "Annulé le ";
constexpr std::string_view POINT = " · ";

// The icon of each kind on its pill.
std::string_view iconeDuGenre(std::string_view genre) {
  // The last return catches every other kind, an empty one included, so a line always has an icon.
  if (genre == "commission") return "apporteur";
  if (genre == "facture") return "facture";
  if (genre == "salaire") return "personne";
  return "frais";
}

std::string enMinuscules(const std::string& texte) { return socle::unicode::enMinuscules(texte); }

// Keys are views of the ids and values are pointers to the rows, so nothing is copied and `lignes`
// must outlive the index. When two rows share an id, emplace keeps the first.
template <class Cle>
std::unordered_map<std::string_view, const Json*> parId(const Json& lignes, Cle cle) {
  std::unordered_map<std::string_view, const Json*> index;
  index.reserve(lignes.size());
  for (const Json& l : lignes) index.emplace(cle(l), &l);
  return index;
}

// The lookups by which a line reaches its linked rows. A map may be left empty: ecranDesCharges
// gives no notes, and `bon` then answers null for any charge.
struct Index {
  std::unordered_map<std::string_view, const Json*> bons, sommiers, produits;

  const Json* bon(const Json& charge) const { return trouver(bons, texteDe(charge, "bon_livraison_id")); }
  const Json* sommier(const Json& charge) const { return trouver(sommiers, texteDe(charge, "sommier_id")); }
  std::string produit(std::string_view id) const {
    const Json* p = trouver(produits, id);
    // An unknown product is passed on with its id and no name, which leaves the choice of the
    // wording to nomDuProduit instead of failing here.
    return referentiels::nomDuProduit(id, p ? std::optional(texteDe(*p, "nom")) : std::nullopt);
  }

 private:
  static const Json* trouver(const std::unordered_map<std::string_view, const Json*>& index, std::string_view id) {
    // An empty id means no link. It is turned away before the lookup, so that a charge without a
    // note or sommier can't match a row whose own id is empty.
    const auto trouve = id.empty() ? index.end() : index.find(id);
    return trouve == index.end() ? nullptr : trouve->second;
  }
};

// "Sommier S-26-004" and "Essence, MT Kaloum".
std::string produitEtBateau(const Index& index, const Json& sommier) {
  return index.produit(texteDe(sommier, "produit_id")) + ", " + std::string(texteDe(sommier, "bateau"));
}

// What the line's search reads besides its label: the note's number and party, the sommier's code,
// the invoice's number.
std::vector<std::string> textesCherches(const Index& index, const Json& charge) {
  // The label is always there; the other texts are added only when the link resolves, so a charge
  // whose note or sommier isn't found can still be searched by its label.
  std::vector<std::string> textes{std::string(texteDe(charge, "libelle"))};
  if (const Json* bon = index.bon(charge)) {
    textes.emplace_back(texteDe(*bon, "numeroComplet"));
    textes.push_back(clientDuBon(*bon));
  }
  if (const Json* sommier = index.sommier(charge)) textes.emplace_back(texteDe(*sommier, "code"));
  // Charges without an invoice don't hold an object here, so the type is tested before its number
  // is read.
  const Json& facture = socle::valeurDe(charge, "facture");
  if (facture.is_object()) textes.emplace_back(texteDe(facture, "numero"));
  return textes;
}

// Where the charge belongs: a delivery (with its note), a month or a sommier.
Json rattachementDe(const Index& index, const Json& charge) {
  // A delivery or sommier link is named even when its row isn't found: the title stays, with a
  // null `bonId` and an empty `sous`. Any other value falls through to the month.
  const std::string_view rattachement = texteDe(charge, "rattachement");
  if (rattachement == "livraison") {
    const Json* bon = index.bon(charge);
    if (!bon) return {{"titre", "Livraison"}, {"bonId", nullptr}, {"numero", ""}, {"sous", ""}};
    return {{"titre", "Livraison"},
            {"bonId", texteDe(*bon, "id")},
            {"numero", texteDe(*bon, "numeroComplet")},
            {"sous", jourDeLaCharge(texteDe(*bon, "date_bon")) + ", " + clientDuBon(*bon)}};
  }
  if (rattachement == "sommier") {
    const Json* sommier = index.sommier(charge);
    return {{"titre", "Sommier " + std::string(sommier ? texteDe(*sommier, "code") : "")},
            {"bonId", nullptr},
            {"numero", ""},
            {"sous", sommier ? produitEtBateau(index, *sommier) : ""}};
  }
  const std::string mois(texteDe(charge, "moisDeLaCharge"));
  // The month is written year first, so its first four characters are the year: "2026-11" gives
  // "Mois de novembre 2026".
  return {{"titre", "Mois " + socle::deLeMois(mois) + " " + mois.substr(0, 4)},
          {"bonId", nullptr},
          {"numero", ""},
          {"sous", ""}};
}

// The lines under the label: the commission's rate and litres, the invoice's number and day, "chaque
// mois" for a typed charge offered each month.
std::string detailDe(const Json& charge) {
  const std::string_view genre = texteDe(charge, "genre");
  if (genre == "commission") {
    const Json& c = socle::valeurDe(charge, "commission");
    return socle::formaterParLitre(entierDe(c, "par_litre")) + " GNF × " + socle::formaterLitres(entierDe(c, "litres"));
  }
  if (genre == "facture") {
    const Json& f = socle::valeurDe(charge, "facture");
    return "facture " + std::string(texteDe(f, "numero")) + ", datée du " +
           socle::formaterDate(texteDe(charge, "date_charge"));
  }
  return ouiDe(charge, "chaque_mois") ? std::string(CHAQUE_MOIS) : "";
}

Json ligneDe(const Index& index, const Json& charge, const Json& libelles) {
  // Decides two fields together: a cancelled charge gets its cancellation sentence and loses
  // `annulable`, and one still counted has a null `annulation`. A charge that wasn't typed
  // (`saisie` false) can't be cancelled from its line either way. The cancellation's sentence
  // keeps the first ten characters of `annule_le`, the day without any time.
  const bool annulee = !socle::estEnCours(charge);
  const std::string_view genre = texteDe(charge, "genre");
  return {{"id", texteDe(charge, "id")},
          {"genre", genre},
          {"type", socle::valeurDe(libelles, genre)},
          {"icone", iconeDuGenre(genre)},
          {"libelle", texteDe(charge, "libelle")},
          {"detail", detailDe(charge)},
          {"annulation", annulee ? Json(std::string(ANNULE_LE) + jourDeLaCharge(texteDe(charge, "annule_le").substr(0, 10)) +
                                        " : " + std::string(texteDe(charge, "annule_motif")))
                                 : Json()},
          {"rattachement", rattachementDe(index, charge)},
          {"montant", socle::formaterEntier(entierDe(charge, "montant"))},
          {"annulable", ouiDe(charge, "saisie") && !annulee}};
}

// "{libellé} · 1 500 000 GNF · Frais, comme en octobre 2026".
Json offreDe(const Json& proposition, const Json& libelles, const std::unordered_map<std::string_view, std::string_view>& mois) {
  // The offer repeats the last charge of its series. Its month isn't read from the charge but
  // found by id in `mois`, which ecranDesCharges fills from the same typed charges it hands to
  // chargesAProposer. `get<std::string>` throws on a kind without a label, so `libelles` must
  // cover each kind that can be offered.
  const Json& derniere = socle::valeurDe(proposition, "derniere");
  const std::string_view id = texteDe(derniere, "id");
  const auto moisDeLaDerniere = mois.find(id);
  const std::string_view genre = texteDe(derniere, "genre");
  std::string texte = texteRogneDe(derniere, "libelle") + std::string(POINT) +
                      socle::formaterFrancs(entierDe(derniere, "montant")) + std::string(POINT) +
                      socle::valeurDe(libelles, genre).get<std::string>() + std::string(COMME_EN) +
                      enMinuscules(socle::moisAvecAnnee(moisDeLaDerniere == mois.end() ? "" : moisDeLaDerniere->second));
  return {{"id", id},
          {"genre", genre},
          {"libelle", texteRogneDe(derniere, "libelle")},
          {"montant", entierDe(derniere, "montant")},
          {"texte", std::move(texte)}};
}

// The current month, the previous one and every month a charge counts in, the latest first.
Json moisDuFormulaire(const Json& charges, std::string_view aujourdhui) {
  // The current and previous months go in first, so that the form offers them even when no charge
  // counts there. Cancelled charges bring their month too, since nothing filters them here.
  std::vector<std::string> mois{socle::moisDuJour(aujourdhui), socle::moisPrecedent(socle::moisDuJour(aujourdhui))};
  for (const Json& c : charges) mois.emplace_back(texteDe(c, "moisDeLaCharge"));
  Json choix = Json::array();
  for (const std::string& m : socle::moisDecroissants(std::move(mois))) {
    choix.push_back({{"valeur", m}, {"libelle", socle::moisAvecAnnee(m)}});
  }
  return choix;
}

// The open sommiers first, then by code descending.
Json sommiersDuFormulaire(const Index& index, const Json& sommiers) {
  // Sorts pointers so that the rows are neither copied nor moved.
  std::vector<const Json*> ordre;
  for (const Json& s : sommiers) ordre.push_back(&s);
  std::stable_sort(ordre.begin(), ordre.end(), [](const Json* a, const Json* b) {
    const bool fa = renseigne(*a, "ferme_le"), fb = renseigne(*b, "ferme_le");
    // When one is closed and the other open, `a` goes first if it is the open one: S-26-004 open
    // comes before S-26-009 closed. Between two in the same state, codes compare as text, so
    // S-26-005 comes before S-26-004, which relies on numbers padded to the same width.
    if (fa != fb) return !fa;
    return texteDe(*a, "code") > texteDe(*b, "code");
  });
  Json choix = Json::array();
  for (const Json* s : ordre) {
    choix.push_back({{"valeur", texteDe(*s, "id")},
                     {"libelle", std::string(texteDe(*s, "code")) + std::string(POINT) + produitEtBateau(index, *s)}});
  }
  return choix;
}

}  // namespace

// The sum and the detail's phrase are made from the same kept charges, so the amount and its
// explanation can't disagree.
Json chiffreDesCharges(const Json& charges, std::string_view mois) {
  Json duMois = Json::array();
  std::int64_t total = 0;
  for (const Json& c : charges) {
    if (socle::estEnCours(c) && texteDe(c, "moisDeLaCharge") == mois) {
      total += entierDe(c, "montant");
      duMois.push_back(c);
    }
  }
  return {{"libelle", std::string(CHARGES_DU) + socle::deLeMois(mois)},
          {"valeur", socle::formaterFrancs(total)},
          {"detail", phraseDesCharges(duMois)}};
}

Json ecranDesCharges(const Json& charges, const Json& sommiers, const Json& produits, std::string_view aujourdhui) {
  const auto id = [](const Json& l) { return texteDe(l, "id"); };
  // The notes are left empty: nothing built here looks one up, and the header promises that they
  // are read apart.
  const Index index{{}, parId(sommiers, id), parId(produits, id)};
  const Json libelles = libellesGenreCharge();
  const std::string courant = socle::moisDuJour(aujourdhui);

  Json saisies = Json::array();
  // Both views point into `charges`, which outlives the map, and not into the copies put in
  // `saisies`.
  std::unordered_map<std::string_view, std::string_view> moisDesCharges;
  std::int64_t auSommier = 0;
  for (const Json& c : charges) {
    // Counted before the `continue` below, so that the foot includes charges that weren't typed.
    if (socle::estEnCours(c) && texteDe(c, "rattachement") == "sommier") ++auSommier;
    // Only typed charges can be proposed again. Cancelled ones are kept in, so chargesAProposer
    // receives them as well.
    if (!ouiDe(c, "saisie")) continue;
    saisies.push_back(c);
    moisDesCharges.emplace(texteDe(c, "id"), texteDe(c, "moisDeLaCharge"));
  }
  Json offres = Json::array();
  for (const Json& p : chargesAProposer(saisies, aujourdhui)) offres.push_back(offreDe(p, libelles, moisDesCharges));
  // Three wordings: a sentence of its own for zero, the singular participle for one, the plural
  // above, as in "3 charges rattachées à un sommier".
  const std::string pied = auSommier == 0 ? std::string(AUCUNE_AU_SOMMIER)
                                          : socle::pluriel(auSommier, "charge") + " " +
                                                std::string(auSommier > 1 ? DES_RATTACHEES : UNE_RATTACHEE);
  return {{"chiffres", Json::array({chiffreDesCharges(charges, courant),
                                    chiffreDesCharges(charges, socle::moisPrecedent(courant))})},
          {"titreAConfirmer", std::string(A_CONFIRMER_POUR) + enMinuscules(socle::nomDuMoisCapitale(courant))},
          {"aConfirmer", std::move(offres)},
          {"pied", pied},
          {"moisDuFormulaire", moisDuFormulaire(charges, aujourdhui)},
          {"sommiersDuFormulaire", sommiersDuFormulaire(index, sommiers)},
          {"moisCourant", courant}};
}

Json listeDesCharges(const Json& charges, const Json& bons, const Json& sommiers, const Json& produits,
                     const ChoixDesCharges& choix, std::int64_t page) {
  const auto id = [](const Json& l) { return texteDe(l, "id"); };
  const Index index{parId(bons, id), parId(sommiers, id), parId(produits, id)};
  const Json libelles = libellesGenreCharge();

  // The visible charges, month by month, the latest month first, each month in the screen's order.
  const socle::Recherche recherche(choix.recherche);
  // Months are year-first texts, so comparing them in descending order also puts the latest first.
  std::map<std::string, Json, std::greater<>> parMois;
  for (const Json& c : charges) {
    if (choix.filtre != "toutes" && texteDe(c, "genre") != choix.filtre) continue;
    const std::string mois(texteDe(c, "moisDeLaCharge"));
    // The period is tested on the first day of the month the charge counts in, not on the charge's
    // own date: a charge counted in 2026-11 is tested as 2026-11-01, whatever its day.
    if (!socle::dansLaPeriode(mois + "-01", choix.periode)) continue;
    // Tested last because it has to gather the linked texts, which the cheaper filters above often
    // spare.
    if (!recherche.correspond(textesCherches(index, c))) continue;
    parMois.try_emplace(mois, Json::array()).first->second.push_back(c);
  }
  std::vector<std::pair<std::size_t, Json>> enOrdre;  // each line with its month's place
  Json entetes = Json::array();
  for (const auto& [mois, duMois] : parMois) {
    std::int64_t total = 0;
    // Cancelled charges are kept as lines and in the heading's count, but add nothing to the
    // total: three charges of 100 000 with one cancelled read "3 charges" and 200 000 GNF.
    for (Json& c : ordreDesCharges(duMois)) {
      if (socle::estEnCours(c)) total += entierDe(c, "montant");
      // The month's heading is pushed after this loop, so the current size of `entetes` is the
      // place it will take: 0 for the first month, 1 for the next. Pushing it earlier would shift
      // every line by one month.
      enOrdre.emplace_back(entetes.size(), std::move(c));
    }
    entetes.push_back({{"mois", mois},
                       {"titre", socle::moisAvecAnnee(mois) + std::string(POINT) +
                                     socle::pluriel(static_cast<std::int64_t>(duMois.size()), "charge")},
                       {"total", socle::formaterFrancs(total)},
                       {"lignes", Json::array()}});
  }

  const PageDeListe tranche = pageDeListe(static_cast<std::int64_t>(enOrdre.size()), page);
  Json groupes = Json::array();
  // Place of the month last opened on the page. It starts empty, which differs from any place, so
  // the first line always opens a group and `groupes.back()` below always exists.
  std::optional<std::size_t> dernier;
  for (auto rang = static_cast<std::size_t>(tranche.debut); rang < static_cast<std::size_t>(tranche.fin); ++rang) {
    const auto& [place, charge] = enOrdre[rang];
    if (dernier != place) {
      dernier = place;
      // Copies the heading, whose `lignes` is still empty. With months of 3 and 2 lines and a page
      // covering ranks 2 to 4, the places read 0, 1, 1: two groups open, and the first shows one
      // line under a heading that still counts 3.
      groupes.push_back(entetes[place]);
    }
    groupes.back()["lignes"].push_back(ligneDe(index, charge, libelles));
  }
  // `nombre` counts the lines of all the pages. `vide` is null as soon as one line is kept;
  // otherwise its `toutePeriode` is true when the chosen period isn't already the whole one.
  return {{"nombre", enOrdre.size()},
          {"page", tranche.page},
          {"pages", tranche.pages},
          {"mois", std::move(groupes)},
          {"vide", !enOrdre.empty() ? Json()
                              : Json{{"phrase", AUCUNE_LIGNE}, {"toutePeriode", choix.periode.cle != socle::TOUTE_LA_PERIODE.cle}}}};
}

Json bonsARattacher(const Json& bons) {
  Json choix = Json::array();
  for (const Json& bon : bons) {
    // A note without a number or already cancelled isn't offered.
    if (!renseigne(bon, "numero") || renseigne(bon, "annule_le")) continue;
    // Kept as stored in `jour`, beside the label where it is written for reading.
    const std::string_view jour = texteDe(bon, "date_bon");
    choix.push_back({{"valeur", texteDe(bon, "id")},
                     {"libelle", std::string(texteDe(bon, "numeroComplet")) + std::string(POINT) + jourDeLaCharge(jour) +
                                     ", " + clientDuBon(bon)},
                     {"jour", jour}});
  }
  return choix;
}

}  // namespace ambrelune::marketeur
