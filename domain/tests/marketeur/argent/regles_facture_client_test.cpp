/*
 * Replays writes of client invoices and invoice lines against a small in-memory company and
 * compares the verdict with the one each case expects. societe() stores the rows, the tables of
 * Cas describe one write each, and verifier runs them through rejouer with the same context and
 * rules. The later tests call the numbering and listing functions directly on literal JSON, apart
 * from one call that reads societe() again. Rows and cases are tied by the identifiers declared
 * first, so a change to one stored row can change the verdict of several cases in both tables.
 */
#include <gtest/gtest.h>

#include "marketeur/argent/factures_clients.h"
#include "pont/appel.h"
#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace socle;
using namespace socle::essai;

// Rows in societe() and the cases refer to each other through these identifiers, and the state a
// name announces is set in societe(), not here. The numbers 40 to 42 and 50 to 51 are taken there
// by invoice lines and settlements, so a new identifier should use a free one.
const std::string CLIENT = uuid(10), AUTRE_CLIENT = uuid(11);
const std::string F4 = uuid(20), SANS_NUMERO = uuid(21), ANNULEE = uuid(22), REGLEE = uuid(23),
                  REGLEMENT_ANNULE = uuid(24);
const std::string BON_SUR_F4 = uuid(30), BON_SANS_NUMERO = uuid(31), BON_DE_L_ANNULEE = uuid(32),
                  PAS_IMPRIME = uuid(33), BON_ANNULE = uuid(34), BON_D_UN_AUTRE = uuid(35), BON_LIBRE = uuid(36);
// Neither identifier has a row in societe(). A reference to ABSENT therefore finds nothing, and a
// PUT on NOUVELLE is a creation.
const std::string ABSENT = uuid(99), NOUVELLE = uuid(60);

// Builds an invoice whose defaults agree with each other, the year 2026 matching the day
// 2026-11-02, so that a case overriding one field breaks one rule. The fields of plus are merged
// last and win over the defaults: {"annee", 2025} replaces 2026 and leaves the day alone.
Json facture(const std::string& id, const Json& plus = Json::object()) {
  Json f = donneesCompletes("factures_clients", {{"id", id},
                                                 {"client_id", CLIENT},
                                                 {"client_nom", "Station Kaloum"},
                                                 {"annee", 2026},
                                                 {"datee_du", "2026-11-02"},
                                                 {"cree_le", "2026-11-02T08:00:00Z"}});
  f.update(plus);
  return f;
}

// The note is printed and belongs to CLIENT unless plus says otherwise, which makes it fit for
// invoicing by default. Each unfit note in societe() differs from this one by a single field.
Json bonImprime(const std::string& id, const Json& plus = Json::object()) {
  Json b = donneesCompletes("bons_livraison", {{"id", id}, {"client_id", CLIENT}, {"imprime_le", "2026-11-01T08:00:00Z"}});
  b.update(plus);
  return b;
}

