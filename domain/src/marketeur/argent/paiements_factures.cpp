/*
 * Decides whether a payment on a transporter's or a received invoice may be written, and computes
 * and words what such payments amount to. reglePaiementFacture sends a new payment to
 * regleDeLaCreation and an existing one to regleDuChangement, both stopping at the first refusal,
 * while problemesDuPaiementDeFacture checks a form's entry and gathers every problem at once. All
 * the sums go through payeSurLaFacture, so a payment no longer in force stops counting everywhere.
 * For a transporter, argentDeLaFactureTransporteur weighs these sums against the net of the notes,
 * and the rule reads its ceilings from there.
 */
#include "marketeur/argent/paiements_factures.h"

#include <algorithm>

#include "marketeur/transporteurs/factures_du_transporteur.h"
#include "socle/lire_ligne.h"
#include "marketeur/verifications.h"
#include "socle/argent.h"
#include "socle/changements.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;
using socle::valeurDe;

constexpr std::string_view CHEQUE = "Chèque";
constexpr std::string_view VIREMENT = "Virement";
constexpr std::string_view CARBURANT = "Carburant";
// The words in braces are placeholders replaced by exact match, accents and spaces included;
// renaming one here without its call would leave it in the sentence.
constexpr std::string_view PAR_CHEQUE = "chèque n° {numéro}";
constexpr std::string_view EN_CARBURANT = "en carburant";
constexpr std::string_view A_PRIX = " à {prix}";
constexpr std::string_view BON_DE_LIVRAISON = ", bon de livraison {numéro complet}";
constexpr std::string_view PAR_VIREMENT = "virement";
constexpr std::string_view PAYEE_LE = "Payée le {jour}, {moyen}";

constexpr std::string_view ANNULE = "Ce paiement est annulé : il ne se modifie plus.";
constexpr std::string_view FIGE = "Un paiement ne se modifie pas : annulez-le, avec son motif, puis notez-le de nouveau.";
constexpr std::string_view ANNULATION_SEULE = "Annuler un paiement n'en change rien d'autre.";
constexpr std::string_view ANNULATION_INVALIDE = "La date d'annulation n'est pas valide.";
constexpr std::string_view MOTIF_MANQUANT = "Dites pourquoi le paiement est annulé.";
constexpr std::string_view A_LA_CREATION = "Un paiement ne se crée pas annulé : il s'annule après coup.";
constexpr std::string_view FACTURE_MANQUANTE = "Un paiement paie une facture : celle d'un transporteur, ou une facture reçue.";
constexpr std::string_view MODE_INVALIDE = "Choisissez un chèque, un virement ou du carburant.";
constexpr std::string_view CARBURANT_POUR_UN_TRANSPORTEUR =
    "Le carburant ne paie que la facture d'un transporteur : choisissez le chèque ou le virement.";
constexpr std::string_view MONTANT_INVALIDE = "Le montant s'écrit en francs, plus grand que zéro.";
constexpr std::string_view FACTURE_ABSENTE = "La facture de ce paiement n'est pas arrivée au serveur.";
constexpr std::string_view FACTURE_REFUSEE = "Elle a été refusée elle aussi : corrigez-la d'abord, puis ce paiement.";
constexpr std::string_view AVANT_LA_FACTURE = "Un paiement ne peut pas venir avant la date de la facture.";
constexpr std::string_view CHEQUE_SANS_NUMERO = "Écrivez le numéro du chèque.";
constexpr std::string_view BANQUE_MANQUANTE = "Écrivez la banque.";
constexpr std::string_view LITRES_INVALIDES = "Les litres de carburant se comptent en nombre entier, plus grand que zéro.";
constexpr std::string_view PRIX_INVALIDE = "Le prix du litre s'écrit en francs, plus grand que zéro.";
constexpr std::string_view BON_MANQUANT = "Choisissez le bon de livraison qui a servi.";
constexpr std::string_view BON_ABSENT = "Le bon de livraison de ce paiement n'est pas arrivé au serveur.";
constexpr std::string_view BON_REFUSE = "Il a été refusé lui aussi : corrigez-le d'abord, puis ce paiement.";
constexpr std::string_view BON_ANNULE = "Ce bon de livraison est annulé : choisissez le bon de livraison qui a servi.";
constexpr std::string_view MONTANT_DU_CARBURANT =
    "En carburant, le montant vaut les litres au prix du litre : {montant}\u00A0GNF.";
constexpr std::string_view FACTURE_EN_DESACCORD =
    "Cette facture est en désaccord : elle attend une facture corrigée, sans paiement d'ici là.";
