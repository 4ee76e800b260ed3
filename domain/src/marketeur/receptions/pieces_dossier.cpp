/*
 * Decides whether a pro-forma or a guarantee may be written, finds the paper that applies to a
 * file, and totals the guarantees still to obtain. Both rules first resolve the files the paper
 * covers, one file or all those of a request, then check its values, its attachment and, on
 * creation, the order of the steps and duplicates for each covered file. A file that already has
 * sommiers is excused from the earlier step. The first failed check gives the refusal.
 */
#include "marketeur/receptions/pieces_dossier.h"

#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "socle/lire_ligne.h"
#include "marketeur/verifications.h"
#include "socle/dates.h"
#include "socle/instants.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::ArgumentsRegle;
using socle::Ligne;
using socle::ReponseRegle;
using socle::valeurDe;

// `{pièce}` is replaced by the paper's name, capitalised or not according to its place in the
// sentence.
constexpr std::string_view RATTACHEMENT_INVALIDE =
    "{pièce} se rattache à un dossier, ou aux dossiers d'une même demande.";
constexpr std::string_view DOSSIER_ABSENT = "Le dossier de {pièce} n'est pas arrivé au serveur.";
constexpr std::string_view DOSSIER_REFUSE = "Il a été refusé lui aussi : corrigez-le d'abord.";

constexpr std::string_view MONTANT_PROFORMA_INVALIDE = "Le montant de la proforma est plus grand que zéro.";
constexpr std::string_view PROFORMA_RATTACHEMENT_FIGE = "Une proforma garde le dossier ou la demande qu'elle couvre.";
constexpr std::string_view PROFORMA_AVANT_VALIDATION = "La proforma vient après la quantité validée par la SONAP.";
constexpr std::string_view PROFORMA_DEJA_SAISIE = "Ce dossier a déjà sa proforma : corrigez-la.";

constexpr std::string_view MONTANT_GARANTIE_INVALIDE = "Le montant de la garantie est plus grand que zéro.";
constexpr std::string_view GARANTIE_RATTACHEMENT_FIGE = "Une garantie garde le dossier ou la demande qu'elle couvre.";
constexpr std::string_view OBTENTION_MANQUANTE = "Donnez la date d'obtention de la garantie.";
constexpr std::string_view GARANTIE_AVANT_PROFORMA = "La garantie s'obtient après la proforma.";
constexpr std::string_view GARANTIE_DEJA_SAISIE = "Ce dossier a déjà sa garantie : corrigez-la.";
constexpr std::string_view REMISE_AVANT_OBTENTION_ETAPE = "La garantie se remet à la SONAP une fois obtenue.";
constexpr std::string_view REMISE_AVANT_OBTENTION =
    "La garantie ne se remet pas avant le jour où elle est obtenue.";

struct Piece {
  std::string_view table;
  std::string_view nom;         // "La proforma"
  std::string_view minuscules;  // "la proforma"
};
constexpr Piece PROFORMA{"proformas", "La proforma", "la proforma"};
constexpr Piece GARANTIE{"garanties", "La garantie", "la garantie"};

// The moment a piece was created, to tell the most recent; an unreadable instant counts as the earliest.
std::int64_t creeLe(const Json& piece) {
  return socle::lireInstant(texteDe(piece, "cree_le")).value_or(INT64_MIN);
}

// The other pieces of `table` covering that file: its own, and its request's (no file, same request).
std::vector<Ligne> autresPieces(const socle::Lecteur& lecteur, std::string_view table, const Ligne& dossier,
                                const Json& pieceId) {
  std::vector<Ligne> pieces;
  // The piece being written is excluded by its id, so it does not count as its own duplicate. A
  // null `pieceId` excludes none.
  for (Ligne& piece : lecteur.lignes(table, "dossier_id", valeurDe(dossier, "id"))) {
    if (valeurDe(piece, "id") != pieceId) pieces.push_back(std::move(piece));
  }
  for (Ligne& piece : lecteur.lignes(table, "demande_id", valeurDe(dossier, "demande_id"))) {
    // A piece that names a file belongs to that file alone, even if it also carries the request,
    // so only those without a file are taken here.
    if (valeurDe(piece, "id") != pieceId && !renseigne(piece, "dossier_id")) pieces.push_back(std::move(piece));
  }
  return pieces;
}

