/*
 * Decides whether a driver's settlement, or one of its lines paying for a trip, may be written. In
 * both rules a row that already exists goes straight to the settled-row check, and a new row goes
 * through checks where the first failure gives the answer. A line is accepted only if its
 * settlement can already be read, so the settlement has to come first. The line's amounts are not
 * taken as given: the rest to settle is worked out again from the trip and its other lines, and
 * the line must match it. Nothing is kept between calls; stored rows are read through the
 * `lecteur` of the arguments.
 */
#include "transport/reglements_chauffeur.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "socle/argent.h"
#include "socle/changements.h"
#include "socle/dates.h"
#include "socle/valeurs.h"
#include "transport/etape_voyage.h"
#include "transport/flotte.h"
#include "transport/forfait_du_voyage.h"
#include "transport/mois.h"
#include "transport/outils_des_regles.h"
#include "transport/paie_du_voyage.h"

namespace ambrelune::transport {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;
using socle::valeurDe;

constexpr std::string_view REGLEMENT_FIGE = "Un règlement versé au chauffeur ne se modifie plus.";
constexpr std::string_view REGLEMENT_A_VENIR = "Un règlement ne se date pas d'un jour à venir.";
constexpr std::string_view SALAIRE_INCOMPLET = "Le salaire se note avec son mois et son montant.";
constexpr std::string_view SALAIRE_MOIS_INVALIDE = "Le mois du salaire s'écrit comme 2026-10.";
constexpr std::string_view SALAIRE_INVALIDE = "Un montant s'écrit en francs, sans décimales, plus grand que zéro.";
constexpr std::string_view PAS_DE_SALAIRE = "Ce chauffeur est payé à la prime : il n'a pas de salaire.";
constexpr std::string_view SALAIRE_DEJA_VERSE = "Le salaire de ce mois a déjà été versé à ce chauffeur.";
constexpr std::string_view VERSE_INVALIDE = "Ce qui est versé s'écrit en francs, sans décimales, zéro ou plus.";
constexpr std::string_view SOLDE_INVALIDE = "Le solde reporté s'écrit en francs, sans décimales.";
constexpr std::string_view REGLEMENT_INTROUVABLE = "Le règlement de cette ligne n'existe pas.";
constexpr std::string_view VOYAGE_D_UN_AUTRE_CHAUFFEUR = "Ce voyage n'est pas un voyage de ce chauffeur.";
constexpr std::string_view VOYAGE_ANNULE = "Ce voyage est annulé : il ne se règle pas.";
constexpr std::string_view VOYAGE_PAS_PARTI = "Ce voyage n'est pas encore parti : il se règle à partir du chargement.";
// Used both for a line amount that is not a usable integer and for a recomputed rest that is out
// of range. SALAIRE_INVALIDE goes out under the same refusal code, but it also demands more than
// zero.
constexpr std::string_view MONTANT_INVALIDE = "Un montant s'écrit en francs, sans décimales.";

constexpr std::array<std::string_view, 4> MONTANTS_DE_LA_LIGNE = {"du", "frais_reels", "retenu", "retenu_litres"};

// A settled row never changes: nothing changed passes, anything else is refused.
ReponseRegle fige(const ArgumentsRegle& a) {
  // The comparison takes what the write carries, so sending the same row a second time is accepted
  // instead of failing.
  if (socle::colonnesChangees(a.avant, a.ecriture.donnees).empty()) return socle::sansAlerte;
  return refus("reglement_fige", REGLEMENT_FIGE);
}

// Returns nullopt when there is nothing to object to, including when the settlement carries no
// salary at all. Month and amount go together: "2026-10" without an amount is refused, and so is
// an amount without a month.
std::optional<ReponseRegle> verifierLeSalaire(const ArgumentsRegle& a, const socle::Ligne& chauffeur) {
  const std::string mois = texteRogne(a.apres, "salaire_mois");
  const bool montant = renseigne(a.apres, "salaire_montant");
  if (mois.empty() && !montant) return std::nullopt;
  if (mois.empty() != !montant) return refus("salaire_incomplet", SALAIRE_INCOMPLET, "salaire_mois");
  if (!moisValide(mois)) return refus("salaire_mois_invalide", SALAIRE_MOIS_INVALIDE, "salaire_mois");
  if (!entierEntre(a.apres, "salaire_montant", 1)) {
    return refus("montant_invalide", SALAIRE_INVALIDE, "salaire_montant");
  }
  if (texteRogne(chauffeur, "mode_paie") != "salaire") return refus("pas_de_salaire", PAS_DE_SALAIRE, "salaire_mois");
  // Looks for the same month among all the driver's settlements. The row's own id is skipped so
  // that it cannot count as its own duplicate if the reader already returns it.
  for (const socle::Ligne& autre :
       a.lecteur.lignes("reglements_chauffeur", "chauffeur_id", valeurDe(a.apres, "chauffeur_id"))) {
    if (valeurDe(autre, "id") != valeurDe(a.apres, "id") && texteRogne(autre, "salaire_mois") == mois) {
      return refus("salaire_deja_verse", SALAIRE_DEJA_VERSE, "salaire_mois");
    }
  }
  return std::nullopt;
}

// The trip as the pay reads it: its marketer's shortage price (0 without one) and whether it carries its
// run's allowance, the run being its head then the trips whose `trajet_id` is the head.
Json voyageCommeLaPaie(const ArgumentsRegle& a, const socle::Ligne& voyage, bool& prixConnu) {
  // Works on a copy: the two added fields serve the calculation only and are not written to the
  // trip.
  Json lu = voyage;
  const auto marketeur = a.lecteur.ligne("marketeurs_clients", texteRogne(voyage, "marketeur_client_id"));
  // A stored price of 0 counts as known, so `prixConnu` is what tells it apart from the 0 put in
  // for a missing price.
  prixConnu = marketeur && entierEntre(*marketeur, "prix_contre_plein", 0);
  lu["prix_contre_plein"] = prixConnu ? entierOuZero(*marketeur, "prix_contre_plein") : 0;
  const std::string teteId =
      renseigne(voyage, "trajet_id") ? texteRogne(voyage, "trajet_id") : texteRogne(voyage, "id");
  // With head A and trips B and C whose `trajet_id` is A, asking for B gives the list A, B, C. The
  // head is added on its own because the search by `trajet_id` looks for its followers.
  Json trajet = Json::array();
  if (const auto tete = a.lecteur.ligne("voyages", teteId)) trajet.push_back(*tete);
  for (socle::Ligne& suivant : a.lecteur.lignes("voyages", "trajet_id", Json(teteId)))
    trajet.push_back(std::move(suivant));
  // A trip alone in its run carries its allowance without asking `forfaitsQuiComptent`.
  lu["forfait_compte"] = trajet.size() <= 1 || forfaitsQuiComptent(trajet).contains(texteRogne(voyage, "id"));
  return lu;
}

}  // namespace

