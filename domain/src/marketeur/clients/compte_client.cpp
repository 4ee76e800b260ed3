/*
 * Works out a client's account: which settlement, advance or shortage credit pays which invoice,
 * what is still owed and the state of each invoice. Rows not cancelled are put in date order, then
 * money is allotted in fixed steps: to the invoice a settlement names, to the invoices of its
 * order, then, once money given back has been taken off, from the leftover credits to invoices of
 * the same day or later. The steps share the running balances of invoices and credits, so their
 * order decides the result. Wordings, badges and JSON are derived from the finished account.
 */
#include "marketeur/clients/compte_client.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "marketeur/argent/factures_clients.h"
#include "socle/lire_ligne.h"
#include "socle/objet.h"
#include "socle/argent.h"
#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::remplacer;

// The words in braces are markers that etatDeLaFactureEnMots replaces; a text and its call must
// agree on them to the letter, {jour|jours} included.
constexpr std::string_view PAYEE_LE = "payée le {jour}";
constexpr std::string_view PAYEE = "payée";
constexpr std::string_view UN_CHEQUE_A_ENCAISSER = "chèque n° {numéro} à encaisser";
constexpr std::string_view DES_CHEQUES_A_ENCAISSER = "{n} chèques à encaisser";
constexpr std::string_view PAYEE_EN_PARTIE = "payée en partie, reste {montant}";
constexpr std::string_view A_CREDIT_ECHEANCE = "vendue à crédit, échéance le {jour}";
constexpr std::string_view A_CREDIT = "vendue à crédit";
constexpr std::string_view CREDIT_ECHU = "crédit échu depuis {n} {jour|jours}";
constexpr std::string_view A_PAYER = "à payer";
// Stands for a credit without a due date: compared as text, it comes after any earlier day written
// year first.
constexpr std::string_view SANS_ECHEANCE = "9999-12-31";

// Keeps the day of a date and time written year first; a shorter or empty text comes back whole.
std::string jourDe(std::string_view texte) { return std::string(texte.substr(0, 10)); }

bool estUnCheque(const Json& r) { return texteDe(r, "genre") == "cheque"; }
bool chequeNonEncaisse(const Json& r) { return estUnCheque(r) && !renseigne(r, "encaisse_le"); }

// The day a settlement's money counts as arrived: the cashing for a cashed cheque, else its day.
std::string arriveeDe(const Json& r) {
  // A cheque dated the 3rd and cashed on the 9th arrived on the 9th; until it is cashed, it counts
  // on the 3rd.
  return jourDe(estUnCheque(r) && renseigne(r, "encaisse_le") ? texteDe(r, "encaisse_le") : texteDe(r, "date_reglement"));
}

// What a settlement brings to an invoice of its own or of its order, naming the settlement.
Imputation imputationDuReglement(const Json& r) { return {"reglement", 0, arriveeDe(r), std::string(texteDe(r, "id"))}; }

bool avantParDateEtCreation(const Json* a, const Json* b) {
  // Dates are compared as text, which follows time as long as they are written year first.
  const auto da = texteDe(*a, "date_reglement"), db = texteDe(*b, "date_reglement");
  if (da != db) return da < db;
  return texteDe(*a, "cree_le") < texteDe(*b, "cree_le");
}

// By day, then rank (unnumbered last), then creation.
bool factureAvant(const Json* a, const Json* b) {
  const auto da = texteDe(*a, "datee_du"), db = texteDe(*b, "datee_du");
  if (da != db) return da < db;
  const auto na = entierOuNulDe(*a, "numero"), nb = entierOuNulDe(*b, "numero");
  // On the same date, number 4 comes before 5, and 5 before an invoice without a number.
  if (na != nb) return !nb || (na && *na < *nb);
  return texteDe(*a, "cree_le") < texteDe(*b, "cree_le");
}

enum class Nature { avance, contre_plein };

