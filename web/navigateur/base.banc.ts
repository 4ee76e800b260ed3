// Benchmarks of the local database in Chromium on 100 000 delivery notes (make bench; figures, no
// threshold): the cold open of the file up to the first query answered; `ecrire` of one typical lot (a
// new note), IndexedDB transaction included, p50 and p95; a 50-row live query re-run after a write; the
// file's free pages once the worker gave them back; the worker's memory. The notes are written through
// `ecrire` in lots of 5 000, then the queue is emptied as if the server had decided them. Each figure is
// printed beside its floor, measured in the same run: for `ecrire`, an IndexedDB commit of as many 4 KiB
// blocks as the typical lot's commit, same durability, turn about with the writes; for the cold open,
// reading the file's live bytes back from IndexedDB in 64 KiB records.
import type { Page } from 'playwright-core';
import { afterAll, expect, it, vi } from 'vitest';
import { ouvrirLaPage, type PageOuverte } from './chromium';

const PAGE = '/navigateur/pages/base.html';
const FICHIER = 'ambrelune.db';
const NOMBRE_DE_BONS = 100_000;
const PAR_LOT = 5_000;
/** The notes are taken over from earlier records: the page has no server to bring their orders, sommiers and carriers. */
const CLIENT = 'c0000000-0000-4000-8000-000000000001';
const ABONNE = '5d1c0a52-7f44-4b9e-9a3c-1f2e3d4c5b6a';
const CONTEXTE = { abonneId: ABONNE, utilisateurId: null, appareilId: null, emetteur: true, maintenant: '2026-03-02T08:00:00.000Z' };
/** The first page of the note list. */
const PAGE_DE_BONS = 'SELECT * FROM bons_livraison WHERE annee = ? AND annule_le IS NULL ORDER BY annee DESC, numero DESC LIMIT 50';

let ouverte: PageOuverte | undefined;
afterAll(async () => {
  await ouverte?.fermer();
});

const centile = (durees: number[], part: number) => {
  const triees = [...durees].sort((a, b) => a - b);
  return triees[Math.floor(part * (triees.length - 1))]!;
};
const ms = (duree: number) => `${duree.toFixed(2)} ms`;
const mo = (octets: number) => `${(octets / 1_048_576).toFixed(0)} Mo`;
const fois = (part: number) => `${part.toFixed(1)} ×`;

async function connecter(page: Page): Promise<void> {
  await page.waitForFunction(() => window.essaiBase !== undefined);
  await page.evaluate((fichier) => window.essaiBase.connecter(fichier, 'partage').demander('etat'), FICHIER);
}

