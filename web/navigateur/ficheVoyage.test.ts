// The trip card in Chromium over the worker's real database (navigateur/pages/ficheVoyage.tsx), filled by
// the real server with the national reference data: the marketer Kaloum Pétrole and its station in
// Siguiri, the truck RC 4521 AE at 125 000 km and its driver, and three trips of 30 000 L: KVR/26/034 to
// load, KVR/26/035 on the road, KVR/26/036 unloaded and signed, waiting for its return slip; a fourth,
// KVR/26/037, is cancelled from its card, and a fifth, KVR/26/039 at actual costs, shows its money. The page's
// clock is 9 November 2026. Screenshots at 1366×768 and in the phone shell at 390×844.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { ContexteEcriture, Ecriture, Ligne } from '../src/domaine';
import { attendreQue, capturerALaTaille, type NavigateurOuvert, ouvrirLeNavigateur, petitesCibles } from './chromium';
import { flotteDEssai, marketeurDEssai, stationLivreeDEssai, voyageDEssai } from './pages/fichesTransport';
import { accesDeSynchro, contexteDuPosteEmetteur, demarrerLeServeur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const PAGE = '/navigateur/pages/ficheVoyage.html';
const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e9100000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const MARKETEUR = id(1);
const STATION = id(2);
const CAMION = id(3);
const PAPIER = id(4);
const CHAUFFEUR = id(5);
const A_CHARGER = id(11);
const EN_ROUTE = id(12);
const RETOUR = id(13);
const A_ANNULER = id(14);
const AUX_FRAIS_REELS = id(15);
const SIGUIRI = 'sgp-conakry-siguiri';
const nb = '\u202F';

let navigateur: NavigateurOuvert;
let serveur: ServeurDEssai;
let page: Page;
let session: SessionDEssai;

const lire = (sql: string) => page.evaluate((s) => window.essaiFicheVoyage.lire(s), sql);
const ecrire = (ecritures: Ecriture[], contexte: ContexteEcriture = contexteDuPosteEmetteur(session, MAINTENANT)) =>
  page.evaluate(([e, c]) => window.essaiFicheVoyage.ecrire(e, c), [ecritures, contexte] as const);
const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
const modifier = (table: string, ligneId: string, donnees: Ligne): Ecriture => ({ table, operation: 'PATCH', id: ligneId, donnees });
const champ = (libelle: string) => page.getByLabel(libelle, { exact: true });
const bouton = (nom: string) => page.getByRole('button', { name: nom, exact: true });
/** The pill of a trip unloaded, waiting for its return slip. */
const attendu = () => page.locator('.pill').filter({ hasText: /^Dépoté, bon de retour attendu/ });
const etape = (nom: string) => page.getByRole('navigation', { name: /^Avancement du voyage/ }).locator('li').filter({ hasText: nom });

/** The card of `voyage`, through the trip list (leaving what was typed). */
async function ouvrir(voyage: string, numero: string): Promise<void> {
  await page.evaluate(() => {
    location.hash = '/transport/voyages';
  });
  const quitter = bouton('Quitter sans enregistrer');
  const liste = page.getByRole('heading', { level: 1, name: 'Voyages' });
  await liste.or(quitter).first().waitFor();
  if (await quitter.isVisible()) await quitter.click();
  await liste.waitFor();
  await page.evaluate((v) => {
    location.hash = `/transport/voyages/${v}`;
  }, voyage);
  await page.getByRole('heading', { level: 1, name: `Voyage du bon de livraison ${numero}` }).waitFor();
}

beforeAll(async () => {
  navigateur = await ouvrirLeNavigateur({ essais: true });
  page = await navigateur.ouvrirUnOnglet(PAGE);
  serveur = await demarrerLeServeur(new URL(page.url()).origin, [], { referentiels: true });
  session = await serveur.connecter('4f8fad5b-d9cb-469f-a165-70867728950b');
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.waitForFunction(() => window.essaiFicheVoyage !== undefined);
  await page.evaluate((s) => window.essaiFicheVoyage.preparer('essai-fiche-voyage.db', s as never), session);
  // Connected from here on: the card's gestures reach the server, whose journal comes back.
  await page.evaluate((a) => window.essaiFicheVoyage.synchroniser(a), accesDeSynchro(serveur, session));
  await attendreQue(page, async (d) => (await window.essaiFicheVoyage.lire(`SELECT id FROM destinations WHERE id = '${d}'`)).length > 0, SIGUIRI);
  await attendreQue(page, async () => (await window.essaiFicheVoyage.lire('SELECT id FROM reglages_transport')).length > 0, null);
  const siguiri = (await lire(`SELECT id, depot_id, tarif FROM destinations WHERE id = '${SIGUIRI}'`))[0]!;
  const coyah = stationLivreeDEssai(creer, STATION, 'Station de Siguiri Centre', MARKETEUR, 'Siguiri');
  const parties = { marketeur: MARKETEUR, station: STATION, destination: siguiri, camion: CAMION, chauffeur: CHAUFFEUR };
  const voyage = (ligneId: string, numero: string) => {
    const v = voyageDEssai(creer, ligneId, numero, '2026-11-02', parties);
    return { ...v, donnees: { ...v.donnees, litres_bon: 30000 } };
  };
  const charge = { charge_litres: 30000, charge_le: '2026-11-03', km_depart: null };
  await ecrire([
    marketeurDEssai(creer, MARKETEUR, 'Kaloum Pétrole'),
    { ...coyah, donnees: { ...coyah.donnees, destination_id: SIGUIRI } },
    ...flotteDEssai(creer, { camion: CAMION, papier: PAPIER, chauffeur: CHAUFFEUR }),
    voyage(A_CHARGER, 'KVR/26/034'),
    voyage(EN_ROUTE, 'KVR/26/035'),
    voyage(RETOUR, 'KVR/26/036'),
  ]);
  await ecrire([
    modifier('voyages', EN_ROUTE, charge),
    modifier('voyages', RETOUR, { ...charge, depote_litres: 30000, depote_le: '2026-11-06', contre_plein_litres: 0, bon_signe: 1 }),
  ]);
}, 120_000);
afterAll(async () => {
  await serveur?.fermer();
  await navigateur?.fermer();
});

describe('the trip card', () => {
  it('notes the return slip, says who noted it once the server has it, and undoes it', async () => {
    await ouvrir(RETOUR, 'KVR/26/036');
    await attendu().waitFor();
    await capturerALaTaille(page, 'fiche-voyage', 1366, 768);
    await page.evaluate(() => window.essaiFicheVoyage.montrer('telephone'));
    await capturerALaTaille(page, 'fiche-voyage', 390, 844);
    expect(await petitesCibles(page)).toEqual([]);
    await champ('Reçu par').scrollIntoViewIfNeeded();
    await capturerALaTaille(page, 'fiche-voyage-retour', 390, 844);
    await page.evaluate(() => window.essaiFicheVoyage.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });
    await ouvrir(RETOUR, 'KVR/26/036');

    await champ('Remis le').fill('09/11/2026');
    await champ('Reçu par').fill('M. Camara');
    await bouton('Noter le bon de retour remis').first().click();
    await page.getByText('Bon de retour du bon de livraison KVR/26/036 remis le 09/11/2026 à M. Camara.').waitFor();
    await page.getByText('Terminé, bon de retour remis').waitFor();
    await expect.poll(() => etape('Bon de retour').innerText(), { timeout: 20_000 }).toContain(' · noté par ');

    await bouton('Défaire').click();
    await attendu().waitFor();
    expect(await lire(`SELECT retour_remis_le, retour_recu_par, km_retour FROM voyages WHERE id = '${RETOUR}'`)).toEqual([
      { retour_remis_le: null, retour_recu_par: null, km_retour: null },
    ]);
  });

  it('says the unloading live: no shortage and no tick to pay it on the spot, then litres more than loaded', async () => {
    await ouvrir(EN_ROUTE, 'KVR/26/035');
    await champ('Quantité dépotée').fill('30000');
    await page.locator('.pill').filter({ hasText: /^0 L$/ }).waitFor();
    expect(await page.getByLabel('Réglé sur place au gérant').count()).toBe(0);
    await champ('Quantité dépotée').fill('30100');
    await page.getByText(`30${nb}100 L dépotés pour 30${nb}000 L chargés : 100 L de plus.`).waitFor();
    await champ('Quantité dépotée').fill('29900');
    await page.getByLabel('Réglé sur place au gérant').waitFor();
    await capturerALaTaille(page, 'fiche-voyage-depotage', 1366, 768);
    await page.evaluate(() => window.essaiFicheVoyage.montrer('telephone'));
    await page.setViewportSize({ width: 390, height: 844 });
    await ouvrir(EN_ROUTE, 'KVR/26/035');
    await champ('Quantité dépotée').fill('29900');
    await champ('Contre-plein à la charge du chauffeur').scrollIntoViewIfNeeded();
    await capturerALaTaille(page, 'fiche-voyage-depotage', 390, 844);
    await page.evaluate(() => window.essaiFicheVoyage.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });
  });

  it("proposes the truck's meter as the departure meter while it moves, keeps what is typed, and notes the loading", async () => {
    await ouvrir(A_CHARGER, 'KVR/26/034');
    await expect.poll(() => champ('Kilométrage au compteur').inputValue()).toBe(`125${nb}000`);
    await ecrire([modifier('camions', CAMION, { kilometrage: 126000 })]);
    await expect.poll(() => champ('Kilométrage au compteur').inputValue()).toBe(`126${nb}000`);
    await champ('Kilométrage au compteur').fill('126500');
    await ecrire([modifier('camions', CAMION, { kilometrage: 127000, immatriculation: 'RC 4521 AF' })]);
    await page.getByRole('link', { name: 'RC 4521 AF' }).waitFor();
    expect(await champ('Kilométrage au compteur').inputValue()).toBe('126500');

    await bouton('Noter le chargement').click();
    await page.locator('.pill').filter({ hasText: 'En route vers Siguiri' }).waitFor();
    expect(await lire(`SELECT charge_litres, charge_le, km_depart, bons_carburant_remis FROM voyages WHERE id = '${A_CHARGER}'`)).toEqual([
      { charge_litres: 30000, charge_le: '2026-11-09', km_depart: 126500, bons_carburant_remis: 1 },
    ]);
  });

  it('offers cancelling a trip to load only with the gesture "annuler", asks first, then lists it under "Annulés"', async () => {
    const siguiri = (await lire(`SELECT id, depot_id, tarif FROM destinations WHERE id = '${SIGUIRI}'`))[0]!;
    await ecrire([voyageDEssai(creer, A_ANNULER, 'KVR/26/037', '2026-11-08', { marketeur: MARKETEUR, station: STATION, destination: siguiri, camion: CAMION, chauffeur: CHAUFFEUR })]);
    await ouvrir(A_ANNULER, 'KVR/26/037');
    const barre = page.locator('.fiche-voyage > .barre-saisie');
    expect(await barre.getByRole('link').allInnerTexts()).toEqual(['Retour : voyages', 'Ajouter un bon de livraison à ce trajet', 'Voir les forfaits de voyage']);
    expect(await bouton('Annuler le voyage').count()).toBe(0);

    await page.evaluate(() => window.essaiFicheVoyage.poserLesGestes(['annuler']));
    await bouton('Annuler le voyage').click();
    const question = page.getByRole('dialog', { name: 'Annuler le voyage du bon de livraison KVR/26/037 ?' });
    await question.getByRole('button', { name: 'Garder le voyage' }).waitFor();
    await question.getByRole('button', { name: 'Annuler le voyage' }).click();
    await page.locator('.pill').filter({ hasText: /^Voyage annulé$/ }).waitFor();
    expect(await bouton('Annuler le voyage').count()).toBe(0);
    await page.evaluate(() => window.essaiFicheVoyage.poserLesGestes([]));
    await page.evaluate(() => {
      location.hash = '/transport/voyages?onglet=annules';
    });
    await page.getByRole('table').getByText('KVR/26/037').waitFor();
  });

  it('says what the driver spent against his advance in the dialog and on the card, and saves a spending once he is settled', async () => {
    const siguiri = (await lire(`SELECT id, depot_id, tarif FROM destinations WHERE id = '${SIGUIRI}'`))[0]!;
    const v = voyageDEssai(creer, AUX_FRAIS_REELS, 'KVR/26/039', '2026-11-08', { marketeur: MARKETEUR, station: STATION, destination: siguiri, camion: CAMION, chauffeur: CHAUFFEUR });
    await ecrire([{ ...v, donnees: { ...v.donnees, litres_bon: 30000, frais_au: 'frais_reels', avance: 400000 } }]);
    await ecrire([modifier('voyages', AUX_FRAIS_REELS, { charge_litres: 30000, charge_le: '2026-11-08', km_depart: null })]);
    await ouvrir(AUX_FRAIS_REELS, 'KVR/26/039');
    const frais = page.getByRole('region', { name: 'Frais du chauffeur pour ce voyage' });
    const dialogue = page.getByRole('dialog', { name: 'Les frais réels du KVR/26/039' });
    await frais.getByRole('button', { name: 'Noter les frais réels' }).click();
    await dialogue.getByLabel('Frais réels').fill('350000');
    await dialogue.getByText('À lui retenir dans son décompte').waitFor();
    expect(await dialogue.locator('.row').innerText()).toBe(`À lui retenir dans son décompte\n350${nb}000 dépensés, moins l'avance de 400${nb}000\n50${nb}000\u00A0GNF`);
    await dialogue.getByLabel('Frais réels').fill('450000');
    await dialogue.getByText('À lui rendre dans son décompte').waitFor();
    await capturerALaTaille(page, 'fiche-voyage-frais-reels', 1366, 768);
    await dialogue.getByLabel('Frais réels').fill('350000');
    await dialogue.getByRole('button', { name: 'Enregistrer les frais' }).click();
    await dialogue.waitFor({ state: 'detached' });
    expect(await lire(`SELECT frais_reels, avance, prime FROM voyages WHERE id = '${AUX_FRAIS_REELS}'`)).toEqual([{ frais_reels: 350000, avance: 400000, prime: 0 }]);
    await expect.poll(() => frais.locator('.row').allInnerTexts()).toEqual([
      `Avance remise au chauffeur\n400${nb}000\u00A0GNF`,
      `Frais réels\nà lui retenir dans son décompte : 50${nb}000\u00A0GNF\n350${nb}000\u00A0GNF`,
    ]);
    const rapport = page.getByRole('region', { name: 'Ce que rapporte ce voyage' });
    expect(await rapport.locator('.row').first().innerText()).toMatch(/^Transport à facturer\n30\u202F000\u00A0L × /);
    expect(await rapport.locator('.row').last().innerText()).toBe('Facture\naprès le dépotage');
    await capturerALaTaille(page, 'fiche-voyage-couts', 1366, 768);

    // Settled to the driver since: the advance and the pay no longer change, the spending still does.
    await ecrire([
      creer('reglements_chauffeur', id(16), { chauffeur_id: CHAUFFEUR, date_reglement: '2026-11-09', salaire_mois: null, salaire_montant: null, verse: 0, solde_reporte: -50000 }),
      creer('lignes_reglement_chauffeur', id(17), { reglement_id: id(16), voyage_id: AUX_FRAIS_REELS, du: 0, frais_reels: -50000, retenu: 0, retenu_litres: 0 }),
    ]);
    await frais.getByRole('button', { name: 'Corriger les frais' }).click();
    await dialogue.getByText('Ce voyage est réglé au chauffeur : sa prime, ses frais de mission et son avance ne changent plus.').waitFor();
    expect(await dialogue.getByLabel('Avance remise au chauffeur').getAttribute('aria-disabled')).toBe('true');
    await page.evaluate(() => window.essaiFicheVoyage.montrer('telephone'));
    await page.setViewportSize({ width: 390, height: 844 });
    await ouvrir(AUX_FRAIS_REELS, 'KVR/26/039');
    await frais.getByRole('button', { name: 'Corriger les frais' }).click();
    await dialogue.getByLabel('Frais réels').fill('450000');
    await capturerALaTaille(page, 'fiche-voyage-frais-reels', 390, 844);
    await dialogue.getByRole('button', { name: 'Enregistrer les frais' }).click();
    await dialogue.waitFor({ state: 'detached' });
    expect(await lire(`SELECT frais_reels, avance FROM voyages WHERE id = '${AUX_FRAIS_REELS}'`)).toEqual([{ frais_reels: 450000, avance: 400000 }]);
    await page.evaluate(() => window.essaiFicheVoyage.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });
  });

  it('corrects the allowance of a trip without stages from one stage "Au départ", the pay left alone', async () => {
    await ouvrir(RETOUR, 'KVR/26/036');
    const dialogue = page.getByRole('dialog', { name: 'Corriger le forfait du KVR/26/036' });
    await page.getByRole('region', { name: 'Frais du chauffeur pour ce voyage' }).getByRole('button', { name: 'Corriger le forfait' }).click();
    const etape = dialogue.getByRole('group', { name: 'Étape 1' });
    expect(await etape.getByLabel('Étape').inputValue()).toBe('Au départ');
    expect(await etape.getByLabel('Litres').inputValue()).toBe('0');
    await dialogue.getByLabel('Frais de route').fill('50000');
    await capturerALaTaille(page, 'fiche-voyage-forfait', 1366, 768);
    await dialogue.getByRole('button', { name: 'Enregistrer le forfait' }).click();
    await dialogue.waitFor({ state: 'detached' });
    expect(await lire(`SELECT forfait_frais_route, forfait_litres, prime, frais_mission FROM voyages WHERE id = '${RETOUR}'`)).toEqual([
      { forfait_frais_route: 50000, forfait_litres: 0, prime: 0, frais_mission: 0 },
    ]);
    expect(await lire(`SELECT libelle, litres FROM etapes_voyage WHERE voyage_id = '${RETOUR}'`)).toEqual([{ libelle: 'Au départ', litres: 0 }]);
    await page.evaluate(() => window.essaiFicheVoyage.montrer('telephone'));
    await page.setViewportSize({ width: 390, height: 844 });
    await ouvrir(RETOUR, 'KVR/26/036');
    await page.getByRole('region', { name: 'Frais du chauffeur pour ce voyage' }).getByRole('button', { name: 'Corriger le forfait' }).click();
    await dialogue.getByLabel('Frais de route').waitFor();
    await capturerALaTaille(page, 'fiche-voyage-forfait', 390, 844);
    await dialogue.getByRole('button', { name: 'Annuler' }).click();
    await page.evaluate(() => window.essaiFicheVoyage.montrer('poste'));
    await page.setViewportSize({ width: 1366, height: 768 });
  });

  it('keeps the allowance dialog open with the refusal when the trip was settled to its driver meanwhile', async () => {
    await ouvrir(EN_ROUTE, 'KVR/26/035');
    const dialogue = page.getByRole('dialog', { name: 'Corriger le forfait du KVR/26/035' });
    await page.getByRole('region', { name: 'Frais du chauffeur pour ce voyage' }).getByRole('button', { name: 'Corriger le forfait' }).click();
    await ecrire([
      creer('reglements_chauffeur', id(18), { chauffeur_id: CHAUFFEUR, date_reglement: '2026-11-09', salaire_mois: null, salaire_montant: null, verse: 0, solde_reporte: -50000 }),
      creer('lignes_reglement_chauffeur', id(19), { reglement_id: id(18), voyage_id: EN_ROUTE, du: 0, frais_reels: 0, retenu: 0, retenu_litres: 0 }),
    ]);
    await dialogue.getByLabel('Frais de route').fill('60000');
    await dialogue.getByRole('button', { name: 'Enregistrer le forfait' }).click();
    await dialogue.getByRole('alert').getByText(/^Ce voyage est réglé au chauffeur : son forfait ne change plus\./).waitFor();
    expect(await lire(`SELECT forfait_frais_route FROM voyages WHERE id = '${EN_ROUTE}'`)).toEqual([{ forfait_frais_route: 0 }]);
    await dialogue.getByRole('button', { name: 'Annuler' }).click();
    await page.getByRole('button', { name: 'Quitter sans enregistrer' }).click();
    await dialogue.waitFor({ state: 'detached' });
  });
});
