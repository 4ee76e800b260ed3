// The marketer's home: the first-use page while the company has neither sommier nor note, else the
// dashboard; chosen only once the computation has answered, so it never shows the wrong one first.
import { useLecture } from '../../donnees/lectures';
import { aujourdhui } from '../../socle/horloge';
import { useAbonne } from '../lectures/reglages';
import { lectureDeLAccueil } from './lectures';
import { PagePremiereUtilisation } from './PagePremiereUtilisation';
import { TableauDeBord } from './TableauDeBord';
import './accueil.css';

export function Accueil() {
  const { valeur: accueil } = useLecture(lectureDeLAccueil(useAbonne(), aujourdhui()));
  if (!accueil) return null;
  return accueil.rienEncore ? <PagePremiereUtilisation accueil={accueil} /> : <TableauDeBord accueil={accueil} />;
}