constexpr std::string_view AVANT_CONTROLE = "Contrôlez la facture avant de la payer.";
constexpr std::string_view TROP_GRAND = "Ce paiement dépasse ce qui reste à payer : {reste}\u00A0GNF.";
constexpr std::string_view NOTE_MANQUANTE =
    "Ce paiement dépasse le net des bons de livraison dont le bon de retour est revenu, {net}\u00A0GNF : notez "
    "pourquoi vous payez malgré tout.";

// The type is tested first because get_ref throws on a value that is not text, so a null or a
// number is refused as an unknown mode instead of raising an error.
bool estUnMode(const Json& mode) {
  return mode.is_string() && std::find(std::begin(MODES_PAIEMENT_FACTURE), std::end(MODES_PAIEMENT_FACTURE),
                                       mode.get_ref<const std::string&>()) != std::end(MODES_PAIEMENT_FACTURE);
}

// A refusal whose message names an amount in francs.
ReponseRegle refusChiffre(std::string_view code, std::string_view modele, std::string_view cle, std::int64_t francs,
                          std::string_view champ) {
  // The amount is written without its currency, since the sentences passed as `modele` already end
  // it with a non-breaking space and GNF.
  return refus(code, remplacer(modele, cle, socle::formaterEntier(francs)), champ);
}

ReponseRegle tropGrand(std::int64_t reste) {
  return refusChiffre("paiement_trop_grand", TROP_GRAND, "{reste}", reste, "montant");
}

// A payment may only be cancelled, once, with its reason.
ReponseRegle regleDuChangement(const ArgumentsRegle& a) {
  const auto changees = socle::colonnesChangees(*a.avant, a.ecriture.donnees);
  // This comes before the other tests so that a cancelled payment sent again unchanged is
  // accepted, while the least change to it is refused.
  if (renseigne(*a.avant, "annule_le")) return changees.empty() ? socle::sansAlerte : refus("paiement_annule", ANNULE);
  if (changees.empty()) return socle::sansAlerte;
  // Any change that does not touch `annule_le` is refused as a whole, with no column named. Once
  // the cancellation is there, a column changed beside it is refused by name, so an amount cannot
  // be altered under cover of a cancellation.
  if (std::find(changees.begin(), changees.end(), "annule_le") == changees.end()) return refus("paiement_fige", FIGE);
  if (const auto colonne = changeeHorsDeLAnnulation(changees)) {
    return refus("annulation_seule", ANNULATION_SEULE, *colonne);
  }
  // The reason is read from the row as it will be after the write, so a blank one is refused even
  // when the date is valid.
  if (!estUnInstant(valeurDe(a.apres, "annule_le"))) return refus("annulation_invalide", ANNULATION_INVALIDE, "annule_le");
  if (estVide(valeurDe(a.apres, "annule_motif"))) return refus("motif_manquant", MOTIF_MANQUANT, "annule_motif");
  return socle::sansAlerte;
}

// The invoice's living notes, read through its lines, their contre-plein charged at the note's sale price.
Json bonsDeLaFacture(const socle::Lecteur& lecteur, const Json& factureId) {
  Json bons = Json::array();
  for (const socle::Ligne& ligne : lecteur.lignes("lignes_facture_transporteur", "facture_id", factureId)) {
    const auto bon = lecteur.ligne("bons_livraison", texteDe(ligne, "bon_livraison_id"));
    // A line whose note cannot be found, or whose note is cancelled, adds nothing to the net; an
    // invoice whose notes are all in that case comes out with an empty list, and so a net of 0.
    if (!bon || renseigne(*bon, "annule_le")) continue;
    // Only what the calculation and the split by return read is kept, under the names they expect:
    // the note's `prix_vente` becomes `prix_contre_plein`.
    bons.push_back({{"quantite_litres", valeurDe(*bon, "quantite_litres")},
                    {"tarif_destination", valeurDe(*bon, "tarif_destination")},
                    {"contre_plein_litres", valeurDe(*bon, "contre_plein_litres")},
                    {"prix_contre_plein", valeurDe(*bon, "prix_vente")},
                    {"retour_recu_le", valeurDe(*bon, "retour_recu_le")}});
  }
  return bons;
}

