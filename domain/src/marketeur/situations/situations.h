// The marketer's management situations: what was sold and earned per month and over a period, what was
// cashed and what is owed, where the open sommiers stand, and the notes of each client. Computed from
// rows on each call, never stored; the day is handed in. A note's figures are those of operationDuBon,
// attached once by bonsChiffresDeSituation and read back from the note's `operation` by everything else.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "marketeur/argent/argent_du_bon.h"
#include "marketeur/bons/etat_bon.h"
#include "socle/json.h"
#include "socle/periodes.h"

namespace ambrelune::marketeur {

// BonDeSituation: the note's money fields (`id`, `annee`, `numero`, `date_bon`, `client_nom`,
// `destination_nom`, `produit_id`, `quantite_litres`, `prix_vente`, `tarif_destination`, `perequation`,
// `regime_id`, `imprime_le`, `annule_le`) plus `client_id`, `sommier_code`, `reglement` (the state of
// its client invoice, or `a_facturer`), `prixDAchat` (centimes per litre), `charge_le`,
// `livre_signe_le`, `retour_recu_le`. BonChiffreDeSituation: the same with `operation`.

// The notes that count (printed, not cancelled), each with its `operation`, by date then number.
Json bonsChiffresDeSituation(const Json& bons);

inline constexpr std::uint32_t SANS_FACTURE = UINT32_MAX;

// A note that counts, as the situations' computations hold it: a BonChiffreDeSituation's figures, and its
// texts as ranks in the texts of its set. Plain bytes: the situations keep a whole company's notes so, at a
// tenth of the room of their JSON rows.
struct BonCompte {
  std::uint64_t rang = 0;  // its row in the notes it was made from
  std::int64_t numero = 0;
  std::int64_t tarif_destination = 0;
  std::int64_t perequation = 0;
  std::int64_t quantite_litres = 0;
  OperationArgent operation;
  std::uint32_t client_id = 0;
  std::uint32_t client_nom = 0;
  std::uint32_t destination_nom = 0;
  std::uint32_t produit_id = 0;
  std::uint32_t facture = SANS_FACTURE;  // its rank among the invoices of the situations' data
  bool numerote = false;
  std::uint8_t longueurDuJour = 0;
  std::array<char, 10> date_bon{};
};

// Notes that count, with the texts their ranks name.
struct BonsComptes {
  std::vector<BonCompte> bons;
  std::vector<std::string> textes;

  std::string_view texte(std::uint32_t rang) const { return textes[rang]; }
  static std::string_view jour(const BonCompte& b) { return {b.date_bon.data(), b.longueurDuJour}; }
};
// Some of a set's notes, lent from it.
using BonsDuCompte = std::vector<const BonCompte*>;

// Adds notes to a set, each distinct text kept once.
class BonsComptesEnCours {
 public:
  std::uint32_t texte(std::string_view texte);
  // `jour` holds ten characters at most.
  void ajouter(BonCompte bon, std::string_view jour);
  BonsComptes finir() { return std::move(bons_); }

 private:
  struct Hache {
    using is_transparent = void;
    std::size_t operator()(std::string_view texte) const { return std::hash<std::string_view>{}(texte); }
  };
  BonsComptes bons_;
  std::unordered_map<std::string, std::uint32_t, Hache, std::equal_to<>> rangs_;
};

// BonChiffreDeSituation rows as a set, each note's `rang` its row; with `mois`, only the notes of those
// months (year-month).
BonsComptes bonsComptesDe(const Json& bons, const std::vector<std::string>* mois = nullptr);
// Every note of the set, in its order.
BonsDuCompte tousLesBons(const BonsComptes& bons);

struct LitresDUnProduit {
  std::string produit_id;
  std::int64_t litres = 0;

  bool operator==(const LitresDUnProduit&) const = default;
};
// In product order: essence, gasoil, then the others by id.
std::vector<LitresDUnProduit> litresParProduit(const Json& bons);

// 29, 30, 31, 33 → "029 à 031 et 033": runs of three or more as "{premier} à {dernier}".
std::string phraseDesNumeros(std::vector<std::int64_t> numeros);

struct ChargeDuMois {
  std::string mois;  // year-month
  std::int64_t montant = 0;
};

// Whole francs; `achat` and `charges` negative.
struct ColonneDeSituation {
  std::optional<std::string> mois;  // none for the overall column
  std::string titre;
  std::int64_t bons = 0;
  std::string numeros;
  std::int64_t litres = 0;
  std::vector<LitresDUnProduit> litresParProduit;
  std::int64_t ventes = 0;
  std::int64_t achat = 0;
  std::int64_t perequation = 0;
  std::int64_t resultatDesBons = 0;
  std::int64_t charges = 0;
  std::int64_t resultat = 0;

