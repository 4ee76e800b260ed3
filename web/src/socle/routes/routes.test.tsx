// @vitest-environment jsdom
// The guard and the route tables over a test database: every address of both modules on both kinds of
// device with its screen or placeholder and its gates, the wait for the first download, the lock laid over
// an entry in progress, and a company with no module the application serves.
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import type { ComponentType, ReactNode } from 'react';
import { createMemoryRouter, Outlet, type RouteObject, RouterProvider } from 'react-router';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import type { EtatSynchro } from '../../donnees/baseLocale';
import type { DescriptionDeCalcul } from '../../donnees/protocole';
import {
  chauffeurDesVus,
  chauffeursVus,
  chiffresDesTransporteurs,
  clientsDeLaListe,
  dossiersDeLArrivee,
  ecranDeLaRentabilite,
  ecranDesApporteurs,
  chiffresDesFacturesRecues,
  pageDesFacturesRecues,
  dossiersDeLaFactureRecue,
  ecranDesSituations,
  ecranDesSommiers,
  clientsAFacturer,
  ficheDeLaFactureClient,
  ficheDeLApporteur,
  ficheDeLaFactureDuTransporteur,
  ficheDeLaFactureTransport,
  ficheDuCamion,
  ficheDuClient,
  ficheDuDossier,
  ficheDuTransporteur,
  ficheDuVoyage,
  listeDesApporteurs,
  listeDesCamions,
  listeDesFacturesTransport,
  accueilDuTelephone,
  voyagesDuTelephone,
  facturesDuTelephone,
  ecranDAccueil,
  rechercheDuMarketeur,
  listeDesChauffeurs,
  listeDesClients,
  listeDesReceptions,
  listeDesTransporteurs,
  saisieDeFactureTransport,
  nouvelleFacture,
  pageDeLaListeDesFactures,
  parcSansVoyages,
  listeDesMarketeursEtStations,
  accueilTransport,
  papiersEtEntretiens,
  ecranDesAlertes,
  rechercheTransport,
  ficheDuMarketeurTransport,
  ficheDeLaStationLivree,
  sommiersALaDate,
  sommiersAuTelephone,
  voyagesDuNouveauVoyage,
  produitsAuTelephone,
  perequationDuMoisAuTelephone,
  facturesProchesAuTelephone,
  bonsEnCoursAuTelephone,
  facturesDesTransporteursAuTelephone,
  soldesDusAuTelephone,
} from '../../domaine';
import { appeler } from '../../domaine/module';
import { BaseDEssai } from '../../essais/baseDEssai';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { cle, type GenreAppareil } from '../appareil';
import { definirCode } from '../codeDeLAppareil';
import { aujourdhui } from '../horloge';
import { A_ENVOYER_ET_REFUSES } from '../envois';
import { FournisseurSession, useSession, type ValeurDeSession } from '../session';
import { SAISIE_FERMEE, ZONE_FERMEE } from '../session/portes';
import { tableDesRoutes } from './Application';
import { COPIE_EN_LIGNE, COPIE_SANS_RESEAU, PREMIERE_OUVERTURE } from './Garde';
import { TABLE_MARKETEUR } from './marketeur';
import { ADRESSE_INCONNUE, type EcranDuModule, type TableDuModule } from './tables';
import { TABLE_TRANSPORT } from './transport';
import { AUCUN_MODULE } from './VersLAccueil';

beforeAll(async () => {
  await chargerLeDomaineConstruit();
  // The renewal never gets an answer: the kept session stays.
  vi.stubGlobal('fetch', () => new Promise(() => undefined));
  vi.stubGlobal('matchMedia', () => ({ matches: false }));
  // The restoration of scroll positions scrolls a window jsdom does not lay out.
  vi.stubGlobal('scrollTo', () => undefined);
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  localStorage.clear();
  sessionStorage.clear();
});

