// What the marketer's test pages share (moduleDEssai.tsx): the marketer's shell, every zone of the module
// at entry level for the profile "Bureau des ventes".
import type { ReactNode } from 'react';
import type { RouteObject } from 'react-router';
import { MODULE_MARKETEUR } from '../../src/marketeur/module';
import { type EssaiDuModule, essaiDuModule, type GenreDeCoque } from './moduleDEssai';

export type { GenreDeCoque } from './moduleDEssai';
export type EssaiDuMarketeur = EssaiDuModule;

const ZONES_DU_MARKETEUR = [
  'bons_commande', 'bons_livraison', 'receptions', 'sommiers', 'clients', 'transporteurs', 'apporteurs', 'perequation', 'reglements',
  'factures_transporteurs', 'factures_recues', 'charges', 'resultat', 'situations', 'referentiels', 'reglages', 'reprise',
];

/** `routes`: the page's routes around the marketer's shell `coque`; `accueil`: the address the page opens on. */
export function essaiDuMarketeur(routes: (coque: ReactNode, genre: GenreDeCoque) => RouteObject[], accueil: string): EssaiDuMarketeur {
  return essaiDuModule({ module: MODULE_MARKETEUR, zones: ZONES_DU_MARKETEUR, nomDuProfil: 'Bureau des ventes' }, routes, accueil);
}
