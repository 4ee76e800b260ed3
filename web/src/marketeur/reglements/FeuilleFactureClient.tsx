// The printed A4 sheet of a numbered client invoice: the company's header and mentions, the client, the
// notes' table with its total, the amount in words, the bank and the signature box. Placed at the root of
// the page, hidden on screen and the only thing the print shows (`@media print` in factures.css); the web
// view's own print dialog prints it.
import { createPortal } from 'react-dom';
import type { BonDeLaFactureClient, FeuilleDeLaFacture } from '../../domaine';
import { BonsDeLaFacture } from './BonsDeLaFacture';
import * as T from './textes';

export function FeuilleFactureClient({ feuille, bons }: { feuille: FeuilleDeLaFacture; bons: readonly BonDeLaFactureClient[] }) {
  return createPortal(
    <article className="feuille-facture">
      <header className="feuille-facture-tete">
        <div>
          <div className="feuille-facture-societe">{feuille.nom}</div>
          {feuille.sousTitre && <div>{feuille.sousTitre}</div>}
          {feuille.mentions && <div className="feuille-facture-mentions">{feuille.mentions}</div>}
        </div>
        <div className="feuille-facture-numero">
          <div className="feuille-facture-titre">{feuille.titre}</div>
          <div>{feuille.datee}</div>
        </div>
      </header>
      <p className="feuille-facture-client">{feuille.client}</p>
      <p>{T.LES_BONS_DE_LA_FACTURE}</p>
      <BonsDeLaFacture bons={bons} surPapier pied={feuille.nombre} litres={feuille.litres} montant={feuille.montant} />
      <div className="feuille-facture-total">
        <span>{T.TOTAL_DE_LA_FACTURE}</span>
        <strong>{feuille.total}</strong>
      </div>
      <p>{feuille.enLettres}</p>
      <footer className="feuille-facture-pied">
        {feuille.banque ? (
          <div>
            <div>{feuille.banque.titre}</div>
            {feuille.banque.banque && <div>{feuille.banque.banque}</div>}
            {feuille.banque.compte && <div>{feuille.banque.compte}</div>}
          </div>
        ) : (
          <div />
        )}
        <div className="feuille-facture-signature">{T.SIGNATURE_ET_CACHET}</div>
      </footer>
    </article>,
    document.body,
  );
}
