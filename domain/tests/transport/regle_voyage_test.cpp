/*
 * Replays creations, changes and cancellations of trips and of their stages through the rules, and
 * checks the refusal, the alerts and, for one case, the data kept. flotte() stores a small company
 * with trips at different points of their life: not loaded, loaded, unloaded, cancelled, settled
 * to the driver, or part of a run. The tables of cases apply one write each to that state through
 * verifier(). What a case expects often depends on the numbers stored there, so a change to the
 * fixture can move several verdicts at once.
 */
#include "transport/regle_voyage.h"

#include <gtest/gtest.h>

#include <span>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::transport {
namespace {

using namespace socle;
using namespace socle::essai;

// The numbers given to uuid() must stay distinct across this file. 95 to 98 are used below as
// records that do not exist, so storing something under one of them would break the cases about an
// unknown marketer, driver, trip or station.
const std::string M1 = uuid(1);
const std::string M2 = uuid(2);
const std::string S1 = uuid(3);        // a client of M1
const std::string A_NOUS = uuid(4);    // the haulier's own station
const std::string CAMION = uuid(5);    // RC 4521 AE, 36 000 L
const std::string CHAUFFEUR = uuid(6);
const std::string CAMION_DU_TRANSPORTEUR = uuid(7);
const std::string AUTRE_CAMION = uuid(8);
const std::string STATION_CARBURANT = uuid(9);
const std::string DEJA_SAISI = uuid(10);  // KVR/26/036 of M1, not cancelled
const std::string ANNULE = uuid(11);      // KVR/26/037 of M1, cancelled
const std::string CHARGE = uuid(12);      // loaded 30 000 L on 2026-11-03
const std::string DEPOTE = uuid(13);      // unloaded 29 700 L on 2026-11-04, by phone at 10:42
const std::string TETE = uuid(14);        // head of a run, followed by SUIVANT
const std::string SUIVANT = uuid(15);
const std::string REGLE = uuid(16);       // settled to the driver
const std::string LIVRE = uuid(17);       // head of a run already delivered
// Not stored by flotte(), so a PUT on this id is a creation.
const std::string NOUVEAU = uuid(30);
const std::string ETAPE = uuid(40);
// These two identify users, not profiles: flotte() links the first to profile uuid(300), which has
// no cancel gesture, and the second to uuid(301), which has it. They are passed to contexte() to
// choose who writes.
const char* const PROFIL_SANS_ANNULER = "00000000-0000-4000-8000-000000000200";
const char* const PROFIL_AVEC_ANNULER = "00000000-0000-4000-8000-000000000201";

// A trip of M1 at S1, from depot "d1" to "kindia" (150 GNF a litre), as created.
Json voyage(const Json& plus = Json::object()) {
  // The tariff 15000 is the 150 GNF in hundredths, and it must equal the tariff of "kindia" in
  // flotte(), or each creation would be refused for a false tariff. The number KVR/26/050 belongs
  // to no stored trip, so the default creation meets no duplicate.
  Json v = {{"abonne_id", SOCIETE},
            {"marketeur_client_id", M1},
            {"numero_bon", "KVR/26/050"},
            {"date_bon", "2026-11-02"},
            {"station_id", S1},
            {"destination_id", "kindia"},
            {"depot_id", "d1"},
            {"produit_id", "gasoil"},
            {"litres_bon", 30000},
            {"camion_id", CAMION},
            {"chauffeur_id", CHAUFFEUR},
            {"tarif_destination", 15000},
            {"forfait_litres", 200},
            {"forfait_prix_litre", 1200000},
            {"forfait_frais_route", 300000},
            {"carburant_en", "bons"},
            {"prime", 150000},
            {"frais_mission", 0},
            {"frais_au", "forfait"},
            {"avance", 0},
            {"bons_carburant_remis", 0},
            {"contre_plein_regle_sur_place", 0},
            {"bon_signe", 0},
            {"cree_le", "2026-11-02T08:00:00Z"}};
  // Keys in plus replace those above or are added to them. A case thus names only the fields it is
  // about, and the rest stays valid.
  v.update(plus);
  return v;
}

// The id is set after the merge, so plus cannot replace it. Creations take the bare voyage() and
// give their id to rejouer() instead.
Json stocke(const std::string& id, const Json& plus) {
  Json v = voyage(plus);
  v["id"] = id;
  return v;
}

// Returns a new reader on each call, so a test may add records to its own without touching the
// others. The trips are numbered KVR/26/036 to KVR/26/043, all under M1, because a number may be
// used once per marketer among the trips not cancelled.
LecteurMemoire flotte() {
  LecteurMemoire l;
  l.avec("marketeurs_clients", donneesCompletes("marketeurs_clients", {{"id", M1}, {"nom", "Kérouané Carburants"}}));
  l.avec("marketeurs_clients", donneesCompletes("marketeurs_clients", {{"id", M2}, {"nom", "Star Oil"}}));
  l.avec("stations_livrees", donneesCompletes("stations_livrees", {{"id", S1}, {"marketeur_client_id", M1}}));
  // Has no marketer of its own and is accepted for a trip of M2, where S1, a client of M1, is
  // refused.
  l.avec("stations_livrees", donneesCompletes("stations_livrees", {{"id", A_NOUS}, {"a_nous", 1}}));
  l.avec("depots", nationale("depots", {{"id", "d1"}}));
  l.avec("depots", nationale("depots", {{"id", "d2"}}));
  l.avec("destinations", nationale("destinations", {{"id", "kindia"}, {"depot_id", "d1"}, {"tarif", 15000}}));
  // Leaves from d2 while the default trip leaves from d1, so choosing it without changing the
  // depot is refused.
  l.avec("destinations", nationale("destinations", {{"id", "boke"}, {"depot_id", "d2"}, {"tarif", 20000}}));
  l.avec("produits", nationale("produits", {{"id", "gasoil"}}));
  l.avec("camions", donneesCompletes("camions", {{"id", CAMION}, {"immatriculation", "RC 4521 AE"},
                                                 {"capacite_litres", 36000}}));
  l.avec("camions", donneesCompletes("camions", {{"id", AUTRE_CAMION}, {"immatriculation", "RC 1000 AB"}}));
  // Having a carrier is what puts this truck outside the company's fleet, though it is stored in
  // the same table.
  l.avec("camions", donneesCompletes("camions", {{"id", CAMION_DU_TRANSPORTEUR}, {"transporteur_id", uuid(99)}}));
  l.avec("chauffeurs", donneesCompletes("chauffeurs", {{"id", CHAUFFEUR}}));
  l.avec("stations_carburant", donneesCompletes("stations_carburant", {{"id", STATION_CARBURANT}}));
  l.avec("voyages", stocke(DEJA_SAISI, {{"numero_bon", "KVR/26/036"}}));
  l.avec("voyages", stocke(ANNULE, {{"numero_bon", "KVR/26/037"}, {"annule_le", "2026-11-02T09:00:00Z"}}));
  // The unloading cases count from these figures: 30 000 L loaded less 29 700 L unloaded is a
  // shortage of 300 L, and a return meter of 999 is below the departure's 1000.
  l.avec("voyages", stocke(CHARGE, {{"numero_bon", "KVR/26/038"}, {"charge_litres", 30000}, {"charge_le", "2026-11-03"},
                                    {"km_depart", 1000}}));
  // The mark, an instant and a device, is what a second entry is compared with; its refusal
  // message quotes both.
  l.avec("voyages", stocke(DEPOTE, {{"numero_bon", "KVR/26/039"}, {"charge_litres", 30000}, {"charge_le", "2026-11-03"},
                                    {"depote_litres", 29700}, {"depote_le", "2026-11-04"},
                                    {"depote_saisi_le", "2026-11-09T10:42:00Z"}, {"depote_saisi_sur", "telephone"}}));
  l.avec("voyages", stocke(TETE, {{"numero_bon", "KVR/26/040"}}));
  // The link goes from follower to head only. TETE carries no sign of being a head, so the rules
  // have to look for trips that name it.
  l.avec("voyages", stocke(SUIVANT, {{"numero_bon", "KVR/26/041"}, {"trajet_id", TETE}}));
  l.avec("voyages", stocke(REGLE, {{"numero_bon", "KVR/26/042"}}));
  // The 1 L quantities do not matter: what ends the run is that its head has been unloaded.
  l.avec("voyages", stocke(LIVRE, {{"numero_bon", "KVR/26/043"}, {"charge_litres", 1}, {"charge_le", "2026-11-03"},
                                   {"depote_litres", 1}, {"depote_le", "2026-11-04"}}));
  // This line alone makes REGLE a settled trip. The trip itself holds no trace of it, so removing
  // the line would let its pay and allowance change again.
  l.avec("lignes_reglement_chauffeur", donneesCompletes("lignes_reglement_chauffeur", {{"id", uuid(50)},
                                                                                       {"voyage_id", REGLE}}));
  // Takes rank 1 on CHARGE, so a new stage of that trip is free only from rank 2.
  l.avec("etapes_voyage", donneesCompletes("etapes_voyage", {{"id", ETAPE}, {"voyage_id", CHARGE}, {"rang", 1}}));
  // Both profiles may enter trips; they differ only by the gesture "annuler", so a different
  // verdict between the two users comes from that right.
  l.avec("profils", profil(uuid(300), "Voyages", R"({"voyages":"saisie"})", "[]"));
  l.avec("profils", profil(uuid(301), "Voyages et annulations", R"({"voyages":"saisie"})", R"(["annuler"])"));
  l.avec("utilisateurs", utilisateur(PROFIL_SANS_ANNULER, uuid(300)));
  l.avec("utilisateurs", utilisateur(PROFIL_AVEC_ANNULER, uuid(301)));
  return l;
}

struct Cas {
  const char* nom;
  const char* operation;
  std::string id;
  Json donnees;
  Attendu attendu;
  // Left out where no alert is expected, which verifier() then checks as an empty list.
  std::vector<std::string> alertes = {};
};

// Replays each case against the same stored state. The reader is const here, so an accepted write
// does not reach the next case, and many cases can create the same NOUVEAU. The case's name is
// passed along to tell which row failed.
void verifier(const char* table, std::span<const Cas> cas, const LecteurMemoire& lecteur,
              const ContexteEcriture& ctx = contexte()) {
  for (const Cas& c : cas) {
    const Verdict v = rejouer({table, c.operation, c.id, c.donnees}, lecteur, ctx, REGLES());
    verifierVerdict(v, c.attendu, c.nom);
    std::vector<std::string> alertes;
    for (const Alerte& a : v.alertes) alertes.push_back(a.message);
    // Alerts go with an accepted write, so they are compared only then. The lists must match in
    // full, including order: an unexpected alert fails the case as a missing one does.
    if (v.accepte) EXPECT_EQ(alertes, c.alertes) << c.nom;
  }
}

// A trip is created complete but not begun: its note, the records it names and its run are
// checked, while loading, unloading and signature are refused until later. Apart from the rows
// about runs, a row mostly departs from the valid trip by the one value that it tests.
TEST(RegleVoyage, CreationChecksTheNoteItsRecordsAndItsRun) {
  // A note larger than the tank, 40 000 L for 36 000 L, raises an alert and is still accepted.
  // 9007199254740991 is 2^53 - 1, the largest whole number up to which a double stays exact: times
  // 15000 it is about 1.35e20, past the 64-bit limit of about 9.2e18, so the quantity is refused
  // rather than its product overflowing. Runs are one level deep, which is why SUIVANT, itself a
  // follower, cannot serve as a head. Where the message is nullptr, another row with the same code
  // spells it out.
  const Cas cas[] = {
      {"a creation with its yes/no columns at 0", "PUT", NOUVEAU, voyage(), {}},
      {"a note larger than the tank", "PUT", NOUVEAU, voyage({{"litres_bon", 40000}}), {},
       {"40\u202F000\u00A0L dépassent la citerne de RC 4521 AE, 36\u202F000\u00A0L."}},
      {"the same number for the same marketer", "PUT", NOUVEAU, voyage({{"numero_bon", " KVR/26/036 "}}),
       {"bon_deja_saisi", "Ce bon de livraison est déjà saisi : KVR/26/036, voyage du 02/11.", "numero_bon"}},
      {"the number of a cancelled trip", "PUT", NOUVEAU, voyage({{"numero_bon", "KVR/26/037"}}), {}},
      {"the same number for another marketer", "PUT", NOUVEAU,
       voyage({{"numero_bon", "KVR/26/036"}, {"marketeur_client_id", M2}, {"station_id", A_NOUS}}), {}},
      {"created cancelled", "PUT", NOUVEAU, voyage({{"annule_le", "2026-11-02T09:00:00Z"}}),
       {"annulation_a_la_creation", "Un voyage ne se crée pas annulé : il s'annule ensuite.", "annule_le"}},
      {"without number", "PUT", NOUVEAU, voyage({{"numero_bon", "  "}}),
       {"bon_sans_numero", "Écrivez le numéro du bon de livraison, tel qu'il est sur le papier.", "numero_bon"}},
      {"a day that does not exist", "PUT", NOUVEAU, voyage({{"date_bon", "2026-02-30"}}),
       {"bon_sans_date", "Écrivez la date comme 06/11/2026.", "date_bon"}},
      {"no litres", "PUT", NOUVEAU, voyage({{"litres_bon", 0}}),
       {"litres_invalides", "La quantité du bon de livraison est un nombre de litres plus grand que zéro.",
        "litres_bon"}},
      {"a transport no figure can hold", "PUT", NOUVEAU,
       voyage({{"litres_bon", 9007199254740991}, {"tarif_destination", 15000}}),
       {"litres_invalides", nullptr, "litres_bon"}},
      {"an allowance no figure can hold", "PUT", NOUVEAU, voyage({{"forfait_litres", 9007199254740991}}),
       {"forfait_invalide", "Le forfait se compte en litres et en francs, zéro ou plus.", "forfait_litres"}},
      {"a negative road allowance", "PUT", NOUVEAU, voyage({{"forfait_frais_route", -1}}),
       {"forfait_invalide", nullptr, "forfait_frais_route"}},
      {"fuel in kind", "PUT", NOUVEAU, voyage({{"carburant_en", "nature"}}),
       {"carburant_invalide", "Le carburant du forfait se donne en bons ou en argent.", "carburant_en"}},
      {"a negative advance", "PUT", NOUVEAU, voyage({{"avance", -5}}),
       {"paie_invalide", "La prime, les frais de mission et l'avance s'écrivent en francs, zéro ou plus.", "avance"}},
      {"actual costs on an allowance trip", "PUT", NOUVEAU, voyage({{"frais_reels", 5}}),
       {"frais_reels_au_forfait", "Ce voyage est au forfait : il n'a pas de frais réels.", "frais_reels"}},
      {"road paid by the meter", "PUT", NOUVEAU, voyage({{"frais_au", "compteur"}}),
       {"frais_au_invalide", "Les frais de la route sont au forfait ou aux frais réels.", "frais_au"}},
      {"an unknown marketer", "PUT", NOUVEAU, voyage({{"marketeur_client_id", uuid(98)}}),
       {"marketeur_introuvable", "Choisissez le marketeur qui a émis le bon de livraison.", "marketeur_client_id"}},
      {"a station of another marketer", "PUT", NOUVEAU, voyage({{"marketeur_client_id", M2}}),
       {"station_etrangere", "Cette station n'est pas une cliente de ce marketeur.", "station_id"}},
      {"a destination of another depot", "PUT", NOUVEAU, voyage({{"destination_id", "boke"}, {"tarif_destination", 20000}}),
       {"destination_introuvable", "Choisissez une destination de ce dépôt.", "destination_id"}},
      {"a tariff other than the destination's", "PUT", NOUVEAU, voyage({{"tarif_destination", 14000}}),
       {"tarif_faux", "Le tarif du voyage est celui de la destination écrite sur le bon de livraison.",
        "tarif_destination"}},
      {"a carrier's truck", "PUT", NOUVEAU, voyage({{"camion_id", CAMION_DU_TRANSPORTEUR}}),
       {"camion_introuvable", "Ce camion n'est pas dans votre parc.", "camion_id"}},
      {"an unknown driver", "PUT", NOUVEAU, voyage({{"chauffeur_id", uuid(97)}}),
       {"chauffeur_introuvable", "Ce chauffeur n'est pas dans votre équipe.", "chauffeur_id"}},
      {"a note of a running run", "PUT", NOUVEAU, voyage({{"trajet_id", TETE}}), {}},
      {"a run on another truck", "PUT", NOUVEAU, voyage({{"trajet_id", TETE}, {"camion_id", AUTRE_CAMION}}),
       {"trajet_autre_camion",
        "Un trajet garde son camion et son chauffeur : ceux du bon de livraison KVR/26/040.", "camion_id"}},
      {"a run whose head is a follower", "PUT", NOUVEAU, voyage({{"trajet_id", SUIVANT}}),
       {"trajet_introuvable", "Le voyage de ce trajet n'existe pas.", "trajet_id"}},
      {"a run already delivered", "PUT", NOUVEAU, voyage({{"trajet_id", LIVRE}}),
       {"trajet_fini",
        "Le voyage du bon de livraison KVR/26/043 est déjà livré : ce bon de livraison fait un autre voyage.",
        "trajet_id"}},
      {"created loaded", "PUT", NOUVEAU, voyage({{"charge_litres", 30000}, {"charge_le", "2026-11-03"}}),
       {"voyage_deja_avance",
        "Un voyage se crée avant son chargement : le chargement, le dépotage et le bon de retour se saisissent "
        "ensuite.",
        nullptr}},
      {"created signed", "PUT", NOUVEAU, voyage({{"bon_signe", 1}}), {"voyage_deja_avance", nullptr, nullptr}},
  };
  verifier("voyages", cas, flotte());
}

TEST(RegleVoyage, TheNoteOfAnotherYearNamesItsYear) {
  // Adds the old note to this test's own reader, which leaves the table above with a single year.
  LecteurMemoire l = flotte();
  l.avec("voyages", stocke(uuid(60), {{"numero_bon", "KVR/25/900"}, {"date_bon", "2025-12-30"}}));
  const Verdict v = rejouer({"voyages", "PUT", NOUVEAU, voyage({{"numero_bon", "KVR/25/900"}})}, l, contexte(), REGLES());
  // Stops the test here if the note was accepted, since the next line reads through the refusal.
  ASSERT_TRUE(v.refus);
  // A date of 2025-12-30 is written with its year, where the note of 2026-11-02 in the table above
  // reads only "02/11".
  EXPECT_EQ(v.refus->message, "Ce bon de livraison est déjà saisi : KVR/25/900, voyage du 30/12/2025.");
}

// The steps of a trip must follow one another: loading, unloading, signature, then handing over
// the return slip. Cases on TETE start from a trip not yet loaded, cases on CHARGE from a loaded
// one, so the same patch can pass on one and be refused on the other.
TEST(RegleVoyage, LoadingUnloadingAndReturnInOrder) {
  // A valid unloading for CHARGE, one day after its loading and 300 L short. Applied to TETE,
  // which was never loaded, it is refused.
  const Json depote = {{"depote_litres", 29700}, {"depote_le", "2026-11-04"}};
  // Works on a copy, so that what one case adds does not reach the following ones.
  const auto avec = [&](const Json& plus) {
    Json d = depote;
    d.update(plus);
    return d;
  };
  // The shortage is loaded less unloaded: 300 L may be charged in full, 301 may not. With 30 200 L
  // unloaded there is a surplus of 200 L, so even 1 L charged is too much, while the surplus alone
  // only raises an alert. On DEPOTE a different quantity is refused when it comes with a new mark,
  // as a second entry, but accepted without one, as a correction. The case that changes both
  // frais_mission and prime on a settled trip expects prime to be named, so the refusal follows
  // the rule's own order of fields.
  const Cas cas[] = {
      {"loaded more than the tank", "PATCH", TETE, {{"charge_litres", 36500}, {"charge_le", "2026-11-03"}}, {},
       {"36\u202F500\u00A0L chargés dépassent la citerne de RC 4521 AE, 36\u202F000\u00A0L."}},
      {"loaded 0 L", "PATCH", TETE, {{"charge_litres", 0}, {"charge_le", "2026-11-03"}},
       {"charge_invalide", "La quantité jaugée est plus grande que zéro.", "charge_litres"}},
      {"loaded without day", "PATCH", TETE, {{"charge_litres", 30000}},
       {"charge_incomplete", "Un chargement s'accompagne de sa quantité et de son jour.", "charge_litres"}},
      {"a meter before loading", "PATCH", TETE, {{"km_depart", 1000}},
       {"kilometrage_avant_chargement", "Le kilométrage du départ se note au chargement.", "km_depart"}},
      {"shortage wholly charged", "PATCH", CHARGE, avec({{"contre_plein_litres", 300}}), {}},
      {"charged beyond the shortage", "PATCH", CHARGE, avec({{"contre_plein_litres", 301}}),
       {"contre_plein_trop_grand", "Le contre-plein ne peut pas dépasser le manquant.", "contre_plein_litres"}},
      {"more unloaded than loaded", "PATCH", CHARGE, {{"depote_litres", 30200}, {"depote_le", "2026-11-04"}}, {},
       {"30\u202F200\u00A0L dépotés pour 30\u202F000\u00A0L chargés : 200\u00A0L de plus."}},
      {"a shortage charged on a surplus", "PATCH", CHARGE,
       {{"depote_litres", 30200}, {"depote_le", "2026-11-04"}, {"contre_plein_litres", 1}},
       {"contre_plein_trop_grand", nullptr, "contre_plein_litres"}},
      {"paid on the spot with nothing charged", "PATCH", CHARGE, avec({{"contre_plein_regle_sur_place", 1}}),
       {"rien_a_regler_sur_place", "Rien à régler sur place au gérant : aucun manquant.",
        "contre_plein_regle_sur_place"}},
      {"unloaded before loading", "PATCH", CHARGE, {{"depote_litres", 29700}, {"depote_le", "2026-11-02"}},
       {"depote_avant_le_depart", "Le dépotage ne peut pas se faire avant le chargement.", "depote_le"}},
      {"unloaded, never loaded", "PATCH", TETE, depote,
       {"depote_avant_charge", "Saisissez le chargement avant le dépotage.", "depote_litres"}},
      {"signed before unloading", "PATCH", CHARGE, {{"bon_signe", 1}},
       {"depotage_absent",
        "Saisissez d'abord le dépotage : le contre-plein et le bon de livraison signé en dépendent.",
        "depote_litres"}},
      {"a return meter lower than the departure", "PATCH", CHARGE, avec({{"km_retour", 999}}),
       {"kilometrage_en_arriere",
        "Le compteur ne recule pas : le kilométrage du retour ne peut pas être plus bas que celui du départ.",
        "km_retour"}},
      {"a return slip handed the day before the unloading", "PATCH", CHARGE,
       avec({{"bon_signe", 1}, {"retour_remis_le", "2026-11-03"}}),
       {"retour_avant_depotage", "Le bon de retour ne peut pas être remis avant le dépotage.", "retour_remis_le"}},
      {"a return slip handed the same day", "PATCH", CHARGE,
       avec({{"bon_signe", 1}, {"retour_remis_le", "2026-11-04"}, {"retour_recu_par", "Mamadou"}}), {}},
      {"a return slip not signed", "PATCH", CHARGE, avec({{"retour_remis_le", "2026-11-04"}}),
       {"retour_non_signe",
        "Le bon de retour est le bon de livraison signé par le gérant : notez-le signé avant de le remettre.",
        "retour_remis_le"}},
      {"who received it, without handing", "PATCH", CHARGE, avec({{"retour_recu_par", "Mamadou"}}),
       {"recu_sans_remise", "Qui a reçu le bon de retour se note avec sa remise.", "retour_recu_par"}},
      {"a second entry of another quantity", "PATCH", DEPOTE,
       {{"depote_litres", 29500}, {"depote_le", "2026-11-04"}, {"depote_saisi_le", "2026-11-09T11:00:00Z"},
        {"depote_saisi_sur", "poste"}},
       {"depotage_deja_saisi", "Ce dépotage est déjà saisi : 29\u202F700\u00A0L, au téléphone à 10\u00A0h\u00A042.",
        "depote_litres"}},
      {"a correction without mark", "PATCH", DEPOTE, {{"depote_litres", 29500}}, {}},
      {"the allowance of a trip not settled", "PATCH", CHARGE, {{"forfait_litres", 150}, {"prime", 100000}}, {}},
      {"the bonus of a trip settled to the driver", "PATCH", REGLE, {{"frais_mission", 1}, {"prime", 1}},
       {"paie_figee",
        "Ce voyage est réglé au chauffeur : sa prime, ses frais de mission et son avance ne changent plus.", "prime"}},
      {"the allowance of a trip settled to the driver", "PATCH", REGLE, {{"forfait_prix_litre", 1}},
       {"forfait_fige", "Ce voyage est réglé au chauffeur : son forfait ne change plus.", "forfait_prix_litre"}},
      {"the note's number", "PATCH", CHARGE, {{"numero_bon", "KVR/26/099"}},
       {"bon_fige",
        "Le bon de livraison est écrit sur le voyage : son numéro, son marketeur, sa destination et son tarif ne "
        "changent plus.",
        "numero_bon"}},
      {"the run", "PATCH", SUIVANT, {{"trajet_id", nullptr}},
       {"trajet_fige", "Un bon de livraison garde son trajet.", "trajet_id"}},
      {"the way the road is paid", "PATCH", CHARGE, {{"frais_au", "frais_reels"}},
       {"frais_au_fige", "Un voyage garde ses frais de route, au forfait ou aux frais réels.", "frais_au"}},
  };
  verifier("voyages", cas, flotte());
}

// Covers two people entering one unloading, by phone and then at a desk. The quantity and day
// agree, so the second entry is accepted rather than refused, but it must not replace who entered
// it first and when.
TEST(RegleVoyage, TheSameUnloadingEnteredTwiceKeepsTheFirstMark) {
  const LecteurMemoire l = flotte();
  // Same 29 700 L and same day as stored on DEPOTE; only the mark differs, 11:00 on "poste"
  // against 10:42 on "telephone".
  const Verdict v = rejouer({"voyages", "PATCH", DEPOTE,
                             {{"depote_litres", 29700}, {"depote_le", "2026-11-04"},
                              {"depote_saisi_le", "2026-11-09T11:00:00Z"}, {"depote_saisi_sur", "poste"}}},
                            l, contexte(), REGLES());
  ASSERT_TRUE(v.accepte);
  // The patch asked for 11:00, so this value shows that the rule put the stored mark back into the
  // data of the verdict.
  EXPECT_EQ(v.donnees["depote_saisi_le"], "2026-11-09T10:42:00Z");
  EXPECT_EQ(v.donnees["depote_saisi_sur"], "telephone");
  EXPECT_EQ(v.donnees["depote_litres"], 29700);
}

TEST(RegleVoyage, CancellingATrip) {
  // The whole patch of a cancellation: the instant alone, since adding another change to it is
  // refused.
  const Json annuler = {{"annule_le", "2026-11-09T10:00:00Z"}};
  // TETE is refused because SUIVANT, not cancelled, still names it, and the message lists the
  // followers to cancel first. The last two rows write the same field to a cancelled trip: prime 1
  // is a change and is refused, prime 150000 is the value already stored and passes. Comparing
  // values, not just the presence of a field, lets an unchanged record be written again.
  const Cas cas[] = {
      {"a trip not loaded", "PATCH", DEJA_SAISI, annuler, {}},
      {"a loaded trip", "PATCH", CHARGE, annuler,
       {"voyage_charge", "Ce voyage est chargé : il ne s'annule plus.", "annule_le"}},
      {"the head of a running run", "PATCH", TETE, annuler,
       {"trajet_suivi", "D'autres bons de livraison font ce trajet (KVR/26/041) : annulez-les d'abord.", "annule_le"}},
      {"cancelling and changing", "PATCH", DEJA_SAISI, {{"annule_le", "2026-11-09T10:00:00Z"}, {"prime", 1}},
       {"annulation_seule", "Annuler un voyage n'en change rien d'autre.", "prime"}},
      {"an unreadable instant", "PATCH", DEJA_SAISI, {{"annule_le", "hier"}},
       {"annulation_invalide", "La date d'annulation n'est pas valide.", "annule_le"}},
      {"a cancelled trip changed", "PATCH", ANNULE, {{"prime", 1}},
       {"voyage_annule", "Ce voyage est annulé : il ne change plus.", "prime"}},
      {"a cancelled trip written as it is", "PATCH", ANNULE, {{"prime", 150000}}, {}},
  };
  // The user must hold the cancel gesture here, otherwise the first row would be refused for want
  // of rights and the others might not reach the rules they test.
  verifier("voyages", cas, flotte(), contexte(PROFIL_AVEC_ANNULER));
  // Repeats the first accepted cancellation above with another user, so the right is the only
  // difference.
  const Cas sansLeGeste[] = {
      {"a profile without the cancel gesture", "PATCH", DEJA_SAISI, annuler,
       {"geste_hors_des_droits", nullptr, nullptr, VOYEZ_LES_COMPTES}},
  };
  verifier("voyages", sansLeGeste, flotte(), contexte(PROFIL_SANS_ANNULER));
}

// Stages are stored in their own table but ruled by their trip: the trip must exist, gives each
// rank once, and freezes its stages when it is settled to the driver.
TEST(RegleEtapeVoyage, StagesOfATripInOrder) {
  // Builds a full stage without an id; the case gives the id, and uuid(41) is not stored, so these
  // PUTs are creations.
  const auto etape = [](const std::string& voyageId, int rang) {
    return donneesCompletes("etapes_voyage", {{"voyage_id", voyageId}, {"rang", rang}, {"libelle", "Au départ"}});
  };
  // CHARGE already has ETAPE at rank 1, so rank 2 passes and rank 1 collides. On REGLE rank 1 is
  // free, so that refusal can only come from the settlement. It names "litres", a field the case
  // does not set itself, because the fuel vouchers are what the settlement fixed.
  const Cas cas[] = {
      {"a second stage", "PUT", uuid(41), etape(CHARGE, 2), {}},
      {"two stages of one rank", "PUT", uuid(41), etape(CHARGE, 1),
       {"rang_deja_pris", "Une autre étape de ce voyage a déjà ce rang.", "rang"}},
      {"a stage of no trip", "PUT", uuid(41), etape(uuid(96), 1),
       {"voyage_introuvable", "Ce voyage n'existe pas.", "voyage_id"}},
      {"a stage moved to another trip", "PATCH", ETAPE, {{"voyage_id", TETE}},
       {"etape_figee", "L'étape reste sur son voyage.", "voyage_id"}},
      {"a stage at an unknown station", "PATCH", ETAPE, {{"station_carburant_id", uuid(95)}},
       {"station_introuvable", "Cette station n'est pas dans vos stations des bons carburant.",
        "station_carburant_id"}},
      {"a stage of a trip settled to the driver", "PUT", uuid(41), etape(REGLE, 1),
       {"forfait_fige", "Ce voyage est réglé au chauffeur : ses bons carburant ne changent plus.", "litres"}},
  };
  verifier("etapes_voyage", cas, flotte());
}

}  // namespace
}  // namespace ambrelune::transport
