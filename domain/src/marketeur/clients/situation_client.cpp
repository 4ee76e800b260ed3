/*
 * Sums up where a client stands from its delivery notes, account, settlements and orders, then
 * words it for display. situationDuClient comes first: it gathers the notes, the totals and the
 * account into the SituationClient that the badge, the tiles and the balance notice read.
 * commandesATraiter prepares the orders still to handle, which tuileEnCours and encartDuSolde take
 * as their second input. The badge and the tiles show the first case that applies, while the
 * notice strings together a sentence for each thing found. The situation holds pointers into the
 * caller's notes, so those rows must outlive it.
 */
#include "marketeur/clients/situation_client.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "marketeur/commandes/commandes.h"
#include "socle/lire_ligne.h"
#include "socle/objet.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/commandes/plan_de_service.h"
#include "socle/argent.h"
#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::Morceau;
using socle::remplacer;

constexpr std::string_view CREDIT_ECHU = "Crédit échu";
constexpr std::string_view N_FACTURES_A_PAYER = "{n} factures à payer";
constexpr std::string_view FACTURE_A_PAYER = "Facture à payer";
constexpr std::string_view CHEQUE_A_ENCAISSER = "Chèque à encaisser";
constexpr std::string_view N_BONS_A_FACTURER = "{n} bons de livraison à facturer";
constexpr std::string_view BON_A_FACTURER = "Bon de livraison à facturer";
constexpr std::string_view A_JOUR = "À jour";

constexpr std::string_view EN_ATTENTE_D_ENCAISSEMENT = "En attente d'encaissement";
constexpr std::string_view N_NUMERO = "N° {numéro}";
constexpr std::string_view REGLE = "Réglé";
constexpr std::string_view AUCUN_REGLEMENT = "Aucun règlement";
constexpr std::string_view REGLE_PAR_CHEQUE = "Réglé par chèque";
constexpr std::string_view REGLE_PAR_VIREMENT = "Réglé par virement";
constexpr std::string_view REGLE_EN_ESPECES = "Réglé en espèces";

// Fragments glued end to end by tuileEnCours: their leading and trailing spaces and commas are
// part of the sentence.
constexpr std::string_view BONS_EN_COURS = "Bons de livraison en cours";
constexpr std::string_view BON_DE_LIVRAISON_ = "Bon de livraison ";
constexpr std::string_view _BON_DE_LIVRAISON_ = ", bon de livraison ";
constexpr std::string_view A_RETOURNER = " à retourner";
constexpr std::string_view EN_ROUTE = " en route";
constexpr std::string_view VERS = " vers {destination}";
constexpr std::string_view EN_PREPARATION = " en préparation";
constexpr std::string_view COMMANDES_A_TRAITER = "Bons de commande à traiter";
constexpr std::string_view COMMANDE_A_TRAITER = "Bon de commande à traiter";
constexpr std::string_view UN_SEUL_BON = " : un seul bon de livraison";
constexpr std::string_view PLUSIEURS_BONS = " : plusieurs bons de livraison";
constexpr std::string_view AUCUN = "Aucun";

constexpr std::string_view VENDUE_A_CREDIT = "La facture {numéro} a été vendue à crédit le {jour}";
constexpr std::string_view ECHEANCE_LE = ", échéance le {échéance}";
// `{jour|jours}` is one placeholder, replaced whole by joursDeMot.
constexpr std::string_view ECHUE_DEPUIS = ", échue depuis {n} {jour|jours}";
constexpr std::string_view LE_CHEQUE = "Le chèque n° {numéro}";
constexpr std::string_view DE_LA_FACTURE = " de la facture {facture}";
constexpr std::string_view DEPOSE_AVEC_LA_COMMANDE = ", déposé avec le bon de commande,";
constexpr std::string_view PAS_ENCORE_ENCAISSE =
    " n'est pas encore encaissé : le solde redeviendrait dû s'il revenait impayé.";
constexpr std::string_view AVANCE = "Avance : ";
constexpr std::string_view AVANCE_IMPUTEE = "\u00A0GNF, imputée d'elle-même sur ses factures suivantes.";
constexpr std::string_view CONTRE_PLEIN_DU_BON = "Contre-plein du bon de livraison {numéro à trois chiffres} : ";
constexpr std::string_view A_REMBOURSER = " à rembourser.";
constexpr std::string_view RENDU_AU_DELA = "Rendu au-delà de son avance et de ses contre-pleins : ";
constexpr std::string_view COMPTE_DANS_SON_DU = "\u00A0GNF, compté dans son dû.";
constexpr std::string_view BON_PAS_FACTURE = "Le bon de livraison {numéro} n'est pas encore facturé : {montant} GNF.";
constexpr std::string_view BONS_PAS_FACTURES =
    "Les bons de livraison {numéros} ne sont pas encore facturés : {montant} GNF.";
