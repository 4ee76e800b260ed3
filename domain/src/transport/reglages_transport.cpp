/*
 * Checks a write of the haulier's settings row and supplies the sentences for its numeric bounds.
 * regleReglagesTransport first judges the new row by itself, and the first fault found is the one
 * refused; only then, when a previous row exists, does it look at what changed and whether
 * invoices forbid it. The bounds and their sentences sit in one table, read both by the rule and
 * by messagesDesBornesDesReglages, so the two give the same wording.
 */
#include "transport/reglages_transport.h"

#include <array>
#include <optional>

#include "marketeur/reglages/reglages_marketeur.h"
#include "socle/argent.h"
#include "socle/formats.h"
#include "transport/outils_des_regles.h"

namespace ambrelune::transport {

namespace {

constexpr std::string_view PREFIXE_FIGE =
    "Le préfixe des factures ne change plus : des factures portent déjà celui-ci.";
constexpr std::string_view CLE_TVA_FIGEE = "La clé TVA ne change plus : vos factures sont déjà faites avec elle.";
constexpr std::string_view FORFAIT_PAR_INVALIDE =
    "Le forfait se règle par destination, ou un seul pour tous les voyages.";
constexpr std::string_view FRAIS_AU_INVALIDE = "Les frais de la route sont au forfait ou aux frais réels.";

struct Borne {
  std::string_view colonne;
  std::int64_t minimum;
  std::int64_t maximum;
  std::string_view message;
  // When true, a column left empty skips its bounds check; `retour_en_retard_jours` is the one
  // that allows it.
  bool peutEtreVide;
};

// In the order they are checked.
const std::array<Borne, 4> BORNES = {{
    {"prix_litre_bons_carburant", 0, socle::ENTIER_SUR_MAX,
     "Le prix du litre des bons carburant s'écrit en francs, zéro ou plus.", false},
    {"alerte_papier_jours", 1, 365, "Écrivez un nombre de jours, de 1 à 365.", false},
    {"alerte_vidange_km", 1, 50000, "Écrivez un nombre de kilomètres, de 1 à 50 000.", false},
    {"retour_en_retard_jours", 1, 60, "Écrivez un nombre de jours, de 1 à 60.", true},
}};

// The text, empty read as `parDefaut`.
std::string choix(const Json& ligne, std::string_view colonne, std::string_view parDefaut) {
  const std::string texte = texteRogne(ligne, colonne);
  return texte.empty() ? std::string(parDefaut) : texte;
}

}  // namespace

// Shares the test of the marketer's voucher prefixes: a change to that test changes the invoice
// prefixes accepted here too.
bool estUnPrefixeDesFactures(std::string_view prefixe) { return marketeur::estUnPrefixeDesBons(prefixe); }

Json messagesDesBornesDesReglages() {
  Json messages = Json::object();
  for (const Borne& borne : BORNES) messages[std::string(borne.colonne)] = borne.message;
  return messages;
}

socle::ReponseRegle regleReglagesTransport(const socle::ArgumentsRegle& a) {
  const std::string prefixe = texteRogne(a.apres, "prefixe_factures");
  if (!estUnPrefixeDesFactures(prefixe)) {
    return refus("prefixe_invalide", PREFIXE_DES_FACTURES_ILLISIBLE, "prefixe_factures");
  }
  for (const Borne& borne : BORNES) {
    // An empty late-return threshold passes, 60 passes and 61 is refused with the sentence of its
    // entry.
    if (borne.peutEtreVide && !renseigne(a.apres, borne.colonne)) continue;
    if (!entierEntre(a.apres, borne.colonne, borne.minimum, borne.maximum)) {
      return refus("reglage_invalide", borne.message, borne.colonne);
    }
  }
  if (renseigne(a.apres, "telephone") && !socle::telephoneDepuisTexte(texteRogne(a.apres, "telephone"))) {
    return refus("telephone_invalide", socle::TELEPHONE_ILLISIBLE, "telephone");
  }
  // An empty choice reads as "destination", as an empty `frais_au` reads as "forfait" below, so
  // neither has to be filled in.
  if (const std::string par = choix(a.apres, "forfait_par", "destination"); par != "destination" && par != "unique") {
    return refus("reglage_invalide", FORFAIT_PAR_INVALIDE, "forfait_par");
  }
  if (const std::string au = choix(a.apres, "frais_au", "forfait"); au != "forfait" && au != "frais_reels") {
    return refus("reglage_invalide", FRAIS_AU_INVALIDE, "frais_au");
  }
  // A first row has no earlier prefix or key to compare with.
  if (!a.avant) return socle::sansAlerte;
  const bool prefixeChange = prefixe != texteRogne(*a.avant, "prefixe_factures");
  const bool cleChange = oui(a.apres, "cle_tva") != oui(*a.avant, "cle_tva");
  // The invoices are looked up only if one of the two values changed. When both did, the refusal
  // names the prefix.
  if ((prefixeChange || cleChange) && !lignesDeLaSociete(a, "factures_transport").empty()) {
    if (prefixeChange) return refus("prefixe_fige", PREFIXE_FIGE, "prefixe_factures");
    return refus("cle_tva_figee", CLE_TVA_FIGEE, "cle_tva");
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::transport
