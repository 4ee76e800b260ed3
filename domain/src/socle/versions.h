// The one version number of the web application, the host and the server (released together), and
// how the server compares the version a device states against its minimum.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ambrelune::socle {

inline constexpr std::string_view VERSION = AMBRELUNE_VERSION;  // from the root VERSION file
inline constexpr std::string_view VERSION_MINIMALE = "0.1.0";
inline constexpr std::string_view ENTETE_DE_VERSION = "X-Ambrelune-Version";

using NumeroDeVersion = std::array<int, 3>;  // majeur, mineur, correctif

// At most 20 characters which, trimmed, are three numbers of 1 to 5 digits joined by dots; else null.
std::optional<NumeroDeVersion> lireUneVersion(std::string_view texte);
// Negative, zero or positive by major, then minor, then patch. An unreadable version is a programming
// error: throws std::invalid_argument.
int comparerLesVersions(std::string_view a, std::string_view b);
// An unreadable or absent version is accepted (a script, a test); otherwise not older than the minimum.
bool versionAcceptee(std::optional<std::string_view> version, std::string_view minimale);
// The newer of two; `a` on equality.
std::string laPlusRecente(std::string_view a, std::string_view b);

}  // namespace ambrelune::socle
