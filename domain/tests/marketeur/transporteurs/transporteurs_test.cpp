/*
 * Checks the rules that accept or refuse changes to carriers, trucks and drivers, along with two
 * small text functions. Most tests fill a table of cases, each a method, a row id, the fields sent
 * and the expected refusal, and verifierLesCas runs it against a reader of existing rows. An empty
 * expectation stands for an accepted change. Trucks and drivers without a carrier belong to the
 * haulier and follow other rules, so the same table name can lead to two sets of codes and
 * sentences.
 */
#include "marketeur/transporteurs/transporteurs.h"

#include <gtest/gtest.h>

#include "marketeur/transporteurs_de_test.h"
#include "marketeur/verifications.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;

// The words in braces are placeholders that remplacer fills in inside the tests.
const std::string DEJA_PRIS = "Le camion {immatriculation} existe déjà chez ce transporteur.";
const std::string SERT_DEJA = "{quoi} sert déjà sur des bons de livraison : il ne change plus de transporteur.";
const std::string CHAUFFEUR_FIGE = "Ce chauffeur est celui d'un transporteur : il ne le quitte pas.";
const std::string FICHE = "Le transport de la société elle-même se crée d'office.";
const std::string QUANTITE = "{nom} s'écrit en nombre entier, plus grand que zéro.";

// The id is erased because each case gives it separately, next to the method. Values in plus are
// applied last, so they can replace a default or set it to null.
Json nouveauCamion(const Json& transporteurId, const char* immatriculation, const Json& plus = Json::object()) {
  Json c = camion(uuid(290), transporteurId, immatriculation);
  c.erase("id");
  return avec(std::move(c), plus);
}

Json nouveauChauffeur(const Json& transporteurId, const Json& plus = Json::object()) {
  Json c = chauffeur(uuid(291), transporteurId, "Alpha Sow");
  c.erase("id");
  return avec(std::move(c), plus);
}

Json nouveauTransporteur(const Json& plus) {
  Json t = transporteur(uuid(292), "Sow Transports", 1);
  t.erase("id");
  return avec(std::move(t), plus);
}

// The no-break space U+00A0 must go like an ordinary one, since numbers pasted from formatted text
// may hold it. The second check shows that a registration already normalised comes out unchanged.
TEST(ImmatriculationNormalisee, DropsEveryBlankAndWritesCapitals) {
  EXPECT_EQ(immatriculationNormalisee(" rc 4521\u00A0ae "), "RC4521AE");
  EXPECT_EQ(immatriculationNormalisee("RC4521AE"), "RC4521AE");
}

TEST(ModePaiement, SaysTheVatKeyThenHowTheCarrierIsPaid) {
  struct Cas {
    bool cleTva;
    const char* mode;
    const char* attendu;
  };
  // Cheque and fuel have their own wording. The third case shows another mode, written as it
  // stands after a colon.
  const Cas cas[] = {
      {true, "cheque", "Avec clé TVA · payé par chèque"},
      {false, "carburant", "Sans clé TVA · payé en carburant"},
      {false, "virement", "Sans clé TVA · payé : virement"},
  };
  for (const Cas& c : cas) EXPECT_EQ(modePaiement(c.cleTva, c.mode), c.attendu) << c.mode;
}

