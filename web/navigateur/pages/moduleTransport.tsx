// What the haulier's test pages share (moduleDEssai.tsx): the haulier's shell, the eight zones of the
// module at entry level for the profile "Exploitation".
import type { ReactNode } from 'react';
import type { RouteObject } from 'react-router';
import { MODULE_TRANSPORT } from '../../src/transport';
import { type EssaiDuModule, essaiDuModule, type GenreDeCoque } from './moduleDEssai';

export type EssaiDuTransport = EssaiDuModule;

export const ZONES_DU_TRANSPORT = ['voyages', 'factures', 'rentabilite', 'marketeurs_et_stations', 'chauffeurs', 'camions', 'frais_de_voyage', 'reglages_transport'];

/** `routes`: the page's routes around the haulier's shell `coque`; `accueil`: the address the page opens on. */
export function essaiDuTransport(routes: (coque: ReactNode, genre: GenreDeCoque) => RouteObject[], accueil: string): EssaiDuTransport {
  return essaiDuModule({ module: MODULE_TRANSPORT, zones: ZONES_DU_TRANSPORT, nomDuProfil: 'Exploitation' }, routes, accueil);
}
