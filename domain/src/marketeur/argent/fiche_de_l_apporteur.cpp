/*
 * Builds the card of one business bringer for a chosen month. ficheDeLApporteur finds the person,
 * groups the numbered notes by month, and has releveDuMois compute a statement for each month on
 * offer, both to show its remainder and to keep the chosen one. chiffresDuMois and releveDeLaFiche
 * then format that same kept statement, so the figures and the lines agree, while
 * affairesDeLaFiche lists the deals whatever the month. Amounts stay whole numbers until the
 * helpers turn them into text.
 */
#include "marketeur/argent/fiche_de_l_apporteur.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "marketeur/argent/apporteurs.h"
#include "marketeur/argent/argent_du_bon.h"
#include "marketeur/argent/mots_de_l_argent.h"
#include "marketeur/argent/noms_par_id.h"
#include "marketeur/argent/releve_apporteurs.h"
#include "marketeur/bons/bons_vus.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/verifications.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/mois.h"
#include "socle/phrases.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view SES_AFFAIRES_SON_RELEVE = "Ses affaires, son relevé ";
constexpr std::string_view ET_CE_QUI_LUI_A_ETE_PAYE = " et ce qui lui a été payé";
constexpr std::string_view COMMISSION = "Commission ";
constexpr std::string_view PAYE = "Payé";
constexpr std::string_view LE_JOUR_MODE = "Le {jour}, {mode}";
constexpr std::string_view PAIEMENTS_LE_DERNIER = "{n} paiements, le dernier {jour}, {mode}";
constexpr std::string_view RIEN_DE_PAYE = "Rien de payé pour ce mois";
constexpr std::string_view RESTE_A_PAYER = "Reste à payer";
constexpr std::string_view POUR_LE_RELEVE = "Pour le relevé ";
constexpr std::string_view TOUT_EST_PAYE = "Tout est payé";
constexpr std::string_view RIEN_A_PAYER = "Rien à payer";
constexpr std::string_view COMMISSION_DU_MOIS = "Commission du mois";
constexpr std::string_view PAYE_LE_MODE = "Payé le {date} · {mode}";
constexpr std::string_view CHEQUE_NUMERO = " n° ";
constexpr std::string_view ANNULE_LE_MOTIF = "Annulé le {date} : {motif}";
constexpr std::string_view ANNULER_LE_PAIEMENT_DU = "Annuler le paiement du {date} ?";
constexpr std::string_view COMMISSION_A_LA_LIVRAISON =
    "La commission d'un bon de livraison compte une fois le bon livré et signé ; un bon annulé n'en donne pas.";

std::string libelleDuMode(const Json& paiement) {
  const Json libelles = libellesModePaiementApporteur();
  const std::string mode(texteDe(paiement, "mode"));
  // A mode without a label is shown as its raw key instead of failing, since `at` would throw on a
  // missing one.
  return libelles.contains(mode) ? libelles.at(mode).get<std::string>() : mode;
}

// "Payé le 03/11/2026 · Chèque n° 0012345".
std::string payeLe(const Json& paiement) {
  const std::string jour = socle::formaterDate(texteDe(paiement, "date_paiement"));
  std::string texte = socle::remplacer(socle::remplacer(PAYE_LE_MODE, "{date}", jour), "{mode}",
                                       libelleDuMode(paiement));
  // The number follows the mode when the row has one; the constant brings its own leading space.
  if (renseigne(paiement, "cheque_numero")) {
    texte += std::string(CHEQUE_NUMERO) + std::string(texteDe(paiement, "cheque_numero"));
  }
  return texte;
}

// Serves live and cancelled payments alike: `annule` stays null for a live one and holds the day
// and reason for a cancelled one, which is how a reader tells them apart.
Json paiementAffiche(const Json& paiement) {
  Json annule = nullptr;
  if (renseigne(paiement, "annule_le")) {
    // Keeps the first ten characters, the day part of a timestamp: "2026-11-03T09:15" gives
    // "2026-11-03", which formaterDate can take.
    const std::string jour = socle::formaterDate(texteDe(paiement, "annule_le").substr(0, 10));
    annule = socle::remplacer(socle::remplacer(ANNULE_LE_MOTIF, "{date}", jour), "{motif}",
                              texteDe(paiement, "annule_motif"));
  }
  // The amount goes to signe negated, so a payment of 500000 is passed as -500000 and counts
  // against the commission in the list.
  return {{"id", paiement.at("id")},
          {"libelle", payeLe(paiement)},
          {"montant", signe(-entierDe(paiement, "montant"))},
          {"annule", std::move(annule)},
          {"annulation", socle::remplacer(ANNULER_LE_PAIEMENT_DU, "{date}",
                                          socle::formaterDate(texteDe(paiement, "date_paiement")))}};
}

