/*
 * Turns one trip and its context into what the trip screen shows: pills, the steps of the journey,
 * notes, and the reckoning of an unloading being typed. avancementDuVoyage asks four builders,
 * which share no state and can run in any order. Most choices follow the stage already written in
 * the trip's `etape`, while the dates and figures fill the sentences. The wordings are constants
 * with names in braces, filled by phraseDuModele when the pieces keep their kind and by remplacer
 * when plain text is enough.
 */
#include "transport/avancement_du_voyage.h"

#include <optional>
#include <string>
#include <string_view>

#include "socle/argent.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"
#include "transport/chiffres_du_voyage.h"
#include "transport/mots_du_transport.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::entierOuNulDe;
using marketeur::ouiDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::Phrase;
using socle::phraseDuModele;
using socle::remplacer;

// Wordings of the pills. A name in braces must match the one given at the call to the letter,
// accents included.
constexpr std::string_view PAS_ENCORE_CHARGE = "Pas encore chargé au dépôt";
constexpr std::string_view EN_ROUTE_VERS = "En route vers {destination}";
constexpr std::string_view RETOUR_EN_RETARD = "Bon de retour en retard {attente}";
constexpr std::string_view RETOUR_ATTENDU = "Dépoté, bon de retour attendu {attente}";
constexpr std::string_view TERMINE = "Terminé, bon de retour remis";
constexpr std::string_view FACTURE_SUR = "Facturé sur {numéro}";
constexpr std::string_view ANNULE = "Voyage annulé";

// Wordings of the steps. Those that open with " · " are continuations, appended to a phrase
// already begun.
constexpr std::string_view CHARGEMENT = "Chargement";
constexpr std::string_view SUR_LA_ROUTE = "Sur la route";
constexpr std::string_view DEPOTAGE = "Dépotage";
constexpr std::string_view BON_DE_RETOUR = "Bon de retour";
constexpr std::string_view JAUGES_LE = "{litres} L jaugés le {jour}";
constexpr std::string_view COMPTEUR = " · compteur {km} km";
constexpr std::string_view A_SAISIR_AU_DEPOT = "À saisir au dépôt";
constexpr std::string_view AVANCE = "Avance : {avance}";
constexpr std::string_view CARBURANT_REMIS_EN_ARGENT = "Carburant remis en argent";
constexpr std::string_view CARBURANT_EN_ARGENT = "Carburant en argent";
constexpr std::string_view BONS_DONNES = "Bons carburant donnés";
constexpr std::string_view BONS_A_DONNER = "Bons carburant à donner";
constexpr std::string_view DEPOTES_LE = "{litres} L dépotés le {jour}";
constexpr std::string_view MANQUANT = " · manquant {litres} L";
constexpr std::string_view AUCUN_MANQUANT = " · aucun manquant";
constexpr std::string_view A_LIEU = "À {lieu}";
constexpr std::string_view REMIS_A = "Remis à {marketeur} le {jour}";
constexpr std::string_view NOTE_PAR = " · noté par {personne}";
constexpr std::string_view RECU_PAR = "reçu par {nom}";
constexpr std::string_view COMPTEUR_AU_RETOUR = "compteur au retour {km} km";
constexpr std::string_view PAS_ENCORE_SIGNE = "Signé par le gérant : pas encore";
constexpr std::string_view ATTENDU = "Attendu {attente}";
constexpr std::string_view APRES_LE_DEPOTAGE = "Après le dépotage";

// Wordings of the notes. The return note is built from three of them in a fixed order: the
// delivery without a full stop, the invoice after a semicolon if there is one, then the driver,
// whose model opens with the full stop that ends the sentence before.
constexpr std::string_view VOYAGE_CREE = "Voyage créé le {jour} : camion {immatriculation} et {chauffeur}.";
constexpr std::string_view LIVRE_DEPUIS = "Le bon de livraison est {état} depuis le {jour} à {lieu}";
constexpr std::string_view LIVRE_ET_SIGNE = "livré et signé";
constexpr std::string_view LIVRE = "livré";
constexpr std::string_view FACTURE_BLOQUEE = "; sans son retour, la facture {numéro} ({montant} GNF) reste bloquée";
constexpr std::string_view LE_CHAUFFEUR = ". Le chauffeur, {nom} : {téléphone}.";

// Wordings of the unloading. SE_DEDUIT has no full stop because EN_FRANCS may follow it, and
// RETENU closes the sentence in both cases.
constexpr std::string_view DE_PLUS = "{dépoté} L dépotés pour {chargé} L chargés : {écart} L de plus.";
constexpr std::string_view REGLE_SUR_PLACE =
    "Réglé sur place au gérant : le manquant ne se déduit pas de la facture et n'est pas retenu au chauffeur.";
