/*
 * Checks the texts and figures of the client list and of the single client card, both built from
 * the same small company. Societe holds the table rows; vus prepares the clients and liste turns
 * them into the list, while fiche gives the card only the rows of one client. Tests that need
 * another situation change the fields of their own Societe before calling these methods. The day
 * is 2026-11-09 throughout, and figures are compared as displayed, including their no-break
 * spaces.
 */
#include "marketeur/clients/liste_des_clients.h"

#include "marketeur/clients/fiche_du_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ambrelune::marketeur {
namespace {

// A numbered, printed note of 10 000 L at 11 500 GNF per litre.
Json bon(const char* id, const char* client, int n, const char* destination, const char* jour = "2026-11-02") {
  // The destination serves as both id and name. Only the note's day varies; the printing time
  // stays the same, and a test that needs an unprinted note sets it to null.
  return {{"id", id}, {"client_id", client}, {"numero", n}, {"annee", 2026}, {"numeroComplet", "KVR/26/00" + std::to_string(n)},
          {"produit_id", "gasoil"}, {"date_bon", jour}, {"quantite_litres", 10000}, {"prix_vente", 1150000},
          {"bon_commande_id", nullptr}, {"destination_id", destination}, {"destination_nom", destination},
          {"imprime_le", "2026-11-02T08:00:00Z"}};
}

// Three active clients and one deactivated: Kaloum has an invoice and a cheque, Boké two stations
// and no settlement, and Dixinn no station but money left with a cancelled order.
struct Societe {
  Json clients = Json::parse(R"([
    {"id": "kaloum", "nom": "Kaloum Pétrole", "genre": "station", "actif": 1, "telephone": "622123456", "proprietaire": "Groupe Barry, Ibrahima Barry"},
    {"id": "boke", "nom": "Mines de Boké", "genre": "industriel", "actif": 1, "telephone": null},
    {"id": "dixinn", "nom": "Station de Dixinn", "genre": "station", "actif": 1},
    {"id": "ferme", "nom": "Ancien client", "genre": "station", "actif": 0}])");
  // The only station of Kaloum bears the client's own name, and one of Boké's begins with "Station
  // de". Both forms matter to the text of the station cell.
  Json stations = Json::parse(R"([
    {"id": "s-kaloum", "client_id": "kaloum", "nom": "Kaloum Pétrole", "destination_id": "kindia", "actif": 1,
     "cree_le": "2026-10-01T08:00:00Z", "remise_essence": 0, "remise_gasoil": 10000, "gerant": "Awa Camara", "gerante": 1},
    {"id": "s-boke-1", "client_id": "boke", "nom": "Station de Kamsar", "destination_id": "boke", "actif": 1,
     "cree_le": "2026-10-01T08:00:00Z", "remise_essence": 0, "remise_gasoil": 0},
    {"id": "s-boke-2", "client_id": "boke", "nom": "Dépôt de la mine", "destination_id": "kindia", "actif": 1,
     "cree_le": "2026-10-02T08:00:00Z", "remise_essence": 0, "remise_gasoil": 0},
    {"id": "s-ferme", "client_id": "ferme", "nom": "Ancien", "destination_id": "kindia", "actif": 1,
     "cree_le": "2026-10-01T08:00:00Z"}])");
  // Both Kaloum notes belong to the same order but fall in different months, October and November,
  // which the sales figure covers together.
  Json bons = [] {
    Json b1 = bon("b1", "kaloum", 1, "kindia", "2026-10-20"), b2 = bon("b2", "kaloum", 2, "kindia");
    b1["bon_commande_id"] = b2["bon_commande_id"] = "c-kaloum";
    return Json::array({b1, b2, bon("b3", "boke", 3, "boke")});
  }();
  // Invoices carry no notes and no full number here. The notes come through lignes, and
  // KVR/F/26/004 is made from the prefix in reglages, the year and the number.
  Json factures = Json::parse(R"([{"id": "f1", "client_id": "kaloum", "client_nom": "Kaloum Pétrole", "numero": 4,
    "annee": 2026, "datee_du": "2026-11-03", "cree_le": "2026-11-03T08:00:00Z"}])");
  // Only b1 is invoiced, so b2 and b3 remain to invoice.
  Json lignes = Json::parse(R"([{"facture_id": "f1", "bon_livraison_id": "b1"}])");
  Json reglages = Json::parse(R"([{"prefixe_bons": "KVR"}])");
  // The cheque has no cashing time: it reduces the debt at once but still counts as a cheque to
  // cash.
  Json reglements = Json::parse(R"([{"id": "r1", "client_id": "kaloum", "facture_id": "f1", "genre": "cheque", "sens": "recu",
    "montant": 50000000, "date_reglement": "2026-11-05", "cheque_numero": "0042", "cree_le": "2026-11-05T08:00:00Z"},
    {"id": "r2", "client_id": "dixinn", "bon_commande_id": "c-dixinn", "genre": "especes", "sens": "recu", "montant": 3000000,
     "date_reglement": "2026-11-05", "cree_le": "2026-11-05T08:00:00Z"}])");
  Json commandes = Json::parse(R"([{"id": "c-kaloum", "client_id": "kaloum", "numero": 118, "station_id": "s-kaloum",
    "produit_id": "gasoil", "quantite_litres": 40000, "recu_le_client": "2026-11-01"},
    {"id": "c-dixinn", "client_id": "dixinn", "numero": 117, "produit_id": "essence", "quantite_litres": 10000,
     "recu_le_client": "2026-11-01", "annule_le": "2026-11-03T08:00:00Z"}])");
  // Fills the tables these tests leave empty. They are passed by position, so each one must stay
  // in its place.
  Json aucun = Json::array();
  Json noms = {{"kindia", "Kindia"}, {"boke", "Boké"}};
  // Prices and tariffs are in hundredths of a franc: 1200000 is 12000 GNF per litre and 45000 is a
  // tariff of 450.
  Json referentiel = {{"reseau", {{"essence", 1200000}, {"gasoil", 1200000}}},
                      {"destinations", {{"kindia", {{"nom", "Kindia"}, {"tarif", 45000}}}, {"boke", {{"nom", "Boké"}, {"tarif", 90000}}}}},
                      {"perequation", 55000},
                      {"depot", "SGP Conakry"}};

  Json vus() const {
    return clientsDeLaListe({clients, stations, bons, factures, lignes, reglages, reglements, commandes, aucun, aucun, aucun, aucun},
                            referentiel["reseau"], noms, "2026-11-09");
  }
  // The card over that client's rows alone, as the worker reads them.
  Json fiche(const char* id) const {
    // The parameter hides the member of the same name inside this lambda. The filter needs
    // client_id on each row, which is why the invoice lines below are chosen another way.
    const auto siennes = [&](const Json& lignes) {
      Json les = Json::array();
      for (const Json& l : lignes) {
        if (l["client_id"] == id) les.push_back(l);
      }
      return les;
    };
    const Json sesFactures = siennes(factures);
    // Invoice lines have no client_id, so they are kept when their invoice is one of the client's.
    Json sesLignes = Json::array();
    for (const Json& l : lignes) {
      for (const Json& f : sesFactures) {
        if (l["facture_id"] == f["id"]) sesLignes.push_back(l);
      }
    }
    return ficheDuClient({clients, siennes(stations), siennes(bons), sesFactures, sesLignes, reglages, siennes(reglements),
                          siennes(commandes), aucun, aucun, aucun, aucun},
                         aucun, aucun, referentiel, id, "2026-11-09");
  }
  // The hour, 10, appears in the foot of the list. Without choices nothing is filtered out.
  Json liste(const ChoixDeLaListeDesClients& choisis = ChoixDeLaListeDesClients()) const {
    return listeDesClients(vus(), choisis, referentiel, "2026-11-09", 10);
  }
};

