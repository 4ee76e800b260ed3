/*
 * Adds up, by month and over one year, what delivery notes leave on the equalisation and what was
 * settled with the State, then words the result. cumulDeLaPerequation builds the columns;
 * noteDuCumul reads them back beside the same settlements and takes the first column as the
 * current month, so the order of the months asked matters. On the writing side, a settlement is
 * put whole, then can only be patched with its cancellation, and reglePaiementPerequation holds
 * every change to that. The functions that note and cancel only return the writes, and no state is
 * kept between calls.
 */
#include "marketeur/argent/perequation.h"

#include <algorithm>
#include <map>
#include <set>

#include "socle/lire_ligne.h"
#include "marketeur/lot.h"
#include "marketeur/verifications.h"
#include "socle/changements.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/mois.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;
using socle::valeurDe;

constexpr std::string_view ANNULE = "Ce règlement est annulé : il ne se modifie plus.";
constexpr std::string_view FIGE = "Un règlement de l'État ne se modifie pas : annulez-le, avec son motif, puis notez-le de nouveau.";
constexpr std::string_view ANNULATION_INVALIDE = "La date d'annulation n'est pas valide.";
constexpr std::string_view MOTIF = "Dites pourquoi le règlement est annulé.";
constexpr std::string_view A_LA_CREATION = "Un règlement ne se crée pas annulé : il s'annule après coup.";
constexpr std::string_view SENS = "Un règlement de la péréquation est reçu de l'État, ou versé à l'État.";
constexpr std::string_view MONTANT = "Le montant payé par l'État s'écrit en francs, plus grand que zéro.";
constexpr std::string_view DOIT = "L'État vous doit";
constexpr std::string_view DEVEZ = "Vous devez à l'État";
constexpr std::string_view RIEN = "Rien à régler avec l'État";
constexpr std::string_view RIEN_REGLE = "Rien n'a encore été réglé avec l'État sur l'année.";
// noteDuCumul finds the braced parts of this sentence and the three below letter for letter: a
// marker changed here must change there too.
constexpr std::string_view REGLE_SUR = "Réglé sur l'année : {périodes}.";
constexpr std::string_view PAS_REGLE = "{Mois} n'est pas encore réglé.";
constexpr std::string_view PAS_REGLES = "{Mois, mois et mois} ne sont pas encore réglés.";
constexpr std::string_view EN_MOIS = "En {mois}, le transport vers {destinations} pèse plus que la péréquation.";

// Only the exact text `verse` turns the amount negative: 300 000 paid to the State gives -300 000,
// and any other `sens` stays positive.
std::int64_t signeDuPaiement(const PaiementDeLEtat& p) { return p.sens == "verse" ? -p.montant : p.montant; }

// Its object without a final four-digit year and the blanks around it, in lower case; or "le 15/03/2026".
std::string periodeDuPaiement(const PaiementDeLEtat& p) {
  // The view points into the settlement's own text, so `p` must outlive it. A missing or blank
  // object falls back to the day of payment.
  const std::string_view objet = p.objet ? socle::unicode::rogner(*p.objet) : std::string_view();
  if (objet.empty()) return "le " + socle::formaterDate(p.datePaiement);
  std::string_view sansAnnee = objet;
  // The length is tested first because the subtraction would wrap around on a shorter text. `Mars
  // 2026` gives `mars`, while `Acompte 26` has no four final digits and gives `acompte 26`.
  if (objet.size() >= 4) {
    const std::string_view fin = objet.substr(objet.size() - 4);
    if (std::all_of(fin.begin(), fin.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      sansAnnee = socle::unicode::rogner(objet.substr(0, objet.size() - 4));
    }
  }
  return socle::unicode::enMinuscules(sansAnnee);
}

// Every path returns an answer, so the creation checks of the caller are not reached for a change.
// A write that changes nothing is accepted, even on a cancelled settlement.
std::optional<ReponseRegle> refusDuChangement(const ArgumentsRegle& a) {
  const auto changees = socle::colonnesChangees(*a.avant, a.ecriture.donnees);
  if (renseigne(*a.avant, "annule_le")) {
    if (!changees.empty()) return refus("reglement_annule", ANNULE);
    return socle::sansAlerte;
  }
  if (changees.empty()) return socle::sansAlerte;
  for (const std::string& colonne : changees) {
    if (colonne != "annule_le" && colonne != "annule_motif") return refus("reglement_fige", FIGE, colonne);
  }
  // The changed columns are now known to be cancellation columns only; a reason written without
  // the cancellation date is refused here.
  if (std::find(changees.begin(), changees.end(), "annule_le") == changees.end()) return refus("reglement_fige", FIGE);
  if (!estUnInstant(valeurDe(a.apres, "annule_le"))) return refus("annulation_invalide", ANNULATION_INVALIDE, "annule_le");
  if (estVide(valeurDe(a.apres, "annule_motif"))) return refus("motif_manquant", MOTIF, "annule_motif");
  return socle::sansAlerte;
}

}  // namespace

