/*
 * Checks the texts shown for a delivery note about to be printed: a summary, a panel naming the
 * station or else the client, and the sommier with what it will keep. Each case varies the station
 * and the sommier around the same note.
 */
#include "marketeur/bons/bon_a_imprimer.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

TEST(VueDuBonAImprimer, NamesTheStationElseTheClientAndWhatTheSommierKeeps) {
  struct Cas {
    const char* nom;
    Json station;
    Json sommier;
    const char* resume;
    const char* lieu;
    const char* nomLu;
    Json sommierLu;
    Json ilRestera;
  };
  // The balance of 3000 is shown unchanged as what will remain: the 12 000 litres of the note are
  // not subtracted from it again.
  const Json sommier = {{"code", "4101"}, {"solde", 3000}};
  // The summary keeps the full station name while the panel drops its leading words. A null
  // sommier leaves both of its texts null.
  const Cas cas[] = {
      {"a station, its leading words left out in the panel", "Station de Kaloum Nord", sommier,
       "Station de Kaloum Nord · Kindia · 12\u202F000\u00A0L de gasoil", "Station", "Kaloum Nord",
       "4101 · 12\u202F000\u00A0L", "il restera 3\u202F000\u00A0L"},
      {"no station name: the client", nullptr, nullptr, "Total Guinée · Kindia · 12\u202F000\u00A0L de gasoil", "Client",
       "Total Guinée", nullptr, nullptr},
      {"a blank station name counts as none", "  ", nullptr, "Total Guinée · Kindia · 12\u202F000\u00A0L de gasoil",
       "Client", "Total Guinée", nullptr, nullptr},
  };
  for (const Cas& c : cas) {
    const Json bon = {{"client_nom", "Total Guinée"},
                      {"station_nom", c.station},
                      {"destination_nom", "Kindia"},
                      {"quantite_litres", 12000}};
    const Json vue = vueDuBonAImprimer(bon, c.sommier, "de gasoil");
    EXPECT_EQ(vue["resume"], c.resume) << c.nom;
    EXPECT_EQ(vue["lieu"], c.lieu) << c.nom;
    EXPECT_EQ(vue["nom"], c.nomLu) << c.nom;
    EXPECT_EQ(vue["quantite"], "12\u202F000\u00A0L de gasoil") << c.nom;
    EXPECT_EQ(vue["sommier"], c.sommierLu) << c.nom;
    EXPECT_EQ(vue["ilRestera"], c.ilRestera) << c.nom;
  }
}

}  // namespace
}  // namespace ambrelune::marketeur
