// The marketer's menu with its live counters: each counts what the user can do now, and shows once its
// reads have answered. Before the first printed note the take-over has its own entry; afterwards it
// leaves the menu and lights "Réglages".
import { useMemo } from 'react';
import {
  type BonAvancement,
  bonsAFaireAvancer,
  commandesAServir,
  commandesVues,
  type CompteurDuMenu,
  dossiersASuivre,
  facturesAControler,
  facturesEnRetard,
  sommiersEnAlerte,
  type LigneBonsCommande,
  type LigneBonsLivraison,
  type LigneFacturesTransporteur,
  type LigneLignesFactureTransporteur,
} from '../domaine';
import { useRequete } from '../donnees/lectures';
import type { Compteur, GroupeMenu } from '../socle/coques';
import { M } from './adresses';
import {
  useAlertes,
  useDossiersEnAttente,
  useFacturesRecuesLues,
  useMiseEnServicePassee,
  useReglages,
  useRetardDuRetour,
} from './lectures';

/** What the counters read of every note: its progress, its order and its litres. */
type BonDuMenu = BonAvancement & Pick<LigneBonsLivraison, 'id' | 'bon_commande_id' | 'quantite_litres'>;
const BONS = `SELECT id, bon_commande_id, quantite_litres, produit_id, imprime_le, annule_le, edite_signe_le, douane_le,
  declaration_sgp_le, liquidation_le, sortie_ecor_le, charge_le, livre_signe_le, retour_recu_le, repris_le
  FROM bons_livraison`;
const COMMANDES = 'SELECT id, numero, quantite_litres, annule_le, clos_le FROM bons_commande';
const FACTURES_TRANSPORTEUR = 'SELECT id, controlee_le, desaccord_le FROM factures_transporteur';
const LIGNES_FACTURES_TRANSPORTEUR = 'SELECT facture_id, bon_livraison_id FROM lignes_facture_transporteur';

interface Compteurs {
  commandes?: Compteur;
  bons?: Compteur;
  dossiers?: Compteur;
  facturesTransport?: Compteur;
  factures?: Compteur;
  sommiers?: Compteur;
}

const avecLeTon = (compteur: CompteurDuMenu, ton?: Compteur['ton']): Compteur => ({ ...compteur, ton });

function useCompteurs(): Compteurs {
  const bons = useRequete<BonDuMenu>(BONS);
  const commandes = useRequete<Pick<LigneBonsCommande, 'id' | 'numero' | 'quantite_litres' | 'annule_le' | 'clos_le'>>(COMMANDES);
  const facturesTransport = useRequete<Pick<LigneFacturesTransporteur, 'id' | 'controlee_le' | 'desaccord_le'>>(FACTURES_TRANSPORTEUR);
  const lignesTransport = useRequete<Pick<LigneLignesFactureTransporteur, 'facture_id' | 'bon_livraison_id'>>(LIGNES_FACTURES_TRANSPORTEUR);
  const dossiers = useDossiersEnAttente();
  const factures = useFacturesRecuesLues();
  const { reglages } = useReglages();
  const { aujourdhui, seuil } = useRetardDuRetour();
  const alertes = useAlertes();
  const rappelJours = reglages?.rappel_echeance_jours ?? 0;

  const aServir = useMemo(
    () =>
      commandes.pret && bons.pret
        ? avecLeTon(commandesAServir(commandesVues(commandes.lignes, bons.lignes).map((c) => c.etat)), 'pe')
        : undefined,
    [commandes.pret, commandes.lignes, bons.pret, bons.lignes],
  );
  const aFaireAvancer = useMemo(
    () => (bons.pret ? avecLeTon(bonsAFaireAvancer(bons.lignes, aujourdhui, seuil)) : undefined),
    [bons.pret, bons.lignes, aujourdhui, seuil],
  );
  const aSuivre = useMemo(
    () => (dossiers.pret ? avecLeTon(dossiersASuivre(dossiers.dossiers.length)) : undefined),
    [dossiers.pret, dossiers.dossiers],
  );
  const aControler = useMemo(
    () =>
      facturesTransport.pret && lignesTransport.pret && bons.pret
        ? avecLeTon(facturesAControler(facturesTransport.lignes, lignesTransport.lignes, bons.lignes), 'al')
        : undefined,
    [facturesTransport.pret, facturesTransport.lignes, lignesTransport.pret, lignesTransport.lignes, bons.pret, bons.lignes],
  );
  const enRetard = useMemo(
    () => (factures.pret ? avecLeTon(facturesEnRetard(factures.factures, aujourdhui, rappelJours), 'er') : undefined),
    [factures.pret, factures.factures, aujourdhui, rappelJours],
  );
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
