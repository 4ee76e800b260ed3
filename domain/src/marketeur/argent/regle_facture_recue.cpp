/*
 * Checks a received invoice before it is written and settles how issuer names are compared.
 * regleFactureRecue runs the field checks first, then looks for a duplicate, then for the
 * referenced file, and lastly whether a payment already locks the row; the first failure is the
 * answer. emetteurNormal gives the one form of a name used by the duplicate search, by
 * estUneCharge and by the register's lists, so changing it changes all of them.
 */
#include "marketeur/argent/regle_facture_recue.h"

#include "socle/lire_ligne.h"
#include "marketeur/verifications.h"
#include "socle/argent.h"
#include "socle/changements.h"
#include "socle/dates.h"
#include "socle/recherche.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;
using socle::valeurDe;

constexpr std::string_view EMETTEUR_MANQUANT = "Écrivez l'émetteur : la SONAP, la SGP ou un autre nom.";
constexpr std::string_view NUMERO_MANQUANT = "Écrivez le numéro de la facture.";
constexpr std::string_view MONTANT_INVALIDE = "Le montant s'écrit en francs, plus grand que zéro.";
constexpr std::string_view DELAI_INVALIDE = "Le délai s'écrit en jours, zéro ou plus.";
// The placeholders carry accents and are replaced by exact text, so the call in regleFactureRecue
// must spell them the same way.
constexpr std::string_view DEJA_ENREGISTREE = "La facture {numéro} de {émetteur} est déjà enregistrée.";
constexpr std::string_view CHERCHEZ_LA = "Cherchez-la dans la liste.";
constexpr std::string_view DOSSIER_ABSENT = "Le dossier de cette facture n'est pas arrivé au serveur.";
constexpr std::string_view DOSSIER_REFUSE = "Il a été refusé lui aussi : corrigez-le d'abord, puis cette facture.";
constexpr std::string_view FACTURE_PAYEE = "Cette facture a reçu un paiement : elle ne se modifie plus.";

// Zero is accepted and -1 refused; a value that entierSur cannot read as an integer is refused as
// well.
bool estUnDelai(const Json& valeur) {
  const auto jours = socle::entierSur(valeur);
  return jours && *jours >= 0;
}

// Another invoice (other id) of the company with the same trimmed number from the same issuer.
bool dejaEnregistree(const ArgumentsRegle& a) {
  const std::string numero = rogne(valeurDe(a.apres, "numero"));
  const std::string emetteur = emetteurNormal(texteDe(a.apres, "emetteur"));
  for (const socle::Ligne& autre : a.lecteur.lignes("factures_recues", "abonne_id", Json(a.contexte.abonneId))) {
    // The id test keeps an invoice being changed from counting as its own duplicate. The number is
    // compared exactly once trimmed, the issuer in its normal form: " F-12 " from sonap repeats
    // "F-12" from SONAP, whereas "f-12" is another number.
    if (valeurDe(autre, "id") != valeurDe(a.apres, "id") && rogne(valeurDe(autre, "numero")) == numero &&
        emetteurNormal(texteDe(autre, "emetteur")) == emetteur) {
      return true;
    }
  }
  return false;
}

// One payment still in force is enough to lock the invoice; once they are all cancelled it can be
// changed again.
bool aUnPaiement(const ArgumentsRegle& a) {
  for (const socle::Ligne& p : a.lecteur.lignes("paiements_factures", "facture_recue_id", valeurDe(a.apres, "id"))) {
    if (socle::estEnCours(p)) return true;
  }
  return false;
}

}  // namespace

// Only the proposed names are unified. Another name is merely trimmed and keeps its case, so
// Transit and transit remain two issuers.
std::string emetteurNormal(std::string_view emetteur) {
  const std::string_view rogne = socle::unicode::rogner(emetteur);
  const std::string cle = socle::normaliserPourRecherche(rogne);
  for (const std::string_view propose : EMETTEURS_PROPOSES) {
    if (cle == socle::normaliserPourRecherche(propose)) return std::string(propose);
  }
  return std::string(rogne);
}

// Relies on SONAP being the first entry of EMETTEURS_PROPOSES: reordering that array would change
// which issuer's invoices are left out of the charges.
bool estUneCharge(const Json& facture) { return emetteurNormal(texteDe(facture, "emetteur")) != EMETTEURS_PROPOSES[0]; }

std::vector<socle::Refus> problemesDeLaFacture(const Json& s) {
  std::vector<socle::Refus> problemes;
  if (estVide(valeurDe(s, "emetteur"))) problemes.push_back(probleme("emetteur_manquant", EMETTEUR_MANQUANT, "emetteur"));
  if (estVide(valeurDe(s, "numero"))) problemes.push_back(probleme("numero_manquant", NUMERO_MANQUANT, "numero"));
  if (!estUnJourReel(valeurDe(s, "datee_du"))) problemes.push_back(probleme("date_invalide", socle::DATE_ILLISIBLE, "datee_du"));
  if (!estEntierPositif(valeurDe(s, "montant"))) problemes.push_back(probleme("montant_invalide", MONTANT_INVALIDE, "montant"));
  if (!estUnDelai(valeurDe(s, "delai_jours"))) problemes.push_back(probleme("delai_invalide", DELAI_INVALIDE, "delai_jours"));
  return problemes;
}

ReponseRegle regleFactureRecue(const ArgumentsRegle& a) {
  // Must run before the duplicate search, which needs a number and an issuer that are filled in.
  if (auto problemes = problemesDeLaFacture(a.apres); !problemes.empty()) {
    return socle::refusDeLaRegle(std::move(problemes.front()));
  }
  if (dejaEnregistree(a)) {
    const std::string message = remplacer(remplacer(DEJA_ENREGISTREE, "{numéro}", rogne(valeurDe(a.apres, "numero"))),
                                          "{émetteur}", emetteurNormal(texteDe(a.apres, "emetteur")));
    return refus("facture_deja_enregistree", message, "numero", CHERCHEZ_LA);
  }
  // The file is optional: its existence is checked only when the invoice names one.
  if (renseigne(a.apres, "dossier_id") && !a.lecteur.ligne("dossiers_reception", texteDe(a.apres, "dossier_id"))) {
    return refus("reference_absente", DOSSIER_ABSENT, "dossier_id", DOSSIER_REFUSE);
  }
  // The cheap conditions come first, so payments are read only for a real change. Writing the same
  // values again to a paid invoice is accepted.
  if (a.avant && !socle::colonnesChangees(*a.avant, a.ecriture.donnees).empty() && aUnPaiement(a)) {
    return refus("facture_payee", FACTURE_PAYEE);
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::marketeur
