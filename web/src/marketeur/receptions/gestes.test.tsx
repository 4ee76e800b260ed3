// @vitest-environment jsdom
// The reception zone's writes over a test database: a request writes its files in one lot and answers their
// ids; an arrival is checked before anything is built, and one read again unchanged writes nothing.
import { beforeAll, describe, expect, it, vi } from 'vitest';
import type { Ecriture, SaisieArrivee } from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { BaseDEssai, rendre } from '../../essais/baseDEssai';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { annoncerLaSession } from '../../socle/session/contexteEcriture';
import type { Session } from '../../socle/session/sessionGardee';
import { useActionsReceptions } from './gestes';

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  annoncerLaSession({ utilisateur: { id: 'u1' }, abonne: { id: 'a1' }, appareil: { id: 'd1', emetteur: true } } as Session);
});

function actions() {
  const base = new BaseDEssai();
  const ecrire = vi.spyOn(base, 'ecrire');
  const { result } = rendre(() => useActionsReceptions(), undefined, base);
  // the lots handed to `ecrire`
  const lots = () => ecrire.mock.calls.map((appel) => (appel as unknown[])[0] as Ecriture[]);
  return { actions: () => result.current, ecrire, lots };
}

const arrivee = (bateau: string, litres: number): SaisieArrivee => ({
  bateau,
  arriveeLe: '2026-11-02',
  depotId: null,
  receptionId: 'r',
  blocs: [{ dossierId: 'd', produitId: 'essence', creerDossier: false, lignes: [{ id: 's1', code: '4101', reference: null, litres, ouvertLe: null }] }],
  codesDejaPris: [],
});
const AVANT = { s1: { code: '4101', reference_sgp: null, quantite_litres: 1000, ouvert_le: '2026-11-02' } };
const BATEAU = { bateau: 'Sea Star', arrivee_le: '2026-11-02', depot_id: null };

describe('the reception writes', () => {
  it('write a request in one lot and answer its files in the order of the products', async () => {
    const { actions: a, ecrire, lots } = actions();
    const ids = await a().creerDemande([{ produitId: 'essence', tonnes: 1200.5 }, { produitId: 'gasoil', tonnes: 800 }], '2026-11-05');
    expect(ecrire).toHaveBeenCalledOnce();
    const [lot] = lots() as [Ecriture[]];
    expect(lot.map((e) => e.id)).toEqual(ids);
    expect(new Set(lot.map((e) => e.donnees!.demande_id)).size).toBe(1);
  });

  it('write nothing for an arrival read again unchanged, and the changed litres alone otherwise', async () => {
    const { actions: a, ecrire, lots } = actions();
    await expect(a().enregistrerArrivee(arrivee('Sea Star', 1000), AVANT, BATEAU)).resolves.toEqual({ receptionId: 'r', crees: [] });
    expect(ecrire).not.toHaveBeenCalled();
    await a().enregistrerArrivee(arrivee('Sea Star', 1200), AVANT, BATEAU);
    expect(ecrire).toHaveBeenCalledOnce();
    expect(lots()[0]).toEqual([{ table: 'sommiers', operation: 'PATCH', id: 's1', donnees: { quantite_litres: 1200 } }]);
  });

  it('throw the arrival check’s refusal before writing anything', async () => {
    const { actions: a, ecrire } = actions();
    await expect(a().enregistrerArrivee(arrivee(' ', 1000), AVANT, BATEAU)).rejects.toBeInstanceOf(EcritureRefusee);
    expect(ecrire).not.toHaveBeenCalled();
  });
});
