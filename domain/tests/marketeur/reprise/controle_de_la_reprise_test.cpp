/*
 * Runs the check that sorts the lines of an import file into ready, already there or refused with
 * a reason, for delivery notes, clients, carriers and invoices. Most cases pass through
 * verifier(), which builds a file of one title row and one line; the others use several lines to
 * test duplicates, line numbers and the exact data of a ready record. What the company already
 * knows comes from connuDeTest(), and some tests alter their own copy of it. Column matching is
 * done by the real function, so the title lists matter as much as the rows.
 */
#include "marketeur/reprise/controle_de_la_reprise.h"

#include <gtest/gtest.h>

#include "marketeur/reprise/reprise_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;

// One line of a file and its expected outcome. A reason takes precedence over deja, so a row that
// sets both would be checked as a refusal.
struct Cas {
  const char* nom;
  std::vector<std::string> ligne;
  const char* raison;  // null: ready, or already there
  bool deja = false;
};

// Checks each case as line 2 of a file with those titles.
void verifier(SorteDeReprise sorte, const std::vector<std::string>& titres, const std::vector<Cas>& cas,
              const ConnuPourLaReprise& connu = connuDeTest()) {
  for (const Cas& c : cas) {
    const CompteRendu compte =
        controlerLaReprise(sorte, {titres, c.ligne}, reconnaitreLesColonnes(sorte, titres), connu);
    // The line must be counted as read whatever its outcome, so a line dropped silently also fails
    // here.
    EXPECT_EQ(compte.lues, 1) << c.nom;
    if (c.raison) {
      // A failure here leaves verifier at once: refusees[0] is not read from an empty list, but
      // the cases after it are not run either.
      ASSERT_EQ(compte.refusees.size(), 1u) << c.nom;
      EXPECT_EQ(compte.refusees[0].raison, c.raison) << c.nom;
    } else if (c.deja) {
      EXPECT_EQ(compte.deja.size(), 1u) << c.nom;
    } else {
      // When a line expected to be ready was refused, its reason is printed; the empty() test
      // guards the access, as the line may instead have been found already there.
      EXPECT_EQ(compte.pretes.size(), 1u) << c.nom << " : " << (compte.refusees.empty() ? "" : compte.refusees[0].raison);
    }
  }
}

// The cells of the note rows below follow this order, and a column added here must be added to
// them too.
const std::vector<std::string> TITRES_DES_BONS = {"N°", "Date", "Client", "Destination", "Produit", "Qté", "Transporteur"};
const char* const INCONNU_A_FAIRE_CORRESPONDRE =
    "Client « Diallo et Fils » inconnu : faites-le correspondre à une fiche, ou créez-la, dans « Faire correspondre les "
    "noms ».";

// The keys are normalised names, lower case and without accents, as the check looks them up. The
// value is either the id of an existing record or "creer", which asks for a new one.
ConnuPourLaReprise avecCorrespondances() {
  ConnuPourLaReprise connu = connuDeTest();
  connu.correspondancesClients = {{"diallo et fils", "creer"}, {"kaloum sarl", KALOUM}};
  connu.correspondancesTransporteurs = {{"camara", "creer"}};
  return connu;
}

