/*
 * Assembles the JSON page of one carrier from its entry in the carriers' view. That entry refers
 * to notes by position in bons, so both must come from the same reading. The invoices are walked
 * first, which builds their rows and accumulates the paid and unpaid counts and the remaining
 * amount; the notes without an invoice are then summed. The headline figures use both results and
 * so come after them, followed by drivers, trucks and closing sentences. Amounts due per note come
 * from one shared function, which keeps rows and totals consistent.
 */
#include "marketeur/transporteurs/fiche_du_transporteur.h"

#include <algorithm>
#include <vector>

#include "marketeur/argent/paiements_factures.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/transporteurs/chiffres_transporteurs.h"
#include "marketeur/transporteurs/factures_du_transporteur.h"
#include "marketeur/transporteurs/liste_des_transporteurs.h"
#include "marketeur/transporteurs/transporteurs.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::Morceau;
using socle::remplacer;
using socle::valeurDe;
using E = EtatFactureDuTransporteur;

constexpr std::string_view SES_BONS = "Ses bons de livraison, les factures qui les portent et leur paiement";
// The rates are wording only: no calculation in this file reads them, so a change of rate has to
// be carried into this text by hand.
constexpr std::string_view AVEC_LA_CLE = " \u00B7 TVA de 18 % sur sa facture, vous en retenez 9 %";
constexpr std::string_view SANS_LA_CLE = " \u00B7 sans la clé TVA, rien n'est retenu sur ses factures";
constexpr std::string_view BONS_TRANSPORTES = "Bons de livraison transportés";
constexpr std::string_view AU_TOTAL = " au total";
constexpr std::string_view FACTURES = "Factures";
// {payées} takes a count with its word and {n} a bare number: 3 paid and 2 unpaid invoices give "3
// payées, 2 en cours".
constexpr std::string_view PAYEES_EN_COURS = "{payées}, {n} en cours";
constexpr std::string_view RESTE_A_PAYER = "Reste à payer sur ses factures";
constexpr std::string_view NET = "Net, ";
// Starts with a space because it is joined directly to the counted noun, as in "Net, 1 facture pas
// payée".
constexpr std::string_view PAS_PAYEE = " pas payée";
constexpr std::string_view PAS_PAYEES = " pas payées";
constexpr std::string_view TOUT_EST_PAYE = "Tout est payé";
constexpr std::string_view PAS_ENCORE_SUR_UNE_FACTURE = "Pas encore sur une facture";
constexpr std::string_view GNF_DE_TRANSPORT = " GNF de transport, ";
constexpr std::string_view CHAQUE_BON_EST_FACTURE = "Chaque bon de livraison est facturé";
constexpr std::string_view RECUE_LE = "reçue le {date}";
constexpr std::string_view NET_DE_LA_FACTURE = ", net ";
constexpr std::string_view GNF = " GNF";
constexpr std::string_view AUCUN_BON = "Aucun bon de livraison de ce transporteur";
constexpr std::string_view GNF_A_FACTURER = " GNF de transport à facturer";
constexpr std::string_view PAYEE_LE = "Payée le {date}";
constexpr std::string_view CHEQUE_NUMERO = ", chèque n° ";
constexpr std::string_view PAYEE_EN_CARBURANT = ", en carburant";
constexpr std::string_view PAR_VIREMENT = ", par virement";
constexpr std::string_view PAYEE_EN_PARTIE = "Payée en partie";
constexpr std::string_view EN_DESACCORD = "En désaccord";
constexpr std::string_view CONTROLEE_A_PAYER = "Contrôlée, à payer ";
constexpr std::string_view EN_CARBURANT = "en carburant";
constexpr std::string_view PAR_CHEQUE = "par chèque";
constexpr std::string_view ATTEND_LE_BON_DE_RETOUR = "Attend le bon de retour du bon de livraison ";
constexpr std::string_view A_CONTROLER = "À contrôler";
constexpr std::string_view CONTRE_PLEIN_DE = "contre-plein de {litres} L";
constexpr std::string_view PERMIS = "permis ";
constexpr std::string_view CITERNE_DE = "Citerne de ";
constexpr std::string_view CONCLUSION =
    "Mode de paiement : {libellé}. Le chauffeur et l'immatriculation se saisissent librement sur chaque bon de livraison.";

Morceau texte(std::string t) { return {Morceau::Genre::texte, std::move(t)}; }

std::string bonsDeLivraison(std::size_t nombre) {
  return socle::pluriel(static_cast<std::int64_t>(nombre), "bon de livraison", "bons de livraison");
}

