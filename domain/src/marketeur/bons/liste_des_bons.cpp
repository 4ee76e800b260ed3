/*
 * Prepares the delivery-note list as JSON: filtering, tab counts, period figures, footer, the rows
 * of one page and the reminders of work to do. `listeDesBons` makes one pass over the notes and
 * keeps row indices instead of copies; `pageDeLaListeDesBons` later resolves those indices against
 * the same array, in the same order, and formats only the page shown. Search, filters, period and
 * tab are applied at different stages, so the figures, the choices, the counts and the rows do not
 * cover the same notes. Nothing is stored between calls, and today's date is passed in where it is
 * needed.
 */
#include "marketeur/bons/liste_des_bons.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "marketeur/commandes/commandes.h"
#include "marketeur/bons/etapes_bon.h"
#include "marketeur/bons/etat_bon.h"
#include "marketeur/bons/fiche_du_bon.h"
#include "socle/lire_ligne.h"
#include "marketeur/bons/noms_avec_article.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/pied_de_liste.h"
#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/phrases.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view BON_DE_LIVRAISON = "bon de livraison";
constexpr std::string_view BONS_DE_LIVRAISON = "bons de livraison";

constexpr std::string_view EMIS = "Bons de livraison émis";
constexpr std::string_view LIVRES = "Livrés et signés";
constexpr std::string_view RETOURS = "Bons de retour attendus";
constexpr std::string_view CONTRE_PLEINS = "Contre-pleins";
constexpr std::string_view ARRIVES = " arrivés à destination";
// Both placeholders are replaced by exact text in `chiffresDeLaPeriode`, accent included; renaming
// one here alone would leave it visible on screen.
constexpr std::string_view LE_BON_DEPUIS = "Le {numéro}, {depuis}";
constexpr std::string_view AUCUN_EN_ATTENTE = "Aucun bon de livraison en attente";
constexpr std::string_view AUCUN_CONTRE_PLEIN = "Aucun contre-plein";
constexpr std::string_view A_LA_CHARGE_DU_CHAUFFEUR = ", à la charge du chauffeur";
constexpr std::string_view A_LA_CHARGE_DES_CHAUFFEURS = ", à la charge des chauffeurs";

constexpr std::string_view AUCUN_BON = "Aucun bon de livraison pour le moment : il se crée depuis un bon de commande.";
constexpr std::string_view HORS_PERIODE = "Aucun bon de livraison ne correspond dans la période affichée ; {trouves} hors de la période affichée.";
constexpr std::string_view TROUVE = "bon de livraison trouvé";
constexpr std::string_view TROUVES = "bons de livraison trouvés";
constexpr std::string_view AUCUN_POUR = "Aucun bon de livraison ne correspond à « {recherche} ».";
constexpr std::string_view AUCUN_DANS_L_ONGLET = "Aucun bon de livraison dans cet onglet pour la période affichée.";

constexpr std::string_view COMMANDE_A_TRAITER = "bon de commande à traiter";
constexpr std::string_view COMMANDES_A_TRAITER = "bons de commande à traiter";
constexpr std::string_view A_RETOURNER = "bon de livraison à retourner";
constexpr std::string_view A_RETOURNER_PLUSIEURS = "bons de livraison à retourner";
constexpr std::string_view ECART = "écart de sommier";
constexpr std::string_view ECARTS = "écarts de sommier";
constexpr std::string_view FACTURE_A_CONTROLER = "facture de transporteur à contrôler";
constexpr std::string_view FACTURES_A_CONTROLER = "factures de transporteurs à contrôler";

constexpr std::string_view TARIF = "tarif ";
constexpr std::string_view CONTRE_PLEIN_DE = "Contre-plein de ";
constexpr std::string_view A_CHOISIR = "à choisir";

std::string bonsDeLivraison(std::int64_t n) { return socle::pluriel(n, BON_DE_LIVRAISON, BONS_DE_LIVRAISON); }

// "sur trois mois", "ce mois-ci"…: how long the figures of the period run.
std::string duree(const socle::Periode& periode, std::string_view aujourdhui) {
  // A month is "ce mois-ci" only when its key equals the first seven characters of today:
  // "2026-11" matches "2026-11-09", "2026-10" does not. A genre without a case of its own falls to
  // "sur le mois".
  switch (periode.genre) {
    case socle::GenrePeriode::trois_mois:
      return "sur trois mois";
    case socle::GenrePeriode::annee:
      return "sur l'année";
    case socle::GenrePeriode::tout:
      return "depuis le début";
    default:
      return periode.genre == socle::GenrePeriode::mois && periode.cle == aujourdhui.substr(0, 7) ? "ce mois-ci"
                                                                                                   : "sur le mois";
  }
}

