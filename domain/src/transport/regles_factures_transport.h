// The rules of the haulier's invoices (`factures_transport`: the number is the server's, a made invoice
// only gets handed over or cancelled), their payments (`reglements_transport`: never changed, only
// cancelled) and their lines (`lignes_facture_transport`: a delivered and signed note of the invoice's
// marketer, on one invoice only, taken off but never removed).
#pragma once

#include "socle/regle_table.h"

namespace ambrelune::transport {

socle::ReponseRegle regleFactureTransport(const socle::ArgumentsRegle& arguments);
socle::ReponseRegle regleReglementTransport(const socle::ArgumentsRegle& arguments);
socle::ReponseRegle regleLigneFactureTransport(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::transport