  bool operator==(const ColonneDeSituation&) const = default;
};

// `bons`: BonChiffreDeSituation. One column per month asked, then "Situation globale" over them all.
std::vector<ColonneDeSituation> situationDesMois(const Json& bons, const std::vector<ChargeDuMois>& charges,
                                                 const std::vector<std::string>& mois, std::string_view aujourdhui);
std::vector<ColonneDeSituation> situationDesMois(const BonsComptes& bons, const std::vector<ChargeDuMois>& charges,
                                                 const std::vector<std::string>& mois, std::string_view aujourdhui);

// The months a period shows, oldest first: a month alone; every month since January; otherwise the
// months with data and the current month that begin inside the period.
std::vector<std::string> moisDeLaPeriode(const socle::Periode& periode, const std::vector<std::string>& moisAvecDonnees,
                                         std::string_view aujourdhui);
// The year the equalisation total speaks of, four digits.
std::string anneeDeLaPeriode(const socle::Periode& periode, std::string_view aujourdhui);

struct SituationDeLaPeriode {
  std::vector<ColonneDeSituation> colonnes;
  std::optional<ColonneDeSituation> globale;
};
// A month: its column; the three months: their columns and the overall one; otherwise the overall
// column alone, titled with the period's name.
SituationDeLaPeriode situationDeLaPeriode(const Json& bons, const std::vector<ChargeDuMois>& charges,
                                          const socle::Periode& periode, const std::vector<std::string>& mois,
                                          std::string_view aujourdhui);
SituationDeLaPeriode situationDeLaPeriode(const BonsComptes& bons, const std::vector<ChargeDuMois>& charges,
                                          const socle::Periode& periode, const std::vector<std::string>& mois,
                                          std::string_view aujourdhui);

struct ArgentDeLaPeriode {
  std::int64_t encaisse = 0;
  std::int64_t cheques = 0;
  std::int64_t virements = 0;
  std::int64_t especes = 0;
  std::int64_t du = 0;
  std::int64_t enAttente = 0;
  std::int64_t aFacturer = 0;
  std::int64_t avances = 0;
  std::int64_t contrePleins = 0;

  bool operator==(const ArgentDeLaPeriode&) const = default;
};
// `reglements`: settlement rows (`genre`, `sens`, `montant`, `date_reglement`, `encaisse_le`,
// `annule_le`); a cheque is cashed on `encaisse_le` (never while uncashed), anything else on its
// `date_reglement`. `comptes`: each client's `du`, `enAttente`, `montantAFacturer`, `avance`,
// `contrePlein`, as they stand today.
ArgentDeLaPeriode argentDeLaPeriode(const Json& reglements, const Json& comptes, const socle::Periode& periode);

struct TableauDExport {
  std::vector<std::string> entetes;
  Json lignes = Json::array();  // each a label, the overall value, then each column's
};
TableauDExport tableauDeLExport(const ColonneDeSituation& globale, const std::vector<ColonneDeSituation>& colonnes);

struct VenteDUnClient {
  std::string client_id;
  std::string client_nom;
  std::string destination;
  std::int64_t bons = 0;
  std::int64_t litres = 0;
  std::int64_t ventes = 0;

  bool operator==(const VenteDUnClient&) const = default;
};
// By sales, largest first, ties by name; the name of the client's most recent note.
std::vector<VenteDUnClient> ventesParClient(const Json& bons);
std::vector<VenteDUnClient> ventesParClient(const BonsComptes& ensemble, const BonsDuCompte& bons);

struct VenteDUneDestination {
  std::string destination;
  std::int64_t tarif = 0;  // centimes per litre
  std::int64_t bons = 0;
  std::int64_t litres = 0;
  std::int64_t ventes = 0;
  std::int64_t perequation = 0;
  bool bonneZone = false;

  bool operator==(const VenteDUneDestination&) const = default;
};
struct ZoneDeVentes {
  bool bonneZone = false;
  std::int64_t bons = 0;
  std::int64_t litres = 0;
  std::int64_t perequation = 0;
  std::vector<VenteDUneDestination> destinations;

