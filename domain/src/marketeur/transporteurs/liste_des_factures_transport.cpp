/*
 * Builds the whole carrier invoice list screen as one JSON value: four figures, a count per tab,
 * the carrier choices, the invoices in groups, and a message when none is left. The invoices in
 * `vues` pass the period, carrier, search and tab filters in that order, then are sorted, grouped
 * and turned into rows. The figures are computed apart, from all of `vues`, so filters don't move
 * them. Invoice lines refer to their notes by position, so `bons` must be the array, in the same
 * order, that those positions were made for.
 */
#include "marketeur/transporteurs/liste_des_factures_transport.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "marketeur/transporteurs/factures_du_transporteur.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/mois.h"
#include "socle/phrases.h"
#include "socle/recherche.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::remplacer;
using socle::valeurDe;

constexpr std::string_view A_CONTROLER = "À contrôler";
constexpr std::string_view GNF_POINT = " GNF \u00B7 ";
constexpr std::string_view CONTROLEES_A_PAYER = "Contrôlées, à payer";
constexpr std::string_view EN_CARBURANT = "en carburant";
constexpr std::string_view PAR_CHEQUE = "par chèque";
constexpr std::string_view BON_DE_RETOUR_MANQUANT = "Bon de retour manquant";
// The names in braces are replaced by exact text in the code below: a placeholder renamed here
// alone would show up on the screen as it is.
constexpr std::string_view SUR_LA_FACTURE = "{bon}, sur la facture {numéro}";
constexpr std::string_view AUCUN_BON_EN_ATTENTE = "aucun bon de livraison en attente";
constexpr std::string_view RETENUE_A_REVERSER = "Retenue de TVA à reverser";
constexpr std::string_view NEUF_POUR_CENT = "9 % du transport hors TVA, ";
constexpr std::string_view AUCUNE = "aucune";
constexpr std::string_view CLE_TVA = "clé TVA";
constexpr std::string_view SANS_CLE_TVA = "sans clé TVA";
constexpr std::string_view CARBURANT = "carburant";
constexpr std::string_view CHEQUE = "chèque";
constexpr std::string_view EN_TOUT_NET = " en tout, net ";
constexpr std::string_view RECUE_LE = "reçue le {date}";
constexpr std::string_view BLOQUE = "bloqué : bon de livraison sans retour";
constexpr std::string_view PAYE_SUR = "payé {payé} sur {net}";
constexpr std::string_view EN_DESACCORD = "en désaccord : facture corrigée attendue";
constexpr std::string_view SANS_TVA = ", sans TVA";
constexpr std::string_view FACTURE = "facturé {total}";
constexpr std::string_view AUCUNE_NE_CORRESPOND = "Aucune facture ne correspond à ces filtres dans la période affichée.";

}  // namespace

// The same state gives the tone, the icon and the row's action, so they can't disagree. "payee"
// has no test of its own: it takes the last line, as does a state not named here.
PastilleDeLaFacture pastilleDeLaFacture(std::string_view etat) {
  if (etat == "a_payer") return {"pe", "facture-controlee", "Payer"};
  if (etat == "payee_en_partie") return {"al", "horloge", "Payer"};
  if (etat == "bloquee") return {"al", "alerte", "Ouvrir"};
  if (etat == "a_controler") return {"at", "horloge", "Contrôler"};
  if (etat == "en_desaccord") return {"er", "alerte", "Ouvrir"};
  return {"ok", "coche", "Ouvrir"};
}

