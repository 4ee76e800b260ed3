// A new paper of a truck: one of the kinds, found among the suggestions, or a name typed; the day it was
// delivered and the last day it is valid.
import { useMemo, useState } from 'react';
import { GENRES_PAPIER, libellePapier, type LigneCamions, NOM_DE_PAPIER_MAX } from '../../domaine';
import { ChampSuggestions } from '../../design/choix/ChampSuggestions';
import { dateDepuisTexte } from '../../socle/formulaires';
import { DatesDuPapier, erreurDuChamp, type ErreurDeFenetre, FenetreDuCamion, fauteDesDates } from './FenetreDuCamion';
import { useActionsCamions } from './useActionsCamions';

const TITRE = 'Nouveau papier du {immatriculation}';
const EXPLICATION = "Cherchez le papier dans la liste, ou écrivez le nom d'un autre.";
const PAPIER = 'Papier';
const PAPIER_VIDE = 'Choisissez le papier, ou écrivez son nom.';
const ACTION = 'Enregistrer le papier';
const ECHEC = "Le papier n'a pas pu être enregistré sur cet appareil. Réessayez.";

export function FenetrePapier({ camion, fermer }: { camion: Pick<LigneCamions, 'id' | 'immatriculation'>; fermer(): void }) {
  const { ajouterPapier } = useActionsCamions();
  const [nom, poserNom] = useState('');
  const [delivre, poserDelivre] = useState('');
  const [valable, poserValable] = useState('');
  const [erreur, poserErreur] = useState<ErreurDeFenetre | null>(null);
  const suggestions = useMemo(() => GENRES_PAPIER.map((genre) => ({ valeur: genre, libelle: libellePapier(genre) })), []);
  const dates = { delivre, valable, lues: { delivre: dateDepuisTexte(delivre), valable: dateDepuisTexte(valable) } };
  const ligneDuPapier = erreurDuChamp(erreur, 'genre');
  return (
    <FenetreDuCamion
      id="papier"
      titre={TITRE.replace('{immatriculation}', camion.immatriculation)}
      explication={EXPLICATION}
      action={ACTION}
      tape={nom !== '' || delivre !== '' || valable !== ''}
      champs={['genre', 'delivre_le', 'valable_jusquau']}
      echec={ECHEC}
      verifier={() => (nom.trim() === '' ? { champ: 'genre', message: PAPIER_VIDE } : fauteDesDates(dates))}
      ecrire={() => ajouterPapier(camion.id, { genre: nom, delivre_le: dates.lues.delivre, valable_jusquau: dates.lues.valable! })}
      erreur={erreur}
      poserErreur={poserErreur}
      fermer={fermer}
    >
      <div className="f">
        <label htmlFor="papier-nom">{PAPIER}</label>
        <ChampSuggestions
          id="papier-nom"
          valeur={nom}
          onChange={poserNom}
          suggestions={suggestions}
          onChoisir={(s) => poserNom(s.libelle)}
          placeholder="Accès au port, visite technique…"
          maxLength={NOM_DE_PAPIER_MAX}
          invalide={ligneDuPapier !== null}
          aria-describedby={ligneDuPapier ? 'papier-nom-ligne' : undefined}
        />
        {ligneDuPapier && (
          <div className="help er" role="alert" id="papier-nom-ligne">
            {ligneDuPapier}
          </div>
        )}
      </div>
      <DatesDuPapier id="papier" dates={dates} poserDelivre={poserDelivre} poserValable={poserValable} erreur={erreur} />
    </FenetreDuCamion>
  );
}
