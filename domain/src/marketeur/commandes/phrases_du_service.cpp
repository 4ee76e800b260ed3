/*
 * Fills French sentence templates with litres, codes and note numbers, and returns them as phrases
 * of typed pieces, so figures and document numbers stay distinct from plain text. The functions
 * read a projected note, a plan or JSON rows without changing them, and the enJson overloads turn
 * the two-part results into JSON. The keys given to phraseDuModele are spelled exactly as in the
 * templates, so both change together. The two remarks beside a sommier rest on the same search for
 * its last note that is not cancelled.
 */
#include "marketeur/commandes/phrases_du_service.h"

#include <set>
#include <string>

#include "socle/lire_ligne.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/commandes/mots_du_rang.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/instants.h"
#include "socle/mois.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

using socle::Morceau;
using socle::Phrase;
using socle::phraseDuModele;

constexpr std::string_view TOUT_SON_SOLDE = "Tout son solde : le sommier sera épuisé.";
constexpr std::string_view GARDERA = "Le sommier {code} gardera {gardera}.";
constexpr std::string_view PASSERA_SERVI = "Le bon de commande passera « servi ».";
constexpr std::string_view PASSERA_EN_PARTIE = "Le bon de commande passera « en partie servi ».";
constexpr std::string_view RESTERA_EN_PARTIE = "Le bon de commande restera « en partie servi ».";
constexpr std::string_view UN_BON_TITRE = "Un {ordinal} bon de livraison de {litres}";
constexpr std::string_view UN_BON_DETAIL = "Sur un autre sommier, par exemple {code}, qui garderait {garderait}.";
constexpr std::string_view PLUSIEURS_TITRE = "Encore {n en lettres} bons de livraison, pour {litres}";
constexpr std::string_view PLUSIEURS_DETAIL =
    "Aucun autre sommier {du} n'a {litres} : un bon de livraison par sommier, par exemple {codes}.";
constexpr std::string_view PAS_ASSEZ_TITRE = "Il manquera {manque}";
constexpr std::string_view PAS_ASSEZ_DETAIL =
    "Les autres sommiers {du} n'ont que {disponible} : le reste attendra un nouveau sommier.";
constexpr std::string_view RIEN_AILLEURS_DETAIL =
    "Aucun autre sommier {du} n'a de solde : le reste attendra un nouveau sommier.";
constexpr std::string_view ENTRE_LES_CODES = ", ";
constexpr std::string_view AVANT_LE_DERNIER_CODE = " puis ";
constexpr std::string_view AUCUN_SOLDE = "Aucun sommier {du} n'a de solde.";
constexpr std::string_view ATTENDRA = " Le reste attendra un nouveau sommier.";
constexpr std::string_view AUCUN_N_A = "Aucun sommier {du} n'a {reste}";
constexpr std::string_view SERVIE_EN_PLUSIEURS =
    " : le bon de commande sera servi en plusieurs bons de livraison, un par sommier.";
constexpr std::string_view RESTE_EN_PLUSIEURS =
    " : le reste sera servi en plusieurs bons de livraison, un par sommier.";
constexpr std::string_view PLUS_GRAND_SOLDE =
    " Le plus grand solde est de {plus grand solde}. Choisissez le sommier du {ordinal} bon de livraison ; le reste "
    "partira sur un autre bon de livraison.";
constexpr std::string_view BON_IMPRIME = "{Ordinal} bon de livraison imprimé : {numéro}, {litres}";
constexpr std::string_view SUR_LE_SOMMIER = " sur le sommier {code}";
constexpr std::string_view POINT = ".";
constexpr std::string_view SERVI_EN =
    " Le bon de commande est servi en {n en lettres} {bon de livraison|bons de livraison}";
constexpr std::string_view UN_PAR_SOMMIER = ", un par sommier";
constexpr std::string_view MAINTENANT_EPUISE = " Le sommier {code} est maintenant épuisé.";
constexpr std::string_view GARDE = " Le sommier {code} garde {solde}.";
constexpr std::string_view IL_RESTE = " Il reste {reste}";
constexpr std::string_view A_LIVRER = " à livrer.";
constexpr std::string_view A_LIVRER_CHOISISSEZ =
    " à livrer : choisissez le sommier du {ordinal of rank + 1} bon de livraison.";
constexpr std::string_view EPUISE_PAR_LE_BON = "épuisé par le bon de livraison {numéro}";
constexpr std::string_view APRES_LE_BON = "après le bon de livraison {numéro}";
constexpr std::string_view OUVERT_DEPUIS = "ouvert depuis {mois}";
constexpr std::string_view IL_RESTE_AU_SOMMIER = "il reste {solde}";
constexpr std::string_view EPUISE_PAR_CE_BON = "épuisé par ce bon de livraison";
constexpr std::string_view EPUISE = "épuisé";

