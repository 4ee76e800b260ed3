// The worker's handling of requests, with an engine of the test's own and a store whose completion the
// test decides: order, answers after storing, refusals as data, which live queries re-run.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne, NomTable } from '../domaine';
import type { Moteur } from './moteur';
import { ModuleCasse } from './moduleCasse';
import type { BaseOuverte } from './ouverture';
import type { Demande, DescriptionDeCalcul, EtatBase, MessageDuTravailleur, Methode, Methodes } from './protocole';
import { DELAI_EN_RAFALE } from './observations';
import { DELAI_D_ENTRETIEN, DELAI_D_OUBLI, Service } from './service';
import { Synchronisation } from './synchronisation';

const CONTEXTE: ContexteEcriture = {
  abonneId: 'a1',
  utilisateurId: 'u1',
  appareilId: 'p1',
  emetteur: true,
  maintenant: '2026-11-09T10:52:00.000Z',
};

/** Reads are table names; a write to the table "interdite" is refused. */
class FauxMoteur implements Moteur {
  tables = new Map<string, Ligne[]>();
  changees = new Set<string>();
  lots = 0;

  ecrire(ecritures: Ecriture[]) {
    if (ecritures.some((e) => e.table === 'interdite')) {
      return { refus: { code: 'interdit', message: 'Interdit.', champ: 'nom' } };
    }
    for (const e of ecritures) {
      this.tables.set(e.table, [...(this.tables.get(e.table) ?? []), { id: e.id, ...e.donnees }]);
      this.changees.add(e.table);
    }
    this.lots += 1;
    this.changees.add('file');
    return { alertes: [], lot: String(this.lots) };
  }
  verifier(ecritures: Ecriture[]) {
    return ecritures.some((e) => e.table === 'interdite')
      ? { refus: { code: 'interdit', message: 'Interdit.', champ: 'nom' } }
      : { alertes: [], lot: null };
  }
  casse = false;
  lire(sql: string) {
    this.journal.push(sql);
    if (sql === 'illisible') throw new Error('near "illisible": syntax error');
    // A module that failed fails every later call, until a new one takes its place (repartir).
    if (sql === 'trop_grande') this.casse = true;
    if (this.casse) throw new ModuleCasse('le module de la base s’est arrêté : mémoire épuisée');
    return this.tables.get(sql) ?? [];
  }
  tablesLues(sql: string) {
    return [sql];
  }
  tablesChangees() {
    const changees = [...this.changees];
    this.changees.clear();
    return changees;
  }
  /** A computed read counts the rows of its statements (table names); what is still followed, as last told. */
  gardes: DescriptionDeCalcul[] | undefined;
  calculer(description: DescriptionDeCalcul): unknown {
    return 'requete' in description
      ? this.lire(description.requete).length
      : description.arguments.reduce<number>((n, a) => n + ('valeur' in a ? 0 : Number(this.calculer(a))), 0);
  }
  tablesDuCalcul(description: DescriptionDeCalcul): string[] {
    return 'requete' in description ? [description.requete] : description.arguments.flatMap((a) => ('valeur' in a ? [] : this.tablesDuCalcul(a)));
  }
  garderLesCalculs(descriptions: DescriptionDeCalcul[]) {
    this.gardes = descriptions;
  }
  lachers = 0;
  lacherLesLignes() {
    this.lachers += 1;
  }
  /** Parts of what was let go still to free, what comes during the first, and the order of frees and reads. */
  aLiberer = 0;
  pendantLaLiberation: (() => void) | undefined;
  journal: string[] = [];
  libererUnPeu() {
    this.journal.push('libere');
    this.pendantLaLiberation?.();
    this.pendantLaLiberation = undefined;
    this.aLiberer = Math.max(0, this.aLiberer - 1);
    return this.aLiberer > 0;
  }
  pourquoiNePasSupprimer() {
    return null;
  }
  planDeSuppression(table: NomTable, id: string) {
    return { ecritures: [{ table, operation: 'DELETE' as const, id, donnees: null }] };
  }
  lotsEnAttente() {
    return Array.from({ length: this.lots }, (_, i) => ({ lot: String(i + 1), ecritures: [], saisiLe: null }));
  }
  tablesDesEnvois() {
    return ['file'];
  }
  prochainLot() {
    return this.lotsEnAttente()[0] ?? null;
  }
  terminerLot() {
    this.lots -= 1;
    this.changees.add('file');
    return true;
  }
  etat(): EtatBase {
    return { premiereDescenteFaite: false, aJourLe: null, position: null, dernierLotDecide: 0, lotsEnAttente: this.lots };
  }
  dernierBon() {
    return null;
  }
  /** Steps of giving free pages back that still have something to do. */
  pasARecuperer = 0;
  recuperations = 0;
  recupererDesPagesLibres() {
    this.recuperations += 1;
    if (this.pasARecuperer === 0) return false;
    this.pasARecuperer -= 1;
    return true;
  }
  commencerDescente() {
    return { depuis: null };
  }
  recevoir() {
    return { changements: 0, points: 0, erreur: null };
  }
  prochaineRemontee() {
    return null;
  }
  remonteeRepondue() {
    return null;
  }
}

