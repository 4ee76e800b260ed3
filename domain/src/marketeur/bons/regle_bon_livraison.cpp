// The delivery-note rule, checks in order, the first refusal winning: numbering, what never changes,
// the number taken once a year, the note's own values, its order, its sommier, printing, steps,
// cancellation and arrival. Accepted, it may give the settings' prefix and keep a step's earlier time.
#include <optional>
#include <string>
#include <string_view>

#include "marketeur/bons/colonnes_du_bon.h"
#include "marketeur/commandes/commandes.h"
#include "marketeur/bons/etapes_bon.h"
#include "marketeur/argent/factures_clients.h"
#include "socle/lire_ligne.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/reglages/reglages_marketeur.h"
#include "marketeur/bons/regles_des_bons.h"
#include "marketeur/receptions/solde_sommier.h"
#include "marketeur/verifications.h"
#include "socle/argent.h"
#include "socle/changements.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/instants.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;
using Refuse = std::optional<ReponseRegle>;

// `remplacer` fills the braces in these texts, so a placeholder must be spelled here exactly as in
// its call, accents included.
constexpr std::string_view POSTE_NON_EMETTEUR =
    "Seul le poste du bureau numérote les bons de livraison : cet appareil les prépare, sans numéro.";
constexpr std::string_view POSTE_NON_EMETTEUR_A_FAIRE = "Le poste du bureau lui donnera son numéro en l'imprimant.";
constexpr std::string_view NUMERO_FIGE = "Le numéro d'un bon de livraison ne change jamais, même annulé.";
constexpr std::string_view BON_ANNULE = "Ce bon de livraison est annulé : il ne se modifie plus.";
constexpr std::string_view BON_DEJA_IMPRIME = "Ce bon de livraison est déjà imprimé : ses mentions ne changent plus.";
constexpr std::string_view BON_DEJA_IMPRIME_A_FAIRE =
    "Annulez ce bon de livraison et refaites-en un : le numéro annulé reste dans la suite.";
constexpr std::string_view NUMERO_DEJA_PRIS = "Le numéro {numéro} est déjà pris par un autre bon de livraison.";
constexpr std::string_view NUMERO_DEJA_PRIS_A_FAIRE =
    "Deux postes ont émis des bons de livraison en même temps. Un seul poste doit émettre : refaites ce bon de "
    "livraison sur le poste du bureau.";
constexpr std::string_view FICHE_REFUSEE_A_FAIRE =
    "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis ce bon de livraison.";
constexpr std::string_view TEXTE_VIDE = "{nom} ne peut pas être fait d'espaces : laissez le champ vide.";
constexpr std::string_view PRIX_DE_VENTE_INVALIDE =
    "Le prix de vente du bon de livraison doit être plus grand que zéro.";
constexpr std::string_view TARIF_INVALIDE = "Le tarif de la destination et la péréquation ne peuvent pas être négatifs.";
constexpr std::string_view MONTANT_INVALIDE =
    "Le montant par litre de celui qui a rapporté l'affaire est plus grand que zéro.";
constexpr std::string_view MONTANT_SANS_PERSONNE =
    "Choisissez la personne qui a rapporté l'affaire, ou laissez le montant par litre vide.";
constexpr std::string_view APPORTEUR_ABSENT = "La personne qui a rapporté l'affaire n'est pas arrivée au serveur.";
constexpr std::string_view COMMANDE_ABSENTE = "Le bon de commande de ce bon de livraison n'est pas arrivé au serveur.";
constexpr std::string_view REFUSE_LUI_AUSSI_A_FAIRE =
    "Il a été refusé lui aussi : corrigez-le d'abord, puis ce bon de livraison.";
constexpr std::string_view COMMANDE_ANNULEE = "Ce bon de commande est annulé : il ne donne plus de bon de livraison.";
constexpr std::string_view COMMANDE_CLOSE =
    "Le reste de ce bon de commande est clos : il ne donne plus de bon de livraison.";
