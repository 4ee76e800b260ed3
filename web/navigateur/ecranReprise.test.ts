// The take-over screen in Chromium over the worker's real database and rules (navigateur/pages/
// ecranReprise.tsx), the server having given the reference data: files that cannot be taken over, a
// Windows-1252 CSV, a note file missing a column, a name to create, 25 notes of which one arrives while
// they are written, the imports' list and its undoing, and the offline bar; screenshots at both sizes.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture } from '../src/domaine';
import { capturer, capturerALaTaille, petitesCibles } from './chromium';
import { idDEssai as id, MAINTENANT, ouvrirLaReprise, type RepriseOuverte } from './repriseDEssai';
import { contexteDuPosteEmetteur, ligneACreer } from './serveur';

let reprise: RepriseOuverte;
let page: Page;

const lire = (sql: string, parametres: unknown[] = []) => reprise.lire(sql, parametres);
const ecrire = (ecritures: Ecriture[]) => reprise.ecrire(ecritures);
const combien = async (sql: string, parametres: unknown[] = []) => Number((await lire(sql, parametres))[0]!.n);
const fichierDeBons: RepriseOuverte['fichierDeBons'] = (numeros, options) => reprise.fichierDeBons(numeros, options);
const choisirLeFichier = (nom: string, contenu: string | Buffer) => reprise.choisirLeFichier(nom, contenu);
const alerte = () => page.getByRole('alert').first().innerText();
const alerteDit = async (texte: string) => expect.poll(alerte).toBe(texte);
const boutonDImport = () => page.locator('.barre-saisie .btn.p');
const sorte = (nom: string) => page.getByRole('group', { name: 'Un fichier Excel par sorte de données' }).getByRole('button', { name: nom });
const etapeEnCours = () => page.locator('[aria-current="step"]').innerText();

beforeAll(async () => {
  reprise = await ouvrirLaReprise('essai-reprise.db', '3f8fad5b-d9cb-469f-a165-70867728950e');
  page = reprise.page;
}, 120_000);
afterAll(async () => {
  await reprise?.fermer();
});

describe('reading the file', () => {
  it('says why a file cannot be taken over, and reads a Windows-1252 CSV with its accents', async () => {
    await sorte('Clients').click();
    await choisirLeFichier('clients.csv', 'Nom;Téléphone\nBah;622000001\n');
    await page.getByText('clients.csv', { exact: true }).waitFor();
    await choisirLeFichier('anciens.XLS', 'x');
    await alerteDit(
      "« anciens.XLS » est un classeur Excel d'avant 2007 (.xls) : dans Excel, enregistrez-le au format .xlsx (Fichier, Enregistrer sous), puis choisissez-le de nouveau.",
    );
    await page.getByText('Aucun fichier choisi').waitFor();
    await choisirLeFichier('clients.csv', 'Nom;Téléphone\n');
    await alerteDit("« clients.csv » n'a pas de ligne à reprendre : les titres des colonnes sont en ligne 1, les données dessous.");
    // A zip whose directory names an entry where there is none.
    const fin = Buffer.alloc(22);
    fin.write('PK\x05\x06', 'latin1');
    fin.writeUInt16LE(1, 10);
    fin.writeUInt32LE(4, 16);
    await choisirLeFichier('x.xlsx', Buffer.concat([Buffer.from('PK\x03\x04xxxx', 'latin1'), fin]));
    await alerteDit('« x.xlsx » ne se lit pas : ce classeur est abîmé. Enregistrez-le de nouveau dans Excel, puis choisissez-le.');
    const windows1252 = Buffer.concat([Buffer.from('Nom;Ville\nSoci'), Buffer.from([0xe9]), Buffer.from('t'), Buffer.from([0xe9]), Buffer.from(' Bah;Kindia\n')]);
    await choisirLeFichier('societes.csv', windows1252);
    await page.getByText('Société Bah', { exact: true }).waitFor();
  });
});

