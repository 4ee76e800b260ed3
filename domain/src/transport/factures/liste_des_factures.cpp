/*
 * Builds one page of the haulier's invoice list from invoices and trips already joined, a join
 * that facturesDeLaListe makes beforehand from the raw rows. pageDeLaListeDesFactures draws the
 * figures and counters from the whole list, then groups what the tab keeps, sorts the groups and
 * cuts the page across them. The helpers pass pointers into the `factures` array instead of
 * copies, so it must stay alive and unchanged during the call. The state key of an invoice drives
 * the figures, the tab filter, the text under the net amount and the badge.
 */
#include "transport/factures/liste_des_factures.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "marketeur/pied_de_liste.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/ordre_francais.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"
#include "transport/etape_voyage.h"
#include "transport/factures/lignes_du_calcul.h"
#include "transport/factures_transport.h"
#include "transport/marketeurs_clients.h"
#include "transport/mois.h"
#include "transport/mots_du_transport.h"
#include "transport/voyages_vus.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::valeurDe;

constexpr std::string_view A_RECEVOIR = "À recevoir";
constexpr std::string_view CHEQUE_ATTENDU = ", chèque attendu";
constexpr std::string_view AUCUNE_A_RECEVOIR = "aucune facture à recevoir";
constexpr std::string_view BLOQUEE = "Bloquée";
constexpr std::string_view BLOQUEES = "Bloquées";
constexpr std::string_view LE_RETOUR_DU = " : le bon de retour du ";
constexpr std::string_view LES_RETOURS_DU = " : les bons de retour du ";
constexpr std::string_view MANQUE = " manque";
constexpr std::string_view MANQUENT = " manquent";
constexpr std::string_view AUCUNE_BLOQUEE = "aucune facture bloquée";
constexpr std::string_view A_FACTURER = "Bons de livraison à facturer";
constexpr std::string_view LIVRE_ET_SIGNE = ", livré et signé";
constexpr std::string_view LIVRES_ET_SIGNES = ", livrés et signés";
constexpr std::string_view DES_SON_DEPOTAGE = ", dès son dépotage à ";
constexpr std::string_view AUCUN_EN_ROUTE = "aucun bon de livraison en route";
constexpr std::string_view RETENUE = "Retenue de TVA de 9 %";
constexpr std::string_view GARDEE = "gardée par {marketeurs} sur {numeros}, pour l'État";

constexpr std::string_view AUCUNE_FACTURE =
    "Aucune facture pour le moment : une facture se fait depuis les bons de livraison livrés et signés.";
constexpr std::string_view AUCUNE_DANS_L_ONGLET = "Aucune facture dans cet onglet.";

constexpr std::string_view ANNULEE_MOTIF = "annulée : ";
constexpr std::string_view ANNULEE = "annulée";
constexpr std::string_view PAS_ENCORE_REMISE = "pas encore remise au marketeur";
constexpr std::string_view BLOQUE_SANS_RETOUR = "bloqué : bon de livraison sans retour";
constexpr std::string_view FACTURE = "facturé ";
constexpr std::string_view POINT_MEDIAN = " · ";

std::string etatDe(const Json& facture) { return std::string(texteDe(facture, "etat")); }
std::int64_t aRecevoirDe(const Json& facture) { return entierDe(valeurDe(facture, "calcul"), "aRecevoir"); }
std::string courtDe(const Json& voyage) { return numeroCourtDuBon(texteDe(voyage, "numero_bon")); }

// Without an id the key `id` is left out, not set to null.
Json vers(std::string_view ecran, std::string_view id = {}) {
  Json v = {{"ecran", ecran}};
  if (!id.empty()) v["id"] = id;
  return v;
}

Json chiffre(std::string_view libelle, std::int64_t valeur, std::string detail, Json versOu) {
  return {{"libelle", libelle},
          {"valeur", socle::formaterFrancs(valeur)},
          {"detail", std::move(detail)},
          {"vers", std::move(versOu)}};
}

