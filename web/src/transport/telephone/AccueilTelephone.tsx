// The haulier's phone home: the trips under way and the return slips awaited side by side, the alerts, the
// trips under way with their drivers to call, then the notes to invoice, the money to receive, what the
// drivers are owed and the trucks' papers, each tile opening its list. Computed in the worker over the trips,
// invoices, drivers and fleet; nothing shows of them until it is read.
import { Carte, Ligne, LigneAlerte, TitreCache, Tuile } from '../../design/telephone';
import { useLecture } from '../../donnees/lectures';
import { aujourdhui } from '../../socle/horloge';
import { useSession } from '../../socle/session';
import { T } from '../adresses';
import { CarteAlertes } from './CarteAlertes';
import { TuileAFacturer } from './TuileAFacturer';
import { LigneDeLaCarte } from './LigneDeLaCarte';
import { lectureDeLAccueilDuTelephone } from './lectures';
import './telephone.css';

const AUCUN_VOYAGE_EN_COURS = 'Aucun voyage en cours';

export function AccueilTelephone() {
  const abonne = useSession().session?.abonne.id ?? null;
  const { valeur: accueil } = useLecture(lectureDeLAccueilDuTelephone(abonne, aujourdhui()));
  if (!accueil) return <TitreCache titre="Accueil" />;
  const { enCours, aRetourner, voyagesEnCours, aRecevoir, chauffeurs, papiers } = accueil;
  return (
    <>
      <TitreCache titre="Accueil" />
      <div className="tuiles-du-telephone">
        <Tuile couleur="pe" titre="En cours" valeur={enCours.valeur} unite="" vers={`${T.voyages}?onglet=en_cours`}>
          <span>{enCours.phrase}</span>
        </Tuile>
        <Tuile couleur={aRetourner.alerte ? 'al' : 'ok'} titre="À retourner" valeur={aRetourner.valeur} unite="" vers={`${T.voyages}?onglet=a_retourner`}>
          {aRetourner.alerte ? <LigneAlerte ton="al">{aRetourner.phrase}</LigneAlerte> : <span>{aRetourner.phrase}</span>}
        </Tuile>
      </div>
      <CarteAlertes />
      <Carte titre="Voyages en cours" nombre={voyagesEnCours.nombre} couleur="pe">
        {voyagesEnCours.lignes.map((l) => (
          <LigneDeLaCarte key={l.id} ligne={l} vers={T.voyage(l.id)} />
        ))}
        {voyagesEnCours.nombre === 0 && <Ligne titre={AUCUN_VOYAGE_EN_COURS} />}
      </Carte>
      <TuileAFacturer tuile={accueil.aFacturer} />
      <Tuile couleur="pe" titre="À recevoir" valeur={aRecevoir.valeur} vers={T.factures}>
        <span>{aRecevoir.phrase}</span>
      </Tuile>
      <Tuile couleur="pe" titre="À régler aux chauffeurs" valeur={chauffeurs.valeur} vers={T.chauffeurs}>
        <span>{chauffeurs.phrase}</span>
      </Tuile>
      <Tuile couleur={papiers.alerte ? 'er' : 'ok'} titre="Papiers à régler" vers={T.camions}>
        {papiers.alerte ? <LigneAlerte icone="attention">{papiers.phrase}</LigneAlerte> : <span>{papiers.phrase}</span>}
      </Tuile>
    </>
  );
}