namespace {

// Two tabs gather two states: a disputed invoice stays under "a_controler", and a partly paid one
// under "a_payer". Each known tab returns on its own line, so an unknown one reaches the throw
// whatever the state.
bool dansLOnglet(std::string_view etat, std::string_view onglet) {
  if (onglet == "toutes") return true;
  if (onglet == "a_controler") return etat == "a_controler" || etat == "en_desaccord";
  if (onglet == "bloquees") return etat == "bloquee";
  if (onglet == "a_payer") return etat == "a_payer" || etat == "payee_en_partie";
  if (onglet == "payees") return etat == "payee";
  throw std::invalid_argument("onglet de la liste des factures inconnu");
}

// The view points into `vue`, so it must not outlive it; ligneDeLaListe makes a string of it.
std::string_view etatDe(const Json& vue) { return texteDe(vue, "etat"); }
std::int64_t resteDe(const Json& vue) { return entierDe(vue["argent"], "reste"); }
std::string numeroDe(const Json& vue) { return std::string(texteDe(vue["facture"], "numero")); }
// Only "carburant" counts as fuel; every other mode, even an empty one, is shown as a cheque.
bool parCarburant(const Json& vue) { return texteDe(vue["transporteur"], "mode_paiement") == "carburant"; }

// The target a figure opens: a screen, with an `id` key only when there is one to open.
Json vers(std::string_view ecran, const Json& id = nullptr) {
  Json v = {{"ecran", ecran}};
  if (!id.is_null()) v["id"] = id;
  return v;
}

Json chiffre(std::string_view libelle, std::string valeur, std::string detail, bool alerte, Json cible) {
  return {{"libelle", libelle}, {"valeur", std::move(valeur)}, {"detail", std::move(detail)}, {"alerte", alerte}, {"vers", std::move(cible)}};
}

Json chiffres(const Json& vues, const Json& bons) {
  std::vector<const Json*> aControler, aPayer, retenues;
  // Two passes rather than one test, so that invoices to check come before blocked ones. The order
  // shows in the listed numbers and decides which invoice the figure opens. Disputed invoices are
  // not in this figure, though their tab is "a_controler".
  for (const std::string_view etat : {"a_controler", "bloquee"}) {
    for (const Json& v : vues) {
      if (etatDe(v) == etat) aControler.push_back(&v);
    }
  }
  std::vector<std::string> bonsAttendus;
  Json premierBon = nullptr;
  std::int64_t attendus = 0, retenue = 0;
  for (const Json& v : vues) {
    const std::string_view etat = etatDe(v);
    if (etat == "a_payer" || etat == "payee_en_partie") aPayer.push_back(&v);
    // The withholding depends on the check and the invoice's own `cle_tva`, not on its payment
    // state, so a paid invoice still counts. This has to stay above the `continue` below, which
    // leaves out all but blocked invoices.
    if (renseigne(v["facture"], "controlee_le") && ouiDe(v["facture"], "cle_tva")) {
      retenues.push_back(&v);
      retenue += entierDe(v["calcul"], "retenue");
    }
    if (etat != "bloquee") continue;
    for (const Json& l : v["lignes"]) {
      const Json& bon = bons[l["bon"].get<std::size_t>()];
      if (renseigne(bon, "retour_recu_le")) continue;
      // Each missing return slip is counted, but only the first two are spelled out. With three
      // missing, the value is 3, the detail names two notes and the link opens the first.
      ++attendus;
      if (premierBon.is_null()) premierBon = valeurDe(bon, "id");
      if (bonsAttendus.size() < 2) {
        bonsAttendus.push_back(remplacer(remplacer(SUR_LA_FACTURE, "{bon}", texteDe(bon, "numeroComplet")), "{numéro}", numeroDe(v)));
      }
    }
  }
  const auto numeros = [](const std::vector<const Json*>& choisies) {
    std::vector<std::string> n;
    for (const Json* v : choisies) n.push_back(numeroDe(*v));
    return socle::enumeration(n);
  };
  const auto somme = [](const std::vector<const Json*>& choisies) {
    std::int64_t s = 0;
    for (const Json* v : choisies) s += resteDe(*v);
    return s;
  };
  // Opens the first invoice of the selection, or the list when there is none, so the figure has a
  // target in both cases.
  const auto premiere = [](const std::vector<const Json*>& choisies) {
    return choisies.empty() ? vers("liste") : vers("facture", valeurDe((*choisies.front())["facture"], "id"));
  };
  std::string detailAPayer = socle::pluriel(static_cast<std::int64_t>(aPayer.size()), "facture");
  if (!aPayer.empty()) {
    std::vector<std::string> modes;
    // Each payment mode is named once, in order of first appearance: invoices paid in fuel, by
    // cheque, then in fuel give "en carburant et par chèque".
    for (const Json* v : aPayer) {
      const std::string mode(parCarburant(*v) ? EN_CARBURANT : PAR_CHEQUE);
      if (std::find(modes.begin(), modes.end(), mode) == modes.end()) modes.push_back(mode);
    }
    std::string joints;
    for (const std::string& m : modes) joints += (joints.empty() ? "" : " et ") + m;
    detailAPayer += ", " + numeros(aPayer) + ", " + joints;
  }
  std::string detailDesBons;
  for (const std::string& b : bonsAttendus) detailDesBons += (detailDesBons.empty() ? "" : " ; ") + b;
  // The order of these four is the order of the array. The third is the only one that can raise
  // `alerte`, and it does so as soon as one slip is missing.
  return Json::array(
      {chiffre(A_CONTROLER, socle::formaterEntier(static_cast<std::int64_t>(aControler.size())),
               socle::formaterEntier(somme(aControler)) + std::string(GNF_POINT) + numeros(aControler), false, premiere(aControler)),
       chiffre(CONTROLEES_A_PAYER, socle::formaterFrancs(somme(aPayer)), detailAPayer, false, premiere(aPayer)),
       chiffre(BON_DE_RETOUR_MANQUANT, socle::formaterEntier(attendus),
               attendus == 0 ? std::string(AUCUN_BON_EN_ATTENTE) : detailDesBons, attendus > 0,
               premierBon.is_null() ? vers("liste") : vers("bon", premierBon)),
       chiffre(RETENUE_A_REVERSER, socle::formaterFrancs(retenue),
               std::string(NEUF_POUR_CENT) +
                   (retenues.empty() ? std::string(AUCUNE)
                                     : std::string(retenues.size() > 1 ? "factures " : "facture ") + numeros(retenues)),
               false, vers("liste"))});
}

// `requete` must already be normalised, since only the texts are normalised here. A match on the
// invoice number, the carrier's name or one of its notes is enough, and an empty search keeps
// everything.
bool correspond(const Json& vue, const Json& bons, const std::string& requete) {
  if (requete.empty()) return true;
  const auto contient = [&](std::string_view texte) {
    return socle::normaliserPourRecherche(texte).find(requete) != std::string::npos;
  };
  if (contient(texteDe(vue["facture"], "numero")) || contient(texteDe(vue["transporteur"], "nom"))) return true;
  for (const Json& l : vue["lignes"]) {
    if (contient(texteDe(bons[l["bon"].get<std::size_t>()], "numeroComplet"))) return true;
  }
  return false;
}

// The state speaks first: blocked, partly paid and disputed invoices return before the VAT key is
// looked at. The others show the payment mode with ", sans TVA" when the invoice lacks the key, or
// else the billed total.
std::string sousLeReste(const Json& vue) {
  const std::string_view etat = etatDe(vue);
  if (etat == "bloquee") return std::string(BLOQUE);
  if (etat == "payee_en_partie") {
    return remplacer(remplacer(PAYE_SUR, "{payé}", socle::formaterEntier(entierDe(vue["argent"], "paye"))), "{net}",
                     socle::formaterEntier(entierDe(vue["argent"], "net")));
  }
  if (etat == "en_desaccord") return std::string(EN_DESACCORD);
  if (!ouiDe(vue["facture"], "cle_tva")) return std::string(parCarburant(vue) ? EN_CARBURANT : PAR_CHEQUE) + std::string(SANS_TVA);
  return remplacer(FACTURE, "{total}", socle::formaterEntier(entierDe(vue["calcul"], "total")));
}

Json ligneDeLaListe(const Json& vue, const Json& bons, const Json& libelles) {
  const Json& facture = vue["facture"];
  Json sesBons = Json::array();
  for (const Json& l : vue["lignes"]) {
    const Json& bon = bons[l["bon"].get<std::size_t>()];
    sesBons.push_back({{"id", valeurDe(bon, "id")}, {"numero", valeurDe(bon, "numeroComplet")}});
  }
  // A state without a label shows its own code instead of failing.
  const std::string etat(etatDe(vue));
  const PastilleDeLaFacture p = pastilleDeLaFacture(etat);
  return {{"id", valeurDe(facture, "id")},
          {"numero", valeurDe(facture, "numero")},
          {"recueLe", remplacer(RECUE_LE, "{date}", socle::formaterDate(texteDe(facture, "recue_le")))},
          {"bons", std::move(sesBons)},
          {"sousBons", socle::pluriel(static_cast<std::int64_t>(vue["lignes"].size()), "bon de livraison", "bons de livraison") +
                           " \u00B7 " + socle::formaterLitres(entierDe(vue["calcul"], "litres"))},
          {"reste", socle::formaterEntier(resteDe(vue))},
          {"sousReste", sousLeReste(vue)},
          {"pastille", {{"libelle", libelles.contains(etat) ? libelles[etat] : Json(etat)}, {"ton", p.ton}, {"icone", p.icone}}},
          {"action", p.action}};
}

// Called with the first invoice of a group, whose month or carrier stands for all the others. A
// `groupe` other than "mois" is titled by carrier, matching how the group key is chosen.
std::string titreDuGroupe(const Json& vue, std::string_view groupe) {
  if (groupe == "mois") return socle::moisAvecAnnee(socle::moisDuJour(texteDe(vue["facture"], "recue_le")));
  const Json& t = vue["transporteur"];
  return std::string(texteDe(t, "nom")) + " \u00B7 " + std::string(ouiDe(t, "cle_tva") ? CLE_TVA : SANS_CLE_TVA) + ", " +
         std::string(parCarburant(vue) ? CARBURANT : CHEQUE);
}

}  // namespace

