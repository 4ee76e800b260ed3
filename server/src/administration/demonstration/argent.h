// The demonstration company's money: client invoices grouping delivered notes, settled by transfer, in
// cash, by a cheque cashed and by a cheque still to cash, one sold on credit due in a few days and one
// left unpaid; a carrier's invoice checked and partly paid; the month's charges.
#pragma once

#include "administration/demonstration/bons.h"

namespace ambrelune::serveur::demonstration {

void ecrireLArgent(Saisies& saisies, const Calendrier& calendrier, const Fiches& fiches, const Bons& bons,
                   const Approvisionnement& a);

}  // namespace ambrelune::serveur::demonstration
