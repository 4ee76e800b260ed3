// The marketer's home, first-use page, alert list and search in Chromium over the worker's real database
// (the module's test page with the real route table): a new company opens on its first-use page, and on
// the dashboard once it has a sommier; the search finds a client written with accents and capitals, shows
// five of six clients and keeps an "&" in the list's address; an alert set aside leaves the list and the home,
// and the notice says when it comes back. Screenshots at both sizes, in both shells.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Ecriture, Ligne } from '../src/domaine';
import { capturerALaTaille, type NavigateurOuvert } from './chromium';
import { allerDansLesListes, capturerSurLesDeuxCoques, ouvrirLesListes } from './listesDuMarketeur';
import { contexteDuPosteEmetteur, ligneACreer, type ServeurDEssai, type SessionDEssai } from './serveur';

const MAINTENANT = '2026-11-09T10:52:00.000Z';
const id = (n: number) => `e7000000-0000-4000-8000-${String(n).padStart(12, '0')}`;

describe('the home of a new company', () => {
  let navigateur: NavigateurOuvert;
  let serveur: ServeurDEssai;
  let page: Page;
  let session: SessionDEssai;

  const ecrire = (ecritures: Ecriture[]) =>
    page.evaluate(([e, c]) => window.essaiListesBons.ecrire(e, c), [ecritures, contexteDuPosteEmetteur(session, MAINTENANT)] as const);
  const creer = (table: string, ligneId: string, donnees: Ligne) => ligneACreer(session, MAINTENANT, table, ligneId, donnees);
  const titre = () => page.getByRole('heading', { level: 1 });

  beforeAll(async () => {
    ({ navigateur, serveur, page, session } = await ouvrirLesListes('essai-accueil.db'));
  }, 120_000);
  afterAll(async () => {
    await serveur?.fermer();
    await navigateur?.fermer();
  });

  it('opens on the first-use page, then on the dashboard once a sommier exists', async () => {
    await allerDansLesListes(page, '/marketeur');
    await page.getByRole('heading', { level: 1, name: /^Bienvenue, / }).waitFor();
    await page.getByText("Aucun bon de livraison pour l'instant").waitFor();
    await allerDansLesListes(page, '/marketeur/premiere-utilisation');
    await capturerSurLesDeuxCoques(page, 'premiere-utilisation', () => page.getByRole('heading', { level: 1, name: /^Bienvenue, / }));
    await ecrire([
      creer('clients', id(1), { nom: 'Établissements Diallo', genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 }),
      creer('receptions', id(2), { bateau: 'MT Kaloum', arrivee_le: '2026-04-01', depot_id: null }),
      creer('dossiers_reception', id(3), { produit_id: 'essence', demande_id: null, pretention_tonnes: 750, pretention_le: '2026-03-20', validee_tonnes: 750, validee_le: '2026-03-25' }),
      creer('sommiers', id(4), {
        reception_id: id(2), dossier_id: id(3), produit_id: 'essence', code: '4521', reference_sgp: null, ouvert_le: '2026-04-01',
        quantite_litres: 1_000_000, ferme_le: null, ferme_motif: null, ferme_reste_litres: null,
      }),
    ]);
    await allerDansLesListes(page, '/marketeur');
    await page.getByRole('heading', { level: 1, name: 'Accueil' }).waitFor();
    const factures = page.getByRole('link', { name: /Factures à payer/ });
    expect(await factures.textContent()).toContain('0 GNF');
    expect(await factures.textContent()).toContain('Aucune échéance proche');
    await capturerALaTaille(page, 'accueil', 1366, 768);
  });

  it('finds a client written with accents and capitals, shows five of six with the way to the list, and keeps an "&" in its address', async () => {
    await allerDansLesListes(page, '/marketeur/recherche?q=etablissements');
    const clients = page.getByRole('region', { name: 'Clients et stations' });
    await clients.getByRole('link', { name: 'Établissements Diallo' }).waitFor();
    expect(await titre().textContent()).toBe('Résultats pour « etablissements »');
    await capturerSurLesDeuxCoques(page, 'recherche', () => clients.getByRole('link', { name: 'Établissements Diallo' }));
    await allerDansLesListes(page, '/marketeur/recherche?q=a%26b');
    await page.getByText('Rien ne correspond à « a&b », sur toute la période.').waitFor();
    await ecrire(
      [1, 2, 3, 4, 5, 6].map((n) =>
        creer('clients', id(10 + n), { nom: `Dépôt a&b ${n}`, genre: 'station', telephone: '622000000', proprietaire: null, transporteur_id: null, plafond_credit: null, actif: 1 }),
      ),
    );
    const six = page.getByRole('region', { name: 'Clients et stations' });
    await six.getByRole('link', { name: 'Voir les 6 dans la liste' }).waitFor();
    expect(await six.getByRole('listitem').count()).toBe(5);
    expect(await six.getByRole('link', { name: 'Voir les 6 dans la liste' }).getAttribute('href')).toContain('/marketeur/clients?q=a%26b');
  });

  it('sets an alert aside for seven days: it leaves the list and the home, and the notice says when it comes back', async () => {
    await allerDansLesListes(page, '/marketeur/alertes');
    await titre().filter({ hasText: 'Alertes' }).waitFor();
    const rappeler = page.getByRole('button', { name: 'Rappeler dans 7 jours' });
    await rappeler.first().waitFor();
    const avant = await rappeler.count();
    await capturerSurLesDeuxCoques(page, 'alertes', () => rappeler.first());
    await rappeler.first().click();
    await expect.poll(() => rappeler.count()).toBe(avant - 1);
    await page.getByText(/1 alerte rappelée : la première revient le /).waitFor();
    await allerDansLesListes(page, '/marketeur');
    await page.getByRole('region', { name: 'Alertes' }).getByText('Rien ne demande votre attention.').waitFor();
  });
});
