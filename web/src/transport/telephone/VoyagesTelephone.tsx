// The phone's trip lists: those under way, those whose return slip is awaited and those done, one card of
// rows each opening its trip, the driver's call button on every row but a done one. The list chosen stays in
// the address; the rows are computed in the worker, a page at a time.
import { Carte, Ligne, TitreCache } from '../../design/telephone';
import type { ListeDesVoyagesAuTelephone } from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import { ChoixDeListe } from '../../socle/coques';
import { aujourdhui } from '../../socle/horloge';
import { Pages, useChoixDansLAdresse, usePageDemandee } from '../../socle/listes';
import { useSession } from '../../socle/session';
import { T } from '../adresses';
import { LigneDeLaCarte } from './LigneDeLaCarte';
import { lectureDesVoyagesDuTelephone } from './lectures';
import './telephone.css';

const LISTES: readonly { valeur: ListeDesVoyagesAuTelephone; libelle: string }[] = [
  { valeur: 'en_cours', libelle: 'En cours' },
  { valeur: 'a_retourner', libelle: 'À retourner' },
  { valeur: 'termines', libelle: 'Terminés' },
];
const VALEURS = LISTES.map((l) => l.valeur);
const AUCUN_VOYAGE = 'Aucun voyage';

export function VoyagesTelephone() {
  const abonne = useSession().session?.abonne.id ?? null;
  const [liste, choisir] = useChoixDansLAdresse<ListeDesVoyagesAuTelephone>('onglet', VALEURS, 'en_cours');
  const { demandee, poser } = usePageDemandee();
  const { valeur: voyages } = useLectureSuivie(lectureDesVoyagesDuTelephone(abonne, aujourdhui(), liste, demandee));
  return (
    <>
      <TitreCache titre="Voyages" />
      <ChoixDeListe choix={LISTES} valeur={liste} onChoisir={choisir} />
      {voyages && (
        <Carte titre={voyages.titre} nombre={voyages.nombre}>
          {voyages.lignes.map((l) => (
            <LigneDeLaCarte key={l.id} ligne={l} vers={T.voyage(l.id)} />
          ))}
          {voyages.nombre === 0 && <Ligne titre={AUCUN_VOYAGE} />}
        </Carte>
      )}
      {voyages && <Pages page={voyages.page} pages={voyages.pages} poser={poser} total={voyages.nombre} nature="voyages" />}
    </>
  );
}
