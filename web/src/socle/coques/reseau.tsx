// The network words, the same on both shells: what waits to leave, and since when the network is missing.
import { Fragment } from 'react';
import { formaterHeure } from '../../domaine';
import { useEnvoisEnAttente, useEtatSynchro } from '../../donnees/lectures';
import { nombreDeSaisies } from './saisies';

export const TOUT_EST_ENVOYE = 'Tout est envoyé';
/** The offline sentences both modules give: on a phone, and where no note is printed. */
export const CHIFFRES_DE_LA_DERNIERE_MISE_A_JOUR = 'Chiffres de la dernière mise à jour';
export const LES_SAISIES_PARTIRONT = 'Continuez : les saisies partiront quand le réseau reviendra.';
export const ENVOI_EN_COURS = 'Envoi en cours';
const SANS_RESEAU = 'Sans réseau';
const SANS_RESEAU_DEPUIS = 'Sans réseau depuis ';
const A_ENVOYER = ' à envoyer';
const SEPARATEUR = '· ';

/** "{n} à envoyer". */
export const aEnvoyer = (enAttente: number): string => `${enAttente}${A_ENVOYER}`;

/** "Sans réseau depuis 10 h 40", or "Sans réseau" when the outage's time is unknown. */
export const sansReseau = (depuis: string | null): string =>
  depuis === null ? SANS_RESEAU : `${SANS_RESEAU_DEPUIS}${formaterHeure(depuis)}`;

/** The words in their pieces: the line may break only between two of them. */
function morceauxDuReseau(enLigne: boolean, enAttente: number, sansReseauDepuis: string | null): string[] {
  if (enLigne) return [enAttente > 0 ? aEnvoyer(enAttente) : TOUT_EST_ENVOYE];
  return enAttente > 0 ? [sansReseau(sansReseauDepuis), `${SEPARATEUR}${aEnvoyer(enAttente)}`] : [sansReseau(sansReseauDepuis)];
}

export function motsDuReseau(enLigne: boolean, enAttente: number, sansReseauDepuis: string | null): string {
  return morceauxDuReseau(enLigne, enAttente, sansReseauDepuis).join(' ');
}

/** The network words, breaking before "· {n} à envoyer" when short of room and never inside a piece. */
export function MotsEnMorceaux({ enLigne, enAttente, sansReseauDepuis }: Reseau) {
  const morceaux = morceauxDuReseau(enLigne, enAttente, sansReseauDepuis);
  return (
    <span>
      {morceaux.map((morceau, i) => (
        <Fragment key={morceau}>
          {i > 0 && ' '}
          <span className="morceau">{morceau}</span>
        </Fragment>
      ))}
    </span>
  );
}

export interface Reseau {
  enLigne: boolean;
  /** The entries waiting (nombreDeSaisies of the queue). */
  enAttente: number;
  sansReseauDepuis: string | null;
  envoiEnCours: boolean;
}

/** The network as both shells' pills show it. */
export function useReseau(): Reseau {
  const { enLigne, sansReseauDepuis, envoiEnCours } = useEtatSynchro();
  const enAttente = nombreDeSaisies(useEnvoisEnAttente());
  return { enLigne, enAttente, sansReseauDepuis, envoiEnCours };
}