// Money not yet tied to an invoice. `reste` starts at `montant` and goes down as the money is
// given back or allotted. `origine` is the settlement's id for an advance and the note's id for a
// shortage credit, whose `reglement` is null.
struct Credit {
  Nature nature;
  std::string origine;
  std::string date;
  std::string arrivee;  // the day its money arrived (an advance's cashing)
  std::int64_t montant;
  std::int64_t reste;
  const Json* reglement;  // the settlement an advance came from
};

// An invoice while it is being paid: its day is kept aside for comparisons, and the uncashed
// cheques that paid it are held as pointers to the caller's rows.
struct FactureEnCours {
  FactureDuCompte compte;
  std::string jour;
  std::vector<const Json*> cheques;
};

// Allots money to invoices and finds the next one still to pay. `suivante_` links an invoice to
// itself until a search finds it paid, then to a later position; the extra last cell stands for
// the end. Skipping for good is right only because amounts are added to `regle` and never taken
// off. The vector is held by reference and must keep its size.
class Allocation {
 public:
  explicit Allocation(std::vector<FactureEnCours>& factures) : factures_(factures), suivante_(factures.size() + 1) {
    for (std::size_t i = 0; i < suivante_.size(); ++i) suivante_[i] = i;
  }

  // Up to the invoice's remainder; a nil allocation is not recorded. What it took.
  std::int64_t allouer(std::size_t i, std::int64_t montant, Imputation imputation, const Json* reglement) {
    FactureEnCours& f = factures_[i];
    // With 300 left to pay and 500 offered, 300 is taken and the caller keeps the other 200. The
    // amount carried by the imputation is overwritten with what was taken.
    const std::int64_t pris = std::min(montant, f.compte.montant - f.compte.regle);
    if (pris <= 0) return 0;
    imputation.montant = pris;
    f.compte.imputations.push_back(std::move(imputation));
    f.compte.regle += pris;
    // Cheques are compared by address, so the same one paying twice is listed once.
    if (reglement && chequeNonEncaisse(*reglement) &&
        std::find(f.cheques.begin(), f.cheques.end(), reglement) == f.cheques.end()) {
      f.cheques.push_back(reglement);
    }
    return pris;
  }

  // The first invoice from `i` on that still has something to pay, or the count of invoices.
  std::size_t aPayerDes(std::size_t i) {
    std::size_t j = i;
    // Steps over the paid invoices, linking each newly found one to its neighbour. With 0 and 1
    // paid and 2 still owing, a search from 0 links 0 to 1 and 1 to 2, and stops at 2.
    while (j < factures_.size() && (suivante_[j] != j || resteDe(j) == 0)) {
      if (suivante_[j] == j) suivante_[j] = j + 1;
      j = suivante_[j];
    }
    // Points the links just crossed straight at the answer, so a later search jumps over them: in
    // the same example, 0 and 1 both lead to 2.
    for (std::size_t k = i; k != j;) {
      const std::size_t apres = suivante_[k];
      suivante_[k] = j;
      k = apres;
    }
    return j;
  }

 private:
  std::int64_t resteDe(std::size_t i) const { return factures_[i].compte.montant - factures_[i].compte.regle; }

  std::vector<FactureEnCours>& factures_;
  std::vector<std::size_t> suivante_;  // skips invoices fully paid
};

// Needs `reste`, `credit` and `chequesAEncaisser` already set. A credit outranks a part payment:
// an invoice sold on credit and half paid stays `a_credit`. One whose due date is today is not yet
// overdue.
EtatFactureClient etatDe(const FactureDuCompte& f, std::string_view aujourdhui) {
  if (f.reste == 0) return f.chequesAEncaisser.empty() ? EtatFactureClient::payee : EtatFactureClient::cheque_a_encaisser;
  if (f.credit) {
    const auto echeance = texteDe(*f.credit, "echeance_le");
    return !echeance.empty() && echeance.substr(0, 10) < aujourdhui.substr(0, 10) ? EtatFactureClient::credit_echu
                                                                                 : EtatFactureClient::a_credit;
  }
  return f.regle > 0 ? EtatFactureClient::payee_en_partie : EtatFactureClient::a_payer;
}

