// The marketer's menu with its live counters: each counts what the user can do now, and shows once its
// reads have answered. Before the first printed note the take-over has its own entry; afterwards it
// leaves the menu and lights "Réglages".
import { useMemo } from 'react';
import {
  bonsAFaireAvancer,
  compteurDesCommandesAServir,
  type CompteurDuMenu,
  dossiersASuivre,
  facturesAControler,
  facturesEnRetard,
  sommiersEnAlerte,
} from '../domaine';
import { useEtatDeLecture } from '../donnees/lectures';
import { calcul, calculDuTravailleur, type Lecture, lignesDuTravailleur } from '../donnees/lecturesPartagees';
import type { Compteur, GroupeMenu } from '../socle/coques';
import { M } from './adresses';
import { useMiseEnServicePassee, useReglages, useRetardDuRetour } from './lectures';
import { useAlertesDeLaCoque } from './lectures/alertes';
import { bonsDeLaListe, lectureDesEtatsDesCommandes } from './lectures/bons';
import { useAbonne } from './lectures/reglages';
import { LECTURE_DES_FACTURES_RECUES } from './lectures/factures';
import { LECTURE_DES_DOSSIERS_EN_ATTENTE } from './lectures/sommiers';

const FACTURES_TRANSPORTEUR = 'SELECT id, controlee_le, desaccord_le FROM factures_transporteur';
/**
 * The lines of the carrier invoices neither checked nor disputed, the only ones whose notes can hold an invoice
 * back from the count, rather than the whole table.
 */
const LIGNES_FACTURES_TRANSPORTEUR = `SELECT facture_id, bon_livraison_id FROM lignes_facture_transporteur
  WHERE facture_id IN (SELECT id FROM factures_transporteur
    WHERE COALESCE(controlee_le, '') = '' AND COALESCE(desaccord_le, '') = '')`;

interface Compteurs {
  commandes?: Compteur;
  bons?: Compteur;
  dossiers?: Compteur;
  facturesTransport?: Compteur;
  factures?: Compteur;
  sommiers?: Compteur;
}

const avecLeTon = (compteur: CompteurDuMenu, ton?: Compteur['ton']): Compteur => ({ ...compteur, ton });

/** A counter's value once computed; none while it is read, nor when its computation failed (its screen says why). */
function useCompteur(lecture: Lecture<Compteur>): Compteur | undefined {
  const etat = useEtatDeLecture(lecture);
  return etat.pret ? etat.valeur : undefined;
}

function useCompteurs(): Compteurs {
  const { reglages } = useReglages();
  const { aujourdhui, seuil } = useRetardDuRetour();
  const rappelJours = reglages?.rappel_echeance_jours ?? 0;
  const abonne = useAbonne();
  // Over the notes as the lists keep them and the orders, computed in the worker; the page only gives each its tone.
  const aServir = useCompteur(
    calcul('avecLeTon', [calculDuTravailleur<CompteurDuMenu>(compteurDesCommandesAServir, lectureDesEtatsDesCommandes(abonne))], (c) => avecLeTon(c, 'pe')),
  );
  const aFaireAvancer = useCompteur(
    calcul('avecLeTon', [calculDuTravailleur<CompteurDuMenu>(bonsAFaireAvancer, bonsDeLaListe(abonne), aujourdhui, seuil)], (c) => avecLeTon(c)),
  );
  const aSuivre = useCompteur(
    calcul('dossiersASuivre', [LECTURE_DES_DOSSIERS_EN_ATTENTE], (dossiers) => avecLeTon(dossiersASuivre(dossiers.length))),
  );
  const aControler = useCompteur(
    calcul(
      'avecLeTon',
      [
        calculDuTravailleur<CompteurDuMenu>(
          facturesAControler,
          lignesDuTravailleur(FACTURES_TRANSPORTEUR),
          lignesDuTravailleur(LIGNES_FACTURES_TRANSPORTEUR),
          bonsDeLaListe(abonne),
        ),
      ],
      (c) => avecLeTon(c, 'al'),
    ),
  );
  const enRetard = useCompteur(
    calcul(
      'facturesEnRetard',
      [LECTURE_DES_FACTURES_RECUES],
      (factures) => avecLeTon(facturesEnRetard(factures, aujourdhui, rappelJours), 'er'),
      [aujourdhui, rappelJours],
    ),
  );
  const alertes = useAlertesDeLaCoque();
  const enAlerte = useMemo(() => avecLeTon(sommiersEnAlerte(alertes), 'al'), [alertes]);
  return useMemo(
    () => ({ commandes: aServir, bons: aFaireAvancer, dossiers: aSuivre, facturesTransport: aControler, factures: enRetard, sommiers: enAlerte }),
    [aServir, aFaireAvancer, aSuivre, aControler, enRetard, enAlerte],
  );
}