constexpr std::string_view SE_DEDUIT = "Le contre-plein se déduit de la facture du bon de livraison";
constexpr std::string_view EN_FRANCS = " ({litres} L × {prix} = {francs} GNF)";
constexpr std::string_view RETENU = " ; il est retenu au chauffeur, sur son décompte.";

// A number piece, where mot gives a text piece: the two kinds are kept apart in the phrase sent to
// the screen.
socle::Morceau chiffre(std::int64_t valeur) { return socle::nombre(socle::formaterEntier(valeur)); }
socle::Morceau mot(std::string texte) { return {socle::Morceau::Genre::texte, std::move(texte)}; }
std::string litres(std::int64_t valeur) { return socle::formaterEntier(valeur) + " L"; }

Json pastille(std::string texte, std::string_view ton) { return {{"texte", std::move(texte)}, {"ton", ton}}; }

// `sousDetail` is written as null when there is none, so a step has the same four keys in each
// case. The pointer is read during the call only.
Json etape(std::string_view libelle, std::string_view etat, const Phrase& detail, const Phrase* sousDetail = nullptr) {
  return {{"libelle", libelle},
          {"etat", etat},
          {"detail", socle::enJson(detail)},
          {"sousDetail", sousDetail ? socle::enJson(*sousDetail) : Json(nullptr)}};
}

// Done wins over in progress, so a caller may pass a broad second condition, as the loading step
// does with "not cancelled".
std::string_view etat(bool fait, bool enCours) { return fait ? "fait" : enCours ? "en_cours" : "a_venir"; }

// The destination's name, else the station's locality.
std::string versOu(const Json& voyage) {
  // The destination may be null or have no name; with no station either, the answer is an empty
  // text.
  const Json& destination = socle::valeurDe(voyage, "destination");
  if (destination.is_object() && renseigne(destination, "nom")) return std::string(texteDe(destination, "nom"));
  const Json& station = socle::valeurDe(voyage, "station");
  return station.is_object() ? std::string(texteDe(station, "localite")) : std::string();
}

// The wait since the delivered day (unloading, else the note).
std::string attente(const Json& voyage, std::string_view aujourdhui) {
  // Only the first ten characters are kept, the day of a timestamp. Days that cannot be counted
  // give a wait of 0.
  const std::string_view livre = renseigne(voyage, "depote_le") ? texteDe(voyage, "depote_le") : texteDe(voyage, "date_bon");
  return socle::depuisJours(socle::joursEntre(livre.substr(0, 10), aujourdhui).value_or(0));
}

// Reads a column of a linked row that may be null, giving an empty text in that case.
std::string nomDe(const Json& ligne, std::string_view colonne) {
  return ligne.is_object() ? std::string(texteDe(ligne, colonne)) : std::string();
}

// What the driver leaves with, in three cases: on real expenses, the advance alone; on fuel paid
// in cash, the allowance in francs; otherwise the fuel coupons, leg by leg. Whether they were
// handed over changes only the words in front, and does not count for an advance.
Phrase surLaRoute(const Json& voyage, const Json& stationsCarburant) {
  if (texteDe(voyage, "frais_au") == "frais_reels") {
    return phraseDuModele(AVANCE, {{"{avance}", socle::nombre(socle::formaterFrancs(entierDe(voyage, "avance")))}});
  }
  const bool remis = ouiDe(voyage, "bons_carburant_remis");
  if (texteDe(voyage, "carburant_en") == "argent") {
    // The amount is worked out from the allowance in litres and its price per litre; it is not
    // read from a column.
    const std::int64_t valeur = socle::montantFrancs(entierDe(voyage, "forfait_litres"), entierDe(voyage, "forfait_prix_litre"));
    Phrase phrase = {mot(std::string(remis ? CARBURANT_REMIS_EN_ARGENT : CARBURANT_EN_ARGENT) + " : ")};
    socle::prolonger(phrase, {socle::nombre(socle::formaterFrancs(valeur))});
    return phrase;
  }
  return {mot(std::string(remis ? BONS_DONNES : BONS_A_DONNER) + " : " + etapesEnMots(voyage, stationsCarburant))};
}

