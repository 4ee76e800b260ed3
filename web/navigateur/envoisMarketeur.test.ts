// The marketer's entries in "À envoyer et refusés", in Chromium over the worker's real database and the
// real server: a received invoice that another workstation recorded first is refused, and "Corriger" opens
// the register of received invoices with its form filled, whose save closes the refusal; cut off from the
// network, an order and the note issued from it wait, told in business words. On a phone, the same screen at 390×844 is readable: no text squeezed to one
// word per line, nothing cut, thumb-sized targets. Screenshots at both sizes.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturer, emulerUnTelephone, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { sommierDEssai } from './pages/fiches';
import {
  accesDeSynchro,
  contexteDuPosteEmetteur,
  demarrerLeServeur,
  ENTETE_DE_VERSION,
  ligneACreer,
  type ServeurDEssai,
  type SessionDEssai,
  VERSION,
} from './serveur';

const PAGE = '/navigateur/pages/envoisMarketeur.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const POSTE = '0f8fad5b-d9cb-469f-a165-708677289601';
const AUTRE_POSTE = '0f8fad5b-d9cb-469f-a165-708677289602';
const TELEPHONE = '0f8fad5b-d9cb-469f-a165-708677289603';
const id = (n: number) => `e9000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const CLIENT = id(1);
const STATION = id(2);
const RECEPTION = id(3);
const DOSSIER = id(4);
const SOMMIER = id(5);
const FACTURES = '/marketeur/factures-recues';

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;

/** One device's tab over its own database file, with its session. */
interface Appareil {
  page: Page;
  session: SessionDEssai;
}

const lire = (appareil: Appareil, sql: string, parametres: unknown[] = []) =>
  appareil.page.evaluate(([s, p]) => window.essaiEnvoisMarketeur.lire(s, p), [sql, parametres] as const);
const ecrire = (appareil: Appareil, ecritures: Ecriture[]) =>
  appareil.page.evaluate(([e, c]) => window.essaiEnvoisMarketeur.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(appareil.session, MAINTENANT)] as const);
const creer = (appareil: Appareil, table: string, ligne: string, donnees: Ligne) => ligneACreer(appareil.session, MAINTENANT, table, ligne, donnees);
const aller = (appareil: Appareil, adresse: string) =>
  appareil.page.evaluate((a) => {
    location.hash = a;
  }, adresse);

/** The tab of `appareil`, synchronised until it holds the reference data and `attendue` (a query that must answer a row). */
async function ouvrir(page: Page, appareil: string, fichier: string, attendue: string): Promise<Appareil> {
  const session = await serveur.connecter(appareil);
  await page.waitForFunction(() => window.essaiEnvoisMarketeur !== undefined);
  await page.evaluate(([f, s]) => window.essaiEnvoisMarketeur.preparer(f, s as never), [fichier, session] as const);
  await page.evaluate((a) => window.essaiEnvoisMarketeur.synchroniser(a), accesDeSynchro(serveur, session));
  for (const sql of ['SELECT id FROM reglages_marketeur', 'SELECT id FROM destinations', 'SELECT id FROM structures_prix', attendue]) {
    await attendreQue(page, async (q) => (await window.essaiEnvoisMarketeur.lire(q)).length > 0, sql);
  }
  return { page, session };
}

/** A received invoice of SONAP numbered `numero`, as two workstations both type it. */
const factureSonap = (session: SessionDEssai, ligne: string, numero: string): Ecriture =>
  ligneACreer(session, MAINTENANT, 'factures_recues', ligne, {
    emetteur: 'SONAP', numero, objet: 'Frais de dossier', datee_du: '2026-11-02', montant: 1_500_000, delai_jours: 30, dossier_id: null,
  });

let lotsDeLAutre = 0;
/** The other workstation records the invoice, straight to the server. */
async function enregistrerDeLAutrePoste(ligne: string, numero: string): Promise<void> {
  const autre = await serveur.connecter(AUTRE_POSTE);
  const reponse = await fetch(`${serveur.adresse}/api/sync/remontee`, {
    method: 'POST',
    headers: { 'content-type': 'application/json', authorization: `Bearer ${autre.jeton}`, [ENTETE_DE_VERSION]: VERSION },
    body: JSON.stringify({ lots: [{ id: String(++lotsDeLAutre), ecritures: [factureSonap(autre, ligne, numero)] }], dernierBon: null }),
  });
  const { resultats } = (await reponse.json()) as { resultats: Array<{ accepte: boolean }> };
  if (!resultats[0]!.accepte) throw new Error("l'autre poste n'a pas pu enregistrer la facture");
}

/**
 * Cut off, the device types the invoice that the other workstation records first; back on the network,
 * the server refuses it and the device withdraws it; then the device is cut off again.
 */
async function factureRefusee(appareil: Appareil, ligne: string, deLAutre: string, numero: string): Promise<void> {
  await appareil.page.evaluate(() => window.essaiEnvoisMarketeur.deconnecter());
  await enregistrerDeLAutrePoste(deLAutre, numero);
  await ecrire(appareil, [factureSonap(appareil.session, ligne, numero)]);
  await appareil.page.evaluate((a) => window.essaiEnvoisMarketeur.synchroniser(a), accesDeSynchro(serveur, appareil.session));
  const retiree = async (l: string) =>
    (await window.essaiEnvoisMarketeur.lire('SELECT id FROM envois_refuses')).length > 0 &&
    (await window.essaiEnvoisMarketeur.lire('SELECT id FROM factures_recues WHERE id = ?', [l])).length === 0;
  await attendreQue(appareil.page, retiree, ligne);
  await appareil.page.evaluate(() => window.essaiEnvoisMarketeur.deconnecter());
}

/** An order of 10 000 L of essence for the fixture's station and the note issued from it: the note's row. */
async function bonEnAttente(appareil: Appareil, commande: string): Promise<Ligne> {
  const [station] = await lire(appareil, 'SELECT destination_id FROM stations_client WHERE id = ?', [STATION]);
  await ecrire(appareil, [
    creer(appareil, 'bons_commande', commande, {
      recu_le_client: '2026-11-09', client_id: CLIENT, station_id: STATION, produit_id: 'essence', quantite_litres: 10_000,
      destination_id: station!.destination_id, transporteur_id: null, proprietaire_gerant: null, telephone: null, annule_le: null, saisi_par: null,
    }),
  ]);
  const bon = await appareil.page.evaluate(([c, s]) => window.essaiEnvoisMarketeur.creerBon(c, { sommierId: s, quantiteLitres: 10_000 }), [commande, SOMMIER] as const);
  return (await lire(appareil, 'SELECT * FROM bons_livraison WHERE id = ?', [bon]))[0]!;
}

const sansInsecables = (texte: string) => texte.replace(/[\u00a0\u202f]/g, ' ');
const francs = (bon: Ligne) => `${sansInsecables(((Number(bon.quantite_litres) * Number(bon.prix_vente)) / 100).toLocaleString('fr-FR'))} GNF`;

let poste: Appareil;
let bon: Ligne;

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  const page = await navigateur.ouvrirUnOnglet(PAGE);
  await page.setViewportSize({ width: 1366, height: 768 });
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  poste = await ouvrir(page, POSTE, 'essai-envois-marketeur.db', 'SELECT id FROM reglages_marketeur');

  // What the server accepts first: the prefix, a station client and a sommier.
  const [destination] = await lire(poste, 'SELECT id FROM destinations ORDER BY ordre LIMIT 1');
  await ecrire(poste, [
    { table: 'reglages_marketeur', operation: 'PATCH', id: poste.session.abonne.id, donnees: { prefixe_bons: 'KVR' } },
    creer(poste, 'clients', CLIENT, { nom: 'Kaloum Pétrole SARL', genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 }),
    creer(poste, 'stations_client', STATION, {
      client_id: CLIENT, nom: 'Station de Madina', destination_id: destination!.id, adresse: null, gerant: null, gerante: null,
      telephone_gerant: null, remise_essence: 0, remise_gasoil: 0, apporteur_id: null, apporteur_par_litre: null, actif: 1,
    }),
    ...sommierDEssai((table, ligne, donnees) => creer(poste, table, ligne, donnees), { reception: RECEPTION, dossier: DOSSIER, sommier: SOMMIER }),
  ]);
  await vi.waitFor(() => expect(serveur.lire('essai', `SELECT id FROM sommiers WHERE id = '${SOMMIER}'`)).toHaveLength(1), {
    timeout: 20_000,
    interval: 100,
  });

  await factureRefusee(poste, id(10), id(12), 'S-88');
  bon = await bonEnAttente(poste, id(11));
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

/** The cells "Saisie", "Détail" and "Montant" of each waiting entry, blanks made plain. */
const saisies = async (page: Page) =>
  (
    await page.$$eval('.envois-tableau tbody tr', (lignes) =>
      lignes.map((ligne) => Array.from((ligne as HTMLTableRowElement).cells, (cellule) => cellule.innerText).slice(0, 3)),
    )
  ).map((cellules) => cellules.map(sansInsecables));

describe('the marketer entries in "À envoyer et refusés" on a workstation', () => {
  beforeAll(async () => {
    await aller(poste, '/envois');
  });

  it('tells the waiting order and note in business words', async () => {
    const numero = `KVR/26/${String(bon.numero).padStart(3, '0')}`;
    const [destination] = await lire(poste, 'SELECT nom FROM destinations WHERE id = ?', [bon.destination_id]);
    await expect.poll(() => saisies(poste.page)).toEqual([
      ['Bon de commande\nNouveau bon de commande', `Kaloum Pétrole SARL, 10 000 L d'essence\n${String(destination!.nom)}`, ''],
      [`Bon de livraison · ${numero}\nNuméro réservé, à imprimer`, "Station de Madina, 10 000 L d'essence\nSommier 4521", francs(bon)],
    ]);
    const lien = poste.page.getByRole('link', { name: `Bon de livraison · ${numero}` });
    expect(await lien.getAttribute('href')).toBe(`#/marketeur/bons-de-livraison/${String(bon.id)}/completer`);
  });

  it('tells the refused invoice and corrects it in the register of received invoices', async () => {
    const refus = poste.page.locator('.refus-decrit');
    await expect.poll(() => refus.count()).toBe(1);
    const texte = sansInsecables(await refus.innerText());
    expect(texte).toContain('Facture SONAP · S-88 · 1 500 000 GNF');
    expect(texte).toContain('Facture reçue · Frais de dossier · refusée le');
    await capturer(poste.page, 'envois-marketeur');
    await refus.getByRole('link', { name: 'Corriger' }).click();
    await expect.poll(() => poste.page.evaluate(() => location.hash)).toMatch(new RegExp(`^#${FACTURES}\\?refus=`));
    // The form comes back filled from the refused invoice, the refusal under its number; a save closes it.
    const formulaire = poste.page.getByRole('form', { name: 'Nouvelle facture' });
    await expect.poll(() => formulaire.getByLabel('N° de facture').inputValue()).toBe('S-88');
    expect(await formulaire.getByRole('button', { name: '30 jours' }).getAttribute('aria-pressed')).toBe('true');
    expect(await poste.page.locator('#facture-numero-ligne').innerText()).toMatch(/^La facture S-88 de SONAP est déjà enregistrée\./);
    await formulaire.getByLabel('N° de facture').fill('S-88 B');
    await formulaire.getByRole('button', { name: 'Enregistrer la facture' }).click();
    await formulaire.getByText('Facture S-88 B de SONAP enregistrée : 1\u202f500\u202f000\u00a0GNF.').waitFor();
    await expect.poll(async () => (await lire(poste, 'SELECT id FROM envois_refuses WHERE corrige_le IS NULL')).length).toBe(0);
    expect(navigateur.erreurs).toEqual([]);
  });
});

