// Renew a truck's paper: the new paper's two days; the old one stays on the card with its date.
import { useState } from 'react';
import { explicationDuRenouvellement, formaterDate, libellePapier, type LigneDocumentsCamion } from '../../domaine';
import { dateDepuisTexte } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import { DatesDuPapier, type ErreurDeFenetre, FenetreDuCamion, fauteDesDates } from './FenetreDuCamion';
import { useActionsCamions } from './useActionsCamions';

const TITRE = 'Renouveler : {libelle}';
const ACTION = 'Renouveler le papier';
const ECHEC = "Le papier n'a pas pu être renouvelé sur cet appareil. Réessayez.";

export function FenetreRenouveler({
  papier,
  immatriculation,
  fermer,
}: {
  papier: Pick<LigneDocumentsCamion, 'id' | 'camion_id' | 'genre' | 'valable_jusquau'>;
  immatriculation: string;
  fermer(): void;
}) {
  const { renouvelerPapier } = useActionsCamions();
  const [depart] = useState(() => formaterDate(aujourdhui()));
  const [delivre, poserDelivre] = useState(depart);
  const [valable, poserValable] = useState('');
  const [erreur, poserErreur] = useState<ErreurDeFenetre | null>(null);
  const dates = { delivre, valable, lues: { delivre: dateDepuisTexte(delivre), valable: dateDepuisTexte(valable) } };
  return (
    <FenetreDuCamion
      id="renouveler"
      titre={TITRE.replace('{libelle}', libellePapier(papier.genre))}
      explication={explicationDuRenouvellement(immatriculation, papier.valable_jusquau)}
      action={ACTION}
      tape={delivre !== depart || valable !== ''}
      champs={['delivre_le', 'valable_jusquau']}
      echec={ECHEC}
      verifier={() => fauteDesDates(dates)}
      ecrire={() => renouvelerPapier(papier, dates.lues.delivre, dates.lues.valable!)}
      erreur={erreur}
      poserErreur={poserErreur}
      fermer={fermer}
    >
      <DatesDuPapier id="renouveler" dates={dates} poserDelivre={poserDelivre} poserValable={poserValable} erreur={erreur} />
    </FenetreDuCamion>
  );
}
