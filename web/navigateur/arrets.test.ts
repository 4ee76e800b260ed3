// Abrupt ends of the local database's worker, in Chromium. A page writes lots without pause, a few in
// flight, while its worker is terminated (a dedicated worker, ended from the page) or the page is closed
// (with the shared worker it was the last page of, or with its dedicated worker), at moments drawn from a
// seeded generator: ARRETS ends of each kind (ten in `make test`, a hundred in `make essai-arrets`).
// After every reopening: each lot the page was told was written is there, whole; the lots present are
// the first ones sent, none missing in between and none there in part; the upload queue holds one
// transaction per lot present, with exactly its rows and its entry instant, and nothing else; and the
// next write is answered.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, beforeEach, expect, it } from 'vitest';
import { type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import type { Contenu, LotEcrit } from './pages/arrets';

const PAGE = '/navigateur/pages/arrets.html';
/** Ends of each kind: a setting, so that the long trial has a target of its own. */
const ARRETS = Number(process.env.ARRETS) > 0 ? Number(process.env.ARRETS) : 10;
/** Each loop's limit: well over its time on two busy cores. */
const LIMITE = 4_000 * ARRETS + 60_000;

let navigateur: NavigateurOuvert;
let fichier = '';
beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
});
afterAll(async () => {
  await navigateur?.fermer();
});
beforeEach((contexte) => {
  fichier = `arrets-${contexte.task.id}.db`;
});

/** A small seeded generator (mulberry32): the same moments at every run, and a failing one replays. */
function generateur(graine: number): (bornePlusUn: number) => number {
  let etat = graine >>> 0;
  return (bornePlusUn) => {
    etat = (etat + 0x6d2b79f5) >>> 0;
    let t = etat;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return Math.floor((((t ^ (t >>> 14)) >>> 0) / 4294967296) * bornePlusUn);
  };
}

/** The lot's number and the row's rank, from the row's id (see the page's `lotNumero`). */
const numeroDe = (id: string) => Math.floor(Number(id.slice(-12)) / 10);

interface Bilan {
  /** The lots present, by number: their size and their rows' ids. */
  presents: Map<number, { taille: number; ids: Set<string> }>;
  perdus: number[];
  doubles: number[];
  /** Anything else that does not hold, in words. */
  ecarts: string[];
}

/** What the file holds, against the lots the page was told were written (number → queue lot). */
function examiner({ lignes, envois, saisies, etat }: Contenu, annonces: ReadonlyMap<number, string | null>): Bilan {
  const presents: Bilan['presents'] = new Map();
  for (const { id, signature } of lignes as Array<{ id: string; signature: string }>) {
    const numero = numeroDe(id);
    const lot = presents.get(numero) ?? { taille: Number(signature.split('/')[1]), ids: new Set<string>() };
    lot.ids.add(id);
    presents.set(numero, lot);
  }
  const ecarts: string[] = [];
  for (const [numero, { taille, ids }] of presents) {
    if (ids.size !== taille) ecarts.push(`le lot ${numero} n’a que ${ids.size} lignes sur ${taille}`);
  }
  const dernier = Math.max(0, ...presents.keys());
  for (let numero = 1; numero <= dernier; numero++) {
    if (!presents.has(numero)) ecarts.push(`le lot ${numero} manque, le lot ${dernier} est là`);
  }
  const perdus = [...annonces.keys()].filter((numero) => !presents.has(numero));

  const transactions = new Map<number, string[]>();
  for (const envoi of envois) {
    const numeros = new Set(envoi.ecritures.map((e) => numeroDe(e.id)));
    const [numero] = numeros;
    const present = numero === undefined ? undefined : presents.get(numero);
    const memesLignes =
      present !== undefined &&
      envoi.ecritures.length === present.ids.size &&
      envoi.ecritures.every((e) => e.operation === 'PUT' && present.ids.has(e.id));
    if (numeros.size !== 1 || !memesLignes) ecarts.push(`la transaction ${envoi.lot} de la file ne répond à aucun lot entier`);
    if (envoi.saisiLe === null) ecarts.push(`la transaction ${envoi.lot} de la file n’a pas son instant de saisie`);
    if (numero === undefined) continue;
    transactions.set(numero, [...(transactions.get(numero) ?? []), envoi.lot]);
    const annonce = annonces.get(numero);
    if (annonce !== undefined && annonce !== envoi.lot) ecarts.push(`le lot ${numero} était annoncé ${annonce}, la file dit ${envoi.lot}`);
  }
  for (const numero of presents.keys()) {
    if (!transactions.has(numero)) ecarts.push(`le lot ${numero} est là sans transaction dans la file`);
  }
  if (saisies !== envois.length || etat.lotsEnAttente !== envois.length) {
    ecarts.push(`${envois.length} transactions en file, ${saisies} instants de saisie, ${etat.lotsEnAttente} lots en attente`);
  }
  const doubles = [...transactions].filter(([, lots]) => lots.length > 1).map(([numero]) => numero);
  return { presents, perdus, doubles, ecarts };
}

