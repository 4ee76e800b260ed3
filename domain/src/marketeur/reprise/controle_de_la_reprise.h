// The check of a file before its import: every line ready with the columns it will write, refused with
// the reason the user reads, or already in the application; and, for a note file, the client and
// carrier names to match with a record first. A refused line never blocks the others.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "marketeur/reprise/colonnes.h"
#include "marketeur/reprise/connu.h"
#include "marketeur/reprise/lire_csv.h"
#include "marketeur/reprise/sortes.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

// A name of a note file that no record bears.
struct NomInconnu {
  std::string nom;   // as first written, trimmed
  std::string cle;   // normalised
  std::int64_t lignes = 0;
  std::int64_t premiereLigne = 0;
  std::optional<std::string> destination;  // a client's: the destination text of its first line
};

struct NomsAFaireCorrespondre {
  std::vector<NomInconnu> clients;
  std::vector<NomInconnu> transporteurs;
};

// Lines are those of the file: the titles are line 1.
struct LigneRefusee {
  std::int64_t ligne;
  std::string reference;
  std::string raison;
};
struct LignePrete {
  std::int64_t ligne;
  std::string reference;
  Json donnees;
};
struct LigneDejaLa {
  std::int64_t ligne;
  std::string reference;
};

struct CompteRendu {
  std::int64_t lues = 0;  // the lines not entirely blank
  std::vector<LignePrete> pretes;
  std::vector<LigneRefusee> refusees;
  std::vector<LigneDejaLa> deja;
};

// The client and carrier cells of a note file that name no known client, station or carrier, in the
// order they first appear.
NomsAFaireCorrespondre nomsAFaireCorrespondre(const LignesDuFichier& fichier, const Correspondance& correspondance,
                                             const ConnuPourLaReprise& connu);

CompteRendu controlerLaReprise(SorteDeReprise sorte, const LignesDuFichier& fichier,
                               const Correspondance& correspondance, const ConnuPourLaReprise& connu);

// "Importer le bon de livraison", "Importer les 1 200 bons de livraison", "Importer les bons de
// livraison" with none.
std::string libelleDeLImport(SorteDeReprise sorte, std::int64_t pretes);
// "3 lignes déjà dans Ambrelune, laissées de côté."
std::string phraseDejaDansAmbrelune(std::int64_t lignes);

Json enJson(const NomsAFaireCorrespondre& noms);
Json enJson(const CompteRendu& compteRendu);

}  // namespace ambrelune::marketeur
