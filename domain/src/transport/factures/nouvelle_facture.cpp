/*
 * Prepares the new invoice screen, then words it again for the notes ticked. nouvelleFacture
 * chooses the marketer shown, sorts its trips into those that can be billed and those that must
 * wait, and foretells the number. The ticked entries of `aFacturer` come back as `coches` to
 * calculDeLaNouvelleFacture, which reads their `bon`, `numero`, `sansRetour` and `depoteLe`: a key
 * renamed on one side must be renamed on the other. Nothing is kept between the two calls, and the
 * number stays a forecast until the server gives the real one.
 */
#include "transport/factures/nouvelle_facture.h"

#include <map>
#include <vector>

#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/ordre_francais.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"
#include "transport/calcul_facture.h"
#include "transport/chiffres_du_voyage.h"
#include "transport/etape_voyage.h"
#include "transport/factures_transport.h"
#include "transport/mots_du_transport.h"
#include "transport/voyages_vus.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::entierOuNulDe;
using marketeur::ouiDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::valeurDe;

constexpr std::string_view A_FACTURER = "bon de livraison à facturer";
constexpr std::string_view A_FACTURER_PLURIEL = "bons de livraison à facturer";
constexpr std::string_view PAR_CHEQUE = "paie par chèque";
constexpr std::string_view EN_CARBURANT = "paie en carburant";
constexpr std::string_view CLE_TVA = "votre clé TVA s'applique";
constexpr std::string_view SANS_CLE = "sans clé TVA";
constexpr std::string_view A_LA_SUITE = "prévu : le serveur le donne à l'enregistrement, à la suite de ";
constexpr std::string_view PREMIER = "prévu : le serveur le donne à l'enregistrement, premier numéro de vos factures";
constexpr std::string_view LIVRE_ET_SIGNE = "Livré et signé le {jour} à {lieu}";
constexpr std::string_view MANQUANT_DE = ", manquant de ";
constexpr std::string_view RETOUR_REMIS = "bon de retour remis le ";
constexpr std::string_view RETOUR_PAS_REMIS = "bon de retour pas encore remis";
constexpr std::string_view PAS_ENCORE_CHARGE = "pas encore chargé : à facturer après sa livraison";
constexpr std::string_view EN_ROUTE = "en route : à facturer après sa livraison";
constexpr std::string_view PAS_SIGNE = "dépoté, bon de livraison pas encore signé : à facturer une fois signé";
constexpr std::string_view POINT_MEDIAN = " · ";

constexpr std::string_view LE_RETOUR = "Le bon de retour du {courts} n'est pas encore remis";
constexpr std::string_view LES_RETOURS = "Les bons de retour du {courts} ne sont pas encore remis";
constexpr std::string_view ATTENDRA = " à {nom} : son paiement attendra ";
constexpr std::string_view CE_BON = "ce bon de livraison";
constexpr std::string_view CES_BONS = "ces bons de livraison";
constexpr std::string_view IL_RESTERA = "Il restera {bons} à facturer chez ce marketeur.";
constexpr std::string_view APRES_LE_DEPOTAGE = "Après le dépotage du {court} : cochez";
constexpr std::string_view COCHEZ = "Cochez";
constexpr std::string_view SUITE_DU_CHAPEAU =
    " les bons de livraison livrés et signés à facturer. Le montant se calcule seul ; un bon de livraison ne figure "
    "que "
    "sur une facture.";
constexpr std::string_view CREER = "Créer la facture {numero} ?";
constexpr std::string_view EXPLICATION =
    "{bons}, {montant} à recevoir de {nom}. Une facture faite ne se modifie plus : fausse, elle s'annule, avec son "
    "motif.";
constexpr std::string_view CREEE = "Facture {numero} créée : {bons}, {montant} à recevoir de {nom}.";
constexpr std::string_view UN_BON = "un bon de livraison";

std::string nomDeLaStation(const Json& v) { return std::string(texteDe(valeurDe(v, "station"), "nom")); }

Json aFacturer(const Json& v) {
  // The note's date stands in when no unloading day is recorded. The same value goes out as
  // `depoteLe`, so the later comparison uses the day shown in the sentence.
  const std::string jour(renseigne(v, "depote_le") ? texteDe(v, "depote_le") : texteDe(v, "date_bon"));
  std::string sous = socle::remplacer(socle::remplacer(LIVRE_ET_SIGNE, "{jour}", socle::formaterJourMois(jour)),
                                      "{lieu}", lieuDuDepotage(valeurDe(v, "station")));
  // The shortage may be unknown as well as zero; in both cases the sentence leaves it out.
  if (const auto manquant = manquantVoyage(v); manquant && *manquant > 0) {
    sous += std::string(MANQUANT_DE) + socle::formaterLitres(*manquant);
  }
  sous += std::string(POINT_MEDIAN);
  const bool remis = renseigne(v, "retour_remis_le");
  sous += remis ? std::string(RETOUR_REMIS) + socle::formaterJourMois(texteDe(v, "retour_remis_le"))
                : std::string(RETOUR_PAS_REMIS);
  std::string texte = std::string(texteDe(v, "numero_bon")) + std::string(POINT_MEDIAN) + nomDeLaStation(v) + ", " +
                      std::string(ouIlVa(v)) + std::string(POINT_MEDIAN) +
                      socle::formaterLitres(entierDe(v, "litres_bon")) + std::string(POINT_MEDIAN) +
                      socle::formaterFrancs(entierDe(v, "transport"));
  return {{"id", texteDe(v, "id")},    {"numero", texteDe(v, "numero_bon")},
          {"texte", std::move(texte)}, {"sous", std::move(sous)},
          {"sansRetour", !remis},      {"depoteLe", jour},
          {"bon", bonDuCalcul(v)}};
}