TEST(RegleTransporteur, RefusesTheCompanysOwnTransportFromADeviceThenChecksNameVatKeyAndPayment) {
  socle::LecteurMemoire lecteur = transporteurs();
  // Adds the company's own transport, row 205, which the PATCH cases below need. The reader is
  // therefore not const here, unlike in the truck and driver tests.
  lecteur.avec("transporteurs", avec(transporteur(uuid(205), "Notre transport", 1), {{"propre", 1}}));
  // What is refused is touching the propre mark, whether setting it on a new carrier or clearing
  // it on row 205. Renaming that same row passes. A name made only of blanks counts as missing.
  const CasDeRegle cas[] = {
      {"a carrier", "PUT", uuid(292), nouveauTransporteur({}), {}},
      {"created as the company's own", "PUT", uuid(292), nouveauTransporteur({{"propre", 1}}),
       {"fiche_de_la_societe", FICHE.c_str(), "propre"}},
      {"the company's own cleared", "PATCH", uuid(205), {{"propre", 0}}, {"fiche_de_la_societe", nullptr, "propre"}},
      {"the company's own renamed", "PATCH", uuid(205), {{"nom", "Transport maison"}}, {}},
      {"a name of blanks", "PUT", uuid(292), nouveauTransporteur({{"nom", "  "}}),
       {"nom_manquant", "Donnez le nom du transporteur.", "nom"}},
      {"a VAT key of 2", "PUT", uuid(292), nouveauTransporteur({{"cle_tva", 2}}), {"cle_tva_invalide", nullptr, "cle_tva"}},
      {"paid in cash", "PATCH", DIALLO, {{"mode_paiement", "especes"}},
       {"mode_paiement_invalide", nullptr, "mode_paiement"}},
      {"paid in fuel", "PATCH", DIALLO, {{"mode_paiement", "carburant"}, {"cle_tva", 0}}, {}},
  };
  verifierLesCas(lecteur, "transporteurs", cas);
}

TEST(RegleCamionDuMarketeur, KeepsOneActiveRegistrationPerCarrierAndWholeQuantities) {
  const socle::LecteurMemoire lecteur = transporteurs();
  // The sentence repeats the registration as typed, without its outer blanks: " rc 4521 ae " is
  // quoted as "rc 4521 ae", not as RC4521AE. These strings are named locals because the table
  // keeps pointers from c_str(), which must stay valid until verifierLesCas has run.
  const std::string dejaPris = remplacer(DEJA_PRIS, "{immatriculation}", "rc 4521 ae");
  const std::string capacite = remplacer(QUANTITE, "{nom}", "La capacité de la citerne");
  const std::string sertDeja = remplacer(SERT_DEJA, "{quoi}", "Ce camion");
  // A registration clashes only with another active truck of the same carrier: an inactive twin,
  // another carrier, a new truck sent inactive and the truck itself all pass. A capacity may be
  // null, but 0 and -5 are refused. CAMION_DIALLO cannot change carrier once it is on a delivery
  // note, and emptying the carrier is refused with a different sentence. The fleet's truck gets
  // capacite_invalide where a carrier's truck gets quantite_invalide.
  const CasDeRegle cas[] = {
      {"beside an active RC4521AE of the same carrier", "PUT", uuid(290), nouveauCamion(DIALLO, " rc 4521 ae "),
       {"immatriculation_deja_prise", dejaPris.c_str(), "immatriculation"}},
      {"beside an inactive one", "PUT", uuid(290), nouveauCamion(DIALLO, "rc 7000 bb"), {}},
      {"at another carrier", "PUT", uuid(290), nouveauCamion(BAH, "rc 4521 ae"), {}},
      {"itself, deactivated", "PUT", uuid(290), nouveauCamion(DIALLO, "RC4521AE", {{"actif", 0}}), {}},
      {"its own registration rewritten", "PATCH", CAMION_DIALLO, {{"immatriculation", "RC 4521 AE"}}, {}},
      {"a capacity of 0", "PUT", uuid(290), nouveauCamion(DIALLO, "RC 1", {{"capacite_litres", 0}}),
       {"quantite_invalide", capacite.c_str(), "capacite_litres"}},
      {"a capacity of -5", "PUT", uuid(290), nouveauCamion(DIALLO, "RC 1", {{"capacite_litres", -5}}),
       {"quantite_invalide", capacite.c_str(), "capacite_litres"}},
      {"no capacity", "PUT", uuid(290), nouveauCamion(DIALLO, "RC 1", {{"capacite_litres", nullptr}}), {}},
      {"no compartment", "PUT", uuid(290), nouveauCamion(DIALLO, "RC 1", {{"compartiments", 0}}),
       {"quantite_invalide", nullptr, "compartiments"}},
      {"no registration", "PUT", uuid(290), nouveauCamion(DIALLO, " "), {"immatriculation_manquante", nullptr,
                                                                           "immatriculation"}},
      {"a carrier refused before", "PUT", uuid(290), nouveauCamion(uuid(209), "RC 1"),
       {"reference_absente", "Le transporteur de cette fiche n'est pas arrivé au serveur.", "transporteur_id",
        "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis celle-ci."}},
      {"its carrier emptied", "PATCH", CAMION_BAH, {{"transporteur_id", nullptr}},
       {"transporteur_fige", "Ce camion est celui d'un transporteur : il ne le quitte pas.", "transporteur_id"}},
      {"moved after a delivery note", "PATCH", CAMION_DIALLO, {{"transporteur_id", BAH}},
       {"transporteur_fige", sertDeja.c_str(), "transporteur_id"}},
      {"the haulier's own truck, judged by the haulier's rule", "PATCH", CAMION_DE_LA_FLOTTE, {{"capacite_litres", 0}},
       {"capacite_invalide", "La capacité de la citerne est plus grande que zéro.", "capacite_litres"}},
  };
  verifierLesCas(lecteur, "camions", cas);
}

