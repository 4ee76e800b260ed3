/*
 * Checks the card of a client invoice: whether it may be cancelled, what its settlements say, and
 * what its printable sheet holds. The constants below give one fixed set of delivery note, link,
 * settings and product, while factureDeLaFiche and reglementDeLaFiche make the rows that vary.
 * Everything passes through ficheDe, which fixes the day at 2026-11-13. Sale prices are in
 * centimes and settlements in whole GNF, so one settlement of 11 500 000 covers the invoice
 * exactly.
 */
#include "marketeur/argent/fiche_de_la_facture_client.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

// One client, one invoice of one note: 1 000 L at 11 500 GNF, 11 500 000 GNF.
const Json BONS_DE_LA_FICHE = Json::parse(R"([{"id":"b1","numero":1,"annee":2026,"numeroComplet":"KVR/26/001","date_bon":"2026-11-02",
  "quantite_litres":1000,"prix_vente":1150000,"produit_id":"gasoil","station_nom":null,"destination_nom":"Kindia",
  "bon_commande_id":"o1"}])");
// Ties note b1 to invoice f1; the invoice row itself carries no amount, so its total comes from
// the note reached through this link.
const Json LIGNES_DE_LA_FICHE = Json::parse(R"([{"facture_id":"f1","bon_livraison_id":"b1"}])");
// Some header fields are null on purpose, to show what the sheet does with a missing value.
const Json REGLAGES_DE_LA_FICHE = Json::parse(R"([{"prefixe_bons":"KVR","entete_nom":"Keroval Carburants","entete_sous_titre":null,
  "bureau":"Kaloum, Conakry","telephone":"622102030","rccm":null,"nif":"123","banque":"BICIGUI","compte_bancaire":null}])");
const Json PRODUITS_DE_LA_FICHE = Json::parse(R"([{"id":"gasoil","nom":"Gasoil"}])");
// Serves both as "no settlement" and as the three lists that these tests leave empty.
const Json RIEN_DE_PLUS = Json::array();

// A null numero is an invoice still waiting for its number; giving annuleLe also fills in the
// reason, so the two cancellation fields go together.
Json factureDeLaFiche(Json numero, Json annuleLe = nullptr) {
  return Json::array({{{"id", "f1"}, {"client_id", "c1"}, {"client_nom", "Total Kaloum"}, {"numero", numero},
                       {"annee", 2026}, {"datee_du", "2026-11-03"}, {"annule_le", annuleLe},
                       {"annule_motif", annuleLe.is_null() ? Json() : Json("mauvaise date")},
                       {"cree_le", "2026-11-03T08:00:00Z"}}});
}

// What the money was given for is decided by factureId and commandeId: an invoice, an order, or
// another invoice than the one displayed. A null encaisseLe means not cashed.
Json reglementDeLaFiche(const char* id, const char* genre, Json factureId, Json commandeId, Json encaisseLe, Json annuleLe = nullptr) {
  return {{"id", id}, {"client_id", "c1"}, {"genre", genre}, {"sens", "recu"}, {"montant", 11500000},
          {"bon_commande_id", commandeId}, {"facture_id", factureId}, {"cheque_numero", "0042"}, {"banque", "BICIGUI"},
          {"encaisse_le", encaisseLe}, {"date_reglement", "2026-11-01"}, {"echeance_le", nullptr},
          {"remis_le", nullptr}, {"certifie", 0}, {"annule_le", annuleLe},
          {"annule_motif", annuleLe.is_null() ? Json() : Json("sans provision")}, {"cree_le", "2026-11-01T08:00:00Z"}};
}

// The default id matches the invoice made by factureDeLaFiche, so only the unknown-id check needs
// to pass another.
Json ficheDe(const Json& factures, const Json& reglements, std::string_view id = "f1") {
  return ficheDeLaFactureClient(id, factures, LIGNES_DE_LA_FICHE, BONS_DE_LA_FICHE, REGLAGES_DE_LA_FICHE, reglements, RIEN_DE_PLUS, RIEN_DE_PLUS, RIEN_DE_PLUS, PRODUITS_DE_LA_FICHE,
                                "2026-11-13");
}