// Whatever is neither to load nor on the road is worded as unloaded but unsigned. This leans on
// the caller, which has already set aside billable, cancelled, invoiced and signed trips.
std::string_view raisonDAttente(const Json& v) {
  const std::string_view etape = texteDe(v, "etape");
  if (etape == cleDe(EtapeVoyage::a_charger)) return PAS_ENCORE_CHARGE;
  if (etape == cleDe(EtapeVoyage::en_route)) return EN_ROUTE;
  return PAS_SIGNE;
}

}  // namespace

Json nouvelleFacture(const Json& voyages, const Json& factures, const Json& marketeurs, const Json& reglages,
                     std::string_view choisi) {
  // `std::less<>` lets the search below take a string_view without building a string.
  std::map<std::string, std::int64_t, std::less<>> facturables;
  std::string premierFacturable;
  for (const Json& v : voyages) {
    if (valeurDe(v, "facturable") != true) continue;
    const std::string m(texteDe(v, "marketeur_client_id"));
    // The marketer of the first billable trip, in the order of `voyages`, is the default choice
    // when none is asked for.
    if (premierFacturable.empty()) premierFacturable = m;
    ++facturables[m];
  }
  // Only active marketers not marked `propre` are offered. The vector holds pointers into
  // `marketeurs`, so sorting it moves no rows.
  std::vector<const Json*> offerts;
  for (const Json& m : marketeurs) {
    if (ouiDe(m, "actif") && !ouiDe(m, "propre")) offerts.push_back(&m);
  }
  socle::trierEnFrancais(offerts, [](const Json* m) { return texteDe(*m, "nom"); });
  Json offres = Json::array();
  const Json* montre = nullptr;
  const Json* duPremier = nullptr;
  for (const Json* m : offerts) {
    const std::string_view id = texteDe(*m, "id");
    const auto n = facturables.find(id);
    // A marketer with nothing to bill stays in the choice, with a count of 0.
    offres.push_back(
        {{"id", id},
         {"libelle", std::string(texteDe(*m, "nom")) + std::string(POINT_MEDIAN) +
                         socle::pluriel(n == facturables.end() ? 0 : n->second, A_FACTURER, A_FACTURER_PLURIEL)}});
    if (id == choisi) montre = m;
    if (id == premierFacturable) duPremier = m;
  }
  // In order: the marketer asked for, the one with the first billable trip, the first by name, and
  // null when none is offered. An id in `choisi` that is not among those offered matches nothing
  // and falls through to the next choice.
  if (!montre) montre = duPremier ? duPremier : (offerts.empty() ? nullptr : offerts.front());

  // Without a settings row, the invoice is prepared with no VAT key and an empty prefix.
  const Json reglage = reglages.empty() ? Json(nullptr) : reglages.front();
  const bool cleTva = reglage.is_object() && ouiDe(reglage, "cle_tva");
  const std::string prefixe(reglage.is_object() ? texteDe(reglage, "prefixe_factures") : "");
  // Invoices still waiting for the server's number are skipped. Cancelled ones are not filtered
  // out, since they keep theirs.
  std::vector<std::string> numeros;
  for (const Json& f : factures) {
    if (renseigne(f, "numero")) numeros.emplace_back(texteDe(f, "numero"));
  }
  // The last number and the next one, asked for below, must be worked out from the same prefix and
  // numbers, or "à la suite de" would name an invoice the forecast does not follow.
  const std::optional<std::string> dernier = dernierNumeroFacture(prefixe, numeros);

  Json marketeur = nullptr;
  Json lesAFacturer = Json::array();
  Json autres = Json::array();
  if (montre) {
    const std::string_view id = texteDe(*montre, "id");
    marketeur = {{"id", id},
                 {"nom", texteDe(*montre, "nom")},
                 {"sous", std::string(texteDe(*montre, "mode_paiement") == "carburant" ? EN_CARBURANT : PAR_CHEQUE) +
                              std::string(POINT_MEDIAN) + std::string(cleTva ? CLE_TVA : SANS_CLE)},
                 {"prixContrePlein", entierOuNulDe(*montre, "prix_contre_plein").value_or(0)}};
    for (const Json& v : voyages) {
      if (texteDe(v, "marketeur_client_id") != id) continue;
      // A trip goes to at most one list. Those not billable wait in `autres` only while their note
      // is unsigned: cancelled trips, trips already on an invoice and signed notes that are still
      // not billable appear in neither.
      if (valeurDe(v, "facturable") == true) {
        lesAFacturer.push_back(aFacturer(v));
      } else if (texteDe(v, "etape") != cleDe(EtapeVoyage::annule) && !valeurDe(v, "facture").is_object() &&
                 !ouiDe(v, "bon_signe")) {
        autres.push_back(
            {{"id", texteDe(v, "id")},
             {"texte", std::string(texteDe(v, "numero_bon")) + std::string(POINT_MEDIAN) + nomDeLaStation(v) +
                           std::string(POINT_MEDIAN) + socle::formaterLitres(entierDe(v, "litres_bon"))},
             {"raison", raisonDAttente(v)}});
      }
    }
  }
  return {{"marketeurs", std::move(offres)},
          {"marketeur", std::move(marketeur)},
          {"cleTva", cleTva},
          {"numero", prochainNumeroFacture(prefixe, numeros)},
          {"sousNumero", dernier ? std::string(A_LA_SUITE) + *dernier : std::string(PREMIER)},
          {"aFacturer", std::move(lesAFacturer)},
          {"autres", std::move(autres)}};
}

