/*
 * Turns the register of received invoices into what its screen shows: tiles and foot, a page of
 * grouped lines with their tab counters, and the choices of dossier with the amount expected for
 * each. The amounts, states, filters and groups come from the invoice rules; the code here fills
 * sentence templates and cuts the page. The reminder delay is read from the settings for both the
 * tiles and the lines, so the two agree on what is due soon. Groups hold pointers to invoices, so
 * the array they were made from must live until the lines are written.
 */
#include "marketeur/argent/ecran_des_factures_recues.h"

#include "marketeur/argent/mots_de_l_argent.h"
#include <map>
#include <optional>
#include <vector>

#include "marketeur/argent/factures_recues.h"
#include "marketeur/pied_de_liste.h"
#include "marketeur/receptions/montants_sonap.h"
#include "socle/argent.h"
#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::remplacer;
using socle::valeurDe;

constexpr std::string_view A_PAYER_D_ICI = "À payer d'ici {rappel} jours, au {jour}";
constexpr std::string_view DONT_EN_RETARD = ", dont {montant} en retard";
constexpr std::string_view AUCUNE_POUR_LE_MOMENT = "Aucune facture à payer pour le moment";
constexpr std::string_view A_PAYER_EN_TOUT = "À payer en tout";
constexpr std::string_view LA_DERNIERE_LE = "{n factures}, la dernière le {date}";
constexpr std::string_view AUCUNE_A_PAYER = "Aucune facture à payer";
constexpr std::string_view PAYEES_EN = "Payées en {mois}";
constexpr std::string_view DATEE_DU = "datée du {jour}, {n}";
constexpr std::string_view RESTE = "reste {reste}";
constexpr std::string_view PAYER_LA_FACTURE = "Payer la facture {numéro}";
constexpr std::string_view IL_RESTE = "{émetteur} : il reste {reste} à payer. Elle se paie en une ou plusieurs fois.";
constexpr std::string_view ANNULER_LE_PAIEMENT_DE = "Annuler le paiement de {montant} ?";
constexpr std::string_view ANNULE_LE = "{montant}, le {jour} · annulé : {motif}";
constexpr std::string_view SUR = "{n factures} sur {total}";
constexpr std::string_view AUCUNE_NE_CORRESPOND =
    "Aucune facture ne correspond à ces filtres dans la période affichée.";
// Lacks its first letter so that one search finds both "sommier" and "Sommier"; finDeSommiers
// checks the letter before it.
constexpr std::string_view SOMMIER = "ommier";

// The year of a day, or none when the day can't be read; it is handed to formaterJourMois as the
// year of reference.
std::optional<int> anneeDe(std::string_view jour) {
  const auto lu = socle::lireJour(jour);
  return lu ? std::optional(lu->annee) : std::nullopt;
}

// Compares with ASCII digits, so the bytes of accented letters can't pass for digits and no locale
// comes into play.
bool estUnChiffre(char c) { return c >= '0' && c <= '9'; }

// The numbers "4521", "4521 et 4522", … that make the whole text; none otherwise.
std::optional<std::vector<std::string>> numerosJoints(std::string_view texte) {
  // Reads a number, then either the end or " et " and another number. "4521 et 4522" gives both;
  // "4521 et " fails because no digit follows, and "4521, 4522" fails at the comma. A text that
  // fits only in part gives nothing, not its first numbers.
  std::vector<std::string> numeros;
  while (true) {
    std::size_t n = 0;
    while (n < texte.size() && estUnChiffre(texte[n])) ++n;
    if (n == 0) return std::nullopt;
    numeros.emplace_back(texte.substr(0, n));
    texte.remove_prefix(n);
    if (texte.empty()) return numeros;
    if (!texte.starts_with(" et ")) return std::nullopt;
    // The four characters of " et ".
    texte.remove_prefix(4);
  }
}

// An invoice's object cut in three: the text before the word, the word as written, and its
// numbers. `debut` and `mot` are views into the object, which must outlive them; the numbers are
// copies.
struct FinDeSommiers {
  std::string_view debut;
  std::string_view mot;
  std::vector<std::string> numeros;
};

