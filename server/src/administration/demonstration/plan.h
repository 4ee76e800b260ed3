// What the demonstration company did: its clients and their stations, its carriers' trucks and drivers,
// and its purchase orders with the delivery notes that served them, each note with where it stopped on
// its path. Days are counted back from the day the demonstration is set up. Read by the parts that
// write them; nothing here writes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ambrelune::serveur::demonstration {

struct ClientPrevu {
  std::string_view nom;
  std::string_view genre;
  std::string_view telephone;
  std::optional<std::string_view> proprietaire;
  std::optional<std::int64_t> plafond;
};

inline constexpr std::array<ClientPrevu, 12> CLIENTS = {{
    {"Kaloum Pétrole SARL", "station", "622000101", "Famille Barry", 150'000'000},
    {"Coyah Services", "station", "628114520", "Kadiatou Sylla", std::nullopt},
    {"Dubréka Énergie", "station", "655871203", std::nullopt, 60'000'000},
    {"Fouta Carburants", "station", "620337410", "Famille Barry", 120'000'000},
    {"Kindia Distribution", "station", "621908844", std::nullopt, std::nullopt},
    {"Boké Pétrole", "station", "664550912", std::nullopt, 80'000'000},
    {"Haute-Guinée Énergie", "station", "669124578", std::nullopt, std::nullopt},
    {"Forestière Services", "station", "657221934", std::nullopt, std::nullopt},
    {"Minoterie de Matoto", "industriel", "622907715", std::nullopt, 200'000'000},
    {"Société Minière de Fria", "industriel", "623451890", std::nullopt, std::nullopt},
    {"Pita Oil", "station", "662118402", std::nullopt, std::nullopt},
    {"Forécariah Carburants", "station", "628330471", std::nullopt, std::nullopt},
}};

inline constexpr std::array<std::string_view, 2> APPORTEURS = {"Fodé Camara", "Aïssatou Baldé"};
inline constexpr std::array<std::string_view, 2> TELEPHONES_DES_APPORTEURS = {"628451200", "664207815"};

struct StationPrevue {
  int client;
  std::string_view nom;
  std::string_view destination;
  std::optional<std::string_view> gerant;
  bool gerante;
  std::optional<std::string_view> telephone;
  std::int64_t remiseEssence;  // centimes per litre
  std::int64_t remiseGasoil;
  int apporteur;  // -1: none
  std::int64_t apporteurParLitre;
  int joursDeRoute;  // from loading at the depot to unloading
};

inline constexpr std::array<StationPrevue, 14> STATIONS = {{
    {0, "Station de Kaloum", "sgp-conakry-conakry", "Mamadou Barry", false, "622450011", 0, 0, -1, 0, 0},
    {0, "Station de Dixinn", "sgp-conakry-conakry", "Aminata Touré", true, "664220930", 20000, 20000, 0, 2500, 0},
    {1, "Station de Coyah Carrefour", "sgp-conakry-coyah", "Kadiatou Sylla", true, "628114521", 35000, 30000, -1, 0, 0},
    {2, "Station de Dubréka Centre", "sgp-conakry-dubreka", "Lansana Camara", false, "655871204", 0, 0, -1, 0, 0},
    {3, "Station de Mamou Gare", "sgp-conakry-mamou", "Alpha Oumar Barry", false, "620337411", 15000, 15000, -1, 0, 1},
    {3, "Station de Labé Kouroula", "sgp-conakry-labe", "Mariama Bah", true, "620337412", 15000, 15000, 1, 3000, 2},
    {4, "Station de Kindia Marché", "sgp-conakry-kindia", "Sékou Soumah", false, "621908845", 25000, 25000, -1, 0, 1},
    {5, "Station de Kamsar Port", "sgp-conakry-kamsar", "Fatoumata Cissé", true, "664550913", 10000, 10000, 0, 2000, 1},
    {6, "Station de Kankan Rails", "sgp-conakry-kankan", "Moussa Keïta", false, "669124579", 0, 0, -1, 0, 3},
    {7, "Station de N'Zérékoré Commercial", "sgp-conakry-nzerekore", "Pierre Loua", false, "657221935", 0, 0, -1, 0, 3},
    {8, "Usine de Matoto", "sgp-conakry-conakry", "Ibrahima Bangoura", false, "622907716", 50000, 50000, -1, 0, 0},
    {9, "Site de Fria", "sgp-conakry-fria", std::nullopt, false, std::nullopt, 40000, 40000, -1, 0, 1},
    {10, "Station de Pita Centre", "sgp-conakry-pita", "Oumou Diallo", true, "662118403", 10000, 10000, 1, 3000, 2},
    {11, "Station de Forécariah", "sgp-conakry-forecariah", "Mohamed Sylla", false, "628330472", 20000, 20000, -1, 0, 0},
}};

