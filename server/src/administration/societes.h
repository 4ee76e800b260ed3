// Creating a company: checks what the command gives, then writes its file whole under a temporary
// name (the company row, its lock-delay settings, its supplied profiles, the settings rows of its
// modules, its own-transport records, the first administrator) and registers it, so that a failure
// midway leaves no company behind.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "comptes/mots_de_passe.h"
#include "horloge.h"
#include "stockage/annuaire.h"

namespace ambrelune::serveur {

struct NouvelleSociete {
  std::string code;
  std::string nom;
  std::string ville;  // may be empty
  bool marketeur = false;
  bool transport = false;
  bool station = false;
  std::string administrateur;
  std::string telephone;
  std::string motDePasse;
  bool motDePasseProvisoire = true;
};

struct SocieteCreee {
  std::string abonneId;
  std::string administrateurId;
  std::map<std::string, std::string, std::less<>> profils;  // supplied profile key to its row's id
};

// The company created, or the sentence that says what is wrong.
std::variant<SocieteCreee, std::string> creerSociete(Annuaire& annuaire, MotsDePasse& motsDePasse,
                                                     const NouvelleSociete& societe, Instant maintenant);

// Reads a module list given as words (marketeur, transport, station) into the company; answers the
// sentence of an unknown word.
std::optional<std::string> lireLesModules(const std::vector<std::string>& mots, NouvelleSociete& societe);

// A document prefix from the company code: its first three letters or digits, in capitals.
std::string prefixeDuCode(std::string_view code);

}  // namespace ambrelune::serveur