describe('a note file', () => {
  it('stays on step 2 while a required column is missing', async () => {
    await sorte('Bons de livraison').click();
    await choisirLeFichier('bons.csv', fichierDeBons([1, 2], { sansTransporteur: true }));
    await page.getByText(/^Il manque « Transporteur »/).waitFor();
    expect(await etapeEnCours()).toContain('Faire correspondre les colonnes');
    expect(await boutonDImport().getAttribute('aria-disabled')).toBe('true');
  });

  it('creates the record of an unknown name set to "Créer la fiche", with its station', async () => {
    await choisirLeFichier('diallo.csv', fichierDeBons([100], { client: 'Diallo et Fils' }));
    await page.getByText("1 nom du fichier n'est sur aucune fiche : choisissez la fiche de chacun, ou créez-la.").waitFor();
    expect(await etapeEnCours()).toContain('Faire correspondre les colonnes');
    await page.getByRole('combobox', { name: 'Fiche dans Ambrelune : Diallo et Fils' }).selectOption({ label: 'Créer la fiche' });
    await boutonDImport().click();
    await page.getByText('1 ligne reprise dans Ambrelune.').waitFor();
    expect(await combien("SELECT count(*) AS n FROM clients WHERE nom = 'Diallo et Fils'")).toBe(1);
    expect(await combien("SELECT count(*) AS n FROM stations_client s JOIN clients c ON c.id = s.client_id WHERE c.nom = 'Diallo et Fils'")).toBe(1);
  });

  it('imports 25 notes, one refused when its number arrived meanwhile, and reports them all there afterwards', async () => {
    const numeros = Array.from({ length: 25 }, (_, i) => i + 1);
    await choisirLeFichier('bons.csv', fichierDeBons(numeros));
    await page.getByRole('button', { name: 'Importer les 25 bons de livraison' }).waitFor();
    await capturer(page, 'reprise-compte-rendu');
    // The note 009 arrives as this device writes the file's: the same note under another import.
    const modele = (await lire('SELECT * FROM bons_livraison WHERE numero = 100'))[0]!;
    const arrivee: Ecriture = {
      table: 'bons_livraison', operation: 'PUT', id: id(9),
      donnees: { ...Object.fromEntries(Object.entries(modele).filter(([cle]) => cle !== 'id')), numero: 9, annee: reprise.annee, reprise_id: id(10) },
    };
    await page.evaluate(
      ([e, c]) => {
        const ecrite = window.essaiEcranReprise.ecrire([...e], c);
        document.querySelector<HTMLButtonElement>('.barre-saisie .btn.p')!.click();
        return ecrite;
      },
      [[arrivee], contexteDuPosteEmetteur(reprise.session, MAINTENANT)] as const,
    );
    await page.getByText(/^24 lignes reprises dans Ambrelune, 1 refusée par les règles : ligne 10, /).waitFor();
    expect(await page.getByText(/^24 lignes reprises/).innerText()).toMatch(/ligne 10, .*009.* est déjà dans Ambrelune\.$/);
    expect((await lire('SELECT reprise_faite_le FROM reglages_marketeur'))[0]!.reprise_faite_le).toBe(MAINTENANT);
    await page.getByText('Aucun fichier choisi').waitFor();
    await choisirLeFichier('bons.csv', fichierDeBons(numeros));
    await page.getByText(/^25 lignes/).first().waitFor();
    expect(await boutonDImport().getAttribute('aria-disabled')).toBe('true');
  });

  it('lists the imports and undoes one, not one cited by an invoice', async () => {
    await page.getByText(/^24 bons de livraison repris le 09\/11\/2026$/).waitFor();
    await capturer(page, 'reprise-bons-repris');
    const ligne = page.locator('.reprise-reprises > li').filter({ hasText: '24 bons de livraison' });
    await ligne.getByRole('button', { name: 'Annuler cette reprise' }).click();
    const question = page.getByRole('dialog', { name: 'Annuler la reprise de 24 bons de livraison ?' });
    await question.getByRole('button', { name: 'Annuler cette reprise' }).click();
    await question.waitFor({ state: 'detached' });
    await expect.poll(() => combien('SELECT count(*) AS n FROM bons_livraison WHERE numero BETWEEN 1 AND 25 AND numero <> 9')).toBe(0);

    const bon = (await lire('SELECT id FROM bons_livraison WHERE numero = 100'))[0]!.id;
    await ecrire([
      ligneACreer(reprise.session, MAINTENANT, 'charges', id(20), {
        genre: 'frais', libelle: 'Manquant', montant: 100000, rattachement: 'livraison', bon_livraison_id: bon, mois: null,
        date_charge: '2026-11-09', chaque_mois: 0,
      }),
    ]);
    const citee = page.locator('.reprise-reprises > li').filter({ hasText: '/100' });
    await citee.getByText(/un de ses bons de livraison est sur une facture : elle ne s'annule plus$/).waitFor();
    expect(await citee.getByRole('button').count()).toBe(0);
  });
});

describe('offline', () => {
  it('prepares the file and columns, the import waiting for the network', async () => {
    await page.evaluate(() => window.essaiEcranReprise.deconnecter());
    await choisirLeFichier('bons.csv', fichierDeBons([30, 31]));
    await page.getByText('Le fichier et les colonnes restent prêts.').waitFor();
    const bouton = page.getByRole('button', { name: 'Importer : il faut le réseau' });
    expect(await bouton.getAttribute('aria-disabled')).toBe('true');
    await capturer(page, 'reprise-hors-ligne');
  });

  it('reads on a phone, inside the desk screen, every control at the thumb\'s size', async () => {
    await page.evaluate(() => window.essaiEcranReprise.montrer('telephone'));
    await page.setViewportSize({ width: 390, height: 844 });
    await page.getByRole('heading', { name: 'Reprise des données', level: 1 }).waitFor();
    await choisirLeFichier('bons.csv', fichierDeBons([30, 31]));
    await page.getByText('Le fichier et les colonnes restent prêts.').waitFor();
    await capturerALaTaille(page, 'reprise-telephone', 390, 844);
    expect(await petitesCibles(page)).toEqual([]);
  });
});
