/*
 * Turns the rows and typed texts of the settings screens into ready-to-show French sentences and
 * small JSON objects, without reading or writing anything itself. The threshold figures come from
 * one call that settles each threshold first, typed text before stored value, then hands it to a
 * helper building that row. The next note number, the issuing desk, the header preview and the
 * offsets are independent functions, each filling sentence models through `remplacer`. No state is
 * kept between calls, so the same input gives the same words.
 */
#include "marketeur/reglages/chiffres_des_reglages.h"

#include "marketeur/receptions/ecart_avec_la_sgp.h"
#include "marketeur/bons/etat_bon.h"
#include "marketeur/argent/factures_recues.h"
#include "marketeur/bons/impression/decalages.h"
#include "socle/lire_ligne.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/reglages/reglages_marketeur.h"
#include "marketeur/reglages/saisie_des_reglages.h"
#include "marketeur/receptions/seuil_de_sommier.h"
#include "marketeur/receptions/situation_sgp.h"
#include "socle/formats.h"
#include "socle/phrases.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

using socle::remplacer;

// Labels and models for the threshold rows. A token such as {n} must match, letter for letter, the
// one passed to `remplacer`, so change both together.
constexpr std::string_view AUJOURD_HUI = "Aujourd'hui";
constexpr std::string_view SOMMIER = "Sommier";
constexpr std::string_view BAS = "Bas, alerte à l'accueil";
constexpr std::string_view AU_DESSUS = "Au-dessus";
constexpr std::string_view AU_DELA = "Au-delà";
constexpr std::string_view DANS_LE_SEUIL = "Dans le seuil";
constexpr std::string_view AUCUN_ECART = "Aucun écart à contrôler";
constexpr std::string_view FACTURE = "{n} facture";
constexpr std::string_view FACTURES = "{n} factures";
constexpr std::string_view N_EN_RETARD = "{n} en retard";
constexpr std::string_view BON = "{n} bon de livraison";
constexpr std::string_view BONS = "{n} bons de livraison";
constexpr std::string_view EN_RETARD = "En retard";
constexpr std::string_view AUCUN_EN_RETARD = "Aucun en retard";

// These models carry accented tokens, {prochain numéro} and {précédent}; the calls in
// `prochainNumeroDesReglages` spell them the same way, accents included.
constexpr std::string_view LE_SUIVANT_SERA = "Les bons de livraison déjà émis gardent leur numéro ; le suivant sera {prochain numéro}";
constexpr std::string_view APRES = "Après {précédent} ; un bon de livraison annulé garde son numéro";
constexpr std::string_view LE_PREMIER = "Le premier de l'année ; un bon de livraison annulé garde son numéro";

constexpr std::string_view CE_POSTE = "Le poste qui émet les bons de livraison : ce poste, au bureau de {quartier}";
constexpr std::string_view UN_AUTRE_POSTE = "Le poste qui émet les bons de livraison : {nom du poste}";
constexpr std::string_view AUCUN_POSTE = "Aucun poste n'émet encore les bons de livraison";
constexpr std::string_view UN_SEUL_POSTE = "Un seul poste émet les bons de livraison : le numéro reste sûr, même sans réseau. L'imprimante matricielle y est branchée, liasse de {n} exemplaires.";
// This sentence and the next begin with a space because they are appended straight after
// UN_SEUL_POSTE.
constexpr std::string_view VOYEZ_AVEC_QUARNEL = " Pour changer de poste émetteur, voyez avec Quarnel.";
constexpr std::string_view LE_PREMIER_POSTE = " Le premier poste du bureau qui se connecte le devient.";
constexpr std::string_view LIASSE_DE = "Liasse de {n} exemplaires";

constexpr std::string_view MARKETEUR = "Marketeur";
// The separator sits inside the model, so a part that is left out leaves no stray " · " behind.
constexpr std::string_view BUREAU_DE = " · bureau de {bureau}";
constexpr std::string_view DEPOT = " · dépôt {nom}";

constexpr std::string_view A_DROITE = "{mm} mm à droite";
constexpr std::string_view A_GAUCHE = "{mm} mm à gauche";
constexpr std::string_view VERS_LE_BAS = "{mm} mm vers le bas";
constexpr std::string_view VERS_LE_HAUT = "{mm} mm vers le haut";
constexpr std::string_view CASE_AGRANDIE = "Case N° agrandie : {décalages}";
constexpr std::string_view AUCUN_DECALAGE = "Case N° agrandie : aucun décalage";

