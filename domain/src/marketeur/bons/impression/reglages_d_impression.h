// What a note prints with, read from the company's `reglages_marketeur` row (or its absence): the
// template, whether the form is blank, and the calibration offsets.
#pragma once

#include <optional>

#include "marketeur/bons/impression/decalages.h"
#include "marketeur/bons/impression/gabarit.h"
#include "socle/catalogue.h"

namespace ambrelune::marketeur {

// The row's stored template when it has one that is not empty, else GABARIT_DE_DEPART. A stored text
// the template reader refuses throws std::runtime_error: the print fails as a whole before anything is
// sent.
Gabarit gabaritDe(const std::optional<socle::Ligne>& reglages);
// True only when the row's `liasse_avec_libelles` is 0 (or false): no row or a null value means a form
// that carries its labels.
bool liasseVierge(const std::optional<socle::Ligne>& reglages);
// The template of `gabaritDe` printing the labels exactly when the form is blank, whatever it stores.
Gabarit gabaritAImprimer(const std::optional<socle::Ligne>& reglages);
// The row's `decalage_horizontal` and `decalage_vertical`; 0 for a missing row or value.
Decalages decalagesDe(const std::optional<socle::Ligne>& reglages);

}  // namespace ambrelune::marketeur