// The pointers follow the order of `factures` and are valid only as long as that array is neither
// changed nor destroyed. As invoices come most recent first, the front of the result is the most
// recent one in that state.
std::vector<const Json*> dansLEtat(const Json& factures, std::string_view etat) {
  std::vector<const Json*> gardees;
  for (const Json& f : factures) {
    if (texteDe(f, "etat") == etat) gardees.push_back(&f);
  }
  return gardees;
}

std::vector<std::string> numerosDe(const std::vector<const Json*>& factures) {
  std::vector<std::string> numeros;
  for (const Json* f : factures) numeros.emplace_back(texteDe(*f, "numero"));
  return numeros;
}

std::int64_t sommeDe(const std::vector<const Json*>& factures) {
  std::int64_t somme = 0;
  for (const Json* f : factures) somme += aRecevoirDe(*f);
  return somme;
}

// The amount and the numbers cover every invoice to receive, but the link opens only the first,
// the most recent. The empty case returns early because `front()` needs at least one.
Json chiffreARecevoir(const Json& factures) {
  const auto aRecevoir = dansLEtat(factures, "a_recevoir");
  if (aRecevoir.empty()) return chiffre(A_RECEVOIR, 0, std::string(AUCUNE_A_RECEVOIR), vers("liste"));
  return chiffre(A_RECEVOIR, sommeDe(aRecevoir), socle::enumeration(numerosDe(aRecevoir)) + std::string(CHEQUE_ATTENDU),
                 vers("facture", texteDe(*aRecevoir.front(), "id")));
}

// The two plurals are independent: the label follows the number of invoices, the end of the
// sentence the number of missing returns. One blocked invoice with two trips lacking their return
// therefore gives "Bloquée" with "les bons de retour du … manquent".
Json chiffreBloquees(const Json& factures) {
  const auto bloquees = dansLEtat(factures, "bloquee");
  const std::string_view libelle = bloquees.size() > 1 ? BLOQUEES : BLOQUEE;
  if (bloquees.empty()) return chiffre(libelle, 0, std::string(AUCUNE_BLOQUEE), vers("liste"));
  std::vector<std::string> sansRetour;
  for (const Json* f : bloquees) {
    // An invoice may hold trips whose return is already handed in; only those without a return
    // date are named.
    for (const Json& v : valeurDe(*f, "voyages")) {
      if (!renseigne(v, "retour_remis_le")) sansRetour.push_back(courtDe(v));
    }
  }
  const bool plusieurs = sansRetour.size() > 1;
  std::string detail = socle::enumeration(numerosDe(bloquees)) +
                       std::string(plusieurs ? LES_RETOURS_DU : LE_RETOUR_DU) + socle::enumeration(sansRetour) +
                       std::string(plusieurs ? MANQUENT : MANQUE);
  return chiffre(libelle, sommeDe(bloquees), std::move(detail), vers("facture", texteDe(*bloquees.front(), "id")));
}

// The value is a count of notes, so the object is built here and not by `chiffre`, which would
// write it in francs. The detail takes the first case that holds: notes ready to bill, else the
// next trip expected from the road, else a sentence saying there is none.
Json chiffreAFacturer(const Json& voyages) {
  std::vector<std::string> facturables;
  const Json* enRoute = nullptr;  // the trip on the road with the earliest note date
  for (const Json& v : voyages) {
    if (socle::valeurDe(v, "facturable") == true) facturables.push_back(courtDe(v));
    // The dates are compared as text, which relies on a form whose text order is the order in
    // time. With `<=`, a trip of the same date replaces the one kept, so on a tie the last one
    // read wins.
    if (texteDe(v, "etape") == cleDe(EtapeVoyage::en_route) &&
        (!enRoute || texteDe(v, "date_bon") <= texteDe(*enRoute, "date_bon"))) {
      enRoute = &v;
    }
  }
  const auto nombre = static_cast<std::int64_t>(facturables.size());
  Json c = {{"libelle", A_FACTURER}, {"valeur", socle::formaterEntier(nombre)}};
  if (nombre > 0) {
    c["detail"] = std::string(nombre > 1 ? "les " : "le ") + socle::enumeration(facturables) +
                  std::string(nombre > 1 ? LIVRES_ET_SIGNES : LIVRE_ET_SIGNE);
    c["vers"] = vers("nouvelle");
  } else if (enRoute) {
    c["detail"] =
        "le " + courtDe(*enRoute) + std::string(DES_SON_DEPOTAGE) + lieuDuDepotage(valeurDe(*enRoute, "station"));
    c["vers"] = vers("voyage", texteDe(*enRoute, "id"));
  } else {
    c["detail"] = AUCUN_EN_ROUTE;
    c["vers"] = vers("voyages");
  }
  return c;
}

