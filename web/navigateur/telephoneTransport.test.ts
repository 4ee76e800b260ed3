// The haulier's own phone screens in Chromium at 390×844 in the phone shell, over the worker's real database
// (navigateur/pages/telephoneTransport.tsx) filled by the real server with the national reference data: the
// marketer Kaloum Pétrole, whose counter-full costs 11 700 GNF the litre, and its station in Siguiri; the truck
// RC 4521 AE with its driver Alpha and the truck RC 1180 AB; KVR/26/035 and KVR/26/037 loaded with 30 000 L and
// on the road; KVR/26/030 and KVR/26/031 done, one on each truck, on one invoice. The page's clock is
// 9 November 2026. Screenshots of the five screens.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur, petitesCibles } from './chromium';
import { flotteDEssai, marketeurDEssai, stationLivreeDEssai, voyageDEssai } from './pages/fichesTransport';
import { accesDeSynchro, contexteDuPosteEmetteur, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/telephoneTransport.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `eb000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const MARKETEUR = id(1);
const STATION = id(2);
const CAMION = id(3);
const PAPIER = id(4);
const CHAUFFEUR = id(5);
const AUTRE_CAMION = id(6);
const AUTRE_CHAUFFEUR = id(8);
const EN_ROUTE = id(11);
const A_L_ECHEC = id(12);
const FINI = id(13);
const FINI_AILLEURS = id(14);
const FACTURE = id(21);

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const lire = (sql: string) => page.evaluate((s) => window.essaiTelephoneTransport.lire(s), sql);
const ecrire = (ecritures: Ecriture[], contexte: ContexteEcriture = contexteDuPosteEmetteur(session, MAINTENANT)) =>
  page.evaluate(([e, c]) => window.essaiTelephoneTransport.ecrire(e, c), [ecritures, contexte] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const patch = (table: string, ligneId: string, donnees: Ligne): Ecriture => ({ table, operation: 'PATCH', id: ligneId, donnees });
const aller = (adresse: string) =>
  page.evaluate((a) => {
    location.hash = a;
  }, adresse);
const bouton = (nom: string) => page.getByRole('button', { name: nom, exact: true });
/** The text with its no-break spaces as plain ones. */
const lu = (texte: string | null) => (texte ?? '').replace(/[\u00a0\u202f]/g, ' ');
const titre = (nom: string) => page.getByRole('heading', { level: 1, name: nom }).waitFor({ state: 'attached' });

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('6f8fad5b-d9cb-469f-a165-70867728950b');
  await page.waitForFunction(() => window.essaiTelephoneTransport !== undefined);
  await page.evaluate((s) => window.essaiTelephoneTransport.preparer('essai-telephone-transport.db', s as never), session);
  await page.evaluate((a) => window.essaiTelephoneTransport.synchroniser(a), accesDeSynchro(serveur, session));
  await attendreQue(page, async () => (await window.essaiTelephoneTransport.lire('SELECT id FROM reglages_transport')).length > 0, null);
  const destination = (await lire("SELECT id, depot_id, tarif FROM destinations WHERE id = 'sgp-conakry-siguiri'"))[0]!;
  const marketeur = marketeurDEssai(creer, MARKETEUR, 'Kaloum Pétrole');
  const [camion, papier, chauffeur] = flotteDEssai(creer, { camion: CAMION, papier: PAPIER, chauffeur: CHAUFFEUR });
  const [autre, , autreChauffeur] = flotteDEssai(creer, { camion: AUTRE_CAMION, papier: id(7), chauffeur: AUTRE_CHAUFFEUR });
  await ecrire([
    { ...marketeur, donnees: { ...marketeur.donnees, prix_contre_plein: 1170000 } },
    stationLivreeDEssai(creer, STATION, 'Station de Siguiri Centre', MARKETEUR, 'Siguiri'),
    camion!,
    papier!,
    { ...chauffeur!, donnees: { ...chauffeur!.donnees, nom: 'Alpha' } },
    { ...autre!, donnees: { ...autre!.donnees, immatriculation: 'RC 1180 AB', derniere_vidange_km: 120000 } },
    { ...autreChauffeur!, donnees: { ...autreChauffeur!.donnees, nom: 'Sékou Camara' } },
    patch('reglages_transport', session.abonne.id, { prefixe_factures: 'VQM' }),
  ]);
  const parties = { marketeur: MARKETEUR, station: STATION, destination, camion: CAMION, chauffeur: CHAUFFEUR };
  const voyage = (ligneId: string, numero: string, ailleurs = false) => {
    const v = voyageDEssai(creer, ligneId, numero, '2026-11-02', ailleurs ? { ...parties, camion: AUTRE_CAMION, chauffeur: AUTRE_CHAUFFEUR } : parties);
    return { ...v, donnees: { ...v.donnees, litres_bon: 30000 } };
  };
  await ecrire([
    voyage(EN_ROUTE, 'KVR/26/035'),
    voyage(A_L_ECHEC, 'KVR/26/037', true),
    voyage(FINI, 'KVR/26/030'),
    voyage(FINI_AILLEURS, 'KVR/26/031', true),
  ]);
  const charge = { charge_litres: 30000, charge_le: '2026-11-03', km_depart: null };
  const fini = { ...charge, depote_litres: 30000, depote_le: '2026-11-04', contre_plein_litres: 0, bon_signe: 1, retour_remis_le: '2026-11-06' };
  await ecrire([patch('voyages', EN_ROUTE, charge), patch('voyages', A_L_ECHEC, charge), patch('voyages', FINI, fini), patch('voyages', FINI_AILLEURS, fini)]);
  await ecrire([
    creer('factures_transport', FACTURE, { marketeur_client_id: MARKETEUR, datee_du: '2026-11-07', remise_le: null, annule_le: null, annule_motif: null }),
    creer('lignes_facture_transport', id(22), { facture_id: FACTURE, voyage_id: FINI }),
    creer('lignes_facture_transport', id(23), { facture_id: FACTURE, voyage_id: FINI_AILLEURS }),
  ]);
  await page.evaluate(() => window.essaiTelephoneTransport.montrer('telephone'));
  await page.setViewportSize({ width: 390, height: 844 });
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the haulier on a phone', () => {
  it('shows its home and its trips under way with their drivers to call', async () => {
    await aller('/transport');
    const enCours = page.getByRole('link', { name: /^En cours/ });
    await expect.poll(async () => lu(await enCours.textContent())).toBe('En cours2 KVR/26/035 et KVR/26/037 en route');
    expect(await enCours.getAttribute('href')).toBe('#/transport/voyages?onglet=en_cours');
    const carte = page.getByRole('region', { name: 'Voyages en cours' });
    expect(await carte.getByRole('link', { name: /^Appeler / }).count()).toBe(2);
    expect(lu(await page.getByRole('link', { name: /^Bons de livraison à facturer/ }).textContent())).toContain('0 les KVR/26/035 et KVR/26/037 dès leur dépotage');
    await page.getByRole('link', { name: /^Papiers à régler/ }).getByText('1 papier à régler sur le RC 4521 AE').waitFor();
    expect(await petitesCibles(page)).toEqual([]);
    await capturerALaTaille(page, 'telephone-transport-accueil', 390, 844);
    await aller('/transport/voyages');
    await titre('Voyages');
    await page.getByRole('region', { name: 'En cours' }).getByRole('link', { name: /^KVR\/26\/035/ }).waitFor();
    await capturerALaTaille(page, 'telephone-transport-voyages', 390, 844);
  });

  it('shows a read-only user the figures of a trip on the road and no button', async () => {
    await page.evaluate(() => window.essaiTelephoneTransport.poserLesZones({ voyages: 'lecture' }));
    await aller(`/transport/voyages/${EN_ROUTE}`);
    await titre('Voyage du bon de livraison KVR/26/035');
    const depotage = page.getByRole('region', { name: 'Le dépotage' });
    expect(await depotage.locator('.row').allTextContents()).toEqual([
      'Quantité dépotée—', 'Manquant—', 'Contre-plein à la charge du chauffeur—', 'Bon de livraison signé par le gérantPas encore',
    ]);
    expect(await page.getByRole('button').filter({ hasText: /^Noter/ }).count()).toBe(0);
    expect(await page.getByLabel('Quantité dépotée').count()).toBe(0);
    await page.evaluate(() => window.essaiTelephoneTransport.poserLesZones({ voyages: 'saisie' }));
  });

  it('records an unloading with its shortage held back from the driver, then offers the signed note', async () => {
    await aller('/transport/voyages');
    await titre('Voyages');
    await aller(`/transport/voyages/${EN_ROUTE}`);
    await page.getByLabel('Quantité dépotée').fill('29700');
    expect(lu(await page.getByLabel('Quantité dépotée').inputValue())).toBe('29 700');
    const manquant = page.locator('.row').filter({ hasText: /^Manquant/ }).locator('strong');
    expect(lu(await manquant.textContent())).toBe('300 L');
    expect(await manquant.getAttribute('class')).toContain('chiffre-er');
    expect(await page.getByLabel('Contre-plein à la charge du chauffeur').inputValue()).toBe('300');
    await page.getByText(/^soit 3.510.000.GNF retenus à Alpha$/).waitFor();
    expect(await petitesCibles(page)).toEqual([]);
    await capturerALaTaille(page, 'telephone-transport-voyage', 390, 844);
    await bouton('Noter le dépotage').click();
    const note = page.locator('.note.ok');
    await expect.poll(async () => lu(await note.textContent())).toBe('Dépotage enregistré : 29 700 L, manquant 300 L, 3 510 000 GNF retenus au chauffeur.');
    await bouton('Noter le bon de livraison signé par le gérant').waitFor();
    expect(await lire(`SELECT depote_litres, contre_plein_litres, contre_plein_regle_sur_place, bon_signe FROM voyages WHERE id = '${EN_ROUTE}'`)).toEqual([
      { depote_litres: 29700, contre_plein_litres: 300, contre_plein_regle_sur_place: 0, bon_signe: 0 },
    ]);
    await capturerALaTaille(page, 'telephone-transport-voyage-depote', 390, 844);
    await bouton('Noter le bon de livraison signé par le gérant').click();
    await attendreQue(page, async (v) => (await window.essaiTelephoneTransport.lire(`SELECT bon_signe FROM voyages WHERE id = '${v}'`))[0]?.bon_signe === 1, EN_ROUTE);
  });

  it('says a failure that is not a refusal, and asks for the quantity first', async () => {
    await aller(`/transport/voyages/${A_L_ECHEC}`);
    await bouton('Noter le dépotage').click();
    await page.getByText('Écrivez la quantité dépotée, un nombre de litres entier.').waitFor();
    await page.getByLabel('Quantité dépotée').fill('30000');
    await page.evaluate(() => window.essaiTelephoneTransport.echouer());
    await bouton('Noter le dépotage').click();
    await page.getByText("Ce changement n'a pas pu être enregistré sur ce téléphone. Réessayez.").waitFor();
    expect(await lire(`SELECT depote_litres FROM voyages WHERE id = '${A_L_ECHEC}'`)).toEqual([{ depote_litres: null }]);
  });

  it('lists an invoice of two trucks in both groups, and each truck with what it has to settle', async () => {
    await aller('/transport/factures');
    await page.getByRole('region', { name: 'Novembre 2026' }).waitFor();
    await capturerALaTaille(page, 'telephone-transport-factures', 390, 844);
    await bouton('Par camion').click();
    for (const camion of ['RC 4521 AE', 'RC 1180 AB']) {
      await page.getByRole('region', { name: camion }).getByRole('link', { name: / · 2 bons de livraison/ }).waitFor();
    }
    expect(await petitesCibles(page)).toEqual([]);
    await capturerALaTaille(page, 'telephone-transport-factures-par-camion', 390, 844);
    await aller('/transport/camions');
    const camion = page.getByRole('region', { name: 'RC 4521 AE · au parc' });
    await camion.getByRole('link', { name: /^Visite technique/ }).getByText('Expiré', { exact: true }).waitFor();
    expect(lu(await camion.getByRole('link', { name: /^Vidange/ }).textContent())).toBe('VidangeDépasséeà 120 000 km');
    expect(await petitesCibles(page)).toEqual([]);
    await capturerALaTaille(page, 'telephone-transport-camions', 390, 844);
  });
});
