/* The engine's C interface, the one the browser's worker (WebAssembly) and native callers use. Every
 * function but open and close answers a JSON text, {"ok":true,"valeur":…} or {"ok":false,"erreur":"…"}
 * (a database failure, unreadable arguments, a programming error), valid until the next call on the
 * same base. Nothing throws across it. A business refusal is a value: {"ok":true,"valeur":{"refus":…}}.
 * Lots are named by their number as decimal text ("12"). One caller at a time per base. */
#ifndef AMBRELUNE_LOCALDB_API_H
#define AMBRELUNE_LOCALDB_API_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct localdb_base localdb_base;

/* Opens the database file (created when absent) and brings its schema up to date; writes are replayed
 * by the business rules. Null on failure, and then localdb_erreur_d_ouverture() says why. */
localdb_base* localdb_ouvrir(const char* chemin);
const char* localdb_erreur_d_ouverture(void);
void localdb_fermer(localdb_base* base);

/* ecritures: [{"table","operation","id","donnees"}…]; contexte: {"abonneId","utilisateurId",
 * "appareilId","emetteur","maintenant"}. → {"alertes":[{code,message}…],"lot":"12"|null} or
 * {"refus":{code,message,aFaire?,champ?}}, nothing written. */
const char* localdb_ecrire(localdb_base* base, const char* ecritures, const char* contexte);
/* The same replay in a transaction rolled back: what localdb_ecrire would answer now ("lot" always null);
 * nothing stored, queued or counted as changed. */
const char* localdb_verifier(localdb_base* base, const char* ecritures, const char* contexte);
/* One read-only statement with its positional parameters (a JSON list). → [{column: value}…] */
const char* localdb_lire(localdb_base* base, const char* sql, const char* parametres);
/* → the names of the tables the statement reads. */
const char* localdb_tables_lues(localdb_base* base, const char* sql);
/* The screens' computed reads (localdb/calculs.h), each described as JSON. → the read's value. */
const char* localdb_calculer(localdb_base* base, const char* description);
/* → the names of the tables the read depends on. */
const char* localdb_tables_du_calcul(localdb_base* base, const char* description);
/* The rows read for the computations of this run go; what was computed from them stays. → null. */
const char* localdb_lacher_les_lignes(localdb_base* base);
/* descriptions: the reads still followed (a JSON list); what none of them names is let go, to be freed
   by the next calls of localdb_liberer_un_peu. → null. */
const char* localdb_garder_les_calculs(localdb_base* base, const char* descriptions);
/* Frees part of what was let go. → true while some is still to free. */
const char* localdb_liberer_un_peu(localdb_base* base);
/* → the names of the tables changed by the transactions committed since the last call. */
const char* localdb_tables_changees(localdb_base* base);

/* → null, or the oldest lot of the queue: {"lot":"12","ecritures":[…],"saisiLe":…}. */
const char* localdb_prochain_lot(localdb_base* base);
/* → every lot of the queue, in entry order, each as localdb_prochain_lot gives it. */
const char* localdb_lots_en_attente(localdb_base* base);
/* → the names of the tables the queue and its entry times live in: what the pending-lots watch reads. */
const char* localdb_tables_des_envois(localdb_base* base);
/* Takes the lot out of the queue with its entry time. → whether the queue held it. */
const char* localdb_terminer_lot(localdb_base* base, const char* lot);
/* → null, or {"annee","numero"} on the issuing desk (emetteur ≠ 0). */
const char* localdb_dernier_bon(localdb_base* base, int emetteur);
/* → {"premiereDescenteFaite","aJourLe","position","dernierLotDecide","lotsEnAttente"}. */
const char* localdb_etat(localdb_base* base);

/* One step of giving the file's free pages back (localdb/pages_libres.h), a commit of its own that
 * changes no row. → whether it ran: store its commit and call again. */
const char* localdb_recuperer_des_pages_libres(localdb_base* base);

/* Deleting the master record `id` of `table`, as the rows of the database stand: → null, or the
 * sentence a screen shows instead of its delete button. */
const char* localdb_pourquoi_ne_pas_supprimer(localdb_base* base, const char* table, const char* id);
/* → {"bloque": that sentence} or {"ecritures": the deletions to write as one lot, the record last}. */
const char* localdb_plan_de_suppression(localdb_base* base, const char* table, const char* id);

/* A new download stream begins. → {"depuis": the position to ask from, or null}. */
const char* localdb_commencer_descente(localdb_base* base);
/* The stream's next bytes; maintenant: the ISO instant. → {"changements","points","erreur"}: with an
 * erreur, close the stream and connect again. */
const char* localdb_recevoir(localdb_base* base, const char* octets, size_t taille, const char* maintenant);
/* → null, or the next upload {"lot":{…as localdb_prochain_lot},"corps":{the request body}}. */
const char* localdb_prochaine_remontee(localdb_base* base, int emetteur);
/* The server's answer to that lot's upload. → {"accepte": bool}, the lot having left the queue; or
 * null when the answer is not a decision (the lot stays). */
const char* localdb_remontee_repondue(localdb_base* base, const char* lot, const char* reponse);

#ifdef __cplusplus
}

#include <string>

#include "localdb/ecrire.h"

namespace ambrelune::localdb {
/* localdb_ouvrir with another replay (tests). */
localdb_base* ouvrirAvec(const std::string& chemin, Rejoueur rejouer);
}  // namespace ambrelune::localdb
#endif

#endif
