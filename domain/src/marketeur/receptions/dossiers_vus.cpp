/*
 * Joins the supply files with their sommiers, ships, notes, pro-formas, guarantees and invoices
 * into one view per file, sorted for display. Marks for gaps and low products are worked out once
 * for the whole set, then Construction indexes the rows and builds the views one by one, moving
 * the notes into their sommiers as it goes. A lighter copy of the finished views, without the
 * notes, can then be derived for the arrival. The indexes hold pointers and views into the input,
 * which must stay alive and unchanged during the build.
 */
#include "marketeur/receptions/dossiers_vus.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "marketeur/argent/registre_factures.h"
#include "marketeur/argent/regle_facture_recue.h"
#include "marketeur/receptions/ecart_avec_la_sgp.h"
#include "marketeur/receptions/etapes_dossier.h"
#include "marketeur/receptions/montants_sonap.h"
#include "marketeur/receptions/pieces_dossier.h"
#include "marketeur/receptions/seuil_de_sommier.h"
#include "referentiels/produits.h"
#include "socle/dates.h"
#include "socle/lire_ligne.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view SONAP = "SONAP";
constexpr std::string_view FERME = "Fermé";
constexpr std::string_view EPUISE = "Épuisé";
constexpr std::string_view EN_ECART = "Écart avec la SGP";
constexpr std::string_view BAS = "Bas";
constexpr std::string_view OUVERT_DEPUIS = "Ouvert depuis ";
constexpr std::string_view PAS_ENCORE_UTILISE = "Ouvert, pas encore utilisé";
constexpr std::string_view OUVERT = "Ouvert";

// The letters before which a product takes "l'".
constexpr std::array<std::string_view, 10> ELISIONS = {"a", "e", "i", "o", "u", "y", "h", "é", "è", "ê"};

const Json* parId(const std::map<std::string_view, const Json*>& index, std::string_view id) {
  const auto trouve = index.find(id);
  return trouve == index.end() ? nullptr : trouve->second;
}

// Keys and pointers both refer to the rows of `lignes`, so the index is valid only as long as that
// array is neither changed nor destroyed. If two rows share an id, emplace keeps the first.
std::map<std::string_view, const Json*> indexParId(const Json& lignes) {
  std::map<std::string_view, const Json*> index;
  for (const Json& ligne : lignes) index.emplace(texteDe(ligne, "id"), &ligne);
  return index;
}

// What marks a sommier or a product: the sommiers in gap with the operator, the products low.
struct Marques {
  // Keyed by sommier id. Only the presence of a key is read here, not its figure.
  std::map<std::string, std::int64_t, std::less<>> enEcart;
  std::set<std::string, std::less<>> produitsBas;
};

Marques marques(const DonneesDesDossiers& d, const Json& reglages) {
  Marques m{ecartsSgp(d.situation, reglages), {}};
  // Each product is paired with its own threshold column in the settings. A product outside this
  // pair is never marked low, whatever its balance.
  for (const auto& [produit, colonne] : {std::pair{referentiels::ESSENCE, "seuil_bas_essence_litres"},
                                         std::pair{referentiels::GASOIL, "seuil_bas_gasoil_litres"}}) {
    if (etatDuSeuilDeSommier(d.sommiers, produit, entierDe(reglages, colonne)).bas) m.produitsBas.emplace(produit);
  }
  return m;
}

// The first matching case wins, so the order of the tests is the priority of the labels. A sommier
// closed with 500 litres left reads "Fermé", closed with 0 left "Épuisé"; an open one at 0 also
// reads "Épuisé", even when it is in gap with the operator.
std::string etatDuSommier(const Json& sommier, bool enEcart, bool produitBas, bool sansBon, std::string_view aujourdhui) {
  const bool ferme = renseigne(sommier, "ferme_le");
  if (ferme && entierDe(sommier, "ferme_reste_litres") > 0) return std::string(FERME);
  if (ferme || entierDe(sommier, "solde") <= 0) return std::string(EPUISE);
  if (enEcart) return std::string(EN_ECART);
  if (produitBas) return std::string(BAS);
  const std::string_view ouvertLe = texteDe(sommier, "ouvert_le");
  // Tested before the unused case, so an old sommier without notes shows the month it was opened.
  if (sommierAncien(ouvertLe, aujourdhui)) return std::string(OUVERT_DEPUIS) + socle::nomDuMois(ouvertLe);
  if (sansBon) return std::string(PAS_ENCORE_UTILISE);
  return std::string(OUVERT);
}

