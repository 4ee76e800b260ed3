// The rights gates: a menu zone's screens (`Zone`), an entry screen (`EcranDeSaisie`) and the entry buttons
// (`SiSaisie`) open or close on screen from the connected person's rights (droits.tsx). Nothing shows while
// the rights are not read. Closing on screen spares a form that the replay would refuse.
import { createContext, type ReactNode, useContext } from 'react';
import type { CleZone, Geste, Niveau } from '../../domaine';
import { useDroits } from './droits';

export const ZONE_FERMEE = "Votre profil n'ouvre pas cette zone";
export const SAISIE_FERMEE = "Votre profil ne permet pas cette saisie";
export const VOYEZ_LES_COMPTES = "Voyez avec la personne qui gère les comptes de votre société.";

export interface ZoneOuverte {
  cle: CleZone;
  niveau: Niveau;
}

const ContexteZone = createContext<ZoneOuverte | null>(null);

/**
 * A menu zone's screens: at level `aucun` only the closed-zone title (the zone is absent from the menu;
 * this answers an address typed or kept); otherwise the screens, which learn the zone and its level.
 */
export function Zone({ cle, children }: { cle: CleZone; children?: ReactNode }) {
  const droits = useDroits();
  if (!droits.pret) return null;
  const niveau = droits.niveau(cle);
  if (niveau === 'aucun') return <EcranFerme titre={ZONE_FERMEE} />;
  return <ContexteZone.Provider value={{ cle, niveau }}>{children}</ContexteZone.Provider>;
}

/** The enclosing zone and its level; null outside any zone. */
export function useZone(): ZoneOuverte | null {
  return useContext(ContexteZone);
}

/** Entry is open: in the zone named, else in the enclosing zone; outside any zone (the home screen), yes. */
export function useSaisie(zone?: CleZone): boolean {
  const droits = useDroits();
  const enclose = useZone();
  if (zone !== undefined) return droits.saisie(zone);
  return enclose === null || enclose.niveau === 'saisie';
}

/** The profile allows this separate gesture, for a button outside a `SiSaisie`. */
export function useGeste(geste: Geste): boolean {
  return useDroits().geste(geste);
}

interface PorteDeSaisie {
  zone?: CleZone;
  geste?: Geste;
  children?: ReactNode;
}

/** Entry is open and, when a gesture is named, the profile allows it. */
function useSaisiePermise(zone?: CleZone, geste?: Geste): boolean {
  const droits = useDroits();
  return useSaisie(zone) && (geste === undefined || droits.geste(geste));
}

/** An entry screen or form, or the title saying the profile does not allow this entry. */
export function EcranDeSaisie({ zone, geste, children }: PorteDeSaisie) {
  const { pret } = useDroits();
  const permise = useSaisiePermise(zone, geste);
  if (!pret) return null;
  return permise ? <>{children}</> : <EcranFerme titre={SAISIE_FERMEE} />;
}

/** Entry buttons: shown only where entry is open and the named gesture allowed. */
export function SiSaisie({ zone, geste, children }: PorteDeSaisie) {
  return useSaisiePermise(zone, geste) ? <>{children}</> : null;
}

/** The closed gate's title and the person to see. */
function EcranFerme({ titre }: { titre: string }) {
  return (
    <header>
      <h1>{titre}</h1>
      <p>{VOYEZ_LES_COMPTES}</p>
    </header>
  );
}
