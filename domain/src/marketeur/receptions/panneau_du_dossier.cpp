/*
 * Builds the one panel shown beside a supply file, choosing among three builders by whether the
 * file has a ship and whether its product runs low. Each builder starts from the same blank panel
 * and fills only the keys it uses, so a reader finds the same keys whichever was chosen. The
 * invoice builder joins invoices with their payments to tell what is paid and what remains; the
 * two others walk the whole list of files to gather stock figures or the files still open. The
 * inputs are only read: where a payment list has to be attached to an invoice, this is done on a
 * copy.
 */
#include "marketeur/receptions/panneau_du_dossier.h"

#include <string>
#include <utility>
#include <vector>

#include "marketeur/argent/factures_recues.h"
#include "marketeur/receptions/dossiers_vus.h"
#include "marketeur/receptions/etapes_dossier.h"
#include "marketeur/receptions/montants_sonap.h"
#include "marketeur/receptions/tonnes.h"
#include "referentiels/produits.h"
#include "socle/argent.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view LA_FACTURE_DE_LA_SONAP = "La facture de la SONAP";
constexpr std::string_view FACTURE = "Facture";
constexpr std::string_view PAS_ENCORE_SAISIE = "pas encore saisie";
constexpr std::string_view MONTANT = "Montant";
// The fragments carry their own spaces and punctuation, so the code that joins them adds none;
// trimming one would run two words together.
constexpr std::string_view GNF = " GNF";
constexpr std::string_view RIEN = "·";
constexpr std::string_view ATTENDU = "Attendu";
constexpr std::string_view LITRES_DES_SOMMIERS = "litres des sommiers × ";
constexpr std::string_view VIRGULE = ", ";
constexpr std::string_view ECHEANCE = "Échéance";
constexpr std::string_view FACTURE_PAYEE_LE = "payée le ";
constexpr std::string_view ECHEANCE_LE = "échéance le ";
constexpr std::string_view DANS = ", dans ";
constexpr std::string_view PAYEE_EN_PARTIE = ", payée en partie, reste ";
constexpr std::string_view SES_AUTRES_FACTURES = "Ses autres factures";
constexpr std::string_view POINT_MEDIAN = " · ";
constexpr std::string_view RESTE = "reste ";
constexpr std::string_view A_PAYER = "à payer";
constexpr std::string_view VOIR_LES_FACTURES = "Voir les factures reçues";
constexpr std::string_view LA_SAISIE_DE_L_ARRIVEE = "La saisie de l'arrivée";
constexpr std::string_view POURQUOI_CE_DOSSIER_PRESSE = "Pourquoi ce dossier presse";
constexpr std::string_view N_A_PLUS_QUE = " n'a plus que ";
constexpr std::string_view EN_SOMMIER_LE = " en sommier (le ";
constexpr std::string_view EN = " en ";
constexpr std::string_view SOMMIERS = " sommiers";
constexpr std::string_view UN_BON_DE_COMMANDE = ". Un bon de commande ";
constexpr std::string_view DE_PLUS_DE = " de plus de ";
constexpr std::string_view PAS_SERVIE = " ne peut pas être servie avant cette réception.";
constexpr std::string_view LE_DOSSIER = "Le dossier ";
constexpr std::string_view EN_COURS = " en cours";
constexpr std::string_view LES_AUTRES_DOSSIERS = "Les autres dossiers ouverts";
constexpr std::string_view PLUSIEURS_A_LA_FOIS = "Plusieurs à la fois, comme au dépôt";
constexpr std::string_view DEMANDEES_VALIDATION_ATTENDUE = " t demandées, validation attendue";
constexpr std::string_view VALIDEES_PROFORMA_ATTENDUE = " t validées, proforma attendue";
constexpr std::string_view T_VALIDEES = " t validées";
constexpr std::string_view DE_MOIS = ", de ";
constexpr std::string_view RESTE_LITRES = ", reste ";
constexpr std::string_view ECART_SGP = ", écart SGP";
constexpr std::string_view AUCUN_AUTRE = "Aucun autre dossier ouvert.";