// `ton` and `icone` are codes for the screen, not words to show: here "ok" goes with "coche", "al"
// with a low tank, and "er" with a gap beyond the threshold or something late.
Json pastille(std::string_view libelle, std::string_view ton, std::string_view icone) {
  return {{"libelle", libelle}, {"ton", ton}, {"icone", icone}};
}

// `libelle` and `laPastille` are taken as Json so that a caller can pass null for either; the key
// is then still present in the row, holding null.
Json ligne(std::string_view cle, Json libelle, std::string valeur, Json laPastille) {
  return {{"cle", cle}, {"libelle", std::move(libelle)}, {"valeur", std::move(valeur)}, {"pastille", std::move(laPastille)}};
}

// French keeps the singular for zero as well as one, hence the test on more than 1: 0 gives "0
// facture", 1 gives "1 facture", 2 gives "2 factures".
std::string compte(std::int64_t n, std::string_view un, std::string_view plusieurs) {
  return remplacer(n > 1 ? plusieurs : un, "{n}", socle::formaterEntier(n));
}

// A missing, null or non-array entry reads as an empty list, so the row helpers can loop without
// testing. The empty array is static because the function returns a reference, which must stay
// valid after the return.
const Json& listeDe(const Json& donnees, std::string_view nom) {
  static const Json AUCUNE = Json::array();
  const auto liste = donnees.find(nom);
  return liste != donnees.end() && liste->is_array() ? *liste : AUCUNE;
}

// The total shown and the low-or-not verdict come from the same `etatDuSeuilDeSommier` result, so
// the figure and its badge cannot disagree. It serves petrol and diesel alike, told apart by
// `produit`.
Json ligneDuSommierBas(std::string_view cle, const Json& sommiers, std::string_view produit, std::int64_t seuil) {
  const EtatDuSeuil etat = etatDuSeuilDeSommier(sommiers, produit, seuil);
  return ligne(cle, AUJOURD_HUI, socle::formaterLitres(etat.total),
               etat.bas ? pastille(BAS, "al", "alerte") : pastille(AU_DESSUS, "ok", "coche"));
}

// Shows a single gap, the one `pireEcartAvecLaSgp` picks from the statement lines, and judges that
// one against the threshold.
Json ligneDeLEcart(const Json& sommiers, const Json& situation, std::int64_t seuil) {
  const auto pire = pireEcartAvecLaSgp(situation);
  // With no gap to show, the sentence stands alone: null label and null badge.
  if (!pire) return ligne("seuil_ecart_sgp_litres", nullptr, std::string(AUCUN_ECART), nullptr);
  // The code carried by the statement line is only a fallback. When the gap names a tank that is
  // in `sommiers`, the code of that tank's row replaces it; the id is tested first because the gap
  // may have none.
  std::string code = pire->code.value_or("");
  for (const Json& sommier : sommiers) {
    if (pire->sommierId && texteDe(sommier, "id") == *pire->sommierId) code = texteDe(sommier, "code");
  }
  return ligne("seuil_ecart_sgp_litres", SOMMIER, code + " " + formaterEcart(pire->ecart),
               ecartDepasseLeSeuil(pire->ecart, seuil) ? pastille(AU_DELA, "er", "alerte")
                                                      : pastille(DANS_LE_SEUIL, "ok", "coche"));
}

// Counts two things in one pass: late invoices, and invoices to follow, which are the late ones
// plus those falling due soon. With 2 late and 3 near their date, the value reads "5 factures" and
// the badge "2 en retard". With none late there is no badge at all, unlike the other rows' "ok"
// badge.
Json ligneDesEcheances(const Json& factures, std::string_view aujourdhui, std::int64_t rappel) {
  std::int64_t aSuivre = 0;
  std::int64_t enRetard = 0;
  for (const Json& facture : factures) {
    const EtatFactureRecue etat = etatDeLaFactureRecue(facture, aujourdhui, rappel);
    if (etat == EtatFactureRecue::en_retard) ++enRetard;
    if (etat == EtatFactureRecue::en_retard || etat == EtatFactureRecue::echeance_proche) ++aSuivre;
  }
  // N_EN_RETARD is passed as both singular and plural since "en retard" does not vary.
  return ligne("rappel_echeance_jours", AUJOURD_HUI, compte(aSuivre, FACTURE, FACTURES),
               enRetard > 0 ? pastille(compte(enRetard, N_EN_RETARD, N_EN_RETARD), "er", "attention") : Json());
}