constexpr std::string_view AJOUTERA = "Le bon de livraison du bon de commande n° {numéro} ajoutera ";
constexpr std::string_view GNF_POINT = "\u00A0GNF.";
constexpr std::string_view AJOUTERA_QUAND =
    "Le bon de commande n° {numéro} ajoutera {prevu} GNF quand ses bons de livraison seront émis ({reste} L × {prix}).";

// A template's placeholders at once, each a piece of its kind; the text between stays text.
socle::Phrase phraseDe(std::string_view modele, const std::vector<std::pair<std::string_view, Morceau>>& valeurs) {
  socle::Phrase phrase;
  std::string texte;
  // One left-to-right scan, trying the keys in list order at each position. Inserted values are
  // not scanned again, so braces inside a value stay as they are. "n° {numéro} ajoutera" with a
  // number piece gives three pieces: text, number, text.
  for (std::size_t i = 0; i < modele.size();) {
    bool remplace = false;
    for (const auto& [cle, morceau] : valeurs) {
      // Keys must not be empty: an empty one would match everywhere and `i` would stop advancing.
      if (modele.substr(i, cle.size()) != cle) continue;
      if (!texte.empty()) phrase.push_back({Morceau::Genre::texte, std::move(texte)});
      // A moved-from string has no guaranteed content, so it is cleared before it collects text
      // again.
      texte.clear();
      // A text value goes into the buffer rather than the phrase, so it merges with the template
      // text that follows it.
      if (morceau.genre == Morceau::Genre::texte) {
        texte = morceau.texte;
      } else {
        phrase.push_back(morceau);
      }
      i += cle.size();
      remplace = true;
      break;
    }
    // Copying byte by byte keeps accented letters whole, since their bytes follow one another in
    // the same buffer.
    if (!remplace) texte += modele[i++];
  }
  if (!texte.empty()) phrase.push_back({Morceau::Genre::texte, std::move(texte)});
  return phrase;
}

Morceau texte(std::string t) { return {Morceau::Genre::texte, std::move(t)}; }

// Appends `suite`, merging text that meets text at the join, so a sentence built in steps does not
// break into needless pieces.
void ajouter(socle::Phrase& phrase, socle::Phrase suite) {
  for (Morceau& m : suite) {
    if (m.genre == Morceau::Genre::texte && !phrase.empty() && phrase.back().genre == Morceau::Genre::texte) {
      phrase.back().texte += m.texte;
    } else {
      phrase.push_back(std::move(m));
    }
  }
}

// French keeps the singular for 0: "0 jour", "1 jour", "2 jours".
std::string joursDeMot(std::int64_t n) { return n > 1 ? "jours" : "jour"; }

// The day a settlement's money arrived: its cashing, else its day.
std::string jourDeLArgent(const Json& r) {
  return std::string((renseigne(r, "encaisse_le") ? texteDe(r, "encaisse_le") : texteDe(r, "date_reglement")).substr(0, 10));
}

// "le 09/11", "les 01/11 et 09/11".
std::string lesJours(const Json& reglements) {
  // The set sorts the days and drops repeats, so two transfers received on the same day read "le
  // 09/11". The list must not be empty, or "le " would stand alone; callers check that first.
  std::set<std::string> jours;
  for (const Json& r : reglements) jours.insert(jourDeLArgent(r));
  std::vector<std::string> textes;
  for (const std::string& j : jours) textes.push_back(socle::formaterJourEtMois(j));
  return (textes.size() > 1 ? "les " : "le ") + socle::enumeration(textes);
}

// The pointer leads into `compte.factures` and lasts as long as that list is left alone; null
// means the invoice is not on the account.
const FactureDuCompte* factureCourante(const CompteDuClient& compte, std::string_view id) {
  for (const FactureDuCompte& f : compte.factures) {
    if (texteDe(f.facture, "id") == id) return &f;
  }
  return nullptr;
}

}  // namespace

