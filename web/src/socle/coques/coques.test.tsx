// @vitest-environment jsdom
// The shells' words and pieces that need no worker: the network words, the describer helpers, which entry
// is lit, the version and update banners by state, and the desktop shell's search, offline banner and keys.
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import type { ReactNode } from 'react';
import { createMemoryRouter, RouterProvider, useLocation } from 'react-router';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import type { Ecriture } from '../../domaine';
import type { BaseLocale, EnvoiEnAttente } from '../../donnees/baseLocale';
import { BaseDEssai } from '../../essais/baseDEssai';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { MODULE_D_ESSAI, moduleDEssai } from '../../essais/moduleDEssai';
import { cle } from '../appareil';
import { GardeDesSaisies } from '../formulaires';
import { FournisseurDroits, FournisseurSession } from '../session';
import { annoncerLaPhase } from '../session/raccourcis';
import { poserLaMiseAJourPourEssai } from '../versions/miseAJour';
import { poserLaNouvelleVersionPourEssai } from '../versions/nouvelleVersion';
import { BandeauMiseAJour, BandeauNouvelleVersion, BandeauVersion } from './bandeaux';
import { Coque } from './Coque';
import { ECRAN_EN_ECHEC } from './EcranEnEchec';
import { allumee } from './menu';
import { useBandeauSansReseau, useModule } from './module';
import { motsDuReseau } from './reseau';
import {
  auParcDeLAbonne,
  colonnesEcrites,
  enTonnes,
  nombreDeSaisies,
  nomDe,
  produitEnTitre,
  saisieSansDescription,
} from './saisies';

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  // The renewal at start never gets an answer: the kept session stays.
  vi.stubGlobal('fetch', () => new Promise(() => undefined));
  vi.stubGlobal('matchMedia', () => ({ matches: false }));
});
afterEach(() => {
  cleanup();
  poserLaMiseAJourPourEssai({ etat: 'rien', possible: false });
  poserLaNouvelleVersionPourEssai(false);
  moduleDEssai.raison.poser(null);
});

const ecriture = (table: string, operation: Ecriture['operation'], id: string, donnees: Ecriture['donnees'] = {}): Ecriture => ({
  table,
  operation,
  id,
  donnees,
});
const lot = (...ecritures: Ecriture[]): EnvoiEnAttente => ({ lot: '1', ecritures, saisiLe: null });

describe('the network words', () => {
  it.each([
    ['offline since a known time, entries waiting', false, 2, '2026-11-09T10:40:00Z', 'Sans réseau depuis 10\u00a0h\u00a040 · 2 à envoyer'],
    ['offline since an unknown time, nothing waiting', false, 0, null, 'Sans réseau'],
    ['online, nothing waiting', true, 0, null, 'Tout est envoyé'],
    ['online, entries waiting', true, 3, null, '3 à envoyer'],
  ])('%s', (_, enLigne, enAttente, depuis, attendu) => {
    expect(motsDuReseau(enLigne, enAttente, depuis)).toBe(attendu);
  });
});

