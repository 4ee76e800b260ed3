/*
 * Builds the single write that puts a new row in factures_recues, cleaning the three texts and
 * passing the other values through.
 */
#include "marketeur/argent/gestes_factures_recues.h"

#include "marketeur/argent/regle_facture_recue.h"
#include "marketeur/lot.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

std::vector<socle::Ecriture> lotEnregistrerFactureRecue(const Json& saisie, const socle::ContexteEcriture& contexte,
                                                        std::string_view id) {
  using socle::valeurDe;
  // The day, amount, delay and file are copied as the JSON the form gave, a null file staying
  // null. Nothing is refused here, so a wrong value reaches the register's rule unchanged.
  return {ecriture("factures_recues", socle::operation::PUT, id,
                   {{"abonne_id", contexte.abonneId},
                    {"emetteur", emetteurNormal(texteDe(saisie, "emetteur"))},
                    {"numero", texteRogne(texteDe(saisie, "numero"))},
                    {"objet", texteRogne(texteDe(saisie, "objet"))},
                    {"datee_du", valeurDe(saisie, "datee_du")},
                    {"montant", valeurDe(saisie, "montant")},
                    {"delai_jours", valeurDe(saisie, "delai_jours")},
                    {"dossier_id", valeurDe(saisie, "dossier_id")},
                    {"cree_le", contexte.maintenant}})};
}

}  // namespace ambrelune::marketeur
