/*
 * Turns C calls into calls on Base and their results into JSON text. The exported functions that
 * take an open base, closing aside, go through repondre, which runs a lambda, wraps its value or
 * its exception, and stores the text in the handle so that the returned pointer outlives the call.
 * Arguments are parsed inside those lambdas, so an unreadable one becomes an error answer too.
 * Opening has no handle to store an error in and keeps it in a global string.
 */
#include "localdb/api.h"

#include <exception>
#include <memory>
#include <utility>

#include "localdb/base.h"
#include "localdb/protocole.h"
#include "pont/appel.h"
#include "socle/resultat.h"
#include "socle/suppression.h"

// What the C caller holds as an opaque pointer. `reponse` owns the text last returned for this
// base, so the next call on it invalidates the earlier pointer.
struct localdb_base {
  ambrelune::localdb::Base base;
  std::string reponse;
};

namespace ambrelune::localdb {

namespace {

// One string for the whole process, overwritten by the next failed open. A successful open leaves
// it as it was, so it means something only after a null handle.
std::string erreurDOuverture;

Json lireJson(const char* texte, const char* quoi) {
  // With exceptions turned off, the parser returns a discarded value on bad text, and the throw
  // below can then name the argument at fault. A null pointer is read as empty text, which is not
  // JSON and ends there too.
  Json json = Json::parse(texte ? texte : "", nullptr, false);
  if (json.is_discarded()) throw std::invalid_argument(std::string(quoi) + " illisible : JSON attendu");
  return json;
}

socle::ContexteEcriture lireContexte(const char* texte) {
  auto contexte = socle::lireContexte(lireJson(texte, "contexte"));
  if (!contexte)
    throw std::invalid_argument("contexte illisible : {abonneId, utilisateurId, appareilId, emetteur, maintenant}");
  return std::move(*contexte);
}

// One unreadable element refuses the whole list, so a lot is never passed on with some of its
// writes missing. An empty list passes through as it is.
std::vector<socle::Ecriture> lireEcritures(const char* texte) {
  const Json json = lireJson(texte, "écritures");
  if (!json.is_array()) throw std::invalid_argument("les écritures forment une liste");
  std::vector<socle::Ecriture> ecritures;
  for (const Json& element : json) {
    auto ecriture = socle::lireEcriture(element);
    if (!ecriture) throw std::invalid_argument("écriture illisible : " + element.dump());
    ecritures.push_back(std::move(*ecriture));
  }
  return ecritures;
}

// A name the caller must give.
std::string_view nom(const char* texte, const char* quoi) {
  if (texte == nullptr || *texte == '\0') throw std::invalid_argument(std::string(quoi) + " : texte non vide attendu");
  return texte;
}

// A lot's number as its text gives it.
std::int64_t lireLot(const char* texte) {
  const auto lot = protocole::entierDecimal(texte ? texte : "");
  if (!lot) throw std::invalid_argument("numéro de lot illisible");
  return *lot;
}

Json enJson(const ResultatEcriture& resultat) {
  // A refusal is answered alone, without alerts or lot number; callers must look for "refus"
  // before reading the other keys.
  if (resultat.refus) return {{"refus", socle::enJson(*resultat.refus)}};
  Json alertes = Json::array();
  for (const socle::Alerte& alerte : resultat.alertes)
    alertes.push_back({{"code", alerte.code}, {"message", alerte.message}});
  // The lot goes out as text because a JavaScript number is exact only up to 2^53, less than a
  // 64-bit integer can hold.
  return {{"alertes", std::move(alertes)}, {"lot", resultat.lot ? Json(std::to_string(*resultat.lot)) : Json()}};
}

Json enJson(const LotEnAttente& lot) {
  Json ecritures = Json::array();
  for (const socle::Ecriture& ecriture : lot.ecritures) ecritures.push_back(socle::enJson(ecriture));
  return {{"lot", std::to_string(lot.lot)},
          {"ecritures", std::move(ecritures)},
          {"saisiLe", lot.saisiLe ? Json(*lot.saisiLe) : Json()}};
}

Json enJson(const std::set<std::string>& tables) { return Json(tables); }

Json enJson(const EtatBase& etat) {
  return {{"premiereDescenteFaite", etat.premiereDescenteFaite},
          {"aJourLe", etat.aJourLe ? Json(*etat.aJourLe) : Json()},
          {"position", etat.position ? Json(*etat.position) : Json()},
          {"dernierLotDecide", etat.dernierLotDecide},
          {"lotsEnAttente", etat.lotsEnAttente}};
}

// Runs `faire` on the base and keeps its answer, an exception becoming an error answer.
template <class Faire>
const char* repondre(localdb_base* base, Faire&& faire) {
  // With no base there is no handle to own the text, so this answer is static and its pointer
  // stays valid.
  static const std::string sansBase = pont::enTexte(Json{{"ok", false}, {"erreur", "base locale fermée"}});
  if (base == nullptr) return sansBase.c_str();
  Json reponse = Json::object();
  try {
    reponse["ok"] = true;
    reponse["valeur"] = faire(base->base);  // moved in: a braced list would copy every row
  } catch (const std::exception& e) {
    // Replaces the whole object: the "ok": true set before the call does not survive a failure.
    reponse = Json{{"ok", false}, {"erreur", e.what()}};
  }
  // Stored in the handle before its pointer is taken; the local `reponse` is gone once this
  // returns.
  base->reponse = pont::enTexte(reponse);
  return base->reponse.c_str();
}

}  // namespace

namespace {

template <class... Arguments>
localdb_base* ouvrirBase(const Arguments&... arguments) {
  try {
    // Base cannot be copied or moved, since its computed reads capture its address. Given as a
    // temporary here, it is built directly in its final place.
    return new localdb_base{Base(arguments...), {}};
  } catch (const std::exception& e) {
    erreurDOuverture = e.what();
    return nullptr;
  }
}

}  // namespace

localdb_base* ouvrirAvec(const std::string& chemin, Rejoueur rejouer) { return ouvrirBase(chemin, rejouer); }

}  // namespace ambrelune::localdb

