// The haulier module as the shells draw it: its menu with live counters, search, main gesture, alert
// count, offline sentences, the describer of its pending writes and phone navigation.
import {
  formaterDateLongue,
  formaterJourMois,
  papiersARegler,
} from '../domaine';
import {
  CHIFFRES_DE_LA_DERNIERE_MISE_A_JOUR,
  type DefinitionModule,
  type GroupeMenu,
  LES_SAISIES_PARTIRONT,
  TOUT_EST_ENVOYE,
} from '../socle/coques';
import { useEtatDeLecture } from '../donnees/lectures';
import { aujourdhui } from '../socle/horloge';
import { useSansLesRappelees } from '../socle/journal';
import { useSession } from '../socle/session';
import { T } from './adresses';
import { useAlertesTransport } from './alertes';
import { decrireSaisieTransport } from './decrireSaisie';
import { lectureDesCompteursDesVoyages } from './voyages/lectures';

const AUCUN_COMPTEUR = { enCours: 0, aFacturer: 0 };

function useMenu(): GroupeMenu[] {
  const compteurs = useEtatDeLecture(lectureDesCompteursDesVoyages(useSession().session?.abonne.id ?? null, aujourdhui()));
  const { enCours, aFacturer } = compteurs.pret ? compteurs.valeur : AUCUN_COMPTEUR;
  const papiers = papiersARegler(useAlertesTransport()).length;
  return [
    { entrees: [{ libelle: 'Accueil', icone: 'accueil', vers: T.accueil, exacte: true }] },
    {
      titre: 'Le travail',
      entrees: [
        { libelle: 'Voyages', icone: 'camion', vers: T.voyages, zone: 'voyages', compteur: { valeur: enCours, ton: 'pe' } },
        { libelle: 'Factures', icone: 'facture', vers: T.factures, zone: 'factures', compteur: { valeur: aFacturer, ton: 'pe' } },
        { libelle: 'Rentabilité par voyage', icone: 'situations', vers: T.rentabilite, zone: 'rentabilite' },
      ],
    },
    {
      titre: 'Fiches',
      entrees: [
        { libelle: 'Marketeurs et stations', icone: 'clients', vers: T.clients, zone: 'marketeurs_et_stations' },
        { libelle: 'Chauffeurs', icone: 'personne', vers: T.chauffeurs, zone: 'chauffeurs' },
        { libelle: 'Camions et citernes', icone: 'citerne', vers: T.camions, zone: 'camions', compteur: { valeur: papiers, ton: 'er' } },
      ],
    },
    {
      titre: 'Réglages',
      entrees: [
        { libelle: 'Frais de voyage', icone: 'frais', vers: T.frais, zone: 'frais_de_voyage' },
        { libelle: 'Réglages', icone: 'reglages', vers: T.reglages, zone: 'reglages_transport' },
      ],
    },
  ];
}

/** The day's alerts less those the person set aside: the same count as the alert list. */
function useNombreAlertes(): number {
  return useSansLesRappelees(useAlertesTransport()).length;
}

/** "Lundi 09/11": the weekday of the long date, then the day and month. */
function sousTitre(jour: string): string {
  const [jourDeLaSemaine] = formaterDateLongue(jour).split(' ');
  return `${jourDeLaSemaine} ${formaterJourMois(jour)}`;
}

export const MODULE_TRANSPORT: DefinitionModule = {
  cle: 'transport',
  nomMenu: 'Menu du transport',
  recherche: { indice: 'Voyage ou camion', nom: 'Chercher un voyage, un bon de livraison, un camion', vers: T.recherche },
  action: { libelle: 'Nouveau voyage', vers: T.voyageNouveau, zone: 'voyages' },
  alertes: { vers: T.alertes },
  compte: { vers: T.compte },
  phraseSansReseau: LES_SAISIES_PARTIRONT,
  useMenu,
  useNombreAlertes,
  decrireSaisie: decrireSaisieTransport,
  telephone: {
    onglets: [
      { libelle: 'Accueil', icone: 'accueil', vers: T.accueil, exacte: true },
      { libelle: 'Voyages', icone: 'camion', vers: T.voyages, zone: 'voyages' },
      { libelle: 'Factures', icone: 'facture', vers: T.factures, zone: 'factures' },
      { libelle: 'Camions', icone: 'citerne', vers: T.camions, zone: 'camions' },
      { libelle: 'Menu', icone: 'menu', vers: T.menu },
    ],
    sousTitre,
    toutEnvoye: TOUT_EST_ENVOYE,
    phraseSansReseau: CHIFFRES_DE_LA_DERNIERE_MISE_A_JOUR,
    datesDesChiffres: true,
  },
};
