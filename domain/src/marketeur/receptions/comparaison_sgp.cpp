/*
 * Prepares the comparison of sommier balances with those of the SGP and judges what the user
 * copied. sommiersALaDate computes the balances at a day and formats them as rows, with the
 * threshold. comparaisonSgp reads rows of that shape with the typed balances, compares them and
 * builds the notes, the counters and a verdict: either a refusal, or the question, the lines to
 * save and the confirmation. No state is kept between calls.
 */
#include "marketeur/receptions/comparaison_sgp.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "marketeur/receptions/etat_sommier.h"
#include "marketeur/receptions/situation_sgp.h"
#include "marketeur/receptions/solde_sommier.h"
#include "marketeur/receptions/sommiers.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::formaterLitres;
using socle::pluriel;
using socle::remplacer;
using socle::valeurDe;

constexpr std::string_view REF_SGP = "réf. SGP ";
constexpr std::string_view INCONNU = "Inconnu d'Ambrelune";
constexpr std::string_view D_ACCORD = " d'accord";
constexpr std::string_view AU_DELA = " au-delà du seuil";
// The names in braces are filled by remplacer; renaming one here without changing the calls would
// leave it visible in the sentence.
constexpr std::string_view DE_PLUS = "Sommier {code} : vous comptez {litres} de plus que la SGP.";
constexpr std::string_view DE_MOINS = "Sommier {code} : vous comptez {litres} de moins que la SGP.";
constexpr std::string_view CHEZ_ELLE = "Une sortie est peut-être notée chez elle et pas chez vous.";
constexpr std::string_view CHEZ_VOUS = "Une sortie est peut-être notée chez vous et pas chez elle.";
constexpr std::string_view ALERTE = " L'écart devient une alerte à l'accueil jusqu'à ce qu'il soit expliqué.";
constexpr std::string_view RECOPIES = " recopiés sur ";
constexpr std::string_view RECOPIE = " recopié sur ";
constexpr std::string_view EN_CHIFFRES = "Le solde du sommier {code} s'écrit en chiffres, sans virgule.";
constexpr std::string_view QUATRE_CHIFFRES = "Le numéro SGP a quatre chiffres.";
constexpr std::string_view DEJA = "Ce sommier a déjà son solde dans cette situation.";
constexpr std::string_view AU_MOINS_UN = "Recopiez au moins un solde de la SGP.";
constexpr std::string_view QUESTION = "Enregistrer la situation du {date} ?";
constexpr std::string_view EXPLICATION = "{quoi} de sommier, {litres} chez la SGP. Une situation enregistrée ne se modifie plus.";
constexpr std::string_view CONFIRMATION = "Situation de la SGP du {date} enregistrée : {quoi} de sommier, {litres}.";

// A product without a reference row shows its id. The balance goes out twice, as a number to
// compare and as text to display.
Json sommierALaDate(const Json& s, std::int64_t solde, const std::map<std::string, std::string, std::less<>>& produits) {
  const auto produit = produits.find(texteDe(s, "produit_id"));
  return {{"id", valeurDe(s, "id")},
          {"code", valeurDe(s, "code")},
          {"reference", renseigne(s, "reference_sgp") ? Json(std::string(REF_SGP) + std::string(texteDe(s, "reference_sgp"))) : Json()},
          {"bateau", valeurDe(s, "bateau")},
          {"arrivee", renseigne(s, "arrivee_le") ? socle::formaterDate(texteDe(s, "arrivee_le")) : std::string()},
          {"produit", produit == produits.end() ? std::string(texteDe(s, "produit_id")) : produit->second},
          {"solde", solde},
          {"soldeTexte", formaterLitres(solde)}};
}

// What a typed balance against the balance here gives: nothing while it does not read.
struct Comparee {
  std::optional<std::int64_t> sgp;
  std::optional<ComparaisonLigne> comparaison;
};

// With codeLu false the balance read is kept but nothing is compared, since the line names no
// valid sommier.
Comparee comparer(std::int64_t ici, std::string_view saisi, std::int64_t seuil, bool codeLu = true) {
  const auto sgp = lireSoldeSaisi(saisi);
  if (!sgp || !codeLu) return {sgp, std::nullopt};
  return {sgp, comparerLigne(ici, *sgp, seuil)};
}

