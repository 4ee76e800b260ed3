/*
 * Derives the short texts, pills and totals of the phone screens from delivery notes, received
 * invoices, client balances and gap records handed in as Json. Each screen function reads the
 * fields it needs, fills a small struct or string, and keeps nothing between calls; the enJson
 * overloads then turn the structs into Json. The result of retardDesFactures feeds phraseDuRetard,
 * which needs both the count and the oldest invoice. Groups of finished notes hold pointers into
 * the caller's array, so that array must stay alive and unchanged until enJson has copied the
 * notes.
 */
#include "marketeur/telephone.h"

#include <algorithm>
#include <map>
#include <utility>

#include "marketeur/argent/factures_recues.h"
#include "marketeur/bons/etapes_bon.h"
#include "marketeur/bons/etat_bon.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/clients/mentions_client.h"
#include "referentiels/produits.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/noms_courts.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view MOT_JOUR = "jour";
constexpr std::string_view NUMEROS_A_NUMEROS = " à ";
constexpr std::string_view PLUSIEURS_BONS_A_SERVIR = ", plusieurs bons de livraison";
constexpr std::string_view FACTURE_EN_RETARD_DE = " en retard de ";
// Kept apart from the general wording because "de" elides before the singular; the number is
// therefore fixed in the text.
constexpr std::string_view FACTURE_EN_RETARD_D_UN_JOUR = " en retard d'1 jour";
constexpr std::string_view ET_D_AUTRES = ", et ";
constexpr std::string_view AUTRE_FACTURE = "autre";
constexpr std::string_view BLOQUEE_SANS_BON = "bon de retour manquant";
constexpr std::string_view BLOQUEE_PAR_UN_BON = "bon de livraison ";
constexpr std::string_view BLOQUEE_PAR_DES_BONS = "bons de livraison ";
constexpr std::string_view BLOQUEE_SANS_RETOUR = " sans retour";

// The leading words a carrier's short name drops, in small letters, each followed by one of its connectors,
// tried longest first ("de la " before "de ").
constexpr std::u32string_view MOTS_DE_TRANSPORTEUR[] = {U"transport", U"transports", U"citerne", U"citernes",
                                                         U"ets",       U"établissements", U"société"};
// The space that opens each connector must directly follow the carrier word, so "transport" cannot
// match "Transports de", and singular and plural need their own entries. Elided forms appear with
// both the straight and the typographic apostrophe.
constexpr std::u32string_view LIAISONS[] = {U" de la ", U" de l'", U" de l\u2019", U" des ", U" du ", U" de ", U" d'", U" d\u2019"};

}  // namespace

// The label is an owned string because it can come from the note itself, while tone and icon are
// views on literals and so never dangle.
PastilleAuTelephone pastilleDuBonAuTelephone(const Json& bon) {
  const EtatBon etat = etatBon(bon);
  const std::string court = courtDe(cleDe(etat));
  switch (etat) {
    case EtatBon::en_route: return {court, "pe", "camion-route"};
    case EtatBon::retour_attendu: return {court, "al", "horloge"};
    case EtatBon::retour_recu:
    case EtatBon::repris: return {court, "ok", "coche"};
    case EtatBon::annule: return {court, "er", "croix"};
    case EtatBon::en_circuit: {
      const Etape* derniere = derniereEtape(bon);
      // A note in circuit without a passed step falls back to the short name of its state.
      return {derniere ? std::string(derniere->nom) : court, "pe", "imprimante"};
    }
    case EtatBon::imprime_a_signer: return {court, "pe", "imprimante"};
    case EtatBon::en_preparation: return {court, "al", "horloge"};
  }
  // Reached by a state that no case names; it gets the same tone and icon as a note in
  // preparation.
  return {court, "al", "horloge"};
}

std::string mesureDuBon(const Json& bon, std::string_view aujourdhui) {
  if (etatBon(bon) == EtatBon::retour_attendu) {
    // When no day count can be worked out, control falls through and the note shows its litres
    // instead.
    if (const auto jours = socle::joursEntre(texteDe(bon, "livre_signe_le"), aujourdhui)) {
      // A signing day later than today would give a negative count, so it is raised to 0.
      return socle::pluriel(std::max<std::int64_t>(*jours, 0), MOT_JOUR);
    }
  }
  return socle::formaterLitres(entierDe(bon, "quantite_litres"));
}