// Value and badge rest on the same count: at zero the row reads "0 bon de livraison" with "Aucun
// en retard", above zero the badge turns to "En retard".
Json ligneDesRetours(const Json& bons, std::string_view aujourdhui, std::int64_t seuil) {
  std::int64_t enRetard = 0;
  for (const Json& bon : bons) {
    if (retourEnRetard(bon, aujourdhui, seuil)) ++enRetard;
  }
  return ligne("retour_en_retard_jours", AUJOURD_HUI, compte(enRetard, BON, BONS),
               enRetard > 0 ? pastille(EN_RETARD, "er", "horloge") : pastille(AUCUN_EN_RETARD, "ok", "coche"));
}

}  // namespace

// The order of the array is the order of the rows on screen, and each `cle` repeats the column
// name given to `seuil`; keep the two in step when adding a row.
Json chiffresDesSeuils(const Json& donnees) {
  // When the key is absent the reference binds to a temporary, whose life the language extends to
  // the end of the function. The lambda below can therefore capture both by reference.
  const Json& reglages = donnees.contains("reglages") ? donnees.at("reglages") : Json();
  const Json& saisis = donnees.contains("saisis") ? donnees.at("saisis") : Json::object();
  // Settles one threshold. An absent `saisis` entry gives an empty text, which leaves the choice
  // to the stored row, then to `defaut`. Only the late return has a minimum of 1 and a default
  // other than 0.
  const auto seuil = [&](std::string_view colonne, std::int64_t minimum, std::int64_t defaut) {
    const std::string_view saisi = saisis.is_object() ? texteDe(saisis, colonne) : std::string_view();
    return seuilPourLesChiffres(saisi, reglages, colonne, minimum, defaut);
  };
  const std::string aujourdhui(texteDe(donnees, "aujourdhui"));
  const Json& sommiers = listeDe(donnees, "sommiers");
  return Json::array({
      ligneDuSommierBas("seuil_bas_essence_litres", sommiers, "essence", seuil("seuil_bas_essence_litres", 0, 0)),
      ligneDuSommierBas("seuil_bas_gasoil_litres", sommiers, "gasoil", seuil("seuil_bas_gasoil_litres", 0, 0)),
      ligneDeLEcart(sommiers, listeDe(donnees, "situation"), seuil("seuil_ecart_sgp_litres", 0, 0)),
      ligneDesEcheances(listeDe(donnees, "factures"), aujourdhui, seuil("rappel_echeance_jours", 0, 0)),
      ligneDesRetours(listeDe(donnees, "bons"), aujourdhui,
                      seuil("retour_en_retard_jours", 1, RETOUR_EN_RETARD_JOURS)),
  });
}

// The number is worked out from the notes, the year and the continuation; the prefix is not passed
// to that step, so changing it does not restart the numbering. If the stored prefix is BL, the
// typed one KVR and the next number 41 in 2026, `numero` is "KVR/26/041" while `aide` still names
// the previous note as "BL/26/040".
ProchainNumero prochainNumeroDesReglages(const Json& bons, const Json& reglages, std::string_view prefixeSaisi,
                                         std::int64_t annee) {
  // Null settings mean no stored prefix and an empty continuation, so the number then rests on the
  // notes alone.
  const bool lus = reglages.is_object();
  const std::string stocke(lus ? texteDe(reglages, "prefixe_bons") : std::string_view());
  const std::string_view saisi = socle::unicode::rogner(prefixeSaisi);
  // A half-typed or invalid prefix, such as "kvr" in small letters, is ignored and the stored one
  // stays in the preview.
  const bool nouveau = saisi != stocke && estUnPrefixeDesBons(saisi);
  const std::string prefixe(nouveau ? saisi : stocke);
  const SuiteDesBons suite = lus ? SuiteDesBons{entierOuNulDe(reglages, "bons_suite_annee"), entierOuNulDe(reglages, "bons_suite_numero")}
                                 : SuiteDesBons{};
  const std::int64_t suivant = numeroBonSuivant(bons, annee, suite);
  ProchainNumero prochain{formaterNumeroBon(prefixe, annee, suivant), std::string(LE_PREMIER), std::nullopt};
  // At 1 there is no earlier note this year, so the sentence for the first one stays.
  if (suivant > 1) {
    // Starts from the stored prefix because the previous number may come from the continuation,
    // with no matching note in `bons`.
    std::string precedent = formaterNumeroBon(stocke, annee, suivant - 1);
    for (const Json& bon : bons) {
      if (entierOuNulDe(bon, "annee") == annee && entierOuNulDe(bon, "numero") == suivant - 1) {
        // A note keeps the prefix it was issued with, which can differ from today's; the stored
        // prefix serves only when the note has none.
        precedent = formaterNumeroBon(renseigne(bon, "prefixe") ? texteDe(bon, "prefixe") : stocke, annee, suivant - 1);
      }
    }
    prochain.aide = remplacer(APRES, "{précédent}", precedent);
  }
  // The reminder that issued notes keep their number has a point only once at least one note
  // exists, of whatever year.
  if (nouveau && !bons.empty()) prochain.surLePrefixe = remplacer(LE_SUIVANT_SERA, "{prochain numéro}", prochain.numero);
  return prochain;
}

