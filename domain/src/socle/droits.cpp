/*
 * Holds the catalogue of zones and gestures a profile can grant, and turns a stored profile into
 * rights and back. droitsDuProfil reads the stored JSON, niveauDe and aLeGeste answer questions
 * about the result, and zonesEnJson and gestesEnJson write it out. Anything unknown or malformed
 * grants nothing. The tables at the end tie database table names to those zones and list the ones
 * concerned by cancelling and by records.
 */
#include "socle/droits.h"

#include <algorithm>

#include "socle/valeurs.h"

namespace ambrelune::socle {

namespace {

// Indexed by the enum's value, in both directions: each key must stand at the position of its
// Niveau, and the labels below must follow the same order.
constexpr std::array<std::string_view, 3> CLES_DES_NIVEAUX = {"aucun", "lecture", "saisie"};
constexpr std::array<std::string_view, 3> LIBELLES_DES_NIVEAUX = {"Aucun accès", "Lecture", "Saisie"};
// Positions must match the values of Geste, as for the levels. Profiles are stored with these
// keys, so renaming one would make saved gestures unknown.
constexpr std::array<std::string_view, 4> CLES_DES_GESTES = {"imprimer_bons", "annuler", "fiches", "comptes"};

// The position found becomes the enum value by a plain cast, so the array must list the enum's
// values in order, from 0 and without gaps. An unknown key gives nullopt.
template <typename Enum, std::size_t N>
std::optional<Enum> depuisCle(const std::array<std::string_view, N>& cles, std::string_view cle) {
  const auto it = std::find(cles.begin(), cles.end(), cle);
  if (it == cles.end()) return std::nullopt;
  return static_cast<Enum>(it - cles.begin());
}

// A JSON text is read; anything else is taken as it is. Unreadable text is nothing.
Json valeurLue(const Json& valeur) {
  if (!valeur.is_string()) return valeur;
  // Parsing without exceptions gives a discarded value on bad text. It is neither an object nor an
  // array, so droitsDuProfil skips it and no right comes of it.
  return Json::parse(valeur.get<std::string>(), nullptr, false);
}

}  // namespace

std::string_view cleDuNiveau(Niveau niveau) { return CLES_DES_NIVEAUX[static_cast<std::size_t>(niveau)]; }
std::optional<Niveau> niveauDepuisCle(std::string_view cle) { return depuisCle<Niveau>(CLES_DES_NIVEAUX, cle); }
std::string_view libelleDuNiveau(Niveau niveau) { return LIBELLES_DES_NIVEAUX[static_cast<std::size_t>(niveau)]; }

std::string_view cleDuGeste(Geste geste) { return CLES_DES_GESTES[static_cast<std::size_t>(geste)]; }
std::optional<Geste> gesteDepuisCle(std::string_view cle) { return depuisCle<Geste>(CLES_DES_GESTES, cle); }

std::string_view cleDuModule(ModuleDuProfil module) {
  return module == ModuleDuProfil::marketeur ? "marketeur" : "transport";
}

// Rows sharing their third text stand together; a new zone belongs beside its group. The array's
// size must follow the rows: a count too large would leave blank zones at the end. The first text
// is the key that profiles store and ZONES_DES_TABLES names.
const std::array<Zone, 17> ZONES_MARKETEUR = {{
    {"bons_commande", "Bons de commande", "Bons de commande et de livraison", ModuleDuProfil::marketeur},
    {"bons_livraison", "Bons de livraison", "Bons de commande et de livraison", ModuleDuProfil::marketeur},
    {"receptions", "Réceptions", "Dépôt", ModuleDuProfil::marketeur},
    {"sommiers", "Sommiers", "Dépôt", ModuleDuProfil::marketeur},
    {"clients", "Clients", "Fiches", ModuleDuProfil::marketeur},
    {"transporteurs", "Transporteurs", "Fiches", ModuleDuProfil::marketeur},
    {"apporteurs", "Ceux qui rapportent l'affaire", "Fiches", ModuleDuProfil::marketeur},
    {"perequation", "Péréquation", "Argent", ModuleDuProfil::marketeur},
    {"reglements", "Règlements des clients", "Argent", ModuleDuProfil::marketeur},
    {"factures_transporteurs", "Factures des transporteurs", "Argent", ModuleDuProfil::marketeur},
    {"factures_recues", "Factures reçues", "Argent", ModuleDuProfil::marketeur},
    {"charges", "Charges", "Argent", ModuleDuProfil::marketeur},
    {"resultat", "Résultat", "Argent", ModuleDuProfil::marketeur},
    {"situations", "Situations", "Suivi et réglages", ModuleDuProfil::marketeur},
    {"referentiels", "Référentiels", "Suivi et réglages", ModuleDuProfil::marketeur},
    {"reglages", "Réglages", "Suivi et réglages", ModuleDuProfil::marketeur},
    {"reprise", "Reprise des données", "Suivi et réglages", ModuleDuProfil::marketeur},
}};

const std::array<Zone, 8> ZONES_TRANSPORT = {{
    {"voyages", "Voyages", "Le travail", ModuleDuProfil::transport},
    {"factures", "Factures", "Le travail", ModuleDuProfil::transport},
    {"rentabilite", "Rentabilité par voyage", "Le travail", ModuleDuProfil::transport},
    {"marketeurs_et_stations", "Marketeurs et stations", "Fiches", ModuleDuProfil::transport},
    {"chauffeurs", "Chauffeurs", "Fiches", ModuleDuProfil::transport},
    {"camions", "Camions et citernes", "Fiches", ModuleDuProfil::transport},
    {"frais_de_voyage", "Frais de voyage", "Réglages", ModuleDuProfil::transport},
    {"reglages_transport", "Réglages", "Réglages", ModuleDuProfil::transport},
}};

// Zones of marketeur come before those of transport when a profile has both; with neither module
// the list is empty.
std::vector<Zone> zonesDe(ModulesDuProfil modules) {
  std::vector<Zone> zones;
  if (modules.marketeur) zones.insert(zones.end(), ZONES_MARKETEUR.begin(), ZONES_MARKETEUR.end());
  if (modules.transport) zones.insert(zones.end(), ZONES_TRANSPORT.begin(), ZONES_TRANSPORT.end());
  return zones;
}

// Printing is offered only with marketeur. The three other gestures are offered whatever the
// modules, even with none.
std::vector<GesteOffert> gestesDe(ModulesDuProfil modules) {
  std::vector<GesteOffert> gestes;
  if (modules.marketeur) gestes.push_back({Geste::imprimer_bons, "Imprimer les bons de livraison"});
  // One gesture, two wordings: a profile with both modules sees the marketeur one.
  gestes.push_back({Geste::annuler, modules.marketeur ? "Annuler un règlement ou une charge"
                                                      : "Annuler une facture ou un paiement"});
  gestes.push_back({Geste::fiches, "Supprimer ou désactiver une fiche"});
  gestes.push_back({Geste::comptes, "Gérer les comptes et les profils"});
  return gestes;
}

// Reads leniently, entry by entry: {"clients": "saisie", "charges": "tout"} keeps clients and
// drops charges, since "tout" is no level. Both fields may hold JSON or its text. Zone names are
// not checked against the catalogue, so an unknown one is kept.
DroitsDuProfil droitsDuProfil(const Json& profil) {
  DroitsDuProfil droits;
  // Held in a local because the loop below walks references into it.
  const Json zones = valeurLue(valeurDe(profil, "zones"));
  if (zones.is_object()) {
    for (const auto& [cle, valeur] : zones.items()) {
      if (!valeur.is_string()) continue;
      if (const auto niveau = niveauDepuisCle(valeur.get<std::string>())) droits.zones.emplace_back(cle, *niveau);
    }
  }
  const Json gestes = valeurLue(valeurDe(profil, "gestes"));
  if (gestes.is_array()) {
    for (const Json& valeur : gestes) {
      if (!valeur.is_string()) continue;
      const auto geste = gesteDepuisCle(valeur.get<std::string>());
      // aLeGeste is asked about the list being built, so a gesture stored twice is kept once.
      if (geste && !aLeGeste(droits, *geste)) droits.gestes.push_back(*geste);
    }
  }
  return droits;
}

// A zone missing from the profile gives aucun: a zone added to the catalogue later stays closed to
// existing profiles until it is granted.
Niveau niveauDe(const DroitsDuProfil& droits, std::string_view zone) {
  for (const auto& [cle, niveau] : droits.zones) {
    if (cle == zone) return niveau;
  }
  return Niveau::aucun;
}

bool aLeGeste(const DroitsDuProfil& droits, Geste geste) {
  return std::find(droits.gestes.begin(), droits.gestes.end(), geste) != droits.gestes.end();
}

// The inverse of droitsDuProfil's reading. Zones held at aucun are written too; entries dropped on
// reading are not, so reading a profile and writing it back loses them.
Json zonesEnJson(const DroitsDuProfil& droits) {
  Json zones = Json::object();
  for (const auto& [cle, niveau] : droits.zones) zones[cle] = cleDuNiveau(niveau);
  return zones;
}

// Keeps the order in which the gestures were read.
Json gestesEnJson(const DroitsDuProfil& droits) {
  Json gestes = Json::array();
  for (const Geste geste : droits.gestes) gestes.push_back(cleDuGeste(geste));
  return gestes;
}

// Table name on the left, zone keys on the right; the two often differ: the table factures_clients
// belongs to the zone reglements, while the zone factures covers the transport tables. One row may
// mix zones of both modules, as chauffeurs does. Zones without a table of their own, such as
// resultat, situations and rentabilite, appear nowhere here. The map is built at start-up, so a
// global in another source file must not read it while being initialised.
const std::map<std::string_view, std::vector<std::string_view>, std::less<>> ZONES_DES_TABLES = {
    {"bons_commande", {"bons_commande"}},
    {"bons_livraison", {"bons_livraison", "factures_transporteurs", "reprise", "voyages"}},
    {"receptions", {"receptions"}},
    {"dossiers_reception", {"receptions"}},
    {"proformas", {"receptions"}},
    {"garanties", {"receptions"}},
    {"sommiers", {"receptions", "sommiers"}},
    {"corrections_sommier", {"sommiers"}},
    {"situations_sgp", {"sommiers"}},
    {"lignes_situation_sgp", {"sommiers"}},
    {"clients", {"clients", "reprise"}},
    {"stations_client", {"clients", "apporteurs", "reprise"}},
    {"transporteurs", {"transporteurs", "reprise"}},
    {"apporteurs", {"apporteurs"}},
    {"paiements_apporteur", {"apporteurs"}},
    {"paiements_perequation", {"perequation"}},
    {"reglements_clients", {"reglements"}},
    {"factures_clients", {"reglements"}},
    {"lignes_facture_client", {"reglements"}},
    {"factures_transporteur", {"factures_transporteurs"}},
    {"lignes_facture_transporteur", {"factures_transporteurs"}},
    {"paiements_factures", {"factures_transporteurs", "factures_recues", "reprise"}},
    {"factures_recues", {"factures_recues", "reprise"}},
    {"charges", {"charges"}},
    {"destinations_abonne", {"referentiels"}},
    {"structures_prix_abonne", {"referentiels"}},
    {"reglages_marketeur", {"reglages"}},
    {"reglages_abonne", {"reglages", "reglages_transport"}},
    {"chauffeurs", {"transporteurs", "chauffeurs", "camions"}},
    {"camions", {"transporteurs", "camions", "chauffeurs", "voyages"}},
    {"voyages", {"voyages", "bons_livraison"}},
    {"etapes_voyage", {"voyages", "bons_livraison"}},
    {"factures_transport", {"factures"}},
    {"lignes_facture_transport", {"factures"}},
    {"reglements_transport", {"factures"}},
    {"marketeurs_clients", {"marketeurs_et_stations"}},
    {"stations_livrees", {"marketeurs_et_stations", "bons_livraison"}},
    {"compartiments_camion", {"camions"}},
    {"documents_camion", {"camions"}},
    {"lignes_baremage", {"camions"}},
    {"reglements_chauffeur", {"chauffeurs"}},
    {"lignes_reglement_chauffeur", {"chauffeurs"}},
    {"forfaits_voyage", {"frais_de_voyage"}},
    {"etapes_forfait", {"frais_de_voyage"}},
    {"stations_carburant", {"frais_de_voyage"}},
    {"paiements_stations_carburant", {"frais_de_voyage"}},
    {"reglages_transport", {"frais_de_voyage", "reglages_transport"}},
};

// Table names, not zone keys, and each is also a key of ZONES_DES_TABLES. The size must follow the
// list: one too many leaves an empty name at the end, which would match an empty table name.
const std::array<std::string_view, 10> ANNULATIONS = {
    "reglements_clients", "paiements_factures",   "charges",
    "factures_clients",   "paiements_perequation", "paiements_apporteur",
    "reglements_transport", "factures_transport", "paiements_stations_carburant",
    // a trip, as its card asks it
    "voyages",
};

// Table names again, each with its row in ZONES_DES_TABLES, and none shared with ANNULATIONS. A
// name added here needs the array's size raised, or the code does not compile.
const std::array<std::string_view, 9> FICHES = {
    "clients",  "stations_client",    "transporteurs",    "apporteurs",         "chauffeurs",
    "camions",  "marketeurs_clients", "stations_livrees", "stations_carburant",
};

}  // namespace ambrelune::socle