constexpr std::string_view PRODUIT_DIFFERENT = "Le produit du bon de livraison n'est pas celui du bon de commande.";
constexpr std::string_view DEPASSE_LA_COMMANDE =
    "Ce bon de livraison porterait le bon de commande à {total} pour {commandés} commandés.";
constexpr std::string_view DEPASSE_LA_COMMANDE_A_FAIRE =
    "Réduisez la quantité du bon de livraison, ou modifiez le bon de commande.";
constexpr std::string_view SOMMIER_ABSENT = "Le sommier de ce bon de livraison n'est pas arrivé au serveur.";
constexpr std::string_view SOMMIER_AUTRE_PRODUIT =
    "Le sommier {code} n'est pas du même produit que le bon de livraison.";
constexpr std::string_view SOMMIER_FERME = "Le sommier {code} est fermé : choisissez-en un autre.";
// {solde}: the balance in litres, a no-break space before "L".
constexpr std::string_view SOMMIER_SOUS_ZERO =
    "Le sommier {code} passe sous zéro : {solde}. Comparez avec la situation de la SGP.";
constexpr std::string_view SOMMIER_MANQUANT = "Choisissez le sommier du bon de livraison avant de l'imprimer.";
constexpr std::string_view TRANSPORTEUR_MANQUANT =
    "Choisissez le transporteur du bon de livraison avant de l'imprimer.";
constexpr std::string_view POSTE_NON_EMETTEUR_A_L_IMPRESSION = "Seul le poste du bureau imprime les bons de livraison.";
constexpr std::string_view NUMERO_ABSENT =
    "Le bon de livraison reçoit son numéro au poste du bureau, en s'imprimant.";
constexpr std::string_view ETAPE_SANS_OBJET = "« {nom} » est sans objet pour ce produit.";
constexpr std::string_view ARRIVEE_ABSENTE = "« Livré et signé » se coche une fois l'arrivée saisie.";
constexpr std::string_view ARRIVEE_ABSENTE_A_FAIRE =
    "Saisissez d'abord le manquant constaté à la station, même s'il est nul.";
constexpr std::string_view DERNIERE_ETAPE_SEULE =
    "On ne décoche que la dernière étape : « {nom} » est encore cochée.";
constexpr std::string_view BON_LIVRE = "Livré et signé : le bon de livraison ne s'annule plus.";
constexpr std::string_view BON_FACTURE =
    "Ce bon de livraison est sur la facture {facture} : annulez d'abord la facture, avec son motif.";
constexpr std::string_view MANQUANT_NEGATIF = "Un manquant ou un contre-plein ne peut pas être négatif.";
constexpr std::string_view BON_NON_CHARGE =
    "Le bon de livraison n'est pas encore chargé : le manquant et le contre-plein se saisissent à l'arrivée.";
constexpr std::string_view ARRIVEE_FACTUREE =
    "Ce bon de livraison est sur la facture {facture} : son arrivée ne se corrige plus.";
constexpr std::string_view ARRIVEE_FACTUREE_A_FAIRE = "Annulez d'abord la facture, avec son motif.";
// The placeholder here is `{numero}` without an accent, unlike `{numéro}` in NUMERO_DEJA_PRIS;
// `refusDeLArrivee` passes the same spelling.
constexpr std::string_view ARRIVEE_FACTUREE_PAR_LE_TRANSPORTEUR =
    "Ce bon de livraison est sur la facture {numero} du transporteur : son arrivée ne se corrige plus.";
constexpr std::string_view MANQUANT_TROP_GRAND =
    "Le manquant ne peut pas dépasser ce qui a été chargé au dépôt : {litres}.";
constexpr std::string_view CONTRE_PLEIN_NUL =
    "Un manquant réglé sur place au gérant ne se retient pas : le contre-plein est nul.";
constexpr std::string_view CONTRE_PLEIN_MANQUANT =
    "Le contre-plein est le manquant, sauf s'il a été réglé sur place au gérant.";

// Pairs a free-text column with the words that open its refusal: `nom` replaces `{nom}` at the
// start of TEXTE_VIDE, so it carries its article and a capital.
struct TexteLibre {
  std::string_view colonne;
  std::string_view nom;
};
constexpr TexteLibre TEXTES_LIBRES[] = {
    {"chauffeur_nom", "Le nom du chauffeur"},
    {"chauffeur_telephone", "Le téléphone du chauffeur"},
    {"immatriculation", "L'immatriculation"},
};