CumulDeLaPerequation cumulDeLaPerequation(const std::vector<OperationDatee>& operations,
                                          const std::vector<PaiementDeLEtat>& paiements,
                                          const std::vector<std::string>& mois, std::string_view annee) {
  CumulDeLaPerequation cumul;
  // Maps a month to its column's index rather than its address, since the vector may move while it
  // grows. For a month asked twice, the first column receives the amounts.
  std::map<std::string, std::size_t, std::less<>> colonneDuMois;
  for (const std::string& m : mois) {
    colonneDuMois.emplace(m, cumul.colonnes.size());
    cumul.colonnes.push_back({m, socle::nomDuMoisCapitale(m)});
  }
  cumul.annee.annee = std::string(annee);
  std::optional<std::string_view> premierBon;
  for (const OperationDatee& o : operations) {
    // The first seven characters of the date are the month: `2026-03-15` looks up `2026-03`. A
    // note outside the months asked fills no column but can still count in the year below.
    if (const auto c = colonneDuMois.find(std::string_view(o.dateBon).substr(0, 7)); c != colonneDuMois.end()) {
      ColonneDuCumul& colonne = cumul.colonnes[c->second];
      ++colonne.bons;
      colonne.litres += o.operation.litres;
      colonne.due += o.operation.due;
      colonne.transport += o.operation.transport;
      colonne.solde += o.operation.perequation;
    }
    if (o.dateBon.starts_with(annee)) {
      cumul.annee.solde += o.operation.perequation;
      // Dates written year first compare correctly as text, so the smallest string is the earliest
      // day.
      if (!premierBon || o.dateBon < *premierBon) premierBon = o.dateBon;
    }
  }
  // This loop must follow the one over the notes, because `premierBon` has to be final before a
  // settlement is compared with it.
  for (const PaiementDeLEtat& p : paiements) {
    if (p.annule) continue;
    const std::int64_t montant = signeDuPaiement(p);
    if (const auto c = colonneDuMois.find(std::string_view(p.datePaiement).substr(0, 7)); c != colonneDuMois.end()) {
      cumul.colonnes[c->second].regle += montant;
    }
    if (!p.datePaiement.starts_with(annee)) continue;
    cumul.annee.regle += montant;
    // Adding the amount to both sides leaves the remainder untouched. With a first note on 10
    // February, notes worth 500 000 and 300 000 received on 20 January, the balance is 800 000,
    // the settled amount 300 000 and the remainder 500 000. A settlement dated the same day as the
    // first note is not added to the balance.
    if (!premierBon || p.datePaiement < *premierBon) cumul.annee.solde += montant;
  }
  for (ColonneDuCumul& colonne : cumul.colonnes) colonne.reste = colonne.solde - colonne.regle;
  cumul.annee.reste = cumul.annee.solde - cumul.annee.regle;
  return cumul;
}

// The sign moves into the phrase: -40 000 gives `Vous devez à l'État` with 40 000.
SensDuReste sensDuReste(std::int64_t reste) {
  if (reste > 0) return {std::string(DOIT), reste, "ok"};
  if (reste < 0) return {std::string(DEVEZ), -reste, "al"};
  return {std::string(RIEN), 0, std::nullopt};
}

std::string noteDuCumul(const CumulDeLaPerequation& cumul, const std::vector<PaiementDeLEtat>& paiements,
                        const std::vector<std::string>& destinationsHorsZone) {
  std::vector<const PaiementDeLEtat*> deLAnnee;
  for (const PaiementDeLEtat& p : paiements) {
    if (!p.annule && p.datePaiement.starts_with(cumul.annee.annee)) deLAnnee.push_back(&p);
  }
  // The stable sort keeps settlements of the same day in the order received, so the sentence does
  // not vary between calls.
  std::stable_sort(deLAnnee.begin(), deLAnnee.end(),
                   [](const PaiementDeLEtat* a, const PaiementDeLEtat* b) { return a->datePaiement < b->datePaiement; });
  std::vector<std::string> phrases;
  if (deLAnnee.empty()) {
    phrases.emplace_back(RIEN_REGLE);
  } else {
    std::vector<std::string> periodes;
    std::set<std::string, std::less<>> vues;
    for (const PaiementDeLEtat* p : deLAnnee) {
      std::string periode = periodeDuPaiement(*p);
      // A period settled in several payments is named once, at the place of its earliest one.
      if (vues.insert(periode).second) periodes.push_back(std::move(periode));
    }
    phrases.push_back(remplacer(REGLE_SUR, "{périodes}", socle::enumeration(periodes)));
  }
  std::vector<std::string> nonRegles;
  // Walking backwards names the oldest month first when the columns run from newest to oldest. A
  // month partly settled is not listed, since its `regle` is no longer zero. Only the first name
  // listed takes the column's capitalised form, because it opens the sentence.
  for (auto c = cumul.colonnes.rbegin(); c != cumul.colonnes.rend(); ++c) {
    if (c->solde != 0 && c->regle == 0) nonRegles.push_back(nonRegles.empty() ? c->nom : socle::nomDuMois(c->mois));
  }
  if (nonRegles.size() == 1) phrases.push_back(remplacer(PAS_REGLE, "{Mois}", nonRegles.front()));
  if (nonRegles.size() > 1) phrases.push_back(remplacer(PAS_REGLES, "{Mois, mois et mois}", socle::enumeration(nonRegles)));
  if (!cumul.colonnes.empty() && cumul.colonnes.front().solde < 0 && !destinationsHorsZone.empty()) {
    phrases.push_back(remplacer(remplacer(EN_MOIS, "{mois}", socle::nomDuMois(cumul.colonnes.front().mois)),
                                "{destinations}", socle::enumeration(destinationsHorsZone)));
  }
  std::string note;
  for (const std::string& phrase : phrases) note += (note.empty() ? "" : " ") + phrase;
  return note;
}

