/*
 * Turns the form's rows and typed values into JSON, with no state kept between calls. The amounts
 * offered and the amounts read back are tied together: the choice's value is the text of an
 * integer from MONTANTS_HABITUELS or the word "autre", and reading the form compares that same
 * text, so both sides have to keep one spelling. What is typed is first cleaned, then judged field
 * by field, and the person to write is built only once the three errors are null.
 */
#include "marketeur/argent/formulaire_apporteur.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "marketeur/argent/apporteurs.h"
#include "marketeur/argent/noms_par_id.h"
#include "socle/argent.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/ordre_francais.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view DEJA = " · déjà ";
constexpr std::string_view AUTRE = "autre";
constexpr std::string_view LIBELLE_AUTRE = "Autre";
constexpr std::string_view NOM_MANQUANT = "Donnez le prénom et le nom de la personne.";
constexpr std::string_view MONTANT_NUL = "Le montant par litre est plus grand que zéro.";
constexpr std::string_view ENREGISTREE = "Personne qui rapporte l'affaire enregistrée : {nom}, {stations}.";
constexpr std::string_view MODIFIEE = "Fiche de {nom} modifiée.";

}  // namespace

Json stationsAOffrir(const Json& stations, const Json& clients, const Json& apporteurs) {
  const auto nomsDesClients = nomsParId(clients);
  const auto nomsDesApporteurs = nomsParId(apporteurs);
  struct Offerte {
    std::string client;
    std::string station;
    std::optional<std::string> personne;
    std::string id;
  };
  std::vector<Offerte> offertes;
  for (const Json& s : stations) {
    // An apporteur_id that matches nobody in `apporteurs` leaves the station among the free ones,
    // with a null `deja`.
    const auto personne = nomsDesApporteurs.find(texteDe(s, "apporteur_id"));
    offertes.push_back({std::string(nomDe(nomsDesClients, texteDe(s, "client_id"))), std::string(texteDe(s, "nom")),
                        personne == nomsDesApporteurs.end() ? std::nullopt : std::optional<std::string>(personne->second),
                        std::string(texteDe(s, "id"))});
  }
  std::stable_sort(offertes.begin(), offertes.end(), [](const Offerte& a, const Offerte& b) {
    // When just one of the two is free it comes first; otherwise names decide, and the name of the
    // person who brought the station plays no part.
    if (a.personne.has_value() != b.personne.has_value()) return !a.personne.has_value();
    const int client = socle::comparerEnFrancais(a.client, b.client);
    return client != 0 ? client < 0 : socle::comparerEnFrancais(a.station, b.station) < 0;
  });
  Json lignes = Json::array();
  for (const Offerte& o : offertes) {
    lignes.push_back({{"id", o.id},
                      {"libelle", o.station == o.client || o.client.empty() ? o.station : o.station + ", " + o.client},
                      {"deja", o.personne ? Json(std::string(DEJA) + *o.personne) : Json()}});
  }
  return lignes;
}

Json montantsAOffrir() {
  Json choix = Json::array();
  for (const std::int64_t montant : MONTANTS_HABITUELS) {
    choix.push_back({{"valeur", std::to_string(montant)}, {"libelle", socle::formaterParLitre(montant) + " GNF"}});
  }
  choix.push_back({{"valeur", AUTRE}, {"libelle", LIBELLE_AUTRE}});
  return choix;
}

Json saisieDeLApporteur(const Json& saisie) {
  // Only the JSON boolean true makes a creation; a null or a 1 is read as a modification.
  const bool creation = socle::valeurDe(saisie, "creation") == true;
  const std::string nom = texteRogneDe(saisie, "nom");
  const std::string telephoneSaisi = texteRogneDe(saisie, "telephone");
  const auto telephone = socle::telephoneDepuisTexte(telephoneSaisi);
  const Json& cochees = socle::valeurDe(saisie, "stations");
  // In a modification the ticked stations are ignored, so the amount is not judged and `stations`
  // is written as an empty array.
  const bool avecStations = creation && cochees.is_array() && !cochees.empty();
  const std::string_view choix = texteDe(saisie, "montant");
  std::optional<std::int64_t> parLitre;
  if (choix == AUTRE) parLitre = socle::centimesDepuisTexte(texteDe(saisie, "autre"));
  for (const std::int64_t montant : MONTANTS_HABITUELS) {
    // A `montant` of "5000" becomes the integer 5000; a choice matching nothing leaves the amount
    // unset, which is refused as a zero would be.
    if (choix == std::to_string(montant)) parLitre = montant;
  }
  // An empty telephone is accepted and written as null; only one that was typed and could not be
  // read is an error.
  Json erreurs = {{"nom", nom.empty() ? Json(NOM_MANQUANT) : Json()},
                  {"telephone", !telephoneSaisi.empty() && !telephone ? Json(socle::TELEPHONE_ILLISIBLE) : Json()},
                  {"montant", avecStations && (!parLitre || *parLitre <= 0) ? Json(MONTANT_NUL) : Json()}};
  const bool valable = erreurs["nom"].is_null() && erreurs["telephone"].is_null() && erreurs["montant"].is_null();
  Json stations = Json::array();
  if (avecStations && valable) {
    // The amount has a value here, since `valable` with stations ticked implies one above zero.
    // Each ticked station receives the same amount.
    for (const Json& id : cochees) stations.push_back({{"id", id}, {"parLitre", *parLitre}});
  }
  const auto n = static_cast<std::int64_t>(stations.size());
  // Built even while an error stands, so it means something only beside a non-null `apporteur`.
  const std::string confirmation =
      creation ? socle::remplacer(socle::remplacer(ENREGISTREE, "{nom}", nom), "{stations}",
                                  n == 1 ? std::string("une station") : std::to_string(n) + " stations")
               : socle::remplacer(MODIFIEE, "{nom}", nom);
  return {{"erreurs", std::move(erreurs)},
          {"apporteur", valable ? Json{{"nom", nom}, {"telephone", telephone ? Json(*telephone) : Json()}, {"stations", stations}}
                                : Json()},
          {"confirmation", confirmation}};
}

}  // namespace ambrelune::marketeur
