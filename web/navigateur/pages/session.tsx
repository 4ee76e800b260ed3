// A test page served by the company's server itself: the session provider over the page's real local
// database, and the rights gates of a zone list, an entry screen and a closed zone while a session exists.
// `window.essaiSession.valeur()` gives the provider's operations to the test.
import { createRoot } from 'react-dom/client';
import { chargerDomaine } from '../../src/domaine';
import {
  EcranDeSaisie,
  FournisseurDroits,
  FournisseurSession,
  SiSaisie,
  useSession,
  type ValeurDeSession,
  Zone,
} from '../../src/socle/session';

declare global {
  interface Window {
    essaiSession: { valeur(): ValeurDeSession };
  }
}

let derniere: ValeurDeSession;
window.essaiSession = { valeur: () => derniere };

function Essai() {
  derniere = useSession();
  const { phase, session } = derniere;
  return (
    <main>
      <p>Phase : {phase}</p>
      {session && (
        <FournisseurDroits>
          <section aria-label="Clients">
            <Zone cle="clients">
              <h1>Clients</h1>
              <p>Liste des clients</p>
              <SiSaisie>
                <button>Nouveau client</button>
              </SiSaisie>
            </Zone>
          </section>
          <section aria-label="Nouveau client">
            <EcranDeSaisie zone="clients">
              <form aria-label="Formulaire client" />
            </EcranDeSaisie>
          </section>
          <section aria-label="Charges">
            <Zone cle="charges">
              <h1>Charges</h1>
            </Zone>
          </section>
        </FournisseurDroits>
      )}
    </main>
  );
}

await chargerDomaine();
createRoot(document.getElementById('racine')!).render(
  <FournisseurSession>
    <Essai />
  </FournisseurSession>,
);
