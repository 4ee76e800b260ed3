/*
 * Replays single writes on orders and delivery notes against an in-memory company, and compares
 * each verdict with the one expected. The builders commande, bon, bonImprime and avecEtapes lay a
 * case's changes over a plausible row, societe() stores the rows, and verifier or ecrire sends one
 * write through rejouer with the rules of REGLES(). The cases lean on figures shared through
 * societe(): litres already on an order, the balance of a sommier, numbers taken, notes already
 * invoiced. Changing one stored row can therefore change the expected verdict in several tests.
 * Some cases carry two faults at once, and the refusal they expect shows which check comes first.
 */
#include "marketeur/bons/regles_des_bons.h"

#include <gtest/gtest.h>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace socle;
using namespace socle::essai;

// These ids are the only links between the stored rows, so each must stay distinct. Each group
// keeps to its own ten: 10 to 17 here, orders from 20, sommiers from 30, notes from 40, invoices
// from 50. The invoice lines take 70 to 72 directly in societe().
const std::string CLIENT = uuid(10), AUTRE_CLIENT = uuid(11), STATION = uuid(12), STATION_D_UN_AUTRE = uuid(13),
                  DESTINATION = uuid(14), AUTRE_DESTINATION = uuid(15), TRANSPORTEUR = uuid(16), APPORTEUR = uuid(17);
const std::string COMMANDE = uuid(20), COMMANDE_VIDE = uuid(21), COMMANDE_SERVIE = uuid(22), COMMANDE_ANNULEE = uuid(23),
                  COMMANDE_CLOSE = uuid(24), GRANDE_COMMANDE = uuid(25);
const std::string SOMMIER = uuid(30), GRAND_SOMMIER = uuid(31), SOMMIER_ESSENCE = uuid(32), SOMMIER_FERME = uuid(33);
const std::string LIVRE = uuid(40), IMPRIME = uuid(41), CHARGE = uuid(42), PREPARE = uuid(43), FACTURE = uuid(44),
                  ANNULE = uuid(45), REPRIS = uuid(46), ARRIVE = uuid(47);
const std::string FACTURE_A_VENIR = uuid(50), FACTURE_7 = uuid(51), FACTURE_DU_TRANSPORTEUR = uuid(52);
// societe() stores no row under either id. NOUVEAU is the target of the PUT cases, and ABSENT is
// the reference that must find nothing: storing a row under it would defeat the missing-reference
// cases.
const std::string NOUVEAU = uuid(60), ABSENT = uuid(99);

Json commande(const Json& plus = Json::object()) {
  // Client, station and destination agree with the rows in societe(): STATION belongs to CLIENT
  // and leads to DESTINATION. A case that changes one of them thus creates only the mismatch it
  // wants to show.
  Json c = donneesCompletes("bons_commande", {{"recu_le_client", "2026-11-02"},
                                              {"client_id", CLIENT},
                                              {"station_id", STATION},
                                              {"produit_id", "gasoil"},
                                              {"quantite_litres", 30000},
                                              {"destination_id", DESTINATION},
                                              {"cree_le", "2026-11-02T08:00:00Z"}});
  // The update comes last so that the case's values win over the defaults. A null in plus does not
  // remove the key: it leaves the field present with a null value, which is how cases clear a
  // default.
  c.update(plus);
  return c;
}

// A note prepared on a phone for the order: no number, no sommier, not printed.
Json bon(const Json& plus = Json::object()) {
  // The 5 000 L are chosen to fit: COMMANDE already carries 20 000 L of its 30 000 L, so a default
  // note brings it to 25 000 L. Cases about other fields therefore never meet the ceiling of the
  // order.
  Json b = donneesCompletes("bons_livraison", {{"date_bon", "2026-11-09"},
                                               {"bon_commande_id", COMMANDE},
                                               {"client_id", CLIENT},
                                               {"destination_id", DESTINATION},
                                               {"produit_id", "gasoil"},
                                               {"quantite_litres", 5000},
                                               {"prix_vente", 12000},
                                               {"cree_le", "2026-11-09T08:00:00Z"}});
  b.update(plus);
  return b;
}

// The step times in their order, ending with charge_le. livre_signe_le is not among them: it comes
// through plus for LIVRE, while CHARGE and ARRIVE stop at loaded and can still be used to test the
// arrival and the last step.
const Json SIX_ETAPES = {{"edite_signe_le", "2026-11-05T10:00:00Z"}, {"douane_le", "2026-11-05T11:00:00Z"},
                         {"declaration_sgp_le", "2026-11-05T12:00:00Z"}, {"liquidation_le", "2026-11-05T13:00:00Z"},
                         {"charge_le", "2026-11-06T08:00:00Z"}};

// Printed by the desk with its number, on a sommier, with its carrier.
Json bonImprime(int numero, const Json& plus = Json::object()) {
  // The large order (500 000 L) and the large sommier (1 000 000 L) are the defaults here so that
  // extra printed notes do not eat into COMMANDE and SOMMIER, whose exact remainders are tested.
  // LIVRE and IMPRIME name those two explicitly because they make up these remainders.
  Json b = bon({{"numero", numero}, {"annee", 2026}, {"prefixe", "KVR"}, {"imprime_le", "2026-11-05T09:00:00Z"},
                {"sommier_id", GRAND_SOMMIER}, {"transporteur_id", TRANSPORTEUR}, {"bon_commande_id", GRANDE_COMMANDE}});
  // Applied after the printed defaults, so a case can replace even what bonImprime sets: CHARGE
  // passes a null prefixe this way.
  b.update(plus);
  return b;
}

// The note is taken by value, so the row handed in stays as it was. The steps go in first and plus
// second, which lets a caller add the arrival or the last signature, or override a step time.
Json avecEtapes(Json b, const Json& plus = Json::object()) {
  b.update(SIX_ETAPES);
  b.update(plus);
  return b;
}