// What blocks cancellation is a live settlement whose facture_id is this invoice. Money that
// reaches it from elsewhere, through an earlier invoice or the order, pays it without blocking.
TEST(FicheDeLaFactureClient, MayBeCancelledUnlessASettlementMadeForItPaysIt) {
  struct Cas {
    const char* nom;
    Json reglements;
    bool annulable;
    const char* regle;
    // Null means that the list of settlements must be empty.
    const char* ligne;
  };
  // The cheque given with the order reaches the invoice through o1, the order named by note b1.
  // The date shown changes with the case: the invoice's day for the advance, the settlement's own
  // day for the uncashed cheque, the cashing day, then the cancellation day. A cancelled cheque
  // stays listed although the invoice counts as unpaid.
  const Cas cas[] = {
      {"nothing paid", RIEN_DE_PLUS, true, "Aucun règlement", nullptr},
      {"an advance carried over from an earlier invoice", Json::array({reglementDeLaFiche("r1", "especes", "f0", nullptr, nullptr)}), true, "Imputé",
       "Avance du client · 11\u202F500\u202F000\u00A0GNF · le 03/11"},
      {"a cheque with the order, not cashed", Json::array({reglementDeLaFiche("r1", "cheque", nullptr, "o1", nullptr)}), true,
       "dont 11\u202F500\u202F000\u00A0GNF pas encore encaissés",
       "Chèque n° 0042, déposé avec le bon de commande · 11\u202F500\u202F000\u00A0GNF · le 01/11, à encaisser"},
      {"a cashed cheque made for it", Json::array({reglementDeLaFiche("r1", "cheque", "f1", nullptr, "2026-11-05")}), false,
       "Encaissé", "Chèque n° 0042 · 11\u202F500\u202F000\u00A0GNF · le 05/11"},
      {"its cheque cancelled", Json::array({reglementDeLaFiche("r1", "cheque", "f1", nullptr, nullptr, "2026-11-06T09:00:00Z")}),
       true, "Aucun règlement", "Chèque n° 0042 · 11\u202F500\u202F000\u00A0GNF · annulé le 06/11 : sans provision"},
  };
  for (const Cas& c : cas) {
    const Json f = ficheDe(factureDeLaFiche(4), c.reglements);
    EXPECT_EQ(f["annulable"], c.annulable) << c.nom;
    EXPECT_EQ(f["chiffres"][1]["detail"], c.regle) << c.nom;
    // at(0) throws on an empty list, where operator[] on a const array would be undefined
    // behaviour; the dump shows what was found instead.
    if (c.ligne) EXPECT_EQ(f["reglements"].at(0)["texte"], c.ligne) << c.nom << f["reglements"].dump();
    else EXPECT_TRUE(f["reglements"].empty()) << c.nom;
  }
}

TEST(FicheDeLaFactureClient, PrintsOnlyOnceNumbered) {
  const Json aVenir = ficheDe(factureDeLaFiche(nullptr), RIEN_DE_PLUS);
  EXPECT_EQ(aVenir["titre"], "Facture, numéro à venir");
  EXPECT_EQ(aVenir["fil"], "Numéro à venir");
  EXPECT_EQ(aVenir["aVenir"], "La facture s'imprime une fois numérotée : son numéro arrive avec le réseau.");
  // The key is present with a null value here, whereas a cancelled invoice has no such key at all.
  EXPECT_TRUE(aVenir["feuille"].is_null());

  const Json numerotee = ficheDe(factureDeLaFiche(4), RIEN_DE_PLUS);
  EXPECT_EQ(numerotee["titre"], "Facture KVR/F/26/004");
  EXPECT_EQ(numerotee["pastille"]["libelle"], "À payer");
  EXPECT_EQ(numerotee["chiffres"][0]["detail"], "1 bon de livraison, 1\u202F000\u00A0L");
  // Nothing is paid on this invoice, and the fixed day is ten days after its date.
  EXPECT_EQ(numerotee["chiffres"][2]["alerte"], true);
  EXPECT_EQ(numerotee["question"], "Annuler la facture de 11\u202F500\u202F000\u00A0GNF ?");
  const Json& feuille = numerotee["feuille"];
  // The null rccm is skipped along with its separator, leaving no gap in the line.
  EXPECT_EQ(feuille["mentions"], "Kaloum, Conakry · Tél. 622\u00A010\u00A020\u00A030 · NIF 123");
  EXPECT_EQ(feuille["datee"], "Datée du 03/11/2026");
  EXPECT_EQ(feuille["nombre"], "1 bon de livraison");
  // rfind with position 0 tests for a prefix, so only the start of the amount in words is pinned.
  EXPECT_EQ(feuille["enLettres"].get<std::string>().rfind("Arrêtée la présente facture à la somme de onze millions", 0), 0u)
      << feuille["enLettres"];
  // Unlike in the mentions, a missing account number stays in the object as null.
  EXPECT_EQ(feuille["banque"], Json::parse(R"({"titre":"Règlement par virement ou par chèque","banque":"BICIGUI","compte":null})"));
  // The note has no station name, so the client's name, which only the invoice row carries here,
  // takes its place.
  EXPECT_EQ(numerotee["bons"][0]["station"], "Total Kaloum");
  EXPECT_EQ(numerotee["bons"][0]["du"], "bon de livraison du 02/11/2026");
}

TEST(FicheDeLaFactureClient, SaysACancelledInvoiceAndNothingElseAndNullForAnUnknownId) {
  const Json annulee = ficheDe(factureDeLaFiche(4, "2026-11-12T10:00:00Z"), RIEN_DE_PLUS);
  EXPECT_EQ(annulee["annulee"], true);
  EXPECT_EQ(annulee["pastille"]["libelle"], "Annulée");
  EXPECT_EQ(annulee["annulation"], "Annulée le 12/11 : mauvaise date. Ses bons de livraison se facturent de nouveau.");
  EXPECT_FALSE(annulee.contains("feuille"));
  // The whole result is null, not a card with empty fields.
  EXPECT_TRUE(ficheDe(factureDeLaFiche(4), RIEN_DE_PLUS, "inconnue").is_null());
}

}  // namespace
}  // namespace ambrelune::marketeur
