/*
 * Builds the receptions screen from the files already read: four key figures, a counter per tab,
 * the lines grouped by ship, and the footer. A file without reception counts as under way, and
 * that one test, `aUnBateau`, steers the tabs, the groups, the figures and several cells. Figures
 * and counters are taken over all the files; the chosen tab filters the groups alone. Files are
 * visited in the order received, which therefore sets the order of the groups and of the lines in
 * them.
 */
#include "marketeur/receptions/liste_des_receptions.h"

#include <algorithm>
#include <charconv>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "marketeur/bons/numero_bon.h"
#include "marketeur/pied_de_liste.h"
#include "marketeur/receptions/etapes_dossier.h"
#include "marketeur/receptions/pieces_dossier.h"
#include "marketeur/receptions/tonnes.h"
#include "referentiels/produits.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view EN_COURS = "Dossiers en cours";
constexpr std::string_view PROCHAINE_RECEPTION = "Prochaine réception : ";
constexpr std::string_view AUCUN = "Aucun";
constexpr std::string_view GARANTIE_A_OBTENIR = "Garantie à obtenir";
constexpr std::string_view RIEN_A_OBTENIR = "Rien à obtenir";
constexpr std::string_view DES_LA_PROFORMA = "Dès la proforma de ";
constexpr std::string_view DE_LA_BANQUE = "À obtenir de la banque";
constexpr std::string_view SOMMIERS_OUVERTS = "Sommiers ouverts";
constexpr std::string_view RECU_EN = "Reçu en ";
constexpr std::string_view AUCUN_BATEAU = "Aucun bateau";
constexpr std::string_view ARRIVE = " · arrivé ";
constexpr std::string_view DEUX_PRODUITS = " · deux produits";
constexpr std::string_view ECART_SUR = "écart avec la SGP sur ";
constexpr std::string_view EPUISE_PAR = "sommier épuisé par le bon de livraison ";
constexpr std::string_view EPUISE = "sommier épuisé";
constexpr std::string_view SOMMIER_BAS = "sommier bas";
constexpr std::string_view OUVERT_DEPUIS = "Ouvert depuis";
constexpr std::string_view GARANTIE_REMISE = "garantie remise le ";
constexpr std::string_view EN_ATTENTE = "en attente";
constexpr std::string_view A_L_ARRIVEE = "À l'arrivée";
constexpr std::string_view RIEN = "·";
constexpr std::string_view ETAPES =
    "Les étapes : prétention envoyée · quantité validée · proforma · garantie obtenue · garantie remise à la SONAP · "
    "bateau arrivé et sommiers";
// Used in the footer when no file of the product is listed, or when the first one gives no value
// of its own.
constexpr std::int64_t LITRES_PAR_TONNE_ESSENCE = 1325;
constexpr std::int64_t LITRES_PAR_TONNE_GASOIL = 1148;

// The letters before which the guarantee's sub-line writes "l'".
constexpr std::array<std::string_view, 6> VOYELLES = {"a", "e", "i", "o", "u", "y"};

// "09/11", with the year when it is not today's.
std::string jourCourt(std::string_view jour, std::string_view aujourdhui) {
  int annee = 0;
  // Reads the year from the first four characters, or fewer if the text is shorter. If they are
  // not a number, no year is passed on, instead of the 0 left in `annee`.
  const auto lu = std::from_chars(aujourdhui.data(), aujourdhui.data() + std::min<std::size_t>(4, aujourdhui.size()), annee);
  return socle::formaterJourMois(jour, lu.ec == std::errc() ? std::optional(annee) : std::nullopt);
}

const Json& reception(const Json& dossier) { return dossier.at("reception"); }
// `reception` is null until a ship has arrived for the file; callers must test this before they
// read the ship's name or date.
bool aUnBateau(const Json& dossier) { return !reception(dossier).is_null(); }
std::string_view produitDe(const Json& dossier) { return texteDe(dossier.at("dossier"), "produit_id"); }
std::string nomEnMinuscules(const Json& dossier) {
  return socle::unicode::enMinuscules(texteDe(dossier.at("produit"), "nom"));
}