// Under "Payé": the one payment's day and mode, or how many with the last one's.
std::string detailDuPaye(const Json& paiements) {
  // Must stay ahead of back(), which is undefined on an empty list.
  if (paiements.empty()) return std::string(RIEN_DE_PAYE);
  // Takes the last element as the latest payment, so the list has to arrive in payment order;
  // nothing is sorted here.
  const Json& dernier = paiements.back();
  const std::string jour = socle::formaterJourMois(texteDe(dernier, "date_paiement"));
  // In lower case because the mode falls inside the sentence, where its label would start with a
  // capital.
  const std::string mode = socle::unicode::enMinuscules(libelleDuMode(dernier));
  // Both templates hold {jour} and {mode}, so one final replacement serves them; the count is
  // filled in beforehand, and just for several payments.
  const std::string modele = paiements.size() == 1
                                 ? std::string(LE_JOUR_MODE)
                                 : socle::remplacer(PAIEMENTS_LE_DERNIER, "{n}", std::to_string(paiements.size()));
  return socle::remplacer(socle::remplacer(modele, "{jour}", jour), "{mode}", mode);
}

Json chiffresDuMois(const Json& releve, std::string_view deLeMois) {
  const std::int64_t montant = entierDe(releve, "montant");
  // A month paid beyond its commission has a negative remainder, shown as 0: 300000 earned and
  // 350000 paid give 0, not -50000.
  const std::int64_t reste = std::max<std::int64_t>(entierDe(releve, "reste"), 0);
  // Without a remainder, a month that earned something reads as paid and a month that earned
  // nothing reads as having nothing to pay. The next line overrides both as soon as something is
  // due.
  std::string detailDuReste = montant > 0 ? std::string(TOUT_EST_PAYE) : std::string(RIEN_A_PAYER);
  if (reste > 0) detailDuReste = std::string(POUR_LE_RELEVE) + std::string(deLeMois);
  // Delivered notes are the statement's lines less those still to deliver: 5 lines with 2 to
  // deliver give 3. The size is cast to a signed type first, so the subtraction stays in signed
  // arithmetic.
  return Json::array(
      {{{"libelle", std::string(COMMISSION) + std::string(deLeMois)},
        {"valeur", socle::formaterFrancs(montant)},
        {"detail", livresEtLitres(static_cast<std::int64_t>(releve.at("lignes").size()) - entierDe(releve, "aLivrer"),
                                  entierDe(releve, "litres"), entierDe(releve, "aLivrer"))},
        {"ton", nullptr}},
       {{"libelle", PAYE},
        {"valeur", socle::formaterFrancs(entierDe(releve, "paye"))},
        {"detail", detailDuPaye(releve.at("paiements"))},
        {"ton", nullptr}},
       {{"libelle", RESTE_A_PAYER},
        {"valeur", socle::formaterFrancs(reste)},
        {"detail", std::move(detailDuReste)},
        {"ton", reste > 0 ? "al" : "ok"}}});
}

Json affairesDeLaFiche(std::string_view id, const Json& stations, const Json& clients, const Json& destinations) {
  // Both name indexes are built once, ahead of the loop, instead of searching the client and
  // destination lists again for each deal.
  const auto nomsDesClients = nomsParId(clients);
  const auto nomsDesDestinations = nomsParId(destinations);
  Json lignes = Json::array();
  for (const Json& affaire : affairesDeLaPersonne(id, stations)) {
    const Json& station = affaire.at("station");
    // The rate per litre comes from the deal found by affairesDeLaPersonne; the other values come
    // from its station row, with the client and destination names looked up by id.
    lignes.push_back({{"id", station.at("id")},
                      {"clientId", texteDe(station, "client_id")},
                      {"station", texteDe(station, "nom")},
                      {"client", nomDe(nomsDesClients, texteDe(station, "client_id"))},
                      {"destination", nomDe(nomsDesDestinations, texteDe(station, "destination_id"))},
                      {"parLitre",
                       socle::formaterParLitre(entierDe(affaire, "parLitre")) + std::string(mots_de_l_argent::GNF)},
                      {"actif", estActif(station)}});
  }
  return lignes;
}

