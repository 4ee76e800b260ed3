#include "bons_de_bench.h"

#include <cstdio>
#include <filesystem>

namespace ambrelune::localdb::bench {

std::string idDuBon(std::int64_t rang) {
  char id[64];
  std::snprintf(id, sizeof id, "%08llx-0000-4000-8000-%012llx", static_cast<unsigned long long>(rang >> 16),
                static_cast<unsigned long long>(rang));
  return id;
}

Json bonDeLivraison(std::int64_t rang) {
  return {{"abonne_id", ABONNE},
          {"numero", rang + 1},
          {"annee", 2026},
          {"date_bon", "2026-03-02"},
          {"bon_commande_id", idDuBon(1'000'000 + rang / 4)},
          {"client_id", idDuBon(2'000'000 + rang % 300)},
          {"client_nom", "Kaloum Pétrole SARL"},
          {"station_nom", "Station de Madina"},
          {"destination_id", idDuBon(3'000'000 + rang % 40)},
          {"destination_nom", "Kankan"},
          {"produit_id", idDuBon(4'000'000 + rang % 2)},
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
          {"sommier_id", idDuBon(10'000'000 + rang / 500)},
          {"prix_vente", 1200000},
          {"tarif_destination", 45000},
          {"perequation", 12000},
          {"apporteur_id", nullptr},
          {"apporteur_par_litre", nullptr},
          {"prefixe", "KVR"},
          {"imprime_le", "2026-03-02T08:12:00.000Z"},
          {"reimpressions", 0},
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
  std::filesystem::remove(chemin);
  return chemin.string();
}

std::string fluxDeBons(std::int64_t nombre) {
  std::string flux;
  for (std::int64_t rang = 0; rang < nombre; ++rang) {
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

std::int64_t recevoirParMorceaux(Base& base, std::string_view flux) {
  constexpr std::size_t TAILLE_DE_LECTURE = 64 * 1024;
  base.commencerDescente();
  std::int64_t appliquees = 0;
  for (std::size_t debut = 0; debut < flux.size(); debut += TAILLE_DE_LECTURE) {
    appliquees += base.recevoir(flux.substr(debut, TAILLE_DE_LECTURE), "2026-03-02T10:00:00.000Z").changements;
  }
  return appliquees;
}

std::unique_ptr<Base> baseAvecDesBons(const std::string& nom, std::int64_t nombre) {
  auto base = std::make_unique<Base>(fichierDeBench(nom));
  recevoirParMorceaux(*base, fluxDeBons(nombre));
  return base;
}

}  // namespace ambrelune::localdb::bench
