/*
 * Checks, orders and prices a client's stations. Two paths lead to a refusal: problemesDeLaStation
 * judges a form and gathers its problems, while regleStationClient judges a write by running those
 * form checks first, then the ones that need stored rows: references, the day's network price, a
 * name already taken, columns that may not change. Both paths share the discount table and the
 * message templates, so a form and a write refuse in the same words. The remaining functions work
 * only on the rows and prices handed to them: they sort stations, subtract the discount from the
 * network price and rank destinations by use.
 */
#include "marketeur/clients/stations.h"

#include <algorithm>
#include <map>

#include "socle/lire_ligne.h"
#include "referentiels/structures_en_vigueur.h"
#include "socle/argent.h"
#include "socle/changements.h"
#include "socle/formats.h"
#include "socle/instants.h"
#include "socle/ordre_francais.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::ArgumentsRegle;
using socle::Refus;
using socle::ReponseRegle;
using socle::refusDeLaRegle;
using socle::refusSur;
using socle::valeurDe;

constexpr std::string_view NOM_MANQUANT = "Donnez le nom de la station.";
constexpr std::string_view DESTINATION_MANQUANTE = "Choisissez la destination dans la grille.";
constexpr std::string_view REMISE_INVALIDE = "La remise s'écrit en francs par litre : 0 pour le prix du réseau.";
// The `{prix}` and `{sortie}` marks in this text and the next are filled by avecPrix, which relies
// on finding them spelled exactly so.
constexpr std::string_view REMISE_TROP_GRANDE =
    "La remise dépasse le prix du réseau, {prix} : écrivez la remise, pas le prix.";
constexpr std::string_view REMISE_SOUS_LA_SORTIE =
    "Avec cette remise, la station paierait {prix}, sous votre prix de sortie du dépôt, {sortie} : écrivez la remise, "
    "pas le prix.";
constexpr std::string_view MONTANT_INVALIDE = "Le montant par litre est plus grand que zéro.";
constexpr std::string_view GERANTE_INVALIDE = "Le gérant est un gérant ou une gérante.";
constexpr std::string_view MONTANT_SANS_PERSONNE =
    "Choisissez la personne qui a rapporté l'affaire, ou laissez le montant par litre vide.";
constexpr std::string_view CLIENT_ABSENT = "Le client de cette station n'est pas arrivé au serveur.";
constexpr std::string_view FICHE_REFUSEE = "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis cette station.";
constexpr std::string_view DESTINATION_ABSENTE = "La destination de cette station n'est pas dans la grille du serveur.";
constexpr std::string_view AUTRE_DESTINATION =
    "Choisissez une autre destination : la grille de cet appareil se met à jour seule avec le réseau.";
constexpr std::string_view APPORTEUR_ABSENT = "La personne qui a rapporté l'affaire n'est pas arrivée au serveur.";
constexpr std::string_view NOM_DEJA_PRIS = "Ce client a déjà une station de ce nom.";
constexpr std::string_view CREE_LE_FIGE = "La date de création d'une fiche ne change pas.";
constexpr std::string_view STATION_A_DES_COMMANDES =
    "Cette station a déjà des bons de commande : elle ne change plus de client.";
constexpr std::string_view RESEAU = "réseau";
constexpr std::string_view RESEAU_MOINS = "réseau − ";

// Ties a discount column to its product key. The same key reads the form's network prices and
// looks up the structure in force, and the table's order is the order in which discounts are
// refused.
struct Remise {
  std::string_view colonne;
  std::string_view produit;
};
constexpr Remise REMISES[] = {{"remise_essence", "essence"}, {"remise_gasoil", "gasoil"}};

