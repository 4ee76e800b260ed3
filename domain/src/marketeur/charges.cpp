/*
 * Checks and writes typed charges, and lists at read time what the monthly result counts as a
 * charge. regleCharge judges one write: first the cancellation date, then, for an existing row,
 * decisionDuChangement, which may settle the matter alone, then the field checks of
 * problemesDeLaCharge, and last the checks against the note or sommier read through `lecteur`. The
 * lots that cancel a charge or stop proposing it are shaped to be settled by decisionDuChangement.
 * chargesDuResultat writes nothing: it turns notes, invoices and typed rows into lines of one
 * shape.
 */
#include "marketeur/charges.h"

#include <algorithm>
#include <initializer_list>
#include <map>

#include "marketeur/apporteurs.h"
#include "marketeur/lire_ligne.h"
#include "marketeur/lot.h"
#include "marketeur/regle_facture_recue.h"
#include "marketeur/verifications.h"
#include "socle/changements.h"
#include "socle/valeurs.h"
#include "socle/instants.h"
#include "socle/mois.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;
using socle::valeurDe;

constexpr std::string_view COMMISSION = "Les commissions viennent des bons de livraison : elles ne se saisissent plus en charge.";
constexpr std::string_view FACTURE = "Une facture reçue compte d'elle-même dans le résultat : elle se saisit dans les factures reçues.";
constexpr std::string_view GENRE = "Choisissez un salaire ou des frais.";
constexpr std::string_view LIBELLE = "Écrivez ce que vous avez payé.";
constexpr std::string_view MONTANT = "Le montant s'écrit en francs, plus grand que zéro.";
constexpr std::string_view RATTACHEMENT = "Choisissez une livraison, un mois ou un sommier.";
constexpr std::string_view SALAIRE_AU_MOIS = "Un salaire se rattache à un mois.";
constexpr std::string_view BON_MANQUANT = "Choisissez la livraison.";
constexpr std::string_view MOIS = "Choisissez le mois.";
constexpr std::string_view SOMMIER_MANQUANT = "Choisissez le sommier.";
constexpr std::string_view DATE = "Écrivez la date comme 06/11/2026.";
constexpr std::string_view ANNULATION_INVALIDE = "La date d'annulation n'est pas valide.";
constexpr std::string_view A_LA_CREATION = "Une charge ne se crée pas annulée : elle s'annule après coup.";
constexpr std::string_view ANNULEE = "Cette charge est annulée : elle ne se modifie plus.";
constexpr std::string_view SEULE = "Annuler une charge n'en change rien d'autre.";
constexpr std::string_view MOTIF = "Dites pourquoi la charge est annulée.";
constexpr std::string_view AUTRE_QUE_LA_LIVRAISON = "Cette charge est rattachée à un autre objet que la livraison.";
constexpr std::string_view AUTRE_QUE_LE_SOMMIER = "Cette charge est rattachée à un autre objet que le sommier.";
constexpr std::string_view BON_ABSENT = "Le bon de livraison de cette charge n'est pas arrivé au serveur.";
constexpr std::string_view BON_REFUSE = "Il a été refusé lui aussi : corrigez-le d'abord, puis cette charge.";
constexpr std::string_view SOMMIER_ABSENT = "Le sommier de cette charge n'est pas arrivé au serveur.";
constexpr std::string_view SOMMIER_REFUSE = "L'arrivée de son bateau a été refusée elle aussi : corrigez-la d'abord, puis cette charge.";
constexpr std::string_view BON_ANNULE = "Ce bon de livraison est annulé : il ne reçoit plus de charge.";
constexpr std::string_view CREE_LE = "La date de création d'une charge ne change pas.";

// Put before the note's or invoice's own id, so a computed line has an id of its own among the
// typed charges: note b7 becomes commission:b7.
constexpr std::string_view PREFIXE_COMMISSION = "commission:";
constexpr std::string_view PREFIXE_FACTURE = "facture:";

bool parmi(std::string_view valeur, std::initializer_list<std::string_view> valeurs) {
  return std::find(valeurs.begin(), valeurs.end(), valeur) != valeurs.end();
}

