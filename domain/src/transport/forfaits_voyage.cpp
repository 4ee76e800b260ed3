/*
 * Checks an allowance, or one of its stages, as it would stand after the write, and answers either
 * a refusal (code, message, field) or no alert. Each rule stops at its first failed check, so the
 * order of the checks decides which message is given. On a change, a.avant is set, and the key
 * that ties the row to its destination or to its allowance is frozen.
 */
#include "transport/forfaits_voyage.h"

#include "socle/valeurs.h"
#include "transport/etapes_de_bons.h"
#include "transport/outils_des_regles.h"

namespace ambrelune::transport {

namespace {

constexpr std::string_view FRAIS_INVALIDES = "Les frais de route sont un montant en francs, zéro ou plus.";
constexpr std::string_view PRIME_INVALIDE = "La prime est un montant en francs, zéro ou plus.";
constexpr std::string_view FRAIS_MISSION_INVALIDES = "Les frais de mission sont un montant en francs, zéro ou plus.";
constexpr std::string_view CARBURANT_INVALIDE = "Le carburant du forfait se donne en bons ou en argent.";
constexpr std::string_view DESTINATION_FIGEE = "Le forfait est celui de sa destination : elle ne change plus.";
constexpr std::string_view FORFAIT_UNIQUE_DEJA_REGLE = "Le forfait unique est déjà réglé.";
constexpr std::string_view DESTINATION_INTROUVABLE = "Choisissez une destination de la grille.";
constexpr std::string_view DESTINATION_DEJA_REGLEE = "Cette destination a déjà son forfait.";
constexpr std::string_view FORFAIT_INTROUVABLE = "Ce forfait n'existe pas.";
constexpr std::string_view ETAPE_FIGEE = "L'étape reste dans son forfait.";
constexpr std::string_view RANG_DEJA_PRIS = "Une autre étape de ce forfait a déjà ce rang.";

}  // namespace

socle::ReponseRegle regleForfaitVoyage(const socle::ArgumentsRegle& a) {
  if (!entierEntre(a.apres, "frais_route", 0)) return refus("frais_invalides", FRAIS_INVALIDES, "frais_route");
  if (!entierEntre(a.apres, "prime", 0)) return refus("prime_invalide", PRIME_INVALIDE, "prime");
  if (!entierEntre(a.apres, "frais_mission", 0)) {
    return refus("frais_mission_invalides", FRAIS_MISSION_INVALIDES, "frais_mission");
  }
  // An empty value passes; forfaitPropose then reads it as "bons".
  if (const std::string en = texteRogne(a.apres, "carburant_en"); !en.empty() && en != "bons" && en != "argent") {
    return refus("carburant_invalide", CARBURANT_INVALIDE, "carburant_en");
  }
  // A frozen destination cannot create a duplicate, so the lookups below are needed only for a new
  // row.
  if (a.avant) {
    if (change(a, "destination_id")) return refus("destination_figee", DESTINATION_FIGEE, "destination_id");
    return socle::sansAlerte;
  }
  const std::string destination = texteRogne(a.apres, "destination_id");
  // An empty destination means the single allowance, which has no row to find in destinations.
  if (!destination.empty() && !a.lecteur.ligne("destinations", destination)) {
    return refus("destination_introuvable", DESTINATION_INTROUVABLE, "destination_id");
  }
  // The same search serves both cases: with an empty destination it looks for another single
  // allowance.
  for (const socle::Ligne& autre :
       a.lecteur.lignesDeCle("forfaits_voyage", "destination_id", socle::Cle::rognee, destination)) {
    // The row being written must not refuse itself if it is among the answers.
    if (socle::valeurDe(autre, "id") == socle::valeurDe(a.apres, "id")) continue;
    return refus("forfait_deja_regle", destination.empty() ? FORFAIT_UNIQUE_DEJA_REGLE : DESTINATION_DEJA_REGLEE,
                 "destination_id");
  }
  return socle::sansAlerte;
}

socle::ReponseRegle regleEtapeForfait(const socle::ArgumentsRegle& a) {
  if (!a.lecteur.ligne("forfaits_voyage", texteRogne(a.apres, "forfait_id"))) {
    return refus("forfait_introuvable", FORFAIT_INTROUVABLE, "forfait_id");
  }
  // Tested after the allowance's existence, so moving a stage to an unknown allowance answers
  // forfait_introuvable.
  if (a.avant && change(a, "forfait_id")) return refus("etape_figee", ETAPE_FIGEE, "forfait_id");
  if (auto refusEtape = verifierEtapeDeBons(a, "etapes_forfait", "forfait_id", RANG_DEJA_PRIS)) return *refusEtape;
  return socle::sansAlerte;
}

}  // namespace ambrelune::transport
