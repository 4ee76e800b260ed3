// What the company's builder shares between its parts: the days of its four years, the national
// reference data it names, and the writers of each module.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "compagnie/compagnie.h"

namespace ambrelune::banc::ecrire {

// The company's first day; day n is n days later, and the last day is the eve of AUJOURDHUI.
inline constexpr std::string_view PREMIER_JOUR = "2023-01-02";
int nombreDeJours();
const std::string& jour(int n);
// Day n at hh:mm, as the devices write instants.
std::string instant(int n, int heure, int minute = 0);
// How many days before AUJOURDHUI day n is.
inline int age(int n) { return nombreDeJours() - n; }

inline constexpr std::string_view ESSENCE = "essence";
inline constexpr std::string_view GASOIL = "gasoil";
inline constexpr std::string_view DEPOT = "sgp-conakry";
inline constexpr int DESTINATIONS = 8;
std::string destination(int rang);
const char* nomDeDestination(int rang);
std::int64_t tarifDeDestination(int rang);
// The network's retail price of a product on day n, per litre in centimes of a franc.
std::int64_t prixDuReseau(std::string_view produit, int n);
inline constexpr std::int64_t PEREQUATION = 55000;
// A name of the company's world: a place and a word, distinct for each rank below 80, then numbered.
std::string nomDeSociete(int rang);
std::string telephone(int rang);

void referentiels(Compagnie& c);
void marketeur(Compagnie& c);
void transport(Compagnie& c);

}  // namespace ambrelune::banc::ecrire
