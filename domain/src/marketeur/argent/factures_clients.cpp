/*
 * Reads client invoices into the form the account uses, finds which notes are already invoiced,
 * and prepares the writes that create or cancel an invoice. The link between a note and its
 * invoice lives in the lines, and counts only while the invoice is current; a cancellation
 * therefore frees the notes without touching a line. For reading, EntreesDesFactures indexes notes
 * and lines once, then builds each entry on request. The writing functions return their batch and
 * apply nothing themselves.
 */
#include "marketeur/argent/factures_clients.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "marketeur/lot.h"
#include "socle/lire_ligne.h"
#include "socle/objet.h"
#include "marketeur/bons/numero_bon.h"
#include "socle/argent.h"
#include "socle/formats.h"

namespace ambrelune::marketeur {

namespace {

// Turns an empty text into null, both when reading optional columns and when writing an unknown
// user.
Json ouNul(std::string_view texte) { return texte.empty() ? Json() : Json(std::string(texte)); }

// Keeps an absent number as null, which entierDe cannot express since it returns a plain integer.
Json entierOuNul(const Json& ligne, std::string_view colonne) {
  const auto n = entierOuNulDe(ligne, colonne);
  return n ? Json(*n) : Json();
}

Json bonDeFacture(const Json& bon) {
  return objet({{"id", std::string(texteDe(bon, "id"))},
          {"numero", entierOuNul(bon, "numero")},
          {"numeroComplet", bon.contains("numeroComplet")
                                ? std::string(texteDe(bon, "numeroComplet"))
                                : formaterNumeroBon(texteDe(bon, "prefixe"), entierOuNulDe(bon, "annee"),
                                                    entierOuNulDe(bon, "numero"))},
          {"date_bon", std::string(texteDe(bon, "date_bon"))},
          {"quantite_litres", entierDe(bon, "quantite_litres")},
          {"prix_vente", entierDe(bon, "prix_vente")},
          {"bon_commande_id", ouNul(texteDe(bon, "bon_commande_id"))},
          {"produit_id", std::string(texteDe(bon, "produit_id"))},
          {"station_nom", ouNul(texteDe(bon, "station_nom"))},
          {"destination_nom", std::string(texteDe(bon, "destination_nom"))}});
}

// The short form for readings that show no note: litres and price give the amount, and the order
// links the note to its command.
Json bonPourLeCompte(const Json& bon) {
  return objet({{"id", std::string(texteDe(bon, "id"))},
                {"quantite_litres", entierDe(bon, "quantite_litres")},
                {"prix_vente", entierDe(bon, "prix_vente")},
                {"bon_commande_id", ouNul(texteDe(bon, "bon_commande_id"))}});
}

}  // namespace

std::string formaterNumeroFacture(std::string_view prefixe, std::optional<std::int64_t> annee,
                                  std::optional<std::int64_t> rang) {
  if (!annee || !rang) return std::string(socle::NUMERO_A_VENIR);
  // ("KVR", 2005, 12) gives "KVR/F/05/012": the remainder by 100 is 5, padded to two digits. A
  // rank beyond 999 is written in full.
  return std::string(prefixe) + "/F/" + avecDesZeros(*annee % 100, 2) + "/" + avecDesZeros(*rang, 3);
}

std::int64_t numeroFactureSuivant(const Json& factures, std::int64_t annee) {
  std::int64_t plusHaut = 0;
  for (const Json& facture : factures) {
    // A row without a year matches none. Gaps are not filled: ranks 1 and 3 in 2026 give 4, and a
    // rank 9 in 2025 changes nothing.
    if (entierOuNulDe(facture, "annee") == annee) plusHaut = std::max(plusHaut, entierDe(facture, "numero"));
  }
  return plusHaut + 1;
}

std::int64_t numeroFactureSuivant(const socle::Lecteur& lecteur, std::int64_t annee) {
  return numeroFactureSuivant(Json(lecteur.lignes("factures_clients", "annee", annee)), annee);
}

std::int64_t montantDeLaFacture(const Json& bons) {
  std::int64_t montant = 0;
  // Each note is converted to francs by itself, then added: 1 000 litres at 12 000 and 500 at 11
  // 000 give 17 500 000. No note gives 0.
  for (const Json& bon : bons) montant += socle::montantFrancs(entierDe(bon, "quantite_litres"), entierDe(bon, "prix_vente"));
  return montant;
}

// Joins lines to invoices, then keeps one pair per note. If a note has lines on F1, cancelled,
// then on F2 and F3, both current, the result holds F2.
std::vector<std::pair<std::string_view, std::string_view>> facturesCourantesDesBons(const Json& lignes, const Json& factures) {
  std::unordered_map<std::string_view, bool> courante;
  courante.reserve(factures.size());
  for (const Json& facture : factures) courante[texteDe(facture, "id")] = socle::estEnCours(facture);
  std::vector<std::pair<std::string_view, std::string_view>> factureDuBon;
  factureDuBon.reserve(lignes.size());
  for (const Json& ligne : lignes) {
    const auto facture = courante.find(texteDe(ligne, "facture_id"));
    // Skips a line whose invoice is not among `factures` as well as one whose invoice is
    // cancelled.
    if (facture == courante.end() || !facture->second) continue;
    // `facture->first` is a view of the text in `factures`, so it stays valid once the local map
    // is gone.
    factureDuBon.emplace_back(texteDe(ligne, "bon_livraison_id"), facture->first);
  }
  // The sort must be stable: `unique` keeps the first pair of each note, which has to be the first
  // in the order of the lines.
  std::stable_sort(factureDuBon.begin(), factureDuBon.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  factureDuBon.erase(std::unique(factureDuBon.begin(), factureDuBon.end(),
                                 [](const auto& a, const auto& b) { return a.first == b.first; }),
                     factureDuBon.end());
  return factureDuBon;
}

std::map<std::string, std::string, std::less<>> facturesDesBons(const Json& lignes, const Json& factures) {
  std::map<std::string, std::string, std::less<>> factureDuBon;
  // The pairs arrive sorted and without duplicates, so the end is the right hint each time and no
  // insertion searches the tree.
  for (const auto& [bon, facture] : facturesCourantesDesBons(lignes, factures)) factureDuBon.emplace_hint(factureDuBon.end(), bon, facture);
  return factureDuBon;
}

Json bonsDuClientAFacturer(const Json& bons, const std::map<std::string, std::string, std::less<>>& factureDuBon) {
  Json aFacturer = Json::array();
  for (const Json& bon : bons) {
    // The client is not checked here: `bons` must already be that client's. The map's
    // `std::less<>` allows the lookup by view, without building a string.
    if (renseigne(bon, "imprime_le") && socle::estEnCours(bon) && !factureDuBon.contains(texteDe(bon, "id"))) {
      aFacturer.push_back(bon);
    }
  }
  return aFacturer;
}

EntreesDesFactures::EntreesDesFactures(const Json& lignes, const Json& bons, std::string_view prefixe,
                                       ColonnesDesBons colonnes)
    : prefixe_(prefixe), colonnes_(colonnes) {
  std::unordered_map<std::string_view, const Json*> bonParId;
  bonParId.reserve(bons.size());
  for (const Json& bon : bons) bonParId[texteDe(bon, "id")] = &bon;
  for (const Json& ligne : lignes) {
    const auto bon = bonParId.find(texteDe(ligne, "bon_livraison_id"));
    // Groups the notes by invoice, as pointers; a line whose note is unknown is dropped, so the
    // invoice's amount will not include it.
    if (bon != bonParId.end()) bonsParFacture_[texteDe(ligne, "facture_id")].push_back(bon->second);
  }
  for (auto& [facture, rangees] : bonsParFacture_) {
    // Sorted once here, so that `entree` can stay const and just walk the list. Notes that compare
    // equal keep the order of their lines.
    std::stable_sort(rangees.begin(), rangees.end(), [](const Json* a, const Json* b) { return parNumeroDeBon(*a, *b) < 0; });
  }
}

Json EntreesDesFactures::entree(const Json& facture) const {
  const auto sonBon = colonnes_ == ColonnesDesBons::toutes ? bonDeFacture : bonPourLeCompte;
  const auto annee = entierOuNulDe(facture, "annee");
  const auto numero = entierOuNulDe(facture, "numero");
  Json sesBons = Json::array();
  // `find` rather than `[]`, which would insert and cannot be used in a const method; an invoice
  // without a line gets an empty `bons`.
  const auto trouves = bonsParFacture_.find(texteDe(facture, "id"));
  if (trouves != bonsParFacture_.end()) {
    // Json has no reserve of its own, so the underlying array is reached to avoid growing it note
    // by note.
    sesBons.get_ref<Json::array_t&>().reserve(trouves->second.size());
    for (const Json* bon : trouves->second) sesBons.push_back(sonBon(*bon));
  }
  return objet({{"id", std::string(texteDe(facture, "id"))},
                {"client_id", std::string(texteDe(facture, "client_id"))},
                {"client_nom", std::string(texteDe(facture, "client_nom"))},
                {"numero", numero ? Json(*numero) : Json()},
                {"annee", annee ? Json(*annee) : Json()},
                {"numeroComplet", formaterNumeroFacture(prefixe_, annee, numero)},
                {"datee_du", std::string(texteDe(facture, "datee_du"))},
                {"annule_le", ouNul(texteDe(facture, "annule_le"))},
                {"annule_motif", ouNul(texteDe(facture, "annule_motif"))},
                {"cree_le", std::string(texteDe(facture, "cree_le"))},
                {"bons", std::move(sesBons)}});
}

Json facturesDuClientEntree(const Json& factures, const Json& lignes, const Json& bons, std::string_view prefixe,
                            ColonnesDesBons colonnes) {
  const EntreesDesFactures entrees(lignes, bons, prefixe, colonnes);
  Json liste = Json::array();
  liste.get_ref<Json::array_t&>().reserve(factures.size());
  for (const Json& facture : factures) liste.push_back(entrees.entree(facture));
  return liste;
}

std::vector<socle::Ecriture> creerFacture(const SaisieFacture& s, const socle::ContexteEcriture& contexte,
                                          const std::vector<std::string>& ids) {
  IdsNouveaux nouveaux(ids, "creerFacture");
  // The first id goes to the invoice because each line below refers to it. Three notes need four
  // ids and give four writes.
  const std::string& factureId = nouveaux.suivant();
  // "2026-03-15" gives 2026. The length is checked so that a shorter text such as "26" is not read
  // as a year; the year is then null.
  const auto annee = s.dateeDu.size() >= 4 ? socle::entierDepuisTexte(std::string_view(s.dateeDu).substr(0, 4)) : std::nullopt;
  std::vector<socle::Ecriture> lot{ecriture("factures_clients", socle::operation::PUT, factureId,
                                            {{"abonne_id", contexte.abonneId},
                                             {"client_id", s.clientId},
                                             {"client_nom", s.clientNom},
                                             {"numero", nullptr},
                                             {"annee", annee ? Json(*annee) : Json()},
                                             {"datee_du", s.dateeDu},
                                             {"annule_le", nullptr},
                                             {"annule_motif", nullptr},
                                             {"annule_par", nullptr},
                                             {"cree_par", ouNul(contexte.utilisateurId)},
                                             {"cree_le", contexte.maintenant}})};
  // The lines follow the invoice in the batch, so that none comes before the invoice it names.
  for (const std::string& bonId : s.bonIds) {
    lot.push_back(ecriture("lignes_facture_client", socle::operation::PUT, nouveaux.suivant(),
                           {{"abonne_id", contexte.abonneId},
                            {"facture_id", factureId},
                            {"bon_livraison_id", bonId},
                            {"cree_le", contexte.maintenant}}));
  }
  return lot;
}

std::vector<socle::Ecriture> annulerFacture(std::string_view id, std::string_view motif,
                                            const socle::ContexteEcriture& contexte) {
  // Only these three columns change: the number and the lines stay, and facturesCourantesDesBons
  // then passes over the invoice.
  return {ecriture("factures_clients", socle::operation::PATCH, id,
                   {{"annule_le", contexte.maintenant},
                    {"annule_motif", texteRogne(motif)},
                    {"annule_par", ouNul(contexte.utilisateurId)}})};
}

}  // namespace ambrelune::marketeur
