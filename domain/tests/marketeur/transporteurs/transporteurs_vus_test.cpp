/*
 * Checks the grouped view of each carrier and what is drawn from it: the list, the figures above
 * it and the carrier's own page. Societe holds raw rows, and its vus() joins them through
 * transporteursVus. The views refer to delivery notes by position, so the functions that follow
 * need the same bons array, in the same order. Today's date is passed in as a constant, which
 * keeps the month named in the results fixed.
 */
#include "marketeur/transporteurs/transporteurs_vus.h"

#include <gtest/gtest.h>

#include "marketeur/lignes_de_test.h"
#include "marketeur/transporteurs/fiche_du_transporteur.h"
#include "marketeur/transporteurs/liste_des_transporteurs.h"
#include "socle/phrases.h"

namespace ambrelune::marketeur {
namespace {

using essai::lignes;

constexpr const char* AUJOURDHUI = "2026-11-09";

// Three carriers: Camara (VAT key, a paid invoice, an invoice partly paid and a note on none), Diallo
// (deactivated) and the company's own transport, whose fleet has no carrier.
struct Societe {
  Json transporteurs = lignes("transporteurs", R"([
      {"id":"camara","nom":"Transports Camara","cle_tva":1,"mode_paiement":"cheque","propre":0,"actif":1},
      {"id":"diallo","nom":"Diallo Frères","cle_tva":0,"mode_paiement":"carburant","propre":0,"actif":0},
      {"id":"propre","nom":"Keroval Transport","cle_tva":0,"mode_paiement":"cheque","propre":1,"actif":1}])");
  // c3 has no carrier and is expected under the carrier marked propre, as is the driver ch2. c2 is
  // inactive and drops out of Camara's trucks.
  Json camions = lignes("camions", R"([
      {"id":"c1","transporteur_id":"camara","immatriculation":"RC 4521 AE","capacite_litres":38000,"compartiments":3,"actif":1},
      {"id":"c2","transporteur_id":"camara","immatriculation":"RC 1 A","actif":0},
      {"id":"c3","transporteur_id":null,"immatriculation":"RC 9 Z","actif":1}])");
  Json chauffeurs = lignes("chauffeurs", R"([
      {"id":"ch1","transporteur_id":"camara","nom":"Mamadou Bah","telephone":"622000001","permis":"G-77","actif":1},
      {"id":"ch2","transporteur_id":null,"nom":"Alpha Sow","actif":1}])");
  // As the lists read them: with their full number.
  Json bons = Json::parse(R"([
      {"id":"b1","numero":30,"annee":2026,"numeroComplet":"KVR/26/030","date_bon":"2026-10-02","transporteur_id":"camara",
       "quantite_litres":10000,"tarif_destination":100000,"prix_vente":1200000,"contre_plein_litres":0,
       "livre_signe_le":"2026-10-03T08:00:00Z","retour_recu_le":"2026-10-05T08:00:00Z","station_nom":"Station de Kaloum"},
      {"id":"b2","numero":31,"annee":2026,"numeroComplet":"KVR/26/031","date_bon":"2026-10-10","transporteur_id":"camara",
       "quantite_litres":20000,"tarif_destination":100000,"prix_vente":1200000,"contre_plein_litres":0,
       "livre_signe_le":"2026-10-11T08:00:00Z","retour_recu_le":"2026-10-12T08:00:00Z","client_nom":"Kaloum Pétrole"},
      {"id":"b3","numero":32,"annee":2026,"numeroComplet":"KVR/26/032","date_bon":"2026-10-20","transporteur_id":"camara",
       "quantite_litres":5000,"tarif_destination":100000,"prix_vente":1200000,"contre_plein_litres":100,
       "livre_signe_le":"2026-10-21T08:00:00Z"},
      {"id":"b4","numero":null,"annee":null,"numeroComplet":"numéro à venir","date_bon":"2026-11-02","transporteur_id":"camara",
       "quantite_litres":7000,"tarif_destination":100000,"prix_vente":1200000}])");
  // Both invoices were typed without the VAT key, so their nets are the plain transport: 10 000
  // 000 for F-1 and 20 000 000 for F-2, whatever key Camara has now.
  Json factures = lignes("factures_transporteur", R"([
      {"id":"f1","transporteur_id":"camara","numero":"F-1","recue_le":"2026-10-06","cle_tva":0,"controlee_le":"2026-10-07T08:00:00Z"},
      {"id":"f2","transporteur_id":"camara","numero":"F-2","recue_le":"2026-10-15","cle_tva":0,"controlee_le":"2026-10-16T08:00:00Z"}])");
  Json lignesDesFactures = lignes("lignes_facture_transporteur", R"([
      {"facture_id":"f1","bon_livraison_id":"b1","litres_factures":10000},
      {"facture_id":"f2","bon_livraison_id":"b2","litres_factures":20000}])");
  // F-1 is settled in full. F-2 has received 6 000 000 of its 20 000 000, which leaves 14 000 000.
  Json paiements = lignes("paiements_factures", R"([
      {"facture_transporteur_id":"f1","date_paiement":"2026-10-08","mode":"cheque","montant":10000000,"cheque_numero":"0041",
       "banque":"BICIGUI","cree_le":"2026-10-08T08:00:00Z"},
      {"facture_transporteur_id":"f2","date_paiement":"2026-10-17","mode":"virement","montant":6000000,
       "cree_le":"2026-10-17T08:00:00Z"}])");

  Json vus() const { return transporteursVus({transporteurs, camions, chauffeurs, bons, factures, lignesDesFactures, paiements}); }
};

