// A test page for the carrier invoice screens in both shells, over the worker's real database filled by the
// real server, with the module's real route table; the payment dialog opens on its own address with what the
// address says (the carrier invoice to pay, the amount proposed, the note's threshold, the fuel note). The
// test can make the next write fail once, as a full disk would. It answers as the list page does.
import { useState } from 'react';
import { useSearchParams } from 'react-router';
import { chargerDomaine } from '../../src/domaine';
import { useActionsPaiementsFactures } from '../../src/marketeur/gestes/paiementsFactures';
import { FenetrePayer } from '../../src/marketeur/pieces/FenetrePayer';
import { TABLE_MARKETEUR } from '../../src/socle/routes/marketeur';
import { routesDuBureau, routesDuTelephone } from '../../src/socle/routes/tables';
import { avecDesEchecs } from './moduleDEssai';
import { type EssaiDuMarketeur, essaiDuMarketeur } from './moduleMarketeur';

declare global {
  interface Window {
    essaiListesBons: EssaiDuMarketeur;
    essaiFacturesTransport: EssaiDuMarketeur & {
      /** The next lot fails once, with nothing written. */
      echouerALaProchaineEcriture(): void;
    };
  }
}

/** `#/marketeur/essai-payer?facture=…&propose=…&noteAuDela=…&bon=…`: a button that opens the dialog. */
function EssaiPayer() {
  const [parametres] = useSearchParams();
  const { payer } = useActionsPaiementsFactures();
  const [ouvert, poserOuvert] = useState(false);
  const seuil = parametres.get('noteAuDela');
  return (
    <>
      <h1>Payer une facture</h1>
      <button type="button" className="btn" onClick={() => poserOuvert(true)}>
        Ouvrir
      </button>
      {ouvert && (
        <FenetrePayer
          id="payer"
          titre="Payer la facture"
          beneficiaire="Transports Camara"
          explication="Facture F-1."
          modes={['carburant', 'cheque']}
          montantPropose={Number(parametres.get('propose'))}
          noteAuDela={seuil === null ? null : Number(seuil)}
          bonsDuCarburant={[{ id: parametres.get('bon')!, libelle: 'KVR/26/001' }]}
          prixDuLitre={null}
          payer={(paiement) => payer({ transporteur: parametres.get('facture')! }, paiement)}
          surFermeture={() => poserOuvert(false)}
        />
      )}
    </>
  );
}

await chargerDomaine();
const essai = essaiDuMarketeur(
  (coque, genre) => [
    {
      path: '/marketeur',
      element: coque,
      children: [...(genre === 'poste' ? routesDuBureau(TABLE_MARKETEUR) : routesDuTelephone(TABLE_MARKETEUR)), { path: 'essai-payer', element: <EssaiPayer /> }],
    },
  ],
  '#/marketeur/factures-des-transporteurs',
);
const avecEchecs = avecDesEchecs(essai, () => true);
window.essaiFacturesTransport = { ...avecEchecs, echouerALaProchaineEcriture: avecEchecs.echouer };
window.essaiListesBons = window.essaiFacturesTransport;
