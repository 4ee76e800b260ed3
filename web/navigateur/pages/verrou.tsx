// A test page: the lock-delay section inside the settings zone of an open session, reopened with the
// device code (every load with a kept code starts locked).
import { createRoot } from 'react-dom/client';
import '../../src/design/style.css';
import { chargerDomaine } from '../../src/domaine';
import { RubriqueVerrou, Verrou } from '../../src/socle/entree';
import { FournisseurDroits, FournisseurSession, useSession, Zone } from '../../src/socle/session';

function Essai() {
  const { phase } = useSession();
  if (phase === 'verrouille') return <Verrou />;
  if (phase !== 'ouverte') return <p>Phase : {phase}</p>;
  return (
    <main style={{ padding: 'var(--esp-10)', maxWidth: 760 }}>
      <FournisseurDroits>
        <Zone cle="reglages">
          <RubriqueVerrou />
        </Zone>
      </FournisseurDroits>
    </main>
  );
}

await chargerDomaine();
createRoot(document.getElementById('racine')!).render(
  <FournisseurSession>
    <Essai />
  </FournisseurSession>,
);
