// A truck's tank: its compartments by rank, each with its gauge table (litres at each height, from the
// lowest line to the highest), what the truck card shows of that table, and the check of a tank as the
// truck form types it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"

namespace ambrelune::transport {

struct LigneDeBaremage {
  std::string compartiment_id;
  std::int64_t hauteur_cm = 0;
  std::int64_t litres = 0;

  bool operator==(const LigneDeBaremage&) const = default;
};

struct CompartimentDeCiterne {
  std::string id;
  std::int64_t rang = 0;
  std::string nom;
  std::int64_t capacite_litres = 0;
  std::vector<LigneDeBaremage> baremage;  // by height
};

struct CiterneDuCamion {
  std::vector<CompartimentDeCiterne> compartiments;  // by rank
  std::int64_t capacite = 0;                         // the compartments' capacities together
};

// From the truck's compartment rows and gauge-line rows in any order; a line of another compartment
// is left out.
CiterneDuCamion citerneDuCamion(const Json& compartiments, const Json& lignes);
Json enJson(const CiterneDuCamion& citerne);

inline constexpr std::size_t LIGNES_DE_L_EXTRAIT = 6;

struct ExtraitDuBaremage {
  std::string compartiment;
  std::int64_t capacite = 0;
  std::vector<LigneDeBaremage> lignes;
  bool dememeForme = false;  // several compartments, all of the same capacity and the same lines
  std::string dernier;       // the name of the tank's last compartment
};
// The first compartment that has lines: all of them up to LIGNES_DE_L_EXTRAIT, else that many taken
// evenly from the lowest to the highest. Null when no compartment has a line.
std::optional<ExtraitDuBaremage> extraitDuBaremage(const CiterneDuCamion& citerne);
Json enJson(const ExtraitDuBaremage& extrait);

// Pairs for two columns: the first half on the left, the second on the right; with an odd count the
// last right cell is null.
Json enDeuxColonnes(const Json& lignes);

// The texts the typed tank and the rules of compartments and gauge lines share.
inline constexpr std::string_view COMPARTIMENT_SANS_NOM = "Chaque compartiment a son nom.";
inline constexpr std::string_view HAUTEUR_INVALIDE = "La hauteur se mesure en centimètres, plus grande que zéro.";
inline constexpr std::string_view LITRES_DU_BAREMAGE_INVALIDES = "Les litres du barémage sont plus grands que zéro.";
inline constexpr std::string_view BAREMAGE_PAS_CROISSANT = "Plus la hauteur monte, plus les litres montent.";
// "Les litres d'une ligne ne dépassent pas la capacité du compartiment {nom}."
std::string litresAuDessusDeLaCapacite(std::string_view nom);
// "Le compartiment {nom} a déjà une ligne à {hauteur} cm."
std::string hauteurDejaLa(std::string_view nom, std::int64_t hauteur);
// One line lower than the other with as many litres or more, or higher with as few or fewer.
bool pasCroissant(std::int64_t hauteur, std::int64_t litres, std::int64_t autreHauteur, std::int64_t autreLitres);

// Without any white space, in upper case: "c 1" and "C1" are the same compartment.
std::string cleDeCompartiment(std::string_view nom);

struct FauteDeCiterne {
  std::string code;
  std::string message;
  std::string champ;  // "compartiments" or "baremage"

  bool operator==(const FauteDeCiterne&) const = default;
};
// The first fault of a typed tank: `compartiments` (each `nom`, `capacite`) then the `baremage` lines
// (each `compartiment` name, `hauteur`, `litres`); null when there is none.
std::optional<FauteDeCiterne> controlerCiterne(const Json& saisie);

}  // namespace ambrelune::transport