// Holds one row for each situation the rules distinguish: numbered, unnumbered, cancelled,
// settled, and settled by a settlement since cancelled. The prefix KVR and the numbers given here
// reappear in expected messages and in the next-number check, so they must change together.
LecteurMemoire societe() {
  LecteurMemoire l;
  l.avec("reglages_marketeur", {{"id", SOCIETE}, {"abonne_id", SOCIETE}, {"prefixe_bons", "KVR"}});
  l.avec("clients", {{"id", CLIENT}, {"abonne_id", SOCIETE}, {"nom", "Station Kaloum"}});
  l.avec("clients", {{"id", AUTRE_CLIENT}, {"abonne_id", SOCIETE}, {"nom", "Total"}});
  l.avec("factures_clients", facture(F4, {{"numero", 4}}));
  l.avec("factures_clients", facture(SANS_NUMERO));
  // The stored reason "Erreur" matters: one case sends the same reason again and passes, another
  // sends "Autre" and is refused.
  l.avec("factures_clients", facture(ANNULEE, {{"numero", 2}, {"annule_le", "2026-11-03T08:00:00Z"}, {"annule_motif", "Erreur"}}));
  l.avec("factures_clients", facture(REGLEE, {{"numero", 5}}));
  l.avec("factures_clients", facture(REGLEMENT_ANNULE, {{"numero", 6}}));
  l.avec("reglements_clients", {{"id", uuid(50)}, {"abonne_id", SOCIETE}, {"client_id", CLIENT}, {"facture_id", REGLEE}});
  // This settlement still points to its invoice but carries annule_le. The invoice must then count
  // as unpaid, both for its cancellation and for a new line.
  l.avec("reglements_clients", {{"id", uuid(51)}, {"abonne_id", SOCIETE}, {"client_id", CLIENT},
                                {"facture_id", REGLEMENT_ANNULE}, {"annule_le", "2026-11-04T08:00:00Z"}});
  l.avec("bons_livraison", bonImprime(BON_SUR_F4));
  l.avec("bons_livraison", bonImprime(BON_SANS_NUMERO));
  l.avec("bons_livraison", bonImprime(BON_DE_L_ANNULEE));
  // The explicit null overwrites the default printing time, which turns the printed note into one
  // not printed yet.
  l.avec("bons_livraison", bonImprime(PAS_IMPRIME, {{"imprime_le", nullptr}}));
  l.avec("bons_livraison", bonImprime(BON_ANNULE, {{"annule_le", "2026-11-03T08:00:00Z"}}));
  l.avec("bons_livraison", bonImprime(BON_D_UN_AUTRE, {{"client_id", AUTRE_CLIENT}}));
  l.avec("bons_livraison", bonImprime(BON_LIBRE));
  // Stores a line joining invoice f to note b in the reader captured by reference. The function of
  // the same name further down stores nothing: it builds the data of a write.
  const auto ligneDeFacture = [&](int n, const std::string& f, const std::string& b) {
    l.avec("lignes_facture_client", {{"id", uuid(n)}, {"abonne_id", SOCIETE}, {"facture_id", f},
                                     {"bon_livraison_id", b}, {"cree_le", "2026-11-02T08:00:00Z"}});
  };
  ligneDeFacture(40, F4, BON_SUR_F4);
  ligneDeFacture(41, SANS_NUMERO, BON_SANS_NUMERO);
  // The line stays in place although its invoice is cancelled, which lets a case show that such a
  // line no longer blocks its note.
  ligneDeFacture(42, ANNULEE, BON_DE_L_ANNULEE);
  return l;
}

// One write and its expected verdict. The tables fill the fields by position, so their order
// counts. For a PUT donnees carries a whole row, for a PATCH just the fields sent, and an attendu
// of {} expects no refusal.
struct Cas {
  const char* nom;
  const char* operation;
  std::string id;
  Json donnees;
  Attendu attendu;
};

// Each case replays a single write on the same const reader, so no case builds on the result of an
// earlier one and the order of the table is free. The name of the case goes along to tell the
// cases apart.
void verifier(const char* table, const std::vector<Cas>& cas, const LecteurMemoire& lecteur) {
  for (const Cas& c : cas) {
    verifierVerdict(rejouer({table, c.operation, c.id, c.donnees}, lecteur, contexte(), REGLES()), c.attendu, c.nom);
  }
}

const char* const FACTURE_REGLEE = "Cette facture a reçu un règlement : annulez d'abord le règlement, puis la facture.";

