// @vitest-environment jsdom
// An import writes its ready lines in lots of 25; a refused lot is written again line by line, and a
// failure that is not a refusal stops it with the lines already written reported.
import { cleanup } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import {
  type ConnuPourLaReprise,
  controlerLaReprise,
  type Ecriture,
  type LignePrete,
  reconnaitreLesColonnes,
} from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { rendreAuBureau } from '../../essais/sessionDuBureau';
import { poserLHorloge } from '../../socle/horloge';
import { useActionsReprise } from './gestes';

const MAINTENANT = '2026-11-09T10:52:00.000Z';

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  vi.stubGlobal('fetch', () => new Promise(() => undefined));
  poserLHorloge(() => Date.parse(MAINTENANT));
});
afterEach(cleanup);

const CONNU_VIDE: ConnuPourLaReprise = {
  prefixeBons: 'KVR',
  clients: [],
  stations: [],
  destinations: [],
  transporteurs: [],
  produits: [],
  bonsExistants: [],
  facturesExistantes: [],
  nomsDeClients: [],
  nomsDeTransporteurs: [],
  prixDuReseau: { essence: null, gasoil: null },
  structures: [],
  depotId: null,
};

/** `n` carriers ready to be taken over, named "Transporteur {line}". */
function transporteursPrets(n: number): LignePrete[] {
  const fichier = [['Nom'], ...Array.from({ length: n }, (_, i) => [`Transporteur ${i + 2}`])];
  const compte = controlerLaReprise('fournisseurs', fichier, reconnaitreLesColonnes('fournisseurs', fichier[0]!), CONNU_VIDE);
  expect(compte.pretes).toHaveLength(n);
  return compte.pretes;
}

const nomsDuLot = (lot: Ecriture[]) => lot.filter((e) => e.table === 'transporteurs').map((e) => e.donnees?.nom);
const refus = (message: string) => new EcritureRefusee({ code: 'refus', message });

describe('useActionsReprise.importer', () => {
  it('writes lots of 25 in file order, one line at a time in a refused lot, then stamps the settings', async () => {
    const { base, result } = rendreAuBureau(useActionsReprise);
    const lots: Ecriture[][] = [];
    Object.assign(base, {
      ecrire: vi.fn(async (lot: Ecriture[]) => {
        if (nomsDuLot(lot).includes('Transporteur 30')) throw refus('Ce transporteur est déjà là.');
        lots.push(lot);
        return { alertes: [] };
      }),
    });
    const resultat = await result.current.importer('fournisseurs', transporteursPrets(60));
    expect(resultat).toEqual({
      ecrites: 59,
      refusees: [{ ligne: 30, reference: expect.any(String), raison: 'Ce transporteur est déjà là.' }],
      erreur: null,
    });
    // 25, then the second lot's 24 other lines one by one, then 10, then the stamp.
    expect(lots.map((lot) => nomsDuLot(lot).length)).toEqual([25, ...Array<number>(24).fill(1), 10, 0]);
    expect(nomsDuLot(lots[1]!)).toEqual(['Transporteur 27']);
    expect(lots.at(-1)).toEqual([
      { table: 'reglages_marketeur', operation: 'PATCH', id: expect.any(String), donnees: { reprise_faite_le: MAINTENANT } },
    ]);
  });

  it('stops at a failure that is not a refusal: the lines written are reported with it, none throws', async () => {
    const { base, result } = rendreAuBureau(useActionsReprise);
    const panne = new Error('disque plein');
    let appels = 0;
    Object.assign(base, {
      ecrire: vi.fn(async () => {
        if (++appels === 2) throw panne;
        return { alertes: [] };
      }),
    });
    expect(await result.current.importer('fournisseurs', transporteursPrets(60))).toEqual({ ecrites: 25, refusees: [], erreur: panne });
    expect(appels).toBe(2);

    appels = 1;
    await expect(result.current.importer('fournisseurs', transporteursPrets(3))).rejects.toBe(panne);
  });

  it('writes nothing more when every line is refused', async () => {
    const { base, result } = rendreAuBureau(useActionsReprise);
    const ecrire = vi.fn(async () => {
      throw refus('Non.');
    });
    Object.assign(base, { ecrire });
    const resultat = await result.current.importer('fournisseurs', transporteursPrets(2));
    expect(resultat.ecrites).toBe(0);
    expect(resultat.refusees.map((r) => r.ligne)).toEqual([2, 3]);
    expect(ecrire).toHaveBeenCalledTimes(3);
  });
});

describe('useActionsReprise.annulerLaReprise', () => {
  it('reads the notes of that import and deletes them in one lot', async () => {
    const { base, result } = rendreAuBureau(useActionsReprise);
    const lire = vi.fn(async () => [{ id: 'b1' }, { id: 'b2' }]);
    const ecrire = vi.fn(async () => ({ alertes: [] }));
    Object.assign(base, { lire, ecrire });
    await result.current.annulerLaReprise('r1');
    expect(lire).toHaveBeenCalledWith(expect.stringContaining('reprise_id = ?'), ['r1']);
    const [lot] = ecrire.mock.calls[0] as unknown as [Ecriture[]];
    expect(lot.map((e) => [e.table, e.operation, e.id])).toEqual([
      ['bons_livraison', 'DELETE', 'b1'],
      ['bons_livraison', 'DELETE', 'b2'],
    ]);
  });
});
