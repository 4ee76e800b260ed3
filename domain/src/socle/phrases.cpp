/*
 * Assembles sentences piece by piece and carries them to and from JSON. phraseDuModele and
 * prolonger both add through ajouterMorceau, which drops empty pieces and joins neighbouring text,
 * so sentences built that way have one normal form. phraseDepuisJson bypasses it and keeps the
 * list exactly as received.
 */
#include "socle/phrases.h"

#include <algorithm>
#include <stdexcept>

#include "socle/unicode.h"

namespace ambrelune::socle {

Morceau nombre(std::string texte) { return Morceau{Morceau::Genre::nombre, std::move(texte)}; }
Morceau numero(std::string texte) { return Morceau{Morceau::Genre::numero, std::move(texte)}; }
Morceau gras(std::string texte) { return Morceau{Morceau::Genre::gras, std::move(texte)}; }

std::string remplacer(std::string_view modele, std::string_view cle, std::string_view valeur) {
  std::string texte(modele);
  const auto place = texte.find(cle);
  // Only the first occurrence is replaced, and the inserted value is not searched again.
  if (place != std::string::npos) texte.replace(place, cle.size(), valeur);
  return texte;
}

namespace {

// Whether the word's first letter, in lower case, is one of `lettres`.
bool commenceParUneDe(std::string_view mot, std::u32string_view lettres) {
  // Lower case is applied before comparing, so "É" matches "é". An empty word has no initial and
  // gives false.
  const std::u32string initiale = unicode::decoder(unicode::enMinuscules(unicode::debut(mot, 1)));
  return !initiale.empty() && lettres.find(initiale.front()) != std::u32string_view::npos;
}

}  // namespace

bool sElideDevant(std::string_view mot) { return commenceParUneDe(mot, U"aeiouhéèêîô"); }

std::string deLaPersonne(std::string_view nom) {
  return (commenceParUneDe(nom, U"aeiouhéè") ? "d'" : "de ") + std::string(nom);
}

namespace {

void ajouterMorceau(Phrase& phrase, Morceau morceau) {
  if (morceau.texte.empty()) return;
  // Only plain text merges; two figures side by side stay separate pieces, since each is displayed
  // as a unit.
  if (morceau.genre == Morceau::Genre::texte && !phrase.empty() && phrase.back().genre == Morceau::Genre::texte) {
    phrase.back().texte += morceau.texte;
  } else {
    phrase.push_back(std::move(morceau));
  }
}

Morceau texteSimple(std::string_view texte) { return Morceau{Morceau::Genre::texte, std::string(texte)}; }

}  // namespace

Phrase phraseDuModele(std::string_view modele, PiecesDuModele pieces) {
  Phrase phrase;
  std::size_t debut = 0;
  for (std::size_t ouvrante = modele.find('{'); ouvrante != std::string_view::npos;
       ouvrante = modele.find('{', ouvrante + 1)) {
    const std::size_t fermante = modele.find('}', ouvrante);
    if (fermante == std::string_view::npos) break;
    const std::string_view cle = modele.substr(ouvrante, fermante - ouvrante + 1);
    const auto piece = std::find_if(pieces.begin(), pieces.end(), [&](const auto& p) { return p.first == cle; });
    // Nothing is emitted for an unknown key: `debut` stays put, so its characters go out with the
    // next stretch of text. The search resumes at the next opening brace, not after the closing
    // one: in "{a {b}" the first candidate is "{a {b}", then "{b}" is still found.
    if (piece == pieces.end()) continue;
    ajouterMorceau(phrase, texteSimple(modele.substr(debut, ouvrante - debut)));
    ajouterMorceau(phrase, piece->second);
    debut = fermante + 1;
    // Resuming from the closing brace skips the key just replaced. Only the template is scanned,
    // so braces inside a piece's text are never taken for keys.
    ouvrante = fermante;
  }
  // Takes what follows the last replaced key, including unknown keys and an unclosed brace; with
  // no key replaced, this is the whole template.
  ajouterMorceau(phrase, texteSimple(modele.substr(debut)));
  return phrase;
}

void prolonger(Phrase& phrase, const Phrase& suite) {
  for (const Morceau& morceau : suite) ajouterMorceau(phrase, morceau);
}

std::string texteDe(const Phrase& phrase) {
  std::string texte;
  for (const Morceau& morceau : phrase) texte += morceau.texte;
  return texte;
}

Json enJson(const Phrase& phrase) {
  Json json = Json::array();
  for (const Morceau& m : phrase) {
    switch (m.genre) {
      case Morceau::Genre::texte:
        json.push_back(m.texte);
        break;
      case Morceau::Genre::nombre:
        json.push_back(Json{{"nombre", m.texte}});
        break;
      case Morceau::Genre::numero:
        json.push_back(Json{{"numero", m.texte}});
        break;
      case Morceau::Genre::gras:
        json.push_back(Json{{"gras", m.texte}});
        break;
    }
  }
  return json;
}

Phrase phraseDepuisJson(const Json& json) {
  if (!json.is_array()) throw std::invalid_argument("une phrase est une liste de morceaux");
  Phrase phrase;
  for (const Json& m : json) {
    if (m.is_string()) {
      phrase.push_back(Morceau{Morceau::Genre::texte, m.get<std::string>()});
    } else if (m.is_object() && m.size() == 1 && m.contains("nombre") && m["nombre"].is_string()) {
      phrase.push_back(nombre(m["nombre"].get<std::string>()));
    } else if (m.is_object() && m.size() == 1 && m.contains("numero") && m["numero"].is_string()) {
      phrase.push_back(numero(m["numero"].get<std::string>()));
    } else if (m.is_object() && m.size() == 1 && m.contains("gras") && m["gras"].is_string()) {
      phrase.push_back(gras(m["gras"].get<std::string>()));
    } else {
      throw std::invalid_argument("un morceau est un texte, {nombre}, {numero} ou {gras}");
    }
  }
  return phrase;
}

}  // namespace ambrelune::socle