Json enJson(const Comparee& c) {
  if (!c.comparaison) return {{"ecart", nullptr}, {"erreur", false}, {"etat", nullptr}};
  const bool ecart = c.comparaison->etat == EtatLigneSituation::ecart;
  return {{"ecart", formaterEcart(c.comparaison->ecart)},
          {"erreur", ecart},
          {"etat", {{"libelle", libelleEtatLigne(c.comparaison->etat)}, {"ton", ecart ? "er" : "ok"}}}};
}

// The sign picks the wording and the amount is shown without it: -500 gives the "de moins"
// sentence with 500 and suggests a withdrawal noted here and not at the SGP; +500 gives the
// opposite.
Json noteDeLEcart(std::string_view code, std::int64_t ecart) {
  const bool plus = ecart > 0;
  return {{"gras", remplacer(remplacer(plus ? DE_PLUS : DE_MOINS, "{code}", code), "{litres}", formaterLitres(plus ? ecart : -ecart))},
          {"suite", std::string(plus ? CHEZ_ELLE : CHEZ_VOUS) + std::string(ALERTE)}};
}

Json refus(std::string message, bool surLaDate = false) {
  return {{"refus", {{"message", std::move(message)}, {"surLaDate", surLaDate}}}};
}

// The singular comes from the caller because the explanation starts with "Un solde" while the
// confirmation has "un solde" in mid-sentence.
std::string quoi(std::int64_t n, std::string_view un) { return n == 1 ? std::string(un) : pluriel(n, "solde"); }

}  // namespace

Json sommiersALaDate(const Json& sommiers, const Json& bons, const Json& corrections, const Json& produits,
                     const Json& reglages, std::string_view jour) {
  std::map<std::string, std::string, std::less<>> noms;
  for (const Json& p : produits) noms.emplace(texteDe(p, "id"), texteDe(p, "nom"));
  // Built once from the notes, the corrections and the day, then asked for the balance of each
  // sommier.
  const MouvementsDesSommiers mouvements(bons, corrections, jour);
  Json ouverts = Json::array();
  Json autres = Json::array();
  for (const Json& groupe : grouperParReception(sommiers)) {
    for (const Json& s : groupe.at("sommiers")) {
      const std::int64_t solde = mouvements.solde(s, Retrait::enleve);
      (estOuvertALaDate(s, solde, jour) ? ouverts : autres).push_back(sommierALaDate(s, solde, noms));
    }
  }
  // Only the first settings row counts; without one, seuilEcartSgp gets null and decides.
  const std::int64_t seuil = seuilEcartSgp(reglages.is_array() && !reglages.empty() ? reglages.at(0) : Json());
  return {{"ouverts", std::move(ouverts)}, {"autres", std::move(autres)}, {"seuil", seuil}, {"seuilTexte", formaterLitres(seuil)}};
}

