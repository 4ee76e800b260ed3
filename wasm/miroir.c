/* The memory-mirror file system (see miroir.h). A file is an array of blocks; a main database file
 * also notes which blocks changed since its last commit. A commit holds references to the blocks as
 * they were at that commit: a later write to such a shared block copies it first, so a commit's bytes
 * never change while it waits to be stored. */
#include "miroir.h"

#include <sqlite3.h>
#include <stdlib.h>
#include <string.h>
#include <sys/random.h>
#include <time.h>

/* One block's bytes, shared by reference count rather than copied. A count of 1 means the holder
   may write in place; a higher one makes blocAEcrire copy first, and lacher frees the block when
   the last holder lets go. */
typedef struct Bloc {
  int references; /* the file, and each commit waiting with it */
  unsigned char octets[MIROIR_BLOC];
} Bloc;

typedef struct Fichier Fichier;
struct Fichier {
  char* nom;          /* null for a temporary file */
  int principal;      /* a main database: its commits are mirrored */
  /* Size in bytes; it need not fall on a block boundary. */
  sqlite3_int64 taille;
  Bloc** blocs;       /* null entries read as zeros */
  /* Number of entries in both `blocs` and `change`, which grow together in agrandir. */
  uint32_t capacite;
  unsigned char* change; /* per block: changed since the last commit */
  /* `change` answers whether a block is already listed, so an index enters this list once however
     often the block is written between two commits. */
  uint32_t* changes;     /* the changed blocks, in order of first change */
  uint32_t nombreDeChanges, capaciteDesChanges;
  int ouvertures;
  int supprime;       /* freed at its last close */
  int partages;       /* handles holding at least SHARED */
  void* reserveur;    /* the handle holding RESERVED or more */
  void* exclusif;     /* the handle holding PENDING or EXCLUSIVE */
  Fichier* suivant;
};

typedef struct Poignee {
  /* Must stay first: SQLite hands back a sqlite3_file pointer, which the methods cast to Poignee. */
  sqlite3_file base;
  Fichier* fichier;
  /* The SQLITE_LOCK_ level this handle holds, while Fichier keeps what all its handles hold
     together. */
  int verrou;
} Poignee;

/* One committed transaction waiting to be stored: the file's size and, in parallel arrays of
   `nombre` entries, the changed blocks and their positions. It holds one reference on each of
   those blocks. */
typedef struct Commit Commit;
struct Commit {
  sqlite3_int64 taille;
  uint32_t nombre;
  uint32_t* index;
  Bloc** blocs;
  Commit* suivant;
};

/* Named files only. Temporary files never enter this list, and a deleted file leaves it while
   handles may still use it. */
static Fichier* fichiers;
/* A queue, oldest first: mettreDeCote appends at the tail and the miroir_commit functions work at
   the head, so commits come out in the order they were made. */
static Commit* premierCommit;
static Commit* dernierCommit;
static uint32_t commitsEnAttente;

/* ---- blocks and files ---- */

static void lacher(Bloc* bloc) {
  if (bloc && --bloc->references == 0) free(bloc);
}

/* Rounds up: a size of 0 needs no block, MIROIR_BLOC bytes need one, and one byte more needs two. */
static uint32_t blocsPour(sqlite3_int64 taille) {
  return (uint32_t)((taille + MIROIR_BLOC - 1) / MIROIR_BLOC);
}

/* Doubles from 16 until `nombre` fits: asking for 20 entries on a new file gives 32. Existing
   entries keep their place. */
