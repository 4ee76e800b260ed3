// The print sequences of `useActionsMarketeur` over a local database that stores what it is given and a
// printer bridge the test drives: numbering before paper, the check before any byte, the mark after,
// the retry with the same number and the reprints.
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne, Refus } from '../../domaine';
import type { BaseLocale } from '../../donnees/baseLocale';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { poserLHorloge } from '../../socle/horloge';
import { annoncerLaSession } from '../../socle/session/contexteEcriture';
import type { Session } from '../../socle/session/sessionGardee';
import { actionsMarketeur } from './index';

const ABONNE = 'a1';
const BON = 'b-prepare';
const SESSION = {
  utilisateur: { id: 'u1' },
  abonne: { id: ABONNE },
  appareil: { id: 'd1', emetteur: true },
} as Session;

/** Rows by table; `verifier` and `ecrire` refuse what `refuser` says, and store the rest as the engine would. */
class BaseDesGestes {
  tables = new Map<string, Ligne[]>();
  lots: Ecriture[][] = [];
  verifies: Ecriture[][] = [];
  refuser: (lot: Ecriture[]) => Refus | null = () => null;

  constructor(lignes: Record<string, Ligne[]>) {
    for (const [table, rows] of Object.entries(lignes)) this.tables.set(table, rows.map((r) => ({ ...r })));
  }
  ligne(table: string, id: string): Ligne | undefined {
    return this.tables.get(table)?.find((l) => l.id === id);
  }
  lire = async (sql: string, parametres: readonly unknown[] = []) => {
    const table = /FROM "?(\w+)/.exec(sql)?.[1] ?? '';
    const lignes = this.tables.get(table) ?? [];
    return / WHERE id = \?/.test(sql) ? lignes.filter((l) => l.id === parametres[0]) : / WHERE /.test(sql) ? [] : lignes;
  };
  verifier = async (ecritures: Ecriture[], _contexte: ContexteEcriture) => {
    const refus = this.refuser(ecritures);
    if (refus) throw new EcritureRefusee(refus);
    this.verifies.push(ecritures);
    return { alertes: [] };
  };
  ecrire = async (ecritures: Ecriture[], contexte: ContexteEcriture) => {
    await this.verifier(ecritures, contexte);
    this.verifies.pop();
    for (const e of ecritures) Object.assign(this.ligne(e.table, e.id)!, e.donnees);
    this.lots.push(ecritures);
    return { alertes: [] };
  };
}

const bon = (id: string, colonnes: Ligne) => ({
  id,
  abonne_id: ABONNE,
  numero: null,
  annee: null,
  prefixe: null,
  date_bon: '2026-11-09',
  client_nom: 'Total',
  station_nom: 'Kaloum Nord',
  destination_nom: 'Kindia',
  produit_id: 'gasoil',
  depot_id: 'd1',
  regime_id: 'ttc-reseau',
  quantite_litres: 30000,
  transporteur_id: null,
  imprime_le: null,
  reimpressions: 0,
  ...colonnes,
});

function societe(colonnes: Ligne = {}, autres: Ligne[] = [bon('b-36', { numero: 36, annee: 2026, prefixe: 'KVR' })]) {
  return new BaseDesGestes({
    bons_livraison: [bon(BON, colonnes), ...autres],
    reglages_marketeur: [{ id: ABONNE, prefixe_bons: 'KVR', gabarit: null, decalage_horizontal: 0, decalage_vertical: 0 }],
  });
}

/** The host's bridge: `imprimer` fails while `enPanne` is set; the documents sent are kept as text. */
function imprimante() {
  const etat = { enPanne: false, documents: [] as string[] };
  globalThis.__AMBRELUNE_HOTE__ = {
    invoke: vi.fn(async (commande: string, args?: Record<string, unknown>) => {
      if (commande !== 'imprimer') return true;
      if (etat.enPanne) throw "L'imprimante ne répond pas.";
      etat.documents.push(String.fromCharCode(...(args!.octets as number[])));
      return null;
    }),
  };
  return etat;
}