// The view points into `vu`, which must outlive it.
std::string_view idDuDossier(const Json& vu) { return texteDe(vu.at("dossier"), "id"); }
std::string montantEnGnf(std::int64_t montant) { return socle::formaterEntier(montant) + std::string(GNF); }
std::string jourDansLaLigne(const Json& ligne, std::string_view colonne) {
  // A column that is not filled gives an empty text, so the date formatter is not called for it.
  return renseigne(ligne, colonne) ? socle::formaterDate(texteDe(ligne, colonne)) : std::string();
}

// Every key is set here, to null or an empty list, so that a builder which skips one still leaves
// it in the result.
Json panneau(std::string_view titre) {
  return {{"titre", titre},
          {"phrase", nullptr},
          {"lignes", Json::array()},
          {"titreDesAutresFactures", nullptr},
          {"autresFactures", Json::array()},
          {"texte", nullptr},
          {"dossiers", nullptr},
          {"vide", nullptr},
          {"liens", Json::array()}};
}

Json lien(std::string texte, std::string_view vers, std::string_view id) {
  return {{"texte", std::move(texte)}, {"vers", vers}, {"id", id}};
}

// The invoice with its own payments, as its money is read.
ArgentDeLaFactureRecue argentDe(Json& facture, const Json& paiements) {
  // Keeps the payments whose `facture_recue_id` is this invoice's id and writes them into the
  // invoice itself, replacing any `paiements` it had. Both callers therefore pass their own copy,
  // not the row held in `vu`.
  Json siens = Json::array();
  for (const Json& p : paiements) {
    if (texteDe(p, "facture_recue_id") == texteDe(facture, "id")) siens.push_back(p);
  }
  facture["paiements"] = std::move(siens);
  return argentDeLaFactureRecue(facture);
}

// Meant for an invoice with nothing left to pay; the day shown is that of the last payment, and
// stays empty when there is none.
std::string payeeLe(const ArgentDeLaFactureRecue& argent) {
  return std::string(FACTURE_PAYEE_LE) +
         (argent.dernier ? jourDansLaLigne(*argent.dernier, "date_paiement") : std::string());
}

