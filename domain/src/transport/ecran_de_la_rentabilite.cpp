/*
 * Turns trips into profitability rows, then rows into the figures and sentences of one page.
 * rentabiliteDesVoyages cuts each trip down before the computation and again after it, so a joined
 * field newly shown must be kept by both allege and affiche. ecranDeLaRentabilite reads those rows
 * back, sorts their positions into groups and walks the groups against the page's window, building
 * in full just the ones it touches. Tiles, footers and note are computed over the whole list, so
 * they stay the same from page to page.
 */
#include "transport/ecran_de_la_rentabilite.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "marketeur/pied_de_liste.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"
#include "transport/etape_voyage.h"
#include "transport/mois.h"
#include "transport/rentabilite.h"
#include "transport/voyages_vus.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::texteDe;

constexpr std::string_view AUCUN_VOYAGE = "Aucun voyage pour le moment.";
constexpr std::string_view HORS_ENTRETIEN = "hors entretien du camion";
constexpr std::string_view LITRES_FOIS_TARIF = ", litres du bon de livraison × tarif";
constexpr std::string_view PRIMES = "primes ";
constexpr std::string_view PRIMES_ET_MISSION = "primes et frais de mission ";
constexpr std::string_view BONS_ET_ROUTE = ", bons carburant et frais de route ";
constexpr std::string_view A_PERTE = ", à perte";
constexpr std::string_view POUR = " pour ";
constexpr std::string_view CE_QUI_RESTE = " · ce qui reste après la prime et le forfait";
constexpr std::string_view HORS_ENTRETIEN_DU_GROUPE = ", hors entretien du camion";
constexpr std::string_view BON_DE_LIVRAISON_DU = "bon de livraison du ";
constexpr std::string_view PRIME = "prime ";
constexpr std::string_view FRAIS_DE_MISSION = "frais de mission ";
constexpr std::string_view AVANCE = "avance, frais réels au retour";
constexpr std::string_view AU_DEPOTAGE = "au dépotage";
constexpr std::string_view AU_CHAUFFEUR = ", au chauffeur";
constexpr std::string_view REGLES_SUR_PLACE = ", réglés sur place";
constexpr std::string_view NOTE = "Hors salaire du chauffeur, entretien du camion et TVA. Un manquant retenu au chauffeur ne reste pas à votre charge";
constexpr std::string_view EST_COMPTE = " est compté pour ce qu'il est prévu de rapporter.";
constexpr std::string_view SONT_COMPTES = " sont comptés pour ce qu'il est prévu de rapporter.";

const Json& de(const Json& vu, const char* cle) { return socle::valeurDe(vu, cle); }

// A deducted amount: "−{montant}", "0" when nil.
std::string deduit(std::int64_t montant) {
  return montant == 0 ? "0" : std::string(socle::SIGNE_MOINS) + socle::formaterEntier(montant);
}

std::string livres(std::int64_t n) { return socle::pluriel(n, "voyage livré", "voyages livrés"); }
std::string pasEncoreLivres(std::int64_t n) {
  return socle::pluriel(n, "voyage pas encore livré", "voyages pas encore livrés");
}

using Montant = std::int64_t (*)(const TotauxDeRentabilite&);
// These three readers are handed to lignesFaitEtPrevu, so that one function writes the done and
// planned lines of each tile from the same figure.
std::int64_t reste(const TotauxDeRentabilite& t) { return t.reste; }
std::int64_t transport(const TotauxDeRentabilite& t) { return t.transport; }
// The same sum as the value of the `paie` tile in tuiles: both must change together, or the tile's
// two lines would no longer add up to it.
std::int64_t paieEtForfait(const TotauxDeRentabilite& t) { return t.paie + t.forfait; }

// "fait : {montant} GNF, {n} voyage livré" and "prévu : …", each when it has trips.
Json lignesFaitEtPrevu(const FaitEtPrevu& fp, Montant montant) {
  Json lignes = Json::array();
  if (fp.fait.voyages > 0) lignes.push_back("fait : " + socle::formaterFrancs(montant(fp.fait)) + ", " + livres(fp.fait.voyages));
  if (fp.prevu.voyages > 0)
    lignes.push_back("prévu : " + socle::formaterFrancs(montant(fp.prevu)) + ", " + pasEncoreLivres(fp.prevu.voyages));
  return lignes;
}

Json tuile(std::int64_t valeur, Json lignes, std::string sous) {
  return {{"valeur", socle::formaterFrancs(valeur)}, {"lignes", std::move(lignes)}, {"sous", std::move(sous)}, {"negatif", valeur < 0}};
}

