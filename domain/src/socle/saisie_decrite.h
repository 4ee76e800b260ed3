// What the modules' describers of pending and refused entries are made of: the rows an entry wrote and
// how the screen shows them (the written columns with the stored row over them), a few ways of writing
// figures and days inside a sentence, and the description with its addresses as the bridge answers it.
// Refused writes come back as the server kept them: a value of an unexpected type reads as absent here,
// never as an error.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"
#include "socle/phrases.h"

namespace ambrelune::socle {

std::string_view texteLu(const Json& ligne, std::string_view colonne);  // "" for anything but text
std::optional<std::int64_t> entierLu(const Json& ligne, std::string_view colonne);
bool renseigneLu(const Json& ligne, std::string_view colonne);
bool ouiLu(const Json& ligne, std::string_view colonne);

// What the entry wrote on one row, and the row as the screen shows it.
struct Fiche {
  std::string id;
  Json ecrites = Json::object();  // every column written, the last value winning
  bool creee = false;             // a PUT among its writes
  bool aEcrit = false;            // some write touched it
  Json vue = Json::object();      // the written columns with the stored row over them
};

Fiche ficheDe(const Json& ecritures, std::string_view table, std::string_view id, const Json& stockee);
// The entry's own record: the row of its first write, with the stored row the caller read (`lues.ligne`).
Fiche ficheDeLaSaisie(const Json& ecritures, const Json& lues);
// The distinct rows of `table` the writes touch, in order of first appearance.
std::vector<std::string> lignesEcrites(const Json& ecritures, std::string_view table);
// The entry sets the column: written with a value (a cleared value is not the gesture).
bool ecritEtPose(const Fiche& fiche, std::string_view colonne);
// The device holds the entry's record (`lues.ligne`).
bool stocke(const Json& lues);
// The name `cle` among `lues.noms`, "" when unknown.
std::string nomLu(const Json& lues, std::string_view cle);

// A phrase of one text, none for "".
Phrase texte(std::string t);
// "{prefixe}{numero}", the number in the documents' typeface; the prefix alone, without its trailing
// " · ", when there is no number.
Phrase titreNumerote(std::string_view prefixe, std::string_view numero);
// The texts that are not empty, joined by `separateur`.
std::string joints(const std::vector<std::string>& textes, std::string_view separateur);
// Litres in a description: the whole number and " L", an ordinary space.
std::string litres(std::int64_t l);
// The model with its "{jour}" as "09/11/2026"; "" without a day.
std::string leJour(std::string_view modele, std::string_view jour);
// One of the module's screen keys, with the record's id for an address that takes one.
Json adresse(std::string_view nom, std::optional<std::string> id = std::nullopt);

struct Description {
  std::string_view icone;
  Phrase titre;
  std::string nature;
  Phrase detail;
  Phrase sousDetail = {};
  std::optional<std::int64_t> montant = std::nullopt;
  Json vers = Json();
  Json corriger = Json();
  bool feminin = false;
};
// {icone, titre, nature, detail, sousDetail?, montant?, vers?, corriger?, feminin?}.
Json enJson(const Description& d);

// A module's describer of one table: the description, or none when the module leaves the row to another.
using Decrivant = std::optional<Json> (*)(const Json& ecritures, const Json& lues);
using Decrivants = std::map<std::string_view, Decrivant, std::less<>>;
// The description by the describer of the first write's table; null without writes or for a table the
// module does not describe.
Json decrireParTable(const Decrivants& decrivants, const Json& ecritures, const Json& lues);

}  // namespace ambrelune::socle
