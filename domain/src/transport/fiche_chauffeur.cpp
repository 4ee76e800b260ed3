/*
 * Turns a driver whose account is already computed into the texts of his card. ficheDuChauffeur is
 * the entry: it passes the same `c` to decompteDeLaFiche for what is to be settled, to
 * ficheDuRegistre for his papers and pay, and to titreDuMois and ligneDuMois for each month given
 * by lignesParMois. The amounts are mostly read from `decompte`; what is done here is choosing
 * rows and words, turning signs and a few sums. Whether payeAuSalaire holds changes the wording
 * throughout, and in places which rows appear.
 */
#include "transport/fiche_chauffeur.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"
#include "transport/decompte_chauffeur.h"
#include "transport/etape_voyage.h"
#include "transport/mois.h"
#include "transport/mots_du_decompte.h"
#include "transport/paie_du_voyage.h"
#include "transport/voyages_vus.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::entierOuNulDe;
using marketeur::ouiDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::valeurDe;

constexpr std::string_view SEPARATEUR = " · ";
// The {numéros} mark is replaced by avecNumeros, which needs it to be present.
constexpr std::string_view ALERTE_DEPOTAGE =
    "Le dépotage du {numéros} n'est pas encore saisi : un contre-plein éventuel n'est pas compté. Mieux vaut régler à "
    "son retour.";
constexpr std::string_view ALERTE_FRAIS_REELS =
    "Les frais réels du {numéros} ne sont pas encore saisis : l'écart avec l'avance n'est pas compté. Mieux vaut "
    "régler à son retour.";

// The figure alone, without currency: the callers that want the unit add it themselves.
std::string montant(std::int64_t francs) { return socle::formaterEntier(francs); }
std::string jourMois(std::string_view jour) { return socle::formaterJourEtMois(jour); }

// Where the trip goes, as a text to join.
std::string ouVa(const Json& voyage) { return std::string(ouIlVa(voyage)); }

// The phrase must contain the mark: otherwise find gives npos and replace throws. The length is
// taken from the mark itself because its é takes two bytes in UTF-8, so a count of letters would
// cut it short.
std::string avecNumeros(std::string_view phrase, const std::vector<std::string>& numeros) {
  std::string texte(phrase);
  texte.replace(texte.find("{numéros}"), std::string_view("{numéros}").size(), socle::enumeration(numeros));
  return texte;
}

// The amount is passed as text because some rows have no figure yet and say "au retour" or "au
// dépotage" instead.
Json ligne(std::string libelle, Json detail, std::string montantEcrit) {
  return {{"libelle", std::move(libelle)}, {"detail", std::move(detail)}, {"montant", std::move(montantEcrit)}};
}

// Up to three rows of a trip to settle; a trip partly settled shows only the rows whose rest is not 0.
void lignesDuVoyage(const Json& c, const Json& ligneDecompte, Json& lignes) {
  const Json& voyage = valeurDe(ligneDecompte, "voyage");
  const Json& reste = valeurDe(ligneDecompte, "reste");
  // True once the trip has at least one settlement. From then on a row is shown only if something
  // is left on it, whereas an untouched trip shows its rows even at 0.
  const bool entame = !valeurDe(voyage, "reglements").empty();
  const std::string numero(texteDe(voyage, "numero_bon"));
  const bool charge = etapeVoyage(voyage) != EtapeVoyage::a_charger;
  if (!entame || entierDe(reste, "du") != 0) {
    // A salaried driver sees his mission costs, with a detail only while the truck is not loaded;
    // the others see a trip bonus with its destination and its departure, or that it is not loaded
    // yet.
    if (payeAuSalaire(c)) {
      lignes.push_back(ligne("Frais de mission du " + numero,
                             charge ? Json() : Json("à régler à son retour de " + ouVa(voyage)),
                             montant(entierDe(reste, "du"))));
    } else {
      lignes.push_back(ligne("Prime du voyage " + numero,
                             ouVa(voyage) + (charge ? ", parti le " + jourDuDepart(voyage) : std::string(", pas encore chargé")),
                             montant(entierDe(reste, "du"))));
    }
  }
  // Concerns only trips whose advance is set against real costs. The amount is the rest read from
  // the account, not a subtraction of the two figures in the detail. Until the spending is
  // entered, the row shows the advance and "au retour" in place of an amount.
  if (avanceAuxFraisReels(voyage) && (!entame || entierDe(reste, "fraisReels") != 0)) {
    const std::string avance = montant(entierDe(voyage, "avance"));
    const auto depense = entierOuNulDe(voyage, "frais_reels");
    lignes.push_back(depense ? ligne("Frais réels du " + numero,
                                     montant(*depense) + " dépensés, moins l'avance de " + avance,
                                     montant(entierDe(reste, "fraisReels")))
                             : ligne("Frais réels du " + numero,
                                     "avance de " + avance + " ; ce qui a été dépensé se saisit à son retour", "au retour"));
  }
  const auto litres = litresRetenus(voyage);
  const std::int64_t retenu = entierDe(reste, "retenu");
  // On a trip partly settled, the row depends on what is left to withhold. On an untouched one, a
  // driver not on salary sees it in any case, even before unloading, and a salaried one only when
  // litres are known and not 0.
  if (entame ? retenu != 0 : (!payeAuSalaire(c) || (litres && *litres != 0))) {
    // A withholding is held as a positive amount and written negative: 150 000 withheld shows as
    // -150 000. Without known litres there is no figure to give.
    lignes.push_back(ligne("Contre-plein du " + numero, "retenu s'il y a un manquant",
                           litres ? montant(-retenu) : std::string("au dépotage")));
  }
}

