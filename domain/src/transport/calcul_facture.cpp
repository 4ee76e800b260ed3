/*
 * Prices each note, sums the lines into the invoice totals, then derives VAT, withholding and the
 * amount to receive from the summed transport. `contrePleinRetenu` decides the shortage litres
 * before they are priced, and `enJson` turns the finished result into its JSON form.
 */
#include "transport/calcul_facture.h"

#include "socle/lire_ligne.h"
#include "socle/argent.h"
#include "socle/valeurs.h"

namespace ambrelune::transport {

using marketeur::entierDe;

std::int64_t contrePleinRetenu(const Json& bon) {
  if (socle::estVrai(socle::valeurDe(bon, "contre_plein_regle_sur_place"))) return 0;
  return entierDe(bon, "contre_plein_litres");
}

CalculFacture calculerFacture(const Json& bons, bool cleTva, std::int64_t prixContrePlein) {
  CalculFacture c;
  for (const Json& bon : bons) {
    const std::int64_t retenus = contrePleinRetenu(bon);
    const LigneDeCalcul ligne{socle::montantFrancs(entierDe(bon, "litres_bon"), entierDe(bon, "tarif_destination")),
                              socle::montantFrancs(retenus, prixContrePlein)};
    c.litres += entierDe(bon, "litres_bon");
    c.transport += ligne.transport;
    c.contrePlein += ligne.contrePlein;
    c.contrePleinLitres += retenus;
    c.lignes.push_back(ligne);
  }
  if (cleTva) {
    c.tva = socle::diviserArrondi(c.transport * TVA_POURCENT, 100);
    c.retenue = socle::diviserArrondi(c.transport * RETENUE_POURCENT, 100);
  }
  c.total = c.transport + c.tva;
  // The shortage is deducted after tax and so lowers neither VAT nor withholding. With the VAT
  // key, transport 1000000 and shortage 50000 give VAT 180000, total 1180000, withholding 90000
  // and 1040000 to receive. A large shortage can make the result negative.
  c.aRecevoir = c.total - c.retenue - c.contrePlein;
  return c;
}

Json enJson(const CalculFacture& c) {
  Json lignes = Json::array();
  for (const LigneDeCalcul& l : c.lignes)
    lignes.push_back({{"transport", l.transport}, {"contrePlein", l.contrePlein}});
  return {{"litres", c.litres},
          {"transport", c.transport},
          {"tva", c.tva},
          {"total", c.total},
          {"retenue", c.retenue},
          {"contrePleinLitres", c.contrePleinLitres},
          {"contrePlein", c.contrePlein},
          {"aRecevoir", c.aRecevoir},
          {"lignes", std::move(lignes)}};
}

}  // namespace ambrelune::transport