// Chooses the wording alone: the amount written is `paie` in either case.
bool fraisDeMission(const Json& voyage) { return entierDe(voyage, "frais_mission") > 0; }

// Where the trip goes, as the least profitable tile says it: the destination's name, else the station's short name.
std::string destinationOuStation(const Json& vu) {
  const std::string_view destination = texteDe(de(vu, "destination"), "nom");
  if (!destination.empty()) return std::string(destination);
  return nomCourtStation(texteDe(de(vu, "station"), "nom"));
}

Json tuiles(const std::vector<LigneDeRentabilite>& lignes) {
  const TotauxDeRentabilite t = totauxDeRentabilite(lignes);
  const FaitEtPrevu fp = faitEtPrevu(lignes);
  const bool mission = std::any_of(lignes.begin(), lignes.end(), [](const LigneDeRentabilite& l) { return fraisDeMission(l.voyage); });
  Json moins;
  // Without a least profitable trip `moins` stays null. A trip that leaves exactly 0 is not said
  // to be at a loss.
  if (const auto m = moinsRentable(lignes)) {
    std::string phrase = std::string(texteDe(m->voyage, "numero_bon")) + " : " + socle::formaterLitres(m->litres) +
                         std::string(POUR) + destinationOuStation(m->voyage);
    if (m->reste < 0) phrase += A_PERTE;
    moins = {{"id", texteDe(m->voyage, "id")}, {"valeur", socle::formaterFrancs(m->reste)}, {"phrase", std::move(phrase)}, {"aPerte", m->reste < 0}};
  }
  // The line under `paie` splits its value: 1 200 000 of `paie` and 800 000 of `forfait` give 2
  // 000 000 GNF above "primes 1 200 000, bons carburant et frais de route 800 000".
  return {{"reste", tuile(t.reste, lignesFaitEtPrevu(fp, reste), std::string(HORS_ENTRETIEN))},
          {"transport", tuile(t.transport, lignesFaitEtPrevu(fp, transport),
                              socle::formaterLitres(t.litres) + std::string(LITRES_FOIS_TARIF))},
          {"paie", tuile(t.paie + t.forfait, lignesFaitEtPrevu(fp, paieEtForfait),
                         std::string(mission ? PRIMES_ET_MISSION : PRIMES) + socle::formaterEntier(t.paie) +
                             std::string(BONS_ET_ROUTE) + socle::formaterEntier(t.forfait))},
          {"moinsRentable", std::move(moins)}};
}

// "le 031, le 033 et le 035": the planned trips of these rows.
std::string lesPrevus(const std::vector<LigneDeRentabilite>& lignes) {
  std::vector<std::string> numeros;
  // Delivered trips are passed over, so a caller may give a mixed list. With no planned trip there
  // would be no number to write, and both callers test for that first.
  for (const LigneDeRentabilite& l : lignes) {
    if (l.prevu) numeros.push_back("le " + std::string(texteDe(l.voyage, "numero_bon")));
  }
  return socle::enumeration(numeros);
}

// The count and sums are those of the whole group even when the page shows part of it. A month
// with both kinds ends in "fait 5 000 000 GNF, prévu 2 000 000 GNF (le 033)"; a group of one kind
// has neither the comma nor the other part.
std::string titreDuGroupe(const GroupeDeRentabilite& g, bool parCamion, std::string_view titre) {
  std::string t = std::string(titre) + " · " + socle::pluriel(g.totaux.voyages, "voyage") + std::string(CE_QUI_RESTE);
  if (parCamion) t += HORS_ENTRETIEN_DU_GROUPE;
  t += " : ";
  if (g.fait.voyages > 0) t += "fait " + socle::formaterFrancs(g.fait.reste);
  if (g.fait.voyages > 0 && g.prevu.voyages > 0) t += ", ";
  if (g.prevu.voyages > 0) t += "prévu " + socle::formaterFrancs(g.prevu.reste) + " (" + lesPrevus(g.lignes) + ")";
  return t;
}