// Builds a fresh company at each call, so a test never sees rows from another one. With
// avecReglages false the settings row is left out, which serves the case where no prefix is
// configured.
LecteurMemoire societe(bool avecReglages = true) {
  LecteurMemoire l;
  if (avecReglages) l.avec("reglages_marketeur", {{"id", SOCIETE}, {"abonne_id", SOCIETE}, {"prefixe_bons", "KVR"}});
  l.avec("clients", {{"id", CLIENT}, {"abonne_id", SOCIETE}, {"nom", "Station Kaloum"}});
  l.avec("clients", {{"id", AUTRE_CLIENT}, {"abonne_id", SOCIETE}, {"nom", "Total"}});
  l.avec("stations_client", {{"id", STATION}, {"abonne_id", SOCIETE}, {"client_id", CLIENT}, {"destination_id", DESTINATION}});
  // This station has the same destination as STATION and differs only by its client. An order
  // moved to it with CLIENT kept is thus wrong for one reason, the owner of the station.
  l.avec("stations_client",
         {{"id", STATION_D_UN_AUTRE}, {"abonne_id", SOCIETE}, {"client_id", AUTRE_CLIENT}, {"destination_id", DESTINATION}});
  l.avec("destinations", {{"id", DESTINATION}});
  // Stored although no station leads to it: an order naming it is then refused because its station
  // goes elsewhere, and not because the destination is unknown.
  l.avec("destinations", {{"id", AUTRE_DESTINATION}});
  l.avec("produits", {{"id", "gasoil"}});
  l.avec("produits", {{"id", "essence"}});
  l.avec("transporteurs", {{"id", TRANSPORTEUR}, {"abonne_id", SOCIETE}});
  l.avec("apporteurs", {{"id", APPORTEUR}, {"abonne_id", SOCIETE}});
  // Carries the 12 000 L of LIVRE and the 8 000 L of IMPRIME out of 30 000 L. That leaves 10 000
  // L, the exact amount the "up to the order" case asks for.
  l.avec("bons_commande", commande({{"id", COMMANDE}, {"numero", 1}}));
  // No note may be attached to this order: the cases that cancel it, and the one that finds
  // nothing to close, need it empty.
  l.avec("bons_commande", commande({{"id", COMMANDE_VIDE}, {"numero", 2}}));
  // Ordered for 5 000 L, which PREPARE takes up entirely. The remainder is zero, so closing it is
  // refused, even though that note is neither numbered nor printed.
  l.avec("bons_commande", commande({{"id", COMMANDE_SERVIE}, {"numero", 3}, {"quantite_litres", 5000}}));
  l.avec("bons_commande", commande({{"id", COMMANDE_ANNULEE}, {"numero", 4}, {"annule_le", "2026-11-03T08:00:00Z"},
                                    {"annule_motif", "Erreur"}}));
  l.avec("bons_commande", commande({{"id", COMMANDE_CLOSE}, {"numero", 5}, {"clos_le", "2026-11-03T08:00:00Z"},
                                    {"clos_motif", "Station fermée"}}));
  l.avec("bons_commande", commande({{"id", GRANDE_COMMANDE}, {"numero", 6}, {"quantite_litres", 500000}}));
  // Captures the reader by reference and stores the row itself. The overrides go in before the row
  // is stored, so plus can change the product or add a closing date.
  const auto sommier = [&](const std::string& id, const char* code, int litres, const Json& plus) {
    Json s = donneesCompletes("sommiers", {{"id", id}, {"code", code}, {"produit_id", "gasoil"},
                                           {"quantite_litres", litres}, {"ouvert_le", "2026-10-01"}});
    s.update(plus);
    l.avec("sommiers", s);
  };
  sommier(SOMMIER, "1234", 28000, Json::object());
  sommier(GRAND_SOMMIER, "5678", 1000000, Json::object());
  // Same shape as the others but for petrol, so that a diesel note placed on it fails on the
  // product alone.
  sommier(SOMMIER_ESSENCE, "9000", 50000, {{"produit_id", "essence"}});
  // Closed on 2026-11-01, before the 2026-11-09 carried by the default note.
  sommier(SOMMIER_FERME, "4444", 50000, {{"ferme_le", "2026-11-01"}});
  // The order of 30 000 L carries 20 000 L on sommier 1234, whose balance is 8 000 L.
  l.avec("bons_livraison", avecEtapes(bonImprime(1, {{"id", LIVRE}, {"bon_commande_id", COMMANDE}, {"sommier_id", SOMMIER},
                                                     {"quantite_litres", 12000}}),
                                      {{"livre_signe_le", "2026-11-07T08:00:00Z"}, {"manquant_litres", 0},
                                       {"arrivee_saisie_le", "2026-11-07T07:00:00Z"}}));
  // Printed but with no step ticked. It serves as the starting point for the first steps, for the
  // frozen printed fields and for a cancellation that goes through, so it must stay off every
  // invoice.
  l.avec("bons_livraison", bonImprime(2, {{"id", IMPRIME}, {"bon_commande_id", COMMANDE}, {"sommier_id", SOMMIER},
                                          {"quantite_litres", 8000}}));
  // Loaded, without arrival, and numbered 3 with a null prefixe: this is what allows a prefix to
  // be given once. Its 6 000 L are also the ceiling that the shortage cases run into.
  l.avec("bons_livraison", avecEtapes(bonImprime(3, {{"id", CHARGE}, {"prefixe", nullptr}, {"quantite_litres", 6000}})));
  // Still as the phone left it, without number, sommier or printing. The numbering cases start
  // from it.
  l.avec("bons_livraison", bon({{"id", PREPARE}, {"bon_commande_id", COMMANDE_SERVIE}}));
  l.avec("bons_livraison", bonImprime(4, {{"id", FACTURE}}));
  l.avec("bons_livraison", bonImprime(5, {{"id", ANNULE}, {"annule_le", "2026-11-06T08:00:00Z"}}));
  // Loaded, with its arrival entered but livre_signe_le not ticked. It is on the carrier's invoice
  // only, so the refusal to correct its arrival can come from that invoice alone.
  l.avec("bons_livraison", avecEtapes(bonImprime(6, {{"id", ARRIVE}}),
                                      {{"manquant_litres", 0}, {"arrivee_saisie_le", "2026-11-07T07:00:00Z"}}));
  // A note taken over from an old file: it has its own prefix and year, no order, and a
  // reprise_id. Its number 812 in 2025 is the one that a second take-over collides with.
  l.avec("bons_livraison", bon({{"id", REPRIS}, {"numero", 812}, {"annee", 2025}, {"prefixe", "ANC"},
                                {"bon_commande_id", nullptr}, {"repris_le", "2026-10-01T08:00:00Z"}, {"reprise_id", "r1"}}));
  // No numero is given for this invoice, which makes the refusal speak of the invoice whose number
  // is still to come. FACTURE_7 is its numbered counterpart and appears in messages as
  // KVR/F/26/007.
  l.avec("factures_clients", donneesCompletes("factures_clients", {{"id", FACTURE_A_VENIR}, {"client_id", CLIENT}}));
  l.avec("factures_clients",
         donneesCompletes("factures_clients", {{"id", FACTURE_7}, {"client_id", CLIENT}, {"numero", 7}, {"annee", 2026}}));
  l.avec("lignes_facture_client", {{"id", uuid(70)}, {"abonne_id", SOCIETE}, {"facture_id", FACTURE_A_VENIR},
                                   {"bon_livraison_id", FACTURE}});
  // Puts LIVRE on the numbered invoice, which blocks any correction of its arrival. The delivery
  // check still comes before the invoice check when that note is cancelled.
  l.avec("lignes_facture_client",
         {{"id", uuid(71)}, {"abonne_id", SOCIETE}, {"facture_id", FACTURE_7}, {"bon_livraison_id", LIVRE}});
  l.avec("factures_transporteur", donneesCompletes("factures_transporteur", {{"id", FACTURE_DU_TRANSPORTEUR},
                                                                             {"numero", "FT-88"}}));
  l.avec("lignes_facture_transporteur", {{"id", uuid(72)}, {"abonne_id", SOCIETE},
                                         {"facture_id", FACTURE_DU_TRANSPORTEUR}, {"bon_livraison_id", ARRIVE}});
  return l;
}

