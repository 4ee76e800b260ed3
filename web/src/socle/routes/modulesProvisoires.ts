// The two modules as the shells draw them until each module brings its own definition: the menu of its
// areas under their zones, without counters, no alert, no describer of pending writes, the phone tabs.
import { formaterJourMois } from '../../domaine';
import { type DefinitionModule, type GroupeMenu, TOUT_EST_ENVOYE } from '../coques';

const CHIFFRES_DE_LA_DERNIERE_MISE_A_JOUR = 'Chiffres de la dernière mise à jour';
const LES_SAISIES_PARTIRONT = 'Continuez : les saisies partiront quand le réseau reviendra.';
const aucuneAlerte = () => 0;

const MENU_MARKETEUR: GroupeMenu[] = [
  { entrees: [{ libelle: 'Accueil', icone: 'accueil', vers: '/marketeur', exacte: true }] },
  {
    titre: 'Bons de commande et de livraison',
    entrees: [
      { libelle: 'Bons de commande', icone: 'bon-commande', vers: '/marketeur/bons-de-commande', zone: 'bons_commande' },
      { libelle: 'Bons de livraison', icone: 'bon-livraison', vers: '/marketeur/bons-de-livraison', zone: 'bons_livraison' },
    ],
  },
  {
    titre: 'Dépôt',
    entrees: [
      { libelle: 'Réceptions', icone: 'receptions', vers: '/marketeur/receptions', zone: 'receptions' },
      { libelle: 'Sommiers', icone: 'sommiers', vers: '/marketeur/sommiers', zone: 'sommiers' },
    ],
  },
  {
    titre: 'Fiches',
    entrees: [
      { libelle: 'Clients', icone: 'clients', vers: '/marketeur/clients', zone: 'clients' },
      { libelle: 'Transporteurs', icone: 'camion', vers: '/marketeur/transporteurs', zone: 'transporteurs' },
      { libelle: "Ceux qui rapportent l'affaire", icone: 'apporteur', vers: '/marketeur/ceux-qui-rapportent-l-affaire', zone: 'apporteurs' },
    ],
  },
  {
    titre: 'Argent',
    entrees: [
      { libelle: 'Péréquation', icone: 'perequation', vers: '/marketeur/perequation', zone: 'perequation' },
      { libelle: 'Règlements des clients', icone: 'reglement', vers: '/marketeur/reglements-des-clients', zone: 'reglements' },
      { libelle: 'Factures des transporteurs', icone: 'facture-controlee', vers: '/marketeur/factures-des-transporteurs', zone: 'factures_transporteurs' },
      { libelle: 'Factures reçues', icone: 'facture', vers: '/marketeur/factures-recues', zone: 'factures_recues' },
      { libelle: 'Charges', icone: 'charges', vers: '/marketeur/charges', zone: 'charges' },
      { libelle: 'Résultat', icone: 'situations', vers: '/marketeur/resultat', zone: 'resultat' },
    ],
  },
  {
    titre: 'Suivi et réglages',
    entrees: [
      { libelle: 'Situations', icone: 'situations', vers: '/marketeur/situations', zone: 'situations' },
      { libelle: 'Référentiels', icone: 'referentiels', vers: '/marketeur/referentiels', zone: 'referentiels' },
      { libelle: 'Réglages', icone: 'reglages', vers: '/marketeur/reglages', zone: 'reglages' },
      { libelle: 'Reprise des données', icone: 'importer', vers: '/marketeur/reprise-des-donnees', zone: 'reprise' },
    ],
  },
];