// Relies on each `etat` being a key that etatFactureTransportDeCle knows. The withholding figure
// and the group sentences both start from this summary, so they work on the same values.
std::vector<FactureAResumer> aResumer(const std::vector<const Json*>& factures) {
  std::vector<FactureAResumer> resumees;
  for (const Json* f : factures) {
    resumees.push_back({std::string(texteDe(*f, "numero")), *etatFactureTransportDeCle(texteDe(*f, "etat")),
                        aRecevoirDe(*f), entierDe(valeurDe(*f, "calcul"), "retenue")});
  }
  return resumees;
}

// Null when nothing is withheld, and the caller then leaves the figure out. The amount and the
// invoice numbers come from retenueGardee; the marketers' names are gathered here from the
// invoices themselves.
Json chiffreRetenue(const Json& factures) {
  std::vector<const Json*> toutes;
  for (const Json& f : factures) toutes.push_back(&f);
  const RetenueGardee gardee = retenueGardee(aResumer(toutes));
  if (gardee.montant <= 0) return nullptr;
  std::vector<std::string> marketeurs;
  for (const Json& f : factures) {
    const std::string_view etat = texteDe(f, "etat");
    // This filter has to pick the same invoices as retenueGardee, otherwise the sentence would
    // name a marketer none of whose invoices appears among the numbers.
    if (etat == "bloquee" || etat == "annulee" || entierDe(valeurDe(f, "calcul"), "retenue") <= 0) continue;
    const std::string nom(texteDe(valeurDe(f, "marketeur"), "nom"));
    // A marketer with several invoices is named once, at the place of its first one; the search
    // through the vector keeps the order of reading.
    if (std::find(marketeurs.begin(), marketeurs.end(), nom) == marketeurs.end()) marketeurs.push_back(nom);
  }
  std::string detail = socle::remplacer(GARDEE, "{marketeurs}", socle::enumeration(marketeurs));
  detail = socle::remplacer(detail, "{numeros}", socle::enumeration(gardee.numeros));
  return chiffre(RETENUE, gardee.montant, std::move(detail), nullptr);
}

// Cancelled, not handed over and blocked each explain the state of the invoice. What remains (to
// receive, paid in part, paid) shows the invoiced total, to be set against the net printed above
// it, from which the deductions are taken.
std::string sousLeNet(const Json& facture) {
  const std::string etat = etatDe(facture);
  if (etat == "annulee") {
    // Without a reason the text is "annulée" alone, not a colon followed by nothing.
    const std::string_view motif = texteDe(facture, "annule_motif");
    return motif.empty() ? std::string(ANNULEE) : std::string(ANNULEE_MOTIF) + std::string(motif);
  }
  if (etat == "a_remettre") return std::string(PAS_ENCORE_REMISE);
  if (etat == "bloquee") return std::string(BLOQUE_SANS_RETOUR);
  return std::string(FACTURE) + socle::formaterEntier(entierDe(valeurDe(facture, "calcul"), "total"));
}

