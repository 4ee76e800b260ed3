/*
 * Turns the clients' rows into the settlements screen in two stages. reglementsVus walks the
 * clients once and gives, for each invoice, raw amounts and filter names beside a row already
 * worded for display; ecranDesReglements then works from that Json alone to select, total, group
 * and cut a page. The second stage never goes back to the tables, so whatever it filters or sums
 * on must have been copied into the Json by the first. During the first stage the helpers share a
 * Registre that indexes the settlement and note rows.
 */
#include "marketeur/argent/ecran_des_reglements.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "marketeur/argent/reglements_clients.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/pied_de_liste.h"
#include "marketeur/commandes/commandes.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/objet.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::valeurDe;

// The names in braces are filled by socle::remplacer where each sentence is used, so renaming one
// here means changing its call too. Texts that open with a separator or a comma are suffixes,
// appended to a sentence already begun.
constexpr std::string_view BON_DE_LIVRAISON = "Bon de livraison ";
constexpr std::string_view BONS_DE_LIVRAISON = "Bons de livraison ";
constexpr std::string_view VENTE_A_CREDIT = "Vente à crédit";
constexpr std::string_view ACCORDEE_LE = "accordée le {date}";
constexpr std::string_view ECHEANCE_LE = ", échéance le {date}";
constexpr std::string_view AVANCE_DU_CLIENT = "Avance du client";
constexpr std::string_view CONTRE_PLEIN_DU_BON = "Contre-plein du bon de livraison {numéro}";
constexpr std::string_view IMPUTE_LE = "Imputé le {jour}";
constexpr std::string_view A_ENCAISSER = "À encaisser";
constexpr std::string_view ENCAISSE_LE = "Encaissé le {jour}";
constexpr std::string_view ANNULE_LE = "Annulé le {jour} : {motif}";
constexpr std::string_view AUCUN_REGLEMENT = "Aucun règlement";
constexpr std::string_view VIREMENT = "Virement";
constexpr std::string_view ESPECES = "Espèces";
constexpr std::string_view CHEQUE_N = "Chèque n° {numéro}";
constexpr std::string_view CERTIFIE = ", certifié";
constexpr std::string_view DEPOSE_AVEC_LA_COMMANDE = " · déposé avec le bon de commande";
constexpr std::string_view REMIS_LE = " · remis le {jour}";
constexpr std::string_view ANNULER_LA_VENTE = "Annuler la vente à crédit de {n} GNF ?";
constexpr std::string_view ANNULER_CE_REGLEMENT = "Annuler ce règlement de {n} GNF ?";
constexpr std::string_view DU_DU_CLIENT = "Dû : {n} GNF";
constexpr std::string_view CHEQUES_A_ENCAISSER = " ; chèques à encaisser : {n} GNF";
constexpr std::string_view DEPOSE_AVEC_LE_BON = "Déposé avec le bon de commande {numéro}";
constexpr std::string_view ENCAISSE = "Encaissé";
constexpr std::string_view EN_ATTENTE = "En attente d'encaissement";
constexpr std::string_view DU = "Dû";
constexpr std::string_view FACTURES_FACTUREES = " · {n}, {montant} facturés";
constexpr std::string_view DU_DU_GROUPE = "Dû {montant}";
constexpr std::string_view A_ENCAISSER_DU_GROUPE = " · à encaisser {montant}";
constexpr std::string_view AUCUNE_NE_CORRESPOND = "Aucune facture ne correspond à ces filtres dans la période affichée.";
constexpr std::string_view UNE_FACTURE = "facture";

// Reads the leading four characters only: "2025-03-14" gives 2025. A shorter text, or one that
// does not start with a number, gives no year instead of an error.
std::optional<int> anneeDe(std::string_view jour) {
  int annee = 0;
  if (jour.size() < 4 || std::from_chars(jour.data(), jour.data() + 4, annee).ec != std::errc()) return std::nullopt;
  return annee;
}

// What the list reads of the settlements around an invoice: the rows by id, the cancelled ones by the
// invoice they were made for, and the notes' numbers for the shortage credits.
struct Registre {
  // Keys are views into the rows' own text and values point at the rows, so the LignesDesClients
  // they come from must outlive the Registre. Cancelled settlements are in this map as well.
  std::map<std::string_view, const Json*> reglements;
  std::map<std::string_view, std::vector<const Json*>> annulesParFacture;
  // Holds the formatted number itself, unlike the two maps above, because troisChiffres produces a
  // new text that no row owns.
  std::map<std::string_view, std::string> numerosDesBons;
  std::optional<int> annee;