// A missing day first, then by day.
bool avantParJour(std::string_view a, std::string_view b) { return a.empty() ? !b.empty() : !b.empty() && a < b; }

// Keeps an absent or non-numeric quantity apart from a real 0.
std::optional<double> tonnesDe(const Json& ligne, std::string_view colonne) {
  const Json& valeur = socle::valeurDe(ligne, colonne);
  return valeur.is_number() ? std::optional(valeur.get<double>()) : std::nullopt;
}

// The note of the highest year and number.
Json dernierDesBons(const Json& sommiers) {
  const Json* dernier = nullptr;
  for (const Json& sommier : sommiers) {
    for (const Json& bon : sommier.at("bons")) {
      // The year weighs before the number: note 3 of 2027 comes after note 120 of 2026. On a tie
      // the first one met stays.
      if (dernier == nullptr || std::tuple(entierDe(bon, "annee"), entierDe(bon, "numero")) >
                                    std::tuple(entierDe(*dernier, "annee"), entierDe(*dernier, "numero"))) {
        dernier = &bon;
      }
    }
  }
  return dernier ? *dernier : Json();
}

bool deLaSonap(const Json& facture) { return emetteurNormal(texteDe(facture, "emetteur")) == SONAP; }

// An invoice attached to the file wins. Failing that, all the invoices are searched for one from
// the same issuer whose subject begins with the product and the ship, compared in lower case:
// "Gasoil" and a ship "Alpha" look for "gasoil, alpha". Null when neither search finds one.
Json factureDeLaSonap(const std::vector<const Json*>& siennes, const Json& factures, std::string_view produit,
                      const Json& reception) {
  for (const Json* f : siennes) {
    if (deLaSonap(*f)) return *f;
  }
  // Without a reception there is no ship name to search by.
  if (reception.is_null()) return nullptr;
  const std::string debut =
      socle::unicode::enMinuscules(produit) + ", " + socle::unicode::enMinuscules(texteDe(reception, "bateau"));
  for (const Json& f : factures) {
    if (deLaSonap(f) && socle::unicode::enMinuscules(texteDe(f, "objet")).starts_with(debut)) return f;
  }
  return nullptr;
}

// Holds what the views of all the files share, so that the rows are grouped once instead of being
// searched again for each file. `d` and `m` are references and must outlive the object. `d` must
// stay declared before the two indexes, whose initialisers read it.
struct Construction {
  const DonneesDesDossiers& d;
  const Marques& m;
  std::map<std::string_view, const Json*> receptions = indexParId(d.receptions);
  std::map<std::string_view, const Json*> produits = indexParId(d.produits);
  std::map<std::string_view, Json> bonsParSommier;
  std::map<std::string_view, std::vector<const Json*>> sommiersParDossier;

  Construction(const DonneesDesDossiers& donnees, const Marques& marques) : d(donnees), m(marques) {
    for (const Json& bon : d.bons) {
      // Cancelled notes are dropped here, so a sommier whose notes are all cancelled has an empty
      // `bons` and counts as not yet used.
      if (renseigne(bon, "annule_le")) continue;
      auto [place, nouveau] = bonsParSommier.try_emplace(texteDe(bon, "sommier_id"), Json::array());
      place->second.push_back(bon);
    }
    for (const Json& sommier : d.sommiers) sommiersParDossier[texteDe(sommier, "dossier_id")].push_back(&sommier);
  }

