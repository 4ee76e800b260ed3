/*
 * Turns the record of one marketer, taken from the answer of clientsDuTransport, into a card whose
 * amounts, dates and sentences are already written as French text. ficheDuMarketeurTransport finds
 * the record by its id, reads the year and the VAT setting once, then passes the record to one
 * builder for each section. The builders only read it and share no other state, so they may run in
 * any order. The key figures come from `synthese` as they stand, while the totals under the notes
 * are summed here. The badges and the wording of stages and invoice states come from
 * mots_des_clients.
 */
#include "transport/clients/fiche_du_marketeur.h"

#include <map>
#include <string>
#include <vector>

#include "socle/calendrier.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"
#include "transport/calcul_facture.h"
#include "transport/clients/mots_des_clients.h"
#include "transport/etape_voyage.h"
#include "transport/marketeurs_clients.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::enumeration;
using socle::formaterEntier;
using socle::formaterFrancs;
using socle::valeurDe;

constexpr std::string_view MARKETEUR = "Marketeur";
constexpr std::string_view DESACTIVE = "Désactivé";
constexpr std::string_view BUREAU_A = "Bureau à ";
constexpr std::string_view DEPOT = "dépôt ";
constexpr std::string_view POINT_MEDIAN = " · ";
// The words in braces are filled by socle::remplacer with the same spelling at the call, so a
// placeholder renamed here must be renamed there too.
constexpr std::string_view RETOUR_PAS_REMIS = "Bon de retour du {numero} pas encore remis à {nom}.";
// The leading space matters: this sentence is appended directly to the one above it.
constexpr std::string_view RESTE_BLOQUEE = " Sans lui, la facture {facture} reste bloquée.";
constexpr std::string_view OUVRIR_LE_VOYAGE = "Ouvrir le voyage ";
constexpr std::string_view A_RECEVOIR = "À recevoir";
constexpr std::string_view RIEN_A_RECEVOIR = "rien à recevoir";
constexpr std::string_view CHEQUE_ATTENDU = ", chèque attendu";
constexpr std::string_view CARBURANT_ATTENDU = ", carburant attendu";
constexpr std::string_view BLOQUE = "Bloqué";
constexpr std::string_view BON_DE_RETOUR_DU = ", bon de retour du ";
constexpr std::string_view AUCUNE_BLOQUEE = "aucune facture bloquée";
constexpr std::string_view BONS_TRANSPORTES = "Bons de livraison transportés";
constexpr std::string_view RETENUE_DE_TVA = "Retenue de TVA";
constexpr std::string_view GARDEE_SUR = "gardée sur ";
constexpr std::string_view POUR_L_ETAT = ", pour l'État";
constexpr std::string_view GARDEE_SUR_CHAQUE = "gardée sur chaque facture, pour l'État";
constexpr std::string_view BON_DE_LIVRAISON_DU = "bon de livraison du ";
constexpr std::string_view DATEE_DU = "datée du ";
constexpr std::string_view BON_DE_LIVRAISON = "bon de livraison ";
constexpr std::string_view BONS_DE_LIVRAISON = "bons de livraison ";
constexpr std::string_view AVEC_VOTRE_CLE = "avec votre clé TVA ; il retient {retenue} % du transport pour l'État";
constexpr std::string_view SANS_TVA_SOUS = "sans TVA";
constexpr std::string_view TVA = "TVA {tva} %";
constexpr std::string_view SANS_TVA = "Sans TVA";
constexpr std::string_view FOIS = " × ";
constexpr std::string_view DEDUITS_SUR = ", déduits sur ";
constexpr std::string_view LA_FACTURE_QUI_COUVRIRA = "la facture qui couvrira le bon de livraison";
constexpr std::string_view RETENUS_AU_CHAUFFEUR = ", retenus au chauffeur";
constexpr std::string_view DEDUIT_SUR = "déduit sur ";
constexpr std::string_view AU_DEPOTAGE = "au dépotage";

