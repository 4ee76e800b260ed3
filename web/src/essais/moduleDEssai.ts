// For tests of the shells: a marketer-like module definition whose counters, alert count and main
// gesture's reason the test sets.
import { formaterJourMois } from '../domaine';
import type { DefinitionModule, GroupeMenu } from '../socle/coques';
import { etatPartage } from '../socle/versions/etatPartage';

export const moduleDEssai = {
  /** Why the main gesture is off; null: on. */
  raison: etatPartage<string | null>(null),
  alertes: etatPartage(2),
  commandesEnRetard: 3,
};

const menu = (): GroupeMenu[] => [
  { entrees: [{ libelle: 'Accueil', icone: 'accueil', vers: '/marketeur', exacte: true }] },
  {
    titre: 'Ventes',
    entrees: [
      {
        libelle: 'Bons de commande',
        icone: 'bon-commande',
        vers: '/marketeur/bons-de-commande',
        zone: 'bons_commande',
        compteur: { valeur: moduleDEssai.commandesEnRetard, ton: 'al', titre: 'commandes en retard' },
      },
      { libelle: 'Bons de livraison', icone: 'bon-livraison', vers: '/marketeur/bons-de-livraison', zone: 'bons_livraison' },
      { libelle: 'Clients', icone: 'clients', vers: '/marketeur/clients', zone: 'clients', aussi: ['/marketeur/stations'] },
    ],
  },
  {
    titre: 'Argent',
    entrees: [{ libelle: 'Charges', icone: 'charges', vers: '/marketeur/charges', zone: 'charges' }],
  },
];

export const MODULE_D_ESSAI: DefinitionModule = {
  cle: 'marketeur',
  nomMenu: 'Menu du marketeur',
  recherche: { indice: 'Chercher un bon, un client, un sommier…', nom: 'Chercher', vers: '/marketeur/recherche' },
  action: {
    libelle: 'Nouveau bon de livraison',
    vers: '/marketeur/bons-de-livraison/nouveau',
    zone: 'bons_livraison',
    useRaisonEteinte: moduleDEssai.raison.useValeur,
  },
  alertes: { vers: '/marketeur/alertes' },
  compte: { vers: '/marketeur/compte' },
  phraseSansReseau: 'Les bons se préparent et s’impriment sans réseau.',
  phraseSansReseauHorsEmetteur: 'Les bons se préparent sans réseau ; le poste émetteur les imprime.',
  useMenu: menu,
  useNombreAlertes: moduleDEssai.alertes.useValeur,
  telephone: {
    onglets: [
      { libelle: 'Accueil', icone: 'accueil', vers: '/marketeur', exacte: true },
      { libelle: 'Bons', icone: 'bon-livraison', vers: '/marketeur/bons-de-livraison', zone: 'bons_livraison' },
      { libelle: 'Commandes', icone: 'bon-commande', vers: '/marketeur/bons-de-commande', zone: 'bons_commande' },
      { libelle: 'Envois', icone: 'reseau', vers: '/marketeur/envois' },
      { libelle: 'Menu', icone: 'menu', vers: '/marketeur/menu' },
    ],
    sousTitre: (jour) => `Consultation du ${formaterJourMois(jour)}`,
    toutEnvoye: 'Tout est envoyé',
    phraseSansReseau: 'Les chiffres sont ceux du dernier passage du réseau.',
    datesDesChiffres: true,
  },
};
