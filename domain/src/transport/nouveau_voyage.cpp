/*
 * Serves the form that creates a trip, reading its entries as typed text. One function draws from
 * the known trips the trucks and drivers on the road and the trip to join; another lists the
 * fields that block saving; a third computes the figures to show, and the last words the
 * confirmation. The figures accept an unfinished form: an unreadable amount counts as 0 or leaves
 * its part null, while problemesDuNouveauVoyage reports it. Nothing is kept between calls, so the
 * form and its context are passed whole each time.
 */
#include "transport/nouveau_voyage.h"

#include <optional>
#include <vector>

#include "socle/annee_du_jour.h"
#include "socle/argent.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/unicode.h"
#include "transport/chiffres_du_voyage.h"
#include "transport/papiers_camion.h"
#include "transport/regle_voyage.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierOuNulDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::remplacer;

constexpr std::string_view CHOISIR_LE_CAMION = "Choisissez le camion.";
constexpr std::string_view CHOISIR_LE_CHAUFFEUR = "Choisissez le chauffeur.";
constexpr std::string_view TARIF = "tarif {prix} le litre";
constexpr std::string_view CHOISIR_LE_PRODUIT = "Choisir le produit";
// Placeholders are matched by their exact text, accents included: `{capacité}` here and `{numéro}`
// below must stay identical to the names given to remplacer.
constexpr std::string_view CITERNE_DEPASSEE = "{litres} L dépassent la citerne de {immatriculation}, {capacité} L.";
constexpr std::string_view SANS_FORFAIT = "Pas de forfait pour {destination} : saisissez-le pour ce voyage.";
constexpr std::string_view CARBURANT_FORFAIT = "Carburant, forfait {nom}";
constexpr std::string_view UNIQUE = "unique";
constexpr std::string_view DE_BONS_CARBURANT = "{litres} L de bons carburant";
constexpr std::string_view EN_ARGENT = "{litres} L en argent";
constexpr std::string_view A_PRIX = ", à ";
constexpr std::string_view TRANSPORT_A_FACTURER = "Transport à facturer";
constexpr std::string_view PRIME_DU_CHAUFFEUR = "Prime du chauffeur";
constexpr std::string_view FRAIS_DE_MISSION = "Frais de mission";
constexpr std::string_view FORFAIT_DU_CHAUFFEUR = "Forfait du chauffeur";
constexpr std::string_view AVANCE_REMISE = "Avance remise au chauffeur";
constexpr std::string_view A_CALCULER = "à calculer";
constexpr std::string_view COUTE_PLUS =
    "Ce voyage coûte plus qu'il ne rapporte : un bon de livraison de {litres} L ne paie pas le forfait de "
    "{destination}.";
constexpr std::string_view PAPIER_EXPIRE =
    "Le camion {immatriculation} : {papiers}. Le voyage se crée quand même ; pensez à renouveler le papier sur la "
    "fiche du camion.";
constexpr std::string_view VOYAGE_ENREGISTRE = "Voyage enregistré : bon de livraison {numéro}, {litres}\u00A0L.";

// Nothing when the text is not a whole number; the caller decides whether that is a problem to
// report or a 0 in the figures.
std::optional<std::int64_t> lireEntier(const Json& saisie, std::string_view champ) {
  return socle::entierDepuisTexte(texteDe(saisie, champ));
}

// Text made of blanks alone counts as empty.
bool vide(const Json& saisie, std::string_view champ) { return socle::unicode::rogner(texteDe(saisie, champ)).empty(); }

bool jourLisible(const Json& saisie, std::string_view champ) {
  return socle::dateDepuisTexte(socle::unicode::rogner(texteDe(saisie, champ)), socle::anneeDuJour()).has_value();
}

// Any other value, an empty one included, puts the trip on an allowance.
bool auxFraisReels(const Json& saisie) { return texteDe(saisie, "frais_au") == "frais_reels"; }

