/*
 * Replays changes to a company's transport settings through the rules and compares each verdict
 * with the expected refusal code, message and field. Each case patches the same valid stored
 * record, so a refusal can come only from what the case writes. Some cases also store an invoice
 * first, because the invoice prefix and the VAT key are frozen once one exists.
 */
#include "transport/reglages_transport.h"

#include <gtest/gtest.h>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::transport {
namespace {

using namespace socle;
using namespace socle::essai;

const char* const PREFIXE = "Le préfixe des factures s'écrit en lettres capitales et en chiffres, six au plus.";
const char* const KILOMETRES = "Écrivez un nombre de kilomètres, de 1 à 50 000.";

// The stored state that a patch is compared with: prefix "VQM" and VAT key 1 are the values the
// frozen cases try to change or write again. The id is the company's own, and rejouer() below must
// be given the same one to find the record.
Json reglagesStockes() {
  return donneesCompletes("reglages_transport", {{"id", SOCIETE},
                                                 {"prefixe_factures", "VQM"},
                                                 {"cle_tva", 1},
                                                 {"forfait_par", "destination"},
                                                 {"frais_au", "forfait"},
                                                 {"prix_litre_bons_carburant", 1200000},
                                                 {"alerte_papier_jours", 30},
                                                 {"alerte_vidange_km", 1000},
                                                 {"retour_en_retard_jours", 7}});
}

TEST(RegleReglagesTransport, ChecksTheSettingsInOrderFirstRefusalWins) {
  struct Cas {
    const char* nom;
    Json donnees;
    Attendu attendu;
    // Last and false by default, so that only the cases about frozen settings need to spell it
    // out.
    bool avecFactureAnnulee = false;
  };
  // An empty Attendu means the change is accepted. Limits are tried on both sides: 50 000 km
  // passes while 50 001 and 0 are refused. "The prefix first" breaks two rules at once, an empty
  // prefix and 0 km, and expects the prefix refusal. The VQN patch appears twice with the same
  // data, accepted without an invoice and refused with one. "VQM " with a trailing blank equals
  // the stored prefix once trimmed, so it counts as unchanged even when frozen.
  const Cas cas[] = {
      {"prefix of three capitals", {{"prefixe_factures", "VQM"}}, {}},
      {"prefix trimmed", {{"prefixe_factures", " VQM "}}, {}},
      {"prefix in lower case", {{"prefixe_factures", "vqm"}}, {"prefixe_invalide", PREFIXE, "prefixe_factures"}},
      {"prefix with a dash", {{"prefixe_factures", "VQM-1"}}, {"prefixe_invalide", PREFIXE, "prefixe_factures"}},
      {"prefix of seven", {{"prefixe_factures", "ABCDEF7"}}, {"prefixe_invalide", PREFIXE, "prefixe_factures"}},
      {"the prefix first", {{"prefixe_factures", ""}, {"alerte_vidange_km", 0}},
       {"prefixe_invalide", PREFIXE, "prefixe_factures"}},
      {"a negative vouchers' price", {{"prix_litre_bons_carburant", -1}},
       {"reglage_invalide", "Le prix du litre des bons carburant s'écrit en francs, zéro ou plus.",
        "prix_litre_bons_carburant"}},
      {"paper alert of 366 days", {{"alerte_papier_jours", 366}},
       {"reglage_invalide", "Écrivez un nombre de jours, de 1 à 365.", "alerte_papier_jours"}},
      {"oil change at 50 000 km", {{"alerte_vidange_km", 50000}}, {}},
      {"oil change at 50 001 km", {{"alerte_vidange_km", 50001}}, {"reglage_invalide", KILOMETRES, "alerte_vidange_km"}},
      {"oil change at 0 km", {{"alerte_vidange_km", 0}}, {"reglage_invalide", KILOMETRES, "alerte_vidange_km"}},
      {"late return after 61 days", {{"retour_en_retard_jours", 61}},
       {"reglage_invalide", "Écrivez un nombre de jours, de 1 à 60.", "retour_en_retard_jours"}},
      {"a phone of nine digits in groups", {{"telephone", "655 10 20 30"}}, {}},
      {"a phone of eight digits", {{"telephone", "65510203"}},
       {"telephone_invalide", "Écrivez les neuf chiffres du numéro, comme 655\u00A010\u00A020\u00A030.", "telephone"}},
      {"a single allowance", {{"forfait_par", "unique"}}, {}},
      {"allowance by truck", {{"forfait_par", "camion"}},
       {"reglage_invalide", "Le forfait se règle par destination, ou un seul pour tous les voyages.", "forfait_par"}},
      {"road at the meter", {{"frais_au", "compteur"}},
       {"reglage_invalide", "Les frais de la route sont au forfait ou aux frais réels.", "frais_au"}},
      {"a new prefix before any invoice", {{"prefixe_factures", "VQN"}, {"cle_tva", 0}}, {}},
      {"a new prefix once a cancelled invoice exists", {{"prefixe_factures", "VQN"}, {"cle_tva", 0}},
       {"prefixe_fige", "Le préfixe des factures ne change plus : des factures portent déjà celui-ci.",
        "prefixe_factures"},
       true},
      {"the VAT key once an invoice exists", {{"cle_tva", 0}},
       {"cle_tva_figee", "La clé TVA ne change plus : vos factures sont déjà faites avec elle.", "cle_tva"}, true},
      {"the key and prefix written unchanged", {{"cle_tva", 1}, {"prefixe_factures", "VQM "}}, {}, true},
  };
  for (const Cas& c : cas) {
    // A new reader for each case, so an invoice stored for one does not freeze the settings of the
    // next.
    LecteurMemoire lecteur;
    lecteur.avec("reglages_transport", reglagesStockes());
    // The invoice is cancelled on purpose: its number already carries the prefix, so even a
    // cancelled invoice is enough to freeze the settings.
    if (c.avecFactureAnnulee) {
      lecteur.avec("factures_transport", donneesCompletes("factures_transport", {{"id", uuid(50)},
                                                                                 {"numero", "VQM-1"},
                                                                                 {"annule_le", "2026-11-02T08:00:00Z"}}));
    }
    verifierVerdict(rejouer({"reglages_transport", "PATCH", SOCIETE, c.donnees}, lecteur, contexte(), REGLES()),
                    c.attendu, c.nom);
  }
}

}  // namespace
}  // namespace ambrelune::transport
