// A display sentence made of pieces: plain text, a figure (aligned digits, never broken across lines),
// a document or plate number (machine typeface) or text in bold. The domain says what each piece is;
// the screen decides its look. In JSON a piece is a string, {"nombre": …}, {"numero": …} or {"gras": …}.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "socle/json.h"

namespace ambrelune::socle {

struct Morceau {
  enum class Genre { texte, nombre, numero, gras };
  Genre genre;
  std::string texte;

  bool operator==(const Morceau&) const = default;
};

using Phrase = std::vector<Morceau>;

Morceau nombre(std::string texte);
Morceau numero(std::string texte);
Morceau gras(std::string texte);
// The template with its first `cle` ("{jour}") replaced by `valeur`; unchanged without it.
std::string remplacer(std::string_view modele, std::string_view cle, std::string_view valeur);
// Whether "de" or "le" elides before the word: it begins, in any case, with a, e, i, o, u, h, é, è, ê, î
// or ô ("d'octobre", "l'électricité").
bool sElideDevant(std::string_view mot);
// "d'Aminata", "de Mamadou": "d'" before a person's name beginning, in any case, with a, e, i, o, u, h, é
// or è (names are not elided before the other accented vowels).
std::string deLaPersonne(std::string_view nom);
// The template with each of its keys ("{code}") replaced by the piece given for it; a key without a
// piece stays as written. Text next to text makes one piece, and an empty piece is dropped.
using PiecesDuModele = std::initializer_list<std::pair<std::string_view, Morceau>>;
Phrase phraseDuModele(std::string_view modele, PiecesDuModele pieces);
// Appends `suite`, joining its first text piece to a text piece that ends `phrase`.
void prolonger(Phrase& phrase, const Phrase& suite);
// All pieces joined without separator.
std::string texteDe(const Phrase& phrase);

Json enJson(const Phrase& phrase);
// Throws std::invalid_argument for anything but a list of pieces.
Phrase phraseDepuisJson(const Json& json);

}  // namespace ambrelune::socle
