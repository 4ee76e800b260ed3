// The showcase's picker cards: the four searchable selects and the four suggestion fields, working on the
// sample data as they do in the screens.
import { type ReactNode, useMemo, useState } from 'react';
import { ChampSuggestions } from '../design/choix/ChampSuggestions';
import type { OptionDeListe } from '../design/choix/options';
import { SelectRecherche } from '../design/choix/SelectRecherche';
import { formaterDate, formaterEntier, formaterParLitre, formaterTelephone } from '../domaine';
import { BONS_DE_COMMANDE, CHAUFFEURS, CLIENTS, DEPOTS, DESTINATIONS, IMMATRICULATIONS, parId, TRANSPORTEURS, type Transporteur } from './exemples';
import { remplirLeModele } from './modele';
import { Carte } from './Carte';



const tarif = (centimes: number) => remplirLeModele('tarif {tarif}', { tarif: formaterParLitre(centimes) });
const nomDeLaDestination = (id: string) => parId(DESTINATIONS, id).nom;
const nomDuTransporteur = (id: string) => parId(TRANSPORTEURS, id).nom;
const modalitesDu = (t: Transporteur) =>
  remplirLeModele('{clé} · {paiement}', { clé: t.cleTva ? 'Avec clé TVA' : 'Sans clé TVA', paiement: t.paiement === 'cheque' ? 'payé par chèque' : 'payé en carburant' });

const optionsDesClients = (): OptionDeListe[] =>
  CLIENTS.map((c) => ({
  valeur: c.id,
  libelle: c.nom,
  detail: remplirLeModele('{genre} · {destination}', { genre: c.genre, destination: nomDeLaDestination(c.destination) }),
}));

const optionsDesDestinations = (): OptionDeListe[] =>
  DESTINATIONS.map((d) => ({
  valeur: d.id,
  libelle: d.nom,
  groupe: parId(DEPOTS, d.depot).nom,
  droite: tarif(d.tarif),
  motsCles: d.code,
}));

const optionsDesTransporteurs = (): OptionDeListe[] =>
  TRANSPORTEURS.map((t) => ({ valeur: t.id, libelle: t.nom, detail: modalitesDu(t) }));

const optionsDesBons = (): OptionDeListe[] =>
  BONS_DE_COMMANDE.map((b) => ({
  valeur: String(b.numero),
  libelle: String(b.numero),
  detail: remplirLeModele('{client} · {litres} L · reçu le {date}', { client: parId(CLIENTS, b.client).nom, litres: formaterEntier(b.litres), date: formaterDate(b.recuLe) }),
}));

/** A labelled picker with its help line, or its error announced as an alert. */
function Choix({ id, libelle, aide, erreur, children }: { id: string; libelle: string; aide?: ReactNode; erreur?: string; children: ReactNode }) {
  return (
    <div className="f">
      <label htmlFor={id}>{libelle}</label>
      {children}
      {erreur ? (
        <div className="help er" role="alert" id={`${id}-aide`}>
          {erreur}
        </div>
      ) : (
        <div className="help" id={`${id}-aide`}>
          {aide}
        </div>
      )}
    </div>
  );
}

export function ChoixDeLaVitrine() {
  const [client, poserClient] = useState<string | null>('doko');
  const [destination, poserDestination] = useState<string | null>('sgp-conakry-c27');
  const [transporteur, poserTransporteur] = useState<string | null>(null);
  const [bon, poserBon] = useState<string | null>(null);
  const options = useMemo(
    () => ({ clients: optionsDesClients(), destinations: optionsDesDestinations(), transporteurs: optionsDesTransporteurs(), bons: optionsDesBons() }),
    [],
  );
  const leClient = client === null ? null : parId(CLIENTS, client);
  const laDestination = destination === null ? null : parId(DESTINATIONS, destination);

  return (
    <Carte titre={'Choisir dans une longue liste'} sousTitre={'SelectRecherche : on tape, la liste se réduit, sans égard aux accents ni aux majuscules'}>
      <div className="vitrine-grille">
        <Choix
          id="vitrine-client"
          libelle={'Client'}
          aide={leClient && remplirLeModele('{genre} · prix convenu {prix}', { genre: leClient.genre, prix: formaterParLitre(leClient.prix) })}
        >
          <SelectRecherche id="vitrine-client" options={options.clients} valeur={client} onChange={poserClient} placeholder={'Choisir le client'} vide={'Aucun client ne correspond.'} aria-describedby="vitrine-client-aide" />
        </Choix>
        <Choix
          id="vitrine-destination"
          libelle={'Destination'}
          aide={laDestination && remplirLeModele('{dépôt} · tarif {tarif}', { dépôt: parId(DEPOTS, laDestination.depot).nom, tarif: formaterParLitre(laDestination.tarif) })}
        >
          <SelectRecherche id="vitrine-destination" options={options.destinations} valeur={destination} onChange={poserDestination} placeholder={'Choisir la destination'} vide={'Aucune destination ne correspond.'} aria-describedby="vitrine-destination-aide" />
        </Choix>
        <Choix
          id="vitrine-transporteur"
          libelle={'Transporteur'}
          aide={transporteur && modalitesDu(parId(TRANSPORTEURS, transporteur))}
          erreur={transporteur === null ? 'Choisissez le transporteur.' : undefined}
        >
          <SelectRecherche id="vitrine-transporteur" options={options.transporteurs} valeur={transporteur} onChange={poserTransporteur} placeholder={'Choisir le transporteur'} invalide={transporteur === null} aria-describedby="vitrine-transporteur-aide" />
        </Choix>
        <Choix id="vitrine-bon" libelle={'Bon de commande'} aide={bon === null ? 'Tapez le numéro ou le nom du client.' : remplirLeModele('Bon de commande {numéro}', { numéro: bon })}>
          <SelectRecherche id="vitrine-bon" options={options.bons} valeur={bon} onChange={poserBon} placeholder={'Numéro ou client'} vide={'Aucun bon de commande ne correspond.'} mono aria-describedby="vitrine-bon-aide" />
        </Choix>
      </div>
    </Carte>
  );
}