it('100 000 delivery notes: cold open, one typical lot, a 50-row live query', async () => {
  ouverte = await ouvrirLaPage(PAGE, { essais: true });
  const { page: remplie, ouvrirUnOnglet } = ouverte;
  await connecter(remplie);
  const debutDuRemplissage = performance.now();
  const refus = await remplie.evaluate(
    async ([nombre, parLot, abonne, contexte, client]) => {
      const bon = (rang: number, abonne: string) => window.essaiBase.bonRepris(rang, abonne, client);
      const fiche = { abonne_id: abonne, nom: 'Kaloum Pétrole SARL', genre: 'station', actif: 1, cree_le: '2026-03-01T08:00:00.000Z' };
      const ecrit = await window.base.demander('ecrire', [{ table: 'clients', operation: 'PUT', id: client, donnees: fiche }], contexte);
      if ('refus' in ecrit) return ecrit.refus;
      for (let debut = 0; debut < nombre; debut += parLot) {
        const lot = Array.from({ length: Math.min(parLot, nombre - debut) }, (_, i) => bon(debut + i, abonne));
        const resultat = await window.base.demander('ecrire', lot, contexte);
        if ('refus' in resultat) return resultat.refus;
      }
      await window.base.terminerLesLotsPourUnEssai();
      return null;
    },
    [NOMBRE_DE_BONS, PAR_LOT, ABONNE, CONTEXTE, CLIENT] as const,
  );
  expect(refus).toBeNull();
  const remplissage = performance.now() - debutDuRemplissage;
  // Once no commit came for a while, the worker gives the emptied queue's pages back and folds the
  // stored blocks into segments.
  const debutDeLaRecuperation = performance.now();
  await vi.waitUntil(
    () =>
      remplie.evaluate(async (fichier) => {
        const pragma = async (nom: string) => Object.values((await window.base.demander('lire', `PRAGMA ${nom}`, []))[0]!)[0] as number;
        const stockes = await window.essaiBase.enregistrementsStockes(fichier);
        return (await pragma('freelist_count')) * 10 <= (await pragma('page_count')) && stockes.blocs <= 1024;
      }, FICHIER),
    { timeout: 600_000, interval: 500 },
  );
  const recuperation = performance.now() - debutDeLaRecuperation;
  await remplie.close();

  // Cold: a new tab once the worker that filled the file is gone (it held the file's lock).
  const page = await ouvrirUnOnglet(PAGE);
  // Polled from here: waitForFunction would take the predicate's promise for a truthy answer.
  await vi.waitUntil(() => page.evaluate(async () => ((await navigator.locks.query()).held ?? []).length === 0), {
    timeout: 60_000,
    interval: 100,
  });
  const ouverture = await page.evaluate(
    async ([fichier, sql]) => {
      const debut = performance.now();
      const base = window.essaiBase.connecter(fichier, 'partage');
      const lignes = await base.demander('lire', sql, [2026]);
      const duree = performance.now() - debut;
      const pragma = async (nom: string) => Object.values((await base.demander('lire', `PRAGMA ${nom}`, []))[0]!)[0] as number;
      const taille = await pragma('page_size');
      const pages = await pragma('page_count');
      const libres = await pragma('freelist_count');
      return { duree, lignes: lignes.length, fichier: pages * taille, libre: libres * taille };
    },
    [FICHIER, PAGE_DE_BONS] as const,
  );
  expect(ouverture.lignes).toBe(50);

  const mesures = await page.evaluate(
    async ([nombre, abonne, contexte, sql, fichier, vivants, client]) => {
      const bon = (rang: number, abonne: string) => window.essaiBase.bonRepris(rang, abonne, client);
      const ecritures: number[] = [];
      const planchers: number[] = [];
      const relances: number[] = [];
      let rang = 2 * nombre;
      for (let i = 0; i < 20; i++) await window.base.demander('ecrire', [bon(rang++, abonne)], contexte);
      const { blocsDuDernierCommit } = await window.base.mesuresPourUnEssai();
      const plancher = await window.essaiBase.plancherIndexedDB('ambrelune-plancher');
      for (let i = 0; i < 200; i++) {
        let debut = performance.now();
        await window.base.demander('ecrire', [bon(rang++, abonne)], contexte);
        ecritures.push(performance.now() - debut);
        debut = performance.now();
        await plancher.stockerDesBlocs(blocsDuDernierCommit);
        planchers.push(performance.now() - debut);
      }
      // The live query of the list's first page: each new note comes first, so each write re-runs it.
      let recu: (() => void) | undefined;
      const arreter = window.base.observer(sql, [2026], () => recu?.(), () => undefined);
      for (let i = 0; i < 100; i++) {
        const relancee = new Promise<void>((fini) => (recu = fini));
        const debut = performance.now();
        void window.base.demander('ecrire', [bon(rang++, abonne)], contexte);
        await relancee;
        relances.push(performance.now() - debut);
      }
      arreter();
      const lectures: number[] = [];
      for (let i = 0; i < 100; i++) {
        const debut = performance.now();
        await window.base.demander('lire', sql, [2026]);
        lectures.push(performance.now() - debut);
      }
      const { memoireDuModule } = await window.base.mesuresPourUnEssai();
      const stockes = await window.essaiBase.enregistrementsStockes(fichier);
      const lecture = await plancher.relire(vivants, 65_536);
      await plancher.supprimer();
      return { ecritures, planchers, blocsDuDernierCommit, relances, lectures, memoireDuModule, lecture, stockes };
    },
    [NOMBRE_DE_BONS, ABONNE, CONTEXTE, PAGE_DE_BONS, FICHIER, ouverture.fichier - ouverture.libre, CLIENT] as const,
  );

  const p50 = (durees: number[]) => centile(durees, 0.5);
  const p95 = (durees: number[]) => centile(durees, 0.95);
  const tableau = [
    '| mesure | maintenant | plancher mesuré dans la même exécution | rapport |',
    '|---|---|---|---|',
    `| ecrire d'un lot typique (IndexedDB compris) | p50 ${ms(p50(mesures.ecritures))}, p95 ${ms(p95(mesures.ecritures))} | commit IndexedDB de ${mesures.blocsDuDernierCommit} blocs de 4 Kio : p50 ${ms(p50(mesures.planchers))}, p95 ${ms(p95(mesures.planchers))} | p50 ${fois(p50(mesures.ecritures) / p50(mesures.planchers))}, p95 ${fois(p95(mesures.ecritures) / p50(mesures.planchers))} |`,
    `| écriture puis requête vivante de 50 lignes relancée et reçue | p50 ${ms(p50(mesures.relances))}, p95 ${ms(p95(mesures.relances))} | ecrire seul : p50 ${ms(p50(mesures.ecritures))} | ${fois(p50(mesures.relances) / p50(mesures.ecritures))} |`,
    `| la requête de 50 lignes seule | p50 ${ms(p50(mesures.lectures))}, p95 ${ms(p95(mesures.lectures))} | — | — |`,
    `| fichier après le remplissage | ${mo(ouverture.fichier)}, dont ${mo(ouverture.libre)} de pages libres | — | ${((100 * ouverture.libre) / ouverture.fichier).toFixed(0)} % libres |`,
    `| ouverture à froid jusqu'à la première requête | ${ms(ouverture.duree)} | relire ${mo(ouverture.fichier - ouverture.libre)} vivants en enregistrements de 64 Kio : ${ms(mesures.lecture)} | ${fois(ouverture.duree / mesures.lecture)} |`,
    `| mémoire du travailleur | module WebAssembly ${mo(mesures.memoireDuModule)}, IndexedDB : ${mesures.stockes.segments} segments de 64 Kio et ${mesures.stockes.blocs} blocs seuls | fichier vivant : ${mo(ouverture.fichier - ouverture.libre)} | ${fois(mesures.memoireDuModule / (ouverture.fichier - ouverture.libre))} |`,
  ];
  const lignes = [
    `remplissage : ${NOMBRE_DE_BONS} bons en lots de ${PAR_LOT} par ecrire, ${(remplissage / 1000).toFixed(1)} s`,
    `pages libres rendues et blocs repliés en tâche de fond après le remplissage : ${(recuperation / 1000).toFixed(1)} s`,
    '',
    ...tableau,
  ];
  console.log(`\n== base locale dans Chromium\n${lignes.join('\n')}\n`);
});
