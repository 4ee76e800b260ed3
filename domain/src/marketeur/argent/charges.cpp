/*
 * Turns three sources of charges into one JSON shape, then dates, sorts, words and records them.
 * chargesDuResultat passes the views made from notes and invoices, then the typed rows, through
 * one closure that adds the month and the origin. The sentence and the order work on a list of
 * such charges, and the monthly offers read typed rows. The recording functions run nothing
 * themselves: each returns a lot of writes for its caller. Nothing is kept between calls.
 */
#include "marketeur/argent/charges.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "marketeur/argent/apporteurs.h"
#include "socle/lire_ligne.h"
#include "marketeur/lot.h"
#include "marketeur/argent/regle_charge.h"
#include "marketeur/argent/regle_facture_recue.h"
#include "marketeur/verifications.h"
#include "socle/argent.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/mois.h"
#include "socle/ordre_francais.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"
#include "socle/objet.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view AUCUNE_CHARGE = "Aucune charge pour le moment";
constexpr std::string_view UNE_COMMISSION = "une commission";
constexpr std::string_view COMMISSIONS = "{n} commissions";
constexpr std::string_view UNE_FACTURE = "une facture reçue";
constexpr std::string_view FACTURES = "{n} factures reçues";

// The rank is the place in the screen list: "commission" gives 0 and "frais" gives 3. An unlisted
// kind gives 4, one past the end, so it sorts after the listed ones.
std::size_t rangDuGenre(std::string_view genre) {
  return std::find(std::begin(GENRES_CHARGE_A_L_ECRAN), std::end(GENRES_CHARGE_A_L_ECRAN), genre) -
         std::begin(GENRES_CHARGE_A_L_ECRAN);
}

// A kind counts as typed when the charge rules allow it at least one attachment. The monthly
// offers use this to pass over kinds that nobody enters by hand.
bool estSaisie(const Json& charge) { return !rattachementsPossibles(texteDe(charge, "genre")).empty(); }

// The month of a typed charge for its monthly offer: its month, else the month of its day.
std::string moisDeLaSaisie(const Json& charge) {
  // A charge attached to a delivery takes the month of its own day here, without looking up the
  // note as moisDeLaCharge does.
  return texteDe(charge, "rattachement") == "mois" ? std::string(texteDe(charge, "mois"))
                                                   : socle::moisDuJour(texteDe(charge, "date_charge"));
}

// The columns every view of a charge has, as a typed charge holds them.
Json vueDeCharge(std::string id, std::string_view genre, std::string libelle, std::int64_t montant,
                 std::string_view rattachement, const Json& bon, const Json& mois, std::string_view jour) {
  // The keys mirror the columns that enregistrerCharge writes, so later readers need not know
  // where a charge came from. Views built here start uncancelled, without a sommier and never
  // offered monthly.
  return {{"id", std::move(id)},      {"genre", genre},
          {"libelle", std::move(libelle)}, {"montant", montant},
          {"rattachement", rattachement}, {"bon_livraison_id", bon},
          {"mois", mois},                 {"sommier_id", nullptr},
          {"date_charge", jour},          {"annule_le", nullptr},
          {"annule_motif", nullptr},      {"chaque_mois", 0}};
}

// Who a commission is for: its bringer, else its label.
std::string personneDe(const Json& charge) {
  // Two shapes are accepted: a view from chargesDuResultat holds the bringer inside its
  // "commission" object, while a bare commission holds it at its own top level.
  const Json& commission = socle::valeurDe(charge, "commission");
  const Json& source = commission.is_object() ? commission : charge;
  return renseigne(source, "apporteur_id") ? std::string(texteDe(source, "apporteur_id"))
                                           : std::string(texteDe(charge, "libelle"));
}

// The label as "salaires de novembre" or "frais de route" read inside the sentence.
std::string libelleDansLaPhrase(const Json& charge) {
  const std::string libelle = socle::unicode::enMinuscules(texteRogneDe(charge, "libelle"));
  // The word must be followed by a space or the end of the label, so "frais de route" matches
  // "frais" but "fraise" does not. The label is lowered first, which makes "Frais de route" read
  // "des frais de route"; "Loyer" simply becomes "loyer".
  const auto commencePar = [&](std::string_view mot) {
    return libelle.starts_with(mot) && (libelle.size() == mot.size() || libelle[mot.size()] == ' ');
  };
  const std::string_view genre = texteDe(charge, "genre");
  if (genre == "salaire" && (commencePar("salaire") || commencePar("salaires"))) return "les " + libelle;
  if (genre == "frais" && commencePar("frais")) return "des " + libelle;
  return libelle;
}

}  // namespace

