// The check of one line of a client file: a client already there is left as it is (an old file often
// names the station as the client); a new one becomes a client and its station, its agreed price
// turned into the station's discounts on the network price.
#include <algorithm>
#include <optional>
#include <variant>

#include "marketeur/clients/clients.h"
#include "socle/lire_ligne.h"
#include "marketeur/reprise/lignes_de_reprise.h"
#include "marketeur/reprise/normaliser.h"
#include "marketeur/clients/stations.h"
#include "marketeur/verifications.h"
#include "socle/argent.h"
#include "socle/formats.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view PRIX_ILLISIBLE = "Le prix convenu s'écrit en francs par litre, plus grand que zéro.";
constexpr std::string_view RESEAU_ABSENT =
    "Le prix du réseau n'est pas encore sur cet appareil : reprenez ce fichier une fois la structure des prix "
    "arrivée.";
constexpr std::string_view AU_DESSUS_DU_RESEAU =
    "Le prix « {prix} » dépasse le prix du réseau, {prix du réseau} : une station paie au plus le prix du réseau.";
constexpr std::string_view SOUS_LA_SORTIE =
    "Le prix « {prix} » est sous votre prix de sortie du dépôt, {prix de sortie} : une station ne paie pas moins que "
    "ce que vous achetez.";
constexpr std::string_view TYPE_INVALIDE =
    "Le type est « station » ou « industriel » : corrigez-le dans le fichier, puis choisissez-le de nouveau.";

// Amounts in centimes per litre taken off the network price; both at zero mean the station pays
// the network price itself.
struct Remises {
  std::int64_t essence = 0;
  std::int64_t gasoil = 0;
};

// The discounts an agreed price gives, or the reason it cannot be taken.
std::variant<Remises, std::string> remisesDuPrix(std::string_view ecrit, const PrixDuReseauPourLaReprise& reseau) {
  // No agreed price is a valid case with no discount, and returning here lets such a line pass
  // even when the network prices are unknown.
  if (ecrit.empty()) return Remises{};
  const auto prix = socle::centimesDepuisTexte(ecrit);
  if (!prix || *prix <= 0) return std::string(PRIX_ILLISIBLE);
  if (!reseau.essence || !reseau.gasoil) return std::string(RESEAU_ABSENT);
  // One agreed price serves both products, so the lower network price is the ceiling; above it,
  // one of the two discounts would come out negative.
  const std::int64_t plafond = std::min(*reseau.essence, *reseau.gasoil);
  if (*prix > plafond) {
    return remplacer(remplacer(AU_DESSUS_DU_RESEAU, "{prix}", ecrit), "{prix du réseau}", socle::formaterParLitre(plafond));
  }
  // The floor is the higher of the exit prices that are known: 900 and 920 give 920, so neither
  // product goes below its own. With neither known, no floor applies.
  std::optional<std::int64_t> sortie;
  for (const auto& s : {reseau.sortieEssence, reseau.sortieGasoil}) {
    if (s && (!sortie || *s > *sortie)) sortie = s;
  }
  if (sortie && *prix < *sortie) {
    return remplacer(remplacer(SOUS_LA_SORTIE, "{prix}", ecrit), "{prix de sortie}", socle::formaterParLitre(*sortie));
  }
  // With network prices of 1000 and 980 centimes, an agreed price of 950 gives 50 off essence and
  // 30 off gasoil.
  return Remises{*reseau.essence - *prix, *reseau.gasoil - *prix};
}

// Matches on the start of the normalised text, so « Stations » and « Industrie » are taken too. An
// empty cell gets the same kind as « station »; other words give nothing, which the caller
// refuses.
std::optional<std::string> genreDuFichier(std::string_view ecrit) {
  const std::string genre = normaliser(ecrit);
  if (genre.empty() || genre.starts_with("station")) return std::string(GENRES_CLIENT[0]);
  if (genre.starts_with("indus")) return std::string(GENRES_CLIENT[1]);
  return std::nullopt;
}

// The message of the first problem of `problemes` on that field, or nothing.
std::optional<std::string> problemeSur(const std::vector<socle::Refus>& problemes, std::string_view champ) {
  for (const socle::Refus& p : problemes) {
    if (p.champ == champ) return p.message;
  }
  return std::nullopt;
}

}  // namespace

VerdictDeLigne controlerUnClient(const ValeursDeLaLigne& v, const IndexDeLaReprise& index) {
  const std::string_view nom = v["nom"];
  const std::string reference(nom.empty() ? SANS_NOM : nom);
  const std::string cle = normaliser(nom);
  // Comes before the other checks, so a known name is reported as already there even if its price
  // or telephone cannot be read. The empty key of a name without letters or digits is not looked
  // up.
  if (!cle.empty() && (index.connu.nomsDeClients.contains(cle) || index.stationNommee(cle))) return dejaLa(reference);

  const std::string_view nomDeLaDestination = v["destination"];
  const Json* destination =
      nomDeLaDestination.empty() ? nullptr : index.destinationNommee(normaliser(nomDeLaDestination));
  // The type and the price are worked out now but reported later, so that the reasons come in a
  // fixed order: name, type, destination, price, telephone.
  const auto genre = genreDuFichier(v["genre"]);
  const auto remises = remisesDuPrix(v["prix"], index.connu.prixDuReseau);

  // The first kind stands in for an unreadable type, which has its own message below; only the
  // problem on the name is read from this list.
  const auto fiche = problemesDeLaFiche({{"nom", nom}, {"genre", genre ? *genre : GENRES_CLIENT[0]}});
  if (auto probleme = problemeSur(fiche, "nom")) return refusee(reference, std::move(*probleme));
  if (!genre) return refusee(reference, std::string(TYPE_INVALIDE));
  if (!destination) {
    if (!nomDeLaDestination.empty()) {
      return refusee(reference, remplacer(DESTINATION_INCONNUE, "{destination}", nomDeLaDestination));
    }
    const auto station = problemesDeLaStation({{"nom", nom}, {"destination_id", nullptr}});
    return refusee(reference, problemeSur(station, "destination_id").value_or(""));
  }
  // Past this line the variant holds the discounts, so the std::get below cannot throw.
  if (const auto* raison = std::get_if<std::string>(&remises)) return refusee(reference, *raison);

  const std::string_view telephoneEcrit = v["telephone"];
  const auto telephone = socle::telephoneDepuisTexte(telephoneEcrit);
  // An empty telephone is allowed and stored as null; only a written one that cannot be read
  // refuses the line.
  if (!telephoneEcrit.empty() && !telephone) return refusee(reference, std::string(socle::TELEPHONE_ILLISIBLE));

  const Remises& r = std::get<Remises>(remises);
  Json d = Json::object();
  d["nom"] = nom;
  d["genre"] = *genre;
  d["destination_id"] = texteDe(*destination, "id");
  d["remise_essence"] = r.essence;
  d["remise_gasoil"] = r.gasoil;
  d["telephone"] = telephone ? Json(*telephone) : Json(nullptr);
  d["gerant"] = texteOuNul(v["gerant"]);
  return prete(reference, cle, std::move(d));
}

}  // namespace ambrelune::marketeur