static int agrandir(Fichier* f, uint32_t nombre) {
  if (nombre <= f->capacite) return SQLITE_OK;
  uint32_t capacite = f->capacite ? f->capacite : 16;
  while (capacite < nombre) capacite *= 2;
  Bloc** blocs = realloc(f->blocs, capacite * sizeof(Bloc*));
  if (!blocs) return SQLITE_NOMEM;
  /* Stored at once because realloc may have moved the array. If the second realloc fails, the old
     capacity still describes both arrays correctly. */
  f->blocs = blocs;
  unsigned char* change = realloc(f->change, capacite);
  if (!change) return SQLITE_NOMEM;
  f->change = change;
  /* New entries must start null and unmarked, since null is what reads as zeros and the mark
     decides whether a change is listed. */
  memset(f->blocs + f->capacite, 0, (capacite - f->capacite) * sizeof(Bloc*));
  memset(f->change + f->capacite, 0, capacite - f->capacite);
  f->capacite = capacite;
  return SQLITE_OK;
}

static int noterLeChangement(Fichier* f, uint32_t index) {
  if (!f->principal || f->change[index]) return SQLITE_OK;
  if (f->nombreDeChanges == f->capaciteDesChanges) {
    uint32_t capacite = f->capaciteDesChanges ? f->capaciteDesChanges * 2 : 64;
    uint32_t* changes = realloc(f->changes, capacite * sizeof(uint32_t));
    if (!changes) return SQLITE_NOMEM;
    f->changes = changes;
    f->capaciteDesChanges = capacite;
  }
  /* Listed and marked only once there is room, so a failed allocation leaves the list and the
     marks in agreement. */
  f->changes[f->nombreDeChanges++] = index;
  f->change[index] = 1;
  return SQLITE_OK;
}

/* The block at `index`, owned by this file alone and ready to be written. */
static Bloc* blocAEcrire(Fichier* f, uint32_t index) {
  Bloc* bloc = f->blocs[index];
  if (bloc && bloc->references == 1) return bloc;
  Bloc* neuf = malloc(sizeof(Bloc));
  if (!neuf) return NULL;
  neuf->references = 1;
  if (bloc) {
    memcpy(neuf->octets, bloc->octets, MIROIR_BLOC);
    /* The waiting commit keeps the old block; the file only gives up its own reference to it. */
    lacher(bloc);
  } else {
    memset(neuf->octets, 0, MIROIR_BLOC);
  }
  f->blocs[index] = neuf;
  return neuf;
}

/* Drops the blocks beyond `taille`. They count as changed: should the file grow again before the next
 * commit, the stored copy must not keep their old bytes. */
static int raccourcir(Fichier* f, sqlite3_int64 taille) {
  uint32_t garde = blocsPour(taille);
  uint32_t existants = blocsPour(f->taille);
  /* Runs to the capacity, not just the old size, but only blocks that were part of the file are
     noted. Cutting 5 blocks to 2 with a capacity of 16 notes 2, 3 and 4, and merely empties the
     entries from 5 to 15. */
  for (uint32_t i = garde; i < f->capacite; ++i) {
    lacher(f->blocs[i]);
    f->blocs[i] = NULL;
    if (i < existants && noterLeChangement(f, i) != SQLITE_OK) return SQLITE_IOERR_NOMEM;
  }
  f->taille = taille;
  return SQLITE_OK;
}

static Fichier* trouver(const char* nom) {
  for (Fichier* f = fichiers; f; f = f->suivant) {
    if (strcmp(f->nom, nom) == 0) return f;
  }
  return NULL;
}

static Fichier* creer(const char* nom, int principal) {
  Fichier* f = calloc(1, sizeof(Fichier));
  if (!f) return NULL;
  f->principal = principal;
  if (nom) {
    f->nom = strdup(nom);
    if (!f->nom) {
      free(f);
      return NULL;
    }
    /* Only named files are linked, which lets trouver compare `nom` without a null check. */
    f->suivant = fichiers;
    fichiers = f;
  }
  return f;
}

static void detacher(Fichier* f) {
  for (Fichier** p = &fichiers; *p; p = &(*p)->suivant) {
    if (*p == f) {
      *p = f->suivant;
      return;
    }
  }
}

/* Empties the file but keeps its arrays for reuse. Blocks held by waiting commits survive, as only
   the file's reference is dropped. */