  // Cuts a timestamp down to its day before formatting: "2025-03-14T09:30" is read as
  // "2025-03-14". A shorter text goes through whole.
  std::string jour(std::string_view jour) const { return socle::formaterJourMois(jour.substr(0, 10), annee); }
};

// Transfer, cash and credit sale are tested by name; any other genre is worded as a cheque, with
// its number and, when the row says so, the certified mention.
std::string titreDuReglement(const Json& r) {
  const std::string_view genre = texteDe(r, "genre");
  if (genre == "virement") return std::string(VIREMENT);
  if (genre == "especes") return std::string(ESPECES);
  if (genre == "credit") return std::string(VENTE_A_CREDIT);
  std::string titre = socle::remplacer(CHEQUE_N, "{numéro}", texteRogneDe(r, "cheque_numero"));
  if (ouiDe(r, "certifie")) titre += CERTIFIE;
  return titre;
}

// The line under a settlement's title. A transfer shows its bank or null, a cheque its bank and
// how it came in, and every other genre null.
Json sousLeReglement(const Json& r, const Registre& registre) {
  const std::string_view genre = texteDe(r, "genre");
  if (genre == "virement") return renseigne(r, "banque") ? Json(texteRogneDe(r, "banque")) : Json();
  if (genre != "cheque") return nullptr;
  std::string sous = texteRogneDe(r, "banque");
  // A cheque tied to an order but to no invoice is worded as deposited with the order. Once it
  // carries an invoice, the day it was handed over is shown instead, even if the order is still
  // recorded.
  if (renseigne(r, "bon_commande_id") && !renseigne(r, "facture_id")) {
    sous += DEPOSE_AVEC_LA_COMMANDE;
  } else {
    sous += socle::remplacer(REMIS_LE, "{jour}", registre.jour(texteDe(r, "date_reglement")));
  }
  return sous;
}

Json pastille(std::string_view ton, std::string libelle) { return {{"ton", ton}, {"libelle", std::move(libelle)}}; }

// Lays down every key of a settlement row with a neutral value, so that all rows have the same
// shape and callers overwrite only what applies to their case.
Json ligne(std::string cle, std::string titre, Json sous, std::int64_t montant) {
  return objet({{"cle", std::move(cle)},
                {"titre", std::move(titre)},
                {"sous", std::move(sous)},
                {"montant", socle::formaterFrancs(montant)},
                {"pastille", nullptr},
                {"barre", false},
                {"motif", nullptr},
                {"encaisser", nullptr},
                {"remettre", nullptr},
                {"annuler", nullptr},
                {"aucun", false}});
}

// The question names the settlement's whole amount, not the share imputed to the invoice. For a
// cheque of 5 000 000 of which 3 000 000 went to this invoice, the row shows 3 000 000 and the
// question 5 000 000, since the whole settlement is what the id designates.
Json annulation(const Json& r) {
  const bool credit = texteDe(r, "genre") == "credit";
  return {{"id", valeurDe(r, "id")},
          {"credit", credit},
          {"titre", socle::remplacer(credit ? ANNULER_LA_VENTE : ANNULER_CE_REGLEMENT, "{n}",
                              socle::formaterEntier(entierDe(r, "montant")))}};
}

