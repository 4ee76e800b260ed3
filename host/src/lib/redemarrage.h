// Restarting the host on its new executable once an update is installed: the window closes and the
// main loop ends as on a normal exit, so the web view's storage is written out; then, instead of
// exiting, the process runs the new executable with the same arguments.
#pragma once

#include <filesystem>

namespace ambrelune::hote {

// Closes the windows from the main loop, which then ends. Called on the main thread.
void redemarrerApresLaBoucle(const std::filesystem::path& executable);
// A restart was asked for: the windows are closing on the way to the new executable.
bool redemarrageDemande();
// After the main loop: runs the new executable when a restart was asked for; returns otherwise (or when
// it cannot be run).
void relancerSiDemande();

}  // namespace ambrelune::hote