// "…, sommiers 4521 et 4522": the object before its ending of sommiers, when it ends so.
std::optional<FinDeSommiers> finDeSommiers(std::string_view objet) {
  // Searches from the end, since the sommiers must close the object, and goes back to an earlier
  // occurrence when one doesn't fit. The `ou > 0` test guards both reads at `ou - 1`: a match at 0
  // has no first letter.
  for (std::size_t ou = objet.rfind(SOMMIER); ou != std::string_view::npos && ou > 0;
       ou = objet.rfind(SOMMIER, ou - 1)) {
    const std::size_t debut = ou - 1;
    // Steps back onto the first letter, which must be an s of either case and begin a word: at the
    // start of the object or after a space.
    if ((objet[debut] != 's' && objet[debut] != 'S') || (debut > 0 && objet[debut - 1] != ' ')) continue;
    std::size_t fin = ou + SOMMIER.size();
    // The plural s is optional, but a space must follow, so "sommiers" at the very end or a longer
    // word isn't taken.
    if (fin < objet.size() && objet[fin] == 's') ++fin;
    if (fin >= objet.size() || objet[fin] != ' ') continue;
    // "Transport, sommiers 4521 et 4522" gives the beginning "Transport, " with its comma and
    // space, the word "sommiers" and the two numbers. With any words after 4522 the object stays
    // whole.
    if (auto numeros = numerosJoints(objet.substr(fin + 1))) {
      return FinDeSommiers{objet.substr(0, debut), objet.substr(debut, fin - debut), std::move(*numeros)};
    }
  }
  return std::nullopt;
}

Json chiffre(std::string libelle, std::string valeur, std::string detail, bool alerte) {
  return {{"libelle", std::move(libelle)},
          {"valeur", std::move(valeur)},
          {"detail", std::move(detail)},
          {"alerte", alerte}};
}

std::string nombreDeFactures(std::int64_t nombre) { return socle::pluriel(nombre, mots_de_l_argent::FACTURE); }

Json tuiles(const ResumeDesFactures& r, std::int64_t rappel, std::string_view jour) {
  const auto& proche = r.prochainement;
  // The late amount is tested first, as it adds to the count; then no invoice has its own
  // sentence, and the count alone is left for the rest.
  std::string detailProche = proche.enRetard > 0
                                 ? nombreDeFactures(proche.factures) +
                                       remplacer(DONT_EN_RETARD, "{montant}", socle::formaterFrancs(proche.enRetard))
                             : proche.factures == 0 ? std::string(AUCUNE_POUR_LE_MOMENT)
                                                    : nombreDeFactures(proche.factures);
  const std::string libelleProche = remplacer(remplacer(A_PAYER_D_ICI, "{rappel}", socle::formaterEntier(rappel)),
                                              "{jour}", socle::formaterJourMois(proche.jusquau, anneeDe(jour)));
  // Without a last due date there is nothing to pay, so the sentence says so in place of a count.
  std::string detailEnTout =
      r.aPayer.derniereEcheance
          ? remplacer(remplacer(LA_DERNIERE_LE, "{n factures}", nombreDeFactures(r.aPayer.factures)), "{date}",
                      socle::formaterDate(*r.aPayer.derniereEcheance))
          : std::string(AUCUNE_A_PAYER);
  // Only the first tile can alert, and it does so exactly when its detail names a late amount.
  return Json::array(
      {chiffre(libelleProche, socle::formaterFrancs(proche.montant), std::move(detailProche), proche.enRetard > 0),
       chiffre(std::string(A_PAYER_EN_TOUT), socle::formaterFrancs(r.aPayer.montant), std::move(detailEnTout), false),
       chiffre(remplacer(PAYEES_EN, "{mois}", socle::nomDuMois(jour)), socle::formaterFrancs(r.payeesCeMois.montant),
               r.payeesCeMois.phrase, false)});
}