const colonnesEcrites = (lots: Ecriture[][]) => lots.map((lot) => lot.map((e) => e.donnees));

beforeAll(chargerLeDomaineConstruit);
beforeEach(() => {
  annoncerLaSession(SESSION);
  poserLHorloge(() => Date.parse('2026-11-09T10:52:00.000Z'));
});
afterEach(() => {
  delete globalThis.__AMBRELUNE_HOTE__;
  annoncerLaSession(null);
  poserLHorloge(null);
});

describe('imprimerBon', () => {
  it('keeps the number when the printer fails after numbering, and prints that number at the retry', async () => {
    const base = societe();
    const papier = imprimante();
    const actions = actionsMarketeur(base as unknown as BaseLocale);
    papier.enPanne = true;
    await expect(actions.imprimerBon(BON)).rejects.toBe("L'imprimante ne répond pas.");
    expect(colonnesEcrites(base.lots)).toEqual([[{ numero: 37, annee: 2026, prefixe: 'KVR' }]]);
    expect(base.ligne('bons_livraison', BON)?.imprime_le).toBeNull();

    papier.enPanne = false;
    await actions.imprimerBon(BON);
    expect(papier.documents).toHaveLength(1);
    expect(papier.documents[0]).toContain('KVR/26/037');
    expect(colonnesEcrites(base.lots).slice(1)).toEqual([[{ imprime_le: '2026-11-09T10:52:00.000Z' }]]);

    // Printed: a retry sends and writes nothing more.
    await actions.imprimerBon(BON);
    expect(papier.documents).toHaveLength(1);
    expect(base.lots).toHaveLength(2);
  });

  it('sends no byte when the rules would refuse the printed mark, and gives back their refusal', async () => {
    const base = societe({ numero: 37, annee: 2026, prefixe: 'KVR' });
    const papier = imprimante();
    const refus = { code: 'geste_hors_des_droits', message: 'Votre profil ne permet pas d’imprimer les bons de livraison.' };
    base.refuser = (lot) => (lot.some((e) => e.donnees && 'imprime_le' in e.donnees) ? refus : null);
    const echec = actionsMarketeur(base as unknown as BaseLocale).imprimerBon(BON);
    await expect(echec).rejects.toBeInstanceOf(EcritureRefusee);
    await expect(echec).rejects.toThrow(refus.message);
    expect(papier.documents).toEqual([]);
    expect(base.lots).toEqual([]);
  });

  it('numbers a note of last year printed on 2 January in its own year', async () => {
    poserLHorloge(() => Date.parse('2026-01-02T08:00:00.000Z'));
    const base = societe({ date_bon: '2025-12-30' }, [
      bon('b-812', { numero: 812, annee: 2025, prefixe: 'KVR' }),
      bon('b-3', { numero: 3, annee: 2026, prefixe: 'KVR' }),
    ]);
    const papier = imprimante();
    await actionsMarketeur(base as unknown as BaseLocale).imprimerBon(BON);
    expect(colonnesEcrites(base.lots)[0]).toEqual([{ numero: 813, annee: 2025, prefixe: 'KVR' }]);
    expect(papier.documents[0]).toContain('KVR/25/813');
  });
});

describe('reimprimerBon', () => {
  it('counts every reprint and keeps the last reason; a failed send writes nothing', async () => {
    const base = societe({ numero: 37, annee: 2026, prefixe: 'KVR', imprime_le: '2026-11-09T09:00:00.000Z' });
    const papier = imprimante();
    const actions = actionsMarketeur(base as unknown as BaseLocale);
    await actions.reimprimerBon(BON, 'A');
    papier.enPanne = true;
    await expect(actions.reimprimerBon(BON, 'perdu')).rejects.toBe("L'imprimante ne répond pas.");
    papier.enPanne = false;
    await actions.reimprimerBon(BON, 'B');
    expect(papier.documents).toHaveLength(2);
    expect(papier.documents[1]).toContain('KVR/26/037');
    expect(base.ligne('bons_livraison', BON)).toMatchObject({ reimpressions: 2, reimprime_motif: 'B' });
    expect(base.lots).toHaveLength(2);
  });
});