// What a search compares of a note: its full number, client and station in one text, as searched.
std::string texteDeRecherche(const Json& bon) {
  // The spaces keep the end of one field from running into the start of the next. The text goes
  // through the same `nomPourChercher` as the typed search, without which the two could not be
  // compared.
  return nomPourChercher(std::string(texteDe(bon, "numeroComplet")) + " " + std::string(texteDe(bon, "client_nom")) + " " +
                         std::string(texteDe(bon, "station_nom")));
}

// What the list reads once of each note.
struct BonLu {
  // Borrowed from the array of notes, which must outlive this record.
  const Json* ligne;
  bool dansLaPeriode;
  bool retenu;  // passes the search and the filters
  OngletBon onglet;
  bool annule;
};

// Copies the borrowed views into owned strings, the form handed to `choixEnOrdreFrancais`. The
// template serves labels held as views as well as those held as strings.
template <class Libelle>
std::map<std::string, std::string> enTextes(const std::map<std::string_view, Libelle>& choix) {
  std::map<std::string, std::string> textes;
  for (const auto& [valeur, libelle] : choix) textes.emplace(valeur, libelle);
  return textes;
}

// An unset filter lets each note through. A set one needs equality, so a filter holding the empty
// text keeps only the notes whose column reads as empty.
bool memeId(const Json& bon, std::string_view colonne, const std::optional<std::string>& filtre) {
  return !filtre || texteDe(bon, colonne) == *filtre;
}

// Only the period narrows these figures: the search, the filters and the open tab are deliberately
// not consulted, so they stay the same while the user narrows the rows.
Json chiffresDeLaPeriode(const std::vector<BonLu>& lus, const socle::Periode& periode, std::string_view aujourdhui) {
  std::int64_t emis = 0, litresEmis = 0, livres = 0, litresLivres = 0, attendus = 0, contrePleins = 0, litresContrePleins = 0;
  const Json* plusAncien = nullptr;
  for (const BonLu& lu : lus) {
    if (!lu.dansLaPeriode) continue;
    const Json& bon = *lu.ligne;
    // Awaited returns are counted before the cancelled notes are skipped, by the note's state
    // alone. The oldest is chosen on the first ten characters, the day; the comparison is strict,
    // so of two notes signed the same day the first in the array is kept.
    if (etatBon(bon) == EtatBon::retour_attendu) {
      ++attendus;
      if (!plusAncien || texteDe(bon, "livre_signe_le").substr(0, 10) < texteDe(*plusAncien, "livre_signe_le").substr(0, 10))
        plusAncien = &bon;
    }
    if (lu.annule) continue;
    const std::int64_t litres = entierDe(bon, "quantite_litres");
    ++emis;
    litresEmis += litres;
    // Delivered notes are a subset of the issued ones: a signed note of 33 000 L adds that amount
    // to both totals.
    if (renseigne(bon, "livre_signe_le")) {
      ++livres;
      litresLivres += litres;
    }
    if (const std::int64_t contrePlein = entierDe(bon, "contre_plein_litres"); contrePlein > 0) {
      ++contrePleins;
      litresContrePleins += contrePlein;
    }
  }
  std::string attente(AUCUN_EN_ATTENTE);
  if (plusAncien) {
    // When the number of days cannot be computed, the phrase falls back to 0 days rather than
    // failing the whole list.
    const auto jours = socle::joursEntre(texteDe(*plusAncien, "livre_signe_le"), aujourdhui).value_or(0);
    attente = socle::remplacer(socle::remplacer(LE_BON_DEPUIS, "{numéro}", texteDe(*plusAncien, "numeroComplet")),
                               "{depuis}", socle::depuisJours(jours));
  }
  std::string charge(AUCUN_CONTRE_PLEIN);
  if (contrePleins > 0)
    charge = bonsDeLivraison(contrePleins) + std::string(contrePleins == 1 ? A_LA_CHARGE_DU_CHAUFFEUR : A_LA_CHARGE_DES_CHAUFFEURS);
  return Json::array({
      chiffreDeListe(EMIS, socle::formaterEntier(emis), socle::formaterLitres(litresEmis) + " " + duree(periode, aujourdhui)),
      chiffreDeListe(LIVRES, socle::formaterEntier(livres), socle::formaterLitres(litresLivres) + std::string(ARRIVES)),
      chiffreDeListe(RETOURS, socle::formaterEntier(attendus), attente),
      chiffreDeListe(CONTRE_PLEINS, socle::formaterLitres(litresContrePleins), charge),
  });
}