// Leaving out the station or the destination means no filter on it, while "tous" lets both types
// through.
ChoixDeLaListeDesClients choix(std::string recherche, std::string type = "tous", std::optional<std::string> station = {},
                               std::optional<std::string> destination = {}) {
  return {std::move(recherche), std::move(type), std::move(station), std::move(destination)};
}

// A free function, apart from the member noms of Societe, which maps destination ids to names.
std::vector<std::string> noms(const Json& lignes) {
  std::vector<std::string> n;
  for (const Json& l : lignes) n.push_back(l["nom"]);
  return n;
}

TEST(ListeDesClients, CountsTheActiveClientsAndTheirMoneyInFourFigures) {
  const Json chiffres = Societe().liste()["chiffres"];
  // The deactivated client is a station company too, and counting it would give 4 clients and 3
  // stations.
  EXPECT_EQ(chiffres[0]["valeur"], "3");
  EXPECT_EQ(chiffres[0]["detail"], "2 stations-service, 1 industriel");
  EXPECT_EQ(chiffres[1]["libelle"], "Vendu en octobre et novembre");
  // Three notes of 10000 litres. The thousands are split by a narrow no-break space and the unit
  // follows a no-break space, so plain spaces would not match.
  EXPECT_EQ(chiffres[1]["valeur"], "30\u202F000\u00A0L");
  EXPECT_EQ(chiffres[1]["detail"], "3 bons de livraison pour 115\u202F000\u202F000\u00A0GNF");
  // Kaloum owes its invoice less the cheque; Dixinn's advance (cash left with a cancelled order) counts 0, not minus.
  EXPECT_EQ(chiffres[2]["valeur"], "65\u202F000\u202F000\u00A0GNF");
  EXPECT_EQ(chiffres[2]["client"], "kaloum") << "the only debtor's card";
  EXPECT_EQ(chiffres[2]["detail"], "Kaloum Pétrole, facture à payer");
  // The cheque is still to be cashed, so its full 50000000 show here although the due figure has
  // already deducted them.
  EXPECT_EQ(chiffres[3]["valeur"], "50\u202F000\u202F000\u00A0GNF");
  EXPECT_EQ(chiffres[3]["detail"], "Kaloum Pétrole, n° 0042");
}