describe('the describer helpers', () => {
  it('counts the distinct rows among the first writes of the queued lots', () => {
    const envois = [
      lot(ecriture('bons_livraison', 'PUT', 'X')),
      lot(ecriture('bons_livraison', 'PATCH', 'X'), ecriture('clients', 'PATCH', 'Z')),
      lot(ecriture('clients', 'PUT', 'Y')),
    ];
    expect(nombreDeSaisies(envois)).toBe(2);
    expect(nombreDeSaisies([])).toBe(0);
  });

  it('tells an entry nobody could describe from its first write', () => {
    expect(saisieSansDescription([ecriture('lignes_facture_client', 'PATCH', 'L')])).toEqual({
      icone: 'bon-commande',
      titre: ['Saisie'],
      nature: 'Modification',
      detail: ['lignes facture client'],
    });
    expect(saisieSansDescription([ecriture('clients', 'PUT', 'C'), ecriture('clients', 'PATCH', 'C')]).nature).toBe('Nouvelle saisie');
  });

  it('keeps the last value of each column written', () => {
    const ecritures = [ecriture('clients', 'PUT', 'C', { nom: 'Kaloum', actif: 1 }), ecriture('clients', 'PATCH', 'C', { nom: 'Matoto' })];
    expect(colonnesEcrites(ecritures)).toEqual({ nom: 'Matoto', actif: 1 });
    expect(colonnesEcrites([ecriture('clients', 'DELETE', 'C', null)])).toEqual({});
  });

  it('writes tonnes and products in a sentence', () => {
    expect([enTonnes(40.25), enTonnes(40)]).toEqual(['40,250\u00a0t', '40\u00a0t']);
    expect([produitEnTitre('essence'), produitEnTitre('gasoil')]).toEqual(['Essence', 'Gasoil']);
  });

  it('tells the company’s own fleet from the writes, else from the stored row', async () => {
    const stockees: Record<string, unknown[]> = { K1: [{ transporteur_id: null }], K2: [{ transporteur_id: 't1' }], K3: [] };
    const base = { lire: (_: string, p: readonly unknown[]) => Promise.resolve(stockees[p[0] as string]) } as unknown as BaseLocale;
    const cas: Array<[Ecriture[], boolean | null]> = [
      [[ecriture('camions', 'PUT', 'K9', { transporteur_id: null })], true],
      [[ecriture('chauffeurs', 'PATCH', 'K1', { transporteur_id: 't2' })], false],
      [[ecriture('camions', 'PATCH', 'K1', { immatriculation: 'RC 1' })], true],
      [[ecriture('camions', 'PATCH', 'K2', {})], false],
      [[ecriture('camions', 'PATCH', 'K3', {})], null],
      [[ecriture('clients', 'PUT', 'K1', { transporteur_id: null })], null],
    ];
    for (const [ecritures, attendu] of cas) expect(await auParcDeLAbonne(ecritures, base)).toBe(attendu);
  });

  it('reads a name only from a known table and column', async () => {
    const base = { lire: () => Promise.resolve([{ nom: 'Kaloum' }]) } as unknown as BaseLocale;
    expect(await nomDe(base, 'clients', 'C')).toBe('Kaloum');
    expect(await nomDe(base, 'clients', 'C', 'nom"; DROP TABLE clients; --')).toBeNull();
    await expect(nomDe(base, 'clients"--', 'C')).rejects.toThrow('Nom invalide');
  });
});

describe('the lit entry', () => {
  const entrees = [
    { vers: '/marketeur', exacte: true },
    { vers: '/marketeur/bons-de-livraison' },
    { vers: '/marketeur/bons-de-livraison/nouveau' },
    { vers: '/marketeur/clients', aussi: ['/marketeur/stations'] },
  ];
  it.each([
    ['/marketeur', '/marketeur'],
    ['/marketeur/bons-de-livraison/abc', '/marketeur/bons-de-livraison'],
    ['/marketeur/bons-de-livraison/nouveau', '/marketeur/bons-de-livraison/nouveau'],
    ['/marketeur/stations/s1', '/marketeur/clients'],
    ['/marketeur/bons-de-livraisons', undefined],
    ['/marketeur/inconnu', undefined],
  ])('%s lights %s', (chemin, attendu) => {
    expect(allumee(entrees, chemin)?.vers).toBe(attendu);
  });
});

const SESSION = {
  jeton: 'jt-a',
  expireLe: '2026-12-09T10:52:00.000Z',
  utilisateur: { id: 'u1', nom: 'Fanta Keita', telephone: '622000111', role: 'Bureau', administrateur: false },
  abonne: { id: 'a1', nom: 'Keroval Carburants', nomCourt: null, sousDomaine: 'keroval', ville: null, modules: { marketeur: true, transport: false, station: false } },
  appareil: { id: 'd1', nom: 'Poste du bureau', genre: 'poste', emetteur: false },
};
const PROFIL = { id: 'p1', nom: 'Bureau des ventes', zones: JSON.stringify({ bons_livraison: 'saisie' }), gestes: '[]' };

