/*
 * Works out the state of an invoice from its notes, its money and its row, reads and forms invoice
 * numbers, and sums up a group of invoices in a sentence. The enumeration ties the parts together:
 * its keys and labels are written here, and phraseDuGroupe uses its values as array indexes. Both
 * number searches go through rangDuNumero, so they agree on which numbers count. The functions
 * depend on their arguments alone and can be called in any order.
 */
#include "transport/factures_transport.h"

#include <algorithm>

#include "socle/formats.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::transport {

namespace {

bool renseigneDans(const Json& ligne, std::string_view colonne) {
  return socle::estRenseigne(socle::valeurDe(ligne, colonne));
}

// "{montant} GNF" as a figure and its unit.
void ajouterMontant(socle::Phrase& phrase, std::int64_t montant, std::string_view suite) {
  // The figure is a piece of its own so that it can be shown apart from the text; the no-break
  // space ties the unit to it.
  phrase.push_back(socle::nombre(socle::formaterEntier(montant)));
  phrase.push_back({socle::Morceau::Genre::texte, "\u00A0GNF" + std::string(suite)});
}

}  // namespace

std::string_view cleDe(EtatFactureTransport etat) {
  switch (etat) {
    case EtatFactureTransport::annulee: return "annulee";
    case EtatFactureTransport::payee: return "payee";
    case EtatFactureTransport::payee_en_partie: return "payee_en_partie";
    case EtatFactureTransport::bloquee: return "bloquee";
    case EtatFactureTransport::a_remettre: return "a_remettre";
    case EtatFactureTransport::a_recevoir: return "a_recevoir";
  }
  // The switch has no default, so a compiler can warn when a new state lacks its case. This return
  // covers a value outside the enumeration.
  return "a_recevoir";
}

// Searches by comparing with cleDe, so keys are written in one place and the two directions cannot
// disagree. The match is exact; an unknown key gives nothing.
std::optional<EtatFactureTransport> etatFactureTransportDeCle(std::string_view cle) {
  for (const EtatFactureTransport etat : ETATS_FACTURE_TRANSPORT) {
    if (cleDe(etat) == cle) return etat;
  }
  return std::nullopt;
}

std::string_view libelleEtatFactureTransport(EtatFactureTransport etat) {
  switch (etat) {
    case EtatFactureTransport::annulee: return "Annulée";
    case EtatFactureTransport::payee: return "Payée";
    case EtatFactureTransport::payee_en_partie: return "Payée en partie";
    case EtatFactureTransport::bloquee: return "Bloquée : bon de retour";
    case EtatFactureTransport::a_remettre: return "À remettre";
    case EtatFactureTransport::a_recevoir: return "À recevoir";
  }
  return "À recevoir";
}

// Any mode but "carburant" reads as a cheque, an empty or unknown one included.
std::string_view libelleModeReglementTransport(std::string_view mode) {
  return mode == "carburant" ? "Carburant" : "Chèque";
}

// One note without its return date is enough. An empty list blocks nothing, as any_of is false on
// it.
bool factureBloquee(const Json& bons) {
  return std::any_of(bons.begin(), bons.end(), [](const Json& bon) { return !renseigneDans(bon, "retour_remis_le"); });
}

EtatFactureTransport etatFactureTransport(const Json& bons, const ArgentDeLaFacture& argent, const Json& facture) {
  if (renseigneDans(facture, "annule_le")) return EtatFactureTransport::annulee;
  // Money comes before the return slips: with a net of 500 000, receiving 500 000 gives payee and
  // 200 000 gives payee_en_partie, even if a slip is missing. The test above 0 keeps a net of 0
  // with nothing received from being paid at this step, so it can still be blocked or waiting to
  // be handed over.
  if (argent.recu > 0 && argent.recu >= argent.net) return EtatFactureTransport::payee;
  if (argent.recu > 0) return EtatFactureTransport::payee_en_partie;
  if (factureBloquee(bons)) return EtatFactureTransport::bloquee;
  if (facture.is_object() && facture.contains("remise_le") && !renseigneDans(facture, "remise_le")) {
    return EtatFactureTransport::a_remettre;
  }
  return argent.net <= 0 ? EtatFactureTransport::payee : EtatFactureTransport::a_recevoir;
}

std::optional<std::int64_t> rangDuNumero(std::string_view prefixe, std::string_view numero) {
  const std::string_view n = socle::unicode::rogner(numero);
  // The length test demands at least one character after the dash and makes the index of the dash
  // valid: for "VQM", "VQM-" has 4 characters and is refused, "VQM-2" has 5 and goes on.
  if (n.size() <= prefixe.size() + 1 || n.substr(0, prefixe.size()) != prefixe || n[prefixe.size()] != '-') {
    return std::nullopt;
  }
  const std::string_view chiffres = n.substr(prefixe.size() + 1);
  // Fifteen digits stay far below the 64-bit limit of about 9.2 × 10^18, so the loop cannot
  // overflow.
  if (chiffres.size() > 15) return std::nullopt;
  std::int64_t rang = 0;
  for (const char c : chiffres) {
    // A single other character rejects the whole number. For "271" the rank goes 2, 27, 271;
    // leading zeros vanish, so "007" gives 7.
    if (c < '0' || c > '9') return std::nullopt;
    rang = rang * 10 + (c - '0');
  }
  return rang;
}