Json pastille(std::string libelle, std::string_view ton, std::string_view icone) {
  return {{"libelle", std::move(libelle)}, {"ton", ton}, {"icone", icone}};
}

// Words the badge of one invoice from its state, adding the payment details when it is paid. bons
// serves only to name an awaited note, and mode only to word an invoice ready to be paid. A state
// matched by none of the tests ends on "À contrôler", so a new state would show that label until
// it has its own branch.
Json pastilleDeLaFacture(const Json& f, const Json& bons, std::string_view mode) {
  const std::string_view etat = texteDe(f, "etat");
  if (etat == cleDe(E::payee)) {
    const Json* dernier = dernierPaiement(f["paiements"]);
    // A paid invoice may have no payment to describe; it then keeps the general label, without
    // date or means.
    if (!dernier) return pastille(libellesEtatDeLaFacture()["payee"].get<std::string>(), "ok", "coche");
    std::string libelle = remplacer(PAYEE_LE, "{date}", socle::formaterDate(texteDe(*dernier, "date_paiement")));
    // This is the mode of the last payment, which may differ from the carrier's usual one. An
    // unknown mode adds nothing, leaving just the date.
    const std::string_view moyen = texteDe(*dernier, "mode");
    if (moyen == "cheque") {
      libelle += std::string(CHEQUE_NUMERO) + texteRogneDe(*dernier, "cheque_numero");
      // The bank is optional: a blank name, once trimmed, adds no comma. Cheque 0042 without a
      // bank ends the label at "chèque n° 0042".
      if (const std::string banque = texteRogneDe(*dernier, "banque"); !banque.empty()) libelle += ", " + banque;
    } else if (moyen == "carburant") {
      libelle += PAYEE_EN_CARBURANT;
    } else if (moyen == "virement") {
      libelle += PAR_VIREMENT;
    }
    return pastille(std::move(libelle), "ok", "coche");
  }
  if (etat == cleDe(E::payee_en_partie)) return pastille(std::string(PAYEE_EN_PARTIE), "al", "horloge");
  if (etat == cleDe(E::en_desaccord)) return pastille(std::string(EN_DESACCORD), "er", "alerte");
  if (etat == cleDe(E::a_payer)) {
    // No payment has settled the invoice yet, so the carrier's usual mode is announced. Every mode
    // other than "carburant" reads as a cheque here, transfer included.
    return pastille(std::string(CONTROLEE_A_PAYER) + std::string(mode == "carburant" ? EN_CARBURANT : PAR_CHEQUE), "al", "horloge");
  }
  if (etat == cleDe(E::attend_un_retour)) {
    return pastille(std::string(ATTEND_LE_BON_DE_RETOUR) + premierBonAttendu(f, bons), "al", "horloge");
  }
  return pastille(std::string(A_CONTROLER), "pe", "facture-controlee");
}

// Shapes one note for the page, both under its invoice and among the notes not yet invoiced. The
// return badge depends on today's date and on the threshold from the settings, so the same note
// can change badge from one day to the next.
Json ligneDuBon(const Json& bon, std::string_view aujourdhui, std::int64_t seuil) {
  const RetourDuBon retour = retourDuBon(bon, aujourdhui, seuil);
  const std::string_view station = renseigne(bon, "station_nom") ? texteDe(bon, "station_nom") : texteDe(bon, "client_nom");
  return {{"id", valeurDe(bon, "id")},
          {"numero", valeurDe(bon, "numeroComplet")},
          {"date", socle::formaterDate(texteDe(bon, "date_bon"))},
          {"station", station},
          {"destination", valeurDe(bon, "destination_nom")},
          {"litres", socle::formaterEntier(entierDe(bon, "quantite_litres"))},
          {"tarif", socle::formaterParLitre(entierDe(bon, "tarif_destination"))},
          {"transport", socle::formaterEntier(transportDuBonAPayer(bon))},
          {"retour", {{"libelle", retour.libelle}, {"ton", cleDe(retour.ton)}, {"icone", retour.icone}}},
          {"contrePlein", retour.contrePlein
                              ? Json(remplacer(CONTRE_PLEIN_DE, "{litres}", socle::formaterEntier(*retour.contrePlein)))
                              : Json(nullptr)}};
}

// Rows follow the order of the positions given, which need not be that of bons.
Json lignesDesBons(const std::vector<std::size_t>& rangs, const Json& bons, std::string_view aujourdhui, std::int64_t seuil) {
  Json lignes = Json::array();
  for (const std::size_t rang : rangs) lignes.push_back(ligneDuBon(bons[rang], aujourdhui, seuil));
  return lignes;
}