// "12 bons de livraison · 396 000 L · essence 264 000 L, gasoil 132 000 L": the rows of every page,
// the litres of those not cancelled; petrol, diesel, then the other products in French order.
std::string piedGauche(const std::vector<const BonLu*>& rangees, const NomsDesProduits& noms) {
  std::int64_t litres = 0;
  std::map<std::string, std::int64_t> parProduit;
  for (const BonLu* lu : rangees) {
    // A cancelled note stays in the number of rows but brings no litres: three rows of 33 000 L
    // with one cancelled give three notes and 66 000 L. A product found only on cancelled notes
    // gets no entry at all.
    if (lu->annule) continue;
    const std::int64_t l = entierDe(*lu->ligne, "quantite_litres");
    litres += l;
    parProduit[std::string(texteDe(*lu->ligne, "produit_id"))] += l;
  }
  return bonsDeLivraison(static_cast<std::int64_t>(rangees.size())) + " · " + socle::formaterLitres(litres) +
         litresParProduit(parProduit, noms);
}

// The order of the tests chooses the phrase: no note at all, then a search that matches only
// outside the period, then any other search, then an empty tab. `dansLaPeriode` counts matches
// whatever their tab, so a search found in another tab does not suggest widening the period.
// `toutePeriode` is true only in the second case.
Json vide(const Json& bons, std::string_view recherche, std::int64_t dansLaPeriode, std::int64_t horsPeriode) {
  if (bons.empty()) return {{"phrase", AUCUN_BON}, {"toutePeriode", false}};
  if (!recherche.empty() && dansLaPeriode == 0 && horsPeriode > 0) {
    const std::string trouves = socle::pluriel(horsPeriode, TROUVE, TROUVES);
    return {{"phrase", socle::remplacer(HORS_PERIODE, "{trouves}", trouves)}, {"toutePeriode", true}};
  }
  if (!recherche.empty()) return {{"phrase", socle::remplacer(AUCUN_POUR, "{recherche}", recherche)}, {"toutePeriode", false}};
  return {{"phrase", AUCUN_DANS_L_ONGLET}, {"toutePeriode", false}};
}

}  // namespace

// Gives one text per note in the order of the notes, ready to be passed to `listeDesBons` as
// `textes`. It has to be rebuilt whenever the notes change, since the two are paired by index
// alone.
Json textesDeRechercheDesBons(const Json& bons) {
  Json textes = Json::array();
  textes.get_ref<Json::array_t&>().reserve(bons.size());
  for (const Json& bon : bons) textes.push_back(texteDeRecherche(bon));
  return textes;
}

