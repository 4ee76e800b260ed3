#include "imprimante/spouleur_cups.h"

#include <cups/cups.h>
#include <sys/socket.h>

#include <string_view>
#include <utility>

namespace ambrelune::hote {
namespace {

struct FermerLaConnexion {
  void operator()(http_t* http) const { httpClose(http); }
};
using Connexion = std::unique_ptr<http_t, FermerLaConnexion>;

struct LibererLaReponse {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};

bool reussi(ipp_status_t statut) { return statut <= IPP_STATUS_OK_EVENTS_COMPLETE; }

// Called when an answer is late: ends the exchange instead of waiting on.
int abandonnerLAttente(http_t*, void*) { return 0; }

Connexion connecter(const DelaisCups& delais) {
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              static_cast<int>(delais.connexion.count()), nullptr);
  if (http) {
    httpSetTimeout(http, std::chrono::duration<double>(delais.reponse).count(), abandonnerLAttente, nullptr);
  }
  return Connexion(http);
}

// A name CUPS can hold as a queue's: 1 to 127 bytes, no blank or control character and none of the
// characters that would change the address it is asked under.
bool nomDeFilePossible(std::string_view nom) {
  if (nom.empty() || nom.size() > 127) return false;
  for (const char c : nom) {
    const auto octet = static_cast<unsigned char>(c);
    if (octet <= ' ' || octet == 0x7F || std::string_view("/\\?#'\"@").find(c) != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

// The queue exists, is not stopped and accepts jobs.
bool filePrete(http_t* http, const std::string& nom) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   nom.c_str());
  ipp_t* demande = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(demande, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const attributs[] = {"printer-state", "printer-is-accepting-jobs"};
  ippAddStrings(demande, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, attributs);
  const std::unique_ptr<ipp_t, LibererLaReponse> reponse(cupsDoRequest(http, demande, "/"));
  if (!reponse || !reussi(ippGetStatusCode(reponse.get()))) return false;
  ipp_attribute_t* etat = ippFindAttribute(reponse.get(), "printer-state", IPP_TAG_ENUM);
  ipp_attribute_t* accepte = ippFindAttribute(reponse.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
  return etat && accepte && ippGetInteger(etat, 0) != IPP_PSTATE_STOPPED && ippGetBoolean(accepte, 0);
}

// One queue, and the job of the document under way. A job whose document did not reach the server
// whole is cancelled, so nothing of it can print later.
class ImprimanteCups final : public ImprimanteOuverte {
 public:
  ImprimanteCups(Connexion http, std::string nom) : http_(std::move(http)), nom_(std::move(nom)) {}

  bool commencerLeDocument(std::string_view nom) override {
    const std::string titre(nom);
    travail_ = cupsCreateJob(http_.get(), nom_.c_str(), titre.c_str(), 0, nullptr);
    if (travail_ == 0) return false;
    if (cupsStartDocument(http_.get(), nom_.c_str(), travail_, titre.c_str(), CUPS_FORMAT_RAW, 1) ==
        HTTP_STATUS_CONTINUE) {
      return true;
    }
    annulerLeTravail();
    return false;
  }

  bool commencerLaPage() override { return true; }  // a raw job has no pages of its own

  std::size_t ecrire(std::span<const std::uint8_t> octets) override {
    const auto* donnees = reinterpret_cast<const char*>(octets.data());
    return cupsWriteRequestData(http_.get(), donnees, octets.size()) == HTTP_STATUS_CONTINUE ? octets.size() : 0;
  }

  void finirLaPage() override {}

  bool finirLeDocument() override {
    if (reussi(cupsFinishDocument(http_.get(), nom_.c_str()))) return true;
    annulerLeTravail();
    return false;
  }

 private:
  void annulerLeTravail() { cupsCancelJob2(http_.get(), nom_.c_str(), travail_, 0); }

  Connexion http_;
  std::string nom_;
  int travail_ = 0;
};

}  // namespace

SpouleurCups::SpouleurCups(DelaisCups delais) : delais_(delais) {}

std::optional<std::string> SpouleurCups::imprimanteParDefaut() {
  const Connexion http = connecter(delais_);
  if (!http) return std::nullopt;
  const char* nom = cupsGetDefault2(http.get());
  if (!nom) return std::nullopt;
  return std::string(nom);
}

std::unique_ptr<ImprimanteOuverte> SpouleurCups::ouvrir(const std::string& nom) {
  if (!nomDeFilePossible(nom)) return nullptr;
  Connexion http = connecter(delais_);
  if (!http || !filePrete(http.get(), nom)) return nullptr;
  return std::make_unique<ImprimanteCups>(std::move(http), nom);
}

}  // namespace ambrelune::hote