// Needs at least one reception, since the first is read without a test; `panneauDuDossier` checks
// this before calling. The first reception gives the arrival day and the ship's id.
Json factureDeLaSonap(const Json& vu, const DonneesDuPanneau& d) {
  Json p = panneau(LA_FACTURE_DE_LA_SONAP);
  // A copy, because `argentDe` adds the payments to it.
  Json facture = vu.at("facture");
  const Json& premier = vu.at("receptions").at(0);
  const bool saisie = facture.is_object();
  const ArgentDeLaFactureRecue argent = saisie ? argentDe(facture, d.paiements) : ArgentDeLaFactureRecue{};
  // An entered invoice has its own due day. Before that, the day is an estimate, sixty days from
  // the first ship's arrival, or from today while no arrival day is filled.
  const auto echeance =
      saisie ? echeanceDe(facture)
             : echeanceFactureSonap(renseigne(premier, "arrivee_le") ? texteDe(premier, "arrivee_le") : d.aujourdhui);
  p["lignes"].push_back(
      {{"libelle", FACTURE},
       {"sous", nullptr},
       {"valeur", saisie && renseigne(facture, "numero") ? texteDe(facture, "numero") : PAS_ENCORE_SAISIE}});
  p["lignes"].push_back({{"libelle", MONTANT},
                         {"sous", nullptr},
                         {"valeur", saisie ? montantEnGnf(entierDe(facture, "montant")) : std::string(RIEN)}});
  // Without a price nothing can be expected, so the whole line is left out.
  if (d.prix) {
    const std::int64_t attendu = montantFactureSonap(entierDe(vu, "recu"), *d.prix);
    // The price is in centimes, so it is divided by 100 for display: 985 000 centimes shows as 9
    // 850. The amount above is computed from the undivided price.
    std::string sous = std::string(LITRES_DES_SOMMIERS) + socle::formaterEntier(socle::diviserArrondi(*d.prix, 100));
    // The gap is added only when the typed amount differs, so "Comme le calcul" does not appear on
    // this line.
    if (saisie && entierDe(facture, "montant") != attendu) {
      sous += std::string(VIRGULE) + ecartAvecLeCalcul(entierDe(facture, "montant"), attendu);
    }
    p["lignes"].push_back({{"libelle", ATTENDU}, {"sous", sous}, {"valeur", montantEnGnf(attendu)}});
  }
  std::string ligneDEcheance;
  // `saisie` is tested first, so that the blank money of an invoice not yet entered is not taken
  // for a paid one.
  if (saisie && argent.reste == 0) {
    ligneDEcheance = payeeLe(argent);
  } else {
    // -1 stands for a due day that is missing or cannot be counted. Like a day already past, it
    // fails the `jours >= 0` test below and gets no countdown.
    const std::int64_t jours = echeance ? socle::joursEntre(d.aujourdhui, *echeance).value_or(-1) : -1;
    ligneDEcheance = std::string(ECHEANCE_LE) + (echeance ? socle::formaterDate(*echeance) : std::string());
    // Both ends are included: with `rappelJours` at 7, a due day today or in 7 days gets the
    // countdown, one in 8 days does not.
    if (jours >= 0 && jours <= d.rappelJours) ligneDEcheance += std::string(DANS) + socle::pluriel(jours, "jour");
    if (argent.paye > 0) ligneDEcheance += std::string(PAYEE_EN_PARTIE) + socle::formaterEntier(argent.reste);
  }
  p["lignes"].push_back({{"libelle", ECHEANCE}, {"sous", nullptr}, {"valeur", ligneDEcheance}});

  // Each invoice is taken by value, since `argentDe` writes into it. The one already shown above
  // is skipped by its id; when none is entered, all of them are listed.
  for (Json autre : vu.at("factures")) {
    if (saisie && texteDe(autre, "id") == texteDe(facture, "id")) continue;
    const ArgentDeLaFactureRecue a = argentDe(autre, d.paiements);
    // Three states in order: nothing left, some paid, nothing paid. An invoice of 500 with 200
    // paid reads "reste 300"; the order matters because a fully paid one also has `paye` above
    // zero.
    const std::string etat = a.reste == 0 ? payeeLe(a)
                             : a.paye > 0 ? std::string(RESTE) + socle::formaterEntier(a.reste)
                                          : std::string(A_PAYER);
    p["autresFactures"].push_back(
        std::string(texteDe(autre, "emetteur")) + std::string(POINT_MEDIAN) +
        (renseigne(autre, "numero") ? std::string(texteDe(autre, "numero")) : std::string(RIEN)) +
        std::string(POINT_MEDIAN) + montantEnGnf(entierDe(autre, "montant")) + std::string(POINT_MEDIAN) + etat);
  }
  if (!p["autresFactures"].empty()) p["titreDesAutresFactures"] = SES_AUTRES_FACTURES;
  p["liens"].push_back(lien(std::string(VOIR_LES_FACTURES), "factures", idDuDossier(vu)));
  // Counted from the arrival to today, the opposite direction to the due-day count.
  const auto depuis =
      renseigne(premier, "arrivee_le") ? socle::joursEntre(texteDe(premier, "arrivee_le"), d.aujourdhui) : std::nullopt;
  // The link to the arrival entry is offered only while the arrival is recent. An unknown arrival
  // is read as one day beyond the limit, so it gets no link: with a limit of 7 it counts as 8.
  if (depuis.value_or(d.rappelJours + 1) <= d.rappelJours) {
    Json saisieDeLArrivee = lien(std::string(LA_SAISIE_DE_L_ARRIVEE), "arrivee", idDuDossier(vu));
    // This link alone carries the ship's id, while its `id` remains the file's.
    saisieDeLArrivee["bateau"] = texteDe(premier, "id");
    p["liens"].push_back(std::move(saisieDeLArrivee));
  }
  return p;
}

