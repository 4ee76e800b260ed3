/*
 * Builds the monthly statement by grouping notes and payments per person before walking
 * `personnes`, so the order given decides the order of the result. A note counts towards litres
 * and commission once `commissionComptee` accepts it; until then it is listed and counted as still
 * to deliver. The other functions give the period: `moisDeReleve` sets `debut` and `fin`, which
 * suit the bounds of `releveDuMois`, and `phraseDuReleve` puts the same bounds in words. Days and
 * months are handled as year-first text, so comparing them as text also compares them in time.
 */
#include "marketeur/argent/releve_apporteurs.h"

#include <algorithm>
#include <map>
#include <vector>

#include "marketeur/argent/apporteurs.h"
#include "socle/lire_ligne.h"
#include "marketeur/verifications.h"
#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/mois.h"
#include "socle/ordre_francais.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view AU_JOUR = "Les bons de livraison du mois, au {jour}";
constexpr std::string_view DU_AU = "Les bons de livraison du mois, du {début} au {fin}";
constexpr std::string_view LIVRE = "bon de livraison livré";
constexpr std::string_view LIVRES = "bons de livraison livrés";
constexpr std::string_view A_LIVRER = " à livrer";

// The last day of the month of `mois` (year-month).
std::string dernierJour(std::string_view mois) {
  // The first day is read to check the month: a text that does not form a day once "-01" is added
  // throws instead of giving a wrong end.
  const auto premier = socle::lireJour(std::string(mois) + "-01");
  if (!premier) throw std::invalid_argument("un mois s'écrit aaaa-mm");
  // The year is passed with the month because February depends on it: "2028-02" ends on the 29th,
  // "2026-02" on the 28th.
  return socle::ecrireJour({premier->annee, premier->mois, socle::joursDuMois(premier->annee, premier->mois)});
}

}  // namespace

Json releveDuMois(const Json& personnes, const Json& bons, std::string_view debut, std::string_view fin,
                  const Json& paiements) {
  // The month is the first seven characters, so "2026-10-01" gives "2026-10". Payments are matched
  // on this month, not on the day they were made: one paid in November for October belongs to
  // October.
  const std::string_view mois = debut.substr(0, 7);
  // The keys are views on the texts of `bons`, and the values point to its elements, so nothing is
  // copied here and `bons` must stay unchanged while the map is in use.
  std::map<std::string_view, std::vector<const Json*>, std::less<>> bonsDe;
  for (const Json& bon : bons) {
    const std::string_view jour = texteDe(bon, "date_bon");
    // Both bounds are included. A cancelled note is dropped here, before grouping, so it appears
    // neither in the lines nor in the count still to deliver.
    if (aUneCommission(bon) && !renseigne(bon, "annule_le") && jour >= debut && jour <= fin) {
      bonsDe[texteDe(bon, "apporteur_id")].push_back(&bon);
    }
  }
  std::map<std::string_view, std::vector<const Json*>, std::less<>> paiementsDe;
  for (const Json& p : paiements) {
    if (!renseigne(p, "annule_le") && texteDe(p, "mois") == mois) paiementsDe[texteDe(p, "apporteur_id")].push_back(&p);
  }
  Json releve = {{"personnes", Json::array()}, {"bons", 0}, {"aLivrer", 0}, {"litres", 0},
                 {"montant", 0},               {"paye", 0}, {"reste", 0}};
  std::int64_t bonsComptes = 0, aLivrerTotal = 0, litresTotal = 0, montantTotal = 0, payeTotal = 0, resteTotal = 0;
  for (const Json& personne : personnes) {
    const std::string_view id = texteDe(personne, "id");
    // Asking for an unknown id gives an empty list, so a person without notes still gets an entry
    // with zeros. A note whose person is not in `personnes` stays in the map and reaches no total.
    std::vector<const Json*> siens = bonsDe[id];
    std::stable_sort(siens.begin(), siens.end(), [](const Json* a, const Json* b) {
      const std::string_view ja = texteDe(*a, "date_bon");
      const std::string_view jb = texteDe(*b, "date_bon");
      // Notes of the same day are ordered by id, so the lines do not depend on the order in which
      // the notes were read.
      return ja != jb ? ja < jb : texteDe(*a, "id") < texteDe(*b, "id");
    });
    Json lignes = Json::array();
    std::int64_t litres = 0, montant = 0, aLivrer = 0;
    for (const Json* bon : siens) {
      const bool livre = commissionComptee(*bon);
      // The commission is worked out even for a note not yet counted, since its line shows the
      // amount; only the branch below decides whether it is added. With 20 000 L and 30 000 L
      // counted and 10 000 L not, `litres` is 50 000 and `aLivrer` is 1.
      const std::int64_t commission = commissionDuBon(*bon);
      lignes.push_back({{"bon", *bon},
                        {"litres", entierDe(*bon, "quantite_litres")},
                        {"parLitre", entierDe(*bon, "apporteur_par_litre")},
                        {"montant", commission},
                        {"livre", livre}});
      if (livre) {
        litres += entierDe(*bon, "quantite_litres");
        montant += commission;
        ++bonsComptes;
      } else {
        ++aLivrer;
      }
    }
    std::vector<const Json*> payes = paiementsDe[id];
    std::stable_sort(payes.begin(), payes.end(), [](const Json* a, const Json* b) {
      return texteDe(*a, "date_paiement") < texteDe(*b, "date_paiement");
    });
    Json paiementsDuMois = Json::array();
    std::int64_t paye = 0;
    for (const Json* p : payes) {
      paiementsDuMois.push_back(*p);
      paye += entierDe(*p, "montant");
    }
    // This goes below zero when more was paid than earned, and the person's entry keeps the
    // negative value.
    const std::int64_t reste = montant - paye;
    releve["personnes"].push_back({{"apporteur", {{"id", personne.at("id")}, {"nom", socle::valeurDe(personne, "nom")}}},
                                   {"lignes", std::move(lignes)},
                                   {"litres", litres},
                                   {"montant", montant},
                                   {"aLivrer", aLivrer},
                                   {"paiements", std::move(paiementsDuMois)},
                                   {"paye", paye},
                                   {"reste", reste}});
    aLivrerTotal += aLivrer;
    litresTotal += litres;
    montantTotal += montant;
    payeTotal += paye;
    // With 300 000 earned and 500 000 paid for one person, and 400 000 earned and nothing paid for
    // another, the total is 400 000, whereas `montant` less `paye` gives 200 000. The month's
    // `reste` therefore cannot be derived from the other two totals.
    resteTotal += std::max<std::int64_t>(reste, 0);
  }
  releve["bons"] = bonsComptes;
  releve["aLivrer"] = aLivrerTotal;
  releve["litres"] = litresTotal;
  releve["montant"] = montantTotal;
  releve["paye"] = payeTotal;
  releve["reste"] = resteTotal;
  return releve;
}

