// The synchronisation protocol between a device and its company's server: the one description both
// sides are built from. The device's side (reading the stream, building uploads, reading their
// answers) is implemented here and in `descente.h`; the server's sync stream follows this text.
//
// ─── Download credential ─────────────────────────────────────────────────────────────────────────
//
//   POST /api/sync/jeton
//     Authorization: Bearer {the session's token}
//     {"dernierBon":B}                  B as in an upload (below)
//
//   200 {"jeton":J}: J opens the stream of the session's company, account and device, for a minute; it
//   is asked again at each connection. 401 ends the session; 400: the body is not of that shape.
//
// ─── Download stream ─────────────────────────────────────────────────────────────────────────────
//
//   GET /synchro/flux                 (first download: everything)
//   GET /synchro/flux?depuis={P}      (resume after the checkpoint whose position is P)
//     Authorization: Bearer {jeton}   the credential answered by POST /api/sync/jeton; never in the address
//     X-Ambrelune-Version: {VERSION}
//
//   401: the credential is unknown, expired, or its session ended (the device asks for another one).
//   Any other status but 200 (503 when the server holds too many open streams): connect again later.
//   200: Content-Type application/x-ndjson, a chunked body that stays open. UTF-8 text, one JSON object
//   per line, each line ended by "\n" and at most LONGUEUR_MAX_DE_LIGNE bytes long without it.
//
//   The server first sends every change after P (or every row), then a checkpoint; then, for as long
//   as the device reads, the changes of each later commit followed by a checkpoint, and a keep-alive
//   line whenever nothing was sent for INTERVALLE_DE_VEILLE_S seconds. The changes are those of the
//   credential's company and of the national tables. Between two checkpoints the changes come in
//   commit order; a row may come more than once (each line carries the row whole, so applying a line
//   again changes nothing), which lets a resumed stream start from a checkpoint.
//
//   The four kinds of line, told apart by `type`:
//
//   {"type":"ligne","table":T,"id":I,"version":V,"ligne":{column: value, …}}
//       The row I of table T as it now is on the server, whole: a column left out is null.
//       T: the table's name; a device whose catalogue lacks T skips the line, and skips the columns
//          its catalogue lacks (the server's own `recu_le`, `modifie_le`, `version` among them).
//       I: the row's id, a text of 1 to LONGUEUR_MAX_D_ID bytes.
//       V: the change's number in the server's change log (company and national rows may have their
//          own sequences), a safe integer ≥ 0. The device applies lines in stream order and keeps V
//          for nothing else.
//       values: null, a text, a number, or true/false (stored 1/0). An object or a list is malformed.
//
//   {"type":"suppression","table":T,"id":I,"version":V}
//       Tombstone: the row I of table T was deleted. Same fields as above, without `ligne`.
//
//   {"type":"point","position":P,"dernierLotDecide":N}
//       Checkpoint. Everything sent since the previous checkpoint (or step, below) is applied by the
//       device at once, in one transaction, only when this line arrives; a stream that ends before it
//       leaves none of those changes applied, and the next stream resumes with `depuis` = the last
//       applied P.
//       P: the stream position, opaque to the device and chosen by the server (for example the pair
//          of company and national sequence numbers "1520.37"): 1 to LONGUEUR_MAX_DE_POSITION bytes
//          among A-Z a-z 0-9 . _ ~ - so that it goes into the address as it is.
//       N: the device's write checkpoint, a safe integer ≥ 0: every lot of the credential's device
//          whose number is at most N has been decided by the server, and the effect of each (the rows
//          of an accepted lot, the `envois_refuses` row of a refused one) is among the changes sent
//          up to this checkpoint. 0: none decided yet. It never goes down.
//
//   {"type":"etape","position":P}
//       Partial checkpoint, within the changes a device catches up with (every ETAPE_DU_FLUX bytes or
//       so of them): the device applies what it holds, in one transaction, and resumes from P if the
//       stream breaks, so that a whole company never waits in its memory and a broken first download
//       does not start again from nothing. It is not a checkpoint: the device is not in step with the
//       server yet, so it keeps its write checkpoint, its pending changes shown and its first download
//       undone, and its screens are computed again only at the next checkpoint (or the device's own next
//       write, or its next connection). P: as in a checkpoint. A device that does not know this kind
//       skips it, as any other.
//
//   {"type":"veille"}
//       Keep-alive; nothing to do.
//
//   A line of another `type` is skipped (a newer server). A line that is not a JSON object with a text
//   `type`, or a known kind with a missing or mistyped field, is malformed: the device drops what it
//   holds since the last checkpoint, closes the stream and connects again from the last applied
//   position. A line longer than the limit, which the server never sends (every text it stores keeps
//   within its column's bound), is skipped whole and counted by the device, which goes on: reading
//   it again from the checkpoint before it would only meet it again.
//
// ─── Uploads ─────────────────────────────────────────────────────────────────────────────────────
//
//   POST /api/sync/remontee
//     Authorization: Bearer {the session's token}
//     X-Ambrelune-Version: {VERSION}
//     {"lots":[{"id":L,"ecritures":[{"table","operation","id","donnees"}, …]}],"dernierBon":B}
//
//   One lot per request, the oldest of the device's queue first; the next leaves only once this one is
//   answered.
//   L: the lot's number as decimal text ("12"); numbers increase with each lot a device records and are
//      never reused, so the write checkpoint N above is a single number.
//   ecritures: the lot's writes in entry order (`donnees` null for a DELETE).
//   B: {"annee","numero"} of the issuing desk's highest numbered delivery note, else null.
//
//   200 {"resultats":[{"accepte":true|false}, …]}: one element per lot sent, in order. The server
//   replays each lot with the same rules and decides it once: a lot whose number is at most the
//   device's write checkpoint is answered with its earlier decision, not replayed again (the answer to
//   an earlier try may have been lost). A refused lot comes back later down the stream as a row of
//   `envois_refuses`. The same number come back with other writes is answered the same way (the server
//   keeps a trace of it in its log). A lot of more than the server's bound of writes (2 000) is refused
//   whole. Whatever the decision, the device then takes the lot out of its queue. An answer without
//   such a list (any other shape) is a failure: the lot stays queued and leaves again later.
//   401 ends the session; 426 {"versionMinimale"} refuses the application's version.
//
// ─── What the device does with its own writes ────────────────────────────────────────────────────
//
//   When a lot first changes a row, the device keeps the server's state of that row (the row before,
//   or "absent"). A downloaded change of such a row updates the kept state, not the row shown. When a
//   checkpoint's N reaches the last lot that changed the row, the row shown becomes the kept state and
//   the copy is dropped: a refused creation disappears, a refused change is undone, an accepted write
//   shows the server's row (its number included). A fresh database raises its lot numbers above the
//   first N it receives, so that a device whose data was wiped never reuses a decided number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "localdb/file_envois.h"
#include "localdb/ligne_paquet.h"
#include "socle/json.h"