// The tests do not exclude one another by construction, so each counter is worked out separately.
// Any name not listed here accepts every file, which is how "tous" works.
bool dansLOnglet(const Json& dossier, std::string_view onglet) {
  if (onglet == "en_cours") return !aUnBateau(dossier);
  if (onglet == "ouverts") return dossier.at("solde").get<std::int64_t>() > 0;
  if (onglet == "clos") return dossier.at("etat") == "clos";
  return true;
}

// Each text once, in order.
std::vector<std::string> uneFois(std::vector<std::string> textes) {
  std::vector<std::string> uniques;
  for (std::string& t : textes) {
    // A linear search keeps the order of first appearance, which a sorted set would lose: gasoil,
    // essence, gasoil gives gasoil, essence.
    if (std::find(uniques.begin(), uniques.end(), t) == uniques.end()) uniques.push_back(std::move(t));
  }
  return uniques;
}

Json dossiersEnCours(const std::vector<const Json*>& enCours) {
  std::vector<std::string> produits;
  for (const Json* d : enCours) produits.push_back(nomEnMinuscules(*d));
  // The number counts files while the detail names products once: two gasoil files and one essence
  // file show 3 and two names.
  Json c = chiffreDeListe(EN_COURS, std::to_string(enCours.size()),
                   produits.empty() ? std::string(AUCUN)
                                    : std::string(PROCHAINE_RECEPTION) + socle::enumeration(uneFois(produits)));
  // the first of them in the list's order, else the list itself
  c["vers"] = enCours.empty() ? Json{{"ecran", "receptions"}}
                              : Json{{"ecran", "reception"}, {"id", enCours.front()->at("dossier").at("id")}};
  return c;
}

std::string avecArticle(const std::string& nom) {
  // The vowels are lower case, so the name must be lowered first, as `nomEnMinuscules` does:
  // "essence" gives "l'essence" and "gasoil" gives "le gasoil".
  const bool voyelle =
      std::any_of(VOYELLES.begin(), VOYELLES.end(), [&nom](std::string_view v) { return nom.starts_with(v); });
  return (voyelle ? "l'" : "le ") + nom;
}

// Prepares one entry per file for `garantieADeposer`, which works out the sum, and notes along the
// way the products whose proforma is still awaited. It must receive files without a ship, since
// each entry states `aDesSommiers` as false.
Json garantieAObtenir(const std::vector<const Json*>& enCours) {
  Json comptes = Json::array();
  std::vector<std::string> enAttente;
  for (const Json* d : enCours) {
    const Json& proforma = d->at("proforma");
    const Json& attendu = d->at("attendu");
    // Quantity validated but no proforma yet: the product is named in the detail, whether or not
    // an expected amount exists to be counted below.
    if (proforma.is_null() && !socle::valeurDe(d->at("dossier"), "validee_tonnes").is_null()) {
      enAttente.push_back(avecArticle(nomEnMinuscules(*d)));
    }
    // With neither a proforma nor an expected amount there is nothing to add up, though the
    // product may already have been noted as awaited.
    if (proforma.is_null() && attendu.is_null()) continue;
    // When the proforma is missing, the expected amount takes its place under the file's own id,
    // so the entry has the same shape in both cases.
    comptes.push_back({{"proforma", proforma.is_null()
                                        ? Json{{"id", d->at("dossier").at("id")}, {"montant", attendu}}
                                        : Json{{"id", proforma.at("id")}, {"montant", socle::valeurDe(proforma, "montant")}}},
                       {"garantie", d->at("garantie")},
                       {"aDesSommiers", false}});
  }
  const std::int64_t somme = garantieADeposer(comptes);
  // An awaited proforma wins over the sum: even with a positive amount the detail names the
  // awaited products. The bank is mentioned when nothing is awaited and the sum is not zero.
  std::string detail = somme == 0 && enAttente.empty() ? std::string(RIEN_A_OBTENIR)
                       : !enAttente.empty()            ? std::string(DES_LA_PROFORMA) + socle::enumeration(uneFois(enAttente))
                                                       : std::string(DE_LA_BANQUE);
  return chiffreDeListe(GARANTIE_A_OBTENIR, socle::formaterFrancs(somme), std::move(detail));
}

