#include "localdb/protocole.h"

#include <string>

namespace ambrelune::localdb::protocole {

namespace {

constexpr std::int64_t PLUS_GRAND_ENTIER_SUR = (std::int64_t{1} << 53) - 1;

const Json* champ(const Json& objet, const char* nom) {
  const auto it = objet.find(nom);
  return it == objet.end() ? nullptr : &*it;
}

bool positionValide(std::string_view position) {
  if (position.empty() || position.size() > LONGUEUR_MAX_DE_POSITION) return false;
  for (char c : position) {
    const bool permis = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '~' || c == '-';
    if (!permis) return false;
  }
  return true;
}

// Reads one stream line as parsing events: the fields of the object kept when of the expected type
// (the last occurrence wins, as in a JSON tree), the columns of `ligne` packed as they come, and any
// other field skipped whatever it holds. A scalar or a list at the top, or a column value that is an
// object or a list, stops the reading.
class LecteurDeLigne {
 public:
  using nombre_entier = std::int64_t;
  using nombre_positif = std::uint64_t;

  bool null() { return scalaire(std::monostate{}); }
  bool boolean(bool valeur) { return scalaire(std::int64_t{valeur ? 1 : 0}, Genre::booleen); }
  bool number_integer(std::int64_t valeur) { return scalaire(valeur, Genre::entier); }
  bool number_unsigned(std::uint64_t valeur) {
    if (valeur > static_cast<std::uint64_t>(PLUS_GRAND_ENTIER_SUR))
      return scalaire(static_cast<double>(valeur), Genre::reel);
    return scalaire(static_cast<std::int64_t>(valeur), Genre::entier);
  }
  bool number_float(double valeur, const std::string&) { return scalaire(valeur, Genre::reel); }
  bool string(std::string& valeur) { return scalaire(std::string_view(valeur), Genre::texte, &valeur); }
  bool binary(Json::binary_t&) { return malforme("pas un objet JSON"); }

  bool start_object(std::size_t) {
    if (dansLaLigne()) return malforme("une valeur de la ligne n'est pas simple");
    ++profondeur_;
    if (profondeur_ == 2 && cle_ == "ligne") {
      ligne_ = LignePaquet{};
      dansLaLigne_ = true;
    } else if (profondeur_ == 2) {
      oublier(cle_);
    }
    return true;
  }
  bool end_object() {
    if (profondeur_ == 2) dansLaLigne_ = false;
    --profondeur_;
    return true;
  }
  bool start_array(std::size_t) {
    if (profondeur_ == 0) return malforme("pas un objet JSON");
    if (dansLaLigne()) return malforme("une valeur de la ligne n'est pas simple");
    if (profondeur_ == 1) oublier(cle_);
    ++profondeur_;
    return true;
  }
  bool end_array() {
    --profondeur_;
    return true;
  }
  bool key(std::string& cle) {
    if (profondeur_ == 1 || dansLaLigne()) cle_ = cle;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return malforme("pas un objet JSON");
  }

  LigneDeFlux resultat() && {
    if (erreur_) return LigneMalformee{*erreur_};
    if (!type_) return LigneMalformee{"type manquant"};
    if (*type_ == "ligne" || *type_ == "suppression") return changement(*type_ == "suppression");
    if (*type_ == "veille") return Veille{};
    if (*type_ != "point" && *type_ != "etape") return TypeInconnu{};
    if (!position_ || !positionValide(*position_)) return LigneMalformee{"position invalide"};
    if (*type_ == "etape") return Etape{std::move(*position_)};
    if (!dernierLotDecide_) return LigneMalformee{"dernierLotDecide invalide"};
    return Point{std::move(*position_), *dernierLotDecide_};
  }

 private:
  enum class Genre { nul, booleen, entier, reel, texte };

  bool dansLaLigne() const { return dansLaLigne_ && profondeur_ == 2; }

  bool scalaire(const ValeurSimple& valeur, Genre genre = Genre::nul, std::string* texte = nullptr) {
    if (profondeur_ == 0) return malforme("pas un objet JSON");
    if (dansLaLigne()) {
      ligne_->ajouter(cle_, valeur);
      return true;
    }
    if (profondeur_ > 1) return true;
    oublier(cle_);
    if (texte && (cle_ == "type" || cle_ == "table" || cle_ == "id" || cle_ == "position")) {
      champTexte(cle_) = std::move(*texte);
    } else if (genre == Genre::entier && (cle_ == "version" || cle_ == "dernierLotDecide")) {
      const auto n = std::get<std::int64_t>(valeur);
      if (n >= 0 && n <= PLUS_GRAND_ENTIER_SUR) (cle_ == "version" ? version_ : dernierLotDecide_) = n;
    }
    return true;
  }

  std::optional<std::string>& champTexte(const std::string& cle) {
    return cle == "type" ? type_ : cle == "table" ? table_ : cle == "id" ? id_ : position_;
  }