Json ligneDeLaListe(const Json& facture) {
  Json bons = Json::array();
  std::int64_t litres = 0;
  for (const Json& v : valeurDe(facture, "voyages")) {
    bons.push_back({{"id", texteDe(v, "id")}, {"numero", texteDe(v, "numero_bon")}});
    litres += entierDe(v, "litres_bon");
  }
  // Counted before the return, because `bons` is moved into the result there and its size could no
  // longer be relied on for `sousBons`.
  const auto nombre = static_cast<std::int64_t>(bons.size());
  return {{"id", texteDe(facture, "id")},
          {"numero", texteDe(facture, "numero")},
          {"marketeur", texteDe(valeurDe(facture, "marketeur"), "nom")},
          {"bons", std::move(bons)},
          {"sousBons", bonsDeLivraison(nombre) + std::string(POINT_MEDIAN) + socle::formaterLitres(litres)},
          {"datee", socle::formaterDate(texteDe(facture, "datee_du"))},
          {"net", socle::formaterEntier(aRecevoirDe(facture))},
          {"annulee", etatDe(facture) == "annulee"},
          {"sousNet", sousLeNet(facture)},
          {"etat", pastilleDeLaFacture(texteDe(facture, "etat"))}};
}

}  // namespace

// Only known state keys have a badge: anything else throws std::invalid_argument instead of
// showing an empty one.
Json pastilleDeLaFacture(std::string_view etat) {
  const std::optional<EtatFactureTransport> e = etatFactureTransportDeCle(etat);
  if (!e) throw std::invalid_argument("état de facture inconnu");
  const auto pastille = [&](std::string_view ton, Json icone) {
    return Json{{"libelle", libelleEtatFactureTransport(*e)}, {"ton", ton}, {"icone", std::move(icone)}};
  };
  // There is no default, so a compiler that warns about uncovered cases will point here when a
  // state is added. The return after the switch is reached only by a value that no case handles.
  switch (*e) {
    case EtatFactureTransport::annulee:
      return pastille("at", "croix");
    case EtatFactureTransport::bloquee:
      return pastille("al", "attention");
    case EtatFactureTransport::payee_en_partie:
      return pastille("al", "horloge");
    case EtatFactureTransport::payee:
      return pastille("ok", "coche");
    case EtatFactureTransport::a_remettre:
    case EtatFactureTransport::a_recevoir:
      return pastille("pe", nullptr);
  }
  return nullptr;
}