Json ligneDuVoyage(const LigneDeRentabilite& l) {
  const Json& v = l.voyage;
  std::string sousPaie;
  if (l.paie > 0) sousPaie = std::string(fraisDeMission(v) ? FRAIS_DE_MISSION : PRIME) + socle::formaterEntier(l.paie);
  // Both parts can apply, giving "prime 150 000 ; avance, frais réels au retour"; with `paie` at 0
  // the advance stands alone, without the separator.
  if (l.fraisAuRetour) sousPaie += (sousPaie.empty() ? "" : " ; ") + std::string(AVANCE);
  Json sousManquant = Json::array();
  if (l.auChauffeur > 0) sousManquant.push_back(socle::formaterLitres(l.auChauffeur) + std::string(AU_CHAUFFEUR));
  if (l.surPlace > 0) sousManquant.push_back(socle::formaterLitres(l.surPlace) + std::string(REGLES_SUR_PLACE));
  const auto note = noteDuReste(l);
  // `paie` deducts the row's `paie` and `forfait` together while `sousPaie` details the first
  // alone: 150 000 and 400 000 show as "−550 000" over "prime 150 000". As long as `auDepotage`
  // holds, `manquant` is a phrase, not a figure.
  return {{"id", texteDe(v, "id")},
          {"numero", texteDe(v, "numero_bon")},
          {"sousNumero", nomCourtStation(texteDe(de(v, "station"), "nom")) + ", " + std::string(ouIlVa(v))},
          {"camion", texteDe(de(v, "camion"), "immatriculation")},
          {"sousCamion", std::string(BON_DE_LIVRAISON_DU) + socle::formaterDate(texteDe(v, "date_bon"))},
          {"litres", socle::formaterEntier(l.litres)},
          {"transport", socle::formaterEntier(l.transport)},
          {"paie", deduit(l.paie + l.forfait)},
          {"sousPaie", std::move(sousPaie)},
          {"manquant", l.auDepotage ? std::string(AU_DEPOTAGE) : deduit(l.manquantACharge)},
          {"auDepotage", l.auDepotage},
          {"sousManquant", std::move(sousManquant)},
          {"reste", socle::formaterEntier(l.reste)},
          {"negatif", l.reste < 0},
          {"note", note ? Json(*note) : Json()}};
}

// Uses the keys of ligneDuVoyage for the figures, and adds `paie` and `forfait` likewise, so that
// a footer falls under the columns it totals.
Json pied(std::string libelle, const TotauxDeRentabilite& t) {
  return {{"libelle", std::move(libelle)},
          {"litres", socle::formaterEntier(t.litres)},
          {"transport", socle::formaterEntier(t.transport)},
          {"paie", deduit(t.paie + t.forfait)},
          {"manquant", deduit(t.manquantACharge)},
          {"reste", socle::formaterEntier(t.reste)},
          {"negatif", t.reste < 0}};
}

// `prevus` must be the count of planned rows in `lignes`: it chooses between "est compté" and
// "sont comptés", while lesPrevus lists the numbers from the rows.
std::string note(const std::vector<LigneDeRentabilite>& lignes, std::int64_t prevus) {
  if (prevus == 0) return std::string(NOTE) + ".";
  return std::string(NOTE) + " ; " + lesPrevus(lignes) + std::string(prevus == 1 ? EST_COMPTE : SONT_COMPTES);
}

// What the screen reads of a trip as voyagesDeLaListe answers it: its own columns, and of the rows joined
// to it only what is written of them; the rest (its run, invoice, stages, driver) is left behind.
Json allege(const Json& vu) {
  static const std::map<std::string, std::vector<std::string>, std::less<>> GARDES = {
      {"station", {"nom", "localite"}}, {"destination", {"nom"}}, {"camion", {"immatriculation"}}, {"marketeur", {"prix_contre_plein"}}};
  Json leger = Json::object();
  for (const auto& [cle, valeur] : vu.items()) {
    // Plain values pass, null included, so a joined row that comes as null stays null. An object
    // or array not named in GARDES is dropped.
    if (!valeur.is_structured()) {
      leger[cle] = valeur;
    } else if (const auto garde = GARDES.find(cle); garde != GARDES.end()) {
      Json partie = Json::object();
      for (const std::string& c : garde->second) partie[c] = socle::valeurDe(valeur, c.c_str());
      leger[cle] = std::move(partie);
    }
  }
  return leger;
}

// Once its figures are made, what the screen writes of a trip: a row copied into its group is small.
Json affiche(const Json& leger) {
  Json garde = Json::object();
  // The list must cover what is read back from a stored row: `date_bon` and `camion` for the
  // grouping, `frais_mission` for the wording, the others for what is written.
  for (const char* c : {"id", "numero_bon", "date_bon", "frais_mission", "station", "destination", "camion"})
    garde[c] = socle::valeurDe(leger, c);
  return garde;
}

}  // namespace

Json rentabiliteDesVoyages(const Json& voyages) {
  Json legers = Json::array();
  for (const Json& vu : voyages) legers.push_back(allege(vu));
  Json lignes = Json::array();
  // A trip without marketer, or whose marketer has no price, has its shortage priced at 0 rather
  // than failing the whole list.
  for (LigneDeRentabilite& l : lignesDeRentabilite(std::move(legers), [](const Json& vu) -> std::int64_t {
         const Json& marketeur = de(vu, "marketeur");
         return marketeur.is_object() ? marketeur::entierOuNulDe(marketeur, "prix_contre_plein").value_or(0) : 0;
       })) {
    // Comes after the computation, which needs the marketer that affiche leaves out.
    l.voyage = affiche(l.voyage);
    lignes.push_back(enJson(std::move(l)));
  }
  return lignes;
}

