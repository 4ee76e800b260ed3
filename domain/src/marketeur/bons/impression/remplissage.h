// Filling an element's model with a note's mentions, and the label a blank form receives beside it.
#pragma once

#include <string>
#include <string_view>

#include "marketeur/bons/impression/gabarit.h"
#include "marketeur/bons/impression/mentions.h"

namespace ambrelune::marketeur {

// Three passes: each `{key}` made of a-z and "_" becomes its mention (the empty text for a key that
// names none; braces holding anything else stay as typed); then every "(" and ")" with only white space
// inside and before them is removed, so "{chauffeur} ({telephone})" without a phone is the name alone;
// last, the trailing white space goes.
std::string remplir(std::string_view modele, const Mentions& mentions);
// The text without its trailing white space: the last pass of `remplir`.
std::string_view sansBlancsALaFin(std::string_view texte);

// The element's own `libelle` when it is not empty; else the label of the first key in braces of its
// model when that key is a mention; else the empty text.
std::string libelleDeLElement(const ElementGabarit& element);

}  // namespace ambrelune::marketeur