// The number is judged before the rest of the line: KVR/26/05 is the existing note 5, leading zero
// aside, and is reported as already there although its date is unreadable and its other cells are
// empty. The prefix may be in lower case, but the slashes and the two-digit year are required. A
// client can be named by one of its stations, as with "TOTAL COYAH". The date also decides the
// prices: on 31/12/2025 no structure is known, so the equalisation cannot be computed and the note
// is refused.
TEST(ControlerLaReprise, ChecksEachNoteInOrder) {
  verifier(SorteDeReprise::bons, TITRES_DES_BONS,
           {
               {"the company's prefix in lower case", {"kvr/26/007", "05/01/2026", "Kaloum", "", "gasoil", "38 000", "Bah Transport"}, nullptr},
               {"no number", {"", "05/01/2026", "Kaloum", "", "gasoil", "38000", "Bah Transport"},
                "Numéro vide : écrivez le numéro du bon de livraison dans le fichier, puis choisissez-le de nouveau."},
               {"dashes instead of slashes", {"KVR-26-007", "05/01/2026", "Kaloum", "", "gasoil", "38000", "Bah Transport"},
                "Le numéro « KVR-26-007 » n'a pas la forme d'un numéro de bon de livraison, comme KVR/26/007."},
               {"a year of three digits", {"KVR/026/7", "05/01/2026", "Kaloum", "", "gasoil", "38000", "Bah Transport"},
                "Le numéro « KVR/026/7 » n'a pas la forme d'un numéro de bon de livraison, comme KVR/26/007."},
               {"another prefix", {"ANC/26/007", "05/01/2026", "Kaloum", "", "gasoil", "38000", "Bah Transport"},
                "Le numéro « ANC/26/007 » ne commence pas par KVR, le préfixe de vos bons de livraison."},
               {"a number already there, with an unreadable date", {"KVR/26/05", "demain", "", "", "", "", ""}, nullptr, true},
               {"no date", {"KVR/26/007", "", "Kaloum", "", "gasoil", "38000", "Bah Transport"},
                "Date vide : écrivez la date du bon de livraison, puis choisissez le fichier de nouveau."},
               {"a day and month alone", {"KVR/26/007", "05/01", "Kaloum", "", "gasoil", "38000", "Bah Transport"},
                "La date « 05/01 » n'est pas lisible : écrivez-la comme 05/01/2026."},
               {"no client", {"KVR/26/007", "05/01/2026", "", "", "gasoil", "38000", "Bah Transport"},
                "Client vide : écrivez le client, puis choisissez le fichier de nouveau."},
               {"a client no record bears", {"KVR/26/007", "05/01/2026", "Diallo et Fils", "Kindia", "gasoil", "38000", "Bah Transport"},
                INCONNU_A_FAIRE_CORRESPONDRE},
               {"a station's name", {"KVR/26/007", "05/01/2026", "TOTAL COYAH", "", "gasoil", "38000", "Bah Transport"}, nullptr},
               {"no product", {"KVR/26/007", "05/01/2026", "Kaloum", "", "", "38000", "Bah Transport"},
                "Produit vide : écrivez essence ou gasoil."},
               {"an unknown product", {"KVR/26/007", "05/01/2026", "Kaloum", "", "Super", "38000", "Bah Transport"},
                "Produit « Super » inconnu : écrivez essence ou gasoil."},
               {"no litres", {"KVR/26/007", "05/01/2026", "Kaloum", "", "gasoil", "", "Bah Transport"},
                "Quantité vide : écrivez les litres dans le fichier, puis choisissez-le de nouveau."},
               {"0 litres", {"KVR/26/007", "05/01/2026", "Kaloum", "", "gasoil", "0", "Bah Transport"},
                "La quantité « 0 » n'est pas un nombre de litres, plus grand que zéro."},
               {"decimal litres", {"KVR/26/007", "05/01/2026", "Kaloum", "", "gasoil", "12,5", "Bah Transport"},
                "La quantité « 12,5 » n'est pas un nombre de litres, plus grand que zéro."},
               {"no carrier", {"KVR/26/007", "05/01/2026", "Kaloum", "", "gasoil", "38000", ""},
                "Transporteur vide : écrivez le transporteur, puis choisissez le fichier de nouveau."},
               {"an unknown carrier", {"KVR/26/007", "05/01/2026", "Kaloum", "", "gasoil", "38000", "Sylla"},
                "Transporteur « Sylla » inconnu : faites-le correspondre à une fiche, ou créez-la, dans « Faire "
                "correspondre les noms »."},
               {"a destination not in the grid", {"KVR/26/007", "05/01/2026", "Kaloum", "Mamou", "gasoil", "38000", "Bah Transport"},
                "La destination « Mamou » n'est pas dans la grille des tarifs."},
               {"no structure in force", {"KVR/26/007", "31/12/2025", "Kaloum", "", "gasoil", "38000", "Bah Transport"},
                "La structure des prix en vigueur le 31/12/2025 n'est pas dans Ambrelune : la péréquation de ce bon de "
                "livraison ne se calcule pas."},
           });
  // With the name matches in place, "Diallo et Fils" and "Camara" pass although no record bears
  // their names. A client to be created has no record to take a destination from, so its line must
  // give one, whereas a line for "Kaloum SARL", matched to an existing client, may leave it empty.
  verifier(SorteDeReprise::bons, TITRES_DES_BONS,
           {
               {"a client to create", {"KVR/26/007", "05/01/2026", "Diallo et Fils", "Kindia", "gasoil", "38000", "Camara"}, nullptr},
               {"a client to create without destination",
                {"KVR/26/007", "05/01/2026", "Diallo et Fils", "", "gasoil", "38000", "Camara"},
                "Destination vide : écrivez-la dans le fichier, puis choisissez-le de nouveau ; un client à créer prend "
                "la destination de sa ligne."},
               {"a client chosen for the name", {"KVR/26/007", "05/01/2026", "Kaloum SARL", "", "gasoil", "38000", "Camara"}, nullptr},
           },
           avecCorrespondances());
}

