#include "remontee/rejeu_du_lot.h"

#include "hasard.h"
#include "pont/appel.h"
#include "remontee/lots_decides.h"
#include "remontee/numeros_du_serveur.h"
#include "socle/journal_gestes.h"
#include "socle/regles.h"
#include "socle/rejouer.h"
#include "sqlite/lecteur_sqlite.h"
#include "stockage/journal_gestes.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {

namespace {

Json ouNul(const std::optional<std::string>& texte) { return texte ? Json(*texte) : Json(); }

void appliquer(Connexion& connexion, const socle::Ecriture& ecriture, const socle::Verdict& verdict,
               const socle::Lecteur& lecteur, const socle::ContexteEcriture& contexte) {
  const std::string& instant = contexte.maintenant;
  if (verdict.donnees.is_null()) {
    supprimerLigne(connexion, ecriture.table, ecriture.id);
  } else if (verdict.creation) {
    Json ligne = {{"id", ecriture.id}};
    ligne.update(verdict.donnees);
    ligne.update(numerosDuServeur(ecriture.table, lecteur, ligne, contexte));
    creerLigne(connexion, ecriture.table, ligne, instant);
  } else if (!verdict.donnees.empty()) {
    modifierLigne(connexion, ecriture.table, ecriture.id, verdict.donnees, instant);
  }
}

// The gesture columns the accepted write changed, noted in the journal under the name of the session's
// person, in the lot's transaction: a refused lot notes none.
void noterSesGestes(Connexion& connexion, const socle::Ecriture& ecriture, const socle::Verdict& verdict,
                    const std::optional<Json>& avant, const socle::ContexteEcriture& contexte) {
  const socle::Ecriture ecrite{ecriture.table, ecriture.operation, ecriture.id, verdict.donnees};
  const std::vector<std::string> gestes = socle::gestesDeLEcriture(ecrite, avant);
  if (gestes.empty()) return;
  noterLesGestes(connexion, contexte.abonneId, contexte.utilisateurId, ecriture.table, ecriture.id, gestes,
                 contexte.maintenant);
}

// The refusal as the device receives it: the refused write, the rule's words, and in `donnees` the
// whole lot (so that the correction reopens the form filled) with the column at fault.
void ecrireLeRefus(Connexion& connexion, const LotRecu& lot, const socle::Ecriture& refusee, const socle::Refus& refus,
                   const socle::ContexteEcriture& contexte) {
  Json ecritures = Json::array();
  for (const socle::Ecriture& ecriture : lot.ecritures) ecritures.push_back(socle::enJson(ecriture));
  creerLigne(connexion, "envois_refuses",
             {{"id", nouvelUuid()},
              {"abonne_id", contexte.abonneId},
              {"appareil_id", ouNul(contexte.appareilId)},
              {"utilisateur_id", ouNul(contexte.utilisateurId)},
              {"table_cible", refusee.table},
              {"ligne_id", refusee.id},
              {"operation", refusee.operation},
              {"donnees", pont::enTexte({{"ecritures", ecritures}, {"champ", ouNul(refus.champ)}})},
              {"code", refus.code},
              {"message", refus.message},
              {"a_faire", ouNul(refus.aFaire)},
              {"refuse_le", contexte.maintenant},
              {"corrige_le", nullptr}},
             contexte.maintenant);
}

}  // namespace

std::optional<bool> deciderDuLot(Connexion& connexion, const LotRecu& lot, const socle::ContexteEcriture& contexte) {
  const std::string appareilId = contexte.appareilId.value_or("");
  const std::string empreinte = empreinteDesEcritures(lot.ecritures);
  if (const auto connue = decisionConnue(connexion, appareilId, lot.numero, empreinte)) return *connue;
  if (!numeroAttendu(connexion, appareilId, lot.numero)) return std::nullopt;

  const sqlite::LecteurSqlite lecteur(connexion);
  connexion.executer("SAVEPOINT lot");
  for (const socle::Ecriture& ecriture : lot.ecritures) {
    const socle::Verdict verdict = socle::rejouer(ecriture, lecteur, contexte, socle::REGLES());
    if (!verdict.accepte) {
      connexion.executer("ROLLBACK TO lot");
      connexion.executer("RELEASE lot");
      ecrireLeRefus(connexion, lot, ecriture, *verdict.refus, contexte);
      noterLaDecision(connexion, appareilId, lot.numero, empreinte, false, contexte.maintenant);
      return false;
    }
    const bool aDesGestes = socle::COLONNES_DES_GESTES.contains(ecriture.table);
    const std::optional<Json> avant = aDesGestes ? lecteur.ligne(ecriture.table, ecriture.id) : std::nullopt;
    appliquer(connexion, ecriture, verdict, lecteur, contexte);
    if (aDesGestes) noterSesGestes(connexion, ecriture, verdict, avant, contexte);
  }
  connexion.executer("RELEASE lot");
  noterLaDecision(connexion, appareilId, lot.numero, empreinte, true, contexte.maintenant);
  return true;
}

}  // namespace ambrelune::serveur
