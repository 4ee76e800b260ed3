/*
 * Computes what a driver is owed, from his trips, his pay terms and his past settlements. Each
 * trip kept becomes a line with a state and a net; decompteChauffeur adds the nets still to settle
 * to the carried balance and the salary due. reglementDuDecompte then takes that statement with
 * the ticked choices and prepares the settlement, whose `solde_reporte` is the balance a later
 * statement starts from. The month views work on the same lines and settlements. Days and months
 * are compared as text, which gives calendar order only because they are written year first with
 * fixed widths.
 */
#include "transport/decompte_chauffeur.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "socle/lire_ligne.h"
#include "socle/calendrier.h"
#include "socle/valeurs.h"
#include "transport/etape_voyage.h"
#include "transport/mois.h"
#include "transport/paie_du_voyage.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::valeurDe;

Json ligneDeDecompte(const Json& voyage) {
  const Json& lignes = valeurDe(voyage, "reglements");
  const ResteARegler reste = resteARegler(voyage, lignes);
  const EtapeVoyage etape = etapeVoyage(voyage);
  const bool avecLignes = lignes.is_array() && !lignes.empty();
  // A trip not yet loaded is only planned, unless settlement lines already exist for it. "regle"
  // needs at least one line as well as a zero remainder, so a loaded trip with nothing due still
  // waits to be settled.
  const std::string etat = etape == EtapeVoyage::a_charger && !avecLignes ? "prevu"
                           : avecLignes && resteNul(reste)                ? "regle"
                                                                          : "a_regler";
  const auto litres = litresRetenus(voyage);
  const auto fraisReels = ecartDesFraisReels(voyage);
  Json retenu;
  std::int64_t retenuDesLignes = 0;
  bool litresDesLignes = false;
  std::string regleeLe;
  for (const Json& ligne : lignes) {
    retenuDesLignes += entierDe(ligne, "retenu");
    litresDesLignes = litresDesLignes || entierDe(ligne, "retenu_litres") != 0;
    // The latest settlement date wins when a trip was settled in several goes; an empty string
    // sorts before any date and becomes null below.
    regleeLe = std::max(regleeLe, std::string(texteDe(ligne, "date_reglement")));
  }
  // The withholding shown is the whole of it, past and to come: 200 000 already withheld and 50
  // 000 remaining give 250 000. It stays null when the litres are unknown and no line has withheld
  // any, so that unknown is not shown as zero.
  if (litres || litresDesLignes) retenu = retenuDesLignes + reste.retenu;
  const bool compte = etat == "a_regler";
  // `aSonRetour` marks a line to settle whose withheld litres or actual-costs difference is not
  // known yet, so its net may still move.
  return {{"voyage", voyage},
          {"mois", moisDe(texteDe(voyage, "date_bon"))},
          {"remis", remisPourLaRoute(voyage)},
          {"du", duDuVoyage(voyage)},
          {"fraisReels", fraisReels ? Json(*fraisReels) : Json()},
          {"retenu", retenu},
          {"reste", enJson(reste)},
          {"net", netDuReste(reste)},
          {"etat", etat},
          {"reglee_le", regleeLe.empty() ? Json() : Json(regleeLe)},
          {"compte", compte},
          {"aSonRetour", compte && (!litres || !fraisReels)}};
}

std::string texteDuVoyage(const Json& ligne, std::string_view colonne) {
  return std::string(texteDe(valeurDe(ligne, "voyage"), colonne));
}

}  // namespace

Json lignesDeDecompte(const Json& voyages) {
  Json lignes = Json::array();
  for (const Json& voyage : voyages) {
    if (!renseigne(voyage, "annule_le")) lignes.push_back(ligneDeDecompte(voyage));
  }
  std::stable_sort(lignes.begin(), lignes.end(), [](const Json& a, const Json& b) {
    const auto cle = [](const Json& l) {
      return std::make_pair(texteDuVoyage(l, "date_bon"), texteDuVoyage(l, "numero_bon"));
    };
    // The operands are swapped to sort in descending order. Note numbers are compared as text, so
    // "99" comes before "100" here.
    return cle(b) < cle(a);
  });
  return lignes;
}

