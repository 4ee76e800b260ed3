/*
 * Checks the sheet shown for one carrier invoice: its section, status pill, sentences, button,
 * payment window and payment list. A small builder turns a few switches into raw rows, has
 * facturesTransportVues join them into views, and hands those views with the notes to
 * ficheDeLaFactureDuTransporteur. The tests follow the invoice in time, first before its check,
 * then checked and payable, then with a cancelled payment. The day is fixed at 12 November 2026,
 * on which the waiting times depend.
 */
#include "marketeur/transporteurs/fiche_de_la_facture_du_transporteur.h"

#include <gtest/gtest.h>

#include "marketeur/lignes_de_test.h"
#include "marketeur/transporteurs/factures_transport_vues.h"

namespace ambrelune::marketeur {
namespace {

using essai::lignes;

// One invoice of Camara (no VAT key, paid in fuel) on three notes of 10 000 L at 100 000 GNF the litre's
// tariff, each note's transport 1 000 000; the case says which return slips came back, whether it is
// checked, what it says of the litres, and its payments.
struct Facture {
  // Position i stands for note 30 + i, so {false, true, false} means that only note 31 is back.
  std::vector<bool> revenus = {true, true, true};
  bool controlee = false;
  // Only the second note's billed litres can vary; 10 000 matches the note, and any other value
  // makes a gap on exactly one line.
  std::int64_t litresDeLaSeconde = 10000;
  Json paiements = Json::array();

