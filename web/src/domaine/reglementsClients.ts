// Client settlements, typed: the lots of the five writes. Each is the C++ function of the same name;
// new ids are drawn by the caller.
import type { ContexteEcriture, Ecriture } from './ecriture';
import { appeler } from './module';

export type GenreReglement = 'cheque' | 'virement' | 'especes' | 'credit';
export type GenreRendu = Exclude<GenreReglement, 'credit'>;

/** What the settlement form gives. */
export interface SaisieReglement {
  genre: GenreReglement;
  client_id: string;
  facture_id: string | null;
  bon_commande_id: string | null;
  montant: number;
  date_reglement: string;
  cheque_numero: string;
  banque: string;
  certifie: boolean;
  echeance_le: string | null;
  dejaEncaisse: boolean;
}
/** What is given back to the client. */
export interface SaisieRendu {
  client_id: string;
  genre: GenreRendu;
  montant: number;
  date_reglement: string;
  cheque_numero: string;
  banque: string;
}

// The lots: the new id is drawn by the caller.

export const enregistrerReglement = (saisie: SaisieReglement, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('enregistrerReglement', saisie, contexte, id);
export const rendreAuClient = (saisie: SaisieRendu, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('rendreAuClient', saisie, contexte, id);
export const noterEncaissement = (id: string, jour: string): Ecriture[] => appeler('noterEncaissement', id, jour);
export const remettreAEncaisser = (id: string): Ecriture[] => appeler('remettreAEncaisser', id);
export const annulerReglement = (id: string, motif: string, contexte: ContexteEcriture): Ecriture[] =>
  appeler('annulerReglement', id, motif, contexte);
