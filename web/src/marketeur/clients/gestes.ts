// The writes on clients and their stations: each one lot through the local database with the
// session's write context, none waiting for the network. A refusal reaches the caller (EcritureRefusee),
// for the form kit to show under its field. Deactivating, reactivating and deleting are the shared
// record gestures.
import { useMemo } from 'react';
import type { Ecriture, LigneClients, SaisieStation } from '../../domaine';
import { useBase } from '../../donnees/lectures';
import { contexteEcriture } from '../../socle/session';

/** What the client form writes; the stations carry the rest. */
export type SaisieClient = Pick<LigneClients, 'nom' | 'genre' | 'telephone' | 'proprietaire' | 'transporteur_id' | 'plafond_credit'>;

export interface ActionsClients {
  /** The client and its first station in one lot: a refused station refuses the client too. Answers the client's id. */
  creerClient(client: SaisieClient, station: SaisieStation): Promise<string>;
  /** The stations and the notes already issued keep what they hold. */
  modifierClient(id: string, client: SaisieClient): Promise<void>;
  /** Answers the station's id. */
  creerStation(clientId: string, station: SaisieStation): Promise<string>;
  /** Orders keep the destination they copied, notes their prices and amounts. */
  modifierStation(id: string, station: SaisieStation): Promise<void>;
}

export function useActionsClients(): ActionsClients {
  const base = useBase();
  return useMemo(() => {
    const nouvelleStation = (clientId: string, station: SaisieStation, abonneId: string, creeLe: string): Ecriture => ({
      table: 'stations_client',
      operation: 'PUT',
      id: crypto.randomUUID(),
      donnees: { abonne_id: abonneId, client_id: clientId, ...station, actif: 1, cree_le: creeLe },
    });
    return {
      async creerClient(client, station) {
        const contexte = contexteEcriture();
        const fiche: Ecriture = {
          table: 'clients',
          operation: 'PUT',
          id: crypto.randomUUID(),
          donnees: { abonne_id: contexte.abonneId, ...client, actif: 1, cree_le: contexte.maintenant },
        };
        await base.ecrire([fiche, nouvelleStation(fiche.id, station, contexte.abonneId, contexte.maintenant)], contexte);
        return fiche.id;
      },
      async modifierClient(id, client) {
        await base.ecrire([{ table: 'clients', operation: 'PATCH', id, donnees: { ...client } }], contexteEcriture());
      },
      async creerStation(clientId, station) {
        const contexte = contexteEcriture();
        const ecriture = nouvelleStation(clientId, station, contexte.abonneId, contexte.maintenant);
        await base.ecrire([ecriture], contexte);
        return ecriture.id;
      },
      async modifierStation(id, station) {
        await base.ecrire([{ table: 'stations_client', operation: 'PATCH', id, donnees: { ...station } }], contexteEcriture());
      },
    };
  }, [base]);
}
