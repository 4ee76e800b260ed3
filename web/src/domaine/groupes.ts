// Every typed group of the facade, one per C++ export group (the marketer's in several files): the names
// they export are exactly the names the module registers (checked by domaine.test.ts).
import * as catalogue from './catalogue';
import * as charges from './charges';
import * as classeur from './classeur';
import * as droits from './droits';
import * as facturesRecues from './facturesRecues';
import * as impression from './impression';
import * as journal from './journal';
import * as marketeur from './marketeur';
import * as referentiels from './referentiels';
import * as reglementsClients from './reglementsClients';
import * as socle from './socle';
import * as transport from './transport';
import * as vuesMarketeur from './vuesMarketeur';

export const GROUPES = {
  socle,
  catalogue,
  droits,
  referentiels,
  marketeur,
  // the marketer's group, continued: received invoices and the payments of every invoice
  facturesRecues,
  vuesMarketeur,
  impression,
  classeur,
  transport,
  journal,
  // the marketer's group, continued: charges and client settlements
  charges,
  reglementsClients,
} as const;
