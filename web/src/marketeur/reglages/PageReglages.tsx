// The settings page: the header section and the thresholds, saved separately and each with its own
// error and saved mark, then the lock, and the users card with the issuing desk. Nothing shows under
// the header until the settings row is read; an anchor in the address scrolls to its section, again
// when the row arrives. Leaving with a section changed asks first.
import { Link } from 'react-router';
import { Icone } from '../../design';
import { type LigneReglagesMarketeur, posteEmetteurDesReglages } from '../../domaine';
import { CarteUtilisateurs } from '../../socle/comptes';
import { useAncreDeLAdresse } from '../../socle/coques';
import { RubriqueVerrou } from '../../socle/entree';
import { AvertirEnQuittant } from '../../socle/formulaires';
import { useSaisie } from '../../socle/session';
import { M } from '../adresses';
import { useReglages } from '../lectures';
import { EnteteReglages, REGLAGES } from './EnteteReglages';
import { useCePosteEmet } from './lectures';
import { enteteChangee, SectionEntete, useSectionEntete } from './SectionEntete';
import { SectionSeuils, seuilsChanges, useSectionSeuils } from './SectionSeuils';

const REGLAGE_DE_L_IMPRESSION = "Réglage de l'impression";

export function PageReglages() {
  const { reglages } = useReglages();
  useAncreDeLAdresse(reglages !== null);

  return (
    <div className="page-reglages">
      <EnteteReglages courant="entete" fil={[{ libelle: REGLAGES }]} />
      {reglages && <Sections reglages={reglages} />}
    </div>
  );
}

function Sections({ reglages }: { reglages: LigneReglagesMarketeur }) {
  const saisie = useSaisie();
  const entete = useSectionEntete(reglages);
  const seuils = useSectionSeuils(reglages);
  const bureau = entete.saisie.bureau.trim() !== '' ? entete.saisie.bureau : (reglages.bureau ?? '');
  return (
    <>
      {/* A section just saved is not changed, even before the row comes back with what it saved. */}
      <AvertirEnQuittant actif={(enteteChangee(entete, reglages) && !entete.enregistre) || (seuilsChanges(seuils, reglages) && !seuils.enregistre)} />
      <SectionEntete section={entete} reglages={reglages} saisie={saisie} />
      <SectionSeuils section={seuils} reglages={reglages} saisie={saisie} />
      <RubriqueVerrou />
      <CarteUtilisateurs nouveau={M.utilisateurNouveau} profils={M.profils}>
        <PosteEmetteur bureau={bureau} exemplaires={reglages.exemplaires_liasse} />
      </CarteUtilisateurs>
    </>
  );
}

function PosteEmetteur({ bureau, exemplaires }: { bureau: string; exemplaires: number | null }) {
  const { cePoste, nomDuPoste } = useCePosteEmet();
  const { poste, suite } = posteEmetteurDesReglages(cePoste, nomDuPoste, bureau, exemplaires);
  return (
    <div className="poste-emetteur">
      <Icone nom="imprimante" />
      <div>
        <strong>{poste}</strong>
        <p>{suite}</p>
      </div>
      <Link className="btn sm" to={M.impression}>
        {REGLAGE_DE_L_IMPRESSION}
      </Link>
    </div>
  );
}
