/*
 * Works out what a person earns on a note, judges writes to persons and payments, and builds those
 * writes. A note goes through nested tests, aUneCommission inside commissionComptee inside
 * commissionDuBon, so a change to the first reaches the others. The builders refuse nothing
 * themselves: names, phones and payment fields are tested in regleApporteur and
 * reglePaiementApporteur. A stored payment is frozen except for one cancellation, which needs a
 * valid instant and a reason.
 */
#include "marketeur/argent/apporteurs.h"

#include <algorithm>

#include "socle/lire_ligne.h"
#include "marketeur/lot.h"
#include "marketeur/verifications.h"
#include "socle/argent.h"
#include "socle/changements.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;
using socle::valeurDe;

constexpr std::string_view NOM = "Donnez le prénom et le nom de la personne.";
constexpr std::string_view A_LA_CREATION = "Un paiement ne se crée pas annulé : il s'annule après coup.";
constexpr std::string_view ANNULE = "Ce paiement est annulé : il ne se modifie plus.";
constexpr std::string_view CREE_LE = "La date de création d'un paiement ne change pas.";
constexpr std::string_view SEULE = "Annuler un paiement n'en change rien d'autre.";
constexpr std::string_view ANNULATION_INVALIDE = "La date d'annulation n'est pas valide.";
constexpr std::string_view MOTIF = "Dites pourquoi le paiement est annulé.";
constexpr std::string_view FIGE = "Un paiement ne se modifie pas : annulez-le, avec son motif, puis notez-le de nouveau.";
constexpr std::string_view MOIS_INVALIDE = "Choisissez le mois du relevé payé.";
constexpr std::string_view MODE_INVALIDE = "Choisissez les espèces, un chèque ou un virement.";
constexpr std::string_view MONTANT_INVALIDE = "Le montant s'écrit en francs, plus grand que zéro.";
constexpr std::string_view PERSONNE_ABSENTE = "La personne de ce paiement n'est pas arrivée au serveur.";
constexpr std::string_view PERSONNE_REFUSEE = "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis ce paiement.";
constexpr std::string_view ESPECES = "Espèces";
constexpr std::string_view CHEQUE = "Chèque";
constexpr std::string_view VIREMENT = "Virement";

bool dansLaListe(std::string_view colonne, std::initializer_list<std::string_view> colonnes) {
  return std::find(colonnes.begin(), colonnes.end(), colonne) != colonnes.end();
}

// Decides on a write to an existing payment. A returned value, refusal or sansAlerte, ends the
// judgement; nullopt means that no column changed and lets reglePaiementApporteur go on to its
// other checks. It reads *a.avant, so the caller must have tested it.
std::optional<ReponseRegle> refusDuChangement(const ArgumentsRegle& a) {
  const auto changees = socle::colonnesChangees(*a.avant, a.ecriture.donnees);
  const auto changee = [&](std::string_view c) { return std::find(changees.begin(), changees.end(), c) != changees.end(); };
  // Comes first because a cancelled row accepts only a write that changes nothing, such as the
  // same cancellation sent twice; another instant or reason is refused.
  if (renseigne(*a.avant, "annule_le")) {
    if (!changees.empty()) return refus("paiement_annule", ANNULE);
    return socle::sansAlerte;
  }
  if (changee("cree_le")) return refus("cree_le_fige", CREE_LE);
  if (changee("annule_le")) {
    // A write that changes annule_le and montant together is refused, so an amount can't be
    // altered in the course of a cancellation.
    const bool autre = std::any_of(changees.begin(), changees.end(), [](const std::string& c) {
      return !dansLaListe(c, {"annule_le", "annule_motif"});
    });
    if (autre) return refus("annulation_seule", SEULE, "annule_le");
    if (!estUnInstant(valeurDe(a.apres, "annule_le"))) return refus("annulation_invalide", ANNULATION_INVALIDE, "annule_le");
    if (estVide(valeurDe(a.apres, "annule_motif"))) return refus("motif_manquant", MOTIF, "annule_motif");
    // Accepts without the field checks, so a payment whose month or person would no longer pass
    // can still be cancelled.
    return socle::sansAlerte;
  }
  if (!changees.empty()) return refus("paiement_fige", FIGE);
  return std::nullopt;
}

}  // namespace

Json libellesModePaiementApporteur() { return {{"especes", ESPECES}, {"cheque", CHEQUE}, {"virement", VIREMENT}}; }

std::int64_t montantDeCommission(std::int64_t litres, std::int64_t parLitre) {
  return socle::montantFrancs(litres, parLitre);
}

bool aUneCommission(const Json& bon) { return renseigne(bon, "apporteur_id") && entierDe(bon, "apporteur_par_litre") > 0; }

bool commissionComptee(const Json& bon) {
  return aUneCommission(bon) && renseigne(bon, "livre_signe_le") && !renseigne(bon, "annule_le");
}

// A signed note loses its commission as soon as it is cancelled; the 0 lets a caller add up notes
// without filtering them first.
std::int64_t commissionDuBon(const Json& bon) {
  return commissionComptee(bon) ? montantDeCommission(entierDe(bon, "quantite_litres"), entierDe(bon, "apporteur_par_litre"))
                                : 0;
}

