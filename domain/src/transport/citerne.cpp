/*
 * Builds a truck's tank from database rows, samples its gauge table for display and checks a tank
 * typed in a form. citerneDuCamion sorts compartments and lines once, and the extract and the
 * shape comparison rely on that order. controlerCiterne works on the typed JSON instead, matching
 * lines to compartments by a normalised name rather than an id, and returns at the first fault.
 * Its messages come from the shared texts and from the small builders that insert a name or a
 * height.
 */
#include "transport/citerne.h"

#include <algorithm>
#include <map>

#include "socle/lire_ligne.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::texteDe;

constexpr std::string_view CAPACITE_INVALIDE = "Chaque compartiment a sa capacité en litres.";
constexpr std::string_view BAREMAGE_COMPARTIMENT_INCONNU =
    "Chaque ligne du barémage nomme un compartiment de la citerne.";

Json enJson(const LigneDeBaremage& l) {
  return {{"compartiment_id", l.compartiment_id}, {"hauteur_cm", l.hauteur_cm}, {"litres", l.litres}};
}

Json enJson(const std::vector<LigneDeBaremage>& lignes) {
  Json liste = Json::array();
  for (const LigneDeBaremage& l : lignes) liste.push_back(enJson(l));
  return liste;
}

// Compares the lines pairwise by position, so both tables must already be sorted by height. The
// compartment ids are ignored, since they differ between two compartments of the same shape. The
// size check comes first because std::equal reads the second table for as long as the first one
// lasts.
bool memeForme(const CompartimentDeCiterne& a, const CompartimentDeCiterne& b) {
  if (a.capacite_litres != b.capacite_litres || a.baremage.size() != b.baremage.size()) return false;
  return std::equal(a.baremage.begin(), a.baremage.end(), b.baremage.begin(),
                    [](const LigneDeBaremage& x, const LigneDeBaremage& y) {
                      return x.hauteur_cm == y.hauteur_cm && x.litres == y.litres;
                    });
}

// A positive safe integer, else null.
std::optional<std::int64_t> positif(const Json& ligne, std::string_view colonne) {
  const auto n = socle::entierSur(socle::valeurDe(ligne, colonne));
  if (!n || *n <= 0) return std::nullopt;
  return n;
}

// A value that is not text gives an empty name, as does one made only of white space, so callers
// test for emptiness alone.
std::string nomTape(const Json& ligne, std::string_view colonne) {
  const Json& valeur = socle::valeurDe(ligne, colonne);
  return valeur.is_string() ? std::string(socle::unicode::rogner(valeur.get_ref<const std::string&>())) : "";
}

}  // namespace

CiterneDuCamion citerneDuCamion(const Json& compartiments, const Json& lignes) {
  CiterneDuCamion citerne;
  for (const Json& c : compartiments) {
    citerne.compartiments.push_back({std::string(texteDe(c, "id")),
                                     entierDe(c, "rang"),
                                     std::string(texteDe(c, "nom")),
                                     entierDe(c, "capacite_litres"),
                                     {}});
    citerne.capacite += entierDe(c, "capacite_litres");
  }
  // Stable, so compartments of equal rank keep the order of their rows. The last one after this
  // sort is the one extraitDuBaremage names as the last.
  std::stable_sort(citerne.compartiments.begin(), citerne.compartiments.end(),
                   [](const CompartimentDeCiterne& a, const CompartimentDeCiterne& b) { return a.rang < b.rang; });
  for (const Json& l : lignes) {
    // The first compartment with the line's id takes it. When none matches, the loop ends without
    // adding anything and the line is dropped.
    for (CompartimentDeCiterne& c : citerne.compartiments) {
      if (c.id != texteDe(l, "compartiment_id")) continue;
      c.baremage.push_back({c.id, entierDe(l, "hauteur_cm"), entierDe(l, "litres")});
      break;
    }
  }
  // Sorted once every line is attached, because the rows come in no given order. memeForme and the
  // extract both read the tables by position.
  for (CompartimentDeCiterne& c : citerne.compartiments) {
    std::stable_sort(c.baremage.begin(), c.baremage.end(),
                     [](const LigneDeBaremage& a, const LigneDeBaremage& b) { return a.hauteur_cm < b.hauteur_cm; });
  }
  return citerne;
}

