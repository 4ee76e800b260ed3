/*
 * Builds small sets of notes, invoices and settlements and checks what a client's page says about
 * them. compteDuClient first works out the account from invoices and settlements for a given day.
 * situationDuClient then joins that account to the delivery notes, and the pill, the tile and the
 * balance sentence are derived from the joined result. The history takes the account as well, but
 * reads notes, settlements and orders directly. The day is passed in as text, so overdue dates and
 * waiting times don't depend on the clock.
 */
#include "marketeur/clients/situation_client.h"

#include <gtest/gtest.h>

#include "marketeur/argent/factures_clients.h"
#include "marketeur/clients/historique_client.h"
#include "marketeur/clients/mentions_client.h"

namespace ambrelune::marketeur {
namespace {

// A printed note of 2026, number `n`, 10 000 L at 11 500 GNF per litre.
Json bon(int n, const Json& plus = Json::object()) {
  // The zeros pad the number to three digits for n from 1 to 99, so 1 gives KVR/26/001 and 36
  // gives KVR/26/036. The price is in hundredths of a franc, which makes a note worth 10000 ×
  // 1150000 / 100 = 115 000 000 GNF.
  Json b = {{"id", "b" + std::to_string(n)}, {"numero", n}, {"annee", 2026}, {"produit_id", "gasoil"},
            {"numeroComplet", "KVR/26/" + std::string(n < 10 ? "00" : "0") + std::to_string(n)},
            {"date_bon", "2026-11-02"}, {"quantite_litres", 10000}, {"prix_vente", 1150000},
            {"bon_commande_id", "c1"}, {"destination_nom", "Kindia"}, {"transporteur_nom", "Trans Kaloum"},
            {"imprime_le", "2026-11-02T08:00:00Z"}};
  b.update(plus);
  return b;
}

// The notes are stored inside the invoice, and its amount is not given: it follows from their
// litres and prices. The full number comes from the program's own formatter, so number 4 reads
// KVR/F/26/004.
Json facture(const char* id, int numero, Json bons) {
  return {{"id", id}, {"client_nom", "Total"}, {"numero", numero}, {"annee", 2026},
          {"numeroComplet", formaterNumeroFacture("KVR", 2026, numero)}, {"datee_du", "2026-11-03"},
          {"cree_le", "2026-11-03T08:00:00Z"}, {"bons", std::move(bons)}};
}

// By default the money is received, tied to no invoice and, for a cheque, not yet cashed. The
// cheque number is set for every kind, so cases can switch kind without further fields.
Json reglement(const char* id, const char* genre, std::int64_t montant, const Json& plus = Json::object()) {
  Json r = {{"id", id}, {"genre", genre}, {"sens", "recu"}, {"montant", montant}, {"date_reglement", "2026-11-05"},
            {"cheque_numero", "0042"}, {"cree_le", "2026-11-05T08:00:00Z"}};
  r.update(plus);
  return r;
}

// One invoice of note 1 (115 000 000 GNF), notes 2 and 3 to invoice.
SituationClient situation(const Json& reglements) {
  // Note 4 is cancelled and must drop out of the counts and sums. The array is static, so it is
  // built once and outlives each situation returned.
  static const Json bons = Json::array({bon(1), bon(2), bon(3), bon(4, {{"annule_le", "x"}})});
  const Json factures = Json::array({facture("f1", 4, Json::array({bon(1)}))});
  // The map leads from a note to the invoice that holds it. Note 1 is therefore invoiced, and
  // notes 2 and 3 remain to be invoiced.
  return situationDuClient(bons, compteDuClient(factures, reglements, {}, "2026-11-20"), {{"b1", "f1"}});
}

TEST(SituationDuClient, ThePillOfTheBalanceAndTheTiles) {
  // The three live notes give 30 000 L. One is invoiced at 115 000 000 and two are not, hence 230
  // 000 000 still to invoice. The small cheque and transfer don't cover the invoice, so the pill
  // asks for payment.
  const SituationClient s =
      situation(Json::array({reglement("ch", "cheque", 5000000, {{"facture_id", "f1"}}), reglement("v", "virement", 1000)}));
  EXPECT_EQ(s.bons.size(), 3u);
  EXPECT_EQ(s.litres, 30000);
  EXPECT_EQ(s.facture, 115000000);
  EXPECT_EQ(s.montantAFacturer, 230000000);
  EXPECT_EQ(pastilleDuSolde(s), (Pastille{"Facture à payer", TonPastille::al, IconePastille::horloge}));
  // The settlement list passed here is empty, yet the tile shows the cheque: a cheque awaiting
  // cashing is taken from the situation and comes before any sum already received.
  EXPECT_EQ(tuileDesReglements(s, Json::array()),
            (TuileClient{"En attente d'encaissement", 5000000, "N° 0042", "alerte"}));

  struct Cas {
    const char* nom;
    Json reglements;
    TuileClient tuile;
  };
  const char* const ENCAISSE = "2026-11-09T10:00:00Z";
  // The mixed case adds 100 + 200 + 300 = 600, leaving out the cancelled cash and the credit,
  // which is not money received. A single kind of settlement gets its own title, while a mixture
  // falls back to the general one. Dates are given in ascending order even when the settlements
  // are listed the other way round.
  const Cas cas[] = {
      {"none", Json::array(), {"Réglé", 0, "Aucun règlement", "ok"}},
      {"two cheques and a transfer",
       Json::array({reglement("a", "cheque", 100, {{"encaisse_le", ENCAISSE}}),
                    reglement("b", "cheque", 200, {{"encaisse_le", ENCAISSE}}), reglement("c", "virement", 300),
                    reglement("d", "especes", 900, {{"annule_le", "x"}}), reglement("e", "credit", 900)}),
       {"Réglé", 600, "2 chèques et 1 virement", "ok"}},
      {"cheques only", Json::array({reglement("a", "cheque", 100, {{"encaisse_le", ENCAISSE}})}),
       {"Réglé par chèque", 100, "1 chèque encaissé", "ok"}},
      {"transfers only",
       Json::array({reglement("a", "virement", 100, {{"date_reglement", "2026-11-09"}}), reglement("b", "virement", 100)}),
       {"Réglé par virement", 200, "2 encaissements, les 05/11 et 09/11", "ok"}},
      {"cash only", Json::array({reglement("a", "especes", 100)}), {"Réglé en espèces", 100, "le 05/11", "ok"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(tuileDesReglements(situation(c.reglements), c.reglements), c.tuile) << c.nom;
}

TEST(SituationDuClient, ThePillInOrder) {
  // Each case removes the reason that won before it. A credit due on 10 November is overdue on the
  // 20th and wins first. With the invoice fully paid by 115000000, the waiting cheque comes next,
  // even for 10 francs. Without that cheque, the notes to invoice are left to report.
  const auto pastille = [](const Json& reglements) { return pastilleDuSolde(situation(reglements)).libelle; };
  EXPECT_EQ(pastille(Json::array({reglement("cr", "credit", 1, {{"facture_id", "f1"}, {"echeance_le", "2026-11-10"}})})),
            "Crédit échu");
  EXPECT_EQ(pastille(Json::array({reglement("v", "virement", 115000000, {{"facture_id", "f1"}}),
                                  reglement("ch", "cheque", 10)})),
            "Chèque à encaisser");
  EXPECT_EQ(pastille(Json::array({reglement("v", "virement", 115000000, {{"facture_id", "f1"}})})),
            "2 bons de livraison à facturer");
}

TEST(EncartDuSolde, SaysEachThingOwedOrWaitingInOrder) {
  // The transfer names an invoice that is not in this account, so its 20 000 000 counts as an
  // advance and doesn't reduce what f1 owes.
  const Json reglements = Json::array({reglement("ch", "cheque", 5000000, {{"facture_id", "f1"}}),
                                       reglement("v", "virement", 20000000, {{"facture_id", "autre"}})});
  const SituationClient s = situation(reglements);
  // The amount is litres times price over 100: 18000 × 1150000 / 100 = 207 000 000 and 60000 ×
  // 1150000 / 100 = 690 000 000. The flag is true when one note will cover the order. When false,
  // several notes are to come, and the sentence then spells out the litres and the price.
  const std::vector<CommandeATraiter> aTraiter = {
      {{{"id", "c2"}, {"numero", 120}}, 18000, true, 1150000, 207000000},
      {{{"id", "c3"}, {"numero", 121}}, 60000, false, 1150000, 690000000}};
  const auto encart = encartDuSolde(s, aTraiter, "2026-11-20");
  ASSERT_TRUE(encart.has_value());
  EXPECT_EQ(encart->ton, TonPastille::al);
  EXPECT_EQ(encart->icone, IconePastille::horloge);
  // The sentence is compared as a list of pieces, so the test also fixes which parts are numbers,
  // bold or plain text. The order runs from the waiting cheque to the advance, the notes to
  // invoice and then the orders to handle.
  EXPECT_EQ(socle::enJson(encart->phrase),
            Json::parse(R"J([
    "Le chèque n° ",{"numero":"0042"}," de la facture ",{"numero":"KVR/F/26/004"},
    " n'est pas encore encaissé : le solde redeviendrait dû s'il revenait impayé. Avance : ",{"gras":"20\u202f000\u202f000"},
    "\u00a0GNF, imputée d'elle-même sur ses factures suivantes. Les bons de livraison ",{"numero":"002 et 003"},
    " ne sont pas encore facturés : ",{"nombre":"230\u202f000\u202f000"},"\u00a0GNF. Le bon de livraison du bon de commande n° ",
    {"numero":"120"}," ajoutera ",{"gras":"207\u202f000\u202f000"},"\u00a0GNF. Le bon de commande n° ",{"numero":"121"},
    " ajoutera ",{"nombre":"690\u202f000\u202f000"},"\u00a0GNF quand ses bons de livraison seront émis (",{"nombre":"60\u202f000"},
    "\u00a0L × ",{"nombre":"11\u202f500"},")."])J"));
  // Nothing owed, waiting or ordered gives no box at all, as opposed to an empty sentence.
  EXPECT_EQ(encartDuSolde(situationDuClient(std::vector<const Json*>(), compteDuClient(Json::array(), Json::array(), {}, "2026-11-20"), {}),
                          {}, "2026-11-20"),
            std::nullopt);
}

TEST(HistoriqueDuClient, ALoadedNoteGivesOneLineOnItsOwnDayTwoOtherwise) {
  const Json commandes = Json::parse(R"([{"id":"c1","numero":119,"recu_le_client":"2026-11-01","produit_id":"gasoil"}])");
  const CompteDuClient compte = compteDuClient(Json::array(), Json::array(), {}, "2026-11-20");
  // Only the loading time varies between the two calls, so any difference in the lines comes from
  // comparing that day with the note's date of 2 November.
  const auto historique = [&](const char* chargeLe) {
    std::vector<std::string> lignes;
    const Json bons = Json::array({bon(36, {{"edite_signe_le", "2026-11-02T09:00:00Z"}, {"charge_le", chargeLe}})});
    for (const EvenementClient& e : historiqueDuClient(bons, Json::array(), commandes, {}, compte)) {
      lignes.push_back(e.jour + " | " + e.titre + " | " + e.detail);
    }
    return lignes;
  };
  // Loaded on the note's own day, the loading is folded into the detail of the note's line.
  EXPECT_EQ(historique("2026-11-02T15:00:00Z"),
            (std::vector<std::string>{
                "2026-11-02 | Bon de livraison KVR/26/036 | Bon de commande n° 119 · 10\u202F000\u00A0L de gasoil, chargé le "
                "jour même"}));
  // Loaded a day later, it becomes an event of its own. It stands above the note because the
  // newest day comes first.
  EXPECT_EQ(historique("2026-11-03T07:00:00Z"),
            (std::vector<std::string>{
                "2026-11-03 | Bon de livraison KVR/26/036 chargé | Trans Kaloum, en route vers Kindia",
                "2026-11-02 | Bon de livraison KVR/26/036 | Bon de commande n° 119 · 10\u202F000\u00A0L de gasoil"}));
}

TEST(HistoriqueDuClient, InvoicesSettlementsAndOrdersByDayThenRank) {
  const Json factures = Json::array({facture("f1", 4, Json::array({bon(1), bon(2)}))});
  // The settlements cover each way a line is made: a transfer paid on an invoice, a cheque handed
  // over before any invoice, and money given back. The last cheque is tied to order c2 and gets no
  // line of its own: it appears in the detail of that order.
  const Json reglements = Json::array(
      {reglement("v", "virement", 230000000, {{"facture_id", "f1"}, {"date_reglement", "2026-11-03"}}),
       reglement("ch", "cheque", 1000, {{"remis_le", "2026-11-03"}, {"banque", "BICIGUI"}}),
       reglement("r", "especes", 500, {{"sens", "rendu"}, {"date_reglement", "2026-11-04"}}),
       reglement("dep", "cheque", 2000, {{"bon_commande_id", "c2"}})});
  const Json commandes = Json::parse(R"([{"id":"c2","numero":120,"recu_le_client":"2026-11-05"},
    {"id":"c3","numero":121,"recu_le_client":"2026-11-04","produit_id":"essence"},
    {"id":"c4","numero":122,"recu_le_client":"2026-11-06","produit_id":"gasoil"}])");
  // These entries are orders c3 and c4, at indexes 1 and 2. Order c2 is left out, so its line can
  // speak of its cheque and not of litres to handle.
  const std::vector<CommandeATraiter> aTraiter = {{commandes[1], 20000, true}, {commandes[2], 60000, false}};
  const Json bons = Json::array({bon(5, {{"produit_id", "essence"}, {"date_bon", "2026-11-04"}, {"bon_commande_id", "c3"}})});
  const CompteDuClient compte = compteDuClient(factures, reglements, {}, "2026-11-20");
  std::vector<std::string> lignes;
  for (const EvenementClient& e : historiqueDuClient(bons, reglements, commandes, aTraiter, compte)) {
    lignes.push_back(e.jour + " | " + e.titre + " | " + e.detail);
  }
  // Days run from newest to oldest. Within 4 November the order precedes its note and the refund;
  // within 3 November the invoice precedes the settlements. A reader thus sees each day in
  // business order, whatever order the source lists had.
  EXPECT_EQ(lignes, (std::vector<std::string>{
                        "2026-11-06 | Bon de commande n° 122 reçu | 60\u202F000\u00A0L de gasoil : un bon de livraison "
                        "par sommier",
                        "2026-11-05 | Bon de commande n° 120 reçu | Avec le chèque n° 0042",
                        "2026-11-04 | Bon de commande n° 121 reçu | 20\u202F000\u00A0L d'essence, à traiter",
                        "2026-11-04 | Bon de livraison KVR/26/005 | Bon de commande n° 121 · 10\u202F000\u00A0L",
                        "2026-11-04 | Rendu au client | 500\u00A0GNF, en espèces",
                        "2026-11-03 | Facture KVR/F/26/004 | 230\u202F000\u202F000\u00A0GNF, bons de livraison 001 et 002",
                        "2026-11-03 | Virement encaissé | 230\u202F000\u202F000\u00A0GNF, facture KVR/F/26/004",
                        "2026-11-03 | Chèque n° 0042 remis | BICIGUI, pour la facture",
                    }));
}

TEST(EtatDuBonSurLaFiche, LabelToneIconAndSmallWord) {
  struct Cas {
    const char* nom;
    Json bon;
    EtatSurLaFiche etat;
  };
  // Days are counted up to 20 November: a delivery signed on the 1st has waited 19 days and is
  // late, one signed on the 19th has waited 1 day and is merely awaited. Later stages win over
  // earlier ones, so a loaded note that is also printed reads as on its way. The small word is
  // absent for cancelled and unprinted notes.
  const Cas cas[] = {
      {"late", {{"livre_signe_le", "2026-11-01T08:00:00Z"}, {"imprime_le", "x"}},
       {"Retour en retard", TonPastille::er, IconePastille::attention, "depuis 19 jours"}},
      {"awaited", {{"livre_signe_le", "2026-11-19T08:00:00Z"}, {"imprime_le", "x"}},
       {"Retour attendu", TonPastille::al, IconePastille::horloge, "depuis 1 jour"}},
      {"received", {{"retour_recu_le", "2026-11-09T08:00:00Z"}},
       {"Retour reçu", TonPastille::ok, IconePastille::coche, "le 09/11/2026"}},
      {"loaded", {{"produit_id", "gasoil"}, {"imprime_le", "x"}, {"edite_signe_le", "x"}, {"charge_le", "x"}},
       {"En route", TonPastille::pe, IconePastille::camion_route, "1 étape sur 8"}},
      {"printed", {{"produit_id", "gasoil"}, {"imprime_le", "x"}},
       {"Imprimé, à signer", TonPastille::pe, IconePastille::imprimante, "1 étape sur 8"}},
      {"cancelled", {{"annule_le", "x"}}, {"Annulé", TonPastille::er, IconePastille::croix, std::nullopt}},
      {"to print", Json::object(), {"À imprimer", TonPastille::al, IconePastille::horloge, std::nullopt}},
  };
  for (const Cas& c : cas) {
    const EtatSurLaFiche etat = etatDuBonSurLaFiche(c.bon, "2026-11-20");
    // The label and small word obtained are printed on failure, with a dash standing for an absent
    // small word.
    EXPECT_EQ(etat, c.etat) << c.nom << " : " << etat.libelle << " / " << etat.petit.value_or("-");
  }
}

TEST(MentionsDeLaFiche, OwnerManagerAndMonths) {
  // The text is split at the comma, company first and person second, and both are trimmed. Without
  // a comma it is all company and there is no person; blank text gives no owner.
  EXPECT_EQ(proprietaireDeLaFiche(" Total Guinée, Ibrahima Diallo ")->personne, "Ibrahima Diallo");
  EXPECT_EQ(proprietaireDeLaFiche(" Total Guinée, Ibrahima Diallo ")->societe, "Total Guinée");
  EXPECT_EQ(proprietaireDeLaFiche("Total Guinée")->personne, std::nullopt);
  EXPECT_EQ(proprietaireDeLaFiche("  "), std::nullopt);

  const Json station = {{"gerant", "Awa"}, {"gerante", 1}, {"telephone_gerant", "622102030"}};
  // The client's telephone is compared with the manager's. When they match, the manager answers;
  // otherwise the person in the owner field does, provided one is named after the comma. A bare
  // company name gives nobody.
  EXPECT_EQ(quiRepond({{"telephone", "622102030"}, {"proprietaire", "Total"}}, station), "Awa, gérante");
  EXPECT_EQ(quiRepond({{"telephone", "620000000"}, {"proprietaire", "Total"}}, station), std::nullopt);
  EXPECT_EQ(quiRepond({{"telephone", "620000000"}, {"proprietaire", "Total, Ibrahima"}}, station), "Ibrahima, propriétaire");
  EXPECT_EQ(libelleDuGerant(station), "Gérante");
  // Owners are compared after trimming, so "Total " meets " Total". The client with id "a" is the
  // one being viewed and is left out of its own list.
  EXPECT_EQ(autresDuProprietaire("Total ", "a", Json::parse(R"([{"id":"a","nom":"A","proprietaire":"Total"},
            {"id":"b","nom":"B","proprietaire":" Total"},{"id":"c","nom":"C","proprietaire":"Shell"}])")),
            std::vector<std::string>{"B"});

  struct Cas {
    std::vector<std::string> jours;
    const char *en, *de, *depuis;
  };
  // The days are given out of order and reduced to months. Two months are joined by "et", a longer
  // span is written from first to last, and "de" becomes "d'" before a vowel. The year is that of
  // the latest month, so August 2026 to January 2027 reads 2027.
  const Cas cas[] = {
      {{"2026-11-02", "2026-10-30", "2026-11-20"}, "octobre et novembre", "d'octobre et de novembre 2026", "octobre"},
      {{"2026-03-02"}, "mars", "de mars 2026", "mars"},
      {{"2026-12-02", "2026-08-30", "2027-01-20"}, "août à janvier", "d'août à janvier 2027", "août"},
  };
  for (const Cas& c : cas) {
    const auto periode = periodeDesBonsDuClient(c.jours);
    ASSERT_TRUE(periode.has_value()) << c.en;
    EXPECT_EQ(periode->en, c.en);
    EXPECT_EQ(periode->de, c.de);
    EXPECT_EQ(periode->depuis, c.depuis);
  }
  // Without any day there is no period to name, hence no value instead of empty wording.
  EXPECT_EQ(periodeDesBonsDuClient({}), std::nullopt);
}

}  // namespace
}  // namespace ambrelune::marketeur
