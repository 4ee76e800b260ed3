/*
 * Holds the rules that accept or refuse a carrier, driver or truck row, and the wording of payment
 * modes. Each rule checks the row in order and returns at the first refusal, with a code, a
 * sentence and the column at fault, or else `sansAlerte`. The driver and truck rules first find
 * the carrier through transporteurDe, let rows without one pass, and end with the shared
 * refusDuTransporteur, which needs lookups in other tables. No rule writes anything.
 */
#include "marketeur/transporteurs/transporteurs.h"

#include <stdexcept>

#include "socle/lire_ligne.h"
#include "marketeur/verifications.h"
#include "socle/formats.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;
using socle::valeurDe;

constexpr std::string_view FICHE_DE_LA_SOCIETE = "Le transport de la société elle-même se crée d'office.";
constexpr std::string_view CLE_TVA_INVALIDE = "La clé TVA se choisit : Oui ou Non.";
constexpr std::string_view MODE_PAIEMENT_INVALIDE = "Le mode de paiement est « Par chèque » ou « En carburant ».";
constexpr std::string_view CHAUFFEUR_FIGE = "Ce chauffeur est celui d'un transporteur : il ne le quitte pas.";
constexpr std::string_view NOM_CHAUFFEUR = "Donnez le prénom et le nom du chauffeur.";
constexpr std::string_view CAMION_FIGE = "Ce camion est celui d'un transporteur : il ne le quitte pas.";
constexpr std::string_view IMMATRICULATION_MANQUANTE = "Donnez l'immatriculation du camion.";
constexpr std::string_view QUANTITE_INVALIDE = "{nom} s'écrit en nombre entier, plus grand que zéro.";
constexpr std::string_view DEJA_PRISE = "Le camion {immatriculation} existe déjà chez ce transporteur.";
constexpr std::string_view TRANSPORTEUR_ABSENT = "Le transporteur de cette fiche n'est pas arrivé au serveur.";
constexpr std::string_view TRANSPORTEUR_REFUSE = "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis celle-ci.";
constexpr std::string_view SERT_DEJA = "{quoi} sert déjà sur des bons de livraison : il ne change plus de transporteur.";
constexpr std::string_view CAPACITE = "La capacité de la citerne";
constexpr std::string_view COMPARTIMENTS = "Le nombre de compartiments";
constexpr std::string_view CE_CHAUFFEUR = "Ce chauffeur";
constexpr std::string_view CE_CAMION = "Ce camion";
constexpr std::string_view PAR_CHEQUE = "Par chèque";
constexpr std::string_view EN_CARBURANT = "En carburant";
constexpr std::string_view PAYE_CHEQUE = "Payé par chèque";
constexpr std::string_view PAYE_CARBURANT = "Payé en carburant";
constexpr std::string_view AVEC_CLE_TVA = "Avec clé TVA";
constexpr std::string_view SANS_CLE_TVA = "Sans clé TVA";
constexpr std::string_view PAYE_PAR_CHEQUE = "payé par chèque";
constexpr std::string_view PAYE_EN_CARBURANT = "payé en carburant";
constexpr std::string_view PAYE_AUTREMENT = "payé : ";

// A driver or a truck: the words of its refusals and the note column that names it.
struct Fiche {
  std::string_view quoi;       // "Ce chauffeur", "Ce camion"
  std::string_view fige;       // its carrier emptied
  std::string_view colonneBon; // `chauffeur_id`, `camion_id`
};
// The two sheets let one function serve both tables: the rule passes its own, and with it the
// words and the note column to search.
constexpr Fiche CHAUFFEUR{CE_CHAUFFEUR, CHAUFFEUR_FIGE, "chauffeur_id"};
constexpr Fiche CAMION{CE_CAMION, CAMION_FIGE, "camion_id"};

// The written carrier, or else the one before; "" for a row of the haulier's own fleet.
std::string transporteurDe(const ArgumentsRegle& a) {
  if (renseigne(a.apres, "transporteur_id")) return std::string(texteDe(a.apres, "transporteur_id"));
  // Falling back on the row before matters when the carrier is being emptied: with "T1" before and
  // nothing after, this returns "T1", so the row is not mistaken for one of the haulier's own
  // fleet and reaches the transporteurVide refusal.
  return a.avant ? std::string(texteDe(*a.avant, "transporteur_id")) : std::string();
}

