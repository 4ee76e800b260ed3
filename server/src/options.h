// The command line of ambrelune-serveur: serve, create a company, set up the demonstration, or change
// a company's issuing desk.
// Reading never throws: a mistake gives its sentence.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ambrelune::serveur {

extern const char* const AIDE;

struct Aide {};

struct OptionsServir {
  std::filesystem::path donnees;
  std::string adresse = "127.0.0.1";
  int port = 8080;
  std::optional<std::filesystem::path> web;
  std::vector<std::string> origines;
};

struct OptionsCreation {
  std::filesystem::path donnees;
  std::string code;
  std::string nom;
  std::vector<std::string> modules;
  std::string administrateur;
  std::string telephone;
};

struct OptionsDemo {
  std::filesystem::path donnees;
  // The moment the demonstration is set up, in milliseconds since 1970; the clock's when not given.
  std::optional<std::int64_t> maintenant;
};

// Without `appareil`: the company's workstations, to choose from.
struct OptionsEmetteur {
  std::filesystem::path donnees;
  std::string societe;
  std::optional<std::string> appareil;
};

using Commande = std::variant<Aide, OptionsServir, OptionsCreation, OptionsDemo, OptionsEmetteur>;

struct LectureDeLaCommande {
  std::optional<Commande> commande;
  std::string erreur;  // when there is no command
};

LectureDeLaCommande lireLaCommande(const std::vector<std::string>& arguments);

// "127.0.0.1:8080" or "[::1]:8080" into address and port (0 to 65535), or none.
std::optional<std::pair<std::string, int>> lireLEcoute(std::string_view texte);

}  // namespace ambrelune::serveur
