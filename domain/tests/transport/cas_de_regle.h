// A write replayed through every rule of the product (`REGLES`) on a fresh reader, and what it must
// give: the case table of the haulier's rule tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::transport::essai {

struct CasDeRegle {
  const char* nom;
  const char* table;
  const char* operation;
  std::string id;
  Json donnees;
  socle::essai::Attendu attendu;
};

inline void rejouerLesCas(const std::vector<CasDeRegle>& cas, const std::function<socle::LecteurMemoire()>& lecteur) {
  for (const CasDeRegle& c : cas) {
    const socle::LecteurMemoire l = lecteur();
    socle::essai::verifierVerdict(
        socle::rejouer({c.table, c.operation, c.id, c.donnees}, l, socle::essai::contexte(), socle::REGLES()),
        c.attendu, c.nom);
  }
}

}  // namespace ambrelune::transport::essai
