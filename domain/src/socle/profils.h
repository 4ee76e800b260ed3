// The rights model of a profile: menu zones of each module with a level each, and four separate
// gestures; and the profiles a company receives from its modules (`profilsFournis`), which the server
// creates with the company and the device uses to summarise profiles.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "socle/json.h"

namespace ambrelune::socle {

enum class Niveau { aucun, lecture, saisie };
enum class ModuleDuProfil { marketeur, transport };
enum class Geste { imprimer_bons, annuler, fiches, comptes };

struct Zone {
  std::string_view cle;
  std::string_view libelle;
  std::string_view groupe;  // the menu group it sits in
  ModuleDuProfil module;
};

// In menu order.
extern const std::vector<Zone> ZONES_MARKETEUR;
extern const std::vector<Zone> ZONES_TRANSPORT;

std::string_view cleDuNiveau(Niveau niveau);  // "aucun", "lecture", "saisie"
std::string_view cleDuGeste(Geste geste);     // "imprimer_bons", …

// The business modules a company holds, as far as profiles are concerned.
struct ModulesDuProfil {
  bool marketeur = false;
  bool transport = false;
};

struct DroitsDuProfil {
  std::vector<std::pair<std::string_view, Niveau>> zones;  // zone key to level, in menu order
  std::vector<Geste> gestes;
};

struct DefinitionProfilFourni {
  std::string_view fourni;  // direction, operationnel, comptable, suivi, bureau, terrain
  std::string_view nom;
  std::string_view description;
  DroitsDuProfil droits;
};

// The marketer zones when `marketeur`, then the transport zones when `transport`.
std::vector<Zone> zonesDe(ModulesDuProfil modules);
// For a marketer company: Direction, Opérationnel, Comptable, Suivi, then Terrain with the transport
// module; for a transport-only company: Direction, Bureau, Terrain. Every zone of the company is given.
std::vector<DefinitionProfilFourni> profilsFournis(ModulesDuProfil modules);

// The `zones` (object of zone key to level) and `gestes` (list) of a `profils` row, as JSON values.
Json zonesEnJson(const DroitsDuProfil& droits);
Json gestesEnJson(const DroitsDuProfil& droits);

}  // namespace ambrelune::socle
