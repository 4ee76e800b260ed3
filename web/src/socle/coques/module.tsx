// What a shell gives the screens inside it: its module, the company's active modules, and the screen's
// own offline banner, declared while the screen is shown.
import { createContext, type ReactNode, useContext, useEffect } from 'react';
import { appareil } from '../appareil';
import type { Bandeau, DefinitionModule } from './contrat';

export const HORS_COQUE = "Cet écran s'ouvre dans la coque d'un module";
const CE_TELEPHONE = 'ce téléphone';
const CE_POSTE = 'ce poste';

interface ValeurDeCoque {
  module: DefinitionModule;
  poserBandeau(bandeau: Bandeau | null): void;
}

const ContexteCoque = createContext<ValeurDeCoque | null>(null);
const ContexteModulesDeLAbonne = createContext<readonly DefinitionModule[]>([]);

export function FournisseurCoque({ valeur, children }: { valeur: ValeurDeCoque; children?: ReactNode }) {
  return <ContexteCoque.Provider value={valeur}>{children}</ContexteCoque.Provider>;
}

function useCoque(): ValeurDeCoque {
  const coque = useContext(ContexteCoque);
  if (!coque) throw new Error(HORS_COQUE);
  return coque;
}

/** The module of the open shell. */
export function useModule(): DefinitionModule {
  return useCoque().module;
}

/** The company's active modules, in menu order (marketeur, then transport). */
export function FournisseurModulesDeLAbonne({ modules, children }: { modules: readonly DefinitionModule[]; children?: ReactNode }) {
  return <ContexteModulesDeLAbonne.Provider value={modules}>{children}</ContexteModulesDeLAbonne.Provider>;
}

export function useModulesDeLAbonne(): readonly DefinitionModule[] {
  return useContext(ContexteModulesDeLAbonne);
}

/** While the screen is shown, the offline banner says its own sentence, with or without the link. */
export function useBandeauSansReseau(phrase: string, lien = true): void {
  const { poserBandeau } = useCoque();
  useEffect(() => {
    poserBandeau({ phrase, lien });
    return () => poserBandeau(null);
  }, [poserBandeau, phrase, lien]);
}

/** "ce téléphone" on a phone, "ce poste" otherwise. */
export function useCetAppareil(): string {
  return appareil().genre === 'telephone' ? CE_TELEPHONE : CE_POSTE;
}