// Reads the positions once into plain indexes, so that counting, summing and row building all use
// the same list.
std::vector<std::size_t> positions(const Json& rangs) {
  std::vector<std::size_t> p;
  for (const Json& r : rangs) p.push_back(r.get<std::size_t>());
  return p;
}

// One headline figure. A null tone, the default, marks a neutral figure; the figures that can call
// for action pass "al" or "ok".
Json chiffre(std::string_view libelle, std::string valeur, const socle::Phrase& detail, Json ton = nullptr) {
  return {{"libelle", libelle}, {"valeur", std::move(valeur)}, {"detail", socle::enJson(detail)}, {"ton", std::move(ton)}};
}

}  // namespace

// Returns null when no carrier has this id. Only the first of clients is used, so the caller must
// pass those linked to this carrier; an empty list gives a null client. reglages serves solely to
// obtain the return threshold.
Json ficheDuTransporteur(const Json& vus, const Json& bons, const Json& clients, const Json& reglages,
                         std::string_view id, std::string_view aujourdhui) {
  const auto vu = std::find_if(vus.begin(), vus.end(), [&](const Json& v) { return texteDe(v["transporteur"], "id") == id; });
  if (vu == vus.end()) return nullptr;
  const Json& t = (*vu)["transporteur"];
  const std::int64_t seuil = seuilDuRetour(reglages);
  const bool cle = ouiDe(t, "cle_tva");
  const std::string mode(texteDe(t, "mode_paiement"));
  const Json libellesPaye = libellesPayePar();
  const Json libellesMode = libellesModeDePaiement();
  // A mode without a label is shown by its raw key, so a missing label never blocks the page.
  const std::string libelleDuMode = libellesMode.contains(mode) ? libellesMode[mode].get<std::string>() : mode;

  Json factures = Json::array();
  std::int64_t payees = 0, reste = 0, impayees = 0;
  for (const Json& f : (*vu)["factures"]) {
    const Json& facture = f["facture"];
    const std::vector<std::size_t> siens = positions(f["bons"]);
    // Everything not fully paid counts as unpaid, including partly paid and disputed invoices,
    // whose remainder is therefore part of the total due.
    if (texteDe(f, "etat") == cleDe(E::payee)) {
      ++payees;
    } else {
      ++impayees;
      // Held at zero invoice by invoice, so an overpayment on one does not hide a debt on another.
      // With 500000 net and 520000 paid, then 300000 net and 100000 paid, the total is 0 + 200000
      // = 200000, not 180000.
      reste += std::max<std::int64_t>(0, entierDe(f["argent"], "net") - entierDe(f["argent"], "paye"));
    }
    // An invoice carrying no note says so instead of showing a net.
    socle::Phrase droite = siens.empty()
                               ? socle::Phrase{texte(std::string(AUCUN_BON))}
                               : socle::Phrase{texte(bonsDeLivraison(siens.size()) + std::string(NET_DE_LA_FACTURE)),
                                               socle::gras(socle::formaterEntier(entierDe(f["argent"], "net"))),
                                               texte(std::string(GNF))};
    factures.push_back({{"id", valeurDe(facture, "id")},
                        {"numero", valeurDe(facture, "numero")},
                        {"recueLe", remplacer(RECUE_LE, "{date}", socle::formaterDate(texteDe(facture, "recue_le")))},
                        {"pastille", pastilleDeLaFacture(f, bons, mode)},
                        {"droite", socle::enJson(droite)},
                        {"bons", lignesDesBons(siens, bons, aujourdhui, seuil)}});
  }

  const std::vector<std::size_t> sansFacture = positions((*vu)["sansFacture"]);
  std::int64_t transportAFacturer = 0, litresAFacturer = 0;
  std::vector<std::int64_t> numeros;
  // Sums the same amount that each row displays, so the total matches the rows listed under it.
  for (const std::size_t rang : sansFacture) {
    transportAFacturer += transportDuBonAPayer(bons[rang]);
    litresAFacturer += entierDe(bons[rang], "quantite_litres");
    // A note without a number is still summed and listed; it is only left out of the numbers in
    // the heading.
    if (const auto numero = entierOuNulDe(bons[rang], "numero")) numeros.push_back(*numero);
  }
  // Stays null when every note is on an invoice, which lets the screen drop the whole block.
  Json enAttente = nullptr;
  if (!sansFacture.empty()) {
    enAttente = {{"numeros", std::string(sansFacture.size() > 1 ? "bons de livraison " : "bon de livraison ") + numerosDeBons(numeros)},
                 {"droite", socle::enJson({socle::gras(socle::formaterEntier(transportAFacturer)), texte(std::string(GNF_A_FACTURER))})},
                 {"bons", lignesDesBons(sansFacture, bons, aujourdhui, seuil)}};
  }

  const std::size_t nombreDeBons = (*vu)["bons"].size();
  const std::size_t nombreDeFactures = (*vu)["factures"].size();
  // Needs the totals of both loops above. The tone of the remaining amount follows the number of
  // unpaid invoices and not the sum, so an unpaid invoice with nothing left to pay still shows
  // "al". The last figure turns to "ok" once no note lacks an invoice.
  Json chiffres = Json::array(
      {chiffre(BONS_TRANSPORTES, socle::formaterEntier(static_cast<std::int64_t>(nombreDeBons)),
               {texte(socle::formaterLitres(entierDe(*vu, "litres")) + std::string(AU_TOTAL))}),
       chiffre(FACTURES, socle::formaterEntier(static_cast<std::int64_t>(nombreDeFactures)),
               {texte(remplacer(remplacer(PAYEES_EN_COURS, "{payées}", socle::pluriel(payees, "payée")), "{n}",
                                std::to_string(impayees)))}),
       chiffre(RESTE_A_PAYER, socle::formaterFrancs(reste),
               {texte(impayees == 0 ? std::string(TOUT_EST_PAYE)
                                    : std::string(NET) + socle::pluriel(impayees, "facture") +
                                          std::string(impayees > 1 ? PAS_PAYEES : PAS_PAYEE))},
               impayees > 0 ? "al" : "ok"),
       chiffre(PAS_ENCORE_SUR_UNE_FACTURE, socle::formaterEntier(static_cast<std::int64_t>(sansFacture.size())),
               sansFacture.empty()
                   ? socle::Phrase{texte(std::string(CHAQUE_BON_EST_FACTURE))}
                   : socle::Phrase{socle::gras(socle::formaterEntier(transportAFacturer)),
                                   texte(std::string(GNF_DE_TRANSPORT) + socle::formaterLitres(litresAFacturer))},
               sansFacture.empty() ? "ok" : "al")});

  Json chauffeurs = Json::array();
  for (const Json& c : (*vu)["chauffeurs"]) {
    // The two missing values differ: no licence gives null, while no telephone gives an empty
    // string. A screen testing for null alone would miss the second.
    chauffeurs.push_back({{"id", valeurDe(c, "id")},
                          {"nom", valeurDe(c, "nom")},
                          {"permis", renseigne(c, "permis") ? Json(std::string(PERMIS) + texteRogneDe(c, "permis")) : Json(nullptr)},
                          {"telephone", renseigne(c, "telephone") ? socle::formaterTelephone(texteDe(c, "telephone")) : std::string()}});
  }
  Json camions = Json::array();
  for (const Json& c : (*vu)["camions"]) {
    // Both measures are optional, and zero is treated like a missing value, so the page shows
    // nothing rather than a tank of 0 compartments or 0 litres.
    const auto compartiments = entierOuNulDe(c, "compartiments");
    const auto capacite = entierOuNulDe(c, "capacite_litres");
    camions.push_back({{"id", valeurDe(c, "id")},
                       {"immatriculation", valeurDe(c, "immatriculation")},
                       {"citerne", compartiments && *compartiments > 0
                                       ? Json(std::string(CITERNE_DE) + socle::pluriel(*compartiments, "compartiment"))
                                       : Json(nullptr)},
                       {"capacite", capacite && *capacite > 0 ? Json(socle::formaterLitres(*capacite)) : Json(nullptr)}});
  }

  // The same mode key is worded twice from two separate tables, one for payePar and one for the
  // conclusion, so a new mode needs an entry in each. cleTva is the carrier's own flag and also
  // selects the ending of the phrase.
  return {{"id", valeurDe(t, "id")},
          {"nom", valeurDe(t, "nom")},
          {"actif", ouiDe(t, "actif")},
          {"cleTva", cle},
          {"payePar", libellesPaye.contains(mode) ? libellesPaye[mode].get<std::string>() : mode},
          {"phrase", std::string(SES_BONS) + std::string(cle ? AVEC_LA_CLE : SANS_LA_CLE) + "."},
          {"client", clients.empty() ? Json(nullptr)
                                     : Json{{"id", valeurDe(clients.front(), "id")}, {"nom", valeurDe(clients.front(), "nom")}}},
          {"chiffres", std::move(chiffres)},
          {"factures", std::move(factures)},
          {"sansFacture", std::move(enAttente)},
          {"chauffeurs", std::move(chauffeurs)},
          {"camions", std::move(camions)},
          {"conclusion", remplacer(CONCLUSION, "{libellé}", libelleDuMode)}};
}

}  // namespace ambrelune::marketeur
