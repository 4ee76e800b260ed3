/* The memory-mirror file system of the local database. SQLite's files live in memory, in blocks of
 * MIROIR_BLOC bytes (one page of SQLite's default size: a commit stores only the pages it changed;
 * larger blocks are read back faster at start but make every write store more). When SQLite commits a
 * transaction on a main database file, the blocks that transaction changed and the file's new size are
 * set aside as one commit, in commit order; the caller takes them one by one and stores them (in the
 * browser: one IndexedDB transaction each). Before SQLite opens a file, the caller puts its stored
 * blocks back. A stored copy built by applying every commit in order, each as a whole, is always the
 * database as of one commit. Commits of every main database file share one queue: the caller keeps one
 * database file open.
 *
 * Expects one thread and one owner per file: no lock is shared with another process (the browser's
 * worker holds a Web Lock per file). Blocks handed out by the commit functions stay valid until that
 * commit is removed. */
#ifndef AMBRELUNE_MIROIR_H
#define AMBRELUNE_MIROIR_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MIROIR_NOM "miroir"
#define MIROIR_BLOC 4096

/* Registers the file system under MIROIR_NOM, as SQLite's default when `parDefaut` is not 0. */
int miroir_enregistrer(int parDefaut);
/* MIROIR_BLOC, for the caller that stores the blocks. */
uint32_t miroir_taille_des_blocs(void);

/* Putting a stored file back, before it is opened: the file is (re)created empty with that size, then
 * each stored block is copied to the address miroir_bloc gives (MIROIR_BLOC bytes, zeros until then).
 * miroir_bloc answers null for a block beyond the size, or when memory runs out. */
int miroir_restaurer(const char* fichier, double taille);
unsigned char* miroir_bloc(const char* fichier, uint32_t index);

/* The file as it is now: its size, and a block's bytes (null for a block that reads as zeros or lies
 * beyond the size). While no commit waits, that is the stored copy: the caller may fold its stored
 * blocks into larger records. */
double miroir_taille(const char* fichier);
const unsigned char* miroir_bloc_lu(const char* fichier, uint32_t index);

/* The commits set aside and not yet removed, oldest first; the others read the oldest. */
uint32_t miroir_commits_en_attente(void);
double miroir_commit_taille(void);
uint32_t miroir_commit_nombre(void);
uint32_t miroir_commit_index(uint32_t rang);
const unsigned char* miroir_commit_octets(uint32_t rang);
void miroir_commit_retirer(void);

#ifdef __cplusplus
}
#endif

#endif
