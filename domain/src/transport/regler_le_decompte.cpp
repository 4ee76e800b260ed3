/*
 * Turns a driver's already computed statement into two displays: the screen of what can be ticked,
 * then the panel that follows the ticks and the typed amount. ecranReglerLeDecompte sorts the
 * trips by what can be done with them and spells out their open parts. montantDuReglement calls
 * reglementDuDecompte twice, first with nothing paid to learn the total and the amount to propose,
 * then with the amount retained to learn the balance. Neither keeps anything between calls, so the
 * caller passes the driver and the choices whole each time. Amounts leave as text, except `verse`,
 * which leaves as a number.
 */
#include "transport/regler_le_decompte.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "socle/argent.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"
#include "transport/decompte_chauffeur.h"
#include "transport/etape_voyage.h"
#include "transport/mots_du_decompte.h"
#include "transport/paie_du_voyage.h"
#include "transport/voyages_vus.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::entierOuNulDe;
using marketeur::ouiDe;
using marketeur::texteDe;
using socle::valeurDe;

constexpr std::string_view ENTRE = " · ";
constexpr std::string_view LEAD_DU_REGLEMENT =
    "Cochez ce que vous réglez à {nom}, puis écrivez ce que vous lui versez : l'écart est reporté au décompte suivant.";
constexpr std::string_view AUCUN_VOYAGE_A_REGLER = "Aucun voyage à régler pour le moment.";
constexpr std::string_view CONTRE_PLEIN_AU_RETOUR =
    "Un contre-plein pas encore connu se réglera au décompte suivant, s'il y en a un.";
constexpr std::string_view FRAIS_REELS_AU_RETOUR =
    "L'écart des frais réels pas encore saisis se réglera au décompte suivant, s'il y en a un.";
constexpr std::string_view PAS_ENCORE_CHARGE = "pas encore chargé : il se règle à partir du chargement";
constexpr std::string_view COCHEZ = "Cochez au moins un voyage.";
constexpr std::string_view COCHEZ_OU_LE_SALAIRE = "Cochez au moins un voyage, ou le salaire.";
constexpr std::string_view NE_SE_MODIFIE_PLUS = ". Un règlement fait ne se modifie plus.";

std::string enFrancs(std::int64_t francs) { return socle::formaterEntier(francs); }
std::string enFrancsGNF(std::int64_t francs) { return socle::formaterFrancs(francs); }
// The phrase must contain {nom}: without it, find gives npos and replace throws. Just the first
// occurrence is replaced.
std::string avecLeNom(std::string_view phrase, const Json& chauffeur) {
  std::string texte(phrase);
  texte.replace(texte.find("{nom}"), std::string_view("{nom}").size(), texteDe(chauffeur, "nom"));
  return texte;
}
// The statement holds the month without a day, so "-01" is added to hand nomDuMois a full date:
// "2025-03" becomes "2025-03-01".
std::string salaireDuMois(const Json& salaire) {
  return "Salaire de " + socle::nomDuMois(std::string(texteDe(salaire, "mois")) + "-01");
}

// The parts of a trip still open, joined: what is due, the actual costs, the shortage.
std::string partiesOuvertes(const Json& chauffeur, const Json& ligneDecompte) {
  const Json& voyage = valeurDe(ligneDecompte, "voyage");
  const Json& reste = valeurDe(ligneDecompte, "reste");
  // A trip that already has settlements is being settled for a remainder, so its parts at zero are
  // left out below. A first settlement names them even at zero.
  const bool entame = !valeurDe(voyage, "reglements").empty();
  std::string parties;
  const auto ajouter = [&](const std::string& partie) { parties += (parties.empty() ? "" : std::string(ENTRE)) + partie; };
  // With `du` at 0, a trip never settled still shows its zero, while one settled before shows
  // nothing here.
  if (!entame || entierDe(reste, "du") != 0) {
    ajouter((payeAuSalaire(chauffeur) ? "frais de mission " : "prime ") + enFrancs(entierDe(reste, "du")));
  }
  if (avanceAuxFraisReels(voyage)) {
    // Null means that the costs are not entered yet, which differs from costs of 0. While they are
    // unknown, the advance is announced whether or not the trip was settled before.
    const auto depense = entierOuNulDe(voyage, "frais_reels");
    const std::string avance = enFrancs(entierDe(voyage, "avance"));
    if (!depense) {
      ajouter("frais réels au retour, avance de " + avance);
    } else if (!entame || entierDe(reste, "fraisReels") != 0) {
      // The text quotes both figures and leaves the difference unsaid: 500 000 spent on an advance
      // of 400 000 shows these two numbers, and the difference counts in the trip's net.
      ajouter("frais réels : " + enFrancs(*depense) + " dépensés, moins l'avance de " + avance);
    }
  }
  const auto litres = litresRetenus(voyage);
  // Unknown litres announce a part still to come. Once they are known, the part shows just while
  // some of it remains to be withheld.
  if (!litres) {
    ajouter("contre-plein au dépotage");
  } else if (entierDe(reste, "retenuLitres") != 0) {
    ajouter("contre-plein de " + socle::formaterLitres(entierDe(reste, "retenuLitres")) + " retenu");
  }
  return parties;
}

