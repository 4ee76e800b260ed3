/*
 * The day's rows become one list of alerts. Lecture first gathers what several rules share, namely
 * today, the thresholds and the sommiers by id; then each rule walks its own rows, keeps those
 * that call for an alert and appends them to the same vector, so the order of the calls is the
 * order of the list. The wording comes from templates filled by phraseDe, which keeps figures and
 * numbers as separate pieces from the plain text. An alert carries a short form and a long one,
 * and enJson writes both.
 */
#include "marketeur/alertes_marketeur.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <utility>

#include "marketeur/receptions/dossiers_en_attente.h"
#include "marketeur/receptions/ecart_avec_la_sgp.h"
#include "marketeur/bons/etat_bon.h"
#include "marketeur/argent/factures_recues.h"
#include "socle/lire_ligne.h"
#include "marketeur/commandes/plan_de_service.h"
#include "marketeur/receptions/seuil_de_sommier.h"
#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/instants.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::Morceau;
using socle::Phrase;

// The texts of the alerts; "{reste}" stands for an amount written with its no-break space and "GNF".
constexpr std::string_view DE_ESSENCE = "d'essence";
constexpr std::string_view DE_GASOIL = "de gasoil";
constexpr std::string_view DE_PRODUIT = "de {id}";
constexpr std::string_view JOUR = "jour";
constexpr std::string_view JOURS = "jours";
constexpr std::string_view CIBLE_SGP = "sgp:{code}";
constexpr std::string_view TITRE_ECART = "Écart sur le sommier";
// The bars are part of the key's name: phraseDe compares the whole text between braces, and the
// caller has already chosen the word to put there.
constexpr std::string_view DETAIL_ECART = "{|écart|} de {plus|moins} que la SGP, seuil de {seuil}.";
constexpr std::string_view DETAIL_ECART_LONG = "{|écart|} de {plus|moins} que la SGP, au-delà du seuil de {seuil}.";
constexpr std::string_view TITRE_FACTURE_EN_RETARD = "Facture {numero} en retard de {r} jours";
// One day has its own template because "de" is elided before "1", which a singular or plural piece
// could not express.
constexpr std::string_view TITRE_FACTURE_EN_RETARD_D_UN_JOUR = "Facture {numero} en retard d'1 jour";
constexpr std::string_view DETAIL_FACTURE_EN_RETARD = "{reste}, à payer depuis le {échéance}.";
constexpr std::string_view TITRE_CREDIT_ECHU = "Vente à crédit de la facture {numéro} échue depuis {n} {jour|jours}";
constexpr std::string_view DETAIL_CREDIT_ECHU = "{client}, {reste}, échéance le {échéance}.";
constexpr std::string_view TITRE_ECHEANCE_AUJOURDHUI = "Échéance aujourd'hui";
constexpr std::string_view TITRE_ECHEANCE_DANS = "Échéance dans {n} {jour|jours}";
constexpr std::string_view DETAIL_ECHEANCE = "{emetteur}, {reste}, le {échéance}.";
constexpr std::string_view DETAIL_ECHEANCE_LONG = "{emetteur}, facture {numero}, {reste}, le {échéance}.";
constexpr std::string_view TITRE_SOMMIER_BAS = "Sommier {d'essence|de gasoil} bas";
constexpr std::string_view DETAIL_UN_SOMMIER_BAS = "Il reste {total} dans le sommier {code}";
constexpr std::string_view DETAIL_SOMMIERS_BAS = "Il reste {total} {d'essence|de gasoil} en {n} sommiers";
// This text continues the low-stock sentence, so it starts with its semicolon and brings its own
// full stop. POINT_FINAL closes the sentence when there is nothing to continue with.
constexpr std::string_view PROCHAINE_RECEPTION =
    "; la prochaine réception {d'essence|de gasoil} attend sa {validation|proforma}.";