export const MODULE_MARKETEUR: DefinitionModule = {
  cle: 'marketeur',
  nomMenu: 'Menu du marketeur',
  recherche: { indice: 'Chercher…', nom: 'Chercher un bon de livraison, un client, un sommier', vers: '/marketeur/recherche' },
  action: { libelle: 'Nouveau bon de livraison', vers: '/marketeur/bons-de-livraison/nouveau', zone: 'bons_livraison' },
  alertes: { vers: '/marketeur/alertes' },
  compte: { vers: '/marketeur/compte' },
  phraseSansReseau: "Continuez : les bons de livraison s'impriment ; tout partira au retour du réseau.",
  phraseSansReseauHorsEmetteur: LES_SAISIES_PARTIRONT,
  useMenu: () => MENU_MARKETEUR,
  useNombreAlertes: aucuneAlerte,
  telephone: {
    onglets: [
      { libelle: 'Accueil', icone: 'accueil', vers: '/marketeur', exacte: true },
      { libelle: 'Bons de livraison', icone: 'bon-livraison', vers: '/marketeur/bons-de-livraison', zone: 'bons_livraison' },
      { libelle: 'Sommiers', icone: 'sommiers', vers: '/marketeur/sommiers', zone: 'sommiers' },
      { libelle: 'Argent', icone: 'reglement', vers: '/marketeur/argent', zone: 'reglements' },
      { libelle: 'Menu', icone: 'menu', vers: '/marketeur/menu' },
    ],
    sousTitre: (jour) => `Consultation du ${formaterJourMois(jour)}`,
    toutEnvoye: TOUT_EST_ENVOYE,
    phraseSansReseau: CHIFFRES_DE_LA_DERNIERE_MISE_A_JOUR,
    datesDesChiffres: true,
  },
};

const MENU_TRANSPORT: GroupeMenu[] = [
  { entrees: [{ libelle: 'Accueil', icone: 'accueil', vers: '/transport', exacte: true }] },
  {
    titre: 'Le travail',
    entrees: [
      { libelle: 'Voyages', icone: 'camion', vers: '/transport/voyages', zone: 'voyages' },
      { libelle: 'Factures', icone: 'facture', vers: '/transport/factures', zone: 'factures' },
      { libelle: 'Rentabilité par voyage', icone: 'situations', vers: '/transport/rentabilite', zone: 'rentabilite' },
    ],
  },
  {
    titre: 'Fiches',
    entrees: [
      { libelle: 'Marketeurs et stations', icone: 'clients', vers: '/transport/marketeurs-et-stations', zone: 'marketeurs_et_stations' },
      { libelle: 'Chauffeurs', icone: 'personne', vers: '/transport/chauffeurs', zone: 'chauffeurs' },
      { libelle: 'Camions et citernes', icone: 'citerne', vers: '/transport/camions', zone: 'camions' },
    ],
  },
  {
    titre: 'Réglages',
    entrees: [
      { libelle: 'Frais de voyage', icone: 'frais', vers: '/transport/frais-de-voyage', zone: 'frais_de_voyage' },
      { libelle: 'Réglages', icone: 'reglages', vers: '/transport/reglages', zone: 'reglages_transport' },
    ],
  },
];

export const MODULE_TRANSPORT: DefinitionModule = {
  cle: 'transport',
  nomMenu: 'Menu du transport',
  recherche: { indice: 'Voyage ou camion', nom: 'Chercher un voyage, un bon de livraison, un camion', vers: '/transport/recherche' },
  action: { libelle: 'Nouveau voyage', vers: '/transport/voyages/nouveau', zone: 'voyages' },
  alertes: { vers: '/transport/alertes' },
  compte: { vers: '/transport/compte' },
  phraseSansReseau: LES_SAISIES_PARTIRONT,
  useMenu: () => MENU_TRANSPORT,
  useNombreAlertes: aucuneAlerte,
  telephone: {
    onglets: [
      { libelle: 'Accueil', icone: 'accueil', vers: '/transport', exacte: true },
      { libelle: 'Voyages', icone: 'camion', vers: '/transport/voyages', zone: 'voyages' },
      { libelle: 'Factures', icone: 'facture', vers: '/transport/factures', zone: 'factures' },
      { libelle: 'Camions', icone: 'citerne', vers: '/transport/camions', zone: 'camions' },
      { libelle: 'Menu', icone: 'menu', vers: '/transport/menu' },
    ],
    sousTitre: (jour) => formaterJourMois(jour),
    toutEnvoye: TOUT_EST_ENVOYE,
    phraseSansReseau: CHIFFRES_DE_LA_DERNIERE_MISE_A_JOUR,
    datesDesChiffres: true,
  },
};