std::vector<GroupeDeBonsTermines> bonsTerminesParMois(const Json& bons) {
  // The key is the first seven characters of the date, year before month, so descending text order
  // is also descending time: a January comes ahead of the December before it. An empty date gives
  // an empty key, which sorts last.
  std::map<std::string, std::vector<const Json*>, std::greater<>> parMois;
  for (const Json& bon : bons) {
    // Stores the address of the caller's element, not a copy.
    if (estFini(bon)) parMois[std::string(texteDe(bon, "date_bon").substr(0, 7))].push_back(&bon);
  }
  std::vector<GroupeDeBonsTermines> groupes;
  for (auto& [mois, siens] : parMois) {
    // A group exists only once a note has been pushed into it, so front() and back() below are
    // valid. Notes with equal numbers keep their input order.
    std::stable_sort(siens.begin(), siens.end(),
                     [](const Json* a, const Json* b) { return entierDe(*a, "numero") < entierDe(*b, "numero"); });
    GroupeDeBonsTermines groupe;
    groupe.mois = socle::nomDuMois(texteDe(*siens.front(), "date_bon"));
    const std::string premier = troisChiffres(entierDe(*siens.front(), "numero"));
    const std::string dernier = troisChiffres(entierDe(*siens.back(), "numero"));
    // The range names the two ends and does not promise an unbroken run: notes 29, 31 and 33 read
    // "029 à 033" with a count of 3.
    groupe.numeros = siens.size() == 1 ? premier : premier + std::string(NUMEROS_A_NUMEROS) + dernier;
    groupe.nombre = static_cast<std::int64_t>(siens.size());
    for (const Json* bon : siens) groupe.litres += entierDe(*bon, "quantite_litres");
    // The count, the ends and the litres must be taken before this move, which empties the month's
    // list.
    groupe.bons = std::move(siens);
    groupes.push_back(std::move(groupe));
  }
  return groupes;
}

PhraseDeLaCommande phraseDeLaCommande(std::int64_t reste, std::string_view produitId, std::optional<std::string_view> nomDuProduit,
                                      bool plusieurs) {
  std::string suite = referentiels::duProduit(produitId, nomDuProduit);
  // The caller decides whether several notes are involved; nothing here compares the remaining
  // litres with any note.
  if (plusieurs) suite += PLUSIEURS_BONS_A_SERVIR;
  return {socle::formaterLitres(reste), std::move(suite)};
}

RetardDesFactures retardDesFactures(const Json& factures, std::string_view aujourdhui) {
  std::vector<std::pair<std::string, const Json*>> enRetard;
  RetardDesFactures retard;
  for (const Json& facture : factures) {
    const std::int64_t reste = argentDeLaFactureRecue(facture).reste;
    const auto du = echeanceDe(facture);
    // Days are compared as text, and an invoice due today is not late. Today is cut to ten
    // characters because a longer text would sort after the bare day and make such an invoice look
    // late. Settled or overpaid invoices and those without a due day are skipped, so an
    // overpayment never lowers the total.
    if (reste <= 0 || !du || *du >= aujourdhui.substr(0, 10)) continue;
    retard.montant += reste;
    enRetard.emplace_back(*du, &facture);
  }
  retard.nombre = static_cast<std::int64_t>(enRetard.size());
  // Among invoices sharing the earliest due day, the first one given is kept. With no late invoice
  // this is the end iterator, and laPlusAncienne stays empty.
  const auto plusAncienne = std::min_element(enRetard.begin(), enRetard.end(),
                                             [](const auto& a, const auto& b) { return a.first < b.first; });
  if (plusAncienne != enRetard.end()) {
    retard.laPlusAncienne = RetardDesFactures::LaPlusAncienne{
        std::string(texteDe(*plusAncienne->second, "numero")), socle::joursEntre(plusAncienne->first, aujourdhui).value_or(0)};
  }
  return retard;
}

std::optional<std::string> phraseDuRetard(const RetardDesFactures& retard) {
  if (!retard.laPlusAncienne) return std::nullopt;
  const auto& [numero, jours] = *retard.laPlusAncienne;
  std::string phrase = numero + (jours == 1 ? std::string(FACTURE_EN_RETARD_D_UN_JOUR) : std::string(FACTURE_EN_RETARD_DE) + socle::pluriel(jours, MOT_JOUR));
  // The oldest invoice is already named, so it is taken off the count: with 3 late, 3 - 1 = 2
  // gives ", et 2 autres".
  if (retard.nombre > 1) phrase += std::string(ET_D_AUTRES) + socle::pluriel(retard.nombre - 1, AUTRE_FACTURE);
  return phrase;
}

std::string nomCourtDuTransporteur(std::string_view nom) {
  for (const std::u32string_view mot : MOTS_DE_TRANSPORTEUR) {
    for (const std::u32string_view liaison : LIAISONS) {
      const std::u32string debut = std::u32string(mot) + std::u32string(liaison);
      // The first prefix that sansDebut recognises ends both loops, so the order of the two tables
      // decides how much of the name is dropped.
      if (auto court = socle::sansDebut(nom, {debut})) return *std::move(court);
    }
  }
  return std::string(nom);
}

