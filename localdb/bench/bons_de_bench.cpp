#include "bons_de_bench.h"

#include <filesystem>

#include "compagnie/compagnie.h"
#include "localdb/protocole.h"

namespace ambrelune::localdb::bench {

std::string idDuBon(std::int64_t rang) { return banc::uuid("bons_livraison", static_cast<std::uint32_t>(rang)); }

namespace {

// Four notes per order, both of one product; a sommier per product and thousand ranks, a hundred of
// each product in turn, so that a new note lands on a sommier that already carries 500 notes.
std::int64_t commandeDuRang(std::int64_t rang) { return rang / 4; }
std::int64_t produitDuRang(std::int64_t rang) { return commandeDuRang(rang) % 2; }
std::int64_t sommierDuRang(std::int64_t rang) { return 2 * ((rang / 1000) % 100) + produitDuRang(rang); }
constexpr std::int64_t NOMBRE_DE_SOMMIERS = 200;
constexpr std::int64_t NOMBRE_DE_TRANSPORTEURS = 25;

std::string ligneDuFlux(const char* table, const std::string& id, std::int64_t version, Json ligne) {
  ligne["abonne_id"] = ABONNE;
  ligne["recu_le"] = "2026-03-02 08:12:00+00";
  ligne["version"] = version;
  return Json{{"type", "ligne"}, {"table", table}, {"id", id}, {"version", version}, {"ligne", std::move(ligne)}}.dump() +
         "\n";
}

}  // namespace

Json bonDeLivraison(std::int64_t rang) {
  return {{"abonne_id", ABONNE},
          {"numero", rang + 1},
          {"annee", 2026},
          {"date_bon", "2026-03-02"},
          {"bon_commande_id", idDuBon(1'000'000 + commandeDuRang(rang))},
          {"client_id", idDuBon(2'000'000 + rang % 300)},
          {"client_nom", "Kaloum Pétrole SARL"},
          {"station_nom", "Station de Madina"},
          {"destination_id", idDuBon(3'000'000 + rang % 40)},
          {"destination_nom", "Kankan"},
          {"produit_id", idDuBon(4'000'000 + produitDuRang(rang))},
          {"quantite_litres", 33000},
          {"transporteur_id", idDuBon(5'000'000 + rang % 25)},
          {"transporteur_nom", "Transports du Niger"},
          {"camion_id", idDuBon(6'000'000 + rang % 120)},
          {"immatriculation", "RC 4521 A"},
          {"chauffeur_id", idDuBon(7'000'000 + rang % 150)},
          {"chauffeur_nom", "Mamadou Diallo"},
          {"chauffeur_telephone", "622123456"},
          {"regime_id", idDuBon(8'000'000)},
          {"depot_id", idDuBon(9'000'000)},
          {"sommier_id", idDuBon(10'000'000 + sommierDuRang(rang))},
          {"prix_vente", 1200000},
          {"tarif_destination", 45000},
          {"perequation", 12000},
          {"apporteur_id", nullptr},
          {"apporteur_par_litre", nullptr},
          {"prefixe", "KVR"},
          {"imprime_le", "2026-03-02T08:12:00.000Z"},
          {"reimpressions", 0},
          {"edite_signe_le", "2026-03-02T08:20:00.000Z"},
          {"douane_le", "2026-03-02T09:00:00.000Z"},
          {"declaration_sgp_le", "2026-03-02T09:30:00.000Z"},
          {"liquidation_le", "2026-03-02T10:00:00.000Z"},
          {"charge_le", "2026-03-02T10:40:00.000Z"},
          {"contre_plein_regle_sur_place", 0},
          {"cree_par", idDuBon(11'000'000)},
          {"cree_le", "2026-03-02T08:10:00.000Z"}};
}

socle::ContexteEcriture contexteDuBureau() {
  return {ABONNE, std::nullopt, std::nullopt, true, "2026-03-02T08:00:00.000Z"};
}

std::string fichierDeBench(const std::string& nom) {
  const auto chemin = std::filesystem::temp_directory_path() / ("ambrelune-bench-" + nom + ".db");
  // With the write-ahead log a former run may have left beside it.
  for (const char* suite : {"", "-wal", "-shm"}) std::filesystem::remove(chemin.string() + suite);
  return chemin.string();
}

std::string fluxDeBons(std::int64_t nombre) {
  std::string flux;
  std::size_t derniereEtape = 0;
  for (std::int64_t rang = 0; rang < nombre; ++rang) {
    // Cut in steps as the server cuts a long pass.
    if (flux.size() - derniereEtape >= protocole::ETAPE_DU_FLUX) {
      flux += R"({"type":"etape","position":")" + std::to_string(rang) + R"(.0"})" + "\n";
      derniereEtape = flux.size();
    }
    Json ligne = bonDeLivraison(rang);
    ligne["recu_le"] = "2026-03-02 08:12:00+00";
    ligne["version"] = rang + 1;
    flux += Json{{"type", "ligne"},
                 {"table", "bons_livraison"},
                 {"id", idDuBon(rang)},
                 {"version", rang + 1},
                 {"ligne", std::move(ligne)}}
                .dump() +
            "\n";
  }
  return flux + R"({"type":"point","position":")" + std::to_string(nombre) + R"(.0","dernierLotDecide":0})" + "\n";
}

std::string fluxDesReferences(std::int64_t premierRang, std::int64_t dernierRang) {
  std::string flux;
  std::int64_t version = 10'000'000;
  for (std::int64_t commande = commandeDuRang(premierRang); commande <= commandeDuRang(dernierRang); ++commande) {
    flux += ligneDuFlux("bons_commande", idDuBon(1'000'000 + commande), ++version,
                        {{"numero", commande + 1},
                         {"recu_le_client", "2026-03-01"},
                         {"client_id", idDuBon(2'000'000 + commande % 300)},
                         {"station_id", idDuBon(12'000'000 + commande % 300)},
                         {"produit_id", idDuBon(4'000'000 + commande % 2)},
                         {"quantite_litres", 4 * 33000},
                         {"destination_id", idDuBon(3'000'000 + commande % 40)},
                         {"cree_le", "2026-03-01T08:00:00.000Z"}});
  }
  for (std::int64_t sommier = 0; sommier < NOMBRE_DE_SOMMIERS; ++sommier) {
    flux += ligneDuFlux("sommiers", idDuBon(10'000'000 + sommier), ++version,
                        {{"reception_id", idDuBon(13'000'000)},
                         {"dossier_id", idDuBon(14'000'000)},
                         {"produit_id", idDuBon(4'000'000 + sommier % 2)},
                         {"code", std::to_string(1000 + sommier)},
                         {"ouvert_le", "2026-01-02"},
                         {"quantite_litres", 100'000'000},
                         {"cree_le", "2026-01-02T08:00:00.000Z"}});
  }
  for (std::int64_t transporteur = 0; transporteur < NOMBRE_DE_TRANSPORTEURS; ++transporteur) {
    flux += ligneDuFlux("transporteurs", idDuBon(5'000'000 + transporteur), ++version,
                        {{"nom", "Transports du Niger"},
                         {"cle_tva", 0},
                         {"mode_paiement", "virement"},
                         {"propre", 0},
                         {"actif", 1},
                         {"cree_le", "2026-01-02T08:00:00.000Z"}});
  }
  return flux + R"({"type":"point","position":"0.1","dernierLotDecide":0})" + "\n";
}

std::int64_t recevoirParMorceaux(Base& base, std::string_view flux) {
  constexpr std::size_t TAILLE_DE_LECTURE = 64 * 1024;
  base.commencerDescente();
  std::int64_t appliquees = 0;
  for (std::size_t debut = 0; debut < flux.size(); debut += TAILLE_DE_LECTURE) {
    appliquees += base.recevoir(flux.substr(debut, TAILLE_DE_LECTURE), "2026-03-02T10:00:00.000Z").changements;
  }
  return appliquees;
}

std::unique_ptr<Base> baseAvecDesBons(const std::string& nom, std::int64_t nombre, std::int64_t rangsAEcrire) {
  auto base = std::make_unique<Base>(fichierDeBench(nom));
  recevoirParMorceaux(*base, fluxDesReferences(0, 2 * nombre + rangsAEcrire));
  recevoirParMorceaux(*base, fluxDeBons(nombre));
  return base;
}

}  // namespace ambrelune::localdb::bench
