/*
 * Turns small imported files into writes and replays them against an in-memory reader, so that the
 * rules of socle::REGLES() judge them and not only the field comparisons. Rows first pass
 * controlerLaReprise; its ready lines go to ecrituresDeLaReprise, and rejouerLeLot feeds the
 * resulting writes one by one to the reader. For delivery notes the order is fixed:
 * fichesACreerDeLaReprise runs first on the same ContexteDeLImport, because it records there the
 * ids of the new clients and carriers that the note writes then point to.
 */
#include "marketeur/reprise/ecritures_de_la_reprise.h"

#include <gtest/gtest.h>

#include "marketeur/bons/etat_bon.h"
#include "marketeur/reprise/reprise_de_test.h"
#include "socle/regles.h"
#include "socle/rejouer.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;
using socle::Ecriture;
using socle::LecteurMemoire;
using socle::Verdict;

// The company of connuDeTest() as the replay reads it.
LecteurMemoire societe() {
  // Holds only the Kaloum side of that company: there is no row for Total, Coyah or essence, so a
  // replayed write that pointed at one of them would not find it here.
  LecteurMemoire l;
  l.avec("reglages_marketeur", {{"id", SOCIETE}, {"abonne_id", SOCIETE}, {"prefixe_bons", "KVR"}});
  l.avec("clients", {{"id", KALOUM}, {"abonne_id", SOCIETE}, {"nom", "Kaloum"}, {"genre", "station"}});
  l.avec("stations_client", {{"id", STATION_KALOUM}, {"abonne_id", SOCIETE}, {"client_id", KALOUM},
                             {"nom", "Station Kaloum"}, {"destination_id", KINDIA}});
  l.avec("destinations", {{"id", KINDIA}, {"nom", "Kindia"}});
  l.avec("produits", {{"id", "gasoil"}});
  l.avec("transporteurs", {{"id", BAH}, {"abonne_id", SOCIETE}, {"nom", "Bah Transport"}});
  return l;
}

// Ids 500, 501… in order.
ContexteDeLImport contexte(std::optional<std::string> repriseId = std::nullopt) {
  // The counter sits behind a shared_ptr so that copies of the context's id function keep one
  // sequence; captured by value, each copy would count on its own and could give the same id
  // twice.
  auto compteur = std::make_shared<int>(500);
  return {SOCIETE, "2026-11-09T10:52:00Z", [compteur] { return uuid((*compteur)++); }, std::move(repriseId), {}};
}

// Replays each write as the device does; an accepted one is applied to the reader.
std::vector<Verdict> rejouerLeLot(LecteurMemoire& lecteur, const std::vector<Ecriture>& lot) {
  std::vector<Verdict> verdicts;
  for (const Ecriture& e : lot) {
    // Judged against the reader as the earlier writes left it, so a station must come after its
    // client in the lot.
    Verdict v = socle::rejouer(e, lecteur, socle::essai::contexte(), socle::REGLES());
    // A DELETE is judged but not applied, so the rows it names stay in the reader; the undo test
    // replays one of its deletes a second time on that footing.
    if (v.accepte && e.operation == "PUT") {
      Json ligne = v.donnees;
      ligne["id"] = e.id;
      lecteur.avec(e.table, ligne);
    }
    verdicts.push_back(std::move(v));
  }
  return verdicts;
}

void attendreAcceptes(const std::vector<Verdict>& verdicts) {
  for (const Verdict& v : verdicts) {
    EXPECT_TRUE(v.accepte) << (v.refus ? v.refus->code + " " + v.refus->message : "");
  }
}

const std::vector<std::string> TITRES = {"N°", "Date", "Client", "Destination", "Produit", "Qté", "Transporteur"};

