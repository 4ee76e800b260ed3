// A test page for the haulier's truck screens in both shells, over the worker's real database, with the
// module's real route table; the truck dialogs open from a page of their own, and the next write may be
// made to fail once, with nothing written.
import { useState } from 'react';
import { useParams } from 'react-router';
import { chargerDomaine } from '../../src/domaine';
import { TABLE_TRANSPORT } from '../../src/socle/routes/transport';
import { routesDuBureau, routesDuTelephone } from '../../src/socle/routes/tables';
import { FenetreKilometrage, FenetrePapier, FenetreRenouveler } from '../../src/transport/camions';
import { useParc } from '../../src/transport/camions/lectures';
import { type EssaiDuTransport, essaiDuTransport } from './moduleTransport';

declare global {
  interface Window {
    essaiCamions: EssaiDuTransport & {
      /** The next lot fails once, with nothing written. */
      echouerALaProchaineEcriture(): void;
    };
  }
}

/** The three dialogs of the truck `id`, each opened by a button of its title; renewal on its first paper. */
function FenetresDEssai() {
  const { id } = useParams();
  const { parId } = useParc();
  const [ouverte, poserOuverte] = useState<'kilometrage' | 'papier' | 'renouveler' | null>(null);
  const camion = parId.get(id ?? '');
  if (!camion) return null;
  const fermer = () => poserOuverte(null);
  const papier = camion.suivis[0]?.papier;
  return (
    <>
      <h1>Fenêtres du camion</h1>
      <button type="button" className="btn" onClick={() => poserOuverte('kilometrage')}>
        Noter le kilométrage
      </button>
      <button type="button" className="btn" onClick={() => poserOuverte('papier')}>
        Nouveau papier
      </button>
      <button type="button" className="btn" onClick={() => poserOuverte('renouveler')}>
        Renouveler
      </button>
      {ouverte === 'kilometrage' && <FenetreKilometrage camion={camion} fermer={fermer} />}
      {ouverte === 'papier' && <FenetrePapier camion={camion} fermer={fermer} />}
      {ouverte === 'renouveler' && papier && <FenetreRenouveler papier={papier} immatriculation={camion.immatriculation} fermer={fermer} />}
    </>
  );
}

await chargerDomaine();
const essai = essaiDuTransport(
  (coque, genre) => [
    {
      path: '/transport',
      element: coque,
      children: [
        ...(genre === 'poste' ? routesDuBureau(TABLE_TRANSPORT) : routesDuTelephone(TABLE_TRANSPORT)),
        { path: 'essai-fenetres/:id', element: <FenetresDEssai /> },
      ],
    },
  ],
  '#/transport/camions',
);
let echecs = 0;
window.essaiCamions = {
  ...essai,
  async preparer(fichier, session) {
    await essai.preparer(fichier, session);
    const base = essai.base();
    const ecrire = base.ecrire;
    base.ecrire = (ecritures, contexte) => {
      if (echecs > 0) {
        echecs -= 1;
        return Promise.reject(new Error('disque plein'));
      }
      return ecrire(ecritures, contexte);
    };
    // The shell opens the database again, now with the failure the test may ask for.
    essai.montrer('poste');
  },
  echouerALaProchaineEcriture() {
    echecs = 1;
  },
};