/** Online, all sent, the version accepted. */
function baseEnLigne(): BaseDEssai {
  const base = new BaseDEssai();
  base.changerLEtat({ enLigne: true, sansReseauDepuis: null, aJourLe: null, envoiEnCours: false, versionRefusee: null });
  return base;
}

/** The screen at that address under the session, its profile answered. */
function rendre(ecran: ReactNode, adresse = '/marketeur/bons-de-livraison', base = baseEnLigne()) {
  localStorage.setItem(cle('session'), JSON.stringify(SESSION));
  const routeur = createMemoryRouter([{ path: '*', element: <GardeDesSaisies>{ecran}</GardeDesSaisies> }], { initialEntries: [adresse] });
  render(
    <FournisseurSession ouvrirLaBase={() => base}>
      <FournisseurDroits>
        <RouterProvider router={routeur} />
      </FournisseurDroits>
    </FournisseurSession>,
  );
  base.repondre(['u1'], [PROFIL], 'profils');
  return { base, routeur };
}

const texte = () => document.body.textContent ?? '';
const REFUSEE = { versionRefusee: { minimale: '0.2.0', depuis: '2026-11-09T10:00:00.000Z' } };

describe('the version and update banners', () => {
  const bandeaux = (
    <>
      <BandeauVersion />
      <BandeauMiseAJour />
      <BandeauNouvelleVersion />
    </>
  );

  it('by the host with nothing published yet: update now, and the support', () => {
    poserLaMiseAJourPourEssai({ etat: 'aucune', possible: true });
    const { base } = rendre(bandeaux);
    base.changerLEtat(REFUSEE);
    expect(texte()).toContain(
      "Ambrelune doit être mis à jour. Le serveur n'accepte plus cette version : les saisies restent sur ce poste et partiront après la mise à jour. La nouvelle version n'est pas encore publiée : réessayez dans un moment ; si cela dure, ",
    );
    expect(screen.getByRole('button', { name: 'Mettre à jour maintenant' })).toBeTruthy();
    expect(screen.getByRole('link', { name: 'Voir ce qui attend' }).getAttribute('href')).toBe('/envois');
    act(() => poserLaMiseAJourPourEssai({ etat: 'recherche', possible: true }));
    expect((screen.getByRole('button', { name: 'Recherche de la nouvelle version…' }) as HTMLButtonElement).disabled).toBe(true);
  });

  it('outside the host: close and reopen until a new version arrives, then reload', () => {
    const { base } = rendre(bandeaux);
    base.changerLEtat(REFUSEE);
    expect(texte()).toContain(' Fermez Ambrelune, puis rouvrez-le.');
    expect(screen.queryByRole('button', { name: 'Recharger' })).toBeNull();
    act(() => poserLaNouvelleVersionPourEssai(true));
    expect(texte()).toContain(' La nouvelle version est arrivée : rechargez Ambrelune.');
    // One banner only: the new-version line stands back while the version is refused.
    expect(screen.getAllByRole('button', { name: 'Recharger' })).toHaveLength(1);
  });

  it('an update ready without refusal offers the restart; the phone never shows the host', () => {
    poserLaMiseAJourPourEssai({ etat: 'prete', version: '0.2.0', possible: true });
    const { base } = rendre(bandeaux);
    expect(texte()).toContain("La version 0.2.0 d'Ambrelune est prête. Les saisies restent sur ce poste : Ambrelune se ferme le temps de l'installation, puis se rouvre.");
    expect(screen.getByRole('button', { name: 'Relancer Ambrelune' })).toBeTruthy();
    cleanup();
    rendre(<BandeauVersion telephone />, undefined, base);
    base.changerLEtat(REFUSEE);
    expect(screen.queryByRole('button', { name: 'Mettre à jour maintenant' })).toBeNull();
    expect(texte()).toContain(' Fermez Ambrelune, puis rouvrez-le.');
  });

  it('a failed installation says so in the error colours', () => {
    poserLaMiseAJourPourEssai({ etat: 'echec', possible: true });
    rendre(bandeaux);
    const alerte = screen.getByRole('alert');
    expect(alerte.className).toContain('er');
    expect(alerte.textContent).toContain("La mise à jour ne s'est pas installée. Ambrelune la proposera de nouveau ; si cela se répète, ");
  });
});