std::optional<std::string> payeeLeDe(const FactureDuCompte& f, std::string_view jour) {
  if (f.etat != EtatFactureClient::payee) return std::nullopt;
  // The latest payment gives the day: amounts dated the 4th and the 11th give the 11th. An invoice
  // with nothing to pay has no payment and takes its own day.
  std::string dernier;
  for (const Imputation& i : f.imputations) dernier = std::max(dernier, i.date);
  return dernier.empty() ? std::string(jour) : dernier;
}

Json enJson(const Imputation& i) {
  Json json = {{"source", i.source}, {"montant", i.montant}, {"date", i.date}};
  // Left out when absent, not written as null.
  if (i.depuis) json["depuis"] = *i.depuis;
  return json;
}

Json enJson(const std::vector<CreditRestant>& credits) {
  Json liste = Json::array();
  for (const CreditRestant& c : credits) liste.push_back({{"origine", c.origine}, {"montant", c.montant}, {"reste", c.reste}});
  return liste;
}

Json enJson(std::vector<FactureDuCompte> factures) {
  Json liste = Json::array();
  for (FactureDuCompte& f : factures) liste.push_back(enJson(std::move(f)));
  return liste;
}

}  // namespace

// These keys go into the JSON and are looked up again by factureDuCompteDepuisJson, which refuses
// an account written with a key since changed.
std::string_view cleDe(EtatFactureClient etat) {
  switch (etat) {
    case EtatFactureClient::payee: return "payee";
    case EtatFactureClient::cheque_a_encaisser: return "cheque_a_encaisser";
    case EtatFactureClient::payee_en_partie: return "payee_en_partie";
    case EtatFactureClient::a_credit: return "a_credit";
    case EtatFactureClient::credit_echu: return "credit_echu";
    case EtatFactureClient::a_payer: return "a_payer";
  }
  return {};
}

std::string_view libelleEtatFactureClient(EtatFactureClient etat) {
  switch (etat) {
    case EtatFactureClient::payee: return "Payée";
    case EtatFactureClient::cheque_a_encaisser: return "Chèque à encaisser";
    case EtatFactureClient::payee_en_partie: return "Payée en partie";
    case EtatFactureClient::a_credit: return "Vendue à crédit";
    case EtatFactureClient::credit_echu: return "Crédit échu";
    case EtatFactureClient::a_payer: return "À payer";
  }
  return {};
}

// Money given back goes the other way, and a `credit` settlement brings none, so neither pays an
// invoice.
bool apporteDeLArgent(const Json& reglement) {
  return texteDe(reglement, "sens") != "rendu" && texteDe(reglement, "genre") != "credit";
}

CompteDuClient compteDuClient(const Json& factures, const Json& reglements,
                              const std::vector<CreditDeContrePlein>& contrePleins, std::string_view aujourdhui) {
  return compteDuClient(elementsDe(factures), elementsDe(reglements), contrePleins, aujourdhui);
}

