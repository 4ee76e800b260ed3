// The marketer's phone wording: how the phone screens choose and phrase figures in few words. Pure
// functions of their arguments, adding no rule; the day is always handed in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"

namespace ambrelune::marketeur {

// A pill of the phone: its words, its tone (ok, al, er, at, pe) and its icon (a name of the design's icons).
struct PastilleAuTelephone {
  std::string libelle;
  std::string_view ton;
  std::string_view icone;

  bool operator==(const PastilleAuTelephone&) const = default;
};

// By the note's state (etatBon); a note in circuit shows its last passed step's name (derniereEtape).
PastilleAuTelephone pastilleDuBonAuTelephone(const Json& bon);

// A note awaiting its return slip with its delivered-and-signed instant: the days since that day ("0 jour",
// "3 jours"); otherwise its litres ("560 L", U+00A0).
std::string mesureDuBon(const Json& bon, std::string_view aujourdhui);

struct GroupeDeBonsTermines {
  std::string mois;     // "octobre"
  std::string numeros;  // "029 à 033", or the single number
  std::int64_t nombre = 0;
  std::int64_t litres = 0;
  std::vector<const Json*> bons;  // by number
};
// The finished notes (estFini) among `bons`, by the month of `date_bon`, the latest month first.
std::vector<GroupeDeBonsTermines> bonsTerminesParMois(const Json& bons);

struct PhraseDeLaCommande {
  std::string litres;  // "12 000 L"
  std::string suite;   // "d'essence", "de gasoil, plusieurs bons de livraison"
};
PhraseDeLaCommande phraseDeLaCommande(std::int64_t reste, std::string_view produitId, std::optional<std::string_view> nomDuProduit,
                                      bool plusieurs);

struct RetardDesFactures {
  std::int64_t montant = 0;
  std::int64_t nombre = 0;
  struct LaPlusAncienne {
    std::string numero;
    std::int64_t jours = 0;
  };
  std::optional<LaPlusAncienne> laPlusAncienne;
};
// `factures`: received invoices with their `paiements`. Those with something left whose due day is before
// today, the oldest due day first.
RetardDesFactures retardDesFactures(const Json& factures, std::string_view aujourdhui);
// Nothing when none is late; "FR-12 en retard de 4 jours, et 2 autres".
std::optional<std::string> phraseDuRetard(const RetardDesFactures& retard);

// Without a leading "Transports de la ", "Ets du "…; the whole name when nothing would remain.
std::string nomCourtDuTransporteur(std::string_view nom);

// "bon de retour manquant", "bon de livraison 036 sans retour", "bons de livraison 036, 038 et 040 sans retour".
std::string phraseDeLaFactureBloquee(const std::vector<std::int64_t>& numeros);

struct EcartsDeLaSituation {
  std::string du;  // "09/11"
  std::int64_t nombre = 0;
  struct Ecart {
    std::string code;
    std::int64_t ecart = 0;
  };
  std::vector<Ecart> sommiers;
};
// `situation`: the last SGP position or null; `ecarts`: each {`code`, `ecart`}. Nothing without a position.
std::optional<EcartsDeLaSituation> ecartsDeLaSituation(const Json& situation, const Json& ecarts);

struct SoldesDus {
  std::int64_t total = 0;
  struct Client {
    std::optional<std::string> id;
    std::string nom;
    std::int64_t solde = 0;
  };
  std::vector<Client> clients;
};
// `clients`: each {`id` (or none), `nom`, `solde`}. Those owing more than 0, the largest due first.
SoldesDus soldesDusParLesClients(const Json& clients);

// The short name (nomCourt) of a station or client, or the destination's name when the short name begins
// with it (French lower case).
std::string lieuDuBon(std::string_view nom, std::string_view destination);

// `etat`: a sommier state's key (etatDuSommier).
PastilleAuTelephone pastilleDuSommierAuTelephone(std::string_view etat);

Json enJson(const PastilleAuTelephone& pastille);
Json enJson(const GroupeDeBonsTermines& groupe);
Json enJson(const PhraseDeLaCommande& phrase);
Json enJson(const RetardDesFactures& retard);
Json enJson(const EcartsDeLaSituation& ecarts);
Json enJson(const SoldesDus& soldes);

}  // namespace ambrelune::marketeur