// The "Règlements" column of one invoice, in the screen's order.
Json reglementsDeLaFacture(const FactureDuCompte& f, const Registre& registre) {
  Json lignes = Json::array();
  // The credit sale is listed only while something remains to pay; with a remainder of 0 its row
  // disappears, and its cancellation with it.
  if (f.credit && f.reste > 0) {
    const Json& credit = *f.credit;
    std::string sous = socle::remplacer(ACCORDEE_LE, "{date}", socle::formaterDate(texteDe(credit, "date_reglement")));
    if (renseigne(credit, "echeance_le")) {
      sous += socle::remplacer(ECHEANCE_LE, "{date}", socle::formaterDate(texteDe(credit, "echeance_le")));
    }
    Json l = ligne("credit", std::string(VENTE_A_CREDIT), std::move(sous), entierDe(credit, "montant"));
    l["annuler"] = annulation(credit);
    lignes.push_back(std::move(l));
  }
  for (std::size_t rang = 0; rang < f.imputations.size(); ++rang) {
    const Imputation& i = f.imputations[rang];
    // The rank keeps keys distinct when several imputations share a source: "reglement0", then
    // "reglement1".
    const std::string cle = i.source + std::to_string(rang);
    const auto r = i.depuis ? registre.reglements.find(*i.depuis) : registre.reglements.end();
    // Catches what has no settlement row to describe it: a shortage credit, an advance, or an
    // imputation whose settlement id is not in the register. These rows get a day and a badge but
    // no action, hence the early continue; past this block, r is known to point at a row.
    if (i.source != "reglement" || r == registre.reglements.end()) {
      const auto numero = i.depuis ? registre.numerosDesBons.find(*i.depuis) : registre.numerosDesBons.end();
      std::string titre = i.source == "contre_plein"
                              ? socle::remplacer(CONTRE_PLEIN_DU_BON, "{numéro}",
                                          numero == registre.numerosDesBons.end() ? std::string() : numero->second)
                              : std::string(AVANCE_DU_CLIENT);
      Json l = ligne(cle, std::move(titre), nullptr, i.montant);
      l["pastille"] = pastille("ok", socle::remplacer(IMPUTE_LE, "{jour}", registre.jour(i.date)));
      lignes.push_back(std::move(l));
      continue;
    }
    const Json& reglement = *r->second;
    Json l = ligne(cle, titreDuReglement(reglement), sousLeReglement(reglement, registre), i.montant);
    const bool cheque = texteDe(reglement, "genre") == "cheque";
    // Only a cheque can wait to be cashed. Until `encaisse_le` is filled the row offers
    // `encaisser`; afterwards it carries `remettre` instead, so a row never has both.
    if (cheque && !renseigne(reglement, "encaisse_le")) {
      l["pastille"] = pastille("pe", std::string(A_ENCAISSER));
      l["encaisser"] = {{"id", valeurDe(reglement, "id")}, {"numero", texteRogneDe(reglement, "cheque_numero")}};
    } else {
      // The fallback to the settlement's own day serves transfers and cash; a cheque that reaches
      // this branch has its cashing day.
      const std::string_view jour =
          renseigne(reglement, "encaisse_le") ? texteDe(reglement, "encaisse_le") : texteDe(reglement, "date_reglement");
      l["pastille"] = pastille("ok", socle::remplacer(ENCAISSE_LE, "{jour}", registre.jour(jour)));
      if (cheque) l["remettre"] = valeurDe(reglement, "id");
    }
    l["annuler"] = annulation(reglement);
    lignes.push_back(std::move(l));
  }
  // Cancelled settlements are found through the invoice id they recorded, not through the
  // imputations. They show their full amount struck through, with the reason and no action.
  if (const auto annules = registre.annulesParFacture.find(texteDe(f.facture, "id"));
      annules != registre.annulesParFacture.end()) {
    for (const Json* r : annules->second) {
      Json l = ligne("annule" + std::string(texteDe(*r, "id")), titreDuReglement(*r), nullptr, entierDe(*r, "montant"));
      l["barre"] = true;
      // The reason is inserted last, so braces typed in it are not taken for the day's
      // placeholder.
      l["motif"] = socle::remplacer(socle::remplacer(ANNULE_LE, "{jour}", registre.jour(texteDe(*r, "annule_le"))), "{motif}",
                             texteRogneDe(*r, "annule_motif"));
      lignes.push_back(std::move(l));
    }
  }
  if (lignes.empty()) {
    Json l = ligne("aucun", std::string(AUCUN_REGLEMENT), nullptr, 0);
    // `ligne` has formatted the 0 as an amount; null removes it so that the placeholder row shows
    // no figure.
    l["montant"] = nullptr;
    l["aucun"] = true;
    lignes.push_back(std::move(l));
  }
  return lignes;
}

