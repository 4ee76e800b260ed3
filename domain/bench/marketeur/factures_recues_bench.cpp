// What the received invoices screen costs the worker over a register of a real size: 30 000 invoices (the
// company's own, SONAP's and the depot operator's, repeated over its four years under six issuers, with their
// payments). The register joined to its payments once per change of its tables; its tiles over the whole
// register, once a day; then a keystroke of the list (the last three months grouped by issuer, searched) and
// the heaviest page (the whole period's paid invoices, page 3), each with its tab counters.
#include <benchmark/benchmark.h>

#include <map>
#include <stdexcept>
#include <string>

#include "compagnie/compagnie.h"
#include "compagnie/mesure.h"
#include "pont/appel.h"
#include "socle/dates.h"
#include "socle/periodes.h"

using namespace ambrelune;

namespace {

constexpr int FACTURES_DU_REGISTRE = 30000;
constexpr int JOURS_DU_REGISTRE = 4 * 365;
const char* const EMETTEURS_DU_REGISTRE[] = {
    "SONAP", "SGP", "EDG", "Orange Guinée", "Imprimerie Baldé", "Guinée Assurances"};

Json appelDuRegistre(std::string_view nom, const Json& arguments) {
  const Json reponse = pont::appeler(nom, arguments);
  if (!reponse["ok"].get<bool>()) throw std::runtime_error(reponse["erreur"].get<std::string>());
  return reponse["valeur"];
}

struct RegistreDuBanc {
  Json factures = Json::array();   // by datee_du, as the worker's statement reads them
  Json paiements = Json::array();  // by date_paiement
  Json registre;
};

// The company's received invoices, repeated with their own numbers and days until the register holds
// FACTURES_DU_REGISTRE of them (divided by the size's diviseur); an invoice is paid 25 days after its date once that
// day is past, every seventh one only in part.
const RegistreDuBanc& registre(int diviseur) {
  static std::map<int, RegistreDuBanc> parTaille;
  auto [ou, nouveau] = parTaille.try_emplace(diviseur);
  RegistreDuBanc& r = ou->second;
  if (!nouveau) return r;
  const Json& modeles = banc::compagnie(diviseur).table("factures_recues");
  const int nombre = FACTURES_DU_REGISTRE / diviseur;
  for (int n = 0; n < nombre; ++n) {
    Json f = modeles[static_cast<std::size_t>(n) % modeles.size()];
    const std::string id = "fr-" + std::to_string(n);
    const std::string le = *socle::ajouterJours(
        banc::AUJOURDHUI, -(JOURS_DU_REGISTRE - static_cast<std::int64_t>(n) * JOURS_DU_REGISTRE / nombre));
    f["id"] = id;
    f["emetteur"] = EMETTEURS_DU_REGISTRE[n % 6];
    f["numero"] = f["numero"].get<std::string>() + "-" + std::to_string(n);
    f["datee_du"] = le;
    r.factures.push_back(f);
    const std::string paye = *socle::ajouterJours(le, 25);
    if (paye >= banc::AUJOURDHUI) continue;
    r.paiements.push_back(
        {{"id", "p-" + id},
         {"facture_recue_id", id},
         {"date_paiement", paye},
         {"mode", "virement"},
         {"montant", n % 7 == 0 ? f["montant"].get<std::int64_t>() / 2 : f["montant"].get<std::int64_t>()},
         {"banque", "BICIGUI"},
         {"cheque_numero", nullptr},
         {"annule_le", nullptr},
         {"cree_le", paye + "T10:00:00.000Z"}});
  }
  r.registre = appelDuRegistre("facturesDuRegistre", Json::array({r.factures, r.paiements}));
  return r;
}

void facturesDuRegistre(benchmark::State& state) {
  const RegistreDuBanc& r = registre(banc::diviseurDe(state));
  banc::mesurerLAppel(state, "facturesDuRegistre", Json::array({r.factures, r.paiements}));
}

void chiffresDesFacturesRecues(benchmark::State& state) {
  const RegistreDuBanc& r = registre(banc::diviseurDe(state));
  banc::mesurerLAppel(state, "chiffresDesFacturesRecues",
                      Json::array({r.registre, Json::array({{{"rappel_echeance_jours", 7}}}), banc::AUJOURDHUI}));
}

void pageDesFacturesRecues(benchmark::State& state, const Json& periode, std::string_view onglet,
                           const Json& groupement, std::string_view recherche, int page) {
  const RegistreDuBanc& r = registre(banc::diviseurDe(state));
  const Json choix = {{"jour", banc::AUJOURDHUI}, {"onglet", onglet},         {"emetteur", nullptr},
                      {"periode", periode},       {"groupement", groupement}, {"recherche", recherche},
                      {"dossier", nullptr},       {"facture", nullptr}};
  banc::mesurerLAppel(state, "pageDesFacturesRecues",
                      Json::array({r.registre, Json::array({{{"rappel_echeance_jours", 7}}}), choix, page}));
}

void pageDesFacturesRecuesALaFrappe(benchmark::State& state) {
  pageDesFacturesRecues(state, socle::enJson(socle::periodeDesTroisDerniersMois(banc::AUJOURDHUI)), "toutes",
                        "emetteur", "so", 1);
}

void pageDesFacturesRecuesDesPayees(benchmark::State& state) {
  pageDesFacturesRecues(state, socle::enJson(socle::TOUTE_LA_PERIODE), "payees", nullptr, "", 3);
}

}  // namespace

BENCHMARK(facturesDuRegistre)->Apply(banc::pleineEtDemiTaille);
BENCHMARK(chiffresDesFacturesRecues)->Apply(banc::pleineEtDemiTaille);
BENCHMARK(pageDesFacturesRecuesALaFrappe)->Apply(banc::pleineEtDemiTaille);
BENCHMARK(pageDesFacturesRecuesDesPayees)->Apply(banc::pleineTaille);