// The 6 and 8 are the lengths of the marks `{prix}` and `{sortie}`. A template without the mark
// being filled makes `replace` throw, so `sortie` is passed only with a template that holds both.
std::string avecPrix(std::string_view modele, std::int64_t prix, std::optional<std::int64_t> sortie = std::nullopt) {
  std::string texte(modele);
  texte.replace(texte.find("{prix}"), 6, socle::formaterParLitre(prix));
  if (sortie) texte.replace(texte.find("{sortie}"), 8, socle::formaterParLitre(*sortie));
  return texte;
}

std::optional<std::int64_t> entierOuRien(const Json& valeur) {
  return valeur.is_null() ? std::nullopt : socle::entierSur(valeur);
}

// The form problems of one discount, or none.
std::optional<Refus> problemeDeLaRemise(const Json& saisie, const Remise& r) {
  // An absent column is not judged, but a null one is: it stands for a text that gave no amount
  // and is refused just below.
  if (!saisie.contains(r.colonne)) return std::nullopt;
  const auto remise = entierOuRien(saisie[r.colonne]);
  if (!remise || *remise < 0) return refusSur("remise_invalide", std::string(REMISE_INVALIDE), r.colonne);
  const Json& prix = valeurDe(saisie, "prix_du_reseau");
  const auto reseau = entierOuRien(valeurDe(prix, r.produit));
  // Without a network price for this product there is nothing to compare with, so the sign check
  // above is the whole judgement.
  if (!reseau) return std::nullopt;
  // Equality is refused too, since it would bring the station's price down to zero.
  if (*remise >= *reseau) return refusSur("remise_trop_grande", avecPrix(REMISE_TROP_GRANDE, *reseau), r.colonne);
  // Without the earlier discounts, as on a new station, the discount counts as changed. Only the
  // exit price test below depends on this.
  const Json& avant = valeurDe(saisie, "remises_d_avant");
  const bool changee = !avant.is_object() || !socle::memeValeur(valeurDe(avant, r.colonne), saisie[r.colonne]);
  const auto sortie = entierOuRien(valeurDe(valeurDe(prix, "sortie"), r.produit));
  // With a network price of 1200000 centimes and an exit price of 1150000, a discount of 60000
  // leaves 1140000 and is refused, while 50000 leaves exactly 1150000 and passes. A zero discount
  // is not tested here, even if the network price itself lies under the exit price.
  if (*remise > 0 && changee && sortie && *reseau - *remise < *sortie) {
    return refusSur("remise_sous_la_sortie", avecPrix(REMISE_SOUS_LA_SORTIE, *reseau - *remise, *sortie), r.colonne);
  }
  return std::nullopt;
}

// A discount the write sets or changes, judged against the network price of the write's day; none when nothing is
// in force. A discount already stored is never judged again: prices move, and the rest of the record must stay editable.
std::optional<Refus> remiseContreLeReseau(const ArgumentsRegle& a, const Remise& r) {
  const auto remise = entierOuRien(valeurDe(a.apres, r.colonne));
  // Zero means the plain network price, so there is nothing to compare; null and negative values
  // were already refused by problemesDeLaStation, which the rule runs first.
  if (!remise || *remise <= 0) return std::nullopt;
  if (a.avant && socle::memeValeur(valeurDe(*a.avant, r.colonne), valeurDe(a.apres, r.colonne))) return std::nullopt;
  // The day comes from the instant in the rule's context, not from a clock read here, so the same
  // write with the same context is judged against the same day.
  const std::string jour = socle::jourDeLInstant(a.contexte.maintenant);
  const auto structure =
      referentiels::lireStructureDuJour(a.lecteur, a.contexte.abonneId, REGIME_DU_RESEAU, r.produit, jour);
  if (!structure) return std::nullopt;
  const auto reseau = entierOuRien(valeurDe(*structure, "prix_vente_detaillant"));
  if (!reseau) return std::nullopt;
  if (*remise >= *reseau) return refusSur("remise_trop_grande", avecPrix(REMISE_TROP_GRANDE, *reseau), r.colonne);
  const auto sortie = entierOuRien(valeurDe(*structure, "prix_sortie_depot"));
  if (sortie && *reseau - *remise < *sortie) {
    return refusSur("remise_sous_la_sortie", avecPrix(REMISE_SOUS_LA_SORTIE, *reseau - *remise, *sortie), r.colonne);
  }
  return std::nullopt;
}

}  // namespace

