// A note taken over from earlier records: written once by the take-over, with what the file said, and
// never changed afterwards. It needs no order, sommier or issuing desk.
#include <array>
#include <string_view>

#include "socle/lire_ligne.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/bons/regles_des_bons.h"
#include "marketeur/verifications.h"
#include "socle/changements.h"
#include "socle/dates.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view BON_REPRIS =
    "Un bon de livraison repris garde ce que disait votre fichier : il ne se modifie pas.";
constexpr std::string_view BON_REPRIS_A_FAIRE =
    "Tant qu'aucun bon de livraison de cette reprise n'est sur une facture, annulez la reprise, puis reprenez le "
    "fichier corrigé.";
constexpr std::string_view DEJA_DANS_AMBRELUNE = "Le bon de livraison {numéro} est déjà dans Ambrelune.";
constexpr std::string_view CLIENT_ABSENT = "Le client de ce bon de livraison n'est pas arrivé au serveur.";
constexpr std::string_view REPRENEZ_LE_FICHIER =
    "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis reprenez le fichier.";

// What a taken-over note leaves empty.
constexpr std::array<std::string_view, 13> COLONNES_VIDES_DU_BON_REPRIS = {
    "bon_commande_id", "sommier_id",         "imprime_le", "edite_signe_le", "douane_le",
    "declaration_sgp_le", "liquidation_le",  "sortie_ecor_le", "charge_le",  "livre_signe_le",
    "retour_recu_le",  "annule_le",          "apporteur_id",
};

}  // namespace

// Splits on the stored row. With one, only a write that changes nothing is accepted, so the same
// note may be sent twice; without one, the note is checked as a creation.
socle::ReponseRegle regleBonRepris(const socle::ArgumentsRegle& a) {
  if (a.avant) {
    return socle::colonnesChangees(a.avant, a.ecriture.donnees).empty()
               ? socle::sansAlerte
               : refus("bon_repris", BON_REPRIS, std::nullopt, BON_REPRIS_A_FAIRE);
  }
  // A single filled column among these is enough to refuse; the message is the one
  // `regleBonLivraison` gives when an ordinary note's take-over columns change.
  for (const std::string_view colonne : COLONNES_VIDES_DU_BON_REPRIS) {
    if (renseigne(a.apres, colonne)) return refus("reprise_invalide", REPRISE_INVALIDE);
  }
  // Without `reprise_id`, the note would be marked as taken over with no take-over to belong to.
  if (!renseigne(a.apres, "reprise_id")) return refus("reprise_invalide", REPRISE_INVALIDE);
  // The number is required from the start here, whereas an ordinary note may wait until printing
  // to get one.
  if (!numeroDeBonValide(a.apres)) return refus("numero_invalide", NUMERO_DU_BON_INVALIDE);
  if (numeroPrisParUnAutreBon(a)) {
    // The prefix is the note's own, where the ordinary path takes the one in the settings.
    const std::string numero = formaterNumeroBon(texteDe(a.apres, "prefixe"), entierOuNulDe(a.apres, "annee"),
                                                 entierOuNulDe(a.apres, "numero"));
    return refus("numero_deja_pris", remplacer(DEJA_DANS_AMBRELUNE, "{numéro}", numero));
  }
  if (!estEcritCommeUnJour(texteDe(a.apres, "date_bon"))) return refus("date_invalide", socle::DATE_ILLISIBLE, "date_bon");
  if (entierDe(a.apres, "quantite_litres") <= 0) return refus("quantite_invalide", QUANTITE_DU_BON_INVALIDE, "quantite_litres");
  // With no order behind it, the note itself must name a client that exists. The carrier may be
  // left empty, but one that is named must exist too.
  const std::string_view client = texteDe(a.apres, "client_id");
  if (client.empty() || !a.lecteur.ligne("clients", client)) {
    return refus("reference_absente", CLIENT_ABSENT, std::nullopt, REPRENEZ_LE_FICHIER);
  }
  const std::string_view transporteur = texteDe(a.apres, "transporteur_id");
  if (!transporteur.empty() && !a.lecteur.ligne("transporteurs", transporteur)) {
    return refus("reference_absente", TRANSPORTEUR_DU_BON_ABSENT, std::nullopt, REPRENEZ_LE_FICHIER);
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::marketeur