// One pass over the files of the same product gathers everything: files with a ship give the
// litres left in their open sommiers, files without one give another supply under way. The
// pointers kept point into `dossiersVus`, which does not change meanwhile.
Json pourquoiIlPresse(const Json& dossiersVus, const Json& vu) {
  Json p = panneau(POURQUOI_CE_DOSSIER_PRESSE);
  const Json& produit = vu.at("produit");
  const std::string_view produitId = texteDe(produit, "id");
  // A product without a name is shown by its id.
  const std::string_view nom = renseigne(produit, "nom") ? texteDe(produit, "nom") : produitId;
  std::int64_t litres = 0;
  std::int64_t ouverts = 0;
  const Json* seul = nullptr;
  const Json* lePlusGrand = nullptr;
  std::int64_t plusGrandSolde = 0;
  const Json* enCours = nullptr;
  for (const Json& d : dossiersVus) {
    if (texteDe(d.at("produit"), "id") != produitId) continue;
    if (d.at("receptions").empty()) {
      // Keeps the first other file awaiting its ship; the file on display is left out because a
      // link to it would lead back to the same card.
      if (!enCours && idDuDossier(d) != idDuDossier(vu)) enCours = &d;
      continue;
    }
    for (const Json& s : d.at("sommiers")) {
      // A sommier that is empty or closed adds neither litres nor a unit to the count.
      if (entierDe(s, "solde") <= 0 || renseigne(s, "ferme_le")) continue;
      litres += entierDe(s, "solde");
      // Set at the first open sommier and not cleared later, so `seul` is meaningful only while
      // `ouverts` is 1.
      if (++ouverts == 1) seul = &s;
      // Finds the file holding the largest single sommier, not the largest total. The comparison
      // is strict, so a tie keeps the earlier file: balances of 5 000, 12 000 and 12 000 retain
      // the second one's file.
      if (!lePlusGrand || entierDe(s, "solde") > plusGrandSolde) {
        lePlusGrand = &d;
        plusGrandSolde = entierDe(s, "solde");
      }
    }
  }
  const std::string enLitres = socle::formaterLitres(litres);
  std::string texte = socle::unicode::avecMajusculeInitiale(leProduit(nom)) + std::string(N_A_PLUS_QUE) + enLitres;
  // A single sommier is named by its code; otherwise the number is given, zero included, and
  // `seul`, which may be null, is not read.
  texte += ouverts == 1 ? std::string(EN_SOMMIER_LE) + std::string(texteDe(*seul, "code")) + ")"
                        : std::string(EN) + std::to_string(ouverts) + std::string(SOMMIERS);
  const std::string du =
      referentiels::duProduit(produitId, renseigne(produit, "nom") ? std::optional(nom) : std::nullopt);
  p["texte"] =
      texte + std::string(UN_BON_DE_COMMANDE) + du + std::string(DE_PLUS_DE) + enLitres + std::string(PAS_SERVIE);
  // Null when no sommier of the product is open, and then no link is added.
  if (lePlusGrand)
    p["liens"].push_back(lien(std::string(LE_DOSSIER) + std::string(texteDe(*lePlusGrand, "nom")), "dossier",
                              idDuDossier(*lePlusGrand)));
  if (enCours) {
    p["liens"].push_back(lien(std::string(LE_DOSSIER) + socle::unicode::enMinuscules(nom) + std::string(EN_COURS),
                              "dossier", idDuDossier(*enCours)));
  }
  return p;
}