// The attachment's problem, first match only.
std::optional<socle::Refus> problemeDuRattachement(const Json& c) {
  // The order decides what is reported: a salary attached to a delivery with no note chosen gets
  // rattachement_impossible, not bon_manquant, since choosing a note would not help.
  const std::string_view rattachement = texteDe(c, "rattachement");
  if (!parmi(rattachement, {"livraison", "mois", "sommier"})) return probleme("rattachement_invalide", RATTACHEMENT, "rattachement");
  if (texteDe(c, "genre") == "salaire" && rattachement != "mois") {
    return probleme("rattachement_impossible", SALAIRE_AU_MOIS, "rattachement");
  }
  if (rattachement == "livraison" && !renseigne(c, "bon_livraison_id")) return probleme("bon_manquant", BON_MANQUANT, "bon_livraison_id");
  if (rattachement == "mois" && !estUnMois(valeurDe(c, "mois"))) return probleme("mois_invalide", MOIS, "mois");
  if (rattachement == "sommier" && !renseigne(c, "sommier_id")) return probleme("sommier_manquant", SOMMIER_MANQUANT, "sommier_id");
  return std::nullopt;
}

// The change of an existing charge, when it decides: a cancelled charge never changes, a cancellation
// changes nothing else and has its reason, the monthly offer may be switched off alone.
std::optional<ReponseRegle> decisionDuChangement(const ArgumentsRegle& a) {
  const auto changees = socle::colonnesChangees(*a.avant, a.ecriture.donnees);
  if (renseigne(*a.avant, "annule_le")) {
    // Clearing annule_le is itself a change, so a cancelled charge cannot be revived. A write that
    // changes nothing is accepted, which lets the same write be replayed.
    if (!changees.empty()) return refus("charge_annulee", ANNULEE);
    return socle::sansAlerte;
  }
  if (std::find(changees.begin(), changees.end(), "annule_le") != changees.end()) {
    for (const std::string& colonne : changees) {
      if (!parmi(colonne, {"annule_le", "annule_motif", "annule_par"})) return refus("annulation_seule", SEULE, colonne);
    }
    if (estVide(valeurDe(a.apres, "annule_motif"))) return refus("motif_manquant", MOTIF, "annule_motif");
    // Accepting here skips the later checks of regleCharge, so a charge can still be cancelled
    // after its delivery note was cancelled.
    return socle::sansAlerte;
  }
  // Alone, this switch passes in either direction without the full checks; together with another
  // column it goes through them.
  if (changees.size() == 1 && changees.front() == "chaque_mois") return socle::sansAlerte;
  return std::nullopt;
}

// Gives each line the same four extra keys whatever its source. `commission` and `facture` are
// null except on lines of their own kind, and `saisie` is true only for a stored charge.
Json ligneVue(const Json& colonnes, std::string moisCompte, Json commission, Json facture, bool saisie) {
  Json vue = colonnes;
  vue["moisDeLaCharge"] = std::move(moisCompte);
  vue["commission"] = std::move(commission);
  vue["facture"] = std::move(facture);
  vue["saisie"] = saisie;
  return vue;
}

}  // namespace

std::vector<socle::Refus> problemesDeLaCharge(const Json& c) {
  std::vector<socle::Refus> problemes;
  const std::string_view genre = texteDe(c, "genre");
  // These two kinds get their own sentence because chargesDuResultat derives them from the notes
  // and the received invoices; typing one as well could count the same money twice.
  if (genre == "commission") problemes.push_back(probleme("commission_des_bons", COMMISSION, "genre"));
  else if (genre == "facture") problemes.push_back(probleme("facture_des_factures_recues", FACTURE, "genre"));
  else if (!parmi(genre, {"salaire", "frais"})) problemes.push_back(probleme("genre_invalide", GENRE, "genre"));
  if (estVide(valeurDe(c, "libelle"))) problemes.push_back(probleme("libelle_manquant", LIBELLE, "libelle"));
  if (!estEntierPositif(valeurDe(c, "montant"))) problemes.push_back(probleme("montant_invalide", MONTANT, "montant"));
  // At most one attachment problem joins the list. A salary of 0 francs with no label, attached to
  // a delivery, gives libelle_manquant, montant_invalide, then rattachement_impossible, and
  // regleCharge reports just the first.
  if (auto p = problemeDuRattachement(c)) problemes.push_back(std::move(*p));
  if (!estEcritCommeUnJour(texteDe(c, "date_charge"))) problemes.push_back(probleme("date_invalide", DATE, "date_charge"));
  return problemes;
}

