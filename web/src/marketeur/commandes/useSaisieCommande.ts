// The entry of a purchase order: the fields as typed, the choices that fill others (a client takes its
// single active station, a station its destination, both the owner-or-manager and phone of the client's
// record), the problem of each field with the bar, and the save, one at a time. Once the order has litres
// in notes, its client, station, destination and product are neither changed nor written.
import { useEffect, useMemo, useRef, useState } from 'react';
import {
  type CommandeVue,
  formaterDate,
  formaterEntier,
  formaterTelephone,
  type LigneBonsCommande,
  type LigneStationsClient,
  litresDepuisTexte,
  problemesDeLaCommande,
  reprisDuClient,
  telephoneDepuisTexte,
} from '../../domaine';
import { aujourdhui } from '../../socle/horloge';
import { dateDepuisTexte, useEnregistrement } from '../../socle/formulaires';
import { echecDeLEnregistrement, type RefusSousUnChamp } from '../../socle/formulaires/echec';
import { problemeMontre } from '../clients/messages';
import { type SaisieCommande, useActionsMarketeur } from '../gestes';
import type { ListesDuFormulaire } from './lectures';
import { PAS_ENREGISTRE } from './textes';

/** What the form holds, as typed or chosen ('' for none). */
export interface ValeurCommande {
  recuLe: string;
  clientId: string;
  stationId: string;
  destinationId: string;
  produitId: string;
  quantite: string;
  transporteurId: string;
  proprietaireGerant: string;
  telephone: string;
}

/** The columns a refusal is shown under: the fields of the form. */
const CHAMPS_DU_FORMULAIRE = [
  'recu_le_client',
  'client_id',
  'quantite_litres',
  'station_id',
  'destination_id',
  'transporteur_id',
  'telephone',
];
/** What an order keeps once it has litres in notes. */
const FIGES = ['client_id', 'station_id', 'destination_id', 'produit_id'] as const;

export type Messages = Partial<Record<string, string>>;

/** The starting values: the order (with the refused row over it), else today and petrol. */
export function valeurDeLaCommande(commande: Partial<LigneBonsCommande>): ValeurCommande {
  return {
    recuLe: formaterDate(commande.recu_le_client ?? aujourdhui()),
    clientId: commande.client_id ?? '',
    stationId: commande.station_id ?? '',
    destinationId: commande.destination_id ?? '',
    produitId: commande.produit_id ?? 'essence',
    quantite: commande.quantite_litres != null ? formaterEntier(commande.quantite_litres) : '',
    transporteurId: commande.transporteur_id ?? '',
    proprietaireGerant: commande.proprietaire_gerant ?? '',
    telephone: commande.telephone ? formaterTelephone(commande.telephone) : '',
  };
}

/** The choices that fill other fields, over the lists read. */
export function choixDuFormulaire({ clients, stationsParClient }: Pick<ListesDuFormulaire, 'clients' | 'stationsParClient'>) {
  const stationsActives = (clientId: string) => (stationsParClient.get(clientId) ?? []).filter((s) => s.actif === 1);
  const avecLaStation = (valeur: ValeurCommande, station: LigneStationsClient | null): ValeurCommande => {
    const client = clients.get(valeur.clientId);
    if (!client) return valeur;
    const repris = reprisDuClient(client, station);
    return {
      ...valeur,
      stationId: station?.id ?? '',
      destinationId: station?.destination_id ?? '',
      proprietaireGerant: repris.proprietaire_gerant ?? '',
      telephone: repris.telephone ? formaterTelephone(repris.telephone) : '',
    };
  };
  /** The client, with its single active station if it has exactly one. */
  const avecLeClient = (valeur: ValeurCommande, clientId: string): ValeurCommande => {
    const actives = stationsActives(clientId);
    return avecLaStation({ ...valeur, clientId }, actives.length === 1 ? actives[0]! : null);
  };
  return { stationsActives, avecLaStation, avecLeClient };
}

/** A new order opened with `client`, `station` (one of its stations) and `quantite` (a whole number). */
export function avecLesParametres(
  valeur: ValeurCommande,
  parametres: URLSearchParams,
  listes: Pick<ListesDuFormulaire, 'clients' | 'stationsParClient'>,
): ValeurCommande {
  const { avecLeClient, avecLaStation, stationsActives } = choixDuFormulaire(listes);
  const clientId = parametres.get('client');
  let suite = valeur;
  if (clientId && listes.clients.has(clientId)) {
    suite = avecLeClient(suite, clientId);
    const station = stationsActives(clientId).find((s) => s.id === parametres.get('station'));
    if (station) suite = avecLaStation(suite, station);
  }
  const quantite = parametres.get('quantite') ?? '';
  const litres = quantite.trim() === '' ? null : litresDepuisTexte(quantite);
  return litres === null ? suite : { ...suite, quantite: formaterEntier(litres) };
}

