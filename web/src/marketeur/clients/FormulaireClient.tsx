// A client's form: a new client with its first station, its price and who brought its business, saved
// in one lot; or a change of the client alone (its stations are managed from its card). Opened from
// "Corriger", it is filled with the refused entry and shows the refusal's reason under the field it
// names, else at its head; saving the correction closes the refusal.
import type { FormEvent } from 'react';
import { Navigate, useNavigate, useParams } from 'react-router';
import type { LigneClients, LigneTransporteurs } from '../../domaine';
import { cloreLaCorrection, RaisonDuRefus, raisonDuRefus, type SaisieRefusee, useSaisieRefusee } from '../../socle/envois';
import { avecConfirmation, useFormulaireAuClavier } from '../../socle/formulaires';
import { M } from '../adresses';
import { useClientsLus, useTransporteursLus } from '../lectures';
import { BarreDuFormulaire, EnTeteDuFormulaire } from '../../socle/formulaires/cadre';
import { Carte } from '../../socle/formulaires/champs';
import { ChampsDeLAffaire } from './ChampsDeLAffaire';
import { ChampsDeLaStation } from './ChampsDeLaStation';
import { ChampsDuClient } from './ChampsDuClient';
import { ChampsDuPrix } from './ChampsDuPrix';
import { ficheVide, valeurDeLaStationRefusee, valeurDuClient } from './fiche';
import { useApporteurs, useDestinationDeDepart } from './lectures';
import { STATION_VIDE } from './station';
import {
  CE_QUI_SERA_REPRIS,
  CLIENT_ENREGISTRE,
  CLIENT_ENREGISTRE_AVEC_SA_STATION,
  CLIENTS,
  ENREGISTRER_LE_CLIENT,
  ENREGISTRER_LES_CHANGEMENTS,
  FICHE_MODIFIEE,
  LA_OU_SES_BONS_SONT_LIVRES,
  LE_CLIENT,
  LE_NOM_DU_CLIENT_SI_VIDE,
  LE_PRIX_DE_SA_PREMIERE_STATION,
  MODIFIER_LA_FICHE,
  NOUVEAU_BON_DE_COMMANDE,
  NOUVEAU_CLIENT,
  QUI_A_RAPPORTE_L_AFFAIRE,
  SA_COMMISSION,
  SA_PREMIERE_STATION,
  SES_STATIONS_SE_GERENT,
  UNE_REMISE_PAR_LITRE,
  UNE_STATION_OU_UN_INDUSTRIEL,
} from './textes';
import { champsDuFormulaireClient, type DepartDuClient, useSaisieClient } from './useSaisieClient';

export function FormulaireClient() {
  const { id = null } = useParams();
  const correction = useSaisieRefusee();
  const { clients, pret: clientsLus } = useClientsLus();
  const { transporteurs, pret: transporteursLus } = useTransporteursLus();
  const { destinationId, pret: destinationsLues } = useDestinationDeDepart();
  if (!correction.pret || !clientsLus || !transporteursLus || !destinationsLues) return null;
  const client = id === null ? null : clients.get(id);
  if (client === undefined) return <Navigate to={M.clients} replace />;
  const depart = departDuClient(client, correction.saisie, destinationId);
  return (
    <Saisie
      key={`${id ?? ''}:${correction.cle ?? ''}`}
      client={client}
      depart={depart}
      correction={correction.saisie}
      refusEnTete={correction.saisie !== null && depart.refus === null}
      transporteurs={transporteursOfferts(transporteurs, [...clients.values()], client)}
    />
  );
}

/** The client's row with the refused one over it; for a new client, its first refused station (or an empty one). */
function departDuClient(client: LigneClients | null, correction: SaisieRefusee | null, destinationId: string): DepartDuClient {
  const refuse = correction?.lignes('clients')[0] ?? {};
  const fiche = client || correction ? valeurDuClient({ ...client, ...refuse }) : ficheVide();
  const stationRefusee = correction?.lignes('stations_client')[0];
  const station =
    client !== null
      ? null
      : stationRefusee
        ? valeurDeLaStationRefusee(stationRefusee, fiche.nom)
        : { ...STATION_VIDE, destinationId };
  const champ = correction?.champ ?? null;
  const sousUnChamp = correction && champ && champsDuFormulaireClient(client === null).includes(champ);
  return { client: fiche, station, refus: sousUnChamp ? { champ, raison: raisonDuRefus(correction.refus) } : null };
}

