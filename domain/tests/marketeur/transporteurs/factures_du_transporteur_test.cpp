/*
 * Checks the pure calculations behind a carrier's invoice: what is owed for its delivery notes,
 * which state it stands in, how invoices and notes are grouped and summed up, and how billed
 * litres and the announced amount compare with our own. Inputs are small JSON rows written in each
 * test, so no store is involved and the tests share nothing. Amounts are whole francs, while
 * tariffs and sale prices are in hundredths of a franc per litre. State keys such as "bloquee" and
 * "a_payer" link the tests: the state function yields them, and the labels and the amount
 * comparison read them.
 */
#include "marketeur/transporteurs/factures_du_transporteur.h"

#include <gtest/gtest.h>

#include "marketeur/lignes_de_test.h"

namespace ambrelune::marketeur {
namespace {

using essai::bon;
using essai::lignes;
using E = EtatFactureDuTransporteur;

TEST(CalculerLaFactureRecue, PaysTheNotesTransportWithVatLessTheWithholdingAndTheContrePlein) {
  // Notes as the invoice screens pass them: with the sale price at which their contre-plein is charged.
  const Json un = Json::parse(R"([{"quantite_litres":40000,"tarif_destination":114235,"prix_contre_plein":1170000}])");
  // 40 000 L x 114 235 / 100 gives 45 694 000 of transport. VAT at 18 % adds 8 224 920, and half
  // of that VAT is withheld, 4 112 460, so 53 918 920 - 4 112 460 = 49 806 460 is due. The note
  // has no contre_plein_litres, which counts as no contre-plein. Without the VAT key neither VAT
  // nor withholding applies and the transport alone is due.
  const transport::CalculFacture avecTva = calculerLaFactureRecue(un, true);
  EXPECT_EQ(avecTva.transport, 45694000);
  EXPECT_EQ(avecTva.tva, 8224920);
  EXPECT_EQ(avecTva.total, 53918920);
  EXPECT_EQ(avecTva.retenue, 4112460);
  EXPECT_EQ(avecTva.aRecevoir, 49806460);
  EXPECT_EQ(calculerLaFactureRecue(un, false).aRecevoir, 45694000);

  // Each note's contre-plein at its own sale price; a shortage settled on the spot is already 0 litres.
  const Json deux = Json::parse(R"([
      {"quantite_litres":40000,"tarif_destination":114235,"contre_plein_litres":100,"prix_contre_plein":1170000},
      {"quantite_litres":20000,"tarif_destination":100000,"contre_plein_litres":0,"prix_contre_plein":1170000,
       "contre_plein_regle_sur_place":1}])");
  // The contre-plein is 100 L x 1 170 000 / 100 = 1 170 000, taken off the sum of both transports.
  // The result keeps one pair per note, in the order of the input, so a screen can show each
  // note's transport beside its own deduction.
  const transport::CalculFacture c = calculerLaFactureRecue(deux, false);
  EXPECT_EQ(c.litres, 60000);
  EXPECT_EQ(c.transport, 45694000 + 20000000);
  EXPECT_EQ(c.contrePleinLitres, 100);
  EXPECT_EQ(c.contrePlein, 1170000);
  EXPECT_EQ(c.lignes, (std::vector<transport::LigneDeCalcul>{{45694000, 1170000}, {20000000, 0}}));
  EXPECT_EQ(c.aRecevoir, 65694000 - 1170000);
}

TEST(EtatFactureDuTransporteur, ReadsPaymentThenDisagreementThenCheckAndReturnSlips) {
  // Only note 12 is back here, while 9 and 4 are still out. They are listed in descending order so
  // that the check on enAttente below also proves that the result is sorted.
  const Json unRevenu = lignes("bons_livraison", R"([{"numero":12,"retour_recu_le":"2026-11-07T08:00:00Z"},
                                                     {"numero":9},{"numero":4}])");
  const Json aucunRevenu = lignes("bons_livraison", R"([{"numero":12},{"numero":9}])");
  const Json aucun = Json::array();
  const Json vide = Json::object();
  const Json controlee = {{"controlee_le", "2026-11-08T08:00:00Z"}};
  const Json enDesaccord = {{"desaccord_le", "2026-11-08T08:00:00Z"}};
  // Builds the two sums the state depends on: the net due and what has already been paid.
  const auto argent = [](std::int64_t net, std::int64_t paye) { return Json{{"net", net}, {"paye", paye}}; };
  // `bons` is a reference, so the lists it binds to must be named locals that outlive the table; a
  // temporary in a row would not do.
  struct Cas {
    const char* nom;
    Json facture;
    const Json& bons;
    Json argent;
    E etat;
  };
  // One returned slip is enough to leave attend_un_retour, and an invoice without notes has no
  // slip to wait for. A net of 0 counts as paid only once the invoice is checked. A partial
  // payment shows even when no slip is back, so the sums are looked at before the slips.
  const Cas cas[] = {
      {"one returned, not checked", vide, unRevenu, argent(1000, 0), E::a_controler},
      {"none returned, not checked", vide, aucunRevenu, argent(1000, 0), E::attend_un_retour},
      {"no note, not checked", vide, aucun, argent(0, 0), E::a_controler},
      {"net 0, not checked", vide, unRevenu, argent(0, 0), E::a_controler},
      {"net 0, checked", controlee, unRevenu, argent(0, 0), E::payee},
      {"checked, nothing paid", controlee, unRevenu, argent(1000, 0), E::a_payer},
      {"checked, none returned", controlee, aucunRevenu, argent(1000, 0), E::attend_un_retour},
      {"checked, paid in part", controlee, aucunRevenu, argent(1000, 400), E::payee_en_partie},
      {"checked, paid", controlee, unRevenu, argent(1000, 1000), E::payee},
      {"in disagreement", enDesaccord, unRevenu, argent(1000, 0), E::en_desaccord},
  };
  for (const Cas& c : cas) EXPECT_EQ(etatFactureDuTransporteur(c.facture, c.bons, c.argent).etat, c.etat) << c.nom;
  // The waiting list is filled even though the state is a_controler, because one returned slip
  // does not settle the other notes.
  EXPECT_EQ(etatFactureDuTransporteur(vide, unRevenu, argent(1000, 0)).enAttente, (std::vector<std::int64_t>{4, 9}));
  EXPECT_EQ(cleDeLaFacture(E::attend_un_retour), "bloquee");
  EXPECT_EQ(libellesEtatDeLaFacture()["bloquee"], "Bon de retour manquant");
  EXPECT_EQ(libellesEtatDeLaFacture()["a_payer"], "Contrôlée, à payer");
}

