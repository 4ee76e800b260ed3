// "À envoyer et refusés" in Chromium, over the worker's real database and the real server on a loopback
// port: three lots on one row are one entry; a client refused by the server comes down with its reason,
// marks its row, reopens its form filled, and saving the correction closes the refusal; another device's
// refusal shows nowhere; the phone's summary line. Screenshots at both sizes.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { ContexteEcriture, Ecriture } from '../src/domaine';
import { capturer, emulerUnTelephone, type NavigateurOuvert, ouvrirLeNavigateur } from './chromium';
import { annulationDeCharge, chargeDEssai, clientDEssai } from './pages/fiches';
import { accesDeSynchro, demarrerLeServeur, envoyerDUnAutrePoste, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/envois.html';
const POSTE = '0f8fad5b-d9cb-469f-a165-70867728950e';
const AUTRE_POSTE = '1f8fad5b-d9cb-469f-a165-70867728950f';
const CHARGE = 'b2000000-0000-4000-8000-000000000001';
const CLIENT_REFUSE = 'e2000000-0000-4000-8000-000000000001';
const CLIENT_DE_L_AUTRE = 'e2000000-0000-4000-8000-000000000002';
const NOM_DEJA_PRIS = 'Un client porte déjà ce nom.';

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;
let autre: SessionDEssai;

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin);
  session = await serveur.connecter(POSTE);
  autre = await serveur.connecter(AUTRE_POSTE);
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiEnvois !== undefined);
  await page.evaluate(([s]) => window.essaiEnvois.preparer('essai-envois.db', s as never, 'poste', '/envois'), [session] as const);
});
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

const contexte = (maintenant: string): ContexteEcriture => ({
  abonneId: session.abonne.id,
  utilisateurId: session.utilisateur.id,
  appareilId: session.appareil.id,
  emetteur: session.appareil.emetteur,
  maintenant,
});
const ecrire = (p: Page, ecritures: Ecriture[], c: ContexteEcriture) =>
  p.evaluate(([e, c]) => window.essaiEnvois.ecrire(e, c), [ecritures, c] as const);
const aller = (p: Page, adresse: string) =>
  p.evaluate((a) => {
    location.hash = a;
  }, adresse);

/** One upload of the other workstation (its lots numbered 1, 2, … as a device numbers them), straight to the server: whether it was accepted. */
const envoyerDeLAutrePoste = (id: string, ecritures: Ecriture[]): Promise<boolean> => envoyerDUnAutrePoste(serveur, autre, id, ecritures);

const lignesDuTableau = () => page.locator('.envois-tableau tbody tr').allInnerTexts();
const clients = () => page.getByRole('list', { name: 'Clients' }).getByRole('listitem').allInnerTexts();
const chiffre = (libelle: string) => page.locator('.kpi').filter({ hasText: libelle }).innerText();

describe('the pending entries', () => {
  it('shows three lots on one row as one entry, at the time of the latest, and counts it once', async () => {
    const charge = chargeDEssai(CHARGE, session.abonne.id, '2026-11-09T09:00:00.000Z');
    const libelle: Ecriture = { table: 'charges', operation: 'PATCH', id: CHARGE, donnees: { libelle: 'Loyer du dépôt de Kaloum' } };
    const annulation = annulationDeCharge(CHARGE, '2026-11-09T09:10:00.000Z', session.utilisateur.id);
    await ecrire(page, [charge], contexte('2026-11-09T09:00:00.000Z'));
    await ecrire(page, [libelle], contexte('2026-11-09T09:05:00.000Z'));
    await ecrire(page, [annulation], contexte('2026-11-09T09:10:00.000Z'));

    await expect.poll(lignesDuTableau).toEqual(['Saisie\nNouvelle saisie\n\tcharges\t\t09\u00a0h\u00a010\tÀ envoyer']);
    expect(await page.locator('.coque-entete .net').innerText()).toContain('1 à envoyer');
    expect(await chiffre('À envoyer')).toBe('À envoyer\n1\nPartiront quand le réseau reviendra');
    expect(await chiffre('Dernier envoi réussi')).toBe("Dernier envoi réussi\nAucun\nRien n'est encore parti de ce poste");
    expect(await page.locator('h2').filter({ hasText: /^Refusé/ }).count()).toBe(0);
    const bandeau = page.getByRole('status').filter({ hasText: 'Les saisies ci-dessous partiront toutes seules quand le réseau reviendra.' });
    expect(await bandeau.count()).toBe(1);
    expect(await page.getByRole('link', { name: 'Voir ce qui attend le réseau' }).count()).toBe(0);
    await capturer(page, 'envois-a-envoyer');
  });
});