describe('the same screen on a phone', () => {
  let telephone: Appareil;
  beforeAll(async () => {
    const page = await navigateur.ouvrirUnOnglet('about:blank');
    await emulerUnTelephone(page);
    await page.goto(new URL(PAGE, poste.page.url()).href);
    await page.evaluate(() => localStorage.clear());
    telephone = await ouvrir(page, TELEPHONE, 'essai-envois-marketeur-telephone.db', `SELECT id FROM sommiers WHERE id = '${SOMMIER}'`);
    await factureRefusee(telephone, id(20), id(22), 'S-89');
    await bonEnAttente(telephone, id(21));
    await page.evaluate(() => window.essaiEnvoisMarketeur.montrer('telephone'));
    await aller(telephone, '/marketeur/envois');
  }, 90_000);

  it('lays the refusal and the waiting entries out readably at 390×844', async () => {
    const { page } = telephone;
    await expect.poll(() => page.locator('.refus-decrit, .envois-carte').count()).toBe(3);
    expect(sansInsecables(await page.locator('.envois-carte').last().innerText())).toContain("Station de Madina, 10 000 L d'essence");
    // Each text of a card is on lines of more than one word (its line boxes counted by their tops), and no
    // box is narrower than what it holds.
    const serres = await page.$$eval('.refus-decrit, .envois-carte', (cartes) =>
      cartes.flatMap((carte) => {
        const textes: Text[] = [];
        const parcours = document.createTreeWalker(carte, NodeFilter.SHOW_TEXT);
        while (parcours.nextNode()) textes.push(parcours.currentNode as Text);
        const etroits = textes.flatMap((noeud) => {
          const mots = (noeud.textContent ?? '').trim().split(/\s+/).filter((mot) => mot !== '').length;
          const plage = document.createRange();
          plage.selectNodeContents(noeud);
          const lignes = new Set(Array.from(plage.getClientRects(), (r) => Math.round(r.top))).size;
          return mots >= 2 && lignes >= mots ? [noeud.textContent!.trim()] : [];
        });
        const coupes = Array.from(carte.querySelectorAll('*')).flatMap((element) =>
          element.scrollWidth > element.clientWidth + 1 && getComputedStyle(element).display !== 'inline' ? [element.textContent ?? ''] : [],
        );
        return [...etroits, ...coupes];
      }),
    );
    expect(serres).toEqual([]);
    for (const bouton of await page.locator('.refus-decrit').getByRole('link', { name: 'Corriger' }).or(page.getByRole('button', { name: 'Rien à corriger' })).all()) {
      expect((await bouton.boundingBox())!.height).toBeGreaterThanOrEqual(44);
    }
    await page.screenshot({ path: '../build/captures/envois-marketeur-telephone-390x844.png', fullPage: true });
    expect(navigateur.erreurs).toEqual([]);
  });
});