const UTILISATEUR = 'u1';
const TOUS_LES_MODULES = { marketeur: true, transport: true, station: false };
const session = (modules = TOUS_LES_MODULES) => ({
  jeton: 'jt-a',
  expireLe: '2026-12-09T10:52:00.000Z',
  utilisateur: { id: UTILISATEUR, nom: 'Awa Camara', telephone: '622102030', role: 'Administrateur', administrateur: true },
  abonne: { id: 'a1', nom: 'Essai Carburants', nomCourt: null, sousDomaine: 'essai', ville: null, modules },
  appareil: { id: 'd1', nom: 'Poste du bureau', genre: 'poste', emetteur: true },
});
const ZONES = [...TABLE_MARKETEUR.bureau, ...TABLE_TRANSPORT.bureau].flatMap((e) => (e.zone ? [e.zone] : []));
const profil = (niveau: string, gestes: string[] = []) => ({
  id: 'p1',
  nom: 'Profil',
  zones: JSON.stringify(Object.fromEntries(ZONES.map((zone) => [zone, niveau]))),
  gestes: JSON.stringify(gestes),
});
const DESCENDUE: Partial<EtatSynchro> = { enLigne: true, premiereDescenteFaite: true, sansReseauDepuis: null, aJourLe: null, envoiEnCours: false, versionRefusee: null };

/** The session provider over the test's database, with what else the test puts under it. */
const avecLaSession = (base: BaseDEssai, sonde?: ReactNode) =>
  function AvecLaSession() {
    return (
      <FournisseurSession ouvrirLaBase={() => base}>
        {sonde}
        <Outlet />
      </FournisseurSession>
    );
  };

interface Ouverture {
  base: BaseDEssai;
  routeur: ReturnType<typeof createMemoryRouter>;
  session(): ValeurDeSession;
  aller(adresse: string): Promise<void>;
  adresse(): string;
}

/** The application of that kind at that address, on a device with its code, unlocked; `etat` the sync state. */
async function ouvrir(options: { genre?: GenreAppareil; adresse?: string; modules?: typeof TOUS_LES_MODULES; etat?: Partial<EtatSynchro>; routes?: (session: ComponentType) => RouteObject[] } = {}): Promise<Ouverture> {
  const { genre = 'poste', adresse = '/', modules, etat = DESCENDUE, routes = (session) => tableDesRoutes(genre, session) } = options;
  localStorage.setItem(cle('session'), JSON.stringify(session(modules)));
  await definirCode('1234');
  const base = new BaseDEssai();
  base.changerLEtat(etat);
  let valeur: ValeurDeSession | undefined;
  const Sonde = () => {
    valeur = useSession();
    return null;
  };
  const routeur = createMemoryRouter(routes(avecLaSession(base, <Sonde />)), { initialEntries: [adresse] });
  render(<RouterProvider router={routeur} />);
  await act(async () => {
    await valeur!.deverrouiller('1234');
  });
  return {
    base,
    routeur,
    session: () => valeur!,
    aller: (a) => act(() => routeur.navigate(a)),
    adresse: () => routeur.state.location.pathname,
  };
}

const titre = () => screen.queryByRole('heading', { level: 1 })?.textContent;
/** An address of the table's screen: its variable segments filled in, one segment under a whole area. */
const adresseDe = (cle: string, { chemin }: EcranDuModule) =>
  `/${cle}${chemin === '' ? '' : '/'}${chemin.replace(/:[a-zA-Z]+/g, 'x1').replace('*', 'sous/page')}`;