// True when an existing row had a carrier and the new one has none. A creation has no row before,
// so it is never caught here.
bool transporteurVide(const ArgumentsRegle& a) {
  return a.avant && renseigne(*a.avant, "transporteur_id") && !renseigne(a.apres, "transporteur_id");
}

// Whether a delivery note names this driver or truck. Purchase orders name no driver nor truck.
bool sertSurUnBon(const ArgumentsRegle& a, const Fiche& fiche) {
  // One matching note is enough, and no condition on its state is added here.
  return !a.lecteur.lignes("bons_livraison", fiche.colonneBon, valeurDe(a.apres, "id")).empty();
}

// Its carrier has reached the server, and a driver or truck that already served keeps its carrier.
std::optional<ReponseRegle> refusDuTransporteur(const ArgumentsRegle& a, const std::string& transporteur,
                                                const Fiche& fiche) {
  // Checked before the change of carrier, so an unknown carrier is reported as absent even for a
  // truck that has already served. This refusal carries a second sentence, since the carrier's own
  // entry may have been refused too.
  if (!a.lecteur.ligne("transporteurs", transporteur)) {
    return refus("reference_absente", TRANSPORTEUR_ABSENT, "transporteur_id", TRANSPORTEUR_REFUSE);
  }
  // The notes are searched when the carrier differs, so ordinary edits of a driver or truck that
  // has served still pass.
  if (change(a, "transporteur_id") && sertSurUnBon(a, fiche)) {
    return refus("transporteur_fige", remplacer(SERT_DEJA, "{quoi}", fiche.quoi), "transporteur_id");
  }
  return std::nullopt;
}

}  // namespace

// The keys are the values kept in `mode_paiement`; regleTransporteur and modePaiement compare
// against them.
std::string_view cleDe(ModeDePaiement mode) {
  switch (mode) {
    case ModeDePaiement::cheque: return "cheque";
    case ModeDePaiement::carburant: return "carburant";
  }
  // Reached when the value is neither enumerator, for instance after a cast from an unchecked
  // number.
  throw std::invalid_argument("mode de paiement inconnu");
}

Json libellesModeDePaiement() { return {{"cheque", PAR_CHEQUE}, {"carburant", EN_CARBURANT}}; }

Json libellesPayePar() { return {{"cheque", PAYE_CHEQUE}, {"carburant", PAYE_CARBURANT}}; }

std::string modePaiement(bool cleTva, std::string_view mode) {
  std::string texte(cleTva ? AVEC_CLE_TVA : SANS_CLE_TVA);
  texte += " · ";
  if (mode == cleDe(ModeDePaiement::carburant)) return texte += PAYE_EN_CARBURANT;
  if (mode == cleDe(ModeDePaiement::cheque)) return texte += PAYE_PAR_CHEQUE;
  // An unknown mode is shown as it stands instead of failing, so a row holding one can still be
  // listed.
  return texte += std::string(PAYE_AUTREMENT) + std::string(mode);
}

std::string immatriculationNormalisee(std::string_view immatriculation) {
  std::string collee;
  // Splitting into words and joining them again drops blanks at the ends as well as inside: "rc
  // 4521 ae" becomes "rc4521ae", then "RC4521AE". Other signs, such as a hyphen, are not removed
  // here.
  for (const std::string_view mot : socle::unicode::mots(immatriculation)) collee += mot;
  return socle::unicode::enMajuscules(collee);
}

ReponseRegle regleTransporteur(const ArgumentsRegle& a) {
  // False for a creation, so a new row with `propre` true is refused, and an existing row can
  // change it in neither direction. The company's own row stays editable as long as it keeps its
  // value.
  const bool propreAvant = a.avant && socle::estVrai(valeurDe(*a.avant, "propre"));
  if (socle::estVrai(valeurDe(a.apres, "propre")) != propreAvant) {
    return refus("fiche_de_la_societe", FICHE_DE_LA_SOCIETE, "propre");
  }
  if (estVide(valeurDe(a.apres, "nom"))) return refus("nom_manquant", NOM_TRANSPORTEUR, "nom");
  const Json& cleTva = valeurDe(a.apres, "cle_tva");
  // Both forms of a yes or no are accepted, booleans and the numbers 0 and 1. A null is refused:
  // the key has to be chosen.
  if (!(cleTva.is_boolean() || cleTva == 0 || cleTva == 1)) {
    return refus("cle_tva_invalide", CLE_TVA_INVALIDE, "cle_tva");
  }
  const Json& mode = valeurDe(a.apres, "mode_paiement");
  // Adding a payment mode means extending this test along with cleDe and the label functions;
  // otherwise the new key is refused here.
  if (mode != cleDe(ModeDePaiement::cheque) && mode != cleDe(ModeDePaiement::carburant)) {
    return refus("mode_paiement_invalide", MODE_PAIEMENT_INVALIDE, "mode_paiement");
  }
  return socle::sansAlerte;
}