constexpr std::string_view POINT_FINAL = ".";
constexpr std::string_view TITRE_BON_A_RETOURNER = "Bon de retour en retard";
constexpr std::string_view DETAIL_BON_A_RETOURNER = "Pas encore revenu, livré depuis {n} {jour|jours}.";
constexpr std::string_view DETAIL_BON_A_RETOURNER_LONG =
    "{numéro} livré le {jour}, son bon de retour n'est pas revenu depuis {n} {jour|jours}.";
constexpr std::string_view CIBLE_IMPRESSION = "impression";
constexpr std::string_view TITRE_IMPRESSION = "L'impression des bons de livraison n'est pas réglée";
constexpr std::string_view DETAIL_IMPRESSION = "Réglez-la avant d'imprimer le premier bon de livraison sur la liasse.";

constexpr std::string_view ESSENCE = "essence";
constexpr std::string_view GASOIL = "gasoil";

using Pieces = std::initializer_list<std::pair<std::string_view, Morceau>>;

Morceau texte(std::string_view t) { return {Morceau::Genre::texte, std::string(t)}; }

// Neighbouring plain texts are merged into one piece and empty pieces are dropped, so a phrase
// doesn't depend on how its template was cut. Figures and numbers always stay pieces of their own.
void ajouter(Phrase& phrase, Morceau morceau) {
  if (morceau.genre == Morceau::Genre::texte && !phrase.empty() && phrase.back().genre == Morceau::Genre::texte) {
    phrase.back().texte += morceau.texte;
  } else if (!morceau.texte.empty()) {
    phrase.push_back(std::move(morceau));
  }
}

// The model with each "{key}" of `pieces` replaced by its piece; other braces stay as written.
Phrase phraseDe(std::string_view modele, Pieces pieces) {
  Phrase phrase;
  // `debut` is the start of the template text not yet written out, and `cherche` is where the next
  // brace is looked for. They part only when a key is unknown.
  std::size_t debut = 0;
  std::size_t cherche = 0;
  for (std::size_t ouvrante; (ouvrante = modele.find('{', cherche)) != std::string_view::npos;) {
    const std::size_t fermante = modele.find('}', ouvrante);
    // A brace that is never closed ends the search, and the rest of the template goes out as plain
    // text.
    if (fermante == std::string_view::npos) break;
    const std::string_view cle = modele.substr(ouvrante + 1, fermante - ouvrante - 1);
    const auto piece = std::find_if(pieces.begin(), pieces.end(), [&](const auto& p) { return p.first == cle; });
    cherche = ouvrante + 1;
    // For an unknown key only `cherche` has moved, so its braces go out with the text that
    // follows. With "{a} de {x}." and a piece for x alone, the first text written is "{a} de ",
    // then the piece, then ".".
    if (piece == pieces.end()) continue;
    ajouter(phrase, texte(modele.substr(debut, ouvrante - debut)));
    ajouter(phrase, piece->second);
    // The scan resumes in the template, not in the inserted value, so a brace inside a client's
    // name is never taken for a key.
    debut = cherche = fermante + 1;
  }
  ajouter(phrase, texte(modele.substr(debut)));
  return phrase;
}

// For titles and targets, which are plain strings: the pieces are flattened and lose their kind.
std::string texteDuModele(std::string_view modele, Pieces pieces) { return socle::texteDe(phraseDe(modele, pieces)); }

// A product other than the two known ones is named by its id, without elision.
std::string produitNomme(std::string_view produitId) {
  if (produitId == ESSENCE) return std::string(DE_ESSENCE);
  if (produitId == GASOIL) return std::string(DE_GASOIL);
  return texteDuModele(DE_PRODUIT, {{"id", texte(produitId)}});
}

// French keeps the singular for 0 and 1, so the plural starts at 2.
Morceau jours(std::int64_t n) { return texte(n > 1 ? JOURS : JOUR); }
// A count is plain text and melts into the words around it, whereas the litres and francs below
// stay separate number pieces.
Morceau compte(std::int64_t n) { return texte(std::to_string(n)); }
Morceau litres(std::int64_t n) { return socle::nombre(socle::formaterLitres(n)); }
Morceau francs(std::int64_t n) { return socle::nombre(socle::formaterFrancs(n)); }