// Returns a reference into vus, so the argument must outlive the result and must not be a
// temporary. An unknown name throws, which fails the test at once instead of reading a wrong
// carrier.
const Json& parNom(const Json& vus, std::string_view nom) {
  for (const Json& v : vus) {
    if (v["transporteur"]["nom"] == nom) return v;
  }
  throw std::invalid_argument("pas de transporteur " + std::string(nom));
}

// Some details arrive as a structured phrase in Json; this rebuilds the phrase and flattens it to
// plain text for comparison.
std::string texte(const Json& phrase) { return socle::texteDe(socle::phraseDepuisJson(phrase)); }

TEST(TransporteursVus, GroupsEachCarriersNumberedNotesFleetAndInvoices) {
  const Json vus = Societe().vus();
  ASSERT_EQ(vus.size(), 3u);
  EXPECT_EQ(vus[0]["transporteur"]["nom"], "Diallo Frères");  // French order, deactivated included
  const Json& camara = parNom(vus, "Transports Camara");
  EXPECT_EQ(camara["bons"], Json::parse("[2, 1, 0]"));  // numbered only, most recent first
  // 10 000 + 20 000 + 5 000 L. The 7 000 L of b4 are left out because it has no number yet.
  EXPECT_EQ(camara["litres"], 35000);
  EXPECT_EQ(camara["camions"].size(), 1u);
  // Position 2 is b3, the one numbered note that no invoice line refers to.
  EXPECT_EQ(camara["sansFacture"], Json::parse("[2]"));
  ASSERT_EQ(camara["factures"].size(), 2u);
  // F-2 was received on 15 October and F-1 on the 6th, so the latest comes first although the rows
  // list F-1 first.
  EXPECT_EQ(camara["factures"][0]["facture"]["numero"], "F-2");
  EXPECT_EQ(camara["factures"][0]["etat"], "payee_en_partie");
  EXPECT_EQ(camara["factures"][0]["argent"]["net"], 20000000);
  EXPECT_EQ(camara["factures"][1]["etat"], "payee");
  const Json& propre = parNom(vus, "Keroval Transport");
  EXPECT_EQ(propre["camions"][0]["id"], "c3");
  EXPECT_EQ(propre["chauffeurs"][0]["id"], "ch2");
}