Json ligneDeLaFacture(const Json& f, const ChoixDeLaListe& choix) {
  // Uses the reminder delay held in `choix`, which pageDesFacturesRecues has replaced with that of
  // the settings before any line is written.
  const EtatAffiche etat = etatAffiche(f, choix.jour, choix.rappelJours, {});
  const ArgentDeLaFactureRecue argent = argentDeLaFactureRecue(f);
  const bool payee = etat.etat == EtatFactureRecue::payee;
  const std::string_view numero = texteDe(f, "numero");
  const std::string_view emetteur = texteDe(f, "emetteur");
  const std::string_view objet = texteDe(f, "objet");
  const auto fin = finDeSommiers(objet);
  const auto du = echeanceDe(f);
  Json payer = nullptr;
  // The payment form is offered while something remains, part payments included. Its `montant`
  // stays a number to fill the field, unlike the amounts written in the sentences.
  if (argent.reste > 0) {
    payer = {{"titre", remplacer(PAYER_LA_FACTURE, "{numéro}", numero)},
             {"beneficiaire", emetteur},
             {"explication",
              remplacer(remplacer(IL_RESTE, "{émetteur}", emetteur), "{reste}", socle::formaterFrancs(argent.reste))},
             {"montant", argent.reste}};
  }
  Json annuler = nullptr;
  // Cancelling is offered on a paid invoice alone and concerns its last payment; one paid in part
  // has no such action on its line.
  if (payee && argent.dernier) {
    annuler = {{"id", valeurDe(*argent.dernier, "id")},
               {"titre", remplacer(ANNULER_LE_PAIEMENT_DE, "{montant}",
                                   socle::formaterFrancs(entierDe(*argent.dernier, "montant")))}};
  }
  Json annules = Json::array();
  // Only cancelled payments are told, one sentence each; those still counted already show through
  // the remainder and the state.
  for (const Json& p : paiementsDe(f)) {
    if (socle::estEnCours(p)) continue;
    // The reason is typed text, so it is put in last: braces it may contain aren't taken for
    // another place to fill.
    annules.push_back(
        remplacer(remplacer(remplacer(ANNULE_LE, "{montant}", socle::formaterFrancs(entierDe(p, "montant"))), "{jour}",
                            socle::formaterJourEtMois(texteDe(p, "date_paiement"))),
                  "{motif}", texteDe(p, "annule_motif")));
  }
  // When the object ends with sommiers, `objet` keeps only the beginning and `sommiers` carries
  // the rest, so the ending isn't shown twice. Fields that don't apply are null, but a missing due
  // date is an empty text.
  return {{"id", valeurDe(f, "id")},
          {"emetteur", emetteur},
          {"numero", numero},
          {"objet", objet.empty() ? Json() : Json(fin ? fin->debut : objet)},
          {"sommiers", fin ? Json{{"mot", fin->mot}, {"numeros", fin->numeros}} : Json()},
          {"echeance", du ? socle::formaterDate(*du) : std::string()},
          {"datee", remplacer(remplacer(DATEE_DU, "{jour}",
                                        socle::formaterJourMois(texteDe(f, "datee_du"), anneeDe(choix.jour))),
                              "{n}", socle::pluriel(entierDe(f, "delai_jours"), mots_de_l_argent::JOUR))},
          {"payee", payee},
          {"montant", socle::formaterEntier(entierDe(f, "montant"))},
          {"reste", etat.reste ? Json(remplacer(RESTE, "{reste}", socle::formaterEntier(*etat.reste))) : Json()},
          {"etat", {{"libelle", etat.court.value_or(etat.libelle)}, {"ton", etat.ton}, {"icone", etat.icone}}},
          {"moyen", payee && etat.moyen ? Json(*etat.moyen) : Json()},
          {"payer", std::move(payer)},
          {"annuler", std::move(annuler)},
          {"annules", std::move(annules)}};
}

}  // namespace

// Everything here covers the whole register, whatever the list's filters. The foot sets the
// invoices to pay against all the recorded ones, as in "3 factures sur 12".
Json chiffresDesFacturesRecues(const Json& registre, const Json& reglages, std::string_view jour) {
  const std::int64_t rappel = rappelDesReglages(reglages);
  const ResumeDesFactures resume = resumeDesFactures(registre, jour, rappel);
  std::vector<const Json*> factures;
  for (const Json& f : registre) factures.push_back(&f);
  Json emetteurs = Json::array();
  for (const std::string& e : emetteursDuRegistre(factures)) emetteurs.push_back({{"valeur", e}, {"libelle", e}});
  return {{"rappelJours", rappel},
          {"tuiles", tuiles(resume, rappel, jour)},
          {"emetteurs", std::move(emetteurs)},
          {"pied",
           {{"detail", remplacer(remplacer(SUR, "{n factures}", nombreDeFactures(resume.aPayer.factures)), "{total}",
                                 socle::formaterEntier(static_cast<std::int64_t>(registre.size())))},
            {"montant", socle::formaterFrancs(resume.aPayer.montant)}}}};
}

