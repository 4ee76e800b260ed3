/*
 * Hands the shared layer the path, whether creation was asked for, and a five-second wait on a
 * busy file.
 */
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

namespace {

constexpr std::chrono::milliseconds ATTENTE_SI_OCCUPEE{5000};

}  // namespace

Connexion::Connexion(const std::filesystem::path& fichier, Mode mode)
    : sqlite::Connexion(fichier.string(), {mode == Mode::creation, true, ATTENTE_SI_OCCUPEE}) {}

}  // namespace ambrelune::serveur