// The same four steps come out in the same order for each trip, cancelled ones included; only
// their state and wording vary.
Json lesEtapes(const Json& voyage, const Json& contexte) {
  const std::string_view stade = texteDe(voyage, "etape");
  const bool annule = stade == "annule";
  const bool charge = renseigne(voyage, "charge_le");
  const bool depote = renseigne(voyage, "depote_le");
  const std::string aujourdhui(texteDe(contexte, "aujourdhui"));
  Json etapes = Json::array();

  // The wording for a trip not loaded yet, replaced below once there is a loading day.
  Phrase chargement = {mot(std::string(A_SAISIR_AU_DEPOT))};
  if (charge) {
    chargement = phraseDuModele(JAUGES_LE, {{"{litres}", chiffre(entierDe(voyage, "charge_litres"))},
                                            {"{jour}", mot(socle::formaterJourMois(texteDe(voyage, "charge_le")))}});
    if (const auto km = entierOuNulDe(voyage, "km_depart")) socle::prolonger(chargement, phraseDuModele(COMPTEUR, {{"{km}", chiffre(*km)}}));
  }
  // Until it is loaded, the loading is the step in progress, except on a cancelled trip, where it
  // stays to come.
  etapes.push_back(etape(CHARGEMENT, etat(charge, !annule), chargement));
  // Follows the stage as well as the loading: "a_charger" without a loading day gives to come,
  // "en_route" gives in progress, and "retour_attendu" after a loading gives done.
  etapes.push_back(etape(SUR_LA_ROUTE, etat(charge && stade != "en_route", stade == "en_route"),
                         surLaRoute(voyage, socle::valeurDe(contexte, "stationsCarburant"))));

  // Before the unloading the step says where it will take place; afterwards the litres and the day
  // take over.
  Phrase depotage = phraseDuModele(A_LIEU, {{"{lieu}", mot(lieuDuDepotage(socle::valeurDe(voyage, "station")))}});
  if (depote) {
    depotage = phraseDuModele(DEPOTES_LE, {{"{litres}", chiffre(entierDe(voyage, "depote_litres"))},
                                           {"{jour}", mot(socle::formaterJourMois(texteDe(voyage, "depote_le")))}});
    // A shortage not filled in is read as 0 and worded as no shortage.
    const std::int64_t manquant = entierOuNulDe(voyage, "manquant").value_or(0);
    socle::prolonger(depotage, manquant > 0 ? phraseDuModele(MANQUANT, {{"{litres}", chiffre(manquant)}})
                                            : Phrase{mot(std::string(AUCUN_MANQUANT))});
  }
  // Never in progress: while the truck drives, the road step holds that state, and this one goes
  // straight from to come to done.
  etapes.push_back(etape(DEPOTAGE, etat(depote, false), depotage));

  Phrase retour = {mot(std::string(APRES_LE_DEPOTAGE))};
  // Declared at this level because the step receives a pointer to it at the end; inside the branch
  // it would be gone by then.
  std::optional<Phrase> sousDetail;
  if (stade == "termine") {
    retour = phraseDuModele(REMIS_A, {{"{marketeur}", mot(nomDe(socle::valeurDe(voyage, "marketeur"), "nom"))},
                                      {"{jour}", mot(socle::formaterDate(texteDe(voyage, "retour_remis_le")))}});
    if (renseigne(contexte, "notePar")) {
      socle::prolonger(retour, phraseDuModele(NOTE_PAR, {{"{personne}", mot(std::string(texteDe(contexte, "notePar")))}}));
    }
    // Either part may be missing. The separator is added only when the receiver comes first, so
    // the odometer alone starts without a stray " · ".
    std::string suite;
    if (renseigne(voyage, "retour_recu_par")) suite = remplacer(RECU_PAR, "{nom}", texteDe(voyage, "retour_recu_par"));
    if (const auto km = entierOuNulDe(voyage, "km_retour")) {
      suite += (suite.empty() ? "" : " · ") + remplacer(COMPTEUR_AU_RETOUR, "{km}", socle::formaterEntier(*km));
    }
    if (!suite.empty()) sousDetail = Phrase{mot(suite)};
  } else if (stade == "retour_attendu") {
    // The wait is given only once the note is signed; before that, the missing signature is what
    // the step reports.
    retour = ouiDe(voyage, "bon_signe") ? Phrase{mot(remplacer(ATTENDU, "{attente}", attente(voyage, aujourdhui)))}
                                        : Phrase{mot(std::string(PAS_ENCORE_SIGNE))};
  }
  etapes.push_back(etape(BON_DE_RETOUR, etat(stade == "termine", stade == "retour_attendu"), retour, sousDetail ? &*sousDetail : nullptr));
  return etapes;
}