// The pay's column for the driver's mode; nothing while the mode is unknown.
std::optional<std::string_view> colonneDeLaPaie(const Json& saisie) {
  // The type is tested before `get_ref`, which throws on a null or a number. An unknown mode
  // therefore yields no column, and with it neither a pay problem nor a pay line in the report.
  const std::string_view mode = saisie.contains("mode_paie") && saisie["mode_paie"].is_string()
                                    ? std::string_view(saisie["mode_paie"].get_ref<const std::string&>())
                                    : std::string_view();
  if (mode == "prime") return "prime";
  if (mode == "salaire") return "frais_mission";
  return std::nullopt;
}

// The stages' typed litres together, an unreadable one as 0.
std::int64_t litresDesEtapes(const Json& saisie) {
  std::int64_t litres = 0;
  if (!saisie.contains("etapes")) return 0;
  for (const Json& etape : saisie["etapes"]) {
    // Stages typed "120", "abc" and "80" give 120 + 0 + 80 = 200 litres; the middle one is
    // reported by problemesDuNouveauVoyage.
    if (etape.is_string()) litres += socle::entierDepuisTexte(etape.get<std::string>()).value_or(0);
  }
  return litres;
}

std::string litresEnTexte(std::int64_t litres) { return socle::formaterEntier(litres) + " L"; }

Json texteOuNul(const std::optional<std::string>& texte) { return texte ? Json(*texte) : Json(nullptr); }

// The current papers of the truck expired today, each as its pill says it.
std::vector<std::string> papiersExpires(const Json& camion, const Json& contexte) {
  std::vector<std::string> pastilles;
  if (!camion.is_object() || !camion.contains("papiers")) return pastilles;
  const std::int64_t delai = entierOuNulDe(contexte, "delaiPapiers").value_or(0);
  for (const PapierSuivi& suivi : papiersSuivis(camion["papiers"], texteDe(contexte, "aujourdhui"), delai)) {
    // Papers in another state are left out, even those near their end: the question is about
    // expired ones.
    if (suivi.echeance.etat != EtatEcheance::expire) continue;
    pastilles.push_back(papierExpireLe(texteDe(suivi.papier, "genre"), texteDe(suivi.papier, "valable_jusquau")));
  }
  return pastilles;
}

// No expired paper, no question. The pills are lowered because they follow a colon inside the
// sentence, and joined by commas when there are several.
std::optional<std::string> questionDesPapiers(const Json& camion, const std::vector<std::string>& pastilles) {
  if (pastilles.empty()) return std::nullopt;
  std::string papiers;
  for (const std::string& pastille : pastilles) {
    papiers += (papiers.empty() ? "" : ", ") + socle::unicode::enMinuscules(pastille);
  }
  return remplacer(remplacer(PAPIER_EXPIRE, "{immatriculation}", texteDe(camion, "immatriculation")), "{papiers}",
                   papiers);
}

std::optional<std::string> citerneDepassee(const Json& camion, std::optional<std::int64_t> litres) {
  if (!camion.is_object() || !litres) return std::nullopt;
  const auto capacite = entierOuNulDe(camion, "capacite_litres");
  // A full tank is accepted: with a capacity of 40000, 40000 litres say nothing and 40001 give the
  // sentence. An unknown truck, capacity or quantity says nothing either.
  if (!capacite || *litres <= *capacite) return std::nullopt;
  std::string phrase = remplacer(CITERNE_DEPASSEE, "{litres}", socle::formaterEntier(*litres));
  phrase = remplacer(phrase, "{immatriculation}", texteDe(camion, "immatriculation"));
  return remplacer(phrase, "{capacité}", socle::formaterEntier(*capacite));
}

// The amount is written with the sign it is given, so callers pass costs as negative.
Json ligne(std::string_view libelle, std::int64_t montant, Json detail = nullptr) {
  return {{"libelle", libelle}, {"detail", std::move(detail)}, {"montant", socle::formaterFrancs(montant)}};
}

}  // namespace