TEST(RegleCamionDuMarketeur, RefusesACapacityThatIsNoWholeNumber) {
  // Replayed directly because only the refusal matters here: 12.5 must not be rounded or cut to
  // 12, and no code or sentence is fixed for it.
  const auto verdict = rejouerSur(transporteurs(), "camions", "PUT", uuid(290),
                                  nouveauCamion(DIALLO, "RC 1", {{"capacite_litres", 12.5}}));
  EXPECT_FALSE(verdict.accepte);
}

TEST(RegleChauffeurDuMarketeur, LetsTheHauliersDriversPassAndKeepsADriverWhoServedWithHisCarrier) {
  const socle::LecteurMemoire lecteur = transporteurs();
  const std::string sertDeja = remplacer(SERT_DEJA, "{quoi}", "Ce chauffeur");
  // A blank name gives nom_absent without a carrier and nom_manquant with one, which shows which
  // rule judged the driver. Spaces in a telephone number are ignored, so "620 12 34 56" has its
  // nine digits while "62012345" has eight. A driver who served on a note can be renamed but not
  // moved. One who drove nothing can move to another carrier, yet still cannot be left without
  // any.
  const CasDeRegle cas[] = {
      {"a driver without carrier, judged by the haulier's rule", "PUT", uuid(291),
       nouveauChauffeur(nullptr, {{"nom", " "}}), {"nom_absent", "Écrivez le prénom et le nom du chauffeur.", "nom"}},
      {"a driver of a carrier", "PUT", uuid(291), nouveauChauffeur(DIALLO, {{"telephone", "620 12 34 56"}}), {}},
      {"a nameless driver of a carrier", "PUT", uuid(291), nouveauChauffeur(DIALLO, {{"nom", ""}}),
       {"nom_manquant", "Donnez le prénom et le nom du chauffeur.", "nom"}},
      {"eight digits", "PUT", uuid(291), nouveauChauffeur(DIALLO, {{"telephone", "62012345"}}),
       {"telephone_invalide", "Écrivez les neuf chiffres du numéro, comme 655\u00A010\u00A020\u00A030.",
        "telephone"}},
      {"who drove a delivery note, moved", "PATCH", CHAUFFEUR_DIALLO, {{"transporteur_id", BAH}},
       {"transporteur_fige", sertDeja.c_str(), "transporteur_id"}},
      {"who drove nothing, moved", "PATCH", CHAUFFEUR_LIBRE, {{"transporteur_id", BAH}}, {}},
      {"who drove a delivery note, renamed", "PATCH", CHAUFFEUR_DIALLO, {{"nom", "Mamadou Diallo II"}}, {}},
      {"his carrier emptied", "PATCH", CHAUFFEUR_LIBRE, {{"transporteur_id", nullptr}},
       {"transporteur_fige", CHAUFFEUR_FIGE.c_str(), "transporteur_id"}},
  };
  verifierLesCas(lecteur, "chauffeurs", cas);
}

}  // namespace
}  // namespace ambrelune::marketeur
