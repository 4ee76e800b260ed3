/*
 * Counts the nesting in one pass over the text, then hands it to the parser only when the depth
 * fits, so that a body nested too deep costs no tree.
 */
#include "http/json_borne.h"

namespace ambrelune::serveur {

namespace {

bool profondeurAdmise(std::string_view texte, std::size_t profondeurMax) {
  std::size_t profondeur = 0;
  bool dansUnTexte = false;
  bool echappe = false;
  for (char c : texte) {
    if (dansUnTexte) {
      if (echappe) {
        echappe = false;
      } else if (c == '\\') {
        echappe = true;
      } else if (c == '"') {
        dansUnTexte = false;
      }
    } else if (c == '"') {
      dansUnTexte = true;
    } else if (c == '[' || c == '{') {
      // With a maximum of 1, `[[1]]` stops at the second bracket; those inside strings do not
      // count.
      if (++profondeur > profondeurMax) return false;
    } else if ((c == ']' || c == '}') && profondeur > 0) {
      --profondeur;
    }
  }
  return true;
}

}  // namespace

std::optional<Json> lireJson(std::string_view texte, std::size_t profondeurMax) {
  if (!profondeurAdmise(texte, profondeurMax)) return std::nullopt;
  try {
    // `false` turns parse exceptions off: invalid input comes back as a discarded value.
    Json valeur = Json::parse(texte, nullptr, false);
    if (valeur.is_discarded()) return std::nullopt;
    return valeur;
  } catch (const std::exception&) {
    return std::nullopt;  // memory, or anything the parser did not foresee
  }
}

}  // namespace ambrelune::serveur