ReponseRegle regleReglementChauffeur(const ArgumentsRegle& a) {
  if (a.avant) return fige(a);
  const auto chauffeur = a.lecteur.ligne("chauffeurs", texteRogne(a.apres, "chauffeur_id"));
  if (!chauffeur || !estDuTransporteurAbonne(*chauffeur)) {
    return refus("chauffeur_introuvable", CHAUFFEUR_INTROUVABLE, "chauffeur_id");
  }
  if (!jourValide(a.apres, "date_reglement")) return refus("date_invalide", socle::DATE_ILLISIBLE, "date_reglement");
  // The dates are compared as text, which is why the day's form is checked just before. Today's
  // date passes; tomorrow's is refused.
  if (texteRogne(a.apres, "date_reglement") > a.contexte.maintenant.substr(0, 10)) {
    return refus("reglement_a_venir", REGLEMENT_A_VENIR, "date_reglement");
  }
  if (auto r = verifierLeSalaire(a, *chauffeur)) return *r;
  if (!entierEntre(a.apres, "verse", 0)) return refus("verse_invalide", VERSE_INVALIDE, "verse");
  // Unlike `verse`, the balance carried over is given no lower bound.
  if (!socle::entierSur(valeurDe(a.apres, "solde_reporte"))) {
    return refus("solde_invalide", SOLDE_INVALIDE, "solde_reporte");
  }
  return socle::sansAlerte;
}

