// Figures, dates, hours, phones, names, sentences, words and state names over the bridge.
#include <algorithm>
#include <stdexcept>

#include "pont/arguments.h"
#include "pont/reponses.h"
#include "socle/annee_du_jour.h"
#include "socle/dates.h"
#include "socle/etats.h"
#include "socle/formats.h"
#include "socle/instants.h"
#include "socle/lettres.h"
#include "socle/phrases.h"
#include "socle/pont_socle.h"
#include "socle/unicode.h"

namespace ambrelune::pont {

namespace {

// A year given explicitly (null: unknown); absent when the list stops before it.
std::optional<int> anneeOuNul(const Json& arguments, std::size_t rang) {
  // The bounds are tested on the integer as read, before the cast to int, so an oversized figure
  // is refused instead of being cut down to a plausible year. 0 and 9999 pass, -1 and 10000 throw,
  // and an empty result skips the test and comes back as nullopt.
  const auto annee = entierOuNul(arguments, rang);
  if (annee && (*annee < 0 || *annee > 9999)) throw std::invalid_argument("une année va de 0 à 9999");
  return annee ? std::optional<int>(static_cast<int>(*annee)) : std::nullopt;
}

// Wraps the piece in a sentence of one element and takes that element back out of the JSON list,
// so a piece returned alone has exactly the form it has inside a sentence. Only one rule for
// writing pieces then needs keeping.
Json morceau(const socle::Morceau& m) { return socle::enJson(socle::Phrase{m}).at(0); }

}  // namespace

// Pairs each exported name with a function that takes the call's argument list and returns a Json
// answer. Arguments are read by rank, counted from 0, and converted here, so the socle functions
// receive plain C++ values. Constants are exported as functions too, which ignore their arguments.
Groupe exportsDesFormats() {
  using namespace socle;
  // Callers find an entry by its string, so a name changed here must change on their side as well.
  // Figures are read with entierTronque, while the day count of ajouterJours is read with entier.
  return {
      {"ESPACE_DES_MILLIERS", [](const Json&) -> Json { return ESPACE_DES_MILLIERS; }},
      {"ESPACE_INSECABLE", [](const Json&) -> Json { return ESPACE_INSECABLE; }},
      {"DATE_ILLISIBLE", [](const Json&) -> Json { return DATE_ILLISIBLE; }},
      {"TELEPHONE_ILLISIBLE", [](const Json&) -> Json { return TELEPHONE_ILLISIBLE; }},
      {"NUMERO_A_VENIR", [](const Json&) -> Json { return NUMERO_A_VENIR; }},

      {"formaterEntier", [](const Json& a) -> Json { return formaterEntier(entierTronque(a, 0)); }},
      {"formaterLitres", [](const Json& a) -> Json { return formaterLitres(entierTronque(a, 0)); }},
      {"formaterFrancs", [](const Json& a) -> Json { return formaterFrancs(entierTronque(a, 0)); }},
      {"formaterFrancsSignes", [](const Json& a) -> Json { return formaterFrancsSignes(entierTronque(a, 0)); }},
      {"formaterParLitre", [](const Json& a) -> Json { return formaterParLitre(entierTronque(a, 0)); }},

      {"formaterDate", [](const Json& a) -> Json { return formaterDate(texte(a, 0)); }},
      {"formaterJourMois",
       [](const Json& a) -> Json {
         // The number of arguments matters, not just their value. With one argument the year is
         // left to formaterJourMois itself; with an explicit null it arrives as nullopt, meaning
         // unknown. Always reading rank 1 would lose the difference between the two.
         return a.size() > 1 ? formaterJourMois(texte(a, 0), anneeOuNul(a, 1)) : formaterJourMois(texte(a, 0));
       }},
      {"formaterDateLongue", [](const Json& a) -> Json { return formaterDateLongue(texte(a, 0)); }},
      {"nomDuMois", [](const Json& a) -> Json { return nomDuMois(texte(a, 0)); }},
      {"formaterHeure", [](const Json& a) -> Json { return formaterHeure(texte(a, 0)); }},
      {"formaterDateHeure", [](const Json& a) -> Json { return formaterDateHeure(texte(a, 0)); }},
      {"jourDeLInstant", [](const Json& a) -> Json { return jourDeLInstant(texte(a, 0)); }},
      {"normaliserInstant", [](const Json& a) -> Json { return normaliserInstant(texte(a, 0)); }},
      // From now on the year is asked of the page at each use (see annee_du_jour.h).
      {"poserLAnneeDuJour",
       [](const Json&) -> Json {
         // Hands over the function itself, not a year it has already returned, which is what lets
         // a page left open follow a change of year. The call has no result to give, hence the
         // null.
         poserLAnneeDuJour(anneeDeLaPage);
         return nullptr;
       }},
      {"dateDepuisTexte", [](const Json& a) -> Json { return ouNul(dateDepuisTexte(texte(a, 0), anneeOuNul(a, 1))); }},
      {"chiffresDu",
       [](const Json& a) -> Json {
         // Called once and kept, because both keys of the answer come from the same result: the
         // sentence, which needs enJson, and `vieux`, which is stored as it is.
         const ChiffresDu chiffres = chiffresDu(texte(a, 0), texte(a, 1));
         return Json{{"phrase", enJson(chiffres.phrase)}, {"vieux", chiffres.vieux}};
       }},
      {"joursEntre", [](const Json& a) -> Json { return ouNul(joursEntre(texte(a, 0), texte(a, 1))); }},
      {"depuisJours", [](const Json& a) -> Json { return depuisJours(entierTronque(a, 0)); }},
      {"ajouterJours", [](const Json& a) -> Json { return ouNul(ajouterJours(texte(a, 0), entier(a, 1))); }},

      {"formaterTelephone", [](const Json& a) -> Json { return formaterTelephone(texte(a, 0)); }},
      {"telephoneDepuisTexte", [](const Json& a) -> Json { return ouNul(telephoneDepuisTexte(texte(a, 0))); }},
      {"chiffresDuTexte", [](const Json& a) -> Json { return chiffresDuTexte(texte(a, 0)); }},
      {"initiales", [](const Json& a) -> Json { return initiales(texte(a, 0)); }},
      {"enMinuscule", [](const Json& a) -> Json { return socle::unicode::enMinuscule(texte(a, 0)); }},
      {"pluriel",
       [](const Json& a) -> Json {
         // The optional stays in a local because the string_view passed to pluriel only points
         // into it; the text must live until the call returns. A null third argument becomes
         // nullopt, which leaves the plural form to pluriel.
         const auto plurielDuMot = texteOuNul(a, 2);
         return pluriel(entierTronque(a, 0), texte(a, 1),
                        plurielDuMot ? std::optional<std::string_view>(*plurielDuMot) : std::nullopt);
       }},
      {"enumeration", [](const Json& a) -> Json { return enumeration(textes(a, 0)); }},
      {"nombre", [](const Json& a) -> Json { return morceau(nombre(texte(a, 0))); }},
      {"numero", [](const Json& a) -> Json { return morceau(numero(texte(a, 0))); }},
      {"gras", [](const Json& a) -> Json { return morceau(gras(texte(a, 0))); }},
      {"texteDe", [](const Json& a) -> Json { return texteDe(phraseDepuisJson(argument(a, 0))); }},

      {"nombreEnLettres", [](const Json& a) -> Json { return nombreEnLettres(entierTronque(a, 0)); }},
      {"montantEnLettres", [](const Json& a) -> Json { return montantEnLettres(entierTronque(a, 0)); }},

      {"ETATS_DU_BON_DE_COMMANDE", [](const Json&) -> Json { return enJson(ETATS_DU_BON_DE_COMMANDE); }},
      {"ETATS_DU_BON_DE_LIVRAISON", [](const Json&) -> Json { return enJson(ETATS_DU_BON_DE_LIVRAISON); }},
      {"ETATS_DU_VOYAGE", [](const Json&) -> Json { return enJson(ETATS_DU_VOYAGE); }},
  };
}

}  // namespace ambrelune::pont