// In fuel: the litres, their price and the note that served, and an amount worth exactly those litres.
std::optional<ReponseRegle> refusDuCarburant(const ArgumentsRegle& a) {
  const Json& litres = valeurDe(a.apres, "carburant_litres");
  const Json& prix = valeurDe(a.apres, "carburant_prix_litre");
  // Both values are proved to be positive whole numbers here, which is what allows the two
  // dereferences in the product further down.
  if (!estEntierPositif(litres)) return refus("litres_invalides", LITRES_INVALIDES, "carburant_litres");
  if (!estEntierPositif(prix)) return refus("prix_invalide", PRIX_INVALIDE, "carburant_prix_litre");
  if (!renseigne(a.apres, "carburant_bon_id")) return refus("bon_manquant", BON_MANQUANT, "carburant_bon_id");
  const auto bon = a.lecteur.ligne("bons_livraison", texteDe(a.apres, "carburant_bon_id"));
  if (!bon) return refus("reference_absente", BON_ABSENT, "carburant_bon_id", BON_REFUSE);
  if (renseigne(*bon, "annule_le")) return refus("bon_annule", BON_ANNULE, "carburant_bon_id");
  // The product may have no value even for two valid numbers; that is refused on the litres rather
  // than compared. Otherwise the amount must match to the franc: 200 litres at 12 000 demand 2 400
  // 000, and 2 400 001 is refused with the expected figure in the message.
  const auto attendu = socle::montantFrancsSur(*socle::entierSur(litres), *socle::entierSur(prix));
  if (!attendu) return refus("litres_invalides", LITRES_INVALIDES, "carburant_litres");
  if (*attendu != entierDe(a.apres, "montant")) {
    return refusChiffre("montant_du_carburant", MONTANT_DU_CARBURANT, "{montant}", *attendu, "montant");
  }
  return std::nullopt;
}

ReponseRegle regleDeLaCreation(const ArgumentsRegle& a) {
  if (renseigne(a.apres, "annule_le")) return refus("annulation_a_la_creation", A_LA_CREATION, "annule_le");
  const bool duTransporteur = renseigne(a.apres, "facture_transporteur_id");
  // The two tests are equal when both invoices are given or when neither is, so this one
  // comparison demands exactly one. From here on, `duTransporteur` alone tells which of the two is
  // paid.
  if (duTransporteur == renseigne(a.apres, "facture_recue_id")) return refus("facture_manquante", FACTURE_MANQUANTE);
  const std::string_view mode = texteDe(a.apres, "mode");
  if (!estUnMode(valeurDe(a.apres, "mode"))) return refus("mode_invalide", MODE_INVALIDE, "mode");
  if (!duTransporteur && mode == "carburant") {
    return refus("carburant_pour_un_transporteur", CARBURANT_POUR_UN_TRANSPORTEUR, "mode");
  }
  if (!estEntierPositif(valeurDe(a.apres, "montant"))) return refus("montant_invalide", MONTANT_INVALIDE, "montant");
  if (!estUnJourReel(valeurDe(a.apres, "date_paiement"))) {
    return refus("date_invalide", socle::DATE_ILLISIBLE, "date_paiement");
  }
  const std::string_view colonne = duTransporteur ? "facture_transporteur_id" : "facture_recue_id";
  // The same column name serves to read the invoice, to name the field in a refusal and to find
  // the invoice's other payments.
  const Json& factureId = valeurDe(a.apres, colonne);
  const auto facture = a.lecteur.ligne(duTransporteur ? "factures_transporteur" : "factures_recues",
                                       texteDe(a.apres, colonne));
  if (!facture) return refus("reference_absente", FACTURE_ABSENTE, colonne, FACTURE_REFUSEE);
  // Days written year, month, day compare correctly as texts. A payment on the very day of the
  // invoice passes.
  if (texteDe(a.apres, "date_paiement") < texteDe(*facture, "datee_du")) {
    return refus("date_paiement_invalide", AVANT_LA_FACTURE, "date_paiement");
  }
  if (mode == "cheque") {
    if (estVide(valeurDe(a.apres, "cheque_numero"))) return refus("cheque_sans_numero", CHEQUE_SANS_NUMERO, "cheque_numero");
    if (estVide(valeurDe(a.apres, "banque"))) return refus("banque_manquante", BANQUE_MANQUANTE, "banque");
  }
  if (mode == "carburant") {
    if (auto r = refusDuCarburant(a)) return std::move(*r);
  }

  // The payment being written is left out by its id, in case it is already among the stored rows:
  // counting it both there and in `montant` would refuse it for exceeding the remainder.
  Json autres = Json::array();
  for (const socle::Ligne& p : a.lecteur.lignes("paiements_factures", colonne, factureId)) {
    if (valeurDe(p, "id") != valeurDe(a.apres, "id")) autres.push_back(p);
  }
  const std::int64_t montant = entierDe(a.apres, "montant");
  // A received invoice owes its own written amount. With 1 000 000 due and 600 000 paid, 400 000
  // passes and 400 001 is refused, the message giving 400 000 as the remainder; the floor at 0
  // keeps that figure from going negative when more than the amount is already paid.
  if (!duTransporteur) {
    const std::int64_t deja = payeSurLaFacture(autres);
    const std::int64_t du = entierDe(*facture, "montant");
    if (deja + montant > du) return tropGrand(std::max<std::int64_t>(0, du - deja));
    return socle::sansAlerte;
  }
  // The disagreement is tested before the check, so an invoice in both situations is told to wait
  // for a corrected one, not to be checked.
  if (renseigne(*facture, "desaccord_le")) return refus("facture_en_desaccord", FACTURE_EN_DESACCORD);
  if (!renseigne(*facture, "controlee_le")) return refus("paiement_avant_controle", AVANT_CONTROLE);
  // The net is worked out again from the stored notes at each payment, so a note cancelled since
  // the last one changes what may still be paid.
  const ArgentDeLaFactureTransporteur argent =
      argentDeLaFactureTransporteur(bonsDeLaFacture(a.lecteur, factureId), ouiDe(*facture, "cle_tva"), autres);
  // Two ceilings apply in turn. With a net of 1 000 000 of which 600 000 for returned notes and
  // nothing paid yet, 600 000 passes as it is, 700 000 needs a written `note`, and 1 000 001 is
  // refused whatever the note says. The absolute ceiling comes first so that nobody is asked to
  // justify a payment that would be refused anyway.
  if (argent.paye + montant > argent.net) return tropGrand(argent.reste);
  if (argent.paye + montant > argent.netDesBonsRevenus && estVide(valeurDe(a.apres, "note"))) {
    return refusChiffre("note_manquante", NOTE_MANQUANTE, "{net}", argent.netDesBonsRevenus, "note");
  }
  return socle::sansAlerte;
}

}  // namespace