ReponseRegle regleChauffeurDuMarketeur(const ArgumentsRegle& a) {
  const std::string transporteur = transporteurDe(a);
  if (transporteur.empty()) return socle::sansAlerte;
  // Must come after the test above, which lets rows of the haulier's fleet through, and before the
  // carrier lookup, which would otherwise find the former carrier and accept the row as far as its
  // existence goes.
  if (transporteurVide(a)) return refus("transporteur_fige", CHAUFFEUR.fige, "transporteur_id");
  if (estVide(valeurDe(a.apres, "nom"))) return refus("nom_manquant", NOM_CHAUFFEUR, "nom");
  const Json& telephone = valeurDe(a.apres, "telephone");
  // The telephone is optional, but one that is given must be readable as a number. `get_ref`
  // expects a text value here.
  if (!estVide(telephone) && !socle::telephoneDepuisTexte(telephone.get_ref<const std::string&>())) {
    return refus("telephone_invalide", socle::TELEPHONE_ILLISIBLE, "telephone");
  }
  // Placed last, so faults in the row itself are reported before any lookup is made.
  if (auto r = refusDuTransporteur(a, transporteur, CHAUFFEUR)) return std::move(*r);
  return socle::sansAlerte;
}

ReponseRegle regleCamionDuMarketeur(const ArgumentsRegle& a) {
  const std::string transporteur = transporteurDe(a);
  if (transporteur.empty()) return socle::sansAlerte;
  if (transporteurVide(a)) return refus("transporteur_fige", CAMION.fige, "transporteur_id");
  // Trimmed first, so a registration made of blanks counts as missing.
  const std::string immatriculation = rogne(valeurDe(a.apres, "immatriculation"));
  if (immatriculation.empty()) return refus("immatriculation_manquante", IMMATRICULATION_MANQUANTE, "immatriculation");
  // Both quantities are optional: null passes, while 0, a negative number or a fraction is refused
  // under the name of its own column. The capacity is checked first, so it is the one reported
  // when both are wrong.
  for (const auto& [colonne, nom] : {std::pair{"capacite_litres", CAPACITE}, std::pair{"compartiments", COMPARTIMENTS}}) {
    const Json& valeur = valeurDe(a.apres, colonne);
    if (!valeur.is_null() && !estEntierPositif(valeur)) {
      return refus("quantite_invalide", remplacer(QUANTITE_INVALIDE, "{nom}", nom), colonne);
    }
  }
  // Duplicates matter among active trucks: a deactivated one may share a registration.
  // Reactivating it runs this check again, since the row after is then active.
  if (estActif(a.apres)) {
    const std::string normalisee = immatriculationNormalisee(immatriculation);
    for (const socle::Ligne& autre : a.lecteur.lignes("camions", "transporteur_id", transporteur)) {
      // The row being saved is skipped by its `id`, or each edit of a truck would collide with
      // itself. Both sides are normalised, so "rc 4521 ae" collides with "RC4521AE". The search
      // covers one carrier, and the same registration under another is accepted.
      if (valeurDe(autre, "id") != valeurDe(a.apres, "id") && estActif(autre) &&
          immatriculationNormalisee(texteDe(autre, "immatriculation")) == normalisee) {
        // The sentence quotes the registration as typed, trimmed but not normalised, so the user
        // recognises it.
        return refus("immatriculation_deja_prise", remplacer(DEJA_PRISE, "{immatriculation}", immatriculation),
                     "immatriculation");
      }
    }
  }
  if (auto r = refusDuTransporteur(a, transporteur, CAMION)) return std::move(*r);
  return socle::sansAlerte;
}

}  // namespace ambrelune::marketeur
