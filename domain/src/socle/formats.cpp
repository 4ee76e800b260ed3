#include "socle/formats.h"

#include <vector>

#include "socle/unicode.h"

namespace ambrelune::socle {

namespace {

// The digits of `valeur` grouped by three from the right.
std::string chiffresGroupes(std::uint64_t valeur) {
  const std::string chiffres = std::to_string(valeur);
  std::string texte;
  for (std::size_t i = 0; i < chiffres.size(); ++i) {
    if (i > 0 && (chiffres.size() - i) % 3 == 0) texte += ESPACE_DES_MILLIERS;
    texte += chiffres[i];
  }
  return texte;
}

std::uint64_t valeurAbsolue(std::int64_t valeur) {
  return valeur < 0 ? 0 - static_cast<std::uint64_t>(valeur) : static_cast<std::uint64_t>(valeur);
}

std::string premiereLettre(std::string_view mot) {
  std::size_t apres = 0;
  unicode::lire(mot, apres);
  return std::string(mot.substr(0, apres));
}

}  // namespace

std::string chiffresDuTexte(std::string_view texte) {
  std::string chiffres;
  for (char c : texte) {
    if (c >= '0' && c <= '9') chiffres += c;
  }
  return chiffres;
}

std::string formaterEntier(std::int64_t valeur) {
  return (valeur < 0 ? std::string(SIGNE_MOINS) : std::string()) + chiffresGroupes(valeurAbsolue(valeur));
}

std::string formaterLitres(std::int64_t litres) { return formaterEntier(litres) + std::string(ESPACE_INSECABLE) + "L"; }

std::string formaterFrancs(std::int64_t francs) {
  return formaterEntier(francs) + std::string(ESPACE_INSECABLE) + "GNF";
}

std::string formaterFrancsSignes(std::int64_t francs) { return (francs > 0 ? "+" : "") + formaterFrancs(francs); }

std::string formaterParLitre(std::int64_t centimes) {
  const std::uint64_t absolu = valeurAbsolue(centimes);
  std::string texte = (centimes < 0 ? std::string(SIGNE_MOINS) : std::string()) + chiffresGroupes(absolu / 100);
  if (const std::uint64_t reste = absolu % 100; reste != 0) {
    texte += ',';
    texte += static_cast<char>('0' + reste / 10);
    texte += static_cast<char>('0' + reste % 10);
  }
  return texte;
}

std::string formaterTelephone(std::string_view telephone) {
  const std::string chiffres = chiffresDuTexte(telephone);
  if (chiffres.size() != 9) return std::string(unicode::rogner(telephone));
  const std::string espace(ESPACE_INSECABLE);
  return chiffres.substr(0, 3) + espace + chiffres.substr(3, 2) + espace + chiffres.substr(5, 2) + espace +
         chiffres.substr(7, 2);
}

std::optional<std::string> telephoneDepuisTexte(std::string_view texte) {
  std::string chiffres = chiffresDuTexte(texte);
  if (chiffres.size() != 9) return std::nullopt;
  return chiffres;
}

std::string initiales(std::string_view nom) {
  const std::vector<std::string_view> mots = unicode::mots(nom);
  if (mots.empty()) return {};
  std::string lettres = premiereLettre(mots.front());
  if (mots.size() >= 2) lettres += premiereLettre(mots.back());
  return unicode::enMajuscules(lettres);
}

std::string pluriel(std::int64_t nombre, std::string_view singulier, std::optional<std::string_view> plurielDuMot) {
  std::string mot(singulier);
  if (nombre > 1) mot = plurielDuMot ? std::string(*plurielDuMot) : mot + "s";
  return formaterEntier(nombre) + " " + mot;
}

std::string enumeration(const std::vector<std::string>& textes) {
  std::string liste;
  for (std::size_t i = 0; i < textes.size(); ++i) {
    if (i > 0) liste += i + 1 == textes.size() ? " et " : ", ";
    liste += textes[i];
  }
  return liste;
}

std::string nomSousUnGeste(std::string_view nom) {
  const std::vector<std::string_view> mots = unicode::mots(nom);
  if (mots.size() < 2) return std::string(unicode::rogner(nom));
  std::string nomCourt = unicode::enMajuscules(premiereLettre(mots.front())) + ".";
  for (std::size_t i = 1; i < mots.size(); ++i) nomCourt += " " + std::string(mots[i]);
  return nomCourt;
}

}  // namespace ambrelune::socle