Json sommiersOuverts(const Json& dossiers) {
  std::int64_t nombre = 0;
  std::int64_t essence = 0;
  std::int64_t gasoil = 0;
  for (const Json& d : dossiers) {
    for (const Json& s : d.at("sommiers")) {
      const std::int64_t solde = entierDe(s, "solde");
      // A sommier counts while it has litres left and no closing date; one closed with a remainder
      // is left out.
      if (solde <= 0 || renseigne(s, "ferme_le")) continue;
      ++nombre;
      const std::string_view produit = texteDe(s, "produit_id");
      // The count above covers all products, but only these two have a litre total, so a sommier
      // of another product would raise the number alone.
      if (produit == referentiels::ESSENCE) essence += solde;
      if (produit == referentiels::GASOIL) gasoil += solde;
    }
  }
  Json c = chiffreDeListe(SOMMIERS_OUVERTS, std::to_string(nombre),
                          "Essence " + socle::formaterLitres(essence) + ", gasoil " + socle::formaterLitres(gasoil));
  c["vers"] = {{"ecran", "sommiers"}};
  return c;
}

Json recuDuMois(const Json& dossiers, std::string_view aujourdhui) {
  // The first seven characters of an ISO day are its year and month: "2025-11-09" gives "2025-11",
  // which is compared as text with each arrival.
  const std::string_view mois = aujourdhui.substr(0, 7);
  std::int64_t recu = 0;
  std::vector<std::string> bateaux;
  for (const Json& d : dossiers) {
    if (!aUnBateau(d)) continue;
    const std::string_view arrivee = texteDe(reception(d), "arrivee_le");
    if (arrivee.size() < 7 || arrivee.substr(0, 7) != mois) continue;
    recu += d.at("recu").get<std::int64_t>();
    // One ship can serve several files. Their litres add up, and since they yield the same text,
    // `uneFois` below names the ship once.
    bateaux.push_back(std::string(texteDe(reception(d), "bateau")) + ", le " + jourCourt(arrivee, aujourdhui));
  }
  bateaux = uneFois(std::move(bateaux));
  std::string detail;
  // Ships are separated by a semicolon because each entry already contains a comma between name
  // and date.
  for (const std::string& b : bateaux) detail += (detail.empty() ? "" : " ; ") + b;
  return chiffreDeListe(std::string(RECU_EN) + socle::nomDuMois(aujourdhui), socle::formaterLitres(recu),
                 bateaux.empty() ? std::string(AUCUN_BATEAU) : detail);
}

// A cell's text, grey when it says nothing is there.
Json cellule(std::string texte, bool gris = false) { return {{"texte", std::move(texte)}, {"gris", gris}}; }
Json tonnes(const Json& dossier, std::string_view colonne) {
  const Json& valeur = socle::valeurDe(dossier, colonne);
  // Null rather than a placeholder, so that `ligne` can choose the wording for each column.
  return valeur.is_number() ? Json(formaterTonnes(valeur.get<double>()) + " t") : Json();
}

std::optional<std::string> sousLeNom(const Json& d, std::string_view aujourdhui) {
  // The tests below run from most to least pressing and the first that holds gives the text: a gap
  // with the SGP hides an exhausted sommier, which hides a low one, and so on. Moving a test
  // changes what the user sees.
  if (!aUnBateau(d)) return std::nullopt;
  if (!d.at("enEcart").is_null()) return std::string(ECART_SUR) + std::string(texteDe(d.at("enEcart"), "code"));
  if (d.at("etat") == "clos") {
    // The delivery note is named when its number is known; otherwise the text just says the
    // sommier is exhausted.
    const auto numero = entierOuNulDe(d.at("dernierBon"), "numero");
    return numero ? std::string(EPUISE_PAR) + troisChiffres(*numero) : std::string(EPUISE);
  }
  if (d.at("etat") == "bientot_epuise") return std::string(SOMMIER_BAS);
  for (const Json& s : d.at("sommiers")) {
    // Relies on the wording of the sommier's state, so `OUVERT_DEPUIS` must match the start of
    // that label exactly. The first such sommier in the list gives the month.
    if (texteDe(s, "etat").starts_with(OUVERT_DEPUIS)) {
      return "sommier de " + socle::nomDuMois(texteDe(s, "ouvert_le")) + " encore ouvert";
    }
  }
  const Json& garantie = d.at("garantie");
  if (!garantie.is_null() && renseigne(garantie, "remise_le")) {
    return std::string(GARANTIE_REMISE) + jourCourt(texteDe(garantie, "remise_le"), aujourdhui);
  }
  return std::nullopt;
}