/** The title a screen shows: a placeholder's is in its props, a built screen's is known by its address. */
const TITRES_DES_ECRANS_CONSTRUITS: Record<string, string> = {
  menu: 'Menu',
  'compte/*': 'Mon compte',
  envois: A_ENVOYER_ET_REFUSES,
  reglages: 'Réglages',
  'reglages/utilisateurs/nouveau': 'Nouvel utilisateur',
  'reglages/profils': 'Profils et droits',
  'reglages/impression': 'Réglages',
  'bons-de-commande': 'Bons de commande',
  'bons-de-livraison': 'Bons de livraison',
  voyages: 'Voyages',
  'bons-de-livraison/nouveau': 'Nouveau bon de livraison',
  'bons-de-livraison/:id/completer': 'Nouveau bon de livraison',
  clients: 'Clients',
  'clients/nouveau': 'Nouveau client',
  // A client not found sends to the clients list.
  'clients/:id': 'Clients',
  'clients/:id/modifier': 'Clients',
  'clients/:id/stations/nouvelle': 'Clients',
  'clients/:id/stations/:stationId/modifier': 'Clients',
  'bons-de-livraison/:id': 'Bons de livraison',
  'referentiels/*': 'Référentiels',
  receptions: 'Réceptions',
  'receptions/nouvelle': 'Nouvelle demande à la SONAP',
  'receptions/arrivee': 'Arrivée du bateau',
  // A file not found sends to the reception list.
  'receptions/:id': 'Réceptions',
  'receptions/:id/arrivee': 'Réceptions',
  charges: 'Charges',
  perequation: 'Péréquation',
  resultat: 'Résultat',
  situations: 'Situations',
  'frais-de-voyage/*': 'Frais de voyage',
  chauffeurs: 'Chauffeurs',
  'chauffeurs/nouveau': 'Nouveau chauffeur',
  // A driver not found says so.
  'chauffeurs/:id': 'Chauffeur introuvable',
  'chauffeurs/:id/modifier': 'Chauffeur introuvable',
  'chauffeurs/:id/decompte': 'Chauffeur introuvable',
  camions: 'Camions et citernes',
  'camions/:id': 'Camion introuvable',
  'camions/nouveau': 'Nouveau camion',
  // A truck not found says so.
  'camions/:id/modifier': 'Camion introuvable',
  'voyages/nouveau': 'Nouveau voyage',
  sommiers: 'Sommiers',
  'ceux-qui-rapportent-l-affaire': "Ceux qui rapportent l'affaire",
  'ceux-qui-rapportent-l-affaire/nouveau': "Nouvelle personne qui rapporte l'affaire",
  // A person not found sends to the list.
  'ceux-qui-rapportent-l-affaire/:id': "Ceux qui rapportent l'affaire",
  'ceux-qui-rapportent-l-affaire/:id/modifier': "Ceux qui rapportent l'affaire",
  'sommiers/situation-sgp': 'Comparer avec la situation de la SGP',
  transporteurs: 'Transporteurs',
  'transporteurs/nouveau': 'Nouveau transporteur',
  // A carrier not found sends to the carriers list; its form says so under its title.
  'transporteurs/:id': 'Transporteurs',
  'transporteurs/:id/modifier': 'Modifier la fiche',
  'factures-des-transporteurs': 'Factures des transporteurs',
  // No carrier can invoice: the form invites to create one.
  'factures-des-transporteurs/nouvelle': 'Nouvelle facture',
  'reglements-des-clients': 'Règlements des clients',
  // A trip not found, once its reads answer with no row.
  'voyages/:id': 'Voyage introuvable',
  'reglements-des-clients/nouvelle-facture': 'Nouvelle facture',
  // A client invoice not found says so.
  'reglements-des-clients/factures/:id': 'Facture introuvable',
  factures: 'Factures',
  'factures/nouvelle': 'Nouvelle facture',
  'rentabilite/*': 'Rentabilité par voyage',
  'factures-recues': 'Factures reçues',
  'premiere-utilisation': 'Bienvenue, Awa',
  alertes: 'Alertes',
  recherche: 'Recherche',
  // The phone's own money screen.
  argent: 'Argent',
  'marketeurs-et-stations': 'Marketeurs et stations',
  'marketeurs-et-stations/nouveau-marketeur': 'Nouveau marketeur',
  'marketeurs-et-stations/nouvelle-station': 'Nouvelle station',
  // A marketer or a station not found says so.
  'marketeurs-et-stations/stations/:id': 'Station introuvable',
  'marketeurs-et-stations/stations/:id/modifier': 'Station introuvable',
  'marketeurs-et-stations/:id': 'Marketeur introuvable',
  'marketeurs-et-stations/:id/modifier': 'Marketeur introuvable',
  'alertes/*': 'Alertes',
  'reprise-des-donnees': 'Reprise des données',
};
/** Addresses that lead at once to another screen's. */
const REDIRECTIONS: Record<string, string> = {
  'bons-de-livraison/:id/imprime': 'bons-de-livraison/:id',
  // An invoice this device does not hold, once the invoices are read.
  'factures/:id': 'factures',
  'factures-des-transporteurs/:id': 'factures-des-transporteurs',
};
/** On a phone, addresses of a module that lead at once to another screen's: a trip not found, to the trip list. */
const REDIRECTIONS_DU_TELEPHONE: Record<string, Record<string, string>> = { transport: { 'voyages/:id': 'voyages' } };
/** Screens that show once their reads answer: every read they start answers with no row. */
const LUS_SANS_LIGNE = new Set(['receptions', 'receptions/nouvelle', 'receptions/arrivee', 'receptions/:id', 'receptions/:id/arrivee', 'clients/nouveau', 'clients/:id/modifier', 'clients/:id/stations/nouvelle', 'clients/:id/stations/:stationId/modifier', 'referentiels/*', 'frais-de-voyage/*', 'sommiers', 'sommiers/situation-sgp', 'ceux-qui-rapportent-l-affaire/nouveau', 'ceux-qui-rapportent-l-affaire/:id/modifier', 'voyages/nouveau', 'transporteurs', 'transporteurs/nouveau', 'transporteurs/:id', 'transporteurs/:id/modifier', 'clients/:id', 'voyages/:id', 'chauffeurs', 'chauffeurs/nouveau', 'chauffeurs/:id', 'chauffeurs/:id/modifier', 'ceux-qui-rapportent-l-affaire', 'reglements-des-clients/nouvelle-facture', 'reglements-des-clients/factures/:id', 'ceux-qui-rapportent-l-affaire/:id', 'factures-des-transporteurs/nouvelle', 'chauffeurs/:id/decompte', 'factures', 'factures/nouvelle', 'factures/:id', 'camions/nouveau', 'camions/:id/modifier', 'camions', 'camions/:id', 'rentabilite/*', 'reglages', 'factures-des-transporteurs/:id', 'factures-recues', '', 'premiere-utilisation', 'alertes', 'recherche', '', 'argent', 'marketeurs-et-stations', 'marketeurs-et-stations/nouveau-marketeur', 'marketeurs-et-stations/nouvelle-station', 'marketeurs-et-stations/stations/:id', 'marketeurs-et-stations/stations/:id/modifier', 'marketeurs-et-stations/:id', 'marketeurs-et-stations/:id/modifier', 'situations']);
/** The profiles screen shows once the company's profiles are read. */
const lireLesProfils = (o: { base: BaseDEssai }, ecran: EcranDuModule) => {
  if (ecran.chemin === 'reglages/profils') o.base.repondre([], [{ ...profil('lecture'), fourni: null }], 'fourni FROM profils');
};
/** The screens the worker computes, computed by the domain as the worker would over no row. */
const CALCULS_SUR_AUCUNE_LIGNE = [ecranDesSommiers, sommiersALaDate, sommiersAuTelephone, chiffresDesTransporteurs, listeDesTransporteurs, ficheDuTransporteur, ecranDesApporteurs, listeDesApporteurs, clientsAFacturer, ficheDeLaFactureClient, ficheDeLApporteur, saisieDeFactureTransport, pageDeLaListeDesFactures, nouvelleFacture, ficheDeLaFactureTransport, parcSansVoyages, listeDesCamions, ficheDuCamion, ecranDeLaRentabilite, ficheDeLaFactureDuTransporteur, listeDesFacturesTransport, accueilDuTelephone, voyagesDuTelephone, facturesDuTelephone, chiffresDesFacturesRecues, pageDesFacturesRecues, dossiersDeLaFactureRecue, ecranDAccueil, rechercheDuMarketeur, produitsAuTelephone, perequationDuMoisAuTelephone, facturesProchesAuTelephone, bonsEnCoursAuTelephone, facturesDesTransporteursAuTelephone, soldesDusAuTelephone, listeDesMarketeursEtStations, ficheDuMarketeurTransport, ficheDeLaStationLivree, ecranDesSituations, accueilTransport, papiersEtEntretiens, ecranDesAlertes, rechercheTransport];
const surAucuneLigne = (d: DescriptionDeCalcul): unknown =>
  'requete' in d ? [] : appeler(d.appel, ...d.arguments.map((a) => ('valeur' in a ? a.valeur : surAucuneLigne(a))));