// The square of another file: waiting for its ship, in gap, running low, or with its sommiers.
std::pair<std::string_view, std::string_view> marque(const Json& d) {
  if (d.at("receptions").empty()) return {"pe", "horloge"};
  // The gap is tested before the low stock, so a file with both is marked as in gap.
  if (d.at("enEcart").is_object()) return {"er", "alerte"};
  if (d.at("etat") == cleDe(EtatDossier::bientot_epuise)) return {"al", "alerte"};
  return {"ok", "sommiers"};
}

// Before the ship the line speaks of tonnes, after it of sommiers and litres.
std::string detailDe(const Json& d, std::string_view aujourdhui) {
  const Json& dossier = d.at("dossier");
  if (d.at("receptions").empty()) {
    const Json& demandees = socle::valeurDe(dossier, "pretention_tonnes");
    const Json& validees = socle::valeurDe(dossier, "validee_tonnes");
    // The type test comes before `get<double>`, which would throw on a null tonnage.
    if (d.at("etat") == cleDe(EtatDossier::validation_attendue) && demandees.is_number()) {
      return formaterTonnes(demandees.get<double>()) + std::string(DEMANDEES_VALIDATION_ATTENDUE);
    }
    if (d.at("etat") == cleDe(EtatDossier::proforma_attendue) && validees.is_number()) {
      return formaterTonnes(validees.get<double>()) + std::string(VALIDEES_PROFORMA_ATTENDUE);
    }
    const Json& tonnes = validees.is_number() ? validees : demandees;
    return tonnes.is_number() ? formaterTonnes(tonnes.get<double>()) + std::string(T_VALIDEES) : std::string(RIEN);
  }
  std::vector<std::string> codes;
  const Json* ancien = nullptr;
  for (const Json& s : d.at("sommiers")) {
    codes.emplace_back(texteDe(s, "code"));
    // Only the first old sommier in list order is kept; its opening month is the one named after
    // the codes.
    if (!ancien && sommierAncien(texteDe(s, "ouvert_le"), aujourdhui)) ancien = &s;
  }
  std::string detail = socle::enumeration(codes);
  if (ancien) detail += std::string(DE_MOIS) + socle::nomDuMois(texteDe(*ancien, "ouvert_le"));
  detail += std::string(RESTE_LITRES) + socle::formaterLitres(entierDe(d, "solde"));
  if (d.at("enEcart").is_object()) detail += ECART_SGP;
  return detail;
}

Json autresDossiers(const Json& dossiersVus, const Json& vu, std::string_view aujourdhui) {
  Json p = panneau(LES_AUTRES_DOSSIERS);
  p["phrase"] = PLUSIEURS_A_LA_FOIS;
  Json dossiers = Json::array();
  for (const Json& d : dossiersVus) {
    // The file on display and the closed ones are left out; files with and without a ship both
    // stay.
    if (idDuDossier(d) == idDuDossier(vu) || d.at("etat") == cleDe(EtatDossier::clos)) continue;
    const auto [ton, icone] = marque(d);
    dossiers.push_back({{"id", idDuDossier(d)},
                        {"nom", d.at("nom")},
                        {"detail", detailDe(d, aujourdhui)},
                        {"ton", ton},
                        {"icone", icone}});
  }
  // Tested before the list is moved into the panel, as a moved-from list can no longer tell
  // whether there were any.
  if (dossiers.empty()) p["vide"] = AUCUN_AUTRE;
  p["dossiers"] = std::move(dossiers);
  return p;
}

}  // namespace

// The ship is tested first: a file that has one shows its invoice even when its product runs low.
Json panneauDuDossier(const Json& dossiersVus, const Json& vu, const DonneesDuPanneau& donnees) {
  if (!vu.at("receptions").empty()) return factureDeLaSonap(vu, donnees);
  if (socle::estVrai(vu.at("produitBas"))) return pourquoiIlPresse(dossiersVus, vu);
  return autresDossiers(dossiersVus, vu, donnees.aujourdhui);
}

}  // namespace ambrelune::marketeur