TEST(ResumeDesFacturesAControler, NamesThoseToCheckThenThoseWithoutReturnSlip) {
  const Json factures = Json::parse(R"([{"numero":"F-3","etat":"a_controler"},{"numero":"F-7","etat":"attend_un_retour"},
                                        {"numero":"F-8","etat":"a_payer"},{"numero":"F-9","etat":"a_controler"}])");
  // Three of the four invoices count, since F-8 is already checked. F-9 moves ahead of F-7 in the
  // text although it comes later in the input, because the group to check is written first.
  const ResumeDesFacturesAControler r = resumeDesFacturesAControler(factures);
  EXPECT_EQ(r.nombre, 3);
  EXPECT_EQ(r.texte, "F-3, F-9, et F-7 sans bon de retour");
  EXPECT_EQ(resumeDesFacturesAControler(Json::array({factures[1]})).texte, "F-7 sans bon de retour");
  EXPECT_EQ(resumeDesFacturesAControler(Json::array()).nombre, 0);
}

TEST(BonsParFacture, RangesTheLivingNotesUnderTheirInvoicesAndTheRestApart) {
  const Json factures = lignes("factures_transporteur", R"([
      {"id":"f1","numero":"F-1","recue_le":"2026-10-05"},
      {"id":"f2","numero":"F-2","recue_le":"2026-11-05"},
      {"id":"f3","numero":"F-3","recue_le":"2026-11-05"}])");
  // The lines cover the odd cases: b3 is cancelled, f9 is not among the invoices and "absent" is
  // not among the notes. Note b4 hangs on f9, so it must come out as not invoiced instead of
  // disappearing.
  const Json lignesFacture = Json::parse(R"([
      {"facture_id":"f1","bon_livraison_id":"b2"},{"facture_id":"f1","bon_livraison_id":"b1"},
      {"facture_id":"f1","bon_livraison_id":"b3"},{"facture_id":"f9","bon_livraison_id":"b4"},
      {"facture_id":"f1","bon_livraison_id":"absent"}])");
  const Json bons = lignes("bons_livraison", R"([
      {"id":"b1","numero":5,"date_bon":"2026-10-02"},{"id":"b2","numero":3,"date_bon":"2026-10-02"},
      {"id":"b3","numero":1,"date_bon":"2026-10-01","annule_le":"2026-10-01T09:00:00Z"},
      {"id":"b4","numero":7,"date_bon":"2026-10-03"},{"id":"b5","numero":8,"date_bon":"2026-10-03"},
      {"id":"b6","numero":6,"date_bon":"2026-10-04"}])");
  const Json rangees = bonsParFacture(factures, lignesFacture, bons);
  const auto numeros = [](const Json& liste) {
    std::vector<std::int64_t> n;
    for (const Json& b : liste) n.push_back(b["numero"].get<std::int64_t>());
    return n;
  };
  // Invoices come latest received first, and F-3 precedes F-2 when the day is the same. An invoice
  // without lines keeps its place with an empty list.
  ASSERT_EQ(rangees["factures"].size(), 3U);
  EXPECT_EQ(rangees["factures"][0]["facture"]["numero"], "F-3");
  EXPECT_EQ(rangees["factures"][1]["facture"]["numero"], "F-2");
  EXPECT_TRUE(rangees["factures"][1]["bons"].empty());
  EXPECT_EQ(numeros(rangees["factures"][2]["bons"]), (std::vector<std::int64_t>{3, 5}));
  // Latest note date first, then the higher number: 6 is of 4 October, 8 and 7 of 3 October.
  // Cancelled note 1 is in neither group.
  EXPECT_EQ(numeros(rangees["sansFacture"]), (std::vector<std::int64_t>{6, 8, 7}));
}