function Adresse() {
  const { pathname, search } = useLocation();
  return <output aria-label="adresse">{pathname + search}</output>;
}

function EcranSansReseau({ phrase }: { phrase: string }) {
  useBandeauSansReseau(phrase, false);
  return <Adresse />;
}

describe('the desktop shell', () => {
  const adresse = () => screen.getByRole('status', { name: 'adresse' }).textContent;
  const coque = (ecran: ReactNode = <Adresse />) => <Coque module={MODULE_D_ESSAI}>{ecran}</Coque>;

  it('searches the trimmed text, encoded', () => {
    rendre(coque());
    const champ = screen.getByRole('searchbox', { name: 'Chercher' });
    fireEvent.change(champ, { target: { value: '  ' } });
    fireEvent.submit(champ.closest('form')!);
    expect(adresse()).toBe('/marketeur/bons-de-livraison');
    fireEvent.change(champ, { target: { value: ' KVR/26 & co ' } });
    fireEvent.submit(champ.closest('form')!);
    expect(adresse()).toBe('/marketeur/recherche?q=KVR%2F26%20%26%20co');
  });

  it('says the non-issuing sentence offline, or the screen’s own without the link', () => {
    const { base } = rendre(coque());
    base.changerLEtat({ enLigne: false, sansReseauDepuis: '2026-11-09T10:40:00Z' });
    expect(texte()).toContain('Sans réseau depuis 10\u00a0h\u00a040. Les bons se préparent sans réseau ; le poste émetteur les imprime. Voir ce qui attend le réseau');
    cleanup();
    rendre(coque(<EcranSansReseau phrase="Le bon attend le réseau pour son numéro." />), undefined, base);
    expect(texte()).toContain('Sans réseau depuis 10\u00a0h\u00a040. Le bon attend le réseau pour son numéro.');
    expect(screen.queryByRole('link', { name: 'Voir ce qui attend le réseau' })).toBeNull();
  });

  it('opens the main gesture with Ctrl N only while shortcuts act and the gesture is on', () => {
    rendre(coque());
    const ctrlN = () => fireEvent.keyDown(window, { key: 'n', ctrlKey: true });
    annoncerLaPhase('verrouille');
    ctrlN();
    expect(adresse()).toBe('/marketeur/bons-de-livraison');
    act(() => annoncerLaPhase('ouverte'));
    fireEvent.keyDown(window, { key: 'f', metaKey: true });
    expect(document.activeElement).toBe(screen.getByRole('searchbox', { name: 'Chercher' }));
    ctrlN();
    expect(adresse()).toBe('/marketeur/bons-de-livraison/nouveau');
  });

  it('fails a screen whose read fails with its sentence, and keeps the shell around it', () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    function Ecran(): ReactNode {
      throw new Error('memory access out of bounds');
    }
    rendre(coque(<Ecran />));
    expect(screen.getByRole('alert').textContent).toBe(ECRAN_EN_ECHEC);
    expect(screen.getByRole('searchbox', { name: 'Chercher' })).toBeTruthy();
    expect(screen.getByRole('navigation')).toBeTruthy();
  });

  it('refuses a screen outside a shell', () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    function Ecran() {
      useModule();
      return null;
    }
    expect(() => render(<Ecran />)).toThrow("Cet écran s'ouvre dans la coque d'un module");
  });
});