TEST(ListeDesClients, WithTwoDebtorsTheDueFigureStaysOnTheListAndCountsThem) {
  Societe s;
  // Puts b3, the only note of Boké, on an unpaid invoice. With two debtors no single card can be
  // opened, so client becomes null and the detail counts instead of naming.
  s.factures.push_back({{"id", "f2"}, {"client_id", "boke"}, {"client_nom", "Mines de Boké"}, {"numero", 5}, {"annee", 2026},
                        {"datee_du", "2026-11-04"}, {"cree_le", "2026-11-04T08:00:00Z"}});
  s.lignes.push_back({{"facture_id", "f2"}, {"bon_livraison_id", "b3"}});
  const Json du = s.liste()["chiffres"][2];
  EXPECT_EQ(du["client"], nullptr);
  EXPECT_EQ(du["detail"], "2 clients");
}

TEST(ListeDesClients, KeepsTheClientsTheSearchAndFiltersFind) {
  // Each expected list is in display order, station companies before industrial ones. The cases
  // show that the spaces of a displayed number and the capitals of a name do not matter to the
  // search, and that one matching station is enough to keep its client.
  struct Cas {
    const char* nom;
    ChoixDeLaListeDesClients choix;
    std::vector<std::string> visibles;
  } const cas[] = {
      {"everyone", choix(""), {"Kaloum Pétrole", "Station de Dixinn", "Mines de Boké"}},
      {"the telephone as displayed", choix("622 12"), {"Kaloum Pétrole"}},
      {"a station's manager", choix("awa"), {"Kaloum Pétrole"}},
      {"a destination's name", choix("boke"), {"Mines de Boké"}},
      {"the type", choix("", "industriel"), {"Mines de Boké"}},
      {"one of its stations' destinations", choix("", "tous", {}, "kindia"), {"Kaloum Pétrole", "Mines de Boké"}},
      {"one of its stations", choix("", "tous", "s-boke-2"), {"Mines de Boké"}},
      {"a deactivated client's name", choix("Ancien"), {}},
  };
  const Societe s;
  for (const Cas& c : cas) EXPECT_EQ(noms(s.liste(c.choix)["lignes"]), c.visibles) << c.nom;
}