TEST(ControlerLaReprise, ANoteWithoutDestinationOrDepotIsRefused) {
  // Both places a missing destination could be filled from are emptied, the stations and the
  // client's own record; leaving either one could make the line ready.
  ConnuPourLaReprise sansStation = connuDeTest();
  sansStation.stations = Json::array();
  sansStation.clients[0]["destination_id"] = nullptr;
  verifier(SorteDeReprise::bons, TITRES_DES_BONS,
           {{"a client without station", {"KVR/26/007", "05/01/2026", "Kaloum", "", "gasoil", "38000", "Bah Transport"},
             "Destination vide : écrivez-la dans le fichier, puis choisissez-le de nouveau ; le client n'a pas de "
             "destination dans sa fiche."}},
           sansStation);
  // The general depot and the one of the first destination are removed. Kaloum's usual destination
  // then has no depot and the note is refused, while the same note sent to Coyah passes with the
  // depot of that destination.
  ConnuPourLaReprise sansDepot = connuDeTest();
  sansDepot.depotId.reset();
  sansDepot.destinations[0]["depot_id"] = nullptr;
  verifier(SorteDeReprise::bons, TITRES_DES_BONS,
           {{"no depot", {"KVR/26/007", "05/01/2026", "Kaloum", "", "gasoil", "38000", "Bah Transport"},
             "Aucun dépôt n'est dans Ambrelune : le bon de livraison repris n'a pas de dépôt de départ."},
            {"the destination's depot", {"KVR/26/007", "05/01/2026", "Kaloum", "Coyah", "gasoil", "38000", "Bah Transport"},
             nullptr}},
           sansDepot);
  // A prefix may itself contain digits, so the number cannot be split by simply separating letters
  // from digits.
  ConnuPourLaReprise prefixeEnChiffres = connuDeTest();
  prefixeEnChiffres.prefixeBons = "KV2";
  verifier(SorteDeReprise::bons, TITRES_DES_BONS,
           {{"a prefix holding digits", {"KV2/26/007", "05/01/2026", "Kaloum", "", "gasoil", "38000", "Bah Transport"}, nullptr}},
           prefixeEnChiffres);
}