describe('a refused entry', () => {
  it('comes down with its reason, shows only on the device that made it, and marks its row "refusée"', async () => {
    await ecrire(page, [clientDEssai(CLIENT_REFUSE, 'Kaloum', session.abonne.id)], contexte('2026-11-09T10:00:00.000Z'));
    // Meanwhile the other workstation gave the same name to its own client, then had a change refused.
    expect(await envoyerDeLAutrePoste('1', [clientDEssai(CLIENT_DE_L_AUTRE, 'Kaloum', session.abonne.id)])).toBe(true);
    const sansGenre: Ecriture = { table: 'clients', operation: 'PATCH', id: CLIENT_DE_L_AUTRE, donnees: { genre: 'bateau' } };
    expect(await envoyerDeLAutrePoste('2', [sansGenre])).toBe(false);

    await page.evaluate((a) => window.essaiEnvois.synchroniser(a), accesDeSynchro(serveur, session));
    const refus = page.locator('.refus-decrit');
    await expect.poll(() => refus.count(), { timeout: 15_000 }).toBe(1);
    expect(await refus.getByRole('alert').innerText()).toBe(NOM_DEJA_PRIS);
    expect(await refus.innerText()).toContain('Client Kaloum');
    expect(await refus.innerText()).toContain('Nouveau client · Station-service · refusé le');
    expect(await refus.getByRole('link', { name: 'Corriger' }).getAttribute('href')).toMatch(/^#\/marketeur\/clients\/e2000000-[^?]+\/modifier\?refus=/);
    expect(await chiffre('Refusé')).toBe('Refusé\n1\nÀ corriger, puis il repart seul');
    // The other device's refusal reached this one, and stays out of sight.
    const tousLesRefus = () => page.evaluate(() => window.essaiEnvois.lire('SELECT appareil_id FROM envois_refuses ORDER BY appareil_id'));
    await expect.poll(tousLesRefus, { timeout: 10_000 }).toHaveLength(2);

    // Cut off, the device writes the refused client again: pending and refused, it is marked "refusée".
    await page.evaluate(() => window.essaiEnvois.couper());
    await ecrire(page, [clientDEssai(CLIENT_REFUSE, 'Kaloum Nord', session.abonne.id)], contexte('2026-11-09T10:20:00.000Z'));
    await capturer(page, 'envois-refuse');
    await aller(page, '/marketeur/clients');
    await expect.poll(clients).toEqual(['Kaloum', 'Kaloum Nord refusée']);
  });

  it('reopens the form filled, the reason under "Nom"; saving closes the refusal in a second lot', async () => {
    await aller(page, '/envois');
    await page.getByRole('link', { name: 'Corriger' }).click();
    const nom = page.getByLabel('Nom');
    await expect.poll(() => nom.inputValue()).toBe('Kaloum');
    const sousLeNom = page.locator('.f').filter({ has: nom }).getByRole('alert');
    expect(await sousLeNom.innerText()).toBe(`${NOM_DEJA_PRIS} Ouvrez sa fiche, ou ajoutez ce qui les distingue.`);
    await capturer(page, 'envois-corriger');

    await nom.fill('Kaloum Sud');
    await page.getByRole('button', { name: 'Enregistrer' }).click();
    await expect.poll(clients).toEqual(['Kaloum', 'Kaloum Sud à envoyer']);
    const fermes = await page.evaluate(() => window.essaiEnvois.lire("SELECT id FROM envois_refuses WHERE corrige_le IS NOT NULL"));
    expect(fermes).toHaveLength(1);
    const refusId = String(fermes[0]!.id);
    const plusTard = '2026-11-09T11:00:00.000Z';
    expect(await page.evaluate(([id, le]) => window.essaiEnvois.clore(id, le), [refusId, plusTard] as const)).toBe('Ce refus est déjà clos.');

    await page.evaluate((a) => window.essaiEnvois.synchroniser(a), accesDeSynchro(serveur, session));
    await expect.poll(clients, { timeout: 15_000 }).toEqual(['Kaloum', 'Kaloum Sud']);
    // The server took three lots after the refusal: the client again, the correction, then the closing.
    const decides = () =>
      serveur.lire('essai', `SELECT accepte FROM serveur_lots_decides WHERE appareil_id = '${POSTE}' ORDER BY decide_le, rowid`);
    await expect.poll(() => decides().map((d) => d.accepte), { timeout: 10_000 }).toEqual([1, 1, 1, 0, 1, 1, 1]);
    expect(serveur.lire('essai', `SELECT nom FROM clients WHERE id = '${CLIENT_REFUSE}'`)).toEqual([{ nom: 'Kaloum Sud' }]);
    expect(serveur.lire('essai', `SELECT corrige_le FROM envois_refuses WHERE id = '${refusId}'`)).toEqual([{ corrige_le: '2026-11-09T10:52:00.000Z' }]);

    await aller(page, '/envois');
    await expect.poll(() => page.locator('.refus-decrit').count()).toBe(0);
    expect(await chiffre('Refusé')).toBe("Refusé\n0\nLe serveur n'a rien refusé");
    expect(navigateur.erreurs).toEqual([]);
  });
});

describe('on a phone', () => {
  it('sums the screen up in one line under its title', async () => {
    const telephone = await navigateur.ouvrirUnOnglet('about:blank');
    await emulerUnTelephone(telephone);
    await telephone.goto(new URL(PAGE, page.url()).href);
    await telephone.waitForFunction(() => window.essaiEnvois !== undefined);
    await telephone.evaluate(() => localStorage.clear());
    await telephone.evaluate(([s]) => window.essaiEnvois.preparer('essai-envois-telephone.db', s as never, 'telephone', '/marketeur/envois'), [session] as const);
    await ecrire(telephone, [clientDEssai(CLIENT_REFUSE, 'Matoto', session.abonne.id)], contexte('2026-11-09T10:30:00.000Z'));
    const ligne = telephone.locator('.entete-sous');
    await expect.poll(() => ligne.innerText()).toBe('1 à envoyer · aucun refus · aucun envoi encore');
    expect(await telephone.getByRole('heading', { name: 'À envoyer et refusés' }).count()).toBe(1);
    expect(await telephone.locator('.envois-carte').innerText()).toBe('Client Matoto\nÀ envoyer\nNouveau client\nStation-service\nsaisie à 10\u00a0h\u00a030');
    await telephone.screenshot({ path: '../build/captures/envois-telephone-390x844.png' });
    await telephone.close();
  });
});