// Collects the problems instead of stopping at the first. The order of the tests matters, since
// reglePaiementApporteur reports only the front one.
std::vector<socle::Refus> problemesDuPaiement(const Json& p) {
  std::vector<socle::Refus> problemes;
  if (!estUnMois(valeurDe(p, "mois"))) problemes.push_back(probleme("mois_invalide", MOIS_INVALIDE, "mois"));
  if (!estUnJourReel(valeurDe(p, "date_paiement"))) {
    problemes.push_back(probleme("date_invalide", socle::DATE_ILLISIBLE, "date_paiement"));
  }
  const Json& mode = valeurDe(p, "mode");
  // is_string is tested first because get_ref needs a string. The comparison is exact: "especes"
  // passes, its label "Espèces" does not.
  const bool modeConnu = mode.is_string() && std::find(std::begin(MODES_PAIEMENT_APPORTEUR), std::end(MODES_PAIEMENT_APPORTEUR),
                                                       mode.get_ref<const std::string&>()) != std::end(MODES_PAIEMENT_APPORTEUR);
  if (!modeConnu) problemes.push_back(probleme("mode_invalide", MODE_INVALIDE, "mode"));
  if (!estEntierPositif(valeurDe(p, "montant"))) problemes.push_back(probleme("montant_invalide", MONTANT_INVALIDE, "montant"));
  return problemes;
}

ReponseRegle regleApporteur(const ArgumentsRegle& a) {
  if (estVide(valeurDe(a.apres, "nom"))) return refus("nom_manquant", NOM, "nom");
  const Json& telephone = valeurDe(a.apres, "telephone");
  // The phone is optional: an empty one skips the parsing, and only a filled one that can't be
  // read is refused.
  if (!estVide(telephone) && !socle::telephoneDepuisTexte(telephone.get_ref<const std::string&>())) {
    return refus("telephone_invalide", socle::TELEPHONE_ILLISIBLE, "telephone");
  }
  return socle::sansAlerte;
}

ReponseRegle reglePaiementApporteur(const ArgumentsRegle& a) {
  if (!a.avant && renseigne(a.apres, "annule_le")) return refus("annulation_a_la_creation", A_LA_CREATION, "annule_le");
  if (a.avant) {
    // Past this point there is only a creation, or a write that changes nothing on a payment not
    // cancelled.
    if (auto r = refusDuChangement(a)) return std::move(*r);
  }
  if (auto problemes = problemesDuPaiement(a.apres); !problemes.empty()) {
    return {std::move(problemes.front()), {}, std::nullopt};
  }
  // The || keeps the table from being read without an identifier. The refusal carries a second
  // message, for a person whose own record was refused.
  if (!renseigne(a.apres, "apporteur_id") || !a.lecteur.ligne("apporteurs", texteDe(a.apres, "apporteur_id"))) {
    return refus("reference_absente", PERSONNE_ABSENTE, "apporteur_id", PERSONNE_REFUSEE);
  }
  return socle::sansAlerte;
}

std::vector<socle::Ecriture> creerApporteur(const SaisieApporteur& saisie, const socle::ContexteEcriture& contexte,
                                            std::string_view id) {
  std::vector<socle::Ecriture> lot;
  lot.push_back(ecriture("apporteurs", socle::operation::PUT, id,
                         {{"abonne_id", contexte.abonneId},
                          {"nom", texteRogne(saisie.nom)},
                          {"telephone", ouNul(saisie.telephone)},
                          {"actif", 1},
                          {"cree_le", contexte.maintenant}}));
  // These writes follow the person's because they name its id. With no station chosen the lot
  // holds the person alone; a station listed twice gets two writes, in list order.
  for (const StationChoisie& station : saisie.stations) {
    lot.push_back(ecriture("stations_client", socle::operation::PATCH, station.id,
                           {{"apporteur_id", id}, {"apporteur_par_litre", station.parLitre}}));
  }
  return lot;
}

// Both columns are written each time, so a caller changing only the name must pass the current
// phone again to keep it.
std::vector<socle::Ecriture> modifierApporteur(std::string_view id, std::string_view nom,
                                               const std::optional<std::string>& telephone) {
  return {ecriture("apporteurs", socle::operation::PATCH, id, {{"nom", texteRogne(nom)}, {"telephone", ouNul(telephone)}})};
}

// The cancellation columns start as null: reglePaiementApporteur refuses a creation with annule_le
// filled.
std::vector<socle::Ecriture> noterPaiement(const SaisiePaiement& s, const socle::ContexteEcriture& contexte,
                                           std::string_view id) {
  return {ecriture("paiements_apporteur", socle::operation::PUT, id,
                   {{"abonne_id", contexte.abonneId},
                    {"apporteur_id", s.apporteurId},
                    {"mois", s.mois},
                    {"date_paiement", s.datePaiement},
                    {"mode", s.mode},
                    {"cheque_numero", ouNul(s.chequeNumero)},
                    {"montant", s.montant},
                    {"annule_le", nullptr},
                    {"annule_motif", nullptr},
                    {"cree_le", contexte.maintenant}})};
}

// Sends just the two columns that refusDuChangement lets through; a third one that changed would
// get the whole cancellation refused.
std::vector<socle::Ecriture> annulerPaiement(std::string_view id, std::string_view motif,
                                             const socle::ContexteEcriture& contexte) {
  return {ecriture("paiements_apporteur", socle::operation::PATCH, id,
                   {{"annule_le", contexte.maintenant}, {"annule_motif", texteRogne(motif)}})};
}

}  // namespace ambrelune::marketeur
