// The marketer's settings row (`reglages_marketeur`), one per company, whose id is the company's: the
// header printed on notes and invoices, the note prefix, the alert thresholds, the print calibration and
// template, the form's copies, and the note-number continuation that only the server sets, at a change
// of issuing desk. Its rule, and the constants the server uses too when it creates a company.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "socle/lecteur.h"
#include "socle/regle_table.h"

namespace ambrelune::marketeur {

// The prefix of note numbers (PREFIXE_DES_BONS): 1 to 6 characters, each a capital A to Z or a digit.
inline constexpr std::size_t PREFIXE_DES_BONS_LONGUEUR_MAXIMUM = 6;
bool estUnPrefixeDesBons(std::string_view prefixe);

inline constexpr std::string_view PREFIXE_DES_BONS_ILLISIBLE =
    "Le préfixe des bons de livraison s'écrit en lettres capitales et en chiffres, six au plus.";
inline constexpr std::string_view NOM_DE_L_ENTETE_MANQUANT =
    "Donnez le nom de la société, tel qu'il s'imprime sur les bons de livraison.";
inline constexpr std::string_view EXEMPLAIRES_INVALIDES =
    "Le nombre d'exemplaires de la liasse est un nombre entier, de 1 à 12.";

// The prefix a rule's message writes in front of a note or invoice number: the company's settings'
// (read by its id), or "BL" when the company has no settings row.
std::string prefixeDesBons(const socle::Lecteur& lecteur, std::string_view abonneId);

socle::ReponseRegle regleReglagesMarketeur(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::marketeur