CompteDuClient compteDuClient(const std::vector<const Json*>& factures, const std::vector<const Json*>& reglements,
                              const std::vector<CreditDeContrePlein>& contrePleins, std::string_view aujourdhui) {
  CompteDuClient compte;

  // Step 0: what counts, in its order.
  std::vector<const Json*> gardees, annulees;
  for (const Json* f : factures) (socle::estEnCours(*f) ? gardees : annulees).push_back(f);
  // The order by day set here is relied on twice: step 2 pays the invoices of an order from the
  // oldest, and step 5 looks them up by binary search.
  std::stable_sort(gardees.begin(), gardees.end(), factureAvant);
  std::stable_sort(annulees.begin(), annulees.end(), factureAvant);
  std::vector<const Json*> courants;
  for (const Json* r : reglements) {
    if (socle::estEnCours(*r)) courants.push_back(r);
  }
  std::stable_sort(courants.begin(), courants.end(), avantParDateEtCreation);

  std::vector<FactureEnCours> enCours;
  // Keys are views of ids in the caller's rows, values are positions in `enCours`. Cancelled
  // invoices are in neither map.
  std::map<std::string_view, std::size_t> rangDeLaFacture;
  std::map<std::string_view, std::vector<std::size_t>> facturesDeLaCommande;
  for (const Json* f : gardees) {
    FactureEnCours e;
    e.compte.facture = *f;
    const Json& bons = socle::valeurDe(*f, "bons");
    const Json sansBon = Json::array();
    e.compte.montant = montantDeLaFacture(bons.is_array() ? bons : sansBon);
    for (const Json& bon : bons.is_array() ? bons : sansBon) {
      e.compte.litres += entierDe(bon, "quantite_litres");
      if (renseigne(bon, "bon_commande_id")) {
        auto& liste = facturesDeLaCommande[texteDe(bon, "bon_commande_id")];
        // `enCours.size()` is the position this invoice is about to take. Its notes are read
        // together, so checking the last entry is enough to list it once: three notes of one order
        // in invoice 2 add a single 2.
        if (liste.empty() || liste.back() != enCours.size()) liste.push_back(enCours.size());
      }
    }
    e.jour = jourDe(texteDe(*f, "datee_du"));
    rangDeLaFacture[texteDe(*f, "id")] = enCours.size();
    enCours.push_back(std::move(e));
  }
  // Created once the list is complete, since its links are sized from it.
  Allocation allocation(enCours);
  std::vector<Credit> credits;
  // The credit is dated by the settlement's day, which decides the invoices it can pay, while its
  // arrival may be the later cashing of a cheque.
  const auto avance = [&](const Json* r, std::int64_t montant) {
    if (montant > 0) {
      credits.push_back({Nature::avance, std::string(texteDe(*r, "id")), jourDe(texteDe(*r, "date_reglement")),
                         arriveeDe(*r), montant, montant, r});
    }
  };

  // Step 1: the settlements of each invoice.
  for (const Json* r : courants) {
    if (!apporteDeLArgent(*r)) continue;
    // An uncashed cheque counts as received and pays invoices like other money; `enAttente` tells
    // how much is still waiting.
    compte.recu += entierDe(*r, "montant");
    if (chequeNonEncaisse(*r)) {
      compte.chequesAEncaisser.push_back(*r);
      compte.enAttente += entierDe(*r, "montant");
    }
    if (!renseigne(*r, "facture_id")) continue;
    const std::int64_t montant = entierDe(*r, "montant");
    const auto rang = rangDeLaFacture.find(texteDe(*r, "facture_id"));
    // When the invoice named is not among those kept, for instance because it is cancelled,
    // nothing is taken and the whole amount becomes an advance. An excess does too: 500 paid on an
    // invoice of 300 leaves 200.
    const std::int64_t pris = rang == rangDeLaFacture.end()
                                  ? 0
                                  : allocation.allouer(rang->second, montant, imputationDuReglement(*r), r);
    avance(r, montant - pris);
  }
  // Step 2: the cheque deposited with an order pays the invoices carrying its notes.
  for (const Json* r : courants) {
    // Settlements that name an invoice were dealt with in step 1 and must not be counted again,
    // even if they also name an order.
    if (!apporteDeLArgent(*r) || renseigne(*r, "facture_id") || !renseigne(*r, "bon_commande_id")) continue;
    std::int64_t reste = entierDe(*r, "montant");
    const auto liste = facturesDeLaCommande.find(texteDe(*r, "bon_commande_id"));
    if (liste != facturesDeLaCommande.end()) {
      // A cheque of 1,000 with invoices of 600 and 700 still owing pays 600, then 400, and leaves
      // no advance.
      for (const std::size_t i : liste->second) {
        if (reste <= 0) break;
        reste -= allocation.allouer(i, reste, imputationDuReglement(*r), r);
      }
    }
    avance(r, reste);
  }
  // Step 3: the shortage credits; by date, advances first on the same date.
  for (const CreditDeContrePlein& c : contrePleins) {
    if (c.montant <= 0) continue;
    compte.contrePleinRetenu += c.montant;
    credits.push_back({Nature::contre_plein, c.bonId, c.date.substr(0, 10), c.date.substr(0, 10), c.montant, c.montant,
                       nullptr});
  }
  std::stable_sort(credits.begin(), credits.end(), [](const Credit& a, const Credit& b) {
    return a.date != b.date ? a.date < b.date : a.nature == Nature::avance && b.nature == Nature::contre_plein;
  });
  // Step 4: what was given back consumes the credits.
  for (const Json* r : courants) {
    if (texteDe(*r, "sens") != "rendu") continue;
    compte.rendus.push_back(*r);
    std::int64_t montant = entierDe(*r, "montant");
    compte.rendu += montant;
    // Done before step 5, so that money given back can no longer pay an invoice. Credits of 200
    // and 300 with 350 given back leave 0 and 150; with 600 given back, both are used up and 100
    // goes to `renduEnTrop`.
    for (Credit& c : credits) {
      if (montant <= 0) break;
      const std::int64_t pris = std::min(c.reste, montant);
      c.reste -= pris;
      montant -= pris;
    }
    compte.renduEnTrop += std::max<std::int64_t>(montant, 0);
  }
  // Step 5: the remaining credits pay the invoices dated on or after them.
  for (Credit& c : credits) {
    // Finds the first invoice whose day is not before the credit's: a credit dated the 10th leaves
    // an invoice of the 9th alone and can pay one of the 10th.
    const auto debut = std::partition_point(enCours.begin(), enCours.end(),
                                            [&](const FactureEnCours& f) { return f.jour < c.date; });
    for (std::size_t i = allocation.aPayerDes(debut - enCours.begin()); c.reste > 0 && i < enCours.size();
         i = allocation.aPayerDes(i + 1)) {
      const std::string& jour = enCours[i].jour;
      // An advance pays no earlier than the invoice's day nor than the arrival of its money: for
      // an invoice of the 10th and a cheque cashed on the 12th, the payment is dated the 12th.
      Imputation imputation = c.nature == Nature::avance
                                  ? Imputation{"avance", 0, std::max(jour, c.arrivee), c.origine}
                                  : Imputation{"contre_plein", 0, jour, c.origine};
      // Passing the settlement lets an uncashed cheque used as an advance mark this invoice as
      // well.
      c.reste -= allocation.allouer(i, c.reste, std::move(imputation), c.reglement);
    }
  }

  // Each invoice, then the totals.
  std::map<std::string_view, const Json*> premierCredit;
  for (const Json* r : courants) {
    if (texteDe(*r, "genre") == "credit" && texteDe(*r, "sens") != "rendu") {
      // `courants` is in date order, so try_emplace keeps the earliest credit of each invoice.
      premierCredit.try_emplace(texteDe(*r, "facture_id"), r);
    }
  }
  for (FactureEnCours& e : enCours) {
    FactureDuCompte& f = e.compte;
    // The order of these steps counts: the state needs the remainder, the credit and the cheques,
    // and the day of payment needs the state.
    f.reste = std::max<std::int64_t>(f.montant - f.regle, 0);
    if (const auto credit = premierCredit.find(texteDe(f.facture, "id")); credit != premierCredit.end()) {
      f.credit = *credit->second;
    }
    for (const Json* cheque : e.cheques) f.chequesAEncaisser.push_back(*cheque);
    f.etat = etatDe(f, aujourdhui);
    f.payeeLe = payeeLeDe(f, e.jour);
    compte.du += f.reste;
    if (f.etat == EtatFactureClient::a_credit || f.etat == EtatFactureClient::credit_echu) {
      // A copy, since the invoice itself is moved into `compte.factures` further down.
      compte.credits.push_back(f);
      compte.enCredit += f.reste;
    }
  }
  // Money given back beyond the client's credits is owed again, so `du` can be above zero with
  // every invoice paid.
  compte.du += compte.renduEnTrop;
  for (const Credit& c : credits) {
    if (c.reste <= 0) continue;
    (c.nature == Nature::avance ? compte.avances : compte.contrePleins).push_back({c.origine, c.montant, c.reste});
    (c.nature == Nature::avance ? compte.avance : compte.contrePlein) += c.reste;
  }
  // Walked backwards to answer the latest first. The invoices are moved out, so `enCours` must not
  // be read after this.
  for (auto e = enCours.rbegin(); e != enCours.rend(); ++e) compte.factures.push_back(std::move(e->compte));
  for (auto f = annulees.rbegin(); f != annulees.rend(); ++f) compte.annulees.push_back(**f);
  return compte;
}