namespace ambrelune::localdb::protocole {

inline constexpr std::string_view CHEMIN_DU_JETON = "/api/sync/jeton";
inline constexpr std::string_view CHEMIN_DU_FLUX = "/synchro/flux";
inline constexpr std::string_view PARAMETRE_DEPUIS = "depuis";
inline constexpr std::string_view CHEMIN_DE_REMONTEE = "/api/sync/remontee";
inline constexpr std::size_t LONGUEUR_MAX_DE_LIGNE = 16 * 1024 * 1024;
inline constexpr std::size_t LONGUEUR_MAX_D_ID = 200;
inline constexpr std::size_t LONGUEUR_MAX_DE_POSITION = 200;
inline constexpr int INTERVALLE_DE_VEILLE_S = 15;
inline constexpr std::size_t ETAPE_DU_FLUX = 64 * 1024 * 1024;

struct ChangementDescendu {
  std::string table;
  std::string id;
  std::int64_t version = 0;
  std::optional<LignePaquet> ligne;  // nothing: a tombstone

  bool operator==(const ChangementDescendu&) const = default;
};

struct Point {
  std::string position;
  std::int64_t dernierLotDecide = 0;

  bool operator==(const Point&) const = default;
};

struct Etape {
  std::string position;

  bool operator==(const Etape&) const = default;
};

struct Veille {
  bool operator==(const Veille&) const = default;
};
struct TypeInconnu {
  bool operator==(const TypeInconnu&) const = default;
};

struct LigneMalformee {
  std::string raison;

  bool operator==(const LigneMalformee&) const = default;
};

using LigneDeFlux = std::variant<ChangementDescendu, Point, Etape, Veille, TypeInconnu, LigneMalformee>;

// One line of the stream, without its "\n", read in one pass without building a JSON tree. Outside
// input: never throws. The usual line (simple texts and integers) is read by a shortcut; any other by
// the general parser, lireLigneDeFluxEnGeneral, which the shortcut agrees with wherever it reads.
LigneDeFlux lireLigneDeFlux(std::string_view ligne);
LigneDeFlux lireLigneDeFluxEnGeneral(std::string_view ligne);

// A number the protocol carries as decimal text (a lot's number, the server's parts of a position): 1 to
// 15 digits and nothing else, so that it is a safe integer; else nothing. Outside input: never throws.
std::optional<std::int64_t> entierDecimal(std::string_view texte);

// The body of POST /api/sync/remontee for one lot.
Json corpsDeRemontee(const LotEnAttente& lot, const Json& dernierBon);

// The server's decision on the one lot sent, or nothing when the answer has another shape. Never throws.
std::optional<bool> lireReponseDeRemontee(std::string_view reponse);

}  // namespace ambrelune::localdb::protocole
