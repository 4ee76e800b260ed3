// "/": the home of the company's first active module; with none, a screen that says so.
import { Navigate } from 'react-router';
import { TitreEcran } from '../../design/TitreEcran';
import { useModulesDeLAbonne } from '../coques';
import { AppelezLeSupport, CadreEntree } from '../entree';
import { useSession } from '../session';

export const AUCUN_MODULE = "Aucun module n'est ouvert";
const PAS_DE_MODULE_ACTIF = "Votre société n'a pas encore de module actif dans cette version : ";
const SE_DECONNECTER = 'Se déconnecter';

export function VersLAccueil() {
  const [premier] = useModulesDeLAbonne();
  return premier ? <Navigate to={`/${premier.cle}`} replace /> : <AucunModule />;
}

export function AucunModule() {
  const { deconnecter } = useSession();
  return (
    <CadreEntree sousTitre="">
      <TitreEcran
        titre={AUCUN_MODULE}
        introduction={
          <>
            {PAS_DE_MODULE_ACTIF}
            <AppelezLeSupport />.
          </>
        }
      />
      <button type="button" className="btn lg" onClick={() => void deconnecter()}>
        {SE_DECONNECTER}
      </button>
    </CadreEntree>
  );
}