TEST(ListeDesClients, SaysWhyNothingIsListedAndOffersToClearOnlyASearch) {
  const Societe s;
  const Json cherche = s.liste(choix("zzz"))["vide"];
  EXPECT_EQ(cherche["phrase"], "Aucun client ne correspond à « zzz ».");
  EXPECT_EQ(cherche["effacer"], true);
  // The destination id matches no station, so the filters alone empty the list. The sentence then
  // quotes no search, and there is no search to clear.
  const Json filtre = s.liste(choix("", "industriel", {}, "absente"))["vide"];
  EXPECT_EQ(filtre["phrase"], "Aucun client ne correspond à ces filtres.");
  EXPECT_EQ(filtre["effacer"], false);
  // With rows to show there is no empty message at all, and vide is null.
  EXPECT_EQ(s.liste()["vide"], nullptr);
}

TEST(ListeDesClients, WritesEachRowFromItsStationsPricesAndBalance) {
  const Json lignes = Societe().liste()["lignes"];
  const Json& kaloum = lignes[0];
  EXPECT_EQ(kaloum["sous"], "Station-service · 2 bons de livraison");
  // Repeating the client's name would say nothing, so the cell shows the destination instead.
  EXPECT_EQ(kaloum["stations"]["nom"], "Kindia") << "its only station bears its name";
  EXPECT_EQ(kaloum["stations"]["sous"], Json::array({"tarif 450"}));
  // The gasoil discount of 10000 lowers 12000 GNF to 11900, while petrol keeps the network price,
  // hence a range.
  EXPECT_EQ(kaloum["prix"]["texte"], "11\u202F900 à 12\u202F000");
  EXPECT_EQ(kaloum["prix"]["sous"], "selon la station");
  EXPECT_EQ(kaloum["telephone"], "622\u00A012\u00A034\u00A056");
  // The flag gerante on the station gives the feminine label.
  EXPECT_EQ(kaloum["libelleDuGerant"], "Gérante");
  EXPECT_EQ(kaloum["pastille"]["libelle"], "Facture à payer");
  const Json& boke = lignes[2];
  EXPECT_EQ(boke["stations"]["nom"], "2 stations");
  // "Station de Kamsar" is shortened to "Kamsar", while "Dépôt de la mine" has no such beginning
  // and stays whole. The destinations follow the order of the stations.
  EXPECT_EQ(boke["stations"]["sous"], Json::array({"Kamsar, Dépôt de la mine", "Boké, Kindia"}));
  EXPECT_EQ(boke["prix"]["texte"], "12\u202F000");
  // Neither station has a discount, so there is one price and it is said to be the network's.
  EXPECT_EQ(boke["prix"]["sous"], "réseau");
  // Dixinn has no station, so the cell says so, and without a station there is no price to show.
  EXPECT_EQ(lignes[1]["stations"]["aucune"], true);
  EXPECT_EQ(lignes[1]["prix"], nullptr);
}

TEST(ListeDesClients, PutsTheDeactivatedClientsApartAndTheFootUnderTheVisibleOnes) {
  const Json liste = Societe().liste(choix("", "station"));
  EXPECT_EQ(liste["desactives"], Json::parse(R"([{"id": "ferme", "nom": "Ancien client"}])"));
  EXPECT_EQ(liste["pied"]["gauche"], "2 clients · bons de livraison d'octobre et de novembre 2026");
  EXPECT_EQ(liste["pied"]["droite"], "Dû au 09/11/2026, 10 h · chèques reçus déduits, encaissés ou non");
  // The counts ignore the chosen filter and the deactivated client. The raw string needs the
  // delimiter j because its text contains a closing parenthesis followed by a quote, which would
  // end a plain one.
  EXPECT_EQ(liste["choix"]["type"], Json::parse(R"j([{"valeur": "industriel", "libelle": "Industriels (1)"},
                                                      {"valeur": "station", "libelle": "Stations (2)"}])j"));
}

TEST(ListeDesClients, GivesTheGridOfTheFrequentDestinationsWithTheirZone) {
  const Json grille = Societe().liste()["grille"];
  EXPECT_EQ(grille["sousTitre"], "Dépôt SGP Conakry · la destination d'une station se choisit ici");
  ASSERT_EQ(grille["lignes"].size(), 2u);
  // Kindia received two notes and Boké one.
  EXPECT_EQ(grille["lignes"][0]["nom"], "Kindia") << "the most delivered first";
  // The tariff of Kindia, 45000, is below the equalisation of 55000, while Boké's 90000 is above
  // it.
  EXPECT_EQ(grille["lignes"][0]["bonneZone"], true);
  EXPECT_EQ(grille["lignes"][1]["bonneZone"], false) << "its tariff is above the equalisation";

  Societe sansStation;
  // Without stations the grid disappears altogether instead of showing no lines.
  sansStation.stations = Json::array();
  EXPECT_EQ(sansStation.liste()["grille"], nullptr);
}

