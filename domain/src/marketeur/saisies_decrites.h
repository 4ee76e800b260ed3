// The marketer's pending and refused entries told in business words: given the writes of one entry (the
// lots grouped on the row of their first write, in entry order) and the rows the device read for it, the
// icon, title, nature, detail, sub-detail, amount and the addresses where to look and where to correct.
// The caller reads the rows; nothing here reads the database. A row the device no longer holds (a refused
// creation) is null.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// `ecritures`: the writes ({table, operation, id, donnees}), the first one naming the entry's row; the
// other writes of the lot count what was created with it (the sommiers of an arrival, the lines of an
// invoice or of an SGP position, the stations of a bringer, the trucks and drivers of a carrier).
// `lues`, every key optional, null when the device does not hold it:
//   `ligne`     the stored row of the entry's record;
//   `reglages`  the first settings row;
//   `noms`      {client, station, destination, produit, transporteur, sommier, apporteur}: the names (a
//               sommier's code, a destination's effective name) of the rows the entry points to;
//   `commande`  the order a note or a settlement names;
//   `facture`   the client invoice a settlement pays or an invoice line belongs to; the carrier's or the
//               received invoice a payment pays;
//   `dossier`   the supply file of a pro-forma or a guarantee (its own, else the first of its request);
//   `station`   for a client: the stored station written in the entry, else its first station;
//   `sommiers`  for a ship's arrival: its sommiers on the device ({id, dossier_id});
//   `lignes`    for an invoice (a client's or a carrier's): its stored lines.
// The answer: {icone, titre, nature, detail, sousDetail?, montant?, feminin?, vers?, corriger?}, each
// address an {adresse, id?, bateau?} of the marketer's addresses; null for a table the marketer does not
// describe, and for a truck or driver of the company's own fleet (no carrier).
Json saisieDecriteMarketeur(const Json& ecritures, const Json& lues);

// What the zones' describers share: each zone describes its own tables in its folder
// (`bons/saisies_decrites_bons.h` and the like), the function above chooses among them by table.
inline constexpr std::string_view FICHE_MODIFIEE = "Fiche modifiée";
// The prefix of numbers without a settings row.
inline constexpr std::string_view PREFIXE_DES_BONS_PAR_DEFAUT = "BL";
// The first settings row (`lues.reglages`).
const Json& reglagesLus(const Json& lues);
// "{litres} L {du produit}" when both are known, else "".
std::string litresDuProduit(const Json& ligne, const Json& lues);
// "3 bons de livraison", "" for none.
std::string nombreDeBons(std::int64_t n);
// The lines of `table` written in the entry for that invoice, else the stored ones (`lues.lignes`).
std::int64_t lignesDeLaFacture(const Json& ecritures, std::string_view table, const std::string& factureId,
                               const Json& lues);

}  // namespace ambrelune::marketeur
