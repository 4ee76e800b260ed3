import { describe, expect, it } from 'vitest';
import { ErreurServeur, SansReseau } from '../appels';
import { erreurDuChangement, IL_FAUT_LE_RESEAU_POUR_LE_MOT_DE_PASSE } from './echecDuMotDePasse';

describe('where a refused change of password says why', () => {
  const refus = (statut: number) => new ErreurServeur(statut, `refus ${statut}`, null);
  it.each([
    ['no network, on the general line', new SansReseau(), true, { generale: IL_FAUT_LE_RESEAU_POUR_LE_MOT_DE_PASSE }],
    ['a 422 under the current password', refus(422), true, { actuel: 'refus 422' }],
    ['a 422 on the general line when the current password is not shown', refus(422), false, { generale: 'refus 422' }],
    ['any other refusal on the general line', refus(403), true, { generale: 'refus 403' }],
  ])('%s', (_, echec, actuelMontre, attendu) => {
    expect(erreurDuChangement(echec, actuelMontre)).toEqual(attendu);
  });

  it('throws again what is not a server call’s failure', () => {
    const bug = new TypeError('bug');
    expect(() => erreurDuChangement(bug, true)).toThrow(bug);
  });
});