ReponseRegle regleCharge(const ArgumentsRegle& a) {
  // Comes before the branch for changes, which accepts a cancellation without looking at the form
  // of its date.
  if (renseigne(a.apres, "annule_le") && !estUnInstant(valeurDe(a.apres, "annule_le"))) {
    return refus("annulation_invalide", ANNULATION_INVALIDE, "annule_le");
  }
  if (!a.avant && renseigne(a.apres, "annule_le")) return refus("annulation_a_la_creation", A_LA_CREATION, "annule_le");
  if (a.avant) {
    if (auto decision = decisionDuChangement(a)) return std::move(*decision);
  }
  // Once this passes, the attachment is a known one and the target it calls for is filled, which
  // the lookups below rely on.
  if (auto problemes = problemesDeLaCharge(a.apres); !problemes.empty()) {
    return {std::move(problemes.front()), {}, std::nullopt};
  }
  const std::string_view rattachement = texteDe(a.apres, "rattachement");
  // A charge may point only to the object its attachment names: a monthly charge that still
  // carries a note's id is refused rather than having that id ignored.
  if (renseigne(a.apres, "bon_livraison_id") && rattachement != "livraison") {
    return refus("cible_en_trop", AUTRE_QUE_LA_LIVRAISON, "bon_livraison_id");
  }
  if (renseigne(a.apres, "sommier_id") && rattachement != "sommier") return refus("cible_en_trop", AUTRE_QUE_LE_SOMMIER, "sommier_id");
  if (rattachement == "livraison") {
    const auto bon = a.lecteur.ligne("bons_livraison", texteDe(a.apres, "bon_livraison_id"));
    if (!bon) return refus("reference_absente", BON_ABSENT, "bon_livraison_id", BON_REFUSE);
    // Holds for a changed charge as well as a new one, apart from the changes decisionDuChangement
    // has already accepted.
    if (renseigne(*bon, "annule_le")) return refus("bon_annule", BON_ANNULE, "bon_livraison_id");
  }
  if (rattachement == "sommier" && !a.lecteur.ligne("sommiers", texteDe(a.apres, "sommier_id"))) {
    return refus("reference_absente", SOMMIER_ABSENT, "sommier_id", SOMMIER_REFUSE);
  }
  if (change(a, "cree_le")) return refus("cree_le_fige", CREE_LE);
  return socle::sansAlerte;
}

std::vector<socle::Ecriture> lotEnregistrerCharge(const Json& s, const socle::ContexteEcriture& contexte, std::string_view id) {
  const auto colonne = [&](std::string_view nom) { return valeurDe(s, nom); };
  // A whole row is written, with empty cancellation columns and a fresh cree_le, so it suits a new
  // id: over an existing charge, regleCharge refuses a changed creation date. The entry is not
  // checked here; problemesDeLaCharge does that.
  return {ecriture("charges", socle::operation::PUT, id,
                   {{"abonne_id", contexte.abonneId},
                    {"genre", colonne("genre")},
                    {"libelle", texteRogne(texteDe(s, "libelle"))},
                    {"montant", colonne("montant")},
                    {"rattachement", colonne("rattachement")},
                    {"bon_livraison_id", colonne("bon_livraison_id")},
                    {"mois", colonne("mois")},
                    {"sommier_id", colonne("sommier_id")},
                    {"date_charge", colonne("date_charge")},
                    {"chaque_mois", ouiDe(s, "chaque_mois") ? 1 : 0},
                    {"annule_le", nullptr},
                    {"annule_motif", nullptr},
                    {"annule_par", nullptr},
                    {"cree_le", contexte.maintenant}})};
}

// The patch holds exactly the three columns decisionDuChangement lets a cancellation touch; a
// fourth one that changes would get the whole write refused. An empty reason is refused there too.
std::vector<socle::Ecriture> lotAnnulerCharge(std::string_view id, std::string_view motif, const socle::ContexteEcriture& contexte) {
  return {ecriture("charges", socle::operation::PATCH, id,
                   {{"annule_le", contexte.maintenant},
                    {"annule_motif", texteRogne(motif)},
                    {"annule_par", ouNul(contexte.utilisateurId)}})};
}

// chaque_mois is sent alone so that switching it off takes the shortcut in decisionDuChangement
// and passes even where the full checks would refuse the charge.
std::vector<socle::Ecriture> lotNePlusProposer(std::string_view id) {
  return {ecriture("charges", socle::operation::PATCH, id, {{"chaque_mois", 0}})};
}