/** A page's port: what the worker sent it. */
class Page {
  recus: MessageDuTravailleur[] = [];
  postMessage(message: MessageDuTravailleur) {
    this.recus.push(message);
  }
  reponse(id: number) {
    return this.recus.find((m) => 'id' in m && m.id === id);
  }
  resultats(observation: number) {
    return this.recus.filter((m) => 'pousse' in m && m.pousse === 'resultat' && m.observation === observation);
  }
}

function banc({ creee = false } = {}) {
  const moteur = new FauxMoteur();
  const stockages: Array<{ fini: () => void; echec: (e: Error) => void }> = [];
  const ouverte: BaseOuverte = {
    moteur,
    creee,
    enregistrer: () => new Promise<void>((fini, echec) => stockages.push({ fini, echec })),
    replier: vi.fn(async () => false),
    // A new module: a new engine over the same stored rows.
    repartir: vi.fn(async () => {
      const neuf = new FauxMoteur();
      neuf.tables = moteur.tables;
      ouverte.moteur = neuf;
    }),
  };
  const service = new Service(async () => ouverte);
  let id = 0;
  const envoyer = <M extends Methode>(page: Page, methode: M, ...args: Methodes[M]['args']) => {
    id += 1;
    service.recevoir(page, { id, methode, args } as Demande);
    return id;
  };
  const attendre = () => vi.advanceTimersByTimeAsync(0); // let the worker's queue run
  return { moteur, ouverte, stockages, service, envoyer, attendre };
}

/** A run's held-back re-runs: after its delay, each in a turn of its own of the worker's queue (a timer). */
const apresLaRafale = () => vi.advanceTimersByTimeAsync(DELAI_EN_RAFALE + 1);

const bon = (id: string): Ecriture => ({ table: 'bons_livraison', operation: 'PUT', id, donnees: { numero: 1 } });

