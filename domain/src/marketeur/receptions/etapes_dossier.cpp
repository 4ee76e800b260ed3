/*
 * Works out where a supply file stands from the papers it holds. Six yes-or-no answers, one per
 * step, become step states, and the file's overall state, progress count and incomplete flag are
 * drawn from these, so the order of the steps must match in each table. Whether sommiers have
 * arrived changes the reading: before, the first missing paper is the one to enter; after, each
 * missing paper is a hole in the file. Nothing is kept between calls.
 */
#include "marketeur/receptions/etapes_dossier.h"

#include <algorithm>
#include <stdexcept>

#include "socle/lire_ligne.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/instants.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view DEMANDE_DU = "Demande du ";
constexpr std::string_view SEPARATEUR_DU_PRODUIT = " · ";
constexpr std::size_t JOUR_ET_MOIS = 5;  // "05/11" of "05/11/2026"

// The number the column holds (an integer or a real), or nothing when it is absent or null.
std::optional<double> nombreDe(const Json& ligne, std::string_view colonne) {
  const Json& valeur = socle::valeurDe(ligne, colonne);
  if (valeur.is_null()) return std::nullopt;
  // A value of another type is refused rather than taken for a missing one, which would silently
  // move the file back a step.
  if (!valeur.is_number()) throw std::invalid_argument("colonne " + std::string(colonne) + " : nombre attendu");
  return valeur.get<double>();
}

// Whether each step's paper is there, in order.
std::array<bool, NOMBRE_ETAPES_DOSSIER> papiers(const Json& dossier) {
  const bool aDesSommiers = ouiDe(dossier, "aDesSommiers");
  const Json& garantie = socle::valeurDe(dossier, "garantie");
  const std::optional<double> pretention = nombreDe(dossier, "pretention_tonnes");
  // The order is that of the steps. A claimed tonnage must be above zero to count, whereas a
  // validated tonnage counts as soon as it is there, even at 0.
  return {
      pretention && *pretention > 0,
      nombreDe(dossier, "validee_tonnes").has_value(),
      !socle::valeurDe(dossier, "proforma").is_null(),
      !garantie.is_null(),
      // a guarantee of a file whose ship has arrived was necessarily handed over
      !garantie.is_null() && (renseigne(garantie, "remise_le") || aDesSommiers),
      aDesSommiers,
  };
}

}  // namespace

// The last case leaves the switch for the final return, which a value outside the enum would reach
// too.
std::string_view cleDe(EtatEtape etat) {
  switch (etat) {
    case EtatEtape::faite:
      return "faite";
    case EtatEtape::a_saisir:
      return "a_saisir";
    case EtatEtape::a_venir:
      return "a_venir";
    case EtatEtape::manquante:
      break;
  }
  return "manquante";
}

std::string_view cleDe(EtatDossier etat) {
  switch (etat) {
    case EtatDossier::validation_attendue:
      return "validation_attendue";
    case EtatDossier::proforma_attendue:
      return "proforma_attendue";
    case EtatDossier::garantie_a_deposer:
      return "garantie_a_deposer";
    case EtatDossier::garantie_a_remettre:
      return "garantie_a_remettre";
    case EtatDossier::bateau_attendu:
      return "bateau_attendu";
    case EtatDossier::sommiers_recus:
      return "sommiers_recus";
    case EtatDossier::bientot_epuise:
      return "bientot_epuise";
    case EtatDossier::clos:
      break;
  }
  return "clos";
}

std::string_view libelleEtatDossier(EtatDossier etat) {
  switch (etat) {
    case EtatDossier::validation_attendue:
      return "Validation attendue";
    case EtatDossier::proforma_attendue:
      return "Proforma attendue";
    case EtatDossier::garantie_a_deposer:
      return "Garantie à obtenir";
    case EtatDossier::garantie_a_remettre:
      return "Garantie à remettre";
    case EtatDossier::bateau_attendu:
      return "Bateau attendu";
    case EtatDossier::sommiers_recus:
      return "Sommiers reçus";
    case EtatDossier::bientot_epuise:
      return "Bientôt épuisé";
    case EtatDossier::clos:
      break;
  }
  return "Clos";
}