Json listeDesBons(const Json& bons, const Json& textes, const Json& produits, const ChoixDeLaListeDesBons& choix,
                  std::string_view aujourdhui) {
  const auto* const finDesOnglets = std::end(ONGLETS_DE_LA_LISTE_DES_BONS);
  // Checked before any work: an unknown tab would otherwise match no note and pass for an empty
  // list.
  if (std::find(std::begin(ONGLETS_DE_LA_LISTE_DES_BONS), finDesOnglets, choix.onglet) == finDesOnglets)
    throw std::invalid_argument("onglet inconnu : " + choix.onglet);
  // An empty `textes` is allowed and means that each text is built on demand. Any other size must
  // match, because text i is read for note i.
  if (!textes.empty() && textes.size() != bons.size())
    throw std::invalid_argument("textes de recherche : un par bon de livraison");
  const NomsDesProduits noms(produits);
  // Two forms of the search are kept: the trimmed one is quoted back in the empty-list phrase, the
  // normalised one is compared with the notes.
  const std::string recherche(socle::unicode::rogner(choix.recherche));
  const std::string cherche = nomPourChercher(recherche);

  std::vector<BonLu> lus;
  lus.reserve(bons.size());
  std::map<std::string, std::int64_t> compteurs;
  // Each tab starts at 0, so a tab without notes still has a count.
  for (const std::string_view onglet : ONGLETS_DE_LA_LISTE_DES_BONS) compteurs[std::string(onglet)] = 0;
  // By the rows' own texts, which outlast the call: no text is copied per note.
  std::map<std::string_view, std::string_view> clients, transporteurs, destinations;
  std::map<std::string_view, std::string> produitsVus;
  std::vector<std::int64_t> numeros;
  std::int64_t horsPeriode = 0;

  for (std::size_t rang = 0; rang < bons.size(); ++rang) {
    const Json& bon = bons[rang];
    const OngletBon onglet = ongletDuBon(bon);
    const bool periode = socle::dansLaPeriode(texteDe(bon, "date_bon"), choix.periode);
    // The identifiers are compared first, so the text search, the costlier test, runs only on
    // notes that pass the filters.
    bool retenu = memeId(bon, "client_id", choix.client) && memeId(bon, "transporteur_id", choix.transporteur) &&
                  memeId(bon, "produit_id", choix.produit) && memeId(bon, "destination_id", choix.destination);
    if (retenu && !cherche.empty()) {
      if (textes.empty()) {
        retenu = texteDeRecherche(bon).find(cherche) != std::string::npos;
      } else {
        // get_ptr gives null for a value that is not a string. The check is made only when the
        // text is needed, so such a value goes unnoticed without a search or on a note already
        // filtered out.
        const auto* texte = textes[rang].get_ptr<const std::string*>();
        if (texte == nullptr) throw std::invalid_argument("textes de recherche : un texte par bon de livraison");
        retenu = texte->find(cherche) != std::string::npos;
      }
    }
    // Notes outside the period are recorded too: lus[i] must describe bons[i], since the row
    // indices are later derived from positions in `lus`.
    lus.push_back({&bon, periode, retenu, onglet, onglet == OngletBon::annules});
    // Beyond its record, a note outside the period serves only to tell the user that the search
    // would match elsewhere.
    if (!periode) {
      if (retenu) ++horsPeriode;
      continue;
    }
    // The numbers and the filter choices are gathered before `retenu` is tested. They cover the
    // whole period, so choosing one client does not remove the others from the menu.
    if (estNumerote(bon)) numeros.push_back(entierDe(bon, "numero"));
    // try_emplace keeps the first name met for an identifier; a later note carrying another name
    // for it changes nothing.
    clients.try_emplace(texteDe(bon, "client_id"), texteDe(bon, "client_nom"));
    if (renseigne(bon, "transporteur_id"))
      transporteurs.try_emplace(texteDe(bon, "transporteur_id"), texteDe(bon, "transporteur_nom"));
    if (const std::string_view produit = texteDe(bon, "produit_id"); !produitsVus.contains(produit))
      produitsVus.emplace(produit, noms.nom(produit));
    destinations.try_emplace(texteDe(bon, "destination_id"), texteDe(bon, "destination_nom"));
    if (!retenu) continue;
    // The open tab plays no part here, so all the counts hold at once: with five retained notes,
    // two of them cancelled, "tous" shows 5 and the cancelled tab 2.
    ++compteurs["tous"];
    ++compteurs[std::string(cleDe(onglet))];
  }

  // Pointers into `lus` are taken only now that the vector has stopped growing.
  std::vector<const BonLu*> rangees;
  for (const BonLu& lu : lus) {
    if (lu.dansLaPeriode && lu.retenu && (choix.onglet == "tous" || cleDe(lu.onglet) == choix.onglet)) rangees.push_back(&lu);
  }
  // The rows follow the order of the notes received; `ancien` reverses them before the indices are
  // written, so the paging follows the reversed order too.
  if (choix.ancien) std::reverse(rangees.begin(), rangees.end());
  Json rangs = Json::array();
  // The distance from the start of `lus` is the note's index in `bons`: a pointer to lus[7] gives
  // 7.
  for (const BonLu* lu : rangees) rangs.push_back(lu - lus.data());

  std::string droite = choix.periode.libelle;
  if (!numeros.empty()) droite += " · " + suiteDesNumeros(std::move(numeros));
  return {
      {"rangs", std::move(rangs)},
      {"compteurs", compteursDesOnglets(compteurs, ONGLETS_DE_LA_LISTE_DES_BONS)},
      {"chiffres", chiffresDeLaPeriode(lus, choix.periode, aujourdhui)},
      {"choix",
       {{"client", choixEnOrdreFrancais(enTextes(clients))},
        {"transporteur", choixEnOrdreFrancais(enTextes(transporteurs))},
        {"produit", choixEnOrdreFrancais(enTextes(produitsVus))},
        {"destination", choixEnOrdreFrancais(enTextes(destinations))}}},
      {"pied", {{"gauche", piedGauche(rangees, noms)}, {"droite", droite}}},
      {"vide", rangees.empty() ? vide(bons, recherche, compteurs["tous"], horsPeriode) : Json(nullptr)},
  };
}