Json libellesModePaiementFacture() { return {{"cheque", CHEQUE}, {"virement", VIREMENT}, {"carburant", CARBURANT}}; }

// Payments that estEnCours turns down are skipped, and an empty list gives 0. The rule and the
// displayed balance both use this sum, so they agree on what is paid.
std::int64_t payeSurLaFacture(const Json& paiements) {
  std::int64_t paye = 0;
  for (const Json& p : paiements) {
    if (socle::estEnCours(p)) paye += entierDe(p, "montant");
  }
  return paye;
}

// The latest day wins, and on the same day the latest `cree_le`; a complete tie keeps the first
// met. The pointer leads into `paiements`, which must outlive it, and is null when no payment is
// in force.
const Json* dernierPaiement(const Json& paiements) {
  const Json* dernier = nullptr;
  for (const Json& p : paiements) {
    if (!socle::estEnCours(p)) continue;
    const auto cle = [](const Json& q) { return std::pair(texteDe(q, "date_paiement"), texteDe(q, "cree_le")); };
    if (!dernier || cle(*dernier) < cle(p)) dernier = &p;
  }
  return dernier;
}

// Each part of the fuel wording depends on what is known: the price is written only after litres,
// and the note only when its number is given. Any mode other than cheque and fuel is worded as a
// transfer, with the bank added when there is one.
std::string moyenDuPaiement(const Json& paiement, const std::optional<std::string>& numeroDuBon) {
  const std::string_view mode = texteDe(paiement, "mode");
  if (mode == "cheque") return remplacer(PAR_CHEQUE, "{numéro}", texteRogneDe(paiement, "cheque_numero"));
  if (mode == "carburant") {
    std::string moyen(EN_CARBURANT);
    if (const auto litres = entierOuNulDe(paiement, "carburant_litres")) {
      moyen += ", " + socle::formaterLitres(*litres);
      if (const auto prix = entierOuNulDe(paiement, "carburant_prix_litre")) {
        moyen += remplacer(A_PRIX, "{prix}", socle::formaterParLitre(*prix));
      }
    }
    if (numeroDuBon) moyen += remplacer(BON_DE_LIVRAISON, "{numéro complet}", *numeroDuBon);
    return moyen;
  }
  const std::string banque = texteRogneDe(paiement, "banque");
  return banque.empty() ? std::string(PAR_VIREMENT) : std::string(PAR_VIREMENT) + ", " + banque;
}

// The means of payment is inserted last, so a cheque number or a bank's name that contained a
// placeholder would be left as typed.
std::string phraseDuPaiement(const Json& paiement, const std::optional<std::string>& numeroDuBon) {
  return remplacer(remplacer(PAYEE_LE, "{jour}", socle::formaterJourEtMois(texteDe(paiement, "date_paiement"))),
                   "{moyen}", moyenDuPaiement(paiement, numeroDuBon));
}