Json libellesGenreCharge() {
  return {{"commission", "Commission"}, {"facture", "Facture reçue"}, {"salaire", "Salaire"}, {"frais", "Frais"}};
}

Json libellesRattachement() {
  return {{"livraison", "Une livraison"}, {"mois", "Un mois"}, {"sommier", "Un sommier"}};
}

Json commissionsDesBons(const Json& bons, const Json& nomsDesApporteurs) {
  Json commissions = Json::array();
  for (const Json& bon : bons) {
    if (!commissionComptee(bon)) continue;
    const std::string id(texteDe(bon, "id"));
    const std::string apporteur(texteDe(bon, "apporteur_id"));
    const Json& nom = socle::valeurDe(nomsDesApporteurs, apporteur);
    // The prefix keeps a note's id apart from an invoice's in the merged list. The day shown is
    // the signing day, while chargesDuResultat counts the month from `date_bon`: a note dated in
    // October and signed on 3 November shows November but counts in October.
    Json vue = vueDeCharge("commission:" + id, "commission", nom.is_string() ? nom.get<std::string>() : "",
                           commissionDuBon(bon), "livraison", id, nullptr,
                           texteDe(bon, "livre_signe_le").substr(0, 10));
    // personneDe reads `apporteur_id` back to group the commissions by bringer, even when the name
    // is empty.
    vue["apporteur_id"] = apporteur;
    vue["par_litre"] = entierDe(bon, "apporteur_par_litre");
    vue["litres"] = entierDe(bon, "quantite_litres");
    commissions.push_back(std::move(vue));
  }
  return commissions;
}

Json facturesEnCharges(const Json& factures) {
  Json charges = Json::array();
  for (const Json& f : factures) {
    if (!estUneCharge(f)) continue;
    const std::string emetteur = emetteurNormal(texteDe(f, "emetteur"));
    const std::string objet = texteRogneDe(f, "objet");
    const std::string_view jour = texteDe(f, "datee_du").substr(0, 10);
    // An invoice is attached to the month of its own date. Its label is the issuer alone, or
    // "issuer, object" when an object remains once the blanks are trimmed.
    Json vue = vueDeCharge("facture:" + std::string(texteDe(f, "id")), "facture",
                           objet.empty() ? emetteur : emetteur + ", " + objet, entierDe(f, "montant"), "mois", nullptr,
                           socle::moisDuJour(jour), jour);
    vue["facture_id"] = socle::valeurDe(f, "id");
    vue["emetteur"] = emetteur;
    vue["numero"] = socle::valeurDe(f, "numero");
    charges.push_back(std::move(vue));
  }
  return charges;
}

std::string moisDeLaCharge(const Json& charge,
                           const std::function<std::optional<std::string>(std::string_view)>& jourDuBon) {
  const std::string_view rattachement = texteDe(charge, "rattachement");
  // An attachment whose month or note is not filled in falls through to the charge's own day, as
  // does a note that `jourDuBon` does not know. A charge on a sommier goes straight to that last
  // line.
  if (rattachement == "mois" && renseigne(charge, "mois")) return std::string(texteDe(charge, "mois"));
  if (rattachement == "livraison" && renseigne(charge, "bon_livraison_id")) {
    if (const auto jour = jourDuBon(texteDe(charge, "bon_livraison_id"))) return socle::moisDuJour(*jour);
  }
  return socle::moisDuJour(texteDe(charge, "date_charge"));
}

