// For tests of hooks that read the session: the kept session of a marketer's office workstation, and a
// hook rendered under the session provider over a database whose live queries answer when told.
import { renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { cle } from '../socle/appareil';
import { FournisseurSession } from '../socle/session';
import { BaseDEssai } from './baseDEssai';

export const ABONNE_D_ESSAI = 'a1';
export const SESSION_D_ESSAI = {
  jeton: 'jt-a',
  expireLe: '2026-12-09T10:52:00.000Z',
  utilisateur: { id: 'u1', nom: 'Fanta Keita', telephone: '622000111', role: 'Bureau', administrateur: false },
  abonne: {
    id: ABONNE_D_ESSAI,
    nom: 'Keroval Carburants',
    nomCourt: null,
    sousDomaine: 'keroval',
    ville: null,
    modules: { marketeur: true, transport: false, station: false },
  },
  appareil: { id: 'd1', nom: 'Poste du bureau', genre: 'poste', emetteur: true },
};

/** The test must stub `fetch` so that the session's renewal never answers. */
export function rendreEnSession<R>(hook: () => R) {
  localStorage.setItem(cle('session'), JSON.stringify(SESSION_D_ESSAI));
  const base = new BaseDEssai();
  const wrapper = ({ children }: { children: ReactNode }) => <FournisseurSession ouvrirLaBase={() => base}>{children}</FournisseurSession>;
  return { base, ...renderHook(hook, { wrapper }) };
}