Json ecranDeLaRentabilite(const Json& lignesLues, std::string_view groupement, std::int64_t page) {
  // Refused before any row is read, as the rest takes whatever is not "camion" for "mois".
  if (groupement != "mois" && groupement != "camion") throw std::invalid_argument("groupement : mois ou camion attendu");
  const bool parCamion = groupement == "camion";
  std::vector<LigneDeRentabilite> lignes;
  lignes.reserve(lignesLues.size());
  for (const Json& l : lignesLues) lignes.push_back(ligneDeRentabiliteDepuisJson(l));
  // The key serves twice, here to gather the positions and again in grouperLaRentabilite, so that
  // a group is built under the name it was gathered by.
  const auto cle = [parCamion](const LigneDeRentabilite& l) {
    return parCamion ? std::string(texteDe(de(l.voyage, "camion"), "immatriculation")) : moisDe(texteDe(l.voyage, "date_bon"));
  };
  // The rows of each group, by position; months newest first, plates in alphabetical order.
  std::map<std::string, std::vector<std::size_t>> parCle;
  for (std::size_t i = 0; i < lignes.size(); ++i) parCle[cle(lignes[i])].push_back(i);
  // These point at the map's own entries, so `parCle` must not lose one while `ordre` is in use.
  // Reversing puts the newest month first as long as month keys sort as text in calendar order.
  std::vector<const std::pair<const std::string, std::vector<std::size_t>>*> ordre;
  for (const auto& groupe : parCle) ordre.push_back(&groupe);
  if (!parCamion) std::reverse(ordre.begin(), ordre.end());

  // Only the groups the page shows are grouped, each heading counted over its whole group.
  const marketeur::PageDeListe laPage = marketeur::pageDeListe(static_cast<std::int64_t>(lignes.size()), page);
  Json groupesDeLaPage = Json::array();
  // `rang` is the place of the group's first row in the whole list as displayed. With groups of 6,
  // 10 and 4 rows and a window from 5 up to but not including 12, the first gives row 5, the
  // second rows 6 to 11, and the third, starting at 16, none.
  std::int64_t rang = 0;
  for (const auto* groupe : ordre) {
    const std::vector<std::size_t>& places = groupe->second;
    const std::int64_t fin = rang + static_cast<std::int64_t>(places.size());
    if (fin > laPage.debut && rang < laPage.fin) {
      std::vector<LigneDeRentabilite> lignesDuGroupe;
      for (const std::size_t p : places) lignesDuGroupe.push_back(lignes[p]);
      // All these rows share one key and it is the single key passed, hence front(). `g.lignes`
      // must hold a row for each position, since it is indexed by `i - rang`.
      const GroupeDeRentabilite g = grouperLaRentabilite(lignesDuGroupe, cle, {groupe->first}).front();
      Json lignesDeLaPage = Json::array();
      for (std::int64_t i = std::max(rang, laPage.debut); i < std::min(fin, laPage.fin); ++i)
        lignesDeLaPage.push_back(ligneDuVoyage(g.lignes[static_cast<std::size_t>(i - rang)]));
      groupesDeLaPage.push_back({{"cle", g.cle},
                                 {"titre", titreDuGroupe(g, parCamion, parCamion ? g.cle : libelleMois(g.cle))},
                                 {"lignes", std::move(lignesDeLaPage)}});
    }
    // Advances past skipped groups too, or the later ones would be placed too early.
    rang = fin;
  }
  const FaitEtPrevu fp = faitEtPrevu(lignes);
  Json pieds = Json::array();
  if (fp.fait.voyages > 0) pieds.push_back(pied("Fait : " + livres(fp.fait.voyages), fp.fait));
  if (fp.prevu.voyages > 0) pieds.push_back(pied("Prévu : " + pasEncoreLivres(fp.prevu.voyages), fp.prevu));
  // With no trip, `vide` has its phrase and the other keys are still answered, groups and footers
  // being empty arrays.
  return {{"vide", lignes.empty() ? Json(AUCUN_VOYAGE) : Json()},
          {"tuiles", tuiles(lignes)},
          {"groupes", std::move(groupesDeLaPage)},
          {"pieds", std::move(pieds)},
          {"note", note(lignes, fp.prevu.voyages)},
          {"total", lignes.size()},
          {"page", laPage.page},
          {"pages", laPage.pages}};
}

}  // namespace ambrelune::transport