// The carriers: the company's own transport (created with the company), then two outside ones.
inline constexpr int PROPRE = 0;
inline constexpr int BASSE_COTE = 1;
inline constexpr int FOUTA = 2;

struct TransporteurPrevu {
  std::string_view nom;
  bool cleTva;
  std::string_view modePaiement;
  std::string_view telephone;
};
inline constexpr std::array<TransporteurPrevu, 2> TRANSPORTEURS_EXTERIEURS = {{
    {"Transport de la Basse Côte", true, "cheque", "622451230"},
    {"Citernes du Fouta", false, "carburant", "628770215"},
}};

// A truck and its usual driver.
struct VehiculePrevu {
  int transporteur;
  std::string_view immatriculation;
  std::int64_t capacite;
  std::int64_t compartiments;
  std::string_view chauffeur;
  std::string_view telephone;
  std::optional<std::string_view> modePaie;  // own drivers only: "prime" or "salaire"
  std::int64_t salaire;
  std::int64_t kilometrage;  // the meter when the truck was entered
};

inline constexpr std::array<VehiculePrevu, 7> VEHICULES = {{
    {PROPRE, "RC 4521 AE", 36000, 3, "Mamadou Bah", "622451200", "prime", 0, 141200},
    {PROPRE, "RC 2290 AC", 33000, 3, "Sékou Condé", "655308714", "salaire", 2'500'000, 98400},
    {PROPRE, "RC 7713 AB", 30000, 2, "Alpha Barry", "628770210", "prime", 0, 187650},
    {BASSE_COTE, "RC 3318 AD", 33000, 3, "Ousmane Diallo", "622118830", std::nullopt, 0, 0},
    {BASSE_COTE, "RC 6045 AF", 36000, 3, "Ibrahima Keïta", "628442761", std::nullopt, 0, 0},
    {FOUTA, "RC 8802 AA", 30000, 2, "Thierno Sow", "620558193", std::nullopt, 0, 0},
    {PROPRE, "RC 5530 AB", 33000, 3, "Mohamed Camara", "664318027", "prime", 0, 65300},
}};

enum class IssueCommande { normale, annulee, close };

struct CommandePrevue {
  int station;
  std::string_view produit;
  std::int64_t litres;
  int recueJoursAvant;
  int transporteur;  // named on the order; -1: chosen on the note
  IssueCommande issue = IssueCommande::normale;
};

inline constexpr std::array<CommandePrevue, 37> COMMANDES = {{
    {0, "essence", 33000, 58, PROPRE},        {2, "gasoil", 36000, 57, BASSE_COTE},
    {6, "gasoil", 30000, 55, PROPRE},         {10, "gasoil", 33000, 54, -1},
    {4, "essence", 30000, 52, PROPRE},        {1, "essence", 66000, 50, -1},
    {7, "gasoil", 36000, 48, BASSE_COTE},     {3, "essence", 30000, 46, FOUTA},
    {11, "gasoil", 33000, 44, PROPRE},        {5, "essence", 30000, 42, PROPRE},
    {13, "gasoil", 30000, 40, -1, IssueCommande::annulee},
    {8, "gasoil", 36000, 38, BASSE_COTE},     {0, "gasoil", 33000, 36, PROPRE},
    {12, "essence", 30000, 34, FOUTA},        {2, "essence", 36000, 32, PROPRE},
    {9, "gasoil", 36000, 30, BASSE_COTE},     {6, "essence", 30000, 28, PROPRE},
    {10, "gasoil", 60000, 26, FOUTA, IssueCommande::close},
    {1, "gasoil", 33000, 24, PROPRE},         {4, "gasoil", 30000, 22, BASSE_COTE},
    {3, "gasoil", 30000, 20, PROPRE},         {7, "essence", 33000, 18, FOUTA},
    {11, "gasoil", 33000, 16, PROPRE},        {0, "essence", 36000, 14, BASSE_COTE},
    {5, "gasoil", 30000, 12, PROPRE},         {13, "essence", 30000, 9, BASSE_COTE},
    {2, "gasoil", 36000, 7, PROPRE},          {12, "gasoil", 30000, 6, FOUTA},
    {6, "gasoil", 30000, 5, PROPRE},          {1, "essence", 66000, 4, -1},
    {8, "essence", 36000, 3, PROPRE},         {0, "gasoil", 33000, 2, BASSE_COTE},
    {4, "essence", 30000, 1, PROPRE},         {10, "gasoil", 30000, 1, PROPRE},
    {3, "essence", 30000, 0, BASSE_COTE},     {9, "essence", 36000, 0, -1},
    {5, "gasoil", 30000, 0, PROPRE},
}};

