// The marketer module as the shells draw it until it brings its own definition: the menu of its areas
// under their zones, without counters, no alert, no describer of pending writes, the phone tabs.
import { formaterJourMois } from '../../domaine';
import {
  CHIFFRES_DE_LA_DERNIERE_MISE_A_JOUR,
  type DefinitionModule,
  type GroupeMenu,
  LES_SAISIES_PARTIRONT,
  TOUT_EST_ENVOYE,
} from '../coques';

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