bool aDesSommiers(const socle::Lecteur& lecteur, const Ligne& dossier) {
  return !lecteur.lignes("sommiers", "dossier_id", valeurDe(dossier, "id")).empty();
}

// The common checks of a piece: attached to exactly one of a file and a request, and the files it
// covers found. The files, or the refusal.
std::variant<std::vector<Ligne>, ReponseRegle> dossiersCouverts(const ArgumentsRegle& a, const Piece& piece) {
  const bool unDossier = renseigne(a.apres, "dossier_id");
  const bool uneDemande = renseigne(a.apres, "demande_id");
  // Equal means both filled or neither, and both cases are refused.
  if (unDossier == uneDemande) {
    return refus("rattachement_invalide", remplacer(RATTACHEMENT_INVALIDE, "{pièce}", piece.nom), "dossier_id");
  }
  std::vector<Ligne> dossiers;
  if (unDossier) {
    if (auto dossier = a.lecteur.ligne("dossiers_reception", texteDe(a.apres, "dossier_id"))) {
      dossiers.push_back(std::move(*dossier));
    }
  } else {
    dossiers = a.lecteur.lignes("dossiers_reception", "demande_id", valeurDe(a.apres, "demande_id"));
  }
  // An empty result would let the loops over the files pass without checking anything, so it is
  // refused here. Past this point the list has at least one file.
  if (dossiers.empty()) {
    return refus("reference_absente", remplacer(DOSSIER_ABSENT, "{pièce}", piece.minuscules), "dossier_id", DOSSIER_REFUSE);
  }
  return dossiers;
}

bool rattachementChange(const ArgumentsRegle& a) { return change(a, "dossier_id") || change(a, "demande_id"); }

}  // namespace

// Keeps two candidates in one pass, the latest piece of the file and the latest of its request,
// and decides between them at the end.
const Json* pieceDuDossier(const Json& dossier, const Json& pieces) {
  const std::string_view id = texteDe(dossier, "id");
  const std::string_view demande = texteDe(dossier, "demande_id");
  const Json* propre = nullptr;
  const Json* deLaDemande = nullptr;
  for (const Json& piece : pieces) {
    const std::string_view pieceDossier = texteDe(piece, "dossier_id");
    const Json** place = nullptr;
    // A piece naming another file leaves `place` null and is dropped, even when it shares the
    // request.
    if (!pieceDossier.empty()) {
      if (pieceDossier == id) place = &propre;
    } else if (!demande.empty() && texteDe(piece, "demande_id") == demande) {
      place = &deLaDemande;
    }
    // With equal creation times the later piece in the list wins, because of `>=`.
    if (place && (!*place || creeLe(piece) >= creeLe(**place))) *place = &piece;
  }
  // The file's own piece wins even when the request's was created after it.
  return propre ? propre : deLaDemande;
}

std::int64_t garantieADeposer(const Json& dossiers) {
  std::set<std::string, std::less<>> comptees;
  std::int64_t total = 0;
  for (const Json& dossier : dossiers) {
    const Json& proforma = valeurDe(dossier, "proforma");
    if (proforma.is_null() || !valeurDe(dossier, "garantie").is_null()) continue;
    if (ouiDe(dossier, "aDesSommiers")) continue;
    // The amount is added only when the id is new to the set. Two files sharing a pro-forma of 900
    // and a third with its own of 400 give 1 300. The id is recorded after the skips above, so a
    // file left out does not stop another file from counting the shared pro-forma.
    if (comptees.emplace(texteDe(proforma, "id")).second) total += entierDe(proforma, "montant");
  }
  return total;
}