/** What a read answers over no row: a list the worker computes is computed by the domain over no file. */
const sansLigne = (sql: string): unknown => {
  if (sql.includes(`"appel":"${listeDesReceptions}"`)) return appeler(listeDesReceptions, [], 'tous', aujourdhui());
  const aucunChauffeur = () => appeler(chauffeursVus, [], [], [], [], [], [], [], aujourdhui());
  if (sql.startsWith(`{"appel":"${listeDesChauffeurs}"`)) return appeler(listeDesChauffeurs, aucunChauffeur(), aujourdhui());
  if (sql.startsWith(`{"appel":"${chauffeurDesVus}"`)) return appeler(chauffeurDesVus, aucunChauffeur(), 'x1');
  if (sql.includes(`"appel":"${voyagesDuNouveauVoyage}"`)) return appeler(voyagesDuNouveauVoyage, [], null);
  if (sql.includes(`"appel":"${dossiersDeLArrivee}"`)) return appeler(dossiersDeLArrivee, []);
  if (sql.includes(`"appel":"${ficheDuDossier}"`)) return appeler(ficheDuDossier, [], 'x1', {}, [], [], aujourdhui());
  if (CALCULS_SUR_AUCUNE_LIGNE.some((nom) => sql.startsWith(`{"appel":"${nom}"`))) return surAucuneLigne(JSON.parse(sql) as DescriptionDeCalcul);
  if (sql.includes(`"appel":"${ficheDuClient}"`)) return null;
  if (sql.includes(`"appel":"${listeDesClients}"`)) {
    const referentiel = { reseau: { essence: null, gasoil: null }, destinations: {}, perequation: null, depot: null };
    const vus = appeler(clientsDeLaListe, ...Array.from({ length: 12 }, () => []), referentiel.reseau, {}, aujourdhui());
    return appeler(listeDesClients, vus, { recherche: '', type: 'tous', station: null, destination: null }, referentiel, aujourdhui(), 10);
  }
  if (sql.includes(`"appel":"${ficheDuVoyage}"`)) return appeler(ficheDuVoyage, ...Array.from({ length: 13 }, () => []), aujourdhui(), 'x1');
  return [];
};
/** Navigates to the screen, then, for those in LUS_SANS_LIGNE, answers the reads it follows still unanswered, and those these start. */
async function allerALEcran(o: Ouverture, adresse: string, ecran: EcranDuModule): Promise<void> {
  await o.aller(adresse);
  if (!LUS_SANS_LIGNE.has(ecran.chemin)) return;
  // A read the screen shares with the shell may have started before it.
  const enAttente = () => o.base.observations.filter((observation) => observation.active && !observation.repondue);
  for (let lues = enAttente(); lues.length > 0; lues = enAttente()) {
    act(() => lues.forEach((observation) => observation.surResultat(sansLigne(observation.sql) as [])));
  }
}
/** A note's card reads its note and the settings; a note this device does not hold sends to the notes list. */
const lireLesBons = (o: { base: BaseDEssai }, ecran: EcranDuModule) => {
  if ((REDIRECTIONS[ecran.chemin] ?? ecran.chemin) !== 'bons-de-livraison/:id') return;
  o.base.repondreATous(['x1'], [], 'SELECT * FROM bons_livraison WHERE id = ?');
  o.base.repondreATous(['a1'], [], 'FROM reglages_marketeur');
};
/** Built screens whose title depends on the module and the shell: `{module}/{chemin}`, on a phone `… (téléphone)`. */
const TITRES_PAR_MODULE: Record<string, string> = {
  // A company with nothing yet opens on its first-use page.
  'marketeur/': 'Bienvenue, Awa',
  'marketeur/ (téléphone)': 'Accueil',
  'transport/': 'Accueil',
  'transport/ (téléphone)': 'Accueil',
};
const titreDe = (ecran: EcranDuModule, cle: string, telephone: boolean) =>
  (ecran.ecran as { props: { titre?: string } }).props.titre ??
  TITRES_PAR_MODULE[`${cle}/${ecran.chemin}${telephone ? ' (téléphone)' : ''}`] ??
  TITRES_DES_ECRANS_CONSTRUITS[ecran.chemin];