AlerteMarketeur alerte(NatureAlerte nature, GraviteAlerte gravite, std::string cible, FormeDeLAlerte courte,
                       std::optional<FormeDeLAlerte> longue = std::nullopt) {
  // This must come before the return, which moves `courte` away. When no long form is given, the
  // short one serves as both.
  FormeDeLAlerte laLongue = longue ? std::move(*longue) : courte;
  return {nature, gravite, std::move(cible), std::move(courte), std::move(laLongue)};
}

// What the alerts read, once.
struct Lecture {
  // Today's date is copied, but `seuils` and the sommiers' pointers refer into `donnees`, which
  // must outlive this object.
  std::string aujourdhui;
  std::optional<int> annee;  // of today: a short day of another year is written with its year
  const Json& seuils;
  std::map<std::string, const Json*, std::less<>> sommiersParId;

  explicit Lecture(const Json& donnees)
      : aujourdhui(texteDe(donnees, "aujourdhui")), seuils(socle::valeurDe(donnees, "seuils")) {
    // If today cannot be read as a day, `annee` stays empty and the short dates are formatted
    // without a current year.
    if (const auto jour = socle::lireJour(aujourdhui)) annee = jour->annee;
    for (const Json& sommier : liste(donnees, "sommiers")) {
      // With two rows of the same id, the first one is kept.
      sommiersParId.emplace(std::string(texteDe(sommier, "id")), &sommier);
    }
  }

  std::string jourCourt(std::string_view jour) const { return socle::formaterJourMois(jour, annee); }
  std::int64_t seuil(std::string_view colonne) const { return entierDe(seuils, colonne); }

  // A missing list, or a value that is not an array, is read as an empty list, so the rules can
  // loop without checking. The static empty array makes the returned reference valid in that case.
  static const Json& liste(const Json& donnees, std::string_view nom) {
    static const Json vide = Json::array();
    const Json& valeur = socle::valeurDe(donnees, nom);
    return valeur.is_array() ? valeur : vide;
  }
};

void ecartsDeSommier(const Json& donnees, const Lecture& l, std::vector<AlerteMarketeur>& alertes) {
  const std::int64_t seuil = l.seuil("seuil_ecart_sgp_litres");
  for (const Json& ligne : Lecture::liste(donnees, "situation")) {
    // Once a difference has been explained it no longer raises an alert, whatever its size.
    if (renseigne(ligne, "expliquee_le")) continue;
    std::string cible;
    std::string code;
    // A line tied to a sommier takes the company's own code and uses the sommier's id as target.
    // An untied line only has the code written on the statement, and its "sgp:" target can't be
    // mistaken for a plain id.
    if (renseigne(ligne, "sommier_id")) {
      const auto sommier = l.sommiersParId.find(texteDe(ligne, "sommier_id"));
      if (sommier == l.sommiersParId.end()) continue;  // a sommier the company does not have
      cible = sommier->first;
      code = texteDe(*sommier->second, "code");
    } else {
      code = texteDe(ligne, "code_sommier");
      cible = texteDuModele(CIBLE_SGP, {{"code", texte(code)}});
    }
    // Without a code the alert could not say which sommier it is about.
    if (code.empty()) continue;
    const std::int64_t ecart =
        ecartAvecLaSgp(entierDe(ligne, "solde_local_litres"), entierDe(ligne, "solde_sgp_litres"));
    // The sign of the difference chooses the word and the figure is written without it: a
    // difference of -600 over a threshold of 500 reads "600 L de moins que la SGP, seuil de 500
    // L."
    if (!ecartDepasseLeSeuil(ecart, seuil)) continue;
    // Pieces is an initializer_list, which doesn't own its elements: they last as long as this
    // local variable, so it can be passed down but not returned or stored.
    const Pieces pieces = {{"|écart|", litres(std::llabs(ecart))},
                           {"plus|moins", texte(ecart > 0 ? "plus" : "moins")},
                           {"seuil", litres(seuil)}};
    alertes.push_back(alerte(NatureAlerte::ecart_sommier, GraviteAlerte::er, cible,
                             {std::string(TITRE_ECART), code, phraseDe(DETAIL_ECART, pieces)},
                             FormeDeLAlerte{std::string(TITRE_ECART), code, ecartAuDelaDuSeuil(ecart, seuil)}));
  }
}

