/*
 * Turns the carriers' views into the two answers of their screen: the four figures, and the
 * filtered table with its footer. Both functions walk the same views and set aside carriers that
 * are not active before counting anything. An invoice's `bons` holds positions in the `bons`
 * array, not ids, so that array must be the one the views were built from, in the same order. The
 * state key of each invoice decides three things: whether its carrier passes the invoice filter,
 * whether it appears in the row, and the words after its number. Nothing is kept between calls.
 */
#include "marketeur/transporteurs/liste_des_transporteurs.h"

#include <vector>

#include "marketeur/bons/numero_bon.h"
#include "marketeur/transporteurs/chiffres_transporteurs.h"
#include "marketeur/transporteurs/factures_du_transporteur.h"
#include "marketeur/transporteurs/transporteurs.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/mois.h"
#include "socle/phrases.h"
#include "socle/recherche.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::remplacer;
using socle::valeurDe;

// A detail of plain text.
Json texteSeul(std::string texte) { return socle::enJson(socle::Phrase{{socle::Morceau::Genre::texte, std::move(texte)}}); }

// Words in braces are filled by `remplacer`; the other texts are joined with +, so the spaces at
// the ends of EN, AU or AUCUN_BON_AU belong to the sentence, and trimming one would weld two words
// together.
constexpr std::string_view TRANSPORTEURS = "Transporteurs";
constexpr std::string_view AVEC_ET_SANS = "{avec} avec la clé TVA, {sans} sans";
constexpr std::string_view BONS_TRANSPORTES = "Bons de livraison transportés";
constexpr std::string_view EN = " en ";
constexpr std::string_view TRANSPORT_DU_MOIS = "Transport des bons de livraison de {mois}";
constexpr std::string_view BON_DE_LIVRAISON = "Bon de livraison";
constexpr std::string_view BONS_DE_LIVRAISON = "Bons de livraison";
constexpr std::string_view AU = ", au ";
constexpr std::string_view AUCUN_BON_AU = "Aucun bon de livraison, au ";
constexpr std::string_view FACTURES_A_CONTROLER = "Factures à contrôler";
constexpr std::string_view AVEC_LA_CLE = "Avec la clé TVA ({n})";
constexpr std::string_view SANS_LA_CLE = "Sans la clé ({n})";
constexpr std::string_view ATTEND_LE_BON_DE_RETOUR = " attend le bon de retour du bon de livraison ";
constexpr std::string_view PAYEE_EN_PARTIE = "payée en partie";
constexpr std::string_view EN_DESACCORD = "en désaccord";
constexpr std::string_view A_PAYER = "à payer";
constexpr std::string_view A_CONTROLER = "à contrôler";
constexpr std::string_view BON_DE_LIVRAISON_MINUSCULE = "bon de livraison";
constexpr std::string_view BONS_DE_LIVRAISON_MINUSCULE = "bons de livraison";
constexpr std::string_view TRANSPORTEUR = "transporteur";
constexpr std::string_view CLIQUEZ = " \u00B7 cliquez une ligne pour ouvrir sa fiche";
constexpr std::string_view SANS_LA_CLE_RIEN_N_EST_RETENU = "Sans la clé TVA, rien n'est retenu sur ses factures";
constexpr std::string_view AUCUN_NE_CORRESPOND_A = "Aucun transporteur ne correspond à « {recherche} ».";
constexpr std::string_view AUCUN_NE_CORRESPOND = "Aucun transporteur ne correspond à ces filtres.";

// Takes the whole view, not its `transporteur` row.
bool actif(const Json& vu) { return ouiDe(vu["transporteur"], "actif"); }
bool avecLaCle(const Json& vu) { return ouiDe(vu["transporteur"], "cle_tva"); }

// `positions` are indexes and each must lie within `bons`. A note that has no number yet is left
// out of the text.
std::string numerosDesBons(const Json& positions, const Json& bons) {
  std::vector<std::int64_t> numeros;
  for (const Json& rang : positions) {
    if (const auto numero = entierOuNulDe(bons[rang.get<std::size_t>()], "numero")) numeros.push_back(*numero);
  }
  return numerosDeBons(std::move(numeros));
}

// A mode missing from the labels is shown by its own key, so a row can still be written for it.
// The test comes first because a constant object cannot be indexed by an absent key.
std::string libelleDuMode(std::string_view mode) {
  const Json libelles = libellesModeDePaiement();
  return libelles.contains(mode) ? libelles[std::string(mode)].get<std::string>() : std::string(mode);
}

// Its name, its active trucks' registrations, its active drivers' names and telephones, as stored and as written.
std::vector<std::string> textesDeRecherche(const Json& vu) {
  std::vector<std::string> textes{std::string(texteDe(vu["transporteur"], "nom"))};
  for (const Json& camion : vu["camions"]) textes.emplace_back(texteDe(camion, "immatriculation"));
  for (const Json& chauffeur : vu["chauffeurs"]) {
    textes.emplace_back(texteDe(chauffeur, "nom"));
    if (renseigne(chauffeur, "telephone")) {
      textes.emplace_back(texteDe(chauffeur, "telephone"));
      textes.push_back(socle::formaterTelephone(texteDe(chauffeur, "telephone")));
    }
  }
  return textes;
}

