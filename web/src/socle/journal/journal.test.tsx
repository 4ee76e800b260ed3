// @vitest-environment jsdom
// The journal hooks over a local database whose live queries answer when the test says: the company's
// people in order, the name under a gesture, and the reminders of the signed-in person.
import { act, cleanup, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { BaseDEssai, rendre } from '../../essais/baseDEssai';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { cle } from '../appareil';
import { poserLHorloge } from '../horloge';
import { FournisseurSession } from '../session';
import { sansLesRappelees, useQuiAFait, useRappels, useUtilisateurs } from './index';

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  // The renewal at start never gets an answer: the kept session stays.
  vi.stubGlobal('fetch', () => new Promise(() => undefined));
  poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
});
afterEach(cleanup);

const personne = (id: string, nom: string, actif = 1) => ({
  id,
  nom,
  telephone: '622000111',
  role: 'Agent',
  administrateur: 0,
  actif,
  profil_id: null,
});
const PERSONNES = [
  personne('u3', 'Zénabou Bah'),
  personne('u4', 'Émile Sow', 0),
  personne('u1', 'Mamadou Saliou Diallo'),
  personne('u2', 'Élodie Camara'),
];

describe('useUtilisateurs', () => {
  it('gives active people first, each group in French order', () => {
    const { base, result } = rendre(() => useUtilisateurs(), undefined);
    expect(result.current.pret).toBe(false);
    base.repondre([], PERSONNES, 'FROM utilisateurs');
    expect(result.current.lignes.map((u) => u.nom)).toEqual([
      'Élodie Camara',
      'Mamadou Saliou Diallo',
      'Zénabou Bah',
      'Émile Sow',
    ]);
  });
});

describe('useQuiAFait', () => {
  const note = (qui: string, faitLe: string, colonnes: string) => ({ utilisateur_id: qui, colonnes, fait_le: faitLe });

  it('names whoever did each gesture last, once the journal has come down', () => {
    const { base, result } = rendre(() => useQuiAFait('bons_livraison', 'b1'), undefined);
    base.repondre([], PERSONNES, 'FROM utilisateurs');
    expect(result.current('imprime_le')).toBeNull();
    base.repondre(['bons_livraison', 'b1'], [], 'journal_gestes');
    expect(result.current('imprime_le')).toBeNull();

    base.repondre(['bons_livraison', 'b1'], [
      note('u2', '2026-11-09 11:00:00+00', '["imprime_le"]'),
      note('u1', '2026-11-09T10:00:00Z', '["imprime_le","charge_le"]'),
      note('u9', '2026-11-09T12:00:00Z', '["annule_le"]'),
      note('u3', '2026-11-09T13:00:00Z', 'imprime_le'),
    ], 'journal_gestes');
    expect(['imprime_le', 'charge_le', 'annule_le', 'livre_signe_le'].map(result.current)).toEqual([
      'É. Camara',
      'M. Saliou Diallo',
      null,
      null,
    ]);
  });
});

describe('useRappels', () => {
  const SESSION = {
    jeton: 'jt-a',
    expireLe: '2026-12-09T10:52:00.000Z',
    utilisateur: { id: 'u1', nom: 'Mamadou Saliou Diallo', telephone: '622000111', role: 'Agent', administrateur: false },
    abonne: {
      id: 'a1',
      nom: 'Keroval Carburants',
      nomCourt: null,
      sousDomaine: 'keroval',
      ville: null,
      modules: { marketeur: true, transport: false, station: false },
    },
    appareil: { id: 'd1', nom: 'Poste du bureau', genre: 'poste', emetteur: false },
  };

  function rendreSousLaSession() {
    localStorage.setItem(cle('session'), JSON.stringify(SESSION));
    const base = new BaseDEssai();
    const ecrire = vi.spyOn(base, 'ecrire');
    const wrapper = ({ children }: { children: ReactNode }) => (
      <FournisseurSession ouvrirLaBase={() => base}>{children}</FournisseurSession>
    );
    return { base, ecrire, ...renderHook(() => useRappels(), { wrapper }) };
  }

  it("reads the signed-in person's reminders and keeps those in force today", () => {
    const { base, result } = rendreSousLaSession();
    expect(result.current).toMatchObject({ rappelees: {}, pret: false });
    base.repondre(['u1'], [
      { signature: 'ecart_sommier:s1', jusquau: '2026-11-16' },
      { signature: 'ecart_sommier:s1', jusquau: '2026-11-12' },
      { signature: 'sommier_bas:gasoil', jusquau: '2026-11-09' },
    ], 'rappels_alertes');
    expect(result.current).toMatchObject({ rappelees: { 'ecart_sommier:s1': '2026-11-16' }, pret: true });
  });

  it('sets an alert aside for seven days in one lot of its own', async () => {
    const { ecrire, result } = rendreSousLaSession();
    await act(() => result.current.rappeler({ nature: 'credit_echu', cible: 'f1' }));
    expect(ecrire).toHaveBeenCalledTimes(1);
    expect(ecrire).toHaveBeenCalledWith(
      [
        {
          table: 'rappels_alertes',
          operation: 'PUT',
          id: expect.stringMatching(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/),
          donnees: {
            abonne_id: 'a1',
            utilisateur_id: 'u1',
            signature: 'credit_echu:f1',
            jusquau: '2026-11-16',
            cree_le: '2026-11-09T10:52:00.000Z',
          },
        },
      ],
      expect.objectContaining({ abonneId: 'a1', utilisateurId: 'u1', maintenant: '2026-11-09T10:52:00.000Z' }),
    );
  });
});

describe('sansLesRappelees', () => {
  it('leaves out the alerts set aside and keeps the others in their order', () => {
    const alertes = [
      { nature: 'sommier_bas', cible: 'gasoil', titre: 'a' },
      { nature: 'ecart_sommier', cible: 's1', titre: 'b' },
      { nature: 'sommier_bas', cible: 'essence', titre: 'c' },
    ];
    expect(sansLesRappelees(alertes, { 'sommier_bas:gasoil': '2026-11-16' }).map((a) => a.titre)).toEqual(['b', 'c']);
    expect(sansLesRappelees(alertes, {})).toEqual(alertes);
  });
});
