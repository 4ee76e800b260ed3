/*
 * Turns rows of received invoices into what a screen needs: orders, tab filters, an issuer list,
 * monthly totals and titled groups. The remainder from argentDeLaFactureRecue decides whether an
 * invoice counts as paid, here and in the totals. The list is built in steps: filter each invoice,
 * split off those late or due soon, sort both halves with ordreDeLEcheance, then group them.
 * Results hold pointers into the caller's Json, which must outlive them and stay unmodified while
 * they are used. Nothing is kept between calls.
 */
#include "marketeur/argent/registre_factures.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <tuple>

#include "marketeur/argent/factures_recues.h"
#include "socle/lire_ligne.h"
#include "marketeur/argent/regle_facture_recue.h"
#include "marketeur/verifications.h"
#include "socle/argent.h"
#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/ordre_francais.h"
#include "socle/phrases.h"
#include "socle/recherche.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view AUCUNE = "Aucune facture payée ce mois-ci";
// resumeDesFactures replaces both placeholders by their exact text, so a renamed placeholder must
// be renamed in that call too.
constexpr std::string_view UNE = "1 facture, {quoi}, le {jour}";
constexpr std::string_view FACTURE = "facture";
constexpr std::string_view POINT_MEDIAN = " · ";
constexpr std::string_view L_APOSTROPHE = "l'";

// An invoice with that remainder is in the tab.
bool resteDansLOnglet(std::int64_t reste, std::string_view onglet) {
  if (onglet == "toutes") return true;
  // A remainder below zero counts as paid, so the two tabs share no invoice and together hold them
  // all: 0 and -500 are in payees, 1 is in a_payer.
  if (onglet == "payees") return reste <= 0;
  if (onglet == "a_payer") return reste > 0;
  throw std::invalid_argument("un onglet est a_payer, payees ou toutes");
}

// What an invoice paid this month was for: the first piece of its object, or its issuer.
std::string quoi(const Json& facture) {
  const std::string_view objet = texteDe(facture, "objet");
  // Without a comma, find returns npos and substr keeps the whole object. "Frais de port, juillet"
  // gives "frais de port".
  const std::string piece = socle::unicode::enMinuscules(socle::unicode::rogner(objet.substr(0, objet.find(','))));
  // An empty object, or one that starts with a comma, leaves no piece. The issuer then stands in,
  // with its own capitals.
  if (piece.empty()) return emetteurNormal(texteDe(facture, "emetteur"));
  return socle::sElideDevant(piece) ? std::string(L_APOSTROPHE) + piece : piece;
}

std::string titre(std::string_view nom, std::size_t nombre) {
  return std::string(nom) + std::string(POINT_MEDIAN) + socle::pluriel(static_cast<std::int64_t>(nombre), FACTURE);
}

// The total adds the full amounts, not the remainders: an invoice of 100000 with 40000 already
// paid adds 100000, even in the a_payer tab.
GroupeDeFactures groupe(std::string cle, std::string titre, std::vector<const Json*> factures) {
  std::int64_t total = 0;
  for (const Json* f : factures) total += entierDe(*f, "montant");
  return {std::move(cle), std::move(titre), std::move(factures), total};
}

}  // namespace

// Each sort key is worked out once per invoice before sorting, so the comparisons never recompute
// the payments.
std::vector<const Json*> ordreDeLEcheance(std::vector<const Json*> factures) {
  // (paid, the due day of an unpaid one or the opposite order of a paid one's last payment day, number)
  struct Cle {
    bool payee;
    std::string jour;
    std::string numero;
  };
  std::vector<std::pair<Cle, const Json*>> ranges;
  for (const Json* f : factures) {
    const ArgentDeLaFactureRecue argent = argentDeLaFactureRecue(*f);
    const bool estPayee = argent.reste <= 0;
    // A paid invoice without a last payment gets an empty day. As paid days sort in descending
    // order, it comes after the other paid ones.
    const std::string jour = estPayee ? (argent.dernier ? std::string(texteDe(*argent.dernier, "date_paiement")) : "")
                                      : echeanceDe(*f).value_or("");
    ranges.push_back({{estPayee, jour, std::string(texteDe(*f, "numero"))}, f});
  }
  std::stable_sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) {
    const Cle& x = a.first;
    const Cle& y = b.first;
    if (x.payee != y.payee) return !x.payee;
    if (x.jour != y.jour) {
      if (x.payee) return x.jour > y.jour;          // most recently paid first
      // The two days differ at this point, so at most one is empty. Answering whether it is y's
      // keeps the comparison a strict order, which stable_sort requires.
      if (x.jour.empty() || y.jour.empty()) return y.jour.empty();  // an unreadable due day last
      return x.jour < y.jour;
    }
    // Numbers compare as text, so "10" comes before "9". Invoices with equal keys keep the order
    // they came in.
    return x.numero < y.numero;
  });
  std::vector<const Json*> ordre;
  for (const auto& [cle, f] : ranges) ordre.push_back(f);
  return ordre;
}