// Formats a statement already computed by releveDuMois. `paiements` is the person's full list,
// needed beside it for the cancelled payments; the bringer is not checked again here, so it must
// not hold anyone else's.
Json releveDeLaFiche(const Json& releve, const MoisDeReleve& mois, const Json& paiements) {
  Json lignes = Json::array();
  for (const Json& l : releve.at("lignes")) {
    const Json& bon = l.at("bon");
    const std::string_view station = texteDe(bon, "station_nom");
    // A note without a station shows its client in the station's place and leaves `client` empty,
    // so the name does not appear twice. `commission` is null until the note is delivered, which
    // keeps a pending line distinct from one that earned 0.
    lignes.push_back({{"bon_id", bon.at("id")},
                      {"numero", texteDe(bon, "numeroComplet")},
                      {"date", socle::formaterDate(texteDe(bon, "date_bon"))},
                      {"station", station.empty() ? texteDe(bon, "client_nom") : station},
                      {"client", station.empty() ? std::string_view() : texteDe(bon, "client_nom")},
                      {"litres", socle::formaterLitres(entierDe(l, "litres"))},
                      {"parLitre", socle::formaterParLitre(entierDe(l, "parLitre"))},
                      {"commission", l.at("livre").get<bool>() ? Json(socle::formaterEntier(entierDe(l, "montant")))
                                                               : Json(nullptr)}});
  }
  Json payes = Json::array();
  for (const Json& p : releve.at("paiements")) payes.push_back(paiementAffiche(p));
  // The year and month of the first day, "2026-11" from "2026-11-01", the form in which payments
  // store their `mois`.
  const std::string leMois = mois.debut.substr(0, 7);
  // Cancelled payments are added after the statement's own, matched on the month they were meant
  // for and not on the day they were made. They are listed for the record: the remainder below is
  // read from the statement and does not move.
  for (const Json& p : paiements) {
    if (renseigne(p, "annule_le") && texteDe(p, "mois") == leMois) payes.push_back(paiementAffiche(p));
  }
  // The note about delivery appears while at least one line awaits it, to explain the lines that
  // show no commission.
  return {{"titre", std::string(mots_de_l_argent::RELEVE) + socle::deLeMois(leMois) + " " + mois.debut.substr(0, 4)},
          {"phrase", phraseDuReleve(mois)},
          {"lignes", std::move(lignes)},
          {"sousTotal", {{"libelle", COMMISSION_DU_MOIS},
                         {"litres", socle::formaterLitres(entierDe(releve, "litres"))},
                         {"commission", socle::formaterEntier(entierDe(releve, "montant"))}}},
          {"paiements", std::move(payes)},
          {"reste", socle::formaterEntier(std::max<std::int64_t>(entierDe(releve, "reste"), 0))},
          {"note", entierDe(releve, "aLivrer") > 0 ? Json(COMMISSION_A_LA_LIVRAISON) : Json(nullptr)}};
}

}  // namespace