Json listeDesFacturesTransport(const Json& vues, const Json& bons, const ChoixDeLaListeDesFacturesTransport& choix) {
  const std::string requete = socle::normaliserPourRecherche(choix.recherche);
  Json compteurs = Json::object();
  // Each tab starts at 0, so a tab without invoices still has its count in the answer.
  for (const std::string_view onglet : ONGLETS_DES_FACTURES_TRANSPORT) compteurs[std::string(onglet)] = 0;
  // The result is dropped. Calling it here makes an unknown tab throw even when `vues` is empty or
  // the filters leave nothing to test.
  dansLOnglet("payee", choix.onglet);  // an unknown tab is the caller's mistake
  Json choixTransporteur = Json::array();
  std::vector<std::string> vus;
  std::vector<const Json*> retenues;
  for (const Json& v : vues) {
    const std::string id(texteDe(v["transporteur"], "id"));
    // Done before the filters, so the choice still offers carriers that have no invoice in the
    // period or under the current search. Each appears once, in the order first met.
    if (std::find(vus.begin(), vus.end(), id) == vus.end()) {
      vus.push_back(id);
      choixTransporteur.push_back({{"valeur", id}, {"libelle", valeurDe(v["transporteur"], "nom")}});
    }
    const Json& facture = v["facture"];
    if (!socle::dansLaPeriode(texteDe(facture, "recue_le"), choix.periode)) continue;
    if (choix.transporteur && id != *choix.transporteur) continue;
    if (!correspond(v, bons, requete)) continue;
    // Counted after the period, carrier and search but before the chosen tab, so each count says
    // how many invoices that tab would show under the same filters. A disputed invoice adds to
    // both "toutes" and "a_controler".
    for (const std::string_view onglet : ONGLETS_DES_FACTURES_TRANSPORT) {
      if (dansLOnglet(etatDe(v), onglet)) compteurs[std::string(onglet)] = compteurs[std::string(onglet)].get<std::int64_t>() + 1;
    }
    if (dansLOnglet(etatDe(v), choix.onglet)) retenues.push_back(&v);
  }
  // Latest received first, then the higher number. Both compare as text, so the dates sort by day
  // only if written year first.
  std::stable_sort(retenues.begin(), retenues.end(), [](const Json* a, const Json* b) {
    const std::string_view ra = texteDe((*a)["facture"], "recue_le");
    const std::string_view rb = texteDe((*b)["facture"], "recue_le");
    return ra != rb ? ra > rb : texteDe((*a)["facture"], "numero") > texteDe((*b)["facture"], "numero");
  });

  const Json libelles = libellesEtatDeLaFacture();
  Json groupes = Json::array();
  std::map<std::string, std::size_t> rangDuGroupe;
  std::vector<std::int64_t> restes;
  for (const Json* v : retenues) {
    // Without a grouping the key is empty for each invoice, so they all fall into one group with a
    // null title.
    const std::string cle = !choix.groupe ? std::string()
                            : *choix.groupe == "mois" ? socle::moisDuJour(texteDe((*v)["facture"], "recue_le"))
                                                      : std::string(texteDe((*v)["transporteur"], "id"));
    // `groupes.size()` is read before the new group is pushed, so it is the index that group will
    // have. Groups therefore follow the sorted invoices: the one with the latest invoice comes
    // first.
    auto [ou, nouveau] = rangDuGroupe.try_emplace(cle, groupes.size());
    if (nouveau) {
      groupes.push_back({{"cle", cle}, {"titre", choix.groupe ? Json(titreDuGroupe(*v, *choix.groupe)) : Json(nullptr)}, {"lignes", Json::array()}});
      restes.push_back(0);
    }
    groupes[ou->second]["lignes"].push_back(ligneDeLaListe(*v, bons, libelles));
    // `restes` runs parallel to `groupes`: the two must grow together, as the same index serves
    // both.
    restes[ou->second] += resteDe(*v);
  }
  // The count and the sum are known only once all rows are placed, so the titles are completed
  // here. The test on `choix.groupe` is needed: without a grouping the title is null, and reading
  // it as a string would throw.
  for (std::size_t g = 0; choix.groupe && g < groupes.size(); ++g) {
    Json& titre = groupes[g]["titre"];
    titre = titre.get<std::string>() + " \u00B7 " +
            socle::pluriel(static_cast<std::int64_t>(groupes[g]["lignes"].size()), "facture") + std::string(EN_TOUT_NET) +
            socle::formaterEntier(restes[g]) + " GNF";
  }
  Json vide = nullptr;
  if (retenues.empty()) {
    // The two flags say which ways out make sense: widening the period unless it is "tout"
    // already, and clearing the search only when something was typed.
    vide = {{"phrase", AUCUNE_NE_CORRESPOND}, {"toutePeriode", choix.periode.cle != "tout"}, {"effacer", !choix.recherche.empty()}};
  }
  // `chiffres` gets `vues` and not `retenues`, so changing tab, period or search leaves the four
  // figures as they are.
  return {{"chiffres", chiffres(vues, bons)},
          {"compteurs", std::move(compteurs)},
          {"choixTransporteur", std::move(choixTransporteur)},
          {"groupes", std::move(groupes)},
          {"vide", std::move(vide)}};
}

}  // namespace ambrelune::marketeur
