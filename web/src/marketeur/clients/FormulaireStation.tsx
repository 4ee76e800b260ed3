// A client's station, new or changed, from the client's card or from where the `retour` parameter says
// (an address of the application only: anything else returns to the client's card). Saving lands on that
// return address with its confirmation; "Annuler" and Esc go there too, asking first when something
// was typed.
import type { FormEvent } from 'react';
import { Navigate, useNavigate, useParams, useSearchParams } from 'react-router';
import { formaterTelephone, type LigneClients, type LigneStationsClient } from '../../domaine';
import { avecConfirmation, useFormulaireAuClavier } from '../../socle/formulaires';
import { estUneAdresseDeLApplication } from '../../socle/listes';
import { M } from '../adresses';
import { useClientsLus, useStationsParClientLues } from '../lectures';
import { BarreDuFormulaire, EnTeteDuFormulaire } from '../../socle/formulaires/cadre';
import { Carte } from '../../socle/formulaires/champs';
import { ChampsDeLAffaire } from './ChampsDeLAffaire';
import { ChampsDeLaStation } from './ChampsDeLaStation';
import { ChampsDuPrix } from './ChampsDuPrix';
import { useApporteurs, useDestinationDeDepart } from './lectures';
import { STATION_VIDE, valeurDeLaStation } from './station';
import {
  CLIENTS,
  ENREGISTRER_LA_STATION,
  ENREGISTRER_LES_CHANGEMENTS,
  LA_STATION,
  LE_PRIX,
  LES_BONS_GARDENT,
  MODIFIER_LA_STATION,
  NOM_DE_LA_STATION,
  NOUVELLE_STATION,
  QUI_A_RAPPORTE_L_AFFAIRE,
  SON_NOM_EST_IMPRIME,
  STATION_ENREGISTREE,
  STATION_MODIFIEE,
  UNE_REMISE_PAR_LITRE,
  UNE_STATION_DE_PLUS_POUR_CE_CLIENT,
} from './textes';
import { useSaisieStation } from './useSaisieStation';

/** The address asked for by `retour` when it is one of the application's, else `carte`. */
export const retourDemande = (retour: string | null, carte: string): string =>
  retour !== null && estUneAdresseDeLApplication(retour) ? retour : carte;

export function FormulaireStation() {
  const { id: clientId = '', stationId = null } = useParams();
  const [parametres] = useSearchParams();
  const { clients, pret: clientsLus } = useClientsLus();
  const { stationsParClient, pret: stationsLues } = useStationsParClientLues(true);
  const { destinationId, pret: destinationsLues } = useDestinationDeDepart();
  if (!clientsLus || !stationsLues || !destinationsLues) return null;
  const client = clients.get(clientId);
  if (!client) return <Navigate to={M.clients} replace />;
  const station = stationId === null ? null : stationsParClient.get(clientId)?.find((s) => s.id === stationId);
  if (station === undefined) return <Navigate to={M.client(clientId)} replace />;
  return (
    <Saisie
      key={stationId ?? ''}
      client={client}
      station={station}
      destinationDeDepart={destinationId}
      retour={retourDemande(parametres.get('retour'), M.client(clientId))}
    />
  );
}

interface ProprietesSaisie {
  client: LigneClients;
  station: LigneStationsClient | null;
  destinationDeDepart: string;
  retour: string;
}

function Saisie({ client, station, destinationDeDepart, retour }: ProprietesSaisie) {
  const naviguer = useNavigate();
  const { apporteurs } = useApporteurs();
  const depart = station ? valeurDeLaStation(station, formaterTelephone) : { ...STATION_VIDE, destinationId: destinationDeDepart };
  const saisie = useSaisieStation(client.id, station?.id ?? null, depart, (_id, ecrite) => {
    const phrase = (station ? STATION_MODIFIEE : STATION_ENREGISTREE).replace('{nom}', ecrite.nom);
    naviguer(retour, { state: avecConfirmation({ phrase }) });
  });
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer(retour) });
  const titre = station ? MODIFIER_LA_STATION : NOUVELLE_STATION;
  const champs = { ids: 'station', valeur: saisie.valeur, surChange: saisie.changer, erreurs: saisie.messages };
  const enregistrer = (evenement: FormEvent) => {
    evenement.preventDefault();
    saisie.enregistrer();
  };
  return (
    <form ref={formulaire} className="formulaire-client" onSubmit={enregistrer} noValidate>
      <EnTeteDuFormulaire
        fil={[{ libelle: CLIENTS, vers: M.clients }, { libelle: client.nom, vers: M.client(client.id) }, { libelle: titre }]}
        titre={titre}
        pastille={client.nom}
        introduction={station ? LES_BONS_GARDENT : UNE_STATION_DE_PLUS_POUR_CE_CLIENT}
      />
      <Carte titre={LA_STATION} phrase={SON_NOM_EST_IMPRIME}>
        <ChampsDeLaStation {...champs} indiceDuNom={NOM_DE_LA_STATION} destinationGardee={station?.destination_id ?? null} />
      </Carte>
      <Carte titre={LE_PRIX} phrase={UNE_REMISE_PAR_LITRE} largeurMinimale={260}>
        <ChampsDuPrix {...champs} reseau={saisie.reseau} sortie={saisie.sortie} />
      </Carte>
      <Carte titre={QUI_A_RAPPORTE_L_AFFAIRE}>
        <ChampsDeLAffaire {...champs} apporteurs={apporteurs} />
      </Carte>
      <BarreDuFormulaire
        erreur={saisie.erreurGenerale}
        annuler={() => naviguer(retour)}
        enregistrer={station ? ENREGISTRER_LES_CHANGEMENTS : ENREGISTRER_LA_STATION}
        enCours={saisie.enCours}
      />
    </form>
  );
}
