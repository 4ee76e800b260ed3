#include "marketeur/clients/clients.h"

#include <gtest/gtest.h>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace socle;
using namespace socle::essai;

const std::string TOTAL = uuid(10), SHELL = uuid(11), SANS_BON = uuid(12), NOUVEAU = uuid(30);
const std::string TRANSPORTEUR = uuid(20), AUTRE_TRANSPORTEUR = uuid(21), ABSENT = uuid(99);
const std::string COMMANDE = uuid(40);

Json client(const std::string& id, const Json& plus = Json::object()) {
  Json c = donneesCompletes("clients", {{"id", id}, {"nom", "Nouveau"}, {"genre", "station"}, {"actif", 1},
                                        {"cree_le", "2026-10-01T08:00:00Z"}});
  c.update(plus);
  return c;
}

LecteurMemoire societe(const char* closLe = nullptr) {
  LecteurMemoire l;
  l.avec("clients", client(TOTAL, {{"nom", "Total"}, {"transporteur_id", TRANSPORTEUR}}));
  l.avec("clients", client(SHELL, {{"nom", "Shell"}}));
  l.avec("clients", client(SANS_BON, {{"nom", "Vivo"}}));
  l.avec("transporteurs", {{"id", TRANSPORTEUR}, {"abonne_id", SOCIETE}, {"nom", "Trans Total"}});
  l.avec("transporteurs", {{"id", AUTRE_TRANSPORTEUR}, {"abonne_id", SOCIETE}, {"nom", "Trans Shell"}});
  l.avec("bons_commande", {{"id", COMMANDE}, {"abonne_id", SOCIETE}, {"client_id", SHELL}, {"quantite_litres", 30000},
                           {"clos_le", closLe ? Json(closLe) : Json()}});
  l.avec("bons_livraison", {{"id", uuid(50)}, {"abonne_id", SOCIETE}, {"client_id", SHELL},
                            {"bon_commande_id", COMMANDE}, {"quantite_litres", 12000}});
  l.avec("bons_livraison", {{"id", uuid(51)}, {"abonne_id", SOCIETE}, {"client_id", TOTAL},
                            {"annule_le", "2026-10-02T08:00:00Z"}, {"quantite_litres", 1000}});
  return l;
}

TEST(RegleClient, RefusesInOrderFirstRefusalWins) {
  struct Cas {
    const char* nom;
    const char* operation;
    std::string id;
    Json donnees;
    Attendu attendu;
  };
  const Cas cas[] = {
      {"a new client", "PUT", NOUVEAU, client(NOUVEAU), {}},
      {"a name of blanks", "PUT", NOUVEAU, client(NOUVEAU, {{"nom", " "}, {"genre", "autre"}}),
       {"nom_manquant", "Donnez le nom de la station ou de l'entreprise.", "nom"}},
      {"another kind", "PUT", NOUVEAU, client(NOUVEAU, {{"genre", "autre"}}),
       {"genre_invalide", "Choisissez une station-service ou un industriel.", "genre"}},
      {"a telephone of ten digits", "PUT", NOUVEAU, client(NOUVEAU, {{"telephone", "6221020301"}}),
       {"telephone_invalide", "Écrivez les neuf chiffres du numéro, comme 655\u00A010\u00A020\u00A030.", "telephone"}},
      {"a ceiling of zero", "PUT", NOUVEAU, client(NOUVEAU, {{"plafond_credit", 0}}),
       {"plafond_invalide",
        "Le plafond de crédit s'écrit en francs, plus grand que zéro ; laissez-le vide s'il n'y en a pas.",
        "plafond_credit"}},
      {"a carrier missing", "PUT", NOUVEAU, client(NOUVEAU, {{"transporteur_id", ABSENT}, {"nom", "Total"}}),
       {"reference_absente", "La fiche du transporteur n'est pas arrivée au serveur.", "transporteur_id",
        "Elle a été refusée elle aussi : corrigez-la d'abord, puis ce client."}},
      {"a carrier linked elsewhere", "PUT", NOUVEAU, client(NOUVEAU, {{"transporteur_id", TRANSPORTEUR}}),
       {"transporteur_deja_relie", "Ce transporteur est déjà relié au client Total.", "transporteur_id"}},
      {"its own carrier kept", "PATCH", TOTAL, {{"transporteur_id", TRANSPORTEUR}, {"telephone", "622102030"}}, {}},
      {"a free carrier", "PUT", NOUVEAU, client(NOUVEAU, {{"transporteur_id", AUTRE_TRANSPORTEUR}}), {}},
      {"a name taken, blanks around", "PUT", NOUVEAU, client(NOUVEAU, {{"nom", " Total "}}),
       {"nom_deja_pris", "Un client porte déjà ce nom.", "nom", "Ouvrez sa fiche, ou ajoutez ce qui les distingue."}},
      {"a name in another case", "PUT", NOUVEAU, client(NOUVEAU, {{"nom", "total"}}), {}},
      {"its creation changed", "PATCH", SHELL, {{"cree_le", "2026-10-02T08:00:00Z"}},
       {"cree_le_fige", "La date de création d'une fiche ne change pas."}},
      {"the kind changed with a cancelled note only", "PATCH", TOTAL, {{"genre", "industriel"}},
       {"genre_fige", "Ce client a déjà des bons de livraison : son type ne change plus.", "genre"}},
      {"the kind changed without notes", "PATCH", SANS_BON, {{"genre", "industriel"}}, {}},
      {"deactivated with an order partly served", "PATCH", SHELL, {{"actif", 0}},
       {"commande_a_servir",
        "Ce client a encore un bon de commande à servir : terminez-le ou annulez-le avant de désactiver sa fiche.",
        "actif"}},
      {"deactivated without orders", "PATCH", SANS_BON, {{"actif", 0}}, {}},
  };
  const LecteurMemoire lecteur = societe();
  for (const Cas& c : cas) {
    verifierVerdict(rejouer({"clients", c.operation, c.id, c.donnees}, lecteur, contexte(), REGLES()), c.attendu, c.nom);
  }
  // Once the order's remainder is closed, it no longer blocks.
  verifierVerdict(rejouer({"clients", "PATCH", SHELL, {{"actif", 0}}}, societe("2026-11-01T08:00:00Z"), contexte(),
                          REGLES()),
                  {}, "deactivated once the remainder is closed");
}

TEST(ProblemesDeLaFiche, CollectsEveryProblemInFieldOrder) {
  std::vector<std::string> codes;
  for (const Refus& r : problemesDeLaFiche(
           {{"nom", ""}, {"genre", nullptr}, {"telephone", "12"}, {"plafond_credit", 1.5}})) {
    codes.push_back(r.code);
  }
  EXPECT_EQ(codes, (std::vector<std::string>{"nom_manquant", "genre_invalide", "telephone_invalide", "plafond_invalide"}));
  EXPECT_TRUE(problemesDeLaFiche({{"nom", "Total"}, {"genre", "industriel"}, {"telephone", "622 10 20 30"},
                                  {"plafond_credit", nullptr}})
                  .empty());
}

}  // namespace
}  // namespace ambrelune::marketeur
