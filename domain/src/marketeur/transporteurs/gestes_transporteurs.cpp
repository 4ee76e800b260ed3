/*
 * Checks the carrier form as typed, turns it into clean values, then compares these with the
 * record to produce the writes. The order matters: problemesDuTransporteur comes first, because
 * saisieDuTransporteur turns a number or telephone it can't read into null without a word, and the
 * two lot functions take its result. Creation and change share lignesDuLot for trucks and drivers;
 * creation hands it an empty record, so each line counts as new. Blank lines are judged by the
 * same helpers in the check and in the conversion, which keeps the two in agreement.
 */
#include "marketeur/transporteurs/gestes_transporteurs.h"

#include <map>
#include <span>

#include "marketeur/lot.h"
#include "marketeur/transporteurs/transporteurs.h"
#include "socle/argent.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::valeurDe;
using socle::operation::PATCH;
using socle::operation::PUT;

constexpr std::string_view NOM_DU_CHAUFFEUR = "Donnez le prénom et le nom du chauffeur.";
constexpr std::string_view IMMATRICULATION_A_DONNER = "Donnez l'immatriculation du camion.";

constexpr std::string_view COLONNES_DU_TRANSPORTEUR[] = {"nom", "cle_tva", "mode_paiement"};
constexpr std::string_view COLONNES_DU_CAMION[] = {"immatriculation", "capacite_litres", "compartiments"};
constexpr std::string_view COLONNES_DU_CHAUFFEUR[] = {"nom", "telephone", "permis"};

// Returns a reference, so the fallback is a static array that outlives the call. A missing or
// non-array key then simply loops zero times.
const Json& lignesDe(const Json& objet, std::string_view cle) {
  static const Json aucune = Json::array();
  const Json& lignes = valeurDe(objet, cle);
  return lignes.is_array() ? lignes : aucune;
}

bool toutVide(const Json& ligne, std::initializer_list<std::string_view> colonnes) {
  for (const std::string_view colonne : colonnes) {
    if (!texteRogneDe(ligne, colonne).empty()) return false;
  }
  return true;
}

// The `id` is not looked at: an existing truck whose three texts were erased counts as blank,
// raises no problem and is dropped from the entry, so no write touches it.
bool camionVide(const Json& ligne) { return toutVide(ligne, {"immatriculation", "capacite", "compartiments"}); }
bool chauffeurVide(const Json& ligne) { return toutVide(ligne, {"nom", "telephone", "permis"}); }

// Zero and negative numbers become nothing, so the checks treat them like text that can't be read.
std::optional<std::int64_t> positif(std::optional<std::int64_t> nombre) {
  return nombre && *nombre > 0 ? nombre : std::nullopt;
}

// Empty text and unreadable text both give null, so only the earlier check tells them apart.
// `lire` is the reader to use: capaciteDepuisTexte accepts a final L, entierTape does not strip
// one.
Json entierOuNul(const std::string& texte, std::optional<std::int64_t> (*lire)(std::string_view)) {
  if (texte.empty()) return nullptr;
  const auto nombre = lire(texte);
  return nombre ? Json(*nombre) : Json(nullptr);
}

std::optional<std::int64_t> entierTape(std::string_view texte) { return socle::entierDepuisTexte(texte); }

// Null, absent and empty text are one "nothing"; numbers compare as integers, a yes as a yes.
bool meme(const Json& a, const Json& b) {
  const auto rien = [](const Json& v) { return v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty()); };
  // Settled before any conversion, so that null against "" is no change while null against 0 is
  // one.
  if (rien(a) || rien(b)) return rien(a) && rien(b);
  // Must come before the number test and the plain comparison: the form holds true where the
  // record may hold 1, and JSON equality would call those different.
  if (a.is_boolean() || b.is_boolean()) return socle::estVrai(a) == socle::estVrai(b);
  if (a.is_number() && b.is_number()) return socle::entierSur(a) == socle::entierSur(b);
  return a == b;
}