Json chargesDuResultat(const Json& bons, const Json& apporteurs, const Json& facturesRecues, const Json& charges) {
  // Keys and values are views into `bons`, so the map must not outlive this call. If two notes
  // share an id, the later one wins.
  std::unordered_map<std::string_view, std::string_view> jours;
  jours.reserve(bons.size());
  for (const Json& bon : bons) jours[texteDe(bon, "id")] = texteDe(bon, "date_bon");
  const auto jourDuBon = [&](std::string_view id) -> std::optional<std::string> {
    const auto jour = jours.find(id);
    // A note without a date is treated as unknown, so the charge falls back on its own day instead
    // of an empty month.
    return jour == jours.end() || jour->second.empty() ? std::nullopt : std::optional(std::string(jour->second));
  };
  Json noms = Json::object();
  for (const Json& a : apporteurs) noms[std::string(texteDe(a, "id"))] = texteDe(a, "nom");

  Json vues = Json::array();
  // A commission's and an invoice's own view is moved into its charge, never held twice.
  const auto ajouter = [&](Json charge, std::string_view origine) {
    // The copy, the reason and the month must all be read before the lines below move `charge`
    // away. `origine` has a single value, so at most one of the two moves takes place.
    Json vue = copieAvecPlace(charge, 6);
    vue["annule_motif"] = socle::valeurDe(charge, "annule_motif");
    vue["moisDeLaCharge"] = moisDeLaCharge(charge, jourDuBon);
    vue["commission"] = origine == "commission" ? std::move(charge) : Json();
    vue["facture"] = origine == "facture" ? std::move(charge) : Json();
    vue["saisie"] = origine == "saisie";
    vues.push_back(std::move(vue));
  };
  for (Json& c : commissionsDesBons(bons, noms)) ajouter(std::move(c), "commission");
  for (Json& c : facturesEnCharges(facturesRecues)) ajouter(std::move(c), "facture");
  // Typed rows belong to the caller and are copied, whereas the views built just above are moved
  // in.
  for (const Json& c : charges) ajouter(c, "saisie");
  return vues;
}

Json chargesAProposer(const Json& charges, std::string_view aujourdhui) {
  // Only the latest row of each kind and label is kept, and `chaque_mois` is tested on that row
  // afterwards. An older row still marked monthly therefore cannot revive an offer that was
  // stopped on the latest one.
  std::map<std::pair<std::string, std::string>, const Json*> dernieres;
  for (const Json& c : charges) {
    // A row rejected by estEnCours leaves its place to the one before it, which can then be
    // offered again.
    if (!estSaisie(c) || !socle::estEnCours(c)) continue;
    const std::pair cle(std::string(texteDe(c, "genre")), socle::unicode::enMinuscules(texteRogneDe(c, "libelle")));
    const Json*& derniere = dernieres[cle];
    const auto rang = [](const Json& x) { return std::pair(moisDeLaSaisie(x), std::string(texteDe(x, "date_charge"))); };
    // The month is compared before the day, and on a full tie the first row met stays.
    if (!derniere || rang(*derniere) < rang(c)) derniere = &c;
  }
  const std::string courant = socle::moisDuJour(aujourdhui);
  std::vector<const Json*> offertes;
  for (const auto& [cle, c] : dernieres) {
    // The month must be strictly earlier: a "Loyer" of October is offered in November, and the
    // offer ends once a "loyer" of November is recorded.
    if (ouiDe(*c, "chaque_mois") && moisDeLaSaisie(*c) < courant) offertes.push_back(c);
  }
  std::stable_sort(offertes.begin(), offertes.end(), [](const Json* a, const Json* b) {
    const auto ga = rangDuGenre(texteDe(*a, "genre")), gb = rangDuGenre(texteDe(*b, "genre"));
    if (ga != gb) return ga < gb;
    return socle::comparerEnFrancais(texteRogneDe(*a, "libelle"), texteRogneDe(*b, "libelle")) < 0;
  });
  Json propositions = Json::array();
  for (const Json* c : offertes) propositions.push_back({{"derniere", *c}, {"mois", courant}});
  return propositions;
}

std::string phraseDesCharges(const Json& charges) {
  std::int64_t commissions = 0, factures = 0;
  std::vector<std::string> libelles;
  for (const Json& c : charges) {
    if (!socle::estEnCours(c)) continue;
    const std::string_view genre = texteDe(c, "genre");
    if (genre == "commission") {
      ++commissions;
    } else if (genre == "facture") {
      ++factures;
    } else if (std::string libelle = libelleDansLaPhrase(c);
               std::find(libelles.begin(), libelles.end(), libelle) == libelles.end()) {
      // Labels are compared once worded, so "Loyer" and "loyer" appear once, at the place of the
      // first. Unlike commissions and invoices, they are not counted.
      libelles.push_back(std::move(libelle));
    }
  }
  std::vector<std::string> morceaux;
  // A count of zero adds nothing, which leaves the list empty when no charge is in force and leads
  // to the fixed sentence below.
  const auto compter = [&](std::int64_t n, std::string_view un, std::string_view plusieurs) {
    if (n == 1) morceaux.emplace_back(un);
    if (n > 1) morceaux.push_back(remplacer(plusieurs, "{n}", socle::formaterEntier(n)));
  };
  compter(commissions, UNE_COMMISSION, COMMISSIONS);
  compter(factures, UNE_FACTURE, FACTURES);
  morceaux.insert(morceaux.end(), libelles.begin(), libelles.end());
  if (morceaux.empty()) return std::string(AUCUNE_CHARGE);
  std::string phrase;
  for (const std::string& m : morceaux) phrase += (phrase.empty() ? "" : ", ") + m;
  return socle::unicode::avecMajusculeInitiale(phrase);
}

