/*
 * Turns delivery-note, charge, settlement and sommier rows into the figures, labels and tables of
 * the management situations. Note rows first go through bonsChiffresDeSituation, which filters,
 * sorts and attaches `operation`; bonsComptesDe then packs them into a BonsComptes, and the sums
 * run over pointers lent from that set. The set must therefore stay alive and unresized while a
 * BonsDuCompte or a client history is in use. The overloads taking Json build such a set locally
 * and hand back values that own their texts. Month and day texts are compared as strings, which
 * works because they are written year first. The enJson functions at the end shape the results as
 * JSON.
 */
#include "marketeur/situations/situations.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "marketeur/argent/argent_du_bon.h"
#include "marketeur/clients/compte_client.h"
#include "socle/lire_ligne.h"
#include "marketeur/bons/numero_bon.h"
#include "referentiels/produits.h"
#include "socle/argent.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/instants.h"
#include "socle/mois.h"
#include "socle/ordre_francais.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"
#include "socle/objet.h"

namespace ambrelune::marketeur {

namespace {

// Used both as the title of the overall column and as the second heading of the export.
constexpr std::string_view SITUATION_GLOBALE = "Situation globale";
// Text between braces is a placeholder that the calls to remplacer repeat letter for letter, so a
// changed spelling here must be changed there too.
constexpr std::string_view MOIS_EN_COURS = "{Mois} {année}, au {jj/mm}";
constexpr std::string_view DE_A = "{premier} à {dernier}";
constexpr std::string_view DEUX_MOIS = "{a} et {b}";
constexpr std::string_view EN_MOIS = "en {mois}";
constexpr std::string_view DE_MOIS_A_MOIS = "de {premier} à {dernier}";
constexpr std::string_view AU_JOUR = "au {jj/mm}";

constexpr std::string_view RECU_LE = "Reçu le {jj/mm}";
// "{n} jour" is replaced as one piece by enJours, so the noun takes its plural along with the
// count.
constexpr std::string_view EN_RETARD = "En retard, {n} jour";
constexpr std::string_view ATTENDU_DEPUIS = "Attendu, {n} jour";
constexpr std::string_view ATTENDU = "Attendu";
constexpr std::string_view EN_ROUTE = "En route";
constexpr std::string_view PAS_ENCORE_PARTI = "Pas encore parti";

constexpr std::string_view RECEPTION = "{bateau}, {jj/mm}";
constexpr std::string_view DU = "dû";
constexpr std::string_view CHEQUE_A_ENCAISSER = "chèque à encaisser";

constexpr std::string_view BONS_DE_LIVRAISON = "Bons de livraison";
constexpr std::string_view LITRES = "Litres";
constexpr std::string_view VENTES = "Ventes (GNF)";
constexpr std::string_view ACHAT = "Achat (GNF)";
constexpr std::string_view PEREQUATION = "Péréquation (GNF)";
constexpr std::string_view RESULTAT_DES_BONS = "Résultat des bons de livraison (GNF)";
constexpr std::string_view CHARGES = "Charges (GNF)";
constexpr std::string_view RESULTAT = "Résultat (GNF)";

using Bons = std::vector<const Json*>;

// Date, then number, ascending: the order in which notes count.
bool avantDansLeCompte(const Json* a, const Json* b) {
  // Dates are compared as text: year first, so alphabetical order is also the order of days.
  const std::string_view da = texteDe(*a, "date_bon");
  const std::string_view db = texteDe(*b, "date_bon");
  if (da != db) return da < db;
  return entierDe(*a, "numero") < entierDe(*b, "numero");
}
// The same order on packed notes. A note without a number holds 0 here, so it comes before the
// notes numbered from 1 on the same day.
bool avantDansLeCompte(const BonCompte* a, const BonCompte* b) {
  const std::string_view da = BonsComptes::jour(*a);
  const std::string_view db = BonsComptes::jour(*b);
  if (da != db) return da < db;
  return a->numero < b->numero;
}

// Essence, gasoil, then any other product by id.
bool avantDansLesProduits(std::string_view a, std::string_view b) {
  // Two known products get ranks 0 and 1, and the rest share rank 2, where the id decides.
  const auto rang = [](std::string_view p) {
    return p == referentiels::ESSENCE ? 0 : p == referentiels::GASOIL ? 1 : 2;
  };
  if (rang(a) != rang(b)) return rang(a) < rang(b);
  return a < b;
}

// Largest sales first, then by name in French order.
template <class T>
bool avantParVentes(const T& a, std::string_view nomA, const T& b, std::string_view nomB) {
  // Differing sales settle the order alone; names are compared only between equal sales.
  if (a.ventes != b.ventes) return a.ventes > b.ventes;
  return socle::comparerEnFrancais(nomA, nomB) < 0;
}

// The map already gives distinct ids in alphabetical order; the sort is there to bring essence and
// gasoil to the front. As no two ids are equal, an unstable sort gives a fixed result.
std::vector<LitresDUnProduit> enOrdreDesProduits(const std::map<std::string, std::int64_t, std::less<>>& parProduit) {
  std::vector<LitresDUnProduit> litres;
  for (const auto& [produit, l] : parProduit) litres.push_back({produit, l});
  std::sort(litres.begin(), litres.end(),
            [](const auto& a, const auto& b) { return avantDansLesProduits(a.produit_id, b.produit_id); });
  return litres;
}

std::vector<LitresDUnProduit> litresDesProduits(const BonsComptes& ensemble, const BonsDuCompte& bons) {
  std::map<std::string, std::int64_t, std::less<>> parProduit;
  // Summed by the product's text, not its rank, because the final order is decided on the id
  // itself.
  for (const BonCompte* b : bons) parProduit[std::string(ensemble.texte(b->produit_id))] += b->quantite_litres;
  return enOrdreDesProduits(parProduit);
}

// Builds one column from a choice of notes and the positive sum of their charges. Title and month
// are left to the caller. No notes gives zeros, with the charges still deducted.
ColonneDeSituation colonneDe(const BonsComptes& ensemble, const BonsDuCompte& bons, std::int64_t sommeDesCharges) {
  ColonneDeSituation colonne;
  std::vector<std::int64_t> numeros;
  std::int64_t achat = 0;
  for (const BonCompte* b : bons) {
    colonne.litres += b->quantite_litres;
    colonne.ventes += b->operation.vente;
    achat += b->operation.achat;
    colonne.perequation += b->operation.perequation;
    // An unnumbered note still counts in the totals and in `bons`, but is absent from the phrase
    // of numbers.
    if (b->numerote) numeros.push_back(b->numero);
  }
  colonne.bons = static_cast<std::int64_t>(bons.size());
  colonne.numeros = phraseDesNumeros(std::move(numeros));
  colonne.litresParProduit = litresDesProduits(ensemble, bons);
  // Costs are stored negative so that the column adds up as read. With sales 1000, purchase 700,
  // equalisation 50 and charges 100: achat is -700, resultatDesBons 1000 - 700 + 50 = 350, charges
  // -100 and resultat 250, which is also 1000 - 700 + 50 - 100.
  colonne.achat = -achat;
  colonne.resultatDesBons = colonne.ventes - achat + colonne.perequation;
  colonne.charges = -sommeDesCharges;
  colonne.resultat = colonne.resultatDesBons - sommeDesCharges;
  return colonne;
}

// The month columns (when asked) and the overall column, last.
std::vector<ColonneDeSituation> colonnesDesMois(const BonsComptes& bons, const std::vector<ChargeDuMois>& charges,
                                                const std::vector<std::string>& mois, std::string_view aujourdhui,
                                                bool avecLesMois) {
  // A set makes the lookup quick and lets a month listed twice in `mois` count once in the overall
  // column.
  const std::set<std::string, std::less<>> demandes(mois.begin(), mois.end());
  std::map<std::string, BonsDuCompte, std::less<>> bonsDuMois;
  BonsDuCompte tous;
  for (const BonCompte& b : bons.bons) {
    std::string m = socle::moisDuJour(BonsComptes::jour(b));
    // Notes of other months are left out of the overall column too: it covers the months asked,
    // not the whole set.
    if (!demandes.contains(m)) continue;
    tous.push_back(&b);
    // `m` is given away here, so the month test has to come before. Without month columns the
    // sorting by month is skipped altogether.
    if (avecLesMois) bonsDuMois[std::move(m)].push_back(&b);
  }
  std::map<std::string, std::int64_t, std::less<>> chargesDuMois;
  std::int64_t toutesLesCharges = 0;
  for (const ChargeDuMois& c : charges) {
    if (!demandes.contains(c.mois)) continue;
    // Several charges may fall in one month; they add up.
    chargesDuMois[c.mois] += c.montant;
    toutesLesCharges += c.montant;
  }
  std::vector<ColonneDeSituation> colonnes;
  if (avecLesMois) {
    const std::string courant = socle::moisDuJour(aujourdhui);
    for (const std::string& m : mois) {
      // operator[] creates an empty entry for a month without notes or charges, so each month
      // asked still gets its column, filled with zeros.
      ColonneDeSituation colonne = colonneDe(bons, bonsDuMois[m], chargesDuMois[m]);
      colonne.mois = m;
      // The current month is not over, so its title also tells up to which day it runs. The month
      // and year placeholders are replaced together, as moisAvecAnnee gives both in one text.
      colonne.titre = m == courant
                          ? socle::remplacer(socle::remplacer(MOIS_EN_COURS, "{Mois} {année}", socle::moisAvecAnnee(m)),
                                             "{jj/mm}", socle::formaterJourEtMois(aujourdhui))
                          : socle::moisAvecAnnee(m);
      colonnes.push_back(std::move(colonne));
    }
  }
  // Computed again from the notes, not by adding the month columns: runs of numbers may cross from
  // one month to the next, and litres per product must be merged. It has to stay last, since
  // situationDeLaPeriode takes it with back().
  ColonneDeSituation globale = colonneDe(bons, tous, toutesLesCharges);
  globale.titre = SITUATION_GLOBALE;
  colonnes.push_back(std::move(globale));
  return colonnes;
}

// The first four characters of a year-first day.
std::string annee(std::string_view jour) { return std::string(jour.substr(0, 4)); }

// Keeps a client's totals and notes together, so that sorting the clients moves both at once.
struct ClientEtSesBons {
  VenteDUnClient vente;
  BonsDuCompte bons;
};

// The clients' groups in the order of their sales; each group's notes in the order given.
std::vector<ClientEtSesBons> groupesParClient(const BonsComptes& ensemble, const BonsDuCompte& bons) {
  // Ranks stand for clients here, which holds because a set built by BonsComptesEnCours keeps each
  // text once: same id, same rank.
  std::map<std::uint32_t, std::size_t> rangDuClient;
  std::vector<ClientEtSesBons> groupes;
  // `plusRecent` and `litresVers` run parallel to `groupes`, one entry per client at the same
  // index; the three must grow in the same branch below.
  BonsDuCompte plusRecent;
  std::vector<std::map<std::string, std::int64_t, std::less<>>> litresVers;
  for (const BonCompte* b : bons) {
    // The size before insertion is the index the new group is about to take. For a client already
    // known, try_emplace leaves the stored index as it is.
    const auto [it, nouveau] = rangDuClient.try_emplace(b->client_id, groupes.size());
    if (nouveau) {
      // The name and the destinations stay blank until all the notes are read, as both depend on
      // the whole group.
      groupes.push_back({{std::string(ensemble.texte(b->client_id)), "", "", 0, 0, 0}, {}});
      plusRecent.push_back(b);
      litresVers.emplace_back();
    }
    const std::size_t rang = it->second;
    ClientEtSesBons& groupe = groupes[rang];
    groupe.bons.push_back(b);
    groupe.vente.bons += 1;
    groupe.vente.litres += b->quantite_litres;
    groupe.vente.ventes += b->operation.vente;
    // The comparison is strict, so of two notes with the same day and number the first met is
    // kept.
    if (avantDansLeCompte(plusRecent[rang], b)) plusRecent[rang] = b;
    const std::string_view destination = ensemble.texte(b->destination_nom);
    // A note without a destination adds to the client's litres but puts no blank entry in the list
    // of places.
    if (!destination.empty()) litresVers[rang][std::string(destination)] += b->quantite_litres;
  }
  for (std::size_t i = 0; i < groupes.size(); ++i) {
    // A client may have been renamed between notes; the latest note gives the name shown. This
    // must precede the sort of the groups, which compares names and breaks the match with the
    // parallel vectors.
    groupes[i].vente.client_nom = ensemble.texte(plusRecent[i]->client_nom);
    std::vector<std::pair<std::string, std::int64_t>> destinations(litresVers[i].begin(), litresVers[i].end());
    // The place that received the most litres comes first, ties by name. With 30000 litres to A
    // and 45000 to B, `destination` becomes "B, A".
    std::stable_sort(destinations.begin(), destinations.end(), [](const auto& a, const auto& b) {
      if (a.second != b.second) return a.second > b.second;
      return socle::comparerEnFrancais(a.first, b.first) < 0;
    });
    for (const auto& [nom, litres] : destinations) {
      if (!groupes[i].vente.destination.empty()) groupes[i].vente.destination += ", ";
      groupes[i].vente.destination += nom;
    }
  }
  std::stable_sort(groupes.begin(), groupes.end(), [](const ClientEtSesBons& a, const ClientEtSesBons& b) {
    return avantParVentes(a.vente, a.vente.client_nom, b.vente, b.vente.client_nom);
  });
  return groupes;
}

// Gives the ship and the day of arrival, or whichever of the two is known; with neither, the text
// is empty.
std::string reception(const Json& sommier) {
  const std::string bateau = texteRogneDe(sommier, "bateau");
  const std::string_view arrivee = texteDe(sommier, "arrivee_le");
  if (arrivee.empty()) return bateau;
  const std::string jour = socle::formaterJourEtMois(socle::jourDe(arrivee));
  if (bateau.empty()) return jour;
  return socle::remplacer(socle::remplacer(RECEPTION, "{bateau}", bateau), "{jj/mm}", jour);
}

// With 2 days, "Attendu, {n} jour" becomes "Attendu, 2 jours".
std::string enJours(std::string_view modele, std::int64_t jours) {
  return socle::remplacer(modele, "{n} jour", socle::pluriel(jours, "jour"));
}

std::vector<std::string> moisDistincts(std::vector<std::string> mois) {
  // std::unique removes only neighbours, so the sort must come first. It also puts the months in
  // time order, on which the callers taking front() and back() rely.
  std::sort(mois.begin(), mois.end());
  mois.erase(std::unique(mois.begin(), mois.end()), mois.end());
  return mois;
}

}  // namespace

// Selects, orders and completes the notes before anything is summed. Pointers are sorted instead
// of rows, and a row is copied only once it is known to count.
Json bonsChiffresDeSituation(const Json& bons) {
  Bons comptes;
  for (const Json& b : bons) {
    if (bonCompteDansLArgent(b)) comptes.push_back(&b);
  }
  std::stable_sort(comptes.begin(), comptes.end(),
                   [](const Json* a, const Json* b) { return avantDansLeCompte(a, b); });
  Json chiffres = Json::array();
  for (const Json* b : comptes) {
    Json bon = copieAvecPlace(*b, 1);
    // The operation is worked out once and stored in the copy; bonsComptesDe reads it back from
    // this key, so a row that skipped this step brings no computed figures.
    bon["operation"] = enJson(operationDuBon(*b, entierDe(*b, "prixDAchat")));
    chiffres.push_back(std::move(bon));
  }
  return chiffres;
}

// Works on the rows themselves and needs no `operation`, since litres and product are fields of
// the note.
std::vector<LitresDUnProduit> litresParProduit(const Json& bons) {
  std::map<std::string, std::int64_t, std::less<>> parProduit;
  for (const Json& b : bons) parProduit[std::string(texteDe(b, "produit_id"))] += entierDe(b, "quantite_litres");
  return enOrdreDesProduits(parProduit);
}

// Returns the rank of a text, adding it on first sight. The lookup takes the view directly, so a
// known text costs no new string.
std::uint32_t BonsComptesEnCours::texte(std::string_view texte) {
  if (const auto it = rangs_.find(texte); it != rangs_.end()) return it->second;
  // The rank is the size before the text is appended. The map and the vector must grow together,
  // or ranks would name the wrong texts.
  const auto rang = static_cast<std::uint32_t>(bons_.textes.size());
  rangs_.emplace(texte, rang);
  bons_.textes.emplace_back(texte);
  return rang;
}

void BonsComptesEnCours::ajouter(BonCompte bon, std::string_view jour) {
  // Cuts the day to the room of the fixed array, so "2025-11-09T08:00" is kept as "2025-11-09".
  // The length is stored because the array has no terminator; an empty day has length 0 and reads
  // back as an empty view.
  jour = jour.substr(0, bon.date_bon.size());
  std::copy(jour.begin(), jour.end(), bon.date_bon.begin());
  bon.longueurDuJour = static_cast<std::uint8_t>(jour.size());
  bons_.bons.push_back(bon);
}

// Packs the rows into a set. A null `mois` keeps them all, while an empty list keeps none.
BonsComptes bonsComptesDe(const Json& bons, const std::vector<std::string>* mois) {
  BonsComptesEnCours ensemble;
  std::uint64_t rang = 0;
  for (const Json& b : bons) {
    const std::string_view jour = texteDe(b, "date_bon");
    if (mois && std::find(mois->begin(), mois->end(), socle::moisDuJour(jour)) == mois->end()) {
      // A skipped row still uses up its rank: if row 1 of rows 0, 1 and 2 is outside the months,
      // the notes kept have ranks 0 and 2. enJson of a client's group needs this to find the
      // original row.
      ++rang;
      continue;
    }
    const Json& o = socle::valeurDe(b, "operation");
    BonCompte bon;
    bon.rang = rang++;
    const auto numero = entierOuNulDe(b, "numero");
    // Recorded apart from the number, since the 0 put in place of a missing number could not be
    // told from a real 0.
    bon.numerote = numero.has_value();
    bon.numero = numero.value_or(0);
    bon.tarif_destination = entierDe(b, "tarif_destination");
    bon.perequation = entierDe(b, "perequation");
    bon.quantite_litres = entierDe(b, "quantite_litres");
    // Values are matched to members by position, so this list must follow any change in the order
    // of OperationArgent.
    bon.operation = {entierDe(o, "litres"),    entierDe(o, "vente"),       entierDe(o, "achat"),
                     entierDe(o, "due"),       entierDe(o, "transport"),   entierDe(o, "perequation"),
                     entierDe(o, "resultat"),  ouiDe(o, "bonneZone")};
    // The four texts are turned into ranks by the same builder that receives the note; ranks from
    // another set would name other texts.
    bon.client_id = ensemble.texte(texteDe(b, "client_id"));
    bon.client_nom = ensemble.texte(texteDe(b, "client_nom"));
    bon.destination_nom = ensemble.texte(texteDe(b, "destination_nom"));
    bon.produit_id = ensemble.texte(texteDe(b, "produit_id"));
    ensemble.ajouter(bon, jour);
  }
  // finir moves the set out but leaves the builder's map of ranks filled, so the builder must not
  // be used afterwards.
  return ensemble.finir();
}

BonsDuCompte tousLesBons(const BonsComptes& bons) {
  // The pointers lead into `bons.bons` and hold only as long as that vector is neither destroyed
  // nor resized.
  BonsDuCompte tous;
  tous.reserve(bons.bons.size());
  for (const BonCompte& b : bons.bons) tous.push_back(&b);
  return tous;
}

// Sorts, then walks from run to run of consecutive numbers. Duplicates are removed first, because
// a repeated number is not its neighbour plus one and would cut a run in two.
std::string phraseDesNumeros(std::vector<std::int64_t> numeros) {
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  std::vector<std::string> morceaux;
  for (std::size_t debut = 0; debut < numeros.size();) {
    std::size_t fin = debut;
    while (fin + 1 < numeros.size() && numeros[fin + 1] == numeros[fin] + 1) ++fin;
    // A difference of 2 between indexes means three numbers. For 5, 6, 8, 9, 10 the first run
    // spans indexes 0 to 1 and gives "005" and "006" apart; the second spans 2 to 4 and gives "008
    // à 010".
    if (fin - debut >= 2) {
      morceaux.push_back(socle::remplacer(socle::remplacer(DE_A, "{premier}", troisChiffres(numeros[debut])),
                                          "{dernier}", troisChiffres(numeros[fin])));
    } else {
      for (std::size_t i = debut; i <= fin; ++i) morceaux.push_back(troisChiffres(numeros[i]));
    }
    // `fin` is the last index of the run, so the next one starts just after it. This is the loop's
    // only step forward.
    debut = fin + 1;
  }
  return socle::enumeration(morceaux);
}

std::vector<ColonneDeSituation> situationDesMois(const BonsComptes& bons, const std::vector<ChargeDuMois>& charges,
                                                 const std::vector<std::string>& mois, std::string_view aujourdhui) {
  return colonnesDesMois(bons, charges, mois, aujourdhui, true);
}

std::vector<ColonneDeSituation> situationDesMois(const Json& bons, const std::vector<ChargeDuMois>& charges,
                                                 const std::vector<std::string>& mois, std::string_view aujourdhui) {
  // Filtering while packing spares the notes of other months; colonnesDesMois would drop them
  // anyway, so the figures are the same.
  return situationDesMois(bonsComptesDe(bons, &mois), charges, mois, aujourdhui);
}

// Its result is meant for the `mois` of situationDeLaPeriode, which builds its columns in the
// order given.
std::vector<std::string> moisDeLaPeriode(const socle::Periode& periode, const std::vector<std::string>& moisAvecDonnees,
                                         std::string_view aujourdhui) {
  const std::string courant = socle::moisDuJour(socle::jourDe(aujourdhui));
  switch (periode.genre) {
    // A period without a start date falls back on its key, read as a day or month text.
    case socle::GenrePeriode::mois: return {socle::moisDuJour(periode.debut.value_or(periode.cle))};
    case socle::GenrePeriode::depuis_janvier: {
      // Goes back from the current month until one ends in "-01", then reverses: in March 2025 it
      // collects 2025-03, 2025-02, 2025-01. In January the loop does not run and the list holds
      // that one month.
      std::vector<std::string> mois{courant};
      while (!mois.back().ends_with("-01")) mois.push_back(socle::moisPrecedent(mois.back()));
      std::reverse(mois.begin(), mois.end());
      return mois;
    }
    default: {
      std::vector<std::string> candidats = moisAvecDonnees;
      // The current month is offered even without data; if it has some, moisDistincts removes the
      // repeat.
      candidats.push_back(courant);
      std::vector<std::string> mois;
      for (std::string& m : moisDistincts(std::move(candidats))) {
        // A month is judged by its first day alone, so a period starting on the 15th leaves out
        // the month it starts in.
        if (socle::dansLaPeriode(m + "-01", periode)) mois.push_back(std::move(m));
      }
      return mois;
    }
  }
}

std::string anneeDeLaPeriode(const socle::Periode& periode, std::string_view aujourdhui) {
  switch (periode.genre) {
    case socle::GenrePeriode::tout:
    case socle::GenrePeriode::depuis_janvier: return annee(aujourdhui);
    // Three months may straddle two years, and the end decides: November 2024 to January 2025
    // gives 2025. Other bounded periods use their start, and a missing bound falls back on today.
    case socle::GenrePeriode::trois_mois: return annee(periode.fin.value_or(std::string(aujourdhui)));
    default: return annee(periode.debut.value_or(std::string(aujourdhui)));
  }
}

SituationDeLaPeriode situationDeLaPeriode(const Json& bons, const std::vector<ChargeDuMois>& charges,
                                          const socle::Periode& periode, const std::vector<std::string>& mois,
                                          std::string_view aujourdhui) {
  return situationDeLaPeriode(bonsComptesDe(bons, &mois), charges, periode, mois, aujourdhui);
}

SituationDeLaPeriode situationDeLaPeriode(const BonsComptes& bons, const std::vector<ChargeDuMois>& charges,
                                          const socle::Periode& periode, const std::vector<std::string>& mois,
                                          std::string_view aujourdhui) {
  // Month columns are built only for the two kinds of period that show them.
  const bool parMois = periode.genre == socle::GenrePeriode::mois || periode.genre == socle::GenrePeriode::trois_mois;
  std::vector<ColonneDeSituation> colonnes = colonnesDesMois(bons, charges, mois, aujourdhui, parMois);
  // colonnesDesMois puts the overall column last whatever the months, so back() is valid even when
  // `mois` is empty.
  ColonneDeSituation globale = std::move(colonnes.back());
  colonnes.pop_back();
  switch (periode.genre) {
    // With a single month the overall column would repeat the month's own figures, so it is
    // dropped.
    case socle::GenrePeriode::mois: return {std::move(colonnes), std::nullopt};
    case socle::GenrePeriode::trois_mois: return {std::move(colonnes), std::move(globale)};
    default: globale.titre = periode.libelle; return {{}, std::move(globale)};
  }
}

// Mixes two time frames: the money cashed is limited to the period, while the client balances are
// added as they stand, whatever the period.
ArgentDeLaPeriode argentDeLaPeriode(const Json& reglements, const Json& comptes, const socle::Periode& periode) {
  ArgentDeLaPeriode argent;
  for (const Json& r : reglements) {
    if (!socle::estEnCours(r) || !apporteDeLArgent(r)) continue;
    const std::string_view genre = texteDe(r, "genre");
    // The date that counts depends on the kind of settlement. A cheque with no `encaisse_le`
    // yields an empty day and is skipped by the next test, however old its `date_reglement`.
    const std::string_view jour = texteDe(r, genre == "cheque" ? "encaisse_le" : "date_reglement");
    if (jour.empty() || !socle::dansLaPeriode(jour, periode)) continue;
    const std::int64_t montant = entierDe(r, "montant");
    // The total is taken before the split by kind, so a settlement of a kind not listed below
    // still counts in `encaisse`, and the three parts may then add up to less.
    argent.encaisse += montant;
    if (genre == "cheque") argent.cheques += montant;
    if (genre == "virement") argent.virements += montant;
    if (genre == "especes") argent.especes += montant;
  }
  for (const Json& c : comptes) {
    argent.du += entierDe(c, "du");
    argent.enAttente += entierDe(c, "enAttente");
    argent.aFacturer += entierDe(c, "montantAFacturer");
    argent.avances += entierDe(c, "avance");
    argent.contrePleins += entierDe(c, "contrePlein");
  }
  return argent;
}

TableauDExport tableauDeLExport(const ColonneDeSituation& globale, const std::vector<ColonneDeSituation>& colonnes) {
  TableauDExport tableau;
  // The first heading is blank, as it stands above the row labels. The cells of each row below
  // must keep this order: label, overall, then the columns.
  tableau.entetes = {"", std::string(SITUATION_GLOBALE)};
  for (const ColonneDeSituation& c : colonnes) {
    // Month columns are titled again from their month, so the current one loses the "au {jj/mm}"
    // it has on screen. A column without a month keeps its title.
    tableau.entetes.push_back(c.mois ? socle::moisAvecAnnee(*c.mois) : c.titre);
  }
  // Each row is a label and a pointer to the member it shows, which lets one loop read the same
  // figure from the overall column and from the others. The order here is the order of the
  // exported rows.
  const std::pair<std::string_view, std::int64_t ColonneDeSituation::*> lignes[] = {
      {BONS_DE_LIVRAISON, &ColonneDeSituation::bons},  {LITRES, &ColonneDeSituation::litres},
      {VENTES, &ColonneDeSituation::ventes},           {ACHAT, &ColonneDeSituation::achat},
      {PEREQUATION, &ColonneDeSituation::perequation}, {RESULTAT_DES_BONS, &ColonneDeSituation::resultatDesBons},
      {CHARGES, &ColonneDeSituation::charges},         {RESULTAT, &ColonneDeSituation::resultat}};
  for (const auto& [libelle, valeur] : lignes) {
    Json ligne = {libelle, globale.*valeur};
    for (const ColonneDeSituation& c : colonnes) ligne.push_back(c.*valeur);
    tableau.lignes.push_back(std::move(ligne));
  }
  return tableau;
}

std::vector<VenteDUnClient> ventesParClient(const Json& bons) {
  const BonsComptes lus = bonsComptesDe(bons);
  // The set is local, yet nothing returned points into it: a VenteDUnClient owns its texts.
  return ventesParClient(lus, tousLesBons(lus));
}

std::vector<VenteDUnClient> ventesParClient(const BonsComptes& ensemble, const BonsDuCompte& bons) {
  std::vector<VenteDUnClient> ventes;
  for (ClientEtSesBons& g : groupesParClient(ensemble, bons)) ventes.push_back(std::move(g.vente));
  return ventes;
}

std::vector<ZoneDeVentes> ventesParDestination(const Json& bons) {
  const BonsComptes lus = bonsComptesDe(bons);
  return ventesParDestination(lus, tousLesBons(lus));
}

std::vector<ZoneDeVentes> ventesParDestination(const BonsComptes& ensemble, const BonsDuCompte& bons) {
  BonsDuCompte ordre = bons;
  // Sorted by date on a copy of the pointers because the first note met for a destination sets its
  // rate and zone; the result then does not depend on the caller's order.
  std::stable_sort(ordre.begin(), ordre.end(),
                   [](const BonCompte* a, const BonCompte* b) { return avantDansLeCompte(a, b); });
  // The keys are views into the set's texts, which stay put because the set is not modified here.
  std::map<std::string_view, std::size_t> rangDeLaDestination;
  std::vector<VenteDUneDestination> destinations;
  for (const BonCompte* b : ordre) {
    // Notes without a destination form a group under the empty name, unlike in groupesParClient,
    // so the zones' totals include them.
    const auto [it, nouvelle] =
        rangDeLaDestination.try_emplace(ensemble.texte(b->destination_nom), destinations.size());
    if (nouvelle) {
      // Rate and zone come from the destination's oldest note. A later note at another rate adds
      // its amounts but changes neither.
      destinations.push_back({std::string(it->first), b->tarif_destination, 0, 0, 0, 0, b->operation.bonneZone});
    }
    // The reference is taken after the push_back, which may move the vector's elements.
    VenteDUneDestination& d = destinations[it->second];
    d.bons += 1;
    d.litres += b->quantite_litres;
    d.ventes += b->operation.vente;
    d.perequation += b->operation.perequation;
  }
  std::stable_sort(destinations.begin(), destinations.end(),
                   [](const auto& a, const auto& b) { return avantParVentes(a, a.destination, b, b.destination); });
  std::vector<ZoneDeVentes> zones;
  // Two passes over destinations already sorted by sales: the good zone comes out first, and each
  // zone keeps the order of sales.
  for (const bool bonneZone : {true, false}) {
    ZoneDeVentes zone{bonneZone, 0, 0, 0, {}};
    for (const VenteDUneDestination& d : destinations) {
      if (d.bonneZone != bonneZone) continue;
      zone.bons += d.bons;
      zone.litres += d.litres;
      zone.perequation += d.perequation;
      zone.destinations.push_back(d);
    }
    if (!zone.destinations.empty()) zones.push_back(std::move(zone));
  }
  return zones;
}

std::string_view cleDe(EtatDuSommier etat) {
  // Without a default case, compilers can warn when a new state has no key here.
  switch (etat) {
    case EtatDuSommier::ecart_sgp: return "ecart_sgp";
    case EtatDuSommier::bas: return "bas";
    case EtatDuSommier::ouvert: return "ouvert";
  }
  return {};
}

// Texts for display; cleDe gives the keys that enJson writes.
std::string_view libelleEtatDuSommier(EtatDuSommier etat) {
  switch (etat) {
    case EtatDuSommier::ecart_sgp: return "Écart SGP";
    case EtatDuSommier::bas: return "Bas";
    case EtatDuSommier::ouvert: return "Ouvert";
  }
  return {};
}

std::vector<GroupeDeSommiersOuverts> soldeDesSommiers(const Json& sommiers,
                                                      const std::vector<std::string>& sommiersEnEcart,
                                                      const SeuilsDesProduits& seuils) {
  std::map<std::string, Bons, std::less<>> parProduit;
  for (const Json& s : sommiers) {
    // An exhausted or negative balance is left out even when the sommier is still open, so it
    // cannot lower its product's total.
    if (!renseigne(s, "ferme_le") && entierDe(s, "solde") > 0)
      parProduit[std::string(texteDe(s, "produit_id"))].push_back(&s);
  }
  std::vector<GroupeDeSommiersOuverts> groupes;
  for (auto& [produit, ouverts] : parProduit) {
    // The fullest sommier comes first; equal balances go by code.
    std::stable_sort(ouverts.begin(), ouverts.end(), [](const Json* a, const Json* b) {
      if (entierDe(*a, "solde") != entierDe(*b, "solde")) return entierDe(*a, "solde") > entierDe(*b, "solde");
      return texteDe(*a, "code") < texteDe(*b, "code");
    });
    GroupeDeSommiersOuverts groupe{produit, 0, false, {}};
    // The total must be complete before any state is chosen, since being low is judged on the
    // whole product. With a threshold of 10000 and balances of 6000 and 3000, the total of 9000 is
    // low and both lines are marked so.
    for (const Json* s : ouverts) groupe.total += entierDe(*s, "solde");
    const auto seuil = seuils.find(produit);
    // The comparison is strict: a total equal to the threshold is not low.
    groupe.basSousLeSeuil = seuil != seuils.end() && groupe.total < seuil->second;
    for (const Json* s : ouverts) {
      const bool enEcart =
          std::find(sommiersEnEcart.begin(), sommiersEnEcart.end(), texteDe(*s, "id")) != sommiersEnEcart.end();
      // A gap outranks a low product, so a sommier listed in `sommiersEnEcart` shows the gap even
      // when its product is also low.
      const EtatDuSommier etat = enEcart                 ? EtatDuSommier::ecart_sgp
                                 : groupe.basSousLeSeuil ? EtatDuSommier::bas
                                                         : EtatDuSommier::ouvert;
      groupe.sommiers.push_back({*s, etat, reception(*s)});
    }
    groupes.push_back(std::move(groupe));
  }
  // The map delivered the products by id alone; this puts essence and gasoil first.
  std::stable_sort(groupes.begin(), groupes.end(),
                   [](const auto& a, const auto& b) { return avantDansLesProduits(a.produit_id, b.produit_id); });
  return groupes;
}

// Tests the stages from last to first, because a note that has come back also carries the marks of
// the earlier stages. Testing `charge_le` first would show a returned note as still on the road.
Pastille retourDansLHistorique(const Json& bon, std::string_view aujourdhui, std::int64_t seuilDuRetour) {
  if (renseigne(bon, "retour_recu_le")) {
    return {
        socle::remplacer(RECU_LE, "{jj/mm}", socle::formaterJourEtMois(socle::jourDe(texteDe(bon, "retour_recu_le")))),
        TonPastille::ok, IconePastille::coche};
  }
  if (renseigne(bon, "livre_signe_le")) {
    // Days that cannot be counted are taken as 0.
    const std::int64_t jours =
        socle::joursEntre(socle::jourDe(texteDe(bon, "livre_signe_le")), socle::jourDe(aujourdhui)).value_or(0);
    // The threshold itself is already late: at a threshold of 5, five days give "En retard, 5
    // jours" and four give "Attendu, 4 jours".
    if (jours >= seuilDuRetour) return {enJours(EN_RETARD, jours), TonPastille::er, IconePastille::attention};
    // On the day of delivery, or if the signature is dated after today, no count is shown.
    return {jours > 0 ? enJours(ATTENDU_DEPUIS, jours) : std::string(ATTENDU), TonPastille::al, IconePastille::horloge};
  }
  if (renseigne(bon, "charge_le")) return {std::string(EN_ROUTE), TonPastille::pe, IconePastille::camion_route};
  return {std::string(PAS_ENCORE_PARTI), TonPastille::pe, IconePastille::imprimante};
}

std::vector<GroupeDeBonsDUnClient> historiqueParClient(const BonsComptes& ensemble, const BonsDuCompte& bons) {
  std::vector<GroupeDeBonsDUnClient> historique;
  for (ClientEtSesBons& g : groupesParClient(ensemble, bons)) {
    // The arguments are swapped to reverse the order, so the most recent note comes first. Only
    // the notes within a client move; the clients stay in order of sales.
    std::stable_sort(g.bons.begin(), g.bons.end(),
                     [](const BonCompte* a, const BonCompte* b) { return avantDansLeCompte(b, a); });
    historique.push_back({g.vente.client_id, g.vente.client_nom, g.vente.bons, g.vente.litres, g.vente.ventes,
                          std::move(g.bons)});
  }
  return historique;
}

// A debt hides a waiting cheque: 300 due and 500 waiting shows 300 due. With nothing due, the 500
// shows as a cheque to cash, without the signal; with neither, the label "dû" stands with 0.
ResteDuClient resteDuClient(std::int64_t du, std::int64_t enAttente) {
  if (du > 0) return {std::string(DU), du, true};
  if (enAttente > 0) return {std::string(CHEQUE_A_ENCAISSER), enAttente, false};
  return {std::string(DU), 0, false};
}

std::optional<std::string> periodeDesPaiements(const Json& paiements) {
  std::vector<std::string> mois;
  for (const Json& p : paiements) {
    const std::string_view jour = texteDe(p, "date_paiement");
    // Payments without a date are ignored; if none has one, there is no period to name.
    if (!jour.empty()) mois.push_back(socle::moisDuJour(jour));
  }
  mois = moisDistincts(std::move(mois));
  if (mois.empty()) return std::nullopt;
  if (mois.size() == 1) return socle::remplacer(EN_MOIS, "{mois}", socle::nomDuMois(mois.front()));
  // The "de" is replaced along with the month, since French may elide it, as in "d'octobre". Only
  // the first and last months are named, whatever lies between.
  return socle::remplacer(socle::remplacer(DE_MOIS_A_MOIS, "de {premier}", socle::deLeMois(mois.front())), "{dernier}",
                          socle::nomDuMois(mois.back()));
}

MoisDuCumul moisDuCumul(std::string_view mois, std::string_view aujourdhui) {
  MoisDuCumul cumul{socle::nomDuMoisCapitale(mois), std::nullopt};
  // Both sides include the year, so the same month of another year does not get the "au" part.
  if (mois == socle::moisDuJour(socle::jourDe(aujourdhui))) {
    cumul.au = socle::remplacer(AU_JOUR, "{jj/mm}", socle::formaterJourEtMois(aujourdhui));
  }
  return cumul;
}

std::string phraseDesMois(std::vector<std::string> mois) {
  mois = moisDistincts(std::move(mois));
  if (mois.empty()) return {};
  if (mois.size() == 1) return socle::nomDuMois(mois.front());
  // Two distinct months are joined by "et" even when they do not follow each other: September and
  // November give "septembre et novembre". From three on, only the ends are named.
  const std::string_view modele = mois.size() == 2 ? DEUX_MOIS : DE_A;
  const std::string_view premier = mois.size() == 2 ? "{a}" : "{premier}";
  const std::string_view dernier = mois.size() == 2 ? "{b}" : "{dernier}";
  return socle::remplacer(socle::remplacer(modele, premier, socle::nomDuMois(mois.front())), dernier,
                          socle::nomDuMois(mois.back()));
}

Json enJson(const LitresDUnProduit& litres) { return {{"produit_id", litres.produit_id}, {"litres", litres.litres}}; }

Json enJson(const ColonneDeSituation& colonne) {
  Json parProduit = Json::array();
  for (const LitresDUnProduit& l : colonne.litresParProduit) parProduit.push_back(enJson(l));
  // The overall column has no month and is written with a null, so the key is present in both
  // cases.
  return {{"mois", colonne.mois ? Json(*colonne.mois) : Json(nullptr)},
          {"titre", colonne.titre},
          {"bons", colonne.bons},
          {"numeros", colonne.numeros},
          {"litres", colonne.litres},
          {"litresParProduit", std::move(parProduit)},
          {"ventes", colonne.ventes},
          {"achat", colonne.achat},
          {"perequation", colonne.perequation},
          {"resultatDesBons", colonne.resultatDesBons},
          {"charges", colonne.charges},
          {"resultat", colonne.resultat}};
}

Json enJson(const SituationDeLaPeriode& situation) {
  Json colonnes = Json::array();
  for (const ColonneDeSituation& c : situation.colonnes) colonnes.push_back(enJson(c));
  return {{"colonnes", std::move(colonnes)},
          {"globale", situation.globale ? enJson(*situation.globale) : Json(nullptr)}};
}

Json enJson(const ArgentDeLaPeriode& argent) {
  return {{"encaisse", argent.encaisse},   {"cheques", argent.cheques}, {"virements", argent.virements},
          {"especes", argent.especes},     {"du", argent.du},           {"enAttente", argent.enAttente},
          {"aFacturer", argent.aFacturer}, {"avances", argent.avances}, {"contrePleins", argent.contrePleins}};
}

Json enJson(const TableauDExport& tableau) { return {{"entetes", tableau.entetes}, {"lignes", tableau.lignes}}; }

Json enJson(const VenteDUnClient& vente) {
  return {{"client_id", vente.client_id}, {"client_nom", vente.client_nom}, {"destination", vente.destination},
          {"bons", vente.bons},           {"litres", vente.litres},         {"ventes", vente.ventes}};
}

Json enJson(const VenteDUneDestination& vente) {
  return {{"destination", vente.destination}, {"tarif", vente.tarif},   {"bons", vente.bons},
          {"litres", vente.litres},           {"ventes", vente.ventes}, {"perequation", vente.perequation},
          {"bonneZone", vente.bonneZone}};
}

Json enJson(const ZoneDeVentes& zone) {
  Json destinations = Json::array();
  for (const VenteDUneDestination& d : zone.destinations) destinations.push_back(enJson(d));
  return {{"bonneZone", zone.bonneZone},
          {"bons", zone.bons},
          {"litres", zone.litres},
          {"perequation", zone.perequation},
          {"destinations", std::move(destinations)}};
}

Json enJson(const LigneDeSommier& ligne) {
  Json json = Json::object();
  // Only these keys leave the row; any other field it carries stays out of the result.
  for (const char* colonne : {"id", "code", "produit_id", "solde", "bateau", "arrivee_le", "ferme_le"}) {
    json[colonne] = socle::valeurDe(ligne.sommier, colonne);
  }
  json["etat"] = cleDe(ligne.etat);
  json["reception"] = ligne.reception;
  return json;
}

Json enJson(const GroupeDeSommiersOuverts& groupe) {
  Json sommiers = Json::array();
  for (const LigneDeSommier& l : groupe.sommiers) sommiers.push_back(enJson(l));
  return {{"produit_id", groupe.produit_id},
          {"total", groupe.total},
          {"basSousLeSeuil", groupe.basSousLeSeuil},
          {"sommiers", std::move(sommiers)}};
}

// Lines are found through each note's `rang`, so `bons` must be the array given to bonsComptesDe,
// in the same order. A filtered or sorted copy would show other notes.
Json enJson(const GroupeDeBonsDUnClient& groupe, const Json& bons) {
  Json lignes = Json::array();
  for (const BonCompte* b : groupe.lignes) lignes.push_back(bons.at(b->rang));
  return {{"client_id", groupe.client_id}, {"client_nom", groupe.client_nom}, {"bons", groupe.bons},
          {"litres", groupe.litres},       {"ventes", groupe.ventes},         {"lignes", std::move(lignes)}};
}

Json enJson(const ResteDuClient& reste) {
  return {{"libelle", reste.libelle}, {"montant", reste.montant}, {"signale", reste.signale}};
}

Json enJson(const MoisDuCumul& mois) { return {{"nom", mois.nom}, {"au", mois.au ? Json(*mois.au) : Json(nullptr)}}; }

ColonneDeSituation colonneDeSituationDepuisJson(const Json& json) {
  if (!json.is_object()) throw std::invalid_argument("une colonne de situation est un objet");
  // `numeros` and `litresParProduit` are not read and stay empty, as the export has no row for
  // them.
  ColonneDeSituation colonne;
  // Without a month the optional stays unset, and tableauDeLExport then uses the title as the
  // heading.
  if (renseigne(json, "mois")) colonne.mois = std::string(texteDe(json, "mois"));
  colonne.titre = texteDe(json, "titre");
  colonne.bons = entierDe(json, "bons");
  colonne.litres = entierDe(json, "litres");
  colonne.ventes = entierDe(json, "ventes");
  colonne.achat = entierDe(json, "achat");
  colonne.perequation = entierDe(json, "perequation");
  colonne.resultatDesBons = entierDe(json, "resultatDesBons");
  colonne.charges = entierDe(json, "charges");
  colonne.resultat = entierDe(json, "resultat");
  return colonne;
}

}  // namespace ambrelune::marketeur