// `liste` must come from `listeDesBons` on this same `bons`, unchanged and in the same order,
// because its "rangs" are mere positions. They are left out of the view, which receives the notes
// of the page instead.
Json pageDeLaListeDesBons(const Json& liste, const Json& bons, const Json& produits, const Json& sommiers,
                          const Json& reglages, std::string_view aujourdhui, std::int64_t page) {
  Json vue = Json::object();
  for (const auto& [cle, valeur] : liste.items())
    if (cle != "rangs") vue[cle] = valeur;
  const Json& rangs = liste.at("rangs");
  const auto total = static_cast<std::int64_t>(rangs.size());
  // The page returned is the one `pageDeListe` settles on, which is why the view reports
  // `laPage.page` and not the argument. `debut` is included and `fin` excluded: 20 and 40 would
  // give ranks 20 to 39.
  const PageDeListe laPage = pageDeListe(total, page);
  Json visibles = Json::array();
  for (std::int64_t rang = laPage.debut; rang < laPage.fin; ++rang)
    visibles.push_back(bons.at(rangs.at(static_cast<std::size_t>(rang)).get<std::size_t>()));
  // The lines are built before `visibles` is moved into the view; swapped, they would be built
  // from a moved-from array.
  vue["lignes"] = lignesDeLaListeDesBons(visibles, sommiers, produits, aujourdhui, seuilDuRetour(reglages));
  vue["bons"] = std::move(visibles);
  vue["total"] = total;
  vue["page"] = laPage.page;
  vue["pages"] = laPage.pages;
  return vue;
}

// An invoice is counted when it has no control date and no payment still standing. A cancelled
// payment does not count as one, so its invoice comes back into the total.
std::int64_t facturesNiControleesNiPayees(const Json& factures, const Json& paiements) {
  std::vector<std::string_view> payees;
  for (const Json& p : paiements) {
    if (!renseigne(p, "annule_le")) payees.push_back(texteDe(p, "facture_transporteur_id"));
  }
  // The binary search below needs sorted identifiers. Several payments of one invoice leave
  // duplicates, which do not change the answer.
  std::sort(payees.begin(), payees.end());
  return std::count_if(factures.begin(), factures.end(), [&](const Json& f) {
    return !renseigne(f, "controlee_le") && !std::binary_search(payees.begin(), payees.end(), texteDe(f, "id"));
  });
}

// Chips come out in a fixed order: orders, returns, gaps, invoices. A kind with nothing to do adds
// none, so the array may be empty.
Json aTraiterDesBons(const Json& commandes, const Json& bons, const Json& alertes, std::int64_t facturesAControler) {
  Json puces = Json::array();
  // `id` is given only when the chip opens one record; without it the target is a screen alone.
  auto puce = [&](std::string texte, std::string_view ecran, const Json* id = nullptr) {
    Json vers = {{"ecran", ecran}};
    if (id) vers["id"] = *id;
    puces.push_back({{"texte", std::move(texte)}, {"vers", std::move(vers)}});
  };

  std::vector<const Json*> aServir;
  for (const Json& c : commandes) {
    const std::string_view etat = texteDe(c, "etat");
    // A partly served order still calls for notes, so it counts like one not yet started.
    if (etat == cleDe(EtatCommande::a_traiter) || etat == cleDe(EtatCommande::en_partie_servie)) aServir.push_back(&c);
  }
  // A single order opens directly and shows its number; from two on, the chip leads to the list
  // and shows only the count.
  if (aServir.size() == 1) {
    const Json& seule = *aServir.front();
    puce(socle::pluriel(1, COMMANDE_A_TRAITER) + ", " + numeroDeCommande(entierOuNulDe(seule, "numero")), "commande",
         &seule.at("id"));
  } else if (!aServir.empty()) {
    puce(socle::pluriel(static_cast<std::int64_t>(aServir.size()), COMMANDE_A_TRAITER, COMMANDES_A_TRAITER), "commandes");
  }

  std::vector<const Json*> aRetourner;
  for (const Json& b : bons) {
    if (etatBon(b) == EtatBon::retour_attendu) aRetourner.push_back(&b);
  }
  // Sorted by note number so that the chip lists them in order; the stable sort leaves equal notes
  // as they were received.
  std::stable_sort(aRetourner.begin(), aRetourner.end(), [](const Json* a, const Json* b) { return parNumeroDeBon(*a, *b) < 0; });
  if (!aRetourner.empty()) {
    std::vector<std::string> numeros;
    for (const Json* b : aRetourner) {
      // A note without a number is counted but not listed: three notes of which one is unnumbered
      // show a count of 3 followed by two numbers.
      if (estNumerote(*b)) numeros.push_back(troisChiffres(entierDe(*b, "numero")));
    }
    const auto n = static_cast<std::int64_t>(aRetourner.size());
    std::string texte = socle::pluriel(n, A_RETOURNER, A_RETOURNER_PLUSIEURS);
    // The first number is introduced by ", n° " and the next ones by a plain comma. With no number
    // at all, neither appears.
    std::string separateur = ", n° ";
    for (const std::string& numero : numeros) {
      texte += separateur + numero;
      separateur = ", ";
    }
    if (n == 1) puce(std::move(texte), "bon", &aRetourner.front()->at("id"));
    else puce(std::move(texte), "bons");
  }

  const auto ecarts = std::count_if(alertes.begin(), alertes.end(), [](const Json& a) { return texteDe(a, "nature") == "ecart_sommier"; });
  if (ecarts > 0) puce(socle::pluriel(ecarts, ECART, ECARTS), "situationSgp");

  if (facturesAControler > 0)
    puce(socle::pluriel(facturesAControler, FACTURE_A_CONTROLER, FACTURES_A_CONTROLER), "facturesTransport");
  return puces;
}

