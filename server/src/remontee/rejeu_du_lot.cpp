/*
 * Settles a lot in two stages: the memory of past decisions is asked first, then the writes are
 * replayed inside a savepoint on the caller's connection. Each write goes through verdict, storage
 * and gesture journal before the next is judged, so the shared reader meets the rows as they build
 * up. A refusal first undoes the savepoint, then writes its own row and decision, which the
 * caller's transaction keeps. The caller must therefore already hold a write transaction.
 */
#include "remontee/rejeu_du_lot.h"

#include <iostream>

#include "hasard.h"
#include "pont/appel.h"
#include "remontee/lots_decides.h"
#include "remontee/numeros_du_serveur.h"
#include "socle/catalogue.h"
#include "socle/formats.h"
#include "socle/journal_gestes.h"
#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/unicode.h"
#include "sqlite/lecteur_sqlite.h"
#include "stockage/journal_gestes.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {

namespace {

// A column's name: longer, it names none.
constexpr std::size_t CHAMP_MAX = 200;

Json ouNul(const std::optional<std::string>& texte) { return texte ? Json(*texte) : Json(); }

// Null `donnees` mean a deletion and are tested first, since null cannot be merged as columns. An
// empty object on an existing row writes nothing, so that row takes no new version.
void appliquer(Connexion& connexion, const socle::Ecriture& ecriture, const socle::Verdict& verdict,
               const socle::Lecteur& lecteur, const socle::ContexteEcriture& contexte) {
  const std::string& instant = contexte.maintenant;
  if (verdict.donnees.is_null()) {
    supprimerLigne(connexion, ecriture.table, ecriture.id);
  } else if (verdict.creation) {
    Json ligne = {{"id", ecriture.id}};
    ligne.update(verdict.donnees);
    // Called once the id and the verdict's columns are in place, because the numbers are worked
    // out from that row; merged last, they replace values of the same name.
    ligne.update(numerosDuServeur(ecriture.table, connexion, lecteur, ligne, contexte));
    creerLigne(connexion, ecriture.table, ligne, instant);
  } else if (!verdict.donnees.empty()) {
    modifierLigne(connexion, ecriture.table, ecriture.id, verdict.donnees, instant);
  }
}

// The gesture columns the accepted write changed, noted in the journal under the name of the session's
// person, in the lot's transaction: a refused lot notes none.
void noterSesGestes(Connexion& connexion, const socle::Ecriture& ecriture, const socle::Verdict& verdict,
                    const std::optional<Json>& avant, const socle::ContexteEcriture& contexte) {
  // Gestures are sought in the verdict's columns, the ones stored, rather than in what the device
  // sent.
  const socle::Ecriture ecrite{ecriture.table, ecriture.operation, ecriture.id, verdict.donnees};
  const std::vector<std::string> gestes = socle::gestesDeLEcriture(ecrite, avant);
  if (gestes.empty()) return;
  noterLesGestes(connexion, contexte.abonneId, contexte.utilisateurId, ecriture.table, ecriture.id, gestes,
                 contexte.maintenant);
}

// A text of the refusal's row within its column's bound.
std::string borne(std::string_view colonne, std::string_view texte) {
  // `colonne` must be one the catalogue lists for `envois_refuses`, as both lookups are
  // dereferenced directly. Cutting the text here keeps `creerLigne` from throwing on its length.
  const socle::Colonne& description = *socle::tableDuCatalogue("envois_refuses")->colonne(colonne);
  return std::string(socle::unicode::debut(texte, socle::longueurMax(description)));
}

// The whole lot with the column at fault, so that the correction reopens the form filled; past the
// column's bound, the refused write alone, or none.
std::string donneesDuRefus(const LotRecu& lot, const socle::Ecriture& refusee, const Json& champ) {
  const std::size_t max = socle::longueurMax(*socle::tableDuCatalogue("envois_refuses")->colonne("donnees"));
  Json ecritures = Json::array();
  for (const socle::Ecriture& ecriture : lot.ecritures) ecritures.push_back(socle::enJson(ecriture));
  // Goes from the fullest content to the poorest: with a bound of 1000, a lot of length 2500 fails
  // the first pass, and its refused write of length 400 is returned by the second. The length is
  // that of the serialised text, which is what `creerLigne` measures.
  for (Json possibles : {std::move(ecritures), Json::array({socle::enJson(refusee)})}) {
    std::string texte = pont::enTexte({{"ecritures", std::move(possibles)}, {"champ", champ}});
    if (socle::unicode::longueur(texte) <= max) return texte;
  }
  // Stays short, because the caller has already limited `champ` to CHAMP_MAX.
  return pont::enTexte({{"ecritures", Json::array()}, {"champ", champ}});
}

// The refusal as the device receives it: the refused write, the rule's words, and in `donnees` the lot
// with the column at fault.
void ecrireLeRefus(Connexion& connexion, const LotRecu& lot, const socle::Ecriture& refusee, const socle::Refus& refus,
                   const socle::ContexteEcriture& contexte) {
  const Json champ =
      refus.champ && socle::unicode::longueur(*refus.champ) <= CHAMP_MAX ? Json(*refus.champ) : Json();
  creerLigne(connexion, "envois_refuses",
             {{"id", nouvelUuid()},
              {"abonne_id", contexte.abonneId},
              {"appareil_id", ouNul(contexte.appareilId)},
              {"utilisateur_id", ouNul(contexte.utilisateurId)},
              {"table_cible", borne("table_cible", refusee.table)},
              {"ligne_id", borne("ligne_id", refusee.id)},
              {"operation", borne("operation", refusee.operation)},
              {"donnees", donneesDuRefus(lot, refusee, champ)},
              {"code", borne("code", refus.code)},
              {"message", borne("message", refus.message)},
              {"a_faire", refus.aFaire ? Json(borne("a_faire", *refus.aFaire)) : Json()},
              {"refuse_le", contexte.maintenant},
              {"corrige_le", nullptr}},
             contexte.maintenant);
}

socle::Refus lotTropGrand(const LotRecu& lot) {
  return {"lot_trop_grand",
          "Ce lot compte " + socle::formaterEntier(static_cast<std::int64_t>(lot.ecritures.size())) +
              " écritures : le serveur en reçoit " +
              socle::formaterEntier(static_cast<std::int64_t>(ECRITURES_PAR_LOT_MAX)) + " au plus.",
          std::nullopt, std::nullopt};
}

}  // namespace

