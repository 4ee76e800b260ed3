// Charges and client settlements, typed: the checks of a typed charge, the result's list of charges
// (the notes' commissions and the received invoices other than SONAP's joined to the typed charges),
// what the client-payments screen reads of every client, and the lots of the writes of both. Each is the C++ function of the same name; new ids are drawn by
// the caller.
import type { LigneBonsCommande, LigneBonsLivraison, LigneCharges, LigneFacturesRecues, LigneReglementsClients } from './catalogue';
import type { ContexteEcriture, Ecriture } from './ecriture';
import type { FactureDuCompte } from './marketeur';
import { appeler } from './module';
import type { Refus } from './socle';

export type GenreCharge = 'commission' | 'facture' | 'salaire' | 'frais';
export type RattachementCharge = 'livraison' | 'mois' | 'sommier';

/** What the charge form gives: each target null unless it is the attachment's. */
export interface SaisieCharge {
  genre: 'salaire' | 'frais';
  libelle: string;
  montant: number;
  rattachement: RattachementCharge;
  bon_livraison_id: string | null;
  mois: string | null;
  sommier_id: string | null;
  date_charge: string;
  chaque_mois: boolean;
}

/** A charge of any of the three origins as the result's screens read it; only a typed one (`saisie`) is cancelled. */
export type ChargeVue = Pick<
  LigneCharges,
  'id' | 'libelle' | 'montant' | 'bon_livraison_id' | 'mois' | 'sommier_id' | 'date_charge' | 'annule_le' | 'annule_motif' | 'chaque_mois'
> & {
  genre: GenreCharge;
  rattachement: RattachementCharge;
  /** The month it counts in. */
  moisDeLaCharge: string;
  commission: { apporteur_id: string; par_litre: number; litres: number } | null;
  facture: { facture_id: string; emetteur: string; numero: string } | null;
  saisie: boolean;
};

export type BonDesCharges = Pick<
  LigneBonsLivraison,
  'id' | 'date_bon' | 'quantite_litres' | 'apporteur_id' | 'apporteur_par_litre' | 'livre_signe_le' | 'annule_le'
>;
export type FactureDesCharges = Pick<LigneFacturesRecues, 'id' | 'emetteur' | 'numero' | 'objet' | 'datee_du' | 'montant'>;

/** Money received from a client: an invoice, or the invoices of an order's notes, or a credit sale. */
export interface SaisieReglement {
  genre: 'cheque' | 'virement' | 'especes' | 'credit';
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
/** Money given back to a client. */
export interface SaisieRendu {
  client_id: string;
  genre: 'cheque' | 'virement' | 'especes';
  montant: number;
  date_reglement: string;
  cheque_numero: string;
  banque: string;
}

/** What the client-payments screen reads of one client. */
export interface ClientPourLesReglements<
  R extends Pick<LigneReglementsClients, 'annule_le'>,
  C extends Pick<LigneBonsCommande, 'id' | 'quantite_litres' | 'annule_le' | 'clos_le'>,
> {
  compte: { factures: readonly FactureDuCompte[] };
  /** All its settlements, cancelled ones included. */
  reglements: readonly R[];
  commandes: readonly C[];
  bons: readonly Pick<LigneBonsLivraison, 'id' | 'bon_commande_id' | 'quantite_litres' | 'annule_le'>[];
}
/** An invoice of the payments list, with its client. */
export type FactureDeLaListe = FactureDuCompte & { client_id: string };

/**
 * Every account's invoice, the latest day first (the same day, the one not numbered yet first, then the
 * higher number), and for each client its settlements that count, those cancelled and its orders in
 * progress: the caller's own rows, in the domain's order.
 */
export function facturesEtReglements<R extends Pick<LigneReglementsClients, 'annule_le'>, C extends Pick<LigneBonsCommande, 'id' | 'quantite_litres' | 'annule_le' | 'clos_le'>>(
  clients: readonly ClientPourLesReglements<R, C>[],
): { factures: FactureDeLaListe[]; clients: { reglements: R[]; annules: R[]; commandes: C[] }[] } {
  const vue = appeler<{
    factures: { client: number; facture: number }[];
    clients: { reglements: number[]; annules: number[]; commandes: number[] }[];
  }>(
    'facturesEtReglements',
    clients.map((c) => ({
      compte: {
        factures: c.compte.factures.map((f) => ({
          facture: { id: f.facture.id, datee_du: f.facture.datee_du, numero: f.facture.numero, bons: f.facture.bons.map((b) => ({ id: b.id })) },
          reste: f.reste,
        })),
      },
      reglements: c.reglements.map((r) => ({ annule_le: r.annule_le })),
      commandes: c.commandes.map((k) => ({ id: k.id, quantite_litres: k.quantite_litres, annule_le: k.annule_le, clos_le: k.clos_le })),
      bons: c.bons.map((b) => ({ id: b.id, bon_commande_id: b.bon_commande_id, quantite_litres: b.quantite_litres, annule_le: b.annule_le })),
    })),
  );
  return {
    factures: vue.factures.map(({ client, facture }) => {
      const f = clients[client]!.compte.factures[facture]!;
      return { ...f, client_id: f.facture.client_id };
    }),
    clients: vue.clients.map((v, i) => {
      const c = clients[i]!;
      return {
        reglements: v.reglements.map((r) => c.reglements[r]!),
        annules: v.annules.map((r) => c.reglements[r]!),
        commandes: v.commandes.map((k) => c.commandes[k]!),
      };
    }),
  };
}

/** Every problem of the typed charge, in the order of its fields. */
export const problemesDeLaCharge = (saisie: Partial<SaisieCharge>): Refus[] => appeler('problemesDeLaCharge', saisie);
/** `nomsDesApporteurs`: the bringers' names by id (a bringer not found is named by an empty text). */
export const chargesDuResultat = (
  bons: readonly BonDesCharges[],
  nomsDesApporteurs: Readonly<Record<string, string>>,
  facturesRecues: readonly FactureDesCharges[],
  charges: readonly LigneCharges[],
): ChargeVue[] => appeler('chargesDuResultat', bons, nomsDesApporteurs, facturesRecues, charges);

export const lotEnregistrerCharge = (saisie: SaisieCharge, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('lotEnregistrerCharge', saisie, contexte, id);
export const lotAnnulerCharge = (id: string, motif: string, contexte: ContexteEcriture): Ecriture[] =>
  appeler('lotAnnulerCharge', id, motif, contexte);
export const lotNePlusProposer = (id: string): Ecriture[] => appeler('lotNePlusProposer', id);

export const lotEnregistrerReglement = (saisie: SaisieReglement, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('lotEnregistrerReglement', saisie, contexte, id);
export const lotRendreAuClient = (saisie: SaisieRendu, contexte: ContexteEcriture, id: string): Ecriture[] =>
  appeler('lotRendreAuClient', saisie, contexte, id);
export const lotNoterEncaissement = (id: string, jour: string): Ecriture[] => appeler('lotNoterEncaissement', id, jour);
export const lotRemettreAEncaisser = (id: string): Ecriture[] => appeler('lotRemettreAEncaisser', id);
export const lotAnnulerReglement = (id: string, motif: string, contexte: ContexteEcriture): Ecriture[] =>
  appeler('lotAnnulerReglement', id, motif, contexte);