  // A field given again with another value: its earlier value no longer counts.
  void oublier(const std::string& cle) {
    if (cle == "type" || cle == "table" || cle == "id" || cle == "position") champTexte(cle).reset();
    if (cle == "version") version_.reset();
    if (cle == "dernierLotDecide") dernierLotDecide_.reset();
    if (cle == "ligne") ligne_.reset();
  }

  bool malforme(std::string raison) {
    if (!erreur_) erreur_ = std::move(raison);
    return false;
  }

  LigneDeFlux changement(bool suppression) {
    if (!table_ || !id_ || !version_) return LigneMalformee{"table, id ou version manquant"};
    if (id_->empty() || id_->size() > LONGUEUR_MAX_D_ID) return LigneMalformee{"id de longueur invalide"};
    if (suppression) return ChangementDescendu{std::move(*table_), std::move(*id_), *version_, std::nullopt};
    if (!ligne_) return LigneMalformee{"ligne manquante"};
    ligne_->compacter();  // it may wait long for its checkpoint, among a whole company's rows
    return ChangementDescendu{std::move(*table_), std::move(*id_), *version_, std::move(ligne_)};
  }

  int profondeur_ = 0;
  bool dansLaLigne_ = false;
  std::string cle_;
  std::optional<std::string> type_, table_, id_, position_;
  std::optional<std::int64_t> version_, dernierLotDecide_;
  std::optional<LignePaquet> ligne_;
  std::optional<std::string> erreur_;
};

// The stream's usual line, read without the general parser, into the same events: an object whose
// fields are texts without escapes, integers of at most 18 digits, null, true and false, and objects of
// those (`ligne`). Anything else — a real, an escape, a list, an object deeper down, a text that is not
// UTF-8 or holds a control character, anything malformed — and it gives up: the general parser then reads
// the line again from its start, and knows every form and every fault. A field the reader refuses ends
// the reading as with the general parser (false, with the reason in the reader).
class LectureRapide {
 public:
  explicit LectureRapide(std::string_view texte) : texte_(texte) {}

  // False when it gave up; true when the reader took every event or refused one.
  bool lire(LecteurDeLigne& lecteur) {
    if (!objet(lecteur, 1)) return refuse_;
    blancs();
    return curseur_ == texte_.size();
  }

 private:
  static constexpr int CHIFFRES_MAX = 18;

  // Gives up (false) or stops for the reader (false, refuse_ set): either way the reading is over.
  bool evenement(bool pris) {
    if (!pris) refuse_ = true;
    return pris;
  }

  bool objet(LecteurDeLigne& lecteur, int profondeur) {
    blancs();
    if (!prendre('{') || !evenement(lecteur.start_object(static_cast<std::size_t>(-1)))) return false;
    blancs();
    if (prendre('}')) return evenement(lecteur.end_object());
    for (;;) {
      blancs();
      if (!texte() || !evenement(lecteur.key(tampon_))) return false;
      blancs();
      if (!prendre(':')) return false;
      blancs();
      if (curseur_ < texte_.size() && texte_[curseur_] == '{') {
        if (profondeur > 1 || !objet(lecteur, profondeur + 1)) return false;
      } else if (!scalaire(lecteur)) {
        return false;
      }
      blancs();
      if (prendre('}')) return evenement(lecteur.end_object());
      if (!prendre(',')) return false;
    }
  }

  bool scalaire(LecteurDeLigne& lecteur) {
    if (curseur_ >= texte_.size()) return false;
    switch (texte_[curseur_]) {
      case '"':
        return texte() && evenement(lecteur.string(tampon_));
      case 'n':
        return mot("null") && evenement(lecteur.null());
      case 't':
        return mot("true") && evenement(lecteur.boolean(true));
      case 'f':
        return mot("false") && evenement(lecteur.boolean(false));
      default:
        return nombre(lecteur);
    }
  }

  bool nombre(LecteurDeLigne& lecteur) {
    const bool negatif = prendre('-');
    const std::size_t debut = curseur_;
    std::uint64_t valeur = 0;
    while (curseur_ < texte_.size() && texte_[curseur_] >= '0' && texte_[curseur_] <= '9') {
      valeur = valeur * 10 + static_cast<std::uint64_t>(texte_[curseur_++] - '0');
      if (curseur_ - debut > CHIFFRES_MAX) return false;
    }
    const std::size_t chiffres = curseur_ - debut;
    if (chiffres == 0 || (chiffres > 1 && texte_[debut] == '0')) return false;
    if (curseur_ < texte_.size() && (texte_[curseur_] == '.' || texte_[curseur_] == 'e' || texte_[curseur_] == 'E'))
      return false;
    if (negatif) return evenement(lecteur.number_integer(-static_cast<std::int64_t>(valeur)));
    return evenement(lecteur.number_unsigned(valeur));
  }

