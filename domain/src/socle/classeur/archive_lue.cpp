/*
 * Indexes a zip held in memory, then extracts members on request. The constructor finds the end
 * record, follows the central directory it points to and maps each name to its method and a view
 * of its stored bytes. membre later looks up a name, unpacks those bytes and adds their size to
 * lusEnTout_, the running total that lowers what later calls may return.
 */
#include "socle/classeur/archive_lue.h"

#include <algorithm>

#include "socle/classeur/classeur_illisible.h"
#include "socle/classeur/inflation.h"
#include "socle/classeur/octets_zip.h"

namespace ambrelune::socle {

namespace {

constexpr std::size_t TAILLE_LOCALE = 30;
constexpr std::size_t TAILLE_CENTRALE = 46;
constexpr std::size_t TAILLE_FIN = 22;
constexpr std::size_t COMMENTAIRE_MAX = 65535;
constexpr unsigned STOCKE = 0;
constexpr unsigned DEFLATE = 8;

std::string_view sansBarreInitiale(std::string_view nom) {
  if (!nom.empty() && nom[0] == '/') nom.remove_prefix(1);
  return nom;
}

// `longueur` bytes at `position` lie inside `octets` (no overflow on hostile figures).
bool dedans(std::string_view octets, std::size_t position, std::size_t longueur) {
  // position + longueur could wrap; here the first test ensures that the subtraction cannot go
  // below zero.
  return position <= octets.size() && longueur <= octets.size() - position;
}

std::size_t finDuRepertoire(std::string_view octets) {
  if (octets.size() < TAILLE_FIN) throw ClasseurIllisible(PAS_UN_CLASSEUR);
  const std::size_t dernier = octets.size() - TAILLE_FIN;
  const std::size_t premier = dernier > COMMENTAIRE_MAX ? dernier - COMMENTAIRE_MAX : 0;
  // Searches backwards, since a comment of up to 65535 bytes may follow the record. i drops right
  // after the test, so the body sees dernier down to premier inclusive; a 22-byte input tries only
  // index 0.
  for (std::size_t i = dernier + 1; i-- > premier;) {
    if (lire32(octets, i) == SIGNATURE_FIN) return i;
  }
  throw ClasseurIllisible(PAS_UN_CLASSEUR);
}

}  // namespace

ArchiveLue::ArchiveLue(std::string_view octets) {
  if (octets.size() < 4 || lire32(octets, 0) != SIGNATURE_LOCALE) throw ClasseurIllisible(PAS_UN_CLASSEUR);
  const std::size_t fin = finDuRepertoire(octets);
  const std::size_t entrees = lire16(octets, fin + 10);
  std::size_t position = lire32(octets, fin + 16);
  for (std::size_t n = 0; n < entrees; ++n) {
    if (!dedans(octets, position, TAILLE_CENTRALE) || lire32(octets, position) != SIGNATURE_CENTRALE) {
      throw ClasseurIllisible(CLASSEUR_ABIME);
    }
    const unsigned methode = lire16(octets, position + 10);
    const std::size_t taille = lire32(octets, position + 20);
    const std::size_t longueurDuNom = lire16(octets, position + 28);
    const std::size_t suite = longueurDuNom + lire16(octets, position + 30) + lire16(octets, position + 32);
    const std::size_t locale = lire32(octets, position + 42);
    if (!dedans(octets, position + TAILLE_CENTRALE, suite)) throw ClasseurIllisible(CLASSEUR_ABIME);
    const std::string_view nom = octets.substr(position + TAILLE_CENTRALE, longueurDuNom);
    position += TAILLE_CENTRALE + suite;

    if (!dedans(octets, locale, TAILLE_LOCALE) || lire32(octets, locale) != SIGNATURE_LOCALE) {
      throw ClasseurIllisible(CLASSEUR_ABIME);
    }
    // The name and extra lengths are read again from the local header, because its extra field may
    // differ in length from the directory's.
    const std::size_t debut = locale + TAILLE_LOCALE + lire16(octets, locale + 26) + lire16(octets, locale + 28);
    if (!dedans(octets, debut, taille)) throw ClasseurIllisible(CLASSEUR_ABIME);
    // emplace leaves an existing key alone, so the first of two entries with the same name wins.
    membres_.emplace(std::string(sansBarreInitiale(nom)), Membre{methode, octets.substr(debut, taille)});
  }
}

std::optional<std::string> ArchiveLue::membre(std::string_view nom) {
  const auto it = membres_.find(sansBarreInitiale(nom));
  if (it == membres_.end()) return std::nullopt;
  const Membre& m = it->second;
  // Repeated reads of one member count each time: after 100 MiB returned, the next may hold 28 MiB
  // at most.
  const std::size_t plafond = std::min(PLAFOND_D_UN_MEMBRE, PLAFOND_DE_L_ARCHIVE - lusEnTout_);
  std::optional<std::string> contenu;
  if (m.methode == STOCKE) {
    if (m.donnees.size() > plafond) throw ClasseurIllisible(CLASSEUR_ABIME);
    contenu.emplace(m.donnees);
  } else if (m.methode == DEFLATE) {
    contenu = infler(m.donnees, plafond);
    if (!contenu) throw ClasseurIllisible(CLASSEUR_ABIME);
  } else {
    return std::nullopt;
  }
  lusEnTout_ += contenu->size();
  return contenu;
}

}  // namespace ambrelune::socle
