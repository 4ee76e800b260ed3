/*
 * Prepares the choice of the sommier a note is drawn from. The sommiers that can be offered are
 * filtered first, then grouped by reception, and each group's raw rows are replaced by display
 * lines with the balance before and after the note. The sentences for an empty choice and for what
 * is left out are made from the same product and litres. The note's current sommier is treated
 * apart throughout, because its balance already counts the note.
 */
#include "marketeur/bons/choix_du_sommier.h"

#include <cstdint>
#include <string>
#include <vector>

#include "marketeur/receptions/etat_sommier.h"
#include "socle/lire_ligne.h"
#include "marketeur/commandes/plan_de_service.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/instants.h"
#include "socle/mois.h"
#include "socle/ordre_francais.h"
#include "socle/phrases.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view ESSENCE = "essence";

constexpr std::string_view ARRIVE_LE = " · arrivé le ";
constexpr std::string_view SEPARATEUR = " · ";
constexpr std::string_view REF_SGP = "réf. SGP ";
constexpr std::string_view DE_PLUS = " L de plus chez vous";
constexpr std::string_view DE_MOINS = " L de moins chez vous";
constexpr std::string_view OUVERT_DEPUIS = "ouvert depuis ";
constexpr std::string_view AUCUN_SOMMIER =
    "Aucun sommier {du} n'a {litres} L. Réduisez la quantité du bon de livraison, ou servez le bon de commande en "
    "plusieurs bons de livraison depuis sa fiche.";
constexpr std::string_view SEULS_LES_SOMMIERS =
    "Aucun sommier n'est choisi d'avance. Seuls les sommiers {du} qui ont assez de solde pour {litres} L sont "
    "proposés ; {autre} n'apparaît pas.";
constexpr std::string_view LE_GASOIL = "le gasoil";
constexpr std::string_view L_ESSENCE = "l'essence";

// The arrival day of the sommier's reception, "" when none.
std::string jourDArrivee(const Json& sommier) { return socle::jourDe(texteDe(sommier, "arrivee_le")); }

std::string remarque(const Json& sommier, const Json* ecart, std::string_view jourDuBon) {
  std::vector<std::string> morceaux;
  if (renseigne(sommier, "reference_sgp")) morceaux.push_back(std::string(REF_SGP) + texteRogneDe(sommier, "reference_sgp"));
  if (ecart) {
    // The sign picks the words and the number is written without it: −500 gives "500 L de moins
    // chez vous". The value must be an integer, which `sommiersDuBon` checks before passing it.
    const std::int64_t litres = ecart->get<std::int64_t>();
    morceaux.push_back(socle::formaterEntier(litres < 0 ? -litres : litres) +
                       std::string(litres < 0 ? DE_MOINS : DE_PLUS));
  }
  const std::string_view ouvertLe = texteDe(sommier, "ouvert_le");
  // The age is measured up to the note's own date, not today's, so an old note shown again keeps
  // the same remark. When no count of months can be made, the remark is left out.
  if (const auto mois = socle::moisEntre(ouvertLe, jourDuBon); mois && *mois >= 2)
    morceaux.push_back(std::string(OUVERT_DEPUIS) + socle::nomDuMois(ouvertLe));
  std::string texte;
  for (const std::string& m : morceaux) texte += (texte.empty() ? "" : std::string(SEPARATEUR)) + m;
  return texte;
}

std::string titreDuGroupe(const Json& groupe, std::string_view du) {
  std::string titre(texteDe(groupe, "bateau"));
  if (renseigne(groupe, "arrivee_le")) titre += std::string(ARRIVE_LE) + socle::formaterDate(texteDe(groupe, "arrivee_le"));
  return titre + std::string(SEPARATEUR) + socle::pluriel(static_cast<std::int64_t>(groupe["sommiers"].size()), "sommier") +
         " " + std::string(du);
}

std::string avecLesLitres(std::string_view modele, std::string_view du, std::int64_t litres) {
  // `{autre}`, where the model has it, is left in the text for the caller to replace.
  return socle::remplacer(socle::remplacer(modele, "{du}", du), "{litres}", socle::formaterEntier(litres));
}

}  // namespace

