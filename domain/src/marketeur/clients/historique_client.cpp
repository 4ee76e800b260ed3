/*
 * Turns the rows of one client into what its card tells about the past: a dated list of events,
 * the badge of a delivery note, and the tree of orders with their notes and deposits. The event
 * list takes one pass over each kind of row (notes, invoices, settlements, orders) and is sorted
 * once at the end, so the rank given to an event decides its place within its day. Invoice numbers
 * are looked up in the client's account, from the id that the settlement carries. The maps and
 * pointers used inside point into the arguments, which must stay unchanged during a call.
 */
#include "marketeur/clients/historique_client.h"

#include <algorithm>
#include <map>

#include "marketeur/commandes/commandes.h"
#include "marketeur/bons/etapes_bon.h"
#include "socle/lire_ligne.h"
#include "marketeur/bons/numero_bon.h"
#include "referentiels/produits.h"
#include "socle/dates.h"
#include "socle/etats.h"
#include "socle/formats.h"
#include "socle/phrases.h"
#include "socle/instants.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::remplacer;

// The blanks in braces are filled by remplacer, and each call spells its blank again: renaming one
// here means renaming it there too. Leading and trailing separators belong to the texts, because
// the pieces are glued end to end without anything between them.
constexpr std::string_view BON_DE_LIVRAISON = "Bon de livraison {numéro}";
constexpr std::string_view BON_DE_COMMANDE_ = "Bon de commande n° {numéro} · ";
constexpr std::string_view REPRIS_DE_VOTRE_FICHIER = "Repris de votre fichier · ";
constexpr std::string_view CHARGE_LE_JOUR_MEME = ", chargé le jour même";
constexpr std::string_view BON_CHARGE = "Bon de livraison {numéro} chargé";
constexpr std::string_view EN_ROUTE_VERS = "{transporteur}, en route vers {destination}";
constexpr std::string_view BON_DE_RETOUR_RECU = "Bon de retour du {numéro} reçu";
constexpr std::string_view CONTRE_PLEIN_DE = "Contre-plein de ";
constexpr std::string_view A_LA_CHARGE_DU_CHAUFFEUR = ", à la charge du chauffeur";
constexpr std::string_view FACTURE = "Facture {numéro}";
constexpr std::string_view RENDU_AU_CLIENT = "Rendu au client";
constexpr std::string_view CHEQUE_N = "chèque n° {numéro}";
constexpr std::string_view EN_ESPECES = "en espèces";
constexpr std::string_view PAR_VIREMENT = "par virement";
constexpr std::string_view VENTE_A_CREDIT = "Vente à crédit";
// The credit sale cuts the last two characters off this text when no due date follows, so its
// ending must stay one comma and one space, or the cut must change with it.
constexpr std::string_view FACTURE_N_ = "facture {numéro}, ";
constexpr std::string_view ECHEANCE_LE = "échéance le {jour}";
constexpr std::string_view ESPECES_RECUES = "Espèces reçues";
constexpr std::string_view _FACTURE_N = ", facture {numéro}";
constexpr std::string_view CHEQUE_ENCAISSE = "Chèque n° {numéro} encaissé";
constexpr std::string_view VIREMENT_ENCAISSE = "Virement encaissé";
constexpr std::string_view CHEQUE_REMIS = "Chèque n° {numéro} remis";
constexpr std::string_view POUR_LA_FACTURE_N = "pour la facture {numéro}";
constexpr std::string_view POUR_LA_FACTURE = "pour la facture";
constexpr std::string_view COMMANDE_RECUE = "Bon de commande n° {numéro} reçu";
constexpr std::string_view AVEC_LE_CHEQUE = "Avec le chèque n° {numéro}";
constexpr std::string_view A_TRAITER = ", à traiter";
constexpr std::string_view PAR_SOMMIER = " : un bon de livraison par sommier";
constexpr std::string_view DEPUIS = "depuis {n} {jour|jours}";
constexpr std::string_view LE_JOUR = "le {jour}";
constexpr std::string_view ETAPE_SUR_8 = "{n} étape sur 8";
constexpr std::string_view ETAPES_SUR_8 = "{n} étapes sur 8";

// Every event takes its day through here, which gives the final sort texts of one form to compare.
std::string jourDe(std::string_view texte) { return socle::jourDeLInstant(texte); }