std::string moisSuivant(std::string_view mois) {
  // The check comes first because the two numbers read below are dereferenced without a test.
  if (!moisValide(mois)) throw std::invalid_argument("« " + std::string(mois) + " » n'est pas un mois");
  const socle::Mois suivant =
      socle::decalerLeMois(*socle::lireNombre(mois, 0, 4), *socle::lireNombre(mois, 5, 2), 1);
  return socle::ecrireJour({suivant.annee, suivant.mois, 1}).substr(0, 7);
}

Json salaireARegler(const Json& paie, const Json& reglements, std::string_view aujourdhui) {
  const auto montant = marketeur::entierOuNulDe(paie, "salaire_mensuel");
  // A driver not paid by salary, or whose salary is missing or zero, has no month to settle.
  if (texteDe(paie, "mode_paie") != "salaire" || !montant || *montant == 0) return Json();
  std::set<std::string, std::less<>> payes;
  for (const Json& r : reglements) {
    if (renseigne(r, "salaire_mois")) payes.emplace(texteDe(r, "salaire_mois"));
  }
  const std::string courant = moisDe(aujourdhui);
  // The search starts just after the latest month paid, or at the current month when none was
  // paid. With "2026-03" as the last one and a day in May, it answers "2026-04", and May waits for
  // its turn. If the current month is already paid, the loop does not run and the answer is null.
  std::string mois = payes.empty() ? courant : moisSuivant(*payes.rbegin());
  for (; mois <= courant; mois = moisSuivant(mois)) {
    if (payes.contains(mois)) continue;
    const std::string le = finDuMois(mois + "-01");
    return {{"mois", mois}, {"montant", *montant}, {"le", le}, {"echu", std::string(aujourdhui) >= le}};
  }
  return Json();
}

Json reglementsDansLOrdre(const Json& reglements) {
  // Works on a copy, and anything other than an array gives an empty list.
  Json ordre = reglements.is_array() ? reglements : Json::array();
  std::stable_sort(ordre.begin(), ordre.end(), [](const Json& a, const Json& b) {
    return std::make_pair(texteDe(a, "date_reglement"), texteDe(a, "cree_le")) <
           std::make_pair(texteDe(b, "date_reglement"), texteDe(b, "cree_le"));
  });
  return ordre;
}

Json decompteChauffeur(const Json& voyages, const Json& paie, std::string_view aujourdhui, const Json& reglements) {
  Json lignes = lignesDeDecompte(voyages);
  Json aRegler = Json::array();
  Json aSonRetour = Json::array();
  std::int64_t nets = 0;
  for (const Json& ligne : lignes) {
    // These keys are read with the const operator[], which requires them to exist; ligneDeDecompte
    // sets them on every line.
    if (!ligne["compte"].get<bool>()) continue;
    aRegler.push_back(ligne);
    if (ligne["aSonRetour"].get<bool>()) aSonRetour.push_back(ligne);
    nets += ligne["net"].get<std::int64_t>();
  }
  Json ordre = reglementsDansLOrdre(reglements);
  // The balance is taken from the last settlement alone, since each one already includes the
  // balance before it. This relies on the sort just above.
  const std::int64_t report = ordre.empty() ? 0 : entierDe(ordre.back(), "solde_reporte");
  const Json salaire = salaireARegler(paie, ordre, aujourdhui);
  // A salary not yet due is shown in the statement and can be ticked, but it does not enter the
  // amount to pay.
  const std::int64_t salaireEchu = salaire.is_null() || !salaire["echu"].get<bool>() ? 0 : entierDe(salaire, "montant");
  const bool aQuelqueChose = !aRegler.empty() || !salaire.is_null() || report != 0;
  // The date is copied here because `ordre` is moved into the answer below.
  const Json dernierReglementLe = ordre.empty() ? Json() : valeurDe(ordre.back(), "date_reglement");
  // A carried balance of -50 000, nets of 300 000 and a salary due of 1 500 000 give 1 750 000 to
  // pay.
  return {{"lignes", std::move(lignes)},
          {"aRegler", std::move(aRegler)},
          {"aSonRetour", std::move(aSonRetour)},
          {"salaire", salaire},
          {"report", report},
          {"aVerser", report + nets + salaireEchu},
          {"aQuelqueChose", aQuelqueChose},
          {"dernierReglementLe", dernierReglementLe},
          {"reglements", std::move(ordre)}};
}