CompteRendu deuxBonsPourDiallo() {
  ConnuPourLaReprise connu = connuDeTest();
  // The keys are the lower-case names, so "Diallo et Fils" and "DIALLO ET FILS" both meet the one
  // choice to create, and "Camara" and "camara" do the same for the carrier.
  connu.correspondancesClients = {{"diallo et fils", std::string(CREER_LA_FICHE)}};
  connu.correspondancesTransporteurs = {{"camara", std::string(CREER_LA_FICHE)}};
  return controlerLaReprise(SorteDeReprise::bons,
                            {TITRES,
                             {"KVR/26/7", "05/01/2026", "Diallo et Fils", "Kindia", "gasoil", "1000", "Camara"},
                             {"KVR/26/8", "06/01/2026", "DIALLO ET FILS", "Kindia", "gasoil", "2000", "Bah Transport"},
                             {"KVR/26/9", "06/01/2026", "Kaloum", "", "gasoil", "3000", "camara"}},
                            reconnaitreLesColonnes(SorteDeReprise::bons, TITRES), connu);
}

TEST(EcrituresDeLaReprise, NotesNamingOneClientToCreateCreateItOnceAndAreTakenOver) {
  const CompteRendu compte = deuxBonsPourDiallo();
  ASSERT_EQ(compte.pretes.size(), 3u);
  LecteurMemoire lecteur = societe();
  ContexteDeLImport c = contexte("reprise-1");
  const std::vector<Ecriture> fiches = fichesACreerDeLaReprise(compte.pretes, c);
  std::vector<std::string> tables;
  for (const Ecriture& e : fiches) tables.push_back(e.table);
  EXPECT_EQ(tables, (std::vector<std::string>{"clients", "stations_client", "transporteurs"}));
  // The ids follow the order of the writes: 500 for the client, 501 for its station, which the map
  // leaves out, 502 for the carrier.
  EXPECT_EQ(c.fichesCreees, (std::map<std::string, std::string>{{"client:diallo et fils", uuid(500)},
                                                               {"transporteur:camara", uuid(502)}}));
  attendreAcceptes(rejouerLeLot(lecteur, fiches));
  // Works because c still holds both names in fichesCreees; a fresh context would create them
  // again.
  EXPECT_TRUE(fichesACreerDeLaReprise(compte.pretes, c).empty()) << "a second batch creates nothing again";

  const std::vector<Ecriture> bons = ecrituresDeLaReprise(SorteDeReprise::bons, compte.pretes, c);
  ASSERT_EQ(bons.size(), 3u);
  attendreAcceptes(rejouerLeLot(lecteur, bons));
  const auto premier = lecteur.ligne("bons_livraison", bons[0].id);
  ASSERT_TRUE(premier);
  EXPECT_EQ(etatBon(*premier), EtatBon::repris);
  EXPECT_EQ((*premier)["client_id"], uuid(500));
  EXPECT_EQ((*premier)["transporteur_id"], uuid(502));
  EXPECT_EQ((*premier)["reprise_id"], "reprise-1");
  EXPECT_EQ(bons[1].donnees["client_id"], uuid(500));
  EXPECT_EQ(bons[1].donnees["transporteur_id"], BAH);
  EXPECT_EQ(bons[2].donnees["client_id"], KALOUM);
}

TEST(EcrituresDeLaReprise, ANoteLotNeedsItsImportAndItsCreatedRecords) {
  const CompteRendu compte = deuxBonsPourDiallo();
  // This context has an import id but no created records, which leaves Diallo and Camara without
  // an id.
  EXPECT_THROW(ecrituresDeLaReprise(SorteDeReprise::bons, compte.pretes, contexte("reprise-1")), std::invalid_argument);
  ContexteDeLImport sansReprise = contexte();
  // Called only for what it stores in the context, so that the missing import id is the one thing
  // left to make the next call throw.
  fichesACreerDeLaReprise(compte.pretes, sansReprise);
  EXPECT_THROW(ecrituresDeLaReprise(SorteDeReprise::bons, compte.pretes, sansReprise), std::invalid_argument);
}