// Rows come in a fixed order: what was carried over, the salary, then the trips not yet settled.
Json decompteDeLaFiche(const Json& c) {
  const Json& decompte = valeurDe(c, "decompte");
  const Json& aRegler = valeurDe(decompte, "aRegler");
  const std::int64_t report = entierDe(decompte, "report");
  const Json& dernier = valeurDe(decompte, "dernierReglementLe");
  Json lignes = Json::array();
  // The sign tells who owes: below 0 is still to be withheld from the driver, above 0 still to be
  // paid to him. The amount keeps that sign, and a carry-over of 0 has no row.
  if (report != 0) {
    lignes.push_back(ligne(report < 0 ? "Reste à retenir" : "Reste à lui verser",
                           "reporté du décompte du " + jourMois(dernier.is_string() ? dernier.get<std::string>() : ""),
                           montant(report)));
  }
  const Json& salaire = valeurDe(decompte, "salaire");
  if (salaire.is_object()) {
    // The month is held as "2026-11"; adding "-01" makes the full day nomDuMois is given.
    lignes.push_back(ligne("Salaire de " + socle::nomDuMois(std::string(texteDe(salaire, "mois")) + "-01"),
                           "à régler le " + jourMois(texteDe(salaire, "le")), montant(entierDe(salaire, "montant"))));
  }
  for (const Json& l : valeurDe(decompte, "lignes")) {
    if (texteDe(l, "etat") != "regle") lignesDuVoyage(c, l, lignes);
  }
  std::vector<std::string> nonDepotes, sansFrais;
  // Splits the trips awaiting his return by what is missing. Without litres a trip goes to the
  // unloading alert, and otherwise to the real costs alert. A trip lacking both is therefore named
  // once, under unloading.
  for (const Json& l : valeurDe(decompte, "aSonRetour")) {
    const Json& voyage = valeurDe(l, "voyage");
    (litresRetenus(voyage) ? sansFrais : nonDepotes).emplace_back(texteDe(voyage, "numero_bon"));
  }
  Json alertes = Json::array();
  if (!nonDepotes.empty()) alertes.push_back(avecNumeros(ALERTE_DEPOTAGE, nonDepotes));
  if (!sansFrais.empty()) alertes.push_back(avecNumeros(ALERTE_FRAIS_REELS, sansFrais));
  const bool quelqueChose = ouiDe(decompte, "aQuelqueChose");
  // Read before `lignes` is moved into the answer below; tested afterwards, the emptied value
  // would report nothing to settle each time. It looks at the rows, while `aRegler` follows
  // aQuelqueChose, so rows still waiting for a figure can stand beside a "rien" sentence.
  const bool vide = lignes.empty();
  // The start date needs both an earlier settlement and something in `aRegler`; otherwise it is
  // null.
  return {{"depuis", dernier.is_string() && !aRegler.empty() ? Json("Depuis le " + jourMois(dernier.get<std::string>())) : Json()},
          {"lignes", std::move(lignes)},
          {"vide", vide ? Json("Rien à régler") : Json()},
          {"total", {{"libelle", payeAuSalaire(c) ? "À lui verser aujourd'hui" : "À lui verser"},
                     {"montant", montant(entierDe(decompte, "aVerser")) + "\u00A0GNF"}}},
          {"alertes", std::move(alertes)},
          {"aRegler", quelqueChose},
          {"rien", quelqueChose ? Json()
                   : payeAuSalaire(c) ? Json("Rien à régler avant son retour ou la fin du mois.")
                                : Json("Rien à régler avant son retour.")}};
}