// Yields one line per note in the order received, which lets the page pair "lignes" with "bons" by
// index.
Json lignesDeLaListeDesBons(const Json& bons, const Json& sommiers, const Json& produits, std::string_view aujourdhui,
                            std::int64_t seuilDuRetour) {
  const Retard retard{std::string(aujourdhui), seuilDuRetour};
  // Indexed once so that each note finds its `sommier` without a scan. The map borrows from
  // `sommiers`, and the first of two equal identifiers wins.
  std::map<std::string_view, const Json*> parId;
  for (const Json& s : sommiers) parId.emplace(texteDe(s, "id"), &s);
  const NomsDesProduits noms(produits);
  const std::optional<int> annee = socle::lireNombre(aujourdhui, 0, 4);
  Json lignes = Json::array();
  for (const Json& bon : bons) {
    const std::int64_t contrePlein = entierDe(bon, "contre_plein_litres");
    const auto sommier = parId.find(texteDe(bon, "sommier_id"));
    // Guards each use of the iterator below. Found, the code is shown; an identifier that matches
    // nothing gives the empty text; no identifier gives "à choisir", so a broken link is not
    // mistaken for a choice still to be made.
    const bool trouve = sommier != parId.end();
    // Stays null unless the return is awaited and the days can be computed: signed on 2026-11-03
    // and seen on 2026-11-09, the note shows 6 days.
    Json suite = nullptr;
    if (etatBon(bon) == EtatBon::retour_attendu) {
      if (const auto jours = socle::joursEntre(texteDe(bon, "livre_signe_le"), aujourdhui)) suite = socle::pluriel(*jours, "jour");
    }
    lignes.push_back({
        {"date", socle::formaterJourMois(texteDe(bon, "date_bon"), annee)},
        {"tarif", std::string(TARIF) + socle::formaterParLitre(entierDe(bon, "tarif_destination"))},
        {"quantite", socle::formaterLitres(entierDe(bon, "quantite_litres"))},
        {"produit", noms.nom(texteDe(bon, "produit_id"))},
        {"contrePlein", contrePlein > 0 ? Json(std::string(CONTRE_PLEIN_DE) + socle::formaterLitres(contrePlein)) : Json(nullptr)},
        {"sommier", trouve ? std::string(texteDe(*sommier->second, "code"))
                           : std::string(renseigne(bon, "sommier_id") ? "" : A_CHOISIR)},
        {"epuise", trouve && estEpuise(entierDe(*sommier->second, "solde"))},
        {"suite", std::move(suite)},
        {"aCompleter", etatBon(bon) == EtatBon::en_preparation},
        {"fait", avancement(bon)},
        {"pastille", enJson(pastilleDuBon(bon, retard))},
    });
  }
  return lignes;
}

}  // namespace ambrelune::marketeur
