/*
 * Builds the short French phrases that name the people behind a client and the months of its
 * notes. The functions keep no state between calls: each reads its arguments and returns new text.
 * Owner text is trimmed before it is cut or compared, so a field of blanks counts as empty.
 * quiRepond relies on proprietaireDeLaFiche for its second choice, and periodeDesBonsDuClient on
 * deMois for its wording.
 */
#include "marketeur/clients/mentions_client.h"

#include <set>

#include "socle/lire_ligne.h"
#include "socle/noms_courts.h"
#include "socle/dates.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view GERANTE = "Gérante";
constexpr std::string_view GERANT = "Gérant";
constexpr std::string_view _GERANTE = ", gérante";
constexpr std::string_view _GERANT = ", gérant";
constexpr std::string_view _PROPRIETAIRE = ", propriétaire";

std::string rogne(std::string_view texte) { return std::string(socle::unicode::rogner(texte)); }

// "de mars", "d'octobre".
std::string deMois(const std::string& mois) {
  // Letters are compared as code points, because "é" takes two bytes in UTF-8 and a byte test
  // would miss it. The table holds lower case only: "avril" gives "d'avril", while "Avril" would
  // give "de Avril".
  static const std::u32string VOYELLES = U"aeiouyhéèê";
  const std::u32string lettres = socle::unicode::decoder(mois);
  if (!lettres.empty() && VOYELLES.find(lettres[0]) != std::u32string::npos) return "d'" + mois;
  return "de " + mois;
}

}  // namespace

std::optional<ProprietaireDeLaFiche> proprietaireDeLaFiche(std::string_view proprietaire) {
  const std::string texte = rogne(proprietaire);
  if (texte.empty()) return std::nullopt;
  const auto virgule = texte.find(',');
  if (virgule == std::string::npos) return ProprietaireDeLaFiche{texte, std::nullopt};
  // Everything after the first comma is the person: "Bah SARL, Awa, fils" gives "Awa, fils". "Bah
  // SARL," leaves nothing there and so gives no person.
  const std::string personne = rogne(std::string_view(texte).substr(virgule + 1));
  return ProprietaireDeLaFiche{rogne(std::string_view(texte).substr(0, virgule)),
                               personne.empty() ? std::nullopt : std::optional<std::string>(personne)};
}

std::string nomCourt(std::string_view nom) {
  return socle::sansDebut(nom, {U"station de ", U"station du ", U"station des ", U"station d'", U"station d\u2019"})
      .value_or(std::string(nom));
}

std::string libelleDuGerant(const Json& station) {
  return std::string(socle::estVrai(socle::valeurDe(station, "gerante")) ? GERANTE : GERANT);
}

std::vector<std::string> autresDuProprietaire(std::string_view proprietaire, std::string_view idDuClient,
                                              const Json& clients) {
  const std::string texte = rogne(proprietaire);
  std::vector<std::string> noms;
  if (texte.empty()) return noms;
  for (const Json& c : clients) {
    // The id test keeps the client out of its own list. Texts must match exactly once trimmed,
    // case included.
    if (texteDe(c, "id") != idDuClient && rogne(texteDe(c, "proprietaire")) == texte) {
      noms.emplace_back(texteDe(c, "nom"));
    }
  }
  return noms;
}

std::optional<std::string> quiRepond(const Json& client, const Json& station) {
  const std::string gerant = rogne(texteDe(station, "gerant"));
  // The client's number must be filled in, or two empty numbers could match and name the manager
  // wrongly.
  if (!gerant.empty() && renseigne(client, "telephone") &&
      texteDe(client, "telephone") == texteDe(station, "telephone_gerant")) {
    return gerant + std::string(socle::estVrai(socle::valeurDe(station, "gerante")) ? _GERANTE : _GERANT);
  }
  const auto proprietaire = proprietaireDeLaFiche(texteDe(client, "proprietaire"));
  if (proprietaire && proprietaire->personne) return *proprietaire->personne + std::string(_PROPRIETAIRE);
  return std::nullopt;
}

std::optional<PeriodeDesBons> periodeDesBonsDuClient(const std::vector<std::string>& jours) {
  std::set<std::string> moisVus;
  for (const std::string& jour : jours) {
    // The length test protects the seven-character cut, and days without a known month are
    // dropped. The set sorts "2025-03" before "2025-04", so its ends are the first and last months
    // whatever the input order.
    if (jour.size() >= 7 && !socle::nomDuMois(jour).empty()) moisVus.insert(jour.substr(0, 7));
  }
  if (moisVus.empty()) return std::nullopt;
  const std::string premier = socle::nomDuMois(*moisVus.begin() + "-01");
  const std::string dernier = socle::nomDuMois(*moisVus.rbegin() + "-01");
  const std::string annee = moisVus.rbegin()->substr(0, 4);
  if (moisVus.size() == 1) return PeriodeDesBons{premier, deMois(premier) + " " + annee, premier};
  // Two months give "mars et avril" and "de mars et d'avril 2025"; with three or more, "mars à
  // mai" and "de mars à mai 2025", where the last month takes no "de".
  const std::string_view lien = moisVus.size() == 2 ? " et " : " à ";
  const std::string deDernier = moisVus.size() == 2 ? deMois(dernier) : dernier;
  return PeriodeDesBons{premier + std::string(lien) + dernier,
                        deMois(premier) + std::string(lien) + deDernier + " " + annee, premier};
}

}  // namespace ambrelune::marketeur