// One write and the verdict expected for it. The tables fill the fields by position, so their
// order matters, and an attendu left as {} marks a write that must be accepted. emetteur comes
// last with a default, so only the cases played on the issuing desk spell it out.
struct Cas {
  const char* nom;
  const char* operation;
  std::string id;
  Json donnees;
  Attendu attendu;
  bool emetteur = false;
};

// Starts from the common test context and changes only whether the writing device is the desk that
// issues notes. Numbering and printing depend on that flag.
ContexteEcriture contexteDu(bool emetteur) {
  ContexteEcriture c = contexte();
  c.emetteur = emetteur;
  return c;
}

// Plays each case by itself against the same reader, which is taken as const: a case never builds
// on the write of the one before it. The case's name goes along with the verdict to tell the rows
// of a table apart.
void verifier(const char* table, const std::vector<Cas>& cas, const LecteurMemoire& lecteur) {
  for (const Cas& c : cas) {
    verifierVerdict(rejouer({table, c.operation, c.id, c.donnees}, lecteur, contexteDu(c.emetteur), REGLES()), c.attendu,
                    c.nom);
  }
}

// The remedy given when a referenced record is missing. It differs from SA_FICHE_DU_BON only in
// its last words, which name the document to correct afterwards, so the two are not
// interchangeable in the expected messages.
const char* const SA_FICHE = "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis ce bon de commande.";
const char* const SA_FICHE_DU_BON = "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis ce bon de livraison.";
// Used when the missing reference is an order or a sommier rather than a record such as a client
// or carrier.
const char* const REFUSE_LUI_AUSSI = "Il a été refusé lui aussi : corrigez-le d'abord, puis ce bon de livraison.";