// An invoice paid in part still counts as owed; a blocked or a paid one does not.
bool aRecevoir(const Json& facture) {
  const std::string_view etat = texteDe(facture, "etat");
  return etat == "a_recevoir" || etat == "payee_en_partie";
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything. The answer
// points into `factures` and stays valid only as long as that JSON does; it is null when no
// invoice passes the test.
const Json* premiere(const Json& factures, bool (*garder)(const Json&)) {
  for (const Json& f : factures) {
    if (garder(f)) return &f;
  }
  return nullptr;
}

// A null pointer gives a JSON null, which leaves the figure without a link; this lets the result
// of premiere be passed straight in.
Json versLaFacture(const Json* facture) {
  return facture ? Json{{"ecran", "facture"}, {"id", valeurDe(*facture, "id")}} : Json();
}

Json chiffre(std::string_view libelle, std::string valeur, std::string ligne, Json vers) {
  return {{"libelle", libelle}, {"valeur", std::move(valeur)}, {"ligne", std::move(ligne)}, {"vers", std::move(vers)}};
}

// With `sansRetourSeulement`, only the notes still at the stage "retour_attendu" are kept. For an
// invoice covering 036, already returned, and 038, still awaited, the blocked figure thus names
// 038 alone.
std::string numerosDesBons(const Json& voyages, bool sansRetourSeulement) {
  std::vector<std::string> courts;
  for (const Json& v : voyages) {
    if (!sansRetourSeulement || texteDe(v, "etape") == "retour_attendu")
      courts.push_back(numeroCourtDuBon(texteDe(v, "numero_bon")));
  }
  return enumeration(courts);
}

// The names of the months of the notes' dates, oldest first, each once.
std::string moisDesBons(const Json& bons) {
  // The key is the year and month, as in "2025-03", so the map sorts the months by date and not by
  // name, and a month met in several notes is kept once.
  std::map<std::string, std::string> parMois;
  for (const Json& b : bons) {
    const std::string jour(texteDe(b, "date_bon"));
    // A date too short to hold a year and a month is left out instead of giving a false key.
    if (jour.size() >= 7) parMois.emplace(jour.substr(0, 7), socle::nomDuMois(jour));
  }
  std::vector<std::string> noms;
  for (const auto& [mois, nom] : parMois) {
    // Two neighbouring keys can bear the same name, as "2024-03" and "2025-03" do when no month
    // lies between them; the name is then written once.
    if (!nom.empty() && (noms.empty() || noms.back() != nom)) noms.push_back(nom);
  }
  return enumeration(noms);
}

Json chiffres(const Json& m) {
  const Json& synthese = valeurDe(m, "synthese");
  const Json& factures = valeurDe(m, "factures");
  // Must be an array of strings, since the conversion throws on anything else. An empty array is
  // fine and selects the wording without invoice numbers in both the first and the last figure.
  const std::vector<std::string> aRecevoirNumeros =
      valeurDe(synthese, "facturesARecevoir").get<std::vector<std::string>>();
  // Any mode other than "carburant" is worded as a cheque, the same default as in
  // etatDeLaFactureDuMarketeur.
  const std::string attendu(texteDe(m, "mode_paiement") == "carburant" ? CARBURANT_ATTENDU : CHEQUE_ATTENDU);
  // The amount of this figure comes from `synthese`, but its line and its link describe only the
  // first blocked invoice in the order of the list.
  const Json* bloquee = premiere(factures, [](const Json& f) { return texteDe(f, "etat") == "bloquee"; });
  const std::string ligneBloquee = bloquee ? std::string(texteDe(*bloquee, "numero")) + std::string(BON_DE_RETOUR_DU) +
                                                 numerosDesBons(valeurDe(*bloquee, "voyages"), true)
                                           : std::string(AUCUNE_BLOQUEE);
  std::string litres = socle::formaterLitres(entierDe(synthese, "litres"));
  // The months are added before the figures are built because `litres` is moved into the third
  // one. Without a readable date the line holds the litres alone, with no trailing comma.
  if (const std::string mois = moisDesBons(valeurDe(m, "bons")); !mois.empty()) litres += ", " + mois;
  return Json::array({
      chiffre(A_RECEVOIR, formaterFrancs(entierDe(synthese, "aRecevoir")),
              aRecevoirNumeros.empty() ? std::string(RIEN_A_RECEVOIR) : enumeration(aRecevoirNumeros) + attendu,
              versLaFacture(premiere(factures, aRecevoir))),
      chiffre(BLOQUE, formaterFrancs(entierDe(synthese, "bloque")), ligneBloquee, versLaFacture(bloquee)),
      chiffre(BONS_TRANSPORTES, formaterEntier(entierDe(synthese, "bons")), std::move(litres), {{"ecran", "voyages"}}),
      chiffre(RETENUE_DE_TVA, formaterFrancs(entierDe(synthese, "retenue")),
              aRecevoirNumeros.empty()
                  ? std::string(GARDEE_SUR_CHAQUE)
                  : std::string(GARDEE_SUR) + enumeration(aRecevoirNumeros) + std::string(POUR_L_ETAT),
              nullptr),
  });
}

// One reminder for each note whose return slip is awaited, late or not; notes at another stage are
// passed over.
Json retours(const Json& m) {
  Json lignes = Json::array();
  for (const Json& b : valeurDe(m, "bons")) {
    if (texteDe(b, "etape") != "retour_attendu") continue;
    // The number is put in before the name, so the second replacement works on a sentence where
    // only {nom} is left to fill.
    std::string texte = socle::remplacer(socle::remplacer(RETOUR_PAS_REMIS, "{numero}", texteDe(b, "numero_bon")),
                                         "{nom}", texteDe(m, "nom"));
    const Json& facture = valeurDe(b, "facture");
    // A note not yet invoiced blocks nothing, so the second sentence is added only when it carries
    // an invoice object.
    if (facture.is_object()) texte += socle::remplacer(RESTE_BLOQUEE, "{facture}", texteDe(facture, "numero"));
    lignes.push_back({{"texte", std::move(texte)},
                      {"voyageId", valeurDe(b, "id")},
                      {"lien", std::string(OUVRIR_LE_VOYAGE) + numeroCourtDuBon(texteDe(b, "numero_bon"))}});
  }
  return lignes;
}

// Gives an empty text when the note has no station object; contrePlein relies on this to leave out
// the separator.
std::string nomCourtDe(const Json& bon) {
  const Json& station = valeurDe(bon, "station");
  return station.is_object() ? nomCourtStation(texteDe(station, "nom")) : "";
}

Json bons(const Json& m) {
  Json lignes = Json::array();
  // The sums are kept as raw integers and formatted only at the end, because the texts in the rows
  // can no longer be added up.
  std::int64_t litres = 0;
  std::int64_t transport = 0;
  for (const Json& b : valeurDe(m, "bons")) {
    litres += entierDe(b, "litres_bon");
    transport += entierDe(b, "transport");
    const Json& station = valeurDe(b, "station");
    lignes.push_back({{"id", valeurDe(b, "id")},
                      {"numero", valeurDe(b, "numero_bon")},
                      {"date", std::string(BON_DE_LIVRAISON_DU) + socle::formaterDate(texteDe(b, "date_bon"))},
                      {"station", nomCourtDe(b)},
                      {"localite", station.is_object() ? valeurDe(station, "localite") : Json()},
                      {"litres", formaterEntier(entierDe(b, "litres_bon"))},
                      {"transport", formaterEntier(entierDe(b, "transport"))},
                      {"etape", etapeDuBon(b)},
                      {"facture", factureDuBon(b)}});
  }
  // Counted before `lignes` is moved into the answer: the braces are evaluated from left to right,
  // so a size read in the total would be that of a list already emptied.
  const std::int64_t nombre = static_cast<std::int64_t>(lignes.size());
  return {{"lignes", std::move(lignes)},
          {"total",
           {{"bons", socle::pluriel(nombre, "bon")},
            {"litres", formaterEntier(litres)},
            {"transport", formaterEntier(transport)}}}};
}

// `annee` goes to both the invoice date and the state badge, so the two follow the same rule about
// writing the year.
Json factures(const Json& m, std::optional<int> annee) {
  Json lignes = Json::array();
  for (const Json& f : valeurDe(m, "factures")) {
    // The number of notes covered chooses the singular or the plural: one note gives "bon de
    // livraison 036", two give "bons de livraison 036, 038".
    const Json& voyages = valeurDe(f, "voyages");
    lignes.push_back({{"id", valeurDe(f, "id")},
                      {"numero", valeurDe(f, "numero")},
                      {"sous", std::string(DATEE_DU) + socle::formaterJourMois(texteDe(f, "datee_du"), annee) +
                                   std::string(POINT_MEDIAN) +
                                   std::string(voyages.size() == 1 ? BON_DE_LIVRAISON : BONS_DE_LIVRAISON) +
                                   [&] {
                                     std::string courts;
                                     for (const Json& v : voyages) {
                                       // The comma goes before each number except the first, which
                                       // is recognised by the text still being empty.
                                       courts +=
                                           (courts.empty() ? "" : ", ") + numeroCourtDuBon(texteDe(v, "numero_bon"));
                                     }
                                     return courts;
                                   }()},
                      {"montant", formaterEntier(entierDe(valeurDe(f, "calcul"), "aRecevoir"))},
                      {"etat", etatDeLaFactureDuMarketeur(f, texteDe(m, "mode_paiement"), annee)}});
  }
  // The notes still to invoice are put into a sentence by phraseDesBonsAFacturer, which has an
  // answer even when there are none.
  return {{"lignes", std::move(lignes)}, {"aFacturer", phraseDesBonsAFacturer(valeurDe(m, "aFacturer"))}};
}

// `cleTva` drives both the explanation and the value, so they cannot disagree. The percentages are
// read from TVA_POURCENT and RETENUE_POURCENT, so a changed rate reaches these texts without an
// edit here.
Json fiche(const Json& m, bool cleTva) {
  return {{"mode", libelleModePaiement(texteDe(m, "mode_paiement"))},
          {"factures",
           {{"sous", cleTva ? socle::remplacer(AVEC_VOTRE_CLE, "{retenue}", std::to_string(RETENUE_POURCENT))
                            : std::string(SANS_TVA_SOUS)},
            {"valeur", cleTva ? socle::remplacer(TVA, "{tva}", std::to_string(TVA_POURCENT)) : std::string(SANS_TVA)}}},
          {"prix",
           socle::formaterParLitre(entierDe(m, "prix_contre_plein")) + std::string(socle::ESPACE_INSECABLE) + "GNF"}};
}

// A deduction carries only the id of its trip, so the station name is looked up among the notes of
// the same marketer.
Json contrePlein(const Json& m) {
  // The transparent comparison std::less<> lets the search below take the text as it is read,
  // without first copying it into a string.
  std::map<std::string, std::string, std::less<>> stationDuBon;
  for (const Json& b : valeurDe(m, "bons")) stationDuBon[std::string(texteDe(b, "id"))] = nomCourtDe(b);
  const std::string prix = socle::formaterParLitre(entierDe(m, "prix_contre_plein"));
  Json lignes = Json::array();
  for (const Json& r : valeurDe(m, "remboursements")) {
    const auto station = stationDuBon.find(texteDe(r, "voyageId"));
    std::string titre = numeroCourtDuBon(texteDe(r, "numeroBon"));
    // A deduction whose trip is not among the notes, or whose note has no station, keeps its short
    // number alone as title.
    if (station != stationDuBon.end() && !station->second.empty()) titre += std::string(POINT_MEDIAN) + station->second;
    // Here `facture` is the invoice number itself, a string, unlike the object carried by a note.
    // While there is none, the text speaks of the invoice that will cover the note.
    const Json& facture = valeurDe(r, "facture");
    const std::string surLaFacture =
        facture.is_string() ? facture.get<std::string>() : std::string(LA_FACTURE_QUI_COUVRIRA);
    // Null litres mean the quantity is not known yet, so the row names no quantity and shows "au
    // dépotage" in place of an amount. Zero is a known quantity and takes the other branch.
    const bool connu = !valeurDe(r, "litres").is_null();
    lignes.push_back({{"titre", std::move(titre)},
                      {"sous", connu ? socle::formaterLitres(entierDe(r, "litres")) + std::string(FOIS) + prix +
                                           std::string(DEDUITS_SUR) + surLaFacture + std::string(RETENUS_AU_CHAUFFEUR)
                                     : std::string(DEDUIT_SUR) + std::string(LA_FACTURE_QUI_COUVRIRA)},
                      {"montant", connu ? std::string(socle::SIGNE_MOINS) + formaterEntier(entierDe(r, "francs"))
                                        : std::string(AU_DEPOTAGE)}});
  }
  return lignes;
}

}  // namespace

