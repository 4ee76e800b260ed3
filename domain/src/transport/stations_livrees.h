// The stations the haulier delivers (`stations_livrees`): a marketer's client station or industrial
// site, or one of the haulier's own (`a_nous`), with its owner, its manager and its phone. Names are
// unique among one marketer's stations, compared in French blind to case and accents.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "socle/json.h"
#include "socle/phrases.h"
#include "socle/regle_table.h"

namespace ambrelune::transport {

inline constexpr std::array<std::string_view, 2> GENRES_STATION = {"station", "industriel"};

struct ProprietaireDeStation {
  std::string titre;
  socle::Phrase detail;
};
// The owner or manager line of a station (`proprietaire`, `gerant`, `gerante`, `telephone`, `genre`):
// with an owner, its text before the first ";" as the title and the rest as the detail, each phone
// number "ddd dd dd dd" in it a figure, then the manager and the station's phone; without one, the
// manager as the title and the kind (an industrial site) and the phone as the detail.
ProprietaireDeStation proprietaireDeStation(const Json& station);

socle::ReponseRegle regleStationLivree(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::transport