std::int64_t montantDuBon(const Json& bon) {
  return socle::montantFrancs(entierDe(bon, "quantite_litres"), entierDe(bon, "prix_vente"));
}

std::vector<std::string> numerosCourts(const std::vector<const Json*>& bons) {
  std::set<std::int64_t> annees;
  // A short number is clear only within one year. Notes 7 and 12 of the same year read as
  // three-digit numbers; add one note from another year and the whole list switches to full
  // numbers. A note with no number yet uses its full form in either case.
  for (const Json* b : bons) annees.insert(entierDe(*b, "annee"));
  std::vector<std::string> numeros;
  for (const Json* b : bons) {
    numeros.push_back(annees.size() == 1 && renseigne(*b, "numero") ? troisChiffres(entierDe(*b, "numero"))
                                                                    : std::string(texteDe(*b, "numeroComplet")));
  }
  return numeros;
}

std::vector<std::string> numerosCourts(const Json& bons) {
  return numerosCourts(elementsDe(bons));
}

SituationClient situationDuClient(const std::vector<const Json*>& bons, CompteDuClient compte,
                                  const FactureDuBon& factureDuBon) {
  SituationClient s;
  for (const Json* b : bons) {
    if (socle::estEnCours(*b)) s.bons.push_back(b);
  }
  // Sorted before the loop below so that `aFacturer`, filled in the same pass, comes out in number
  // order too.
  std::stable_sort(s.bons.begin(), s.bons.end(), [](const Json* a, const Json* b) { return parNumeroDeBon(*a, *b) < 0; });
  for (const Json* b : s.bons) {
    s.litres += entierDe(*b, "quantite_litres");
    // A note is to be invoiced once it is printed and no invoice is recorded for it in
    // `factureDuBon`. Unprinted notes still count in the litres.
    if (renseigne(*b, "imprime_le") && !factureDuBon.contains(texteDe(*b, "id"))) {
      s.aFacturer.push_back(b);
      s.montantAFacturer += montantDuBon(*b);
    }
  }
  for (const FactureDuCompte& f : compte.factures) s.facture += f.montant;
  // These totals are copied out before the account is moved into the situation; after the move
  // `compte` can no longer be relied on.
  s.recu = compte.recu;
  s.du = compte.du;
  s.enAttente = compte.enAttente;
  s.chequesAEncaisser = compte.chequesAEncaisser;
  s.compte = std::move(compte);
  return s;
}

// The list of pointers is temporary but the rows it points to belong to `bons`, which must stay
// alive and unchanged as long as the situation is used.
SituationClient situationDuClient(const Json& bons, CompteDuClient compte, const FactureDuBon& factureDuBon) {
  return situationDuClient(elementsDe(bons), std::move(compte), factureDuBon);
}

// The order of the tests is the order of urgency, and the first match hides the rest: a client
// with an overdue credit and two unpaid invoices shows "Crédit échu", not the count. "À jour" is
// left when no invoice has a remainder, no cheque is waiting and no note is to be invoiced.
Pastille pastilleDuSolde(const SituationClient& s) {
  const auto& factures = s.compte.factures;
  if (std::any_of(factures.begin(), factures.end(),
                  [](const FactureDuCompte& f) { return f.etat == EtatFactureClient::credit_echu; })) {
    return {std::string(CREDIT_ECHU), TonPastille::er, IconePastille::attention};
  }
  const auto aPayer = std::count_if(factures.begin(), factures.end(), [](const FactureDuCompte& f) { return f.reste > 0; });
  if (aPayer > 0) {
    return {aPayer > 1 ? remplacer(N_FACTURES_A_PAYER, "{n}", socle::formaterEntier(aPayer)) : std::string(FACTURE_A_PAYER),
            TonPastille::al, IconePastille::horloge};
  }
  if (!s.chequesAEncaisser.empty()) return {std::string(CHEQUE_A_ENCAISSER), TonPastille::pe, IconePastille::reglement};
  if (const auto n = static_cast<std::int64_t>(s.aFacturer.size()); n > 0) {
    return {n > 1 ? remplacer(N_BONS_A_FACTURER, "{n}", socle::formaterEntier(n)) : std::string(BON_A_FACTURER),
            TonPastille::pe, IconePastille::horloge};
  }
  return {std::string(A_JOUR), TonPastille::ok, IconePastille::coche};
}