// `trouve` and `m` point into `clients`, which must outlive the call but is never copied whole;
// the answer holds its own values.
Json ficheDuMarketeurTransport(const Json& clients, std::string_view id, std::string_view aujourdhui) {
  const Json* trouve = nullptr;
  for (const Json& m : valeurDe(clients, "marketeurs")) {
    if (texteDe(m, "id") == id) trouve = &m;
  }
  if (!trouve) return nullptr;
  const Json& m = *trouve;
  const std::optional<int> annee = socle::lireNombre(aujourdhui, 0, 4);
  const Json& reglages = valeurDe(clients, "reglages");
  const bool cleTva = reglages.is_object() && marketeur::ouiDe(reglages, "cle_tva");
  const bool actif = marketeur::ouiDe(m, "actif");
  Json pastilles = Json::array({pastilleDesClients(MARKETEUR, "at")});
  if (!actif) pastilles.push_back(pastilleDesClients(DESACTIVE, "at"));
  pastilles.push_back(pastilleDesClients(phraseModePaiement(texteDe(m, "mode_paiement")), "pe"));
  std::vector<std::string> lead;
  if (const std::string bureau = marketeur::texteRogneDe(m, "bureau"); !bureau.empty())
    lead.push_back(std::string(BUREAU_A) + bureau);
  if (const Json& depot = valeurDe(m, "depot"); depot.is_object())
    lead.push_back(std::string(DEPOT) + std::string(texteDe(depot, "nom")));
  std::string leadTexte;
  for (const std::string& l : lead) leadTexte += (leadTexte.empty() ? "" : std::string(POINT_MEDIAN)) + l;
  return {{"id", valeurDe(m, "id")},
          {"nom", valeurDe(m, "nom")},
          {"actif", actif},
          {"pastilles", std::move(pastilles)},
          {"lead", std::move(leadTexte)},
          {"retours", retours(m)},
          {"chiffres", chiffres(m)},
          {"bons", bons(m)},
          {"factures", factures(m, annee)},
          {"fiche", fiche(m, cleTva)},
          {"contrePlein", contrePlein(m)}};
}

}  // namespace ambrelune::transport
