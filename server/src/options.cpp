/*
 * Turns the program's arguments into one of the Commande alternatives, or into a French sentence
 * saying what is wrong. lireLaCommande picks the subcommand from the first word, then follows the
 * same path for each: lireLesOptions gathers the values by name, exiger checks that the required
 * ones came, and the matching structure is filled. The order matters, since the values are taken
 * by index without another check. Nothing here touches the disk: folders and codes are passed on
 * as typed.
 */
#include "options.h"

#include <map>

#include "socle/instants.h"

namespace ambrelune::serveur {

// Printed as written, line breaks included. The option names are repeated in the lists of
// lireLaCommande, so a new option must be added in both places. The extern declaration in the
// header is what makes this constant visible to other source files.
const char* const AIDE = R"(ambrelune-serveur : le serveur d'une ou plusieurs sociétés Ambrelune.

Servir :
  ambrelune-serveur --donnees DOSSIER [--ecoute ADRESSE:PORT] [--web DOSSIER] [--origine ORIGINE]…
    --donnees DOSSIER   où vivent les sociétés (un fichier SQLite chacune) et les référentiels nationaux
    --ecoute A:P        adresse et port d'écoute, 127.0.0.1:8080 par défaut ; le port 0 en prend un libre
    --web DOSSIER       sert aussi l'application web construite (web/dist) sur la même origine
    --origine ORIGINE   une page servie ailleurs qui peut appeler l'API (https://exemple:5173) ;
                        l'origine du poste de bureau, ambrelune://localhost, l'est toujours
  Une requête atteint la société du premier libellé de son nom d'hôte (keroval.localhost:8080),
  ou la société par défaut (la première créée) quand l'hôte n'en nomme pas.

Créer une société :
  ambrelune-serveur societe creer --donnees DOSSIER --code CODE --nom NOM --modules marketeur,transport
                    --administrateur "PRÉNOM NOM" --telephone NEUF_CHIFFRES
    Le mot de passe de l'administrateur est lu sur l'entrée standard (une ligne), jamais en argument.
    Il est provisoire : la personne le change à sa première connexion.

Changer le poste qui émet les bons de livraison d'une société marketeur :
  ambrelune-serveur emetteur --donnees DOSSIER --societe CODE [--appareil IDENTIFIANT]
    Sans --appareil, liste les postes du bureau de la société avec leur identifiant.
    La suite des numéros reprend après le dernier bon numéroté par l'ancien poste.

Préparer la démonstration (une fois ; les fois suivantes, rappelle seulement comment se connecter) :
  ambrelune-serveur demo --donnees DOSSIER [--maintenant INSTANT]
    --maintenant INSTANT  le moment où son activité s'arrête (2026-11-09T10:52:00.000Z), maintenant par défaut

  ambrelune-serveur --help   affiche cette aide.
)";