Json caseAcocher(const Json& voyage, std::string libelle, std::string detail) {
  return {{"id", valeurDe(voyage, "id")}, {"libelle", std::move(libelle)}, {"detail", std::move(detail)}};
}

Json rangDuPanneau(std::string libelle, Json detail, std::int64_t francs) {
  return {{"libelle", std::move(libelle)}, {"detail", std::move(detail)}, {"montant", enFrancs(francs)}};
}

}  // namespace

Json ecranReglerLeDecompte(const Json& chauffeur) {
  const Json& decompte = valeurDe(chauffeur, "decompte");
  Json voyages = Json::array();
  for (const Json& l : valeurDe(decompte, "aRegler")) {
    const Json& voyage = valeurDe(l, "voyage");
    // The label carries the net of the whole trip, and the detail says which open parts make it
    // up.
    voyages.push_back(caseAcocher(voyage,
                                  std::string(texteDe(voyage, "numero_bon")) + std::string(ENTRE) + std::string(ouIlVa(voyage)) +
                                      std::string(ENTRE) + "parti le " + jourDuDepart(voyage) + std::string(ENTRE) +
                                      enFrancsGNF(entierDe(l, "net")),
                                  partiesOuvertes(chauffeur, l)));
  }
  bool nonDepote = false;
  // One trip whose withheld litres are unknown is enough to choose the shortage sentence. The
  // actual costs sentence is left for when the litres of all these trips are known.
  for (const Json& l : valeurDe(decompte, "aSonRetour")) nonDepote = nonDepote || !litresRetenus(valeurDe(l, "voyage"));
  Json autres = Json::array();
  for (const Json& l : valeurDe(decompte, "lignes")) {
    if (texteDe(l, "etat") != "prevu") continue;
    const Json& voyage = valeurDe(l, "voyage");
    autres.push_back(caseAcocher(voyage, std::string(texteDe(voyage, "numero_bon")) + std::string(ENTRE) + std::string(ouIlVa(voyage)),
                                 std::string(PAS_ENCORE_CHARGE)));
  }
  const Json& salaire = valeurDe(decompte, "salaire");
  // The order of the entries matters: a braced list is evaluated from left to right, so `aucun`
  // must test `voyages` before the next entry moves it away.
  return {{"lead", avecLeNom(LEAD_DU_REGLEMENT, chauffeur)},
          {"titre", avecLeNom("Le décompte de {nom}", chauffeur)},
          {"aucun", voyages.empty() ? Json(AUCUN_VOYAGE_A_REGLER) : Json()},
          {"voyages", std::move(voyages)},
          {"aSonRetour", valeurDe(decompte, "aSonRetour").empty() ? Json()
                         : nonDepote                               ? Json(CONTRE_PLEIN_AU_RETOUR)
                                                                   : Json(FRAIS_REELS_AU_RETOUR)},
          {"salaire", salaire.is_object()
                          ? Json{{"libelle", salaireDuMois(salaire) + std::string(ENTRE) + enFrancsGNF(entierDe(salaire, "montant"))},
                                 {"detail", "à régler le " + socle::formaterJourEtMois(texteDe(salaire, "le"))},
                                 {"coche", ouiDe(salaire, "echu")}}
                          : Json()},
          {"titreDesAutres", avecLeNom("Les autres voyages de {nom}", chauffeur)},
          {"autres", std::move(autres)}};
}