  bool operator==(const ZoneDeVentes&) const = default;
};
// The good zone first; a zone without destinations is left out.
std::vector<ZoneDeVentes> ventesParDestination(const Json& bons);
std::vector<ZoneDeVentes> ventesParDestination(const BonsComptes& ensemble, const BonsDuCompte& bons);

enum class EtatDuSommier { ecart_sgp, bas, ouvert };
std::string_view cleDe(EtatDuSommier etat);
// LIBELLE_ETAT_DU_SOMMIER: "Écart SGP", "Bas", "Ouvert".
std::string_view libelleEtatDuSommier(EtatDuSommier etat);
inline constexpr EtatDuSommier ETATS_DU_SOMMIER[] = {EtatDuSommier::ecart_sgp, EtatDuSommier::bas,
                                                     EtatDuSommier::ouvert};

// SommierDeSituation (`id`, `code`, `produit_id`, `solde`, `bateau`, `arrivee_le`, `ferme_le`) with
// `etat` and `reception`.
struct LigneDeSommier {
  Json sommier;
  EtatDuSommier etat = EtatDuSommier::ouvert;
  std::string reception;
};
struct GroupeDeSommiersOuverts {
  std::string produit_id;
  std::int64_t total = 0;
  bool basSousLeSeuil = false;
  std::vector<LigneDeSommier> sommiers;
};
// Seuils: product id → litres; a product without one is never low.
using SeuilsDesProduits = std::map<std::string, std::int64_t, std::less<>>;
// The sommiers not closed that still hold fuel, by product; within one by balance, then code.
std::vector<GroupeDeSommiersOuverts> soldeDesSommiers(const Json& sommiers,
                                                      const std::vector<std::string>& sommiersEnEcart,
                                                      const SeuilsDesProduits& seuils);

// The return slip of a note in the history: "Reçu le 09/11", "En retard, 7 jours", "Attendu, 2 jours",
// "En route", "Pas encore parti". Days are counted between UTC days.
Pastille retourDansLHistorique(const Json& bon, std::string_view aujourdhui,
                               std::int64_t seuilDuRetour = RETOUR_EN_RETARD_JOURS);

struct GroupeDeBonsDUnClient {
  std::string client_id;
  std::string client_nom;
  std::int64_t bons = 0;
  std::int64_t litres = 0;
  std::int64_t ventes = 0;
  std::vector<const BonCompte*> lignes;  // the most recent first, lent from the notes given
};
// In the order of ventesParClient; `ensemble` must outlive the groups.
std::vector<GroupeDeBonsDUnClient> historiqueParClient(const BonsComptes& ensemble, const BonsDuCompte& bons);

struct ResteDuClient {
  std::string libelle;  // "dû" or "chèque à encaisser"
  std::int64_t montant = 0;
  bool signale = false;  // something is due

  bool operator==(const ResteDuClient&) const = default;
};
ResteDuClient resteDuClient(std::int64_t du, std::int64_t enAttente);

// `paiements`: rows with `date_paiement`. "en novembre", "de septembre à novembre", null for none.
std::optional<std::string> periodeDesPaiements(const Json& paiements);

struct MoisDuCumul {
  std::string nom;                // "Novembre"
  std::optional<std::string> au;  // "au 09/11", for the current month

  bool operator==(const MoisDuCumul&) const = default;
};
MoisDuCumul moisDuCumul(std::string_view mois, std::string_view aujourdhui);

// "novembre", "octobre et novembre", "septembre à novembre"; none: "".
std::string phraseDesMois(std::vector<std::string> mois);

Json enJson(const LitresDUnProduit& litres);
Json enJson(const ColonneDeSituation& colonne);
Json enJson(const SituationDeLaPeriode& situation);
Json enJson(const ArgentDeLaPeriode& argent);
Json enJson(const TableauDExport& tableau);
Json enJson(const VenteDUnClient& vente);
Json enJson(const VenteDUneDestination& vente);
Json enJson(const ZoneDeVentes& zone);
Json enJson(const LigneDeSommier& ligne);
Json enJson(const GroupeDeSommiersOuverts& groupe);
// Each line as its row of `bons`, the BonChiffreDeSituation rows the groups were made from.
Json enJson(const GroupeDeBonsDUnClient& groupe, const Json& bons);
Json enJson(const ResteDuClient& reste);
Json enJson(const MoisDuCumul& mois);
// The members tableauDeLExport reads (`mois`, `titre` and the figures); a mistyped one is a caller's
// mistake, std::invalid_argument.
ColonneDeSituation colonneDeSituationDepuisJson(const Json& json);

}  // namespace ambrelune::marketeur
