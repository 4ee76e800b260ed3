/*
 * Checks how a proforma or a guarantee is tied to a reception file, directly or through the
 * request that groups several files. Two tests cover plain functions: finding the paper that
 * applies to a file, and adding up the guarantees still to deposit. The others replay PUT and
 * PATCH writes on the shared supply data and compare the verdict of the `proformas` and
 * `garanties` rules. The rules follow the order of the steps: validation, proforma, guarantee
 * obtained, guarantee handed over. A file started by its ship is exempt from the first ones.
 */
#include "marketeur/receptions/pieces_dossier.h"

#include <gtest/gtest.h>

#include "marketeur/approvisionnement_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;
using socle::essai::verifierVerdict;

// Messages shared by several cases below; a change of wording in the rules is made once here.
const char* const ILLISIBLE = "Écrivez la date comme 06/11/2026.";
const char* const CORRIGEZ_LE = "Il a été refusé lui aussi : corrigez-le d'abord.";
// The id under which the essence file's guarantee is added midway through the last test, so that
// PATCH cases can aim at it.
const std::string GARANTIE_ESSENCE = uuid(21);

TEST(PieceDuDossier, IsTheFilesOwnElseItsRequestsTheLatestEntered) {
  // The two papers of D1 write their time in different forms. Compared as text, the space would
  // sort before the "T" and make "propre-2" the latest; as instants, 09:00 is after 08:00 and
  // "propre-1" wins.
  const Json pieces = Json::parse(R"([
    {"id":"demande-1","dossier_id":null,"demande_id":"R","cree_le":"2026-10-20T08:00:00Z"},
    {"id":"propre-1","dossier_id":"D1","demande_id":null,"cree_le":"2026-10-21 09:00:00+00"},
    {"id":"propre-2","dossier_id":"D1","demande_id":null,"cree_le":"2026-10-21T08:00:00Z"},
    {"id":"demande-2","dossier_id":null,"demande_id":"R","cree_le":"2026-10-22T08:00:00Z"},
    {"id":"autre","dossier_id":"D9","demande_id":null,"cree_le":"2026-10-23T08:00:00Z"}
  ])");
  const auto idDe = [&](const Json& dossier) -> std::string {
    // The result points into `pieces` and is null when nothing applies, so it must be tested
    // before use and not outlive the array.
    const Json* piece = pieceDuDossier(dossier, pieces);
    return piece ? (*piece)["id"].get<std::string>() : "aucune";
  };
  // The file's own paper wins although "demande-2" was entered a day later: the latest is sought
  // among its own papers first, and among its request's only if it has none.
  EXPECT_EQ(idDe({{"id", "D1"}, {"demande_id", "R"}}), "propre-1");
  EXPECT_EQ(idDe({{"id", "D2"}, {"demande_id", "R"}}), "demande-2");
  // The null request of D3 must not match the papers whose `demande_id` is null too, which belong
  // to other files.
  EXPECT_EQ(idDe({{"id", "D3"}, {"demande_id", nullptr}}), "aucune");
}

TEST(GarantieADeposer, SumsThePendingProformasARequestsOnce) {
  // Only 500 + 300 = 800 is pending. "P-demande" appears on two files and counts once by its id;
  // 70 is left out because its guarantee is obtained, 9 because stock has already come, and the
  // last file has no proforma to add.
  const Json dossiers = Json::parse(R"([
    {"proforma":{"id":"P-demande","montant":500},"garantie":null,"aDesSommiers":false},
    {"proforma":{"id":"P-demande","montant":500},"garantie":null,"aDesSommiers":false},
    {"proforma":{"id":"P-seule","montant":300},"garantie":null,"aDesSommiers":false},
    {"proforma":{"id":"P-garantie","montant":70},"garantie":{"obtenue_le":"2026-10-25"},"aDesSommiers":false},
    {"proforma":{"id":"P-bateau","montant":9},"garantie":null,"aDesSommiers":true},
    {"proforma":null,"garantie":null,"aDesSommiers":false}
  ])");
  EXPECT_EQ(garantieADeposer(dossiers), 800);
  EXPECT_EQ(garantieADeposer(Json::array()), 0);
}

// A valid new proforma tied to nothing. The attachment is laid over the null ids first and the
// extra fields last, so a case names only what it is about.
Json proforma(const Json& rattachement, const Json& plus = Json::object()) {
  const Json piece = {{"abonne_id", SOCIETE}, {"dossier_id", nullptr}, {"demande_id", nullptr},
                      {"numero", "PF-118"},   {"montant", 692312500},  {"cree_le", "2026-11-09T10:00:00Z"}};
  return avec(avec(piece, rattachement), plus);
}

// Obtained on 2 November, the day against which the handing over is measured in the cases below.
Json garantie(const Json& rattachement, const Json& plus = Json::object()) {
  const Json piece = {{"abonne_id", SOCIETE}, {"dossier_id", nullptr},      {"demande_id", nullptr},
                      {"montant", 692312500}, {"obtenue_le", "2026-11-02"}, {"cree_le", "2026-11-09T10:00:00Z"}};
  return avec(avec(piece, rattachement), plus);
}