// The space before the currency is a non-breaking one, so that a line wrap can't part the amount
// from it.
std::string montant(std::int64_t francs) { return socle::formaterEntier(francs) + "\u00A0GNF"; }

// An order whose number is null shows the common placeholder for a number still to come.
std::string numeroDeLaCommande(const Json& commande) {
  const auto n = entierOuNulDe(commande, "numero");
  return n ? std::to_string(*n) : std::string(socle::NUMERO_A_VENIR);
}

// " de gasoil", " d'essence" after the litres.
std::string produitApres(std::string_view produitId) { return " " + referentiels::duProduit(produitId, std::nullopt); }

// The singular holds up to 1, as French wants: 0 gives "depuis 0 jour", 1 "depuis 1 jour", 2
// "depuis 2 jours".
std::string depuis(std::int64_t jours) {
  return remplacer(remplacer(DEPUIS, "{n}", std::to_string(jours)), "{jour|jours}", jours > 1 ? "jours" : "jour");
}

// The total of 8 is written in both texts and isn't computed: if the number of steps behind
// avancement changes, both must follow.
std::string etapes(const Json& bon) {
  const int n = avancement(bon);
  return remplacer(n > 1 ? ETAPES_SUR_8 : ETAPE_SUR_8, "{n}", std::to_string(n));
}

// Finds an invoice of the account by id, or null. The pointer looks into `compte.factures` and is
// good only as long as that list is neither changed nor destroyed. An empty id is answered at
// once, so that it can't match a row whose own id reads as empty.
const FactureDuCompte* factureCourante(const CompteDuClient& compte, std::string_view id) {
  if (id.empty()) return nullptr;
  for (const FactureDuCompte& f : compte.factures) {
    if (texteDe(f.facture, "id") == id) return &f;
  }
  return nullptr;
}

// Empty when the account doesn't hold the invoice; the callers test for that and then leave out
// the mention of it.
std::string numeroDeFacture(const CompteDuClient& compte, std::string_view id) {
  const FactureDuCompte* f = factureCourante(compte, id);
  return f ? std::string(texteDe(f->facture, "numeroComplet")) : std::string();
}

}  // namespace

