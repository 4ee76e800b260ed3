/*
 * Plays the supply of the demonstration as a series of dated lots, each written through
 * Saisies::ecrire. A request opens one file per product; validation, pro-forma, guarantee and ship
 * follow, and the arrival splits each file's litres between two sommiers. The split is worked out
 * from the planned delivery notes, before these are written, so that the first sommier ends with a
 * chosen remainder. The ids of the sommiers and of the reception go back to the caller, which
 * passes them on to the notes and the charges. The closing of gasoil's first sommier is a separate
 * call, to be made after the notes.
 */
#include "administration/demonstration/approvisionnement.h"

#include "administration/demo.h"
#include "referentiels/produits.h"
#include "socle/argent.h"

namespace ambrelune::serveur::demonstration {

namespace {

// One product's file as planned: what is asked for, what is granted, and how the granted litres
// are priced and shared out between two sommier codes.
struct DossierPrevu {
  std::string_view produit;
  double pretention;  // tonnes
  double validee;
  std::int64_t litresParTonne;
  std::int64_t prixSonap;  // francs per litre
  std::array<std::string_view, 2> codes;
  std::int64_t resteDuPremier;  // litres left on the first sommier once the older notes are loaded
};

// Essence keeps 18 000 litres on its first sommier, which stays open. The 0 of gasoil goes with
// fermerLePremierSommierVide(), which records a remainder of 0: change one and the other must
// follow.
constexpr std::array<DossierPrevu, 2> DOSSIERS = {{
    {"essence", 900.0, 850.5, 1342, 9'650, {"4521", "4522"}, 18'000},
    {"gasoil", 1300.0, 1250.0, 1190, 9'700, {"4610", "4611"}, 0},
}};

// Days before today, so the larger number is the earlier event. The values must keep decreasing
// down to ARRIVEE: each step refers to rows that an earlier one created.
constexpr int DEMANDE = 78;
constexpr int VALIDATION = 74;
constexpr int PROFORMA = 73;
constexpr int GARANTIE = 72;
constexpr int BATEAU_ANNONCE = 66;
constexpr int ARRIVEE = 62;
// Recent, and left without validation, so that one request is still waiting.
constexpr int NOUVELLE_DEMANDE = 6;
constexpr double NOUVELLE_PRETENTION = 1100.0;

// The litres the plan's notes take from each product's first sommier.
std::int64_t litresDuPremierSommier(std::string_view produit) {
  std::int64_t litres = 0;
  for (const BonPrevu& bon : BONS) {
    // A cancelled note or one only prepared has taken no litres, so it must not enlarge the
    // sommier. The product is read from the note's order, as the note does not carry it here.
    const bool tire = bon.fin != Fin::annulee && bon.fin != Fin::preparee;
    if (tire && surLePremierSommier(bon) && COMMANDES[bon.commande].produit == produit) litres += bon.litres;
  }
  return litres;
}

struct FactureRecuePrevue {
  std::string_view emetteur, numero, objet;
  int produit;  // its file, -1 for none
  int dateeIlYa;
  std::int64_t delai;
  std::int64_t montant;
  int payeeIlYa;     // -1: not paid
  std::int64_t paye;  // what was paid of it
};

}  // namespace

Approvisionnement ecrireLApprovisionnement(Saisies& s, const Calendrier& c) {
  Approvisionnement a;
  // Both files carry this id. The pro-forma and the guarantee refer to it too, with a null
  // dossier_id, because each covers the two products together.
  const std::string demande = s.nouvelId();
  std::array<std::string, 2> dossiers;
  std::array<std::int64_t, 2> litres{};
  std::int64_t valeur = 0;
  {
    const std::string instant = c.a(DEMANDE, 9);
    std::vector<socle::Ecriture> lot;
    for (std::size_t i = 0; i < DOSSIERS.size(); ++i) {
      dossiers[i] = s.nouvelId();
      // 850.5 tonnes of essence at 1 342 litres per tonne make 1 141 371 litres, and 1 250 tonnes
      // of gasoil at 1 190 make 1 487 500. These litres later fill the sommiers and price the
      // supplier's invoices.
      litres[i] = referentiels::litresDepuisTonnes(DOSSIERS[i].validee, DOSSIERS[i].litresParTonne);
      // 11 014 230 150 francs for essence plus 14 428 750 000 for gasoil: 25 442 980 150, far
      // beyond 32 bits.
      valeur += litres[i] * DOSSIERS[i].prixSonap;
      lot.push_back(s.creation("dossiers_reception", dossiers[i],
                               {{"produit_id", DOSSIERS[i].produit},
                                {"demande_id", demande},
                                {"pretention_tonnes", DOSSIERS[i].pretention},
                                {"pretention_le", c.jour(DEMANDE)},
                                {"validee_tonnes", nullptr},
                                {"validee_le", nullptr}},
                               instant));
    }
    s.ecrire(instant, std::move(lot));
  }
  std::vector<socle::Ecriture> validation;
  for (std::size_t i = 0; i < DOSSIERS.size(); ++i) {
    // The validated tonnes were null at creation and arrive as a change four days later, so the
    // history shows a request, then its answer.
    validation.push_back(Saisies::changement("dossiers_reception", dossiers[i],
                                             {{"validee_tonnes", DOSSIERS[i].validee}, {"validee_le", c.jour(VALIDATION)}}));
  }
  s.ecrire(c.a(VALIDATION, 10), std::move(validation));
  const std::string proforma = c.a(PROFORMA, 11);
  s.ecrire(proforma, {s.creation("proformas", s.nouvelId(),
                                 {{"dossier_id", nullptr},
                                  {"demande_id", demande},
                                  {"numero", "PF-SONAP-0418"},
                                  {"proforma_le", c.jour(PROFORMA)},
                                  {"montant", valeur}},
                                 proforma)});
  const std::string garantieId = s.nouvelId();
  const std::string garantie = c.a(GARANTIE, 10);
  s.ecrire(garantie, {s.creation("garanties", garantieId,
                                 {{"dossier_id", nullptr},
                                  {"demande_id", demande},
                                  {"montant", valeur},
                                  {"banque", "Ecobank Guinée"},
                                  {"obtenue_le", c.jour(GARANTIE)},
                                  {"remise_le", nullptr}},
                                 garantie)});
  // Obtained on day 72, handed over on day 71: a second lot, since the row was created with no
  // hand-over date.
  s.ecrire(c.a(GARANTIE - 1, 9), {Saisies::changement("garanties", garantieId, {{"remise_le", c.jour(GARANTIE - 1)}})});

  a.reception = s.nouvelId();
  const std::string annonce = c.a(BATEAU_ANNONCE, 15);
  s.ecrire(annonce, {s.creation("receptions", a.reception,
                                {{"bateau", "MT Kaloum Star"}, {"arrivee_le", nullptr}, {"depot_id", DEPOT_PAR_DEFAUT}},
                                annonce)});
  // The ship's arrival: its day, and the sommiers the depot operator opened for each file.
  const std::string arrivee = c.a(ARRIVEE, 16);
  // The arrival day and the four sommiers go in one lot, so no sommier is written without its ship
  // having arrived.
  std::vector<socle::Ecriture> lot = {
      Saisies::changement("receptions", a.reception, {{"arrivee_le", c.jour(ARRIVEE)}})};
  for (std::size_t i = 0; i < DOSSIERS.size(); ++i) {
    const DossierPrevu& d = DOSSIERS[i];
    // The first sommier holds what the older notes take plus the chosen remainder, and the second
    // all the rest, so the two add up to the file's litres. If the older essence notes took 400
    // 000 litres, they would hold 418 000 and 723 371. The plan's older notes must therefore stay
    // below the file's total, or the second quantity turns negative.
    const std::int64_t premier = litresDuPremierSommier(d.produit) + d.resteDuPremier;
    const std::array<std::int64_t, 2> quantites = {premier, litres[i] - premier};
    // operator[] creates the product's pair inside the result, and the references write the new
    // ids straight into it. The key is copied to a std::string because the plan holds a view.
    auto& [premierId, secondId] = a.sommiers[std::string(d.produit)];
    premierId = s.nouvelId();
    secondId = s.nouvelId();
    const std::array<const std::string*, 2> ids = {&premierId, &secondId};
    for (std::size_t k = 0; k < 2; ++k) {
      lot.push_back(s.creation("sommiers", *ids[k],
                               {{"reception_id", a.reception},
                                {"dossier_id", dossiers[i]},
                                {"produit_id", d.produit},
                                {"code", d.codes[k]},
                                {"reference_sgp", "SGP/CKY/" + std::string(d.codes[k])},
                                {"ouvert_le", c.jour(ARRIVEE)},
                                {"quantite_litres", quantites[k]},
                                {"ferme_le", nullptr},
                                {"ferme_motif", nullptr},
                                {"ferme_reste_litres", nullptr}},
                               arrivee));
    }
  }
  s.ecrire(arrivee, std::move(lot));

  // The supplier invoices each file's product at its arrival; the depot operator its passage later.
  const std::array<FactureRecuePrevue, 3> factures = {{
      {"SONAP", "FS-2026-0917", "Essence du dossier de la demande PF-SONAP-0418", 0, ARRIVEE, 30,
       litres[0] * DOSSIERS[0].prixSonap, 35, litres[0] * DOSSIERS[0].prixSonap},
      {"SONAP", "FS-2026-0918", "Gasoil du dossier de la demande PF-SONAP-0418", 1, ARRIVEE, 45,
       litres[1] * DOSSIERS[1].prixSonap, 20, litres[1] * DOSSIERS[1].prixSonap / 2},
      {"SGP", "SGP-F-2026-1187", "Frais de passage et de stockage", -1, 25, 30, 118'450'000, -1, 0},
  }};
  // Each invoice is followed at once by its payment, so the instants do not only move forward: the
  // second invoice, of day 62, is written after the first one's payment, of day 35. Essence is
  // paid in full, gasoil by half, and the third invoice not at all.
  for (std::size_t i = 0; i < factures.size(); ++i) {
    const FactureRecuePrevue& f = factures[i];
    const std::string id = s.nouvelId();
    // The rank shifts the instant by 0, 5 or 10, which keeps the two invoices of the same day
    // apart.
    const std::string instant = c.a(f.dateeIlYa, 14, static_cast<int>(i) * 5);
    s.ecrire(instant, {s.creation("factures_recues", id,
                                  {{"emetteur", f.emetteur},
                                   {"numero", f.numero},
                                   {"objet", f.objet},
                                   {"datee_du", c.jour(f.dateeIlYa)},
                                   {"montant", f.montant},
                                   {"delai_jours", f.delai},
                                   {"dossier_id", f.produit >= 0 ? Json(dossiers[f.produit]) : Json()}},
                                  instant)});
    // A negative day marks an unpaid invoice: no payment row is written, not even one of zero.
    if (f.payeeIlYa < 0) continue;
    const std::string paiement = c.a(f.payeeIlYa, 11, static_cast<int>(i) * 5);
    s.ecrire(paiement, {s.creation("paiements_factures", s.nouvelId(),
                                   {{"facture_transporteur_id", nullptr},
                                    {"facture_recue_id", id},
                                    {"date_paiement", c.jour(f.payeeIlYa)},
                                    {"mode", "virement"},
                                    {"montant", f.paye},
                                    {"banque", "Ecobank Guinée"},
                                    {"cree_par", s.utilisateurId()}},
                                   paiement)});
  }

  const std::string nouvelle = c.a(NOUVELLE_DEMANDE, 10);
  // This file gets a request id of its own, apart from the first request's, and no later step
  // completes it.
  s.ecrire(nouvelle, {s.creation("dossiers_reception", s.nouvelId(),
                                 {{"produit_id", "gasoil"},
                                  {"demande_id", s.nouvelId()},
                                  {"pretention_tonnes", NOUVELLE_PRETENTION},
                                  {"pretention_le", c.jour(NOUVELLE_DEMANDE)},
                                  {"validee_tonnes", nullptr},
                                  {"validee_le", nullptr}},
                                 nouvelle)});
  return a;
}

void fermerLePremierSommierVide(Saisies& s, const Calendrier& c, const Approvisionnement& a) {
  // Day 30 is the last on which a note still counts for the first sommier, hence a closing late
  // that day. The remainder of 0 is stated here, not computed: it holds because the sommier was
  // opened with exactly the litres of those notes. at() throws if the supply was not written
  // first.
  s.ecrire(c.a(JOURS_DU_PREMIER_SOMMIER, 17),
           {Saisies::changement("sommiers", a.sommiers.at("gasoil").first,
                                {{"ferme_le", c.jour(JOURS_DU_PREMIER_SOMMIER)},
                                 {"ferme_motif", "Sommier épuisé"},
                                 {"ferme_reste_litres", 0}})});
}

}  // namespace ambrelune::serveur::demonstration
