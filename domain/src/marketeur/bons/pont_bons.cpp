// The delivery notes over the bridge: their numbers, steps and states, their figures, the note sheet,
// issuing a note, what the company knows of a carrier, the trip of its own transport and the choice of the
// sommier a note draws on.
#include <stdexcept>

#include "marketeur/bons/arrivee_a_la_station.h"
#include "marketeur/bons/bon_a_imprimer.h"
#include "marketeur/bons/bons_vus.h"
#include "marketeur/bons/chiffres_du_bon.h"
#include "marketeur/bons/choix_du_sommier.h"
#include "marketeur/bons/colonnes_du_bon.h"
#include "marketeur/bons/emission_du_bon.h"
#include "marketeur/bons/etapes_bon.h"
#include "marketeur/bons/etat_bon.h"
#include "marketeur/bons/fiche_du_bon.h"
#include "marketeur/bons/noms_avec_article.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/bons/suggestions_du_transporteur.h"
#include "marketeur/bons/voyage_ne.h"
#include "marketeur/clients/compte_client.h"
#include "marketeur/pont_commun.h"
#include "marketeur/pont_marketeur.h"
#include "pont/arguments.h"
#include "pont/reponses.h"
#include "socle/lire_ligne.h"
#include "socle/objet.h"
#include "socle/resultat.h"

