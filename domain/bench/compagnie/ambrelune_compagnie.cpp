// ambrelune-compagnie: the benchmarks' company, for whoever measures outside the native benchmarks.
//
//   ambrelune-compagnie [--diviseur N]                 the download stream a device would receive of it
//                                                      (NDJSON on the standard output, protocole.h)
//   ambrelune-compagnie [--diviseur N] --base FICHIER  a device's database holding it, written by the
//                                                      local engine from that stream (FICHIER replaced)
//
// N divides every count (1, the full size, by default; 5 gives a fifth). A few figures go to the error
// stream.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "compagnie/compagnie.h"
#include "localdb/api.h"
#include "localdb/protocole.h"
#include "socle/json.h"

using namespace ambrelune;

namespace {

constexpr std::string_view USAGE = "usage : ambrelune-compagnie [--diviseur N] [--base FICHIER]\n";
constexpr int DIVISEUR_MAX = 1000;

struct Options {
  int diviseur = 1;
  std::optional<std::string> base;
};

std::optional<Options> lireOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string_view valeur = argv[++i];
    if (option == "--diviseur") {
      const auto [fin, erreur] = std::from_chars(valeur.data(), valeur.data() + valeur.size(), options.diviseur);
      if (erreur != std::errc() || fin != valeur.data() + valeur.size() || options.diviseur < 1 ||
          options.diviseur > DIVISEUR_MAX) {
        return std::nullopt;
      }
    } else if (option == "--base") {
      options.base = std::string(valeur);
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// Feeds the stream to the local engine in blocks, as the worker does from the network.
int ecrireLaBase(const banc::Compagnie& compagnie, const std::string& fichier) {
  std::filesystem::remove(fichier);
  localdb_base* base = localdb_ouvrir(fichier.c_str());
  if (!base) {
    std::cerr << "ambrelune-compagnie : " << localdb_erreur_d_ouverture() << "\n";
    return 1;
  }
  localdb_commencer_descente(base);
  std::string bloc;
  std::size_t lignes = 0;
  std::string erreur;
  const auto envoyer = [&] {
    const Json reponse = Json::parse(localdb_recevoir(base, bloc.data(), bloc.size(), banc::MAINTENANT.data()));
    const Json& valeur = reponse.value("valeur", Json());
    if (!reponse.value("ok", false) || (valeur.is_object() && !valeur.value("erreur", Json()).is_null())) {
      erreur = reponse.dump();
    }
    bloc.clear();
  };
  banc::fluxDeLaCompagnie(compagnie, localdb::protocole::ETAPE_DU_FLUX, [&](std::string_view ligne) {
    bloc.append(ligne).push_back('\n');
    ++lignes;
    if (bloc.size() > (1 << 20) && erreur.empty()) envoyer();
  });
  if (erreur.empty()) envoyer();
  localdb_fermer(base);
  if (!erreur.empty()) {
    std::cerr << "ambrelune-compagnie : le moteur refuse le flux : " << erreur << "\n";
    return 1;
  }
  std::cerr << lignes << " lignes du flux appliquées dans " << fichier << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = lireOptions(argc, argv);
  if (!options) {
    std::cerr << USAGE;
    return 2;
  }
  const auto debut = std::chrono::steady_clock::now();
  const banc::Compagnie compagnie(options->diviseur);
  std::cerr << "compagnie au 1/" << options->diviseur << " construite en "
            << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut).count()
            << " ms :";
  for (const char* table : {"clients", "bons_commande", "bons_livraison", "factures_clients", "lignes_facture_client",
                            "reglements_clients", "voyages", "factures_transport"}) {
    std::cerr << " " << table << " " << compagnie.table(table).size();
  }
  std::cerr << "\n";
  if (options->base) return ecrireLaBase(compagnie, *options->base);
  banc::fluxDeLaCompagnie(compagnie, localdb::protocole::ETAPE_DU_FLUX, [](std::string_view ligne) {
    std::fwrite(ligne.data(), 1, ligne.size(), stdout);
    std::fputc('\n', stdout);
  });
  return std::fflush(stdout) == 0 ? 0 : 1;
}
