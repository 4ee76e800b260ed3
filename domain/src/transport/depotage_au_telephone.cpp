/*
 * Prepares what the phone shows around an unloading: the figures of a trip, the answers given
 * while quantities are typed, and the sentence that confirms the record. All three take the
 * shortage from calculerDepotage, using the loaded and unloaded litres, rather than from a stored
 * value. Amounts withheld from the driver are converted at the shortage price found on the trip's
 * marketer. Nothing is saved here; each function only reads its arguments and returns text or
 * JSON.
 */
#include "transport/depotage_au_telephone.h"

#include <optional>
#include <utility>

#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"
#include "transport/chiffres_du_voyage.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::entierOuNulDe;
using marketeur::ouiDe;
using marketeur::texteRogneDe;
using socle::valeurDe;

constexpr std::string_view CHARGE_AU_DEPOT = "Chargé au dépôt";
constexpr std::string_view QUANTITE_DU_BON = "Quantité du bon de livraison";
constexpr std::string_view CHAUFFEUR = "Chauffeur";
constexpr std::string_view QUANTITE_DEPOTEE = "Quantité dépotée";
constexpr std::string_view MANQUANT = "Manquant";
constexpr std::string_view REGLE_SUR_PLACE = "Réglé sur place au gérant";
constexpr std::string_view A_LA_CHARGE_DU_CHAUFFEUR = "Contre-plein à la charge du chauffeur";
constexpr std::string_view SIGNE_PAR_LE_GERANT = "Bon de livraison signé par le gérant";
constexpr std::string_view OUI = "Oui";
constexpr std::string_view PAS_ENCORE = "Pas encore";
constexpr std::string_view PAS_CONNU = "—";
constexpr std::string_view SOIT = "soit ";
constexpr std::string_view RETENUS = " retenus ";
constexpr std::string_view AU_CHAUFFEUR = "au chauffeur";
constexpr std::string_view DEPOTES_POUR = " dépotés pour ";
constexpr std::string_view CHARGES = " chargés : ";
constexpr std::string_view DE_PLUS = " de plus.";
constexpr std::string_view ENREGISTRE = "Dépotage enregistré : ";
constexpr std::string_view MANQUANT_DE = ", manquant ";
constexpr std::string_view REGLE_AU_GERANT = ", réglé sur place au gérant";
constexpr std::string_view RETENUS_AU_CHAUFFEUR = " retenus au chauffeur";

Json chiffre(std::string_view libelle, std::string valeur, Json ton = nullptr) {
  return {{"libelle", libelle}, {"valeur", std::move(valeur)}, {"ton", std::move(ton)}};
}

// A zero shortage still gets a badge, in the "ok" tone, so that a full delivery is confirmed
// rather than left blank.
Json manquantEnPastille(std::int64_t manquant) {
  return {{"texte", socle::formaterLitres(manquant)}, {"ton", manquant > 0 ? "er" : "ok"}};
}

std::int64_t prixDuContrePlein(const Json& voyage) { return entierDe(valeurDe(voyage, "marketeur"), "prix_contre_plein"); }

// Keeps an unknown quantity apart from a quantity of 0, which is written as litres.
std::string litresOuRien(const std::optional<std::int64_t>& litres) {
  return litres ? socle::formaterLitres(*litres) : std::string(PAS_CONNU);
}

}  // namespace

Json chiffresDuVoyageAuTelephone(const Json& voyage) {
  const auto charge = entierOuNulDe(voyage, "charge_litres");
  // The quantity loaded at the depot replaces the one on the note as soon as it is known, and the
  // label changes with it so the reader knows which one is shown.
  Json lignes = Json::array({charge ? chiffre(CHARGE_AU_DEPOT, socle::formaterLitres(*charge))
                                    : chiffre(QUANTITE_DU_BON, socle::formaterLitres(entierDe(voyage, "litres_bon"))),
                             chiffre(CHAUFFEUR, texteRogneDe(valeurDe(voyage, "chauffeur"), "nom"))});
  // Without a loaded quantity there is nothing to compare an unloading with, so the second block
  // is null.
  if (!charge) return {{"voyage", std::move(lignes)}, {"depotage", nullptr}};
  const auto depote = entierOuNulDe(voyage, "depote_litres");
  // The dash stays, without a tone, until the unloaded quantity is known.
  Json manquant = chiffre(MANQUANT, std::string(PAS_CONNU));
  if (depote) {
    const std::int64_t m = calculerDepotage(*charge, *depote).manquant;
    manquant = chiffre(MANQUANT, socle::formaterLitres(m), m > 0 ? "er" : "ok");
  }
  const bool surPlace = ouiDe(voyage, "contre_plein_regle_sur_place");
  return {{"voyage", std::move(lignes)},
          {"depotage", Json::array({chiffre(QUANTITE_DEPOTEE, litresOuRien(depote)), std::move(manquant),
                                    chiffre(surPlace ? REGLE_SUR_PLACE : A_LA_CHARGE_DU_CHAUFFEUR,
                                            litresOuRien(entierOuNulDe(voyage, "contre_plein_litres"))),
                                    chiffre(SIGNE_PAR_LE_GERANT, std::string(ouiDe(voyage, "bon_signe") ? OUI : PAS_ENCORE))})}};
}