TuileClient tuileDesReglements(const SituationClient& s, const Json& reglements) {
  // Waiting cheques take over the tile, and its value is then the amount pending, not the money
  // received. One cheque is named by its number, several are counted.
  if (!s.chequesAEncaisser.empty()) {
    const std::size_t n = s.chequesAEncaisser.size();
    return {std::string(EN_ATTENTE_D_ENCAISSEMENT), s.enAttente,
            n == 1 ? remplacer(N_NUMERO, "{numéro}", texteDe(s.chequesAEncaisser[0], "cheque_numero"))
                   : socle::formaterEntier(static_cast<std::int64_t>(n)) + " chèques",
            "alerte"};
  }
  Json cheques = Json::array(), virements = Json::array(), especes = Json::array();
  std::int64_t somme = 0;
  for (const Json& r : reglements) {
    // Settlements that are no longer in progress or bring no money stay out of both the sum and
    // the counts.
    if (!socle::estEnCours(r) || !apporteDeLArgent(r)) continue;
    somme += entierDe(r, "montant");
    // A genre that is neither cheque nor transfer falls in with the cash.
    const std::string_view genre = texteDe(r, "genre");
    (genre == "cheque" ? cheques : genre == "virement" ? virements : especes).push_back(r);
  }
  const auto nombre = [](const Json& liste) { return static_cast<std::int64_t>(liste.size()); };
  const std::int64_t tous = nombre(cheques) + nombre(virements) + nombre(especes);
  // Must precede the comparisons below: with no settlement, 0 cheques out of 0 would pass as paid
  // entirely by cheque.
  if (tous == 0) return {std::string(REGLE), 0, std::string(AUCUN_REGLEMENT), "ok"};
  if (nombre(cheques) == tous) {
    return {std::string(REGLE_PAR_CHEQUE), somme, socle::pluriel(tous, "chèque encaissé", "chèques encaissés"), "ok"};
  }
  if (nombre(virements) == tous) {
    return {std::string(REGLE_PAR_VIREMENT), somme, socle::pluriel(tous, "encaissement") + ", " + lesJours(virements),
            "ok"};
  }
  if (nombre(especes) == tous) return {std::string(REGLE_EN_ESPECES), somme, lesJours(especes), "ok"};
  // Reached when at least two means are mixed. Two cheques and one cash payment give their two
  // counts joined in one phrase, under the plain title "Réglé".
  std::vector<std::string> comptes;
  if (!cheques.empty()) comptes.push_back(socle::pluriel(nombre(cheques), "chèque"));
  if (!virements.empty()) comptes.push_back(socle::pluriel(nombre(virements), "virement"));
  if (!especes.empty()) comptes.push_back(socle::formaterEntier(nombre(especes)) + " en espèces");
  return {std::string(REGLE), somme, socle::enumeration(comptes), "ok"};
}

namespace {

using LitresParCommande = std::unordered_map<std::string_view, std::int64_t>;

// Adds up the litres of the notes drawn from the same order; a note with no order is left out.
void ajouterLesLitres(LitresParCommande& litres, const Json& bon) {
  if (renseigne(bon, "bon_commande_id")) litres[texteDe(bon, "bon_commande_id")] += litresEnBon(bon);
}

std::vector<CommandeATraiter> commandesATraiter(const Json& commandes, const LitresParCommande& litresDeLaCommande,
                                                const Json& sommiers,
                                                const std::map<std::string, std::int64_t, std::less<>>& prixDuJour) {
  const auto enBons = [&](const Json& commande) {
    const auto litres = litresDeLaCommande.find(texteDe(commande, "id"));
    // An order absent from the map has no litres on any note yet, which counts as 0.
    return litres == litresDeLaCommande.end() ? std::int64_t{0} : litres->second;
  };
  std::vector<const Json*> retenues;
  for (const Json& c : commandes) {
    if (etatCommande(c, enBons(c)) == EtatCommande::a_traiter) retenues.push_back(&c);
  }
  // Sorting pointers avoids moving whole order rows around.
  std::stable_sort(retenues.begin(), retenues.end(),
                   [](const Json* a, const Json* b) { return parNumeroDeCommande(*a, *b) < 0; });
  std::vector<CommandeATraiter> aTraiter;
  for (const Json* c : retenues) {
    const std::int64_t reste = resteALivrer(*c, enBons(*c));
    const auto prix = prixDuJour.find(texteDe(*c, "id"));
    // An order with no price of the day stays in the list, with a price and an expected amount of
    // 0.
    const std::int64_t centimes = prix == prixDuJour.end() ? 0 : prix->second;
    // The plan is made for what remains, not for the whole order, so `unSeulBon` tells whether one
    // more note is enough.
    aTraiter.push_back({*c, reste, planDeService(reste, sommiers, texteDe(*c, "produit_id")).unSeulBonSuffit, centimes,
                        socle::montantFrancs(reste, centimes)});
  }
  return aTraiter;
}

}  // namespace