// The label turns plural from two notes on; an invoice with one note or none keeps the singular. A
// note without a number still gives a link, with an empty number.
Json bonsDeLaFacture(const Json& facture) {
  Json liens = Json::array();
  const Json& bons = valeurDe(facture, "bons");
  if (bons.is_array()) {
    for (const Json& b : bons) {
      const auto numero = entierOuNulDe(b, "numero");
      liens.push_back({{"id", valeurDe(b, "id")}, {"numero", numero ? troisChiffres(*numero) : std::string()}});
    }
  }
  const std::string_view libelle = liens.size() > 1 ? BONS_DE_LIVRAISON : BON_DE_LIVRAISON;
  return {{"libelle", libelle}, {"liens", std::move(liens)}};
}

// Builds two layers for one invoice: integers and the plain day, which the second stage compares
// and adds up, and `ligne`, already formatted, which it copies as is to the page.
Json factureDeLaListe(const FactureDuCompte& f, std::string_view clientId, const Registre& registre) {
  Json filtres = Json::array();
  // Matching is settled here, while the FactureDuCompte is at hand; later, gardeeParLeFiltre has
  // only to look for the name in this list.
  for (const std::string_view filtre : FILTRES_DES_FACTURES) {
    if (factureCorrespondAuFiltre(f, filtre)) filtres.push_back(filtre);
  }
  Json imputations = Json::array();
  for (const Imputation& i : f.imputations) {
    Json json = {{"source", i.source}, {"montant", i.montant}};
    if (i.depuis) json["depuis"] = *i.depuis;
    if (const auto r = i.depuis ? registre.reglements.find(*i.depuis) : registre.reglements.end();
        r != registre.reglements.end()) {
      // The settlement rows are out of reach in the second stage, so the columns it needs travel
      // with the imputation; the cheques awaiting cashing in each group are recognised from
      // `genre` and `encaisse_le`.
      for (const char* colonne : {"genre", "cheque_numero", "encaisse_le"}) json[colonne] = valeurDe(*r->second, colonne);
    }
    imputations.push_back(std::move(json));
  }
  const Json& facture = f.facture;
  const std::string_view jour = texteDe(facture, "datee_du");
  Json reglements = reglementsDeLaFacture(f, registre);
  Json ligne = objet({{"id", valeurDe(facture, "id")},
                     {"client_id", clientId},
                     {"client_nom", texteDe(facture, "client_nom")},
                     {"numero", texteDe(facture, "numeroComplet")},
                     {"le", socle::formaterDate(jour)},
                     {"bons", bonsDeLaFacture(facture)},
                     {"montant", socle::formaterEntier(f.montant)},
                     {"regle", socle::formaterEntier(f.regle)},
                     {"reste", socle::formaterEntier(f.reste)},
                     {"resteAlerte", f.reste > 0},
                     {"pastille", enJson(pastilleDeLaFacture(f.etat))},
                     {"reglements", std::move(reglements)}});
  return objet({{"date", jour},
                {"client_id", clientId},
                {"client_nom", texteDe(facture, "client_nom")},
                {"montant", f.montant},
                {"regle", f.regle},
                {"reste", f.reste},
                {"filtres", std::move(filtres)},
                {"imputations", std::move(imputations)},
                {"ligne", std::move(ligne)}});
}

// The orders of one client that a cheque may be handed over with, each with its label.
Json commandesDuPanneau(const ClientParcouru& c, const LignesDesClients& l) {
  std::vector<const Json*> commandes, bons;
  for (const std::size_t i : c.commandes) commandes.push_back(&l.commandes[i]);
  for (const std::size_t i : c.bons) bons.push_back(&l.bons[i]);
  // Links each delivery note to what remains due on its invoice. The lookup below tells two cases
  // apart: a note on a fully paid invoice gives 0, a note on no invoice gives no value.
  std::map<std::string_view, std::int64_t> resteDuBon;
  for (const FactureDuCompte& f : c.situation.compte.factures) {
    const Json& sesBons = valeurDe(f.facture, "bons");
    if (!sesBons.is_array()) continue;
    for (const Json& b : sesBons) resteDuBon[texteDe(b, "id")] = f.reste;
  }
  Json enCours = Json::array();
  const auto resteDeLaFacture = [&](std::string_view bonId) -> std::optional<std::int64_t> {
    const auto reste = resteDuBon.find(bonId);
    return reste == resteDuBon.end() ? std::nullopt : std::optional(reste->second);
  };
  for (const Json* commande : commandesEnCours(commandes, bons, resteDeLaFacture)) {
    enCours.push_back({{"id", valeurDe(*commande, "id")},
                       {"libelle", socle::remplacer(DEPOSE_AVEC_LE_BON, "{numéro}",
                                                    numeroDeCommande(entierOuNulDe(*commande, "numero")))}});
  }
  return enCours;
}

