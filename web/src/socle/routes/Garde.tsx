// The guard in front of every address but the entry screens and the showcase: the screen of the session's
// phase, the wait for the first download, then the application. A lock that falls on the open application
// lays over it: the screens stay in place, inert, hidden and unread, so that unlocking finds the entry in
// progress; any other phase drops them.
import { useMemo, useRef } from 'react';
import { Navigate, Outlet, ScrollRestoration } from 'react-router';
import { TitreEcran } from '../../design/TitreEcran';
import { useEtatSynchro } from '../../donnees/lectures';
import { FournisseurModulesDeLAbonne } from '../coques';
import { CadreEntree, ChoisirCode, ChoisirMotDePasse, Verrou } from '../entree';
import { GardeDesSaisies } from '../formulaires';
import { DelaiDuVerrou, FournisseurDroits, NomDeLaSociete, useSession, useSessionOuverte } from '../session';
import { AvecLeDomaine } from './AvecLeDomaine';
import { modulesActifs } from './modulesDeLAbonne';
import './routes.css';

export const PREMIERE_OUVERTURE = 'Première ouverture sur cet appareil';
export const COPIE_EN_LIGNE = 'Ambrelune copie vos données sur cet appareil. Ensuite, il travaillera même sans réseau.';
export const COPIE_SANS_RESEAU =
  'Ambrelune doit copier vos données sur cet appareil une première fois : il attend le réseau. Ensuite, il travaillera même sans lui.';

export function Garde() {
  const { phase } = useSession();
  // Signed out, the way to the sign-in form does not wait for the domain's module; every other screen does.
  if (phase === 'deconnecte') return <Navigate to="/connexion" replace />;
  return (
    <AvecLeDomaine>
      <GardeDeLaSession />
    </AvecLeDomaine>
  );
}

function GardeDeLaSession() {
  const { phase } = useSession();
  const { premiereDescenteFaite } = useEtatSynchro();
  // Open since the last sign-in with no phase but open and locked since: the lock may lay over it.
  const ouverteDepuisLaConnexion = useRef(false);
  if (phase === 'ouverte') ouverteDepuisLaConnexion.current = true;
  else if (phase !== 'verrouille') ouverteDepuisLaConnexion.current = false;

  switch (phase) {
    case 'deconnecte':
      return null;
    case 'mot-de-passe-a-changer':
      return <ChoisirMotDePasse />;
    case 'code-a-choisir':
      return <ChoisirCode />;
    case 'verrouille':
      if (!ouverteDepuisLaConnexion.current || !premiereDescenteFaite) return <Verrou />;
      return <ApplicationOuverte verrouillee />;
    case 'ouverte':
      return premiereDescenteFaite ? <ApplicationOuverte verrouillee={false} /> : <PremiereOuvertureSurCetAppareil />;
  }
}

/** Until the first full download is done: what the device waits for, and whether the network is there. */
function PremiereOuvertureSurCetAppareil() {
  const { enLigne } = useEtatSynchro();
  return (
    <CadreEntree sousTitre={<NomDeLaSociete />}>
      <div role="status">
        <TitreEcran titre={PREMIERE_OUVERTURE} introduction={enLigne ? COPIE_EN_LIGNE : COPIE_SANS_RESEAU} />
      </div>
    </CadreEntree>
  );
}

function ApplicationOuverte({ verrouillee }: { verrouillee: boolean }) {
  const { modules } = useSessionOuverte().abonne;
  const actifs = useMemo(() => modulesActifs(modules), [modules]);
  return (
    <>
      <div className="application" inert={verrouillee} aria-hidden={verrouillee || undefined}>
        <FournisseurModulesDeLAbonne modules={actifs}>
          <FournisseurDroits>
            <DelaiDuVerrou />
            <ScrollRestoration />
            <GardeDesSaisies>
              <Outlet />
            </GardeDesSaisies>
          </FournisseurDroits>
        </FournisseurModulesDeLAbonne>
      </div>
      {verrouillee && (
        <div className="verrou-par-dessus">
          <Verrou />
        </div>
      )}
    </>
  );
}