// An absent `surLePrefixe` is written as null rather than left out, so the object has the same
// three keys in both cases.
Json enJson(const ProchainNumero& prochain) {
  return {{"numero", prochain.numero},
          {"aide", prochain.aide},
          {"surLePrefixe", prochain.surLePrefixe ? Json(*prochain.surLePrefixe) : Json()}};
}

// The default replaces an absent count only; a count that is given is printed as it stands.
std::string papierDeLaLiasse(std::optional<std::int64_t> exemplaires) {
  return remplacer(LIASSE_DE, "{n}", socle::formaterEntier(exemplaires.value_or(EXEMPLAIRES_PAR_DEFAUT)));
}

// `cePoste` wins over `nomDuPoste` when both are given. The office matters only in that first
// case, the other two sentences having no place for it.
PosteEmetteur posteEmetteurDesReglages(bool cePoste, const std::optional<std::string>& nomDuPoste,
                                       std::string_view bureau, std::optional<std::int64_t> exemplaires) {
  // Keeps what precedes the first comma: "Kaloum, Conakry" gives "Kaloum". Without a comma `find`
  // returns npos and `substr` keeps the whole text.
  const std::string_view quartier = socle::unicode::rogner(bureau.substr(0, bureau.find(',')));
  const std::string poste = cePoste     ? remplacer(CE_POSTE, "{quartier}", quartier)
                            : nomDuPoste ? remplacer(UN_AUTRE_POSTE, "{nom du poste}", *nomDuPoste)
                                         : std::string(AUCUN_POSTE);
  std::string suite = remplacer(UN_SEUL_POSTE, "{n}", socle::formaterEntier(exemplaires.value_or(EXEMPLAIRES_PAR_DEFAUT)));
  // Either an issuing desk is known, and the text says how to change it, or there is none, and it
  // says how one is chosen.
  suite += cePoste || nomDuPoste ? VOYEZ_AVEC_QUARNEL : LE_PREMIER_POSTE;
  return {poste, suite};
}

// The office is trimmed first, so one made only of blanks counts as not given.
std::string apercuDeLEntete(std::string_view bureau, const std::optional<std::string>& depot) {
  std::string apercu(MARKETEUR);
  if (const std::string_view lieu = socle::unicode::rogner(bureau); !lieu.empty()) apercu += remplacer(BUREAU_DE, "{bureau}", lieu);
  if (depot) apercu += remplacer(DEPOT, "{nom}", *depot);
  return apercu;
}

// The sign picks the direction: positive is right or down, negative left or up, and 0 adds
// nothing. For 20 and 0, `mots` holds one entry, "2 mm à droite", and `libelle` reads "Case N°
// agrandie : 2 mm à droite". For 0 and 0, `mots` is an empty array and `libelle` says there is no
// offset.
Json decalagesEnMots(std::int64_t horizontal, std::int64_t vertical) {
  Json mots = Json::array();
  std::vector<std::string> textes;
  // Records the same text twice, in `mots` for separate display and in `textes` for the joined
  // label, so both read alike.
  const auto ajouter = [&](std::int64_t dixiemes, std::string_view sens, std::string_view modele) {
    textes.push_back(remplacer(modele, "{mm}", mmPourChamp(dixiemes)));
    mots.push_back({{"sens", sens}, {"texte", textes.back()}});
  };
  if (horizontal > 0) ajouter(horizontal, "droite", A_DROITE);
  if (horizontal < 0) ajouter(horizontal, "gauche", A_GAUCHE);
  if (vertical > 0) ajouter(vertical, "bas", VERS_LE_BAS);
  if (vertical < 0) ajouter(vertical, "haut", VERS_LE_HAUT);
  std::string libelle(AUCUN_DECALAGE);
  if (!textes.empty()) {
    std::string joints;
    for (const std::string& texte : textes) joints += (joints.empty() ? "" : ", ") + texte;
    libelle = remplacer(CASE_AGRANDIE, "{décalages}", joints);
  }
  return {{"mots", std::move(mots)}, {"libelle", libelle}};
}

}  // namespace ambrelune::marketeur