static void viderLesBlocs(Fichier* f) {
  for (uint32_t i = 0; i < f->capacite; ++i) {
    lacher(f->blocs[i]);
    f->blocs[i] = NULL;
    f->change[i] = 0;
  }
  f->nombreDeChanges = 0;
  f->taille = 0;
}

static void liberer(Fichier* f) {
  viderLesBlocs(f);
  free(f->blocs);
  free(f->change);
  free(f->changes);
  free(f->nom);
  free(f);
}

/* ---- commits ---- */

/* Sets aside the blocks changed since the last commit, as they are now, with the file's size. */
static int mettreDeCote(Fichier* f) {
  uint32_t existants = blocsPour(f->taille);
  uint32_t nombre = 0;
  /* A first pass counts the blocks to store and fills the missing ones. If a file is cut from 5
     blocks to 2, then grows to 4 through a write to block 3, its changes are 2, 3 and 4: block 2
     gets zeros, 3 has its new data, and 4 lies past the end and is left out. */
  for (uint32_t i = 0; i < f->nombreDeChanges; ++i) {
    uint32_t index = f->changes[i];
    if (index >= existants) continue;
    /* A block dropped by a truncation and not written since is stored as zeros, as it reads. */
    if (!f->blocs[index] && !blocAEcrire(f, index)) return SQLITE_NOMEM;
    ++nombre;
  }
  Commit* c = calloc(1, sizeof(Commit));
  if (!c) return SQLITE_NOMEM;
  /* A commit that only shortens the file may have no blocks; asking for at least one entry keeps a
     null result meaning lack of memory. */
  c->index = malloc((nombre ? nombre : 1) * sizeof(uint32_t));
  c->blocs = malloc((nombre ? nombre : 1) * sizeof(Bloc*));
  if (!c->index || !c->blocs) {
    free(c->index);
    free(c->blocs);
    free(c);
    return SQLITE_NOMEM;
  }
  /* Nothing below can fail. Until here the change list and its marks are untouched, so after an
     error the same changes go with the next commit. */
  c->taille = f->taille;
  for (uint32_t i = 0; i < f->nombreDeChanges; ++i) {
    uint32_t index = f->changes[i];
    /* Cleared even for a block past the end, or a later write there would go unlisted. */
    f->change[index] = 0;
    if (index >= existants) continue;
    Bloc* bloc = f->blocs[index];
    /* From now on the block is shared, so the file's next write to it goes to a copy. */
    ++bloc->references;
    c->index[c->nombre] = index;
    c->blocs[c->nombre] = bloc;
    ++c->nombre;
  }
  f->nombreDeChanges = 0;
  if (dernierCommit) {
    dernierCommit->suivant = c;
  } else {
    premierCommit = c;
  }
  dernierCommit = c;
  ++commitsEnAttente;
  return SQLITE_OK;
}

/* The reader checks this count, reads the oldest commit through the functions below, then calls
   miroir_commit_retirer to reach the next. Commits added meanwhile go to the tail and leave the
   one being read alone. */
uint32_t miroir_commits_en_attente(void) { return commitsEnAttente; }
double miroir_commit_taille(void) { return premierCommit ? (double)premierCommit->taille : 0; }
uint32_t miroir_commit_nombre(void) { return premierCommit ? premierCommit->nombre : 0; }

/* Gives 0 for a rank out of range too, which is also a valid block index; `rang` must be checked
   against miroir_commit_nombre. */
uint32_t miroir_commit_index(uint32_t rang) {
  return premierCommit && rang < premierCommit->nombre ? premierCommit->index[rang] : 0;
}

/* The bytes stay valid and unchanged until miroir_commit_retirer drops this commit. */
const unsigned char* miroir_commit_octets(uint32_t rang) {
  return premierCommit && rang < premierCommit->nombre ? premierCommit->blocs[rang]->octets : NULL;
}