TEST(RegleBonCommande, RefusesInOrder) {
  // A complete cancellation, date and reason together, shared by the case refused because of notes
  // and the case accepted without any. The two differ only by the order they aim at.
  const Json annulation = {{"annule_le", "2026-11-09T10:00:00Z"}, {"annule_motif", "Client parti"}};
  // Double faults fix the order of the checks: zero litres beats a bad date, a bad date beats a
  // number sent by the device, that number beats a missing client, and a missing client beats a
  // missing station. On an order with notes, moving to another client's station is refused for the
  // notes before the owner of the station is looked at. The quantity has an exact limit: 18 000 L
  // is under the 20 000 L already carried and fails, while 20 000 L passes. A reason made of one
  // blank counts as missing.
  const std::vector<Cas> cas = {
      {"a new order", "PUT", NOUVEAU, commande(), {}},
      {"a cancelled order changed", "PATCH", COMMANDE_ANNULEE, {{"annule_le", nullptr}},
       {"commande_annulee", "Ce bon de commande est annulé : il ne se modifie plus."}},
      {"a cancelled order written as it is", "PATCH", COMMANDE_ANNULEE, {{"annule_motif", "Erreur"}}, {}},
      {"no litres", "PUT", NOUVEAU, commande({{"quantite_litres", 0}, {"recu_le_client", "02/11"}}),
       {"quantite_invalide", "La quantité doit être plus grande que zéro.", "quantite_litres"}},
      {"a day written otherwise", "PUT", NOUVEAU, commande({{"recu_le_client", "02/11/2026"}, {"numero", 9}}),
       {"date_invalide", "Écrivez la date comme 06/11/2026.", "recu_le_client"}},
      {"a number from the device", "PUT", NOUVEAU, commande({{"numero", 9}, {"client_id", ABSENT}}),
       {"numero_du_serveur", "Le numéro d'un bon de commande est donné par le serveur.", nullptr, METTEZ_A_JOUR}},
      {"its number changed", "PATCH", COMMANDE_VIDE, {{"numero", 9}},
       {"numero_fige", "Le numéro d'un bon de commande ne change pas."}},
      {"the client missing", "PUT", NOUVEAU, commande({{"client_id", ABSENT}, {"station_id", ABSENT}}),
       {"reference_absente", "Le client de ce bon de commande n'est pas arrivé au serveur.", "client_id", SA_FICHE}},
      {"the station missing", "PUT", NOUVEAU, commande({{"station_id", ABSENT}}),
       {"reference_absente", "La station de ce bon de commande n'est pas arrivée au serveur.", "station_id", SA_FICHE}},
      {"the carrier missing", "PUT", NOUVEAU, commande({{"transporteur_id", ABSENT}}),
       {"reference_absente", "Le transporteur de ce bon de commande n'est pas arrivé au serveur.", "transporteur_id",
        SA_FICHE}},
      {"the carrier given", "PUT", NOUVEAU, commande({{"transporteur_id", TRANSPORTEUR}}), {}},
      {"the destination empty", "PUT", NOUVEAU, commande({{"destination_id", ""}}),
       {"reference_absente", "La destination de ce bon de commande n'est pas arrivée au serveur.", "destination_id",
        SA_FICHE}},
      {"the product missing", "PUT", NOUVEAU, commande({{"produit_id", "kerosene"}}),
       {"reference_absente", "Le produit de ce bon de commande n'est pas arrivé au serveur.", "produit_id", SA_FICHE}},
      {"a served order changes client", "PATCH", COMMANDE, {{"client_id", AUTRE_CLIENT}, {"station_id", STATION_D_UN_AUTRE}},
       {"commande_a_des_bons",
        "Ce bon de commande a déjà des bons de livraison : son client et son produit ne changent plus."}},
      {"a served order changes station", "PATCH", COMMANDE, {{"station_id", STATION_D_UN_AUTRE}},
       {"commande_a_des_bons", "Ce bon de commande a déjà des bons de livraison : sa station ne change plus.",
        "station_id"}},
      {"an order lowered below its notes", "PATCH", COMMANDE, {{"quantite_litres", 18000}},
       {"commande_sous_ses_bons",
        "Les bons de livraison de ce bon de commande portent déjà 20\u202F000\u00A0L : la quantité ne peut pas "
        "descendre en dessous.",
        "quantite_litres"}},
      {"an order lowered to its notes", "PATCH", COMMANDE, {{"quantite_litres", 20000}}, {}},
      {"a served order cancelled", "PATCH", COMMANDE, annulation,
       {"commande_a_des_bons", "Ce bon de commande a des bons de livraison : annulez d'abord ses bons de livraison."}},
      {"cancelled without reason", "PATCH", COMMANDE_VIDE, {{"annule_le", "2026-11-09T10:00:00Z"}, {"annule_motif", " "}},
       {"motif_manquant", "Dites pourquoi le bon de commande est annulé.", "annule_motif"}},
      {"an order without notes cancelled", "PATCH", COMMANDE_VIDE, annulation, {}},
      {"closed without reason", "PATCH", COMMANDE, {{"clos_le", "2026-11-09T10:00:00Z"}},
       {"motif_manquant", "Dites pourquoi le reste n'est pas livré.", "clos_motif"}},
      {"closed without notes", "PATCH", COMMANDE_VIDE, {{"clos_le", "2026-11-09T10:00:00Z"}, {"clos_motif", "Fin"}},
       {"rien_a_clore", "Ce bon de commande n'a encore aucun bon de livraison : il s'annule, son reste ne se clôt pas."}},
      {"closed when served", "PATCH", COMMANDE_SERVIE, {{"clos_le", "2026-11-09T10:00:00Z"}, {"clos_motif", "Fin"}},
       {"rien_a_clore", "Ce bon de commande est servi : il n'y a pas de reste à clore."}},
      {"its remainder closed", "PATCH", COMMANDE, {{"clos_le", "2026-11-09T10:00:00Z"}, {"clos_motif", "Fin"}}, {}},
      {"another client's station", "PUT", NOUVEAU, commande({{"station_id", STATION_D_UN_AUTRE}}),
       {"station_autre_client", "Cette station n'est pas une station du client de ce bon de commande.", "station_id",
        "Choisissez une station de ce client."}},
      {"another destination than the station's", "PUT", NOUVEAU, commande({{"destination_id", AUTRE_DESTINATION}}),
       {"destination_de_la_station", "La destination d'un bon de commande est celle de sa station.", "destination_id",
        "Choisissez la station : sa destination suit."}},
  };
  // In the litre amounts the thousands are split by U+202F and the unit follows U+00A0. Plain
  // spaces in an expected message would look the same on screen and not be equal.
  verifier("bons_commande", cas, societe());
}

TEST(RegleBonLivraison, NumbersOnlyOnTheIssuingDeskAndNeverChangesThem) {
  // Number 9 is free in 2026, where societe() uses 1 to 6. The same write can thus be refused on a
  // phone and accepted on the desk, with the device as the only difference.
  const Json numero = {{"numero", 9}, {"annee", 2026}};
  // Writing a null number is not numbering, so a phone may do it. Once given, a number stays fixed
  // even for the desk, and cree_le is frozen under the same code. A prefix may go from null to KVR
  // but not from KVR to ABC. Numbers are unique within a year: 2 is taken in 2026 by IMPRIME,
  // shown as KVR/26/002, and free in 2025. The patch there carries no prefix, yet the message
  // shows the one from the settings. On a printed note reimpressions may still change, unlike the
  // quantity.
  const std::vector<Cas> cas = {
      {"a phone's note without number", "PUT", NOUVEAU, bon({{"numero", nullptr}}), {}},
      {"the phone numbering it", "PATCH", PREPARE, numero,
       {"poste_non_emetteur",
        "Seul le poste du bureau numérote les bons de livraison : cet appareil les prépare, sans numéro.", nullptr,
        "Le poste du bureau lui donnera son numéro en l'imprimant."}},
      {"the desk numbering it 0", "PATCH", PREPARE, {{"numero", 0}, {"annee", 2026}},
       {"numero_invalide", "Le numéro du bon de livraison n'est pas valide."}, true},
      {"the desk numbering it in 1999", "PATCH", PREPARE, {{"numero", 9}, {"annee", 1999}},
       {"numero_invalide", "Le numéro du bon de livraison n'est pas valide."}, true},
      {"the desk numbering it", "PATCH", PREPARE, numero, {}, true},
      {"a number changed", "PATCH", IMPRIME, {{"numero", 12}},
       {"numero_fige", "Le numéro d'un bon de livraison ne change jamais, même annulé."}, true},
      {"its creation time changed", "PATCH", PREPARE, {{"cree_le", "2026-11-09T09:00:00Z"}},
       {"numero_fige", "Le numéro d'un bon de livraison ne change jamais, même annulé."}},
      {"a prefix given once", "PATCH", CHARGE, {{"prefixe", "KVR"}}, {}},
      {"a prefix changed", "PATCH", IMPRIME, {{"prefixe", "ABC"}},
       {"numero_fige", "Le numéro d'un bon de livraison ne change jamais, même annulé."}},
      {"a cancelled note changed", "PATCH", ANNULE, {{"chauffeur_nom", "Bah"}},
       {"bon_annule", "Ce bon de livraison est annulé : il ne se modifie plus."}},
      {"a printed note's quantity", "PATCH", IMPRIME, {{"quantite_litres", 7000}},
       {"bon_deja_imprime", "Ce bon de livraison est déjà imprimé : ses mentions ne changent plus.", nullptr,
        "Annulez ce bon de livraison et refaites-en un : le numéro annulé reste dans la suite."}},
      {"a printed note reprinted", "PATCH", IMPRIME, {{"reimpressions", 1}}, {}},
      {"a number already taken that year", "PATCH", PREPARE, {{"numero", 2}, {"annee", 2026}},
       {"numero_deja_pris", "Le numéro KVR/26/002 est déjà pris par un autre bon de livraison.", nullptr,
        "Deux postes ont émis des bons de livraison en même temps. Un seul poste doit émettre : refaites ce bon de "
        "livraison sur le poste du bureau."},
       true},
      {"the same number another year", "PATCH", PREPARE, {{"numero", 2}, {"annee", 2025}}, {}, true},
      {"a note turned into a taken-over one", "PATCH", IMPRIME, {{"repris_le", "2026-11-09T10:00:00Z"}},
       {"reprise_invalide",
        "Un bon de livraison repris n'a ni bon de commande, ni sommier, ni étape : il garde ce que disait votre "
        "fichier."}},
  };
  verifier("bons_livraison", cas, societe());
}

