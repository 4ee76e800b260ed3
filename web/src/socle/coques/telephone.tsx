// What a screen declares to the phone shell while it is shown: its detail header and the big button of
// its footer; and the pieces of phone screens: a desktop screen laid out for the phone, and the choice of
// list at the top of a phone list.
import { createContext, type ReactNode, useContext, useEffect } from 'react';
import { createPortal } from 'react-dom';

export interface ProprietesEnteteDetail {
  /** The back link: to `vers`, or without it to the previous screen. */
  retour: { libelle: string; vers?: string };
  titre?: string;
  /** The part of the title in the monospace face (a note number). */
  mono?: string;
  /** A line under the title. */
  sous?: string;
}

interface ValeurDuTelephone {
  poserEntete(entete: ProprietesEnteteDetail | null): void;
  pied: HTMLElement | null;
}

const ContexteTelephone = createContext<ValeurDuTelephone | null>(null);
export const FournisseurTelephone = ContexteTelephone.Provider;

/** Declared by a detail screen: the detail header replaces the company header and the tabs. */
export function EnteteDetail({ retour, titre, mono, sous }: ProprietesEnteteDetail) {
  const telephone = useContext(ContexteTelephone);
  const poser = telephone?.poserEntete;
  const { libelle, vers } = retour;
  useEffect(() => {
    if (!poser) return;
    poser({ retour: { libelle, vers }, titre, mono, sous });
    return () => poser(null);
  }, [poser, libelle, vers, titre, mono, sous]);
  return null;
}

/** The big button of a detail screen, in the shell's footer above the device's edge. */
export function PiedTelephone({ children }: { children?: ReactNode }) {
  const pied = useContext(ContexteTelephone)?.pied;
  return pied ? createPortal(children, pied) : null;
}

export const RETOUR = 'Retour';

/** A desktop screen opened on the phone: back to the previous screen, laid out for the small screen. */
export function EcranDuBureau({ children }: { children?: ReactNode }) {
  return (
    <>
      <EnteteDetail retour={{ libelle: RETOUR }} />
      <div className="bureau">{children}</div>
    </>
  );
}

export interface ProprietesChoixDeListe<T extends string> {
  choix: readonly { valeur: T; libelle: string }[];
  valeur: T;
  onChoisir(valeur: T): void;
}

/** The segmented choice at the top of a phone list: one button per list, the chosen one pressed. */
export function ChoixDeListe<T extends string>({ choix, valeur, onChoisir }: ProprietesChoixDeListe<T>) {
  return (
    <div className="seg" role="group" aria-label="Choisir la liste">
      {choix.map((c) => (
        <button key={c.valeur} type="button" aria-pressed={c.valeur === valeur} onClick={() => onChoisir(c.valeur)}>
          {c.libelle}
        </button>
      ))}
    </div>
  );
}