/**
 * The title of the screen an address of `table` leads to, among `ecrans` (a redirection's target, else its own);
 * on a phone, a screen of the phone's own table has the phone's title.
 */
const titreAuBout = (table: TableDuModule, ecran: EcranDuModule, ecrans: EcranDuModule[], surTelephone = false, redirections = REDIRECTIONS) => {
  const cible = redirections[ecran.chemin];
  const aLaFin = cible === undefined ? ecran : ecrans.find((e) => e.chemin === cible)!;
  return titreDe(aLaFin, table.cle, surTelephone && table.telephone.includes(aLaFin));
};

// Each walk renders some fifty screens inside their shell.
describe('every address of both tables', { timeout: 60_000 }, () => {
  const tables: TableDuModule[] = [TABLE_MARKETEUR, TABLE_TRANSPORT];

  it.each(tables)('on a workstation, under /$cle: each screen, and each entry screen closed to a reading profile', async (table) => {
    const o = await ouvrir({ genre: 'poste' });
    o.base.repondre([UTILISATEUR], [profil('saisie', ['imprimer_bons'])], 'profils');
    for (const ecran of table.bureau) {
      await allerALEcran(o, adresseDe(table.cle, ecran), ecran);
      lireLesProfils(o, ecran);
      lireLesBons(o, ecran);
      expect(titre(), adresseDe(table.cle, ecran)).toBe(titreAuBout(table, ecran, table.bureau));
    }
    o.base.repondre([UTILISATEUR], [profil('lecture', ['imprimer_bons'])], 'profils');
    for (const ecran of table.bureau.filter((e) => e.saisie)) {
      await o.aller(adresseDe(table.cle, ecran));
      expect(titre(), adresseDe(table.cle, ecran)).toBe(SAISIE_FERMEE);
    }
  });

  it('on a workstation: the print gesture, a closed zone, and the addresses of no area', async () => {
    const o = await ouvrir({ genre: 'poste' });
    o.base.repondre([UTILISATEUR], [profil('lecture')], 'profils');
    const facturesRecues = TABLE_MARKETEUR.bureau.find((e) => e.chemin === 'factures-recues')!;
    await allerALEcran(o, '/marketeur/factures-recues', facturesRecues);
    expect(titre(), 'a zone in reading').toBe('Factures reçues');
    expect(screen.getByRole('tablist', { name: 'État des factures' })).toBeTruthy();
    expect(screen.queryByRole('form', { name: 'Nouvelle facture' }), 'no entry form in reading').toBeNull();
    o.base.repondre([UTILISATEUR], [profil('saisie')], 'profils');
    await o.aller('/marketeur/bons-de-livraison/x1/imprimer');
    expect(titre(), 'the print gesture').toBe(SAISIE_FERMEE);
    o.base.repondre([UTILISATEUR], [profil('aucun')], 'profils');
    await o.aller('/transport/voyages');
    expect(titre()).toBe(ZONE_FERMEE);
    for (const inconnue of ['/marketeur/argent', '/marketeur/menu', '/transport/menu', '/marketeur/envois', '/transport/envois', '/marketeur/clients/x1/y/z']) {
      await o.aller(inconnue);
      expect(titre(), inconnue).toBe(ADRESSE_INCONNUE);
      expect(o.adresse()).toBe(inconnue);
    }
  });

  it.each(tables)('on a phone, under /$cle: the phone screens, and the desktop ones laid out for the phone', async (table) => {
    const o = await ouvrir({ genre: 'telephone' });
    o.base.repondre([UTILISATEUR], [profil('saisie', ['imprimer_bons'])], 'profils');
    const prises = new Set(table.telephone.map((e) => e.chemin));
    const ecrans = [...table.telephone, ...table.bureau.filter((e) => !prises.has(e.chemin))];
    const redirections = { ...REDIRECTIONS, ...REDIRECTIONS_DU_TELEPHONE[table.cle] };
    for (const ecran of ecrans) {
      const adresse = adresseDe(table.cle, ecran);
      await allerALEcran(o, adresse, ecran);
      lireLesProfils(o, ecran);
      lireLesBons(o, ecran);
      if (ecran.chemin === 'menu') expect(screen.getByRole('region', { name: 'Menu' })).toBeTruthy();
      else expect(titre(), adresse).toBe(titreAuBout(table, ecran, ecrans, true, redirections));
      const duBureau = !prises.has(REDIRECTIONS[ecran.chemin] ?? ecran.chemin);
      expect(document.querySelector('.bureau') !== null, adresse).toBe(duBureau);
      expect(screen.queryByRole('button', { name: 'Retour' }) !== null, adresse).toBe(duBureau);
    }
  });

  it('on a phone: an address of no area goes to the module home', async () => {
    const o = await ouvrir({ genre: 'telephone' });
    await o.aller('/marketeur/nimporte');
    expect(o.adresse()).toBe('/marketeur');
    await o.aller('/transport/voyages/x1/nimporte');
    expect(o.adresse()).toBe('/transport');
  });

  it('sends "/" to the first module, "/envois" to the module last worked in, an absent module to "/"', async () => {
    const o = await ouvrir({ genre: 'telephone', modules: { marketeur: false, transport: true, station: false } });
    expect(o.adresse()).toBe('/transport');
    await o.aller('/marketeur/bons-de-livraison');
    expect(o.adresse()).toBe('/transport');
    await o.aller('/envois');
    expect(o.adresse()).toBe('/transport/envois');
    cleanup();
    sessionStorage.setItem(cle('module'), 'transport');
    const poste = await ouvrir({ adresse: '/envois' });
    poste.base.repondre([UTILISATEUR], [profil('saisie')], 'profils');
    expect(screen.getByRole('navigation', { name: 'Menu du transport' })).toBeTruthy();
    expect(titre()).toBe('À envoyer et refusés');
  });
});

