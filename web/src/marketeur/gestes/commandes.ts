// The gestures on purchase orders: each writes one lot; the order rule judges it, and the server gives
// the order its number when it accepts it.
import type { ContexteEcriture, Ecriture, LigneBonsCommande } from '../../domaine';

/** What the order form enters. */
export type SaisieCommande = Pick<
  LigneBonsCommande,
  | 'recu_le_client'
  | 'client_id'
  | 'station_id'
  | 'produit_id'
  | 'quantite_litres'
  | 'destination_id'
  | 'transporteur_id'
  | 'proprietaire_gerant'
  | 'telephone'
>;

const changement = (id: string, donnees: Partial<LigneBonsCommande>): Ecriture[] => [
  { table: 'bons_commande', operation: 'PATCH', id, donnees },
];

export function lotCreerCommande(id: string, saisie: SaisieCommande, contexte: ContexteEcriture): Ecriture[] {
  return [
    {
      table: 'bons_commande',
      operation: 'PUT',
      id,
      donnees: {
        abonne_id: contexte.abonneId,
        ...saisie,
        annule_le: null,
        saisi_par: contexte.utilisateurId,
        cree_le: contexte.maintenant,
      },
    },
  ];
}

export const lotModifierCommande = (id: string, champs: Partial<SaisieCommande>) => changement(id, champs);
export const lotAnnulerCommande = (id: string, motif: string, contexte: ContexteEcriture) =>
  changement(id, { annule_le: contexte.maintenant, annule_motif: motif });
export const lotCloreLeReste = (id: string, motif: string, contexte: ContexteEcriture) =>
  changement(id, { clos_le: contexte.maintenant, clos_motif: motif });