Json ordreDesCharges(const Json& charges) {
  // Totals are summed beforehand so that one person's commissions stay together, the highest total
  // first. With notes of 300 and 200 for one bringer and 400 for another, both notes of the first
  // (500) precede the 400.
  std::map<std::string, std::int64_t> totalParPersonne;
  for (const Json& c : charges) {
    if (texteDe(c, "genre") == "commission") totalParPersonne[personneDe(c)] += entierDe(c, "montant");
  }
  std::vector<const Json*> ordre;
  for (const Json& c : charges) ordre.push_back(&c);
  std::stable_sort(ordre.begin(), ordre.end(), [&](const Json* a, const Json* b) {
    const auto ga = rangDuGenre(texteDe(*a, "genre")), gb = rangDuGenre(texteDe(*b, "genre"));
    if (ga != gb) return ga < gb;
    if (texteDe(*a, "genre") == "commission") {
      const std::string pa = personneDe(*a), pb = personneDe(*b);
      // Each commission's person was entered in the map above, so these lookups never add a key
      // during the sort.
      if (totalParPersonne[pa] != totalParPersonne[pb]) return totalParPersonne[pa] > totalParPersonne[pb];
      if (const int l = socle::comparerEnFrancais(texteDe(*a, "libelle"), texteDe(*b, "libelle")); l != 0) return l < 0;
      // Two bringers with the same total and the same label are separated by id; otherwise their
      // notes would mix by date.
      if (pa != pb) return pa < pb;
      return texteDe(*a, "date_charge") > texteDe(*b, "date_charge");
    }
    // Other kinds go from the newest day to the oldest, then from the largest amount to the
    // smallest. The stable sort leaves complete ties in the order received.
    if (texteDe(*a, "date_charge") != texteDe(*b, "date_charge")) {
      return texteDe(*a, "date_charge") > texteDe(*b, "date_charge");
    }
    return entierDe(*a, "montant") > entierDe(*b, "montant");
  });
  Json triees = Json::array();
  for (const Json* c : ordre) triees.push_back(*c);
  return triees;
}

std::string jourDeLaCharge(std::string_view jour) { return socle::formaterJourEtMois(jour); }

// Values are written as given, apart from the label's outer blanks, so the entry must be checked
// beforehand. Absent attachments are written as null, and the cancellation columns start empty.
std::vector<socle::Ecriture> enregistrerCharge(const SaisieCharge& s, const socle::ContexteEcriture& contexte,
                                               std::string_view id) {
  return {ecriture("charges", socle::operation::PUT, id,
                   {{"abonne_id", contexte.abonneId},
                    {"genre", s.genre},
                    {"libelle", texteRogne(s.libelle)},
                    {"montant", s.montant},
                    {"rattachement", s.rattachement},
                    {"bon_livraison_id", ouNul(s.bonLivraisonId)},
                    {"mois", ouNul(s.mois)},
                    {"sommier_id", ouNul(s.sommierId)},
                    {"date_charge", s.dateCharge},
                    {"chaque_mois", s.chaqueMois ? 1 : 0},
                    {"annule_le", nullptr},
                    {"annule_motif", nullptr},
                    {"annule_par", nullptr},
                    {"cree_le", contexte.maintenant}})};
}

// The row is marked, not removed: the lot names the three cancellation columns alone, so the
// amount, the label and the attachment are left out of the change.
std::vector<socle::Ecriture> annulerCharge(std::string_view id, std::string_view motif,
                                           const socle::ContexteEcriture& contexte) {
  return {ecriture("charges", socle::operation::PATCH, id,
                   {{"annule_le", contexte.maintenant},
                    {"annule_motif", texteRogne(motif)},
                    {"annule_par", ouNul(contexte.utilisateurId)}})};
}

// Clearing the flag on one row is enough when it is the latest of its kind and label, since
// chargesAProposer tests no other.
std::vector<socle::Ecriture> neplusProposer(std::string_view id) {
  return {ecriture("charges", socle::operation::PATCH, id, {{"chaque_mois", 0}})};
}

}  // namespace ambrelune::marketeur