// Prices are written into the note at import time, so that later changes of prices do not alter
// it.
TEST(ControlerLaReprise, AReadyNoteCarriesItsFrozenPrices) {
  const CompteRendu compte = controlerLaReprise(
      SorteDeReprise::bons,
      {TITRES_DES_BONS,
       {"kvr/26/007", "2026-01-05", "Kaloum", "", "essence", "38 000,0", "Bah Transport"},
       {"KVR/26/8", "05/01/2026", "Total Coyah", "", "gasoil", "1000", "Camara"},
       {"KVR/26/9", "05/01/2026", "Diallo et Fils", "Kindia", "gasoil", "1000", "Bah Transport"}},
      reconnaitreLesColonnes(SorteDeReprise::bons, TITRES_DES_BONS), avecCorrespondances());
  ASSERT_EQ(compte.pretes.size(), 3u);
  // The reference keeps the text as typed in the file, while the data holds the parsed parts:
  // prefix KVR, year 2026, number 7.
  EXPECT_EQ(compte.pretes[0].reference, "kvr/26/007");
  // The whole object is compared, so an extra or missing key fails as well. The line gave no
  // destination, yet the data carries Kindia. The quantity "38 000,0" is stored as the integer
  // 38000.
  EXPECT_EQ(compte.pretes[0].donnees,
            Json::parse(R"({"annee":2026,"numero":7,"prefixe":"KVR","date_bon":"2026-01-05","client_id":")" + KALOUM +
                        R"(","client_nom":"Kaloum","station_nom":"Station Kaloum","destination_id":")" + KINDIA +
                        R"(","destination_nom":"Kindia","produit_id":"essence","quantite_litres":38000,"transporteur_id":")" +
                        BAH + R"(","transporteur_nom":"Bah Transport","regime_id":"ttc-reseau","depot_id":"conakry",)"
                              R"("prix_vente":1190000,"tarif_destination":25000,"perequation":15000})"));
  // The client was named by its station, so the data holds the client's id and the station's name
  // side by side, and the destination Coyah that the line left empty.
  const Json& total = compte.pretes[1].donnees;
  EXPECT_EQ(total["client_id"], TOTAL);
  EXPECT_EQ(total["station_nom"], "Total Coyah");
  EXPECT_EQ(total["destination_id"], COYAH);
  EXPECT_EQ(total["prix_vente"], 1180000);
  EXPECT_EQ(total["tarif_destination"], 0);
  EXPECT_EQ(total["transporteur_a_creer"], true);
  EXPECT_EQ(total["transporteur_nom"], "Camara");
  // A carrier to be created is carried by name and a flag, with no id key at all. The key is
  // tested with contains because reading a missing key of a const Json is not allowed.
  EXPECT_FALSE(total.contains("transporteur_id"));
  // A new client has no station, hence the null, and its gasoil price is 1 200 000 against 1 180
  // 000 for the Total note of the same day.
  const Json& diallo = compte.pretes[2].donnees;
  EXPECT_EQ(diallo["client_a_creer"], true);
  EXPECT_EQ(diallo["client_nom"], "Diallo et Fils");
  EXPECT_EQ(diallo["station_nom"], nullptr);
  EXPECT_EQ(diallo["prix_vente"], 1200000);
}

TEST(ControlerLaReprise, CountsLinesAndRefusesASecondLineOfTheSameRecord) {
  const CompteRendu compte = controlerLaReprise(
      SorteDeReprise::bons,
      {TITRES_DES_BONS,
       {"KVR/26/007", "05/01/2026", "Kaloum", "", "gasoil", "1000", "Bah Transport"},
       {"", " ", ""},
       {"KVR/26/5", "05/01/2026", "Kaloum", "", "gasoil", "1000", "Bah Transport"},
       {"kvr/26/0007", "06/01/2026", "Total", "", "gasoil", "2000", "Bah Transport"},
       {"KVR/26/008"}},
      reconnaitreLesColonnes(SorteDeReprise::bons, TITRES_DES_BONS), connuDeTest());
  EXPECT_EQ(compte.lues, 4);
  ASSERT_EQ(compte.pretes.size(), 1u);
  ASSERT_EQ(compte.deja.size(), 1u);
  EXPECT_EQ(compte.deja[0].ligne, 4);
  ASSERT_EQ(compte.refusees.size(), 2u);
  EXPECT_EQ(compte.refusees[0].ligne, 5);
  EXPECT_EQ(compte.refusees[0].reference, "kvr/26/0007");
  EXPECT_EQ(compte.refusees[0].raison, "Même numéro qu'à la ligne 2 : le bon de livraison n'est repris qu'une fois.");
  // This row has a single cell. The absent ones are read as empty, and the first complaint is
  // about the date, before the client, product or litres.
  EXPECT_EQ(compte.refusees[1].ligne, 6);
  EXPECT_EQ(compte.refusees[1].raison,
            "Date vide : écrivez la date du bon de livraison, puis choisissez le fichier de nouveau.");
}