Json voyagesDuNouveauVoyage(const Json& voyages, std::string_view trajetId) {
  Json camions = Json::object();
  Json chauffeurs = Json::object();
  Json tete = nullptr;
  for (const Json& voyage : voyages) {
    const std::string_view etape = texteDe(voyage, "etape");
    const std::string numero(texteDe(voyage, "numero_bon"));
    if (etape == "en_route") {
      // `emplace` does not overwrite: if a truck or a driver appears on two trips under way, the
      // first one met gives the number.
      camions.emplace(std::string(texteDe(voyage, "camion_id")), numero);
      chauffeurs.emplace(std::string(texteDe(voyage, "chauffeur_id")), numero);
    }
    // The trip to join must not itself be attached to another (`trajet_id` empty) and must still
    // be to load or on the road; otherwise `tete` stays null. An empty `trajetId` means that none
    // is sought.
    if (!trajetId.empty() && texteDe(voyage, "id") == trajetId && !renseigne(voyage, "trajet_id") &&
        (etape == "a_charger" || etape == "en_route")) {
      tete = Json::object();
      for (const char* colonne : {"id", "numero_bon", "marketeur_client_id", "produit_id", "depot_id", "camion_id",
                                  "chauffeur_id", "depart_prevu_le"}) {
        // A missing column becomes null; indexing a const object by an absent key is undefined,
        // hence the `contains` test.
        tete[colonne] = voyage.contains(colonne) ? voyage[colonne] : Json(nullptr);
      }
    }
  }
  return {{"camionsEnRoute", std::move(camions)}, {"chauffeursEnRoute", std::move(chauffeurs)}, {"tete", std::move(tete)}};
}

// Goes through the whole form instead of stopping at the first fault, so that all the messages can
// show together. The answer is keyed by field, with one message per key, and an empty object means
// that nothing blocks saving.
Json problemesDuNouveauVoyage(const Json& s) {
  Json problemes = Json::object();
  const auto signaler = [&](std::string_view champ, std::string_view message) {
    problemes[std::string(champ)] = message;
  };
  if (vide(s, "marketeur_client_id")) signaler("marketeur_client_id", refus_voyage::MARKETEUR_INTROUVABLE);
  if (vide(s, "numero_bon")) signaler("numero_bon", refus_voyage::BON_SANS_NUMERO);
  if (!jourLisible(s, "date_bon")) signaler("date_bon", socle::DATE_ILLISIBLE);
  // The destination is asked for only once a station is chosen, so the two messages do not appear
  // together.
  if (vide(s, "station_id")) {
    signaler("station_id", refus_voyage::STATION_INTROUVABLE);
  } else if (vide(s, "destination_id")) {
    signaler("destination_id", refus_voyage::DESTINATION_INTROUVABLE);
  }
  if (vide(s, "produit_id")) signaler("produit_id", refus_voyage::PRODUIT_INTROUVABLE);
  // Zero is refused like an unreadable entry: a note needs a positive quantity.
  if (const auto litres = lireEntier(s, "litres_bon"); !litres || *litres <= 0) {
    signaler("litres_bon", refus_voyage::LITRES_INVALIDES);
  }
  if (vide(s, "depot_id")) signaler("depot_id", refus_voyage::DEPOT_INTROUVABLE);
  // The planned departure is optional: blank passes, but a text that is not a day is reported.
  if (!vide(s, "depart_prevu_le") && !jourLisible(s, "depart_prevu_le")) {
    signaler("depart_prevu_le", socle::DATE_ILLISIBLE);
  }
  if (vide(s, "camion_id")) signaler("camion_id", CHOISIR_LE_CAMION);
  if (vide(s, "chauffeur_id")) signaler("chauffeur_id", CHOISIR_LE_CHAUFFEUR);
  // Allowance entries are checked only when the trip runs on an allowance, and the advance further
  // down only at actual costs, so leftovers of the other choice do not block saving.
  if (!auxFraisReels(s)) {
    for (const Json& etape : s.value("etapes", Json::array())) {
      if (!etape.is_string() || !socle::entierDepuisTexte(etape.get<std::string>())) {
        // Several bad stages write the same key and end as a single message.
        signaler("forfait_litres", refus_voyage::FORFAIT_INVALIDE);
      }
    }
    // The message's key differs from the entry's: `frais_route` is read, `forfait_frais_route` is
    // marked. The pay below does likewise, read in `paie` and marked under the column of the
    // driver's mode.
    if (!lireEntier(s, "frais_route")) signaler("forfait_frais_route", refus_voyage::FORFAIT_INVALIDE);
  }
  if (const auto colonne = colonneDeLaPaie(s); colonne && !lireEntier(s, "paie")) {
    signaler(*colonne, refus_voyage::PAIE_INVALIDE);
  }
  if (auxFraisReels(s) && !lireEntier(s, "avance")) signaler("avance", refus_voyage::PAIE_INVALIDE);
  return problemes;
}

