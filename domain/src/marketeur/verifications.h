// What the supply and sommier rules check again and again, said once: a refusal on a field, a real
// calendar day, a whole number above 0, a text that is empty once trimmed, a column a change really
// changes, a message's value, and the day of the write.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "socle/regle_table.h"

namespace ambrelune::marketeur {

socle::ReponseRegle refus(std::string_view code, std::string_view message,
                          std::optional<std::string_view> champ = std::nullopt,
                          std::optional<std::string_view> aFaire = std::nullopt);
// The same refusal as a problem a form lists, on its field.
socle::Refus probleme(std::string_view code, std::string_view message, std::string_view champ);

// Four digits, a dash, two, a dash, two, naming a day that exists ("2026-02-30" does not).
bool estUnJourReel(const Json& valeur);
// Written as a day: four digits, a dash, two digits, a dash, two digits.
bool estEcritCommeUnJour(std::string_view texte);
// Four digits, a dash, and a month from 01 to 12.
bool estUnMois(const Json& valeur);
// A text that reads as an instant.
bool estUnInstant(const Json& valeur);
// Active unless its `actif` is false or 0.
bool estActif(const Json& ligne);
// A safe integer above 0.
bool estEntierPositif(const Json& valeur);
// Null, not a text, or nothing but blanks.
bool estVide(const Json& valeur);
// The text without its blanks at both ends ("" for what is not a text).
std::string rogne(const Json& valeur);

// A change (there is a row before) whose row after differs from it in that column.
bool change(const socle::ArgumentsRegle& a, std::string_view colonne);
// The message with its "{cle}" (given with its braces) replaced by `valeur`.
std::string remplacer(std::string_view modele, std::string_view cle, std::string_view valeur);

// The UTC day of the write context's instant: "today" and "the day of the write" of every rule.
std::string jourDeLEcriture(const socle::ContexteEcriture& contexte);

}  // namespace ambrelune::marketeur