std::optional<bool> deciderDuLot(Connexion& connexion, const LotRecu& lot, const socle::ContexteEcriture& contexte) {
  const std::string appareilId = contexte.appareilId.value_or("");
  const std::string empreinte = empreinteDesEcritures(lot.ecritures);
  // Asked before the number is checked: a lot sent again after its answer was lost carries a
  // number that is no longer the next one, and would otherwise go unheard.
  if (const auto connue = decisionConnue(connexion, appareilId, lot.numero, empreinte)) {
    if (!connue->memesEcritures) {
      std::cerr << "ambrelune-serveur : le lot " << lot.numero << " de l'appareil " << appareilId
                << " revient avec d'autres écritures : il reçoit la décision de son numéro, sans être rejoué\n";
    }
    return connue->accepte;
  }
  if (!numeroAttendu(connexion, appareilId, lot.numero)) return std::nullopt;
  // Must run outside the savepoint, or the refusal row and its decision would be undone with the
  // lot.
  const auto refuser = [&](const socle::Ecriture& ecriture, const socle::Refus& refus) {
    ecrireLeRefus(connexion, lot, ecriture, refus, contexte);
    noterLaDecision(connexion, appareilId, lot.numero, empreinte, false, contexte.maintenant);
    return false;
  };
  // `front()` exists here, since a lot above the maximum holds at least one write; that first
  // write stands for the whole lot in the refusal row.
  if (lot.ecritures.size() > ECRITURES_PAR_LOT_MAX) return refuser(lot.ecritures.front(), lotTropGrand(lot));

  const sqlite::LecteurSqlite lecteur(connexion);
  // Nested in the caller's transaction, so the lot can be undone alone. If the second of three
  // writes is refused, the first is undone and the third is never replayed.
  connexion.executer("SAVEPOINT lot");
  for (const socle::Ecriture& ecriture : lot.ecritures) {
    const socle::Verdict verdict = socle::rejouer(ecriture, lecteur, contexte, socle::REGLES());
    if (!verdict.accepte) {
      // ROLLBACK TO undoes the rows and the versions they took but leaves the savepoint open; the
      // RELEASE after it closes it.
      connexion.executer("ROLLBACK TO lot");
      connexion.executer("RELEASE lot");
      return refuser(ecriture, *verdict.refus);
    }
    const bool aDesGestes = socle::COLONNES_DES_GESTES.contains(ecriture.table);
    // Read before `appliquer`, which overwrites the earlier values that the gestures are compared
    // with.
    const std::optional<Json> avant = aDesGestes ? lecteur.ligne(ecriture.table, ecriture.id) : std::nullopt;
    appliquer(connexion, ecriture, verdict, lecteur, contexte);
    if (aDesGestes) noterSesGestes(connexion, ecriture, verdict, avant, contexte);
  }
  connexion.executer("RELEASE lot");
  // Noted in the same transaction as the rows, so that a lot is never stored without its decision.
  noterLaDecision(connexion, appareilId, lot.numero, empreinte, true, contexte.maintenant);
  return true;
}

}  // namespace ambrelune::serveur