// `charge_litres` is not among them: changing it reruns the shortage checks in `refusDeLArrivee`
// but does not set off the refusal for an invoiced note.
constexpr std::string_view COLONNES_DE_L_ARRIVEE[] = {"manquant_litres", "contre_plein_litres",
                                                      "contre_plein_regle_sur_place"};

// A column sent as null still counts as written, which lets `refusDesEtapes` tell an unticked step
// from one the write does not mention.
bool ecrit(const ArgumentsRegle& a, std::string_view colonne) { return a.ecriture.donnees.contains(colonne); }

// Written, with a value that differs from the row's (a change only).
bool ecritAutrement(const ArgumentsRegle& a, std::string_view colonne) {
  return a.avant && ecrit(a, colonne) &&
         !socle::memeValeur(socle::valeurDe(*a.avant, colonne), socle::valeurDe(a.ecriture.donnees, colonne));
}

// True only on the write that first fills the column. Sending `imprime_le` again on a printed note
// gives false, so the checks made at printing do not run a second time.
bool renseigneMaintenant(const ArgumentsRegle& a, std::string_view colonne) {
  return renseigne(a.apres, colonne) && !(a.avant && renseigne(*a.avant, colonne));
}

// The write gives a number or a year, and the row before had neither.
bool numeroteMaintenant(const ArgumentsRegle& a) {
  const bool donne = !socle::valeurDe(a.ecriture.donnees, "numero").is_null() ||
                     !socle::valeurDe(a.ecriture.donnees, "annee").is_null();
  // One of the two columns in the stored row is enough to count as numbered, so a number added
  // later to a row that has just a year is not a first numbering.
  const bool avait = a.avant && (renseigne(*a.avant, "numero") || renseigne(*a.avant, "annee"));
  return donne && !avait;
}

// The current client invoice that carries the note, as a message writes its number.
std::optional<std::string> factureDuBon(const ArgumentsRegle& a) {
  // Goes from the note's invoice lines to their invoices and stops at the first one `estEnCours`
  // accepts. Lines whose invoice is not found, or is no longer current, do not hold the note.
  for (const Json& ligne : a.lecteur.lignes("lignes_facture_client", "bon_livraison_id", a.ecriture.id)) {
    const auto facture = a.lecteur.ligne("factures_clients", texteDe(ligne, "facture_id"));
    if (facture && socle::estEnCours(*facture)) {
      return numeroDeFactureDansUnMessage(a.lecteur, *facture, a.contexte.abonneId);
    }
  }
  return std::nullopt;
}

Refuse refusDuNumero(const ArgumentsRegle& a, bool numeroteNow) {
  // The issuing desk is required only when this write numbers the note: another device may still
  // prepare or change a note that has no number yet.
  if (numeroteNow && !a.contexte.emetteur) {
    return refus("poste_non_emetteur", POSTE_NON_EMETTEUR, std::nullopt, POSTE_NON_EMETTEUR_A_FAIRE);
  }
  if (numeroteNow && !numeroDeBonValide(a.apres)) return refus("numero_invalide", NUMERO_DU_BON_INVALIDE);
  if (!a.avant) return std::nullopt;
  // `numero`, `annee` and `prefixe` may be set by the write that numbers the note. After that, 12
  // becoming 13 is refused, while a prefix still empty in the stored row may be filled later.
  // Another listed column is refused as soon as its value differs, even during numbering.
  for (const std::string_view colonne : COLONNES_IMMUABLES_DU_BON) {
    if (!ecritAutrement(a, colonne)) continue;
    const bool donneUneFois = colonne == "numero" || colonne == "annee" || colonne == "prefixe";
    if (donneUneFois && numeroteNow) continue;
    if (colonne == "prefixe" && !renseigne(*a.avant, "prefixe")) continue;
    return refus("numero_fige", NUMERO_FIGE);
  }
  return std::nullopt;
}