TEST(EcrituresDeLaReprise, ClientsCarriersAndPaidInvoicesPassTheirRules) {
  LecteurMemoire lecteur = societe();
  const ConnuPourLaReprise connu = connuDeTest();
  const auto lot = [&](SorteDeReprise sorte, const LignesDuFichier& fichier) {
    const CompteRendu compte =
        controlerLaReprise(sorte, fichier, reconnaitreLesColonnes(sorte, fichier.front()), connu);
    // The message is only evaluated when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(compte.refusees.empty()) << compte.refusees.front().raison;
    // A new context each time: ids start again at uuid(500), and no import id is given, which
    // these three kinds do without.
    return ecrituresDeLaReprise(sorte, compte.pretes, contexte());
  };
  const auto clients = lot(SorteDeReprise::clients, {{"Nom", "Destination", "Prix", "Téléphone", "Gérant"},
                                                     {"Sobragui", "Kindia", "11 000", "622 12 34 56", "Alpha"}});
  ASSERT_EQ(clients.size(), 2u);
  EXPECT_EQ(clients[1].donnees["client_id"], clients[0].id);
  // The 12 000 GNF network price less the 11 000 of the file is 1 000 GNF, kept in hundredths:
  // 100000.
  EXPECT_EQ(clients[1].donnees["remise_gasoil"], 100000);
  EXPECT_EQ(clients[1].donnees["gerant"], "Alpha");
  attendreAcceptes(rejouerLeLot(lecteur, clients));

  const auto transporteurs = lot(SorteDeReprise::fournisseurs, {{"Nom", "TVA", "Mode"}, {"Camara", "oui", "carburant"}});
  ASSERT_EQ(transporteurs.size(), 1u);
  EXPECT_EQ(transporteurs[0].donnees["cle_tva"], 1);
  attendreAcceptes(rejouerLeLot(lecteur, transporteurs));

  const auto factures = lot(SorteDeReprise::factures, {{"Émetteur", "N°", "Date", "Montant", "Délai", "Payée le"},
                                                       {"EDG", "E-1", "05/01/2026", "1 500 000", "", "20/01/2026"},
                                                       {"SGP", "S-1", "05/01/2026", "800 000", "30", ""}});
  // The EDG row has a payment date and gives two writes, the invoice and its payment; the SGP row
  // has none and gives one.
  ASSERT_EQ(factures.size(), 3u);
  EXPECT_EQ(factures[1].table, "paiements_factures");
  EXPECT_EQ(factures[1].donnees["mode"], "virement");
  EXPECT_EQ(factures[1].donnees["facture_recue_id"], factures[0].id);
  EXPECT_EQ(factures[1].donnees["montant"], 1500000);
  EXPECT_EQ(factures[1].donnees["date_paiement"], "2026-01-20");
  attendreAcceptes(rejouerLeLot(lecteur, factures));
}

TEST(EcrituresDAnnulationDeLaReprise, UndoesAnImportUntilANoteIsInvoiced) {
  const CompteRendu compte = deuxBonsPourDiallo();
  LecteurMemoire lecteur = societe();
  ContexteDeLImport c = contexte("reprise-1");
  attendreAcceptes(rejouerLeLot(lecteur, fichesACreerDeLaReprise(compte.pretes, c)));
  const std::vector<Ecriture> bons = ecrituresDeLaReprise(SorteDeReprise::bons, compte.pretes, c);
  attendreAcceptes(rejouerLeLot(lecteur, bons));
  const std::vector<Ecriture> annulation = ecrituresDAnnulationDeLaReprise({bons[0].id, bons[1].id});
  ASSERT_EQ(annulation.size(), 2u);
  EXPECT_EQ(annulation[0].operation, "DELETE");
  EXPECT_EQ(annulation[0].donnees, nullptr);
  attendreAcceptes(rejouerLeLot(lecteur, annulation));

  // The same delete was accepted a moment ago; this line citing the note is the only change. Its
  // invoice uuid(701) has no row, so the line alone is enough for the refusal.
  lecteur.avec("lignes_facture_client", {{"id", uuid(700)}, {"abonne_id", SOCIETE}, {"facture_id", uuid(701)},
                                         {"bon_livraison_id", bons[1].id}});
  const Verdict refuse = socle::rejouer(annulation[1], lecteur, socle::essai::contexte(), socle::REGLES());
  ASSERT_FALSE(refuse.accepte);
  EXPECT_EQ(refuse.refus->message,
            "Un bon de livraison de cette reprise est déjà sur une facture, un paiement ou une charge : la reprise ne "
            "s'annule plus.");
}

}  // namespace
}  // namespace ambrelune::marketeur