ReponseRegle regleLigneReglementChauffeur(const ArgumentsRegle& a) {
  if (a.avant) return fige(a);
  const auto reglement = a.lecteur.ligne("reglements_chauffeur", texteRogne(a.apres, "reglement_id"));
  if (!reglement) return refus("reglement_introuvable", REGLEMENT_INTROUVABLE, "reglement_id");
  const auto voyage = a.lecteur.ligne("voyages", texteRogne(a.apres, "voyage_id"));
  // The driver is compared with the settlement's, since the line is tied to a driver only through
  // `reglement_id`.
  if (!voyage || texteRogne(*voyage, "chauffeur_id") != texteRogne(*reglement, "chauffeur_id")) {
    return refus("voyage_d_un_autre_chauffeur", VOYAGE_D_UN_AUTRE_CHAUFFEUR, "voyage_id");
  }
  bool prixConnu = false;
  const Json lu = voyageCommeLaPaie(a, *voyage, prixConnu);
  const EtapeVoyage etape = etapeVoyage(lu);
  if (etape == EtapeVoyage::annule) return refus("voyage_annule", VOYAGE_ANNULE, "voyage_id");
  if (etape == EtapeVoyage::a_charger) return refus("voyage_pas_parti", VOYAGE_PAS_PARTI, "voyage_id");
  // Runs before the comparisons below, which read these columns through `entierOuZero`: a
  // malformed amount is refused here under its own column.
  for (const std::string_view colonne : MONTANTS_DE_LA_LIGNE) {
    if (!socle::entierSur(valeurDe(a.apres, colonne))) return refus("montant_invalide", MONTANT_INVALIDE, colonne);
  }
  Json autres = Json::array();
  for (socle::Ligne& ligne :
       a.lecteur.lignes("lignes_reglement_chauffeur", "voyage_id", valeurDe(a.apres, "voyage_id"))) {
    // The line being checked is left out; otherwise it would count against the very rest it is
    // meant to settle.
    if (valeurDe(ligne, "id") != valeurDe(a.apres, "id")) autres.push_back(std::move(ligne));
  }
  const std::string numero = texteRogne(*voyage, "numero_bon");
  // Every figure of the rest stays within safe integers: a rest that leaves them is no line to settle.
  ResteARegler reste;
  try {
    reste = resteARegler(lu, autres);
  } catch (const std::range_error&) {
    return refus("montant_invalide", MONTANT_INVALIDE, "retenu");
  }
  for (const auto& [montant, colonne] : {std::pair{reste.du, "du"}, std::pair{reste.fraisReels, "frais_reels"},
                                         std::pair{reste.retenuLitres, "retenu_litres"}}) {
    if (montant > socle::ENTIER_SUR_MAX || montant < -socle::ENTIER_SUR_MAX) {
      return refus("montant_invalide", MONTANT_INVALIDE, colonne);
    }
  }
  // A zero rest is refused only when another line exists, so a trip with nothing due can still be
  // settled once, with a line of zeros.
  if (!autres.empty() && resteNul(reste)) {
    return refus("voyage_deja_regle", "Le voyage " + numero + " est déjà réglé.", "voyage_id");
  }
  // When the price is unknown, a rest of 40 litres accepts any `retenu` above zero and refuses 0
  // or -500; a rest of 0 litres accepts only 0.
  const std::int64_t retenu = entierOuZero(a.apres, "retenu");
  // Without the marketer's shortage price the device estimated it from the network price, which the
  // server does not redo: only the sign of the withholding is checked then.
  const bool retenuJuste = prixConnu
                               ? retenu == reste.retenu
                               : (retenu > 0) == (reste.retenuLitres > 0) && (retenu < 0) == (reste.retenuLitres < 0);
  // Equality is exact, so a trip is not settled in part: if the rest of `du` is 20000, a line
  // carrying 19999 or 50000 is refused.
  if (entierOuZero(a.apres, "du") != reste.du || entierOuZero(a.apres, "frais_reels") != reste.fraisReels ||
      entierOuZero(a.apres, "retenu_litres") != reste.retenuLitres || !retenuJuste) {
    return refus("reglement_faux", "Le voyage " + numero + " a changé depuis : rouvrez le décompte pour le régler.",
                 "voyage_id");
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::transport
