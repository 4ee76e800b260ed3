/*
 * Prepares row creations and changes as write records, then replays them as numbered lots through
 * deciderDuLot. Nothing reaches the database until ecrire is called; ligne and lignes read back on
 * the same connection. The generator is shared state, so adding or moving one call to nouvelId
 * changes the ids drawn after it.
 */
#include "administration/demonstration/saisies.h"

#include <stdexcept>

#include "hasard.h"
#include "remontee/rejeu_du_lot.h"
#include "socle/catalogue.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {

namespace {

constexpr std::uint64_t GRAINE = 20'260'914;

}  // namespace

// The device id comes from the generator's first two draws, so hasard_ must stay declared before
// appareilId_: members are initialised in declaration order.
Saisies::Saisies(Connexion& connexion, std::string abonneId, std::string utilisateurId)
    : connexion_(connexion),
      abonneId_(std::move(abonneId)),
      utilisateurId_(std::move(utilisateurId)),
      hasard_(GRAINE),
      appareilId_(nouvelId()) {}

std::string Saisies::nouvelId() {
  std::array<unsigned char, 16> octets;
  for (std::size_t i = 0; i < octets.size(); i += 8) {
    const std::uint64_t tirage = hasard_();
    // Shifting takes the lowest byte first, so the id does not depend on the machine's byte order.
    for (std::size_t k = 0; k < 8; ++k) octets[i + k] = static_cast<unsigned char>(tirage >> (8 * k));
  }
  return uuidDesOctets(octets);
}

socle::ContexteEcriture Saisies::contexte(const std::string& instant) const {
  return {abonneId_, utilisateurId_, appareilId_, true, instant};
}

void Saisies::ecrire(const std::string& instant, std::vector<socle::Ecriture> ecritures) {
  const LotRecu lot{++lots_, std::move(ecritures)};
  // An empty answer counts as a refusal, like false. The newest row of envois_refuses then
  // supplies the words of the exception.
  if (deciderDuLot(connexion_, lot, contexte(instant)).value_or(false)) return;
  Instruction refus(connexion_, "SELECT table_cible, message FROM envois_refuses ORDER BY rowid DESC LIMIT 1");
  const bool lu = refus.avancer();
  throw std::logic_error("la démonstration écrit un lot refusé" +
                         (lu ? " (" + refus.texte(0).value_or("") + ") : " + refus.texte(1).value_or("") : ""));
}

Json Saisies::ligne(std::string_view table, std::string_view id) {
  auto ligne = lireLigne(connexion_, table, id);
  if (!ligne) throw std::logic_error("la démonstration ne trouve pas sa ligne " + std::string(id));
  return std::move(*ligne);
}

Json Saisies::lignes(std::string_view sql, const Json& parametres) {
  Instruction lecture(connexion_, sql);
  lecture.lierTout(parametres);
  return lecture.lignes();
}

socle::Ecriture Saisies::creation(std::string_view table, const std::string& id, Json donnees,
                                  const std::string& instant) const {
  donnees["abonne_id"] = abonneId_;
  const auto* description = socle::tableDuCatalogue(table);
  // A cree_le already present in donnees is kept, even a null one; a table the catalogue does not
  // know gets none.
  if (description && description->colonne("cree_le") && !donnees.contains("cree_le")) donnees["cree_le"] = instant;
  return {std::string(table), std::string(socle::operation::PUT), id, std::move(donnees)};
}

socle::Ecriture Saisies::changement(std::string_view table, const std::string& id, Json donnees) {
  return {std::string(table), std::string(socle::operation::PATCH), id, std::move(donnees)};
}

}  // namespace ambrelune::serveur