std::string moisDeLaCharge(const Json& charge, const std::optional<std::string>& jourDuBon) {
  const std::string_view rattachement = texteDe(charge, "rattachement");
  if (rattachement == "mois") return std::string(texteDe(charge, "mois"));
  // A charge of 2 April on a note dated 30 March counts in March; with the note unknown it falls
  // through to its own day and counts in April. A sommier's charge always goes by its own day.
  if (rattachement == "livraison" && jourDuBon) return socle::moisDuJour(*jourDuBon);
  return socle::moisDuJour(texteDe(charge, "date_charge"));
}

Json chargesDuResultat(const Json& bons, const Json& apporteurs, const Json& facturesRecues, const Json& charges) {
  // The transparent std::less<> lets find take a string_view without building a string, and
  // emplace keeps the first row when an id is repeated.
  std::map<std::string, std::string, std::less<>> nomDe;
  for (const Json& a : apporteurs) nomDe.emplace(texteDe(a, "id"), texteDe(a, "nom"));
  std::map<std::string, std::string, std::less<>> jourDuBon;
  // Filled from every note, before the commission filter below, since a typed charge may be
  // attached to a note whose commission is not counted.
  for (const Json& bon : bons) jourDuBon.emplace(texteDe(bon, "id"), texteDe(bon, "date_bon"));
  const auto jourDe = [&](const Json& charge) -> std::optional<std::string> {
    const auto trouve = jourDuBon.find(texteDe(charge, "bon_livraison_id"));
    if (trouve == jourDuBon.end()) return std::nullopt;
    return trouve->second;
  };

  Json vues = Json::array();
  for (const Json& bon : bons) {
    if (!commissionComptee(bon)) continue;
    const std::string apporteur(texteDe(bon, "apporteur_id"));
    const auto nom = nomDe.find(apporteur);
    // The line's day is that of the signed delivery, while the month passed below is that of the
    // note: dated 31 March and signed 2 April, it shows 2 April and counts in March.
    const Json commission = {{"id", std::string(PREFIXE_COMMISSION) + std::string(texteDe(bon, "id"))},
                             {"genre", "commission"},
                             {"libelle", nom == nomDe.end() ? std::string() : nom->second},
                             {"montant", commissionDuBon(bon)},
                             {"rattachement", "livraison"},
                             {"bon_livraison_id", valeurDe(bon, "id")},
                             {"mois", nullptr},
                             {"sommier_id", nullptr},
                             {"date_charge", socle::jourDeLInstant(texteDe(bon, "livre_signe_le"))},
                             {"annule_le", nullptr},
                             {"annule_motif", nullptr},
                             {"chaque_mois", 0}};
    vues.push_back(ligneVue(commission, socle::moisDuJour(texteDe(bon, "date_bon")),
                            {{"apporteur_id", apporteur},
                             {"par_litre", entierDe(bon, "apporteur_par_litre")},
                             {"litres", entierDe(bon, "quantite_litres")}},
                            nullptr, false));
  }
  for (const Json& facture : facturesRecues) {
    if (!estUneCharge(facture)) continue;
    const std::string emetteur(texteDe(facture, "emetteur"));
    const std::string objet = texteRogneDe(facture, "objet");
    const std::string jour = socle::jourDe(texteDe(facture, "datee_du"));
    // The invoice's own day gives both `mois` and the month it counts in. With Garage as issuer
    // and pneus as object the label reads "Garage, pneus"; without an object it is just Garage.
    const Json charge = {{"id", std::string(PREFIXE_FACTURE) + std::string(texteDe(facture, "id"))},
                         {"genre", "facture"},
                         {"libelle", objet.empty() ? emetteur : emetteur + ", " + objet},
                         {"montant", entierDe(facture, "montant")},
                         {"rattachement", "mois"},
                         {"bon_livraison_id", nullptr},
                         {"mois", socle::moisDuJour(jour)},
                         {"sommier_id", nullptr},
                         {"date_charge", jour},
                         {"annule_le", nullptr},
                         {"annule_motif", nullptr},
                         {"chaque_mois", 0}};
    vues.push_back(ligneVue(charge, socle::moisDuJour(jour), nullptr,
                            {{"facture_id", valeurDe(facture, "id")}, {"emetteur", emetteur}, {"numero", valeurDe(facture, "numero")}},
                            false));
  }
  for (const Json& charge : charges) {
    vues.push_back(ligneVue(charge, moisDeLaCharge(charge, jourDe(charge)), nullptr, nullptr, true));
  }
  return vues;
}

}  // namespace ambrelune::marketeur