// A JSON false does not equal 0, hence the two tests. A null `actif` matches neither and counts as
// active.
bool stationActive(const Json& station) {
  const Json& actif = valeurDe(station, "actif");
  return !(actif == 0 || actif == false);
}

// The main key is sorted last: the stable sort on `cree_le` keeps the French name order among
// stations created at the same instant. Swapping the two sorts would order the list by name first.
// Dates are compared as instants when both can be read, otherwise as raw text.
void ordonnerLesStations(std::vector<const Json*>& stations) {
  socle::trierEnFrancais(stations, [](const Json* s) { return texteDe(*s, "nom"); });
  std::stable_sort(stations.begin(), stations.end(), [](const Json* a, const Json* b) {
    const auto ia = socle::lireInstant(texteDe(*a, "cree_le")), ib = socle::lireInstant(texteDe(*b, "cree_le"));
    return ia && ib ? *ia < *ib : texteDe(*a, "cree_le") < texteDe(*b, "cree_le");
  });
}

// Sorting moves pointers into `stations`; the rows are copied only once in order, so the returned
// list does not depend on the argument staying alive.
Json stationsDuClient(const Json& stations, std::string_view clientId, bool avecDesactivees) {
  std::vector<const Json*> retenues;
  for (const Json& s : stations) {
    if (texteDe(s, "client_id") == clientId && (avecDesactivees || stationActive(s))) retenues.push_back(&s);
  }
  ordonnerLesStations(retenues);
  Json liste = Json::array();
  for (const Json* s : retenues) liste.push_back(*s);
  return liste;
}

std::optional<Json> premiereStation(const Json& stations, std::string_view clientId) {
  const Json liste = stationsDuClient(stations, clientId);
  // Indexing an empty constant array is undefined, so this test must come before `liste[0]`.
  if (liste.empty()) return std::nullopt;
  return liste[0];
}

bool gerantePossible(const Json& valeur) {
  return valeur.is_null() || valeur.is_boolean() || valeur == 0 || valeur == 1;
}

// Nothing stops at the first problem, so a form can show them all at once. The order of the checks
// still matters: regleStationClient keeps only the first one.
std::vector<Refus> problemesDeLaStation(const Json& saisie) {
  std::vector<Refus> problemes;
  if (texteRogneDe(saisie, "nom").empty()) problemes.push_back(refusSur("nom_manquant", std::string(NOM_MANQUANT), "nom"));
  if (!renseigne(saisie, "destination_id")) {
    problemes.push_back(refusSur("destination_manquante", std::string(DESTINATION_MANQUANTE), "destination_id"));
  }
  // The manager's telephone is optional: a blank one passes, and only a text that is filled in
  // must read as a number.
  if (const std::string telephone = texteRogneDe(saisie, "telephone_gerant");
      !telephone.empty() && !socle::telephoneDepuisTexte(telephone)) {
    problemes.push_back(refusSur("telephone_invalide", std::string(socle::TELEPHONE_ILLISIBLE), "telephone_gerant"));
  }
  for (const Remise& r : REMISES) {
    if (auto probleme = problemeDeLaRemise(saisie, r)) problemes.push_back(std::move(*probleme));
  }
  // The commission is judged only when a business bringer is named. An amount given without a
  // person is left to regleStationClient.
  if (renseigne(saisie, "apporteur_id")) {
    const auto montant = entierOuRien(valeurDe(saisie, "apporteur_par_litre"));
    if (!montant || *montant <= 0) {
      problemes.push_back(refusSur("montant_invalide", std::string(MONTANT_INVALIDE), "apporteur_par_litre"));
    }
  }
  return problemes;
}

