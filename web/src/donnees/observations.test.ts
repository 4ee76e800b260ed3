import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { DELAI_EN_RAFALE, type Observation, Observations } from './observations';

function observation(...tables: string[]): Observation & { relances: number } {
  const o = { tables: new Set(tables), relances: 0, relancer: () => void (o.relances += 1) };
  return o;
}

describe('live queries', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('re-run at once, and only those reading a changed table', () => {
    const observations = new Observations();
    const bons = observation('bons_livraison', 'clients');
    const commandes = observation('bons_commande');
    observations.ajouter(bons);
    observations.ajouter(commandes);
    observations.changement(['clients', 'stations']);
    observations.changement([]);
    expect([bons.relances, commandes.relances]).toEqual([1, 0]);
    observations.retirer(bons);
    observations.changement(['clients', 'bons_commande']);
    expect([bons.relances, commandes.relances]).toEqual([1, 1]);
  });

  it('re-run at once the newest first: the screen just opened before the shell’s counters', () => {
    const ordre: string[] = [];
    const observations = new Observations();
    for (const nom of ['compteurs', 'liste']) observations.ajouter({ tables: new Set(['bons_commande']), relancer: () => ordre.push(nom) });
    observations.changement(['bons_commande']);
    expect(ordre).toEqual(['liste', 'compteurs']);
  });

  it('during a download re-run at once, then at most once per delay, and once more when it ends', () => {
    const observations = new Observations();
    const bons = observation('bons_livraison');
    const clients = observation('clients');
    observations.ajouter(bons);
    observations.ajouter(clients);
    observations.commencerRafale();
    for (let lot = 0; lot < 50; lot++) observations.changement(['bons_livraison']);
    expect(bons.relances).toBe(1);
    vi.advanceTimersByTime(DELAI_EN_RAFALE - 1);
    expect(bons.relances).toBe(1);
    vi.advanceTimersByTime(1);
    expect(bons.relances).toBe(2);
    // Long after the last re-run, a change shows at once.
    vi.advanceTimersByTime(2 * DELAI_EN_RAFALE);
    observations.changement(['bons_livraison']);
    expect(bons.relances).toBe(3);
    observations.changement(['bons_livraison']);
    observations.finirRafale();
    expect([bons.relances, clients.relances]).toEqual([4, 0]);
    vi.advanceTimersByTime(10 * DELAI_EN_RAFALE);
    expect(bons.relances).toBe(4);
  });

  it('after a download re-run one per task, in turn with what came meanwhile, and not once stopped', () => {
    const taches: Array<() => void> = [];
    const observations = new Observations((tache) => taches.push(tache));
    const [bons, clients, commandes] = [observation('bons_livraison'), observation('clients'), observation('bons_commande')];
    for (const o of [bons, clients, commandes]) observations.ajouter(o);
    observations.commencerRafale();
    observations.changement(['bons_livraison', 'clients', 'bons_commande']);
    observations.finirRafale();
    expect(taches).toHaveLength(1);
    taches.shift()!();
    expect([bons.relances, clients.relances, commandes.relances]).toEqual([1, 0, 0]);
    observations.retirer(clients);
    taches.shift()!();
    expect([bons.relances, clients.relances, commandes.relances]).toEqual([1, 0, 1]);
    // A page's write meanwhile re-runs at once what changed; the next task finds nothing left.
    observations.changement(['bons_livraison']);
    expect(bons.relances).toBe(2);
    while (taches.length > 0) taches.shift()!();
    expect([bons.relances, clients.relances, commandes.relances]).toEqual([2, 0, 1]);
  });

  it('after a download re-run those in the background once no other waits, whenever they started', () => {
    const taches: Array<() => void> = [];
    const ordre: string[] = [];
    const observations = new Observations((tache) => taches.push(tache));
    const suivie = (nom: string, enArrierePlan = false): Observation => ({
      tables: new Set(['bons_livraison']),
      enArrierePlan,
      relancer: () => ordre.push(nom),
    });
    const [compteurs, alertes, accueil, liste] = [suivie('compteurs'), suivie('alertes', true), suivie('accueil'), suivie('liste')];
    for (const o of [compteurs, alertes, accueil]) observations.ajouter(o);
    const telechargement = () => {
      observations.commencerRafale();
      observations.changement(['bons_livraison']);
      observations.finirRafale();
      while (taches.length > 0) taches.shift()!();
    };
    telechargement();
    expect(ordre).toEqual(['compteurs', 'accueil', 'alertes']);
    // A screen opened since re-runs before them too.
    observations.ajouter(liste);
    ordre.length = 0;
    vi.advanceTimersByTime(DELAI_EN_RAFALE);
    telechargement();
    expect(ordre).toEqual(['compteurs', 'accueil', 'liste', 'alertes']);
  });

  it('all re-run when the database was read back from its store', () => {
    const observations = new Observations();
    const bons = observation('bons_livraison');
    observations.ajouter(bons);
    observations.toutRelancer();
    expect(bons.relances).toBe(1);
  });
});