// Joins destination and amount pairs, as in "Labé 300 000 · Kankan 450 000". An empty list gives
// an empty text.
std::string montantsParDestination(const Json& paie) {
  std::string texte;
  for (const Json& p : paie) {
    texte += (texte.empty() ? "" : std::string(SEPARATEUR)) + std::string(texteDe(p, "destination")) + " " +
             montant(entierDe(p, "montant"));
  }
  return texte;
}

Json ficheDuRegistre(const Json& c) {
  Json fiche = Json::array();
  // The last three values default to null, so a row has the same five keys whichever are filled.
  const auto rang = [](std::string libelle, std::string valeur, Json detail = Json(), Json camion = Json(),
                       Json pastille = Json()) {
    return Json{{"libelle", std::move(libelle)}, {"valeur", std::move(valeur)}, {"detail", std::move(detail)},
                {"camion", std::move(camion)},   {"pastille", std::move(pastille)}};
  };
  if (renseigne(c, "telephone")) fiche.push_back(rang("Téléphone", socle::formaterTelephone(texteDe(c, "telephone"))));
  std::string permis = "n° " + std::string(texteDe(c, "permis"));
  if (renseigne(c, "permis_delivre_le")) permis += ", délivré le " + socle::formaterDate(texteDe(c, "permis_delivre_le"));
  if (renseigne(c, "permis_valable_jusquau")) {
    permis += ", valable jusqu'au " + socle::formaterDate(texteDe(c, "permis_valable_jusquau"));
  }
  const Json& echeance = valeurDe(c, "echeancePermis");
  // The arguments go by position: the two empty values hold the places of `detail` and `camion` so
  // that the expiry badge lands in `pastille`.
  fiche.push_back(rang("Permis de catégorie " + std::string(texteDe(c, "permis_categorie")), permis, Json(), Json(),
                       echeance.is_object() ? Json{{"texte", echeance["texte"]}, {"ton", echeance["ton"]}} : Json()));
  const Json& camion = valeurDe(c, "camion");
  if (camion.is_object()) {
    // The truck's id travels beside its plate, in `camion`.
    fiche.push_back(rang("Camion habituel", std::string(texteDe(camion, "immatriculation")), Json(), valeurDe(camion, "id")));
  }
  const Json& paie = valeurDe(c, "paie");
  if (payeAuSalaire(c)) {
    std::string detail = "salaire de " + montant(entierDe(c, "salaire_mensuel")) + " par mois";
    // With one amount for all destinations a single figure is enough; otherwise they are listed
    // one by one. The empty test is needed because all_of is true on an empty list, and
    // paie.front() would then have nothing to read.
    const bool memes = !paie.empty() && std::all_of(paie.begin(), paie.end(), [&](const Json& p) {
      return p["montant"] == paie.front()["montant"];
    });
    if (memes) {
      detail += std::string(SEPARATEUR) + "frais de mission de " + montant(entierDe(paie.front(), "montant")) + " par voyage";
    } else if (!paie.empty()) {
      detail += std::string(SEPARATEUR) + "frais de mission : " + montantsParDestination(paie);
    }
    // Salary is tested first, then the bonus mode. A driver with neither gets no pay row.
    fiche.push_back(rang("Payé", "Salaire fixe et frais de mission", detail));
  } else if (texteDe(c, "mode_paie") == "prime") {
    fiche.push_back(rang("Payé", "Prime par voyage", paie.empty() ? Json() : Json(montantsParDestination(paie))));
  }
  return fiche;
}

