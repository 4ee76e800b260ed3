// A value kept by a module for the whole page, with the listeners that re-render its users.
import { useSyncExternalStore } from 'react';

export interface EtatPartage<T> {
  lire(): T;
  poser(valeur: T): void;
  useValeur(): T;
}

export function etatPartage<T>(depart: T): EtatPartage<T> {
  let valeur = depart;
  const ecouteurs = new Set<() => void>();
  const abonner = (ecouteur: () => void) => {
    ecouteurs.add(ecouteur);
    return () => ecouteurs.delete(ecouteur);
  };
  const lire = () => valeur;
  return {
    lire,
    poser(nouvelle) {
      valeur = nouvelle;
      for (const ecouteur of ecouteurs) ecouteur();
    },
    useValeur: () => useSyncExternalStore(abonner, lire),
  };
}
