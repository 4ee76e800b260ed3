// The device's side of the download stream (see protocole.h): bytes in as they arrive, cut into lines;
// changes held until their checkpoint, then applied with it in one transaction, rows that pending
// writes changed going into their kept server state, and the rows whose lots are all decided reset to
// it. A malformed line breaks the stream: what was held is dropped, nothing applied, and every later
// byte is refused until the next `commencer`. So is every byte before the first `commencer`: an engine
// opened on a file read back mid-stream must not take the rest of a stream it never saw begin. A line
// past the protocol's limit is skipped whole and counted (the engine's `lignes_sautees`): reading it
// again from a checkpoint would only meet it again.
// Never throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localdb/connexion.h"
#include "localdb/protocole.h"

namespace ambrelune::localdb {

struct Reception {
  std::int64_t changements = 0;       // applied by the checkpoints and steps of this call
  std::int64_t points = 0;            // checkpoints applied
  std::int64_t etapes = 0;            // steps applied
  std::int64_t sautees = 0;           // lines past the limit, skipped
  std::optional<std::string> erreur;  // the stream is broken: close it and connect again
};

class Descente {
 public:
  explicit Descente(Connexion& connexion) : connexion_(connexion) {}

  // A new stream begins: forgets an unfinished line, held changes and a broken state; what the steps
  // of the last one applied is handed on to the screens.
  void commencer();
  // `maintenant`: the instant kept as the last moment in step with the server when a checkpoint applies.
  Reception recevoir(std::string_view octets, const std::string& maintenant);

 private:
  // A whole line: skipped when longer than the limit, else read.
  void lireUneLigne(std::string_view ligne, const std::string& maintenant, Reception& reception);
  void traiterLigne(std::string_view ligne, const std::string& maintenant, Reception& reception);
  std::int64_t appliquer(std::string_view position, std::int64_t dernierLotDecide, const std::string& maintenant);
  std::int64_t appliquerUneEtape(std::string_view position);
  // Writes the held changes into the open transaction and forgets them; answers how many.
  std::int64_t poserLesChangements();
  void rompre(std::string raison);
  void sauter(Reception& reception);

  Connexion& connexion_;
  std::string reste_;                                     // the bytes of an unfinished line
  bool dansUneLigneSautee_ = false;                       // its bytes are dropped up to its end
  std::vector<protocole::ChangementDescendu> enAttente_;  // since the last checkpoint
  std::optional<std::string> rompu_{"aucune descente n'a commencé"};
};

}  // namespace ambrelune::localdb
