// The rights model: menu zones, the level a profile gives on each, the four separate gestures, which
// zones allow writing each table and which writes ask for a gesture; and how a `profils` row is read.
// Pure data and pure functions; the check of a write against them is in verification_des_droits.h.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "socle/json.h"

namespace ambrelune::socle {

enum class Niveau { aucun, lecture, saisie };
inline constexpr std::array<Niveau, 3> NIVEAUX = {Niveau::aucun, Niveau::lecture, Niveau::saisie};
std::string_view cleDuNiveau(Niveau niveau);
std::optional<Niveau> niveauDepuisCle(std::string_view cle);
std::string_view libelleDuNiveau(Niveau niveau);  // LIBELLE_DU_NIVEAU

enum class Geste { imprimer_bons, annuler, fiches, comptes };
inline constexpr std::array<Geste, 4> GESTES = {Geste::imprimer_bons, Geste::annuler, Geste::fiches, Geste::comptes};
std::string_view cleDuGeste(Geste geste);
std::optional<Geste> gesteDepuisCle(std::string_view cle);

enum class ModuleDuProfil { marketeur, transport };
std::string_view cleDuModule(ModuleDuProfil module);

// The business modules a company has (the `station` flag gives no zone).
struct ModulesDuProfil {
  bool marketeur = false;
  bool transport = false;
};

struct Zone {
  std::string_view cle;
  std::string_view libelle;
  std::string_view groupe;  // the menu group it sits in
  ModuleDuProfil module;
};

extern const std::array<Zone, 17> ZONES_MARKETEUR;  // in menu order
extern const std::array<Zone, 8> ZONES_TRANSPORT;   // in menu order

// The marketer zones when the company has that module, then the transport zones.
std::vector<Zone> zonesDe(ModulesDuProfil modules);

struct GesteOffert {
  Geste geste;
  std::string_view libelle;
};
// The gestures a profile may be given in this company, with their labels.
std::vector<GesteOffert> gestesDe(ModulesDuProfil modules);

// What a profile allows. A zone not listed is `aucun`.
struct DroitsDuProfil {
  std::vector<std::pair<std::string, Niveau>> zones;
  std::vector<Geste> gestes;
};

// The rights of a `profils` row (or of null): `zones` and `gestes` are read from their JSON text (or
// taken as they are when not text); what cannot be read gives no zone or no gesture, so an unreadable
// profile allows nothing rather than everything.
DroitsDuProfil droitsDuProfil(const Json& profil);
Niveau niveauDe(const DroitsDuProfil& droits, std::string_view zone);
bool aLeGeste(const DroitsDuProfil& droits, Geste geste);
// As a row would store them: zones as an object of level keys, gestures as a list of keys.
Json zonesEnJson(const DroitsDuProfil& droits);
Json gestesEnJson(const DroitsDuProfil& droits);

// The zones from which each table is written; a table not listed may be written from anywhere.
extern const std::map<std::string_view, std::vector<std::string_view>, std::less<>> ZONES_DES_TABLES;
// Tables whose cancellation (changing `annule_le` of an existing row) asks for the gesture `annuler`.
extern const std::array<std::string_view, 10> ANNULATIONS;
// Records whose deactivation (changing `actif` of an existing row) asks for the gesture `fiches`.
extern const std::array<std::string_view, 9> FICHES;

}  // namespace ambrelune::socle