std::vector<EvenementClient> historiqueDuClient(const Json& bons, const Json& reglements, const Json& commandes,
                                                const std::vector<CommandeATraiter>& aTraiter,
                                                const CompteDuClient& compte) {
  // Ranks within a day, the highest first: 5 for an order received, 4 for a loading, 3 for a note,
  // 2 for invoices and for money received, returned or owed on credit, 1 for a note's return or a
  // cheque handed in. A new kind of event has to be placed on this scale.
  std::vector<EvenementClient> evenements;
  // Index of the orders by id, for the notes that name one. Its keys are views into the rows of
  // `commandes`, not copies. If two rows had the same id, the later one would win.
  std::map<std::string_view, const Json*> commandeParId;
  for (const Json& c : commandes) commandeParId[texteDe(c, "id")] = &c;

  for (const Json& b : bons) {
    if (!socle::estEnCours(b)) continue;
    const std::string numero(texteDe(b, "numeroComplet"));
    const std::string jour = jourDe(texteDe(b, "date_bon"));
    std::string detail;
    if (renseigne(b, "bon_commande_id")) {
      const auto c = commandeParId.find(texteDe(b, "bon_commande_id"));
      // An order that isn't among the rows reads like one without a number, so the note keeps its
      // event in both cases.
      detail = remplacer(BON_DE_COMMANDE_, "{numéro}", c == commandeParId.end() ? std::string(socle::NUMERO_A_VENIR)
                                                                                 : numeroDeLaCommande(*c->second));
    } else {
      detail = REPRIS_DE_VOTRE_FICHIER;
    }
    detail += socle::formaterLitres(entierDe(b, "quantite_litres"));
    // A note's line names its product unless it is petrol, the common case.
    if (texteDe(b, "produit_id") != referentiels::ESSENCE) detail += produitApres(texteDe(b, "produit_id"));
    // The loading is told only while the note is on the road. Loaded on the note's own day, it is
    // a mention added to the note's event; loaded on another day, it becomes a second event on
    // that day. In any other state neither appears.
    const bool enRoute = etatBon(b) == EtatBon::en_route;
    const std::string charge = jourDe(texteDe(b, "charge_le"));
    if (enRoute && charge == jour) detail += CHARGE_LE_JOUR_MEME;
    evenements.push_back({jour, remplacer(BON_DE_LIVRAISON, "{numéro}", numero), detail, 3});
    if (enRoute && charge != jour) {
      evenements.push_back({charge, remplacer(BON_CHARGE, "{numéro}", numero),
                            remplacer(remplacer(EN_ROUTE_VERS, "{transporteur}", texteDe(b, "transporteur_nom")),
                                      "{destination}", texteDe(b, "destination_nom")),
                            4});
    }
    if (renseigne(b, "retour_recu_le")) {
      // Litres held back take the place of the carrier's name in the detail; with none, the
      // carrier is named.
      const std::int64_t retenu = entierDe(b, "contre_plein_litres");
      evenements.push_back({jourDe(texteDe(b, "retour_recu_le")), remplacer(BON_DE_RETOUR_RECU, "{numéro}", numero),
                            retenu > 0 ? std::string(CONTRE_PLEIN_DE) + socle::formaterLitres(retenu) +
                                             std::string(A_LA_CHARGE_DU_CHAUFFEUR)
                                       : std::string(texteDe(b, "transporteur_nom")),
                            1});
    }
  }
  for (const FactureDuCompte& f : compte.factures) {
    // A row without an array of notes hands an empty array to numerosCourts. A null counts as size
    // 0, which keeps the singular wording.
    const Json& sesBons = socle::valeurDe(f.facture, "bons");
    evenements.push_back(
        {jourDe(texteDe(f.facture, "datee_du")), remplacer(FACTURE, "{numéro}", texteDe(f.facture, "numeroComplet")),
         montant(f.montant) + ", " + (sesBons.size() > 1 ? "bons de livraison " : "bon de livraison ") +
             socle::enumeration(numerosCourts(sesBons.is_array() ? sesBons : Json::array())),
         2});
  }
  for (const Json& r : reglements) {
    if (!socle::estEnCours(r)) continue;
    const std::string_view genre = texteDe(r, "genre");
    const std::string jour = jourDe(texteDe(r, "date_reglement"));
    const std::string cheque(texteDe(r, "cheque_numero"));
    // Looked up in the account rather than read from the settlement. An id unknown there gives an
    // empty number, and `recu` is then the bare amount.
    const std::string facture = numeroDeFacture(compte, texteDe(r, "facture_id"));
    const std::string recu = montant(entierDe(r, "montant")) + (facture.empty() ? "" : remplacer(_FACTURE_N, "{numéro}", facture));
    // Refunds are dealt with first and end the turn here. They share their kinds with incoming
    // money, so further down a cash refund would be told as cash received.
    if (texteDe(r, "sens") == "rendu") {
      evenements.push_back({jour, std::string(RENDU_AU_CLIENT),
                            montant(entierDe(r, "montant")) + ", " +
                                (genre == "cheque"   ? remplacer(CHEQUE_N, "{numéro}", cheque)
                                 : genre == "especes" ? std::string(EN_ESPECES)
                                                      : std::string(PAR_VIREMENT)),
                            2});
      continue;
    }
    if (genre == "credit") {
      std::string detail = facture.empty() ? "" : remplacer(FACTURE_N_, "{numéro}", facture);
      // The detail has four forms: invoice and due date, either one alone, or nothing. With the
      // invoice alone, "facture 12, " loses its last two characters and becomes "facture 12".
      if (renseigne(r, "echeance_le")) {
        detail += remplacer(ECHEANCE_LE, "{jour}", socle::formaterDate(jourDe(texteDe(r, "echeance_le"))));
      } else if (!detail.empty()) {
        detail.resize(detail.size() - 2);
      }
      evenements.push_back({jour, std::string(VENTE_A_CREDIT), detail, 2});
      continue;
    }
    if (genre == "especes") {
      evenements.push_back({jour, std::string(ESPECES_RECUES), recu, 2});
      continue;
    }
    // A transfer is told even without a cashing date, and then falls on the day of its settlement.
    // A cheque is told as cashed only once it has that date. One that was handed in and later
    // cashed can give two events, this one and the one below.
    const bool encaisse = renseigne(r, "encaisse_le");
    if (genre == "virement" || encaisse) {
      evenements.push_back({encaisse ? jourDe(texteDe(r, "encaisse_le")) : jour,
                            genre == "cheque" ? remplacer(CHEQUE_ENCAISSE, "{numéro}", cheque) : std::string(VIREMENT_ENCAISSE),
                            recu, 2});
    }
    // A cheque tied to an order is left out here, because the loop over the orders tells of a
    // deposited cheque in the event of its order; otherwise it would show twice.
    if (genre == "cheque" && renseigne(r, "remis_le") && !renseigne(r, "bon_commande_id")) {
      std::string detail = renseigne(r, "banque") ? std::string(texteDe(r, "banque")) + ", " : std::string();
      detail += facture.empty() ? std::string(POUR_LA_FACTURE) : remplacer(POUR_LA_FACTURE_N, "{numéro}", facture);
      evenements.push_back({jourDe(texteDe(r, "remis_le")), remplacer(CHEQUE_REMIS, "{numéro}", cheque), detail, 1});
    }
  }
  for (const Json& c : commandes) {
    const std::string titre = remplacer(COMMANDE_RECUE, "{numéro}", numeroDeLaCommande(c));
    const std::string jour = jourDe(texteDe(c, "recu_le_client"));
    // Looks for the cheque left with this order: in force, without an invoice, and naming the
    // order. The first one found is enough, and its number replaces any word on what remains to be
    // done.
    const Json* depose = nullptr;
    for (const Json& r : reglements) {
      if (socle::estEnCours(r) && texteDe(r, "genre") == "cheque" && !renseigne(r, "facture_id") &&
          texteDe(r, "bon_commande_id") == texteDe(c, "id")) {
        depose = &r;
        break;
      }
    }
    if (depose) {
      evenements.push_back({jour, titre, remplacer(AVEC_LE_CHEQUE, "{numéro}", texteDe(*depose, "cheque_numero")), 5});
      continue;
    }
    // Without such a cheque, the order is told only if it is among those to be handled; any other
    // gives no event. The litres shown are those that remain (`reste`), not those first ordered.
    const auto aFaire = std::find_if(aTraiter.begin(), aTraiter.end(), [&](const CommandeATraiter& t) {
      return texteDe(t.commande, "id") == texteDe(c, "id");
    });
    if (aFaire != aTraiter.end()) {
      evenements.push_back({jour, titre,
                            socle::formaterLitres(aFaire->reste) + produitApres(texteDe(c, "produit_id")) +
                                std::string(aFaire->unSeulBon ? A_TRAITER : PAR_SOMMIER),
                            5});
    }
  }
  // Days compare as text, which follows the calendar only because they are written year first. An
  // event with an empty day ends up last. The sort must stay stable, since events of equal day and
  // rank keep the order in which the loops above added them.
  std::stable_sort(evenements.begin(), evenements.end(), [](const EvenementClient& a, const EvenementClient& b) {
    return a.jour != b.jour ? a.jour > b.jour : a.rang > b.rang;
  });
  return evenements;
}