Json affairesDeLaPersonne(std::string_view apporteurId, const Json& stations) {
  std::vector<const Json*> siennes;
  for (const Json& s : stations) {
    // An empty id matches nothing; without this test it would gather the stations whose own
    // `apporteur_id` reads as empty.
    if (texteDe(s, "apporteur_id") == apporteurId && !apporteurId.empty()) siennes.push_back(&s);
  }
  socle::trierEnFrancais(siennes, [](const Json* s) { return std::string(texteDe(*s, "nom")); });
  // The partition must follow the sort and be stable: it moves active stations to the front while
  // keeping the name order inside both groups.
  std::stable_partition(siennes.begin(), siennes.end(), [](const Json* s) { return estActif(*s); });
  Json affaires = Json::array();
  for (const Json* s : siennes) affaires.push_back({{"station", *s}, {"parLitre", entierDe(*s, "apporteur_par_litre")}});
  return affaires;
}

MoisDeReleve moisDeReleve(std::string_view mois, std::string_view aujourdhui) {
  const std::string debut = std::string(mois) + "-01";
  // Only equality with today's month counts, so a month still to come is treated like a finished
  // one and runs to its last day.
  const bool enCours = socle::moisDuJour(aujourdhui) == mois;
  const std::string nom = socle::nomDuMois(mois);
  return {debut, enCours ? std::string(aujourdhui) : dernierJour(mois), nom, nom + " " + std::string(mois.substr(0, 4)),
          enCours};
}

MoisDesReleves moisDesReleves(std::string_view aujourdhui) {
  // Both months go through the same function with the same day, so the first stops at today and
  // the second, being another month, at its last day.
  return {moisDeReleve(socle::moisDuJour(socle::debutDuMois(aujourdhui)), aujourdhui),
          moisDeReleve(socle::moisDuJour(socle::debutDuMoisPrecedent(aujourdhui)), aujourdhui)};
}

std::string phraseDuReleve(const MoisDeReleve& mois) {
  if (mois.enCours) return remplacer(AU_JOUR, "{jour}", socle::formaterDate(mois.fin));
  // The start is written without its year, as the end date, in the same month, already carries it.
  return remplacer(remplacer(DU_AU, "{début}", socle::formaterJourMois(mois.debut, std::nullopt)), "{fin}",
                   socle::formaterDate(mois.fin));
}

Json enJson(const MoisDeReleve& m) {
  return {{"debut", m.debut}, {"fin", m.fin}, {"nom", m.nom}, {"nomAvecAnnee", m.nomAvecAnnee}, {"enCours", m.enCours}};
}

std::string livresEtLitres(std::int64_t bons, std::int64_t litres, std::int64_t aLivrer) {
  std::string detail = socle::pluriel(bons, LIVRE, LIVRES) + ", " + socle::formaterLitres(litres);
  if (aLivrer > 0) detail += ", " + std::to_string(aLivrer) + std::string(A_LIVRER);
  return detail;
}

}  // namespace ambrelune::marketeur
