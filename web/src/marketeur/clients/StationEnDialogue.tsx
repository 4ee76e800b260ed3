// "Nouvelle station", over the order form: a station of that client entered without leaving the order.
// The dialog's form keeps its keys: only its own Esc (close, asking first when something was typed) and
// Ctrl+Enter (save) act, and its submission never reaches the form below, whose fields lie outside it
// and lose nothing. A press outside closes it; saving creates the station in one lot and hands its id
// back. It keeps the focus as every modal dialog does.
import type { FormEvent } from 'react';
import { Icone, Note } from '../../design';
import { useFormulaireAuClavier, Voile } from '../../socle/formulaires';
import { ANNULER } from '../../socle/formulaires/textes';
import { ChampsDeLAffaire } from './ChampsDeLAffaire';
import { ChampsDeLaStation } from './ChampsDeLaStation';
import { ChampsDuPrix } from './ChampsDuPrix';
import { useApporteurs, useDestinationDeDepart } from './lectures';
import { STATION_VIDE, type ValeurStation } from './station';
import { ENREGISTRER_LA_STATION, NOM_DE_LA_STATION, NOUVELLE_STATION, UNE_STATION_DE_PLUS_POUR } from './textes';
import { useSaisieStation } from './useSaisieStation';
import './formulaires.css';

const ID = 'station-en-dialogue';

export interface ProprietesStationEnDialogue {
  clientId: string;
  clientNom: string;
  surFermeture(): void;
  /** The station is written: its id, for the order form to choose it once it is read. */
  surEnregistree(stationId: string): void;
}

export function StationEnDialogue({ surFermeture, ...proprietes }: ProprietesStationEnDialogue) {
  const { destinationId, pret } = useDestinationDeDepart();
  return (
    <Voile surPression={surFermeture}>
      {pret && <FormulaireDuDialogue {...proprietes} surFermeture={surFermeture} depart={{ ...STATION_VIDE, destinationId }} />}
    </Voile>
  );
}

function FormulaireDuDialogue({
  clientId,
  clientNom,
  surFermeture,
  surEnregistree,
  depart,
}: ProprietesStationEnDialogue & { depart: ValeurStation }) {
  const saisie = useSaisieStation(clientId, null, depart, (id) => surEnregistree(id));
  const { apporteurs } = useApporteurs();
  const formulaire = useFormulaireAuClavier({ quitter: surFermeture });
  const champs = { ids: ID, valeur: saisie.valeur, surChange: saisie.changer, erreurs: saisie.messages };
  const enregistrer = (evenement: FormEvent) => {
    evenement.preventDefault();
    // The order form around this dialog in the page's components never sees its submission.
    evenement.stopPropagation();
    saisie.enregistrer();
  };
  return (
    <form
      ref={formulaire}
      className="dlg station-en-dialogue"
      role="dialog"
      aria-modal="true"
      aria-labelledby={`${ID}-titre`}
      aria-describedby={`${ID}-explication`}
      onSubmit={enregistrer}
      noValidate
    >
      <h2 id={`${ID}-titre`}>{NOUVELLE_STATION}</h2>
      <p id={`${ID}-explication`}>{UNE_STATION_DE_PLUS_POUR.replace('{client}', clientNom)}</p>
      <div className="champs-en-colonnes">
        <ChampsDeLaStation {...champs} indiceDuNom={NOM_DE_LA_STATION} />
      </div>
      <div className="champs-en-colonnes">
        <ChampsDuPrix {...champs} reseau={saisie.reseau} sortie={saisie.sortie} />
        <ChampsDeLAffaire {...champs} apporteurs={apporteurs} />
      </div>
      {saisie.erreurGenerale && (
        <Note ton="er" icone="attention" alerte>
          {saisie.erreurGenerale}
        </Note>
      )}
      <div className="station-en-dialogue-boutons">
        <button type="button" className="btn" onClick={surFermeture}>
          {ANNULER}
        </button>
        <button type="submit" className="btn p" disabled={saisie.enCours}>
          <Icone nom="coche" />
          {ENREGISTRER_LA_STATION}
        </button>
      </div>
    </form>
  );
}
