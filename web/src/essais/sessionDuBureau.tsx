// For tests of the marketer's hooks: a hook rendered under the kept session of an office workstation
// (the issuing desk) of the company `ABONNE_DU_BUREAU`, over a base whose live queries answer when the
// test says.
import { render, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { cle } from '../socle/appareil';
import { FournisseurSession } from '../socle/session';
import { BaseDEssai } from './baseDEssai';

export const ABONNE_DU_BUREAU = 'a1';
const SESSION = {
  jeton: 'jt-a',
  expireLe: '2026-12-09T10:52:00.000Z',
  utilisateur: { id: 'u1', nom: 'Fanta Keita', telephone: '622000111', role: 'Bureau', administrateur: false },
  abonne: {
    id: ABONNE_DU_BUREAU,
    nom: 'Keroval Carburants',
    nomCourt: null,
    sousDomaine: 'keroval',
    ville: null,
    modules: { marketeur: true, transport: false, station: false },
  },
  appareil: { id: 'd1', nom: 'Poste du bureau', genre: 'poste', emetteur: true },
};

/** The office session around what is rendered, over `base`; `emetteur`: whether the device issues the notes. */
function sousLaSession(base: BaseDEssai, emetteur: boolean) {
  localStorage.setItem(cle('session'), JSON.stringify({ ...SESSION, appareil: { ...SESSION.appareil, emetteur } }));
  return ({ children }: { children: ReactNode }) => <FournisseurSession ouvrirLaBase={() => base}>{children}</FournisseurSession>;
}

/** The session's renewal must get no answer (stub `fetch`), so that the kept session stays. */
export function rendreAuBureau<R>(hook: () => R) {
  const base = new BaseDEssai();
  return { base, ...renderHook(hook, { wrapper: sousLaSession(base, true) }) };
}

/** A component under the same session, on the issuing desk unless `emetteur` is false. */
export function afficherAuBureau(element: ReactNode, { emetteur = true } = {}) {
  const base = new BaseDEssai();
  return { base, ...render(element, { wrapper: sousLaSession(base, emetteur) }) };
}
