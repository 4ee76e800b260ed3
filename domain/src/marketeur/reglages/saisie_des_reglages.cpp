/*
 * Reads what is typed on the settings screens and prepares what a save will send. Texts are
 * trimmed or parsed here, and a text that cannot be read as a number is refused at once; bounds
 * and the validity of the name and prefix are left to the settings rule. The functions do not
 * depend on one another and keep no state.
 */
#include "marketeur/reglages/saisie_des_reglages.h"

#include "marketeur/bons/impression/gabarit.h"
#include "socle/lire_ligne.h"
#include "marketeur/lot.h"
#include "socle/argent.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

namespace unicode = socle::unicode;

// Blanks found between thousands in French numbers, besides the ordinary space. The typographic
// minus is accepted as part of a number but is not turned into a hyphen.
constexpr char32_t ESPACE_INSECABLE = U'\u00A0';
constexpr char32_t ESPACE_FINE_INSECABLE = U'\u202F';
constexpr char32_t SIGNE_MOINS = U'\u2212';

bool estUnBlancDeNombre(char32_t c) { return c == ' ' || c == ESPACE_INSECABLE || c == ESPACE_FINE_INSECABLE; }

// The text without its blanks, when it is made only of what a typed number holds.
std::optional<std::string> chiffresSansBlancs(std::string_view texte) {
  // `lire` moves `i` past the character it decodes, which is why the loop has no step of its own.
  // The bytes from `avant` to `i` are then copied whole, so a minus sign of several bytes is not
  // cut.
  std::string sans;
  for (std::size_t i = 0; i < texte.size();) {
    const std::size_t avant = i;
    const char32_t c = unicode::lire(texte, i);
    if (estUnBlancDeNombre(c)) continue;
    if (!((c >= '0' && c <= '9') || c == ',' || c == '.' || c == '-' || c == SIGNE_MOINS)) return std::nullopt;
    sans.append(texte.substr(avant, i - avant));
  }
  return sans;
}

// An absent column or one that is not a string reads as empty. The view points into `saisie`,
// which must outlive it.
std::string_view texteDeLaSaisie(const Json& saisie, std::string_view colonne) {
  const auto valeur = saisie.find(colonne);
  return valeur != saisie.end() && valeur->is_string() ? std::string_view(valeur->get_ref<const std::string&>())
                                                        : std::string_view();
}

}  // namespace

// Both sides must look like numbers for inner blanks to be dropped. "4 000" and "4000" are the
// same, but "Kaloum 2" and "Kaloum2" differ, since letters lead to the trimmed comparison.
bool ditLaMeme(std::string_view a, std::string_view b) {
  const auto chiffresDeA = chiffresSansBlancs(a);
  const auto chiffresDeB = chiffresSansBlancs(b);
  if (chiffresDeA && chiffresDeB) return *chiffresDeA == *chiffresDeB;
  return unicode::rogner(a) == unicode::rogner(b);
}

Json changementDeLEntete(const Json& saisie) {
  Json changement = Json::object();
  // These two stay as empty strings when blank, and the settings rule then refuses them with their
  // own messages; the columns below may be empty and become null instead.
  for (std::string_view colonne : {"entete_nom", "prefixe_bons"}) {
    changement[std::string(colonne)] = std::string(unicode::rogner(texteDeLaSaisie(saisie, colonne)));
  }
  for (std::string_view colonne : {"bureau", "depot_defaut_id", "telephone", "rccm", "nif", "banque", "compte_bancaire"}) {
    changement[std::string(colonne)] = texteRogne(texteDeLaSaisie(saisie, colonne));
  }
  return changement;
}

std::variant<Json, socle::Refus> changementDesSeuils(const Json& saisie) {
  Json changement = Json::object();
  for (std::size_t i = 0; i < std::size(COLONNES_DES_SEUILS); ++i) {
    const std::string colonne(COLONNES_DES_SEUILS[i]);
    const auto valeur = socle::entierDepuisTexte(texteDeLaSaisie(saisie, colonne));
    if (!valeur) {
      // The message follows the position in COLONNES_DES_SEUILS: the first three are litres, then
      // the reminder, then the late return. Reordering that array means changing these tests.
      const std::string_view message = i < 3    ? ECRIVEZ_DES_LITRES
                                       : i == 3 ? ECRIVEZ_LES_JOURS_DU_RAPPEL
                                                : ECRIVEZ_LES_JOURS_DU_RETOUR;
      return socle::Refus{"seuil_illisible", std::string(message), std::nullopt, colonne};
    }
    changement[colonne] = *valeur;
  }
  return changement;
}

// For a minimum of 1, a typed "0" is set aside and the stored value is used. That stored value is
// not compared with `minimum`.
std::int64_t seuilPourLesChiffres(std::string_view saisi, const Json& reglages, std::string_view colonne,
                                  std::int64_t minimum, std::int64_t defaut) {
  if (const auto valeur = socle::entierDepuisTexte(saisi); valeur && *valeur >= minimum) return *valeur;
  if (!reglages.is_object()) return defaut;
  return entierOuNulDe(reglages, colonne).value_or(defaut);
}

std::optional<std::int64_t> exemplairesSaisis(std::string_view texte) {
  const std::string_view chiffres = unicode::rogner(texte);
  if (chiffres.empty()) return std::nullopt;
  std::int64_t valeur = 0;
  for (const char c : chiffres) {
    if (c < '0' || c > '9') return std::nullopt;
    valeur = valeur * 10 + (c - '0');
    // Leaving as soon as 12 is passed also keeps `valeur` from overflowing on a long run of
    // digits: it never goes above 129.
    if (valeur > 12) return std::nullopt;
  }
  // Catches "0" and "00", which get through the loop.
  if (valeur < 1) return std::nullopt;
  return valeur;
}

// The stored text is returned as it is, not parsed and written again, so saving an offset does not
// alter the template.
std::string gabaritAEnregistrer(const std::optional<socle::Ligne>& reglages) {
  if (reglages && renseigne(*reglages, "gabarit")) return std::string(texteDe(*reglages, "gabarit"));
  return enJson(GABARIT_DE_DEPART).dump();
}

}  // namespace ambrelune::marketeur
