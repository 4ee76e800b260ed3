// The check of one line of each kind, for controlerLaReprise: its values by field, and what the line
// is: ready with its key and columns, refused with its reason, or already there.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "marketeur/reprise/connu.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

// The trimmed cells of a line by field id; a field no column feeds reads as empty.
class ValeursDeLaLigne {
 public:
  void poser(std::string_view champ, std::string valeur) { valeurs_[std::string(champ)] = std::move(valeur); }
  bool contient(std::string_view champ) const { return valeurs_.find(champ) != valeurs_.end(); }
  std::string_view operator[](std::string_view champ) const {
    const auto trouve = valeurs_.find(champ);
    return trouve == valeurs_.end() ? std::string_view() : std::string_view(trouve->second);
  }

 private:
  std::map<std::string, std::string, std::less<>> valeurs_;
};

struct VerdictDeLigne {
  enum class Issue { prete, refusee, deja };
  Issue issue;
  std::string reference;
  std::string raison;  // refused
  std::string cle;     // ready: what makes two lines the same record
  Json donnees;        // ready
};

// What the line checks of several kinds say alike.
inline constexpr std::string_view SANS_NOM = "(sans nom)";
inline constexpr std::string_view DESTINATION_INCONNUE =
    "La destination « {destination} » n'est pas dans la grille des tarifs.";

// The text, or null when it is empty.
Json texteOuNul(std::string_view texte);

VerdictDeLigne refusee(std::string reference, std::string raison);
VerdictDeLigne dejaLa(std::string reference);
VerdictDeLigne prete(std::string reference, std::string cle, Json donnees);

VerdictDeLigne controlerUnBon(const ValeursDeLaLigne& v, const IndexDeLaReprise& index);
VerdictDeLigne controlerUnClient(const ValeursDeLaLigne& v, const IndexDeLaReprise& index);
VerdictDeLigne controlerUnTransporteur(const ValeursDeLaLigne& v, const IndexDeLaReprise& index);
VerdictDeLigne controlerUneFacture(const ValeursDeLaLigne& v, const IndexDeLaReprise& index);

}  // namespace ambrelune::marketeur
