/*
 * Decides whether a sommier may be created, changed or closed. regleSommier checks the row's own
 * values, then the rows it refers to, the columns frozen by notes, its dossier and the uniqueness
 * of its code, and looks at the closing last, if the write touches it. The notes are read once and
 * serve both the freeze and the balance at closing. refusDeLaFermeture gathers from the database
 * what verifierFermetureDuSommier needs; the latter works on plain values and can be called
 * without a write. An accepted write comes back with data only when its code had to be trimmed.
 */
#include "marketeur/receptions/sommiers.h"

#include <algorithm>
#include <array>

#include "socle/lire_ligne.h"
#include "marketeur/receptions/solde_sommier.h"
#include "marketeur/verifications.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/resultat.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;
using socle::valeurDe;

constexpr std::size_t CHIFFRES_DU_CODE = 4;

constexpr std::string_view RECEPTION_ABSENTE = "L'arrivée du bateau de ce sommier n'est pas arrivée au serveur.";
constexpr std::string_view RECEPTION_REFUSEE = "Elle a été refusée elle aussi : corrigez-la d'abord.";
constexpr std::string_view PRODUIT_ABSENT = "Le produit de ce sommier n'est pas sur le serveur.";
constexpr std::string_view SOMMIER_FIGE = "{nom} ne change plus : des bons de livraison puisent déjà dans ce sommier.";
constexpr std::string_view ECART_SUR_LA_SITUATION =
    "Un écart avec la SGP se note sur la situation de la SGP, il ne change pas la quantité d'origine.";
constexpr std::string_view DOSSIER_ABSENT = "Le dossier de ce sommier n'est pas arrivé au serveur.";
constexpr std::string_view DOSSIER_REFUSE = "Il a été refusé lui aussi : corrigez-le d'abord.";
constexpr std::string_view AUTRE_PRODUIT_QUE_LE_DOSSIER = "Ce sommier n'est pas du produit de son dossier.";
constexpr std::string_view CODE_DONNE_PAR_LA_SGP = "Le numéro est donné par la SGP : vérifiez-le sur son papier.";
constexpr std::string_view FERMETURE_FIGEE = "Ce sommier est fermé : sa fermeture ne change plus.";
constexpr std::string_view RESTE_INVALIDE = "Le reste d'un sommier fermé s'écrit en litres, zéro ou plus.";

constexpr std::string_view DEJA_FERME = "Ce sommier est fermé : il ne se rouvre pas.";
constexpr std::string_view FERMETURE_AVANT_OUVERTURE = "Un sommier ne se ferme pas avant le jour où il s'ouvre.";
constexpr std::string_view FERMETURE_FUTURE = "Un sommier ne se ferme pas à une date à venir.";
constexpr std::string_view MOTIF_DE_FERMETURE = "Il reste {solde} dans ce sommier : dites pourquoi vous le fermez.";

// Pairs a column with the words that replace "{nom}" in SOMMIER_FIGE, as in "Son bateau ne change
// plus".
struct ColonneFigee {
  std::string_view colonne;
  std::string_view nom;
};
// What never changes once a note draws on the sommier, in the order checked.
constexpr std::array<ColonneFigee, 5> COLONNES_FIGEES = {{{"code", "Son numéro"},
                                                          {"produit_id", "Son produit"},
                                                          {"reception_id", "Son bateau"},
                                                          {"dossier_id", "Son dossier"},
                                                          {"quantite_litres", "Sa quantité d'origine"}}};
constexpr std::array<std::string_view, 3> COLONNES_DE_FERMETURE = {"ferme_le", "ferme_motif", "ferme_reste_litres"};

// The balance functions take a Json array while the reader returns a vector; the rows are moved
// across, not copied.
Json enListe(std::vector<socle::Ligne> lignes) {
  Json liste = Json::array();
  for (socle::Ligne& ligne : lignes) liste.push_back(std::move(ligne));
  return liste;
}

// Null and any other value that is not text become nothing, so a missing closing day equals
// another missing one in the comparison made later.
std::optional<std::string> texteOuRien(const Json& valeur) {
  return valeur.is_string() ? std::optional<std::string>(valeur.get<std::string>()) : std::nullopt;
}

// Written on creation, or changed.
bool ecrite(const ArgumentsRegle& a, std::string_view colonne) {
  return a.avant ? change(a, colonne) : !valeurDe(a.apres, colonne).is_null();
}