// Cheap checks on the row come first, then the references, the network price, and last the
// comparisons with other rows and with the row before the write. The first refusal ends the rule,
// so this order decides which message is returned.
ReponseRegle regleStationClient(const ArgumentsRegle& a) {
  Json saisie = Json::object();
  for (const char* colonne : {"nom", "destination_id", "telephone_gerant", "remise_essence", "remise_gasoil",
                              "apporteur_id", "apporteur_par_litre"}) {
    // Each column is set even when the row lacks it, so problemeDeLaRemise finds both discounts
    // present and refuses a null one. No `prix_du_reseau` is copied: the price comparison is made
    // further down from the structure in force.
    saisie[colonne] = valeurDe(a.apres, colonne);
  }
  if (auto problemes = problemesDeLaStation(saisie); !problemes.empty()) return refusDeLaRegle(std::move(problemes.front()));
  if (!gerantePossible(valeurDe(a.apres, "gerante"))) {
    return refusDeLaRegle(refusSur("gerante_invalide", std::string(GERANTE_INVALIDE), "gerante"));
  }
  // Any readable whole number is refused here, zero included; without a person the amount has to
  // be empty.
  if (!renseigne(a.apres, "apporteur_id") && entierOuRien(valeurDe(a.apres, "apporteur_par_litre"))) {
    return refusDeLaRegle(refusSur("montant_sans_personne", std::string(MONTANT_SANS_PERSONNE), "apporteur_par_litre"));
  }
  const auto client = a.lecteur.ligne("clients", texteDe(a.apres, "client_id"));
  // A client that belongs to another subscriber gets the same refusal as one that does not exist.
  if (!client || valeurDe(*client, "abonne_id") != a.contexte.abonneId) {
    return refusDeLaRegle(refusSur("reference_absente", std::string(CLIENT_ABSENT), "client_id", FICHE_REFUSEE));
  }
  if (!a.lecteur.ligne("destinations", texteDe(a.apres, "destination_id"))) {
    return refusDeLaRegle(refusSur("reference_absente", std::string(DESTINATION_ABSENTE), "destination_id", AUTRE_DESTINATION));
  }
  if (renseigne(a.apres, "apporteur_id") && !a.lecteur.ligne("apporteurs", texteDe(a.apres, "apporteur_id"))) {
    return refusDeLaRegle(refusSur("reference_absente", std::string(APPORTEUR_ABSENT), "apporteur_id", FICHE_REFUSEE));
  }
  for (const Remise& r : REMISES) {
    if (auto refus = remiseContreLeReseau(a, r)) return refusDeLaRegle(std::move(*refus));
  }
  const std::string nom = texteRogneDe(a.apres, "nom");
  // Names are compared once trimmed, among the stations of the same client. Skipping the row's own
  // id lets a station be saved again under its own name. `actif` is not looked at, so a
  // deactivated station still holds its name.
  for (const Json& autre : a.lecteur.lignes("stations_client", "client_id", valeurDe(a.apres, "client_id"))) {
    if (texteDe(autre, "id") != a.ecriture.id && texteRogneDe(autre, "nom") == nom) {
      return refusDeLaRegle(refusSur("nom_deja_pris", std::string(NOM_DEJA_PRIS), "nom"));
    }
  }
  // These two checks need an earlier row, so they apply to changes and not to creations.
  if (a.avant) {
    if (!socle::memeValeur(valeurDe(*a.avant, "cree_le"), valeurDe(a.apres, "cree_le"))) {
      return {Refus{"cree_le_fige", std::string(CREE_LE_FIGE), std::nullopt, std::nullopt}, {}, std::nullopt};
    }
    // The client may change only while no purchase order names this station. The orders' state is
    // not looked at: a cancelled one blocks the change as well.
    if (!socle::memeValeur(valeurDe(*a.avant, "client_id"), valeurDe(a.apres, "client_id")) &&
        !a.lecteur.lignes("bons_commande", "station_id", Json(a.ecriture.id)).empty()) {
      return refusDeLaRegle(refusSur("station_a_des_commandes", std::string(STATION_A_DES_COMMANDES), "client_id"));
    }
  }
  return socle::sansAlerte;
}

