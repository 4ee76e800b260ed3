/*
 * Works out how an order is served by several notes, each drawing on one sommier. Notes that
 * aren't cancelled are put in note order first, and the announcement, the layout and the
 * per-sommier history build on that list. For a note in preparation, the litres are checked, then
 * projected onto the order and its sommier, and whatever remains is planned over the other
 * sommiers. The results are plain values with JSON forms; the projection and its follow-up can
 * also be read back from JSON. No state is kept between calls.
 */
#include "marketeur/commandes/service_en_plusieurs_bons.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "marketeur/commandes/commandes.h"
#include "socle/lire_ligne.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/bons/regles_des_bons.h"
#include "socle/argent.h"
#include "socle/formats.h"
#include "socle/instants.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

std::int64_t soldeDe(const Json& sommier) { return entierDe(sommier, "solde"); }

// A note counts as issued as long as it isn't cancelled, whether or not it has been printed.
bool estEmis(const Json& bon) { return !renseigne(bon, "annule_le"); }

// Typed text and a JSON number go through different readers; nullopt means neither gave an
// integer, which `litresDuBon` refuses in the same way as zero.
std::optional<std::int64_t> litresSaisis(const Json& saisie) {
  if (saisie.is_string()) return socle::entierDepuisTexte(saisie.get_ref<const std::string&>());
  return socle::entierSur(saisie);
}

// The candidates taken by balance, the largest first (their order kept at equal balance), until they
// cover `litres`.
Json lesPlusGrandsJusqua(const Json& candidats, std::int64_t litres) {
  // Sorting pointers avoids moving whole rows; they point into `candidats`, which outlives them.
  std::vector<const Json*> parSolde;
  for (const Json& sommier : candidats) parSolde.push_back(&sommier);
  std::stable_sort(parSolde.begin(), parSolde.end(),
                   [](const Json* a, const Json* b) { return soldeDe(*a) > soldeDe(*b); });
  Json exemples = Json::array();
  std::int64_t couverts = 0;
  for (const Json* sommier : parSolde) {
    // Tested before taking the next sommier, so the one that crosses the target is included. For
    // 8,000 litres with balances of 4,000, 5,000 and 2,000, it takes 5,000 then 4,000 and stops at
    // 9,000. If the balances fall short, all the candidates are returned.
    if (couverts >= litres) break;
    exemples.push_back(*sommier);
    couverts += soldeDe(*sommier);
  }
  return exemples;
}

// Chooses among three outcomes for what is left: one sommier is enough, several are needed, or
// even together they fall short. Nothing left gives nullopt. The caller passes sommiers from which
// the current one has been removed.
std::optional<Ensuite> ensuiteDe(std::int64_t rang, std::int64_t resteApres, const Json& autres,
                                 std::string_view produitId) {
  if (resteApres <= 0) return std::nullopt;
  const PlanDeService plan = planDeService(resteApres, autres, produitId);
  Ensuite ensuite{Ensuite::Genre::un_bon, rang, resteApres, nullptr, 0, Json::array(), 0, 0};
  // A plan that says one note suffices but cites no sommier goes on to the branches below, since
  // `garderait` can't be worked out without an example.
  if (plan.unSeulBonSuffit && !plan.exemple.is_null()) {
    ensuite.exemple = plan.exemple;
    ensuite.garderait = soldeDe(plan.exemple) - resteApres;
  } else if (plan.totalDisponible >= resteApres) {
    ensuite.genre = Ensuite::Genre::plusieurs_bons;
    ensuite.exemples = lesPlusGrandsJusqua(plan.sommiers, resteApres);
  } else {
    ensuite.genre = Ensuite::Genre::pas_assez;
    ensuite.disponible = plan.totalDisponible;
    // With 8,000 litres left and 6,000 available in all, 2,000 are missing.
    ensuite.manque = resteApres - plan.totalDisponible;
  }
  return ensuite;
}

// `ensuiteDepuisJson` compares against these same keys, so a renamed key must be changed in both
// places.
std::string_view cleDe(Ensuite::Genre genre) {
  switch (genre) {
    case Ensuite::Genre::un_bon: return "un_bon";
    case Ensuite::Genre::plusieurs_bons: return "plusieurs_bons";
    case Ensuite::Genre::pas_assez: return "pas_assez";
  }
  return {};
}