Json garantieDe(const Json& d) {
  const Json& garantie = d.at("garantie");
  // An arrived ship is enough to show the guarantee as handed over, even without `remise_le`.
  // Before the arrival, a guarantee without that date is shown as obtained.
  if (!garantie.is_null() && (renseigne(garantie, "remise_le") || aUnBateau(d))) return {{"libelle", "Remise"}, {"ton", "ok"}};
  if (!garantie.is_null()) return {{"libelle", "Obtenue"}, {"ton", "ok"}};
  // Without a guarantee, the alert needs an expected amount and no ship yet; in the remaining
  // cases the cell is null.
  if (!aUnBateau(d) && !d.at("attendu").is_null()) return {{"libelle", "À obtenir"}, {"ton", "al"}};
  return nullptr;
}

Json ligne(const Json& d, std::string_view aujourdhui) {
  const Json& dossier = d.at("dossier");
  const Json& sommiers = d.at("sommiers");
  std::vector<std::string> codes;
  for (const Json& s : sommiers) codes.emplace_back(texteDe(s, "code"));
  const Json pretention = tonnes(dossier, "pretention_tonnes");
  const Json validee = tonnes(dossier, "validee_tonnes");
  const auto sous = sousLeNom(d, aujourdhui);
  const std::string_view valideeLe = texteDe(dossier, "validee_le");
  std::string codesJoints;
  for (const std::string& c : codes) codesJoints += (codesJoints.empty() ? "" : ", ") + c;
  // Under a ship's title the product name suffices; a file under way uses its own `nom`. Having no
  // sommier code switches three cells together: `sommiers` and `solde` turn to grey placeholders
  // and `recu` to null, even if totals exist. `etape` gives "incomplet" priority over the state.
  return {
      {"id", dossier.at("id")},
      {"nom", aUnBateau(d) ? std::string(texteDe(d.at("produit"), "nom")) : d.at("nom").get<std::string>()},
      {"sous", sous ? Json(*sous) : Json()},
      {"pretention", pretention.is_null() ? cellule(std::string(RIEN), true) : cellule(pretention)},
      {"validee", validee.is_null() ? cellule(std::string(EN_ATTENTE), true) : cellule(validee)},
      {"valideeLe", !validee.is_null() && !valideeLe.empty() && !aUnBateau(d) ? Json("le " + jourCourt(valideeLe, aujourdhui)) : Json()},
      {"garantie", garantieDe(d)},
      {"sommiers", codes.empty() ? cellule(std::string(A_L_ARRIVEE), true) : cellule(codesJoints)},
      {"recu", codes.empty() ? Json() : Json(socle::formaterLitres(d.at("recu").get<std::int64_t>()))},
      {"solde", codes.empty() ? cellule(std::string(RIEN), true) : cellule(socle::formaterLitres(d.at("solde").get<std::int64_t>()))},
      {"etape", d.at("incomplet").get<bool>() ? "incomplet" : d.at("etat").get<std::string>()},
      {"franchies", d.at("franchies")},
      {"avancement", std::to_string(d.at("franchies").get<std::int64_t>()) + " sur " + std::to_string(NOMBRE_ETAPES_DOSSIER)},
  };
}

// The ships whose files, among all, are of more than one product.
std::set<std::string> bateauxADeuxProduits(const Json& dossiers) {
  std::map<std::string, std::set<std::string>> produits;
  for (const Json& d : dossiers) {
    // Goes through all the receptions of a file, not just the one used for grouping. Ships are
    // told apart by id, and the inner set makes two gasoil files on one ship count as a single
    // product.
    for (const Json& r : d.at("receptions")) produits[std::string(texteDe(r, "id"))].emplace(produitDe(d));
  }
  std::set<std::string> aDeux;
  for (const auto& [id, lesProduits] : produits) {
    if (lesProduits.size() > 1) aDeux.insert(id);
  }
  return aDeux;
}