Json pageDesFacturesRecues(const Json& registre, const Json& reglages, const ChoixDesFacturesRecues& c,
                           std::int64_t page) {
  // Works on a copy, so that the delay of the settings prevails over whatever the caller left in
  // `rappelJours`.
  ChoixDeLaListe choix = c.liste;
  choix.rappelJours = rappelDesReglages(reglages);
  Json duDossier = Json::array();
  if (c.dossier) {
    for (const Json* f : facturesDuDossier(registre, *c.dossier)) duDossier.push_back(*f);
  }
  // Bound by reference, without copying the register. `duDossier` is complete by now and must not
  // change afterwards, because the groups below point into it.
  const Json& listees = c.dossier ? duDossier : registre;
  // The counters: every tab keeps those of `toutes` that are in it.
  ChoixDeLaListe toutes = choix;
  // Only the tab and the grouping are reset; the search and the period still apply, so each
  // counter tells what its tab would show with the same choices. An invoice adds one to each tab
  // it belongs to.
  toutes.onglet = "toutes";
  toutes.parEmetteur = false;
  std::map<std::string, std::int64_t> compteurs;
  for (const GroupeDeFactures& g : listeDesFacturesRecues(listees, toutes)) {
    for (const Json* f : g.factures) {
      for (const std::string_view onglet : ONGLETS_DES_FACTURES) {
        if (dansLOnglet(*f, onglet)) ++compteurs[std::string(onglet)];
      }
    }
  }
  const std::vector<GroupeDeFactures> groupes = listeDesFacturesRecues(listees, choix);
  std::int64_t nombre = 0;
  for (const GroupeDeFactures& g : groupes) nombre += static_cast<std::int64_t>(g.factures.size());
  const PageDeListe p = pageDeListe(nombre, page);

  Json groupesDeLaPage = Json::array();
  // Rank of the invoice across all the groups, advanced for those outside the page too. With
  // groups of 3 and 4 and a page from 2 up to but not including 5, the first group gives its third
  // line and the second its first two.
  std::int64_t rang = 0;
  for (const GroupeDeFactures& g : groupes) {
    Json lignes = Json::array();
    for (const Json* f : g.factures) {
      if (rang >= p.debut && rang < p.fin) lignes.push_back(ligneDeLaFacture(*f, choix));
      ++rang;
    }
    // A group with no line on the page is dropped. One cut by the page keeps the total of the
    // whole group.
    if (lignes.empty()) continue;
    groupesDeLaPage.push_back({{"cle", g.cle},
                               {"titre", g.titre.empty() ? Json() : Json(g.titre)},
                               {"total", socle::formaterEntier(g.total)},
                               {"lignes", std::move(lignes)}});
  }
  Json numeroDemande = nullptr;
  // Searched in the whole register rather than in `listees`, so the requested invoice's number is
  // found even when the dossier or the filters hide its line. It stays null when no id matches.
  for (const Json& f : registre) {
    if (c.facture && texteDe(f, "id") == *c.facture) numeroDemande = valeurDe(f, "numero");
  }
  Json vide = nullptr;
  // Tells which choices may be hiding invoices: a period narrower than everything, a search, or a
  // tab other than the paid one.
  if (nombre == 0) {
    vide = {{"phrase", AUCUNE_NE_CORRESPOND},
            {"toutePeriode", choix.periode.cle != "tout"},
            {"effacer", !choix.recherche.empty()},
            {"payees", choix.onglet != "payees"}};
  }
  return {{"compteurs", compteursDesOnglets(compteurs, ONGLETS_DES_FACTURES)},
          {"nombre", nombre},
          {"page", p.page},
          {"pages", p.pages},
          {"groupes", std::move(groupesDeLaPage)},
          {"vide", std::move(vide)},
          {"numeroDemande", std::move(numeroDemande)}};
}

Json dossiersDeLaFactureRecue(const Json& dossiers, const Json& prix) {
  Json choix = Json::array();
  if (!dossiers.is_array()) return choix;
  for (const Json& vu : dossiers) {
    const std::int64_t recu = entierDe(vu, "recu");
    const Json& sonPrix = valeurDe(prix, texteDe(vu.at("produit"), "id"));
    // An expected amount needs litres received and a whole-number price for the product; otherwise
    // `attendu` is null, which differs from an amount of zero. The dossier itself is offered in
    // both cases.
    const bool connu = recu > 0 && sonPrix.is_number_integer();
    choix.push_back({{"valeur", valeurDe(vu.at("dossier"), "id")},
                     {"libelle", valeurDe(vu, "nom")},
                     {"attendu", connu ? Json(montantFactureSonap(recu, sonPrix.get<std::int64_t>())) : Json()}});
  }
  return choix;
}

}  // namespace ambrelune::marketeur
