// The data of the engine's benchmarks: a company's delivery notes, complete rows of every column, their
// download stream, and a database file that received them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "localdb/base.h"

namespace ambrelune::localdb::bench {

// The UUID of note `rang`, scattered as the benchmarks' company's are (banc::uuid).
std::string idDuBon(std::int64_t rang);
// A numbered, printed note of 2026 (numbers from 1), as a device writes it.
Json bonDeLivraison(std::int64_t rang);
// The company of the notes, and a write context on its issuing desk.
inline constexpr const char* ABONNE = "5d1c0a52-7f44-4b9e-9a3c-1f2e3d4c5b6a";
socle::ContexteEcriture contexteDuBureau();
// A fresh file under the system's temporary folder.
std::string fichierDeBench(const std::string& nom);
// The download stream of a company's first `nombre` notes, rows as the server sends them, in its steps,
// then its checkpoint.
std::string fluxDeBons(std::int64_t nombre);
// The download stream of what the notes of ranks `premierRang` to `dernierRang` point to, so that the
// note rule accepts them: their orders, the sommiers and the carriers.
std::string fluxDesReferences(std::int64_t premierRang, std::int64_t dernierRang);
// A database that downloaded what notes point to, up to rank 2 × `nombre` + `rangsAEcrire` (the notes
// a benchmark writes start at 2 × `nombre`), then `nombre` notes.
std::unique_ptr<Base> baseAvecDesBons(const std::string& nom, std::int64_t nombre, std::int64_t rangsAEcrire);
// Feeds the stream in reads of 64 KiB, as a network would; the number of changes applied.
std::int64_t recevoirParMorceaux(Base& base, std::string_view flux);

}  // namespace ambrelune::localdb::bench
