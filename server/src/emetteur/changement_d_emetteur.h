// A change of issuing desk, made by the administrator on the server (the office workstation broke, or
// moved): another workstation of the company becomes the one that numbers and prints delivery notes,
// and the note sequence continues after the last note the former desk numbered, as that desk last told
// the server (`dernierBon`), even when those notes have not arrived yet. The marketer settings then
// carry the continuation (`bons_suite_annee`, `bons_suite_numero`) and the numbers still to arrive
// (`bons_manquants`, JSON {"annee", "de", "a"}); every device learns both through the download stream.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "emetteur/dernier_bon.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

struct NumerosManquants {
  std::int64_t annee = 0;
  std::int64_t de = 0;
  std::int64_t a = 0;

  bool operator==(const NumerosManquants&) const = default;
};

struct ChangementDEmetteur {
  std::optional<std::string> ancien;  // the former desk's name, none when the company had none
  std::string nouveau;                // the new desk's name
  std::optional<DernierBon> suite;    // the continuation now in the settings
  std::optional<NumerosManquants> manquants;
};

// Makes the workstation `appareilId` the issuing desk, in the caller's transaction; answers what was
// done, or the sentence that says why nothing was.
std::variant<ChangementDEmetteur, std::string> changerDePosteEmetteur(Connexion& connexion,
                                                                       std::string_view appareilId,
                                                                       std::string_view instant);

// What the administrator reads once it is done.
std::string compteRendu(const ChangementDEmetteur& changement);

// The company's workstations, one line each (id, name, last contact, the issuing desk marked), for the
// administrator to choose from.
std::string listeDesPostes(Connexion& connexion);

}  // namespace ambrelune::serveur