// The received invoices in that state, the earliest due first, each with its due day.
std::vector<std::pair<std::string, const Json*>> facturesRecues(const Json& donnees, const Lecture& l,
                                                                EtatFactureRecue etat) {
  std::vector<std::pair<std::string, const Json*>> factures;
  const std::int64_t rappel = l.seuil("rappel_echeance_jours");
  for (const Json& facture : Lecture::liste(donnees, "facturesRecues")) {
    const std::string_view jour = texteDe(facture, "datee_du");
    const std::int64_t delai = entierDe(facture, "delai_jours");
    // The state is worked out from the due day, the amount left, today and the reminder period, so
    // the late and the upcoming alerts select from the same rows with the same rule.
    if (etatFactureRecue(jour, delai, entierDe(facture, "reste"), l.aujourdhui, rappel) != etat) continue;
    // The due day is dereferenced without a test: this relies on etatFactureRecue not giving
    // either requested state to an invoice that has no due day.
    factures.emplace_back(*echeance(jour, delai), &facture);
  }
  // Due days are compared as text, which follows the calendar when they are written year first.
  // The sort is stable, so invoices due the same day keep the order of the rows.
  std::stable_sort(factures.begin(), factures.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return factures;
}

void facturesEnRetard(const Json& donnees, const Lecture& l, std::vector<AlerteMarketeur>& alertes) {
  for (const auto& [du, facture] : facturesRecues(donnees, l, EtatFactureRecue::en_retard)) {
    // Counted from the due day to today: due on 2024-03-10 and read on 2024-03-11 gives 1, hence
    // the title for a single day.
    const std::int64_t retard = socle::joursEntre(du, l.aujourdhui).value_or(0);
    const Morceau numero = texte(texteDe(*facture, "numero"));
    const std::string titre = retard == 1
                                  ? texteDuModele(TITRE_FACTURE_EN_RETARD_D_UN_JOUR, {{"numero", numero}})
                                  : texteDuModele(TITRE_FACTURE_EN_RETARD, {{"numero", numero}, {"r", compte(retard)}});
    const Morceau reste = francs(entierDe(*facture, "reste"));
    // Both forms use the same sentence and differ only in the date, which is short in the first
    // and complete in the second.
    alertes.push_back(alerte(
        NatureAlerte::facture_en_retard, GraviteAlerte::er, std::string(texteDe(*facture, "id")),
        {titre, std::nullopt,
         phraseDe(DETAIL_FACTURE_EN_RETARD, {{"reste", reste}, {"échéance", texte(l.jourCourt(du))}})},
        FormeDeLAlerte{
            titre, std::nullopt,
            phraseDe(DETAIL_FACTURE_EN_RETARD, {{"reste", reste}, {"échéance", texte(socle::formaterDate(du))}})}));
  }
}

void creditsEchus(const Json& donnees, const Lecture& l, std::vector<AlerteMarketeur>& alertes) {
  std::vector<std::pair<std::int64_t, const Json*>> echus;
  for (const Json& credit : Lecture::liste(donnees, "credits")) {
    const auto depuis = socle::joursEntre(texteDe(credit, "echeance_le"), l.aujourdhui);
    // A sale due today is not overdue yet, so the count must be at least 1. A due date that cannot
    // be read gives no count, and the sale is left out.
    if (depuis && *depuis > 0) echus.emplace_back(*depuis, &credit);
  }
  // The longest overdue comes first, so 8 days goes before 3. Equal delays keep the order of the
  // rows.
  std::stable_sort(echus.begin(), echus.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [depuis, ligne] : echus) {
    const Json& credit = *ligne;
    const std::string titre = texteDuModele(
        TITRE_CREDIT_ECHU,
        {{"numéro", texte(texteDe(credit, "numeroComplet"))}, {"n", compte(depuis)}, {"jour|jours", jours(depuis)}});
    const std::string_view du = texteDe(credit, "echeance_le");
    // The sentence is built twice, once for each way of writing the due day, so the wording stays
    // in one place.
    const auto detail = [&credit](std::string jour) {
      return phraseDe(DETAIL_CREDIT_ECHU, {{"client", texte(texteDe(credit, "client_nom"))},
                                           {"reste", francs(entierDe(credit, "reste"))},
                                           {"échéance", texte(jour)}});
    };
    // The target is the invoice behind the sale, read from `facture_id`, as the credit row is not
    // an invoice row itself.
    alertes.push_back(alerte(NatureAlerte::credit_echu, GraviteAlerte::er, std::string(texteDe(credit, "facture_id")),
                             {titre, std::nullopt, detail(l.jourCourt(du))},
                             FormeDeLAlerte{titre, std::nullopt, detail(socle::formaterDate(du))}));
  }
}

void echeancesProches(const Json& donnees, const Lecture& l, std::vector<AlerteMarketeur>& alertes) {
  for (const auto& [du, facture] : facturesRecues(donnees, l, EtatFactureRecue::echeance_proche)) {
    // The arguments are in the opposite order to the late invoices', from today to the due day, so
    // the count is positive for a day to come and 0 on the day itself.
    const std::int64_t dans = socle::joursEntre(l.aujourdhui, du).value_or(0);
    const std::string titre =
        dans == 0 ? std::string(TITRE_ECHEANCE_AUJOURDHUI)
                  : texteDuModele(TITRE_ECHEANCE_DANS, {{"n", compte(dans)}, {"jour|jours", jours(dans)}});
    // One set of pieces fills both templates. The short one has no {numero}, and phraseDe simply
    // ignores a piece that no key asks for.
    const Pieces pieces = {{"emetteur", texte(texteDe(*facture, "emetteur"))},
                           {"numero", socle::numero(std::string(texteDe(*facture, "numero")))},
                           {"reste", francs(entierDe(*facture, "reste"))},
                           {"échéance", texte(socle::formaterDate(du))}};
    alertes.push_back(alerte(NatureAlerte::echeance_proche, GraviteAlerte::al, std::string(texteDe(*facture, "id")),
                             {titre, std::nullopt, phraseDe(DETAIL_ECHEANCE, pieces)},
                             FormeDeLAlerte{titre, std::nullopt, phraseDe(DETAIL_ECHEANCE_LONG, pieces)}));
  }
}

// What the product's most recently created file awaiting its ship waits for.
std::optional<AttenteDuDossier> prochaineReception(const Json& donnees, std::string_view produitId) {
  const Json* recent = nullptr;
  std::int64_t creeLe = 0;
  for (const Json& dossier : Lecture::liste(donnees, "dossiersEnAttente")) {
    if (texteDe(dossier, "produit_id") != produitId) continue;
    // A file whose creation instant cannot be read gets the lowest possible value. It is still
    // taken when it comes first, thanks to the null test below, but any file with a readable
    // instant replaces it.
    const std::int64_t instant = socle::lireInstant(texteDe(dossier, "cree_le")).value_or(INT64_MIN);
    // The comparison is strict, so of two files created at the same instant the first in the rows
    // is kept.
    if (recent == nullptr || instant > creeLe) recent = &dossier, creeLe = instant;
  }
  // There are two ways to get no answer: no file for the product, or a latest file that
  // attenteDuDossier says is waiting for nothing.
  return recent ? attenteDuDossier(*recent) : std::nullopt;
}

void sommiersBas(const Json& donnees, const Lecture& l, std::vector<AlerteMarketeur>& alertes) {
  const Json& sommiers = Lecture::liste(donnees, "sommiers");
  // Each product is tested against its own threshold column, and raises at most one alert,
  // whatever the number of its sommiers.
  for (const auto& [produit, colonne] :
       {std::pair{ESSENCE, "seuil_bas_essence_litres"}, std::pair{GASOIL, "seuil_bas_gasoil_litres"}}) {
    const EtatDuSeuil etat = etatDuSeuilDeSommier(sommiers, produit, l.seuil(colonne));
    if (!etat.bas) continue;
    const Json candidats = sommiersDuProduit(sommiers, produit);
    const Morceau du = texte(produitNomme(produit));
    // With a single sommier the sentence can name it by its code. Otherwise it gives the product
    // and how many sommiers the total is spread over.
    Phrase detail =
        candidats.size() == 1
            ? phraseDe(DETAIL_UN_SOMMIER_BAS, {{"total", litres(etat.total)},
                                               {"code", socle::numero(std::string(texteDe(candidats[0], "code")))}})
            : phraseDe(DETAIL_SOMMIERS_BAS, {{"total", litres(etat.total)},
                                             {"d'essence|de gasoil", du},
                                             {"n", compte(static_cast<std::int64_t>(candidats.size()))}});
    if (const auto attente = prochaineReception(donnees, produit)) {
      // French puts a no-break space before a semicolon. It is plain text, so ajouter merges it
      // with the words around it.
      ajouter(detail, texte(socle::ESPACE_INSECABLE));
      for (Morceau& m : phraseDe(PROCHAINE_RECEPTION,
                                 {{"d'essence|de gasoil", du}, {"validation|proforma", texte(cleDe(*attente))}})) {
        ajouter(detail, std::move(m));
      }
    } else {
      ajouter(detail, texte(POINT_FINAL));
    }
    // The target is the product's id, since the alert is about a total and not one sommier. No
    // long form is passed, so both forms are the same.
    alertes.push_back(alerte(NatureAlerte::sommier_bas, GraviteAlerte::al, std::string(produit),
                             {texteDuModele(TITRE_SOMMIER_BAS, {{"d'essence|de gasoil", du}}), std::nullopt, detail}));
  }
}

void bonsARetourner(const Json& bons, const Lecture& l, std::vector<AlerteMarketeur>& alertes) {
  // Unlike the other thresholds, this one has a default, used when the settings row leaves the
  // column empty.
  const std::int64_t seuil = entierOuNulDe(l.seuils, "retour_en_retard_jours").value_or(RETOUR_EN_RETARD_JOURS);
  for (const Json& bon : bons) {
    // Being late is not enough: the note must also be in the state that awaits its return.
    if (etatBon(bon) != EtatBon::retour_attendu || !retourEnRetard(bon, l.aujourdhui, seuil)) continue;
    // The signature is an instant, so it is reduced to its day before counting. Signed on
    // 2024-03-01 and read on 2024-03-11, the note has been out for 10 days.
    const std::string livre = socle::jourDeLInstant(texteDe(bon, "livre_signe_le"));
    const std::int64_t depuis = socle::joursEntre(livre, l.aujourdhui).value_or(0);
    const std::string numero(texteDe(bon, "numeroComplet"));
    const Pieces pieces = {{"numéro", socle::numero(numero)},
                           {"jour", texte(l.jourCourt(livre))},
                           {"n", compte(depuis)},
                           {"jour|jours", jours(depuis)}};
    alertes.push_back(alerte(
        NatureAlerte::bon_a_retourner, GraviteAlerte::al, std::string(texteDe(bon, "id")),
        {std::string(TITRE_BON_A_RETOURNER), numero, phraseDe(DETAIL_BON_A_RETOURNER, pieces)},
        FormeDeLAlerte{std::string(TITRE_BON_A_RETOURNER), numero, phraseDe(DETAIL_BON_A_RETOURNER_LONG, pieces)}));
  }
}

void impressionARegler(const Json& donnees, std::vector<AlerteMarketeur>& alertes) {
  const Json& reglee = socle::valeurDe(donnees, "impressionReglee");
  // Only a value that is present and false raises the alert. A caller that doesn't supply the key
  // gets no alert.
  if (reglee.is_null() || socle::estVrai(reglee)) return;
  alertes.push_back(alerte(NatureAlerte::impression_a_regler, GraviteAlerte::al, std::string(CIBLE_IMPRESSION),
                           {std::string(TITRE_IMPRESSION), std::nullopt, {texte(DETAIL_IMPRESSION)}}));
}

Json enJson(const FormeDeLAlerte& forme) {
  // `titreMono` is written only when the alert has one, so a reader must accept that the key is
  // absent.
  Json json{{"titre", forme.titre}};
  if (forme.titreMono) json["titreMono"] = *forme.titreMono;
  json["detail"] = socle::enJson(forme.detail);
  return json;
}

}  // namespace

