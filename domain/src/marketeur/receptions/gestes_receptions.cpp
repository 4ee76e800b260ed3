/*
 * Builds the batches of writes for supply files, their papers and the arrival of a ship, without
 * applying them: each function returns its writes and the caller carries them out. A PUT holds a
 * whole new row with its subscriber and creation time, a PATCH only the columns to change. Ids and
 * the time come in as arguments, so the same input gives the same batch. The arrival is the only
 * entry checked for refusal here, and its batch puts the reception first, then each block's file
 * and sommiers.
 */
#include "marketeur/receptions/gestes_receptions.h"

#include <stdexcept>

#include "marketeur/lot.h"
#include "socle/lire_ligne.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::Ecriture;
using socle::operation::PATCH;
using socle::operation::PUT;

// A request-wide piece has no file; a file's own has no request.
void attacher(Json& donnees, const CibleDePiece& cible) {
  // Exactly one of the two columns is filled. A piece meant for the request but given no request
  // id is attached to the file, so it is never left without an owner.
  const bool aLaDemande = cible.pourLaDemande && cible.demandeId.has_value();
  donnees["dossier_id"] = aLaDemande ? Json() : Json(cible.dossierId);
  donnees["demande_id"] = aLaDemande ? Json(*cible.demandeId) : Json();
}

// A missing or null list throws just as a wrong type does; an empty list is accepted.
const Json& listeDans(const Json& objet, std::string_view nom) {
  const Json& valeur = socle::valeurDe(objet, nom);
  if (!valeur.is_array()) throw std::invalid_argument(std::string(nom) + " : une liste attendue");
  return valeur;
}

std::vector<std::string> codes(const Json& saisie) {
  std::vector<std::string> pris;
  for (const Json& code : listeDans(saisie, "codesDejaPris")) {
    if (!code.is_string()) throw std::invalid_argument("codesDejaPris : des textes attendus");
    pris.push_back(code.get<std::string>());
  }
  return pris;
}

// The reception's write: a new one for a ship that arrives, else what changed of the stored one.
std::optional<Ecriture> ecritureDeLaReception(const Json& saisie, const Json& bateau, const socle::ContexteEcriture& contexte,
                                              const std::string& receptionId, bool nouvelle) {
  // The name is trimmed before the comparison below, so spaces added around an unchanged name
  // cause no write.
  const Json donnees = {{"bateau", socle::unicode::rogner(texteDe(saisie, "bateau"))},
                        {"arrivee_le", socle::valeurDe(saisie, "arriveeLe")},
                        {"depot_id", socle::valeurDe(saisie, "depotId")}};
  if (nouvelle) {
    Json creation = donnees;
    creation["abonne_id"] = contexte.abonneId;
    creation["cree_le"] = contexte.maintenant;
    return ecriture("receptions", PUT, receptionId, std::move(creation));
  }
  // Without the stored row there is nothing to compare with, and the write is made. When one
  // column differs, all three are sent.
  const bool change = bateau.is_null() || donnees.at("bateau") != socle::valeurDe(bateau, "bateau") ||
                      donnees.at("arrivee_le") != socle::valeurDe(bateau, "arrivee_le") ||
                      donnees.at("depot_id") != socle::valeurDe(bateau, "depot_id");
  if (!change) return std::nullopt;
  return ecriture("receptions", PATCH, receptionId, donnees);
}

}  // namespace

std::vector<Ecriture> lotCreerDemande(const std::vector<ProduitDemande>& produits, const std::optional<std::string>& le,
                                      const socle::ContexteEcriture& contexte, const std::vector<std::string>& ids,
                                      std::string_view demandeId) {
  // `ids` and `produits` are matched by position, so a differing count is rejected before anything
  // is built.
  if (ids.size() != produits.size()) throw std::invalid_argument("un id par produit");
  std::vector<Ecriture> lot;
  for (std::size_t i = 0; i < produits.size(); ++i) {
    // One file per product, all carrying the same `demande_id`: a request for petrol and diesel
    // gives two rows that this id ties together.
    lot.push_back(ecriture("dossiers_reception", PUT, ids[i],
                           {{"abonne_id", contexte.abonneId},
                            {"produit_id", produits[i].produitId},
                            {"demande_id", demandeId},
                            {"pretention_tonnes", produits[i].tonnes},
                            {"pretention_le", ouNul(le)},
                            {"cree_le", contexte.maintenant}}));
  }
  return lot;
}

// The day is part of the PATCH even when none is given, so saving without a day also writes
// `pretention_le` instead of keeping the stored one. lotEnregistrerValidation does the same with
// `validee_le`.
std::vector<Ecriture> lotEnregistrerPretention(std::string_view dossierId, double tonnes, const std::optional<std::string>& le) {
  return {ecriture("dossiers_reception", PATCH, dossierId, {{"pretention_tonnes", tonnes}, {"pretention_le", ouNul(le)}})};
}

std::vector<Ecriture> lotEnregistrerValidation(std::string_view dossierId, double tonnes, const std::optional<std::string>& le) {
  return {ecriture("dossiers_reception", PATCH, dossierId, {{"validee_tonnes", tonnes}, {"validee_le", ouNul(le)}})};
}

std::vector<Ecriture> lotEnregistrerProforma(const CibleDePiece& cible, const SaisieProforma& saisie,
                                             const socle::ContexteEcriture& contexte, std::string_view id) {
  Json donnees = {{"numero", ouNul(saisie.numero)}, {"proforma_le", ouNul(saisie.le)}, {"montant", saisie.montant}};
  // An existing proforma is changed in its three entered columns only. Returning here, before the
  // owner and creation time are added, keeps both as stored, and `id` goes unused.
  if (cible.pieceId) return {ecriture("proformas", PATCH, *cible.pieceId, std::move(donnees))};
  donnees["abonne_id"] = contexte.abonneId;
  attacher(donnees, cible);
  donnees["cree_le"] = contexte.maintenant;
  return {ecriture("proformas", PUT, id, std::move(donnees))};
}