namespace {

using Valeurs = std::map<std::string, std::vector<std::string>>;

// Reads "--nom valeur" pairs; every option takes one value; `repetables` may come more than once.
std::optional<std::string> lireLesOptions(const std::vector<std::string>& arguments, std::size_t debut,
                                          const std::vector<std::string>& connues,
                                          const std::vector<std::string>& repetables, Valeurs& valeurs) {
  // Moves two by two, an option then its value. `debut` skips the words of the subcommand: 2 for
  // "societe creer", 1 for "demo", 0 when serving.
  for (std::size_t i = debut; i < arguments.size(); i += 2) {
    const std::string& option = arguments[i];
    bool connue = false;
    for (const auto& nom : connues) connue = connue || option == "--" + nom;
    // A repeatable option must therefore be listed in `connues` too. Past this check the option is
    // known to start with "--", which the substr(2) below relies on.
    if (!connue) return "option inconnue : " + option;
    if (i + 1 >= arguments.size()) return "il manque la valeur de " + option;
    const std::string nom = option.substr(2);
    bool repetable = false;
    for (const auto& r : repetables) repetable = repetable || r == nom;
    if (!repetable && valeurs.count(nom)) return "l'option " + option + " est donnée deux fois";
    // The key and its first value are created together, so a name present in the map has at least
    // one value. exiger and the [0] accesses depend on this.
    valeurs[nom].push_back(arguments[i + 1]);
  }
  return std::nullopt;
}

// Names the first missing option in the order of `noms`. Only presence counts: an empty value
// passes.
std::optional<std::string> exiger(const Valeurs& valeurs, const std::vector<std::string>& noms) {
  for (const auto& nom : noms) {
    if (!valeurs.count(nom)) return "il manque --" + nom;
  }
  return std::nullopt;
}

// Keeps empty parts and spaces as they are. "a," gives "a" then "", and an empty text gives one
// empty part, so the result holds at least one element.
std::vector<std::string> separerParVirgules(const std::string& texte) {
  std::vector<std::string> parties;
  std::size_t debut = 0;
  while (debut <= texte.size()) {
    // Without a further comma the end is the text's size; `debut` then becomes size + 1 and stops
    // the loop.
    const std::size_t fin = std::min(texte.find(',', debut), texte.size());
    parties.push_back(texte.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return parties;
}

LectureDeLaCommande erreur(std::string texte) { return {std::nullopt, std::move(texte)}; }

}  // namespace

// Cuts at the last colon, because an IPv6 address holds colons of its own. The address is not
// checked beyond being non-empty.
std::optional<std::pair<std::string, int>> lireLEcoute(std::string_view texte) {
  const auto deuxPoints = texte.rfind(':');
  if (deuxPoints == std::string_view::npos) return std::nullopt;
  std::string_view adresse = texte.substr(0, deuxPoints);
  const std::string_view port = texte.substr(deuxPoints + 1);
  // The brackets only set the address apart from the port: "[::1]:8080" gives "::1" and 8080.
  if (adresse.size() >= 2 && adresse.front() == '[' && adresse.back() == ']') adresse = adresse.substr(1, adresse.size() - 2);
  // Five digits at most keep the value at or below 99999, so the sum cannot overflow an int before
  // it is compared with 65535. Testing the address after the brackets are removed also refuses
  // "[]:80".
  if (adresse.empty() || port.empty() || port.size() > 5) return std::nullopt;
  int valeur = 0;
  for (char c : port) {
    if (c < '0' || c > '9') return std::nullopt;
    valeur = valeur * 10 + (c - '0');
  }
  if (valeur > 65535) return std::nullopt;
  return std::make_pair(std::string(adresse), valeur);
}

LectureDeLaCommande lireLaCommande(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return erreur("il manque --donnees");
  // Help wins wherever it stands, even after a mistake or in the place of an option's value, so
  // this comes before any other reading.
  for (const auto& argument : arguments) {
    if (argument == "--help" || argument == "-h") return {Aide{}, {}};
  }
  Valeurs valeurs;
  if (arguments[0] == "societe") {
    if (arguments.size() < 2 || arguments[1] != "creer") return erreur("la commande s'écrit « societe creer … »");
    if (auto e = lireLesOptions(arguments, 2, {"donnees", "code", "nom", "modules", "administrateur", "telephone"}, {},
                                valeurs)) {
      return erreur(*e);
    }
    if (auto e = exiger(valeurs, {"donnees", "code", "nom", "modules", "administrateur", "telephone"})) return erreur(*e);
    // The fields are filled by position, and most are plain strings: swapping two of them here or
    // in OptionsCreation would still compile.
    return {OptionsCreation{valeurs["donnees"][0], valeurs["code"][0], valeurs["nom"][0],
                            separerParVirgules(valeurs["modules"][0]), valeurs["administrateur"][0],
                            valeurs["telephone"][0]},
            {}};
  }
  if (arguments[0] == "emetteur") {
    if (auto e = lireLesOptions(arguments, 1, {"donnees", "societe", "appareil"}, {}, valeurs)) return erreur(*e);
    if (auto e = exiger(valeurs, {"donnees", "societe"})) return erreur(*e);
    OptionsEmetteur options{valeurs["donnees"][0], valeurs["societe"][0], std::nullopt};
    // An absent `appareil` stays nullopt, which asks for the list of workstations rather than a
    // change.
    if (valeurs.count("appareil")) options.appareil = valeurs["appareil"][0];
    return {options, {}};
  }
  if (arguments[0] == "demo") {
    if (auto e = lireLesOptions(arguments, 1, {"donnees", "maintenant"}, {}, valeurs)) return erreur(*e);
    if (auto e = exiger(valeurs, {"donnees"})) return erreur(*e);
    OptionsDemo options{valeurs["donnees"][0], std::nullopt};
    if (valeurs.count("maintenant")) {
      options.maintenant = socle::lireInstant(valeurs["maintenant"][0]);
      // An unreadable instant is an error and does not fall back on the clock, which is kept for
      // when the option is absent.
      if (!options.maintenant) return erreur("--maintenant s'écrit comme 2026-11-09T10:52:00.000Z");
    }
    return {options, {}};
  }
  // Any other first word lands here, so a misspelt subcommand is reported as an unknown option.
  if (auto e = lireLesOptions(arguments, 0, {"donnees", "ecoute", "web", "origine"}, {"origine"}, valeurs)) {
    return erreur(*e);
  }
  if (auto e = exiger(valeurs, {"donnees"})) return erreur(*e);
  OptionsServir options;
  options.donnees = valeurs["donnees"][0];
  if (valeurs.count("ecoute")) {
    const auto ecoute = lireLEcoute(valeurs["ecoute"][0]);
    if (!ecoute) return erreur("--ecoute s'écrit ADRESSE:PORT, comme 127.0.0.1:8080");
    options.adresse = ecoute->first;
    options.port = ecoute->second;
  }
  if (valeurs.count("web")) options.web = valeurs["web"][0];
  if (valeurs.count("origine")) options.origines = valeurs["origine"];
  return {options, {}};
}

}  // namespace ambrelune::serveur
