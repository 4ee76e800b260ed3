// The four kinds of earlier data a marketer takes over, one file each: their names, the table each
// feeds, and the fields a file of that kind carries with the column titles recognised for each.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "marketeur/clients/stations.h"

namespace ambrelune::marketeur {

enum class SorteDeReprise { bons, factures, clients, fournisseurs };

inline constexpr std::array<SorteDeReprise, 4> SORTES_DE_REPRISE = {
    SorteDeReprise::bons, SorteDeReprise::factures, SorteDeReprise::clients, SorteDeReprise::fournisseurs};
inline constexpr std::array<SorteDeReprise, 4> SORTES_IMPORTABLES = {
    SorteDeReprise::bons, SorteDeReprise::clients, SorteDeReprise::fournisseurs, SorteDeReprise::factures};

inline constexpr std::string_view ORDRE_CONSEILLE_DE_LA_REPRISE =
    "L'ordre conseillé : vos clients et vos transporteurs d'abord, puis vos bons de livraison, enfin vos factures "
    "reçues.";
// The choice that leaves a column out.
inline constexpr std::string_view NE_PAS_REPRENDRE = "Ne pas reprendre";
// In a correspondence of names: the record is to be created by the import.
inline constexpr std::string_view CREER_LA_FICHE = "creer";
// Every taken-over note is under the network's regime, whose equalisation is refunded.
inline constexpr std::string_view REGIME_DES_BONS_REPRIS = REGIME_DU_RESEAU;

std::string_view cleDe(SorteDeReprise sorte);
// The kind of that key, or nothing.
std::optional<SorteDeReprise> sorteDeReprise(std::string_view cle);
// LIBELLE_SORTE_DE_REPRISE: "Bons de livraison", "Factures reçues", "Clients", "Transporteurs".
std::string_view libelleSorteDeReprise(SorteDeReprise sorte);
// TABLE_DE_REPRISE: the table the kind's lines are written into.
std::string_view tableDeReprise(SorteDeReprise sorte);

// A field of a file: `noms` are the column titles recognised by themselves, normalised.
struct ChampDeReprise {
  std::string_view id;
  std::string_view libelle;
  bool obligatoire;
  std::span<const std::string_view> noms;
};

// CHAMPS_DE_REPRISE of the kind, in the order a file's columns are matched against them.
std::span<const ChampDeReprise> champsDeReprise(SorteDeReprise sorte);

}  // namespace ambrelune::marketeur