// What a note drawing on the sommier fixes: the first such column the write changes. The code is
// compared as it will be stored, trimmed.
std::optional<ColonneFigee> colonneFigeeChangee(const ArgumentsRegle& a, const std::string& code) {
  // `a.avant` must be set. When several columns change at once, the table's order decides which
  // one the refusal names.
  for (const ColonneFigee& figee : COLONNES_FIGEES) {
    // The general comparison would see "1234 " as a change from "1234", although the same code
    // would be stored.
    const bool changee = figee.colonne == "code" ? code != texteDe(*a.avant, "code") : change(a, figee.colonne);
    if (changee) return figee;
  }
  return std::nullopt;
}

std::optional<ReponseRegle> refusDeLaFermeture(const ArgumentsRegle& a, const Json& bons) {
  const bool fermeAvant = a.avant && renseigne(*a.avant, "ferme_le");
  // Has to be caught here: with the closing day unchanged, verifierFermetureDuSommier finds
  // nothing to say, and the reason or the remainder of a closed sommier could be rewritten.
  if (fermeAvant && !change(a, "ferme_le") && (change(a, "ferme_motif") || change(a, "ferme_reste_litres"))) {
    return refus("sommier_ferme", FERMETURE_FIGEE, "ferme_motif");
  }
  const Json corrections = enListe(a.lecteur.lignes("corrections_sommier", "sommier_id", valeurDe(a.apres, "id")));
  // Uses the row as written, so a quantity changed by the same write already counts. Reserved
  // litres are withdrawn as well as removed ones.
  const std::int64_t solde = soldeSommier(a.apres, bons, corrections);
  // Held in a local string because the check below receives only a view of it.
  const std::optional<std::string> fermeLe = a.avant ? texteOuRien(valeurDe(*a.avant, "ferme_le")) : std::nullopt;
  const FermetureDemandee demandee{texteOuRien(valeurDe(a.apres, "ferme_le")),
                                   texteOuRien(valeurDe(a.apres, "ferme_motif"))};
  if (auto r = verifierFermetureDuSommier(texteDe(a.apres, "ouvert_le"), fermeLe, demandee, solde,
                                          jourDeLEcriture(a.contexte))) {
    return ReponseRegle{std::move(*r), {}, std::nullopt};
  }
  const Json& reste = valeurDe(a.apres, "ferme_reste_litres");
  // The remainder is optional: a closing that leaves it null is accepted.
  if (!reste.is_null()) {
    const auto litres = socle::entierSur(reste);
    if (!litres || *litres < 0) return refus("reste_invalide", RESTE_INVALIDE, "ferme_reste_litres");
  }
  return std::nullopt;
}

}  // namespace

std::string sommierExisteDeja(std::string_view code) { return remplacer(SOMMIER_EXISTE_DEJA, "{code}", code); }

