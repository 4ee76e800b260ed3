// What a navigation brings to the screen it leads to: a confirmation of what was just saved, and the id of
// the row to highlight in a list. It holds for that screen only: read once, then removed from its history
// entry, so going back, going forward again or reloading never shows it again and the next screen does
// not inherit it.
import { createContext, type ReactNode, useContext, useLayoutEffect, useRef, useState } from 'react';
import { useLocation, useNavigate } from 'react-router';

export interface Confirmation {
  /** The sentence with the key figure, ending with a full stop. */
  phrase: string;
  /** The gesture that usually follows, as a link. */
  suite?: { libelle: string; vers: string };
}

interface Apport {
  confirmation?: Confirmation;
  /** Id of the row just saved. */
  surligner?: string;
}

/** The navigation state that carries a confirmation (plus any other state) to the screen it leads to. */
export function avecConfirmation<T extends object>(confirmation: Confirmation, autre?: T): T & { confirmation: Confirmation } {
  return { ...(autre as T), confirmation };
}

/** The navigation state to a list: the id of the row to highlight, and optionally a confirmation. */
export function avecLigneSurlignee(id: string, confirmation?: Confirmation): Apport {
  return confirmation ? { surligner: id, confirmation } : { surligner: id };
}

function apportDe(etat: unknown): Apport | null {
  if (typeof etat !== 'object' || etat === null) return null;
  const { confirmation, surligner } = etat as Apport;
  return confirmation !== undefined || surligner !== undefined ? { confirmation, surligner } : null;
}

const ContexteApport = createContext<{ apport: Apport | null } | null>(null);

/** Reads what each navigation brings, once; placed once under the router, around the screens. */
export function FournisseurDApport({ children }: { children?: ReactNode }) {
  const adresse = useLocation();
  const naviguer = useNavigate();
  const porte = apportDe(adresse.state);
  const [lu, poserLu] = useState<Apport | null>(null);
  const entreeLue = useRef<string | null>(null);
  const retraitEnCours = useRef(false);

  useLayoutEffect(() => {
    if (entreeLue.current === adresse.key) return;
    entreeLue.current = adresse.key;
    if (porte) {
      poserLu(porte);
      retraitEnCours.current = true;
      const { confirmation: _c, surligner: _s, ...reste } = adresse.state as Apport & Record<string, unknown>;
      naviguer(
        { pathname: adresse.pathname, search: adresse.search, hash: adresse.hash },
        { replace: true, state: Object.keys(reste).length > 0 ? reste : null, preventScrollReset: true },
      );
    } else if (retraitEnCours.current) {
      // The entry just stripped of what it brought: the same screen, which keeps it.
      retraitEnCours.current = false;
    } else {
      poserLu(null);
    }
  }, [adresse.key]);

  return <ContexteApport.Provider value={{ apport: porte ?? lu }}>{children}</ContexteApport.Provider>;
}

export function useApport(): Apport | null {
  const contexte = useContext(ContexteApport);
  if (!contexte) throw new Error("La navigation est lue hors de la garde des saisies");
  return contexte.apport;
}

/** The id of the row to highlight brought by the navigation, or null. */
export function useLigneApportee(): string | null {
  return useApport()?.surligner ?? null;
}