Refuse refusDuBonArrete(const ArgumentsRegle& a) {
  if (!a.avant) return std::nullopt;
  // The caller has already sent off notes whose stored row has `repris_le`, so a change here would
  // turn an ordinary note into a taken-over one, or tie it to a take-over.
  if (change(a, "repris_le") || change(a, "reprise_id")) {
    return refus("reprise_invalide", REPRISE_INVALIDE);
  }
  // The stored row is tested, so the write that cancels gets past this and later changes do not.
  // Sending a cancelled note again with identical values changes nothing and goes on to the next
  // checks.
  if (renseigne(*a.avant, "annule_le") && !socle::colonnesChangees(a.avant, a.ecriture.donnees).empty()) {
    return refus("bon_annule", BON_ANNULE);
  }
  // Looks at the row before the write: mentions may still be set in the same write that prints,
  // and are frozen from the next one.
  if (renseigne(*a.avant, "imprime_le")) {
    for (const std::string_view colonne : COLONNES_FIGEES_A_L_IMPRESSION) {
      if (change(a, colonne)) return refus("bon_deja_imprime", BON_DEJA_IMPRIME, std::nullopt, BON_DEJA_IMPRIME_A_FAIRE);
    }
  }
  return std::nullopt;
}

Refuse refusDesValeurs(const ArgumentsRegle& a) {
  if (entierDe(a.apres, "quantite_litres") <= 0) return refus("quantite_invalide", QUANTITE_DU_BON_INVALIDE, "quantite_litres");
  const std::string_view transporteur = texteDe(a.apres, "transporteur_id");
  // A note may be prepared without a carrier, which `refusDeLImpression` asks for at printing; one
  // that is named must exist.
  if (!transporteur.empty() && !a.lecteur.ligne("transporteurs", transporteur)) {
    return refus("reference_absente", TRANSPORTEUR_DU_BON_ABSENT, "transporteur_id", FICHE_REFUSEE_A_FAIRE);
  }
  for (const TexteLibre& texte : TEXTES_LIBRES) {
    const Json& valeur = socle::valeurDe(a.apres, texte.colonne);
    if (valeur.is_string() && rogne(valeur).empty()) {
      return refus("texte_vide", remplacer(TEXTE_VIDE, "{nom}", texte.nom), texte.colonne);
    }
  }
  if (!estEcritCommeUnJour(texteDe(a.apres, "date_bon"))) return refus("date_invalide", socle::DATE_ILLISIBLE, "date_bon");
  if (entierDe(a.apres, "prix_vente") <= 0) return refus("prix_invalide", PRIX_DE_VENTE_INVALIDE);
  // Both must be given: zero is accepted, a missing value is refused like a negative one.
  const auto tarif = entierOuNulDe(a.apres, "tarif_destination");
  const auto perequation = entierOuNulDe(a.apres, "perequation");
  if (!tarif || *tarif < 0 || !perequation || *perequation < 0) return refus("prix_invalide", TARIF_INVALIDE);

  // The person and the amount per litre go together. A person with no amount, or with 0, is
  // refused; an amount with no person is refused too, even when it is 0.
  const std::string_view apporteur = texteDe(a.apres, "apporteur_id");
  const auto parLitre = entierOuNulDe(a.apres, "apporteur_par_litre");
  if (!apporteur.empty() && (!parLitre || *parLitre <= 0)) {
    return refus("montant_invalide", MONTANT_INVALIDE, "apporteur_par_litre");
  }
  if (apporteur.empty() && parLitre) return refus("montant_sans_personne", MONTANT_SANS_PERSONNE, "apporteur_par_litre");
  if (!apporteur.empty() && !a.lecteur.ligne("apporteurs", apporteur)) {
    return refus("reference_absente", APPORTEUR_ABSENT, "apporteur_id", FICHE_REFUSEE_A_FAIRE);
  }
  return std::nullopt;
}

