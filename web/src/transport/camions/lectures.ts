// What the truck screens read, computed in the worker beside the trips: the fleet, each truck with its
// driver, papers, oil change, tank and what its trips leave. The page receives the trucks without their
// trips, the truck list as its screen shows it, or one truck's card.
import { useMemo } from 'react';
import {
  type CamionFiche,
  type FicheDuCamion,
  ficheDuCamion,
  type ListeDesCamions,
  listeDesCamions,
  type CamionFicheAvecVoyages,
  type Parc,
  parc,
  parcSansVoyages,
} from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { calculDuTravailleur, type LectureDuTravailleur, lignesDuTravailleur } from '../../donnees/lecturesPartagees';
import { aujourdhui } from '../../socle/horloge';
import { useSession } from '../../socle/session';
import { CAMIONS, CHAUFFEURS, PAPIERS, REGLAGES } from '../lectures';
import { voyagesDeLaListeDuTravailleur } from '../voyages/lectures';

const COMPARTIMENTS = 'SELECT * FROM compartiments_camion ORDER BY rang';
const LIGNES_BAREMAGE = 'SELECT * FROM lignes_baremage ORDER BY hauteur_cm';

/** The whole fleet with every truck's trips, kept in the worker while no table under it changes. */
function parcDuTravailleur(abonne: string | null, jour: string): LectureDuTravailleur<Parc<CamionFicheAvecVoyages>> {
  return calculDuTravailleur(
    parc,
    lignesDuTravailleur(CAMIONS),
    lignesDuTravailleur(PAPIERS),
    lignesDuTravailleur(CHAUFFEURS),
    voyagesDeLaListeDuTravailleur(abonne, jour),
    lignesDuTravailleur(COMPARTIMENTS),
    lignesDuTravailleur(LIGNES_BAREMAGE),
    lignesDuTravailleur(REGLAGES, [abonne]),
    jour,
  );
}

export function lectureDuParc(abonne: string | null, jour: string): LectureDuTravailleur<Parc> {
  return calculDuTravailleur(parcSansVoyages, parcDuTravailleur(abonne, jour));
}

export function lectureDeLaListeDesCamions(abonne: string | null, jour: string): LectureDuTravailleur<ListeDesCamions> {
  return calculDuTravailleur(listeDesCamions, parcDuTravailleur(abonne, jour), jour);
}

export function lectureDeLaFicheDuCamion(abonne: string | null, jour: string, id: string): LectureDuTravailleur<FicheDuCamion | null> {
  return calculDuTravailleur(ficheDuCamion, parcDuTravailleur(abonne, jour), id, jour);
}

const useAbonne = (): string | null => useSession().session?.abonne.id ?? null;

/** Until the fleet is read: nothing is shown of it. */
const EN_LECTURE: Parc = { camions: [], pret: false, delaiAlerteJours: 0, seuilVidangeKm: 0 };

/** The fleet, its trucks without their trips: `lu` once read, `pret` once read with the settings row there. */
export function useParc(): Parc & { lu: boolean; parId: Map<string, CamionFiche> } {
  const { valeur, pret } = useLecture(lectureDuParc(useAbonne(), aujourdhui()));
  return useMemo(() => {
    const leParc = valeur ?? EN_LECTURE;
    return { ...leParc, lu: pret, parId: new Map(leParc.camions.map((c) => [c.id, c])) };
  }, [valeur, pret]);
}

/** The truck list as its screen shows it: figures, active trucks, the deactivated ones, what to follow. */
export function useListeDesCamions(): { liste: ListeDesCamions | null } {
  const { valeur } = useLecture(lectureDeLaListeDesCamions(useAbonne(), aujourdhui()));
  return { liste: valeur ?? null };
}

/** One truck as its card shows it (null when not found), once read. */
export function useFicheDuCamion(id: string): { fiche: FicheDuCamion | null; pret: boolean } {
  const { valeur, pret } = useLecture(lectureDeLaFicheDuCamion(useAbonne(), aujourdhui(), id));
  return { fiche: valeur ?? null, pret };
}