const std::vector<std::string> TITRES_DES_CLIENTS = {"Nom", "Type", "Destination", "Prix", "Téléphone", "Gérant"};

// A known name settles the line before its other cells are judged: "KALOUM" is already there
// despite a wrong type, a price of -3 and a short phone number. The names of existing stations
// count as well. An empty type is accepted, an empty destination is not. The agreed price must lie
// between the exit price, 9 500, and the lower network price, 11 700, which is itself allowed: 11
// 800 and 9 200 are refused.
TEST(ControlerLaReprise, ChecksEachClientInOrder) {
  verifier(SorteDeReprise::clients, TITRES_DES_CLIENTS,
           {
               {"a new station", {"Diallo et Fils", "", "Kindia", "", "622 12 34 56", "Mamadou"}, nullptr},
               {"an industrial client", {"Sobragui", "Industriel", "Coyah", "11 000", "", ""}, nullptr},
               {"a client already there", {"KALOUM", "n'importe", "", "-3", "12", ""}, nullptr, true},
               {"named like a station", {"Station Kaloum", "", "", "", "", ""}, nullptr, true},
               {"no name", {"", "", "Kindia", "", "", ""}, "Donnez le nom de la station ou de l'entreprise."},
               {"an unknown type", {"Sobragui", "Grossiste", "Kindia", "", "", ""},
                "Le type est « station » ou « industriel » : corrigez-le dans le fichier, puis choisissez-le de nouveau."},
               {"a destination not in the grid", {"Sobragui", "", "Mamou", "", "", ""},
                "La destination « Mamou » n'est pas dans la grille des tarifs."},
               {"no destination", {"Sobragui", "", "", "", "", ""}, "Choisissez la destination dans la grille."},
               {"the network price", {"Sobragui", "", "Kindia", "11 700", "", ""}, nullptr},
               {"a price of 0", {"Sobragui", "", "Kindia", "0", "", ""},
                "Le prix convenu s'écrit en francs par litre, plus grand que zéro."},
               {"a negative price", {"Sobragui", "", "Kindia", "-500", "", ""},
                "Le prix convenu s'écrit en francs par litre, plus grand que zéro."},
               {"above the lower network price", {"Sobragui", "", "Kindia", "11 800", "", ""},
                "Le prix « 11 800 » dépasse le prix du réseau, 11\u202F700 : une station paie au plus le prix du réseau."},
               {"below the higher exit price", {"Sobragui", "", "Kindia", "9 200", "", ""},
                "Le prix « 9 200 » est sous votre prix de sortie du dépôt, 9\u202F500 : une station ne paie pas moins que "
                "ce que vous achetez."},
               {"a phone of eight digits", {"Sobragui", "", "Kindia", "", "622 12 34 5", ""},
                "Écrivez les neuf chiffres du numéro, comme 655\u00A010\u00A020\u00A030."},
           });
  // Without the gasoil price the ceiling cannot be worked out, so a line with an agreed price has
  // to wait. A line without a price needs no such check and stays ready.
  ConnuPourLaReprise sansReseau = connuDeTest();
  sansReseau.prixDuReseau.gasoil.reset();
  verifier(SorteDeReprise::clients, TITRES_DES_CLIENTS,
           {{"a price without network price", {"Sobragui", "", "Kindia", "11 000", "", ""},
             "Le prix du réseau n'est pas encore sur cet appareil : reprenez ce fichier une fois la structure des prix "
             "arrivée."},
            {"no price without network price", {"Sobragui", "", "Kindia", "", "", ""}, nullptr}},
           sansReseau);
}