std::optional<std::string> dernierNumeroFacture(std::string_view prefixe, const std::vector<std::string>& numeros) {
  std::optional<std::int64_t> plusHaut;
  std::optional<std::string> dernier;
  for (const std::string& numero : numeros) {
    const auto rang = rangDuNumero(prefixe, numero);
    // The strict comparison keeps the first of two equal ranks, such as "VQM-7" before "VQM-07".
    // The optional lets a rank of 0 be taken as the first one found.
    if (rang && (!plusHaut || *rang > *plusHaut)) {
      plusHaut = rang;
      dernier = std::string(socle::unicode::rogner(numero));
    }
  }
  return dernier;
}

// Gaps are not filled: ranks 3 and 9 give 10. Numbers of another form count as 0, so they never
// raise the result.
std::string prochainNumeroFacture(std::string_view prefixe, const std::vector<std::string>& numeros) {
  std::int64_t plusHaut = 0;
  for (const std::string& numero : numeros) plusHaut = std::max(plusHaut, rangDuNumero(prefixe, numero).value_or(0));
  return std::string(prefixe) + "-" + std::to_string(plusHaut + 1);
}

socle::Phrase phraseDuGroupe(const std::vector<FactureAResumer>& factures) {
  // Indexed by the enumeration's value, so a seventh state needs both arrays widened.
  std::int64_t nombres[6] = {};
  std::int64_t montants[6] = {};
  for (const FactureAResumer& f : factures) {
    ++nombres[static_cast<int>(f.etat)];
    montants[static_cast<int>(f.etat)] += f.aRecevoir;
  }
  const auto combien = [&](EtatFactureTransport e) { return nombres[static_cast<int>(e)]; };
  const auto somme = [&](EtatFactureTransport e) { return montants[static_cast<int>(e)]; };
  socle::Phrase phrase;
  const auto separer = [&phrase] { phrase.push_back({socle::Morceau::Genre::texte, ", "}); };
  phrase.push_back({socle::Morceau::Genre::texte, socle::pluriel(static_cast<std::int64_t>(factures.size()), "facture")});
  using E = EtatFactureTransport;
  if (combien(E::bloquee) > 0) {
    separer();
    // When the whole group is blocked the amount stands for all of it, as in "2 factures, net 500
    // 000 GNF, bloqué"; otherwise it is one part among others.
    if (combien(E::bloquee) == static_cast<std::int64_t>(factures.size())) {
      phrase.push_back({socle::Morceau::Genre::texte, "net "});
      ajouterMontant(phrase, somme(E::bloquee), ", bloqué");
    } else {
      ajouterMontant(phrase, somme(E::bloquee), " bloqué");
    }
  }
  if (combien(E::a_remettre) > 0) {
    separer();
    ajouterMontant(phrase, somme(E::a_remettre), " à remettre");
  }
  if (combien(E::a_recevoir) > 0) {
    separer();
    ajouterMontant(phrase, somme(E::a_recevoir), " à recevoir");
  }
  if (combien(E::payee_en_partie) > 0) {
    separer();
    ajouterMontant(phrase, somme(E::payee_en_partie),
                   combien(E::payee_en_partie) > 1 ? " payées en partie" : " payée en partie");
  }
  if (combien(E::payee) > 0) {
    separer();
    ajouterMontant(phrase, somme(E::payee), combien(E::payee) > 1 ? " payées" : " payée");
  }
  // Cancelled invoices are counted but their amount is not shown. They are also part of the total
  // count that opens the sentence.
  if (combien(E::annulee) > 0) {
    separer();
    phrase.push_back({socle::Morceau::Genre::texte, socle::pluriel(combien(E::annulee), "annulée")});
  }
  return phrase;
}

RetenueGardee retenueGardee(const std::vector<FactureAResumer>& factures) {
  RetenueGardee r;
  for (const FactureAResumer& f : factures) {
    if (f.etat == EtatFactureTransport::bloquee || f.etat == EtatFactureTransport::annulee || f.retenue <= 0) continue;
    r.montant += f.retenue;
    // An invoice without a number adds to the amount but not to the list, so the list can be
    // shorter than the number of invoices summed.
    if (f.numero) r.numeros.push_back(*f.numero);
  }
  return r;
}

}  // namespace ambrelune::transport
