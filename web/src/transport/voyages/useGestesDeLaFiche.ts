// The trip card's gestures, one at a time for the whole card: a gesture's checks first (their errors
// under their fields), then its write; a refusal under its field when the card has it, else in the general
// note; a success clears the errors. Once a gesture is written, no step gesture is offered again until
// the live read shows its change.
import { useState } from 'react';
import type { VoyageVu } from '../../domaine';
import { useEnregistrement } from '../../socle/formulaires';
import { echecDeLEnregistrement } from '../../socle/formulaires/echec';
import { PAS_ENREGISTRE } from './textesDuNouveauVoyage';

/** The columns whose refusal shows under the card's field. */
export const CHAMPS_DE_LA_FICHE = [
  'charge_litres',
  'charge_le',
  'km_depart',
  'frais_route_remis_le',
  'depote_litres',
  'depote_le',
  'contre_plein_litres',
  'retour_remis_le',
  'retour_recu_par',
  'km_retour',
] as const;

export type ErreursDeLaFiche = Partial<Record<(typeof CHAMPS_DE_LA_FICHE)[number], string>>;

export interface GestesDeLaFiche {
  /** A gesture runs. */
  enCours: boolean;
  /** The last gesture's change is not yet read: no step gesture is offered. */
  enAttente: boolean;
  erreurs: ErreursDeLaFiche;
  generale: string | null;
  /** Unless a gesture runs: shows `controles` when there are some, else writes; answers whether it wrote. */
  faire(controles: ErreursDeLaFiche, ecrire: () => Promise<void>): Promise<boolean>;
}

/** Where the trip stands, as far as its step gestures go. */
const pointDuVoyage = (v: VoyageVu): string => `${v.etape}|${v.bon_signe}|${v.frais_route_remis_le ?? ''}`;

export function useGestesDeLaFiche(voyage: VoyageVu): GestesDeLaFiche {
  const { enCours, enregistrer } = useEnregistrement();
  const [erreurs, poserErreurs] = useState<ErreursDeLaFiche>({});
  const [generale, poserGenerale] = useState<string | null>(null);
  const [ecritDepuis, poserEcritDepuis] = useState<string | null>(null);
  const point = pointDuVoyage(voyage);

  const faire = async (controles: ErreursDeLaFiche, ecrire: () => Promise<void>): Promise<boolean> =>
    (await enregistrer(async () => {
      if (Object.keys(controles).length > 0) {
        poserErreurs(controles);
        poserGenerale(null);
        return false;
      }
      try {
        await ecrire();
      } catch (echec) {
        const { refus, generale: phrase } = echecDeLEnregistrement(echec, CHAMPS_DE_LA_FICHE, PAS_ENREGISTRE);
        poserErreurs(refus ? { [refus.champ]: refus.raison } : {});
        poserGenerale(phrase);
        return false;
      }
      poserErreurs({});
      poserGenerale(null);
      poserEcritDepuis(point);
      return true;
    })) ?? false;

  return { enCours, enAttente: ecritDepuis === point, erreurs, generale, faire };
}
