/*
 * Turns the ready lines of a check into row writes, each with its table, verb, id and columns. For
 * notes the calls have an order: fichesACreerDeLaReprise first, which creates the missing clients
 * and carriers and stores their ids in the context, then ecrituresDeLaReprise with that same
 * context, which reads the ids back under the same keys. The other kinds need no first pass, as
 * each line creates its own rows. Rows that others refer to come earlier in the list than the rows
 * citing them. Undoing an import is a plain list of note deletions.
 */
#include "marketeur/reprise/ecritures_de_la_reprise.h"

#include <stdexcept>

#include "socle/lire_ligne.h"
#include "marketeur/reprise/normaliser.h"
#include "marketeur/transporteurs/transporteurs.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::Ecriture;

// What a taken-over note leaves empty: no order, truck, sommier, bringer or step.
constexpr const char* COLONNES_NULLES_DU_BON[] = {
    "bon_commande_id",   "camion_id",         "immatriculation", "chauffeur_id",     "chauffeur_nom",
    "chauffeur_telephone", "sommier_id",      "apporteur_id",    "apporteur_par_litre", "imprime_le",
    "reimprime_le",      "reimprime_motif",   "edite_signe_le",  "douane_le",        "declaration_sgp_le",
    "liquidation_le",    "sortie_ecor_le",    "charge_le",       "livre_signe_le",   "retour_recu_le",
    "charge_litres",     "manquant_litres",   "contre_plein_litres", "arrivee_saisie_le", "annule_le",
    "cree_par",
};

const Json& valeur(const Json& donnees, const char* colonne) { return socle::valeurDe(donnees, colonne); }

// The one place where the key is formed, for storing and for finding. As the name is normalised,
// two spellings that normalise alike share one record.
std::string cleDeFiche(std::string_view sorte, std::string_view nom) { return std::string(sorte) + ":" + normaliser(nom); }

Json client(const ContexteDeLImport& c, const Json& nom, const Json& genre, const Json& telephone) {
  return {{"abonne_id", c.abonneId}, {"nom", nom}, {"genre", genre}, {"telephone", telephone},
          {"proprietaire", nullptr}, {"transporteur_id", nullptr}, {"actif", 1}, {"cree_le", c.maintenant}};
}

Json station(const ContexteDeLImport& c, const std::string& clientId, const Json& nom, const Json& destination,
             const Json& gerant, const Json& remiseEssence, const Json& remiseGasoil) {
  return {{"abonne_id", c.abonneId},   {"client_id", clientId},         {"nom", nom},
          {"destination_id", destination}, {"adresse", nullptr},       {"gerant", gerant},
          {"gerante", nullptr},        {"telephone_gerant", nullptr},   {"remise_essence", remiseEssence},
          {"remise_gasoil", remiseGasoil}, {"apporteur_id", nullptr},  {"apporteur_par_litre", nullptr},
          {"actif", 1},                {"cree_le", c.maintenant}};
}

Json transporteur(const ContexteDeLImport& c, const Json& nom, int cleTva, const Json& mode, const Json& telephone) {
  return {{"abonne_id", c.abonneId}, {"nom", nom}, {"cle_tva", cleTva}, {"mode_paiement", mode},
          {"telephone", telephone}, {"propre", 0}, {"actif", 1}, {"cree_le", c.maintenant}};
}

// Throws when the first pass was not run on this context, so that no note is written without its
// client or carrier. A name that is not a string is looked up as an empty one. The reference
// returned points into the context's map.
const std::string& ficheCreee(const ContexteDeLImport& c, std::string_view sorte, const Json& nom) {
  const auto trouvee = c.fichesCreees.find(cleDeFiche(sorte, nom.is_string() ? nom.get_ref<const std::string&>() : ""));
  if (trouvee == c.fichesCreees.end()) {
    throw std::invalid_argument("la fiche " + std::string(sorte) + " de ce bon de livraison n'est pas encore créée");
  }
  return trouvee->second;
}

Ecriture ecritureDuBon(const Json& pret, const ContexteDeLImport& c) {
  if (!c.repriseId) throw std::invalid_argument("un bon de livraison repris appartient à une reprise : repriseId manque");
  Json d = {{"abonne_id", c.abonneId}};
  // The two flags are messages from controlerUnBon to this step, not columns of the table, so they
  // are dropped; everything else is copied as it stands.
  for (const auto& [colonne, v] : pret.items()) {
    if (colonne != "client_a_creer" && colonne != "transporteur_a_creer") d[colonne] = v;
  }
  // A flagged line carries a name but no id; the id comes from the record created in the first
  // pass.
  if (ouiDe(pret, "client_a_creer")) d["client_id"] = ficheCreee(c, "client", valeur(pret, "client_nom"));
  if (ouiDe(pret, "transporteur_a_creer")) {
    d["transporteur_id"] = ficheCreee(c, "transporteur", valeur(pret, "transporteur_nom"));
  }
  // Runs after the copy, so these columns end up null even if the ready line carried a value for
  // one of them.
  for (const char* colonne : COLONNES_NULLES_DU_BON) d[colonne] = nullptr;
  d["reimpressions"] = 0;
  d["contre_plein_regle_sur_place"] = 0;
  d["repris_le"] = c.maintenant;
  d["reprise_id"] = *c.repriseId;
  d["cree_le"] = c.maintenant;
  return {"bons_livraison", "PUT", c.nouvelId(), std::move(d)};
}

