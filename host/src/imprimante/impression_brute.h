// Raw printing, step by step, on any spooler: open the printer (the default one when no name is given),
// then one document of raw bytes holding one page and one write. The bytes are sent unchanged. Every
// failure is answered with the sentence the user's screen may show; nothing here throws.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "imprimante/spouleur.h"

namespace ambrelune::hote {

inline constexpr std::string_view RIEN_A_IMPRIMER = "Rien à imprimer.";
inline constexpr std::string_view AUCUNE_IMPRIMANTE = "Aucune imprimante n'est installée sur ce poste.";
inline constexpr std::string_view IMPRIMANTE_NE_REPOND_PAS = "L'imprimante « {nom} » ne répond pas.";
inline constexpr std::string_view DOCUMENT_REFUSE = "L'imprimante a refusé le document.";
inline constexpr std::string_view PAGE_REFUSEE = "L'imprimante a refusé la page.";
inline constexpr std::string_view IMPRESSION_INTERROMPUE =
    "L'impression s'est arrêtée en route : vérifiez la liasse et réessayez.";
inline constexpr std::string_view NOM_DU_DOCUMENT = "Bon de livraison Ambrelune";

// IMPRIMANTE_NE_REPOND_PAS with that printer's name in place of {nom}.
std::string imprimanteQuiNeRepondPas(std::string_view nom);

// An open printer, or the sentence saying why none could be opened.
struct Ouverture {
  std::unique_ptr<ImprimanteOuverte> imprimante;
  std::string erreur;
};

// The named printer when a non-empty name is given, else the workstation's default one.
Ouverture ouvrir_l_imprimante(Spouleur& spouleur, const std::optional<std::string>& imprimante);

// One raw document with all the bytes; the printer is closed last. None when printed.
std::optional<std::string> imprimer_en_brut(Spouleur& spouleur, const std::optional<std::string>& imprimante,
                                            std::span<const std::uint8_t> octets);

// True when the printer can be opened; it is closed at once.
bool imprimantePrete(Spouleur& spouleur, const std::optional<std::string>& imprimante);

// Empty bytes are refused before any printer is asked; else as imprimer_en_brut.
std::optional<std::string> imprimer(Spouleur& spouleur, std::span<const std::uint8_t> octets,
                                    const std::optional<std::string>& imprimante);

}  // namespace ambrelune::hote