std::vector<CommandeATraiter> commandesATraiter(const Json& commandes, const Json& bons, const Json& sommiers,
                                                const std::map<std::string, std::int64_t, std::less<>>& prixDuJour) {
  LitresParCommande litres;
  for (const Json& bon : bons) ajouterLesLitres(litres, bon);
  return commandesATraiter(commandes, litres, sommiers, prixDuJour);
}

// Same result from the notes at the given positions alone. Each rank must be a valid index in
// `bons` and appear once, since a repeated rank would add its litres twice.
std::vector<CommandeATraiter> commandesATraiter(const Json& commandes, const Json& bons,
                                                const std::vector<std::size_t>& rangs, const Json& sommiers,
                                                const std::map<std::string, std::int64_t, std::less<>>& prixDuJour) {
  LitresParCommande litres;
  for (const std::size_t rang : rangs) ajouterLesLitres(litres, bons[rang]);
  return commandesATraiter(commandes, litres, sommiers, prixDuJour);
}

// Notes in progress come first, then orders to handle, then "Aucun". While a note is in progress
// the orders are not mentioned here, though encartDuSolde still words them.
TuileClient tuileEnCours(const SituationClient& s, const std::vector<CommandeATraiter>& aTraiter) {
  std::vector<const Json*> enCours;
  for (const Json* b : s.bons) {
    if (estEnCours(*b)) enCours.push_back(b);
  }
  if (!enCours.empty()) {
    std::string phrase;
    for (const Json* b : enCours) {
      // The first note opens the sentence with a capital, the next ones continue it: "Bon de
      // livraison A en route, bon de livraison B à retourner".
      phrase += std::string(phrase.empty() ? BON_DE_LIVRAISON_ : _BON_DE_LIVRAISON_) + std::string(texteDe(*b, "numeroComplet"));
      const EtatBon etat = etatBon(*b);
      if (etat == EtatBon::retour_attendu) {
        phrase += A_RETOURNER;
      } else if (etat == EtatBon::en_route) {
        phrase += EN_ROUTE;
        // The destination is given for a single note; with several, the phrase keeps to number and
        // state.
        if (enCours.size() == 1) phrase += remplacer(VERS, "{destination}", texteDe(*b, "destination_nom"));
      } else {
        phrase += EN_PREPARATION;
      }
    }
    return {std::string(BONS_EN_COURS), static_cast<std::int64_t>(enCours.size()), phrase, std::nullopt};
  }
  if (!aTraiter.empty()) {
    const auto n = static_cast<std::int64_t>(aTraiter.size());
    if (n == 1) {
      const CommandeATraiter& c = aTraiter[0];
      // An order may not have its number yet; NUMERO_A_VENIR stands in its place, here and in the
      // balance notice.
      const auto numero = entierOuNulDe(c.commande, "numero");
      return {std::string(COMMANDE_A_TRAITER), 1,
              "N° " + (numero ? std::to_string(*numero) : std::string(socle::NUMERO_A_VENIR)) + ", " +
                  socle::formaterLitres(c.reste) + std::string(c.unSeulBon ? UN_SEUL_BON : PLUSIEURS_BONS),
              std::nullopt};
    }
    std::vector<std::string> numeros;
    for (const CommandeATraiter& c : aTraiter) {
      const auto numero = entierOuNulDe(c.commande, "numero");
      numeros.push_back(numero ? std::to_string(*numero) : std::string(socle::NUMERO_A_VENIR));
    }
    return {std::string(COMMANDES_A_TRAITER), n, "N° " + socle::enumeration(numeros), std::nullopt};
  }
  return {std::string(BONS_EN_COURS), 0, std::string(AUCUN), std::nullopt};
}

