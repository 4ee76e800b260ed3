// The management situations over the bridge. The return slip of each note in the history and the
// remainder of each client take their list and answer one value per row.
#include "marketeur/pont_marketeur.h"
#include "marketeur/situations/ecran_des_situations.h"
#include "marketeur/situations/situations.h"
#include "pont/arguments.h"
#include "pont/reponses.h"
#include "socle/periodes.h"

namespace ambrelune::pont {

namespace {

using namespace marketeur;

// Reads the charges from the list at `rang`. A month that is not text stops the whole call with
// std::invalid_argument, so no partial list comes back. The month's format is not checked here,
// only its type. An empty list gives no charges.
std::vector<ChargeDuMois> chargesDe(const Json& arguments, std::size_t rang) {
  std::vector<ChargeDuMois> charges;
  for (const Json& c : liste(arguments, rang)) {
    const Json& mois = champ(c, "mois");
    if (!mois.is_string()) throw std::invalid_argument("une charge : « mois » est un texte");
    charges.push_back({mois.get<std::string>(), entierDans(c, "montant")});
  }
  return charges;
}

socle::Periode periodeDe(const Json& arguments, std::size_t rang) {
  return socle::periodeDepuisJson(argument(arguments, rang));
}

// Works for a type T that has an `enJson` overload. Starting from Json::array() matters: a default
// Json is null, so an empty vector would otherwise reach the page as null instead of [].
template <class T>
Json listeEnJson(const std::vector<T>& elements) {
  Json liste = Json::array();
  for (const T& e : elements) liste.push_back(enJson(e));
  return liste;
}

// Keeps the order and the duplicates of the list. `attendu` must not return when a value is not an
// integer, since the next step dereferences `n`.
std::vector<std::int64_t> entiers(const Json& arguments, std::size_t rang) {
  std::vector<std::int64_t> valeurs;
  for (const Json& v : liste(arguments, rang)) {
    const auto n = entierSur(v);
    if (!n) attendu(rang, "une liste d'entiers");
    valeurs.push_back(*n);
  }
  return valeurs;
}

// Turns an object of litres by product into the map `soldeDesSommiers` takes. {"a": 500, "b":
// null} gives one entry, a → 500.
SeuilsDesProduits seuilsDe(const Json& arguments, std::size_t rang) {
  const Json& seuils = argument(arguments, rang);
  if (!seuils.is_object()) attendu(rang, "{produit: litres}");
  SeuilsDesProduits lus;
  for (const auto& [produit, litres] : seuils.items()) {
    // A null leaves the product out of the map, which differs from a threshold of 0: a zero is
    // kept as an entry.
    if (litres.is_null()) continue;
    const auto n = entierSur(litres);
    if (!n) attendu(rang, "{produit: litres}");
    lus.emplace(produit, *n);
  }
  return lus;
}

// Built by walking ETATS_DU_SOMMIER, so a state added to that list appears here under its `cleDe`
// key with no other change.
Json libellesEtatDuSommier() {
  Json libelles = Json::object();
  for (const EtatDuSommier etat : ETATS_DU_SOMMIER) libelles[std::string(cleDe(etat))] = libelleEtatDuSommier(etat);
  return libelles;
}

}  // namespace

// Each entry reads its arguments by position from 0, so moving one on either side of the bridge
// changes what the function receives. Domain values are rebuilt at each call.
Groupe exportsDesSituations() {
  return {
      {"LIBELLE_ETAT_DU_SOMMIER", [](const Json&) -> Json { return libellesEtatDuSommier(); }},
      {"bonsChiffresDeSituation", [](const Json& a) -> Json { return bonsChiffresDeSituation(liste(a, 0)); }},
      {"litresParProduit", [](const Json& a) -> Json { return listeEnJson(litresParProduit(liste(a, 0))); }},
      {"phraseDesNumeros", [](const Json& a) -> Json { return phraseDesNumeros(entiers(a, 0)); }},
      {"situationDesMois",
       [](const Json& a) -> Json {
         return listeEnJson(situationDesMois(liste(a, 0), chargesDe(a, 1), textes(a, 2), texte(a, 3)));
       }},
      {"moisDeLaPeriode",
       [](const Json& a) -> Json { return moisDeLaPeriode(periodeDe(a, 0), textes(a, 1), texte(a, 2)); }},
      {"anneeDeLaPeriode", [](const Json& a) -> Json { return anneeDeLaPeriode(periodeDe(a, 0), texte(a, 1)); }},
      {"situationDeLaPeriode",
       [](const Json& a) -> Json {
         // The period sits at 2, which pushes the months to 3 and the final text to 4, one place
         // later than in situationDesMois.
         return enJson(situationDeLaPeriode(liste(a, 0), chargesDe(a, 1), periodeDe(a, 2), textes(a, 3), texte(a, 4)));
       }},
      {"argentDeLaPeriode",
       [](const Json& a) -> Json { return enJson(argentDeLaPeriode(liste(a, 0), liste(a, 1), periodeDe(a, 2))); }},
      {"tableauDeLExport",
       [](const Json& a) -> Json {
         // Argument 0 is a single column passed apart, argument 1 the list of the others, which
         // may be empty.
         std::vector<ColonneDeSituation> colonnes;
         for (const Json& c : liste(a, 1)) colonnes.push_back(colonneDeSituationDepuisJson(c));
         return enJson(tableauDeLExport(colonneDeSituationDepuisJson(argument(a, 0)), colonnes));
       }},
      {"ventesParClient", [](const Json& a) -> Json { return listeEnJson(ventesParClient(liste(a, 0))); }},
      {"ventesParDestination", [](const Json& a) -> Json { return listeEnJson(ventesParDestination(liste(a, 0))); }},
      {"soldeDesSommiers",
       [](const Json& a) -> Json { return listeEnJson(soldeDesSommiers(liste(a, 0), textes(a, 1), seuilsDe(a, 2))); }},
      {"retourDansLHistorique",
       [](const Json& a) -> Json {
         const std::string aujourdhui = texte(a, 1);
         // The default replaces only a missing value: a threshold of 0 is kept as 0.
         const std::int64_t seuil = entierOuNul(a, 2).value_or(RETOUR_EN_RETARD_JOURS);
         return parLigne(a, 0, [&](const Json& b) { return enJson(retourDansLHistorique(b, aujourdhui, seuil)); });
       }},
      {"historiqueParClient",
       [](const Json& a) -> Json {
         const Json& bons = liste(a, 0);
         // The groups are computed from `lus` but written with the raw rows, so `bons` must be the
         // very list `lus` was read from.
         const BonsComptes lus = bonsComptesDe(bons);
         Json groupes = Json::array();
         for (const GroupeDeBonsDUnClient& g : historiqueParClient(lus, tousLesBons(lus)))
           groupes.push_back(enJson(g, bons));
         return groupes;
       }},
      {"resteDuClient",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& c) {
           return enJson(resteDuClient(entierDans(c, "du"), entierDans(c, "enAttente")));
         });
       }},
      {"periodeDesPaiements", [](const Json& a) -> Json { return ouNul(periodeDesPaiements(liste(a, 0))); }},
      {"moisDuCumul",
       [](const Json& a) -> Json {
         const std::string aujourdhui = texte(a, 1);
         Json mois = Json::array();
         // One answer per month received, in the same order, repeated months included.
         for (const std::string& m : textes(a, 0)) mois.push_back(enJson(moisDuCumul(m, aujourdhui)));
         return mois;
       }},
      {"phraseDesMois", [](const Json& a) -> Json { return phraseDesMois(textes(a, 0)); }},
      {"donneesDesSituations",
       [](const Json& a) -> Json {
         // The price structures, then the clients' rows as reglementsVus takes them; the orders are not read.
         static const Json aucune = Json::array();
         // The fields are filled by position. `aucune` fills the places of the lists that are not
         // read, and argument 7 is skipped, so the ranks after it do not follow the fields one for
         // one.
         const LignesDesClients lignes{liste(a, 1), aucune,      liste(a, 2), liste(a, 3), liste(a, 4),  liste(a, 5),
                                       liste(a, 6), aucune,      aucune,      listeOuCelle(a, 8, 2), liste(a, 9), liste(a, 10)};
         return donneesDesSituations(liste(a, 0), lignes, texte(a, 11));
       }},
      {"ecranDesSituations",
       [](const Json& a) -> Json {
         const Json& reglages = liste(a, 5);
         const Json& choix = argument(a, 8);
         if (!choix.is_object()) attendu(8, "{periode, page}");
         // Both fields are given, so the default page of 1 in ChoixDesSituations never applies
         // here: the page has to come with the choice.
         const ChoixDesSituations lu{socle::periodeDepuisJson(champ(choix, "periode")), entierDans(choix, "page")};
         // Argument 0 is the answer of donneesDesSituations and argument 1 the notes it was
         // computed over: each `rang` in the first points to a row of the second, so both must
         // come from the same state of the rows. The settings arrive as a list of which the first
         // row is used, or null when it is empty; that value is a temporary that lives until the
         // call ends. The sources share one type, so two swapped lists would still compile.
         return ecranDesSituations({argument(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4),
                                    reglages.empty() ? Json(nullptr) : reglages.front(), liste(a, 6), liste(a, 7)},
                                   lu, texte(a, 9), entier(a, 10));
       }},
  };
}

}  // namespace ambrelune::pont