describe('the worker serving pages', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    vi.restoreAllMocks();
    vi.useRealTimers();
  });

  it('answers a write once its commit is stored, and handles later requests after it', async () => {
    const { envoyer, attendre, stockages } = banc();
    const page = new Page();
    envoyer(page, 'ouvrir', 'ambrelune.db');
    const ecriture = envoyer(page, 'ecrire', [bon('b1')], CONTEXTE);
    const lecture = envoyer(page, 'lire', 'bons_livraison', []);
    await attendre();
    expect(page.reponse(ecriture)).toBeUndefined();
    expect(page.reponse(lecture)).toBeUndefined();
    stockages[0]!.fini();
    await attendre();
    expect(page.reponse(ecriture)).toEqual({ id: ecriture, ok: true, valeur: { alertes: [], lot: '1' } });
    expect(page.reponse(lecture)).toEqual({ id: lecture, ok: true, valeur: [{ id: 'b1', numero: 1 }] });
  });

  it('re-runs, once stored, only the live queries of every page that read a changed table', async () => {
    const { envoyer, attendre, stockages } = banc();
    const [une, autre] = [new Page(), new Page()];
    envoyer(une, 'ouvrir', 'ambrelune.db');
    envoyer(autre, 'ouvrir', 'ambrelune.db');
    envoyer(une, 'observer', 1, 'bons_livraison', []);
    envoyer(autre, 'observer', 1, 'bons_livraison', []);
    envoyer(autre, 'observer', 2, 'clients', []);
    envoyer(autre, 'observerEnvois', 3);
    envoyer(une, 'ecrire', [bon('b1')], CONTEXTE);
    await attendre();
    expect([une.resultats(1).length, autre.resultats(1).length, autre.resultats(3).length]).toEqual([1, 1, 1]);
    stockages[0]!.fini();
    await attendre();
    expect(autre.resultats(1).at(-1)).toEqual({ pousse: 'resultat', observation: 1, resultat: [{ id: 'b1', numero: 1 }] });
    expect([une.resultats(1).length, autre.resultats(2).length]).toEqual([2, 1]);
    expect(autre.resultats(3).at(-1)).toMatchObject({ resultat: [{ lot: '1' }] });
    expect(autre.recus).toContainEqual({ pousse: 'etat', etat: expect.objectContaining({ lotsEnAttente: 1 }) });
  });

  it('answers a refused lot with its refusal, as data, and re-runs nothing', async () => {
    const { envoyer, attendre, stockages } = banc();
    const page = new Page();
    envoyer(page, 'ouvrir', 'ambrelune.db');
    envoyer(page, 'observer', 1, 'interdite', []);
    const ecriture = envoyer(page, 'ecrire', [{ table: 'interdite', operation: 'PUT', id: 'x', donnees: {} }], CONTEXTE);
    await attendre();
    stockages[0]?.fini();
    await attendre();
    expect(page.reponse(ecriture)).toEqual({
      id: ecriture,
      ok: true,
      valeur: { refus: { code: 'interdit', message: 'Interdit.', champ: 'nom' } },
    });
    expect(page.resultats(1)).toHaveLength(1);
    expect(page.recus.some((m) => 'pousse' in m && m.pousse === 'etat')).toBe(false);
  });

  it('fails a write whose commit could not be stored, re-runs every live query and starts the download again', async () => {
    const { envoyer, attendre, stockages } = banc();
    const relue = vi.spyOn(Synchronisation.prototype, 'baseRelue');
    const page = new Page();
    envoyer(page, 'ouvrir', 'ambrelune.db');
    envoyer(page, 'observer', 1, 'clients', []);
    const ecriture = envoyer(page, 'ecrire', [bon('b1')], CONTEXTE);
    await attendre();
    stockages[0]!.echec(new Error('QuotaExceededError'));
    await attendre();
    expect(page.reponse(ecriture)).toEqual({ id: ecriture, ok: false, erreur: 'QuotaExceededError' });
    expect(page.resultats(1)).toHaveLength(2);
    expect(relue).toHaveBeenCalledTimes(1);
  });

  it('answers a programming error as an error, and goes on', async () => {
    const { envoyer, attendre } = banc();
    const page = new Page();
    const avantOuvrir = envoyer(page, 'lire', 'clients', []);
    envoyer(page, 'ouvrir', 'ambrelune.db');
    const autreFichier = envoyer(page, 'ouvrir', 'ambrelune-autre.db');
    const inconnue = envoyer(page, 'supprimerTout' as Methode);
    const illisible = envoyer(page, 'observer', 4, 'illisible', []);
    const lecture = envoyer(page, 'lire', 'clients', []);
    await attendre();
    expect(page.reponse(avantOuvrir)).toMatchObject({ ok: false, erreur: expect.stringContaining('ouvrir d’abord') });
    expect(page.reponse(autreFichier)).toMatchObject({ ok: false, erreur: expect.stringContaining('ambrelune.db') });
    expect(page.reponse(inconnue)).toMatchObject({ ok: false, erreur: 'demande inconnue : supprimerTout' });
    expect(page.reponse(illisible)).toMatchObject({ ok: true });
    expect(page.resultats(4)).toEqual([{ pousse: 'resultat', observation: 4, erreur: 'near "illisible": syntax error' }]);
    expect(page.reponse(lecture)).toEqual({ id: lecture, ok: true, valeur: [] });
  });

  it('pushes a computed read at once and after a change of its tables, and lets go what none follows', async () => {
    const { envoyer, attendre, stockages, moteur } = banc();
    const page = new Page();
    const bons: DescriptionDeCalcul = { requete: 'bons_livraison', parametres: [] };
    const total: DescriptionDeCalcul = { appel: 'somme', arguments: [bons, { requete: 'clients', parametres: [] }, { valeur: 1 }] };
    envoyer(page, 'ouvrir', 'ambrelune.db');
    envoyer(page, 'observerCalcul', 1, total);
    envoyer(page, 'observerCalcul', 2, bons);
    envoyer(page, 'ecrire', [bon('b1')], CONTEXTE);
    await attendre();
    stockages[0]!.fini();
    await attendre();
    expect(page.resultats(1).map((m) => ('resultat' in m ? m.resultat : m))).toEqual([0, 1]);
    expect(moteur.lachers).toBe(2);
    envoyer(page, 'arreter', 1);
    await vi.advanceTimersByTimeAsync(DELAI_D_OUBLI - 1);
    expect(moteur.gardes).toBeUndefined();
    await vi.advanceTimersByTimeAsync(1);
    expect(moteur.gardes).toEqual([bons]);
  });

  it('frees what none follows a part per task, so that a request waits for one part at most', async () => {
    const { envoyer, attendre, moteur } = banc();
    const page = new Page();
    envoyer(page, 'ouvrir', 'ambrelune.db');
    envoyer(page, 'observerCalcul', 1, { requete: 'bons_livraison', parametres: [] });
    await attendre();
    moteur.aLiberer = 3;
    moteur.journal = [];
    let lecture = 0;
    moteur.pendantLaLiberation = () => (lecture = envoyer(page, 'lire', 'clients', []));
    envoyer(page, 'arreter', 1);
    await vi.advanceTimersByTimeAsync(DELAI_D_OUBLI + 10);
    expect(page.reponse(lecture)).toEqual({ id: lecture, ok: true, valeur: [] });
    expect(moteur.journal).toEqual(['libere', 'clients', 'libere', 'libere']);
  });

  it('ends the observations of a page that stopped them or went away', async () => {
    const { envoyer, attendre, stockages } = banc();
    const page = new Page();
    envoyer(page, 'ouvrir', 'ambrelune.db');
    envoyer(page, 'observer', 1, 'bons_livraison', []);
    envoyer(page, 'observer', 2, 'bons_livraison', []);
    envoyer(page, 'arreter', 1);
    envoyer(page, 'ecrire', [bon('b1')], CONTEXTE);
    await attendre();
    stockages[0]!.fini();
    await attendre();
    expect([page.resultats(1).length, page.resultats(2).length]).toEqual([1, 2]);
    envoyer(page, 'quitter');
    envoyer(new Page(), 'ecrire', [bon('b2')], CONTEXTE);
    await attendre();
    stockages[1]!.fini();
    await attendre();
    expect(page.resultats(2).length).toBe(2);
  });

  it('puts a new module in place of one that failed: only the read that met the failure fails, the others re-run on it', async () => {
    const { ouverte, envoyer, attendre, stockages } = banc();
    const relue = vi.spyOn(Synchronisation.prototype, 'baseRelue');
    const page = new Page();
    envoyer(page, 'ouvrir', 'ambrelune.db');
    envoyer(page, 'observerCalcul', 1, { requete: 'bons_livraison', parametres: [] });
    envoyer(page, 'observer', 3, 'file', []);
    envoyer(page, 'observerCalcul', 2, { requete: 'trop_grande', parametres: [] });
    const lu = envoyer(page, 'lire', 'bons_livraison', []);
    await attendre();
    expect(page.resultats(2)).toEqual([expect.objectContaining({ erreur: expect.stringContaining('mémoire épuisée') })]);
    expect(ouverte.repartir).toHaveBeenCalledTimes(1);
    expect(relue).toHaveBeenCalledTimes(1); // the download starts again too
    expect(page.resultats(1)).toHaveLength(2);
    expect(page.resultats(1).at(-1)).toMatchObject({ resultat: 0 });
    expect(page.reponse(lu)).toMatchObject({ ok: true });
    // It comes back once its tables change, and meets the failure again: another new module. The live
    // query re-run after it in the same turn waits for the new module rather than failing too.
    envoyer(page, 'ecrire', [{ table: 'trop_grande', operation: 'PUT', id: 'x', donnees: {} }], CONTEXTE);
    await attendre();
    stockages[0]!.fini();
    await attendre();
    expect(page.resultats(2)).toHaveLength(2);
    expect(ouverte.repartir).toHaveBeenCalledTimes(2);
    expect(page.resultats(3).every((m) => 'resultat' in m)).toBe(true);
  });

  it('runs a task of the worker in turn with the requests, and stores what it committed before the next', async () => {
    const { service, envoyer, attendre, stockages } = banc();
    const page = new Page();
    envoyer(page, 'ouvrir', 'ambrelune.db');
    envoyer(page, 'ecrire', [bon('b1')], CONTEXTE);
    envoyer(page, 'observerEnvois', 3);
    const tache = service.executer((moteur) => moteur.terminerLot('1'));
    const etat = envoyer(page, 'etat');
    await attendre();
    stockages[0]!.fini();
    await attendre();
    expect(page.resultats(3)).toHaveLength(1);
    expect(page.reponse(etat)).toBeUndefined();
    stockages[1]!.fini();
    expect(await tache).toBe(true);
    await apresLaRafale();
    expect(page.resultats(3).at(-1)).toMatchObject({ resultat: [] });
    expect(page.reponse(etat)).toMatchObject({ ok: true, valeur: { lotsEnAttente: 0 } });
  });

  it('applies the download’s next pieces while the earlier ones are stored, in order, and lets no page read before they are', async () => {
    const { service, envoyer, attendre, stockages } = banc();
    const page = new Page();
    envoyer(page, 'ouvrir', 'ambrelune.db');
    await attendre();
    const pieces = ['b1', 'b2'].map((id) => service.appliquer((moteur) => moteur.ecrire([bon(id)], CONTEXTE)));
    const lecture = envoyer(page, 'lire', 'bons_livraison', []);
    const derniere = service.appliquer((moteur) => moteur.ecrire([bon('b3')], CONTEXTE));
    await attendre();
    await Promise.all(pieces);
    expect(stockages).toHaveLength(1); // the second piece's store waits for the first's
    expect(page.reponse(lecture)).toBeUndefined();
    stockages[0]!.fini();
    await attendre();
    expect(stockages).toHaveLength(2);
    expect(page.reponse(lecture)).toBeUndefined();
    stockages[1]!.fini();
    await attendre();
    expect(page.reponse(lecture)).toMatchObject({ ok: true, valeur: [{ id: 'b1' }, { id: 'b2' }] });
    await derniere;
    expect(stockages).toHaveLength(3);
  });

  it('reads the database back and starts the download again when a piece’s store fails, the pieces after it stored in turn', async () => {
    const { service, envoyer, attendre, stockages } = banc();
    const relue = vi.spyOn(Synchronisation.prototype, 'baseRelue');
    const page = new Page();
    envoyer(page, 'ouvrir', 'ambrelune.db');
    envoyer(page, 'observer', 1, 'clients', []);
    await attendre();
    const pieces = ['b1', 'b2'].map((id) => service.appliquer((moteur) => moteur.ecrire([bon(id)], CONTEXTE)));
    const lecture = envoyer(page, 'lire', 'clients', []);
    await attendre();
    stockages[0]!.echec(new Error('QuotaExceededError'));
    await attendre();
    await expect(Promise.all(pieces)).resolves.toHaveLength(2);
    expect(relue).toHaveBeenCalledTimes(1);
    expect(page.reponse(lecture)).toBeUndefined();
    stockages[1]!.fini();
    await attendre();
    expect(page.reponse(lecture)).toMatchObject({ ok: true });
    expect(page.resultats(1)).toHaveLength(2);
  });

  it('re-runs a live query once for a run of worker tasks, and at once again for a page’s write after it', async () => {
    const { service, envoyer, attendre, stockages } = banc();
    const page = new Page();
    envoyer(page, 'ouvrir', 'ambrelune.db');
    envoyer(page, 'observer', 1, 'bons_livraison', []);
    const taches = ['b1', 'b2', 'b3'].map((id) => service.executer((moteur) => moteur.ecrire([bon(id)], CONTEXTE)));
    for (const stockage of [0, 1, 2]) {
      await attendre();
      stockages[stockage]!.fini();
    }
    await Promise.all(taches);
    expect(page.resultats(1)).toHaveLength(1);
    await apresLaRafale();
    expect(page.resultats(1)).toHaveLength(2);
    expect(page.resultats(1).at(-1)).toMatchObject({ resultat: [{ id: 'b1' }, { id: 'b2' }, { id: 'b3' }] });
    envoyer(page, 'ecrire', [bon('b4')], CONTEXTE);
    await attendre();
    stockages[3]!.fini();
    await attendre();
    expect(page.resultats(1)).toHaveLength(3);
    await vi.advanceTimersByTimeAsync(10 * DELAI_EN_RAFALE);
    expect(page.resultats(1)).toHaveLength(3);
  });

  it('makes the re-runs of a run of worker tasks one per turn, after the requests that came meanwhile', async () => {
    const { service, envoyer, attendre, stockages } = banc();
    const page = new Page();
    envoyer(page, 'ouvrir', 'ambrelune.db');
    envoyer(page, 'observer', 1, 'bons_livraison', []);
    envoyer(page, 'observer', 2, 'bons_livraison', []);
    const tache = service.executer((moteur) => moteur.ecrire([bon('b1')], CONTEXTE));
    await attendre();
    stockages[0]!.fini();
    await tache;
    // A request that came meanwhile is answered first, and the page left the screen of the second: it is
    // not computed again.
    const etat = envoyer(page, 'etat');
    envoyer(page, 'arreter', 2);
    await vi.advanceTimersByTimeAsync(10);
    expect([page.resultats(1).length, page.resultats(2).length]).toEqual([2, 1]);
    expect(page.recus.indexOf(page.reponse(etat)!)).toBeLessThan(page.recus.indexOf(page.resultats(1).at(-1)!));
  });

  it('makes the re-run of a computed read asked in the background after the others of a run of worker tasks', async () => {
    const { service, envoyer, attendre, stockages } = banc();
    const page = new Page();
    envoyer(page, 'ouvrir', 'ambrelune.db');
    const bons: DescriptionDeCalcul = { appel: 'compter', arguments: [{ requete: 'bons_livraison', parametres: [] }] };
    envoyer(page, 'observerCalcul', 1, bons, true);
    envoyer(page, 'observerCalcul', 2, bons);
    const tache = service.executer((moteur) => moteur.ecrire([bon('b1')], CONTEXTE));
    await attendre();
    stockages[0]!.fini();
    await tache;
    await vi.advanceTimersByTimeAsync(10);
    const [derriere, devant] = [page.resultats(1), page.resultats(2)];
    expect([derriere.length, devant.length]).toEqual([2, 2]);
    expect(page.recus.indexOf(devant.at(-1)!)).toBeLessThan(page.recus.indexOf(derriere.at(-1)!));
  });

  it('makes the re-runs of a download’s piece stored after its run’s delay in start order, the background last, not newest first', async () => {
    const { service, envoyer, attendre, stockages } = banc();
    const page = new Page();
    envoyer(page, 'ouvrir', 'ambrelune.db');
    const bons: DescriptionDeCalcul = { appel: 'compter', arguments: [{ requete: 'bons_livraison', parametres: [] }] };
    envoyer(page, 'observerCalcul', 1, bons); // the shell's counter, started first
    envoyer(page, 'observerCalcul', 2, bons, true); // the shell's alerts, in the background
    envoyer(page, 'observer', 3, 'bons_livraison', []); // the screen in sight, started last
    await attendre();
    await service.appliquer((moteur) => moteur.ecrire([bon('b1')], CONTEXTE));
    // A first download's checkpoint: its store ends well after the piece's run would have.
    await vi.advanceTimersByTimeAsync(10 * DELAI_EN_RAFALE);
    stockages[0]!.fini();
    await vi.advanceTimersByTimeAsync(10);
    const derniers = [1, 2, 3].map((o) => page.resultats(o));
    expect(derniers.map((r) => r.length)).toEqual([2, 2, 2]);
    const rangs = derniers.map((r) => page.recus.indexOf(r.at(-1)!));
    expect(rangs[0]).toBeLessThan(rangs[2]!);
    expect(rangs[2]).toBeLessThan(rangs[1]!);
  });

  it('re-runs the live queries a page’s read or write would see changed before answering it, even during a run of worker tasks', async () => {
    const { service, envoyer, attendre, stockages } = banc();
    const page = new Page();
    envoyer(page, 'ouvrir', 'ambrelune.db');
    envoyer(page, 'observer', 1, 'bons_livraison', []);
    const tache = service.executer((moteur) => moteur.ecrire([bon('b1')], CONTEXTE));
    await attendre();
    stockages[0]!.fini();
    await tache;
    const lu = envoyer(page, 'lire', 'SELECT * FROM bons_livraison', []);
    await attendre();
    expect(page.resultats(1).at(-1)).toMatchObject({ resultat: [{ id: 'b1' }] });
    expect(page.recus.indexOf(page.resultats(1).at(-1)!)).toBeLessThan(page.recus.indexOf(page.reponse(lu)!));
    const ecrit = envoyer(page, 'ecrire', [bon('b2')], CONTEXTE);
    await attendre();
    stockages[1]!.fini();
    await attendre();
    expect(page.reponse(ecrit)).toMatchObject({ ok: true });
    expect(page.resultats(1).at(-1)).toMatchObject({ resultat: [{ id: 'b1' }, { id: 'b2' }] });
    expect(page.recus.indexOf(page.resultats(1).at(-1)!)).toBeLessThan(page.recus.indexOf(page.reponse(ecrit)!));
  });

  it('looks after the file once no commit came for a while: free pages given back a stored step at a time in turn with the requests, then blocks folded', async () => {
    const { moteur, ouverte, envoyer, attendre, stockages } = banc();
    moteur.pasARecuperer = 2;
    vi.mocked(ouverte.replier).mockResolvedValueOnce(true);
    const page = new Page();
    envoyer(page, 'ouvrir', 'ambrelune.db');
    envoyer(page, 'ecrire', [bon('b1')], CONTEXTE);
    await attendre();
    stockages[0]!.fini();
    await vi.advanceTimersByTimeAsync(DELAI_D_ENTRETIEN - 1);
    envoyer(page, 'ecrire', [bon('b2')], CONTEXTE);
    await attendre();
    stockages[1]!.fini();
    await vi.advanceTimersByTimeAsync(DELAI_D_ENTRETIEN - 1);
    expect(moteur.recuperations).toBe(0); // each commit puts it off
    await vi.advanceTimersByTimeAsync(1);
    expect([moteur.recuperations, stockages.length]).toEqual([1, 3]);
    const lecture = envoyer(page, 'lire', 'bons_livraison', []);
    await attendre();
    expect(page.reponse(lecture)).toBeUndefined(); // after the step's commit is stored
    stockages[2]!.fini();
    await attendre();
    expect(page.reponse(lecture)).toMatchObject({ ok: true });
    await attendre();
    stockages[3]!.fini();
    await vi.advanceTimersByTimeAsync(DELAI_D_ENTRETIEN);
    expect([moteur.recuperations, stockages.length]).toEqual([4, 4]); // nothing left to give back
    expect(ouverte.replier).toHaveBeenCalledTimes(2); // once folding, once finding nothing to fold
    await vi.advanceTimersByTimeAsync(10 * DELAI_D_ENTRETIEN);
    expect(ouverte.replier).toHaveBeenCalledTimes(2);
  });

  it('asks the page that created the database to have its storage kept', async () => {
    for (const creee of [true, false]) {
      const { envoyer, attendre } = banc({ creee });
      const page = new Page();
      envoyer(page, 'ouvrir', 'ambrelune.db');
      await attendre();
      expect(page.recus.some((m) => 'pousse' in m && m.pousse === 'persistance')).toBe(creee);
    }
  });
});
