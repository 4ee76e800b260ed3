// What the entry panel holds and how it saves: the clients offered and the chosen target follow the kind,
// the amount proposes the chosen invoice's remainder until something is typed, the typed values are read
// in order before the write, and a refusal goes under the field it names, else under the fields. It is
// filled once from a refused settlement reopened by "Corriger".
import { useCallback, useMemo, useState } from 'react';
import {
  type ClientDuPanneau,
  entierDepuisTexte,
  formaterDate,
  formaterEntier,
  formaterFrancs,
  type GenreReglement,
  type LigneReglementsClients,
} from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { raisonDuRefus, type SaisieRefusee } from '../../socle/envois';
import { dateDepuisTexte, useEnregistrement } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import { useActionsReglements } from './gestes';
import * as T from './textes';

export interface ValeursDuReglement {
  genre: GenreReglement;
  clientId: string;
  /** `f:` and an invoice id, `c:` and an order id, or '' for the first offered. */
  cible: string;
  /** null until something is typed: the chosen invoice's remainder shows. */
  montant: string | null;
  date: string;
  numero: string;
  echeance: string;
  banque: string;
  certifie: boolean;
  dejaEncaisse: boolean;
}

/** The fields a refusal may stand under. */
export type ChampDuReglement = 'montant' | 'date' | 'numero' | 'banque' | 'cible' | 'client' | 'echeance';
const CHAMP_DE_LA_COLONNE: Record<string, ChampDuReglement> = {
  montant: 'montant',
  date_reglement: 'date',
  cheque_numero: 'numero',
  banque: 'banque',
  facture_id: 'cible',
  client_id: 'client',
  echeance_le: 'echeance',
};

export interface CibleDuPanneau {
  valeur: string;
  libelle: string;
  /** An invoice's remainder; null for an order. */
  reste: number | null;
}

export interface Annonce {
  ton: 'ok' | 'er';
  texte: string;
}

export function valeursDeDepart(clientId: string | null, factureId: string | null): ValeursDuReglement {
  return {
    genre: 'cheque',
    clientId: clientId ?? '',
    cible: factureId ? `f:${factureId}` : '',
    montant: null,
    date: formaterDate(aujourdhui()),
    numero: '',
    echeance: '',
    banque: '',
    certifie: false,
    dejaEncaisse: false,
  };
}

/** The panel as the refused settlement wrote it. */
export function valeursDuRefus(ligne: Partial<LigneReglementsClients>): ValeursDuReglement {
  const depart = valeursDeDepart(ligne.client_id ?? null, ligne.facture_id ?? null);
  return {
    ...depart,
    genre: (ligne.genre as GenreReglement | undefined) ?? 'cheque',
    cible: ligne.facture_id ? `f:${ligne.facture_id}` : ligne.bon_commande_id ? `c:${ligne.bon_commande_id}` : '',
    montant: typeof ligne.montant === 'number' ? formaterEntier(ligne.montant) : null,
    date: ligne.date_reglement ? formaterDate(ligne.date_reglement) : depart.date,
    numero: ligne.cheque_numero ?? '',
    echeance: ligne.echeance_le ? formaterDate(ligne.echeance_le) : '',
    banque: ligne.banque ?? '',
    certifie: ligne.certifie === 1 || (ligne.certifie as unknown) === true,
    dejaEncaisse: Boolean(ligne.encaisse_le),
  };
}

/** The refusal being corrected under its field, else under the fields. */
export function erreursDuRefus(correction: SaisieRefusee | null): { champ: ChampDuReglement | null; raison: string } | null {
  if (!correction) return null;
  return { champ: (correction.champ && CHAMP_DE_LA_COLONNE[correction.champ]) || null, raison: raisonDuRefus(correction.refus) };
}

/** The clients a kind offers: those with an invoice left to pay, or (but for a sale on credit) an order in progress. */
function clientsOfferts(panneau: readonly ClientDuPanneau[], genre: GenreReglement): ClientDuPanneau[] {
  return panneau.filter((c) => c.aPayer.length > 0 || (genre !== 'credit' && c.commandes.length > 0));
}

function ciblesDe(client: ClientDuPanneau | undefined, genre: GenreReglement): CibleDuPanneau[] {
  if (!client) return [];
  const factures = client.aPayer.map((f) => ({ valeur: `f:${f.id}`, libelle: f.libelle, reste: f.reste }));
  if (genre === 'credit') return factures;
  return [...factures, ...client.commandes.map((c) => ({ valeur: `c:${c.id}`, libelle: c.libelle, reste: null }))];
}

