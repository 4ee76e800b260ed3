// The profiles a company's modules supply, the line that sums up a profile in the lists, and the rule of
// the `profils` table. The server creates the supplied profiles with the company; the device reads them
// to recognise a profile that was left as supplied.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "socle/droits.h"
#include "socle/json.h"
#include "socle/regle_table.h"

namespace ambrelune::socle {

struct DefinitionProfilFourni {
  std::string_view fourni;  // direction, operationnel, comptable, suivi, bureau, terrain
  std::string_view nom;
  std::string_view description;
  DroitsDuProfil droits;  // every zone of the company's modules, with its level
};

// With the marketer module: Direction, Opérationnel, Comptable, Suivi, then Terrain when the company
// also has the transport module; transport alone: Direction, Bureau, Terrain.
std::vector<DefinitionProfilFourni> profilsFournis(ModulesDuProfil modules);

// The supplied profile's description when the row is still that profile for this company's zones and
// gestures; otherwise how many of the company's zones it enters and reads ("Aucune zone" when none).
std::string resumeDuProfil(const Json& profil, ModulesDuProfil modules);

// A name, unique in the company whatever its case; a supplied profile keeps its mark and no device makes
// one; rights written as the catalogue expects; and the company always keeps one active person who
// manages accounts.
ReponseRegle regleProfil(const ArgumentsRegle& arguments);

}  // namespace ambrelune::socle