// Where a note stopped on its path.
enum class Fin {
  preparee,     // saved, not printed
  imprimee,     // printed, no paper step yet
  en_circuit,   // edited and signed, through customs, the depot operator and liquidation
  en_route,     // loaded
  livree,       // delivered and signed, its return slip awaited
  retour_recu,  // its return slip received
  annulee,      // printed, then cancelled
};

struct BonPrevu {
  int commande;
  std::int64_t litres;
  int joursAvant;  // the note's day
  int vehicule;    // -1: none chosen yet
  Fin fin;
  std::int64_t manquant = 0;  // litres short at the station
  bool regleSurPlace = false;
  int chargeJoursAvant = -1;  // loaded on another day than the note's
};

// In the order they were made: the issuing desk numbers them so.
inline constexpr std::array<BonPrevu, 36> BONS = {{
    {0, 33000, 57, 0, Fin::retour_recu},          {1, 36000, 56, 3, Fin::retour_recu, 120},
    {2, 30000, 54, 1, Fin::retour_recu},          {3, 33000, 53, 5, Fin::retour_recu},
    {4, 30000, 51, 2, Fin::retour_recu, 80, true}, {5, 33000, 49, 4, Fin::retour_recu},
    {6, 36000, 47, 4, Fin::retour_recu},          {5, 33000, 45, 0, Fin::retour_recu},
    {7, 30000, 45, 5, Fin::retour_recu, 60},      {8, 33000, 43, 1, Fin::retour_recu},
    {9, 30000, 41, 2, Fin::retour_recu},          {11, 36000, 37, 3, Fin::retour_recu, 150},
    {12, 33000, 35, 0, Fin::retour_recu},         {13, 30000, 33, 5, Fin::retour_recu},
    {14, 36000, 31, 0, Fin::retour_recu},         {15, 36000, 29, 4, Fin::retour_recu},
    {16, 30000, 27, 1, Fin::annulee},             {16, 30000, 26, 2, Fin::retour_recu},
    {17, 30000, 25, 5, Fin::retour_recu},         {18, 33000, 23, 0, Fin::retour_recu},
    {19, 30000, 21, 3, Fin::retour_recu},         {20, 30000, 19, 1, Fin::retour_recu},
    {21, 33000, 17, 5, Fin::retour_recu},         {22, 33000, 15, 0, Fin::retour_recu},
    {23, 36000, 13, 4, Fin::retour_recu},         {24, 30000, 11, 1, Fin::livree, 40},
    {25, 30000, 8, 3, Fin::retour_recu},          {26, 36000, 6, 0, Fin::retour_recu},
    {27, 30000, 5, 5, Fin::livree},               {28, 30000, 4, 2, Fin::livree},
    {29, 33000, 3, 4, Fin::livree},               {30, 36000, 2, 0, Fin::en_route, 0, false, 1},
    {31, 33000, 1, 3, Fin::en_route, 0, false, 0}, {32, 30000, 0, 1, Fin::en_circuit},
    {33, 30000, 0, 2, Fin::imprimee},             {34, 30000, 0, -1, Fin::preparee},
}};

// Days from the unloading to the return slip received.
inline constexpr int JOURS_DU_RETOUR = 3;

}  // namespace ambrelune::serveur::demonstration