function menu(enService: boolean, compteurs: Compteurs): GroupeMenu[] {
  return [
    { entrees: [{ libelle: 'Accueil', icone: 'accueil', vers: M.accueil, exacte: true }] },
    {
      titre: 'Bons de commande et de livraison',
      entrees: [
        { libelle: 'Bons de commande', icone: 'bon-commande', vers: M.commandes, compteur: compteurs.commandes, zone: 'bons_commande' },
        { libelle: 'Bons de livraison', icone: 'bon-livraison', vers: M.bons, compteur: compteurs.bons, zone: 'bons_livraison' },
      ],
    },
    {
      titre: 'Dépôt',
      entrees: [
        { libelle: 'Réceptions', icone: 'receptions', vers: M.receptions, compteur: compteurs.dossiers, zone: 'receptions' },
        { libelle: 'Sommiers', icone: 'sommiers', vers: M.sommiers, compteur: compteurs.sommiers, zone: 'sommiers' },
      ],
    },
    {
      titre: 'Fiches',
      entrees: [
        { libelle: 'Clients', icone: 'clients', vers: M.clients, zone: 'clients' },
        { libelle: 'Transporteurs', icone: 'camion', vers: M.transporteurs, zone: 'transporteurs' },
        { libelle: "Ceux qui rapportent l'affaire", icone: 'apporteur', vers: M.apporteurs, zone: 'apporteurs' },
      ],
    },
    {
      titre: 'Argent',
      entrees: [
        { libelle: 'Péréquation', icone: 'perequation', vers: M.perequation, zone: 'perequation' },
        { libelle: 'Règlements des clients', icone: 'reglement', vers: M.reglements, zone: 'reglements' },
        {
          libelle: 'Factures des transporteurs',
          icone: 'facture-controlee',
          vers: M.facturesTransport,
          compteur: compteurs.facturesTransport,
          zone: 'factures_transporteurs',
        },
        { libelle: 'Factures reçues', icone: 'facture', vers: M.factures, compteur: compteurs.factures, zone: 'factures_recues' },
        { libelle: 'Charges', icone: 'charges', vers: M.charges, zone: 'charges' },
        { libelle: 'Résultat', icone: 'situations', vers: M.resultat, zone: 'resultat' },
      ],
    },
    {
      titre: 'Suivi et réglages',
      entrees: [
        { libelle: 'Situations', icone: 'situations', vers: M.situations, zone: 'situations' },
        { libelle: 'Référentiels', icone: 'referentiels', vers: M.referentiels, zone: 'referentiels' },
        { libelle: 'Réglages', icone: 'reglages', vers: M.reglages, zone: 'reglages', aussi: enService ? [M.reprise] : undefined },
        ...(enService ? [] : [{ libelle: 'Reprise des données', icone: 'importer' as const, vers: M.reprise, zone: 'reprise' as const }]),
      ],
    },
  ];
}

export function useMenuMarketeur(): GroupeMenu[] {
  const enService = useMiseEnServicePassee();
  const compteurs = useCompteurs();
  return useMemo(() => menu(enService, compteurs), [enService, compteurs]);
}