Json montantDuReglement(const Json& chauffeur, const Json& choix) {
  const Json& decompte = valeurDe(chauffeur, "decompte");
  const std::int64_t report = entierDe(decompte, "report");
  Json lignes = Json::array();
  // A carried balance gets a row of its own before the trips, without being ticked. Its sign picks
  // the words: below zero the driver owes it and it is withheld, above zero it is owed to him.
  if (report != 0) {
    const Json& dernier = valeurDe(decompte, "dernierReglementLe");
    lignes.push_back(rangDuPanneau(report < 0 ? "Reste à retenir" : "Reste à lui verser",
                                   "reporté du décompte du " + socle::formaterJourEtMois(dernier.is_string() ? dernier.get<std::string>() : ""),
                                   report));
  }
  const Json& ticks = valeurDe(choix, "voyages");
  // The loop walks the statement and not the ticks, so the rows keep the statement's order, and a
  // ticked id that is not among the trips to settle gets no row.
  for (const Json& l : valeurDe(decompte, "aRegler")) {
    const Json& voyage = valeurDe(l, "voyage");
    if (std::find(ticks.begin(), ticks.end(), valeurDe(voyage, "id")) == ticks.end()) continue;
    lignes.push_back(rangDuPanneau("Voyage " + std::string(texteDe(voyage, "numero_bon")), Json(), entierDe(l, "net")));
  }
  const Json& salaire = valeurDe(decompte, "salaire");
  // A salary tick counts only if the statement has a salary, so a tick left over from an earlier
  // state adds no row.
  const bool avecSalaire = ouiDe(choix, "salaire") && salaire.is_object();
  if (avecSalaire) lignes.push_back(rangDuPanneau(salaireDuMois(salaire), Json(), entierDe(salaire, "montant")));

  // The total does not wait for the typed amount: a settlement with 0 paid gives it, and the
  // proposed amount is drawn from it.
  const Json sansMontant = {{"voyages", ticks}, {"salaire", avecSalaire}, {"verse", 0}};
  const Json aPoser = reglementDuDecompte(decompte, sansMontant);
  // Null means there is nothing to settle. The total then shows 0 and `rien` is filled at the end.
  const std::int64_t total = aPoser.is_null() ? 0 : entierDe(aPoser, "total");
  const std::int64_t propose = versePropose(total);
  const Json& tape = valeurDe(choix, "verse");
  std::optional<std::int64_t> verse = propose;
  // Three cases: no text keeps the proposed amount, blank text (spaces or tabs) counts as 0, and
  // other text is parsed. Text that does not parse leaves `verse` empty, hence no balance and no
  // question.
  if (tape.is_string()) {
    const std::string& texte = tape.get_ref<const std::string&>();
    verse = texte.find_first_not_of(" \t") == std::string::npos ? 0 : socle::entierDepuisTexte(texte);
  }
  Json solde, question;
  if (verse) {
    const Json reglement = reglementDuDecompte(decompte, {{"voyages", ticks}, {"salaire", avecSalaire}, {"verse", *verse}});
    // With nothing to settle, all that is paid becomes an advance to recover: 50 000 paid gives
    // -50 000, shown as owed to the carrier.
    const std::int64_t reporte = reglement.is_null() ? -*verse : entierDe(reglement, "solde_reporte");
    solde = {{"libelle", "Solde reporté au décompte suivant"},
             {"montant", enFrancs(reporte)},
             {"detail", reporte > 0 ? "dû au chauffeur" : reporte < 0 ? "dû au transporteur : reste à retenir" : "rien à reporter"}};
    // The question is asked only when there is a settlement to write, so an amount typed with
    // nothing to settle shows a balance but cannot be confirmed.
    if (reglement.is_object()) {
      std::string texte = socle::pluriel(static_cast<std::int64_t>(reglement["lignes"].size()), "voyage");
      if (avecSalaire) texte += ", le salaire de " + socle::nomDuMois(std::string(texteDe(salaire, "mois")) + "-01");
      if (reporte != 0) {
        // The sign is dropped because the words that follow already say who owes the balance.
        texte += " ; " + enFrancsGNF(std::llabs(reporte)) + " reportés au décompte suivant, " +
                 (reporte > 0 ? "dus au chauffeur" : "à retenir");
      }
      question = {{"titre", avecLeNom("Verser " + enFrancsGNF(*verse) + " à {nom} ?", chauffeur)},
                  {"texte", texte + std::string(NE_SE_MODIFIE_PLUS)}};
    }
  }
  return {{"lignes", std::move(lignes)},
          {"total", {{"libelle", "À lui verser"}, {"montant", enFrancsGNF(total)}}},
          {"propose", enFrancs(propose)},
          {"verse", verse ? Json(*verse) : Json()},
          {"solde", solde},
          {"question", question},
          {"rien", aPoser.is_null() ? Json(payeAuSalaire(chauffeur) ? COCHEZ_OU_LE_SALAIRE : COCHEZ) : Json()}};
}

}  // namespace ambrelune::transport