TEST(ControlerLaReprise, AReadyClientCarriesItsDiscounts) {
  const CompteRendu compte = controlerLaReprise(
      SorteDeReprise::clients,
      {TITRES_DES_CLIENTS, {" Sobragui ", "indus", "coyah", "11 000,50", "+224 622 12 34 56", ""},
       {"Station Dixinn", "Station-service", "Kindia", "11 700", "622.12.34.56", "Aïssatou"},
       {"STATION DIXINN", "", "Kindia", "", "", ""}},
      reconnaitreLesColonnes(SorteDeReprise::clients, TITRES_DES_CLIENTS), connuDeTest());
  ASSERT_EQ(compte.pretes.size(), 1u);
  EXPECT_EQ(compte.refusees[0].raison, "Écrivez les neuf chiffres du numéro, comme 655\u00A010\u00A020\u00A030.");
  // One agreed price per litre becomes two discounts per hundred litres. At 11 700 francs the
  // hundred litres cost 1 170 000; essence is sold at that price on the network, so its discount
  // is 0, while gasoil at 1 200 000 leaves 30 000. The type "Station-service" is stored as
  // "station", and the dots in the phone number are removed.
  EXPECT_EQ(compte.pretes[0].donnees,
            Json::parse(R"({"nom":"Station Dixinn","genre":"station","destination_id":")" + KINDIA +
                        R"(","remise_essence":0,"remise_gasoil":30000,"telephone":"622123456","gerant":"Aïssatou"})"));
  EXPECT_EQ(compte.refusees[1].raison, "Même nom qu'à la ligne 3 : le client n'est repris qu'une fois.");
}

const std::vector<std::string> TITRES_DES_TRANSPORTEURS = {"Transporteur", "Tél", "TVA", "Mode de paiement"};

// As with clients, a carrier already there is set aside before its phone, VAT key and payment mode
// are judged. In the row with "Oui" and "espèces", the VAT key passes in that case and the refusal
// concerns the payment mode.
TEST(ControlerLaReprise, ChecksEachCarrierInOrder) {
  verifier(SorteDeReprise::fournisseurs, TITRES_DES_TRANSPORTEURS,
           {
               {"a new carrier", {"Camara", "", "", ""}, nullptr},
               {"no name", {"", "622123456", "oui", "chèque"}, "Donnez le nom du transporteur."},
               {"a carrier already there", {"BAH TRANSPORT", "x", "peut-être", "troc"}, nullptr, true},
               {"a VAT key neither yes nor no", {"Camara", "", "peut-être", ""},
                "La clé TVA est « oui » ou « non » : corrigez-la dans le fichier, puis choisissez-le de nouveau."},
               {"an unknown payment mode", {"Camara", "", "Oui", "espèces"},
                "Le mode de paiement est « chèque » ou « carburant » : corrigez-le dans le fichier, puis choisissez-le "
                "de nouveau."},
               {"a phone with letters", {"Camara", "622 12 34 5a", "", ""},
                "Écrivez les neuf chiffres du numéro, comme 655\u00A010\u00A020\u00A030."},
               {"a phone of ten digits", {"Camara", "6221234567", "", ""},
                "Écrivez les neuf chiffres du numéro, comme 655\u00A010\u00A020\u00A030."},
           });
  const CompteRendu compte = controlerLaReprise(
      SorteDeReprise::fournisseurs,
      {TITRES_DES_TRANSPORTEURS, {"Camara", "+224 622.12-34 56", "OUI", "Carburant (bons)"},
       {"Sylla", "", "", "Chèque"}, {"camara", "", "", ""}},
      reconnaitreLesColonnes(SorteDeReprise::fournisseurs, TITRES_DES_TRANSPORTEURS), connuDeTest());
  ASSERT_EQ(compte.pretes.size(), 2u);
  // "OUI" becomes true, and "Carburant (bons)" is recognised as the fuel mode despite the words in
  // brackets.
  EXPECT_EQ(compte.pretes[0].donnees,
            Json::parse(R"({"nom":"Camara","cle_tva":true,"mode_paiement":"carburant","telephone":"622123456"})"));
  // An empty VAT key is stored as false and an empty phone as null. The mode is stored without its
  // accent, as "cheque".
  EXPECT_EQ(compte.pretes[1].donnees,
            Json::parse(R"({"nom":"Sylla","cle_tva":false,"mode_paiement":"cheque","telephone":null})"));
  ASSERT_EQ(compte.refusees.size(), 1u);
  EXPECT_EQ(compte.refusees[0].raison, "Même nom qu'à la ligne 2 : le transporteur n'est repris qu'une fois.");
}

