// The module's menu as the connected profile opens it, and which of a menu's entries or tabs is lit for
// the current address.
import { useCallback, useMemo } from 'react';
import type { CleZone } from '../../domaine';
import { useDroits } from '../session';
import type { DefinitionModule, GroupeMenu, OngletTelephone } from './contrat';

/** Whether the profile opens a zone; every zone while the profile is not yet read, so nothing flickers away. */
function useZoneOuverte(): (zone?: CleZone) => boolean {
  const droits = useDroits();
  return useCallback((zone) => !droits.pret || zone === undefined || droits.niveau(zone) !== 'aucun', [droits]);
}

/** The module's menu as the profile opens it: closed entries leave, and groups left empty leave. */
export function useMenuOuvert(module: DefinitionModule): GroupeMenu[] {
  const menu = module.useMenu();
  const ouverte = useZoneOuverte();
  return useMemo(
    () =>
      menu
        .map((groupe) => ({ ...groupe, entrees: groupe.entrees.filter((e) => ouverte(e.zone)) }))
        .filter((groupe) => groupe.entrees.length > 0),
    [menu, ouverte],
  );
}

/** The phone tabs the profile opens. */
export function useOngletsOuverts(onglets: readonly OngletTelephone[]): OngletTelephone[] {
  const ouverte = useZoneOuverte();
  return useMemo(() => onglets.filter((o) => ouverte(o.zone)), [onglets, ouverte]);
}

interface Allumable {
  vers: string;
  exacte?: boolean;
  aussi?: string[];
}

/** The address matches: exactly for an `exacte` one, else the address itself or any path under it. */
const correspond = (adresse: string, chemin: string, exacte = false): boolean =>
  chemin === adresse || (!exacte && chemin.startsWith(`${adresse}/`));

/** The lit one: among those whose address (or one of their `aussi`) matches the path, the longest address. */
export function allumee<T extends Allumable>(entrees: readonly T[], chemin: string): T | undefined {
  let meilleure: T | undefined;
  let longueur = -1;
  for (const entree of entrees) {
    const adresses = [entree.vers, ...(entree.aussi ?? [])];
    for (const adresse of adresses) {
      if (correspond(adresse, chemin, adresse === entree.vers && entree.exacte) && adresse.length > longueur) {
        meilleure = entree;
        longueur = adresse.length;
      }
    }
  }
  return meilleure;
}
