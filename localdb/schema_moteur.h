// The local database's schema, brought up to date at every open: the catalogue's tables and indexes,
// the columns a newer catalogue added (ALTER TABLE ADD COLUMN: rows are kept, a column the catalogue
// dropped stays unused), and the local tables, never synchronised, that screens may read:
//   saisies_locales (id, lot, saisi_le): when each pending lot was entered, `lot` its number as text;
//   file_envois (entree, lot, changement): the upload queue, one row per recorded change in entry
//     order, `changement` the JSON {op, type, id, data};
//   copies_serveur (nom_table, ligne_id, ligne, dernier_lot): the server's state of the rows pending
//     writes changed (see copies_serveur.h);
//   moteur (cle, valeur): the engine's own state (see etat_moteur.h).
#pragma once

#include "localdb/connexion.h"

namespace ambrelune::localdb {

// Runs in one transaction; throws ErreurSqlite when the file cannot be brought up to date.
void migrer(Connexion& connexion);

// A first download loads the whole company in steps: its lookup indexes are dropped while the steps
// load the rows and built at its checkpoint from the rows loaded, in one sort each, rather than grown
// row by row in the rows' random id order (which changed index pages all over the file at every step,
// each stored again). A first download cut before its checkpoint finds them again at the next open
// (`migrer`). Both run inside the caller's transaction.
void retirerLesIndexDeRecherche(Connexion& connexion);
void poserLesIndexDeRecherche(Connexion& connexion);

}  // namespace ambrelune::localdb
