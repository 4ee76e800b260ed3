/*
 * Fetches one address into memory with libcurl, under a byte ceiling. The address is checked
 * first, then a handle is set up for this call alone, and curl feeds each received block to a
 * callback that fills a buffer on the caller's stack. A completed exchange gives back its status
 * and body; a refused address, an oversized body or a failed transfer gives an error text.
 */
#include "client_curl.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace ambrelune::hote {
namespace {

constexpr long DELAI_DE_CONNEXION_EN_SECONDES = 30;
constexpr long DEBIT_MINIMAL_EN_OCTETS_PAR_SECONDE = 1024;
constexpr long DUREE_DU_DEBIT_MINIMAL_EN_SECONDES = 60;
constexpr long REDIRECTIONS_MAXIMALES = 5;

bool estPermise(const std::string& adresse, bool bouclageLocalPermis) {
  if (adresse.starts_with("https://")) return true;
  if (!bouclageLocalPermis) return false;
  constexpr std::string_view BOUCLAGE = "http://127.0.0.1";
  // The prefix alone is not enough: a further digit or a '.' right after it, as in a longer host
  // name, is refused.
  return adresse.starts_with(BOUCLAGE) &&
         (adresse.size() == BOUCLAGE.size() || adresse[BOUCLAGE.size()] == ':' || adresse[BOUCLAGE.size()] == '/');
}

struct Reception {
  std::vector<std::uint8_t> corps;
  std::size_t plafond;
  bool depasse = false;
};

std::size_t recevoir(char* donnees, std::size_t taille, std::size_t nombre, void* reception) {
  auto& r = *static_cast<Reception*>(reception);
  const std::size_t recus = taille * nombre;
  // The body never exceeds the ceiling, so this subtraction cannot wrap, whereas a sum could. With
  // a ceiling of 100 and 90 bytes held, a block of 10 is kept and one of 11 is refused.
  if (recus > r.plafond - r.corps.size()) {
    // curl itself will report only a write error; this flag tells obtenir that the ceiling was the
    // cause.
    r.depasse = true;
    return 0;  // ends the transfer
  }
  r.corps.insert(r.corps.end(), donnees, donnees + recus);
  return recus;
}

std::string tropGros(std::size_t plafond) {
  return "Le fichier de mise à jour dépasse la taille permise (" + std::to_string(plafond) + " octets).";
}

}  // namespace

OuEchec<ReponseHttp> ClientCurl::obtenir(const std::string& adresse, std::size_t plafond) {
  if (!estPermise(adresse, bouclageLocalPermis_)) {
    return Echec{"La mise à jour ne se télécharge qu'en HTTPS, pas depuis « " + adresse.substr(0, 200) + " »."};
  }
  static std::once_flag initialise;
  // libcurl's global set-up must come before the first handle, and call_once keeps concurrent
  // first calls from running it twice.
  std::call_once(initialise, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return Echec{"Le client HTTP des mises à jour ne s'ouvre pas."};
  Reception reception{{}, plafond};
  char erreur[CURL_ERROR_SIZE] = "";
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, adresse.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, bouclageLocalPermis_ ? "https,http" : "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, REDIRECTIONS_MAXIMALES);
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, DELAI_DE_CONNEXION_EN_SECONDES);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, DEBIT_MINIMAL_EN_OCTETS_PAR_SECONDE);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, DUREE_DU_DEBIT_MINIMAL_EN_SECONDES);
  // Stops a body whose announced size is too large; one that announces no size is caught by
  // recevoir as it arrives.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(plafond));
  // Keeps curl from using signals for its timeouts, which do not suit a program with several
  // threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, recevoir);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &reception);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erreur);
  const CURLcode code = curl_easy_perform(c);
  // Tested before the general failure, because a refusal by recevoir also ends with a code other
  // than CURLE_OK.
  if (code == CURLE_FILESIZE_EXCEEDED || reception.depasse) return Echec{tropGros(plafond)};
  if (code != CURLE_OK) {
    return Echec{"Le serveur des mises à jour ne répond pas : " +
                 std::string(erreur[0] != '\0' ? erreur : curl_easy_strerror(code))};
  }
  ReponseHttp reponse;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reponse.statut);
  reponse.corps = std::move(reception.corps);
  return reponse;
}

}  // namespace ambrelune::hote