Refuse refusDeLaCommande(const ArgumentsRegle& a) {
  const std::string_view commandeId = texteDe(a.apres, "bon_commande_id");
  // An empty id skips the lookup and ends in the same refusal as an unknown one: on this path a
  // note needs its order.
  const auto commande = commandeId.empty() ? std::nullopt : a.lecteur.ligne("bons_commande", commandeId);
  if (!commande) return refus("commande_absente", COMMANDE_ABSENTE, std::nullopt, REFUSE_LUI_AUSSI_A_FAIRE);
  // A cancelled or closed order stops new notes only. Notes already made from it can still take
  // their steps, their arrival or a cancellation.
  if (!a.avant && renseigne(*commande, "annule_le")) return refus("commande_annulee", COMMANDE_ANNULEE);
  if (!a.avant && renseigne(*commande, "clos_le")) return refus("commande_close", COMMANDE_CLOSE);
  if (texteDe(*commande, "produit_id") != texteDe(a.apres, "produit_id")) {
    return refus("produit_different", PRODUIT_DIFFERENT);
  }
  if (renseigne(a.apres, "annule_le")) return std::nullopt;
  Json autres = Json::array();
  // The stored version of this note is left out and its new quantity added instead, or it would
  // count twice. With 30000 ordered, 20000 counted on other notes and 12000 here, the total is
  // 32000 and the note is refused; 10000 here reaches 30000 exactly and passes.
  for (Json& bon : a.lecteur.lignes("bons_livraison", "bon_commande_id", commandeId)) {
    if (texteDe(bon, "id") != a.ecriture.id) autres.push_back(std::move(bon));
  }
  const std::int64_t total = litresEnBons(autres) + entierDe(a.apres, "quantite_litres");
  const std::int64_t commandes = entierDe(*commande, "quantite_litres");
  if (total <= commandes) return std::nullopt;
  return refus("depasse_la_commande",
               remplacer(remplacer(DEPASSE_LA_COMMANDE, "{total}", socle::formaterLitres(total)), "{commandés}",
                         socle::formaterLitres(commandes)),
               "quantite_litres", DEPASSE_LA_COMMANDE_A_FAIRE);
}

// The sommier's refusal, or its alert when the note takes it below zero.
Refuse refusDuSommier(const ArgumentsRegle& a, std::vector<socle::Alerte>& alertes) {
  const std::string_view sommierId = texteDe(a.apres, "sommier_id");
  if (sommierId.empty()) return std::nullopt;
  const auto sommier = a.lecteur.ligne("sommiers", sommierId);
  if (!sommier) return refus("sommier_absent", SOMMIER_ABSENT, std::nullopt, REFUSE_LUI_AUSSI_A_FAIRE);
  const std::string_view code = texteDe(*sommier, "code");
  if (texteDe(*sommier, "produit_id") != texteDe(a.apres, "produit_id")) {
    return refus("sommier_autre_produit", remplacer(SOMMIER_AUTRE_PRODUIT, "{code}", code), "sommier_id");
  }
  // A closed sommier blocks new notes and notes moved onto it, not those already drawn on it,
  // which can still go on to delivery.
  if ((!a.avant || change(a, "sommier_id")) && renseigne(*sommier, "ferme_le")) {
    return refus("sommier_ferme", remplacer(SOMMIER_FERME, "{code}", code), "sommier_id");
  }
  if (renseigne(a.apres, "annule_le")) return std::nullopt;
  // The note as it will be after the write takes the place of its stored row in the balance.
  Json bons = Json::array({a.apres});
  for (Json& bon : a.lecteur.lignes("bons_livraison", "sommier_id", sommierId)) {
    if (texteDe(bon, "id") != a.ecriture.id) bons.push_back(std::move(bon));
  }
  const std::int64_t solde =
      soldeSommier(*sommier, bons, a.lecteur.lignes("corrections_sommier", "sommier_id", sommierId));
  // Going below zero does not block the note: a balance of -500 adds an alert, and 0 adds none.
  if (solde < 0) {
    alertes.push_back({"sommier_sous_zero", remplacer(remplacer(SOMMIER_SOUS_ZERO, "{code}", code), "{solde}",
                                                      socle::formaterLitres(solde))});
  }
  return std::nullopt;
}

