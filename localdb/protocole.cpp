#include "localdb/protocole.h"

#include <string>

namespace ambrelune::localdb::protocole {

namespace {

constexpr std::int64_t PLUS_GRAND_ENTIER_SUR = (std::int64_t{1} << 53) - 1;

const Json* champ(const Json& objet, const char* nom) {
  const auto it = objet.find(nom);
  return it == objet.end() ? nullptr : &*it;
}

const std::string* texte(const Json& objet, const char* nom) {
  const Json* valeur = champ(objet, nom);
  return valeur && valeur->is_string() ? valeur->get_ptr<const std::string*>() : nullptr;
}

std::optional<std::int64_t> entierPositif(const Json& objet, const char* nom) {
  const Json* valeur = champ(objet, nom);
  if (!valeur || !valeur->is_number_integer()) return std::nullopt;
  if (valeur->is_number_unsigned()) {
    const auto n = valeur->get<std::uint64_t>();
    return n <= static_cast<std::uint64_t>(PLUS_GRAND_ENTIER_SUR) ? std::optional(static_cast<std::int64_t>(n)) : std::nullopt;
  }
  const auto n = valeur->get<std::int64_t>();
  return n >= 0 && n <= PLUS_GRAND_ENTIER_SUR ? std::optional(n) : std::nullopt;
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

bool valeursSimples(const Json& ligne) {
  for (const auto& [nom, valeur] : ligne.items()) {
    if (valeur.is_object() || valeur.is_array() || valeur.is_binary()) return false;
  }
  return true;
}

LigneDeFlux changement(const Json& json, bool suppression) {
  const std::string* table = texte(json, "table");
  const std::string* id = texte(json, "id");
  const auto version = entierPositif(json, "version");
  if (!table || !id || !version) return LigneMalformee{"table, id ou version manquant"};
  if (id->empty() || id->size() > LONGUEUR_MAX_D_ID) return LigneMalformee{"id de longueur invalide"};
  if (suppression) return ChangementDescendu{*table, *id, *version, nullptr};
  const Json* ligne = champ(json, "ligne");
  if (!ligne || !ligne->is_object()) return LigneMalformee{"ligne manquante"};
  if (!valeursSimples(*ligne)) return LigneMalformee{"une valeur de la ligne n'est pas simple"};
  return ChangementDescendu{*table, *id, *version, *ligne};
}

}  // namespace

LigneDeFlux lireLigneDeFlux(std::string_view ligne) {
  if (ligne.size() > LONGUEUR_MAX_DE_LIGNE) return LigneMalformee{"ligne trop longue"};
  const Json json = Json::parse(ligne.begin(), ligne.end(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) return LigneMalformee{"pas un objet JSON"};
  const std::string* type = texte(json, "type");
  if (!type) return LigneMalformee{"type manquant"};
  if (*type == "ligne") return changement(json, false);
  if (*type == "suppression") return changement(json, true);
  if (*type == "veille") return Veille{};
  if (*type != "point") return TypeInconnu{};
  const std::string* position = texte(json, "position");
  const auto dernierLotDecide = entierPositif(json, "dernierLotDecide");
  if (!position || !positionValide(*position)) return LigneMalformee{"position invalide"};
  if (!dernierLotDecide) return LigneMalformee{"dernierLotDecide invalide"};
  return Point{*position, *dernierLotDecide};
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
  if (!resultats || !resultats->is_array() || resultats->size() != 1 || !(*resultats)[0].is_object()) return std::nullopt;
  const Json* accepte = champ((*resultats)[0], "accepte");
  if (!accepte || !accepte->is_boolean()) return std::nullopt;
  return accepte->get<bool>();
}

}  // namespace ambrelune::localdb::protocole