Json groupes(const Json& dossiers, std::string_view onglet, std::string_view aujourdhui) {
  // Computed before the tab filter, so a ship keeps its two-product mention even when the tab
  // shows one of its files.
  const std::set<std::string> aDeux = bateauxADeuxProduits(dossiers);
  Json groupes = Json::array();
  std::map<std::string, std::size_t> rangDuGroupe;
  for (const Json& d : dossiers) {
    if (!dansLOnglet(d, onglet)) continue;
    // Files without a ship share the empty key, and so form a single group titled `EN_COURS`.
    const std::string cle = aUnBateau(d) ? std::string(texteDe(reception(d), "id")) : std::string();
    // `groupes.size()` is the index the new group will have once pushed. Keys A, B, A give ranks
    // 0, 1, then 0 again, so the third file joins the first group even though another came
    // between. An index stays valid while the array grows; a reference to a group might not.
    auto [place, nouveau] = rangDuGroupe.try_emplace(cle, groupes.size());
    if (nouveau) {
      std::string titre(EN_COURS);
      if (aUnBateau(d)) {
        titre = std::string(texteDe(reception(d), "bateau"));
        const std::string_view arrivee = texteDe(reception(d), "arrivee_le");
        if (!arrivee.empty()) titre += std::string(ARRIVE) + *leDate(arrivee);
        if (aDeux.contains(cle)) titre += DEUX_PRODUITS;
      }
      groupes.push_back({{"cle", cle}, {"titre", std::move(titre)}, {"lignes", Json::array()}});
    }
    groupes[place->second]["lignes"].push_back(ligne(d, aujourdhui));
  }
  return groupes;
}

std::string litresParTonne(const Json& dossiers, std::string_view produit, std::int64_t parDefaut) {
  for (const Json& d : dossiers) {
    if (produitDe(d) == produit) {
      // The first file of the product decides: if its value is null the default is returned,
      // without trying the next files.
      return socle::formaterEntier(entierOuNulDe(d.at("produit"), "litres_par_tonne").value_or(parDefaut));
    }
  }
  return socle::formaterEntier(parDefaut);
}

}  // namespace

Json listeDesReceptions(const Json& dossiers, std::string_view onglet, std::string_view aujourdhui) {
  // Anything but an array gives null; an empty array gives a full screen with zero counters and no
  // group.
  if (!dossiers.is_array()) return nullptr;
  // These point into `dossiers`, which must not change until the figures are built.
  std::vector<const Json*> enCours;
  Json compteurs = {{"tous", 0}, {"en_cours", 0}, {"ouverts", 0}, {"clos", 0}};
  for (const Json& d : dossiers) {
    if (!aUnBateau(d)) enCours.push_back(&d);
    // The keys are the tab names that `dansLOnglet` understands, so a new tab needs an entry here
    // and a test there. A file can raise several counters: "tous" always, and any other tab whose
    // test it passes.
    for (auto& [cle, compte] : compteurs.items()) {
      if (dansLOnglet(d, cle)) compte = compte.get<std::int64_t>() + 1;
    }
  }
  Json lesGroupes = groupes(dossiers, onglet, aujourdhui);
  return {{"chiffres", Json::array({dossiersEnCours(enCours), garantieAObtenir(enCours), sommiersOuverts(dossiers),
                                    recuDuMois(dossiers, aujourdhui)})},
          {"compteurs", std::move(compteurs)},
          {"groupes", std::move(lesGroupes)},
          {"pied",
           {{"etapes", ETAPES},
            {"conversion", "1 t d'essence = " + litresParTonne(dossiers, referentiels::ESSENCE, LITRES_PAR_TONNE_ESSENCE) +
                               " L · 1 t de gasoil = " + litresParTonne(dossiers, referentiels::GASOIL, LITRES_PAR_TONNE_GASOIL) +
                               " L"}}}};
}

}  // namespace ambrelune::marketeur