// Composes a month's title: its name, its number of trips, then one ending out of three. Settled
// amounts come first, then for a salaried driver the salary's day, and for the others the sum
// still to settle.
std::string titreDuMois(const Json& c, const Json& groupe) {
  const std::string mois(texteDe(groupe, "mois"));
  const Json& lignes = valeurDe(groupe, "lignes");
  // The word is added only if all the trips of the month are planned; one under way or settled is
  // enough to drop it.
  const bool prevus = std::all_of(lignes.begin(), lignes.end(), [](const Json& l) { return texteDe(l, "etat") == "prevu"; });
  std::string titre = libelleMois(mois) + std::string(SEPARATEUR) + socle::pluriel(static_cast<std::int64_t>(lignes.size()), "voyage");
  if (prevus) titre += lignes.size() > 1 ? " prévus" : " prévu";
  titre += SEPARATEUR;
  const Json& decompte = valeurDe(c, "decompte");
  const Json regles = reglesDuMois(lignes, valeurDe(decompte, "reglements"), mois);
  if (regles.is_object()) {
    const Json& jours = regles["jours"];
    // One day gives "réglés le", several give the first and the last. This relies on `jours` being
    // in date order and holding at least one day.
    titre += jours.size() == 1 ? "réglés le " + jourMois(jours.front().get<std::string>())
                               : "réglés du " + jourMois(jours.front().get<std::string>()) + " au " +
                                     jourMois(jours.back().get<std::string>());
    if (regles["avecSalaire"].get<bool>()) titre += " avec le salaire";
    return titre + " : " + montant(regles["verse"].get<std::int64_t>()) + "\u00A0GNF versés";
  }
  if (payeAuSalaire(c)) {
    const Json& salaire = valeurDe(decompte, "salaire");
    // The account holds one salary, which may be for another month. In that case the 28th stands
    // in: for "2026-11" with a salary of "2026-10", the day is "2026-11-28".
    const std::string le = salaire.is_object() && texteDe(salaire, "mois") == mois ? std::string(texteDe(salaire, "le"))
                                                                                  : mois + "-28";
    return titre + "salaire de " + socle::nomDuMois(mois + "-01") + " au " + jourMois(le);
  }
  std::int64_t nets = 0;
  for (const Json& l : lignes) {
    // Only the trips marked `compte` enter the sum; the others stay in the list and in the number
    // of trips without adding to the amount.
    if (ouiDe(l, "compte")) nets += entierDe(l, "net");
  }
  return titre + "à régler : " + montant(nets) + "\u00A0GNF";
}

// One trip in the month's table: each amount comes with a line under it saying what it is made of.
// Unlike the rows to settle, these are the trip's full amounts and not what is left of them.
Json ligneDuMois(const Json& c, const Json& l) {
  const Json& voyage = valeurDe(l, "voyage");
  const bool frais = avanceAuxFraisReels(voyage);
  const std::string etat(texteDe(l, "etat"));
  std::string sousDu = payeAuSalaire(c) ? (etat == "regle" ? "frais de mission" : "frais de mission, à son retour")
                                  : "prime " + ouVa(voyage);
  // A null fraisReels means the spending is not entered yet, which is different from a gap of 0:
  // that one is announced as included.
  if (frais) sousDu += valeurDe(l, "fraisReels").is_null() ? " ; frais réels au retour" : " et frais réels, moins l'avance";
  const auto litres = litresRetenus(voyage);
  std::string retenu, sousRetenu;
  // Three cases: litres unknown until unloading, litres to account for, and none. Only the second
  // has an amount, written negative, so 90 000 withheld shows as -90 000 above its litres.
  if (!litres) {
    retenu = "au dépotage";
  } else if (*litres != 0) {
    retenu = montant(-entierDe(l, "retenu"));
    sousRetenu = "contre-plein de " + socle::formaterLitres(*litres);
  } else {
    retenu = "0";
    // With nothing to withhold, a shortage settled on the spot is named first. Failing that, a
    // salaried driver reads that nothing was missing, and for the others the text stays empty and
    // becomes null in the answer.
    sousRetenu = ouiDe(voyage, "contre_plein_regle_sur_place") ? "réglé sur place au gérant"
                 : payeAuSalaire(c)                                   ? "aucun manquant"
                                                                : "";
  }
  // A state other than "prevu" and "regle" is shown as to settle.
  const Json etatEcrit = etat == "prevu"   ? Json{{"texte", "Prévu"}, {"ton", "at"}}
                         : etat == "regle" ? Json{{"texte", "Réglé le " + jourMois(texteDe(l, "reglee_le"))}, {"ton", "ok"}}
                                           : Json{{"texte", "À régler"}, {"ton", "al"}};
  // Added to what is due when known: 300 000 due and 120 000 of real costs show 420 000. Unknown
  // costs count as 0, and the line under the amount says they are still to come.
  const auto fraisReels = entierOuNulDe(l, "fraisReels");
  return {{"id", valeurDe(voyage, "id")},
          {"numero", valeurDe(voyage, "numero_bon")},
          {"sousNumero", ouVa(voyage) + std::string(SEPARATEUR) + "daté du " + jourMois(texteDe(voyage, "date_bon"))},
          {"remis", montant(entierDe(l, "remis"))},
          {"sousRemis", frais ? Json("avance") : Json()},
          {"du", montant(entierDe(l, "du") + fraisReels.value_or(0))},
          {"sousDu", sousDu},
          {"retenu", retenu},
          {"sousRetenu", sousRetenu.empty() ? Json() : Json(sousRetenu)},
          {"etat", etatEcrit}};
}

}  // namespace

