// The host's built-in configuration: nothing is read from a file at run time. `construire_le_contexte`
// assembles it once, with the package information and the asset table handed in by the start-up, on
// the start-up's own thread.
#pragma once

#include <optional>
#include <string_view>

#include "ressources.h"
#include "socle/versions.h"

namespace ambrelune::hote {

struct FenetreConfiguree {
  std::string_view label = "main";
  std::string_view url = "index.html";
  std::string_view titre = "Ambrelune";
  int largeur = 1366;  // logical pixels
  int hauteur = 768;
  int largeurMinimale = 1024;
  int hauteurMinimale = 640;
};

// Fixed at build time: the shipped program and the test build each carry their own.
struct MiseAJourConfiguree {
  std::string_view adresse;      // the update server's address followed by "/latest.json"
  std::string_view clePublique;  // base64 of the two-line minisign public-key text; empty: no update accepted
  bool bouclageLocalPermis = false;  // the test build's: plain HTTP to 127.0.0.1 too
  std::string_view modeInstallation = "passive";
};
const MiseAJourConfiguree& miseAJourConfiguree();

struct Configuration {
  std::string_view nomDuProduit = "Ambrelune";
  std::string_view version = socle::VERSION;
  // Names the web view's data folders: the same in every version, so an update keeps the web
  // application's storage.
  std::string_view identifiant = "com.quarnel.ambrelune.poste";
  std::string_view sortieDeLaPage = "../../web/dist";  // embedded as the asset table
  FenetreConfiguree fenetre;
  std::optional<std::string_view> politiqueDeSecurite;  // none: no policy is applied to the page
  MiseAJourConfiguree miseAJour;
};

struct InformationsDuPaquet {
  std::string_view nom = "Ambrelune";
  socle::NumeroDeVersion version{};
  std::string_view description = "Ambrelune : la coque du poste du bureau";
  std::string_view nomDuPaquet = "ambrelune-poste";
};

struct Contexte {
  Configuration configuration;
  InformationsDuPaquet paquet;
  const TableDesRessources* ressources = nullptr;
};

// Throws std::runtime_error when the built-in values do not hold together (a start-up failure).
Contexte construire_le_contexte(const TableDesRessources& ressources);

}  // namespace ambrelune::hote