// Several cases break two rules at once to fix which refusal comes first. The missing client also
// has an empty name and yields reference_absente, the blank name also has an unreadable day and
// yields nom_manquant, and the changed number comes with a cancellation and yields numero_fige.
TEST(RegleFactureClient, RefusesInOrderOnCreationAndOnChange) {
  // A complete cancellation: a readable time and a reason that is not blank. The same patch is
  // refused on REGLEE and accepted on REGLEMENT_ANNULE and F4, so the settlement alone makes the
  // difference.
  const Json annulation = {{"annule_le", "2026-11-09T10:00:00Z"}, {"annule_motif", "Prix faux"}};
  // The copy adds a day that differs from the stored 2026-11-02. Sending the stored day again
  // would be no change, as the case where nothing really changed shows.
  Json annulationEtDate = annulation;
  annulationEtDate["datee_du"] = "2026-11-03";
  const std::vector<Cas> cas = {
      {"an unnumbered invoice", "PUT", NOUVELLE, facture(NOUVELLE), {}},
      {"a number written by a device", "PUT", NOUVELLE, facture(NOUVELLE, {{"numero", 5}}),
       {"numero_du_serveur", "Le numéro d'une facture est donné par le serveur.", nullptr, METTEZ_A_JOUR}},
      {"created cancelled", "PUT", NOUVELLE, facture(NOUVELLE, annulation),
       {"annulation_a_la_creation", "Une facture ne se crée pas annulée : elle s'annule après coup.", "annule_le"}},
      {"the client missing", "PUT", NOUVELLE, facture(NOUVELLE, {{"client_id", ABSENT}, {"client_nom", ""}}),
       {"reference_absente", "Le client de cette facture n'est pas arrivé au serveur.", "client_id",
        "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis cette facture."}},
      {"a name of blanks", "PUT", NOUVELLE, facture(NOUVELLE, {{"client_nom", "  "}, {"datee_du", "02/11/2026"}}),
       {"nom_manquant", "La facture porte le nom de son client.", "client_nom"}},
      {"a day written otherwise", "PUT", NOUVELLE, facture(NOUVELLE, {{"datee_du", "02/11/2026"}}),
       {"date_invalide", "Écrivez la date comme 06/11/2026.", "datee_du"}},
      {"the year of another day", "PUT", NOUVELLE, facture(NOUVELLE, {{"annee", 2025}}),
       {"annee_fausse", "L'année d'une facture est celle de sa date.", "annee"}},
      {"a cancelled invoice changed", "PATCH", ANNULEE, {{"annule_motif", "Autre"}},
       {"facture_annulee", "Cette facture est annulée : elle ne se modifie plus."}},
      {"a cancelled invoice written as it is", "PATCH", ANNULEE, {{"annule_motif", "Erreur"}}, {}},
      {"nothing really changed", "PATCH", F4, {{"numero", 4}, {"datee_du", "2026-11-02"}}, {}},
      {"its number changed", "PATCH", F4, {{"numero", 5}, {"annule_le", "2026-11-09T10:00:00Z"}},
       {"numero_fige", "Le numéro d'une facture ne change pas."}},
      {"another change than a cancellation", "PATCH", F4, {{"datee_du", "2026-11-03"}},
       {"facture_figee", "Une facture ne se modifie pas : annulez-la, avec son motif, puis refaites-la."}},
      {"a cancellation that changes its day", "PATCH", F4, annulationEtDate,
       {"annulation_seule", "Annuler une facture n'en change rien d'autre.", "datee_du"}},
      {"a cancellation day that does not read", "PATCH", F4, {{"annule_le", "hier"}, {"annule_motif", "Prix faux"}},
       {"annulation_invalide", "La date d'annulation n'est pas valide.", "annule_le"}},
      {"a cancellation without reason", "PATCH", F4, {{"annule_le", "2026-11-09T10:00:00Z"}, {"annule_motif", " "}},
       {"motif_manquant", "Dites pourquoi la facture est annulée.", "annule_motif"}},
      {"cancelled under a current settlement", "PATCH", REGLEE, annulation, {"facture_reglee", FACTURE_REGLEE}},
      {"cancelled under a cancelled settlement", "PATCH", REGLEMENT_ANNULE, annulation, {}},
      {"cancelled", "PATCH", F4, annulation, {}},
  };
  verifier("factures_clients", cas, societe());
}

// Gives the data of a new line, with donneesCompletes supplying the rest of the row around the two
// references.
Json ligneDeFacture(const std::string& facture, const std::string& bon) {
  return donneesCompletes("lignes_facture_client", {{"facture_id", facture}, {"bon_livraison_id", bon}});
}