bool codeSommierValide(std::string_view code) {
  const std::string_view rogne = socle::unicode::rogner(code);
  // Counts bytes, and the loop then admits ASCII digits only. "0042" passes with its leading
  // zeros, while "42" and "12 34" do not.
  if (rogne.size() != CHIFFRES_DU_CODE) return false;
  for (const char c : rogne) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Filters typing rather than validating it: "12a345" gives "1234", but "12a" gives "12", which
// codeSommierValide still refuses.
std::string chiffresDuCode(std::string_view saisi) {
  std::string chiffres;
  for (const char c : saisi) {
    if (c >= '0' && c <= '9' && chiffres.size() < CHIFFRES_DU_CODE) chiffres.push_back(c);
  }
  return chiffres;
}

std::optional<socle::Refus> verifierFermetureDuSommier(std::string_view ouvertLe, std::optional<std::string_view> fermeLe,
                                                       const FermetureDemandee& demandee, std::int64_t solde,
                                                       std::string_view aujourdhui) {
  const std::optional<std::string_view> demande = demandee.fermeLe;
  // Two missing days are equal too, so a sommier that stays open passes here, before its balance
  // or reason is considered.
  if (demande == fermeLe) return std::nullopt;
  const auto refusSur = [](std::string_view code, std::string_view message, std::string_view champ) {
    return socle::refuse(std::string(code), std::string(message), {std::nullopt, std::string(champ)});
  };
  // The day differs from the stored one at this point, so this refuses both moving a closing and
  // erasing it to reopen the sommier.
  if (fermeLe) return refusSur("sommier_ferme", DEJA_FERME, "ferme_le");
  if (!demande || !estUnJourReel(Json(*demande))) return refusSur("date_invalide", socle::DATE_ILLISIBLE, "ferme_le");
  // Days are compared as text. Closing on the opening day itself is allowed, and so is closing
  // today.
  if (*demande < ouvertLe) return refusSur("fermeture_avant_ouverture", FERMETURE_AVANT_OUVERTURE, "ferme_le");
  if (*demande > aujourdhui) return refusSur("fermeture_future", FERMETURE_FUTURE, "ferme_le");
  // A balance of zero or below needs no reason: with 0 left the closing passes, with 250 left it
  // must be explained.
  if (solde > 0 && estVide(demandee.motif ? Json(*demandee.motif) : Json())) {
    return refusSur("motif_manquant", remplacer(MOTIF_DE_FERMETURE, "{solde}", socle::formaterLitres(solde)),
                    "ferme_motif");
  }
  return std::nullopt;
}

ReponseRegle regleSommier(const ArgumentsRegle& a) {
  const Json& codeEcrit = valeurDe(a.apres, "code");
  // The type is tested first because get_ref throws on a value that is not a string.
  if (!codeEcrit.is_string() || !codeSommierValide(codeEcrit.get_ref<const std::string&>())) {
    return refus("code_invalide", CODE_SOMMIER_INVALIDE, "code");
  }
  // From here on the trimmed code is used, for the freeze, the uniqueness and the stored value
  // alike.
  const std::string code = rogne(codeEcrit);
  if (!estEntierPositif(valeurDe(a.apres, "quantite_litres"))) {
    return refus("quantite_invalide", QUANTITE_SOMMIER_INVALIDE, "quantite_litres");
  }
  if (!estUnJourReel(valeurDe(a.apres, "ouvert_le"))) return refus("date_invalide", socle::DATE_ILLISIBLE, "ouvert_le");
  // The arrival must be readable before its sommiers, so a refused arrival leads to the refusal of
  // its sommiers too; the hint sends the user to correct it first.
  if (!a.lecteur.ligne("receptions", texteDe(a.apres, "reception_id"))) {
    return refus("reference_absente", RECEPTION_ABSENTE, "reception_id", RECEPTION_REFUSEE);
  }
  if (!a.lecteur.ligne("produits", texteDe(a.apres, "produit_id"))) {
    return refus("reference_absente", PRODUIT_ABSENT, "produit_id");
  }

  const Json bons = enListe(a.lecteur.lignes("bons_livraison", "sommier_id", valeurDe(a.apres, "id")));
  // Creation is exempt: there is no earlier row to compare with, and colonneFigeeChangee
  // dereferences it.
  if (a.avant && !bons.empty()) {
    if (const auto figee = colonneFigeeChangee(a, code)) {
      return refus("sommier_fige", remplacer(SOMMIER_FIGE, "{nom}", figee->nom), figee->colonne, ECART_SUR_LA_SITUATION);
    }
  }

  const auto dossier = a.lecteur.ligne("dossiers_reception", texteDe(a.apres, "dossier_id"));
  if (!dossier) return refus("reference_absente", DOSSIER_ABSENT, "dossier_id", DOSSIER_REFUSE);
  // The product is stored on both rows, so they are kept in agreement here whenever the sommier is
  // written.
  if (texteDe(*dossier, "produit_id") != texteDe(a.apres, "produit_id")) {
    return refus("produit_du_dossier", AUTRE_PRODUIT_QUE_LE_DOSSIER, "produit_id");
  }

  // No closing column is looked at, so a closed sommier still holds its code against a new one.
  for (const socle::Ligne& autre : a.lecteur.lignes("sommiers", "code", code)) {
    if (valeurDe(autre, "id") != valeurDe(a.apres, "id")) {
      return refus("code_deja_pris", sommierExisteDeja(code), "code", CODE_DONNE_PAR_LA_SGP);
    }
  }

  // Other edits of a closed sommier do not go through the closing checks, and the corrections are
  // read only when those checks run.
  const bool fermetureEcrite = std::any_of(COLONNES_DE_FERMETURE.begin(), COLONNES_DE_FERMETURE.end(),
                                           [&](std::string_view colonne) { return ecrite(a, colonne); });
  if (fermetureEcrite) {
    if (auto r = refusDeLaFermeture(a, bons)) return std::move(*r);
  }

  // A partial update that does not send the code gets no replacement data.
  if (!a.ecriture.donnees.contains("code") || a.ecriture.donnees["code"] == code) return socle::sansAlerte;
  // Starts from the whole write so that its other columns are kept beside the trimmed code.
  Json donnees = a.ecriture.donnees;
  donnees["code"] = code;
  return {std::nullopt, {}, std::move(donnees)};
}

}  // namespace ambrelune::marketeur