Json grouperPourLeChoix(const Json& sommiers) {
  return grouperLesSommiers(
      sommiers, [](const Json& a, const Json& b) { return texteDe(a, "code") < texteDe(b, "code"); },
      [](const Json& a, const Json& b) {
        const std::string arriveeA = jourDArrivee(a);
        const std::string arriveeB = jourDArrivee(b);
        // The days differ here, so at most one is empty: a reception with an arrival day goes
        // before one without, and between two days the greater goes first. Equal days, or none on
        // both sides, fall to the boat's name in French order.
        if (arriveeA != arriveeB) return arriveeB.empty() || (!arriveeA.empty() && arriveeA > arriveeB);
        return socle::comparerEnFrancais(texteDe(a, "bateau"), texteDe(b, "bateau")) < 0;
      });
}

Json sommiersDuBon(const Json& bon, const Json& sommiers, const Json& ecarts, std::string_view du) {
  const std::string_view produit = texteDe(bon, "produit_id");
  const std::string_view actuel = texteDe(bon, "sommier_id");
  const std::int64_t litres = entierDe(bon, "quantite_litres");

  Json offerts = Json::array();
  for (const Json& sommier : sommiers) {
    // The current sommier is offered even if it is closed or does not cover the litres, so that an
    // existing choice stays visible. The test on `actuel` keeps a note without sommier from
    // matching a row whose id is empty.
    const bool estActuel = !actuel.empty() && texteDe(sommier, "id") == actuel;
    const bool ouvertQuiCouvre = texteDe(sommier, "produit_id") == produit && !renseigne(sommier, "ferme_le") &&
                                 couvre(sommier, litres);
    if (estActuel || ouvertQuiCouvre) offerts.push_back(sommier);
  }

  Json groupes = grouperPourLeChoix(offerts);
  for (Json& groupe : groupes) {
    groupe["titre"] = titreDuGroupe(groupe, du);
    Json lignes = Json::array();
    for (const Json& sommier : groupe["sommiers"]) {
      const std::string id(texteDe(sommier, "id"));
      // The note's litres are given back to its current sommier before being taken off again. With
      // 5 000 litres and a balance of 2 000, the current one shows 7 000 before and 2 000 after;
      // without this the note would be counted twice. Another sommier with 7 000 shows the same
      // two figures from its balance as it stands.
      const std::int64_t avant = entierDe(sommier, "solde") + (id == actuel ? litres : 0);
      const Json* enEcart = nullptr;
      // The pointer aims into `ecarts`, which stays unchanged during the call; a value that is not
      // an integer counts as no gap.
      if (const auto ecart = ecarts.find(id); ecart != ecarts.end() && ecart->is_number_integer()) enEcart = &*ecart;
      std::string arrivee(texteDe(sommier, "bateau"));
      if (renseigne(sommier, "arrivee_le")) arrivee += ", " + socle::formaterDate(texteDe(sommier, "arrivee_le"));
      lignes.push_back({{"id", id},
                        {"code", texteDe(sommier, "code")},
                        {"reception", texteDe(sommier, "bateau")},
                        {"arrivee", arrivee},
                        {"avant", avant},
                        {"apres", avant - litres},
                        {"soldeAvant", socle::formaterLitres(avant)},
                        {"soldeApres", socle::formaterLitres(avant - litres)},
                        {"enEcart", enEcart != nullptr},
                        {"remarque", remarque(sommier, enEcart, texteDe(bon, "date_bon"))}});
    }
    // Replaced only after the loop, which is still reading the raw rows from this same entry.
    groupe["sommiers"] = std::move(lignes);
  }

  // `vide` is null as soon as one sommier is offered, even if that is only the current one;
  // `explication` is filled in either case.
  return {{"groupes", groupes},
          {"vide", offerts.empty() ? Json(avecLesLitres(AUCUN_SOMMIER, du, litres)) : Json()},
          {"explication", socle::remplacer(avecLesLitres(SEULS_LES_SOMMIERS, du, litres), "{autre}",
                                           produit == ESSENCE ? LE_GASOIL : L_ESSENCE)}};
}

}  // namespace ambrelune::marketeur