void miroir_commit_retirer(void) {
  Commit* c = premierCommit;
  if (!c) return;
  premierCommit = c->suivant;
  /* Without this, the next mettreDeCote would link its commit to the one freed below. */
  if (!premierCommit) dernierCommit = NULL;
  --commitsEnAttente;
  /* A block the file still uses goes back to a single reference, so it can again be written in
     place; one the file has replaced is freed here. */
  for (uint32_t i = 0; i < c->nombre; ++i) lacher(c->blocs[i]);
  free(c->index);
  free(c->blocs);
  free(c);
}

/* ---- restoring ---- */

int miroir_restaurer(const char* nom, double taille) {
  /* Written as a negation so that NaN is refused too. The upper bound is 2^53 - 1, up to which a
     double holds every integer exactly. */
  if (!nom || !(taille >= 0) || taille > 9007199254740991.0) return SQLITE_MISUSE;
  Fichier* f = trouver(nom);
  /* An open handle may be using the blocks about to be dropped. */
  if (f && f->ouvertures) return SQLITE_BUSY;
  if (!f) f = creer(nom, 1);
  if (!f) return SQLITE_NOMEM;
  /* Also forgets pending changes: the restored content starts with none. */
  viderLesBlocs(f);
  f->taille = (sqlite3_int64)taille;
  return agrandir(f, blocsPour(f->taille));
}

/* Gives a block to fill after miroir_restaurer. It notes no change, so bytes put here are not
   queued by the next commit unless SQLite writes that block as well. */
unsigned char* miroir_bloc(const char* nom, uint32_t index) {
  Fichier* f = nom ? trouver(nom) : NULL;
  if (!f || index >= blocsPour(f->taille)) return NULL;
  Bloc* bloc = blocAEcrire(f, index);
  return bloc ? bloc->octets : NULL;
}

double miroir_taille(const char* nom) {
  Fichier* f = nom ? trouver(nom) : NULL;
  return f ? (double)f->taille : 0;
}

/* Null can also mean a block inside the file that was never written and reads as zeros;
   miroir_taille tells it from the end of the file. */
const unsigned char* miroir_bloc_lu(const char* nom, uint32_t index) {
  Fichier* f = nom ? trouver(nom) : NULL;
  if (!f || index >= blocsPour(f->taille) || index >= f->capacite || !f->blocs[index]) return NULL;
  return f->blocs[index]->octets;
}

/* ---- the file methods ---- */

/* The part of one block that an access of `reste` bytes from `position` covers. */
typedef struct Morceau {
  uint32_t index;
  int dans;
  int longueur;
} Morceau;

/* Cuts at the block's end: 10 bytes starting 4 before it give a piece of 4, then, called again
   with the remaining 6, one at the start of the next block. */
static Morceau morceau(sqlite3_int64 position, int reste) {
  Morceau m = {(uint32_t)(position / MIROIR_BLOC), (int)(position % MIROIR_BLOC), 0};
  m.longueur = MIROIR_BLOC - m.dans < reste ? MIROIR_BLOC - m.dans : reste;
  return m;
}

static int fermer(sqlite3_file* p) {
  Fichier* f = ((Poignee*)p)->fichier;
  /* Other named files stay in the list with their content, and the next open finds them again. */
  if (--f->ouvertures == 0 && (f->supprime || !f->nom)) liberer(f);
  return SQLITE_OK;
}

static int lire(sqlite3_file* p, void* tampon, int quantite, sqlite3_int64 decalage) {
  Fichier* f = ((Poignee*)p)->fichier;
  unsigned char* sortie = tampon;
  sqlite3_int64 disponible = f->taille - decalage;
  /* For a file of 100 bytes, reading 16 at 90 finds 10 available: 10 are copied, the last 6 are
     zeroed and the result is SQLITE_IOERR_SHORT_READ. SQLite relies on that zero filling. */
  int aLire = disponible <= 0 ? 0 : (disponible < quantite ? (int)disponible : quantite);
  int lu = 0;
  while (lu < aLire) {
    Morceau m = morceau(decalage + lu, aLire - lu);
    Bloc* bloc = m.index < f->capacite ? f->blocs[m.index] : NULL;
    if (bloc) {
      memcpy(sortie + lu, bloc->octets + m.dans, (size_t)m.longueur);
    } else {
      memset(sortie + lu, 0, (size_t)m.longueur);
    }
    lu += m.longueur;
  }
  if (aLire < quantite) {
    memset(sortie + aLire, 0, (size_t)(quantite - aLire));
    return SQLITE_IOERR_SHORT_READ;
  }
  return SQLITE_OK;
}