Json enJson(const CiterneDuCamion& citerne) {
  Json compartiments = Json::array();
  for (const CompartimentDeCiterne& c : citerne.compartiments) {
    compartiments.push_back({{"id", c.id},
                             {"rang", c.rang},
                             {"nom", c.nom},
                             {"capacite_litres", c.capacite_litres},
                             {"baremage", enJson(c.baremage)}});
  }
  return {{"compartiments", std::move(compartiments)}, {"capacite", citerne.capacite}};
}

std::optional<ExtraitDuBaremage> extraitDuBaremage(const CiterneDuCamion& citerne) {
  const auto premier = std::find_if(citerne.compartiments.begin(), citerne.compartiments.end(),
                                    [](const CompartimentDeCiterne& c) { return !c.baremage.empty(); });
  if (premier == citerne.compartiments.end()) return std::nullopt;
  // The last name is taken from the whole tank, even when that compartment has no lines of its
  // own.
  ExtraitDuBaremage extrait{premier->nom, premier->capacite_litres, {}, false, citerne.compartiments.back().nom};
  const std::vector<LigneDeBaremage>& lignes = premier->baremage;
  const std::size_t n = lignes.size();
  if (n <= LIGNES_DE_L_EXTRAIT) {
    extrait.lignes = lignes;
  } else {
    // Position i × (n − 1) / (m − 1), halves going up, in integers.
    const std::size_t intervalles = LIGNES_DE_L_EXTRAIT - 1;
    // Adding half the divisor before dividing rounds to the nearest position. With 8 lines and 5
    // intervals the positions are 0, 1, 3, 4, 6 and 7. The first and last lines are always kept,
    // and as this branch has at least 7 lines, the step exceeds 1 and no line is taken twice.
    for (std::size_t i = 0; i < LIGNES_DE_L_EXTRAIT; ++i) {
      extrait.lignes.push_back(lignes[(2 * i * (n - 1) + intervalles) / (2 * intervalles)]);
    }
  }
  const auto& tous = citerne.compartiments;
  // Every compartment is compared with the tank's first one, not with the one shown. If the first
  // has no lines while another does, the shapes differ.
  extrait.dememeForme =
      tous.size() > 1 && std::all_of(tous.begin() + 1, tous.end(),
                                     [&](const CompartimentDeCiterne& c) { return memeForme(tous.front(), c); });
  return extrait;
}

Json enJson(const ExtraitDuBaremage& e) {
  return {{"compartiment", e.compartiment},
          {"capacite", e.capacite},
          {"lignes", enJson(e.lignes)},
          {"dememeForme", e.dememeForme},
          {"dernier", e.dernier}};
}

Json enDeuxColonnes(const Json& lignes) {
  // The odd row goes to the left: 5 rows give a left half of 3, so the pairs are rows 0 and 3, 1
  // and 4, then 2 and null.
  const std::size_t gauche = (lignes.size() + 1) / 2;
  Json paires = Json::array();
  for (std::size_t i = 0; i < gauche; ++i) {
    paires.push_back(Json::array({lignes[i], gauche + i < lignes.size() ? lignes[gauche + i] : Json()}));
  }
  return paires;
}

std::string litresAuDessusDeLaCapacite(std::string_view nom) {
  return "Les litres d'une ligne ne dépassent pas la capacité du compartiment " + std::string(nom) + ".";
}

std::string hauteurDejaLa(std::string_view nom, std::int64_t hauteur) {
  return "Le compartiment " + std::string(nom) + " a déjà une ligne à " + std::to_string(hauteur) + " cm.";
}