Morceau texte(std::string t) { return {Morceau::Genre::texte, std::move(t)}; }
Morceau litres(std::int64_t n) { return socle::nombre(socle::formaterLitres(n)); }
Morceau code(const Json& sommier) { return socle::numero(std::string(texteDe(sommier, "code"))); }

std::int64_t soldeDe(const Json& sommier) { return entierDe(sommier, "solde"); }

// The codes joined by ", ", the last by " puis ".
Phrase codes(const Json& sommiers) {
  Phrase phrase;
  for (std::size_t i = 0; i < sommiers.size(); ++i) {
    // The separator goes before each code but the first: A, B and C give "A, B puis C", two codes
    // give "A puis B", and an empty list gives an empty phrase.
    if (i > 0)
      socle::prolonger(phrase,
                       {texte(std::string(i + 1 == sommiers.size() ? AVANT_LE_DERNIER_CODE : ENTRE_LES_CODES))});
    socle::prolonger(phrase, {code(sommiers[i])});
  }
  return phrase;
}

// "{singulier|pluriel}": the first word for one, the second otherwise.
std::string selonLeNombre(std::string_view modele, std::string_view cle, std::int64_t n) {
  // The braces are cut off before the split at the bar, but the key is replaced in the template
  // with its braces. A count of 0 takes the plural.
  const std::string_view choix = cle.substr(1, cle.size() - 2);
  const std::size_t barre = choix.find('|');
  return socle::remplacer(modele, cle, n == 1 ? choix.substr(0, barre) : choix.substr(barre + 1));
}

// Gives null when the note names no sommier or the list lacks it. The pointer refers into
// `sommiers` and must not outlive it.
const Json* sommierDuBon(const Json& bon, const Json& sommiers) {
  for (const Json& sommier : sommiers) {
    if (renseigne(bon, "sommier_id") && texteDe(sommier, "id") == texteDe(bon, "sommier_id")) return &sommier;
  }
  return nullptr;
}

// The last note issued on the sommier, any order: the highest number, the later row of two with one number
// (where bonsEmis's order ends). Read in place: a sommier's list may hold thousands of notes.
const Json* dernierBonSur(const Json& sommier, const Json& bons) {
  const std::string_view id = texteDe(sommier, "id");
  const Json* dernier = nullptr;
  for (const Json& bon : bons) {
    // Cancelled notes are passed over, so cancelling the latest note hands its place to the one
    // before it.
    if (renseigne(bon, "annule_le") || texteDe(bon, "sommier_id") != id) continue;
    if (!dernier || parNumeroDeBon(bon, *dernier) >= 0) dernier = &bon;
  }
  return dernier;
}

// Several notes, each on a sommier of its own.
bool unParSommier(const Json& emis) {
  std::set<std::string, std::less<>> sommiers;
  for (const Json& bon : emis) {
    if (!renseigne(bon, "sommier_id")) return false;
    sommiers.emplace(texteDe(bon, "sommier_id"));
  }
  // The set drops duplicates, so the sizes agree only when no sommier occurs twice: notes on A, B
  // and A give 2 against 3, hence false. A single note is refused too, as "one per sommier" would
  // say nothing.
  return emis.size() >= 2 && sommiers.size() == emis.size();
}

}  // namespace

// Relies on the projection's `toutLeSolde` flag, not on a comparison of `gardera` with 0; when it
// is set, neither the code nor the litres kept are quoted.
Phrase phraseDuBon(const ProjetDeBon& projet) {
  if (projet.toutLeSolde) return {texte(std::string(TOUT_SON_SOLDE))};
  return phraseDuModele(GARDERA, {{"{code}", code(projet.sommier)}, {"{gardera}", litres(projet.gardera)}});
}

Phrase phraseResteApres(const ProjetDeBon& projet) {
  if (projet.resteApres <= 0) return {texte(std::string(PASSERA_SERVI))};
  // Rank 1 moves the order into the partly served state; from rank 2 it is already there, so the
  // sentence says it stays.
  return {texte(std::string(projet.rang <= 1 ? PASSERA_EN_PARTIE : RESTERA_EN_PARTIE))};
}