// Collects whole sentences in a fixed order: credits, waiting cheques, advance, counter-fillings,
// money returned in excess, notes to invoice, orders. They are joined into one phrase at the end,
// and the tone is chosen last, from the account and not from the wording.
std::optional<EncartDuSolde> encartDuSolde(const SituationClient& s, const std::vector<CommandeATraiter>& aTraiter,
                                           std::string_view aujourdhui) {
  const CompteDuClient& compte = s.compte;
  std::vector<socle::Phrase> phrases;
  bool echu = false;
  // The sales on credit, the most recent first.
  for (auto f = compte.credits.rbegin(); f != compte.credits.rend(); ++f) {
    // An empty object stands for a missing credit, so the date falls back to the invoice's own.
    // `le` may be a view into this local copy and must not be kept past the current turn of the
    // loop.
    const Json credit = f->credit ? *f->credit : Json::object();
    const std::string_view le = renseigne(credit, "date_reglement") ? texteDe(credit, "date_reglement")
                                                                     : texteDe(f->facture, "datee_du");
    socle::Phrase p = phraseDe(VENDUE_A_CREDIT, {{"{numéro}", socle::numero(std::string(texteDe(f->facture, "numeroComplet")))},
                                                 {"{jour}", texte(socle::formaterDate(le.substr(0, 10)))}});
    if (renseigne(credit, "echeance_le")) {
      const std::string_view echeance = texteDe(credit, "echeance_le").substr(0, 10);
      ajouter(p, {texte(remplacer(ECHEANCE_LE, "{échéance}", socle::formaterDate(echeance)))});
      if (f->etat == EtatFactureClient::credit_echu) {
        // Set only when the credit has a due date, because the test sits inside that branch; the
        // red tone below depends on it.
        echu = true;
        // Dates that cannot be compared, or a due date still ahead of `aujourdhui`, count as 0
        // days rather than a missing or negative number.
        const std::int64_t n = std::max<std::int64_t>(socle::joursEntre(echeance, aujourdhui).value_or(0), 0);
        ajouter(p, {texte(remplacer(remplacer(ECHUE_DEPUIS, "{n}", std::to_string(n)), "{jour|jours}", joursDeMot(n)))});
      }
    }
    ajouter(p, {texte(".")});
    phrases.push_back(std::move(p));
  }
  for (const Json& cheque : s.chequesAEncaisser) {
    socle::Phrase p = phraseDe(LE_CHEQUE, {{"{numéro}", socle::numero(std::string(texteDe(cheque, "cheque_numero")))}});
    // The invoice is named when it is found on the account. Otherwise a cheque tied to an order is
    // said to have come with it, and a cheque with neither link goes straight to the closing
    // words.
    if (const FactureDuCompte* f = factureCourante(compte, texteDe(cheque, "facture_id"))) {
      ajouter(p, phraseDe(DE_LA_FACTURE, {{"{facture}", socle::numero(std::string(texteDe(f->facture, "numeroComplet")))}}));
    } else if (renseigne(cheque, "bon_commande_id")) {
      ajouter(p, {texte(std::string(DEPOSE_AVEC_LA_COMMANDE))});
    }
    ajouter(p, {texte(std::string(PAS_ENCORE_ENCAISSE))});
    phrases.push_back(std::move(p));
  }
  if (compte.avance > 0) {
    phrases.push_back({texte(std::string(AVANCE)), socle::gras(socle::formaterEntier(compte.avance)),
                       texte(std::string(AVANCE_IMPUTEE))});
  }
  for (const CreditRestant& c : compte.contrePleins) {
    // `origine` is matched against note ids. It gives way to the three-digit number when the note
    // is in `s.bons`, and is shown as it stands when it is not.
    std::string numero = c.origine;
    for (const Json* b : s.bons) {
      if (texteDe(*b, "id") == c.origine) numero = troisChiffres(entierDe(*b, "numero"));
    }
    socle::Phrase p = phraseDe(CONTRE_PLEIN_DU_BON, {{"{numéro à trois chiffres}", socle::numero(numero)}});
    p.push_back(socle::gras(socle::formaterEntier(c.reste)));
    p.push_back(texte(std::string(A_REMBOURSER)));
    phrases.push_back(std::move(p));
  }
  if (compte.renduEnTrop > 0) {
    phrases.push_back({texte(std::string(RENDU_AU_DELA)), socle::gras(socle::formaterEntier(compte.renduEnTrop)),
                       texte(std::string(COMPTE_DANS_SON_DU))});
  }
  if (!s.aFacturer.empty()) {
    const Morceau montant = socle::nombre(socle::formaterEntier(s.montantAFacturer));
    if (s.aFacturer.size() == 1) {
      // The space before GNF is made non-breaking in the template, before the values go in, so the
      // amount and its currency stay on one line.
      phrases.push_back(phraseDe(remplacer(BON_PAS_FACTURE, " GNF", "\u00A0GNF"),
                                 {{"{numéro}", socle::numero(std::string(texteDe(*s.aFacturer[0], "numeroComplet")))},
                                  {"{montant}", montant}}));
    } else {
      phrases.push_back(phraseDe(remplacer(BONS_PAS_FACTURES, " GNF", "\u00A0GNF"),
                                 {{"{numéros}", socle::numero(socle::enumeration(numerosCourts(s.aFacturer)))},
                                  {"{montant}", montant}}));
    }
  }
  for (const CommandeATraiter& c : aTraiter) {
    const auto n = entierOuNulDe(c.commande, "numero");
    const Morceau numero = socle::numero(n ? std::to_string(*n) : std::string(socle::NUMERO_A_VENIR));
    // When one note is enough the amount is announced plainly, in bold. When several are needed
    // the sentence shows how it is reached: 100 L at 1250 centimes a litre gives 1250 GNF.
    if (c.unSeulBon) {
      socle::Phrase p = phraseDe(AJOUTERA, {{"{numéro}", numero}});
      p.push_back(socle::gras(socle::formaterEntier(c.prevu)));
      p.push_back(texte(std::string(GNF_POINT)));
      phrases.push_back(std::move(p));
    } else {
      // Only the space before "L" becomes non-breaking, so the line can still break before the
      // multiplication sign.
      std::string modele = remplacer(remplacer(AJOUTERA_QUAND, " GNF", "\u00A0GNF"), " L ", "\u00A0L ");
      phrases.push_back(phraseDe(modele, {{"{numéro}", numero},
                                          {"{prevu}", socle::nombre(socle::formaterEntier(c.prevu))},
                                          {"{reste}", socle::nombre(socle::formaterEntier(c.reste))},
                                          {"{prix}", socle::nombre(socle::formaterParLitre(c.prix))}}));
    }
  }
  if (phrases.empty()) return std::nullopt;
  EncartDuSolde encart{std::nullopt, IconePastille::info, {}};
  for (socle::Phrase& p : phrases) {
    // The separating space merges into the full stop before it and into the text that opens the
    // next sentence.
    if (!encart.phrase.empty()) ajouter(encart.phrase, {texte(" ")});
    ajouter(encart.phrase, std::move(p));
  }
  // The gravest case wins: overdue credit, then any credit or amount due, then waiting cheques,
  // which keep the information icon. A notice with, say, just an advance has no tone.
  if (echu) {
    encart.ton = TonPastille::er;
    encart.icone = IconePastille::attention;
  } else if (!compte.credits.empty() || compte.du > 0) {
    encart.ton = TonPastille::al;
    encart.icone = IconePastille::horloge;
  } else if (!s.chequesAEncaisser.empty()) {
    encart.ton = TonPastille::pe;
  }
  return encart;
}