static int ecrire(sqlite3_file* p, const void* donnees, int quantite, sqlite3_int64 decalage) {
  Fichier* f = ((Poignee*)p)->fichier;
  const unsigned char* entree = donnees;
  sqlite3_int64 fin = decalage + quantite;
  /* Keeps the number of blocks within the uint32_t that blocsPour returns. */
  if (fin > (sqlite3_int64)UINT32_MAX * MIROIR_BLOC) return SQLITE_FULL;
  if (agrandir(f, blocsPour(fin)) != SQLITE_OK) return SQLITE_IOERR_NOMEM;
  int ecrit = 0;
  while (ecrit < quantite) {
    Morceau m = morceau(decalage + ecrit, quantite - ecrit);
    Bloc* bloc = blocAEcrire(f, m.index);
    if (!bloc || noterLeChangement(f, m.index) != SQLITE_OK) return SQLITE_IOERR_NOMEM;
    memcpy(bloc->octets + m.dans, entree + ecrit, (size_t)m.longueur);
    ecrit += m.longueur;
  }
  /* Done last, so a write that fails midway does not lengthen the file. */
  if (fin > f->taille) f->taille = fin;
  return SQLITE_OK;
}

static int tronquer(sqlite3_file* p, sqlite3_int64 taille) {
  Fichier* f = ((Poignee*)p)->fichier;
  /* Only ever shortens; a request for a larger size changes nothing. */
  if (taille >= f->taille) return SQLITE_OK;
  /* The tail of the last kept block is zeroed, so that growing again reads zeros. */
  uint32_t dernier = (uint32_t)(taille / MIROIR_BLOC);
  int dans = (int)(taille % MIROIR_BLOC);
  if (dans && f->blocs[dernier]) {
    /* The block may be shared with a waiting commit, whose bytes must not be zeroed. */
    Bloc* bloc = blocAEcrire(f, dernier);
    if (!bloc || noterLeChangement(f, dernier) != SQLITE_OK) return SQLITE_IOERR_NOMEM;
    memset(bloc->octets + dans, 0, (size_t)(MIROIR_BLOC - dans));
  }
  return raccourcir(f, taille);
}

/* Nothing to flush: the content lives in memory, and what is to be stored is set aside at commit,
   in controler. */
static int synchroniser(sqlite3_file* p, int options) {
  (void)p;
  (void)options;
  return SQLITE_OK;
}

static int taille(sqlite3_file* p, sqlite3_int64* resultat) {
  *resultat = ((Poignee*)p)->fichier->taille;
  return SQLITE_OK;
}

/* Locks between handles of this module, following SQLite's levels. Any number may hold SHARED, one
   may also hold RESERVED while others read, and EXCLUSIVE needs the other readers gone. A refusal
   is immediate; retrying is up to the caller. */
static int verrouiller(sqlite3_file* p, int niveau) {
  Poignee* h = (Poignee*)p;
  Fichier* f = h->fichier;
  if (h->verrou >= niveau) return SQLITE_OK;
  if (niveau == SQLITE_LOCK_SHARED) {
    if (f->exclusif) return SQLITE_BUSY;
    ++f->partages;
  } else if (niveau == SQLITE_LOCK_RESERVED) {
    if (f->reserveur) return SQLITE_BUSY;
    f->reserveur = h;
  } else {
    if ((f->exclusif && f->exclusif != h) || (f->reserveur && f->reserveur != h)) return SQLITE_BUSY;
    if (!f->reserveur) f->reserveur = h;
    f->exclusif = h; /* PENDING: no new reader comes in */
    /* `partages` includes this handle, so more than 1 means another reader. With A and B reading,
       A asking for EXCLUSIVE gets PENDING and SQLITE_BUSY; new readers are refused, and once B
       unlocks, A's next try succeeds. */
    if (niveau == SQLITE_LOCK_EXCLUSIVE && f->partages > 1) {
      h->verrou = SQLITE_LOCK_PENDING;
      return SQLITE_BUSY;
    }
  }
  h->verrou = niveau;
  return SQLITE_OK;
}

