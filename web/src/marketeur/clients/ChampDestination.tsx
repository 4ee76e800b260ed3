// The station's destination in the national grid: a searchable list of the company's destinations, with
// the tariff of the chosen one and whether it lies in the good zone (a tariff under the equalisation of
// petrol's price structure in force).
import { Pastille } from '../../design';
import { SelectRecherche } from '../../design/choix/SelectRecherche';
import { ESSENCE, estBonneZone, formaterParLitre } from '../../domaine';
import { useStructure } from '../lectures/referentiels';
import { Champ, ligneDuChamp } from '../../socle/formulaires/champs';
import { useOptionsDeDestinations } from './lectures';

const DESTINATION = 'Destination, dans la grille';
const CHOISIR = 'Choisir la destination';
const AUCUNE = 'Aucune destination ne correspond.';
const TARIF = 'Tarif {tarif} le litre';
const BONNE_ZONE = 'Bonne zone';
const HORS_BONNE_ZONE = 'Hors bonne zone';
const LA_BONNE_ZONE = 'Bonne zone : un tarif plus petit que la péréquation de {péréquation}.';

export interface ProprietesChampDestination {
  id: string;
  valeur: string;
  surChange(destinationId: string): void;
  erreur?: string | null;
  /** The station's own destination, offered even when it is switched off. */
  gardee?: string | null;
}

export function ChampDestination({ id, valeur, surChange, erreur, gardee = null }: ProprietesChampDestination) {
  const { options, destinations } = useOptionsDeDestinations(gardee);
  const perequation = useStructure(ESSENCE).structure?.perequation_transport ?? null;
  const destination = destinations.get(valeur);
  let aide = null;
  if (destination) {
    const bonne = perequation !== null && estBonneZone([{ tarif: destination.tarif, perequation }])[0];
    aide = (
      <>
        {TARIF.replace('{tarif}', formaterParLitre(destination.tarif))}
        {perequation !== null && <Pastille ton={bonne ? 'ok' : 'al'}>{bonne ? BONNE_ZONE : HORS_BONNE_ZONE}</Pastille>}
      </>
    );
  } else if (perequation !== null) {
    aide = LA_BONNE_ZONE.replace('{péréquation}', formaterParLitre(perequation));
  }
  return (
    <Champ id={id} libelle={DESTINATION} aide={aide} erreur={erreur}>
      <SelectRecherche
        id={id}
        options={options}
        valeur={valeur || null}
        onChange={surChange}
        placeholder={CHOISIR}
        vide={AUCUNE}
        invalide={Boolean(erreur)}
        aria-describedby={erreur || aide ? ligneDuChamp(id) : undefined}
      />
    </Champ>
  );
}