// Each case reads only the members of `e` that its sentences quote, so the genre must be set
// together with those members.
TitreEtDetail phraseEnsuite(const Ensuite& e, std::string_view du) {
  const Morceau leDu = texte(std::string(du));
  switch (e.genre) {
    case Ensuite::Genre::un_bon:
      return {phraseDuModele(UN_BON_TITRE, {{"{ordinal}", texte(ordinal(e.rang))}, {"{litres}", litres(e.litres)}}),
              phraseDuModele(UN_BON_DETAIL, {{"{code}", code(e.exemple)}, {"{garderait}", litres(e.garderait)}})};
    case Ensuite::Genre::plusieurs_bons: {
      // A key takes a single piece, while the codes are a phrase of several. The template is
      // therefore cut at "{codes}": the text before it is filled, the codes are added, then the
      // tail as it stands. The template has to contain this key, and any other key must come
      // before it, since nothing is replaced in the tail.
      const std::string_view cle = "{codes}";
      const std::size_t place = PLUSIEURS_DETAIL.find(cle);
      Phrase avecLesCodes =
          phraseDuModele(PLUSIEURS_DETAIL.substr(0, place), {{"{du}", leDu}, {"{litres}", litres(e.litres)}});
      socle::prolonger(avecLesCodes, codes(e.exemples));
      socle::prolonger(avecLesCodes, {texte(std::string(PLUSIEURS_DETAIL.substr(place + cle.size())))});
      // The count is the number of examples, so the title agrees with the codes listed below it;
      // above ten it is written in figures.
      return {phraseDuModele(PLUSIEURS_TITRE,
                             {{"{n en lettres}", texte(enLettres(static_cast<std::int64_t>(e.exemples.size()), DE_UN_A_DIX))},
                              {"{litres}", litres(e.litres)}}),
              avecLesCodes};
    }
    case Ensuite::Genre::pas_assez:
      // With nothing available elsewhere the detail says so instead of quoting a figure of 0; the
      // title gives the missing litres either way.
      return {phraseDuModele(PAS_ASSEZ_TITRE, {{"{manque}", litres(e.manque)}}),
              e.disponible > 0
                  ? phraseDuModele(PAS_ASSEZ_DETAIL, {{"{du}", leDu}, {"{disponible}", litres(e.disponible)}})
                  : phraseDuModele(RIEN_AILLEURS_DETAIL, {{"{du}", leDu}})};
  }
  return {};
}

std::optional<PhraseForte> phrasePlusieursBons(std::int64_t reste, const Json& sommiers, std::string_view produitId,
                                               std::string_view du, std::int64_t rang) {
  // No gap test is passed, so a sommier in gap counts like the others here: if it covers the
  // remainder, the result is null.
  const PlanDeService plan = planDeService(reste, sommiers, produitId);
  // The plan gives `unSeulBonSuffit` as false when nothing remains, so that case needs its own
  // test; without it a fully served order would still get an explanation.
  if (reste <= 0 || plan.unSeulBonSuffit) return std::nullopt;
  const Morceau leDu = texte(std::string(du));
  // Having no candidate is kept apart from having balances that are each too small, otherwise the
  // sentence below would quote a largest balance of 0.
  if (plan.sommiers.empty())
    return PhraseForte{phraseDuModele(AUCUN_SOLDE, {{"{du}", leDu}}), {texte(std::string(ATTENDRA))}};
  // At rank 1 the sentence speaks of the whole order, later only of the rest. For 30,000 litres
  // against balances of 20,000 and 15,000, it says no sommier has 30,000 and that the largest
  // holds 20,000.
  Phrase suite{texte(std::string(rang <= 1 ? SERVIE_EN_PLUSIEURS : RESTE_EN_PLUSIEURS))};
  socle::prolonger(suite, phraseDuModele(PLUS_GRAND_SOLDE, {{"{plus grand solde}", litres(plan.plusGrandSolde)},
                                                            {"{ordinal}", texte(ordinal(rang))}}));
  return PhraseForte{phraseDuModele(AUCUN_N_A, {{"{du}", leDu}, {"{reste}", litres(reste)}}), suite};
}