void ecrireLaFacture(const Json& pret, const ContexteDeLImport& c, std::vector<Ecriture>& ecritures) {
  // Drawn before the write because the payment below must cite the same id.
  const std::string factureId = c.nouvelId();
  ecritures.push_back({"factures_recues", "PUT", factureId,
                       {{"abonne_id", c.abonneId}, {"emetteur", valeur(pret, "emetteur")},
                        {"numero", valeur(pret, "numero")}, {"objet", valeur(pret, "objet")},
                        {"datee_du", valeur(pret, "datee_du")}, {"montant", valeur(pret, "montant")},
                        {"delai_jours", valeur(pret, "delai_jours")}, {"dossier_id", nullptr},
                        {"cree_le", c.maintenant}}});
  // Without a payment date the invoice stands alone and no payment row is written.
  if (!renseigne(pret, "payee_le")) return;
  // The payment takes the whole invoice amount, so an invoice of 150000 with a payment date gets a
  // payment of 150000. The mode is always a transfer, since no mode is read from the line.
  Json paiement = {{"abonne_id", c.abonneId}, {"facture_recue_id", factureId}, {"facture_transporteur_id", nullptr},
                   {"date_paiement", valeur(pret, "payee_le")}, {"mode", "virement"}, {"montant", valeur(pret, "montant")}};
  for (const char* colonne : {"banque", "cheque_numero", "carburant_litres", "carburant_prix_litre", "carburant_bon_id",
                              "note", "annule_le", "annule_motif", "annule_par", "cree_par"}) {
    paiement[colonne] = nullptr;
  }
  paiement["cree_le"] = c.maintenant;
  ecritures.push_back({"paiements_factures", "PUT", c.nouvelId(), std::move(paiement)});
}

}  // namespace

// Changes the context: the ids it stores are what ecritureDuBon looks up later. Calling it again
// with the same context creates nothing twice, because known keys are passed over.
std::vector<Ecriture> fichesACreerDeLaReprise(const std::vector<LignePrete>& pretes, ContexteDeLImport& c) {
  std::vector<Ecriture> ecritures;
  for (const LignePrete& pret : pretes) {
    const Json& d = pret.donnees;
    if (ouiDe(d, "client_a_creer")) {
      const Json& nom = valeur(d, "client_nom");
      // try_emplace reserves the key with an empty id, filled in just below when the key is new.
      // Three notes for one new client thus give a single client and a single station, and the
      // destination is that of the first note, even if the others name another.
      if (const auto [fiche, nouvelle] = c.fichesCreees.try_emplace(cleDeFiche("client", texteDe(d, "client_nom"))); nouvelle) {
        fiche->second = c.nouvelId();
        ecritures.push_back({"clients", "PUT", fiche->second, client(c, nom, "station", nullptr)});
        // The station takes the client's own name and starts with no discount on either product.
        ecritures.push_back({"stations_client", "PUT", c.nouvelId(),
                             station(c, fiche->second, nom, valeur(d, "destination_id"), nullptr, 0, 0)});
      }
    }
    if (ouiDe(d, "transporteur_a_creer")) {
      if (const auto [fiche, nouvelle] =
              c.fichesCreees.try_emplace(cleDeFiche("transporteur", texteDe(d, "transporteur_nom")));
          nouvelle) {
        fiche->second = c.nouvelId();
        // A note gives only the carrier's name, so the rest is filled with defaults: no VAT key,
        // payment by cheque, no telephone.
        ecritures.push_back({"transporteurs", "PUT", fiche->second,
                             transporteur(c, valeur(d, "transporteur_nom"), 0,
                                          std::string(cleDe(ModeDePaiement::cheque)), nullptr)});
      }
    }
  }
  return ecritures;
}

std::vector<Ecriture> ecrituresDeLaReprise(SorteDeReprise sorte, const std::vector<LignePrete>& pretes,
                                           const ContexteDeLImport& c) {
  std::vector<Ecriture> ecritures;
  for (const LignePrete& pret : pretes) {
    const Json& d = pret.donnees;
    switch (sorte) {
      case SorteDeReprise::bons:
        ecritures.push_back(ecritureDuBon(d, c));
        break;
      case SorteDeReprise::factures:
        ecrireLaFacture(d, c, ecritures);
        break;
      case SorteDeReprise::clients: {
        // Kept in a variable because the station written next must point to this client. No
        // look-up of earlier names is made: controlerLaReprise has already refused the repeats
        // within a file.
        const std::string clientId = c.nouvelId();
        ecritures.push_back({"clients", "PUT", clientId,
                             client(c, valeur(d, "nom"), valeur(d, "genre"), valeur(d, "telephone"))});
        ecritures.push_back({"stations_client", "PUT", c.nouvelId(),
                             station(c, clientId, valeur(d, "nom"), valeur(d, "destination_id"), valeur(d, "gerant"),
                                     valeur(d, "remise_essence"), valeur(d, "remise_gasoil"))});
        break;
      }
      case SorteDeReprise::fournisseurs:
        ecritures.push_back({"transporteurs", "PUT", c.nouvelId(),
                             transporteur(c, valeur(d, "nom"), ouiDe(d, "cle_tva") ? 1 : 0, valeur(d, "mode_paiement"),
                                          valeur(d, "telephone"))});
        break;
    }
  }
  return ecritures;
}

std::vector<Ecriture> ecrituresDAnnulationDeLaReprise(const std::vector<std::string>& bonsIds) {
  std::vector<Ecriture> ecritures;
  // A deletion carries no columns, hence the null; an empty list of ids gives an empty list of
  // writes.
  for (const std::string& id : bonsIds) ecritures.push_back({"bons_livraison", "DELETE", id, nullptr});
  return ecritures;
}

}  // namespace ambrelune::marketeur
