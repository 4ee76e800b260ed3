/*
 * Matches the columns of a file with the fields of the kind being taken over, then describes the
 * result. Recognition gives one entry per column, in file order. Comparing that entry with the
 * user's choice gives the column's state, and the states are counted into a sentence; the required
 * fields are checked against the matching as it stands.
 */
#include "marketeur/reprise/colonnes.h"

#include <algorithm>

#include "marketeur/reprise/normaliser.h"
#include "socle/formats.h"

namespace ambrelune::marketeur {

Correspondance reconnaitreLesColonnes(SorteDeReprise sorte, const std::vector<std::string>& entetes) {
  const std::span<const ChampDeReprise> champs = champsDeReprise(sorte);
  std::vector<bool> pris(champs.size(), false);
  Correspondance correspondance;
  for (const std::string& entete : entetes) {
    const std::string titre = normaliser(entete);
    std::optional<std::string> champ;
    for (std::size_t i = 0; i < champs.size() && !champ; ++i) {
      // Only the file's title is normalised here, so the titles listed for a field must already be
      // in normalised form. A second column with the same title finds the field taken and stays
      // empty, unless another free field also lists that title.
      if (!pris[i] && std::find(champs[i].noms.begin(), champs[i].noms.end(), titre) != champs[i].noms.end()) {
        pris[i] = true;
        champ = std::string(champs[i].id);
      }
    }
    // Added even when nothing matched, to keep entry and column at the same position.
    correspondance.push_back(std::move(champ));
  }
  return correspondance;
}

std::string_view cleDe(EtatDeColonne etat) {
  switch (etat) {
    case EtatDeColonne::reconnue: return "reconnue";
    case EtatDeColonne::choisie: return "choisie";
    case EtatDeColonne::laissee: return "laissee";
  }
  return {};
}

std::string_view libelleEtatDeColonne(EtatDeColonne etat) {
  switch (etat) {
    case EtatDeColonne::reconnue: return "Reconnue";
    case EtatDeColonne::choisie: return "Choisie par vous";
    case EtatDeColonne::laissee: return "Laissée de côté";
  }
  return {};
}

EtatDeColonne etatDeLaColonne(const std::optional<std::string>& reconnu, const std::optional<std::string>& choisi) {
  // This test must come first: when nothing was recognised and nothing chosen, the two empty
  // values are equal and the column would pass for recognised.
  if (!choisi) return EtatDeColonne::laissee;
  return choisi == reconnu ? EtatDeColonne::reconnue : EtatDeColonne::choisie;
}

std::string phraseDesColonnes(const std::vector<EtatDeColonne>& etats) {
  const auto compte = [&](EtatDeColonne etat) { return std::count(etats.begin(), etats.end(), etat); };
  std::string phrase;
  // Adds one group, with a comma if another precedes it. Counts of 1, 0 and 2 give "1 colonne
  // reconnue d'elle-même, 2 laissées de côté".
  const auto ajouter = [&](std::int64_t n, std::string_view un, std::string_view plusieurs) {
    if (n == 0) return;
    if (!phrase.empty()) phrase += ", ";
    phrase += socle::formaterEntier(n) + " " + std::string(n > 1 ? plusieurs : un);
  };
  ajouter(compte(EtatDeColonne::reconnue), "colonne reconnue d'elle-même", "colonnes reconnues d'elles-mêmes");
  ajouter(compte(EtatDeColonne::choisie), "choisie par vous", "choisies par vous");
  ajouter(compte(EtatDeColonne::laissee), "laissée de côté", "laissées de côté");
  return phrase;
}

std::vector<ChampDeReprise> champsManquants(SorteDeReprise sorte, const Correspondance& correspondance) {
  std::vector<ChampDeReprise> manquants;
  for (const ChampDeReprise& champ : champsDeReprise(sorte)) {
    // The id is wrapped in an optional to compare with the entries; a column left out is empty and
    // so never matches.
    if (champ.obligatoire &&
        std::find(correspondance.begin(), correspondance.end(), std::optional<std::string>(champ.id)) ==
            correspondance.end()) {
      manquants.push_back(champ);
    }
  }
  return manquants;
}

}  // namespace ambrelune::marketeur