bool pasCroissant(std::int64_t hauteur, std::int64_t litres, std::int64_t autreHauteur, std::int64_t autreLitres) {
  // Two lines at the same height are never reported here, whatever their litres; controlerCiterne
  // tests that case separately.
  return (hauteur < autreHauteur && litres >= autreLitres) || (hauteur > autreHauteur && litres <= autreLitres);
}

std::string cleDeCompartiment(std::string_view nom) {
  std::string sansEspace;
  for (const std::string_view mot : socle::unicode::mots(nom)) sansEspace += mot;
  return socle::unicode::enMajuscules(sansEspace);
}

// The compartments are read in full before any gauge line, since a line needs the capacity of the
// compartment it names. Within each part the rows are checked in typed order, so the answer is the
// earliest faulty row.
std::optional<FauteDeCiterne> controlerCiterne(const Json& saisie) {
  const auto faute = [](std::string_view code, std::string message, std::string_view champ) {
    return FauteDeCiterne{std::string(code), std::move(message), std::string(champ)};
  };
  std::map<std::string, std::int64_t> capacites;  // by compartment key
  for (const Json& c : socle::valeurDe(saisie, "compartiments")) {
    const std::string nom = nomTape(c, "nom");
    if (nom.empty()) return faute("compartiment_sans_nom", std::string(COMPARTIMENT_SANS_NOM), "compartiments");
    const auto capacite = positif(c, "capacite");
    if (!capacite) return faute("capacite_invalide", std::string(CAPACITE_INVALIDE), "compartiments");
    // emplace inserts nothing when the key exists, which is how a second "c 1" after "C1" is
    // caught. The message quotes the name as typed, only trimmed.
    if (!capacites.emplace(cleDeCompartiment(nom), *capacite).second) {
      return faute("compartiment_double", "Deux compartiments s'appellent " + nom + ".", "compartiments");
    }
  }
  struct Releve {
    std::int64_t hauteur;
    std::int64_t litres;
  };
  std::map<std::string, std::vector<Releve>> releves;  // by compartment key
  for (const Json& l : socle::valeurDe(saisie, "baremage")) {
    const std::string compartiment = nomTape(l, "compartiment");
    const std::string cle = cleDeCompartiment(compartiment);
    const auto capacite = capacites.find(cle);
    if (compartiment.empty() || capacite == capacites.end()) {
      return faute("baremage_compartiment_inconnu", std::string(BAREMAGE_COMPARTIMENT_INCONNU), "baremage");
    }
    const auto hauteur = positif(l, "hauteur");
    if (!hauteur) return faute("hauteur_invalide", std::string(HAUTEUR_INVALIDE), "baremage");
    const auto litres = positif(l, "litres");
    if (!litres) return faute("litres_invalides", std::string(LITRES_DU_BAREMAGE_INVALIDES), "baremage");
    // Litres equal to the capacity are accepted, so a full compartment can have its line.
    if (*litres > capacite->second) {
      return faute("litres_au_dessus_de_la_capacite", litresAuDessusDeLaCapacite(compartiment), "baremage");
    }
    // Lines may be typed in any order of height, so each new one is compared with all the earlier
    // ones of its compartment, not just the previous one.
    std::vector<Releve>& avant = releves[cle];
    // This pass finishes before the growth check starts, so a repeated height is reported as such
    // even when the line also contradicts another one.
    for (const Releve& r : avant) {
      if (r.hauteur == *hauteur) {
        return faute("hauteur_deja_la", hauteurDejaLa(compartiment, *hauteur), "baremage");
      }
    }
    for (const Releve& r : avant) {
      if (pasCroissant(*hauteur, *litres, r.hauteur, r.litres)) {
        return faute("baremage_pas_croissant", std::string(BAREMAGE_PAS_CROISSANT), "baremage");
      }
    }
    // Kept only after passing every check, so the stored lines are always consistent with one
    // another.
    avant.push_back({*hauteur, *litres});
  }
  return std::nullopt;
}

}  // namespace ambrelune::transport
