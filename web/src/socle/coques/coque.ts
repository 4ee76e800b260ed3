// What both shells share: their state given to the screens, the network pill's destination and the
// sentence of the offline banner.
import { useMemo, useState } from 'react';
import type { Bandeau, DefinitionModule } from './contrat';

/** The shell's module and the screen's own offline banner, for FournisseurCoque. */
export function useEtatDeCoque(module: DefinitionModule) {
  const [bandeau, poserBandeau] = useState<Bandeau | null>(null);
  const valeur = useMemo(() => ({ module, poserBandeau }), [module]);
  return { valeur, bandeau };
}