/** The crash loop's figures, and the lots the page was told were written. */
class Releve {
  readonly annonces = new Map<number, string | null>();
  arrets = 0;
  /** Lots found whole whose answer the test never heard (sent just before the end). */
  sansReponseGardes = 0;

  noter(ecrits: LotEcrit[]): void {
    for (const { numero, lot } of ecrits) this.annonces.set(numero, lot);
  }

  /** Checks the file, counts what it found, and says which lot number comes next. */
  verifier(contenu: Contenu): number {
    const { presents, perdus, doubles, ecarts } = examiner(contenu, this.annonces);
    expect({ arret: this.arrets, perdus, doubles, ecarts }).toEqual({ arret: this.arrets, perdus: [], doubles: [], ecarts: [] });
    this.sansReponseGardes = [...presents.keys()].filter((numero) => !this.annonces.has(numero)).length;
    return Math.max(0, ...presents.keys()) + 1;
  }

  /** The next write after a reopening is answered; its lot counts as told. */
  async ecrireEncore(page: Page, numero: number): Promise<void> {
    const ecrit = await page.evaluate((numero) => window.essaiArrets.ecrireUnLot(numero, 2), numero);
    expect(ecrit.lot).not.toBeNull();
    this.noter([ecrit]);
  }

  /** The figures, once every check held: nothing lost, nothing doubled, nothing in part. */
  resume(cas: string): string {
    const annonces = `${this.annonces.size} lots annoncés écrits, 0 perdu, 0 en double, 0 en partie`;
    return `${cas} : ${this.arrets} arrêts, ${annonces} ; ${this.sansReponseGardes} autres, partis sans réponse entendue, gardés entiers`;
  }
}

const contenu = (page: Page) => page.evaluate(() => window.essaiArrets.contenu());

async function ouvrir(page: Page, genre: 'dedie' | 'partage'): Promise<void> {
  await page.waitForFunction(() => window.essaiArrets !== undefined);
  await page.evaluate(([fichier, genre]) => window.essaiArrets.ouvrir(fichier, genre), [fichier, genre] as const);
}

it('keeps every answered lot, whole and queued once, when the worker is terminated while writing', async () => {
  const hasard = generateur(40);
  const releve = new Releve();
  const page = await navigateur.ouvrirUnOnglet(PAGE);
  await ouvrir(page, 'dedie');
  let suivant = 1;
  for (; releve.arrets < ARRETS; releve.arrets++) {
    const tailles = Array.from({ length: 16 }, () => 1 + hasard(4));
    const [lots, tours] = [hasard(6), hasard(300)];
    await page.evaluate(
      ([premier, tailles, lots, tours]) => {
        window.essaiArrets.ecrireSansFin(premier, tailles);
        return window.essaiArrets.terminerApres(lots, tours);
      },
      [suivant, tailles, lots, tours] as const,
    );
    await ouvrir(page, 'dedie');
    releve.noter(await page.evaluate(() => window.essaiArrets.ecrits));
    suivant = releve.verifier(await contenu(page));
    await releve.ecrireEncore(page, suivant++);
  }
  console.info(releve.resume('travailleur terminé'));
  await page.close();
}, LIMITE);

it('keeps every answered lot, whole and queued once, when the page is closed while writing', async () => {
  const hasard = generateur(41);
  const releve = new Releve();
  let suivant = 1;
  let page = await navigateur.ouvrirUnOnglet(PAGE);
  for (; ; releve.arrets++) {
    // The product's shared worker, which the browser ends with its last page, or a dedicated one.
    await ouvrir(page, releve.arrets % 2 === 0 ? 'partage' : 'dedie');
    suivant = releve.verifier(await contenu(page));
    await releve.ecrireEncore(page, suivant++);
    if (releve.arrets === ARRETS) break;
    // The next tab loads meanwhile; it joins the file only once this one is closed.
    const suivante = navigateur.ouvrirUnOnglet(PAGE);
    const tailles = Array.from({ length: 16 }, () => 1 + hasard(4));
    const [lots, tours] = [hasard(4), hasard(20)];
    const annonces: LotEcrit[] = [];
    let assez = () => undefined as void;
    const atteint = new Promise<void>((fini) => (assez = fini));
    page.on('console', (message) => {
      const ecrit = /^lot écrit (\d+) (\d+)$/.exec(message.text());
      if (!ecrit) return;
      annonces.push({ numero: Number(ecrit[1]), lot: ecrit[2]! });
      if (annonces.length >= lots) assez();
    });
    await page.evaluate(([premier, tailles]) => window.essaiArrets.ecrireSansFin(premier, tailles), [suivant, tailles] as const);
    if (lots > 0) await atteint;
    for (let i = 0; i < tours; i++) await new Promise(setImmediate);
    // Told: what reached the test before the close; what the page heard but had not passed on is not counted.
    const ecrits = [...annonces];
    await page.close();
    releve.noter(ecrits);
    page = await suivante;
  }
  await page.close();
  console.info(releve.resume('page fermée'));
}, LIMITE);