std::string phraseDeLaFactureBloquee(const std::vector<std::int64_t>& numeros) {
  if (numeros.empty()) return std::string(BLOQUEE_SANS_BON);
  std::vector<std::string> courts;
  // Numbers keep the order given and are not deduplicated; a repeated number counts towards the
  // plural.
  for (const std::int64_t numero : numeros) courts.push_back(troisChiffres(numero));
  return std::string(numeros.size() == 1 ? BLOQUEE_PAR_UN_BON : BLOQUEE_PAR_DES_BONS) + socle::enumeration(courts) + std::string(BLOQUEE_SANS_RETOUR);
}

std::optional<EcartsDeLaSituation> ecartsDeLaSituation(const Json& situation, const Json& ecarts) {
  // No position gives no result, whereas a position with an empty gap list gives a result with a
  // count of 0; callers can tell the two apart.
  if (!situation.is_object()) return std::nullopt;
  EcartsDeLaSituation resultat;
  resultat.du = socle::formaterJourEtMois(texteDe(situation, "date_situation"));
  for (const Json& e : ecarts) resultat.sommiers.push_back({std::string(texteDe(e, "code")), entierDe(e, "ecart")});
  resultat.nombre = static_cast<std::int64_t>(resultat.sommiers.size());
  return resultat;
}

SoldesDus soldesDusParLesClients(const Json& clients) {
  SoldesDus soldes;
  for (const Json& c : clients) {
    const std::int64_t solde = entierDe(c, "solde");
    // Credit balances are dropped, not offset: 500, -200 and 300 give a total of 800.
    if (solde <= 0) continue;
    soldes.total += solde;
    // A client without an id still counts in the total and the list; its id becomes null in
    // enJson.
    soldes.clients.push_back({renseigne(c, "id") ? std::optional<std::string>(texteDe(c, "id")) : std::nullopt,
                              std::string(texteDe(c, "nom")), solde});
  }
  std::stable_sort(soldes.clients.begin(), soldes.clients.end(), [](const auto& a, const auto& b) { return a.solde > b.solde; });
  return soldes;
}

std::string lieuDuBon(std::string_view nom, std::string_view destination) {
  std::string court = nomCourt(nom);
  const std::string lieu = socle::unicode::enMinuscules(socle::unicode::rogner(destination));
  // The empty test is needed because every text starts with an empty one, so a blank destination
  // would replace the short name with nothing. The comparison uses lower case, but the destination
  // is returned trimmed in its own spelling: " PORT " against "Port Nord" gives "PORT".
  if (!lieu.empty() && socle::unicode::enMinuscules(court).starts_with(lieu)) return std::string(socle::unicode::rogner(destination));
  return court;
}

PastilleAuTelephone pastilleDuSommierAuTelephone(std::string_view etat) {
  if (etat == "ferme") return {"Fermé", "at", "coche"};
  if (etat == "ecart") return {"Écart", "er", "alerte"};
  if (etat == "bas") return {"Bas", "al", "alerte"};
  if (etat == "epuise") return {"Épuisé", "at", "coche"};
  // Any key not matched above, an empty or unknown one included, is shown as open.
  return {"Ouvert", "pe", "sommiers"};
}

Json enJson(const PastilleAuTelephone& p) { return {{"libelle", p.libelle}, {"ton", p.ton}, {"icone", p.icone}}; }

Json enJson(const GroupeDeBonsTermines& g) {
  Json bons = Json::array();
  // Copies each note through its pointer, so the resulting Json no longer depends on the caller's
  // array.
  for (const Json* bon : g.bons) bons.push_back(*bon);
  return {{"mois", g.mois}, {"numeros", g.numeros}, {"nombre", g.nombre}, {"litres", g.litres}, {"bons", std::move(bons)}};
}

Json enJson(const PhraseDeLaCommande& p) { return {{"litres", p.litres}, {"suite", p.suite}}; }

Json enJson(const RetardDesFactures& r) {
  // The laPlusAncienne key is present in both cases, with null when nothing is late.
  return {{"montant", r.montant},
          {"nombre", r.nombre},
          {"laPlusAncienne", r.laPlusAncienne ? Json{{"numero", r.laPlusAncienne->numero}, {"jours", r.laPlusAncienne->jours}}
                                              : Json(nullptr)}};
}

Json enJson(const EcartsDeLaSituation& e) {
  Json sommiers = Json::array();
  for (const auto& s : e.sommiers) sommiers.push_back({{"code", s.code}, {"ecart", s.ecart}});
  return {{"du", e.du}, {"nombre", e.nombre}, {"sommiers", std::move(sommiers)}};
}

Json enJson(const SoldesDus& s) {
  Json clients = Json::array();
  for (const auto& c : s.clients) clients.push_back({{"id", c.id ? Json(*c.id) : Json(nullptr)}, {"nom", c.nom}, {"solde", c.solde}});
  return {{"total", s.total}, {"clients", std::move(clients)}};
}

}  // namespace ambrelune::marketeur