// Assembles the card. The badge for a deactivated driver adds to the one for his whereabouts and
// does not replace it, so he can have both.
Json ficheDuChauffeur(const Json& c) {
  Json pastilles = Json::array();
  if (!ouiDe(c, "actif")) pastilles.push_back({{"texte", "Désactivé"}, {"ton", "at"}});
  const Json& enRoute = valeurDe(c, "enRoute");
  const Json& prochain = valeurDe(c, "prochain");
  if (enRoute.is_object()) {
    pastilles.push_back({{"texte", "En route vers " + ouVa(enRoute)}, {"ton", "pe"}});
  } else {
    pastilles.push_back({{"texte", "Au parc"}, {"ton", "at"}});
  }
  std::string lead = "Chauffeur";
  if (renseigne(c, "telephone")) lead += std::string(SEPARATEUR) + socle::formaterTelephone(texteDe(c, "telephone"));
  const Json& camion = valeurDe(c, "camion");
  if (camion.is_object()) lead += std::string(SEPARATEUR) + "camion habituel " + std::string(texteDe(camion, "immatriculation"));
  // The pay mode is repeated in the heading by two separate tests; a driver who matches neither
  // gets no mention of it.
  if (payeAuSalaire(c)) lead += std::string(SEPARATEUR) + "salaire fixe et frais de mission";
  if (texteDe(c, "mode_paie") == "prime") lead += std::string(SEPARATEUR) + "payé à la prime par voyage";
  Json groupes = Json::array();
  // The order of the months and of their trips is the one lignesParMois gives; nothing is sorted
  // here.
  for (const Json& groupe : lignesParMois(valeurDe(valeurDe(c, "decompte"), "lignes"))) {
    Json lignes = Json::array();
    for (const Json& l : groupe["lignes"]) lignes.push_back(ligneDuMois(c, l));
    groupes.push_back({{"titre", titreDuMois(c, groupe)}, {"lignes", std::move(lignes)}});
  }
  // The next trip is announced only while he is not on the road, since the badge already tells
  // where he is going.
  return {{"pastilles", std::move(pastilles)},
          {"prochain", !enRoute.is_object() && prochain.is_object()
                           ? Json("Prochain voyage : " + std::string(texteDe(prochain, "numero_bon")))
                           : Json()},
          {"lead", lead},
          {"decompte", decompteDeLaFiche(c)},
          {"fiche", ficheDuRegistre(c)},
          {"mois",
           {{"sousTitre", payeAuSalaire(c) ? "Ce qui lui a été remis pour la route, ses frais de mission, ce qui lui est retenu"
                                     : "Ce qui lui a été remis pour la route, ce qui lui est dû, ce qui lui est retenu"},
            {"colonneDu", payeAuSalaire(c) ? "Frais de mission" : "Dû au chauffeur"},
            {"groupes", std::move(groupes)}}}};
}

}  // namespace ambrelune::transport
