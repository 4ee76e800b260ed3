// The benchmarks' company is one the rules accept: its whole history, replayed write by write as a
// device would send it, is accepted and stored as it stands, at a hundredth of its size.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "compagnie/compagnie.h"
#include "socle/lecteur_memoire.h"
#include "socle/regles.h"
#include "socle/rejouer.h"

namespace {

using namespace ambrelune;
using banc::Changement;

// Columns the server gives when it accepts the creation: a device never writes them.
const std::set<std::pair<std::string_view, std::string_view>> DONNEES_PAR_LE_SERVEUR = {
    {"bons_commande", "numero"}, {"factures_clients", "numero"}, {"factures_transport", "numero"}};

std::string_view nomDe(const Changement& c) { return socle::CATALOGUE[c.table].nom; }

// Each row as it was created: its final state with its later changes undone, the last first.
std::map<std::pair<std::uint16_t, std::uint32_t>, Json> lignesCreees(const banc::Compagnie& compagnie) {
  std::map<std::pair<std::uint16_t, std::uint32_t>, Json> creees;
  const auto& histoire = compagnie.histoire();
  for (const Changement& c : histoire) {
    if (c.colonnes.is_null()) creees[{c.table, c.rang}] = compagnie.table(nomDe(c)).at(c.rang);
  }
  for (auto c = histoire.rbegin(); c != histoire.rend(); ++c) {
    if (c->colonnes.is_null()) continue;
    Json& ligne = creees.at({c->table, c->rang});
    for (const auto& [colonne, valeur] : c->avant.items()) ligne[colonne] = valeur;
  }
  return creees;
}

TEST(Compagnie, SonHistoireRejoueeEcritureParEcritureEstAccepteeTelleQuelle) {
  const banc::Compagnie compagnie(100);
  auto creees = lignesCreees(compagnie);
  socle::LecteurMemoire lecteur;
  std::map<std::string, std::string> fautes;  // the first of each kind, by table and refusal
  const auto faute = [&](const Changement& c, const std::string& genre, const std::string& texte) {
    fautes.try_emplace(std::string(nomDe(c)) + " " + genre, std::to_string(c.rang) + " : " + texte);
  };
  std::size_t rejouees = 0;
  for (const Changement& c : compagnie.histoire()) {
    const std::string_view table = nomDe(c);
    const socle::TableSynchronisee& description = socle::CATALOGUE[c.table];
    Json& ligne = c.colonnes.is_null() ? creees.at({c.table, c.rang}) : creees[{c.table, c.rang}];
    if (!description.ecritureAppareil) {
      lecteur.avec(table, ligne);
      continue;
    }
    const std::string id = compagnie.table(table).at(c.rang).at("id");
    Json donnees = c.colonnes;
    std::string maintenant(banc::MAINTENANT);
    if (c.colonnes.is_null()) {
      donnees = ligne;
      donnees.erase("id");
      for (const auto& [t, colonne] : DONNEES_PAR_LE_SERVEUR) {
        if (t == table) donnees.erase(std::string(colonne));
      }
      if (ligne.contains("cree_le") && ligne["cree_le"].is_string()) maintenant = ligne["cree_le"];
    }
    const socle::Ecriture ecriture{std::string(table), c.colonnes.is_null() ? "PUT" : "PATCH", id, donnees};
    const socle::ContexteEcriture contexte{std::string(banc::ABONNE), std::nullopt, std::nullopt, true, maintenant};
    const socle::Verdict verdict = socle::rejouer(ecriture, lecteur, contexte, socle::REGLES());
    ++rejouees;
    if (!verdict.accepte) {
      faute(c, verdict.refus->code, verdict.refus->message);
      continue;
    }
    for (const auto& [colonne, valeur] : verdict.donnees.items()) {
      if (donnees.contains(colonne) && donnees[colonne] != valeur) faute(c, "réécrit", colonne);
    }
    if (!c.colonnes.is_null()) {
      for (const auto& [colonne, valeur] : c.colonnes.items()) ligne[colonne] = valeur;
    }
    lecteur.avec(table, ligne);
  }
  EXPECT_GT(rejouees, 2000u);
  EXPECT_TRUE(fautes.empty()) << [&] {
    std::string tout;
    for (const auto& [genre, exemple] : fautes) tout += genre + " — " + exemple + "\n";
    return tout;
  }();
}

TEST(Compagnie, EstLaMemeAChaqueConstruction) {
  const banc::Compagnie une(100), autre(100);
  for (const socle::TableSynchronisee& t : socle::CATALOGUE) EXPECT_EQ(une.table(t.nom), autre.table(t.nom)) << t.nom;
}

}  // namespace
