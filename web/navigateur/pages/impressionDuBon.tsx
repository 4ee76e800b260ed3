// A test page for a note's second and third steps, the printer-absent screen and the reprint question,
// over the worker's real database filled by the real server and the module's real route table, and over
// a printer bridge the test drives: the printer answers ready or absent, `imprimer` succeeds or fails,
// and every printer command asked and every byte stream printed is kept (the host's other commands
// answer nothing). The session person may print the notes. `geste` runs a gesture of
// `useActionsMarketeur` to build the notes; `/marketeur/essai-reimpression/{id}?numero=…` stands for a
// printed note's card with its reprint question.
import { useState } from 'react';
import { useParams, useSearchParams } from 'react-router';
import { chargerDomaine } from '../../src/domaine';
import { type ActionsMarketeur, actionsMarketeur } from '../../src/marketeur/gestes';
import { ReimprimerLeBon } from '../../src/marketeur/bons';
import { TABLE_MARKETEUR } from '../../src/socle/routes/marketeur';
import { routesDuBureau, routesDuTelephone } from '../../src/socle/routes/tables';
import { type EssaiDuMarketeur, essaiDuMarketeur } from './moduleMarketeur';

interface Imprimante {
  /** The answer to `imprimante_prete`. */
  prete: boolean;
  /** While set, `imprimer` fails. */
  enPanne: boolean;
  /** Every command asked, in order. */
  commandes: string[];
  /** Every byte stream printed, in order. */
  documents: number[][];
}

declare global {
  interface Window {
    essaiImpression: EssaiDuMarketeur & {
      imprimante: Imprimante;
      geste<N extends keyof ActionsMarketeur>(nom: N, ...args: Parameters<ActionsMarketeur[N]>): Promise<unknown>;
    };
  }
}

const imprimante: Imprimante = { prete: true, enPanne: false, commandes: [], documents: [] };
globalThis.__AMBRELUNE_HOTE__ = {
  invoke: async (commande, args) => {
    if (commande !== 'imprimante_prete' && commande !== 'imprimer') return null;
    imprimante.commandes.push(commande);
    if (commande === 'imprimante_prete') return imprimante.prete;
    if (imprimante.enPanne) throw "Aucune imprimante n'est installée sur ce poste.";
    imprimante.documents.push((args as { octets: number[] }).octets);
    return null;
  },
};

await chargerDomaine();

/** Stands for the printed note's card: its reprint button opens the question, which hands back its sentence. */
function CarteDuBonImprime() {
  const { id = '' } = useParams();
  const numero = useSearchParams()[0].get('numero') ?? '';
  const [ouverte, poserOuverte] = useState(false);
  const [confirmation, poserConfirmation] = useState<string | null>(null);
  return (
    <div>
      <h1>{numero}</h1>
      <button type="button" className="btn" onClick={() => poserOuverte(true)}>
        {'Réimprimer'}
      </button>
      {confirmation && <p role="status">{confirmation}</p>}
      {ouverte && <ReimprimerLeBon bon={{ id, numeroComplet: numero }} surFermeture={() => poserOuverte(false)} surReimpression={poserConfirmation} />}
    </div>
  );
}

const essai = essaiDuMarketeur(
  (coque, genre) => [
    {
      path: '/marketeur',
      element: coque,
      children: [
        { path: 'essai-reimpression/:id', element: <CarteDuBonImprime /> },
        ...(genre === 'poste' ? routesDuBureau(TABLE_MARKETEUR) : routesDuTelephone(TABLE_MARKETEUR)),
      ],
    },
  ],
  '#/marketeur/bons-de-livraison',
);

window.essaiImpression = {
  ...essai,
  preparer: async (fichier, session) => {
    await essai.preparer(fichier, session);
    essai.poserLesGestes(['imprimer_bons']);
  },
  imprimante,
  geste: (nom, ...args) => (actionsMarketeur(essai.base())[nom] as (...a: unknown[]) => Promise<unknown>)(...args),
};