  // Gives the sommiers of one file as enriched copies, by arrival and then by code. Call it once
  // per file: the notes are moved out of bonsParSommier, and a second call would find them gone.
  Json sommiersDu(std::string_view dossierId) {
    std::vector<const Json*> siens;
    if (const auto trouves = sommiersParDossier.find(dossierId); trouves != sommiersParDossier.end()) {
      siens = trouves->second;
    }
    std::stable_sort(siens.begin(), siens.end(), [](const Json* a, const Json* b) {
      const std::string_view ja = texteDe(*a, "arrivee_le");
      const std::string_view jb = texteDe(*b, "arrivee_le");
      if (ja != jb) return avantParJour(ja, jb);
      return texteDe(*a, "code") < texteDe(*b, "code");
    });
    Json vus = Json::array();
    for (const Json* s : siens) {
      // A copy, because the added keys must not reach the input rows, which the indexes still
      // point to.
      Json sommier = *s;
      const std::string_view id = texteDe(sommier, "id");
      // a sommier belongs to one file: its notes move into it
      const auto bons = bonsParSommier.find(id);
      sommier["bons"] = bons == bonsParSommier.end() ? Json::array() : std::move(bons->second);
      const bool enEcart = m.enEcart.contains(id);
      sommier["enEcart"] = enEcart;
      // The state comes after `bons` is filled, since an empty list is what marks the sommier as
      // unused.
      sommier["etat"] = etatDuSommier(sommier, enEcart, m.produitsBas.contains(texteDe(sommier, "produit_id")),
                                      sommier["bons"].empty(), d.aujourdhui);
      vus.push_back(std::move(sommier));
    }
    return vus;
  }

  Json receptionsDes(const Json& sommiers) {
    std::vector<const Json*> siennes;
    for (const Json& sommier : sommiers) {
      const Json* reception = parId(receptions, texteDe(sommier, "reception_id"));
      // Several sommiers may come from one ship. Comparing row addresses keeps each reception
      // once, and a sommier whose reception is not found adds nothing.
      if (reception && std::find(siennes.begin(), siennes.end(), reception) == siennes.end()) siennes.push_back(reception);
    }
    std::stable_sort(siennes.begin(), siennes.end(), [](const Json* a, const Json* b) {
      return avantParJour(texteDe(*a, "arrivee_le"), texteDe(*b, "arrivee_le"));
    });
    Json rangees = Json::array();
    for (const Json* r : siennes) rangees.push_back(*r);
    return rangees;
  }

  Json autresDeLaDemande(const Json& dossier) {
    Json autres = Json::array();
    const std::string_view demande = texteDe(dossier, "demande_id");
    // Without this exit, the files that name no request would all match one another.
    if (demande.empty()) return autres;
    for (const Json& autre : d.dossiers) {
      if (texteDe(autre, "demande_id") == demande && texteDe(autre, "id") != texteDe(dossier, "id")) autres.push_back(autre);
    }
    return autres;
  }

  // The amount expected for the validated tonnes, worked out from the product's litres per tonne
  // and its price, which `d.prix` holds under the product id. No amount is given when one of the
  // three is missing, rather than a misleading 0.
  std::optional<std::int64_t> attendu(const Json& dossier, const Json& produit) const {
    const auto tonnes = tonnesDe(dossier, "validee_tonnes");
    const auto litresParTonne = entierOuNulDe(produit, "litres_par_tonne");
    const Json& prix = socle::valeurDe(d.prix, texteDe(produit, "id"));
    if (!tonnes || !litresParTonne || !prix.is_number_integer()) return std::nullopt;
    return montantProforma(*tonnes, *litresParTonne, prix.get<std::int64_t>());
  }

