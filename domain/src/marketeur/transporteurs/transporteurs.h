// The marketer's carriers (`transporteurs`): the hauliers that carry its delivery notes, how they are
// paid, and the drivers and trucks that belong to them. The tables `chauffeurs` and `camions` also
// serve the haulier's own fleet, where `transporteur_id` is empty: the rules here look only at rows
// that have a carrier and let the others pass untouched.
#pragma once

#include <string>
#include <string_view>

#include "socle/json.h"
#include "socle/regle_table.h"

namespace ambrelune::marketeur {

inline constexpr std::string_view NOM_TRANSPORTEUR = "Donnez le nom du transporteur.";

enum class ModeDePaiement { cheque, carburant };
inline constexpr ModeDePaiement MODES_DE_PAIEMENT[] = {ModeDePaiement::cheque, ModeDePaiement::carburant};
std::string_view cleDe(ModeDePaiement mode);

// {cheque: "Par chèque", carburant: "En carburant"}.
Json libellesModeDePaiement();
// The badge of a carrier's card: {cheque: "Payé par chèque", carburant: "Payé en carburant"}.
Json libellesPayePar();

// How a carrier is paid, under its name: "Avec clé TVA · payé par chèque", "Sans clé TVA · payé en
// carburant", "… · payé : {mode}" for a mode the program does not know.
std::string modePaiement(bool cleTva, std::string_view mode);

// The registration without any blank, in capitals: "rc 4521 ae" and "RC4521AE" are one truck.
std::string immatriculationNormalisee(std::string_view immatriculation);

socle::ReponseRegle regleTransporteur(const socle::ArgumentsRegle& arguments);
socle::ReponseRegle regleChauffeurDuMarketeur(const socle::ArgumentsRegle& arguments);
socle::ReponseRegle regleCamionDuMarketeur(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::marketeur
