// What the test pages that open the worker's database share: a fresh database file under a session the
// server gave, kept as the page's stored session, with the page's clock on 9 November 2026. The session's
// renewal never gets an answer, so the kept session stays.
import { type BaseLocale, ouvrirBaseLocale } from '../../src/donnees/baseLocale';
import { type ConnexionBase, connecterLaBase } from '../../src/donnees/client';
import { cle } from '../../src/socle/appareil';
import { poserLHorloge } from '../../src/socle/horloge';
import type { Session } from '../../src/socle/session/sessionGardee';

export function ouvrirSousLaSession(fichier: string, session: Session): { connexion: ConnexionBase; base: BaseLocale } {
  poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
  localStorage.setItem(cle('session'), JSON.stringify(session));
  const connexion = connecterLaBase(fichier, 'dedie');
  const base = ouvrirBaseLocale({ session: () => null, finDeSession: () => undefined, connexion });
  window.fetch = () => new Promise(() => undefined);
  return { connexion, base };
}