describe('the guard', () => {
  it('waits for the first download, saying whether the network is there, then opens without reload', async () => {
    const o = await ouvrir({ adresse: '/marketeur', etat: { ...DESCENDUE, premiereDescenteFaite: false, enLigne: false } });
    expect(screen.getByRole('status').textContent).toBe(PREMIERE_OUVERTURE + COPIE_SANS_RESEAU);
    o.base.changerLEtat({ enLigne: true });
    expect(screen.getByRole('status').textContent).toBe(PREMIERE_OUVERTURE + COPIE_EN_LIGNE);
    o.base.changerLEtat({ premiereDescenteFaite: true });
    expect(screen.getByRole('navigation', { name: 'Menu du marketeur' })).toBeTruthy();
    expect(o.adresse()).toBe('/marketeur');
  });

  it('keeps the entry in progress under the lock, at the same address, and gives it back on the right code', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval', 'Date'] });
    const avecUnChamp = (session: ComponentType) => {
      const routes = tableDesRoutes('poste', session);
      const sousLaGarde = routes.flatMap((r) => r.children ?? []).flatMap((r) => r.children ?? []);
      sousLaGarde.find((r) => r.path === '/marketeur')!.children!.unshift({ path: 'essai', element: <input aria-label="Essai" /> });
      return routes;
    };
    const o = await ouvrir({ adresse: '/marketeur/essai', routes: avecUnChamp });
    o.base.repondre([], [], 'reglages_abonne');
    fireEvent.change(screen.getByLabelText('Essai'), { target: { value: 'abc' } });
    const champ = screen.getByLabelText<HTMLInputElement>('Essai');
    act(() => vi.advanceTimersByTime(10 * 60_000 + 15_000));
    expect(o.session().phase).toBe('verrouille');
    const application = document.querySelector('.application')!;
    expect([application.hasAttribute('inert'), application.getAttribute('aria-hidden')]).toEqual([true, 'true']);
    expect(screen.getByRole('heading', { name: 'Ambrelune est verrouillé' })).toBeTruthy();
    await act(async () => {
      await o.session().deverrouiller('1234');
    });
    expect(screen.getByLabelText('Essai')).toBe(champ);
    expect(champ.value).toBe('abc');
    expect(application.hasAttribute('inert')).toBe(false);
    expect(o.adresse()).toBe('/marketeur/essai');
  });

  it('a company with no module served here reads that no module is open', async () => {
    await ouvrir({ modules: { marketeur: false, transport: false, station: true } });
    expect(titre()).toBe(AUCUN_MODULE);
    expect(screen.getByRole('button', { name: 'Se déconnecter' })).toBeTruthy();
  });

  it('a start with a kept code shows the lock alone', async () => {
    localStorage.setItem(cle('session'), JSON.stringify(session()));
    await definirCode('1234');
    const base = new BaseDEssai();
    base.changerLEtat(DESCENDUE);
    render(<RouterProvider router={createMemoryRouter(tableDesRoutes('poste', avecLaSession(base)), { initialEntries: ['/marketeur'] })} />);
    expect(screen.getByRole('heading', { name: 'Ambrelune est verrouillé' })).toBeTruthy();
    expect(document.querySelector('.application')).toBeNull();
  });
});
