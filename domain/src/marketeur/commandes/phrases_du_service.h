// The sentences of an order's card while it is served across sommiers (service_en_plusieurs_bons.h):
// what the note being prepared does, what will come next, why several notes are needed, the note just
// printed, and the remarks beside a sommier. Litres are figures, sommier codes and note numbers are
// document numbers; `du` is the product after a quantity ("d'essence", referentiels::duProduit).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "marketeur/commandes/service_en_plusieurs_bons.h"
#include "socle/json.h"
#include "socle/phrases.h"

namespace ambrelune::marketeur {

// A sentence whose first part is set strong.
struct PhraseForte {
  socle::Phrase fort;
  socle::Phrase suite;
};
struct TitreEtDetail {
  socle::Phrase titre;
  socle::Phrase detail;
};

// What the sommier keeps after the note.
socle::Phrase phraseDuBon(const ProjetDeBon& projet);
// What the note does to the order's state.
socle::Phrase phraseResteApres(const ProjetDeBon& projet);
TitreEtDetail phraseEnsuite(const Ensuite& ensuite, std::string_view du);
// Why the order will be served in several notes; null when nothing remains or one note suffices.
std::optional<PhraseForte> phrasePlusieursBons(std::int64_t reste, const Json& sommiers, std::string_view produitId,
                                               std::string_view du, std::int64_t rang);
// The announced note (bonAnnonce) with the order's notes, the sommiers with balance, the order's
// remainder and its product.
PhraseForte phraseBonImprime(const BonAnnonce& annonce, const Json& bons, const Json& sommiers, std::int64_t reste,
                             std::string_view produitId);

// The remark beside a sommier in the choice list, from the last note issued on it (any order): the
// order (`id`, `recu_le_client`) exhausted it, or it changed since the order was received, or it opened
// two calendar months or more before `aujourdhui`; else null.
std::optional<socle::Phrase> remarqueSurLeSommier(const Json& sommier, const Json& bons, const Json& commande,
                                                  std::string_view aujourdhui);
// The remark beside a note's sommier in the order's list of notes; `enCours` while the order is being
// served.
socle::Phrase remarqueSurLeSommierDuBon(const Json& bon, const Json& sommier, const Json& bons, bool enCours);

Json enJson(const PhraseForte& phrase);
Json enJson(const TitreEtDetail& phrase);

}  // namespace ambrelune::marketeur