// Holds the new value of each differing column, null included, so a cleared field is written as
// cleared. An empty object means nothing changed.
Json colonnesQuiChangent(const Json& apres, const Json& avant, std::span<const std::string_view> colonnes) {
  Json donnees = Json::object();
  for (const std::string_view colonne : colonnes) {
    if (!meme(valeurDe(apres, colonne), valeurDe(avant, colonne))) donnees[std::string(colonne)] = valeurDe(apres, colonne);
  }
  return donnees;
}

// Applied after the comparison, and only when the column is present: adding `cle_tva` here
// otherwise would write a column that did not change.
Json versLaBase(const Json& donnees) {
  Json ecrites = donnees;
  if (ecrites.contains("cle_tva")) ecrites["cle_tva"] = socle::estVrai(ecrites["cle_tva"]) ? 1 : 0;
  return ecrites;
}

Json nouvelleLigne(const Json& ligne, std::span<const std::string_view> colonnes, std::string_view transporteurId,
                   const socle::ContexteEcriture& contexte) {
  Json donnees = {{"abonne_id", contexte.abonneId}, {"transporteur_id", transporteurId}};
  for (const std::string_view colonne : colonnes) donnees[std::string(colonne)] = valeurDe(ligne, colonne);
  donnees["actif"] = 1;
  donnees["cree_le"] = contexte.maintenant;
  return donnees;
}

// The trucks then the drivers of `saisie`: a new line (no id, or one `avant` lacks) is created, a known one
// changed in the columns that differ.
void lignesDuLot(std::vector<socle::Ecriture>& lot, std::string_view transporteurId, const Json& saisie,
                 const Json& avant, const socle::ContexteEcriture& contexte, IdsNouveaux& ids) {
  const auto parTable = [&](std::string_view table, std::string_view cle, std::span<const std::string_view> colonnes) {
    // The pointers lead into `avant`, which must stay alive and unchanged while the lot is built.
    // If an id appears twice, emplace keeps the first row.
    std::map<std::string, const Json*, std::less<>> connues;
    for (const Json& ligne : lignesDe(avant, cle)) connues.emplace(std::string(texteDe(ligne, "id")), &ligne);
    for (const Json& ligne : lignesDe(saisie, cle)) {
      const auto connue = connues.find(texteDe(ligne, "id"));
      // An id that `avant` lacks is not reused: the line gets the next id of the list. Only new
      // lines draw ids, so known ones must not be counted when the list is prepared.
      if (!renseigne(ligne, "id") || connue == connues.end()) {
        lot.push_back(ecriture(table, PUT, ids.suivant(), nouvelleLigne(ligne, colonnes, transporteurId, contexte)));
        continue;
      }
      // The comparison only decides whether to write. Once one column differs, all the columns of
      // the table go in the PATCH: a truck with just a new capacity also sends its plate and
      // compartments.
      if (colonnesQuiChangent(ligne, *connue->second, colonnes).empty()) continue;
      Json donnees = Json::object();
      for (const std::string_view colonne : colonnes) donnees[std::string(colonne)] = valeurDe(ligne, colonne);
      lot.push_back(ecriture(table, PATCH, connue->first, std::move(donnees)));
    }
  };
  // Trucks before drivers fixes which id goes to which line. With one new truck and one new
  // driver, the first id drawn here is the truck's; swapping these calls would swap them.
  parTable("camions", "camions", COLONNES_DU_CAMION);
  parTable("chauffeurs", "chauffeurs", COLONNES_DU_CHAUFFEUR);
}

}  // namespace

std::optional<std::int64_t> capaciteDepuisTexte(std::string_view texte) {
  std::string_view reste = socle::unicode::rogner(texte);
  // Trims again after the letter is cut: " 38 000 L " becomes "38 000 L", then "38 000". The blank
  // inside is left to the integer reader. One letter at most is removed.
  if (!reste.empty() && (reste.back() == 'L' || reste.back() == 'l')) reste = socle::unicode::rogner(reste.substr(0, reste.size() - 1));
  return socle::entierDepuisTexte(reste);
}