TEST(ControleDeLaLigne, ComparesTheBilledLitresWithTheNoteOnceItsReturnSlipIsIn) {
  const Json ligne = {{"litres_factures", 39950}};
  const Json juste = {{"litres_factures", 40000}};
  const Json revenu = bon(R"({"quantite_litres":40000,"retour_recu_le":"2026-11-07T08:00:00Z"})");
  // The missing slip outranks the gap in litres: the same 39 950 against 40 000 gives
  // ecart_de_litres with the slip and retour_non_recu without it. When litres agree, the last
  // argument decides between a_verifier and conforme.
  EXPECT_EQ(controleDeLaLigne(ligne, revenu, true), ControleDeLaLigne::ecart_de_litres);
  EXPECT_EQ(controleDeLaLigne(ligne, bon(R"({"quantite_litres":40000})"), true), ControleDeLaLigne::retour_non_recu);
  EXPECT_EQ(controleDeLaLigne(juste, revenu, false), ControleDeLaLigne::a_verifier);
  EXPECT_EQ(controleDeLaLigne(juste, revenu, true), ControleDeLaLigne::conforme);
}

TEST(ComparerAuMontantAnnonce, GivesTheGapFirstThenWhatTheStateSays) {
  using Etat = ComparaisonDuMontant::Etat;
  // The gap is the announced amount less the calculated one, so 49 806 000 - 49 806 460 = -460 and
  // a negative value means the carrier asks for less. Any difference wins over the state key,
  // which counts only when the amounts agree or none was announced.
  EXPECT_EQ(comparerAuMontantAnnonce(49806000, 49806460, "a_payer").etat, Etat::ecart);
  EXPECT_EQ(comparerAuMontantAnnonce(49806000, 49806460, "a_payer").ecart, -460);
  EXPECT_EQ(comparerAuMontantAnnonce(49806460, 49806460, "bloquee").etat, Etat::en_attente);
  EXPECT_EQ(comparerAuMontantAnnonce(49806460, 49806460, "a_controler").etat, Etat::meme_montant);
  EXPECT_EQ(comparerAuMontantAnnonce(std::nullopt, 49806460, "a_payer").etat, Etat::conforme);
  // A valid announced amount is a whole number above zero, so 0, a fraction and null are all
  // refused.
  EXPECT_TRUE(montantAnnonceValide(1));
  EXPECT_FALSE(montantAnnonceValide(0));
  EXPECT_FALSE(montantAnnonceValide(2.5));
  EXPECT_FALSE(montantAnnonceValide(nullptr));
}

}  // namespace
}  // namespace ambrelune::marketeur
