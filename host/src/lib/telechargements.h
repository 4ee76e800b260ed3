// What the page downloads (an exported workbook): saved in the user's download folder under the name the
// page suggests, never over a file already there: "Situation Mars 2026 (2).xlsx", then " (3)"…
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

typedef struct _WebKitWebContext WebKitWebContext;

namespace ambrelune::hote {

// The suggested name kept to its last path segment; "téléchargement" when nothing usable is left.
std::string nomDuTelechargement(std::string_view suggere);
// Creates, in `dossier`, an empty file of that name or of the first free one with " (2)", " (3)"…
// before its extension, and gives its path; nothing when none can be created.
std::optional<std::filesystem::path> reserverLeFichier(const std::filesystem::path& dossier, std::string_view nom);

// Every download of the context goes to the user's download folder (XDG), else the home folder.
void enregistrerLesTelechargements(WebKitWebContext* contexte);

}  // namespace ambrelune::hote