export interface SaisieDeLaCommande {
  valeur: ValeurCommande;
  changer(champs: Partial<ValeurCommande>): void;
  choisirClient(clientId: string): void;
  choisirStation(stationId: string): void;
  /** A station just saved in the dialog: chosen once it is read. */
  attendreLaStation(stationId: string): void;
  /** Whether the order has litres in notes. */
  figee: boolean;
  /** The quantity read, null when unreadable. */
  litres: number | null;
  messages: Messages;
  barre: string;
  erreurGenerale: string | null;
  enCours: boolean;
  /** The order's id and what was written, after an accepted save. */
  enregistrer(apres: (id: string, saisie: SaisieCommande) => Promise<void> | void): void;
}

export function useSaisieCommande(
  commande: CommandeVue | null,
  depart: ValeurCommande,
  listes: ListesDuFormulaire,
): SaisieDeLaCommande {
  const { creerCommande, modifierCommande } = useActionsMarketeur();
  const [valeur, poserValeur] = useState(depart);
  const [tente, poserTente] = useState(false);
  const [refus, poserRefus] = useState<RefusSousUnChamp | null>(null);
  const [erreurGenerale, poserErreurGenerale] = useState<string | null>(null);
  const [stationAttendue, poserStationAttendue] = useState<string | null>(null);
  const { enCours, enregistrer } = useEnregistrement();
  const figee = (commande?.enBons ?? 0) > 0;
  const choix = useMemo(() => choixDuFormulaire(listes), [listes]);
  const courante = useRef(valeur);
  courante.current = valeur;

  /** Any change clears the last save's refusal and failure. */
  const changerPar = (suite: (avant: ValeurCommande) => ValeurCommande) => {
    poserRefus(null);
    poserErreurGenerale(null);
    poserValeur(suite);
  };

  // A client with a single active station takes it, also when the stations arrive after the client;
  // a station saved in the dialog is chosen once it is read.
  useEffect(() => {
    const { clientId, stationId } = courante.current;
    if (figee || !clientId) return;
    const actives = choix.stationsActives(clientId);
    const attendue = actives.find((s) => s.id === stationAttendue);
    if (attendue) {
      poserStationAttendue(null);
      poserValeur((avant) => choix.avecLaStation(avant, attendue));
    } else if (!stationId && actives.length === 1) {
      poserValeur((avant) => choix.avecLaStation(avant, actives[0]!));
    }
  }, [choix, figee, stationAttendue, valeur.clientId, valeur.stationId]);

  const { problemes, barre } = useMemo(() => {
    const sansStationActive = valeur.clientId !== '' && !valeur.stationId && choix.stationsActives(valeur.clientId).length === 0;
    return problemesDeLaCommande({
      recu_le_client: valeur.recuLe,
      client_id: valeur.clientId,
      quantite_litres: valeur.quantite,
      sansStationActive,
      station_id: valeur.stationId,
      destination_id: valeur.destinationId,
      telephone: valeur.telephone,
    });
  }, [valeur, choix]);
  const montre = problemeMontre(tente, { recu_le_client: valeur.recuLe, quantite_litres: valeur.quantite, telephone: valeur.telephone });
  const messages: Messages = {};
  for (const [champ, message] of Object.entries(problemes)) if (montre(champ)) messages[champ] = message;
  if (refus) messages[refus.champ === 'station_id' ? 'destination_id' : refus.champ] = refus.raison;

  const enregistrerLaCommande = (apres: (id: string, saisie: SaisieCommande) => Promise<void> | void) =>
    void enregistrer(async () => {
      poserTente(true);
      poserRefus(null);
      poserErreurGenerale(null);
      if (Object.keys(problemes).length > 0) return;
      const v = courante.current;
      const saisie: SaisieCommande = {
        recu_le_client: dateDepuisTexte(v.recuLe)!,
        client_id: v.clientId,
        station_id: v.stationId,
        produit_id: v.produitId,
        quantite_litres: litresDepuisTexte(v.quantite)!,
        destination_id: v.destinationId,
        transporteur_id: v.transporteurId || null,
        proprietaire_gerant: v.proprietaireGerant.trim() || null,
        telephone: telephoneDepuisTexte(v.telephone) ?? (v.telephone.trim() || null),
      };
      let id: string;
      try {
        if (commande) {
          const champs: Partial<SaisieCommande> = { ...saisie };
          if (figee) for (const colonne of FIGES) delete champs[colonne];
          await modifierCommande(commande.id, champs);
          id = commande.id;
        } else {
          id = await creerCommande(saisie);
        }
      } catch (echec) {
        const { refus: sousUnChamp, generale } = echecDeLEnregistrement(echec, CHAMPS_DU_FORMULAIRE, PAS_ENREGISTRE);
        poserRefus(sousUnChamp);
        poserErreurGenerale(generale);
        return;
      }
      await apres(id, saisie);
    });

  return {
    valeur,
    changer: (champs) => changerPar((avant) => ({ ...avant, ...champs })),
    choisirClient: (clientId) => changerPar((avant) => choix.avecLeClient(avant, clientId)),
    choisirStation: (stationId) => {
      const station = (listes.stationsParClient.get(valeur.clientId) ?? []).find((s) => s.id === stationId) ?? null;
      changerPar((avant) => choix.avecLaStation(avant, station));
    },
    attendreLaStation: poserStationAttendue,
    figee,
    litres: litresDepuisTexte(valeur.quantite),
    messages,
    barre,
    erreurGenerale,
    enCours,
    enregistrer: enregistrerLaCommande,
  };
}