using namespace ambrelune;
using namespace ambrelune::localdb;

extern "C" {

localdb_base* localdb_ouvrir(const char* chemin) { return ouvrirBase(std::string(chemin ? chemin : "")); }

const char* localdb_erreur_d_ouverture(void) { return erreurDOuverture.c_str(); }

// Also frees the last answer, so a text still needed must be copied first. A null base is
// accepted, as delete ignores it.
void localdb_fermer(localdb_base* base) { delete base; }

const char* localdb_ecrire(localdb_base* base, const char* ecritures, const char* contexte) {
  // C++ does not fix which argument is evaluated first, so when both texts are unreadable either
  // error may be the one reported.
  return repondre(base, [&](Base& b) { return enJson(b.ecrire(lireEcritures(ecritures), lireContexte(contexte))); });
}

const char* localdb_verifier(localdb_base* base, const char* ecritures, const char* contexte) {
  return repondre(base, [&](Base& b) { return enJson(b.verifier(lireEcritures(ecritures), lireContexte(contexte))); });
}

const char* localdb_lire(localdb_base* base, const char* sql, const char* parametres) {
  // Null parameters stand for an empty list, so a statement without placeholders can omit them.
  return repondre(
      base, [&](Base& b) { return b.lire(sql ? sql : "", lireJson(parametres ? parametres : "[]", "paramètres")); });
}

const char* localdb_tables_lues(localdb_base* base, const char* sql) {
  return repondre(base, [&](Base& b) { return enJson(b.tablesLues(sql ? sql : "")); });
}

const char* localdb_calculer(localdb_base* base, const char* description) {
  return repondre(base, [&](Base& b) { return b.calculer(lireJson(description, "lecture calculée")); });
}

const char* localdb_tables_du_calcul(localdb_base* base, const char* description) {
  return repondre(base, [&](Base& b) { return enJson(b.tablesDuCalcul(lireJson(description, "lecture calculée"))); });
}

const char* localdb_lacher_les_lignes(localdb_base* base) {
  return repondre(base, [](Base& b) {
    b.lacherLesLignes();
    return Json();
  });
}

const char* localdb_liberer_un_peu(localdb_base* base) {
  return repondre(base, [](Base& b) { return Json(b.libererUnPeu()); });
}

const char* localdb_garder_les_calculs(localdb_base* base, const char* descriptions) {
  return repondre(base, [&](Base& b) {
    const Json liste = lireJson(descriptions, "lectures calculées");
    if (!liste.is_array()) throw std::invalid_argument("les lectures calculées gardées forment une liste");
    // An empty list is valid and names nothing to keep, so every computed read is let go.
    b.garderLesCalculs(liste.get<std::vector<Json>>());
    return Json();
  });
}

const char* localdb_tables_changees(localdb_base* base) {
  // Reading the list also empties it: a caller that drops this answer will not be told of those
  // tables again.
  return repondre(base, [](Base& b) { return enJson(b.tablesChangees()); });
}

const char* localdb_prochain_lot(localdb_base* base) {
  return repondre(base, [](Base& b) {
    const auto lot = b.prochainLot();
    return lot ? enJson(*lot) : Json();
  });
}

const char* localdb_lots_en_attente(localdb_base* base) {
  return repondre(base, [](Base& b) {
    Json lots = Json::array();
    for (const LotEnAttente& lot : b.lotsEnAttente()) lots.push_back(enJson(lot));
    return lots;
  });
}

const char* localdb_tables_des_envois(localdb_base* base) {
  // Needs nothing from the base, but a null one still gets the closed-base error like the other
  // calls.
  return repondre(base, [](Base&) { return Json(tablesDesEnvois()); });
}

const char* localdb_terminer_lot(localdb_base* base, const char* lot) {
  // The number is parsed first, so an unreadable one gives an error and leaves the queue alone,
  // while a lot the queue does not hold gives false.
  return repondre(base, [&](Base& b) { return Json(b.terminerLot(lireLot(lot))); });
}

const char* localdb_dernier_bon(localdb_base* base, int emetteur) {
  return repondre(base, [&](Base& b) { return b.dernierBon(emetteur != 0); });
}

const char* localdb_etat(localdb_base* base) {
  return repondre(base, [](Base& b) { return enJson(b.etat()); });
}

const char* localdb_recuperer_des_pages_libres(localdb_base* base) {
  return repondre(base, [](Base& b) { return Json(b.recupererDesPagesLibres()); });
}

const char* localdb_pourquoi_ne_pas_supprimer(localdb_base* base, const char* table, const char* id) {
  return repondre(base, [&](Base& b) {
    // A null or empty table or id is an error answer, kept distinct from a null value, which means
    // there is no objection to the deletion.
    const auto phrase = socle::pourquoiNePasSupprimer(b.lecteur(), nom(table, "table"), nom(id, "id"));
    return phrase ? Json(*phrase) : Json();
  });
}

const char* localdb_plan_de_suppression(localdb_base* base, const char* table, const char* id) {
  return repondre(base, [&](Base& b) {
    return socle::enJson(socle::planDeSuppression(b.lecteur(), nom(table, "table"), nom(id, "id")));
  });
}

const char* localdb_commencer_descente(localdb_base* base) {
  return repondre(base, [](Base& b) {
    // The stream is reset before the position is read, so the new connection starts without
    // leftovers of the previous one and asks from the last checkpoint applied.
    b.commencerDescente();
    const auto position = b.etat().position;
    return Json{{"depuis", position ? Json(*position) : Json()}};
  });
}

const char* localdb_recevoir(localdb_base* base, const char* octets, size_t taille, const char* maintenant) {
  return repondre(base, [&](Base& b) {
    // Checked here because building the std::string that recevoir takes from a null pointer is
    // undefined behaviour.
    if (maintenant == nullptr) throw std::invalid_argument("recevoir : « maintenant » manque");
    // The bytes are taken with their length and need no ending zero; a null pointer counts as zero
    // bytes whatever `taille` says.
    const Reception reception = b.recevoir(std::string_view(octets ? octets : "", octets ? taille : 0), maintenant);
    return Json{{"changements", reception.changements},
                {"points", reception.points},
                {"erreur", reception.erreur ? Json(*reception.erreur) : Json()}};
  });
}

const char* localdb_prochaine_remontee(localdb_base* base, int emetteur) {
  return repondre(base, [&](Base& b) {
    // The lot stays queued while its upload is under way. It leaves through
    // localdb_remontee_repondue or localdb_terminer_lot, so an upload cut short can be asked for
    // again.
    const auto remontee = b.prochaineRemontee(emetteur != 0);
    return remontee ? Json{{"lot", enJson(remontee->lot)}, {"corps", remontee->corps}} : Json();
  });
}

const char* localdb_remontee_repondue(localdb_base* base, const char* lot, const char* reponse) {
  return repondre(base, [&](Base& b) {
    const auto accepte = b.remonteeRepondue(lireLot(lot), reponse ? reponse : "");
    // A refusal by the server gives {"accepte": false}, not null: it is a decision, and the lot
    // has left the queue.
    return accepte ? Json{{"accepte", *accepte}} : Json();
  });
}
}