bool drapeauDe(const Json& json, const char* nom) {
  const Json& valeur = socle::valeurDe(json, nom);
  // A null is refused too: the flag has to be stated, it doesn't default to false.
  if (!valeur.is_boolean()) throw std::invalid_argument(std::string("« ") + nom + " » : booléen attendu");
  return valeur.get<bool>();
}

}  // namespace

// Filters first, then sorts with a stable sort, so notes that compare equal keep the order they
// came in. `bonAnnonce` takes the last element and `sommiersApresLaCommande` adds up litres along
// the list, so both depend on this order.
Json bonsEmis(const Json& bons) {
  std::vector<const Json*> emis;
  for (const Json& bon : bons) {
    if (estEmis(bon)) emis.push_back(&bon);
  }
  std::stable_sort(emis.begin(), emis.end(), [](const Json* a, const Json* b) { return parNumeroDeBon(*a, *b) < 0; });
  Json liste = Json::array();
  for (const Json* bon : emis) liste.push_back(*bon);
  return liste;
}

std::string_view cleDe(GabaritCommande gabarit) {
  switch (gabarit) {
    case GabaritCommande::demande: return "demande";
    case GabaritCommande::premier_bon: return "premier_bon";
    case GabaritCommande::bon_suivant: return "bon_suivant";
    case GabaritCommande::servie_en_plusieurs_bons: return "servie_en_plusieurs_bons";
  }
  return {};
}

// A cancelled order is settled before any counting. Then a finished order is judged by its number
// of notes, a started one asks for its next note, and only an untouched one needs the plan. An
// order closed or served with a single note therefore keeps the simple layout.
GabaritCommande gabaritDeLaCommande(const Json& commande, const Json& bons, const Json& sommiers) {
  if (renseigne(commande, "annule_le")) return GabaritCommande::demande;
  const std::size_t emis = bonsEmis(bons).size();
  const std::int64_t reste = resteALivrer(commande, bons);
  if (reste <= 0) return emis >= 2 ? GabaritCommande::servie_en_plusieurs_bons : GabaritCommande::demande;
  if (emis > 0) return GabaritCommande::bon_suivant;
  const PlanDeService plan = planDeService(reste, sommiers, texteDe(commande, "produit_id"));
  // No usable sommier also gives the simple layout, as there would be nothing to choose from.
  return plan.unSeulBonSuffit || plan.sommiers.empty() ? GabaritCommande::demande : GabaritCommande::premier_bon;
}

Json sommiersAuChoix(const Json& sommiers, std::string_view produitId, std::string_view commandeId, const Json& bons) {
  // The transparent comparator lets the ids be looked up as views, without building a string for
  // each sommier.
  std::set<std::string, std::less<>> puisesParLaCommande;
  for (const Json& bon : bons) {
    if (estEmis(bon) && texteDe(bon, "bon_commande_id") == commandeId && renseigne(bon, "sommier_id")) {
      puisesParLaCommande.emplace(texteDe(bon, "sommier_id"));
    }
  }
  Json offerts = Json::array();
  for (const Json& sommier : sommiers) {
    if (texteDe(sommier, "produit_id") != produitId) continue;
    const bool ouvertAvecSolde = !renseigne(sommier, "ferme_le") && soldeDe(sommier) > 0;
    // Closing isn't tested here, so a sommier emptied by this order stays visible even once
    // closed. One emptied by other orders alone is left out.
    const bool epuiseParLaCommande = soldeDe(sommier) <= 0 && puisesParLaCommande.contains(texteDe(sommier, "id"));
    if (ouvertAvecSolde || epuiseParLaCommande) offerts.push_back(sommier);
  }
  return offerts;
}