std::string etatDeLaFactureEnMots(const FactureDuCompte& f, std::string_view aujourdhui,
                                  const std::function<std::string(std::int64_t)>& formaterMontant) {
  switch (f.etat) {
    case EtatFactureClient::payee:
      return f.payeeLe ? remplacer(PAYEE_LE, "{jour}", socle::formaterJourEtMois(*f.payeeLe)) : std::string(PAYEE);
    case EtatFactureClient::cheque_a_encaisser:
      // A single cheque is named by its number; several are only counted.
      if (f.chequesAEncaisser.size() == 1) {
        return remplacer(UN_CHEQUE_A_ENCAISSER, "{numéro}", texteDe(f.chequesAEncaisser[0], "cheque_numero"));
      }
      return remplacer(DES_CHEQUES_A_ENCAISSER, "{n}", std::to_string(f.chequesAEncaisser.size()));
    case EtatFactureClient::payee_en_partie: return remplacer(PAYEE_EN_PARTIE, "{montant}", formaterMontant(f.reste));
    case EtatFactureClient::a_credit: {
      const auto echeance = f.credit ? texteDe(*f.credit, "echeance_le") : std::string_view();
      return echeance.empty() ? std::string(A_CREDIT) : remplacer(A_CREDIT_ECHEANCE, "{jour}", socle::formaterJourEtMois(echeance));
    }
    case EtatFactureClient::credit_echu: {
      const auto echeance = f.credit ? texteDe(*f.credit, "echeance_le") : std::string_view();
      // A missing due date, or one that gives no count of days, reads as 0. The plural starts
      // above 1: "1 jour", "3 jours".
      const std::int64_t jours = echeance.empty() ? 0 : socle::joursEntre(echeance, aujourdhui).value_or(0);
      return remplacer(remplacer(CREDIT_ECHU, "{n}", std::to_string(jours)), "{jour|jours}",
                       jours > 1 ? "jours" : "jour");
    }
    case EtatFactureClient::a_payer: return std::string(A_PAYER);
  }
  return {};
}