// One pill for the stage, and a second only for a finished trip that is on an invoice. A stage not
// tested here gives an empty array.
Json lesPastilles(const Json& voyage, std::string_view aujourdhui) {
  const std::string_view stade = texteDe(voyage, "etape");
  Json pastilles = Json::array();
  if (stade == "a_charger") pastilles.push_back(pastille(std::string(PAS_ENCORE_CHARGE), "at"));
  if (stade == "en_route") pastilles.push_back(pastille(remplacer(EN_ROUTE_VERS, "{destination}", versOu(voyage)), "pe"));
  if (stade == "retour_attendu") {
    // Lateness is taken from the row as already decided; the wait computed here only fills the
    // sentence, and the threshold is not applied again.
    const bool enRetard = ouiDe(voyage, "retourEnRetard");
    pastilles.push_back(pastille(remplacer(enRetard ? RETOUR_EN_RETARD : RETOUR_ATTENDU, "{attente}", attente(voyage, aujourdhui)),
                                 enRetard ? "er" : "al"));
  }
  if (stade == "termine") {
    pastilles.push_back(pastille(std::string(TERMINE), "ok"));
    const Json& facture = socle::valeurDe(voyage, "facture");
    // `facture` is an object with its `numero` here, whereas the alerts read a plain number under
    // the same name.
    if (facture.is_object()) pastilles.push_back(pastille(remplacer(FACTURE_SUR, "{numéro}", texteDe(facture, "numero")), "at"));
  }
  if (stade == "annule") pastilles.push_back(pastille(std::string(ANNULE), "at"));
  return pastilles;
}

Json lesNotes(const Json& voyage, const Json& contexte) {
  const std::string_view stade = texteDe(voyage, "etape");
  // The three keys exist from the start, so a note that does not apply is null and not absent.
  Json notes = {{"creation", nullptr}, {"trajet", nullptr}, {"retour", nullptr}};
  if (stade == "a_charger") {
    // The creation time is cut to its first ten characters, since formaterDate is given a day.
    notes["creation"] = socle::enJson(phraseDuModele(
        VOYAGE_CREE, {{"{jour}", mot(socle::formaterDate(texteDe(voyage, "cree_le").substr(0, 10)))},
                      {"{immatriculation}", socle::numero(nomDe(socle::valeurDe(voyage, "camion"), "immatriculation"))},
                      {"{chauffeur}", mot(nomDe(socle::valeurDe(voyage, "chauffeur"), "nom"))}}));
  }
  const Json& duTrajet = socle::valeurDe(voyage, "duTrajet");
  // Shown only when the list of the journey's other notes is not empty, and never on a cancelled
  // trip.
  if (stade != "annule" && duTrajet.is_array() && !duTrajet.empty()) {
    Json autres = Json::array();
    for (const Json& autre : duTrajet) autres.push_back({{"id", texteDe(autre, "id")}, {"numero", texteDe(autre, "numero_bon")}});
    // Another note can be added only until the unloading: the stages after "en_route" still list
    // the others, with `ajouter` false.
    notes["trajet"] = {{"autres", std::move(autres)}, {"ajouter", stade == "a_charger" || stade == "en_route"}};
  }
  if (stade == "retour_attendu") {
    const Json& station = socle::valeurDe(voyage, "station");
    Phrase retour = phraseDuModele(
        LIVRE_DEPUIS, {{"{état}", mot(std::string(ouiDe(voyage, "bon_signe") ? LIVRE_ET_SIGNE : LIVRE))},
                       {"{jour}", mot(socle::formaterJourMois(texteDe(voyage, "depote_le")))},
                       {"{lieu}", mot(station.is_object() ? auLieu(station) : std::string())}});
    // Without an invoice this part is skipped and the sentence about the driver follows the place
    // directly.
    const Json& facture = socle::valeurDe(voyage, "facture");
    if (facture.is_object()) {
      socle::prolonger(retour, phraseDuModele(FACTURE_BLOQUEE, {{"{numéro}", socle::numero(std::string(texteDe(facture, "numero")))},
                                                                {"{montant}", chiffre(entierOuNulDe(contexte, "aRecevoir").value_or(0))}}));
    }
    const Json& chauffeur = socle::valeurDe(voyage, "chauffeur");
    // Must come last, as its model ends the sentence begun above. A trip without a driver gets
    // empty texts for both names in braces.
    socle::prolonger(retour, phraseDuModele(LE_CHAUFFEUR, {{"{nom}", mot(nomDe(chauffeur, "nom"))},
                                                           {"{téléphone}", socle::nombre(socle::formaterTelephone(nomDe(chauffeur, "telephone")))}}));
    notes["retour"] = socle::enJson(retour);
  }
  return notes;
}

