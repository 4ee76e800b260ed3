#include "socle/ecriture.h"

#include "socle/valeurs.h"

namespace ambrelune::socle {

namespace {

const std::string* texteDe(const Json& objet, const char* cle) {
  const auto it = objet.find(cle);
  return it != objet.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

}  // namespace

std::optional<Ecriture> lireEcriture(const Json& json) {
  if (!json.is_object()) return std::nullopt;
  const std::string* table = texteDe(json, "table");
  const std::string* operation = texteDe(json, "operation");
  const std::string* id = texteDe(json, "id");
  if (!table || !operation || !id) return std::nullopt;
  const auto donnees = json.find("donnees");
  if (donnees == json.end() || donnees->is_null()) return Ecriture{*table, *operation, *id, nullptr};
  if (!donnees->is_object()) return std::nullopt;
  return Ecriture{*table, *operation, *id, *donnees};
}

std::optional<ContexteEcriture> lireContexte(const Json& json) {
  if (!json.is_object()) return std::nullopt;
  const std::string* abonneId = texteDe(json, "abonneId");
  const std::string* maintenant = texteDe(json, "maintenant");
  const Json& utilisateurId = valeurDe(json, "utilisateurId");
  const Json& appareilId = valeurDe(json, "appareilId");
  const Json& emetteur = valeurDe(json, "emetteur");
  const auto texteOuNul = [](const Json& valeur) { return valeur.is_null() || valeur.is_string(); };
  if (!abonneId || !maintenant || !texteOuNul(utilisateurId) || !texteOuNul(appareilId) ||
      !(emetteur.is_null() || emetteur.is_boolean())) {
    return std::nullopt;
  }
  const auto texteOuRien = [](const Json& valeur) {
    return valeur.is_string() ? std::optional(valeur.get<std::string>()) : std::nullopt;
  };
  return ContexteEcriture{*abonneId, texteOuRien(utilisateurId), texteOuRien(appareilId), emetteur == true, *maintenant};
}

Json enJson(const Ecriture& ecriture) {
  return Json{{"table", ecriture.table}, {"operation", ecriture.operation}, {"id", ecriture.id},
              {"donnees", ecriture.donnees}};
}

}  // namespace ambrelune::socle
