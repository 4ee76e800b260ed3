/*
 * Turns a note carried by the company itself into the writes of its trip. A gate first returns an
 * empty lot when a needed record is missing, when truck or driver is outside the own fleet, or
 * when the note already has a trip. The delivered station is then found or created, the allowance
 * and settings fix fuel, stages and costs, and the trip is written after its station and before
 * its stages. Ids come from one sequence in that same order, so moving a draw changes which row
 * gets which id.
 */
#include "marketeur/bons/voyage_ne.h"

#include <stdexcept>

#include "socle/lire_ligne.h"
#include "marketeur/lot.h"
#include "socle/valeurs.h"
#include "transport/forfait_du_voyage.h"

namespace ambrelune::marketeur {

namespace {

const Json& de(const Json& ligne, std::string_view colonne) { return socle::valeurDe(ligne, colonne); }

constexpr std::string_view ETAPE_DU_DEPART = "Au départ";

// A note that already has a trip stops here, so a second run on up-to-date sources creates
// nothing. Truck and driver must carry no transporteur_id, which is how the own fleet's rows are
// told apart.
bool rienACreer(const Json& s) {
  const Json& bon = de(s, "bon");
  if (bon.is_null() || renseigne(bon, "annule_le") || !renseigne(bon, "transporteur_id") ||
      !renseigne(bon, "camion_id") || !renseigne(bon, "chauffeur_id")) {
    return true;
  }
  const Json& camion = de(s, "camion");
  const Json& chauffeur = de(s, "chauffeur");
  return de(s, "transporteur").is_null() || !ouiDe(de(s, "transporteur"), "propre") || !de(s, "voyagesDuBon").empty() ||
         de(s, "marketeurPropre").is_null() || camion.is_null() || renseigne(camion, "transporteur_id") ||
         chauffeur.is_null() || renseigne(chauffeur, "transporteur_id");
}

// The delivered station of the note's order station, else the one of that name for the own record.
const Json* stationLivree(const Json& stations, const Json& stationClient, std::string_view marketeurId,
                          std::string_view nom) {
  for (const Json& s : stations) {
    // With an order station, its id alone decides and a station of the same name is passed over.
    // Without one, the row must have no order station either, belong to the own record and bear
    // exactly the same name.
    const bool memeStation = stationClient.is_null()
                                 ? !renseigne(s, "station_client_id") && texteDe(s, "marketeur_client_id") == marketeurId &&
                                       texteDe(s, "nom") == nom
                                 : texteDe(s, "station_client_id") == stationClient.get<std::string>();
    if (memeStation) return &s;
  }
  return nullptr;
}

}  // namespace

std::vector<socle::Ecriture> ecrituresDuVoyageNe(const Json& sources, std::string_view numeroComplet,
                                                 const socle::ContexteEcriture& contexte,
                                                 const std::vector<std::string>& ids) {
  // Past this gate the note, the own marketer record, the truck and the driver are present, while
  // the settings and the allowance may still be null.
  if (rienACreer(sources)) return {};
  const Json& bon = de(sources, "bon");
  const Json& reglages = de(sources, "reglages");
  const std::string marketeurId(texteDe(de(sources, "marketeurPropre"), "id"));
  IdsNouveaux nouveaux(ids, "ecrituresDuVoyageNe");
  std::vector<socle::Ecriture> lot;

  const Json& stationClient = de(sources, "stationDeLaCommande");
  const std::string nom(renseigne(bon, "station_nom") ? texteDe(bon, "station_nom") : texteDe(bon, "client_nom"));
  std::string stationId;
  if (const Json* trouvee = stationLivree(de(sources, "stationsLivrees"), stationClient, marketeurId, nom)) {
    stationId = texteDe(*trouvee, "id");
  } else {
    // With ids a, b and c, a new station takes a, the trip b and the first stage c; a station
    // already known leaves a to the trip.
    stationId = nouveaux.suivant();
    // The row stores the very values stationLivree compares, so the next note for the same place
    // can find it.
    lot.push_back(ecriture("stations_livrees", socle::operation::PUT, stationId,
                           {{"abonne_id", contexte.abonneId},
                            {"marketeur_client_id", marketeurId},
                            {"nom", nom},
                            {"genre", "station"},
                            {"localite", nullptr},
                            {"destination_id", de(bon, "destination_id")},
                            {"proprietaire", nullptr},
                            {"gerant", nullptr},
                            {"gerante", nullptr},
                            {"telephone", nullptr},
                            {"a_nous", 0},
                            {"station_client_id", stationClient},
                            {"actif", 1},
                            {"cree_le", contexte.maintenant}}));
  }

  const Json forfait =
      transport::forfaitQuiSApplique(de(sources, "forfaits"), reglages, texteDe(bon, "destination_id"));
  const std::int64_t prixLitre = reglages.is_null() ? 0 : entierDe(reglages, "prix_litre_bons_carburant");
  const transport::ForfaitDeDestination duForfait =
      transport::forfaitDeDestination(forfait, transport::etapesDuForfait(de(sources, "etapesForfait"), forfait),
                                      prixLitre);
  // Only an explicit frais_reels sets the allowance aside; missing settings or another value keep
  // it.
  const bool auForfait = reglages.is_null() || texteDe(reglages, "frais_au") != "frais_reels";
  std::vector<transport::EtapeDeForfait> etapes;
  if (auForfait) {
    etapes = duForfait.etapes;
    // A trip on allowance gets at least one stage, here of 0 litres, whereas a trip at real costs
    // has none.
    if (etapes.empty()) etapes.push_back({1, std::string(ETAPE_DU_DEPART), std::nullopt, 0, std::nullopt});
  }
  const std::string_view modePaie = texteDe(de(sources, "chauffeur"), "mode_paie");
  const Json rien = Json::object();
  // An empty object replaces a missing allowance, so the reads below need no null test and the
  // fuel falls to bons.
  const Json& f = forfait.is_null() ? rien : forfait;

  const std::string voyageId = nouveaux.suivant();
  // The pay mode picks either prime or frais_mission, and any other mode leaves both at 0. They
  // are read from the allowance even at real costs, where its litres, road costs and stages are
  // dropped; the litre price is kept in both cases.
  lot.push_back(ecriture("voyages", socle::operation::PUT, voyageId,
                         {{"abonne_id", contexte.abonneId},
                          {"marketeur_client_id", marketeurId},
                          {"numero_bon", numeroComplet},
                          {"bon_livraison_id", de(bon, "id")},
                          {"date_bon", de(bon, "date_bon")},
                          {"station_id", stationId},
                          {"destination_id", de(bon, "destination_id")},
                          {"depot_id", de(bon, "depot_id")},
                          {"produit_id", de(bon, "produit_id")},
                          {"litres_bon", de(bon, "quantite_litres")},
                          {"camion_id", de(bon, "camion_id")},
                          {"chauffeur_id", de(bon, "chauffeur_id")},
                          {"depart_prevu_le", de(bon, "date_bon")},
                          {"trajet_id", nullptr},
                          {"tarif_destination", de(bon, "tarif_destination")},
                          {"forfait_litres", auForfait ? duForfait.litres : 0},
                          {"forfait_prix_litre", prixLitre},
                          {"forfait_frais_route", auForfait ? duForfait.fraisRoute : 0},
                          {"carburant_en", texteDe(f, "carburant_en") == "argent" ? "argent" : "bons"},
                          {"prime", modePaie == "prime" ? entierDe(f, "prime") : 0},
                          {"frais_mission", modePaie == "salaire" ? entierDe(f, "frais_mission") : 0},
                          {"frais_au", auForfait ? "forfait" : "frais_reels"},
                          {"avance", 0},
                          {"frais_reels", nullptr},
                          {"bons_carburant_remis", 0},
                          {"bon_signe", 0},
                          {"contre_plein_regle_sur_place", 0},
                          {"annule_le", nullptr},
                          {"cree_le", contexte.maintenant}}));
  // Each stage draws its own id: a new station and three stages need five ids in all, counting the
  // trip's.
  for (const transport::EtapeDeForfait& e : etapes) {
    lot.push_back(ecriture("etapes_voyage", socle::operation::PUT, nouveaux.suivant(),
                           {{"abonne_id", contexte.abonneId},
                            {"voyage_id", voyageId},
                            {"rang", e.rang},
                            {"libelle", e.libelle},
                            {"lieu", ouNul(e.lieu)},
                            {"station_carburant_id", ouNul(e.station_carburant_id)},
                            {"litres", e.litres},
                            {"cree_le", contexte.maintenant}}));
  }
  return lot;
}

}  // namespace ambrelune::marketeur