TEST(RegleBonLivraison, ChecksItsValuesItsOrderAndItsSommier) {
  // Two checks report the first fault of a pair: zero litres before an unreadable date, and a
  // blank driver's name before an empty plate. The bringer and the amount per litre go together,
  // so either one without the other is refused, and an amount of 0 counts as none. For the order,
  // 20 000 + 12 000 gives 32 000 L against 30 000 L and fails, while 20 000 + 10 000 lands on the
  // limit and passes. No case sets emetteur, so all of these hold for a phone as well.
  const std::vector<Cas> cas = {
      {"no litres", "PUT", NOUVEAU, bon({{"quantite_litres", 0}, {"date_bon", "hier"}}),
       {"quantite_invalide", "La quantité du bon de livraison doit être plus grande que zéro.", "quantite_litres"}},
      {"the carrier missing", "PUT", NOUVEAU, bon({{"transporteur_id", ABSENT}}),
       {"reference_absente", "Le transporteur de ce bon de livraison n'est pas arrivé au serveur.", "transporteur_id",
        SA_FICHE_DU_BON}},
      {"a driver's name of blanks", "PUT", NOUVEAU, bon({{"chauffeur_nom", "  "}, {"immatriculation", ""}}),
       {"texte_vide", "Le nom du chauffeur ne peut pas être fait d'espaces : laissez le champ vide.", "chauffeur_nom"}},
      {"an empty plate", "PUT", NOUVEAU, bon({{"immatriculation", ""}}),
       {"texte_vide", "L'immatriculation ne peut pas être fait d'espaces : laissez le champ vide.", "immatriculation"}},
      {"a day written otherwise", "PUT", NOUVEAU, bon({{"date_bon", "09/11/2026"}}),
       {"date_invalide", "Écrivez la date comme 06/11/2026.", "date_bon"}},
      {"no sale price", "PUT", NOUVEAU, bon({{"prix_vente", 0}}),
       {"prix_invalide", "Le prix de vente du bon de livraison doit être plus grand que zéro."}},
      {"a negative equalisation", "PUT", NOUVEAU, bon({{"perequation", -1}}),
       {"prix_invalide", "Le tarif de la destination et la péréquation ne peuvent pas être négatifs."}},
      {"a bringer without amount", "PUT", NOUVEAU, bon({{"apporteur_id", APPORTEUR}, {"apporteur_par_litre", 0}}),
       {"montant_invalide", "Le montant par litre de celui qui a rapporté l'affaire est plus grand que zéro.",
        "apporteur_par_litre"}},
      {"an amount without bringer", "PUT", NOUVEAU, bon({{"apporteur_par_litre", 5}}),
       {"montant_sans_personne", "Choisissez la personne qui a rapporté l'affaire, ou laissez le montant par litre vide.",
        "apporteur_par_litre"}},
      {"the bringer missing", "PUT", NOUVEAU, bon({{"apporteur_id", ABSENT}, {"apporteur_par_litre", 5}}),
       {"reference_absente", "La personne qui a rapporté l'affaire n'est pas arrivée au serveur.", "apporteur_id",
        SA_FICHE_DU_BON}},
      {"the order missing", "PUT", NOUVEAU, bon({{"bon_commande_id", nullptr}}),
       {"commande_absente", "Le bon de commande de ce bon de livraison n'est pas arrivé au serveur.", nullptr,
        REFUSE_LUI_AUSSI}},
      {"a cancelled order", "PUT", NOUVEAU, bon({{"bon_commande_id", COMMANDE_ANNULEE}}),
       {"commande_annulee", "Ce bon de commande est annulé : il ne donne plus de bon de livraison."}},
      {"a closed order", "PUT", NOUVEAU, bon({{"bon_commande_id", COMMANDE_CLOSE}}),
       {"commande_close", "Le reste de ce bon de commande est clos : il ne donne plus de bon de livraison."}},
      {"another product", "PUT", NOUVEAU, bon({{"produit_id", "essence"}}),
       {"produit_different", "Le produit du bon de livraison n'est pas celui du bon de commande."}},
      {"beyond the order", "PUT", NOUVEAU, bon({{"quantite_litres", 12000}}),
       {"depasse_la_commande",
        "Ce bon de livraison porterait le bon de commande à 32\u202F000\u00A0L pour 30\u202F000\u00A0L commandés.",
        "quantite_litres", "Réduisez la quantité du bon de livraison, ou modifiez le bon de commande."}},
      {"up to the order", "PUT", NOUVEAU, bon({{"quantite_litres", 10000}}), {}},
      {"the sommier missing", "PUT", NOUVEAU, bon({{"sommier_id", ABSENT}}),
       {"sommier_absent", "Le sommier de ce bon de livraison n'est pas arrivé au serveur.", nullptr, REFUSE_LUI_AUSSI}},
      {"a sommier of petrol", "PUT", NOUVEAU, bon({{"sommier_id", SOMMIER_ESSENCE}}),
       {"sommier_autre_produit", "Le sommier 9000 n'est pas du même produit que le bon de livraison.", "sommier_id"}},
      {"a closed sommier", "PUT", NOUVEAU, bon({{"sommier_id", SOMMIER_FERME}}),
       {"sommier_ferme", "Le sommier 4444 est fermé : choisissez-en un autre.", "sommier_id"}},
  };
  verifier("bons_livraison", cas, societe());
}