TEST(RegleProforma, AttachesToAFileOrARequestOnceItIsValidated) {
  const socle::LecteurMemoire lecteur = approvisionnement();
  const Json essence = {{"dossier_id", DOSSIER_ESSENCE}};
  // A PUT under uuid(90) enters a new paper, while a PATCH on an existing id carries only the
  // fields that change. Empty braces expect acceptance. A verdict gives the code, the message and
  // the field at fault, then in some cases a further hint; a null message appears where a
  // neighbouring case already spells it out. A request is refused as soon as one of its files is
  // not validated, but the file started by its ship is accepted without validation.
  const CasDeRegle cas[] = {
      {"both a file and a request", "PUT", uuid(90), proforma({{"dossier_id", DOSSIER_GASOIL}, {"demande_id", DEMANDE}}),
       {"rattachement_invalide", "La proforma se rattache à un dossier, ou aux dossiers d'une même demande.",
        "dossier_id"}},
      {"neither", "PUT", uuid(90), proforma({}), {"rattachement_invalide", nullptr, "dossier_id"}},
      {"a file refused before", "PUT", uuid(90), proforma({{"dossier_id", uuid(99)}}),
       {"reference_absente", "Le dossier de la proforma n'est pas arrivé au serveur.", "dossier_id", CORRIGEZ_LE}},
      {"a request refused before", "PUT", uuid(90), proforma({{"demande_id", uuid(98)}}),
       {"reference_absente", nullptr, "dossier_id", CORRIGEZ_LE}},
      {"no amount", "PATCH", PROFORMA_ESSENCE, {{"montant", 0}},
       {"montant_invalide", "Le montant de la proforma est plus grand que zéro.", "montant"}},
      {"a day of month 13", "PATCH", PROFORMA_ESSENCE, {{"proforma_le", "2026-13-01"}},
       {"date_invalide", ILLISIBLE, "proforma_le"}},
      {"moved to another file", "PATCH", PROFORMA_ESSENCE, {{"dossier_id", DOSSIER_BATEAU}},
       {"rattachement_fige", "Une proforma garde le dossier ou la demande qu'elle couvre.", "dossier_id"}},
      {"typed again to correct it", "PATCH", PROFORMA_ESSENCE, {{"montant", 692400000}, {"proforma_le", "2026-10-20"}},
       {}},
      {"before the validation", "PUT", uuid(90), proforma({{"dossier_id", DOSSIER_GASOIL}}),
       {"etape_pas_ouverte", "La proforma vient après la quantité validée par la SONAP.", "montant"}},
      {"a request one of whose files is not validated", "PUT", uuid(90), proforma({{"demande_id", DEMANDE}}),
       {"etape_pas_ouverte", nullptr, "montant"}},
      {"a second one for a file", "PUT", uuid(90), proforma(essence),
       {"piece_deja_saisie", "Ce dossier a déjà sa proforma : corrigez-la.", "montant"}},
      {"a file started by its ship, not validated", "PUT", uuid(90), proforma({{"dossier_id", DOSSIER_BATEAU}}), {}},
  };
  verifierLesCas(lecteur, "proformas", cas);
}

TEST(RegleProforma, OfARequestCoversBothItsFiles) {
  socle::LecteurMemoire lecteur = approvisionnement();
  // A copy of the stored row: changing it has no effect on the reader until it is handed back with
  // `avec`. The gasoil file needs its 30 t, or the new proforma would be refused for coming before
  // the validation and the duplicate would never be reached.
  Json gasoilValide = *lecteur.ligne("dossiers_reception", DOSSIER_GASOIL);
  gasoilValide["validee_tonnes"] = 30;
  lecteur.avec("dossiers_reception", gasoilValide);
  Json propre = *lecteur.ligne("proformas", PROFORMA_ESSENCE);
  // Both ids change together, since a paper tied to a file and a request at once is refused.
  propre["dossier_id"] = nullptr;
  propre["demande_id"] = DEMANDE;
  lecteur.avec("proformas", propre);

  // No proforma names the gasoil file directly; the one of its request covers it, so a second is a
  // duplicate.
  verifierVerdict(rejouerSur(lecteur, "proformas", "PUT", uuid(90), proforma({{"dossier_id", DOSSIER_GASOIL}})),
                  {"piece_deja_saisie", "Ce dossier a déjà sa proforma : corrigez-la.", "montant"}, "gasoil");
  // A paper being corrected must not be counted as its own duplicate.
  verifierVerdict(rejouerSur(lecteur, "proformas", "PATCH", PROFORMA_ESSENCE, {{"montant", 1}}), {}, "corrected");
}

