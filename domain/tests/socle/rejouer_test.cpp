#include "socle/rejouer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "socle/societe_de_test.h"

namespace ambrelune::socle {
namespace {

using namespace essai;

const char* const LIGNE_ABSENTE =
    "Cette saisie modifie quelque chose que le serveur n'a pas : sa création a peut-être été refusée.";
const char* const RIEN_NE_S_EFFACE =
    "Rien ne s'efface : une saisie s'annule ou se corrige, elle reste dans l'historique.";
const char* const AUTRE_ABONNE = "Cette saisie n'appartient pas à votre société.";

const LecteurMemoire& societe() {
  static const LecteurMemoire lecteur = [] {
    LecteurMemoire l;
    l.avec("clients", donneesCompletes("clients", {{"id", uuid(1)}, {"nom", "Kaloum Pétrole"}, {"actif", 1}}));
    l.avec("clients", donneesCompletes("clients", {{"id", uuid(2)}, {"abonne_id", AUTRE_SOCIETE}}));
    l.avec("charges", donneesCompletes("charges", {{"id", uuid(10)}, {"annule_par", uuid(501)}}));
    return l;
  }();
  return lecteur;
}

struct Cas {
  const char* nom;
  const char* table;
  const char* operation;
  std::string id;
  Json donnees;
  Attendu attendu;
};

std::string repeter(std::string_view texte, std::size_t fois) {
  std::string r;
  for (std::size_t i = 0; i < fois; ++i) r += texte;
  return r;
}

void rejouerLesCas(const std::vector<Cas>& cas, const std::optional<std::string>& utilisateur = std::nullopt) {
  for (const Cas& c : cas) {
    const Ecriture ecriture{c.table, c.operation, c.id, c.donnees};
    verifierVerdict(rejouer(ecriture, societe(), contexte(utilisateur), Regles{}), c.attendu, c.nom);
  }
}

TEST(Rejouer, CommonChecksRefuseInTheirOrder) {
  const Json complet = donneesCompletes("clients");
  rejouerLesCas({
      {"unknown table", "constructor", "PUT", uuid(3), complet,
       {"table_inconnue",
        "Le serveur ne connaît pas « constructor » : cet appareil n'a pas la même version que le serveur.", nullptr,
        METTEZ_A_JOUR}},
      {"the table before the identifier and the operation", "tables_futures", "POST", "pas-un-uuid", nullptr,
       {"table_inconnue", nullptr, nullptr, METTEZ_A_JOUR}},
      {"a table no device writes", "utilisateurs", "PATCH", uuid(3), Json::object(),
       {"table_non_modifiable", "Cette information ne se modifie pas depuis un appareil."}},
      {"a national table", "produits", "PUT", uuid(3), Json::object(), {"table_non_modifiable"}},
      {"the identifier before the operation", "clients", "POST", "pas-un-uuid", complet,
       {"identifiant_invalide", "L'identifiant de cette saisie n'est pas valide."}},
      {"an unknown operation", "clients", "POST", uuid(3), complet,
       {"operation_inconnue", "Cette écriture n'est ni une création ni une modification."}},
      {"operations are upper case", "clients", "put", uuid(3), complet, {"operation_inconnue"}},
      {"a deletion of a row no one deletes", "charges", "DELETE", uuid(10), nullptr,
       {"suppression_interdite", RIEN_NE_S_EFFACE}},
      {"a deletion of a missing row too", "charges", "DELETE", uuid(3), nullptr, {"suppression_interdite"}},
      {"a deletion of another company's row", "clients", "DELETE", uuid(2), nullptr, {"autre_abonne", AUTRE_ABONNE}},
      {"a change of a missing row", "clients", "PATCH", uuid(3), {{"nom", "A"}},
       {"ligne_absente", LIGNE_ABSENTE, nullptr, "Corrigez d'abord la saisie refusée dont celle-ci dépend."}},
      {"an unknown column", "clients", "PATCH", uuid(1), {{"nom", "A"}, {"couleur", "bleu"}},
       {"colonne_inconnue",
        "Le serveur ne connaît pas l'information « couleur » : cet appareil n'a pas la même version que le serveur.",
        nullptr, METTEZ_A_JOUR}},
      {"the first written column's fault wins", "clients", "PATCH", uuid(1),
       {{"plafond_credit", "beaucoup"}, {"couleur", 1}},
       {"type_invalide", "L'information « plafond_credit » doit être un nombre entier.", "plafond_credit"}},
      {"a text expected", "clients", "PATCH", uuid(1), {{"nom", 3}},
       {"type_invalide", "L'information « nom » doit être un texte.", "nom"}},
      {"a boolean is no integer", "clients", "PATCH", uuid(1), {{"actif", true}}, {"type_invalide", nullptr, "actif"}},
      {"an unsafe integer", "clients", "PATCH", uuid(1), {{"plafond_credit", 9007199254740992LL}},
       {"type_invalide", nullptr, "plafond_credit"}},
      {"a fraction is no integer", "clients", "PATCH", uuid(1), {{"plafond_credit", 1.5}},
       {"type_invalide", nullptr, "plafond_credit"}},
      {"an integral real is an integer", "clients", "PATCH", uuid(1), {{"plafond_credit", 3.0}}, {}},
      {"null for a mandatory column", "clients", "PATCH", uuid(1), {{"telephone", "620"}, {"nom", nullptr}},
       {"valeur_manquante", "L'information « nom » est obligatoire.", "nom"}},
      {"null for an optional column", "clients", "PATCH", uuid(1), {{"telephone", nullptr}}, {}},
      {"a change may leave mandatory columns out", "clients", "PATCH", uuid(1), {{"telephone", "620"}}, {}},
      {"a creation lacking columns names the first in catalogue order", "clients", "PUT", uuid(3),
       {{"cree_le", "2026-11-09"}, {"nom", "A"}}, {"valeur_manquante", "L'information « abonne_id » est obligatoire.",
                                                   "abonne_id"}},
      {"then the next one", "clients", "PUT", uuid(3), {{"abonne_id", SOCIETE}, {"nom", "A"}},
       {"valeur_manquante", nullptr, "genre"}},
      {"a PUT on an existing row is a change", "clients", "PUT", uuid(1), {{"nom", "B"}}, {}},
      {"server columns are dropped before any check", "clients", "PATCH", uuid(1),
       {{"recu_le", 5}, {"version", "x"}, {"modifie_le", true}, {"id", 7}, {"nom", "B"}}, {}},
      {"a name past its bound", "clients", "PATCH", uuid(1), {{"nom", std::string(201, 'a')}},
       {"valeur_trop_longue", "L'information « nom » est trop longue : 200 caractères au plus.", "nom"}},
      {"a bound counts characters, not bytes", "clients", "PATCH", uuid(1), {{"nom", repeter("é", 200)}}, {}},
      {"types before the company", "clients", "PUT", uuid(3),
       donneesCompletes("clients", {{"abonne_id", AUTRE_SOCIETE}, {"nom", 3}}), {"type_invalide", nullptr, "nom"}},
      {"a creation for another company", "clients", "PUT", uuid(3),
       donneesCompletes("clients", {{"abonne_id", AUTRE_SOCIETE}}), {"autre_abonne", AUTRE_ABONNE}},
      {"moving a row to another company", "clients", "PATCH", uuid(1), {{"abonne_id", AUTRE_SOCIETE}},
       {"autre_abonne"}},
      {"changing another company's row", "clients", "PATCH", uuid(2), {{"nom", "B"}}, {"autre_abonne"}},
      {"restating one's own company", "clients", "PATCH", uuid(1), {{"abonne_id", SOCIETE}}, {}},
      {"a complete creation", "clients", "PUT", uuid(3), complet, {}},
  });
}

TEST(Rejouer, TakesOnlyIdentifiersOfVersionOneToEightAndVariantEightToB) {
  struct CasId {
    const char* id;
    bool valide;
  };
  const CasId cas[] = {
      {"3f2b8c1e-9a4d-4e7f-8b21-5c6d7e8f9a0b", true},
      {"3F2B8C1E-9A4D-4E7F-BB21-5C6D7E8F9A0B", true},
      {"3f2b8c1e-9a4d-1e7f-9b21-5c6d7e8f9a0b", true},
      {"3f2b8c1e-9a4d-8e7f-ab21-5c6d7e8f9a0b", true},
      {"3f2b8c1e-9a4d-0e7f-8b21-5c6d7e8f9a0b", false},
      {"3f2b8c1e-9a4d-9e7f-8b21-5c6d7e8f9a0b", false},
      {"3f2b8c1e-9a4d-4e7f-cb21-5c6d7e8f9a0b", false},
      {"3f2b8c1e-9a4d-4e7f-7b21-5c6d7e8f9a0b", false},
      {"3f2b8c1e-9a4d-4e7f-8b21-5c6d7e8f9a0", false},
      {"3f2b8c1e-9a4d-4e7f-8b21-5c6d7e8f9a0bc", false},
      {"3f2b8c1e9a4d-4e7f-8b21-5c6d7e8f9a0b-", false},
      {"3f2b8c1e-9a4d-4e7f-8b21-5c6d7e8f9a0g", false},
      {"{f2b8c1e-9a4d-4e7f-8b21-5c6d7e8f9a0}", false},
      {"", false},
  };
  for (const CasId& c : cas) {
    const Ecriture ecriture{"clients", "PUT", c.id, donneesCompletes("clients")};
    const Verdict verdict = rejouer(ecriture, societe(), contexte(), Regles{});
    EXPECT_EQ(!verdict.refus || verdict.refus->code != "identifiant_invalide", c.valide) << c.id;
  }
}

TEST(Rejouer, AcceptsTheCleanedColumnsAndSaysWhetherItCreates) {
  const Verdict change = rejouer({"clients", "PATCH", uuid(1), {{"version", 3}, {"nom", "B"}, {"recu_le", "x"}}},
                                 societe(), contexte(), Regles{});
  ASSERT_TRUE(change.accepte);
  EXPECT_EQ(change.donnees.dump(), R"({"nom":"B"})");
  EXPECT_FALSE(change.creation);
  EXPECT_TRUE(change.alertes.empty());

  const Verdict remplacement = rejouer({"clients", "PUT", uuid(1), {{"nom", "B"}}}, societe(), contexte(), Regles{});
  EXPECT_FALSE(remplacement.creation);

  const Verdict creation =
      rejouer({"clients", "PUT", uuid(3), donneesCompletes("clients")}, societe(), contexte(), Regles{});
  ASSERT_TRUE(creation.accepte);
  EXPECT_TRUE(creation.creation);
  EXPECT_EQ(creation.donnees, donneesCompletes("clients"));
}

TEST(Rejouer, HandsTheRuleTheCleanedWriteAndTheRowAsItWillBe) {
  Json vu;
  const Regles regles{{"clients", [&](const ArgumentsRegle& a) {
                         vu = {{"donnees", a.ecriture.donnees},
                               {"avant", a.avant ? *a.avant : Json()},
                               {"apres", a.apres}};
                         return ReponseRegle{std::nullopt, {{"a1", "Attention."}}, Json{{"nom", "Remplacé"}}};
                       }}};
  const Verdict verdict = rejouer({"clients", "PATCH", uuid(1), {{"version", 2}, {"telephone", "620"}}}, societe(),
                                  contexte(), regles);
  ASSERT_TRUE(verdict.accepte);
  EXPECT_EQ(verdict.donnees.dump(), R"({"nom":"Remplacé"})") << "replacement columns replace the cleaned ones whole";
  ASSERT_EQ(verdict.alertes.size(), 1u);
  EXPECT_EQ(verdict.alertes[0].code, "a1");
  EXPECT_EQ(vu["donnees"].dump(), R"({"telephone":"620"})");
  EXPECT_EQ(vu["avant"]["telephone"], nullptr);
  EXPECT_EQ(vu["apres"]["telephone"], "620");
  EXPECT_EQ(vu["apres"]["nom"], "Kaloum Pétrole");
  EXPECT_EQ(vu["apres"]["id"], uuid(1));

  rejouer({"clients", "PUT", uuid(3), donneesCompletes("clients")}, societe(), contexte(), regles);
  EXPECT_TRUE(vu["avant"].is_null());
  EXPECT_EQ(vu["apres"]["id"], uuid(3));
}

TEST(Rejouer, GivesTheRulesRefusalAsItIs) {
  const Refus refus{"propre", "Non.", "Faites autrement.", "nom"};
  const Regles regles{{"clients", [&](const ArgumentsRegle&) { return ReponseRegle{refus, {}, std::nullopt}; }}};
  const Verdict verdict = rejouer({"clients", "PATCH", uuid(1), {{"nom", "B"}}}, societe(), contexte(), regles);
  EXPECT_FALSE(verdict.accepte);
  EXPECT_EQ(verdict.refus, refus);
}

TEST(Rejouer, ThrowsOnlyWhenTheReaderFails) {
  struct LecteurEnPanne : Lecteur {
    std::optional<Ligne> ligne(std::string_view, std::string_view) const override {
      throw std::runtime_error("disque plein");
    }
    std::vector<Ligne> lignes(std::string_view, std::string_view, const Json&) const override { return {}; }
    std::vector<Ligne> lignesDeCle(std::string_view, std::string_view, Cle, const Json&) const override { return {}; }
  };
  EXPECT_THROW(rejouer({"clients", "PATCH", uuid(1), {{"nom", "B"}}}, LecteurEnPanne(), contexte(), Regles{}),
               std::runtime_error);
}

TEST(Rejouer, AColumnThatNamesAUserMustNameTheWriter) {
  const std::string moi = uuid(500);
  const std::string autre = uuid(501);
  const auto refusAuteur = [](const char* colonne) {
    return Attendu{"auteur_invalide", nullptr, colonne};
  };
  const std::vector<Cas> cas = {
      {"someone else as author of a creation", "charges", "PUT", uuid(11),
       donneesCompletes("charges", {{"annule_par", autre}}), refusAuteur("annule_par")},
      {"oneself", "charges", "PUT", uuid(11), donneesCompletes("charges", {{"annule_par", moi}}), {}},
      {"changing the author to someone else", "charges", "PATCH", uuid(10), {{"annule_par", uuid(502)}},
       refusAuteur("annule_par")},
      {"re-sending the unchanged author", "charges", "PUT", uuid(10), {{"annule_par", autre}, {"libelle", "Loyer"}},
       {}},
      {"clearing the author names nobody", "charges", "PATCH", uuid(10), {{"annule_par", nullptr}}, {}},
      {"a reminder is one's own", "rappels_alertes", "PUT", uuid(12),
       donneesCompletes("rappels_alertes", {{"utilisateur_id", autre}}), refusAuteur("utilisateur_id")},
  };
  rejouerLesCas(cas, moi);
  rejouerLesCas({{"an unknown writer is not checked", "charges", "PATCH", uuid(10), {{"annule_par", uuid(502)}}, {}}});
  const Verdict verdict = rejouer(Ecriture{"charges", "PATCH", uuid(10), {{"annule_par", uuid(502)}}}, societe(),
                                  contexte(moi), Regles{});
  ASSERT_TRUE(verdict.refus.has_value());
  EXPECT_EQ(verdict.refus->message, "L'information « annule_par » doit désigner la personne qui fait la saisie.");
}

TEST(Rejouer, TellsTheVerdictAsJson) {
  EXPECT_EQ(enJson(rejouer({"clients", "PATCH", uuid(1), {{"nom", "B"}}}, societe(), contexte(), Regles{})).dump(),
            R"({"accepte":true,"donnees":{"nom":"B"},"alertes":[],"creation":false})");
  EXPECT_EQ(enJson(rejouer({"clients", "PATCH", uuid(3), {{"nom", "B"}}}, societe(), contexte(), Regles{})).dump(),
            std::string(R"({"accepte":false,"refus":{"code":"ligne_absente","message":")") + LIGNE_ABSENTE +
                R"(","aFaire":"Corrigez d'abord la saisie refusée dont celle-ci dépend."}})");
}

}  // namespace
}  // namespace ambrelune::socle