TEST(RegleBonLivraison, PrintsTicksStepsInOrderAndCancels) {
  // Everything a printing needs in one write. Number 20 is free in 2026, and the large order and
  // sommier keep litres out of the question, so this write passes on the desk.
  const Json imprime = {{"imprime_le", "2026-11-09T10:00:00Z"}, {"numero", 20}, {"annee", 2026},
                        {"sommier_id", GRAND_SOMMIER}, {"transporteur_id", TRANSPORTEUR},
                        {"bon_commande_id", GRANDE_COMMANDE}};
  // Only a date, without annule_motif: unlike an order, a note is cancelled without giving a
  // reason.
  const Json annule = {{"annule_le", "2026-11-09T10:00:00Z"}};
  // The printing cases add one element at a time, which shows the order of the checks: sommier,
  // carrier, issuing desk, then number. Steps are judged on the note as it stands after the write,
  // so edite_signe_le and douane_le pass together while douane_le alone fails. Creating a note
  // already printed does not escape this order either. Un-ticking works from the end only:
  // charge_le is held by livre_signe_le, which can itself be removed. A shortage of 0 still has to
  // be entered before the last signature.
  const std::vector<Cas> cas = {
      {"printed without sommier", "PUT", NOUVEAU, bon({{"imprime_le", "2026-11-09T10:00:00Z"}}),
       {"sommier_manquant", "Choisissez le sommier du bon de livraison avant de l'imprimer.", "sommier_id"}},
      {"printed without carrier", "PUT", NOUVEAU, bon({{"imprime_le", "2026-11-09T10:00:00Z"}, {"sommier_id", SOMMIER}}),
       {"transporteur_manquant", "Choisissez le transporteur du bon de livraison avant de l'imprimer.",
        "transporteur_id"}},
      {"printed on a phone", "PUT", NOUVEAU,
       bon({{"imprime_le", "2026-11-09T10:00:00Z"}, {"sommier_id", GRAND_SOMMIER}, {"transporteur_id", TRANSPORTEUR}}),
       {"poste_non_emetteur", "Seul le poste du bureau imprime les bons de livraison."}},
      {"printed without number", "PATCH", PREPARE,
       {{"imprime_le", "2026-11-09T10:00:00Z"}, {"sommier_id", GRAND_SOMMIER}, {"transporteur_id", TRANSPORTEUR}},
       {"numero_absent", "Le bon de livraison reçoit son numéro au poste du bureau, en s'imprimant."}, true},
      {"printed by the desk", "PUT", NOUVEAU, bon(imprime), {}, true},
      {"created printed with its return slip alone", "PUT", NOUVEAU,
       bon({{"imprime_le", "2026-11-09T10:00:00Z"}, {"numero", 20}, {"annee", 2026}, {"sommier_id", GRAND_SOMMIER},
            {"transporteur_id", TRANSPORTEUR}, {"bon_commande_id", GRANDE_COMMANDE}, {"retour_recu_le", "2026-11-09T11:00:00Z"}}),
       {"etape_hors_ordre", "Les étapes se cochent dans l'ordre : la prochaine est « Édité et signé ».", nullptr,
        "Cochez d'abord « Édité et signé »."},
       true},
      {"a step on an unprinted note", "PATCH", PREPARE, {{"edite_signe_le", "2026-11-09T10:00:00Z"}},
       {"bon_non_imprime", "Ce bon de livraison n'est pas encore imprimé : imprimez-le avant de cocher ses étapes."}},
      {"Douane before Édité et signé", "PATCH", IMPRIME, {{"douane_le", "2026-11-09T10:00:00Z"}},
       {"etape_hors_ordre", "Les étapes se cochent dans l'ordre : la prochaine est « Édité et signé ».", nullptr,
        "Cochez d'abord « Édité et signé »."}},
      {"both in one write", "PATCH", IMPRIME,
       {{"edite_signe_le", "2026-11-09T10:00:00Z"}, {"douane_le", "2026-11-09T10:01:00Z"}}, {}},
      {"Sortie ECOR on diesel", "PATCH", CHARGE, {{"sortie_ecor_le", "2026-11-09T10:00:00Z"}},
       {"etape_sans_objet", "« Sortie ECOR » est sans objet pour ce produit."}},
      {"Livré et signé without arrival", "PATCH", CHARGE, {{"livre_signe_le", "2026-11-09T10:00:00Z"}},
       {"arrivee_absente", "« Livré et signé » se coche une fois l'arrivée saisie.", nullptr,
        "Saisissez d'abord le manquant constaté à la station, même s'il est nul."}},
      {"Livré et signé with a shortage of 0", "PATCH", CHARGE,
       {{"livre_signe_le", "2026-11-09T10:00:00Z"}, {"manquant_litres", 0}, {"arrivee_saisie_le", "2026-11-09T09:00:00Z"}},
       {}},
      {"Chargé un-ticked under Livré et signé", "PATCH", LIVRE, {{"charge_le", nullptr}},
       {"etape_hors_ordre", "On ne décoche que la dernière étape : « Livré et signé » est encore cochée."}},
      {"the last step un-ticked", "PATCH", LIVRE, {{"livre_signe_le", nullptr}}, {}},
      {"a delivered note cancelled", "PATCH", LIVRE, annule,
       {"bon_livre", "Livré et signé : le bon de livraison ne s'annule plus."}},
      {"a note on an unnumbered invoice cancelled", "PATCH", FACTURE, annule,
       {"bon_facture",
        "Ce bon de livraison est sur la facture dont le numéro est à venir : annulez d'abord la facture, avec son motif."}},
      {"a note on no invoice cancelled", "PATCH", IMPRIME, annule, {}},
  };
  verifier("bons_livraison", cas, societe());
}