// The listed lines are compared first, then the added ones, which name their sommier by a typed
// code; compter feeds both into the same counters, notes and lines to save. The first fault is
// kept and refuses the whole entry, yet the loops go on, so each line still gets its answer.
Json comparaisonSgp(const Json& saisie) {
  static const Json aucune = Json::array();
  const auto liste = [&](std::string_view nom) -> const Json& {
    const Json& l = valeurDe(saisie, nom);
    return l.is_array() ? l : aucune;
  };
  const std::int64_t seuil = entierDe(saisie, "seuil");
  std::map<std::string, const Json*, std::less<>> stockes;
  for (const Json& s : liste("sommiers")) stockes.emplace(texteDe(s, "code"), &s);

  std::int64_t lues = 0, dAccord = 0, enEcart = 0, sommeSgp = 0;
  Json notes = Json::array();
  Json aEnregistrer = Json::array();
  std::optional<std::string> faute;
  const auto compter = [&](const Comparee& c, std::string_view code, const Json& sommierId, std::int64_t ici) {
    if (!c.sgp) return;
    ++lues;
    sommeSgp += *c.sgp;
    // A known sommier is saved by its id with a null code; one unknown here has a null id and is
    // saved by its typed code.
    aEnregistrer.push_back({{"sommierId", sommierId},
                            {"codeSommier", sommierId.is_null() ? Json(code) : Json()},
                            {"soldeLocal", ici},
                            {"soldeSgp", *c.sgp}});
    if (!c.comparaison) return;
    if (c.comparaison->etat == EtatLigneSituation::ecart) {
      ++enEcart;
      notes.push_back(noteDeLEcart(code, c.comparaison->ecart));
    } else {
      ++dAccord;
    }
  };

  Json lignes = Json::array();
  for (const Json& l : liste("lignes")) {
    const std::string_view saisi = texteDe(l, "saisi");
    const Comparee c = comparer(entierDe(l, "solde"), saisi, seuil);
    // A blank listed line is just not copied yet and is no fault; typed text that does not read is
    // one.
    if (!c.sgp && !faute && !texteRogneDe(l, "saisi").empty()) faute = remplacer(EN_CHIFFRES, "{code}", texteDe(l, "code"));
    compter(c, texteDe(l, "code"), valeurDe(l, "id"), entierDe(l, "solde"));
    lignes.push_back(enJson(c));
  }

  Json ajoutees = Json::array();
  std::set<std::string, std::less<>> codesVus;
  // Starting from the listed codes refuses an added line that repeats one of them, as well as a
  // code added twice.
  for (const Json& l : liste("lignes")) codesVus.emplace(texteDe(l, "code"));
  for (const Json& a : liste("ajoutees")) {
    const std::string_view code = texteDe(a, "code");
    const bool codeLu = codeSommierValide(code);
    // An invalid code is not looked up. A valid one that is not stored stays in play with a local
    // balance of 0: with 800 typed, 0 is compared with 800.
    const auto stocke = codeLu ? stockes.find(code) : stockes.end();
    const Json* sommier = stocke == stockes.end() ? nullptr : stocke->second;
    const std::int64_t ici = sommier ? entierDe(*sommier, "solde") : 0;
    const Comparee c = comparer(ici, texteDe(a, "saisi"), seuil, codeLu);
    // One message per line at most: the code first, then the balance, then the duplicate. Unlike a
    // listed line, an added one with a blank balance is a fault. codesVus stops filling once a
    // fault is set, which is enough because only the first is kept.
    if (!faute) {
      if (!codeLu) faute = std::string(QUATRE_CHIFFRES);
      else if (!c.sgp) faute = remplacer(EN_CHIFFRES, "{code}", code);
      else if (!codesVus.emplace(code).second) faute = std::string(DEJA);
    }
    // A duplicate still counts here, in the totals and the notes; it is the verdict that refuses
    // it.
    if (codeLu) compter(c, code, sommier ? valeurDe(*sommier, "id") : Json(), ici);
    Json vue = enJson(c);
    vue["bateau"] = sommier ? std::string(texteDe(*sommier, "bateau")) : codeLu ? std::string(INCONNU) : std::string();
    vue["produit"] = sommier ? std::string(texteDe(*sommier, "produit")) : std::string();
    vue["soldeTexte"] = formaterLitres(ici);
    ajoutees.push_back(std::move(vue));
  }

  // Counts the lines whether read or not: 12 listed and 1 added, with 3 read, gives 3 out of 13.
  const std::int64_t total = static_cast<std::int64_t>(liste("lignes").size() + liste("ajoutees").size());
  const Json& jour = valeurDe(saisie, "jour");
  Json verdict;
  // The date comes first, then the first fault, then an entry with nothing copied; only past these
  // is there something to confirm.
  if (!jour.is_string()) verdict = refus(std::string(socle::DATE_ILLISIBLE), true);
  else if (faute) verdict = refus(*faute);
  else if (aEnregistrer.empty()) verdict = refus(std::string(AU_MOINS_UN));
  else {
    // Taken before aEnregistrer is moved into the verdict.
    const auto n = static_cast<std::int64_t>(aEnregistrer.size());
    const std::string date = socle::formaterDate(jour.get<std::string>());
    const std::string litres = formaterLitres(sommeSgp);
    verdict = {{"question",
                {{"titre", remplacer(QUESTION, "{date}", date)},
                 {"explication", remplacer(remplacer(EXPLICATION, "{quoi}", quoi(n, "Un solde")), "{litres}", litres)}}},
               {"lignes", std::move(aEnregistrer)},
               {"confirmation",
                remplacer(remplacer(remplacer(CONFIRMATION, "{date}", date), "{quoi}", quoi(n, "un solde")), "{litres}", litres)}};
  }
  return {{"lignes", std::move(lignes)},
          {"ajoutees", std::move(ajoutees)},
          {"d_accord", dAccord > 0 ? Json(pluriel(dAccord, "sommier") + std::string(D_ACCORD)) : Json()},
          {"en_ecart", enEcart > 0 ? Json(pluriel(enEcart, "écart") + std::string(AU_DELA)) : Json()},
          {"notes", std::move(notes)},
          {"recopies", pluriel(lues, "solde") + std::string(lues > 1 ? RECOPIES : RECOPIE) + std::to_string(total)},
          {"verdict", std::move(verdict)}};
}

}  // namespace ambrelune::marketeur
