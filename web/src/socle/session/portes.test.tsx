// @vitest-environment jsdom
// The rights gates over a profile row that the test's local database answers: what a screen shows at each
// level, with and without the gesture, and with no readable profile.
import { act, cleanup, render, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { BaseDEssai } from '../../essais/baseDEssai';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { cle } from '../appareil';
import { EcranDeSaisie, FournisseurDroits, FournisseurSession, SiSaisie, useDroits, useGeste, useSaisie, Zone } from './index';

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  // The renewal at start never gets an answer: the kept session stays.
  vi.stubGlobal('fetch', () => new Promise(() => undefined));
});
afterEach(cleanup);

const SESSION = {
  jeton: 'jt-a',
  expireLe: '2026-12-09T10:52:00.000Z',
  utilisateur: { id: 'u1', nom: 'Fanta Keita', telephone: '622000111', role: 'Lecture', administrateur: false },
  abonne: { id: 'a1', nom: 'Keroval Carburants', nomCourt: null, sousDomaine: 'keroval', ville: null, modules: { marketeur: true, transport: false, station: false } },
  appareil: { id: 'd1', nom: 'Poste du bureau', genre: 'poste', emetteur: false },
};

/** The screen under the rights of the session's user; `profil` answers the profile query (undefined: not yet). */
function rendre(ecran: ReactNode, profil?: object | null) {
  localStorage.setItem(cle('session'), JSON.stringify(SESSION));
  const base = new BaseDEssai();
  const rendu = render(
    <FournisseurSession ouvrirLaBase={() => base}>
      <FournisseurDroits>{ecran}</FournisseurDroits>
    </FournisseurSession>,
  );
  const repondre = (ligne: object | null) => base.repondre(['u1'], ligne === null ? [] : [ligne], 'profils');
  if (profil !== undefined) repondre(profil);
  return { texte: () => rendu.container.textContent, repondre };
}

const profil = (zones: object | string, gestes: string[] = []) => ({
  id: 'p1',
  nom: 'Profil',
  zones: typeof zones === 'string' ? zones : JSON.stringify(zones),
  gestes: JSON.stringify(gestes),
});

const ZONE_FERMEE = "Votre profil n'ouvre pas cette zone" + 'Voyez avec la personne qui gère les comptes de votre société.';
const SAISIE_FERMEE = 'Votre profil ne permet pas cette saisie' + 'Voyez avec la personne qui gère les comptes de votre société.';

const listeDesClients = (
  <Zone cle="clients">
    Liste des clients
    <SiSaisie>
      <button>Nouveau client</button>
    </SiSaisie>
    <SiSaisie geste="fiches">
      <button>Désactiver</button>
    </SiSaisie>
  </Zone>
);
const formulaireClient = (geste?: 'fiches') => (
  <EcranDeSaisie zone="clients" geste={geste}>
    <form>Formulaire client</form>
  </EcranDeSaisie>
);

describe('the gates', () => {
  const LECTURE = profil({ clients: 'lecture' });
  const SAISIE = profil({ clients: 'saisie' });
  const cas: Array<{ nom: string; ecran: ReactNode; profil: object | null; attendu: string }> = [
    { nom: 'a zone in reading shows its screens without entry buttons', ecran: listeDesClients, profil: LECTURE, attendu: 'Liste des clients' },
    { nom: 'a zone the profile does not name is closed', ecran: <Zone cle="charges">Charges</Zone>, profil: LECTURE, attendu: ZONE_FERMEE },
    { nom: 'an entry screen of a zone in reading is closed', ecran: formulaireClient(), profil: LECTURE, attendu: SAISIE_FERMEE },
    {
      nom: 'an entry screen follows its enclosing zone',
      ecran: (
        <Zone cle="clients">
          <EcranDeSaisie>Formulaire client</EcranDeSaisie>
        </Zone>
      ),
      profil: LECTURE,
      attendu: SAISIE_FERMEE,
    },
    { nom: 'a zone in entry shows the entry buttons, not those of a missing gesture', ecran: listeDesClients, profil: SAISIE, attendu: 'Liste des clientsNouveau client' },
    { nom: 'an entry screen needs its gesture', ecran: formulaireClient('fiches'), profil: SAISIE, attendu: SAISIE_FERMEE },
    { nom: 'an entry screen opens with its gesture', ecran: formulaireClient('fiches'), profil: profil({ clients: 'saisie' }, ['fiches']), attendu: 'Formulaire client' },
    { nom: 'outside any zone, entry is open', ecran: <SiSaisie>Nouvelle saisie</SiSaisie>, profil: LECTURE, attendu: 'Nouvelle saisie' },
    { nom: 'a missing profile row opens no zone', ecran: listeDesClients, profil: null, attendu: ZONE_FERMEE },
    { nom: 'an unreadable profile opens no zone', ecran: listeDesClients, profil: profil('{"clients":'), attendu: ZONE_FERMEE },
  ];
  it.each(cas)('$nom', ({ ecran, profil, attendu }) => {
    expect(rendre(ecran, profil).texte()).toBe(attendu);
  });

  it('show nothing until the rights are read, then follow the profile as it changes', () => {
    const { texte, repondre } = rendre(
      <>
        {listeDesClients}
        {formulaireClient()}
      </>,
    );
    expect(texte()).toBe('');
    repondre(profil({ clients: 'saisie' }));
    expect(texte()).toBe('Liste des clientsNouveau clientFormulaire client');
    repondre(profil({ clients: 'lecture' }));
    expect(texte()).toBe('Liste des clients' + SAISIE_FERMEE);
  });
});

describe('the rights hooks', () => {
  it('answer the level, the entry and the gestures of the profile', () => {
    localStorage.setItem(cle('session'), JSON.stringify(SESSION));
    const base = new BaseDEssai();
    const wrapper = ({ children }: { children: ReactNode }) => (
      <FournisseurSession ouvrirLaBase={() => base}>
        <FournisseurDroits>
          <Zone cle="clients">{children}</Zone>
        </FournisseurDroits>
      </FournisseurSession>
    );
    const { result } = renderHook(
      () => ({ droits: useDroits(), saisie: useSaisie(), saisieCharges: useSaisie('charges'), annuler: useGeste('annuler'), fiches: useGeste('fiches') }),
      { wrapper },
    );
    const ligne = profil({ clients: 'saisie', charges: 'lecture' }, ['annuler']);
    act(() => base.repondre(['u1'], [ligne], 'profils'));
    const { droits, ...reponses } = result.current;
    expect(reponses).toEqual({ saisie: true, saisieCharges: false, annuler: true, fiches: false });
    expect(droits).toMatchObject({ pret: true, profil: ligne, gestes: ['annuler'] });
    expect(['clients', 'charges', 'sommiers'].map((zone) => droits.niveau(zone))).toEqual(['saisie', 'lecture', 'aucun']);
  });

  it('refuse to be read outside their provider', () => {
    expect(() => renderHook(() => useDroits())).toThrow('Les droits sont lus hors de leur fournisseur');
  });
});
