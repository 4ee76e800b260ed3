// @vitest-environment jsdom
// The station entry's save over a local database whose write the test decides: a refusal under the field
// it names, a refusal naming no field of the form and any other failure as the general error, nothing
// written while a field has a problem, and one write for two presses.
import { act, cleanup } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { rendreAuBureau } from '../../essais/sessionDuBureau';
import { poserLHorloge } from '../../socle/horloge';
import { STATION_VIDE } from './station';
import { STATION_PAS_ENREGISTREE } from './textes';
import { useSaisieStation } from './useSaisieStation';

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  // The renewal at start never gets an answer: the kept session stays.
  vi.stubGlobal('fetch', () => new Promise(() => undefined));
  poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
});
afterEach(cleanup);

const REMISE_REFUSEE = { code: 'remise_trop_grande', message: 'La remise dépasse le prix du réseau.', aFaire: 'Baissez-la.', champ: 'remise_essence' };
const CLIENT_ABSENT = { code: 'reference_absente', message: "La fiche du client n'est pas arrivée au serveur.", champ: 'client_id' };

/** A new station named and placed, whose write ends as `ecrire` says; `apres` hears an accepted save. */
function saisieQui(ecrire: () => Promise<unknown>) {
  const apres = vi.fn();
  const rendu = rendreAuBureau(() => useSaisieStation('c1', null, { ...STATION_VIDE, nom: 'Kipé', destinationId: 'kindia' }, apres));
  const ecritures = vi.spyOn(rendu.base, 'ecrire').mockImplementation(ecrire as never);
  const enregistrer = () => act(async () => rendu.result.current.enregistrer());
  return { ...rendu, apres, ecritures, enregistrer };
}

describe('useSaisieStation', () => {
  it.each([
    ['a refusal naming a field of the form, under that field', () => Promise.reject(new EcritureRefusee(REMISE_REFUSEE)), { remise_essence: 'La remise dépasse le prix du réseau. Baissez-la.' }, null],
    ['a refusal naming no field of the form, as the general error', () => Promise.reject(new EcritureRefusee(CLIENT_ABSENT)), {}, CLIENT_ABSENT.message],
    ['another failure, in the form’s own sentence', () => Promise.reject(new Error('disque plein')), {}, STATION_PAS_ENREGISTREE],
  ])('shows %s', async (_cas, ecrire, messages, generale) => {
    const { result, apres, enregistrer } = saisieQui(ecrire);
    await enregistrer();
    expect(result.current.messages).toEqual(messages);
    expect(result.current.erreurGenerale).toBe(generale);
    expect(apres).not.toHaveBeenCalled();
  });

  it('writes once for two presses, and hands the new station over', async () => {
    let accepter = () => undefined as unknown;
    const { result, apres, ecritures } = saisieQui(() => new Promise((fin) => (accepter = () => fin({ alertes: [] }))));
    await act(async () => {
      result.current.enregistrer();
      result.current.enregistrer();
    });
    expect(ecritures).toHaveBeenCalledTimes(1);
    await act(async () => accepter());
    expect(apres).toHaveBeenCalledWith(expect.any(String), expect.objectContaining({ nom: 'Kipé', destination_id: 'kindia' }));
  });

  it('writes nothing while a field has a problem, and shows it once the save was tried', async () => {
    const { result, ecritures, enregistrer } = saisieQui(() => Promise.resolve({ alertes: [] }));
    act(() => result.current.changer({ ...result.current.valeur, nom: '', remiseGasoil: 'abc' }));
    // A field holding text is judged as it is typed; the empty name waits for a save.
    expect(Object.keys(result.current.messages)).toEqual(['remise_gasoil']);
    await enregistrer();
    expect(Object.keys(result.current.messages).sort()).toEqual(['nom', 'remise_gasoil']);
    expect(ecritures).not.toHaveBeenCalled();
  });
});