Json reglementDuDecompte(const Json& decompte, const Json& choix) {
  std::set<std::string, std::less<>> choisis;
  for (const Json& id : valeurDe(choix, "voyages")) choisis.emplace(id.get<std::string>());
  const Json& salaire = valeurDe(decompte, "salaire");
  const bool avecSalaire = marketeur::ouiDe(choix, "salaire") && !salaire.is_null();
  std::int64_t total = entierDe(decompte, "report");
  Json lignes = Json::array();
  for (const Json& ligne : valeurDe(decompte, "aRegler")) {
    const Json& voyage = valeurDe(ligne, "voyage");
    // Only lines still to settle are walked, so a ticked id that is no longer among them is
    // ignored.
    if (!choisis.contains(texteDe(voyage, "id"))) continue;
    const Json& reste = valeurDe(ligne, "reste");
    total += entierDe(ligne, "net");
    lignes.push_back({{"voyage_id", valeurDe(voyage, "id")},
                      {"du", valeurDe(reste, "du")},
                      {"frais_reels", valeurDe(reste, "fraisReels")},
                      {"retenu", valeurDe(reste, "retenu")},
                      {"retenu_litres", valeurDe(reste, "retenuLitres")}});
  }
  // A carried balance alone is enough to make a settlement, and so are ticked trips whose nets
  // cancel out.
  if (lignes.empty() && !avecSalaire && total == 0) return Json();
  if (avecSalaire) total += entierDe(salaire, "montant");
  const std::int64_t verse = entierDe(choix, "verse");
  // What is not handed over is carried: a total of 350 000 with 300 000 handed leaves 50 000 for
  // the next statement. A total of -80 000 with nothing handed leaves -80 000, which the driver
  // still owes.
  return {{"lignes", lignes},
          {"salaire", avecSalaire ? Json{{"mois", salaire["mois"]}, {"montant", salaire["montant"]}} : Json()},
          {"total", total},
          {"verse", verse},
          {"solde_reporte", total - verse}};
}

std::int64_t versePropose(std::int64_t total) { return std::max<std::int64_t>(0, total); }

Json reglesDuMois(const Json& lignes, const Json& reglements, std::string_view mois) {
  std::set<std::string, std::less<>> reglementsDesVoyages;
  bool aucune = true;
  for (const Json& ligne : lignes) {
    if (texteDe(ligne, "mois") != mois) continue;
    aucune = false;
    // A single unsettled trip in the month is enough to answer null.
    if (texteDe(ligne, "etat") != "regle") return Json();
    for (const Json& l : valeurDe(valeurDe(ligne, "voyage"), "reglements")) {
      reglementsDesVoyages.emplace(texteDe(l, "reglement_id"));
    }
  }
  if (aucune) return Json();
  Json jours = Json::array();
  std::int64_t verse = 0;
  bool avecSalaire = false;
  for (const Json& r : reglementsDansLOrdre(reglements)) {
    const bool salaireDuMois = texteDe(r, "salaire_mois") == mois;
    // A settlement belongs to the month if it paid that month's salary or settled one of its
    // trips. Its whole `verse` is then counted, even when it also covers trips of other months.
    if (!salaireDuMois && !reglementsDesVoyages.contains(texteDe(r, "id"))) continue;
    // Two settlements on the same day give that day once, while both amounts are added.
    if (std::find(jours.begin(), jours.end(), valeurDe(r, "date_reglement")) == jours.end()) {
      jours.push_back(valeurDe(r, "date_reglement"));
    }
    verse += entierDe(r, "verse");
    avecSalaire = avecSalaire || salaireDuMois;
  }
  return {{"jours", jours}, {"verse", verse}, {"avecSalaire", avecSalaire}};
}

Json lignesParMois(const Json& lignes) {
  std::vector<std::string> ordre;
  for (const Json& ligne : lignes) {
    const std::string mois(texteDe(ligne, "mois"));
    if (std::find(ordre.begin(), ordre.end(), mois) == ordre.end()) ordre.push_back(mois);
  }
  std::stable_sort(ordre.begin(), ordre.end(), std::greater<>());
  Json groupes = Json::array();
  for (const std::string& mois : ordre) {
    Json siennes = Json::array();
    // Rereading the lines in their given order for each month keeps their sort inside the group.
    for (const Json& ligne : lignes) {
      if (texteDe(ligne, "mois") == mois) siennes.push_back(ligne);
    }
    groupes.push_back({{"mois", mois}, {"lignes", siennes}});
  }
  return groupes;
}

}  // namespace ambrelune::transport