const std::vector<std::string> TITRES_DES_FACTURES = {"Émetteur", "N°", "Date", "Montant", "Délai", "Objet", "Payée le"};

// An invoice is identified by its issuer and number together, and the issuer is matched whatever
// its case, so "sonap" with F-12 is already there even with no date or amount. The delay is
// required while the invoice is unpaid and may be left empty once a payment date is given. That
// payment date has to be readable and may not come before the invoice's own date: 04/01/2026 is
// refused for an invoice of 05/01/2026.
TEST(ControlerLaReprise, ChecksEachInvoiceInOrder) {
  verifier(SorteDeReprise::factures, TITRES_DES_FACTURES,
           {
               {"an invoice to pay", {"EDG", "E-1", "05/01/2026", "1 500 000", "30", "Courant", ""}, nullptr},
               {"paid, without delay", {"EDG", "E-1", "05/01/2026", "1 500 000", "", "", "10/01/2026"}, nullptr},
               {"neither paid nor delay", {"EDG", "E-1", "05/01/2026", "1 500 000", "", "", ""},
                "Délai vide : écrivez le délai de paiement écrit sur la facture, en jours."},
               {"already there, SONAP in lower case", {"sonap", "F-12", "", "", "", "", ""}, nullptr, true},
               {"no issuer", {"", "E-1", "05/01/2026", "1 500 000", "30", "", ""}, "Écrivez l'émetteur : la SONAP, la SGP ou un autre nom."},
               {"an unreadable date", {"EDG", "E-1", "05/01", "1 500 000", "30", "", ""},
                "Écrivez la date comme 06/11/2026."},
               {"an unreadable payment date", {"EDG", "E-1", "05/01/2026", "1 500 000", "", "", "bientôt"},
                "La date de paiement « bientôt » n'est pas lisible : écrivez-la comme 05/01/2026."},
               {"paid before its date", {"EDG", "E-1", "05/01/2026", "1 500 000", "", "", "04/01/2026"},
                "La date de paiement « 04/01/2026 » vient avant la date de la facture : une facture se paie le jour de "
                "sa date ou après."},
           });
  const CompteRendu compte = controlerLaReprise(
      SorteDeReprise::factures,
      {TITRES_DES_FACTURES, {"Sonap", "F-13", "2026-01-05", "2 000 000", "", "Gasoil", "2026-01-20"},
       {"SONAP", "F-13", "06/01/2026", "1", "1", "", ""}, {"", "", "", "", "", "", ""}, {"SGP", "", "", "", "", "", ""}},
      reconnaitreLesColonnes(SorteDeReprise::factures, TITRES_DES_FACTURES), connuDeTest());
  EXPECT_EQ(compte.lues, 3);
  ASSERT_EQ(compte.pretes.size(), 1u);
  // The reference joins issuer and number, and "Sonap" as typed has become "SONAP".
  EXPECT_EQ(compte.pretes[0].reference, "SONAP F-13");
  // A paid invoice without a delay is stored with 0 days, not null.
  EXPECT_EQ(compte.pretes[0].donnees,
            Json::parse(R"({"emetteur":"SONAP","numero":"F-13","objet":"Gasoil","datee_du":"2026-01-05",)"
                        R"("montant":2000000,"delai_jours":0,"payee_le":"2026-01-20"})"));
  ASSERT_EQ(compte.refusees.size(), 2u);
  EXPECT_EQ(compte.refusees[0].raison,
            "Même émetteur et même numéro qu'à la ligne 2 : la facture n'est reprise qu'une fois.");
  // With no number on the line, the reference is the issuer alone, without a trailing blank.
  EXPECT_EQ(compte.refusees[1].reference, "SGP");
}