/** The active carriers linked to no other client, and the one this client is linked to even when deactivated. */
function transporteursOfferts(
  transporteurs: readonly LigneTransporteurs[],
  clients: readonly LigneClients[],
  client: LigneClients | null,
): LigneTransporteurs[] {
  const relies = new Set(clients.filter((c) => c.id !== client?.id && c.transporteur_id).map((c) => c.transporteur_id));
  return transporteurs.filter((t) => t.id === client?.transporteur_id || (t.actif === 1 && !relies.has(t.id)));
}

interface ProprietesSaisie {
  client: LigneClients | null;
  depart: DepartDuClient;
  correction: SaisieRefusee | null;
  /** The refusal being corrected names no field of the form: its reason stands at the head. */
  refusEnTete: boolean;
  transporteurs: LigneTransporteurs[];
}

function Saisie({ client, depart, correction, refusEnTete, transporteurs }: ProprietesSaisie) {
  const naviguer = useNavigate();
  const { apporteurs } = useApporteurs();
  const sortie = client ? M.client(client.id) : M.clients;
  const saisie = useSaisieClient(client?.id ?? null, depart, async (id, fiche, station) => {
    await cloreLaCorrection(correction);
    if (client) {
      naviguer(M.client(id), { state: avecConfirmation({ phrase: FICHE_MODIFIEE.replace('{nom}', fiche.nom) }) });
      return;
    }
    const phrase =
      station && station.nom !== fiche.nom
        ? CLIENT_ENREGISTRE_AVEC_SA_STATION.replace('{nom}', fiche.nom).replace('{station}', station.nom)
        : CLIENT_ENREGISTRE.replace('{nom}', fiche.nom);
    naviguer(M.client(id), {
      state: avecConfirmation({ phrase, suite: { libelle: NOUVEAU_BON_DE_COMMANDE, vers: M.commandeNouvellePour(id) } }),
    });
  });
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer(sortie) });
  const { messages } = saisie;
  // The first station's name says nothing: it is the client's when none is typed.
  const { nom: _nom, ...messagesDeLaStation } = messages;
  const champsDeLaStation = saisie.station && {
    ids: 'station',
    valeur: saisie.station,
    surChange: saisie.changerStation,
    erreurs: messagesDeLaStation,
  };
  const enregistrer = (evenement: FormEvent) => {
    evenement.preventDefault();
    saisie.enregistrer();
  };
  return (
    <form ref={formulaire} className="formulaire-client" onSubmit={enregistrer} noValidate>
      <EnTeteDuFormulaire
        fil={[{ libelle: CLIENTS, vers: M.clients }, { libelle: client ? client.nom : NOUVEAU_CLIENT }]}
        titre={client ? MODIFIER_LA_FICHE : NOUVEAU_CLIENT}
        pastille={client?.nom}
        introduction={client ? SES_STATIONS_SE_GERENT : UNE_STATION_OU_UN_INDUSTRIEL}
      />
      {refusEnTete && correction && <RaisonDuRefus saisie={correction} />}
      <Carte titre={LE_CLIENT} phrase={CE_QUI_SERA_REPRIS}>
        <ChampsDuClient valeur={saisie.client} surChange={saisie.changerClient} erreurs={messages} transporteurs={transporteurs} />
      </Carte>
      {champsDeLaStation && (
        <>
          <Carte titre={SA_PREMIERE_STATION} phrase={LA_OU_SES_BONS_SONT_LIVRES}>
            <ChampsDeLaStation {...champsDeLaStation} indiceDuNom={LE_NOM_DU_CLIENT_SI_VIDE} />
          </Carte>
          <Carte titre={LE_PRIX_DE_SA_PREMIERE_STATION} phrase={UNE_REMISE_PAR_LITRE} largeurMinimale={260}>
            <ChampsDuPrix {...champsDeLaStation} reseau={saisie.reseau} sortie={saisie.sortie} />
          </Carte>
          <Carte titre={QUI_A_RAPPORTE_L_AFFAIRE} phrase={SA_COMMISSION}>
            <ChampsDeLAffaire {...champsDeLaStation} apporteurs={apporteurs} />
          </Carte>
        </>
      )}
      <BarreDuFormulaire
        erreur={saisie.erreurGenerale}
        annuler={() => naviguer(sortie)}
        enregistrer={client ? ENREGISTRER_LES_CHANGEMENTS : ENREGISTRER_LE_CLIENT}
        enCours={saisie.enCours}
      />
    </form>
  );
}
