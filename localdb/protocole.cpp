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
    if (*type_ != "point") return TypeInconnu{};
    if (!position_ || !positionValide(*position_)) return LigneMalformee{"position invalide"};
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

}  // namespace

LigneDeFlux lireLigneDeFlux(std::string_view ligne) {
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
