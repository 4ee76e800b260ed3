/*
 * Writes the stages of a demonstration trip as batches of row changes, each batch sent through one
 * Saisies::ecrire call dated with the caller's instant. The state shared between the stages is the
 * truck's meter in Fiches::compteurs: loading records it as it stands, and the return slip first
 * advances it and then records it. Calls for one truck must therefore follow the order of its
 * trips, or a departure would show the kilometres of a later return.
 */
#include "administration/demonstration/voyages.h"

#include "socle/instants.h"

namespace ambrelune::serveur::demonstration {

namespace {

// Who receives the return slips at the office.
constexpr std::string_view RECU_PAR = "Mariama Diallo";

// A return trip's kilometres grow with the destination's tariff: some 95 km in Conakry, 1 350 to Kankan.
std::int64_t kilometresAllerRetour(std::int64_t tarif) { return tarif / 100; }

// Builds the truck card's change without writing it, so that the caller puts it in the same batch
// as the trip's. It reads the meter at the moment of the call: a caller that moves the meter must
// do so first.
socle::Ecriture releveDuCompteur(const Fiches& f, const Trajet& t, const std::string& jour, const std::string& circonstance) {
  return Saisies::changement("camions", f.camions[t.vehicule],
                             {{"kilometrage", f.compteurs[t.vehicule]},
                              {"kilometrage_releve_le", jour},
                              {"kilometrage_circonstance", circonstance}});
}

}  // namespace

// Leaves the meter where it is: km_depart and the truck card take the same reading, which the
// return later adds to.
void chargerLeVoyage(Saisies& s, Fiches& f, const Trajet& t, const std::string& instant, std::int64_t litres) {
  const std::string jour = socle::jourDeLInstant(instant);
  s.ecrire(instant, {Saisies::changement("voyages", t.voyage,
                                         {{"charge_litres", litres},
                                          {"charge_le", jour},
                                          {"km_depart", f.compteurs[t.vehicule]},
                                          {"bons_carburant_remis", 1},
                                          {"frais_route_remis_le", jour}}),
                     releveDuCompteur(f, t, jour, "au départ pour " + t.destination)});
}

// Needs no Fiches, since unloading takes no meter reading. `charges` is the litres loaded, from
// which `manquant` is taken: 40000 loaded with 150 short gives 39850 unloaded.
void depoterLeVoyage(Saisies& s, const Trajet& t, const std::string& instant, std::int64_t charges,
                     std::int64_t manquant, bool regleSurPlace, const std::optional<std::string>& bon) {
  std::vector<socle::Ecriture> lot = {Saisies::changement("voyages", t.voyage,
                                                          {{"depote_litres", charges - manquant},
                                                           {"depote_le", socle::jourDeLInstant(instant)},
                                                           {"contre_plein_litres", manquant},
                                                           {"contre_plein_regle_sur_place", regleSurPlace ? 1 : 0},
                                                           {"bon_signe", 1},
                                                           {"depote_saisi_le", instant},
                                                           {"depote_saisi_sur", "poste"}})};
  // The trip keeps the full shortage in contre_plein_litres either way, but the note keeps only
  // what is still owed: with 150 short, 0 if settled on the spot and 150 otherwise.
  if (bon) {
    lot.push_back(Saisies::changement("bons_livraison", *bon,
                                      {{"manquant_litres", manquant},
                                       {"contre_plein_litres", regleSurPlace ? 0 : manquant},
                                       {"contre_plein_regle_sur_place", regleSurPlace ? 1 : 0},
                                       {"arrivee_saisie_le", instant},
                                       {"livre_signe_le", instant}}));
  }
  // One write for both rows, so that the trip and its note carry the same instant.
  s.ecrire(instant, std::move(lot));
}

void remettreLeRetour(Saisies& s, Fiches& f, const Trajet& t, const std::string& instant) {
  const std::string jour = socle::jourDeLInstant(instant);
  // Comes before the write, because km_retour and the truck card both read the advanced meter. For
  // Kindia, at a tariff of 35000, a meter at 120000 goes to 120350.
  f.compteurs[t.vehicule] += kilometresAllerRetour(t.tarif);
  s.ecrire(instant, {Saisies::changement("voyages", t.voyage,
                                         {{"bon_signe", 1},
                                          {"retour_remis_le", jour},
                                          {"retour_recu_par", RECU_PAR},
                                          {"km_retour", f.compteurs[t.vehicule]}}),
                     releveDuCompteur(f, t, jour, "au retour de " + t.destination)});
}

}  // namespace ambrelune::serveur::demonstration
