// The haulier module as the shells draw it until it brings its own definition: the menu of its areas
// under their zones, without counters, no alert, no describer of pending writes, the phone tabs.
import { formaterJourMois } from '../../domaine';
import { type DefinitionModule, type GroupeMenu, TOUT_EST_ENVOYE } from '../coques';

const CHIFFRES_DE_LA_DERNIERE_MISE_A_JOUR = 'Chiffres de la dernière mise à jour';
const LES_SAISIES_PARTIRONT = 'Continuez : les saisies partiront quand le réseau reviendra.';
const aucuneAlerte = () => 0;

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