// Checks the litres against zero, the order's remainder and the sommier's balance, in that order.
// With 8,000 left and a balance of 5,000, 9,000 is refused for the order and 7,000 for the
// sommier; 5,000 is accepted.
socle::Resultat<std::int64_t> litresDuBon(const Json& saisie, const Json& sommier, std::int64_t reste) {
  const auto litres = litresSaisis(saisie);
  const socle::Plus surLesLitres{std::nullopt, "quantite_litres"};
  if (!litres || *litres <= 0)
    return socle::refuse("quantite_invalide", std::string(QUANTITE_DU_BON_INVALIDE), surLesLitres);
  if (*litres > reste) {
    return socle::refuse("depasse_la_commande",
                         socle::remplacer(DEPASSE_LA_COMMANDE, "{reste}", socle::formaterLitres(reste)), surLesLitres);
  }
  const std::int64_t solde = soldeDe(sommier);
  if (*litres > solde) {
    // The balance can be negative; the message then shows 0 litres, while the comparison above
    // uses the real figure.
    const std::string message = socle::remplacer(socle::remplacer(DEPASSE_LE_SOLDE, "{code}", texteDe(sommier, "code")),
                                                 "{solde}", socle::formaterLitres(std::max<std::int64_t>(0, solde)));
    return socle::refuse("depasse_le_solde", message, {std::string(REDUIRE_LE_BON), "quantite_litres"});
  }
  return socle::accepte(*litres);
}

// Computes without checking: `litresDuBon` does the refusing. With 10,000 left and a note of 6,000
// on a balance of 6,000, the sommier keeps 0, `toutLeSolde` is true, `toutLeReste` is false, and
// the 4,000 left are planned for the next rank.
ProjetDeBon projeterLeBon(std::int64_t reste, std::int64_t rang, const Json& sommier, std::int64_t litres,
                          const Json& sommiers, std::string_view produitId) {
  const std::int64_t solde = soldeDe(sommier);
  const std::int64_t resteApres = std::max<std::int64_t>(0, reste - litres);
  Json autres = Json::array();
  for (const Json& s : sommiers) {
    // The current sommier is left out of the follow-up even if it keeps some litres.
    if (texteDe(s, "id") != texteDe(sommier, "id")) autres.push_back(s);
  }
  return {rang,
          sommier,
          litres,
          solde - litres,
          litres >= solde,
          litres >= reste,
          resteApres,
          ensuiteDe(rang + 1, resteApres, autres, produitId)};
}

std::optional<BonAnnonce> bonAnnonce(const Json& bons, std::string_view aujourdhui) {
  const Json emis = bonsEmis(bons);
  if (emis.empty()) return std::nullopt;
  const Json& dernier = emis.back();
  // Only the last note is considered: if it wasn't printed that day, an earlier one that was isn't
  // announced in its place.
  if (!renseigne(dernier, "imprime_le") || socle::jourDeLInstant(texteDe(dernier, "imprime_le")) != aujourdhui) {
    return std::nullopt;
  }
  return BonAnnonce{dernier, static_cast<std::int64_t>(emis.size())};
}

// Walks all the issued notes in order, keeping a running total per sommier. For a sommier of
// 20,000 with an earlier 5,000 from another order, then 3,000 and 2,000 from this one, the line
// says 15,000 before and 5,000 taken. Lines come out in the order this order first drew on each
// sommier.
std::vector<SommierApresLaCommande> sommiersApresLaCommande(std::string_view commandeId, const Json& sommiers,
                                                            const Json& bons) {
  std::map<std::string, const Json*, std::less<>> parId;
  for (const Json& sommier : sommiers) parId.emplace(texteDe(sommier, "id"), &sommier);
  std::map<std::string, std::int64_t, std::less<>> dejaPris;
  // Holds positions in `lignes` rather than pointers, because the vector may move its elements as
  // it grows.
  std::map<std::string, std::size_t, std::less<>> ligneDe;
  std::vector<SommierApresLaCommande> lignes;
  for (const Json& bon : bonsEmis(bons)) {
    const std::string_view sommierId = texteDe(bon, "sommier_id");
    const auto sommier = parId.find(sommierId);
    // Notes without a sommier, or whose sommier isn't in the list given, count for nothing here.
    if (sommierId.empty() || sommier == parId.end()) continue;
    const std::int64_t litres = entierDe(bon, "quantite_litres");
    if (texteDe(bon, "bon_commande_id") == commandeId) {
      auto ligne = ligneDe.find(sommierId);
      if (ligne == ligneDe.end()) {
        const Json& s = *sommier->second;
        ligne = ligneDe.emplace(std::string(sommierId), lignes.size()).first;
        // The starting balance is fixed at this order's first note, while `reste` is the current
        // balance and so also reflects later notes of other orders.
        lignes.push_back(
            {s, entierDe(s, "quantite_litres") - dejaPris[std::string(sommierId)], Json::array(), 0, soldeDe(s)});
      }
      lignes[ligne->second].bons.push_back(texteDe(bon, "numeroComplet"));
      lignes[ligne->second].pris += litres;
    }
    // Added after the line is opened, so a note is not deducted from its own starting balance;
    // notes of other orders are added too.
    dejaPris[std::string(sommierId)] += litres;
  }
  return lignes;
}

