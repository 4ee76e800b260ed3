#include "sqlite/noms.h"

#include <stdexcept>

namespace ambrelune::sqlite {

namespace {

bool formeSimple(std::string_view nom) {
  if (nom.empty() || !((nom[0] >= 'a' && nom[0] <= 'z') || nom[0] == '_')) return false;
  for (char c : nom) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

[[noreturn]] void nomInvalide(std::string_view nom) {
  throw std::invalid_argument("Nom invalide : " + std::string(nom));
}

}  // namespace

const socle::TableSynchronisee& tableNommee(std::string_view nom) {
  const socle::TableSynchronisee* table = formeSimple(nom) ? socle::tableDuCatalogue(nom) : nullptr;
  if (table == nullptr) nomInvalide(nom);
  return *table;
}

std::string nomSql(std::string_view nom) {
  if (!formeSimple(nom)) nomInvalide(nom);
  return "\"" + std::string(nom) + "\"";
}

std::string colonneSql(const socle::TableSynchronisee& table, std::string_view colonne) {
  if (colonne != "id" && table.colonne(colonne) == nullptr) nomInvalide(colonne);
  return nomSql(colonne);
}

}  // namespace ambrelune::sqlite
