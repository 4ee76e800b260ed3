/*
 * Checks the words, amount and addresses that saisieDecriteMarketeur gives for a batch of writes,
 * compared with the French sentences expected. Each case pairs the batch with a JSON object of
 * what the device holds: the row itself under "ligne", and around it the settings, linked records
 * and names. The function has to work with whatever part of this is there, so several cases leave
 * a piece out or null. Tests go by area: delivery notes, orders and receptions, money, then
 * records and settings, with a last one for batches that get no description.
 */
#include "marketeur/saisies_decrites.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "socle/phrases.h"
#include "socle/saisies_decrites_de_test.h"

namespace ambrelune::marketeur {
namespace {

using essais::adresse;
using essais::ecriture;
using essais::texteDuChamp;
using Cas = essais::CasDeSaisie;
// The fields of a Cas are positional: name, batch, device data, kind, title, nature, detail,
// second line, amount, address to look at, address to correct, and for some cases a closing true.
// A forgotten nullptr or "" shifts those after it, so keep the empty places.
void verifier(const std::vector<Cas>& cas) { essais::verifierLesSaisies(saisieDecriteMarketeur, cas); }

Json patch(const char* table, const char* id, Json donnees) {
  return Json::array({ecriture(table, "PATCH", id, std::move(donnees))});
}

// This and the two constants below are named because an editor can show these characters like a
// plain space or hyphen, and a comparison would then fail with no visible difference.
const std::string NBSP = "\u00A0";    // before ":" and after "n°" where the words have it
const std::string MILLE = "\u202F";   // thousands
const std::string MOINS = "\u2212";

// Both values differ from what is used without settings, BL and 7 copies, so a case shows whether
// the settings were read.
const Json REGLAGES = {{"prefixe_bons", "KVR"}, {"exemplaires_liasse", 5}};

// Its amount is expected as 6720000: 560 L at 1200000 hundredths of a franc, so 560 x 12 000 GNF.
// prefixe is null so that the settings supply KVR, and number 37 of 2026 then reads KVR/26/037. It
// is printed but neither signed nor cancelled, which decides the page it opens on; other cases
// copy it and change some of these fields.
const Json BON = {{"id", "b1"},
                  {"annee", 2026},
                  {"numero", 37},
                  {"prefixe", nullptr},
                  {"bon_commande_id", "c1"},
                  {"client_nom", "Kaloum Pétrole"},
                  {"station_nom", "Station de Coyah Carrefour"},
                  {"produit_id", "essence"},
                  {"quantite_litres", 560},
                  {"prix_vente", 1200000},
                  {"sommier_id", "s1"},
                  {"imprime_le", "2026-11-09T08:00:00Z"},
                  {"edite_signe_le", nullptr},
                  {"annule_le", nullptr}};
// "noms" carries the readable names of records the row knows only by id: sommier_id is s1, shown
// as Sommier 4796. Leaving out a part of this object is how a case says that the device lacks it.
const Json SUR_L_APPAREIL = {{"ligne", BON},
                             {"reglages", REGLAGES},
                             {"commande", {{"id", "c1"}, {"numero", 118}}},
                             {"noms", {{"sommier", "4796"}}}};

// The nature comes from the write, while title, detail and addresses follow the device's row when
// there is one. Writing 600 litres on a row that holds 560 therefore still expects 560 L and
// 6720000. Without a row the write supplies the words, the title has no number, nothing can be
// looked at, and the correction opens a new note, for order c1 when the write names it. The prefix
// is the note's own (ANC), else that of the settings (KVR), else BL.
TEST(SaisiesDecritesMarketeur, LesBonsDeLivraison) {
  const std::string detail = "Station de Coyah Carrefour, 560 L d'essence";
  // Each half drops out alone: no "commande" on the device leaves "Sommier 4796"; a null or absent
  // sommier_id reads "Sommier à choisir", but a sommier set without a known name says nothing.
  const std::string sousDetail = "Sommier 4796 · bon de commande n° 118";
  // The page to look at follows the state of the row: a printed note opens as printed and is
  // corrected on its own page, one not yet printed opens for completion both ways, and a signed
  // one opens on its own page both ways. A refused creation has no row left, so its first address
  // is null.
  verifier({
      {"un bon imprimé dit ses exemplaires et se regarde imprimé",
       patch("bons_livraison", "b1", {{"imprime_le", "2026-11-09T08:00:00Z"}}), SUR_L_APPAREIL, "bon-livraison",
       "Bon de livraison · KVR/26/037", "Imprimé, 5 exemplaires", detail, sousDetail, 6720000,
       adresse("bonImprime", "b1"), adresse("bon", "b1")},
      {"un bon créé sur un téléphone et refusé n'est plus sur l'appareil : un nouveau bon pour sa commande",
       Json::array({ecriture("bons_livraison", "PUT", "b9",
                             {{"bon_commande_id", "c1"}, {"client_nom", "Kaloum Pétrole"}, {"station_nom", nullptr},
                              {"produit_id", "gasoil"}, {"quantite_litres", 33000}, {"sommier_id", nullptr}})}),
       {{"ligne", nullptr}, {"reglages", REGLAGES}, {"commande", {{"numero", 118}}}}, "bon-livraison",
       "Bon de livraison", "Numéro réservé, à imprimer", "Kaloum Pétrole, 33" + MILLE + "000 L de gasoil",
       "Sommier à choisir · bon de commande n° 118", nullptr, nullptr, adresse("bonNouveauPour", "c1")},
      {"une création qui pose ses étapes à vide réserve son numéro",
       Json::array({ecriture("bons_livraison", "PUT", "b1", [] {
         // These nulls are the point of the case: in a creation they are empty steps, not steps
         // unticked, as a PATCH with charge_le null would be. The row beside it stays printed, so
         // the addresses are those of a printed note although the nature says it is still to
         // print.
         Json b = BON;
         b["imprime_le"] = nullptr;
         b["charge_le"] = nullptr;
         b["retour_recu_le"] = nullptr;
         return b;
       }())}),
       {{"ligne", BON}, {"reglages", REGLAGES}, {"commande", {{"numero", 118}}}, {"noms", {{"sommier", "4796"}}}},
       "bon-livraison", "Bon de livraison · KVR/26/037", "Numéro réservé, à imprimer", detail, sousDetail, 6720000,
       adresse("bonImprime", "b1"), adresse("bon", "b1")},
      {"un bon refusé sans commande se corrige sur un nouveau bon",
       Json::array({ecriture("bons_livraison", "PUT", "b9", {{"client_nom", "Kaloum Pétrole"}})}),
       {{"ligne", nullptr}}, "bon-livraison", "Bon de livraison", "Numéro réservé, à imprimer", "Kaloum Pétrole",
       "Sommier à choisir", nullptr, nullptr, adresse("bonNouveau")},
      {"sans réglages, le préfixe est BL ; non imprimé, il se complète",
       patch("bons_livraison", "b1", {{"quantite_litres", 600}}),
       {{"ligne", [] {
          // Copied because BON is const and shared by the other cases; clearing imprime_le is what
          // sends both addresses to bonCompleter. No settings are given either, hence BL.
          Json b = BON;
          b["imprime_le"] = nullptr;
          return b;
        }()},
        {"noms", {{"sommier", "4796"}}}},
       "bon-livraison", "Bon de livraison · BL/26/037", "Modifié", detail, "Sommier 4796", 6720000,
       adresse("bonCompleter", "b1"), adresse("bonCompleter", "b1")},
      {"édité et signé, il se regarde sur sa fiche",
       patch("bons_livraison", "b1", {{"edite_signe_le", "2026-11-09T09:00:00Z"}}),
       {{"ligne", [] {
          // BON is already printed, so it is the signature that moves the first address from
          // bonImprime to bon. The note's own prefix ANC is set to show that it wins over KVR. The
          // case passes no names and no order, so the second line is empty.
          Json b = BON;
          b["edite_signe_le"] = "2026-11-09T09:00:00Z";
          b["prefixe"] = "ANC";
          return b;
        }()},
        {"reglages", REGLAGES}},
       "bon-livraison", "Bon de livraison · ANC/26/037", "Étape cochée" + NBSP + ": édité et signé", detail,
       "", 6720000, adresse("bon", "b1"), adresse("bon", "b1")},
  });
}

// Only the write changes from case to case; the row on the device stays BON, with none of these
// steps set, so the nature cannot come from it.
TEST(SaisiesDecritesMarketeur, LaNatureDuBonSuitSonGeste) {
  struct CasDeNature {
    const char* nom;
    Json donnees;
    std::string nature;
  };
  // Precedence shown here: a cancellation with a date, then the steps, then the arrival, then
  // plain "Modifié". Cancelling while charge_le goes to null gives "Annulé"; a null annule_le is
  // no cancellation and falls to "Modifié". Among several steps the later rank wins:
  // livre_signe_le beats douane_le. A date ticks the step and null unticks it, whatever litres
  // come with it. contre_plein_litres beside retour_recu_le still reads as the returned note.
  const std::vector<CasDeNature> cas = {
      {"cocher chargé", {{"charge_le", "2026-11-09T10:00:00Z"}, {"charge_litres", 560}}, "Étape cochée" + NBSP + ": chargé"},
      {"décocher chargé", {{"charge_le", nullptr}, {"charge_litres", nullptr}}, "Étape décochée" + NBSP + ": chargé"},
      {"la dernière étape écrite dans l'ordre des rangs",
       {{"livre_signe_le", "2026-11-09"}, {"douane_le", "2026-11-08"}}, "Étape cochée" + NBSP + ": livré et signé"},
      {"l'annulation passe avant les étapes", {{"annule_le", "2026-11-09"}, {"charge_le", nullptr}}, "Annulé"},
      {"une annulation effacée n'est pas une annulation", {{"annule_le", nullptr}}, "Modifié"},
      {"le manquant à l'arrivée", {{"manquant_litres", 20}, {"arrivee_saisie_le", "2026-11-09"}}, "Arrivée à la station"},
      {"une étape passe avant l'arrivée", {{"contre_plein_litres", 0}, {"retour_recu_le", "2026-11-10"}},
       "Étape cochée" + NBSP + ": bon de retour reçu"},
  };
  for (const CasDeNature& c : cas)
    EXPECT_EQ(saisieDecriteMarketeur(patch("bons_livraison", "b1", c.donnees), SUR_L_APPAREIL).at("nature"), c.nature)
        << c.nom;
  // Described without settings this time: the set is then 7 copies, where REGLAGES gives 5.
  EXPECT_EQ(saisieDecriteMarketeur(patch("bons_livraison", "b1", {{"imprime_le", "2026-11-09"}}), {{"ligne", BON}})
                .at("nature"),
            "Imprimé, 7 exemplaires");
}

// A proforma or a guarantee leads to the page of its dossier, taken from "dossier" on the device.
// When that is missing, as for d9, both addresses fall back to the list, even though the write
// names the id. An arrival leads to the dossier of its first sommier, d1 in the batch of three. It
// counts the sommiers written with it, or those on the device when the batch has none; with
// neither it opens the list, and its correction is a new arrival.
TEST(SaisiesDecritesMarketeur, LesCommandesEtLesReceptions) {
  const Json dossier = {{"id", "d1"}, {"produit_id", "essence"}};
  // Null fields are not gestures: a dossier created with validee_tonnes null is "Dossier
  // incomplet", where 39.8 gives "Quantité validée". Tonnes are shown with three decimals and a
  // comma, 40.25 as 40,250. The claim comes from the row and the validated figure from the write,
  // so that sentence needs both. A closed sommier gives its reason on the second line although its
  // row has an SGP reference; a newly opened one gives the reference. Singular and plural follow
  // the count: "1 sommier", "3 sommiers".
  verifier({
      {"un bon de commande annulé",
       patch("bons_commande", "c1", {{"annule_le", "2026-11-09"}, {"annule_motif", "Doublon"}}),
       {{"ligne", {{"id", "c1"}, {"numero", 118}, {"quantite_litres", 33000}, {"produit_id", "gasoil"}}},
        {"noms", {{"client", "Kaloum Pétrole"}, {"destination", "Kindia"}, {"transporteur", "Transports Bah"}}}},
       "bon-commande", "Bon de commande n°" + NBSP + "118", "Annulé", "Kaloum Pétrole, 33" + MILLE + "000 L de gasoil",
       "Kindia · Transports Bah", nullptr, adresse("commande", "c1"), adresse("commandeModifier", "c1")},
      {"un bon de commande refusé à sa création",
       Json::array({ecriture("bons_commande", "PUT", "c2", {{"quantite_litres", 20000}, {"produit_id", "essence"}})}),
       {{"noms", {{"client", "Kaloum Pétrole"}}}}, "bon-commande", "Bon de commande", "Nouveau bon de commande",
       "Kaloum Pétrole, 20" + MILLE + "000 L d'essence", "", nullptr, nullptr, adresse("commandeNouvelle")},
      {"un dossier validé après sa prétention",
       patch("dossiers_reception", "d1", {{"validee_tonnes", 39.8}, {"validee_le", "2026-11-05"}}),
       {{"ligne", {{"id", "d1"}, {"produit_id", "essence"}, {"pretention_tonnes", 40.25}, {"pretention_le", "2026-11-02"}}}},
       "receptions", "Dossier essence", "Quantité validée",
       "Prétention 40,250" + NBSP + "t, validée 39,800" + NBSP + "t", "Demande du 02/11/2026", nullptr,
       adresse("reception", "d1"), adresse("reception", "d1")},
      {"un dossier ouvert par son bateau est incomplet",
       Json::array({ecriture("dossiers_reception", "PUT", "d2", {{"produit_id", "gasoil"}, {"validee_tonnes", nullptr}})}),
       Json::object(), "receptions", "Dossier gasoil", "Dossier incomplet", "", "", nullptr, adresse("reception", "d2"),
       adresse("reception", "d2")},
      {"une proforma de la demande",
       Json::array({ecriture("proformas", "PUT", "p1",
                             {{"demande_id", "dm1"}, {"numero", "PF-12"}, {"proforma_le", "2026-11-03"}, {"montant", 950000000}})}),
       {{"dossier", dossier}}, "receptions", "Proforma, dossier de la demande", "Proforma de la SONAP",
       "PF-12 · du 03/11/2026", "", 950000000, adresse("reception", "d1"), adresse("reception", "d1"), true},
      {"une garantie remise à la SONAP",
       patch("garanties", "g1", {{"remise_le", "2026-11-06"}}),
       {{"ligne", {{"id", "g1"}, {"dossier_id", "d1"}, {"banque", "BICIGUI"}, {"obtenue_le", "2026-11-04"}, {"montant", 5000}}},
        {"dossier", dossier}},
       "receptions", "Garantie, dossier essence", "Garantie remise à la SONAP", "BICIGUI · le 06/11/2026", "", 5000,
       adresse("reception", "d1"), adresse("reception", "d1"), true},
      {"une garantie sans dossier sur l'appareil",
       Json::array({ecriture("garanties", "PUT", "g2", {{"dossier_id", "d9"}, {"obtenue_le", "2026-11-04"}, {"montant", 5000}})}),
       Json::object(), "receptions", "Garantie", "Garantie obtenue de la banque", "le 04/11/2026", "", 5000,
       adresse("receptions"), adresse("receptions"), true},
      {"un sommier corrigé en moins",
       Json::array({ecriture("corrections_sommier", "PUT", "k1", {{"sommier_id", "s1"}, {"litres", -1500}, {"motif", "Jaugeage"}})}),
       {{"noms", {{"sommier", "4796"}}}}, "sommiers", "Sommier 4796", "Solde corrigé",
       MOINS + "1" + MILLE + "500 L · Jaugeage", "", nullptr, adresse("sommiers"), adresse("sommiers")},
      {"l'arrivée d'un bateau avec trois sommiers",
       Json::array({ecriture("receptions", "PUT", "r1", {{"bateau", "MT Kaloum Star"}, {"arrivee_le", "2026-11-07"}}),
                    ecriture("sommiers", "PUT", "s1", {{"reception_id", "r1"}, {"dossier_id", "d1"}}),
                    ecriture("sommiers", "PUT", "s2", {{"reception_id", "r1"}, {"dossier_id", "d2"}}),
                    ecriture("sommiers", "PUT", "s3", {{"reception_id", "r1"}, {"dossier_id", "d1"}})}),
       {{"ligne", nullptr}, {"sommiers", Json::array()}}, "receptions", "Arrivée du bateau MT Kaloum Star",
       "Arrivée d'un bateau", "Arrivé le 07/11/2026 · 3 sommiers", "", nullptr, adresse("reception", "d1"),
       {{"adresse", "receptionArrivee"}, {"id", "d1"}, {"bateau", "r1"}}, true},
      {"une arrivée modifiée compte les sommiers de l'appareil",
       patch("receptions", "r1", {{"arrivee_le", "2026-11-08"}}),
       {{"ligne", {{"id", "r1"}, {"bateau", "MT Kaloum Star"}}}, {"sommiers", {{{"id", "s1"}, {"dossier_id", "d2"}}}}},
       "receptions", "Arrivée du bateau MT Kaloum Star", "Arrivée modifiée", "Arrivé le 08/11/2026 · 1 sommier", "",
       nullptr, adresse("reception", "d2"), {{"adresse", "receptionArrivee"}, {"id", "d2"}, {"bateau", "r1"}}, true},
      {"une arrivée sans sommier",
       patch("receptions", "r2", {{"bateau", "MT Loos"}}), {{"ligne", {{"id", "r2"}, {"arrivee_le", nullptr}}}},
       "receptions", "Arrivée du bateau MT Loos", "Arrivée modifiée", "", "", nullptr, adresse("receptions"),
       adresse("receptionArriveeNouvelle"), true},
      {"un sommier fermé dit son motif",
       patch("sommiers", "s1", {{"ferme_le", "2026-11-09"}, {"ferme_motif", "Épuisé"}}),
       {{"ligne", {{"id", "s1"}, {"code", "4796"}, {"produit_id", "essence"}, {"quantite_litres", 540000}, {"reference_sgp", "SGP-1"}}}},
       "sommiers", "Sommier 4796", "Sommier fermé", "540" + MILLE + "000 L d'essence", "Épuisé", nullptr,
       adresse("sommiers"), adresse("sommiers")},
      {"un sommier ouvert dit sa référence SGP",
       Json::array({ecriture("sommiers", "PUT", "s4",
                             {{"code", "4800"}, {"produit_id", "gasoil"}, {"quantite_litres", 100}, {"reference_sgp", "SGP-7"}})}),
       Json::object(), "sommiers", "Sommier 4800", "Sommier ouvert", "100 L de gasoil", "Référence SGP" + NBSP + ": SGP-7",
       nullptr, adresse("sommiers"), adresse("sommiers")},
      {"une situation de la SGP et ses lignes",
       Json::array({ecriture("situations_sgp", "PUT", "t1", {{"date_situation", "2026-11-09"}}),
                    ecriture("lignes_situation_sgp", "PUT", "l1"), ecriture("lignes_situation_sgp", "PUT", "l2")}),
       Json::object(), "sommiers", "Situation de la SGP du 09/11/2026", "Situation saisie", "2 sommiers comparés", "",
       nullptr, adresse("situationSgp"), adresse("situationSgp"), true},
      {"un écart expliqué d'un sommier inconnu ici",
       patch("lignes_situation_sgp", "l1", {{"explication", "Transfert non saisi"}}), Json::object(), "sommiers",
       "Écart du sommier", "Écart expliqué", "Transfert non saisi", "", nullptr, adresse("situationSgp"),
       adresse("situationSgp")},
  });
}

// Invoice lines are counted from the batch when it contains some, else from "lignes" on the
// device. The case of one line added to f1 shows it: lf1 and lf3 are on the device, lf3 alone is
// in the batch, and the text says one note. A client invoice is numbered by prefix, F, two digits
// of the year and three of the number, as in KVR/F/26/004, with BL when there are no settings;
// without a number it reads "numéro à venir".
TEST(SaisiesDecritesMarketeur, LArgent) {
  const Json cheque = {{"id", "g1"},        {"client_id", "k1"},       {"genre", "cheque"}, {"sens", "recu"},
                       {"montant", 6720000}, {"cheque_numero", "0041"}, {"banque", "BICIGUI"}, {"certifie", 1},
                       {"facture_id", "f1"}, {"encaisse_le", nullptr}};
  // The "facture" part is what makes the cheque open on invoice f1; the refund further down has
  // none and opens the client's page instead.
  const Json lesDuCheque = {{"ligne", cheque},
                            {"noms", {{"client", "Kaloum Pétrole"}}},
                            {"facture", {{"id", "f1"}, {"annee", 2026}, {"numero", 4}}},
                            {"reglages", REGLAGES}};
  // The same field can stand for different gestures. encaisse_le set to a date is a cashing, and
  // set to null puts the cheque back; desaccord_le null goes with a correction in a PATCH but
  // leaves a PUT a plain new invoice. The due date of the received invoice is computed: 2 November
  // plus 30 days is 2 December. The payment of a carrier's invoice opens that invoice, ft1,
  // whereas that of a received invoice opens the list.
  verifier({
      {"un chèque encaissé", patch("reglements_clients", "g1", {{"encaisse_le", "2026-11-09"}}),
       [&] {
         // A copy, so that lesDuCheque keeps its null for the case that puts the same cheque back
         // to be cashed.
         Json l = lesDuCheque;
         l["ligne"]["encaisse_le"] = "2026-11-09";
         return l;
       }(),
       "reglement", "Chèque n°" + NBSP + "0041", "Chèque encaissé", "Kaloum Pétrole, facture KVR/F/26/004",
       "BICIGUI · certifié · marqué encaissé", 6720000, adresse("factureClient", "f1"), adresse("reglements")},
      {"le même chèque remis à encaisser", patch("reglements_clients", "g1", {{"encaisse_le", nullptr}}), lesDuCheque,
       "reglement", "Chèque n°" + NBSP + "0041", "Chèque remis à encaisser", "Kaloum Pétrole, facture KVR/F/26/004",
       "BICIGUI · certifié", 6720000, adresse("factureClient", "f1"), adresse("reglements")},
      {"de l'argent rendu au client",
       Json::array({ecriture("reglements_clients", "PUT", "g2",
                             {{"client_id", "k1"}, {"genre", "especes"}, {"sens", "rendu"}, {"montant", 50000}})}),
       {{"noms", {{"client", "Kaloum Pétrole"}}}}, "reglement", "Espèces", "Rendu au client", "Kaloum Pétrole", "", 50000,
       adresse("client", "k1"), adresse("client", "k1")},
      {"une vente à crédit venue avec son bon de commande",
       Json::array({ecriture("reglements_clients", "PUT", "g3",
                             {{"client_id", "k1"}, {"genre", "credit"}, {"sens", "recu"}, {"montant", 900000},
                              {"bon_commande_id", "c1"}, {"echeance_le", "2026-12-09"}})}),
       {{"noms", {{"client", "Kaloum Pétrole"}}}, {"commande", {{"numero", 118}}}}, "reglement", "Vente à crédit",
       "Vente à crédit accordée", "Kaloum Pétrole, bon de commande n°" + NBSP + "118", "échéance le 09/12/2026", 900000,
       adresse("reglements"), adresse("reglements")},
      {"une facture refusée à sa création, avec ses lignes",
       Json::array({ecriture("factures_clients", "PUT", "f2",
                             {{"client_id", "k1"}, {"client_nom", "Kaloum Pétrole"}, {"annee", 2026}, {"datee_du", "2026-11-09"}}),
                    ecriture("lignes_facture_client", "PUT", "lf1", {{"facture_id", "f2"}}),
                    ecriture("lignes_facture_client", "PUT", "lf2", {{"facture_id", "f2"}})}),
       {{"ligne", nullptr}}, "facture", "Facture · numéro à venir", "Facture à un client",
       "Kaloum Pétrole, 2 bons de livraison", "Datée du 09/11/2026", nullptr, nullptr,
       adresse("factureClientNouvellePour", "k1"), true},
      {"une facture annulée compte ses lignes de l'appareil",
       patch("factures_clients", "f1", {{"annule_le", "2026-11-09"}}),
       {{"ligne", {{"id", "f1"}, {"client_nom", "Kaloum Pétrole"}, {"annee", 2026}, {"numero", 4}}},
        {"lignes", {{{"id", "lf1"}}}}},
       "facture", "Facture · BL/F/26/004", "Facture annulée", "Kaloum Pétrole, 1 bon de livraison", "", nullptr,
       adresse("factureClient", "f1"), adresse("factureClient", "f1"), true},
      {"une ligne ajoutée seule est dite par sa facture",
       Json::array({ecriture("lignes_facture_client", "PUT", "lf3", {{"facture_id", "f1"}})}),
       {{"facture", {{"id", "f1"}, {"client_nom", "Kaloum Pétrole"}}}, {"lignes", {{{"id", "lf1"}}, {{"id", "lf3"}}}}},
       "facture", "Facture · numéro à venir", "Facture à un client", "Kaloum Pétrole, 1 bon de livraison", "", nullptr,
       adresse("factureClient", "f1"), adresse("factureClient", "f1"), true},
      {"une facture de transporteur payée en carburant",
       Json::array({ecriture("paiements_factures", "PUT", "pf1",
                             {{"facture_transporteur_id", "ft1"}, {"mode", "carburant"}, {"carburant_litres", 2000},
                              {"montant", 23200000}, {"date_paiement", "2026-11-09"}})}),
       {{"facture", {{"id", "ft1"}, {"numero", "TB-0042"}}}, {"noms", {{"transporteur", "Transports Bah"}}}},
       "reglement", "Paiement · TB-0042", "Facture payée", "Transports Bah · Carburant, 2" + MILLE + "000 L",
       "Le 09/11/2026", 23200000, adresse("factureTransport", "ft1"), adresse("factureTransport", "ft1")},
      {"le paiement annulé d'une facture reçue",
       patch("paiements_factures", "pf2", {{"annule_le", "2026-11-09"}}),
       {{"ligne", {{"id", "pf2"}, {"facture_recue_id", "fr1"}, {"mode", "cheque"}, {"cheque_numero", "0042"},
                   {"banque", "Ecobank"}, {"montant", 100000}, {"date_paiement", "2026-11-02"}}},
        {"facture", {{"id", "fr1"}, {"emetteur", "SONAP"}, {"numero", "S-88"}}}},
       "reglement", "Paiement · SONAP S-88", "Paiement annulé", "SONAP · Chèque",
       "Le 02/11/2026 · chèque n° 0042 · Ecobank", 100000, adresse("factures"), adresse("factures")},
      {"un versement de péréquation",
       Json::array({ecriture("paiements_perequation", "PUT", "pq1",
                             {{"sens", "verse"}, {"objet", "Octobre"}, {"date_paiement", "2026-11-05"}, {"montant", 4000000}})}),
       Json::object(), "perequation", "Versé à l'État", "Règlement de la péréquation", "Octobre", "Le 05/11/2026",
       4000000, adresse("perequation"), adresse("perequation")},
      {"un désaccord sur une facture de transporteur",
       patch("factures_transporteur", "ft1", {{"desaccord_le", "2026-11-09"}, {"desaccord_motif", "Tarif"}}),
       {{"ligne", {{"id", "ft1"}, {"numero", "TB-0042"}, {"datee_du", "2026-11-01"}, {"montant_annonce", 1500000}}},
        {"noms", {{"transporteur", "Transports Bah"}}},
        {"lignes", {{{"id", "x1"}}, {{"id", "x2"}}}}},
       "facture", "Facture d'un transporteur · TB-0042", "Désaccord noté", "Transports Bah, 2 bons de livraison",
       "Datée du 01/11/2026", 1500000, adresse("factureTransport", "ft1"), adresse("factureTransport", "ft1"), true},
      {"une facture de transporteur saisie, sans désaccord",
       Json::array({ecriture("factures_transporteur", "PUT", "ft2",
                             {{"numero", "TB-0043"}, {"desaccord_le", nullptr}, {"controlee_le", nullptr}}),
                    ecriture("lignes_facture_transporteur", "PUT", "x3", {{"facture_id", "ft2"}})}),
       {{"ligne", nullptr}, {"noms", {{"transporteur", "Transports Bah"}}}}, "facture",
       "Facture d'un transporteur · TB-0043", "Facture d'un transporteur", "Transports Bah, 1 bon de livraison", "",
       nullptr, adresse("factureTransport", "ft2"), adresse("factureTransport", "ft2"), true},
      {"le désaccord levé", patch("factures_transporteur", "ft1", {{"desaccord_le", nullptr}, {"controlee_le", "2026-11-10"}}),
       {{"ligne", {{"id", "ft1"}, {"numero", "TB-0042"}}}}, "facture", "Facture d'un transporteur · TB-0042",
       "Facture corrigée", "", "", nullptr, adresse("factureTransport", "ft1"), adresse("factureTransport", "ft1"), true},
      {"une facture reçue avec son échéance",
       Json::array({ecriture("factures_recues", "PUT", "fr1",
                             {{"emetteur", "SONAP"}, {"numero", "S-88"}, {"objet", "Frais de dossier"},
                              {"datee_du", "2026-11-02"}, {"delai_jours", 30}, {"montant", 100000}})}),
       Json::object(), "facture", "Facture SONAP · S-88", "Facture reçue", "Frais de dossier",
       "Datée du 02/11/2026 · échéance le 02/12/2026", 100000, adresse("factures"), adresse("factures"), true},
      {"une charge d'un mois",
       Json::array({ecriture("charges", "PUT", "ch1",
                             {{"genre", "salaire"}, {"libelle", "Gardien"}, {"rattachement", "mois"},
                              {"date_charge", "2026-11-30"}, {"montant", 1500000}})}),
       Json::object(), "charges", "Salaire · Gardien", "Charge saisie", "Un mois, le 30/11/2026", "", 1500000,
       adresse("charges"), adresse("charges"), true},
  });
}

// Discounts and rates per litre are stored in hundredths and said in francs: remise_essence 5000
// reads "réseau − 50", and 0 says nothing. A client is described with its station, taken from the
// batch at creation and from "station" on the device for a change. For the person who brings the
// business, the stations counted are those patched in the same batch; the rate shown is the 5000
// of the second one, 50 GNF, and not the zero of the first.
TEST(SaisiesDecritesMarketeur, LesFichesEtLesReglages) {
  // Settings are described by the names of their fields: two writes that both set
  // decalage_horizontal name it once, and bons_suite_numero, which has no wording, is left out.
  // Both addresses go to the print page when the fields are print offsets, and to the settings
  // page for the header fields. A truck is taken off by a PATCH with actif 0, while a new driver
  // is written with actif 1. The payment to a person puts its amount in the detail, in whole
  // francs, and leaves the amount place null; a person unknown on the device sends both addresses
  // to the list.
  verifier({
      {"un client créé avec sa station du réseau remisée",
       Json::array({ecriture("clients", "PUT", "k2", {{"nom", "Total Coyah"}, {"genre", "station"}}),
                    ecriture("stations_client", "PUT", "st2", {{"client_id", "k2"}, {"remise_essence", 5000}})}),
       {{"ligne", nullptr}, {"noms", {{"destination", "Coyah"}}}}, "clients", "Client · Total Coyah", "Nouveau client",
       "Coyah, station · réseau − 50", "", nullptr, nullptr, adresse("clientNouveau")},
      {"un client industriel modifié, sa première station sans remise",
       patch("clients", "k1", {{"telephone", "622000000"}}),
       {{"ligne", {{"id", "k1"}, {"nom", "SMB"}, {"genre", "industriel"}}},
        {"station", {{"id", "st1"}, {"remise_essence", 0}}},
        {"noms", {{"destination", "Boké"}}}},
       "clients", "Client · SMB", "Fiche modifiée", "Boké, industriel", "", nullptr, adresse("client", "k1"),
       adresse("clientModifier", "k1")},
      {"une station ajoutée seule",
       Json::array({ecriture("stations_client", "PUT", "st3", {{"client_id", "k1"}, {"nom", "Station de Kindia"}})}),
       {{"noms", {{"client", "SMB"}, {"destination", "Kindia"}}}}, "clients", "Client · SMB", "Nouvelle station",
       "Station de Kindia, Kindia", "", nullptr, adresse("client", "k1"), adresse("clientModifier", "k1")},
      {"une personne qui rapporte l'affaire, avec deux stations",
       Json::array({ecriture("apporteurs", "PUT", "a1", {{"nom", "Ibrahima Sow"}}),
                    ecriture("stations_client", "PATCH", "st1", {{"apporteur_id", "a1"}, {"apporteur_par_litre", 0}}),
                    ecriture("stations_client", "PATCH", "st2", {{"apporteur_id", "a1"}, {"apporteur_par_litre", 5000}})}),
       Json::object(), "apporteur", "Qui rapporte l'affaire · Ibrahima Sow", "Nouvelle personne",
       "50 GNF par litre · 2 stations rattachées", "", nullptr, adresse("apporteur", "a1"), adresse("apporteurNouveau")},
      {"une fiche de personne modifiée", patch("apporteurs", "a1", {{"telephone", "622"}}),
       {{"ligne", {{"id", "a1"}, {"nom", "Ibrahima Sow"}}}}, "apporteur", "Qui rapporte l'affaire · Ibrahima Sow",
       "Fiche modifiée", "", "", nullptr, adresse("apporteur", "a1"), adresse("apporteurModifier", "a1")},
      {"un paiement à la personne",
       Json::array({ecriture("paiements_apporteur", "PUT", "pa1",
                             {{"apporteur_id", "a1"}, {"montant", 1250000}, {"mode", "especes"}})}),
       {{"noms", {{"apporteur", "Ibrahima Sow"}}}}, "apporteur", "Paiement · Ibrahima Sow", "Paiement noté",
       "1" + MILLE + "250" + MILLE + "000" + NBSP + "GNF · Espèces", "", nullptr, adresse("apporteur", "a1"),
       adresse("apporteur", "a1")},
      {"un paiement annulé d'une personne inconnue ici", patch("paiements_apporteur", "pa1", {{"annule_le", "2026-11-09"}}),
       Json::object(), "apporteur", "Paiement", "Paiement annulé", "", "", nullptr, adresse("apporteurs"),
       adresse("apporteurs")},
      {"un transporteur créé avec ses camions et son chauffeur",
       Json::array({ecriture("transporteurs", "PUT", "t1", {{"nom", "Transports Bah"}, {"mode_paiement", "carburant"}}),
                    ecriture("camions", "PUT", "cm1", {{"transporteur_id", "t1"}}),
                    ecriture("camions", "PUT", "cm2", {{"transporteur_id", "t1"}}),
                    ecriture("chauffeurs", "PUT", "cf1", {{"transporteur_id", "t1"}})}),
       Json::object(), "camion", "Transporteur · Transports Bah", "Nouveau transporteur",
       "Payé en carburant · 2 camions · 1 chauffeur", "", nullptr, adresse("transporteurs"),
       adresse("transporteurModifier", "t1")},
      {"le camion d'un transporteur retiré", patch("camions", "cm1", {{"actif", 0}}),
       {{"ligne", {{"id", "cm1"}, {"transporteur_id", "t1"}, {"immatriculation", "RC 9001 AB"}}},
        {"noms", {{"transporteur", "Transports Bah"}}}},
       "camion", "Camion · RC 9001 AB", "Retiré de la fiche", "Transports Bah", "", nullptr, adresse("transporteurs"),
       adresse("transporteurModifier", "t1")},
      {"un chauffeur d'un transporteur",
       Json::array({ecriture("chauffeurs", "PUT", "cf2", {{"transporteur_id", "t1"}, {"nom", "Alpha Camara"}, {"actif", 1}})}),
       Json::object(), "personne", "Chauffeur · Alpha Camara", "Nouveau chauffeur", "", "", nullptr,
       adresse("transporteurs"), adresse("transporteurs")},
      {"les décalages de l'impression",
       Json::array({ecriture("reglages_marketeur", "PATCH", "rg", {{"decalage_horizontal", 2}}),
                    ecriture("reglages_marketeur", "PATCH", "rg", {{"decalage_vertical", -1}, {"decalage_horizontal", 3}})}),
       Json::object(), "reglages", "Réglages", "Réglages modifiés", "Décalage horizontal, décalage vertical", "", nullptr,
       adresse("impression"), adresse("impression")},
      {"l'entête et une colonne sans nom",
       patch("reglages_marketeur", "rg", {{"rccm", "GN.123"}, {"bons_suite_numero", 12}, {"entete_nom", "Keroval"}}),
       Json::object(), "reglages", "Réglages", "Réglages modifiés", "RCCM, nom de l'entête", "", nullptr,
       adresse("reglages"), adresse("reglages")},
  });
}

// A null result means that nothing is described here, and it is not an error. Trucks and drivers
// without a carrier fall in this case: the first batch has no transporteur_id, the second finds it
// null on the row.
TEST(SaisiesDecritesMarketeur, CeQueLeMarketeurNeDecritPas) {
  EXPECT_TRUE(saisieDecriteMarketeur(Json::array({ecriture("camions", "PUT", "c1", {{"immatriculation", "RC 4521 AE"}})}),
                                     Json::object())
                  .is_null());
  EXPECT_TRUE(saisieDecriteMarketeur(patch("chauffeurs", "c1", {{"telephone", "622"}}),
                                     {{"ligne", {{"id", "c1"}, {"transporteur_id", nullptr}}}})
                  .is_null());
  EXPECT_TRUE(saisieDecriteMarketeur(Json::array({ecriture("voyages", "PUT", "v1")}), Json::object()).is_null());
  EXPECT_TRUE(saisieDecriteMarketeur(Json::array(), Json::object()).is_null());
  // Texts stand where numbers are expected. The function must not throw on them, and the title
  // falls back to the bare "Bon de commande" instead of showing "cent" as a number.
  const Json bizarre = saisieDecriteMarketeur(
      patch("bons_commande", "c1", {{"numero", "cent"}, {"quantite_litres", "beaucoup"}}), Json::object());
  EXPECT_EQ(bizarre.at("nature"), "Modifié");
  EXPECT_EQ(texteDuChamp(bizarre, "titre"), "Bon de commande");
}

}  // namespace
}  // namespace ambrelune::marketeur
