// Which field of its kind each column of a file feeds: recognised from its title, chosen by the user,
// or left out; the sentence that sums the columns up, and the required fields no column feeds yet.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "marketeur/reprise/sortes.h"

namespace ambrelune::marketeur {

// For each column of a file, the id of the field it feeds, or nothing: the column is left out.
using Correspondance = std::vector<std::optional<std::string>>;

// Each title, in order, takes the first field not yet taken whose recognised titles hold it once
// normalised; a field goes to the first column that names it.
Correspondance reconnaitreLesColonnes(SorteDeReprise sorte, const std::vector<std::string>& entetes);

enum class EtatDeColonne { reconnue, choisie, laissee };
std::string_view cleDe(EtatDeColonne etat);
// LIBELLE_ETAT_DE_COLONNE: "Reconnue", "Choisie par vous", "Laissée de côté".
std::string_view libelleEtatDeColonne(EtatDeColonne etat);
// No field chosen: left out; the one recognised: recognised; another: chosen.
EtatDeColonne etatDeLaColonne(const std::optional<std::string>& reconnu, const std::optional<std::string>& choisi);
// "3 colonnes reconnues d'elles-mêmes, 1 choisie par vous, 2 laissées de côté": the counts that are not 0.
std::string phraseDesColonnes(const std::vector<EtatDeColonne>& etats);
// The required fields of the kind that no column feeds: the file cannot be taken over while one is.
std::vector<ChampDeReprise> champsManquants(SorteDeReprise sorte, const Correspondance& correspondance);

}  // namespace ambrelune::marketeur
