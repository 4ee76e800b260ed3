#include "administration/demonstration/calendrier.h"

#include "socle/instants.h"

namespace ambrelune::serveur {

namespace {

constexpr std::chrono::hours FIN_DE_JOURNEE{18};

}  // namespace

std::string Calendrier::a(int joursAvant, int heure, int minute) const {
  using namespace std::chrono;
  const auto minuit = floor<days>(maintenant_);
  milliseconds dansLaJournee = hours(heure) + minutes(minute);
  // Today's work is drawn into the hours already gone, in its order, so that nothing is dated after now.
  const auto ecoule = duration_cast<milliseconds>(maintenant_ - minuit);
  if (joursAvant == 0 && ecoule < FIN_DE_JOURNEE) {
    dansLaJournee = dansLaJournee * ecoule.count() / duration_cast<milliseconds>(FIN_DE_JOURNEE).count();
  }
  return enTexteIso(minuit - days(joursAvant) + dansLaJournee);
}

std::string Calendrier::jour(int joursAvant) const { return socle::jourDeLInstant(a(joursAvant, 12)); }

std::string Calendrier::jourDans(int jours) const {
  return socle::jourDeLInstant(enTexteIso(maintenant_ + std::chrono::days(jours)));
}

}  // namespace ambrelune::serveur