ReponseRegle regleProforma(const ArgumentsRegle& a) {
  auto couverts = dossiersCouverts(a, PROFORMA);
  // The variant holds either the refusal, handed on as it is, or the files.
  if (auto* r = std::get_if<ReponseRegle>(&couverts)) return std::move(*r);
  const auto& dossiers = std::get<std::vector<Ligne>>(couverts);

  if (!estEntierPositif(valeurDe(a.apres, "montant"))) {
    return refus("montant_invalide", MONTANT_PROFORMA_INVALIDE, "montant");
  }
  // The day is optional: only one that is filled must be real.
  if (const Json& jour = valeurDe(a.apres, "proforma_le"); !jour.is_null() && !estUnJourReel(jour)) {
    return refus("date_invalide", socle::DATE_ILLISIBLE, "proforma_le");
  }
  if (rattachementChange(a)) return refus("rattachement_fige", PROFORMA_RATTACHEMENT_FIGE, "dossier_id");
  // A correction stops here; the order of the steps and the duplicates are checked on creation
  // only.
  if (a.avant) return socle::sansAlerte;

  for (const Ligne& dossier : dossiers) {
    // For a request, every file must be validated or have sommiers: one file that has neither
    // refuses the whole paper.
    if (valeurDe(dossier, "validee_tonnes").is_null() && !aDesSommiers(a.lecteur, dossier)) {
      return refus("etape_pas_ouverte", PROFORMA_AVANT_VALIDATION, "montant");
    }
  }
  for (const Ligne& dossier : dossiers) {
    if (!autresPieces(a.lecteur, PROFORMA.table, dossier, valeurDe(a.apres, "id")).empty()) {
      return refus("piece_deja_saisie", PROFORMA_DEJA_SAISIE, "montant");
    }
  }
  return socle::sansAlerte;
}

ReponseRegle regleGarantie(const ArgumentsRegle& a) {
  auto couverts = dossiersCouverts(a, GARANTIE);
  if (auto* r = std::get_if<ReponseRegle>(&couverts)) return std::move(*r);
  const auto& dossiers = std::get<std::vector<Ligne>>(couverts);

  if (!estEntierPositif(valeurDe(a.apres, "montant"))) {
    return refus("montant_invalide", MONTANT_GARANTIE_INVALIDE, "montant");
  }
  for (const std::string_view colonne : {"obtenue_le", "remise_le"}) {
    const Json& jour = valeurDe(a.apres, colonne);
    if (!jour.is_null() && !estUnJourReel(jour)) return refus("date_invalide", socle::DATE_ILLISIBLE, colonne);
  }
  if (rattachementChange(a)) return refus("rattachement_fige", GARANTIE_RATTACHEMENT_FIGE, "dossier_id");

  // Creation only, so a guarantee already saved can be corrected whatever its file has become.
  if (!a.avant) {
    if (valeurDe(a.apres, "obtenue_le").is_null()) return refus("date_manquante", OBTENTION_MANQUANTE, "obtenue_le");
    for (const Ligne& dossier : dossiers) {
      // Null excludes no pro-forma: the piece being written is in another table. A pro-forma of
      // the file or of its request is enough.
      if (!aDesSommiers(a.lecteur, dossier) && autresPieces(a.lecteur, PROFORMA.table, dossier, nullptr).empty()) {
        return refus("etape_pas_ouverte", GARANTIE_AVANT_PROFORMA, "montant");
      }
    }
    for (const Ligne& dossier : dossiers) {
      if (!autresPieces(a.lecteur, GARANTIE.table, dossier, valeurDe(a.apres, "id")).empty()) {
        return refus("piece_deja_saisie", GARANTIE_DEJA_SAISIE, "montant");
      }
    }
  }

  // Read from the write itself, not from the resulting row, so a correction that does not send
  // `remise_le` skips this check.
  if (const Json& remise = valeurDe(a.ecriture.donnees, "remise_le"); !remise.is_null()) {
    const Json& obtenue = valeurDe(a.apres, "obtenue_le");
    if (obtenue.is_null()) return refus("etape_pas_ouverte", REMISE_AVANT_OBTENTION_ETAPE, "remise_le");
    // The days are compared as text, which relies on year, month and day being written in that
    // order with leading zeros: "2025-03-09" comes before "2025-03-10". The same day is accepted.
    if (remise.get<std::string>() < obtenue.get<std::string>()) {
      return refus("remise_avant_obtention", REMISE_AVANT_OBTENTION, "remise_le");
    }
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::marketeur
