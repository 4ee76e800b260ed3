// What the settings screens show beside what is typed: today's figure under each alert threshold, the
// next delivery-note number, the issuing desk, the header's preview and the calibration offsets in
// words. Pure functions of the rows the screens read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// The five threshold rows, in order: {cle (the column), libelle ("Aujourd'hui", "Sommier" or null),
// valeur (the figure, or the sentence alone), pastille ({libelle, ton, icone}, or null)}.
// `donnees`: `aujourdhui`; `saisis` (column → typed text) and `reglages` (the row, or null): a typed
// threshold counts when it reads as a whole number (at least 1 for the late return), else the stored
// one; `sommiers` with their balance; `situation`, the lines of the latest statement; `factures`, the
// received invoices with their `paiements`; `bons`, every note with its progress columns.
Json chiffresDesSeuils(const Json& donnees);

struct ProchainNumero {
  std::string numero;                     // "KVR/26/041"
  std::string aide;                       // "Après KVR/26/040 ; …"
  std::optional<std::string> surLePrefixe;  // the sentence under a changed prefix

  bool operator==(const ProchainNumero&) const = default;
};
// The next number of `annee`, as a note would be numbered (every note and the settings' continuation),
// written with `prefixeSaisi` trimmed when it differs from the stored prefix and is one, else with the
// stored prefix. `bons`: {prefixe, annee, numero} of every note.
ProchainNumero prochainNumeroDesReglages(const Json& bons, const Json& reglages, std::string_view prefixeSaisi,
                                         std::int64_t annee);
Json enJson(const ProchainNumero& prochain);

struct PosteEmetteur {
  std::string poste;  // who issues the notes
  std::string suite;  // one desk, the printer, and how the desk changes

  bool operator==(const PosteEmetteur&) const = default;
};
// The form's sheets when the settings give none.
inline constexpr std::int64_t EXEMPLAIRES_PAR_DEFAUT = 7;
// "Liasse de 7 exemplaires": the form of the settings' sheets.
std::string papierDeLaLiasse(std::optional<std::int64_t> exemplaires);

// `cePoste`: this device issues the notes; else `nomDuPoste` names the one that does, or none does.
// `bureau`: the office, typed or stored; `exemplaires`: the form's sheets (7 when none).
PosteEmetteur posteEmetteurDesReglages(bool cePoste, const std::optional<std::string>& nomDuPoste,
                                       std::string_view bureau, std::optional<std::int64_t> exemplaires);

// "Marketeur · bureau de Kaloum · dépôt Kassa", each part only when it is given.
std::string apercuDeLEntete(std::string_view bureau, const std::optional<std::string>& depot);

// The offsets (tenths of a millimetre) in words, horizontal first and only those not 0:
// {mots: [{sens: droite|gauche|bas|haut, texte: "2 mm à droite"}], libelle: "Case N° agrandie : …"}.
Json decalagesEnMots(std::int64_t horizontal, std::int64_t vertical);

}  // namespace ambrelune::marketeur