Refuse refusDeLImpression(const ArgumentsRegle& a) {
  // Runs on the write that first fills `imprime_le`. The number may come in that same write, since
  // the row after it is what is read.
  if (!renseigneMaintenant(a, "imprime_le")) return std::nullopt;
  if (!renseigne(a.apres, "sommier_id")) return refus("sommier_manquant", SOMMIER_MANQUANT, "sommier_id");
  if (!renseigne(a.apres, "transporteur_id")) {
    return refus("transporteur_manquant", TRANSPORTEUR_MANQUANT, "transporteur_id");
  }
  if (!a.contexte.emetteur) return refus("poste_non_emetteur", POSTE_NON_EMETTEUR_A_L_IMPRESSION);
  if (!estNumerote(a.apres)) return refus("numero_absent", NUMERO_ABSENT);
  return std::nullopt;
}

std::string avecLeNom(std::string_view modele, const Etape& etape) { return remplacer(modele, "{nom}", etape.nom); }

// Steps written with a new value, in rank order, from the row before (or, on creation, from a row
// without steps), each ticked step counting for the next ones.
Refuse refusDesEtapes(const ArgumentsRegle& a) {
  // Working copy on which the ticks are replayed. On creation its steps are emptied first,
  // otherwise each step in the write would look already stored and skip the checks.
  Json bon = a.avant ? *a.avant : a.apres;
  // Printing is read from the row after the write, so one write may both print the note and tick a
  // step.
  bon["imprime_le"] = socle::valeurDe(a.apres, "imprime_le");
  if (!a.avant) {
    for (const Etape& etape : ETAPES_BON) bon[std::string(etape.colonne)] = nullptr;
  }
  const std::string_view produit = texteDe(a.apres, "produit_id");
  for (const Etape& etape : ETAPES_BON) {
    if (!ecrit(a, etape.colonne)) continue;
    const Json& valeur = a.ecriture.donnees[std::string(etape.colonne)];
    if (socle::memeValeur(socle::valeurDe(bon, etape.colonne), valeur)) continue;
    if (valeur.is_null()) {
      // Later steps are looked up in the row after the write. Unticking ranks 3 and 4 together
      // passes, as neither remains; unticking 3 while 4 stays ticked is refused, naming 4.
      for (const Etape& suivante : ETAPES_BON) {
        if (suivante.rang > etape.rang && renseigne(a.apres, suivante.colonne)) {
          return refus("etape_hors_ordre", avecLeNom(DERNIERE_ETAPE_SEULE, suivante));
        }
      }
      continue;
    }
    if (!renseigne(bon, "imprime_le")) return refus("bon_non_imprime", BON_NON_IMPRIME);
    // Steps that do not apply to the product are passed over. Earlier ones are read from `bon`, so
    // ticking ranks 1 and 2 in one write works: 1 is entered in `bon` before 2 is examined. This
    // depends on ETAPES_BON being listed by rank.
    for (const Etape& precedente : ETAPES_BON) {
      if (precedente.rang < etape.rang && !etapeSansObjet(precedente, produit) &&
          !renseigne(bon, precedente.colonne)) {
        return refus("etape_hors_ordre", avecLeNom(ETAPE_HORS_ORDRE, precedente), std::nullopt,
                     avecLeNom(COCHEZ_D_ABORD, precedente));
      }
    }
    if (etapeSansObjet(etape, produit)) return refus("etape_sans_objet", avecLeNom(ETAPE_SANS_OBJET, etape));
    if (etape.cle == "livre_signe" && !renseigne(a.apres, "arrivee_saisie_le")) {
      return refus("arrivee_absente", ARRIVEE_ABSENTE, std::nullopt, ARRIVEE_ABSENTE_A_FAIRE);
    }
    // Without this, the next step ticked in the same write would be refused for lack of this one.
    bon[std::string(etape.colonne)] = valeur;
  }
  return std::nullopt;
}