TEST(RegleBonLivraison, ChecksTheArrival) {
  // A shortage of 0 is already an arrival, so it is refused on a note not yet loaded. The ceiling
  // is the quantity of the note, and 6 001 L fails against 6 000 L, unless charge_litres says what
  // was really loaded: 600 L then fails against 500 L. The retained quantity follows one of two
  // rules: equal to the shortage (500 for 500, not 200), or zero when contre_plein_regle_sur_place
  // is 1.
  const std::vector<Cas> cas = {
      {"a negative shortage", "PATCH", CHARGE, {{"manquant_litres", -1}},
       {"quantite_invalide", "Un manquant ou un contre-plein ne peut pas être négatif.", "manquant_litres"}},
      {"a negative load", "PATCH", CHARGE, {{"charge_litres", -1}},
       {"quantite_invalide", "Un manquant ou un contre-plein ne peut pas être négatif.", "charge_litres"}},
      {"a shortage before loading", "PATCH", IMPRIME, {{"manquant_litres", 0}},
       {"bon_non_charge",
        "Le bon de livraison n'est pas encore chargé : le manquant et le contre-plein se saisissent à l'arrivée."}},
      {"an invoiced arrival corrected", "PATCH", LIVRE, {{"manquant_litres", 100}, {"contre_plein_litres", 100}},
       {"arrivee_facturee", "Ce bon de livraison est sur la facture KVR/F/26/007 : son arrivée ne se corrige plus.",
        "manquant_litres", "Annulez d'abord la facture, avec son motif."}},
      {"an arrival on a carrier's invoice corrected", "PATCH", ARRIVE, {{"manquant_litres", 100}},
       {"arrivee_facturee", "Ce bon de livraison est sur la facture FT-88 du transporteur : son arrivée ne se corrige plus.",
        "manquant_litres"}},
      {"a shortage above the load", "PATCH", CHARGE, {{"manquant_litres", 6001}},
       {"manquant_trop_grand", "Le manquant ne peut pas dépasser ce qui a été chargé au dépôt : 6\u202F000\u00A0L.",
        "manquant_litres"}},
      {"a shortage above the litres loaded", "PATCH", CHARGE, {{"manquant_litres", 600}, {"charge_litres", 500}},
       {"manquant_trop_grand", "Le manquant ne peut pas dépasser ce qui a été chargé au dépôt : 500\u00A0L.",
        "manquant_litres"}},
      {"a shortage settled on the spot, retained", "PATCH", CHARGE,
       {{"manquant_litres", 500}, {"contre_plein_regle_sur_place", 1}, {"contre_plein_litres", 500}},
       {"contre_plein_faux", "Un manquant réglé sur place au gérant ne se retient pas : le contre-plein est nul.",
        "contre_plein_litres"}},
      {"a retained quantity that is not the shortage", "PATCH", CHARGE,
       {{"manquant_litres", 500}, {"contre_plein_litres", 200}},
       {"contre_plein_faux", "Le contre-plein est le manquant, sauf s'il a été réglé sur place au gérant.",
        "contre_plein_litres"}},
      {"a shortage retained", "PATCH", CHARGE,
       {{"manquant_litres", 500}, {"contre_plein_litres", 500}, {"arrivee_saisie_le", "2026-11-09T09:00:00Z"}}, {}},
      {"a shortage settled on the spot", "PATCH", CHARGE,
       {{"manquant_litres", 500}, {"contre_plein_regle_sur_place", 1}, {"contre_plein_litres", 0}}, {}},
  };
  verifier("bons_livraison", cas, societe());
}

TEST(RegleBonLivraison, TakenOverNotesKeepWhatTheFileSaid) {
  // Gives a valid taken-over note, numbered 813 so that it does not collide with REPRIS. Each
  // refused creation below then spoils one field of it.
  const auto repris = [](const Json& plus) {
    Json b = bon({{"bon_commande_id", nullptr}, {"numero", 813}, {"annee", 2025}, {"prefixe", "ANC"},
                  {"repris_le", "2026-11-09T10:00:00Z"}, {"reprise_id", "r2"}});
    b.update(plus);
    return b;
  };
  const char* const REPRISE_INVALIDE_TEXTE =
      "Un bon de livraison repris n'a ni bon de commande, ni sommier, ni étape : il garde ce que disait votre fichier.";
  // The remedy sends the user back to the imported file instead of to the note, because a
  // taken-over note is not corrected by hand.
  const char* const REPRENEZ = "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis reprenez le fichier.";
  // These notes bring their own number and prefix, so they are accepted from a device that is not
  // the issuing desk. Once stored they are closed to change, but writing a value they already
  // hold, such as reprise_id r1, goes through. A number already in, 812, gets a message of its own
  // and no advice about two desks. Missing references name no field here, unlike those of ordinary
  // notes.
  const std::vector<Cas> cas = {
      {"a taken-over note", "PUT", NOUVEAU, repris({{"transporteur_id", TRANSPORTEUR}}), {}},
      {"a taken-over note changed", "PATCH", REPRIS, {{"chauffeur_nom", "Bah"}},
       {"bon_repris", "Un bon de livraison repris garde ce que disait votre fichier : il ne se modifie pas.", nullptr,
        "Tant qu'aucun bon de livraison de cette reprise n'est sur une facture, annulez la reprise, puis reprenez le "
        "fichier corrigé."}},
      {"a taken-over note written as it is", "PATCH", REPRIS, {{"reprise_id", "r1"}}, {}},
      {"with an order", "PUT", NOUVEAU, repris({{"bon_commande_id", COMMANDE}}), {"reprise_invalide", REPRISE_INVALIDE_TEXTE}},
      {"with a step", "PUT", NOUVEAU, repris({{"charge_le", "2025-01-01T08:00:00Z"}}),
       {"reprise_invalide", REPRISE_INVALIDE_TEXTE}},
      {"without its take-over", "PUT", NOUVEAU, repris({{"reprise_id", nullptr}}),
       {"reprise_invalide", REPRISE_INVALIDE_TEXTE}},
      {"without number", "PUT", NOUVEAU, repris({{"numero", nullptr}}),
       {"numero_invalide", "Le numéro du bon de livraison n'est pas valide."}},
      {"a number already in", "PUT", NOUVEAU, repris({{"numero", 812}}),
       {"numero_deja_pris", "Le bon de livraison ANC/25/812 est déjà dans Ambrelune."}},
      {"a day written otherwise", "PUT", NOUVEAU, repris({{"date_bon", "2025"}}),
       {"date_invalide", "Écrivez la date comme 06/11/2026.", "date_bon"}},
      {"no litres", "PUT", NOUVEAU, repris({{"quantite_litres", -5}}),
       {"quantite_invalide", "La quantité du bon de livraison doit être plus grande que zéro.", "quantite_litres"}},
      {"the client missing", "PUT", NOUVEAU, repris({{"client_id", ABSENT}}),
       {"reference_absente", "Le client de ce bon de livraison n'est pas arrivé au serveur.", nullptr, REPRENEZ}},
      {"the carrier missing", "PUT", NOUVEAU, repris({{"transporteur_id", ABSENT}}),
       {"reference_absente", "Le transporteur de ce bon de livraison n'est pas arrivé au serveur.", nullptr, REPRENEZ}},
  };
  verifier("bons_livraison", cas, societe());
}

