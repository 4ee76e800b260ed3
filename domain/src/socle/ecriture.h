// The write record: what a screen asks to write (`Ecriture`), who writes and when (`ContexteEcriture`),
// and what the replay answers (`Verdict`). A write is the unit of validation, of the upload queue and of
// a refusal.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"
#include "socle/refus.h"

namespace ambrelune::socle {

// The operations of a write. `Ecriture::operation` keeps the text as received: a write from another
// version may carry anything, which the replay refuses.
namespace operation {
inline constexpr std::string_view PUT = "PUT";        // create the row, or write the columns it carries
inline constexpr std::string_view PATCH = "PATCH";    // change some columns of an existing row
inline constexpr std::string_view DELETE = "DELETE";  // delete the row (almost always refused)
}  // namespace operation

struct Ecriture {
  std::string table;  // any name: it may come from another version
  std::string operation;
  std::string id;     // the row's UUID
  Json donnees;       // the columns written (all for a creation, the changed ones otherwise); null for DELETE

  bool operator==(const Ecriture&) const = default;
};

// {"table","operation","id","donnees"}. Outside input: anything of another shape (a missing or
// non-text name, operation or id; `donnees` neither an object nor null) gives nothing; never throws.
std::optional<Ecriture> lireEcriture(const Json& json);
Json enJson(const Ecriture& ecriture);

struct ContexteEcriture {
  std::string abonneId;
  std::optional<std::string> utilisateurId;  // null: a write without a known person, not checked against rights
  std::optional<std::string> appareilId;
  bool emetteur = false;                     // this device issues delivery notes
  std::string maintenant;                    // the ISO instant at which the rules apply
};

// {"abonneId","utilisateurId","appareilId","emetteur","maintenant"}: the two ids may be null or absent,
// `emetteur` a boolean or absent (false). Anything else gives nothing; never throws.
std::optional<ContexteEcriture> lireContexte(const Json& json);

// What the replay of one write answers: accepted, with the columns to write (null for a deletion), its
// alerts and whether it creates the row (so the server sets the number it gives); or refused.
struct Verdict {
  bool accepte = false;
  Json donnees;
  std::vector<Alerte> alertes;
  bool creation = false;
  std::optional<Refus> refus;
};

}  // namespace ambrelune::socle