// Without a filter every carrier passes; otherwise one invoice in the wanted state is enough.
// "aucune" is not a state: it asks for carriers with nothing left to pay. With it, invoices
// {payee, payee} or no invoice at all keep the carrier, while {payee, a_payer} sets `enCours` and
// drops it.
bool garderParFactures(const Json& vu, const std::optional<std::string>& filtre) {
  if (!filtre) return true;
  bool enCours = false;
  for (const Json& f : vu["factures"]) {
    const std::string_view etat = texteDe(f, "etat");
    if (etat == *filtre) return true;
    enCours = enCours || etat != cleDe(EtatFactureDuTransporteur::payee);
  }
  return *filtre == "aucune" && !enCours;
}

// One unpaid invoice of a row: `suite` holds the words that follow its number, and `sous` the
// second line, which stays null except for an invoice to check.
Json factureEnCours(const Json& f, const Json& bons) {
  const std::string_view etat = texteDe(f, "etat");
  using E = EtatFactureDuTransporteur;
  Json sous = nullptr;
  std::string suite;
  if (etat == cleDe(E::attend_un_retour)) {
    suite = std::string(ATTEND_LE_BON_DE_RETOUR) + premierBonAttendu(f, bons);
  } else if (etat == cleDe(E::payee_en_partie)) {
    suite = PAYEE_EN_PARTIE;
  } else if (etat == cleDe(E::en_desaccord)) {
    suite = EN_DESACCORD;
  } else if (etat == cleDe(E::a_payer)) {
    suite = A_PAYER;
  } else {
    // Every state not named above ends here, a paid one included, so the caller has to leave paid
    // invoices out first, as `ligneDeLaListe` does.
    suite = A_CONTROLER;
    const Json& siens = f["bons"];
    // An invoice with no note attached keeps `sous` null, rather than a label followed by no
    // number.
    if (!siens.empty()) {
      sous = std::string(siens.size() > 1 ? BONS_DE_LIVRAISON_MINUSCULE : BON_DE_LIVRAISON_MINUSCULE) + " " +
             numerosDesBons(siens, bons);
    }
  }
  const Json& facture = f["facture"];
  return {{"id", valeurDe(facture, "id")}, {"numero", valeurDe(facture, "numero")}, {"suite", suite}, {"sous", sous}};
}

// The note count and litres cover the carrier's whole view, while `factures` keeps only the unpaid
// ones. `camions` and `chauffeurs` are sent as counts, not as lists.
Json ligneDeLaListe(const Json& vu, const Json& bons) {
  const Json& t = vu["transporteur"];
  Json enCours = Json::array();
  for (const Json& f : vu["factures"]) {
    if (texteDe(f, "etat") != cleDe(EtatFactureDuTransporteur::payee)) enCours.push_back(factureEnCours(f, bons));
  }
  return {{"id", valeurDe(t, "id")},
          {"nom", valeurDe(t, "nom")},
          {"sous", socle::pluriel(static_cast<std::int64_t>(vu["bons"].size()), BON_DE_LIVRAISON_MINUSCULE,
                                  BONS_DE_LIVRAISON_MINUSCULE) +
                       " \u00B7 " + socle::formaterLitres(entierDe(vu, "litres"))},
          {"cleTva", avecLaCle(vu)},
          {"paiement", libelleDuMode(texteDe(t, "mode_paiement"))},
          {"camions", vu["camions"].size()},
          {"chauffeurs", vu["chauffeurs"].size()},
          {"factures", std::move(enCours)}};
}

}  // namespace

// `enAttente` holds note numbers whereas `bons` holds positions, hence the search through the
// invoice's own notes rather than a direct index. An invoice awaiting nothing gives an empty text.
std::string premierBonAttendu(const Json& factureVue, const Json& bons) {
  const Json& enAttente = factureVue["enAttente"];
  if (enAttente.empty()) return {};
  const std::int64_t numero = enAttente.front().get<std::int64_t>();
  for (const Json& rang : factureVue["bons"]) {
    const Json& bon = bons[rang.get<std::size_t>()];
    // The number is read as an optional, so a note without one equals no awaited number and is
    // passed over.
    if (entierOuNulDe(bon, "numero") == numero) return std::string(texteDe(bon, "numeroComplet"));
  }
  return troisChiffres(numero);
}