Json saisieDuDepotageAuTelephone(const Json& voyage, const Json& saisie) {
  const auto charge = entierOuNulDe(voyage, "charge_litres");
  const auto depote = entierOuNulDe(saisie, "depote");
  // Every key is present from the start, so the screen receives the same shape while a quantity is
  // still missing.
  Json reponse = {{"manquant", nullptr}, {"contrePlein", nullptr}, {"retenus", nullptr}, {"dePlus", nullptr}, {"regleSurPlace", false}};
  if (!charge || !depote) return reponse;
  const Depotage d = calculerDepotage(*charge, *depote);
  // A quantity typed by hand wins over the proposed one, even when it is 0; the proposal only
  // fills an empty field.
  const std::int64_t contrePlein = entierOuNulDe(saisie, "contrePlein").value_or(d.contrePleinPropose);
  reponse["manquant"] = manquantEnPastille(d.manquant);
  reponse["contrePlein"] = contrePlein;
  // This tells whether settling on the spot can be offered, not whether it was ticked: it needs a
  // shortage.
  reponse["regleSurPlace"] = d.manquant > 0;
  const std::int64_t francs = contrePleinEnFrancs(contrePlein, prixDuContrePlein(voyage));
  // A tick left over from an earlier entry has no effect once the corrected quantities show no
  // shortage.
  const bool surPlace = d.manquant > 0 && ouiDe(saisie, "regleSurPlace");
  // The withholding is announced only when it is worth something in francs and falls on the
  // driver. Without a price or litres there is no sentence.
  if (francs > 0 && !surPlace) {
    const std::string nom = texteRogneDe(valeurDe(voyage, "chauffeur"), "nom");
    reponse["retenus"] = std::string(SOIT) + socle::formaterFrancs(francs) + std::string(RETENUS) +
                         (nom.empty() ? std::string(AU_CHAUFFEUR) : "à " + nom);
  }
  // Unloading more than was loaded is reported, not refused: 33 150 unloaded for 33 000 loaded
  // gives a sentence with 150 more.
  if (*depote > *charge) {
    reponse["dePlus"] = socle::formaterLitres(*depote) + std::string(DEPOTES_POUR) + socle::formaterLitres(*charge) +
                        std::string(CHARGES) + socle::formaterLitres(*depote - *charge) + std::string(DE_PLUS);
  }
  return reponse;
}

std::string depotageEnregistreAuTelephone(const Json& voyage, const Json& depotage) {
  const std::int64_t depote = entierDe(depotage, "depote_litres");
  // The trip must carry its loaded quantity here, because the shortage is measured against it with
  // no test for a missing value.
  const std::int64_t manquant = calculerDepotage(entierDe(voyage, "charge_litres"), depote).manquant;
  const std::int64_t contrePlein = entierDe(depotage, "contre_plein_litres");
  std::string phrase = std::string(ENREGISTRE) + socle::formaterLitres(depote);
  if (manquant > 0) phrase += std::string(MANQUANT_DE) + socle::formaterLitres(manquant);
  // The settlement is mentioned only when there are litres to make good, and the on-the-spot case
  // comes first so that the same litres are not also announced as withheld from the driver.
  if (contrePlein > 0 && ouiDe(depotage, "contre_plein_regle_sur_place")) {
    phrase += REGLE_AU_GERANT;
  } else if (contrePlein > 0) {
    phrase += ", " + socle::formaterFrancs(contrePleinEnFrancs(contrePlein, prixDuContrePlein(voyage))) +
              std::string(RETENUS_AU_CHAUFFEUR);
  }
  return phrase + ".";
}

}  // namespace ambrelune::transport