TEST(ListeDesTransporteurs, KeepsActiveCarriersBySearchAndFilters) {
  const Societe s;
  const Json vus = s.vus();
  const auto noms = [&](ChoixDeLaListeDesTransporteurs choix) {
    std::vector<std::string> n;
    // Kept in a local because, before C++23, looping directly over ["lignes"] of the returned
    // value would read an object already destroyed.
    const Json liste = listeDesTransporteurs(vus, s.bons, choix);
    for (const Json& l : liste["lignes"]) n.push_back(l["nom"]);
    return n;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(noms({}), (V{"Keroval Transport", "Transports Camara"}));
  // The choices are, in order, search, VAT key, payment mode and invoice state. The search also
  // covers the fleet: this one finds the telephone of Camara's driver and the next one the
  // registration of his truck, both regardless of spacing.
  EXPECT_EQ(noms({"622 00 00 01", {}, {}, {}}), V{"Transports Camara"});
  EXPECT_EQ(noms({"rc4521", {}, {}, {}}), V{"Transports Camara"});
  EXPECT_EQ(noms({"", "avec", {}, {}}), V{"Transports Camara"});
  EXPECT_EQ(noms({"", {}, {}, "aucune"}), V{"Keroval Transport"});
  EXPECT_EQ(noms({"", {}, {}, "payee_en_partie"}), V{"Transports Camara"});
  // Only Diallo is paid in fuel, and being deactivated he is kept out of the lines.
  EXPECT_EQ(noms({"", {}, "carburant", {}}), V{});

  // "Sow" is a driver of one carrier and "Bah" of another, so matching a single word is not
  // enough. The deactivated carrier and the counts by VAT key are still given when the search
  // finds nothing, and Diallo is not in those counts.
  const Json liste = listeDesTransporteurs(vus, s.bons, {"Sow Bah", {}, {}, {}});
  EXPECT_EQ(liste["vide"]["phrase"], "Aucun transporteur ne correspond à « Sow Bah ».");
  EXPECT_EQ(liste["desactives"], (Json::parse(R"([{"id":"diallo","nom":"Diallo Frères"}])")));
  EXPECT_EQ(liste["choixCle"][0]["libelle"], "Avec la clé TVA (1)");
  EXPECT_EQ(liste["choixCle"][1]["libelle"], "Sans la clé (1)");
  // A copy and not a reference, since the list it comes from is destroyed at the end of this
  // statement.
  const Json camara = listeDesTransporteurs(vus, s.bons, {})["lignes"][1];
  // F-1 is fully paid and so does not appear on the carrier's line.
  EXPECT_EQ(camara["factures"], (Json::parse(R"([{"id":"f2","numero":"F-2","suite":"payée en partie","sous":null}])")));
}

TEST(ChiffresDesTransporteurs, CountEveryNoteAndSayWhenTheMonthHasNoNumberedNote) {
  const Societe s;
  const Json chiffres = chiffresDesTransporteurs(s.vus(), s.bons, AUJOURDHUI);
  EXPECT_EQ(chiffres[0]["valeur"], "2");
  EXPECT_EQ(texte(chiffres[0]["detail"]), "1 avec la clé TVA, 1 sans");
  EXPECT_EQ(chiffres[1]["valeur"], "4");  // the unnumbered note of November counts
  EXPECT_EQ(chiffres[2]["libelle"], "Transport des bons de livraison de novembre");
  // b4 is the only note of November and has no number: it counts among the four notes above, but
  // the month's transport treats it as absent.
  EXPECT_EQ(texte(chiffres[2]["detail"]), "Aucun bon de livraison, au 09/11");
}

TEST(FicheDuTransporteur, AddsWhatRemainsOfEachUnpaidInvoiceAndSaysHowThePaidOneWasPaid) {
  const Societe s;
  const Json vus = s.vus();
  // An unknown id gives null rather than an empty page, so callers have to test for it before
  // reading any field.
  EXPECT_TRUE(ficheDuTransporteur(vus, s.bons, Json::array(), Json::array(), "inconnu", AUJOURDHUI).is_null());
  const Json fiche = ficheDuTransporteur(vus, s.bons, Json::array(), Json::array(), "camara", AUJOURDHUI);
  // 20 000 000 less the 6 000 000 paid on F-2; F-1 has nothing left to add.
  EXPECT_EQ(fiche["chiffres"][2]["valeur"], "14\u202F000\u202F000\u00A0GNF");
  EXPECT_EQ(texte(fiche["chiffres"][2]["detail"]), "Net, 1 facture pas payée");
  EXPECT_EQ(fiche["chiffres"][2]["ton"], "al");
  EXPECT_EQ(fiche["factures"][1]["pastille"]["libelle"], "Payée le 08/10/2026, chèque n° 0041, BICIGUI");
  // b2 has no station_nom, so the client's name stands in its place.
  EXPECT_EQ(fiche["factures"][0]["bons"][0]["station"], "Kaloum Pétrole");
  EXPECT_EQ(fiche["sansFacture"]["numeros"], "bon de livraison 032");
  EXPECT_EQ(fiche["sansFacture"]["bons"][0]["contrePlein"], "contre-plein de 100 L");
  EXPECT_EQ(fiche["chauffeurs"][0]["telephone"], "622\u00A000\u00A000\u00A001");
  EXPECT_EQ(fiche["camions"][0]["citerne"], "Citerne de 3 compartiments");
  // A deactivated carrier still has a page. With no invoice at all, the amount due reads as
  // everything paid.
  const Json diallo = ficheDuTransporteur(vus, s.bons, Json::array(), Json::array(), "diallo", AUJOURDHUI);
  EXPECT_FALSE(diallo["actif"]);
  EXPECT_EQ(texte(diallo["chiffres"][2]["detail"]), "Tout est payé");
}

}  // namespace
}  // namespace ambrelune::marketeur