EtatSurLaFiche etatDuBonSurLaFiche(const Json& bon, std::string_view aujourdhui, std::int64_t seuil) {
  const auto nom = [](std::string_view cle) {
    return std::string(socle::nomDEtat(socle::ETATS_DU_BON_DE_LIVRAISON, cle).court);
  };
  // A date that can't be counted from, or one later than today, gives 0 days rather than an empty
  // or negative count.
  const auto joursDepuis = [&](std::string_view colonne) {
    return depuis(std::max<std::int64_t>(socle::joursEntre(jourDe(texteDe(bon, colonne)), aujourdhui).value_or(0), 0));
  };
  // Lateness comes before the switch because it isn't a state of its own there: the switch would
  // give a late note the badge of its plain state and lose the warning.
  if (retourEnRetard(bon, aujourdhui, seuil)) {
    return {nom("retour_en_retard"), TonPastille::er, IconePastille::attention, joursDepuis("livre_signe_le")};
  }
  const EtatBon etat = etatBon(bon);
  switch (etat) {
    case EtatBon::retour_recu:
      return {nom("retour_recu"), TonPastille::ok, IconePastille::coche,
              remplacer(LE_JOUR, "{jour}", socle::formaterDate(jourDe(texteDe(bon, "retour_recu_le"))))};
    case EtatBon::repris: return {nom("repris"), TonPastille::ok, IconePastille::coche, std::nullopt};
    case EtatBon::retour_attendu:
      return {nom("retour_attendu"), TonPastille::al, IconePastille::horloge, joursDepuis("livre_signe_le")};
    case EtatBon::en_route: return {nom("en_route"), TonPastille::pe, IconePastille::camion_route, etapes(bon)};
    case EtatBon::annule: return {nom("annule"), TonPastille::er, IconePastille::croix, std::nullopt};
    case EtatBon::en_preparation: return {nom("en_preparation"), TonPastille::al, IconePastille::horloge, std::nullopt};
    // The states not named above share this badge and find their label through their own key, so a
    // new state lands here unless it gets a case.
    default: return {nom(cleDe(etat)), TonPastille::pe, IconePastille::imprimante, etapes(bon)};
  }
}