std::int64_t remiseDuProduit(const Json& station, std::string_view produitId) {
  return entierDe(station, produitId == "gasoil" ? "remise_gasoil" : "remise_essence");
}

std::int64_t prixDeLaStation(std::int64_t prixDuReseau, const Json& station, std::string_view produitId) {
  return prixDuReseau - remiseDuProduit(station, produitId);
}

std::string libelleDeLaRemise(std::int64_t remise) {
  return remise == 0 ? std::string(RESEAU) : std::string(RESEAU_MOINS) + socle::formaterParLitre(remise);
}

PrixDuJourDeLaStation prixDuJourDeLaStation(const Json& station, std::optional<std::int64_t> essence,
                                            std::optional<std::int64_t> gasoil) {
  PrixDuJourDeLaStation prix;
  // Essence comes before gasoil, and the merge below relies on it: the line it keeps is the
  // essence one.
  for (const auto& [produit, reseau] : {std::pair<std::string_view, std::optional<std::int64_t>>{"essence", essence},
                                        {"gasoil", gasoil}}) {
    if (!reseau) continue;
    const std::int64_t remise = remiseDuProduit(station, produit);
    prix.lignes.push_back({std::string(produit), *reseau - remise, remise, libelleDeLaRemise(remise)});
  }
  // Price and discount must both match. Network prices of 1200000 and 1195000 with discounts of
  // 10000 and 5000 both give 1190000, yet stay two lines because their labels differ. When only
  // one network price is known, `pourLesDeux` stays false.
  if (prix.lignes.size() == 2 && prix.lignes[0].prix == prix.lignes[1].prix &&
      prix.lignes[0].remise == prix.lignes[1].remise) {
    prix.lignes.pop_back();
    prix.pourLesDeux = true;
  }
  return prix;
}

std::vector<std::string> destinationsFrequentes(const Json& stations, const Json& bons,
                                                const std::function<std::string(std::string_view)>& nomDe) {
  // Seeding with zero keeps destinations that have no note yet, and two stations sharing a
  // destination make one entry.
  std::map<std::string, std::int64_t, std::less<>> bonsVers;
  for (const Json& s : stations) {
    if (stationActive(s) && renseigne(s, "destination_id")) bonsVers.emplace(texteDe(s, "destination_id"), 0);
  }
  for (const Json& b : bons) {
    const auto destination = bonsVers.find(texteDe(b, "destination_id"));
    // A note going to a destination outside the seeded ones is ignored rather than added.
    if (destination != bonsVers.end() && socle::estEnCours(b)) ++destination->second;
  }
  std::vector<std::string> ids;
  for (const auto& [id, nombre] : bonsVers) ids.push_back(id);
  socle::trierEnFrancais(ids, [&](const std::string& id) { return nomDe(id); });
  // Names are sorted first so that this stable sort leaves them in order among equal counts: A
  // with 2 notes, B with 5 and C with 2 come out as B, A, C. `at` cannot miss, since the ids were
  // taken from the map itself.
  std::stable_sort(ids.begin(), ids.end(),
                   [&](const std::string& a, const std::string& b) { return bonsVers.at(a) > bonsVers.at(b); });
  return ids;
}

Json enJson(const PrixDuJourDeLaStation& prix) {
  Json lignes = Json::array();
  for (const PrixDuJour& l : prix.lignes) {
    lignes.push_back({{"produitId", l.produitId}, {"prix", l.prix}, {"remise", l.remise}, {"libelle", l.libelle}});
  }
  return {{"lignes", lignes}, {"pourLesDeux", prix.pourLesDeux}};
}

}  // namespace ambrelune::marketeur