Pastille pastilleDeLaFacture(EtatFactureClient etat) {
  const std::string libelle(libelleEtatFactureClient(etat));
  switch (etat) {
    case EtatFactureClient::payee: return {libelle, TonPastille::ok, IconePastille::coche};
    case EtatFactureClient::cheque_a_encaisser: return {libelle, TonPastille::pe, IconePastille::reglement};
    case EtatFactureClient::credit_echu: return {libelle, TonPastille::er, IconePastille::attention};
    case EtatFactureClient::a_credit: return {libelle, TonPastille::al, IconePastille::horloge};
    case EtatFactureClient::payee_en_partie: return {libelle, TonPastille::al, IconePastille::horloge};
    case EtatFactureClient::a_payer: return {libelle, TonPastille::at, IconePastille::horloge};
  }
  // Reached only by a value outside the enumeration, whose label is then empty.
  return {libelle, TonPastille::at, IconePastille::horloge};
}

Json creditsImpayes(const CompteDuClient& compte) {
  Json liste = Json::array();
  // An invoice sold on credit and since paid in full is not in this list, as its state is no
  // longer a credit one.
  for (const FactureDuCompte& f : compte.credits) {
    const auto echeance = f.credit ? texteDe(*f.credit, "echeance_le") : std::string_view();
    liste.push_back({{"facture_id", std::string(texteDe(f.facture, "id"))},
                     {"numeroComplet", std::string(texteDe(f.facture, "numeroComplet"))},
                     {"client_nom", std::string(texteDe(f.facture, "client_nom"))},
                     {"reste", f.reste},
                     {"echeance_le", echeance.empty() ? std::string(SANS_ECHEANCE) : jourDe(echeance)}});
  }
  return liste;
}