TEST(FicheDuClient, SaysWhatItOwesWhoAnswersAndWhatIsHandedOver) {
  const Json fiche = Societe().fiche("kaloum");
  // The invoice of 115000000 less the cheque of 50000000. The second Kaloum note is not invoiced
  // yet and adds nothing to the debt.
  EXPECT_EQ(fiche["chiffres"][0]["valeur"], "65\u202F000\u202F000\u00A0GNF");
  EXPECT_EQ(fiche["chiffres"][0]["detail"], "Chèque de la facture KVR/F/26/004 reçu, pas encore encaissé");
  EXPECT_EQ(fiche["chiffres"][1]["libelle"], "Vendu depuis octobre");
  // The owner's text is split at its comma: the first part is the name and the rest goes on the
  // line below.
  EXPECT_EQ(fiche["fiche"]["proprietaire"], Json({{"nom", "Groupe Barry"}, {"sous", "Ibrahima Barry"}}));
  EXPECT_EQ(fiche["fiche"]["plafond"], nullptr) << "no ceiling of 0";
  const Json& lignes = fiche["solde"]["lignes"];
  EXPECT_EQ(lignes[0], Json({{"libelle", "Facturé"}, {"petit", "facture KVR/F/26/004"}, {"valeur", "115\u202F000\u202F000\u00A0GNF"}}));
  EXPECT_EQ(lignes[1]["libelle"], "Chèques reçus");
  EXPECT_EQ(lignes[1]["petit"], "dont 50\u202F000\u202F000\u00A0GNF pas encore encaissés");
  // Kaloum owes money and has no advance, so there is nothing to give back.
  EXPECT_EQ(fiche["rendre"], nullptr);
}

TEST(FicheDuClient, TellsOfEachNoteOfAnOrderItsInvoiceOrWhyItHasNone) {
  Societe s;
  // A third note of the same order, not yet printed. With it the notes reach 30000 of the 40000
  // litres ordered, so the order is still served only in part.
  Json aImprimer = bon("b4", "kaloum", 4, "kindia");
  aImprimer["bon_commande_id"] = "c-kaloum";
  aImprimer["imprime_le"] = nullptr;
  s.bons.push_back(aImprimer);
  const Json commande = s.fiche("kaloum")["commandes"][0];
  EXPECT_EQ(commande["titre"], "Bon de commande N° 118");
  EXPECT_EQ(commande["etat"]["cle"], "en_partie_servie");
  ASSERT_EQ(commande["bons"].size(), 3u);
  EXPECT_EQ(commande["bons"][0]["facture"]["numero"], "KVR/F/26/004");
  // b2 is printed but on no invoice, and b4 is not even printed, so the two give different reasons
  // for having none.
  EXPECT_EQ(commande["bons"][1]["facture"], nullptr);
  EXPECT_EQ(commande["bons"][1]["sansFacture"], "Pas encore facturé");
  EXPECT_EQ(commande["bons"][2]["sansFacture"], "Pas encore imprimé");
}

TEST(FicheDuClient, OffersToGiveBackAnAdvanceAndCountsNoSettlementAsNone) {
  const Societe s;
  const Json dixinn = s.fiche("dixinn");
  // The cash was paid on an order since cancelled. It pays nothing any more and becomes an advance
  // the client can have back.
  EXPECT_EQ(dixinn["rendre"]["montant"], 3000000);
  EXPECT_EQ(dixinn["solde"]["lignes"].back()["libelle"], "À imputer ou à rendre");
  // With no settlement the card keeps the line and shows a zero, with the noun in the singular as
  // French requires.
  EXPECT_EQ(s.fiche("boke")["solde"]["lignes"][1], Json({{"libelle", "Règlements reçus"}, {"petit", "0 règlement"}, {"valeur", "0\u00A0GNF"}}));
  // An unknown id gives null and not an empty card.
  EXPECT_EQ(s.fiche("inconnu"), nullptr);
}

}  // namespace
}  // namespace ambrelune::marketeur