namespace ambrelune::pont {

namespace {

using namespace marketeur;

// A null pointer is a valid answer here, the absence of a step, and reaches the caller as JSON
// null instead of an error.
Json etapeOuNul(const Etape* etape) { return etape ? enJson(*etape) : Json(nullptr); }

// A Resultat whose value is a record of the domain (a step, an arrival), with that value as JSON.
template <class T>
Json resultatEnJson(const socle::Resultat<T>& resultat) {
  // A refusal carries no T to convert, so it is rewrapped as a Resultat<Json> and both outcomes
  // leave through the same socle::enJson. `valeur()` is read only once the refusal has been ruled
  // out.
  if (!resultat.ok()) return socle::enJson(socle::Resultat<Json>(resultat.refus()));
  return socle::enJson(socle::accepte(enJson(resultat.valeur())));
}

// An element of a list that must be a safe integer, or a text.
std::int64_t entierDeLaListe(const Json& valeur) {
  const auto n = entierSur(valeur);
  // One bad element fails the whole call. Skipping it would leave fewer answers than elements, and
  // the caller could no longer match them by position.
  if (!n) throw std::invalid_argument("un entier attendu dans la liste");
  return *n;
}

std::string texteDeLaListe(const Json& valeur) {
  // Tested before `get`, so that the error speaks of the list rather than being the JSON library's
  // own type error.
  if (!valeur.is_string()) throw std::invalid_argument("un texte attendu dans la liste");
  return valeur.get<std::string>();
}

// Null leaves both fields empty, and numeroBonSuivant then counts from the notes alone. A year
// without a number has the same effect, since that function needs both. With {annee: 2026, numero:
// 40} and no notes, 2026 continues at 41 and 2027 starts at 1.
SuiteDesBons suiteDe(const Json& suite) {
  if (suite.is_null()) return {};
  // Filled by position: both fields have the same type, so swapping them would still compile.
  return {entierOuNulDe(suite, "annee"), entierOuNulDe(suite, "numero")};
}

// Null means that no lateness is asked for, which differs from a record without `seuil`: that one
// gets the default threshold. A `seuil` of 0 is kept, as `value_or` replaces only an absent value.
std::optional<Retard> retardDe(const Json& retard) {
  if (retard.is_null()) return std::nullopt;
  return Retard{std::string(texteDe(retard, "aujourdhui")),
                entierOuNulDe(retard, "seuil").value_or(RETOUR_EN_RETARD_JOURS)};
}

// The steps keep the order of ETAPES_BON.
Json etapesBon() {
  Json etapes = Json::array();
  for (const Etape& etape : ETAPES_BON) etapes.push_back(enJson(etape));
  return etapes;
}

}  // namespace

// The table ties each name the caller uses to a function that unpacks the arguments by position,
// calls the domain and turns the answer into JSON. Names and positions are therefore a contract
// with the caller: changing either here means changing it there too. A malformed argument throws,
// whereas a refusal by the domain, as in cocherEtape, comes back as a value.
Groupe exportsDesBons() {
  return {
      {"ETAPES_BON", [](const Json&) -> Json { return etapesBon(); }},
      {"NOMBRE_ETAPES", [](const Json&) -> Json { return NOMBRE_ETAPES; }},
      {"RETOUR_EN_RETARD_JOURS", [](const Json&) -> Json { return RETOUR_EN_RETARD_JOURS; }},
      {"COLONNES_FIGEES_A_L_IMPRESSION", [](const Json&) -> Json { return listeDe(COLONNES_FIGEES_A_L_IMPRESSION); }},
      {"COLONNES_IMMUABLES_DU_BON", [](const Json&) -> Json { return listeDe(COLONNES_IMMUABLES_DU_BON); }},

      // Delivery notes.
      {"formaterNumeroBon",
       [](const Json& a) -> Json {
         // Year and number may be null: formaterNumeroBon then answers NUMERO_A_VENIR instead of
         // failing.
         return parLigne(a, 0, [](const Json& n) {
           return formaterNumeroBon(texteDe(n, "prefixe"), entierOuNulDe(n, "annee"), entierOuNulDe(n, "numero"));
         });
       }},
      {"numeroBonSuivant",
       [](const Json& a) -> Json { return numeroBonSuivant(liste(a, 0), entier(a, 1), suiteDe(argument(a, 2))); }},
      {"estNumerote", [](const Json& a) -> Json { return parLigne(a, 0, estNumerote); }},
      {"parNumeroDeBon", [](const Json& a) -> Json { return parNumeroDeBon(argument(a, 0), argument(a, 1)); }},
      {"etapeSansObjet",
       [](const Json& a) -> Json {
         const Etape* etape = etapeDeCle(texte(a, 0));
         // Here an unknown key is the caller's mistake, so it throws, unlike the null step that
         // etapeOuNul passes on. The message counts arguments from 1, the code from 0.
         if (!etape) throw std::invalid_argument("argument 1 : clé d'étape attendue");
         return etapeSansObjet(*etape, texte(a, 1));
       }},
      {"etapeSuivante",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& b) { return etapeOuNul(etapeSuivante(b)); }); }},
      {"derniereEtape",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& b) { return etapeOuNul(derniereEtape(b)); }); }},
      {"avancement", [](const Json& a) -> Json { return parLigne(a, 0, avancement); }},
      {"retourEnRetard",
       [](const Json& a) -> Json {
         const std::string aujourdhui = texte(a, 1);
         // Day and threshold are read once, before the notes, so one call judges them all alike.
         // An absent threshold takes the default; 0 stays 0.
         const std::int64_t seuil = entierOuNul(a, 2).value_or(RETOUR_EN_RETARD_JOURS);
         return parLigne(a, 0, [&](const Json& b) { return retourEnRetard(b, aujourdhui, seuil); });
       }},
      {"etatBon", [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& b) { return cleDe(etatBon(b)); }); }},
      {"estEnCours", [](const Json& a) -> Json { return parLigne(a, 0, estEnCours); }},
      {"estFini", [](const Json& a) -> Json { return parLigne(a, 0, estFini); }},
      {"ongletDuBon",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& b) { return cleDe(ongletDuBon(b)); }); }},
      {"pastilleDuBon",
       [](const Json& a) -> Json {
         // Built once and shared by the notes of the call; a null second argument hands
         // pastilleDuBon an empty optional.
         const auto retard = retardDe(argument(a, 1));
         return parLigne(a, 0, [&](const Json& b) { return enJson(pastilleDuBon(b, retard)); });
       }},
      {"cocherEtape", [](const Json& a) -> Json { return resultatEnJson(cocherEtape(argument(a, 0), texte(a, 1))); }},
      {"annulerBon", [](const Json& a) -> Json { return socle::enJson(annulerBon(argument(a, 0))); }},

      // Figures of a note.
      {"chiffresDuBon",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& c) {
           // The three prices sit in a nested `prix` record and are passed by position: sale
           // price, destination tariff, then equalisation. They are read the same way, so a swap
           // would compile and only show in the figures.
           const Json& prix = champ(c, "prix");
           return enJson(chiffresDuBon(entierDans(c, "litres"), {entierDans(prix, "prixVente"),
                                                                  entierDans(prix, "tarifDestination"),
                                                                  entierDans(prix, "perequation")}));
         });
       }},
      {"estBonneZone",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& z) { return estBonneZone(entierDans(z, "tarif"), entierDans(z, "perequation")); });
       }},

      // Issuing a note.
      {"mentionsClient", [](const Json& a) -> Json { return enJson(mentionsClient(argument(a, 0), stationOuNulle(a, 1))); }},
      {"preparerBon", [](const Json& a) -> Json { return ouNul(preparerBon(argument(a, 0), argument(a, 1))); }},
      {"numeroDuBonACreer",
       [](const Json& a) -> Json {
         return enJson(numeroDuBonACreer(booleen(a, 0), liste(a, 1), texte(a, 2), argument(a, 3)));
       }},
      {"champsRepris", [](const Json& a) -> Json { return enJson(champsRepris(argument(a, 0), booleen(a, 1))); }},
      {"reprisDuClient", [](const Json& a) -> Json { return enJson(reprisDuClient(argument(a, 0), stationOuNulle(a, 1))); }},
      {"jourDeServiceDeLaCommande",
       [](const Json& a) -> Json { return ouNul(jourDeServiceDeLaCommande(booleen(a, 0), liste(a, 1))); }},

      // A note number's three digits.
      {"troisChiffres",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& n) {
           const auto numero = entierSur(n);
           // Checked before the dereference below. 7 gives "007", and 1204 stays whole.
           if (!numero) throw std::invalid_argument("un numéro est un entier");
           return troisChiffres(*numero);
         });
       }},

      // The shared reads of the notes and orders.
      {"bonsVus",
       [](const Json& a) -> Json {
         // Both fields come from a single bonsVus call, so the full numbers and the order describe
         // the same rows.
         const BonsVus vus = bonsVus(liste(a, 0), reglagesOuNul(a, 1));
         return objet({{"numerosComplets", vus.numerosComplets}, {"ordre", vus.ordre}});
       }},
      // The settings as a statement reads them: none, or the company's one row.
      {"lignesDesBonsVus", QuiPrend{[](Json& a) -> Json {
         // This reference points into the second argument, so it stays valid when the first is
         // moved away below.
         const Json& reglages = liste(a, 1);
         // The result is dropped on purpose: the call is there for the check on the first
         // argument, and has to run before the move, while `a[0]` still holds its rows.
         liste(a, 0);
         // QuiPrend receives its arguments as non-const, which lets the rows be moved instead of
         // copied; `a[0]` must not be read afterwards. An empty settings list becomes a null Json.
         // Otherwise the list itself is handed to reglagesOuNul as if it were an argument list,
         // and position 0 is its one row.
         return lignesDesBonsVus(std::move(a[0]), reglages.empty() ? Json() : reglagesOuNul(reglages, 0));
       }}},
      {"commandesVuesEnLignes", [](const Json& a) -> Json { return commandesVuesEnLignes(liste(a, 0), liste(a, 1)); }},
      {"commandesAServirEnLignes", [](const Json& a) -> Json { return commandesAServirEnLignes(liste(a, 0), liste(a, 1)); }},
      // The same for the worker: each order's `id`, `numero` and `etat`, in the order's list order.
      {"etatsDesCommandes",
       [](const Json& a) -> Json {
         const Json& commandes = liste(a, 0);
         const CommandesVues vues = commandesVues(commandes, liste(a, 1));
         Json etats = Json::array();
         // `ordre` holds positions in `commandes`, and `vues` is indexed by those same positions,
         // not by display order. With an order of 2, 0, 1, the first answer joins `commandes[2]`
         // and `vues.vues[2]`.
         for (const std::size_t rang : vues.ordre) {
           const Json& commande = commandes[rang];
           // The JSON library reads this list of pairs, each starting with a text, as one object.
           etats.push_back({{"id", champ(commande, "id")}, {"numero", champ(commande, "numero")}, {"etat", cleDe(vues.vues[rang].etat)}});
         }
         return etats;
       }},

      // The note sheet.
      {"estEpuise", [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& s) { return estEpuise(entierDeLaListe(s)); }); }},
      {"formaterInstantEtape",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& i) { return formaterInstantEtape(texteDeLaListe(i)); });
       }},
      {"suiteDesNumeros",
       [](const Json& a) -> Json {
         std::vector<std::int64_t> numeros;
         // Elements are checked one at a time, so a value that is not an integer throws before
         // suiteDesNumeros is called.
         for (const Json& n : liste(a, 0)) numeros.push_back(entierDeLaListe(n));
         return suiteDesNumeros(std::move(numeros));
       }},
      {"nomPourChercher",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& t) { return nomPourChercher(texteDeLaListe(t)); }); }},
      {"nomAvecArticle", [](const Json& a) -> Json { return nomAvecArticle(texte(a, 0)); }},
      {"noteDeLaFacture",
       [](const Json& a) -> Json {
         const Json& facture = argument(a, 0);
         // Null becomes an empty optional, and the conversion runs only on a real record.
         const auto duCompte = facture.is_null() ? std::nullopt : std::optional(factureDuCompteDepuisJson(facture));
         // The last argument may be null, which counts as false; `booleen` is asked only when
         // there is a value.
         return socle::enJson(noteDeLaFacture(duCompte, argument(a, 1), texte(a, 2), argument(a, 3).is_null() ? false : booleen(a, 3)));
       }},
      {"noteDeLaFactureDuBon",
       [](const Json& a) -> Json {
         // Nine lists of the same JSON type, then a text: only their position tells them apart, so
         // this order and the caller's must change together.
         return noteDeLaFactureDuBon(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5),
                                     liste(a, 6), liste(a, 7), liste(a, 8), texte(a, 9));
       }},
      {"litresDepuisTexte", [](const Json& a) -> Json { return ouNul(litresDepuisTexte(texte(a, 0))); }},
      {"verifierArrivee",
       [](const Json& a) -> Json {
         // The accepted value is a domain record, hence resultatEnJson; a refused arrival is
         // returned to the caller, not thrown.
         return resultatEnJson(verifierArrivee(entier(a, 0), texte(a, 1), booleen(a, 2)));
       }},
      {"troveALaStation", [](const Json& a) -> Json { return troveALaStation(entier(a, 0), entier(a, 1)); }},

      // The trip a printed note creates.
      {"ecrituresDuVoyageNe",
       [](const Json& a) -> Json {
         return lotEnJson(ecrituresDuVoyageNe(argument(a, 0), texte(a, 1), contexteDe(a, 2), textes(a, 3)));
       }},

      // The text helpers of the order screens.
      {"numerosDeBons",
       [](const Json& a) -> Json {
         std::vector<std::int64_t> numeros;
         for (const Json& n : liste(a, 0)) {
           const auto numero = entierSur(n);
           // `attendu` must not return here, since the next line dereferences `numero`.
           if (!numero) attendu(0, "une liste de numéros");
           numeros.push_back(*numero);
         }
         // The vector is handed over because numerosDeBons sorts and deduplicates its own copy.
         // The caller's order and repeats do not matter: 36, 35, 36 gives "035 et 036".
         return numerosDeBons(std::move(numeros));
       }},

      // The delivery-note path.
      {"suggestionsDuTransporteur",
       [](const Json& a) -> Json {
         // The first argument is passed on as it stands, while the other three are read as lists,
         // again told apart by position alone.
         return suggestionsDuTransporteur(argument(a, 0), liste(a, 1), liste(a, 2), liste(a, 3));
       }},
      {"cleDuChauffeur",
       [](const Json& a) -> Json { return parLigne(a, 0, [](const Json& n) { return cleDuChauffeur(texteDeLaListe(n)); }); }},

      // Choosing the sommier of a note.
      {"grouperPourLeChoix", [](const Json& a) -> Json { return grouperPourLeChoix(liste(a, 0)); }},
      {"sommiersDuBon",
       [](const Json& a) -> Json { return sommiersDuBon(argument(a, 0), liste(a, 1), argument(a, 2), texte(a, 3)); }},
      {"vueDuBonAImprimer",
       [](const Json& a) -> Json { return vueDuBonAImprimer(argument(a, 0), argument(a, 1), texte(a, 2)); }},
  };
}

}  // namespace ambrelune::pont
