/*
 * Derives what a purchase order does not store, its state and the litres left, from its own row
 * and its delivery notes, and handles its numbering. The notes passed in must be those of that one
 * order, since nothing here filters them by order.
 */
#include "marketeur/commandes/commandes.h"

#include <algorithm>

#include "socle/lire_ligne.h"
#include "socle/etats.h"
#include "socle/formats.h"

namespace ambrelune::marketeur {

std::string_view cleDe(EtatCommande etat) {
  switch (etat) {
    case EtatCommande::a_traiter: return "a_traiter";
    case EtatCommande::en_partie_servie: return "en_partie_servie";
    case EtatCommande::servie: return "servie";
    case EtatCommande::annulee: return "annulee";
  }
  return {};
}

std::string_view libelleEtatCommande(EtatCommande etat) {
  return socle::nomDEtat(socle::ETATS_DU_BON_DE_COMMANDE, cleDe(etat)).court;
}

std::int64_t litresEnBons(const Json& bons) {
  std::int64_t litres = 0;
  for (const Json& bon : bons) {
    if (!renseigne(bon, "annule_le")) litres += entierDe(bon, "quantite_litres");
  }
  return litres;
}

// A cancelled or closed order has nothing left to deliver, whatever its notes add up to;
// quantiteProposee gives the plain difference without that test.
std::int64_t resteALivrer(const Json& commande, const Json& bons) {
  if (renseigne(commande, "annule_le") || renseigne(commande, "clos_le")) return 0;
  return quantiteProposee(commande, bons);
}

std::int64_t quantiteProposee(const Json& commande, const Json& bons) {
  // Notes may exceed the order: 5000 litres ordered and 6000 on notes give 0, not -1000.
  return std::max<std::int64_t>(0, entierDe(commande, "quantite_litres") - litresEnBons(bons));
}

// Cancellation wins over everything else. An order for 10000 litres with 4000 on notes is partly
// served while open, and served once closed.
EtatCommande etatCommande(const Json& commande, const Json& bons) {
  if (renseigne(commande, "annule_le")) return EtatCommande::annulee;
  const std::int64_t livres = litresEnBons(bons);
  if (livres <= 0) return EtatCommande::a_traiter;
  if (livres >= entierDe(commande, "quantite_litres") || renseigne(commande, "clos_le")) return EtatCommande::servie;
  return EtatCommande::en_partie_servie;
}

std::string numeroDeCommande(std::optional<std::int64_t> numero, bool enTete) {
  if (numero) return (enTete ? "N° " : "n° ") + std::to_string(*numero);
  std::string texte(socle::NUMERO_A_VENIR);
  if (enTete) texte[0] = 'N';
  return texte;
}

int parNumeroDeCommande(const Json& a, const Json& b) {
  const auto na = entierOuNulDe(a, "numero");
  const auto nb = entierOuNulDe(b, "numero");
  // If only `a` has a number this gives 0 - 1 = -1, which puts it first; if neither has one it
  // gives 0, a tie.
  if (!na || !nb) return static_cast<int>(nb.has_value()) - static_cast<int>(na.has_value());
  return *na < *nb ? -1 : *na > *nb ? 1 : 0;
}

// Gaps are not filled: 1, 2 and 5 give 6. An empty list gives 1.
std::int64_t numeroCommandeSuivant(const std::vector<std::int64_t>& numerosPris) {
  std::int64_t plusHaut = 0;
  for (const std::int64_t numero : numerosPris) plusHaut = std::max(plusHaut, numero);
  return plusHaut + 1;
}

std::int64_t numeroCommandeSuivant(const socle::Lecteur& lecteur, std::string_view abonneId) {
  std::vector<std::int64_t> numeros;
  for (const Json& commande : lecteur.lignes("bons_commande", "abonne_id", std::string(abonneId))) {
    if (const auto numero = entierOuNulDe(commande, "numero")) numeros.push_back(*numero);
  }
  return numeroCommandeSuivant(numeros);
}

}  // namespace ambrelune::marketeur