Refuse refusDeLAnnulation(const ArgumentsRegle& a) {
  if (!renseigneMaintenant(a, "annule_le")) return std::nullopt;
  // On a change, the stored row decides: unticking the delivery and cancelling in one write is
  // still refused.
  if (renseigne(a.avant ? *a.avant : a.apres, "livre_signe_le")) return refus("bon_livre", BON_LIVRE);
  if (const auto facture = factureDuBon(a)) return refus("bon_facture", remplacer(BON_FACTURE, "{facture}", *facture));
  return std::nullopt;
}

Refuse refusDeLArrivee(const ArgumentsRegle& a) {
  for (const std::string_view colonne : {"manquant_litres", "contre_plein_litres", "charge_litres"}) {
    if (const auto litres = entierOuNulDe(a.apres, colonne); litres && *litres < 0) {
      return refus("quantite_invalide", MANQUANT_NEGATIF, colonne);
    }
  }
  const auto manquant = entierOuNulDe(a.apres, "manquant_litres");
  const auto contrePlein = entierOuNulDe(a.apres, "contre_plein_litres");
  // A shortage of 0 is an entry like any other and also needs the loading step, which may be
  // ticked in the same write.
  if ((manquant || contrePlein) && !renseigne(a.apres, "charge_le")) return refus("bon_non_charge", BON_NON_CHARGE);

  bool arriveeCorrigee = false;
  for (const std::string_view colonne : COLONNES_DE_L_ARRIVEE) arriveeCorrigee = arriveeCorrigee || change(a, colonne);
  // The first arrival entry is not held back by an invoice; only correcting an arrival already
  // stored is locked.
  if (arriveeCorrigee && renseigne(*a.avant, "arrivee_saisie_le")) {
    if (const auto facture = factureDuBon(a)) {
      return refus("arrivee_facturee", remplacer(ARRIVEE_FACTUREE, "{facture}", *facture), "manquant_litres",
                   ARRIVEE_FACTUREE_A_FAIRE);
    }
    // Unlike for client invoices, `estEnCours` is not consulted: a carrier invoice that is found
    // locks the arrival whatever its state.
    for (const Json& ligne : a.lecteur.lignes("lignes_facture_transporteur", "bon_livraison_id", a.ecriture.id)) {
      if (const auto facture = a.lecteur.ligne("factures_transporteur", texteDe(ligne, "facture_id"))) {
        return refus("arrivee_facturee",
                     remplacer(ARRIVEE_FACTUREE_PAR_LE_TRANSPORTEUR, "{numero}", texteDe(*facture, "numero")),
                     "manquant_litres");
      }
    }
  }
  // Arrival figures are compared again only when one of them, or the loaded volume, changes, so a
  // write on something else is not refused here for values already stored.
  const bool arriveeChange = !a.avant || arriveeCorrigee || change(a, "charge_litres");
  if (!arriveeChange || !manquant) return std::nullopt;
  // Without a loaded volume, the note's quantity is the ceiling. With 30000 on the note and 29800
  // loaded, a shortage of 29800 passes and 29900 is refused.
  const std::int64_t charges = entierOuNulDe(a.apres, "charge_litres").value_or(entierDe(a.apres, "quantite_litres"));
  if (*manquant > charges) {
    return refus("manquant_trop_grand", remplacer(MANQUANT_TROP_GRAND, "{litres}", socle::formaterLitres(charges)),
                 "manquant_litres");
  }
  const bool regleSurPlace = ouiDe(a.apres, "contre_plein_regle_sur_place");
  // For a shortage of 150, `contre_plein_litres` must be 150, or 0 when it was settled on the
  // spot; left null, it is not compared.
  if (contrePlein && *contrePlein != (regleSurPlace ? 0 : *manquant)) {
    return refus("contre_plein_faux", regleSurPlace ? CONTRE_PLEIN_NUL : CONTRE_PLEIN_MANQUANT, "contre_plein_litres");
  }
  return std::nullopt;
}