Json arbreDuClient(const Json& commandes, const Json& bons, const Json& reglements, const CompteDuClient& compte) {
  // From a note's id to the id of the invoice that carries it, built once so that the loops below
  // needn't search the invoices for each note. The keys are views into the rows of `compte`.
  std::map<std::string_view, std::string> factureDuBon;
  for (const FactureDuCompte& f : compte.factures) {
    for (const Json& b : socle::valeurDe(f.facture, "bons")) factureDuBon[texteDe(b, "id")] = texteDe(f.facture, "id");
  }
  // The sorts move pointers and leave the caller's rows in place. Orders go down by number while
  // notes go up.
  std::vector<const Json*> ordre;
  for (const Json& c : commandes) ordre.push_back(&c);
  std::stable_sort(ordre.begin(), ordre.end(), [](const Json* a, const Json* b) { return parNumeroDeCommande(*a, *b) > 0; });
  std::vector<const Json*> sesBons;
  for (const Json& b : bons) {
    if (socle::estEnCours(b)) sesBons.push_back(&b);
  }
  std::stable_sort(sesBons.begin(), sesBons.end(), [](const Json* a, const Json* b) { return parNumeroDeBon(*a, *b) < 0; });
  Json arbre = Json::array();
  for (const Json* c : ordre) {
    const std::string_view id = texteDe(*c, "id");
    Json livraisons = Json::array();
    std::int64_t total = 0, litres = 0;
    // Each order goes through the sorted notes again, so its own come out already by number. A
    // note without an order, such as one taken over from a file, appears under none, and its
    // litres enter no total here.
    for (const Json* b : sesBons) {
      if (texteDe(*b, "bon_commande_id") != id) continue;
      const auto facture = factureDuBon.find(texteDe(*b, "id"));
      livraisons.push_back({{"bon", *b},
                            {"montant", montantDuBon(*b)},
                            {"facture", facture == factureDuBon.end() ? Json() : Json(facture->second)}});
      total += montantDuBon(*b);
      litres += entierDe(*b, "quantite_litres");
    }
    Json deposes = Json::array();
    for (const Json& r : reglements) {
      // Money counts as deposited with the order only while it has no invoice; once it is attached
      // to one, it leaves this list. apporteDeLArgent narrows the settlements further.
      if (socle::estEnCours(r) && !renseigne(r, "facture_id") && texteDe(r, "bon_commande_id") == id &&
          apporteDeLArgent(r)) {
        deposes.push_back(r);
      }
    }
    // Cancelled orders stay in the tree, with `annule_le` passed on so that the reader can tell
    // them apart.
    arbre.push_back({{"commande", {{"id", std::string(id)}, {"numero", socle::valeurDe(*c, "numero")},
                                   {"annule_le", socle::valeurDe(*c, "annule_le")}}},
                     {"livraisons", livraisons},
                     {"montant", total},
                     {"litres", litres},
                     {"deposes", deposes}});
  }
  return arbre;
}

Json enJson(const EvenementClient& e) {
  return {{"jour", e.jour}, {"titre", e.titre}, {"detail", e.detail}, {"rang", e.rang}};
}

// Tone and icon leave as their text keys, and `petit` as null when the badge has no small text.
Json enJson(const EtatSurLaFiche& e) {
  return {{"libelle", e.libelle}, {"ton", cleDe(e.ton)}, {"icone", cleDe(e.icone)},
          {"petit", e.petit ? Json(*e.petit) : Json()}};
}

}  // namespace ambrelune::marketeur
