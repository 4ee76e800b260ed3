// The lots of the reception zone's seven writes, built from what the user entered, the write context and
// the ids the caller drew: a request to SONAP, its claim and validation, a proforma, a guarantee obtained
// and handed over, and a ship's arrival with its sommiers. Each lot is replayed by the rules like any other.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "marketeur/receptions/arrivee.h"
#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

struct ProduitDemande {
  std::string produitId;
  double tonnes;
};
// One file per product, in order, under `ids` (one per product), all of request `demandeId`.
std::vector<socle::Ecriture> lotCreerDemande(const std::vector<ProduitDemande>& produits, const std::optional<std::string>& le,
                                             const socle::ContexteEcriture& contexte, const std::vector<std::string>& ids,
                                             std::string_view demandeId);
std::vector<socle::Ecriture> lotEnregistrerPretention(std::string_view dossierId, double tonnes, const std::optional<std::string>& le);
std::vector<socle::Ecriture> lotEnregistrerValidation(std::string_view dossierId, double tonnes, const std::optional<std::string>& le);

// The paper a proforma or a guarantee is entered for: the stored one to correct, else the file (or its
// whole request when `pourLaDemande` and it has one) that the new one is attached to.
struct CibleDePiece {
  std::optional<std::string> pieceId;
  std::string dossierId;
  std::optional<std::string> demandeId;
  bool pourLaDemande = false;
};
struct SaisieProforma {
  std::optional<std::string> numero;
  std::optional<std::string> le;
  std::int64_t montant;
};
struct SaisieGarantie {
  std::int64_t montant;
  std::optional<std::string> banque;
  std::string le;
};
// `id`: the new piece's, used only without `pieceId`.
std::vector<socle::Ecriture> lotEnregistrerProforma(const CibleDePiece& cible, const SaisieProforma& saisie,
                                                    const socle::ContexteEcriture& contexte, std::string_view id);
std::vector<socle::Ecriture> lotObtenirGarantie(const CibleDePiece& cible, const SaisieGarantie& saisie,
                                                const socle::ContexteEcriture& contexte, std::string_view id);
std::vector<socle::Ecriture> lotRemettreGarantie(std::string_view garantieId, std::string_view le);

struct ArriveeConstruite {
  std::optional<RefusArrivee> refus;  // the arrival check's: nothing built
  std::vector<socle::Ecriture> lot;
  std::string receptionId;
  std::vector<std::string> crees;  // the sommiers created
};
// `saisie`: `SaisieArrivee` {`bateau`, `arriveeLe`, `depotId`, `receptionId`, `blocs`, `codesDejaPris`};
// `avant`: sommier id → `SommierAvant` {`code`, `reference_sgp`, `quantite_litres`, `ouvert_le`}; `bateau`:
// the stored ship {`bateau`, `arrivee_le`, `depot_id`} or null. `ids`: fresh ids, the reception's first
// when the ship arrives, then one per line without id; too few is std::invalid_argument.
ArriveeConstruite lotEnregistrerArrivee(const Json& saisie, const Json& avant, const Json& bateau,
                                        const socle::ContexteEcriture& contexte, const std::vector<std::string>& ids);

}  // namespace ambrelune::marketeur