// The checks go from the line to its invoice and then to its note. A cancelled invoice paired with
// an ABSENT note is refused for the invoice, which shows that the note is looked at afterwards.
TEST(RegleLigneFactureClient, RefusesInOrderAndNamesTheInvoiceThatAlreadyHasTheNote) {
  const char* const DEJA = "Ce bon de livraison est déjà sur la facture ";
  const char* const UNE_SEULE = " : un bon de livraison ne figure que sur une facture.";
  // F4 has the number 4 in 2026 and the company the prefix KVR, hence KVR/F/26/004. The cases take
  // c_str() pointers into this string and the next one, so both are declared before the table and
  // must outlive its use.
  const std::string surF4 = std::string(DEJA) + "KVR/F/26/004" + UNE_SEULE;
  // SANS_NUMERO has no number to quote, so the sentence carries a wording in its place.
  const std::string aVenir = std::string(DEJA) + "dont le numéro est à venir" + UNE_SEULE;
  // In both cases of a note already invoiced, the message names the invoice that holds the note,
  // not the one being written: BON_SUR_F4 sent to SANS_NUMERO is answered with the number of F4. A
  // line that repeats its stored note passes, whereas another note is refused as a rewriting.
  const std::vector<Cas> cas = {
      {"a printed note of the client", "PUT", NOUVELLE, ligneDeFacture(F4, BON_LIBRE), {}},
      {"a line rewritten", "PATCH", uuid(40), {{"bon_livraison_id", BON_LIBRE}},
       {"ligne_figee", "Une ligne de facture ne se réécrit pas."}},
      {"a line written as it is", "PATCH", uuid(40), {{"bon_livraison_id", BON_SUR_F4}}, {}},
      {"the invoice missing", "PUT", NOUVELLE, ligneDeFacture(ABSENT, BON_LIBRE),
       {"reference_absente", "La facture de cette ligne n'est pas arrivée au serveur.", "facture_id",
        "Elle a été refusée elle aussi : corrigez-la d'abord, puis cette ligne."}},
      {"the invoice cancelled, before the note", "PUT", NOUVELLE, ligneDeFacture(ANNULEE, ABSENT),
       {"facture_annulee", "Cette facture est annulée : elle ne reçoit plus de bon de livraison."}},
      {"the invoice paid", "PUT", NOUVELLE, ligneDeFacture(REGLEE, BON_LIBRE),
       {"facture_reglee", "Cette facture a reçu un règlement : on n'y ajoute plus de bon de livraison."}},
      {"paid by a cancelled settlement only", "PUT", NOUVELLE, ligneDeFacture(REGLEMENT_ANNULE, BON_LIBRE), {}},
      {"the note missing", "PUT", NOUVELLE, ligneDeFacture(F4, ABSENT),
       {"reference_absente", "Le bon de livraison de cette ligne n'est pas arrivé au serveur.", "bon_livraison_id",
        "Il a été refusé lui aussi : corrigez-le d'abord, puis cette facture."}},
      {"a note of another client", "PUT", NOUVELLE, ligneDeFacture(F4, BON_D_UN_AUTRE),
       {"autre_client", "Ce bon de livraison n'est pas celui du client de cette facture.", "bon_livraison_id"}},
      {"a cancelled note", "PUT", NOUVELLE, ligneDeFacture(F4, BON_ANNULE),
       {"bon_annule", "Ce bon de livraison est annulé : il ne se facture pas.", "bon_livraison_id"}},
      {"a note not printed", "PUT", NOUVELLE, ligneDeFacture(F4, PAS_IMPRIME),
       {"bon_pas_imprime", "Un bon de livraison se facture une fois imprimé.", "bon_livraison_id"}},
      {"a note on a current invoice", "PUT", NOUVELLE, ligneDeFacture(SANS_NUMERO, BON_SUR_F4),
       {"bon_deja_facture", surF4.c_str(), "bon_livraison_id"}},
      {"a note on an invoice still unnumbered", "PUT", NOUVELLE, ligneDeFacture(F4, BON_SANS_NUMERO),
       {"bon_deja_facture", aVenir.c_str(), "bon_livraison_id"}},
      {"a note of a cancelled invoice goes onto a new one", "PUT", NOUVELLE, ligneDeFacture(F4, BON_DE_L_ANNULEE), {}},
  };
  verifier("lignes_facture_client", cas, societe());
}

// The year is cut to two digits and the number padded to at least three: 4 becomes 004, while 1204
// keeps its four digits. Without a number the result is a fixed wording with no prefix.
TEST(NumeroFacture, IsWrittenWithThePrefixAndGivenByYear) {
  EXPECT_EQ(formaterNumeroFacture("KVR", 2026, 4), "KVR/F/26/004");
  EXPECT_EQ(formaterNumeroFacture("KVR", 2026, 1204), "KVR/F/26/1204");
  EXPECT_EQ(formaterNumeroFacture("KVR", 2026, std::nullopt), "numéro à venir");
  // The next number is the highest of the year plus one. For 2026 the numbers 4, null and 2 give
  // 5, the 31 of 2025 having no effect, and a year without invoices starts at 1.
  const Json factures = Json::parse(R"([{"annee":2026,"numero":4},{"annee":2026,"numero":null},
                                         {"annee":2025,"numero":31},{"annee":2026,"numero":2}])");
  EXPECT_EQ(numeroFactureSuivant(factures, 2026), 5);
  EXPECT_EQ(numeroFactureSuivant(factures, 2027), 1);
  // This form reads the invoices from the store, where 2026 has the numbers 4, 2, 5 and 6 besides
  // one invoice without number, so 6 + 1 gives 7.
  EXPECT_EQ(numeroFactureSuivant(societe(), 2026), 7);  // the cancelled invoices count
}

