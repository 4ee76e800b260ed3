/*
 * Turns the pieces of the download stream into rows of the local database. The bytes are cut into
 * lines, changes pile up in `enAttente_`, and a step or a checkpoint writes them with the new
 * position in one transaction. Between calls the object carries the unfinished line, the held
 * changes, the skipping flag and `rompu_`, which `commencer` must clear before any byte is taken.
 * Only a checkpoint settles decided lots; a step just moves rows and position forward.
 */
#include "localdb/descente.h"

#include <exception>
#include <variant>

#include "localdb/copies_serveur.h"
#include "localdb/etat_moteur.h"
#include "localdb/lignes_du_serveur.h"
#include "localdb/schema_moteur.h"

namespace ambrelune::localdb {

namespace {

// The room an unfinished line's buffer keeps between pieces.
constexpr std::size_t RESTE_GARDE = 64 * 1024;

}  // namespace

void Descente::commencer() {
  connexion_.suivi().relacher();
  reste_.clear();
  dansUneLigneSautee_ = false;
  // Swapping with an empty vector also frees its memory, which clear() would keep.
  std::vector<protocole::ChangementDescendu>().swap(enAttente_);
  rompu_.reset();
}

Reception Descente::recevoir(std::string_view octets, const std::string& maintenant) {
  Reception reception;
  // The skipped line was counted when it passed the limit, so its remaining bytes are dropped
  // without counting it again. With no line end in this piece, the flag stays set for the next
  // one.
  if (!rompu_ && dansUneLigneSautee_) {
    const std::size_t fin = octets.find('\n');
    octets = fin == std::string_view::npos ? std::string_view() : octets.substr(fin + 1);
    if (fin != std::string_view::npos) dansUneLigneSautee_ = false;
  }
  if (!rompu_ && !dansUneLigneSautee_) {
    try {
      // The unfinished line's end, then each whole line read where it lies in the new bytes: only the
      // last unfinished one is copied and kept. A first download comes in pieces of megabytes, which
      // copied whole would cost a copy of the stream and leave a buffer of their size behind.
      if (!reste_.empty()) {
        // With "ab" kept and "c\nde\nf" arriving, "abc" is read here, "de" by the loop below, and
        // "f" becomes the new remainder. Without a line end the whole piece joins the remainder.
        const std::size_t fin = octets.find('\n');
        reste_.append(octets.substr(0, fin));
        octets = fin == std::string_view::npos ? std::string_view() : octets.substr(fin + 1);
        if (fin != std::string_view::npos) {
          lireUneLigne(reste_, maintenant, reception);
          reste_.clear();
        }
      }
      // Testing `rompu_` at each turn keeps the lines after a malformed one from being applied.
      for (std::size_t fin; !rompu_ && (fin = octets.find('\n')) != std::string_view::npos; octets.remove_prefix(fin + 1))
        lireUneLigne(octets.substr(0, fin), maintenant, reception);
    } catch (const std::exception& e) {
      // The transaction that failed is undone, but checkpoints and steps applied earlier in this
      // call stay committed and counted, and the stored position matches the last of them.
      rompre(std::string("la descente n'a pas pu s'appliquer : ") + e.what());
    }
    if (!rompu_) {
      reste_.append(octets);
      // A line of exactly the limit is still accepted. The test runs before the line's end is
      // known, so an endless line cannot grow the buffer without bound.
      if (reste_.size() > protocole::LONGUEUR_MAX_DE_LIGNE) {
        std::string().swap(reste_);
        dansUneLigneSautee_ = true;
        sauter(reception);
      } else if (reste_.capacity() > RESTE_GARDE && reste_.size() < RESTE_GARDE) {
        // A long line read over several pieces leaves its room: kept, it would stay the stream's whole life.
        std::string(reste_).swap(reste_);
      }
    }
  }
  // The reason is copied, not moved, so every later call reports it too until `commencer`.
  if (rompu_) reception.erreur = rompu_;
  return reception;
}

void Descente::lireUneLigne(std::string_view ligne, const std::string& maintenant, Reception& reception) {
  // A line lying whole inside one piece never goes through the remainder's size test, so it is
  // measured here.
  if (ligne.size() > protocole::LONGUEUR_MAX_DE_LIGNE) {
    sauter(reception);
  } else {
    traiterLigne(ligne, maintenant, reception);
  }
}

void Descente::traiterLigne(std::string_view ligne, const std::string& maintenant, Reception& reception) {
  protocole::LigneDeFlux lue = protocole::lireLigneDeFlux(ligne);
  if (auto* changement = std::get_if<protocole::ChangementDescendu>(&lue)) {
    enAttente_.push_back(std::move(*changement));
  } else if (const auto* point = std::get_if<protocole::Point>(&lue)) {
    reception.changements += appliquer(point->position, point->dernierLotDecide, maintenant);
    ++reception.points;
  } else if (const auto* etape = std::get_if<protocole::Etape>(&lue)) {
    reception.changements += appliquerUneEtape(etape->position);
    ++reception.etapes;
  } else if (const auto* malformee = std::get_if<protocole::LigneMalformee>(&lue)) {
    rompre("ligne du flux malformée : " + malformee->raison);
  }
}

void Descente::sauter(Reception& reception) {
  ++reception.sautees;
  // Written at once, outside any checkpoint's transaction, so the count holds even if the stream
  // breaks before the next checkpoint.
  poserEtat(connexion_, cle::LIGNES_SAUTEES, lireEntier(connexion_, cle::LIGNES_SAUTEES) + 1);
}

std::int64_t Descente::poserLesChangements() {
  // Asked once for the whole batch, since nothing in the loop creates a copy; with none waiting,
  // each row is spared a useless UPDATE.
  const bool copies = copiesEnAttente(connexion_);
  PoseDeLignes pose(connexion_);
  for (const protocole::ChangementDescendu& changement : enAttente_) {
    const socle::TableSynchronisee* table = socle::tableDuCatalogue(changement.table);
    // A table absent from this device's catalogue is passed over, though its changes still count
    // in the number returned.
    if (table == nullptr) continue;
    if (copies && mettreAJourCopie(connexion_, table->nom, changement.id, changement.ligne)) continue;
    pose.poser(*table, changement.id, changement.ligne);
  }
  const auto nombre = static_cast<std::int64_t>(enAttente_.size());
  std::vector<protocole::ChangementDescendu>().swap(enAttente_);
  return nombre;
}

std::int64_t Descente::appliquerUneEtape(std::string_view position) {
  Transaction transaction(connexion_);
  // Until the first checkpoint has applied, rows go in without the search indexes; `appliquer`
  // puts them back.
  if (lireEntier(connexion_, cle::PREMIERE_DESCENTE_FAITE) == 0) retirerLesIndexDeRecherche(connexion_);
  const std::int64_t nombre = poserLesChangements();
  poserEtat(connexion_, cle::POSITION, std::string(position));
  transaction.validerEnRetenant();
  return nombre;
}

std::int64_t Descente::appliquer(std::string_view position, std::int64_t dernierLotDecide,
                                 const std::string& maintenant) {
  Transaction transaction(connexion_);
  const std::int64_t nombre = poserLesChangements();
  // This must read the flag before it is set to 1 below, or the indexes would not be put back
  // after a first download.
  if (lireEntier(connexion_, cle::PREMIERE_DESCENTE_FAITE) == 0) poserLesIndexDeRecherche(connexion_);
  poserEtat(connexion_, cle::POSITION, std::string(position));
  poserEtat(connexion_, cle::DERNIER_LOT_DECIDE, dernierLotDecide);
  poserEtat(connexion_, cle::A_JOUR_LE, maintenant);
  poserEtat(connexion_, cle::PREMIERE_DESCENTE_FAITE, 1);
  // The local counter never stays behind the server's. With 0 here and 12 decided there, the next
  // lot is 13; numbered 1, it would count as already decided and its row would be reset at the
  // next checkpoint.
  if (lireEntier(connexion_, cle::DERNIER_LOT) < dernierLotDecide)
    poserEtat(connexion_, cle::DERNIER_LOT, dernierLotDecide);
  // Comes after the held changes are written, because those for rows with a copy went into the
  // copy, and this is what brings them to the shown row.
  rapprocher(connexion_, dernierLotDecide);
  transaction.valider();
  return nombre;
}

void Descente::rompre(std::string raison) {
  reste_.clear();
  std::vector<protocole::ChangementDescendu>().swap(enAttente_);
  rompu_ = std::move(raison);
}

}  // namespace ambrelune::localdb
