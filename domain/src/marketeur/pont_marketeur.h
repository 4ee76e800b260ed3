// The marketer's exports over the bridge, one list per zone beside the zone (pont_<zone>.cpp) and one for
// what the whole module shows; groupeMarketeur() joins them.
#pragma once

#include "pont/registre.h"

namespace ambrelune::pont {

Groupe exportsDesSituations();          // the management situations
Groupe exportsDeLaReprise();            // the take-over of earlier data
Groupe exportsDesClients();             // the clients, their stations and their account
Groupe exportsDesReglages();            // the settings screens
Groupe exportsDesReferentiels();        // the reference data screen: the company's overrides, the months
Groupe exportsDesListes();              // the note and order lists
Groupe exportsDesBons();                // the delivery notes
Groupe exportsDesCommandes();           // the purchase orders
Groupe exportsDesReceptions();          // supply files, ship arrivals and sommiers
Groupe exportsDesDossiers();            // the supply files as the reception zone reads and writes them
Groupe exportsDeLArgentDuMarketeur();   // invoices, payments, equalisation, bringers, settlements, charges, result
Groupe exportsDesEcransDeLArgent();     // the charges and result screens, computed beside the rows
Groupe exportsDesTransporteurs();       // the carriers and their invoices
Groupe exportsDesAlertesEtCompteurs();  // the alerts of the day and the menu's counters
Groupe exportsDesSaisiesDecrites();     // the pending and refused entries in business words
Groupe exportsDeLAccueil();             // the home and the header search
Groupe exportsDuTelephone();            // the phone wording and the phone screens

}  // namespace ambrelune::pont