  // Builds the view of one file. The sommiers come first because the ships, the totals, the steps
  // and the state all derive from them.
  Json vu(const Json& dossier, const Json& produit) {
    const std::string_view id = texteDe(dossier, "id");
    Json sommiers = sommiersDu(id);
    Json siennes = receptionsDes(sommiers);
    // The list is sorted, so this is the earliest arrival, or an undated one if there is any. It
    // dates the file in ordonner and names the ship when an invoice is searched for.
    const Json reception = siennes.empty() ? Json() : siennes.front();
    std::vector<std::string> bateaux;
    for (const Json& r : siennes) bateaux.emplace_back(texteDe(r, "bateau"));
    const Json* proforma = pieceDuDossier(dossier, d.proformas);
    const Json* garantie = pieceDuDossier(dossier, d.garanties);

    std::int64_t recu = 0;
    std::int64_t solde = 0;
    Json enEcart;
    Json fermetures = Json::array();
    for (const Json& s : sommiers) {
      recu += entierDe(s, "quantite_litres");
      // A closed sommier adds nothing, and a negative balance counts as 0 so that it does not eat
      // into the others. Open balances of 1000 and -50 with a closed one of 300 give 1000, while
      // `recu` above adds the quantities of all three.
      if (!renseigne(s, "ferme_le")) solde += std::max<std::int64_t>(0, entierDe(s, "solde"));
      // Keeps the first sommier in gap, in arrival order.
      if (enEcart.is_null() && s.at("enEcart").get<bool>()) enEcart = s;
      fermetures.push_back({{"ferme_le", socle::valeurDe(s, "ferme_le")}, {"solde", entierDe(s, "solde")}});
    }
    const bool produitBas = m.produitsBas.contains(texteDe(produit, "id"));
    // This input serves twice: the steps are read from it as it stands here, then the closures and
    // the low mark are added for etatDuDossier, which must therefore be called after them.
    Json entree = {{"pretention_tonnes", socle::valeurDe(dossier, "pretention_tonnes")},
                   {"validee_tonnes", socle::valeurDe(dossier, "validee_tonnes")},
                   {"proforma", proforma ? Json(entierDe(*proforma, "montant")) : Json()},
                   {"garantie", garantie ? Json{{"obtenue_le", socle::valeurDe(*garantie, "obtenue_le")},
                                                {"remise_le", socle::valeurDe(*garantie, "remise_le")}}
                                         : Json()},
                   {"aDesSommiers", !sommiers.empty()}};
    Json etapes = Json::array();
    for (const EtatEtape etape : etapesDuDossier(entree)) etapes.push_back(cleDe(etape));
    const std::int64_t franchies = etapesFranchies(entree);
    const bool incomplet = dossierIncomplet(entree);
    entree["sommiers"] = std::move(fermetures);
    // A low product weighs on the state only while this file still has open stock. The
    // `produitBas` of the view, further down, keeps the mark of the product itself, even at a
    // balance of 0.
    entree["produitBas"] = produitBas && solde > 0;
    const EtatDossier etat = etatDuDossier(entree);

    const std::vector<const Json*> attachees = facturesDuDossier(d.factures, id);
    Json factures = Json::array();
    for (const Json* f : attachees) factures.push_back(*f);
    const auto montantAttendu = attendu(dossier, produit);
    const std::string_view nomDuProduit = texteDe(produit, "nom");
    Json vu = {{"dossier", dossier},
               {"produit", produit},
               {"receptions", siennes},
               {"reception", reception},
               {"nom", nomDuDossier(dossier, nomDuProduit, bateaux)},
               {"autresDeLaDemande", autresDeLaDemande(dossier)},
               {"proforma", proforma ? *proforma : Json()},
               {"garantie", garantie ? *garantie : Json()},
               {"recu", recu},
               {"solde", solde},
               {"etapes", std::move(etapes)},
               {"franchies", franchies},
               {"incomplet", incomplet},
               {"etat", cleDe(etat)},
               {"enEcart", std::move(enEcart)},
               {"facture", factureDeLaSonap(attachees, d.factures, nomDuProduit, reception)},
               {"factures", std::move(factures)},
               {"attendu", montantAttendu ? Json(*montantAttendu) : Json()},
               {"produitBas", produitBas},
               {"dernierBon", etat == EtatDossier::clos ? dernierDesBons(sommiers) : Json()}};
    // Moved in last, because the initialiser above still reads the sommiers to find the last note
    // of a closed file.
    vu["sommiers"] = std::move(sommiers);
    return vu;
  }
};

