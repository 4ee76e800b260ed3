// The card of one purchase order. Its layout follows where the order stands: the client's request with the
// note that serves it; the choice of the sommier of the first note, then of each next one, when no single
// sommier holds the remainder; what each note took from its sommier once several served it. Creating a
// note changes the local database, and the card moves by itself to its next layout.
import { useMemo } from 'react';
import { Navigate, useParams } from 'react-router';
import { Note } from '../../design';
import { bonAnnonce, type GabaritCommande, phraseBonImprime, sommierQuiSuffit } from '../../domaine';
import { aujourdhui } from '../../socle/horloge';
import { M } from '../adresses';
import { BonsDeLaCommande } from './BonsDeLaCommande';
import { ChoixDuSommier } from './ChoixDuSommier';
import { EnTete } from './EnTete';
import { DecisionSurLaCommande, FinDeLaCommande } from './FinDeLaCommande';
import { LaCommande } from './LaCommande';
import { LaDemande } from './LaDemande';
import { Livraison } from './Livraison';
import { PhraseLiee } from './PhraseLiee';
import { SommiersApres } from './SommiersApres';
import { type Fiche, useFiche } from './useFiche';
import { type Creation, useCreation } from './useCreation';
import './ficheCommande.css';

const CHOIX: readonly GabaritCommande[] = ['premier_bon', 'bon_suivant'];

export function FicheCommande() {
  const id = useParams().id ?? '';
  const { fiche, pret } = useFiche(id);
  const creation = useCreation(id);
  if (!pret) return null;
  if (!fiche) return <Navigate to={M.commandes} replace />;
  return <LaFiche fiche={fiche} creation={creation} />;
}

function LaFiche({ fiche, creation }: { fiche: Fiche; creation: Creation }) {
  const { commande, gabarit, sommiers, ecartDe } = fiche;
  const quiSuffit = useMemo(
    () => (commande.etat === 'a_traiter' ? sommierQuiSuffit(commande.reste, sommiers, commande.produit_id, (s) => ecartDe(s.id) !== null) : null),
    [commande, sommiers, ecartDe],
  );
  const unSeulBon = gabarit === 'demande' && quiSuffit !== null;
  const choix = CHOIX.includes(gabarit);

  return (
    <div className="fiche-commande">
      <EnTete fiche={fiche} unSeulBon={unSeulBon} />
      {creation.erreur && !choix && (
        <Note ton="er" icone="attention" alerte>
          {creation.erreur.message}
        </Note>
      )}
      {(gabarit === 'bon_suivant' || gabarit === 'servie_en_plusieurs_bons') && <Annonce fiche={fiche} />}
      <div className="rangee-de-la-commande">
        {gabarit === 'premier_bon' ? <LaCommande fiche={fiche} /> : <BonsDeLaCommande fiche={fiche} quiSuffit={quiSuffit} />}
        <Livraison fiche={fiche} />
      </div>
      {choix && <ChoixDuSommier fiche={fiche} creation={creation} />}
      {gabarit === 'servie_en_plusieurs_bons' && <SommiersApres fiche={fiche} />}
      {gabarit === 'demande' ? (
        <>
          <LaDemande fiche={fiche} unSeulBon={unSeulBon} />
          <DecisionSurLaCommande commande={commande} />
        </>
      ) : (
        <FinDeLaCommande commande={commande} en="carte" />
      )}
    </div>
  );
}

/** The note just printed for this order, on the day it was printed. */
function Annonce({ fiche }: { fiche: Fiche }) {
  const { commande, sommiers } = fiche;
  const phrase = useMemo(() => {
    const annonce = bonAnnonce(commande.bons, aujourdhui());
    return annonce && phraseBonImprime(annonce, commande.bons, sommiers, commande.reste, commande.produit_id);
  }, [commande, sommiers]);
  if (!phrase) return null;
  return (
    <Note ton="ok" icone="coche">
      <strong>
        <PhraseLiee de={phrase.fort} />
      </strong>
      <PhraseLiee de={phrase.suite} />
    </Note>
  );
}