// The entry uses the form's own keys, such as `prixDuLitre`, but each problem names the table's
// column, as the refusals of the write rule do. No row is looked up here, so whether the invoice
// and the note exist, and what remains to pay, is left to regleDeLaCreation.
std::vector<socle::Refus> problemesDuPaiementDeFacture(const Json& s) {
  std::vector<socle::Refus> problemes;
  const Json& mode = valeurDe(s, "mode");
  if (!estUnMode(mode)) problemes.push_back(probleme("mode_invalide", MODE_INVALIDE, "mode"));
  if (!estUnJourReel(valeurDe(s, "date"))) {
    problemes.push_back(probleme("date_invalide", socle::DATE_ILLISIBLE, "date_paiement"));
  }
  // Fuel returns early because its amount follows from the litres and the price: asking for
  // `montant`, a cheque number or a bank as well would report problems about fields that do not
  // apply.
  if (mode == "carburant") {
    if (!estEntierPositif(valeurDe(s, "litres"))) {
      problemes.push_back(probleme("litres_invalides", LITRES_INVALIDES, "carburant_litres"));
    }
    if (!estEntierPositif(valeurDe(s, "prixDuLitre"))) {
      problemes.push_back(probleme("prix_invalide", PRIX_INVALIDE, "carburant_prix_litre"));
    }
    if (!renseigne(s, "bonId")) problemes.push_back(probleme("bon_manquant", BON_MANQUANT, "carburant_bon_id"));
    return problemes;
  }
  if (!estEntierPositif(valeurDe(s, "montant"))) problemes.push_back(probleme("montant_invalide", MONTANT_INVALIDE, "montant"));
  if (mode == "cheque" && estVide(valeurDe(s, "chequeNumero"))) {
    problemes.push_back(probleme("cheque_sans_numero", CHEQUE_SANS_NUMERO, "cheque_numero"));
  }
  // A transfer must name its bank here, whereas regleDeLaCreation requires one for a cheque alone,
  // so a transfer written without a bank is still accepted by the rule.
  if ((mode == "cheque" || mode == "virement") && estVide(valeurDe(s, "banque"))) {
    problemes.push_back(probleme("banque_manquante", BANQUE_MANQUANTE, "banque"));
  }
  return problemes;
}

// Gives the amount for a fuel payment, which refusDuCarburant accepts only when it equals the
// litres at their price.
std::int64_t montantDuCarburant(std::int64_t litres, std::int64_t prixDuLitre) {
  return socle::montantFrancs(litres, prixDuLitre);
}

// The same calculation runs twice, over all the notes and over those whose return came back, and
// is skipped for an empty list, which is worth 0. With a net of 1 000 000, 600 000 for returned
// notes and 200 000 paid, `reste` is 800 000 and `propose` 400 000. Taking the smaller of the two
// nets keeps the proposal within the whole invoice even if the returned notes alone came out
// higher, and both figures stop at 0 when more has been paid.
ArgentDeLaFactureTransporteur argentDeLaFactureTransporteur(const Json& bons, bool cleTva, const Json& paiements) {
  Json revenus = Json::array();
  for (const Json& bon : bons) {
    if (renseigne(bon, "retour_recu_le")) revenus.push_back(bon);
  }
  ArgentDeLaFactureTransporteur argent;
  argent.net = bons.empty() ? 0 : calculerLaFactureRecue(bons, cleTva).aRecevoir;
  argent.netDesBonsRevenus = revenus.empty() ? 0 : calculerLaFactureRecue(revenus, cleTva).aRecevoir;
  argent.paye = payeSurLaFacture(paiements);
  argent.reste = std::max<std::int64_t>(0, argent.net - argent.paye);
  argent.propose = std::max<std::int64_t>(0, std::min(argent.net, argent.netDesBonsRevenus) - argent.paye);
  return argent;
}

// The presence of the earlier row is what tells a change from a creation, so the checks on the
// invoice and the remainder do not run again when a payment is cancelled.
ReponseRegle reglePaiementFacture(const ArgumentsRegle& a) {
  return a.avant ? regleDuChangement(a) : regleDeLaCreation(a);
}

Json enJson(const ArgentDeLaFactureTransporteur& argent) {
  return {{"net", argent.net},
          {"netDesBonsRevenus", argent.netDesBonsRevenus},
          {"paye", argent.paye},
          {"reste", argent.reste},
          {"propose", argent.propose}};
}

}  // namespace ambrelune::marketeur