Json sommierQuiSuffit(std::int64_t reste, const Json& sommiers, std::string_view produitId, const EnEcart& enEcart) {
  const PlanDeService plan = planDeService(reste, sommiers, produitId, enEcart);
  // The plan's verdict isn't taken alone: the cited sommier must itself cover the whole remainder,
  // otherwise null is returned.
  if (plan.unSeulBonSuffit && !plan.exemple.is_null() && couvre(plan.exemple, reste)) return plan.exemple;
  return nullptr;
}

Json enJson(const Ensuite& e) {
  Json json = {{"genre", cleDe(e.genre)}, {"rang", e.rang}, {"litres", e.litres}};
  // Writes just the members that belong to the kind, so a reader must look at `genre` before
  // anything else.
  switch (e.genre) {
    case Ensuite::Genre::un_bon:
      json["exemple"] = e.exemple;
      json["garderait"] = e.garderait;
      break;
    case Ensuite::Genre::plusieurs_bons: json["exemples"] = e.exemples; break;
    case Ensuite::Genre::pas_assez:
      json["disponible"] = e.disponible;
      json["manque"] = e.manque;
      break;
  }
  return json;
}

Json enJson(const ProjetDeBon& p) {
  return {{"rang", p.rang},
          {"sommier", p.sommier},
          {"litres", p.litres},
          {"gardera", p.gardera},
          {"toutLeSolde", p.toutLeSolde},
          {"toutLeReste", p.toutLeReste},
          {"resteApres", p.resteApres},
          {"ensuite", p.ensuite ? enJson(*p.ensuite) : Json(nullptr)}};
}

Json enJson(const SommierApresLaCommande& l) {
  return {{"sommier", l.sommier}, {"avant", l.avant}, {"bons", l.bons}, {"pris", l.pris}, {"reste", l.reste}};
}

// Reverses `enJson`: the kind decides which members are read, and the others keep neutral values.
// An unknown kind throws rather than passing for one of the three.
Ensuite ensuiteDepuisJson(const Json& json) {
  if (!json.is_object()) throw std::invalid_argument("« ensuite » est un objet");
  const std::string_view genre = texteDe(json, "genre");
  Ensuite e{Ensuite::Genre::un_bon, entierDe(json, "rang"), entierDe(json, "litres"), nullptr, 0, Json::array(), 0, 0};
  if (genre == "un_bon") {
    e.exemple = socle::valeurDe(json, "exemple");
    e.garderait = entierDe(json, "garderait");
  } else if (genre == "plusieurs_bons") {
    e.genre = Ensuite::Genre::plusieurs_bons;
    e.exemples = socle::valeurDe(json, "exemples");
    if (!e.exemples.is_array()) throw std::invalid_argument("« exemples » est une liste");
  } else if (genre == "pas_assez") {
    e.genre = Ensuite::Genre::pas_assez;
    e.disponible = entierDe(json, "disponible");
    e.manque = entierDe(json, "manque");
  } else {
    throw std::invalid_argument("genre d'ensuite inconnu : " + std::string(genre));
  }
  return e;
}

ProjetDeBon projetDeBonDepuisJson(const Json& json) {
  if (!json.is_object()) throw std::invalid_argument("un projet de bon est un objet");
  const Json& ensuite = socle::valeurDe(json, "ensuite");
  // Filled by position, so these reads must follow the order of the members of `ProjetDeBon`. A
  // null `ensuite` means nothing is left to serve and becomes nullopt.
  return {entierDe(json, "rang"),
          socle::valeurDe(json, "sommier"),
          entierDe(json, "litres"),
          entierDe(json, "gardera"),
          drapeauDe(json, "toutLeSolde"),
          drapeauDe(json, "toutLeReste"),
          entierDe(json, "resteApres"),
          ensuite.is_null() ? std::nullopt : std::optional<Ensuite>(ensuiteDepuisJson(ensuite))};
}

}  // namespace ambrelune::marketeur