TEST(RegleGarantie, IsObtainedAfterTheProformaAndHandedOverAfterwards) {
  socle::LecteurMemoire lecteur = approvisionnement();
  const Json essence = {{"dossier_id", DOSSIER_ESSENCE}};
  // No guarantee exists yet, so the essence file can be used again and again without meeting the
  // duplicate rule. November 31st has the form of a date but is not in the calendar, and is
  // refused like "demain". The handing over may fall on the day obtained, 2 November, but not on
  // the 1st. As with proformas, one file lagging behind blocks the whole request, and a file
  // started by its ship needs no proforma.
  const CasDeRegle avantLaGarantie[] = {
      {"a file's guarantee", "PUT", uuid(90), garantie(essence, {{"banque", "Ecobank"}}), {}},
      {"both a file and a request", "PUT", uuid(90), garantie({{"dossier_id", DOSSIER_ESSENCE}, {"demande_id", DEMANDE}}),
       {"rattachement_invalide", "La garantie se rattache à un dossier, ou aux dossiers d'une même demande.",
        "dossier_id"}},
      {"a file refused before", "PUT", uuid(90), garantie({{"dossier_id", uuid(99)}}),
       {"reference_absente", "Le dossier de la garantie n'est pas arrivé au serveur.", "dossier_id", CORRIGEZ_LE}},
      {"a negative amount", "PUT", uuid(90), garantie(essence, {{"montant", -5}}),
       {"montant_invalide", "Le montant de la garantie est plus grand que zéro.", "montant"}},
      {"obtained on November 31st", "PUT", uuid(90), garantie(essence, {{"obtenue_le", "2026-11-31"}}),
       {"date_invalide", ILLISIBLE, "obtenue_le"}},
      {"handed over on no day", "PUT", uuid(90), garantie(essence, {{"remise_le", "demain"}}),
       {"date_invalide", ILLISIBLE, "remise_le"}},
      {"no day obtained", "PUT", uuid(90), garantie(essence, {{"obtenue_le", nullptr}}),
       {"date_manquante", "Donnez la date d'obtention de la garantie.", "obtenue_le"}},
      {"before the pro-forma", "PUT", uuid(90), garantie({{"dossier_id", DOSSIER_GASOIL}}),
       {"etape_pas_ouverte", "La garantie s'obtient après la proforma.", "montant"}},
      {"a request one of whose files has no pro-forma", "PUT", uuid(90), garantie({{"demande_id", DEMANDE}}),
       {"etape_pas_ouverte", nullptr, "montant"}},
      {"a file started by its ship, without pro-forma", "PUT", uuid(90), garantie({{"dossier_id", DOSSIER_BATEAU}}),
       {}},
      {"handed over before it was obtained", "PUT", uuid(90), garantie(essence, {{"remise_le", "2026-11-01"}}),
       {"remise_avant_obtention", "La garantie ne se remet pas avant le jour où elle est obtenue.", "remise_le"}},
      {"handed over the day it was obtained", "PUT", uuid(90), garantie(essence, {{"remise_le", "2026-11-02"}}), {}},
  };
  verifierLesCas(lecteur, "garanties", avantLaGarantie);

  // Added only after the first table has run: with this row in place its accepted PUT cases on the
  // essence file would be refused as second guarantees.
  lecteur.avec("garanties", garantie(essence, {{"id", GARANTIE_ESSENCE}}));
  // A PATCH is judged on the stored row with the changes applied: 30 October is refused against
  // the stored 2 November even though the change does not mention that day. Clearing the day
  // obtained while giving a day of handing over is answered as a step not open, on `remise_le`,
  // whereas a new guarantee without that day gets `date_manquante`.
  const CasDeRegle apres[] = {
      {"a second one for the file", "PUT", uuid(90), garantie(essence),
       {"piece_deja_saisie", "Ce dossier a déjà sa garantie : corrigez-la.", "montant"}},
      {"moved to the request", "PATCH", GARANTIE_ESSENCE, {{"dossier_id", nullptr}, {"demande_id", DEMANDE}},
       {"rattachement_fige", "Une garantie garde le dossier ou la demande qu'elle couvre.", "dossier_id"}},
      {"handed over", "PATCH", GARANTIE_ESSENCE, {{"remise_le", "2026-11-05"}}, {}},
      {"handed over before it was obtained", "PATCH", GARANTIE_ESSENCE, {{"remise_le", "2026-10-30"}},
       {"remise_avant_obtention", nullptr, "remise_le"}},
      {"handed over while its day obtained is cleared", "PATCH", GARANTIE_ESSENCE,
       {{"obtenue_le", nullptr}, {"remise_le", "2026-11-05"}},
       {"etape_pas_ouverte", "La garantie se remet à la SONAP une fois obtenue.", "remise_le"}},
      {"its bank corrected", "PATCH", GARANTIE_ESSENCE, {{"banque", "BICIGUI"}}, {}},
  };
  verifierLesCas(lecteur, "garanties", apres);
}

}  // namespace
}  // namespace ambrelune::marketeur
