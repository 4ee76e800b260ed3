// A test page for the client and station forms, over the worker's real database filled by the real
// server, with the module's real route table; and a stand-in order form at "essai-commande/:id" that opens
// the "Nouvelle station" dialog for that client over itself, with a quantity field, the station it
// chose and the number of times it was submitted.
import { type FormEvent, useState } from 'react';
import { useNavigate, useParams } from 'react-router';
import { chargerDomaine } from '../../src/domaine';
import { StationEnDialogue } from '../../src/marketeur/clients';
import { useFormulaireAuClavier } from '../../src/socle/formulaires';
import { TABLE_MARKETEUR } from '../../src/socle/routes/marketeur';
import { routesDuBureau, routesDuTelephone } from '../../src/socle/routes/tables';
import { type EssaiDuMarketeur, essaiDuMarketeur } from './moduleMarketeur';

declare global {
  interface Window {
    essaiFormulairesClients: EssaiDuMarketeur;
  }
}

function CommandeDEssai() {
  const { id = '' } = useParams();
  const naviguer = useNavigate();
  const [quantite, poserQuantite] = useState('');
  const [station, poserStation] = useState('');
  const [envois, poserEnvois] = useState(0);
  const [dialogue, poserDialogue] = useState(false);
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer('/marketeur'), curseur: false });
  const envoyer = (evenement: FormEvent) => {
    evenement.preventDefault();
    poserEnvois((n) => n + 1);
  };
  return (
    <form ref={formulaire} onSubmit={envoyer} style={{ display: 'grid', gap: 16 }}>
      <h1>Bon de commande d'essai</h1>
      <div className="f">
        <label htmlFor="quantite">Quantité</label>
        <input id="quantite" className="fi" value={quantite} onChange={(e) => poserQuantite(e.target.value)} />
      </div>
      <p>
        Station choisie : <output aria-label="Station choisie">{station}</output> · envois : <output aria-label="Envois">{envois}</output>
      </p>
      <div>
        <button type="button" className="btn" onClick={() => poserDialogue(true)}>
          Nouvelle station
        </button>
        <button type="submit" className="btn p">
          Enregistrer le bon de commande
        </button>
      </div>
      {dialogue && (
        <StationEnDialogue
          clientId={id}
          clientNom="Total Kaloum"
          surFermeture={() => poserDialogue(false)}
          surEnregistree={(stationId) => {
            poserStation(stationId);
            poserDialogue(false);
          }}
        />
      )}
    </form>
  );
}

await chargerDomaine();
window.essaiFormulairesClients = essaiDuMarketeur(
  (coque, genre) => [
    {
      path: '/marketeur',
      element: coque,
      children: [
        ...(genre === 'poste' ? routesDuBureau(TABLE_MARKETEUR) : routesDuTelephone(TABLE_MARKETEUR)),
        { path: 'essai-commande/:id', element: <CommandeDEssai /> },
      ],
    },
  ],
  '#/marketeur/clients/nouveau',
);