static int deverrouiller(sqlite3_file* p, int niveau) {
  Poignee* h = (Poignee*)p;
  Fichier* f = h->fichier;
  if (h->verrou <= niveau) return SQLITE_OK;
  if (f->exclusif == h) f->exclusif = NULL;
  if (f->reserveur == h) f->reserveur = NULL;
  /* A handle is counted once, on reaching SHARED, so going down to SHARED must leave the count
     alone. */
  if (niveau == SQLITE_LOCK_NONE) --f->partages;
  h->verrou = niveau;
  return SQLITE_OK;
}

/* True for RESERVED and above, since verrouiller sets `reserveur` for the higher levels too. */
static int reserve(sqlite3_file* p, int* resultat) {
  *resultat = ((Poignee*)p)->fichier->reserveur != NULL;
  return SQLITE_OK;
}

/* SQLITE_NOTFOUND tells SQLite the operation is not handled here and it carries on. Journals,
   temporary files and commits without changes thus add nothing to the queue. */
static int controler(sqlite3_file* p, int operation, void* argument) {
  (void)argument;
  Fichier* f = ((Poignee*)p)->fichier;
  /* SQLite's own commit point: the transaction is committed, the file not yet unlocked. */
  if (operation == SQLITE_FCNTL_COMMIT_PHASETWO && f->principal && f->nombreDeChanges) return mettreDeCote(f);
  return SQLITE_NOTFOUND;
}

static int tailleDuSecteur(sqlite3_file* p) {
  (void)p;
  return 512;
}

/* Promises that a write leaves the bytes around its range alone, as ecrire does by copying only
   that range. */
static int caracteristiques(sqlite3_file* p) {
  (void)p;
  return SQLITE_IOCAP_POWERSAFE_OVERWRITE;
}

static const sqlite3_io_methods METHODES = {
    .iVersion = 1,
    .xClose = fermer,
    .xRead = lire,
    .xWrite = ecrire,
    .xTruncate = tronquer,
    .xSync = synchroniser,
    .xFileSize = taille,
    .xLock = verrouiller,
    .xUnlock = deverrouiller,
    .xCheckReservedLock = reserve,
    .xFileControl = controler,
    .xSectorSize = tailleDuSecteur,
    .xDeviceCharacteristics = caracteristiques,
};

/* ---- the file system ---- */

static int ouvrir(sqlite3_vfs* vfs, const char* nom, sqlite3_file* p, int options, int* optionsSortie) {
  (void)vfs;
  Poignee* h = (Poignee*)p;
  /* Leaves pMethods null if opening fails, which tells SQLite not to call xClose. */
  memset(h, 0, sizeof(Poignee));
  Fichier* f = nom ? trouver(nom) : NULL;
  if (!f) {
    if (nom && !(options & SQLITE_OPEN_CREATE)) return SQLITE_CANTOPEN;
    /* Whether commits are mirrored is settled here, at creation; later opens do not change it. */
    f = creer(nom, nom && (options & SQLITE_OPEN_MAIN_DB));
    if (!f) return SQLITE_NOMEM;
  }
  if (options & SQLITE_OPEN_DELETEONCLOSE) f->supprime = 1;
  /* The name is free at once: another open under it creates a separate file, while this one lives
     until its last close. */
  if (f->supprime && f->nom) detacher(f);
  ++f->ouvertures;
  h->fichier = f;
  h->base.pMethods = &METHODES;
  if (optionsSortie) *optionsSortie = options;
  return SQLITE_OK;
}