Json pageDeLaListeDesFactures(const Json& factures, const Json& voyages, const ChoixDeLaListeDesFactures& choix,
                              std::int64_t page) {
  const auto& onglets = ONGLETS_DE_LA_LISTE_DES_FACTURES;
  // Checked first because the tab is later compared directly with the states: an unknown one would
  // match no invoice and give an empty page instead of an error.
  if (std::find(std::begin(onglets), std::end(onglets), choix.onglet) == std::end(onglets)) {
    throw std::invalid_argument("onglet inconnu");
  }
  if (choix.grouper != "mois" && choix.grouper != "marketeur") throw std::invalid_argument("groupement inconnu");

  Json chiffres = Json::array({chiffreARecevoir(factures), chiffreBloquees(factures), chiffreAFacturer(voyages)});
  // The array has three entries, or four when some VAT is withheld; a reader must not count on the
  // fourth.
  if (Json retenue = chiffreRetenue(factures); !retenue.is_null()) chiffres.push_back(std::move(retenue));

  std::map<std::string, std::int64_t> compteurs;
  // The groups in their order, each with its invoices kept by the tab in the order read.
  std::vector<std::pair<std::string, std::vector<const Json*>>> groupes;
  // Position of each key in `groupes`, usable only while they are being filled: the sort below
  // moves the groups without updating these ranks.
  std::map<std::string, std::size_t> rangDuGroupe;
  for (const Json& f : factures) {
    const std::string etat = etatDe(f);
    // Counted before the tab filter, so the counters stay the same whichever tab is open.
    ++compteurs["toutes"];
    ++compteurs[etat];
    // The tab is compared with the state key itself. Cancelled and partly paid invoices have no
    // tab of their own, so they appear only under "toutes".
    if (choix.onglet != "toutes" && choix.onglet != etat) continue;
    // The marketer's name serves as both key and title, so invoices are gathered by name and not
    // by id.
    const std::string cle = choix.grouper == "mois" ? moisDe(texteDe(f, "datee_du"))
                                                    : std::string(texteDe(valeurDe(f, "marketeur"), "nom"));
    // `groupes.size()` is the rank a new group is about to take; for a key already known,
    // try_emplace keeps the stored rank. Invoices of months B, A, B give B rank 0 and A rank 1,
    // and the third joins rank 0.
    const auto [ou, nouveau] = rangDuGroupe.try_emplace(cle, groupes.size());
    if (nouveau) groupes.emplace_back(cle, std::vector<const Json*>{});
    groupes[ou->second].second.push_back(&f);
  }
  if (choix.grouper == "mois") {
    // Descending text order of the month keys, while the marketers' names below follow French
    // alphabetical order.
    std::stable_sort(groupes.begin(), groupes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  } else {
    socle::trierEnFrancais(groupes, [](const auto& groupe) -> std::string_view { return groupe.first; });
  }

  // The total covers what the tab kept, so the number of pages follows the tab and not the whole
  // list.
  std::int64_t total = 0;
  for (const auto& [cle, siennes] : groupes) total += static_cast<std::int64_t>(siennes.size());
  const marketeur::PageDeListe laPage = marketeur::pageDeListe(total, page);
  Json groupesDeLaPage = Json::array();
  // The rank runs on from one group to the next. With `debut` 10 and `fin` 20, a first group of 8
  // (ranks 0 to 7) gives no row, and a second of 15 (ranks 8 to 22) gives its third to twelfth.
  std::int64_t rang = 0;
  for (const auto& [cle, siennes] : groupes) {
    Json lignes = Json::array();
    for (const Json* f : siennes) {
      if (rang >= laPage.debut && rang < laPage.fin) lignes.push_back(ligneDeLaListe(*f));
      ++rang;
    }
    // A group with no row on this page gets no title either.
    if (lignes.empty()) continue;
    socle::Phrase titre = {
        {socle::Morceau::Genre::texte, (choix.grouper == "mois" ? libelleMois(cle) : cle) + std::string(POINT_MEDIAN)}};
    // Summed over all the group's invoices, not just the rows of this page: a group split by a
    // page break opens with the same sentence on both pages.
    socle::prolonger(titre, phraseDuGroupe(aResumer(siennes)));
    groupesDeLaPage.push_back({{"titre", socle::enJson(titre)}, {"lignes", std::move(lignes)}});
  }

  Json vide = nullptr;
  // An empty list also has a total of 0, so it has to be tested first to get its own sentence.
  // `vide` stays null as soon as the tab holds an invoice.
  if (factures.empty()) {
    vide = {{"phrase", AUCUNE_FACTURE}, {"toutes", false}};
  } else if (total == 0) {
    vide = {{"phrase", AUCUNE_DANS_L_ONGLET}, {"toutes", true}};
  }
  return {{"chiffres", std::move(chiffres)},
          {"compteurs", marketeur::compteursDesOnglets(compteurs, onglets)},
          {"groupes", std::move(groupesDeLaPage)},
          {"vide", std::move(vide)},
          {"total", total},
          {"page", laPage.page},
          {"pages", laPage.pages}};
}

// The rows are taken by value so that the large arrays can be moved into the join. The network
// price is estimated first, since the marketers' rows are completed with it on the way in; the
// settings are passed as their single row, or null when there is none.
Json facturesDeLaListe(RangeesDesFactures r) {
  const Json prixDuReseau = prixDuReseauEstime(r.structures, r.surcharges);
  return facturesVues({{"factures", std::move(r.factures)},
                       {"lignes", std::move(r.lignes)},
                       {"reglements", std::move(r.reglements)},
                       {"voyages", std::move(r.voyages)},
                       {"reglages", r.reglages.empty() ? Json(nullptr) : r.reglages.front()},
                       {"marketeurs", avecLeContrePleinEstime(r.marketeurs, prixDuReseau)}});
}

}  // namespace ambrelune::transport