// Before arrival, a paper present beyond the first gap does not count: with papers yes, yes, no,
// yes, no, no, the third step is to be entered and the last three are to come. After arrival, each
// step is judged alone.
std::array<EtatEtape, NOMBRE_ETAPES_DOSSIER> etapesDuDossier(const Json& dossier) {
  const auto faits = papiers(dossier);
  std::array<EtatEtape, NOMBRE_ETAPES_DOSSIER> etapes{};
  if (ouiDe(dossier, "aDesSommiers")) {
    for (std::size_t i = 0; i < NOMBRE_ETAPES_DOSSIER; ++i) {
      etapes[i] = faits[i] ? EtatEtape::faite : EtatEtape::manquante;
    }
    return etapes;
  }
  // Always finds one, since without sommiers the sixth answer is false.
  const auto premiereAFaire = static_cast<std::size_t>(std::find(faits.begin(), faits.end(), false) - faits.begin());
  for (std::size_t i = 0; i < NOMBRE_ETAPES_DOSSIER; ++i) {
    etapes[i] = i < premiereAFaire ? EtatEtape::faite : i == premiereAFaire ? EtatEtape::a_saisir : EtatEtape::a_venir;
  }
  return etapes;
}

// Counts the steps done: 2 in a file waiting for its proforma, 5 in one with sommiers and a single
// paper missing.
std::int64_t etapesFranchies(const Json& dossier) {
  const auto etapes = etapesDuDossier(dossier);
  return std::count(etapes.begin(), etapes.end(), EtatEtape::faite);
}

// Can be true only once sommiers have arrived, as no step is marked missing before that.
bool dossierIncomplet(const Json& dossier) {
  const auto etapes = etapesDuDossier(dossier);
  return std::find(etapes.begin(), etapes.end(), EtatEtape::manquante) != etapes.end();
}

// A balance used up closes a sommier as surely as a closing date does, and a negative one counts
// as used up.
bool sommierFerme(std::string_view fermeLe, std::int64_t solde) { return !fermeLe.empty() || solde <= 0; }

bool dossierClos(const Json& sommiers) {
  // all_of answers true on an empty list, so without this test a file with no sommiers would pass
  // for closed.
  if (!sommiers.is_array() || sommiers.empty()) return false;
  return std::all_of(sommiers.begin(), sommiers.end(), [](const Json& sommier) {
    return sommierFerme(texteDe(sommier, "ferme_le"), entierDe(sommier, "solde"));
  });
}

// The entry must carry the papers that the steps are read from, besides its sommiers and the low
// mark. Closed is tested before low, since a finished file has nothing left to run out.
EtatDossier etatDuDossier(const Json& entree) {
  if (ouiDe(entree, "aDesSommiers")) {
    if (dossierClos(socle::valeurDe(entree, "sommiers"))) return EtatDossier::clos;
    if (ouiDe(entree, "produitBas")) return EtatDossier::bientot_epuise;
    return EtatDossier::sommiers_recus;
  }
  const auto etapes = etapesDuDossier(entree);
  // Exactly one step is to be entered here, so the index stays within the table. The first two
  // steps share a state; index 2, a missing proforma, gives proforma_attendue.
  const auto aSaisir = std::find(etapes.begin(), etapes.end(), EtatEtape::a_saisir) - etapes.begin();
  constexpr std::array<EtatDossier, NOMBRE_ETAPES_DOSSIER> PAR_ETAPE = {
      EtatDossier::validation_attendue, EtatDossier::validation_attendue, EtatDossier::proforma_attendue,
      EtatDossier::garantie_a_deposer,  EtatDossier::garantie_a_remettre, EtatDossier::bateau_attendu};
  return PAR_ETAPE[static_cast<std::size_t>(aSaisir)];
}

// Named after its ships once there are any, otherwise after the day of the claim, or of the file's
// creation when no claim is dated: "Demande du 05/11 · gasoil".
std::string nomDuDossier(const Json& dossier, std::string_view nomDuProduit, const std::vector<std::string>& bateaux) {
  const std::string produit = std::string(SEPARATEUR_DU_PRODUIT) + socle::unicode::enMinuscules(nomDuProduit);
  if (!bateaux.empty()) return socle::enumeration(bateaux) + produit;
  const std::string_view pretention = texteDe(dossier, "pretention_le");
  const std::string jour = socle::jourDe(pretention.empty() ? texteDe(dossier, "cree_le") : pretention);
  return std::string(DEMANDE_DU) + socle::formaterDate(jour).substr(0, JOUR_ET_MOIS) + produit;
}

bool sommierAncien(std::string_view ouvertLe, std::string_view aujourdhui) {
  const auto jours = socle::joursEntre(ouvertLe, aujourdhui);
  // Exactly JOURS_SOMMIER_ANCIEN days is not yet old, and neither is a sommier whose age cannot be
  // worked out.
  return jours && *jours > JOURS_SOMMIER_ANCIEN;
}

std::optional<std::string> leDate(std::optional<std::string_view> jour) {
  if (!jour) return std::nullopt;
  return "le " + socle::formaterDate(*jour);
}

}  // namespace ambrelune::marketeur