std::vector<Ecriture> lotObtenirGarantie(const CibleDePiece& cible, const SaisieGarantie& saisie,
                                         const socle::ContexteEcriture& contexte, std::string_view id) {
  Json donnees = {{"montant", saisie.montant}, {"banque", ouNul(saisie.banque)}, {"obtenue_le", saisie.le}};
  // The PATCH does not contain `remise_le`, so correcting a guarantee already handed over keeps
  // its handover day. Only a new guarantee sets it to null, until lotRemettreGarantie fills it.
  if (cible.pieceId) return {ecriture("garanties", PATCH, *cible.pieceId, std::move(donnees))};
  donnees["abonne_id"] = contexte.abonneId;
  attacher(donnees, cible);
  donnees["remise_le"] = nullptr;
  donnees["cree_le"] = contexte.maintenant;
  return {ecriture("garanties", PUT, id, std::move(donnees))};
}

std::vector<Ecriture> lotRemettreGarantie(std::string_view garantieId, std::string_view le) {
  return {ecriture("garanties", PATCH, garantieId, {{"remise_le", le}})};
}

// Serves both a new arrival and the correction of a stored one. `avant` maps sommier ids to their
// stored rows and `bateau` is the stored reception. Only the lines entered are looked at: a stored
// sommier absent from `blocs` gets no write.
ArriveeConstruite lotEnregistrerArrivee(const Json& saisie, const Json& avant, const Json& bateau,
                                        const socle::ContexteEcriture& contexte, const std::vector<std::string>& ids) {
  const std::string_view arriveeLe = texteDe(saisie, "arriveeLe");
  const Json& blocs = listeDans(saisie, "blocs");
  ArriveeConstruite arrivee;
  // On a refusal the result carries the reason and an empty batch, and no id has been consumed.
  if ((arrivee.refus = controlerArrivee(texteDe(saisie, "bateau"), arriveeLe, blocs, codes(saisie)))) return arrivee;

  IdsNouveaux nouveaux(ids, "lotEnregistrerArrivee");
  const bool nouvelle = !renseigne(saisie, "receptionId");
  // Ids are handed out in order: the reception takes the first when it is new, then each line
  // without id takes the next. A new ship with two such lines needs three; a known reception with
  // the same lines needs two.
  arrivee.receptionId = nouvelle ? nouveaux.suivant() : std::string(texteDe(saisie, "receptionId"));
  if (auto reception = ecritureDeLaReception(saisie, bateau, contexte, arrivee.receptionId, nouvelle)) {
    arrivee.lot.push_back(std::move(*reception));
  }
  for (const Json& bloc : blocs) {
    // The file's id comes from the block, not from `ids`. As the file starts with its ship, it has
    // no request and no claim, and its write precedes those of the block's sommiers.
    if (ouiDe(bloc, "creerDossier")) {
      arrivee.lot.push_back(ecriture("dossiers_reception", PUT, texteDe(bloc, "dossierId"),
                                     {{"abonne_id", contexte.abonneId},
                                      {"produit_id", socle::valeurDe(bloc, "produitId")},
                                      {"demande_id", nullptr},
                                      {"pretention_tonnes", nullptr},
                                      {"pretention_le", nullptr},
                                      {"cree_le", contexte.maintenant}}));
    }
    const Json lignes = listeDans(bloc, "lignes");
    // Calling this with one block at a time makes row `i` match line `i` of that block; with all
    // blocks together the index would run across them.
    const Json rangees = sommiersDeLArrivee(arriveeLe, Json::array({bloc}));
    for (std::size_t i = 0; i < lignes.size(); ++i) {
      const Json& rangee = rangees.at(i);
      const std::string_view id = texteDe(lignes[i], "id");
      // The conditional yields a temporary, whose life the reference extends to the end of the
      // iteration.
      const Json& stocke = id.empty() ? Json() : socle::valeurDe(avant, id);
      if (stocke.is_null()) {
        // A line may bring an id that has no stored row; it is then created under that id. Such a
        // line also counts in `crees`.
        const std::string nouveau = id.empty() ? nouveaux.suivant() : std::string(id);
        Json donnees = rangee;
        donnees["abonne_id"] = contexte.abonneId;
        donnees["reception_id"] = arrivee.receptionId;
        // The three closing columns are set to null explicitly, so the sommier starts open.
        donnees["ferme_le"] = nullptr;
        donnees["ferme_motif"] = nullptr;
        donnees["ferme_reste_litres"] = nullptr;
        donnees["cree_le"] = contexte.maintenant;
        arrivee.lot.push_back(ecriture("sommiers", PUT, nouveau, std::move(donnees)));
        arrivee.crees.push_back(nouveau);
        continue;
      }
      Json changes = Json::object();
      // Just these four columns can be corrected by an arrival. If the quantity goes from 344 400
      // to 344 000 and the rest is equal, the PATCH holds `quantite_litres` alone.
      for (const char* colonne : {"code", "reference_sgp", "quantite_litres", "ouvert_le"}) {
        if (rangee.at(colonne) != socle::valeurDe(stocke, colonne)) changes[colonne] = rangee.at(colonne);
      }
      // A line left as stored adds nothing, so saving an unchanged arrival can return an empty
      // batch with no refusal.
      if (!changes.empty()) arrivee.lot.push_back(ecriture("sommiers", PATCH, id, std::move(changes)));
    }
  }
  return arrivee;
}

}  // namespace ambrelune::marketeur