// `coches` are the entries ticked and `restants` the number of billable notes the caller counts as
// left over. `numero` is the forecast, only copied into the sentences.
Json calculDeLaNouvelleFacture(const Json& coches, std::int64_t restants, const DemandeDeCalcul& demande,
                               std::string_view numero) {
  Json bons = Json::array();
  std::vector<std::string> sansRetour;
  const Json* dernierDepote = nullptr;
  for (const Json& c : coches) {
    bons.push_back(valeurDe(c, "bon"));
    if (valeurDe(c, "sansRetour") == true) sansRetour.emplace_back(texteDe(c, "numero"));
    // With `>=`, the last entry wins among equal days: for days 3, 5 and 5, the third is kept. Its
    // short number opens the introduction.
    if (!dernierDepote || texteDe(c, "depoteLe") >= texteDe(*dernierDepote, "depoteLe")) dernierDepote = &c;
  }
  const auto nombre = static_cast<std::int64_t>(bons.size());
  // Given the same notes, VAT key and price as lignesDuCalcul below, so the amount in the question
  // and the confirmation is that of the last row.
  const CalculFacture calcul = calculerFacture(bons, demande.cleTva, demande.prixContrePlein);

  Json retour = nullptr;
  if (!sansRetour.empty()) {
    const bool plusieurs = sansRetour.size() > 1;
    // `socle::texteDe` flattens the phrase to plain text; it is written in full because the bare
    // name here is marketeur's, which reads a column. Notes 036 and 041 give "Les bons de retour
    // du 036 et 041 ne sont pas encore remis à … : son paiement attendra ces bons de livraison."
    retour =
        socle::remplacer(plusieurs ? LES_RETOURS : LE_RETOUR, "{courts}", socle::texteDe(numerosCourts(sansRetour))) +
        socle::remplacer(ATTENDRA, "{nom}", demande.marketeur) + std::string(plusieurs ? CES_BONS : CE_BON) + ".";
  }
  std::string chapeau = dernierDepote ? socle::remplacer(APRES_LE_DEPOTAGE, "{court}",
                                                         numeroCourtDuBon(texteDe(*dernierDepote, "numero")))
                                      : std::string(COCHEZ);
  chapeau += SUITE_DU_CHAPEAU;
  const std::string montant = socle::formaterFrancs(calcul.aRecevoir);
  // One filler serves both sentences; a marker the model lacks, such as {numero} in the
  // explanation, simply changes nothing. The name is put in last, so its text is not searched for
  // the other markers.
  const auto remplir = [&](std::string_view modele, const std::string& lesBons) {
    return socle::remplacer(
        socle::remplacer(socle::remplacer(socle::remplacer(modele, "{numero}", numero), "{bons}", lesBons), "{montant}",
                         montant),
        "{nom}", demande.marketeur);
  };
  // `demande` is const, so a copy carries the change: here a single note shows its litres × tariff
  // whatever the caller asked. With several notes lignesDuCalcul ignores the flag.
  DemandeDeCalcul avecDetail = demande;
  avecDetail.detail = true;
  // With nothing ticked, `lignes` is null, but the introduction, the question and the confirmation
  // are still built, on 0 notes. A single note reads "1 bon de livraison" in the question and "un
  // bon de livraison" in the confirmation.
  return {
      {"lignes", nombre > 0 ? lignesDuCalcul(bons, avecDetail) : Json(nullptr)},
      {"retour", std::move(retour)},
      {"reste", restants > 0 ? Json(socle::remplacer(IL_RESTERA, "{bons}", bonsDeLivraison(restants))) : Json(nullptr)},
      {"chapeau", std::move(chapeau)},
      {"question",
       {{"titre", socle::remplacer(CREER, "{numero}", numero)},
        {"texte", remplir(EXPLICATION, bonsDeLivraison(nombre))}}},
      {"confirmation", remplir(CREEE, nombre == 1 ? std::string(UN_BON) : bonsDeLivraison(nombre))}};
}

}  // namespace ambrelune::transport