/* Open handles keep working on the removed file, and fermer frees it after the last one. */
static int supprimer(sqlite3_vfs* vfs, const char* nom, int synchrone) {
  (void)vfs;
  (void)synchrone;
  Fichier* f = trouver(nom);
  if (!f) return SQLITE_IOERR_DELETE_NOENT;
  detacher(f);
  if (f->ouvertures) {
    f->supprime = 1;
  } else {
    liberer(f);
  }
  return SQLITE_OK;
}

/* Being in the list answers existence and access rights alike. */
static int acceder(sqlite3_vfs* vfs, const char* nom, int question, int* resultat) {
  (void)vfs;
  (void)question;
  *resultat = trouver(nom) != NULL;
  return SQLITE_OK;
}

/* Names are used as given, with no directories to resolve, so the same file must always be opened
   under the same spelling. */
static int cheminComplet(sqlite3_vfs* vfs, const char* nom, int place, char* sortie) {
  (void)vfs;
  size_t longueur = strlen(nom);
  if (longueur + 1 > (size_t)place) return SQLITE_CANTOPEN;
  memcpy(sortie, nom, longueur + 1);
  return SQLITE_OK;
}

static int hasard(sqlite3_vfs* vfs, int quantite, char* sortie) {
  (void)vfs;
  for (int fait = 0; fait < quantite;) {
    /* getentropy refuses more than 256 bytes per call, so 600 are drawn as 256, 256 and 88. */
    int morceau = quantite - fait < 256 ? quantite - fait : 256;
    if (getentropy(sortie + fait, (size_t)morceau) != 0) return fait;
    fait += morceau;
  }
  return quantite;
}

static int dormir(sqlite3_vfs* vfs, int microsecondes) {
  (void)vfs;
  return microsecondes;
}

static int maintenantEnMs(sqlite3_vfs* vfs, sqlite3_int64* resultat) {
  (void)vfs;
  struct timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  /* Julian day number in milliseconds, as SQLite counts. */
  *resultat = (sqlite3_int64)t.tv_sec * 1000 + t.tv_nsec / 1000000 + (sqlite3_int64)210866760000000LL;
  return SQLITE_OK;
}

/* Days instead of milliseconds: the Unix epoch, 210866760000000 ms, becomes 2440587.5. */
static int maintenant(sqlite3_vfs* vfs, double* resultat) {
  sqlite3_int64 ms;
  maintenantEnMs(vfs, &ms);
  *resultat = (double)ms / 86400000.0;
  return SQLITE_OK;
}

static int derniereErreur(sqlite3_vfs* vfs, int taille, char* sortie) {
  (void)vfs;
  if (taille > 0) sortie[0] = 0;
  return 0;
}

/* Version 2 is what makes SQLite look at xCurrentTimeInt64. Not const, because registering links
   the structure into SQLite's own list. `szOsFile` has SQLite allocate each Poignee, which ouvrir
   then fills. */
static sqlite3_vfs SYSTEME = {
    .iVersion = 2,
    .szOsFile = sizeof(Poignee),
    .mxPathname = 1024,
    .zName = MIROIR_NOM,
    .xOpen = ouvrir,
    .xDelete = supprimer,
    .xAccess = acceder,
    .xFullPathname = cheminComplet,
    .xRandomness = hasard,
    .xSleep = dormir,
    .xCurrentTime = maintenant,
    .xGetLastError = derniereErreur,
    .xCurrentTimeInt64 = maintenantEnMs,
};

int miroir_enregistrer(int parDefaut) { return sqlite3_vfs_register(&SYSTEME, parDefaut); }

uint32_t miroir_taille_des_blocs(void) { return MIROIR_BLOC; }

#if SQLITE_OS_OTHER
/* Built without SQLite's own file systems (WebAssembly): this one is the default. */
int sqlite3_os_init(void) { return miroir_enregistrer(1); }
int sqlite3_os_end(void) { return SQLITE_OK; }
#endif