Json ficheDeLApporteur(const Json& apporteurs, const Json& stations, const Json& paiements, const Json& clients,
                       const Json& destinations, const Json& bons, const Json& reglages, std::string_view id,
                       std::string_view mois, std::string_view aujourdhui) {
  const auto trouve =
      std::find_if(apporteurs.begin(), apporteurs.end(), [&](const Json& a) { return texteDe(a, "id") == id; });
  // An unknown id ends here with null, before a statement is computed.
  if (trouve == apporteurs.end()) return nullptr;
  const Json& apporteur = *trouve;
  // releveDuMois works on a list of people, so the person is wrapped in a list of one; this is why
  // position 0 is read from its result further down.
  const Json personne = Json::array({{{"id", apporteur.at("id")}, {"nom", texteDe(apporteur, "nom")}}});

  // The person's numbered notes by month, each with its full number; the months offered with them.
  const MoisDesReleves lesMois = moisDesReleves(aujourdhui);
  const std::string precedent = socle::moisDuJour(lesMois.precedent.debut);
  // The current and previous months are on offer even with no note and no payment, so the list is
  // not empty for a new person.
  std::vector<std::string> offerts = {socle::moisDuJour(lesMois.courant.debut), precedent};
  std::map<std::string, Json, std::less<>> bonsDuMois;
  for (const Json& bon : bons) {
    // Notes of another bringer and notes without a number stay out of the statement, and do not
    // put their month on offer either.
    if (texteDe(bon, "apporteur_id") != id || !estNumerote(bon)) continue;
    const std::string leMois(texteDe(bon, "date_bon").substr(0, 7));
    // Works on a copy because `bons` is read-only; the full number added here is what
    // releveDeLaFiche prints.
    Json b = bon;
    b["numeroComplet"] = numeroComplet(bon, reglages);
    // try_emplace reports whether the month is new, so a month with ten notes is offered once by
    // this loop, and its list is not reset by the later notes.
    auto [place, nouveau] = bonsDuMois.try_emplace(leMois, Json::array());
    if (nouveau) offerts.push_back(leMois);
    place->second.push_back(std::move(b));
  }
  // A payment also puts its month on offer, cancelled or not, so that it can still be looked up
  // when the month has no numbered note.
  for (const Json& p : paiements) {
    if (texteDe(p, "apporteur_id") == id) offerts.emplace_back(texteDe(p, "mois"));
  }
  // Before this call the list can hold a month more than once, for instance the current month when
  // a note or a payment falls in it.
  offerts = socle::moisDecroissants(std::move(offerts));

  const Json aucun = Json::array();
  // Computes one month's statement for the person, with an empty list when the month has no notes,
  // so payments alone still count. The return type is a value, so the person's part is copied out
  // of the larger result.
  const auto releveDe = [&](const MoisDeReleve& m) {
    const auto siens = bonsDuMois.find(std::string_view(m.debut).substr(0, 7));
    return releveDuMois(personne, siens == bonsDuMois.end() ? aucun : siens->second, m.debut, m.fin, paiements)
        .at("personnes")
        .at(0);
  };
  const bool offert = std::find(offerts.begin(), offerts.end(), mois) != offerts.end();
  // An empty month or one not on offer falls back to the previous month, which was put on offer
  // above; the loop below can then meet the chosen month and fill `releve`.
  const std::string choisi = offert ? std::string(mois) : precedent;
  Json moisOfferts = Json::array();
  Json releve;
  MoisDeReleve duChoix;
  for (const std::string& m : offerts) {
    const MoisDeReleve leMois = moisDeReleve(m, aujourdhui);
    // Computed for each month because the choice list shows what remains for each; the chosen
    // month's result is kept instead of being computed again.
    Json sien = releveDe(leMois);
    // Read before `sien` may be moved into `releve` below, after which it must not be used.
    const std::int64_t reste = entierDe(sien, "reste");
    // The remainder is left empty when nothing is due or too much was paid, so a 0 or a negative
    // amount is not offered for payment.
    moisOfferts.push_back({{"valeur", m},
                           {"libelle", socle::moisAvecAnnee(m)},
                           {"reste", reste > 0 ? socle::formaterEntier(reste) : std::string()}});
    if (m == choisi) {
      releve = std::move(sien);
      duChoix = leMois;
    }
  }

  const std::string deLeMois = socle::deLeMois(choisi);
  std::string phrase = std::string(SES_AFFAIRES_SON_RELEVE) + deLeMois + " " + choisi.substr(0, 4) +
                       std::string(ET_CE_QUI_LUI_A_ETE_PAYE);
  // The telephone joins the phrase when there is one; the closing full stop is added after it, in
  // the returned object.
  if (renseigne(apporteur, "telephone")) phrase += " · " + socle::formaterTelephone(texteDe(apporteur, "telephone"));
  return {{"id", apporteur.at("id")},
          {"nom", texteDe(apporteur, "nom")},
          {"actif", estActif(apporteur)},
          {"phrase", phrase + "."},
          {"mois", choisi},
          {"moisOfferts", std::move(moisOfferts)},
          {"chiffres", chiffresDuMois(releve, deLeMois)},
          {"affaires", affairesDeLaFiche(id, stations, clients, destinations)},
          {"releve", releveDeLaFiche(releve, duChoix, paiements)}};
}

}  // namespace ambrelune::marketeur