bool dansLOnglet(const Json& facture, std::string_view onglet) {
  return resteDansLOnglet(argentDeLaFactureRecue(facture).reste, onglet);
}

std::vector<std::string> emetteursDuRegistre(const std::vector<const Json*>& factures) {
  // The transparent comparator std::less<> lets find take a string_view without building a string.
  std::set<std::string, std::less<>> vus;
  for (const Json* f : factures) vus.insert(emetteurNormal(texteDe(*f, "emetteur")));
  std::vector<std::string> emetteurs;
  for (const std::string_view propose : EMETTEURS_PROPOSES) {
    if (const auto vu = vus.find(propose); vu != vus.end()) {
      emetteurs.emplace_back(propose);
      // A proposed issuer leaves the set once listed, otherwise it would come again among the
      // others. From Zed, SGP and Ami the result is SGP, Ami, Zed; SONAP is not listed because no
      // invoice has it.
      vus.erase(vu);
    }
  }
  std::vector<std::string> autres(vus.begin(), vus.end());
  socle::trierEnFrancais(autres, [](const std::string& e) -> const std::string& { return e; });
  emetteurs.insert(emetteurs.end(), autres.begin(), autres.end());
  return emetteurs;
}

ResumeDesFactures resumeDesFactures(const Json& factures, std::string_view jour, std::int64_t rappelJours) {
  // The reminder window ends rappelJours after the day: 2024-03-28 with 5 days gives 2024-04-02. A
  // day that can't be read stops here, before the substr below relies on its form.
  const auto jusquau = socle::ajouterJours(jour, rappelJours);
  if (!jusquau) throw std::invalid_argument("le jour du résumé s'écrit aaaa-mm-jj");
  ResumeDesFactures resume;
  resume.prochainement.jusquau = *jusquau;
  const std::string_view mois = jour.substr(0, 7);
  std::vector<std::pair<const Json*, std::string>> payeesCeMois;  // each invoice with its latest day this month
  for (const Json& f : factures) {
    const std::int64_t reste = argentDeLaFactureRecue(f).reste;
    if (reste > 0) {
      ++resume.aPayer.factures;
      resume.aPayer.montant += reste;
      // An unpaid invoice without a due day still counts in aPayer, but can enter neither the
      // latest due day nor the coming ones.
      if (const auto du = echeanceDe(f)) {
        if (!resume.aPayer.derniereEcheance || *resume.aPayer.derniereEcheance < *du) resume.aPayer.derniereEcheance = du;
        // There is no lower bound, so late invoices are included. For the day 2024-03-10 and a
        // window ending 2024-03-17, one due on 03-08 adds to montant and enRetard, one due on
        // 03-10 to montant only, and one due on 03-20 to neither.
        if (*du <= *jusquau) {
          ++resume.prochainement.factures;
          resume.prochainement.montant += reste;
          if (*du < jour) resume.prochainement.enRetard += reste;
        }
      }
    }
    // This runs for unpaid invoices too: a part payment made this month counts here while the rest
    // stays in aPayer.
    std::string dernierJour;
    for (const Json& p : paiementsDe(f)) {
      const std::string_view le = texteDe(p, "date_paiement");
      // Only the aaaa-mm prefix is compared, so a payment dated later in the same month than the
      // given day counts as well.
      if (!socle::estEnCours(p) || !le.starts_with(mois)) continue;
      resume.payeesCeMois.montant += entierDe(p, "montant");
      dernierJour = std::max(dernierJour, std::string(le));
    }
    if (!dernierJour.empty()) payeesCeMois.emplace_back(&f, dernierJour);
  }
  // The phrase counts invoices, not payments: two payments on one invoice still give the sentence
  // for a single one, with the later day.
  if (payeesCeMois.empty()) {
    resume.payeesCeMois.phrase = AUCUNE;
  } else if (payeesCeMois.size() == 1) {
    const auto& [facture, le] = payeesCeMois.front();
    const auto annee = socle::lireJour(jour);
    resume.payeesCeMois.phrase = remplacer(remplacer(UNE, "{quoi}", quoi(*facture)), "{jour}",
                                           socle::formaterJourMois(le, annee ? std::optional(annee->annee) : std::nullopt));
  } else {
    resume.payeesCeMois.phrase = socle::pluriel(static_cast<std::int64_t>(payeesCeMois.size()), FACTURE);
  }
  return resume;
}