Json problemesDuTransporteur(const Json& f) {
  Json problemes = Json::object();
  if (texteRogneDe(f, "nom").empty()) problemes["nom"] = NOM_TRANSPORTEUR;
  if (!valeurDe(f, "cle_tva").is_boolean()) problemes["cle_tva"] = CLE_TVA_A_CHOISIR;
  // A first pass counts the normalised plates, so that both lines of a pair are marked in the
  // second pass, not just the later one. Blank lines and lines without a plate don't count.
  std::map<std::string, int> immatriculations;
  for (const Json& camion : lignesDe(f, "camions")) {
    const std::string immatriculation = texteRogneDe(camion, "immatriculation");
    if (!camionVide(camion) && !immatriculation.empty()) ++immatriculations[immatriculationNormalisee(immatriculation)];
  }
  // Read before the two arrays are added, since `problemes` is never empty afterwards. Each line
  // then lowers it if it has a problem of its own.
  bool aucun = problemes.empty();
  Json camions = Json::array();
  for (const Json& camion : lignesDe(f, "camions")) {
    Json p = Json::object();
    if (!camionVide(camion)) {
      const std::string immatriculation = texteRogneDe(camion, "immatriculation");
      if (immatriculation.empty()) {
        p["immatriculation"] = IMMATRICULATION_A_DONNER;
      } else if (immatriculations[immatriculationNormalisee(immatriculation)] > 1) {
        p["immatriculation"] = CAMION_EN_DOUBLE;
      }
      const std::string capacite = texteRogneDe(camion, "capacite");
      // Capacity is optional: empty passes, while "0" or "abc" is a problem. The compartments
      // follow the same rule.
      if (!capacite.empty() && !positif(capaciteDepuisTexte(capacite))) p["capacite"] = CAPACITE_ILLISIBLE;
      const std::string compartiments = texteRogneDe(camion, "compartiments");
      if (!compartiments.empty() && !positif(socle::entierDepuisTexte(compartiments))) {
        p["compartiments"] = COMPARTIMENTS_ILLISIBLES;
      }
    }
    aucun = aucun && p.empty();
    // Pushed even when empty, so that index n here is line n of the form and the message lands
    // beside the right truck.
    camions.push_back(std::move(p));
  }
  Json chauffeurs = Json::array();
  for (const Json& chauffeur : lignesDe(f, "chauffeurs")) {
    Json p = Json::object();
    if (!chauffeurVide(chauffeur)) {
      if (texteRogneDe(chauffeur, "nom").empty()) p["nom"] = NOM_DU_CHAUFFEUR;
      const std::string telephone = texteRogneDe(chauffeur, "telephone");
      // The telephone is optional too, but a driver line with only a telephone or a licence still
      // needs a name.
      if (!telephone.empty() && !socle::telephoneDepuisTexte(telephone)) p["telephone"] = socle::TELEPHONE_ILLISIBLE;
    }
    aucun = aucun && p.empty();
    chauffeurs.push_back(std::move(p));
  }
  problemes["camions"] = std::move(camions);
  problemes["chauffeurs"] = std::move(chauffeurs);
  problemes["aucun"] = aucun;
  return problemes;
}