std::string_view cleDe(GraviteAlerte gravite) { return gravite == GraviteAlerte::er ? "er" : "al"; }

std::string_view cleDe(NatureAlerte nature) {
  // Without a default label, the compiler can warn when a new nature is not handled here. The
  // return after the switch covers a value outside the enumeration.
  switch (nature) {
    case NatureAlerte::ecart_sommier:
      return "ecart_sommier";
    case NatureAlerte::facture_en_retard:
      return "facture_en_retard";
    case NatureAlerte::credit_echu:
      return "credit_echu";
    case NatureAlerte::echeance_proche:
      return "echeance_proche";
    case NatureAlerte::sommier_bas:
      return "sommier_bas";
    case NatureAlerte::bon_a_retourner:
      return "bon_a_retourner";
    case NatureAlerte::impression_a_regler:
      return "impression_a_regler";
  }
  return "impression_a_regler";
}

// For callers that keep the notes inside `donnees`: they are read under "bons", and a missing list
// counts as no notes.
std::vector<AlerteMarketeur> alertesMarketeur(const Json& donnees) {
  return alertesMarketeur(donnees, Lecture::liste(donnees, "bons"));
}

std::vector<AlerteMarketeur> alertesMarketeur(const Json& donnees, const Json& bons) {
  const Lecture lecture(donnees);
  std::vector<AlerteMarketeur> alertes;
  // The three rules of gravity "er" run first and the four of gravity "al" after them. No sort
  // follows, so a new rule has to be placed according to its gravity.
  ecartsDeSommier(donnees, lecture, alertes);
  facturesEnRetard(donnees, lecture, alertes);
  creditsEchus(donnees, lecture, alertes);
  echeancesProches(donnees, lecture, alertes);
  sommiersBas(donnees, lecture, alertes);
  bonsARetourner(bons, lecture, alertes);
  impressionARegler(donnees, alertes);
  return alertes;
}

Json enJson(const AlerteMarketeur& alerte) {
  Json json{{"nature", cleDe(alerte.nature)}, {"gravite", cleDe(alerte.gravite)}, {"cible", alerte.cible}};
  // The short form's keys are merged at the top level, next to `nature`, `gravite` and `cible`,
  // while the long form sits under `longue` with the same key names.
  json.update(enJson(alerte.courte));
  json["longue"] = enJson(alerte.longue);
  return json;
}

// The figure is given without its sign and the word carries the direction: 600 against a threshold
// of 500 reads "600 L de plus que la SGP, au-delà du seuil de 500 L." The threshold is only quoted
// here, so the caller must already have checked that it is passed.
Phrase ecartAuDelaDuSeuil(std::int64_t ecart, std::int64_t seuil) {
  return phraseDe(DETAIL_ECART_LONG, {{"|écart|", litres(std::llabs(ecart))},
                                      {"plus|moins", texte(ecart > 0 ? "plus" : "moins")},
                                      {"seuil", litres(seuil)}});
}

}  // namespace ambrelune::marketeur
