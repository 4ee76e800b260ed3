// What the haulier's test pages share: the module's shell and every zone of its profile at entry level
// (moduleMarketeur.tsx says the rest).
import { MODULE_TRANSPORT } from '../../src/transport/module';
import { type ModuleDEssai } from './moduleMarketeur';

export const ZONES_DU_TRANSPORT = ['voyages', 'factures', 'rentabilite', 'marketeurs_et_stations', 'chauffeurs', 'camions', 'frais_de_voyage', 'reglages_transport'];

export const TRANSPORT: ModuleDEssai = {
  module: MODULE_TRANSPORT,
  prefixe: '#/transport',
  profil: 'Exploitation',
  zones: Object.fromEntries(ZONES_DU_TRANSPORT.map((zone) => [zone, 'saisie'])),
};