// Taken by value so that a caller done with the invoice can move it in and spare a copy of its
// rows. A missing `credit` or `payeeLe` is written as null.
Json enJson(FactureDuCompte f) {
  Json imputations = Json::array();
  for (const Imputation& i : f.imputations) imputations.push_back(enJson(i));
  return objet({{"facture", std::move(f.facture)},
          {"montant", f.montant},
          {"litres", f.litres},
          {"imputations", std::move(imputations)},
          {"regle", f.regle},
          {"reste", f.reste},
          {"etat", cleDe(f.etat)},
          {"credit", f.credit ? std::move(*f.credit) : Json()},
          {"payeeLe", f.payeeLe ? Json(*f.payeeLe) : Json()},
          {"chequesAEncaisser", std::move(f.chequesAEncaisser)}});
}

Json enJson(CompteDuClient c) {
  return objet({{"factures", enJson(std::move(c.factures))},
          {"annulees", std::move(c.annulees)},
          {"du", c.du},
          {"chequesAEncaisser", std::move(c.chequesAEncaisser)},
          {"enAttente", c.enAttente},
          {"recu", c.recu},
          {"avances", enJson(c.avances)},
          {"avance", c.avance},
          {"contrePleins", enJson(c.contrePleins)},
          {"contrePlein", c.contrePlein},
          {"contrePleinRetenu", c.contrePleinRetenu},
          {"rendus", std::move(c.rendus)},
          {"rendu", c.rendu},
          {"renduEnTrop", c.renduEnTrop},
          {"credits", enJson(std::move(c.credits))},
          {"enCredit", c.enCredit}});
}

// Reads back what the wording and the badge need, plus the invoice row; the amount, litres, amount
// paid and imputations are not restored. An unknown state throws, while a missing credit, day of
// payment or cheque list is accepted.
FactureDuCompte factureDuCompteDepuisJson(const Json& json) {
  if (!json.is_object()) throw std::invalid_argument("une facture du compte est un objet");
  FactureDuCompte f;
  const std::string_view etat = texteDe(json, "etat");
  // Searching through cleDe keeps the keys written in one place for both directions.
  const auto connu = std::find_if(std::begin(ETATS_FACTURE_CLIENT), std::end(ETATS_FACTURE_CLIENT),
                                  [&](EtatFactureClient e) { return cleDe(e) == etat; });
  if (connu == std::end(ETATS_FACTURE_CLIENT)) throw std::invalid_argument("état de facture inconnu : " + std::string(etat));
  f.etat = *connu;
  f.facture = socle::valeurDe(json, "facture");
  f.reste = entierDe(json, "reste");
  if (renseigne(json, "payeeLe")) f.payeeLe = std::string(texteDe(json, "payeeLe"));
  if (const Json& credit = socle::valeurDe(json, "credit"); credit.is_object()) f.credit = credit;
  if (const Json& cheques = socle::valeurDe(json, "chequesAEncaisser"); cheques.is_array()) f.chequesAEncaisser = cheques;
  return f;
}

}  // namespace ambrelune::marketeur
