/*
 * Finds a command by name in a fixed table and runs it with the page's JSON arguments. Each
 * command checks its arguments or the state it needs first, then calls the services and answers
 * through `repondre`. Printing and installing run on the calling thread, while preparing an update
 * is handed to a task that answers later.
 */
#include "repartition.h"

#include <array>
#include <utility>
#include <vector>

#include "commandes_mise_a_jour.h"
#include "refus_du_pont.h"

namespace ambrelune::hote {
namespace {

// The pointer leads into `arguments` and is valid only as long as that object. Arguments that are
// not an object count as having no entry.
const Json* argument(const Json& arguments, std::string_view nom) {
  if (!arguments.is_object()) return nullptr;
  const auto trouve = arguments.find(nom);
  return trouve == arguments.end() ? nullptr : &*trouve;
}

// `octets`, required: an array of integers from 0 to 255.
std::optional<std::vector<std::uint8_t>> lireOctets(const Json& arguments) {
  const Json* valeur = argument(arguments, "octets");
  if (!valeur || !valeur->is_array()) return std::nullopt;
  std::vector<std::uint8_t> octets;
  octets.reserve(valeur->size());
  for (const Json& octet : *valeur) {
    // Read as 64 bits before narrowing: 300 is refused here, whereas a direct cast would turn it
    // into 44. Negative numbers and fractions fail the first test.
    if (!octet.is_number_unsigned() || octet.get<std::uint64_t>() > 255) return std::nullopt;
    octets.push_back(static_cast<std::uint8_t>(octet.get<std::uint64_t>()));
  }
  return octets;
}

// `imprimante`, optional: a text; absent or null means the default printer. Null when mistyped.
std::optional<std::optional<std::string>> lireImprimante(const Json& arguments) {
  // The outer optional says whether the argument is usable, the inner one holds the name: {} gives
  // an empty name, {"imprimante": 5} gives null.
  const Json* valeur = argument(arguments, "imprimante");
  if (!valeur || valeur->is_null()) return std::optional<std::string>();
  if (!valeur->is_string()) return std::nullopt;
  return std::optional<std::string>(valeur->get<std::string>());
}

void imprimer(const Services& services, std::string_view nom, const Json& arguments, const Repondre& repondre) {
  const auto octets = lireOctets(arguments);
  if (!octets) return repondre.rejeter(argumentInvalide("octets", nom));
  const auto imprimante = lireImprimante(arguments);
  if (!imprimante) return repondre.rejeter(argumentInvalide("imprimante", nom));
  // An empty array is a well-formed argument, so it passes lireOctets and gets its own text here,
  // before the print service is called.
  if (octets->empty()) return repondre.rejeter(std::string(RIEN_A_IMPRIMER));
  if (const auto erreur = services.imprimer(*octets, *imprimante)) return repondre.rejeter(*erreur);
  // The page's promise resolves with null.
  repondre.resoudre(nullptr);
}

void imprimantePrete(const Services& services, std::string_view nom, const Json& arguments,
                     const Repondre& repondre) {
  const auto imprimante = lireImprimante(arguments);
  if (!imprimante) return repondre.rejeter(argumentInvalide("imprimante", nom));
  repondre.resoudre(services.imprimantePrete(*imprimante));
}

// Runs as a task on the asynchronous runtime; the dispatcher returns at once.
void preparerLaMiseAJour(const Services& services, std::string_view nom, const Json&, const Repondre& repondre) {
  if (!services.miseAJour) return repondre.rejeter(etatAbsent("app", nom));
  if (!services.prete) return repondre.rejeter(etatAbsent("prete", nom));
  // The task may run after this function has returned, so it copies the two pointers and the
  // callbacks and captures neither the name nor the arguments.
  services.lancerUneTache([composant = services.miseAJour, prete = services.prete, repondre] {
    try {
      const auto preparee = preparer_la_mise_a_jour(*composant, *prete);
      if (const auto* echec = std::get_if<Echec>(&preparee)) return repondre.rejeter(echec->texte);
      const auto& version = std::get<std::optional<std::string>>(preparee);
      // Null tells the page that there is no update to install.
      repondre.resoudre(version ? Json(*version) : Json(nullptr));
    } catch (const std::exception& e) {
      // An exception becomes a rejection here; otherwise the page's promise would stay pending.
      repondre.rejeter(e.what());
    }
  });
}

// On success the host restarts on the new version and the call is never answered.
void installerLaMiseAJour(const Services& services, std::string_view nom, const Json&, const Repondre& repondre) {
  if (!services.miseAJour) return repondre.rejeter(etatAbsent("app", nom));
  if (!services.prete) return repondre.rejeter(etatAbsent("prete", nom));
  try {
    // Works on the calling thread, unlike the preparation. A null result means success, and
    // nothing is sent.
    if (const auto echec = installer_la_mise_a_jour(*services.miseAJour, *services.prete)) repondre.rejeter(*echec);
  } catch (const std::exception& e) {
    repondre.rejeter(e.what());
  }
}

using Commande = void (*)(const Services&, std::string_view, const Json&, const Repondre&);

// The names are those the page passes to invoke. The size is part of the type: adding a row means
// raising it, and a size larger than the rows would leave an entry with an empty name and a null
// function.
constexpr std::array<std::pair<std::string_view, Commande>, 4> COMMANDES{{
    {"imprimer", imprimer},
    {"imprimante_prete", imprimantePrete},
    {"preparer_la_mise_a_jour", preparerLaMiseAJour},
    {"installer_la_mise_a_jour", installerLaMiseAJour},
}};

}  // namespace

// The comparison is exact. True says that the name was found, not that the command succeeded; on
// false nothing has been answered, and the caller must reject the call.
bool repartir_les_commandes(const Services& services, std::string_view commande, const Json& arguments,
                            const Repondre& repondre) {
  for (const auto& [nom, executer] : COMMANDES) {
    if (nom == commande) {
      executer(services, nom, arguments, repondre);
      return true;
    }
  }
  return false;
}

}  // namespace ambrelune::hote