// The strong part names the printed note and the rest says where the order stands. Balances and
// remainder are quoted as given, in the present tense, so both must already take the note into
// account.
PhraseForte phraseBonImprime(const BonAnnonce& annonce, const Json& bons, const Json& sommiers, std::int64_t reste,
                             std::string_view produitId) {
  const Json& bon = annonce.bon;
  const Json* sommier = sommierDuBon(bon, sommiers);
  Phrase fort =
      phraseDuModele(BON_IMPRIME, {{"{Ordinal}", texte(socle::unicode::avecMajusculeInitiale(ordinal(annonce.rang)))},
                                   {"{numéro}", socle::numero(std::string(texteDe(bon, "numeroComplet")))},
                                   {"{litres}", litres(entierDe(bon, "quantite_litres"))}});
  // The sommier is left out when it is not found; the full stop comes afterwards so that both
  // forms end alike.
  if (sommier) socle::prolonger(fort, phraseDuModele(SUR_LE_SOMMIER, {{"{code}", code(*sommier)}}));
  socle::prolonger(fort, {texte(std::string(POINT))});

  Phrase suite;
  if (reste <= 0) {
    // The count comes from the notes bonsEmis keeps, not from the announced note's rank.
    const Json emis = bonsEmis(bons);
    const auto n = static_cast<std::int64_t>(emis.size());
    const std::string modele = selonLeNombre(SERVI_EN, "{bon de livraison|bons de livraison}", n);
    // The singular or plural is settled as plain text first, which leaves only the count for
    // phraseDuModele to fill.
    suite = phraseDuModele(modele, {{"{n en lettres}", texte(enLettres(n, DE_UN_A_DIX))}});
    if (unParSommier(emis)) socle::prolonger(suite, {texte(std::string(UN_PAR_SOMMIER))});
    socle::prolonger(suite, {texte(std::string(POINT))});
    return {fort, suite};
  }
  if (sommier) {
    suite = soldeDe(*sommier) <= 0
                ? phraseDuModele(MAINTENANT_EPUISE, {{"{code}", code(*sommier)}})
                : phraseDuModele(GARDE, {{"{code}", code(*sommier)}, {"{solde}", litres(soldeDe(*sommier))}});
  }
  socle::prolonger(suite, phraseDuModele(IL_RESTE, {{"{reste}", litres(reste)}}));
  // The next sommier is asked for only if the product still has an open one with a balance. After
  // the second note, the invitation is for the "troisième".
  socle::prolonger(
      suite, sommiersDuProduit(sommiers, produitId).empty()
                 ? Phrase{texte(std::string(A_LIVRER))}
                 : phraseDuModele(A_LIVRER_CHOISISSEZ, {{"{ordinal of rank + 1}", texte(ordinal(annonce.rang + 1))}}));
  return {fort, suite};
}

std::optional<Phrase> remarqueSurLeSommier(const Json& sommier, const Json& bons, const Json& commande,
                                           std::string_view aujourdhui) {
  // The first remark that applies wins: exhausted by this order, then changed since the order came
  // in, then opened long ago. A sommier without notes goes straight to its opening date.
  if (const Json* dernier = dernierBonSur(sommier, bons)) {
    const Morceau numero = socle::numero(std::string(texteDe(*dernier, "numeroComplet")));
    // Both conditions are needed: an empty sommier whose last note belongs to another order falls
    // through to the date test.
    if (soldeDe(sommier) <= 0 && texteDe(*dernier, "bon_commande_id") == texteDe(commande, "id")) {
      return phraseDuModele(EPUISE_PAR_LE_BON, {{"{numéro}", numero}});
    }
    // Days are compared, so a note dated the very day the order was received already counts as
    // after it.
    if (renseigne(commande, "recu_le_client") &&
        socle::jourDe(texteDe(*dernier, "date_bon")) >= socle::jourDe(texteDe(commande, "recu_le_client"))) {
      return phraseDuModele(APRES_LE_BON, {{"{numéro}", numero}});
    }
  }
  const std::string_view ouvertLe = texteDe(sommier, "ouvert_le");
  const auto mois = socle::moisEntre(ouvertLe, aujourdhui);
  if (!mois || *mois < 2) return std::nullopt;
  std::string nom = socle::nomDuMois(ouvertLe);
  // The year is added only when it differs from today's: opened in November 2023 and seen in
  // February 2024, the year is shown. Both dates must begin with a four-digit year.
  if (ouvertLe.substr(0, 4) != aujourdhui.substr(0, 4)) nom += " " + std::string(ouvertLe.substr(0, 4));
  return phraseDuModele(OUVERT_DEPUIS, {{"{mois}", texte(nom)}});
}

Phrase remarqueSurLeSommierDuBon(const Json& bon, const Json& sommier, const Json& bons, bool enCours) {
  if (soldeDe(sommier) > 0) return phraseDuModele(IL_RESTE_AU_SOMMIER, {{"{solde}", litres(soldeDe(sommier))}});
  const Json* dernier = dernierBonSur(sommier, bons);
  // Compared by id, since `bon` need not be the same object as the row found in `bons`.
  const bool dernierSurLeSommier = dernier && texteDe(*dernier, "id") == texteDe(bon, "id");
  // Only the last note on the sommier is said to have exhausted it, and only while the order is
  // being served; an earlier note on it reads just "épuisé".
  return {texte(std::string(enCours && dernierSurLeSommier ? EPUISE_PAR_CE_BON : EPUISE))};
}

Json enJson(const PhraseForte& phrase) {
  return {{"fort", socle::enJson(phrase.fort)}, {"suite", socle::enJson(phrase.suite)}};
}
Json enJson(const TitreEtDetail& phrase) {
  return {{"titre", socle::enJson(phrase.titre)}, {"detail", socle::enJson(phrase.detail)}};
}

}  // namespace ambrelune::marketeur
