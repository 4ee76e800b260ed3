// @vitest-environment jsdom
// The hooks of the correction flow and the row marks over a local database whose live queries answer when
// the test says: the refusal named by the address, what it fills, its closing, and the marks' rows.
import { act, cleanup, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { MemoryRouter } from 'react-router';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { BaseDEssai } from '../../essais/baseDEssai';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { cle } from '../appareil';
import { poserLHorloge } from '../horloge';
import { FournisseurSession } from '../session';
import { useEnvoiDesLignes, useSaisieRefusee } from './lectures';

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  // The renewal at start never gets an answer: the kept session stays.
  vi.stubGlobal('fetch', () => new Promise(() => undefined));
  poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
});
afterEach(cleanup);

const SESSION = {
  jeton: 'jt-a',
  expireLe: '2026-12-09T10:52:00.000Z',
  utilisateur: { id: 'u1', nom: 'Awa Camara', telephone: '622000111', role: 'Direction', administrateur: true },
  abonne: { id: 'a1', nom: 'Keroval Carburants', nomCourt: null, sousDomaine: 'keroval', ville: null, modules: { marketeur: true, transport: false, station: false } },
  appareil: { id: 'd1', nom: 'Poste du bureau', genre: 'poste', emetteur: true },
};

function rendreA<R>(adresse: string, hook: () => R) {
  localStorage.setItem(cle('session'), JSON.stringify(SESSION));
  const base = new BaseDEssai();
  const ecrire = vi.spyOn(base, 'ecrire');
  const wrapper = ({ children }: { children: ReactNode }) => (
    <MemoryRouter initialEntries={[adresse]}>
      <FournisseurSession ouvrirLaBase={() => base}>{children}</FournisseurSession>
    </MemoryRouter>
  );
  return { base, ecrire, ...renderHook(hook, { wrapper }) };
}

const refus = {
  id: 'r 1',
  abonne_id: 'a1',
  appareil_id: 'd1',
  utilisateur_id: 'u1',
  table_cible: 'clients',
  ligne_id: 'c1',
  operation: 'PUT',
  donnees: JSON.stringify({
    ecritures: [
      { table: 'clients', operation: 'PUT', id: 'c1', donnees: { nom: 'Kaloum', genre: 'station' } },
      { table: 'stations_client', operation: 'PUT', id: 's1', donnees: { client_id: 'c1', nom: 'Kaloum' } },
    ],
    champ: 'nom',
  }),
  code: 'nom_deja_pris',
  message: 'Un client porte déjà ce nom.',
  a_faire: null,
  refuse_le: '2026-11-09T10:40:00.000Z',
  corrige_le: null,
};

describe('useSaisieRefusee', () => {
  it('is ready at once, with nothing to correct, when the address names no refusal', () => {
    const { result } = rendreA('/marketeur/clients/c1/modifier', () => useSaisieRefusee());
    expect(result.current).toEqual({ saisie: null, cle: null, pret: true });
  });

  it("waits for this device's open refusal, fills from its writes, and closes it in a lot of its own", async () => {
    const { base, ecrire, result } = rendreA('/marketeur/clients/c1/modifier?refus=r%201', () => useSaisieRefusee());
    expect(result.current).toEqual({ saisie: null, cle: 'r 1', pret: false });
    base.repondre(['r 1', 'd1'], [refus], 'FROM envois_refuses');
    const saisie = result.current.saisie!;
    expect([result.current.pret, saisie.champ, saisie.refus.id]).toEqual([true, 'nom', 'r 1']);
    expect(saisie.lignes('clients')).toEqual([{ id: 'c1', nom: 'Kaloum', genre: 'station' }]);
    expect(saisie.lignes('stations_client')).toEqual([{ id: 's1', client_id: 'c1', nom: 'Kaloum' }]);
    await act(() => saisie.clore());
    expect(ecrire).toHaveBeenCalledWith(
      [{ table: 'envois_refuses', operation: 'PATCH', id: 'r 1', donnees: { corrige_le: '2026-11-09T10:52:00.000Z' } }],
      expect.objectContaining({ appareilId: 'd1', utilisateurId: 'u1' }),
    );
  });

  it('behaves as a plain form once the refusal is closed, keeping its key', () => {
    const { base, result } = rendreA('/x?a=1&refus=r%201', () => useSaisieRefusee());
    base.repondre(['r 1', 'd1'], [refus], 'FROM envois_refuses');
    base.repondre(['r 1', 'd1'], [], 'FROM envois_refuses');
    expect(result.current).toEqual({ saisie: null, cle: 'r 1', pret: true });
  });
});

describe('useEnvoiDesLignes', () => {
  it('gathers every row a pending lot writes and the rows of open refusals', () => {
    const { base, result } = rendreA('/marketeur/clients', () => useEnvoiDesLignes());
    base.pousserLesEnvois([
      { lot: '1', saisiLe: null, ecritures: [{ table: 'bons_livraison', operation: 'PUT', id: 'b1', donnees: {} }, { table: 'voyages', operation: 'PUT', id: 'v1', donnees: {} }] },
      { lot: '2', saisiLe: null, ecritures: [{ table: 'clients', operation: 'PATCH', id: 'c1', donnees: {} }] },
    ]);
    base.repondre(['d1'], [refus], 'FROM envois_refuses');
    expect([...result.current.aEnvoyer]).toEqual(['b1', 'v1', 'c1']);
    expect([...result.current.refusees]).toEqual(['c1']);
  });
});