// Names are collected from lines that could not be imported yet: every date here is empty, and so
// are the quantities. Names already known, including the station "Total Coyah", and empty cells
// are left out.
TEST(NomsAFaireCorrespondre, ListsTheUnknownNamesOfANoteFileOnce) {
  const NomsAFaireCorrespondre noms = nomsAFaireCorrespondre(
      {TITRES_DES_BONS,
       {"KVR/26/1", "", "Diallo et Fils ", "", "", "", "Camara"},
       {"KVR/26/2", "", "Kaloum", "", "", "", "Bah Transport"},
       {"KVR/26/3", "", "Total Coyah", "", "", "", ""},
       {"KVR/26/4", "", "DIALLO ET FILS", "Kindia", "", "", "camara"},
       {"KVR/26/5", "", "Sow", "Coyah", "", "", "Camara"}},
      reconnaitreLesColonnes(SorteDeReprise::bons, TITRES_DES_BONS), connuDeTest());
  ASSERT_EQ(noms.clients.size(), 2u);
  EXPECT_EQ(noms.clients[0].nom, "Diallo et Fils");
  EXPECT_EQ(noms.clients[0].cle, "diallo et fils");
  EXPECT_EQ(noms.clients[0].lignes, 2);
  EXPECT_EQ(noms.clients[0].premiereLigne, 2);
  EXPECT_EQ(noms.clients[0].destination, std::nullopt);
  EXPECT_EQ(noms.clients[1].nom, "Sow");
  EXPECT_EQ(noms.clients[1].destination, "Coyah");
  ASSERT_EQ(noms.transporteurs.size(), 1u);
  EXPECT_EQ(noms.transporteurs[0].lignes, 3);
}

// For one record the label uses the singular with its article and no figure, and for none it uses
// the plural without a figure. From two on the number is shown, with a narrow no-break space
// between thousands, which the expected text must contain exactly.
TEST(LibelleDeLImport, NamesWhatTheButtonImports) {
  EXPECT_EQ(libelleDeLImport(SorteDeReprise::bons, 1), "Importer le bon de livraison");
  EXPECT_EQ(libelleDeLImport(SorteDeReprise::bons, 1200), "Importer les 1\u202F200 bons de livraison");
  EXPECT_EQ(libelleDeLImport(SorteDeReprise::bons, 0), "Importer les bons de livraison");
  EXPECT_EQ(libelleDeLImport(SorteDeReprise::factures, 1), "Importer la facture");
  EXPECT_EQ(libelleDeLImport(SorteDeReprise::clients, 3), "Importer les 3 clients");
  EXPECT_EQ(libelleDeLImport(SorteDeReprise::fournisseurs, 1), "Importer le transporteur");
  EXPECT_EQ(phraseDejaDansAmbrelune(1), "1 ligne déjà dans Ambrelune, laissée de côté.");
  EXPECT_EQ(phraseDejaDansAmbrelune(3), "3 lignes déjà dans Ambrelune, laissées de côté.");
}

}  // namespace
}  // namespace ambrelune::marketeur