// The carrier and invoice figures are gathered here from the active carriers; the two transport
// figures come from `syntheseTransport`, which receives `bons` as given.
Json chiffresDesTransporteurs(const Json& vus, const Json& bons, std::string_view aujourdhui) {
  std::int64_t avec = 0, sans = 0;
  Json factures = Json::array();
  for (const Json& vu : vus) {
    if (!actif(vu)) continue;
    // The conditional yields the counter itself, not a copy, so exactly one of the two grows for
    // each active carrier and their sum is the first figure.
    ++(avecLaCle(vu) ? avec : sans);
    // Flattens the invoices of all active carriers into one list, paid ones included: choosing
    // those to check is left to `resumeDesFacturesAControler`.
    for (const Json& f : vu["factures"]) factures.push_back({{"numero", valeurDe(f["facture"], "numero")}, {"etat", f["etat"]}});
  }
  const SyntheseTransport synthese = syntheseTransport(bons, aujourdhui);
  // Keeps the first five characters of the written date: 14/03/2025 would give 14/03.
  const std::string jour = socle::formaterDate(aujourdhui).substr(0, 5);
  std::string duMois = synthese.numerosDuMois.empty()
                           ? std::string(AUCUN_BON_AU) + jour
                           : std::string(synthese.numerosDuMois.size() > 1 ? BONS_DE_LIVRAISON : BON_DE_LIVRAISON) +
                                 " " + numerosDeBons(synthese.numerosDuMois) + std::string(AU) + jour;
  const ResumeDesFacturesAControler resume = resumeDesFacturesAControler(factures);
  // The order of the four figures is part of the answer. Only the last carries `alerte`, true from
  // one invoice to check.
  return Json::array(
      {{{"libelle", TRANSPORTEURS},
        {"valeur", socle::formaterEntier(avec + sans)},
        {"detail", texteSeul(remplacer(remplacer(AVEC_ET_SANS, "{avec}", std::to_string(avec)), "{sans}", std::to_string(sans)))}},
       {{"libelle", BONS_TRANSPORTES},
        {"valeur", socle::formaterEntier(synthese.bons)},
        {"detail", socle::enJson({socle::gras(socle::formaterLitres(synthese.litres)),
                                  {socle::Morceau::Genre::texte, std::string(EN) + synthese.mois}})}},
       {{"libelle", remplacer(TRANSPORT_DU_MOIS, "{mois}", socle::nomDuMois(socle::debutDuMois(aujourdhui)))},
        {"valeur", socle::formaterFrancs(synthese.transportDuMois)},
        {"detail", texteSeul(std::move(duMois))}},
       {{"libelle", FACTURES_A_CONTROLER},
        {"valeur", socle::formaterEntier(resume.nombre)},
        {"detail", texteSeul(resume.texte)},
        {"alerte", resume.nombre > 0}}});
}

// The VAT counters grow before any filter is tested, so the choices keep their counts whatever the
// user selects. With five active carriers, three of them with the key, the filter "sans" leaves
// two rows at most, and the choices still read 3 and 2.
Json listeDesTransporteurs(const Json& vus, const Json& bons, const ChoixDeLaListeDesTransporteurs& choix) {
  const socle::Recherche recherche(choix.recherche);
  std::int64_t avec = 0, sans = 0;
  Json lignes = Json::array();
  Json desactives = Json::array();
  for (const Json& vu : vus) {
    if (!actif(vu)) {
      // Deactivated carriers leave the loop before the search and the filters, so this list is the
      // same for every choice.
      desactives.push_back({{"id", valeurDe(vu["transporteur"], "id")}, {"nom", valeurDe(vu["transporteur"], "nom")}});
      continue;
    }
    ++(avecLaCle(vu) ? avec : sans);
    // "avec" makes the left side true and drops carriers without the key; any other value makes it
    // false and drops those with it.
    if (choix.cle && (*choix.cle == "avec") != avecLaCle(vu)) continue;
    if (choix.paiement && texteDe(vu["transporteur"], "mode_paiement") != *choix.paiement) continue;
    if (!garderParFactures(vu, choix.factures)) continue;
    if (!recherche.correspond(textesDeRecherche(vu))) continue;
    lignes.push_back(ligneDeLaListe(vu, bons));
  }
  // Judged on the words found in the search, not on the raw text: when it holds no word, the empty
  // table speaks of filters and `effacer` is false.
  const bool cherche = !socle::motsDeRecherche(choix.recherche).empty();
  Json vide = nullptr;
  if (lignes.empty()) {
    vide = {{"phrase", cherche ? remplacer(AUCUN_NE_CORRESPOND_A, "{recherche}", choix.recherche) : std::string(AUCUN_NE_CORRESPOND)},
            {"effacer", cherche}};
  }
  // Counted before `lignes` is moved into the answer: the footer is built after that move and
  // would otherwise count an emptied list.
  const auto nombre = static_cast<std::int64_t>(lignes.size());
  return {{"lignes", std::move(lignes)},
          {"choixCle",
           Json::array({{{"valeur", "avec"}, {"libelle", remplacer(AVEC_LA_CLE, "{n}", std::to_string(avec))}},
                        {{"valeur", "sans"}, {"libelle", remplacer(SANS_LA_CLE, "{n}", std::to_string(sans))}}})},
          {"desactives", std::move(desactives)},
          {"pied", {{"gauche", socle::pluriel(nombre, TRANSPORTEUR) + std::string(CLIQUEZ)}, {"droite", SANS_LA_CLE_RIEN_N_EST_RETENU}}},
          {"vide", std::move(vide)}};
}

}  // namespace ambrelune::marketeur