// Taken by value so that the account and the cheques can be moved into the JSON. The notes are
// read through their pointers here, so their rows must still exist at this call.
Json enJson(SituationClient s) {
  return objet({{"bons", enLignes(s.bons)},
          {"litres", s.litres},
          {"compte", enJson(std::move(s.compte))},
          {"facture", s.facture},
          {"recu", s.recu},
          {"du", s.du},
          {"enAttente", s.enAttente},
          {"chequesAEncaisser", std::move(s.chequesAEncaisser)},
          {"aFacturer", enLignes(s.aFacturer)},
          {"montantAFacturer", s.montantAFacturer}});
}

Json enJson(const TuileClient& t) {
  Json json = {{"titre", t.titre}, {"valeur", t.valeur}, {"phrase", t.phrase}};
  // A tile without a tone has no `ton` key at all, whereas the notice below writes it as null;
  // readers must handle both forms.
  if (t.ton) json["ton"] = *t.ton;
  return json;
}

Json enJson(const CommandeATraiter& c) {
  return {{"commande", c.commande}, {"reste", c.reste}, {"unSeulBon", c.unSeulBon}, {"prix", c.prix}, {"prevu", c.prevu}};
}

Json enJson(const EncartDuSolde& e) {
  return {{"ton", e.ton ? Json(cleDe(*e.ton)) : Json()}, {"icone", cleDe(e.icone)}, {"phrase", socle::enJson(e.phrase)}};
}

}  // namespace ambrelune::marketeur