// The reckoning for the unloading form, redone from the values typed so far; null when the context
// carries no such form.
Json leDepotage(const Json& voyage, const Json& contexte) {
  const Json& saisi = socle::valeurDe(contexte, "depotage");
  if (!saisi.is_object()) return nullptr;
  const auto depote = entierOuNulDe(saisi, "depote_litres");
  const std::int64_t charge = entierDe(voyage, "charge_litres");
  // Until the unloaded litres are typed, the reckoning runs as if everything loaded had arrived,
  // so the rest of the answer can still be given.
  const Depotage calcule = calculerDepotage(charge, depote.value_or(charge));
  // A typed figure wins over the proposal, and a typed 0 counts as typed: only an empty field
  // takes the proposed litres.
  const std::int64_t contrePlein = entierOuNulDe(saisi, "contre_plein_litres").value_or(calcule.contrePleinPropose);
  // No pill before the litres are typed, so the assumption made above is not shown as a result.
  Json reponse = {{"manquant", depote ? pastille(litres(calcule.manquant), calcule.manquant > 0 ? "er" : "ok") : Json(nullptr)},
                  {"dePlus", nullptr}};
  // More unloaded than loaded: 20 050 L for 20 000 L gives a sentence with a difference of 50 L.
  if (depote && *depote > charge) {
    reponse["dePlus"] = socle::enJson(phraseDuModele(
        DE_PLUS, {{"{dépoté}", chiffre(*depote)}, {"{chargé}", chiffre(charge)}, {"{écart}", chiffre(*depote - charge)}}));
  }
  Phrase ligne;
  // Settling on the spot has a meaning only when litres are missing; ticked without a shortage,
  // the line stays the usual one.
  if (ouiDe(saisi, "regle_sur_place") && calcule.manquant > 0) {
    ligne = {mot(std::string(REGLE_SUR_PLACE))};
  } else {
    ligne = {mot(std::string(SE_DEDUIT))};
    const std::int64_t prix = entierOuNulDe(contexte, "prixContrePlein").value_or(0);
    // With no price, or a price of 0, the litres and francs in brackets are left out and the
    // sentence still reads on.
    if (prix > 0) {
      socle::prolonger(ligne, phraseDuModele(EN_FRANCS, {{"{litres}", chiffre(contrePlein)},
                                                          {"{prix}", socle::nombre(socle::formaterParLitre(prix))},
                                                          {"{francs}", chiffre(contrePleinEnFrancs(contrePlein, prix))}}));
    }
    socle::prolonger(ligne, {mot(std::string(RETENU))});
  }
  reponse["contrePlein"] = socle::enJson(ligne);
  return reponse;
}

}  // namespace

// Writes the fuel of each leg as litres, label in lower case and the station's name in brackets,
// joined by commas.
std::string etapesEnMots(const Json& voyage, const Json& stationsCarburant) {
  std::string etapes;
  for (const Json& e : socle::valeurDe(voyage, "etapes")) {
    std::string texte = litres(entierDe(e, "litres")) + " " + socle::unicode::enMinuscules(texteDe(e, "libelle"));
    for (const Json& station : stationsCarburant) {
      // The leg must have a station before the ids are compared. One whose station is not in the
      // list is written without brackets.
      if (renseigne(e, "station_carburant_id") && texteDe(station, "id") == texteDe(e, "station_carburant_id")) {
        texte += " (" + std::string(texteDe(station, "nom")) + ")";
      }
    }
    etapes += (etapes.empty() ? "" : ", ") + texte;
  }
  // A trip with no legs falls back on its overall allowance in litres.
  return etapes.empty() ? litres(entierDe(voyage, "forfait_litres")) : etapes;
}

// `contexte` brings what the trip row does not hold: `aujourdhui`, `stationsCarburant`, `notePar`,
// `aRecevoir`, `depotage` and `prixContrePlein`. The builders treat the last four as optional.
Json avancementDuVoyage(const Json& voyage, const Json& contexte) {
  const std::string aujourdhui(texteDe(contexte, "aujourdhui"));
  return {{"pastilles", lesPastilles(voyage, aujourdhui)},
          {"etapes", lesEtapes(voyage, contexte)},
          {"notes", lesNotes(voyage, contexte)},
          {"depotage", leDepotage(voyage, contexte)}};
}

}  // namespace ambrelune::transport