// Returns the whole verdict, for the tests that look at the data to be written or at the alerts
// and not only at the refusal.
Verdict ecrire(const LecteurMemoire& lecteur, const char* operation, const std::string& id, const Json& donnees,
               bool emetteur) {
  return rejouer({"bons_livraison", operation, id, donnees}, lecteur, contexteDu(emetteur), REGLES());
}

TEST(RegleBonLivraison, TheDeskNumberingANoteGivesThePrefixOfTheSettingsAndKeepsTheRest) {
  const Json donnees = {{"numero", 9}, {"annee", 2026}, {"chauffeur_nom", "Bah"}};
  // Without settings the prefix falls back to BL. std::pair deduces const char* from both literals
  // despite their different lengths, which gives the two elements the one type the list needs.
  for (const auto& [avecReglages, prefixe] : {std::pair{true, "KVR"}, std::pair{false, "BL"}}) {
    const Verdict verdict = ecrire(societe(avecReglages), "PATCH", PREPARE, donnees, true);
    ASSERT_TRUE(verdict.accepte) << prefixe;
    // Expects the patch as sent plus the prefix and nothing more: the chauffeur's name must come
    // through, and fields already stored must not be copied into the write.
    Json attendu = donnees;
    attendu["prefixe"] = prefixe;
    EXPECT_EQ(verdict.donnees, attendu);
  }
  // A prefix sent by the desk is left alone, so X stays although the settings say KVR.
  const Verdict avecSonPrefixe = ecrire(societe(), "PATCH", PREPARE, {{"numero", 9}, {"annee", 2026}, {"prefixe", "X"}}, true);
  EXPECT_EQ(avecSonPrefixe.donnees, Json({{"numero", 9}, {"annee", 2026}, {"prefixe", "X"}}));
}

TEST(RegleBonLivraison, AStepTickedAgainLaterKeepsItsEarlierTime) {
  // The stored time is 10:00. A tick at 10:05 is accepted, not refused, but the data is rewritten
  // to 10:00, so a device that sends its tick late cannot push the step forward in time.
  const Verdict plusTard = ecrire(societe(), "PATCH", LIVRE, {{"edite_signe_le", "2026-11-05T10:05:00Z"}}, false);
  ASSERT_TRUE(plusTard.accepte);
  EXPECT_EQ(plusTard.donnees, Json({{"edite_signe_le", "2026-11-05T10:00:00Z"}}));
  // In the other direction the new time wins: 09:55 is earlier than 10:00 and goes through
  // unchanged. The rule keeps the earlier of the two.
  const Verdict plusTot = ecrire(societe(), "PATCH", LIVRE, {{"edite_signe_le", "2026-11-05T09:55:00Z"}}, false);
  EXPECT_EQ(plusTot.donnees, Json({{"edite_signe_le", "2026-11-05T09:55:00Z"}}));
}

TEST(RegleBonLivraison, ASommierBelowZeroIsAnAlertOnEveryWrite) {
  // The sommier has 28 000 L and 20 000 L are already on it, so 10 000 L more gives 28 000 - 30
  // 000 = -2 000 L. The same 10 000 L exactly fill the order, which keeps the quantity check from
  // refusing the note first.
  const Verdict verdict = ecrire(societe(), "PUT", NOUVEAU, bon({{"quantite_litres", 10000}, {"sommier_id", SOMMIER}}), false);
  // The overdraw must not block the write: the note is accepted and the alert goes with it.
  ASSERT_TRUE(verdict.accepte);
  // An ASSERT and not an EXPECT, because the next lines read alertes[0] and the test has to stop
  // if the list is empty.
  ASSERT_EQ(verdict.alertes.size(), 1u);
  EXPECT_EQ(verdict.alertes[0].code, "sommier_sous_zero");
  EXPECT_EQ(verdict.alertes[0].message,
            "Le sommier 1234 passe sous zéro : \u22122\u202F000\u00A0L. Comparez avec la situation de la SGP.");
  // 8 000 L brings the balance to exactly zero, which is not below zero, so no alert is raised.
  const Verdict aLEquilibre = ecrire(societe(), "PUT", NOUVEAU, bon({{"quantite_litres", 8000}, {"sommier_id", SOMMIER}}), false);
  EXPECT_TRUE(aLEquilibre.alertes.empty());
  // The same 10 000 L as in the first write, but on a note carrying annule_le: a cancelled note
  // takes nothing from the sommier, so the balance stays at 8 000 L.
  const Verdict annule = ecrire(societe(), "PUT", NOUVEAU,
                                bon({{"quantite_litres", 10000}, {"sommier_id", SOMMIER}, {"annule_le", "2026-11-09T09:00:00Z"}}),
                                false);
  EXPECT_TRUE(annule.alertes.empty());
}

}  // namespace
}  // namespace ambrelune::marketeur