const suggestionsDesChauffeurs = (): OptionDeListe[] =>
  CHAUFFEURS.map((c) => ({
  valeur: c.id,
  libelle: c.nom,
  detail: remplirLeModele('{téléphone} · {transporteur}', { téléphone: formaterTelephone(c.telephone), transporteur: nomDuTransporteur(c.transporteur) }),
  motsCles: c.telephone,
}));
const suggestionsDesTelephones = (): OptionDeListe[] =>
  CHAUFFEURS.map((c) => ({ valeur: c.id, libelle: formaterTelephone(c.telephone), detail: c.nom }));
const suggestionsDesPermis = (): OptionDeListe[] =>
  CHAUFFEURS.flatMap((c) => (c.permis ? [{ valeur: c.id, libelle: c.permis, detail: c.nom }] : []));
const suggestionsDesPlaques = (): OptionDeListe[] =>
  IMMATRICULATIONS.map((i) => ({ valeur: i.plaque, libelle: i.plaque, detail: nomDuTransporteur(i.transporteur) }));

export function SuggestionsDeLaVitrine() {
  const [chauffeur, poserChauffeur] = useState('');
  const [telephone, poserTelephone] = useState('');
  const [permis, poserPermis] = useState('');
  const [plaque, poserPlaque] = useState('');
  const suggestions = useMemo(
    () => ({
      chauffeurs: suggestionsDesChauffeurs(),
      telephones: suggestionsDesTelephones(),
      permis: suggestionsDesPermis(),
      plaques: suggestionsDesPlaques(),
    }),
    [],
  );
  const prendreLeChauffeur = (suggestion: OptionDeListe) => {
    const pris = parId(CHAUFFEURS, suggestion.valeur);
    poserTelephone(formaterTelephone(pris.telephone));
    poserPermis(pris.permis ?? '');
  };

  return (
    <Carte titre={'Saisir librement, avec des suggestions'} sousTitre={'ChampSuggestions : tout texte est accepté, la liste propose ce qui est déjà connu'}>
      <div className="vitrine-grille">
        <Choix id="vitrine-chauffeur" libelle={'Chauffeur'} aide={'Un chauffeur de la liste remplit son téléphone et son permis.'}>
          <ChampSuggestions id="vitrine-chauffeur" valeur={chauffeur} onChange={poserChauffeur} suggestions={suggestions.chauffeurs} onChoisir={prendreLeChauffeur} aria-describedby="vitrine-chauffeur-aide" />
        </Choix>
        <Choix id="vitrine-telephone" libelle={'Téléphone du chauffeur'}>
          <ChampSuggestions id="vitrine-telephone" valeur={telephone} onChange={poserTelephone} suggestions={suggestions.telephones} inputMode="tel" classe="n" />
        </Choix>
        <Choix id="vitrine-permis" libelle={'Permis du chauffeur'}>
          <ChampSuggestions id="vitrine-permis" valeur={permis} onChange={poserPermis} suggestions={suggestions.permis} mono />
        </Choix>
        <Choix id="vitrine-plaque" libelle={'Immatriculation'} aide={plaque === '' ? 'Tout texte est accepté.' : remplirLeModele('Saisi : {texte}', { texte: plaque })}>
          <ChampSuggestions id="vitrine-plaque" valeur={plaque} onChange={poserPlaque} suggestions={suggestions.plaques} mono aria-describedby="vitrine-plaque-aide" />
        </Choix>
      </div>
    </Carte>
  );
}