// The settings' prefix on a note numbered now without one; a step's stored instant kept when the write
// brings a later one.
std::optional<Json> colonnesRemplacees(const ArgumentsRegle& a, bool numeroteNow) {
  // A copy of the whole write, in which only the replaced columns differ; when nothing is replaced
  // the copy is dropped and nullopt returned.
  Json donnees = a.ecriture.donnees;
  bool remplace = false;
  if (numeroteNow && !renseigne(a.apres, "prefixe")) {
    donnees["prefixe"] = prefixeDesBons(a.lecteur, a.contexte.abonneId);
    remplace = true;
  }
  if (a.avant) {
    for (const Etape& etape : ETAPES_BON) {
      if (!ecrit(a, etape.colonne)) continue;
      const auto stocke = socle::lireInstant(texteDe(*a.avant, etape.colonne));
      const auto ecritLe = socle::lireInstant(texteDe(a.ecriture.donnees, etape.colonne));
      // The earlier instant wins whatever the order of the writes: 08:10 stored and 09:00 written
      // keeps 08:10, while 07:50 written goes through. If either instant cannot be read, the
      // written value is left alone.
      if (stocke && ecritLe && *ecritLe > *stocke) {
        donnees[std::string(etape.colonne)] = socle::valeurDe(*a.avant, etape.colonne);
        remplace = true;
      }
    }
  }
  return remplace ? std::optional<Json>(std::move(donnees)) : std::nullopt;
}

}  // namespace

bool numeroDeBonValide(const Json& bon) {
  const auto numero = entierOuNulDe(bon, "numero");
  const auto annee = entierOuNulDe(bon, "annee");
  return numero && *numero > 0 && annee && *annee >= 2000;
}

bool numeroPrisParUnAutreBon(const ArgumentsRegle& a) {
  const auto numero = entierOuNulDe(a.apres, "numero");
  const auto annee = entierOuNulDe(a.apres, "annee");
  if (!numero || !annee) return false;
  // Numbers are found across all years, then compared by year: 12 of 2024 leaves 12 of 2025 free.
  // A cancelled note is not skipped, so its number stays taken. This note's own row is skipped, or
  // changing it would clash with itself.
  for (const Json& autre : a.lecteur.lignes("bons_livraison", "numero", *numero)) {
    if (texteDe(autre, "id") != a.ecriture.id && entierOuNulDe(autre, "annee") == annee) return true;
  }
  return false;
}

ReponseRegle regleBonLivraison(const ArgumentsRegle& a) {
  // The stored row, when there is one, picks the path: a write cannot leave the taken-over path by
  // clearing `repris_le`, nor enter it by setting it.
  if (renseigne(a.avant ? *a.avant : a.apres, "repris_le")) {
    return regleBonRepris(a);
  }
  const bool numeroteNow = numeroteMaintenant(a);
  std::vector<socle::Alerte> alertes;
  if (auto r = refusDuNumero(a, numeroteNow)) return *r;
  if (auto r = refusDuBonArrete(a)) return *r;
  // Runs on each write that gets this far, not only on the one that numbers. The message uses the
  // settings' prefix, not one held by the note.
  if (numeroPrisParUnAutreBon(a)) {
    const std::string numero = formaterNumeroBon(prefixeDesBons(a.lecteur, a.contexte.abonneId),
                                                 entierOuNulDe(a.apres, "annee"), entierOuNulDe(a.apres, "numero"));
    return refus("numero_deja_pris", remplacer(NUMERO_DEJA_PRIS, "{numéro}", numero), std::nullopt,
                 NUMERO_DEJA_PRIS_A_FAIRE);
  }
  // Comes before the order and the sommier, whose sums then work with a quantity above zero.
  if (auto r = refusDesValeurs(a)) return *r;
  if (auto r = refusDeLaCommande(a)) return *r;
  if (auto r = refusDuSommier(a, alertes)) return *r;
  if (auto r = refusDeLImpression(a)) return *r;
  if (auto r = refusDesEtapes(a)) return *r;
  if (auto r = refusDeLAnnulation(a)) return *r;
  if (auto r = refusDeLArrivee(a)) return *r;
  // Alerts leave only with an accepted note: a refusal after `refusDuSommier` drops those it
  // gathered.
  return {std::nullopt, std::move(alertes), colonnesRemplacees(a, numeroteNow)};
}

}  // namespace ambrelune::marketeur
