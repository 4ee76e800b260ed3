// Note a truck's mileage: its meter and the reading's day (today unless changed). The rule refuses a
// reading below the last one, under "Kilométrage au compteur".
import { useState } from 'react';
import { DATE_ILLISIBLE, entierDepuisTexte, explicationDuReleve, formaterDate, type LigneCamions } from '../../domaine';
import { Champ } from '../../socle/entree/Champ';
import { dateDepuisTexte } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import { erreurDuChamp, type ErreurDeFenetre, FenetreDuCamion } from './FenetreDuCamion';
import { useActionsCamions } from './useActionsCamions';

const TITRE = 'Noter le kilométrage du {immatriculation}';
const KILOMETRAGE_ILLISIBLE = 'Écrivez le kilométrage au compteur, un nombre entier.';
const ACTION = 'Noter le kilométrage';
const ECHEC = "Le kilométrage n'a pas pu être enregistré sur cet appareil. Réessayez.";

export function FenetreKilometrage({
  camion,
  fermer,
}: {
  camion: Pick<LigneCamions, 'id' | 'immatriculation' | 'kilometrage' | 'kilometrage_releve_le'>;
  fermer(): void;
}) {
  const { saisirKilometrage } = useActionsCamions();
  const [depart] = useState(() => formaterDate(aujourdhui()));
  const [kilometrage, poserKilometrage] = useState('');
  const [le, poserLe] = useState(depart);
  const [erreur, poserErreur] = useState<ErreurDeFenetre | null>(null);
  const lu = { kilometrage: entierDepuisTexte(kilometrage), le: dateDepuisTexte(le) };
  return (
    <FenetreDuCamion
      id="kilometrage"
      titre={TITRE.replace('{immatriculation}', camion.immatriculation)}
      explication={explicationDuReleve(camion)}
      action={ACTION}
      tape={kilometrage !== '' || le !== depart}
      champs={['kilometrage', 'kilometrage_releve_le']}
      echec={ECHEC}
      verifier={() =>
        lu.kilometrage === null
          ? { champ: 'kilometrage', message: KILOMETRAGE_ILLISIBLE }
          : lu.le === null
            ? { champ: 'kilometrage_releve_le', message: DATE_ILLISIBLE }
            : null
      }
      ecrire={() => saisirKilometrage(camion.id, lu.kilometrage!, lu.le!)}
      erreur={erreur}
      poserErreur={poserErreur}
      fermer={fermer}
    >
      <Champ
        id="kilometrage-compteur"
        libelle="Kilométrage au compteur"
        placeholder="0 km"
        inputMode="numeric"
        classe="num"
        valeur={kilometrage}
        surSaisie={poserKilometrage}
        erreur={erreurDuChamp(erreur, 'kilometrage')}
      />
      <Champ
        id="kilometrage-le"
        libelle="Relevé le"
        placeholder="jj/mm/aaaa"
        data-date=""
        valeur={le}
        surSaisie={poserLe}
        erreur={erreurDuChamp(erreur, 'kilometrage_releve_le')}
      />
    </FenetreDuCamion>
  );
}
