// The entries told in business words: by the module of the open shell first, then by the company's other
// modules, the first description winning, else as an entry nobody could describe. Described again only
// when the entries or their number of writes change; an entry shows once its description is ready.
import { useEffect, useMemo, useRef, useState } from 'react';
import type { Ecriture } from '../../domaine';
import type { BaseLocale } from '../../donnees/baseLocale';
import { useBase } from '../../donnees/lectures';
import { type DecrireSaisie, type SaisieDecrite, saisieSansDescription, useModule, useModulesDeLAbonne } from '../coques';
import type { SaisieEnvoyee } from './groupes';
import type { EnvoisDeLEcran } from './lectures';
import { ecrituresDuRefus, type RefusDuServeur } from './refus';

export interface EntreeADecrire {
  cle: string;
  ecritures: readonly Ecriture[];
}

async function decrire(ecritures: readonly Ecriture[], decrivants: readonly DecrireSaisie[], base: BaseLocale): Promise<SaisieDecrite> {
  for (const decrireSaisie of decrivants) {
    const decrite = await decrireSaisie(ecritures, base);
    if (decrite) return decrite;
  }
  return saisieSansDescription(ecritures);
}

/** The description of each entry by its key, once ready. */
export function useDescriptions(entrees: readonly EntreeADecrire[]): ReadonlyMap<string, SaisieDecrite> {
  const base = useBase();
  const module = useModule();
  const modules = useModulesDeLAbonne();
  const decrivants = useMemo(
    () => [module, ...modules.filter((m) => m.cle !== module.cle)].flatMap((m) => (m.decrireSaisie ? [m.decrireSaisie] : [])),
    [module, modules],
  );
  const [descriptions, poserDescriptions] = useState<ReadonlyMap<string, SaisieDecrite>>(() => new Map());
  const aDecrire = useRef(entrees);
  aDecrire.current = entrees;
  const signature = entrees.map((entree) => `${entree.cle}\u0000${entree.ecritures.length}`).join('\n');
  useEffect(() => {
    let actuel = true;
    const entreesDuMoment = aDecrire.current;
    void Promise.all(entreesDuMoment.map((entree) => decrire(entree.ecritures, decrivants, base))).then((decrites) => {
      if (actuel) poserDescriptions(new Map(entreesDuMoment.map((entree, rang) => [entree.cle, decrites[rang]!])));
    });
    return () => {
      actuel = false;
    };
  }, [signature, decrivants, base]);
  return descriptions;
}

export interface RefusAMontrer {
  refus: RefusDuServeur;
  decrite: SaisieDecrite;
}

export interface SaisieAMontrer {
  saisie: SaisieEnvoyee;
  decrite: SaisieDecrite;
}

/** The screen's refusals and entries whose description is ready, in their order. */
export function useEnvoisDecrits({ refus, saisies }: EnvoisDeLEcran): { refus: RefusAMontrer[]; saisies: SaisieAMontrer[] } {
  const entrees = useMemo(
    () => [...refus.map((r) => ({ cle: r.id, ecritures: ecrituresDuRefus(r) })), ...saisies],
    [refus, saisies],
  );
  const descriptions = useDescriptions(entrees);
  return useMemo(
    () => ({
      refus: refus.flatMap((r) => {
        const decrite = descriptions.get(r.id);
        return decrite ? [{ refus: r, decrite }] : [];
      }),
      saisies: saisies.flatMap((saisie) => {
        const decrite = descriptions.get(saisie.cle);
        return decrite ? [{ saisie, decrite }] : [];
      }),
    }),
    [refus, saisies, descriptions],
  );
}
