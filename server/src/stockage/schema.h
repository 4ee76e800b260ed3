// What the server's files hold. A company file: the company tables of the catalogue, each with the
// server's `recu_le`, `modifie_le` and `version`, and beside them the server's own tables (prefix
// `serveur_`: password hashes, sessions, failed sign-ins, the change sequence, the tombstones of
// deleted rows, the lots decided per device and each device's write checkpoint, the download
// credentials), which no device ever sees. The national file: the national tables, its own change
// sequence and tombstones. Every synchronised table is indexed on `version`.
#pragma once

#include "stockage/sqlite.h"

namespace ambrelune::serveur {

// Each in one transaction of its own; both may run again on a prepared file.
void preparerFichierSociete(Connexion& connexion);
void preparerFichierNational(Connexion& connexion);

}  // namespace ambrelune::serveur