Json saisieDuTransporteur(const Json& f) {
  Json camions = Json::array();
  for (const Json& camion : lignesDe(f, "camions")) {
    if (camionVide(camion)) continue;
    // The `id` is passed through as it is, because lignesDuLot uses it to tell a new truck from a
    // known one.
    camions.push_back({{"id", valeurDe(camion, "id")},
                       {"immatriculation", texteRogneDe(camion, "immatriculation")},
                       {"capacite_litres", entierOuNul(texteRogneDe(camion, "capacite"), capaciteDepuisTexte)},
                       {"compartiments", entierOuNul(texteRogneDe(camion, "compartiments"), entierTape)}});
  }
  Json chauffeurs = Json::array();
  for (const Json& chauffeur : lignesDe(f, "chauffeurs")) {
    if (chauffeurVide(chauffeur)) continue;
    const auto telephone = socle::telephoneDepuisTexte(texteRogneDe(chauffeur, "telephone"));
    chauffeurs.push_back({{"id", valeurDe(chauffeur, "id")},
                          {"nom", texteRogneDe(chauffeur, "nom")},
                          {"telephone", ouNul(telephone)},
                          {"permis", texteRogne(texteRogneDe(chauffeur, "permis"))}});
  }
  // `mode_paiement` is copied without trimming or checking, and the removed ids go through
  // unfiltered; lotModifierTransporteur skips those that aren't text.
  return {{"nom", texteRogneDe(f, "nom")},
          {"cle_tva", socle::estVrai(valeurDe(f, "cle_tva"))},
          {"mode_paiement", texteDe(f, "mode_paiement")},
          {"camions", std::move(camions)},
          {"chauffeurs", std::move(chauffeurs)},
          {"camionsRetires", lignesDe(f, "camionsRetires")},
          {"chauffeursRetires", lignesDe(f, "chauffeursRetires")}};
}

std::vector<socle::Ecriture> lotCreerTransporteur(const Json& saisie, const socle::ContexteEcriture& contexte,
                                                  const std::vector<std::string>& ids) {
  IdsNouveaux nouveaux(ids, "lotCreerTransporteur");
  const std::string& id = nouveaux.suivant();
  std::vector<socle::Ecriture> lot;
  lot.push_back(ecriture("transporteurs", PUT, id,
                         {{"abonne_id", contexte.abonneId},
                          {"nom", valeurDe(saisie, "nom")},
                          {"cle_tva", socle::estVrai(valeurDe(saisie, "cle_tva")) ? 1 : 0},
                          {"mode_paiement", valeurDe(saisie, "mode_paiement")},
                          {"telephone", nullptr},
                          {"propre", 0},
                          {"actif", 1},
                          {"cree_le", contexte.maintenant}}));
  // With an empty record no id is known, so each line becomes a PUT, even one that carries an id.
  // The carrier's id was drawn first and links them all.
  lignesDuLot(lot, id, saisie, Json::object(), contexte, nouveaux);
  return lot;
}

std::vector<socle::Ecriture> lotModifierTransporteur(std::string_view id, const Json& saisie, const Json& avant,
                                                     const socle::ContexteEcriture& contexte,
                                                     const std::vector<std::string>& ids) {
  IdsNouveaux nouveaux(ids, "lotModifierTransporteur");
  std::vector<socle::Ecriture> lot;
  // Compared in the form's own values; versLaBase makes `cle_tva` 0 or 1 only once the column is
  // known to differ. If only the name changed, the PATCH holds only `nom`.
  const Json fiche = colonnesQuiChangent(saisie, avant, COLONNES_DU_TRANSPORTEUR);
  if (!fiche.empty()) lot.push_back(ecriture("transporteurs", PATCH, id, versLaBase(fiche)));
  lignesDuLot(lot, id, saisie, avant, contexte, nouveaux);
  // A removed truck or driver keeps its row and is only made inactive. These writes come last and
  // draw no id.
  for (const auto& [table, cle] : {std::pair{"camions", "camionsRetires"}, std::pair{"chauffeurs", "chauffeursRetires"}}) {
    for (const Json& retire : lignesDe(saisie, cle)) {
      if (retire.is_string()) lot.push_back(ecriture(table, PATCH, retire.get_ref<const std::string&>(), {{"actif", 0}}));
    }
  }
  return lot;
}

}  // namespace ambrelune::marketeur