// Files without a dated ship first, then the latest arrival first; for one day, closed files last, then
// the most steps done, then by product; ties keep the creation order.
void ordonner(Json& dossiers) {
  // The views are moved out, sorted and put back as a new array, which avoids copying whole files
  // with their notes.
  std::vector<Json> rangees(std::make_move_iterator(dossiers.begin()), std::make_move_iterator(dossiers.end()));
  const auto jour = [](const Json& d) { return d.at("reception").is_null() ? "" : texteDe(d.at("reception"), "arrivee_le"); };
  std::stable_sort(rangees.begin(), rangees.end(), [&jour](const Json& a, const Json& b) {
    const std::string_view ja = jour(a);
    const std::string_view jb = jour(b);
    // The missing day needs its own test: the descending comparison below would put an empty text
    // last instead of first.
    if (ja.empty() != jb.empty()) return ja.empty();
    if (ja != jb) return ja > jb;
    const bool closA = a.at("etat") == "clos";
    const bool closB = b.at("etat") == "clos";
    if (closA != closB) return closB;
    const auto fa = a.at("franchies").get<std::int64_t>();
    const auto fb = b.at("franchies").get<std::int64_t>();
    if (fa != fb) return fa > fb;
    return texteDe(a.at("dossier"), "produit_id") < texteDe(b.at("dossier"), "produit_id");
  });
  dossiers = Json(std::move(rangees));
}

}  // namespace

// Null means that the settings are not there, which a caller can tell from the empty array given
// when there are no files. A file whose product is not found is left out.
Json dossiersVus(const DonneesDesDossiers& d) {
  if (!d.reglages.is_array() || d.reglages.empty()) return nullptr;
  // Must stay declared before `construction`, which keeps a reference to it.
  const Marques m = marques(d, d.reglages.front());
  Construction construction(d, m);
  Json vus = Json::array();
  for (const Json& dossier : d.dossiers) {
    const Json* produit = parId(construction.produits, texteDe(dossier, "produit_id"));
    if (produit) vus.push_back(construction.vu(dossier, *produit));
  }
  ordonner(vus);
  return vus;
}

// Copies the views without their notes: `dernierBon` is dropped, and the `bons` of each sommier
// give way to the flag `fige`. Other keys pass unchanged, so a key added to the views also appears
// here. Anything but an array, such as the null of missing settings, gives null.
Json dossiersDeLArrivee(const Json& dossiersVus) {
  if (!dossiersVus.is_array()) return nullptr;
  Json dossiers = Json::array();
  for (const Json& vu : dossiersVus) {
    Json dossier = Json::object();
    for (const auto& [cle, valeur] : vu.items()) {
      if (cle == "dernierBon") continue;
      if (cle != "sommiers") {
        dossier[cle] = valeur;
        continue;
      }
      Json sommiers = Json::array();
      for (const Json& sommier : valeur) {
        Json sansBons = Json::object();
        for (const auto& [colonne, v] : sommier.items()) {
          if (colonne != "bons") sansBons[colonne] = v;
        }
        // Read from the source sommier, since the copy no longer has its notes. True once at least
        // one note that is not cancelled draws on it.
        sansBons["fige"] = !socle::valeurDe(sommier, "bons").empty();
        sommiers.push_back(std::move(sansBons));
      }
      dossier[cle] = std::move(sommiers);
    }
    dossiers.push_back(std::move(dossier));
  }
  return dossiers;
}

// Gives the product with its article: "Essence" becomes "l'essence" and "Gasoil" becomes "le
// gasoil". The name is put in lower case before the test because the listed letters are in lower
// case. They are compared as text prefixes, not single characters, since an accented letter takes
// more than one byte in UTF-8.
std::string leProduit(std::string_view nom) {
  std::string minuscules = socle::unicode::enMinuscules(nom);
  const bool elision = std::any_of(ELISIONS.begin(), ELISIONS.end(),
                                   [&minuscules](std::string_view lettre) { return minuscules.starts_with(lettre); });
  return (elision ? "l'" : "le ") + minuscules;
}

}  // namespace ambrelune::marketeur
