/*
 * Writes the money side of the demonstration from fixed tables: the clients' invoices with their
 * settlements, one outside carrier's invoice, and the company's charges. The tables name delivery
 * notes by their rank in the plan, and Bons turns a rank into the id of the written note. Amounts
 * are not typed in for invoices: they are computed from the notes read back from the company's
 * file, so the notes must already be written. Each part builds its rows, sends them as dated lots,
 * and completes a row later by a change, as when a cheque is cashed or an invoice checked.
 */
#include "administration/demonstration/argent.h"

#include "administration/demonstration/plan.h"
#include "marketeur/transporteurs/factures_du_transporteur.h"
#include "socle/argent.h"
#include "socle/calendrier.h"
#include "socle/mois.h"

namespace ambrelune::serveur::demonstration {

namespace {

// The two cheque values build the same settlement; they differ in whether a later lot records the
// cashing. aucun leaves the invoice unpaid.
enum class Paiement { virement, especes, cheque_encaisse, cheque_a_encaisser, credit, aucun };

// One client invoice and the way it is settled. Both days count back from today, so regleeIlYa
// must not exceed dateeIlYa; it is not read when paiement is aucun.
struct FacturePrevue {
  int client;
  std::array<int, 3> bons;  // the plan's notes; -1 ends the list
  int dateeIlYa;
  Paiement paiement;
  int regleeIlYa;
};

// The first number is a rank in CLIENTS, the list holds ranks in the plan's notes. A cashed cheque
// needs a settlement at least ENCAISSE_APRES days old, or its cashing would fall in the future.
constexpr std::array<FacturePrevue, 8> FACTURES = {{
    {0, {0, 5, 7}, 40, Paiement::virement, 30},
    {0, {12, 19, -1}, 18, Paiement::cheque_encaisse, 12},
    {1, {1, 14, -1}, 28, Paiement::cheque_a_encaisser, 3},
    {3, {4, 10, -1}, 38, Paiement::especes, 36},
    {4, {2, 17, -1}, 24, Paiement::virement, 15},
    {5, {6, -1, -1}, 40, Paiement::aucun, 0},
    {8, {3, 18, -1}, 22, Paiement::credit, 22},
    {9, {9, -1, -1}, 35, Paiement::virement, 25},
}};
// The cashed cheque reaches the bank three days after it is handed in; a sale on credit falls due in
// four days, within the reminder's week.
constexpr int ENCAISSE_APRES = 3;
constexpr int ECHEANCE_DU_CREDIT = 4;

// The outside carrier's notes it invoiced, all back with their return slip.
constexpr std::array<int, 6> BONS_DE_LA_BASSE_COTE = {1, 5, 6, 11, 15, 20};
// Dated 20 days ago; the other days are taken from it: received on day 19, checked on day 18, paid
// on day 12.
constexpr int FACTURE_TRANSPORTEUR = 20;

// Sums litres times selling price over the notes as they were stored, so the settlement follows
// the plan when a quantity or a price changes. An empty list gives 0.
std::int64_t montantDes(Saisies& s, const std::vector<std::string>& bons) {
  std::int64_t montant = 0;
  for (const std::string& id : bons) {
    const Json bon = s.ligne("bons_livraison", id);
    montant += socle::montantFrancs(bon["quantite_litres"].get<std::int64_t>(), bon["prix_vente"].get<std::int64_t>());
  }
  return montant;
}

Json reglement(const std::string& client, const std::string& facture, std::string_view genre, std::int64_t montant,
               const std::string& jour) {
  // Every column is present, with null where the kind of settlement has nothing to say; the caller
  // then fills in the bank, the cheque or the due date.
  return {{"client_id", client},   {"facture_id", facture}, {"bon_commande_id", nullptr}, {"genre", genre},
          {"sens", "recu"},        {"montant", montant},    {"date_reglement", jour},     {"cheque_numero", nullptr},
          {"banque", nullptr},     {"certifie", 0},         {"echeance_le", nullptr},     {"remis_le", nullptr},
          {"encaisse_le", nullptr}, {"annule_le", nullptr}};
}

void ecrireLesFacturesClients(Saisies& s, const Calendrier& c, const Fiches& f, const Bons& b) {
  int cheques = 0;
  for (std::size_t i = 0; i < FACTURES.size(); ++i) {
    const FacturePrevue& prevue = FACTURES[i];
    // The rank shifts each invoice's instant, so two dated the same day, such as the first and the
    // sixth on day 40, stay apart.
    const std::string instant = c.a(prevue.dateeIlYa, 16, static_cast<int>(i) * 4);
    const std::string jour = c.jour(prevue.dateeIlYa);
    const std::string facture = s.nouvelId();
    std::vector<std::string> bons;
    // The invoice comes first in its lot, before the lines that refer to it. Its year is read from
    // the first four characters of the day, so it follows the date even when the activity spans
    // two years.
    std::vector<socle::Ecriture> lot = {s.creation("factures_clients", facture,
                                                   {{"client_id", f.clients[prevue.client]},
                                                    {"client_nom", CLIENTS[prevue.client].nom},
                                                    {"numero", nullptr},
                                                    {"annee", *socle::lireNombre(jour, 0, 4)},
                                                    {"datee_du", jour},
                                                    {"annule_le", nullptr},
                                                    {"cree_par", s.utilisateurId()}},
                                                   instant)};
    for (const int rang : prevue.bons) {
      // -1 ends the list: {6, -1, -1} makes an invoice of a single note.
      if (rang < 0) break;
      bons.push_back(b.bons[rang]);
      lot.push_back(s.creation("lignes_facture_client", s.nouvelId(),
                               {{"facture_id", facture}, {"bon_livraison_id", b.bons[rang]}}, instant));
    }
    // Written before any settlement, which refers to the invoice and goes in a lot of its own, at
    // its own date.
    s.ecrire(instant, std::move(lot));
    if (prevue.paiement == Paiement::aucun) continue;

    const std::string regle = c.jour(prevue.regleeIlYa);
    const std::string quand = c.a(prevue.regleeIlYa, 11, static_cast<int>(i) * 4);
    Json r;
    switch (prevue.paiement) {
      case Paiement::virement:
        r = reglement(f.clients[prevue.client], facture, "virement", montantDes(s, bons), regle);
        r["banque"] = "Orabank Guinée";
        break;
      case Paiement::especes: r = reglement(f.clients[prevue.client], facture, "especes", montantDes(s, bons), regle); break;
      case Paiement::cheque_encaisse:
      case Paiement::cheque_a_encaisser:
        r = reglement(f.clients[prevue.client], facture, "cheque", montantDes(s, bons), regle);
        // The counter rises before it is used, so the first cheque is 4471 + 113 = 4584, written
        // 004584, and the second 004697. Both are handed in on the day of the settlement; neither
        // has a cashing date yet.
        r.update({{"cheque_numero", "00" + std::to_string(4471 + 113 * ++cheques)},
                  {"banque", "Société Générale Guinée"},
                  {"remis_le", regle}});
        break;
      case Paiement::credit:
        // A credit sale is recorded as a settlement too, for the full amount, with a due date
        // counted forward from today rather than from the sale.
        r = reglement(f.clients[prevue.client], facture, "credit", montantDes(s, bons), regle);
        r["echeance_le"] = c.jourDans(ECHEANCE_DU_CREDIT);
        break;
      // Not reached, as the loop has already moved on for these invoices; it keeps the switch
      // complete over the enum.
      case Paiement::aucun: break;
    }
    const std::string id = s.nouvelId();
    s.ecrire(quand, {s.creation("reglements_clients", id, std::move(r), quand)});
    if (prevue.paiement == Paiement::cheque_encaisse) {
      // Handed in 12 days ago and cashed 3 days later gives day 9. The cheque of the third invoice
      // gets no such change and stays to be cashed.
      const int encaisse = prevue.regleeIlYa - ENCAISSE_APRES;
      s.ecrire(c.a(encaisse, 10), {Saisies::changement("reglements_clients", id, {{"encaisse_le", c.jour(encaisse)}})});
    }
  }
}

// The carrier's paper invoice typed with its notes and the amount it announces, checked the next day,
// then paid half by cheque.
void ecrireLaFactureDuTransporteur(Saisies& s, const Calendrier& c, const Fiches& f, const Bons& b) {
  // The VAT key is read from the plan and the id from the written records: the first outside
  // carrier and BASSE_COTE must be the same one.
  const bool cleTva = TRANSPORTEURS_EXTERIEURS[0].cleTva;
  const std::string facture = s.nouvelId();
  const std::string instant = c.a(FACTURE_TRANSPORTEUR - 1, 10);
  std::vector<socle::Ecriture> lignes;
  // The notes in the form the invoice calculation takes. The price of the contre_plein is the
  // note's own selling price.
  Json transportes = Json::array();
  for (const int rang : BONS_DE_LA_BASSE_COTE) {
    const Json bon = s.ligne("bons_livraison", b.bons[rang]);
    transportes.push_back({{"quantite_litres", bon["quantite_litres"]},
                           {"tarif_destination", bon["tarif_destination"]},
                           {"contre_plein_litres", bon["contre_plein_litres"]},
                           {"prix_contre_plein", bon["prix_vente"]}});
    // The litres invoiced are those loaded, so the paper shows no difference with the note. The
    // lines are kept aside because the invoice row, which must precede them, needs the net amount
    // first.
    lignes.push_back(s.creation("lignes_facture_transporteur", s.nouvelId(),
                                {{"facture_id", facture}, {"bon_livraison_id", b.bons[rang]}, {"litres_factures", bon["charge_litres"]}},
                                instant));
  }
  // The announced amount is the very result of the calculation, so the two agree when the invoice
  // is checked.
  const std::int64_t net = marketeur::calculerLaFactureRecue(transportes, cleTva).aRecevoir;
  std::vector<socle::Ecriture> lot = {s.creation("factures_transporteur", facture,
                                                 {{"transporteur_id", f.transporteurs[BASSE_COTE]},
                                                  {"numero", "TBC-2026-041"},
                                                  {"datee_du", c.jour(FACTURE_TRANSPORTEUR)},
                                                  {"recue_le", c.jour(FACTURE_TRANSPORTEUR - 1)},
                                                  {"montant_annonce", net},
                                                  {"cle_tva", cleTva ? 1 : 0}},
                                                 instant)};
  // Invoice first, then its lines, in a single lot.
  lot.insert(lot.end(), lignes.begin(), lignes.end());
  s.ecrire(instant, std::move(lot));
  const std::string controle = c.a(FACTURE_TRANSPORTEUR - 2, 15);
  // controlee_le receives a full instant, where the dates around it are plain days.
  s.ecrire(controle, {Saisies::changement("factures_transporteur", facture, {{"controlee_le", controle}})});
  const std::string paiement = c.a(FACTURE_TRANSPORTEUR - 8, 11);
  // Whole francs: an odd net amount loses its half franc here, and the rest of the invoice stays
  // owed.
  s.ecrire(paiement, {s.creation("paiements_factures", s.nouvelId(),
                                 {{"facture_transporteur_id", facture},
                                  {"facture_recue_id", nullptr},
                                  {"date_paiement", c.jour(FACTURE_TRANSPORTEUR - 8)},
                                  {"mode", "cheque"},
                                  {"montant", net / 2},
                                  {"banque", "Ecobank Guinée"},
                                  {"cheque_numero", "0031187"},
                                  {"cree_par", s.utilisateurId()}},
                                 paiement)});
}

// A charge and what it is attached to: a month, a sommier or a delivery. bon holds a rank in the
// plan's notes for a delivery and -1 otherwise.
struct ChargePrevue {
  std::string_view genre, libelle;
  std::int64_t montant;
  std::string_view rattachement;
  int ilYa;
  bool chaqueMois;
  int bon;  // the plan's note of a delivery's charge
};

// The salaries and the rent come twice, 30 days apart, each marked as monthly. The label naming
// sommier 4521 relies on that code being essence's first sommier, which is the one looked up when
// the row is written.
constexpr std::array<ChargePrevue, 7> CHARGES = {{
    {"salaire", "Salaires du personnel du bureau", 18'000'000, "mois", 45, true, -1},
    {"frais", "Loyer du bureau de Kaloum", 6'500'000, "mois", 45, true, -1},
    {"salaire", "Salaires du personnel du bureau", 18'000'000, "mois", 15, true, -1},
    {"frais", "Loyer du bureau de Kaloum", 6'500'000, "mois", 15, true, -1},
    {"frais", "Frais de dossier SGP du sommier 4521", 2'300'000, "sommier", 60, false, -1},
    {"frais", "Escorte et péages jusqu'à Kankan", 850'000, "livraison", 36, false, 11},
    {"frais", "Réparation de la pompe de transfert", 1'200'000, "mois", 5, false, -1},
}};

void ecrireLesCharges(Saisies& s, const Calendrier& c, const Bons& b, const Approvisionnement& a) {
  for (std::size_t i = 0; i < CHARGES.size(); ++i) {
    const ChargePrevue& charge = CHARGES[i];
    const std::string instant = c.a(charge.ilYa, 17, static_cast<int>(i) * 3);
    const std::string jour = c.jour(charge.ilYa);
    const bool auMois = charge.rattachement == "mois";
    // rattachement decides which of the three links is filled, and the other two stay null. The
    // charge of day 45 gets the month of that day, the one for sommier 4521 only a sommier_id, and
    // the one for Kankan only the id of note 11. at() throws if essence has no sommier.
    s.ecrire(instant, {s.creation("charges", s.nouvelId(),
                                  {{"genre", charge.genre},
                                   {"libelle", charge.libelle},
                                   {"montant", charge.montant},
                                   {"rattachement", charge.rattachement},
                                   {"bon_livraison_id", charge.bon >= 0 ? Json(b.bons[charge.bon]) : Json()},
                                   {"mois", auMois ? Json(socle::moisDuJour(jour)) : Json()},
                                   {"sommier_id", charge.rattachement == "sommier" ? Json(a.sommiers.at("essence").first) : Json()},
                                   {"date_charge", jour},
                                   {"chaque_mois", charge.chaqueMois ? 1 : 0},
                                   {"annule_le", nullptr}},
                                  instant)});
  }
}

}  // namespace

void ecrireLArgent(Saisies& saisies, const Calendrier& calendrier, const Fiches& fiches, const Bons& bons,
                   const Approvisionnement& a) {
  // The three parts share no rows, but all need the notes to be written before this call; the
  // charges also need the supply's sommiers.
  ecrireLesFacturesClients(saisies, calendrier, fiches, bons);
  ecrireLaFactureDuTransporteur(saisies, calendrier, fiches, bons);
  ecrireLesCharges(saisies, calendrier, bons, a);
}

}  // namespace ambrelune::serveur::demonstration
