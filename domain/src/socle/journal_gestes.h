// The gesture journal: which columns of a table are gestures (a step ticked, a cancellation, a record
// switched off), which of them an accepted write changes, and who last did each one of a row. The
// server notes the gestures at replay; a record's screen names the person under the gesture.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/catalogue.h"
#include "socle/ecriture.h"

namespace ambrelune::socle {

// The gesture columns of each table that has some, in the table's order.
extern const std::map<std::string_view, std::vector<std::string_view>, std::less<>> COLONNES_DES_GESTES;

// The gesture columns of the table whose value the write changes (as `colonnesChangees` tells), in the
// table's order; none for a deletion or a table without gestures. A creation changes only the columns
// it sets: a gesture written null on a new row is no gesture.
std::vector<std::string> gestesDeLEcriture(const Ecriture& ecriture, const std::optional<Ligne>& avant);

struct GesteNote {
  std::optional<std::string> utilisateurId;
  std::string faitLe;

  bool operator==(const GesteNote&) const = default;
};

// For each gesture column of the journal rows of one record, the person and instant of the latest row
// that notes it. Rows are taken by the moment `fait_le` denotes (unreadable instants first, then by
// text); a row whose `colonnes` is not the JSON text of a list notes nothing, and only its texts count.
std::map<std::string, GesteNote> derniersGestes(const std::vector<Ligne>& journal);

}  // namespace ambrelune::socle