// Null when nothing is due, even if cheques are waiting. With 800 due and 300 waiting, the second
// part is appended to the first; with 0 due and 300 waiting, there is no sentence.
Json duDuClient(const SituationClient& s) {
  if (s.du <= 0) return nullptr;
  std::string du = socle::remplacer(DU_DU_CLIENT, "{n}", socle::formaterEntier(s.du));
  if (s.enAttente > 0) du += socle::remplacer(CHEQUES_A_ENCAISSER, "{n}", socle::formaterEntier(s.enAttente));
  return du;
}

Json tuile(std::string_view libelle, const Json& resume, bool alerte) {
  return {{"libelle", libelle},
          {"valeur", socle::formaterFrancs(entierDe(resume, "montant"))},
          {"detail", valeurDe(resume, "phrase")},
          {"alerte", alerte}};
}

bool gardeeParLeFiltre(const Json& facture, std::string_view filtre) {
  for (const Json& f : facture.at("filtres")) {
    if (f.get_ref<const std::string&>() == filtre) return true;
  }
  return false;
}

}  // namespace

// Fills the register completely before walking the clients, because the rows built in the callback
// read it. The result holds the ordered invoices and the clients useful to the panel.
Json reglementsVus(const LignesDesClients& l, std::string_view aujourdhui) {
  Registre registre;
  registre.annee = anneeDe(aujourdhui);
  for (const Json& r : l.reglements) {
    registre.reglements.emplace(texteDe(r, "id"), &r);
    // A cancelled settlement that names no invoice is left out here and so appears under none.
    if (renseigne(r, "annule_le") && renseigne(r, "facture_id")) {
      registre.annulesParFacture[texteDe(r, "facture_id")].push_back(&r);
    }
  }
  for (const Json& b : l.bonsRetenus) {
    if (const auto numero = entierOuNulDe(b, "numero")) registre.numerosDesBons.emplace(texteDe(b, "id"), troisChiffres(*numero));
  }

  const ComptesDesLignes comptes = comptesDesLignes(l);
  const Json aucun = Json::array(), reseau = Json::object();
  // Members are filled by position, so this order must follow the struct's declaration. The empty
  // array and object are named variables, which keeps them alive throughout the walk.
  const SocieteDesClients societe{l.clients,   l.stations, l.bons,  comptes.factures, l.reglements, l.commandes,
                                  aucun, comptes.contrePleins, reseau, aujourdhui};
  // `lignes` and `cles` grow together: the same index in both designates the same invoice, which
  // the final ordering relies on.
  std::vector<Json> lignes;
  std::vector<Json> cles;  // what the list's order reads of each invoice: its day and number
  Json clients = Json::array();
  parcourirLesClients(societe, [&](ClientParcouru& c) {
    const Json& client = l.clients[c.rang];
    const std::string_view id = texteDe(client, "id");
    Json aPayer = Json::array();
    for (const FactureDuCompte& f : facturesAPayer(c.situation.compte)) {
      aPayer.push_back({{"id", valeurDe(f.facture, "id")},
                        {"libelle", std::string(texteDe(f.facture, "numeroComplet")) + " \u00B7 " + socle::formaterFrancs(f.reste)},
                        {"reste", f.reste}});
    }
    Json commandes = commandesDuPanneau(c, l);
    const bool aDesFactures = !c.situation.compte.factures.empty();
    // A client without invoices is kept when an order is still open, since a cheque can be handed
    // over with it. The `factures` flag lets the second stage leave that client out of the
    // filter's choices.
    if (aDesFactures || !aPayer.empty() || !commandes.empty()) {
      clients.push_back(objet({{"id", id},
                               {"nom", valeurDe(client, "nom")},
                               {"factures", aDesFactures},
                               {"plafond", valeurDe(client, "plafond_credit")},
                               {"enCredit", c.situation.compte.enCredit},
                               {"du", duDuClient(c.situation)},
                               {"aPayer", std::move(aPayer)},
                               {"commandes", std::move(commandes)}}));
    }
    for (FactureDuCompte& f : c.situation.compte.factures) {
      lignes.push_back(factureDeLaListe(f, id, registre));
      cles.push_back({{"facture", {{"datee_du", valeurDe(f.facture, "datee_du")}, {"numero", valeurDe(f.facture, "numero")}}}});
    }
  });
  // Pointers are taken only now that `cles` has stopped growing; a push_back could move its
  // elements and leave earlier pointers dangling.
  std::vector<const Json*> ordre;
  ordre.reserve(cles.size());
  for (const Json& cle : cles) ordre.push_back(&cle);
  Json ordonnees = Json::array();
  // The pointer's distance from the start of `cles` gives the invoice's index: a pointer to the
  // fifth key gives 4, hence lignes[4]. The ordering must therefore return the very pointers it
  // was given, each at most once, because the row is moved out.
  for (const Json* cle : ordreDesFacturesClients(std::move(ordre))) ordonnees.push_back(std::move(lignes[cle - cles.data()]));
  return objet({{"factures", std::move(ordonnees)}, {"clients", std::move(clients)}});
}