  // A text without escapes nor control characters, its bytes UTF-8, into tampon_.
  bool texte() {
    if (!prendre('"')) return false;
    const std::size_t debut = curseur_;
    while (curseur_ < texte_.size()) {
      const auto octet = static_cast<unsigned char>(texte_[curseur_]);
      if (octet == '"') {
        tampon_.assign(texte_.substr(debut, curseur_ - debut));
        ++curseur_;
        return true;
      }
      if (octet == '\\' || octet < 0x20) return false;
      if (octet < 0x80) {
        ++curseur_;
      } else if (!caractereUtf8()) {
        return false;
      }
    }
    return false;
  }

  // One character of two to four bytes, as UTF-8 allows it (no overlong form, no surrogate, at most U+10FFFF).
  bool caractereUtf8() {
    const auto octet = [&](std::size_t rang) {
      return curseur_ + rang < texte_.size() ? static_cast<unsigned char>(texte_[curseur_ + rang]) : 0u;
    };
    const auto suite = [](unsigned c, unsigned bas = 0x80, unsigned haut = 0xBF) { return c >= bas && c <= haut; };
    const unsigned premier = octet(0);
    std::size_t longueur = 0;
    if (premier >= 0xC2 && premier <= 0xDF) {
      longueur = suite(octet(1)) ? 2 : 0;
    } else if (premier >= 0xE0 && premier <= 0xEF) {
      const unsigned bas = premier == 0xE0 ? 0xA0 : 0x80, haut = premier == 0xED ? 0x9F : 0xBF;
      longueur = suite(octet(1), bas, haut) && suite(octet(2)) ? 3 : 0;
    } else if (premier >= 0xF0 && premier <= 0xF4) {
      const unsigned bas = premier == 0xF0 ? 0x90 : 0x80, haut = premier == 0xF4 ? 0x8F : 0xBF;
      longueur = suite(octet(1), bas, haut) && suite(octet(2)) && suite(octet(3)) ? 4 : 0;
    }
    curseur_ += longueur;
    return longueur != 0;
  }

  bool mot(std::string_view attendu) {
    if (texte_.substr(curseur_, attendu.size()) != attendu) return false;
    curseur_ += attendu.size();
    return true;
  }

  bool prendre(char attendu) {
    if (curseur_ >= texte_.size() || texte_[curseur_] != attendu) return false;
    ++curseur_;
    return true;
  }

  void blancs() {
    while (curseur_ < texte_.size() &&
           (texte_[curseur_] == ' ' || texte_[curseur_] == '\t' || texte_[curseur_] == '\n' || texte_[curseur_] == '\r'))
      ++curseur_;
  }

  std::string_view texte_;
  std::size_t curseur_ = 0;
  std::string tampon_;
  bool refuse_ = false;
};

}  // namespace

LigneDeFlux lireLigneDeFlux(std::string_view ligne) {
  if (ligne.size() > LONGUEUR_MAX_DE_LIGNE) return LigneMalformee{"ligne trop longue"};
  if (LecteurDeLigne rapide; LectureRapide(ligne).lire(rapide)) return std::move(rapide).resultat();
  return lireLigneDeFluxEnGeneral(ligne);
}

LigneDeFlux lireLigneDeFluxEnGeneral(std::string_view ligne) {
  if (ligne.size() > LONGUEUR_MAX_DE_LIGNE) return LigneMalformee{"ligne trop longue"};
  LecteurDeLigne lecteur;
  try {
    // Every way the reading stops early leaves its reason in the reader.
    Json::sax_parse(ligne.begin(), ligne.end(), &lecteur);
  } catch (const std::exception& e) {
    return LigneMalformee{e.what()};
  }
  return std::move(lecteur).resultat();
}

Json corpsDeRemontee(const LotEnAttente& lot, const Json& dernierBon) {
  Json ecritures = Json::array();
  for (const socle::Ecriture& ecriture : lot.ecritures) ecritures.push_back(socle::enJson(ecriture));
  return {{"lots", Json::array({{{"id", std::to_string(lot.lot)}, {"ecritures", std::move(ecritures)}}})},
          {"dernierBon", dernierBon}};
}

std::optional<bool> lireReponseDeRemontee(std::string_view reponse) {
  const Json json = Json::parse(reponse.begin(), reponse.end(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  const Json* resultats = champ(json, "resultats");
  if (!resultats || !resultats->is_array() || resultats->size() != 1 || !(*resultats)[0].is_object())
    return std::nullopt;
  const Json* accepte = champ((*resultats)[0], "accepte");
  if (!accepte || !accepte->is_boolean()) return std::nullopt;
  return accepte->get<bool>();
}

std::optional<std::int64_t> entierDecimal(std::string_view texte) {
  if (texte.empty() || texte.size() > 15) return std::nullopt;
  std::int64_t entier = 0;
  for (char c : texte) {
    if (c < '0' || c > '9') return std::nullopt;
    entier = entier * 10 + (c - '0');
  }
  return entier;
}

}  // namespace ambrelune::localdb::protocole