// Builds the answer part by part, each depending only on what it needs: the rate on a destination,
// the tank warning on the truck and the litres, the report on a destination and positive litres.
// Parts that cannot be computed yet stay null, or "à calculer" for the remainder.
Json chiffresDuNouveauVoyage(const Json& s, const Json& contexte) {
  const std::optional<std::int64_t> litres = lireEntier(s, "litres_bon");
  // An absent part of the context becomes null. Each reference binds to a temporary, which it
  // keeps alive until the function ends.
  const Json& destination = contexte.contains("destination") ? contexte["destination"] : Json(nullptr);
  const Json& camion = contexte.contains("camion") ? contexte["camion"] : Json(nullptr);
  const Json& proposition = contexte.contains("forfait") ? contexte["forfait"] : Json(nullptr);
  const bool avecDestination = destination.is_object();
  const std::int64_t tarif = avecDestination ? marketeur::entierDe(destination, "tarif") : 0;
  const std::string nomDestination(avecDestination ? texteDe(destination, "nom") : "");
  const bool auForfait = !auxFraisReels(s);
  // Guards each later `*litres` in this function: the quantity is dereferenced only when this
  // holds.
  const bool calculable = avecDestination && litres && *litres > 0;

  Json reponse = {{"litres", litres ? Json(*litres) : Json(nullptr)}};
  reponse["tarif"] = avecDestination ? Json(remplacer(TARIF, "{prix}", socle::formaterParLitre(tarif))) : Json(nullptr);
  reponse["produit"] = nullptr;
  reponse["transport"] = nullptr;
  const std::string detailDuTransport =
      calculable ? litresEnTexte(*litres) + " × " + socle::formaterParLitre(tarif) : std::string();
  if (calculable) {
    const std::string produit(renseigne(contexte, "produit") ? texteDe(contexte, "produit") : CHOISIR_LE_PRODUIT);
    reponse["produit"] = produit + ", " + litresEnTexte(*litres);
    reponse["transport"] = {{"montant", socle::formaterFrancs(socle::montantFrancs(*litres, tarif))},
                            {"detail", detailDuTransport}};
  }
  reponse["citerne"] = texteOuNul(citerneDepassee(camion, litres));
  const std::vector<std::string> pastilles = papiersExpires(camion, contexte);
  reponse["papiers"] = pastilles;
  reponse["question"] = texteOuNul(questionDesPapiers(camion, pastilles));

  const std::int64_t prixLitre = entierOuNulDe(contexte, "prixLitre").value_or(0);
  // At actual costs both allowance figures are forced to 0, so stages or road costs still typed in
  // the form do not weigh on the report.
  const std::int64_t litresDuForfait = auForfait ? litresDesEtapes(s) : 0;
  const std::int64_t fraisRoute = auForfait ? lireEntier(s, "frais_route").value_or(0) : 0;
  reponse["litresDuForfait"] = litresDuForfait;
  reponse["forfait"] = nullptr;
  if (auForfait && avecDestination) {
    const std::int64_t carburant = socle::montantFrancs(litresDuForfait, prixLitre);
    // `regle` decides on the warning that the destination has no allowance: it shows when there is
    // no proposal or when the proposal does not set it. `unique` only changes the name written on
    // the fuel line.
    const bool regle = proposition.is_object() && proposition.value("regle", false);
    const bool unique = proposition.is_object() && proposition.value("unique", false);
    // Coupons or money changes the wording of the detail, not the amount.
    const bool enArgent = texteDe(s, "carburant_en") == "argent";
    reponse["forfait"] = {
        {"sansForfait", regle ? Json(nullptr) : Json(remplacer(SANS_FORFAIT, "{destination}", nomDestination))},
        {"carburant",
         ligne(remplacer(CARBURANT_FORFAIT, "{nom}", unique ? UNIQUE : std::string_view(nomDestination)), carburant,
               remplacer(enArgent ? EN_ARGENT : DE_BONS_CARBURANT, "{litres}", socle::formaterEntier(litresDuForfait)) +
                   std::string(A_PRIX) + socle::formaterParLitre(prixLitre))},
        {"total", socle::formaterFrancs(carburant + fraisRoute)},
    };
  }

  // This is what shows until there is a destination and a positive quantity.
  Json rapport = {{"lignes", Json::array()}, {"reste", A_CALCULER}, {"alerte", nullptr}};
  if (calculable) {
    const auto colonne = colonneDeLaPaie(s);
    const std::int64_t paie = colonne ? lireEntier(s, "paie").value_or(0) : 0;
    const std::int64_t avance = auForfait ? 0 : lireEntier(s, "avance").value_or(0);
    // The trip is only planned, so its loaded, unloaded and shortage litres are null and the
    // note's litres stand as its quantity. The pay goes into the one column of the driver's mode,
    // the other receiving 0; with no known mode, comparing the empty optional is false and both
    // are 0.
    const RapportDuVoyage r = rapportDuVoyage(
        {{"litres_bon", *litres},
         {"tarif_destination", tarif},
         {"forfait_litres", litresDuForfait},
         {"forfait_prix_litre", prixLitre},
         {"forfait_frais_route", fraisRoute},
         {"charge_litres", nullptr},
         {"depote_litres", nullptr},
         {"contre_plein_litres", nullptr},
         {"prime", colonne == "prime" ? paie : 0},
         {"frais_mission", colonne == "frais_mission" ? paie : 0},
         {"frais_au", auForfait ? "forfait" : "frais_reels"},
         {"avance", avance}},
        0);
    // Income is written as it is, pay and costs negated, so the lines read as a sum leading to the
    // remainder. The pay line is absent while the mode is unknown.
    rapport["lignes"].push_back(ligne(TRANSPORT_A_FACTURER, r.transport, detailDuTransport));
    if (colonne) rapport["lignes"].push_back(ligne(colonne == "prime" ? PRIME_DU_CHAUFFEUR : FRAIS_DE_MISSION, -r.paie));
    rapport["lignes"].push_back(ligne(auForfait ? FORFAIT_DU_CHAUFFEUR : AVANCE_REMISE, -r.frais));
    rapport["reste"] = socle::formaterFrancs(r.reste);
    // A trip that exactly breaks even raises no alert; the remainder must be below 0.
    if (r.reste < 0) {
      rapport["alerte"] =
          remplacer(remplacer(COUTE_PLUS, "{litres}", socle::formaterEntier(*litres)), "{destination}", nomDestination);
    }
  }
  reponse["rapport"] = std::move(rapport);
  return reponse;
}

// The litres come as a number here, already read by the caller, unlike the typed text the other
// functions take.
std::string confirmationDuVoyage(std::string_view numero, std::int64_t litres) {
  return remplacer(remplacer(VOYAGE_ENREGISTRE, "{numéro}", numero), "{litres}", socle::formaterEntier(litres));
}

}  // namespace ambrelune::transport
