// The printer interface raw printing is written against: the print server of the workstation (the
// spooler) and one printer opened on it, in the steps of one raw document. One backend per platform
// (CUPS here); tests give their own. A printer is used by one command and closed when destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ambrelune::hote {

// One open printer. Its destructor closes it; a failure to close is not reported.
class ImprimanteOuverte {
 public:
  virtual ~ImprimanteOuverte() = default;
  // Starts one document of raw bytes (the printer receives them unchanged) under that name.
  virtual bool commencerLeDocument(std::string_view nom) = 0;
  virtual bool commencerLaPage() = 0;
  // Sends the bytes in one write; answers how many were written (0 when the write failed).
  virtual std::size_t ecrire(std::span<const std::uint8_t> octets) = 0;
  virtual void finirLaPage() = 0;
  // Ends the document; false when the spooler did not take it whole.
  virtual bool finirLeDocument() = 0;
};

class Spouleur {
 public:
  virtual ~Spouleur() = default;
  // The workstation's default printer; none when there is none or it cannot be read.
  virtual std::optional<std::string> imprimanteParDefaut() = 0;
  // The printer of that name ready to take a document; null when it cannot be opened.
  virtual std::unique_ptr<ImprimanteOuverte> ouvrir(const std::string& nom) = 0;
};

}  // namespace ambrelune::hote
