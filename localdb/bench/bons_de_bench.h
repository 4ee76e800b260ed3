// The data of the engine's benchmarks: a company's delivery notes, complete rows of every column, and a
// database file holding many of them with an empty upload queue.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "localdb/base.h"

namespace ambrelune::localdb::bench {

// The UUID of note `rang`.
std::string idDuBon(std::int64_t rang);
// A numbered, printed note of 2026 (numbers from 1), as a device writes it.
Json bonDeLivraison(std::int64_t rang);
// Replay stand-in for benchmarks: accepts each write with its columns (the rules' own cost is the
// domain's benchmarks').
socle::Verdict toutAccepter(const socle::Ecriture& ecriture, const socle::Lecteur& lecteur,
                            const socle::ContexteEcriture& contexte);
// A fresh file under the system's temporary folder.
std::string fichierDeBench(const std::string& nom);
// A database holding `nombre` notes, their lots already uploaded.
std::unique_ptr<Base> baseAvecDesBons(const std::string& nom, std::int64_t nombre);

}  // namespace ambrelune::localdb::bench