export function useSaisieReglement(
  panneau: readonly ClientDuPanneau[],
  depart: ValeursDuReglement,
  refusDeDepart: ReturnType<typeof erreursDuRefus>,
) {
  const actions = useActionsReglements();
  const { enCours, enregistrer } = useEnregistrement();
  const [valeurs, poserValeurs] = useState(depart);
  const [erreurs, poserErreurs] = useState<Partial<Record<ChampDuReglement, string>>>(
    refusDeDepart?.champ ? { [refusDeDepart.champ]: refusDeDepart.raison } : {},
  );
  const [generale, poserGenerale] = useState<string | null>(null);
  const [annonce, poserAnnonce] = useState<Annonce | null>(null);

  const clients = useMemo(() => clientsOfferts(panneau, valeurs.genre), [panneau, valeurs.genre]);
  const client = clients.find((c) => c.id === valeurs.clientId) ?? clients[0];
  const cibles = useMemo(() => ciblesDe(client, valeurs.genre), [client, valeurs.genre]);
  const cible = cibles.find((c) => c.valeur === valeurs.cible) ?? cibles[0];
  const montant = valeurs.montant ?? (cible?.reste != null ? formaterEntier(cible.reste) : '');

  const changer = useCallback(<K extends keyof ValeursDuReglement>(cle: K, valeur: ValeursDuReglement[K]) => {
    poserValeurs((avant) => {
      const apres = { ...avant, [cle]: valeur };
      // A new kind or client forgets the target and the amount; a new target, the amount.
      if (cle === 'genre' || cle === 'clientId') apres.cible = '';
      if (cle === 'genre' || cle === 'clientId' || cle === 'cible') apres.montant = null;
      return apres;
    });
    if (cle === 'genre') {
      poserErreurs({});
      poserGenerale(null);
    }
  }, []);

  const sauver = (apres: (factureId: string | null) => Promise<void> | void) =>
    enregistrer(async () => {
      poserAnnonce(null);
      poserGenerale(null);
      if (!client) return;
      const somme = entierDepuisTexte(montant);
      if (somme === null || somme <= 0) {
        poserErreurs({ montant: T.MONTANT_ILLISIBLE });
        return;
      }
      const jour = dateDepuisTexte(valeurs.date);
      if (!jour) {
        poserErreurs({ date: T.ECRIVEZ_LA_DATE });
        return;
      }
      const credit = valeurs.genre === 'credit';
      const echeance = credit ? dateDepuisTexte(valeurs.echeance) : null;
      if (credit && !echeance) {
        poserErreurs({ echeance: T.CHOISISSEZ_L_ECHEANCE });
        return;
      }
      const factureId = cible?.valeur.startsWith('f:') ? cible.valeur.slice(2) : null;
      const commandeId = cible?.valeur.startsWith('c:') ? cible.valeur.slice(2) : null;
      try {
        await actions.enregistrerReglement({
          genre: valeurs.genre,
          client_id: client.id,
          facture_id: factureId,
          bon_commande_id: commandeId,
          montant: somme,
          date_reglement: jour,
          cheque_numero: valeurs.numero,
          banque: valeurs.banque,
          certifie: valeurs.genre === 'cheque' && valeurs.certifie,
          echeance_le: echeance,
          dejaEncaisse: valeurs.genre === 'cheque' && valeurs.dejaEncaisse,
        });
        poserErreurs({});
        poserAnnonce({ ton: 'ok', texte: confirmation(valeurs, formaterFrancs(somme), client.nom, echeance) });
        poserValeurs((avant) => ({
          ...avant,
          cible: '',
          montant: null,
          numero: '',
          banque: '',
          echeance: '',
          certifie: false,
          dejaEncaisse: false,
        }));
        await apres(factureId);
      } catch (echec) {
        const champ = echec instanceof EcritureRefusee && echec.refus.champ ? CHAMP_DE_LA_COLONNE[echec.refus.champ] : undefined;
        if (echec instanceof EcritureRefusee && champ) {
          poserErreurs({ [champ]: echec.raison });
        } else {
          poserErreurs({});
          poserGenerale(echec instanceof EcritureRefusee ? echec.raison : T.PAS_ENREGISTRE);
        }
      }
    });

  return { valeurs, changer, erreurs, generale, annonce, enCours, sauver, clients, client, cibles, cible, montant };
}

function confirmation(valeurs: ValeursDuReglement, somme: string, client: string, echeance: string | null): string {
  const modele = {
    cheque: T.CHEQUE_ENREGISTRE,
    credit: T.CREDIT_ENREGISTRE,
    virement: T.VIREMENT_ENREGISTRE,
    especes: T.ESPECES_ENREGISTREES,
  }[valeurs.genre];
  return modele
    .replace('{numéro}', valeurs.numero.trim())
    .replace('{somme}', somme)
    .replace('{client}', client)
    .replace('{date}', echeance ? formaterDate(echeance) : '');
}
