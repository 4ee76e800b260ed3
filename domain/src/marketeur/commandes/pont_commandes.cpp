// The purchase orders over the bridge: their numbers, states and remainders, how they are served across
// sommiers and what their card says of it, and the order form.
#include <algorithm>
#include <stdexcept>

#include "marketeur/commandes/commande_proposee.h"
#include "marketeur/commandes/commandes.h"
#include "marketeur/commandes/formulaire_commande.h"
#include "marketeur/commandes/mots_du_rang.h"
#include "marketeur/commandes/phrases_du_service.h"
#include "marketeur/commandes/plan_de_service.h"
#include "marketeur/commandes/service_en_plusieurs_bons.h"
#include "marketeur/pont_marketeur.h"
#include "pont/arguments.h"
#include "referentiels/produits.h"
#include "socle/lire_ligne.h"
#include "socle/unicode.h"

namespace ambrelune::pont {

namespace {

using namespace marketeur;

// A number or null, element of a list.
std::optional<std::int64_t> numeroOuNul(const Json& valeur) {
  // Null and a wrong type part ways here: null means a note or order without a number and comes
  // back as nullopt, while anything `entierSur` can't read as an integer stops the call with an
  // exception.
  if (valeur.is_null()) return std::nullopt;
  const auto numero = entierSur(valeur);
  if (!numero) throw std::invalid_argument("un numéro est un entier ou null");
  return numero;
}

// Turns an optional list of sommier ids into the predicate the plan takes. Null gives an empty
// predicate, so no sommier is set aside. Otherwise the ids are read once, when the predicate is
// built, and kept in it, and each sommier is then matched on its `id`.
EnEcart enEcartDe(const Json& arguments, std::size_t rang) {
  if (argument(arguments, rang).is_null()) return nullptr;
  return [ids = textes(arguments, rang)](const Json& sommier) {
    return std::find(ids.begin(), ids.end(), texteDe(sommier, "id")) != ids.end();
  };
}

// Builds the label table under the same keys that `etatCommande` returns, so a caller can look a
// state up directly. The states are listed by hand: a new one has to be added to this list or its
// key will have no label.
Json libellesEtatCommande() {
  Json libelles = Json::object();
  for (const EtatCommande etat :
       {EtatCommande::a_traiter, EtatCommande::en_partie_servie, EtatCommande::servie, EtatCommande::annulee}) {
    libelles[std::string(cleDe(etat))] = libelleEtatCommande(etat);
  }
  return libelles;
}

}  // namespace

// Serving an order across sommiers: the product {produitId, nom} after a quantity.
std::string duDe(const Json& produit) { return referentiels::duProduit(produitIdDe(produit), nomDuProduitDe(produit)); }

// An absent sentence crosses the bridge as null, which the caller can tell from a sentence that
// has no text.
Json phraseOuNul(const std::optional<socle::Phrase>& phrase) { return phrase ? socle::enJson(*phrase) : Json(nullptr); }

// Maps each exported name to a function that reads its arguments by position, calls the domain and
// turns the result into JSON. The names and the argument positions are the contract with the
// caller, so changing either here means changing the callers too. Entries built on `parLigne` take
// a list first and work element by element; the arguments after it are shared by the whole list.
Groupe exportsDesCommandes() {
  return {
      {"LIBELLE_ETAT_COMMANDE", [](const Json&) -> Json { return libellesEtatCommande(); }},

      // Purchase orders.
      {"litresEnBons", [](const Json& a) -> Json { return litresEnBons(liste(a, 0)); }},
      {"resteALivrer",
       [](const Json& a) -> Json {
         // Each element carries its own order and its own notes, so many orders can be worked out
         // in one crossing.
         return parLigne(a, 0, [](const Json& c) { return resteALivrer(champ(c, "commande"), champ(c, "bons")); });
       }},
      {"etatCommande",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& c) { return cleDe(etatCommande(champ(c, "commande"), champ(c, "bons"))); });
       }},
      {"numeroDeCommande",
       [](const Json& a) -> Json {
         // The second argument may be left null and then counts as false; the null test comes
         // first so that `booleen` is asked only about a value that is there.
         const bool enTete = !argument(a, 1).is_null() && booleen(a, 1);
         return parLigne(a, 0, [&](const Json& numero) {
           return numeroDeCommande(numeroOuNul(numero), enTete);
         });
       }},
      {"parNumeroDeCommande",
       [](const Json& a) -> Json { return parNumeroDeCommande(argument(a, 0), argument(a, 1)); }},
      {"numeroCommandeSuivant",
       [](const Json& a) -> Json {
         // Orders still waiting for a number are skipped, so they have no part in the next one.
         // With 4, null and 7 the domain receives 4 and 7. An element that is neither an integer
         // nor null throws instead of being skipped.
         std::vector<std::int64_t> numeros;
         for (const Json& numero : liste(a, 0)) {
           if (const auto n = numeroOuNul(numero)) numeros.push_back(*n);
         }
         return numeroCommandeSuivant(numeros);
       }},

      // The plan of an order's service over the sommiers.
      {"sommiersDuProduit", [](const Json& a) -> Json { return sommiersDuProduit(liste(a, 0), texte(a, 1)); }},
      {"couvre",
       [](const Json& a) -> Json {
         // Read once, outside the row function: the litres are the same for all the sommiers
         // compared.
         const std::int64_t litres = entier(a, 1);
         return parLigne(a, 0, [&](const Json& sommier) { return couvre(sommier, litres); });
       }},
      {"litresPossibles",
       [](const Json& a) -> Json {
         const std::int64_t reste = entier(a, 1);
         return parLigne(a, 0, [&](const Json& sommier) { return litresPossibles(sommier, reste); });
       }},
      {"planDeService",
       [](const Json& a) -> Json { return enJson(planDeService(entier(a, 0), liste(a, 1), texte(a, 2), enEcartDe(a, 3))); }},

      // Serving an order across sommiers.
      {"ordinal", [](const Json& a) -> Json { return ordinal(entier(a, 0)); }},
      {"enLettres", [](const Json& a) -> Json { return enLettres(entier(a, 0), DE_UN_A_DIX); }},
      {"majuscule", [](const Json& a) -> Json { return socle::unicode::avecMajusculeInitiale(texte(a, 0)); }},
      {"bonsEmis", [](const Json& a) -> Json { return bonsEmis(liste(a, 0)); }},
      {"gabaritDeLaCommande",
       [](const Json& a) -> Json { return cleDe(gabaritDeLaCommande(argument(a, 0), liste(a, 1), liste(a, 2))); }},
      {"sommiersAuChoix",
       [](const Json& a) -> Json { return sommiersAuChoix(liste(a, 0), texte(a, 1), texte(a, 2), liste(a, 3)); }},
      {"litresDuBon",
       [](const Json& a) -> Json { return socle::enJson(litresDuBon(argument(a, 0), argument(a, 1), entier(a, 2))); }},
      {"projeterLeBon",
       [](const Json& a) -> Json {
         // The six arguments are, in order, the remainder, the note's rank, its sommier, its
         // litres, the sommiers to plan the rest over and the product id. The JSON that comes out
         // is the shape `phraseDuBon` and `phraseResteApres` read back through
         // `projetDeBonDepuisJson`.
         return enJson(projeterLeBon(entier(a, 0), entier(a, 1), argument(a, 2), entier(a, 3), liste(a, 4), texte(a, 5)));
       }},
      {"phraseDuBon", [](const Json& a) -> Json { return socle::enJson(phraseDuBon(projetDeBonDepuisJson(argument(a, 0)))); }},
      {"phraseResteApres",
       [](const Json& a) -> Json { return socle::enJson(phraseResteApres(projetDeBonDepuisJson(argument(a, 0)))); }},
      {"phraseEnsuite",
       [](const Json& a) -> Json { return enJson(phraseEnsuite(ensuiteDepuisJson(argument(a, 0)), duDe(argument(a, 1)))); }},
      {"phrasePlusieursBons",
       [](const Json& a) -> Json {
         // One argument serves twice: its id goes to the domain as it is, and `duDe` makes from
         // the same product the words that follow a quantity.
         const Json& produit = argument(a, 2);
         const auto phrase = phrasePlusieursBons(entier(a, 0), liste(a, 1), produitIdDe(produit), duDe(produit), entier(a, 3));
         return phrase ? enJson(*phrase) : Json(nullptr);
       }},
      {"bonAnnonce",
       [](const Json& a) -> Json {
         // No note to announce gives null. Otherwise the object has the two members, `bon` and
         // `rang`, that `phraseBonImprime` expects as its first argument.
         const auto annonce = bonAnnonce(liste(a, 0), texte(a, 1));
         return annonce ? Json{{"bon", annonce->bon}, {"rang", annonce->rang}} : Json(nullptr);
       }},
      {"phraseBonImprime",
       [](const Json& a) -> Json {
         // Rebuilds the announcement from the object `bonAnnonce` returned, so the two entries
         // must keep the same member names.
         const BonAnnonce annonce{champ(argument(a, 0), "bon"), entierDans(argument(a, 0), "rang")};
         return enJson(phraseBonImprime(annonce, liste(a, 1), liste(a, 2), entier(a, 3), texte(a, 4)));
       }},
      {"remarqueSurLeSommier",
       [](const Json& a) -> Json {
         // The notes, the third argument and the day are common to all the rows; only the sommier
         // changes from one row to the next. A sommier with nothing to remark on gives null in its
         // place.
         const Json& bons = liste(a, 1);
         const std::string aujourdhui = texte(a, 3);
         return parLigne(a, 0, [&](const Json& sommier) {
           return phraseOuNul(remarqueSurLeSommier(sommier, bons, argument(a, 2), aujourdhui));
         });
       }},
      {"remarqueSurLeSommierDuBon",
       [](const Json& a) -> Json {
         // Here each element pairs a note with its sommier, while the full list of notes and the
         // flag are shared by all the pairs.
         const Json& bons = liste(a, 1);
         const bool enCours = booleen(a, 2);
         return parLigne(a, 0, [&](const Json& l) {
           return socle::enJson(remarqueSurLeSommierDuBon(champ(l, "bon"), champ(l, "sommier"), bons, enCours));
         });
       }},
      {"sommiersApresLaCommande",
       [](const Json& a) -> Json {
         // The domain returns a vector of structs, so each line is converted on its own; an order
         // that took nothing from the given sommiers gives an empty list rather than null.
         Json lignes = Json::array();
         for (const auto& ligne : sommiersApresLaCommande(texte(a, 0), liste(a, 1), liste(a, 2))) lignes.push_back(enJson(ligne));
         return lignes;
       }},
      {"sommierQuiSuffit",
       [](const Json& a) -> Json { return sommierQuiSuffit(entier(a, 0), liste(a, 1), texte(a, 2), enEcartDe(a, 3)); }},

      // The quantity a new note proposes.
      {"quantiteProposee", [](const Json& a) -> Json { return quantiteProposee(argument(a, 0), liste(a, 1)); }},

      // The order a new note serves.
      {"choixDeLaCommande",
       [](const Json& a) -> Json { return enJson(choixDeLaCommande(liste(a, 0), liste(a, 1), enEcartDe(a, 2))); }},

      // The order form.
      {"problemesDeLaCommande",
       [](const Json& a) -> Json {
         const Json& s = argument(a, 0);
         // Copies each field into a string of its own for the form structure, which is filled by
         // position: the order of the reads below must follow the order of its members.
         const auto lire = [&](const char* nom) { return std::string(texteDe(s, nom)); };
         const auto problemes = problemesDeLaCommande({lire("recu_le_client"), lire("client_id"), lire("quantite_litres"),
                                                       ouiDe(s, "sansStationActive"), lire("station_id"),
                                                       lire("destination_id"), lire("telephone")});
         // Problems are keyed by field so that the form can show each beside its input. Two
         // problems on one field would leave the later message, whereas the bar's text is worked
         // out from the complete list.
         Json parChamp = Json::object();
         for (const auto& p : problemes) parChamp[std::string(p.champ)] = p.message;
         return {{"problemes", parChamp}, {"barre", barreDeLaCommande(problemes)}};
       }},
      {"noteDuService",
       [](const Json& a) -> Json {
         return enJson(noteDuService(entier(a, 0), entier(a, 1), liste(a, 2), texte(a, 3), enEcartDe(a, 4), texte(a, 5)));
       }},
      {"derniereCommandeDuClient", [](const Json& a) -> Json { return derniereCommandeDuClient(liste(a, 0), texte(a, 1)); }},
      {"phraseCommeLaDerniere",
       [](const Json& a) -> Json {
         // Held in a local because the view passed below points into it and must stay valid during
         // the call. A null carrier is passed on as nullopt, not as an empty name.
         const auto transporteur = texteOuNul(a, 2);
         return phraseCommeLaDerniere(argument(a, 0), texte(a, 1),
                                      transporteur ? std::optional<std::string_view>(*transporteur) : std::nullopt);
       }},
      {"chapoDeLaCommande", [](const Json& a) -> Json { return chapoDeLaCommande(booleen(a, 0), entier(a, 1)); }},
      {"confirmationDeLaCommande",
       [](const Json& a) -> Json { return confirmationDeLaCommande(booleen(a, 0), entier(a, 1), texte(a, 2), texte(a, 3)); }},
  };
}

}  // namespace ambrelune::pont