ReponseRegle reglePaiementPerequation(const ArgumentsRegle& a) {
  if (a.avant) {
    if (auto r = refusDuChangement(a)) return std::move(*r);
  }
  if (renseigne(a.apres, "annule_le")) return refus("annulation_a_la_creation", A_LA_CREATION, "annule_le");
  const Json& sens = valeurDe(a.apres, "sens");
  // A null `sens` passes; only a value other than the two known ones is refused.
  if (!sens.is_null() && sens != "recu" && sens != "verse") return refus("sens_invalide", SENS, "sens");
  if (!estEntierPositif(valeurDe(a.apres, "montant"))) return refus("montant_invalide", MONTANT, "montant");
  if (!estUnJourReel(valeurDe(a.apres, "date_paiement"))) {
    return refus("date_invalide", socle::DATE_ILLISIBLE, "date_paiement");
  }
  return socle::sansAlerte;
}

std::vector<socle::Ecriture> noterReglementDeLEtat(const SaisieReglementDeLEtat& saisie,
                                                   const socle::ContexteEcriture& contexte, std::string_view id) {
  return {ecriture("paiements_perequation", socle::operation::PUT, id,
                   {{"abonne_id", contexte.abonneId},
                    {"sens", saisie.sens},
                    {"date_paiement", saisie.datePaiement},
                    {"montant", saisie.montant},
                    {"objet", texteRogne(saisie.objet)},
                    {"annule_le", nullptr},
                    {"annule_motif", nullptr},
                    {"cree_le", contexte.maintenant}})};
}

std::vector<socle::Ecriture> annulerReglementDeLEtat(std::string_view id, std::string_view motif,
                                                     const socle::ContexteEcriture& contexte) {
  // Patches just the two columns that refusDuChangement lets through; touching another one would
  // have the whole change refused.
  return {ecriture("paiements_perequation", socle::operation::PATCH, id,
                   {{"annule_le", contexte.maintenant}, {"annule_motif", texteRogne(motif)}})};
}

PaiementDeLEtat paiementDeLEtatDe(const Json& ligne) {
  // The values follow the field order of PaiementDeLEtat. The cancellation date is reduced to a
  // yes or no, which is what the sums need.
  return {std::string(texteDe(ligne, "date_paiement")), entierDe(ligne, "montant"),
          renseigne(ligne, "objet") ? std::optional<std::string>(texteDe(ligne, "objet")) : std::nullopt,
          std::string(texteDe(ligne, "sens")), renseigne(ligne, "annule_le")};
}

Json enJson(const CumulDeLaPerequation& cumul) {
  Json colonnes = Json::array();
  for (const ColonneDuCumul& c : cumul.colonnes) {
    colonnes.push_back({{"mois", c.mois},   {"nom", c.nom},     {"bons", c.bons},   {"litres", c.litres},
                        {"due", c.due},     {"transport", c.transport}, {"solde", c.solde}, {"regle", c.regle},
                        {"reste", c.reste}});
  }
  return {{"colonnes", std::move(colonnes)},
          {"annee",
           {{"annee", cumul.annee.annee},
            {"solde", cumul.annee.solde},
            {"regle", cumul.annee.regle},
            {"reste", cumul.annee.reste}}}};
}

Json enJson(const SensDuReste& s) {
  return {{"phrase", s.phrase}, {"montant", s.montant}, {"ton", s.ton ? Json(*s.ton) : Json(nullptr)}};
}

}  // namespace ambrelune::marketeur
