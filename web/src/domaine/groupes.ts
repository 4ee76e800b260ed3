// Every typed group of the facade, one per C++ export group (the marketer's in several files): the names
// they export are exactly the names the module registers (checked by domaine.test.ts).
import * as accueil from './accueil';
import * as alertes from './alertes';
import * as argent from './argent';
import * as bons from './bons';
import * as catalogue from './catalogue';
import * as charges from './charges';
import * as classeur from './classeur';
import * as clients from './clients';
import * as commandes from './commandes';
import * as dossiers from './dossiers';
import * as droits from './droits';
import * as facturesClients from './facturesClients';
import * as facturesRecues from './facturesRecues';
import * as impression from './impression';
import * as journal from './journal';
import * as listes from './listes';
import * as parcoursDuBon from './parcoursDuBon';
import * as receptions from './receptions';
import * as referentiels from './referentiels';
import * as reglages from './reglages';
import * as reglementsClients from './reglementsClients';
import * as reprise from './reprise';
import * as saisiesDecrites from './saisiesDecrites';
import * as situations from './situations';
import * as socle from './socle';
import * as sommiers from './sommiers';
import * as telephone from './telephone';
import * as transport from './transport';
import * as transporteurs from './transporteurs';
import * as vuesMarketeur from './vuesMarketeur';

export const GROUPES = {
  socle,
  catalogue,
  droits,
  referentiels,
  // the marketer's group, by zone
  bons,
  commandes,
  sommiers,
  receptions,
  dossiers,
  facturesClients,
  argent,
  transporteurs,
  alertes,
  situations,
  // the marketer's group, continued: received invoices and the payments of every invoice
  facturesRecues,
  // continued: client settlements, charges and the monthly result
  reglementsClients,
  charges,
  vuesMarketeur,
  // the marketer's group, continued: the take-over of earlier data
  reprise,
  impression,
  classeur,
  transport,
  journal,
  // the marketer's group, continued: the clients' reads and the station's fields
  clients,
  // the marketer's group, continued: the settings screens
  reglages,
  // the marketer's group, continued: the note and order lists
  listes,
  // the marketer's group, continued: the delivery-note path
  parcoursDuBon,
  // the marketer's group, continued: the pending and refused entries in business words
  saisiesDecrites,
  // the marketer's group, continued: the home and the header search
  accueil,
  // the marketer's group, continued: the phone wording and the phone screens
  telephone,
} as const;