// Works on the result of reglementsVus without changing it. An unknown filter throws instead of
// passing for an empty list.
Json ecranDesReglements(const Json& vus, const ChoixDesReglements& choix, std::int64_t page) {
  if (std::find(std::begin(FILTRES_DES_FACTURES), std::end(FILTRES_DES_FACTURES), choix.filtre) ==
      std::end(FILTRES_DES_FACTURES)) {
    throw std::invalid_argument("le filtre des factures est toutes, a_payer, a_encaisser ou payees");
  }
  // `selection` follows the period and the client and feeds the tiles; `visibles` also follows the
  // filter and feeds the list, its groups and its foot. Changing the filter thus leaves the tiles
  // unchanged.
  std::vector<const Json*> selection, visibles;
  std::map<std::string_view, const Json*> imputations;
  std::map<std::string_view, std::string_view> noms;
  for (const Json& f : vus.at("factures")) {
    if (!socle::dansLaPeriode(texteDe(f, "date"), choix.periode)) continue;
    if (choix.client && texteDe(f, "client_id") != *choix.client) continue;
    selection.push_back(&f);
    noms.emplace(texteDe(f, "client_id"), texteDe(f, "client_nom"));
    for (const Json& i : f.at("imputations")) {
      // A settlement spread over several invoices is kept once, from the first one met; the
      // columns copied from its row are the same in each.
      if (renseigne(i, "depuis")) imputations.emplace(texteDe(i, "depuis"), &i);
    }
    if (gardeeParLeFiltre(f, choix.filtre)) visibles.push_back(&f);
  }
  // The lambda below returns a reference, so the empty answer has to be a named object that
  // outlives the call, not a temporary.
  static const Json aucun = Json::object();
  const Json resume = resumeDesFacturesClients(
      selection,
      [&](std::string_view id) -> const Json& {
        const auto i = imputations.find(id);
        return i == imputations.end() ? aucun : *i->second;
      },
      [&](std::string_view id) {
        const auto nom = noms.find(id);
        return nom == noms.end() ? std::string() : std::string(nom->second);
      });
  Json tuiles = Json::array({tuile(ENCAISSE, resume.at("encaisse"), false), tuile(EN_ATTENTE, resume.at("enAttente"), false),
                             tuile(DU, resume.at("du"), entierDe(resume.at("du"), "montant") > 0)});

  // The visible invoices client after client when grouped, then the page of them with their headings.
  struct Groupe {
    std::string_view cle;
    std::vector<const Json*> factures;
    std::int64_t montant = 0, reste = 0, enAttente = 0;
  };
  std::vector<Groupe> parGroupe;
  // Maps a client to an index, not to a pointer, because `parGroupe` may move its elements as it
  // grows. Groups keep the order of first appearance: invoices of A, B, A give group A with two,
  // then B with one.
  std::map<std::string_view, std::size_t> rangDuGroupe;
  std::int64_t montant = 0, regle = 0, reste = 0;
  for (const Json* f : visibles) {
    montant += entierDe(*f, "montant");
    regle += entierDe(*f, "regle");
    reste += entierDe(*f, "reste");
    // Without grouping every invoice gets the same empty key and falls into a single group, so the
    // paging below serves both cases.
    const std::string_view cle = choix.parClient ? texteDe(*f, "client_id") : std::string_view();
    // The size is read before the group is added, so it is the index the new group will take: with
    // two groups present, the third gets 2. The reference to the group is taken after the
    // push_back, which may move them all.
    auto [ou, nouveau] = rangDuGroupe.try_emplace(cle, parGroupe.size());
    if (nouveau) parGroupe.push_back({cle, {}});
    Groupe& groupe = parGroupe[ou->second];
    groupe.factures.push_back(f);
    groupe.montant += entierDe(*f, "montant");
    groupe.reste += entierDe(*f, "reste");
    for (const Json& i : f->at("imputations")) {
      // Adds the share imputed to this invoice, not the cheque's full amount.
      if (texteDe(i, "genre") == "cheque" && !renseigne(i, "encaisse_le")) groupe.enAttente += entierDe(i, "montant");
    }
  }
  const auto nombre = static_cast<std::int64_t>(visibles.size());
  const PageDeListe tranche = pageDeListe(nombre, page);
  Json groupes = Json::array();
  // Runs across the groups without restarting, so a page may cut through one. With ranks 2 to 3 on
  // the page and groups of three and two invoices, it shows the last of the first group and the
  // first of the second.
  std::int64_t rang = 0;
  for (const Groupe& g : parGroupe) {
    Json lignes = Json::array();
    for (const Json* f : g.factures) {
      if (rang >= tranche.debut && rang < tranche.fin) lignes.push_back(f->at("ligne"));
      ++rang;
    }
    // A group with no row on this page gets no heading either.
    if (lignes.empty()) continue;
    Json client;
    // The heading's count and amounts cover the whole group, including its invoices on other
    // pages. Without grouping, `client` stays null.
    if (choix.parClient) {
      const Json& premiere = *g.factures.front();
      const auto factures = static_cast<std::int64_t>(g.factures.size());
      client = objet(
          {{"id", valeurDe(premiere, "client_id")},
           {"nom", valeurDe(premiere, "client_nom")},
           {"detail", socle::remplacer(socle::remplacer(FACTURES_FACTUREES, "{n}", socle::pluriel(factures, UNE_FACTURE)),
                                       "{montant}", socle::formaterFrancs(g.montant))},
           {"du", socle::remplacer(DU_DU_GROUPE, "{montant}", socle::formaterFrancs(g.reste))},
           {"alerte", g.reste > 0},
           {"enAttente", g.enAttente > 0
                             ? Json(socle::remplacer(A_ENCAISSER_DU_GROUPE, "{montant}", socle::formaterFrancs(g.enAttente)))
                             : Json()}});
    }
    groupes.push_back(objet({{"cle", g.cle}, {"client", std::move(client)}, {"lignes", std::move(lignes)}}));
  }
  Json vide;
  if (visibles.empty()) {
    // The two flags tell which choice could be widened: the period unless it is already "tout",
    // the filter unless it is already "toutes".
    vide = {{"phrase", AUCUNE_NE_CORRESPOND}, {"toutePeriode", choix.periode.cle != "tout"}, {"toutes", choix.filtre != "toutes"}};
  }
  // Drawn from all the clients with invoices, not from the selection, so that choosing one client
  // or a short period does not remove the others from the choice.
  Json choixClient = Json::array();
  for (const Json& c : vus.at("clients")) {
    if (socle::estVrai(valeurDe(c, "factures"))) choixClient.push_back({{"valeur", valeurDe(c, "id")}, {"libelle", valeurDe(c, "nom")}});
  }
  // The foot adds up every visible invoice, not just the page's, and `page` is the one pageDeListe
  // settled on, not the one requested.
  return objet({{"tuiles", std::move(tuiles)},
                {"nombre", nombre},
                {"page", tranche.page},
                {"pages", tranche.pages},
                {"groupes", std::move(groupes)},
                {"pied",
                 {{"factures", socle::pluriel(nombre, UNE_FACTURE)},
                  {"montant", socle::formaterEntier(montant)},
                  {"regle", socle::formaterEntier(regle)},
                  {"reste", socle::formaterEntier(reste)}}},
                {"vide", std::move(vide)},
                {"choixClient", std::move(choixClient)},
                {"panneau", vus.at("clients")}});
}

}  // namespace ambrelune::marketeur