// An invoice must pass the tab, the issuer and the search whatever its state; the period is
// applied last, and only to those that are neither late nor due soon.
std::vector<GroupeDeFactures> listeDesFacturesRecues(const Json& factures, const ChoixDeLaListe& choix) {
  const socle::Recherche recherche(choix.recherche);
  // The chosen issuer and each row's issuer are normalised the same way, so a choice of "sonap"
  // finds rows written SONAP.
  const std::optional<std::string> emetteur = choix.emetteur ? std::optional(emetteurNormal(*choix.emetteur)) : std::nullopt;
  std::vector<const Json*> proches;
  std::vector<const Json*> autres;
  for (const Json& f : factures) {
    const std::int64_t reste = argentDeLaFactureRecue(f).reste;
    if (!resteDansLOnglet(reste, choix.onglet)) continue;
    if (emetteur && emetteurNormal(texteDe(f, "emetteur")) != *emetteur) continue;
    if (!choix.recherche.empty()) {
      const std::string textes[] = {std::string(texteDe(f, "numero")), std::string(texteDe(f, "emetteur")),
                                    std::string(texteDe(f, "objet"))};
      if (!recherche.correspond(textes)) continue;
    }
    const EtatFactureRecue etat =
        etatFactureRecue(texteDe(f, "datee_du"), entierDe(f, "delai_jours"), reste, choix.jour, choix.rappelJours);
    if (etat == EtatFactureRecue::en_retard || etat == EtatFactureRecue::echeance_proche) {
      proches.push_back(&f);
    } else if (socle::dansLaPeriode(texteDe(f, "datee_du"), choix.periode)) {
      autres.push_back(&f);
    }
  }
  // Each half is sorted apart, then joined, so in the single list the late and approaching
  // invoices stay ahead of the rest.
  proches = ordreDeLEcheance(std::move(proches));
  autres = ordreDeLEcheance(std::move(autres));
  std::vector<GroupeDeFactures> groupes;
  if (!choix.parEmetteur) {
    // When nothing is kept, the result has no group at all, rather than one empty group. The key
    // "toutes" below names the single list in whichever tab is chosen.
    if (proches.empty() && autres.empty()) return groupes;
    proches.insert(proches.end(), autres.begin(), autres.end());
    groupes.push_back(groupe("toutes", "", std::move(proches)));
    return groupes;
  }
  if (!proches.empty()) {
    // The title is built in its own statement because it reads the size. Inside the call below,
    // the vector could be moved out first, as C++ leaves the order of arguments open.
    std::string titreDesProches = titre(TITRE_DES_ECHEANCES_PROCHES, proches.size());
    groupes.push_back(groupe("echeances_proches", std::move(titreDesProches), std::move(proches)));
  }
  // Issuers are taken from the remaining invoices only, so one whose invoices are all late or due
  // soon gets no group of its own, and no invoice appears in two groups.
  for (const std::string& nom : emetteursDuRegistre(autres)) {
    std::vector<const Json*> siennes;
    for (const Json* f : autres) {
      // Picking from the sorted list keeps the due-date order inside each issuer's group.
      if (emetteurNormal(texteDe(*f, "emetteur")) == nom) siennes.push_back(f);
    }
    std::string titreDuGroupe = titre(nom, siennes.size());
    groupes.push_back(groupe(nom, std::move(titreDuGroupe), std::move(siennes)));
  }
  return groupes;
}

std::vector<const Json*> facturesDuDossier(const Json& factures, std::string_view dossierId) {
  std::vector<const Json*> siennes;
  for (const Json& f : factures) {
    if (texteDe(f, "dossier_id") == dossierId) siennes.push_back(&f);
  }
  // Swapping a and b for the date alone makes dates descend while numbers ascend. With 7 and 3
  // dated 2024-05-02 and 1 dated 2024-04-30, the order is 3, 7, 1.
  std::stable_sort(siennes.begin(), siennes.end(), [](const Json* a, const Json* b) {
    return std::tuple(texteDe(*b, "datee_du"), texteDe(*a, "numero")) <
           std::tuple(texteDe(*a, "datee_du"), texteDe(*b, "numero"));
  });
  return siennes;
}

// A missing latest due day is written as null, so the set of keys stays the same for every
// summary.
Json enJson(const ResumeDesFactures& r) {
  return {{"prochainement",
           {{"montant", r.prochainement.montant},
            {"factures", r.prochainement.factures},
            {"enRetard", r.prochainement.enRetard},
            {"jusquau", r.prochainement.jusquau}}},
          {"aPayer",
           {{"montant", r.aPayer.montant},
            {"factures", r.aPayer.factures},
            {"derniereEcheance", r.aPayer.derniereEcheance ? Json(*r.aPayer.derniereEcheance) : Json(nullptr)}}},
          {"payeesCeMois", {{"montant", r.payeesCeMois.montant}, {"phrase", r.payeesCeMois.phrase}}}};
}

}  // namespace ambrelune::marketeur
