// The check of one line of a carrier file: a carrier already there is left as it is.
#include <optional>

#include "marketeur/reprise/lignes_de_reprise.h"
#include "marketeur/reprise/normaliser.h"
#include "marketeur/transporteurs/transporteurs.h"
#include "socle/formats.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view CLE_TVA_INVALIDE =
    "La clé TVA est « oui » ou « non » : corrigez-la dans le fichier, puis choisissez-le de nouveau.";
constexpr std::string_view MODE_INVALIDE =
    "Le mode de paiement est « chèque » ou « carburant » : corrigez-le dans le fichier, puis choisissez-le de "
    "nouveau.";

// The nine digits of a number written with blanks, points, dashes or plus signs, after the country's
// 224; nothing otherwise.
std::optional<std::string> neufChiffres(std::string_view ecrit) {
  std::string chiffres;
  for (std::size_t i = 0; i < ecrit.size();) {
    const char32_t c = socle::unicode::lire(ecrit, i);
    // Separators are skipped wherever they stand, so « +224 123-45-67-89 » collects twelve digits
    // and comes out as 123456789.
    if (socle::unicode::estBlanc(c) || c == '.' || c == '-' || c == '+') continue;
    if (c < '0' || c > '9') return std::nullopt;
    chiffres.push_back(static_cast<char>(c));
    // Twelve is the country's three digits plus nine; stopping here also bounds the work on a very
    // long cell.
    if (chiffres.size() > 12) return std::nullopt;
  }
  if (chiffres.starts_with("224")) chiffres.erase(0, 3);
  if (chiffres.size() != 9) return std::nullopt;
  return chiffres;
}

}  // namespace

VerdictDeLigne controlerUnTransporteur(const ValeursDeLaLigne& v, const IndexDeLaReprise& index) {
  const std::string_view nom = v["nom"];
  if (nom.empty()) return refusee(std::string(SANS_NOM), std::string(NOM_TRANSPORTEUR));
  const std::string reference(nom);
  const std::string cle = normaliser(nom);
  // A carrier already known is settled before its other cells are read, so a bad one among them
  // does not refuse the line.
  if (index.connu.nomsDeTransporteurs.contains(cle)) return dejaLa(reference);
  const std::string tva = normaliser(v["cle_tva"]);
  // An empty cell is accepted and becomes false below, the same as « non ».
  if (!tva.empty() && tva != "oui" && tva != "non") return refusee(reference, std::string(CLE_TVA_INVALIDE));
  const std::string mode = normaliser(v["mode"]);
  // Compares the start of the normalised cell with the key, so words after it are accepted; the
  // keys must themselves be in normalised form for this to match.
  const bool carburant = mode.starts_with(cleDe(ModeDePaiement::carburant));
  if (!mode.empty() && !carburant && !mode.starts_with(cleDe(ModeDePaiement::cheque))) {
    return refusee(reference, std::string(MODE_INVALIDE));
  }
  const std::string_view telephoneEcrit = v["telephone"];
  // Nothing comes back for an empty cell as well as for an unreadable one; the next line tells
  // them apart, and the empty one is stored as null.
  const auto telephone = neufChiffres(telephoneEcrit);
  if (!telephoneEcrit.empty() && !telephone) return refusee(reference, std::string(socle::TELEPHONE_ILLISIBLE));

  Json d = Json::object();
  d["nom"] = nom;
  d["cle_tva"] = tva == "oui";
  // An empty mode ends up as cheque, since only carburant was singled out above.
  d["mode_paiement"] = cleDe(carburant ? ModeDePaiement::carburant : ModeDePaiement::cheque);
  d["telephone"] = telephone ? Json(*telephone) : Json(nullptr);
  return prete(reference, cle, std::move(d));
}

}  // namespace ambrelune::marketeur