  // Rebuilds everything at each call, so a test may change a switch and call it again.
  Json fiche() const {
    Json bons = Json::array();
    Json lignesDeLaFacture = Json::array();
    // Note 30 is dated 2 November and signed on the 3rd, note 31 a day later, note 32 a day after
    // that. The dates are made by adding one digit after "0", which holds only while the day stays
    // below 10.
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::to_string(30 + i);
      Json bon = {{"id", "b" + n},
                  {"numero", 30 + i},
                  {"annee", 2026},
                  {"numeroComplet", "KVR/26/0" + n},
                  {"date_bon", "2026-11-0" + std::to_string(2 + i)},
                  {"quantite_litres", 10000},
                  {"tarif_destination", 10000},
                  {"prix_vente", 1200000},
                  {"station_nom", "Kaloum"},
                  {"destination_nom", "Kindia"},
                  {"imprime_le", "2026-11-01T08:00:00Z"},
                  {"livre_signe_le", "2026-11-0" + std::to_string(3 + i) + "T08:00:00Z"}};
      // A slip still awaited is a missing key here, not a null.
      if (revenus[i]) bon["retour_recu_le"] = "2026-11-09T08:00:00Z";
      bons.push_back(bon);
      lignesDeLaFacture.push_back({{"facture_id", "f1"},
                                   {"bon_livraison_id", "b" + n},
                                   {"litres_factures", i == 1 ? litresDeLaSeconde : 10000}});
    }
    Json facture = {{"id", "f1"},
                    {"transporteur_id", "camara"},
                    {"numero", "F-7"},
                    {"datee_du", "2026-11-08"},
                    {"recue_le", "2026-11-09"},
                    {"cle_tva", 0}};
    if (controlee) facture["controlee_le"] = "2026-11-10T09:30:00Z";
    const Json transporteurs = lignes(
        "transporteurs",
        R"([{"id":"camara","nom":"Transports Camara","cle_tva":0,"mode_paiement":"carburant","telephone":"620112233","actif":1}])");
    const Json factures = lignes("factures_transporteur", Json::array({facture}).dump().c_str());
    const Json lignesLues = lignes("lignes_facture_transporteur", lignesDeLaFacture.dump().c_str());
    const Json paiementsLus = lignes("paiements_factures", paiements.dump().c_str());
    // The five lists go in by position and are all Json, so a swap would still compile. Invoices
    // come first, then lines, payments, notes and carriers.
    const Json vues = facturesTransportVues({factures, lignesLues, paiementsLus, bons, transporteurs});
    return ficheDeLaFactureDuTransporteur(vues, bons, {"f1", "2026-11-12", 1160000, "A. Bah"});
  }
};

TEST(FicheDeLaFactureDuTransporteur, BeforeTheCheckSaysWhatStandsInTheWay) {
  struct Cas {
    const char* nom;
    Facture facture;
    const char* phrase;
    const char* bouton;
  };
  Facture uneSeuleRevenue;
  uneSeuleRevenue.revenus = {false, true, false};
  Facture ecart;
  ecart.litresDeLaSeconde = 9000;
  // Missing slips change the sentence but not the button, as they do not prevent the check. A gap
  // in litres, here 9 000 against 10 000, changes both, so that the user confirms it knowingly.
  // The sentence names the awaited notes by their full number, and in none of these cases can the
  // invoice be paid yet.
  const Cas cas[] = {
      {"all back", Facture{},
       "Les trois bons de retour sont revenus, ses litres sont les vôtres et le tarif est celui de la grille. Validez "
       "pour pouvoir payer.",
       "Cocher : facture contrôlée"},
      {"two awaited", uneSeuleRevenue,
       "Les bons de livraison KVR/26/030 et KVR/26/032 attendent leur bon de retour : ils ne se paieront qu'à leur "
       "retour, l'autre se paie une fois le contrôle validé.",
       "Cocher : facture contrôlée"},
      {"litres differ", ecart,
       "Ses litres diffèrent des vôtres sur 1 ligne. Appelez le transporteur avant de valider : le montant à payer est "
       "celui du calcul.",
       "Cocher : facture contrôlée malgré les écarts"},
  };
  for (const Cas& c : cas) {
    const Json fiche = c.facture.fiche();
    EXPECT_EQ(fiche["section"], "controle") << c.nom;
    EXPECT_EQ(fiche["controle"]["phrase"], c.phrase) << c.nom;
    EXPECT_EQ(fiche["controle"]["bouton"], c.bouton) << c.nom;
    EXPECT_FALSE(fiche["payable"]) << c.nom;
  }
  Facture aucuneRevenue;
  aucuneRevenue.revenus = {false, false, false};
  EXPECT_EQ(aucuneRevenue.fiche()["pastille"]["libelle"], "Bon de retour manquant");
  EXPECT_EQ(aucuneRevenue.fiche()["controle"]["bouton"], "Cocher : facture contrôlée");
  const Json fiche = uneSeuleRevenue.fiche();
  EXPECT_EQ(fiche["lignes"][0]["controle"]["libelle"], "Bon de retour non reçu");
  // From the signature on 3 November to the fixed day, 12 November, is 9 days.
  EXPECT_EQ(fiche["lignes"][0]["sous"], "livré et signé le 03/11, retour attendu depuis 9 jours");
  // The question gives the whole invoice, 3 x 1 000 000, although a single slip is back. Thousands
  // are parted by a narrow no-break space and GNF follows a no-break space, so ordinary spaces
  // would make the comparison fail.
  EXPECT_EQ(fiche["controle"]["question"]["explication"],
            "Elle se paiera 3\u202F000\u202F000\u00A0GNF à Transports Camara, le montant du calcul. Un contrôle ne se "
            "défait pas.");
}

TEST(FicheDeLaFactureDuTransporteur, ACheckedInvoiceProposesTheReturnedNotesNetAndAsksANoteBeyond) {
  Facture f;
  f.revenus = {false, true, false};
  f.controlee = true;
  const Json fiche = f.fiche();
  EXPECT_EQ(fiche["section"], "paiements");
  EXPECT_TRUE(fiche["payable"]);
  // Only note 31 is back, so its 1 000 000 is both the amount proposed and the limit beyond which
  // a note is asked for. The carrier's own mode, carburant, stands first among the modes.
  EXPECT_EQ(fiche["fenetre"]["montantPropose"], 1000000);
  EXPECT_EQ(fiche["fenetre"]["noteAuDela"], 1000000);
  EXPECT_EQ(fiche["fenetre"]["modes"], Json::array({"carburant", "cheque", "virement"}));
  EXPECT_EQ(fiche["paiements"]["controleePar"], "Contrôlée par A. Bah, le 10/11 à 09\u00A0h\u00A030");
  EXPECT_EQ(fiche["paiements"]["phrase"],
            "Les bons de livraison KVR/26/030 et KVR/26/032 attendent leur bon de retour : « Payer » propose le net "
            "des bons revenus, "
            "1\u202F000\u202F000\u00A0GNF.");
}

TEST(FicheDeLaFactureDuTransporteur, ACancelledPaymentStaysStruckAndTheInvoiceIsToPayAgain) {
  Facture f;
  f.controlee = true;
  // The 3 000 000 would settle the three notes in full. Since the payment is cancelled it no
  // longer counts, and the invoice is to pay again while the payment stays listed with its date
  // and reason.
  f.paiements = Json::parse(
      R"([{"id":"p1","facture_transporteur_id":"f1","date_paiement":"2026-11-11","mode":"cheque","cheque_numero":"0041",
      "montant":3000000,"annule_le":"2026-11-12T10:00:00Z","annule_motif":"chèque perdu"}])");
  const Json fiche = f.fiche();
  EXPECT_EQ(fiche["pastille"]["libelle"], "Contrôlée, à payer");
  EXPECT_EQ(fiche["paiements"]["titre"], "Le paiement");
  EXPECT_TRUE(fiche["paiements"]["lignes"][0]["annule"]);
  EXPECT_NE(fiche["paiements"]["lignes"][0]["texte"].get<std::string>().find(" \u00B7 annulé le 12/11 : chèque perdu"),
            std::string::npos);
  // With all three slips back there is no amount beyond which a note is needed, hence null and not
  // 0.
  EXPECT_TRUE(fiche["fenetre"]["noteAuDela"].is_null());
  // An invoice id that is not among the views gives null instead of an empty sheet.
  EXPECT_TRUE(
      ficheDeLaFactureDuTransporteur(Json::array(), Json::array(), {"f1", "2026-11-12", std::nullopt, std::nullopt})
          .is_null());
}

}  // namespace
}  // namespace ambrelune::marketeur
