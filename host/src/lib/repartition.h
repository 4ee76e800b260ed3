// The dispatcher of the web application's four commands (`imprimer`, `imprimante_prete`,
// `preparer_la_mise_a_jour`, `installer_la_mise_a_jour`): matches the name exactly, reads and checks
// the arguments, runs the command and answers. A bad argument rejects the call before anything runs.
// Pure C++: what the commands reach outside (printer, managed state, asynchronous runtime) comes in
// `Services`.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "composant_de_mise_a_jour.h"
#include "mise_a_jour_prete.h"
#include "socle/json.h"

namespace ambrelune::hote {

inline constexpr std::string_view RIEN_A_IMPRIMER = "Rien à imprimer.";

// The means to answer one call: once, with the result as JSON (null for none) or the failure's text.
struct Repondre {
  std::function<void(const Json& resultat)> resoudre;
  std::function<void(const std::string& erreur)> rejeter;
};

struct Services {
  std::function<bool(const std::optional<std::string>& imprimante)> imprimantePrete;
  std::function<std::optional<std::string>(std::span<const std::uint8_t> octets,
                                           const std::optional<std::string>& imprimante)>
      imprimer;
  MiseAJourPrete* prete = nullptr;  // the managed state; null when it is not managed
  // The asynchronous runtime: runs the task away from the caller's thread.
  std::function<void(std::function<void()> tache)> lancerUneTache;
  ComposantDeMiseAJour* miseAJour = nullptr;  // the application's update component; null when absent
};

// `arguments`: an object whose keys are argument names, or null for none. Returns false, without
// answering, when `commande` is not one of the four; the bridge then rejects the call itself.
bool repartir_les_commandes(const Services& services, std::string_view commande, const Json& arguments,
                            const Repondre& repondre);

}  // namespace ambrelune::hote