// The prefix passed in, XYZ, goes into the invoice numbers and not into those of the notes.
TEST(FacturesDuClientEntree, CarryTheirKnownNotesByYearThenNumberWithTheCurrentPrefix) {
  const Json factures = Json::parse(R"([{"id":"f1","client_id":"c","client_nom":"Total","numero":4,"annee":2026,
                                         "datee_du":"2026-11-03","cree_le":"2026-11-03T08:00:00Z"},
                                        {"id":"f2","client_id":"c","client_nom":"Total","datee_du":"2026-11-04"}])");
  // The lines are out of order on purpose of the sort: b37, b36, b2025 must come out as 90 of
  // 2025, then 36 and 37 of 2026. The note b-ailleurs is not among the known notes and is left
  // out.
  const Json lignes = Json::parse(R"([{"facture_id":"f1","bon_livraison_id":"b37"},
                                      {"facture_id":"f1","bon_livraison_id":"b-ailleurs"},
                                      {"facture_id":"f1","bon_livraison_id":"b36"},
                                      {"facture_id":"f1","bon_livraison_id":"b2025"}])");
  // A note with a numeroComplet keeps it as it is. b37 has none, so its number is composed from
  // its own prefix, year and number: AB/26/037.
  const Json bons = Json::parse(R"([{"id":"b36","numero":36,"annee":2026,"numeroComplet":"KVR/26/036"},
                                    {"id":"b37","numero":37,"annee":2026,"prefixe":"AB"},
                                    {"id":"b2025","numero":90,"annee":2025,"numeroComplet":"KVR/25/090"}])");
  const Json entrees = facturesDuClientEntree(factures, lignes, bons, "XYZ");
  EXPECT_EQ(entrees[0]["numeroComplet"], "XYZ/F/26/004");
  // f2 has neither number nor line: it still comes out, with the waiting wording and an empty list
  // of notes.
  EXPECT_EQ(entrees[1]["numeroComplet"], "numéro à venir");
  std::vector<std::string> numeros;
  for (const Json& b : entrees[0]["bons"]) numeros.push_back(b["numeroComplet"].get<std::string>());
  EXPECT_EQ(numeros, (std::vector<std::string>{"KVR/25/090", "KVR/26/036", "AB/26/037"}));
  EXPECT_TRUE(entrees[1]["bons"].empty());
}

TEST(FacturesDesBons, NameEachNotesCurrentInvoiceByNoteIdTheFirstLineWinning) {
  const Json factures = Json::parse(R"([{"id":"f1","annule_le":"2026-11-05T08:00:00Z"},{"id":"f2"},{"id":"f3"}])");
  // b9 stands on three invoices: f1 is cancelled and passed over, then f3 comes before f2 and
  // wins. b1 points to an unknown invoice and b2 to a cancelled one, so neither appears in the
  // result.
  const Json lignes = Json::parse(R"([{"facture_id":"f1","bon_livraison_id":"b9"},
                                      {"facture_id":"f3","bon_livraison_id":"b9"},
                                      {"facture_id":"f2","bon_livraison_id":"b9"},
                                      {"facture_id":"f-inconnue","bon_livraison_id":"b1"},
                                      {"facture_id":"f2","bon_livraison_id":"b10"},
                                      {"facture_id":"f1","bon_livraison_id":"b2"}])");
  // The keys are in string order, where "b10" comes before "b9".
  const Json attendu = Json::parse(R"({"b10":"f2","b9":"f3"})");
  // The same function is reached by name through the bridge, its arguments in an array with the
  // lines before the invoices and its result under "valeur". The direct call below must give the
  // same pairs.
  EXPECT_EQ(pont::appeler("facturesDesBons", Json::array({lignes, factures}))["valeur"], attendu);
  const auto factureDuBon = facturesDesBons(lignes, factures);
  EXPECT_EQ(factureDuBon, (std::map<std::string, std::string, std::less<>>{{"b10", "f2"}, {"b9", "f3"}}));
}

}  // namespace
}  // namespace ambrelune::marketeur
