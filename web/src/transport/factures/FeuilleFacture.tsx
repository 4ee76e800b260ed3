// The invoice's A4 sheet: hidden on screen, shown alone by the print style. Every line comes from the domain.
import type { FeuilleDeLaFacture } from '../../domaine/transport';

export function FeuilleFacture({ feuille }: { feuille: FeuilleDeLaFacture }) {
  return (
    <article className="feuille-a4 feuille-transport" aria-hidden="true">
      <header className="feuille-transport-tete">
        <div>
          <strong className="feuille-transport-societe">{feuille.societe}</strong>
          {feuille.mentions && <div>{feuille.mentions}</div>}
        </div>
        <div className="feuille-transport-titre">
          <strong>{feuille.titre}</strong>
          <div>{feuille.datee}</div>
        </div>
      </header>
      <section className="feuille-transport-client">
        <strong>{feuille.client.nom}</strong>
        {feuille.client.bureau && <div>{feuille.client.bureau}</div>}
      </section>
      <h2>Les bons de livraison de la facture</h2>
      <table>
        <thead>
          <tr>
            <th>Bon de livraison</th>
            <th>Station</th>
            <th>Destination</th>
            <th className="r">Litres</th>
            <th className="r">Tarif (GNF/L)</th>
            <th className="r">Transport (GNF)</th>
          </tr>
        </thead>
        <tbody>
          {feuille.bons.map((b) => (
            <tr key={b.numero}>
              <td>
                {b.numero}
                <div className="feuille-transport-petit">{b.sous}</div>
              </td>
              <td>{b.station}</td>
              <td>{b.destination}</td>
              <td className="r">{b.litres}</td>
              <td className="r">{b.tarif}</td>
              <td className="r">{b.transport}</td>
            </tr>
          ))}
          <tr className="feuille-transport-total">
            <td colSpan={3}>{feuille.total.libelle}</td>
            <td className="r">{feuille.total.litres}</td>
            <td />
            <td className="r">{feuille.total.transport}</td>
          </tr>
        </tbody>
      </table>
      <table className="feuille-transport-totaux">
        <tbody>
          {feuille.totaux.map((t) => (
            <tr key={t.libelle} className={t.fort ? 'feuille-transport-fort' : undefined}>
              <td>
                {t.libelle}
                {t.petit && <span className="feuille-transport-petit">{t.petit}</span>}
              </td>
              <td className="r">{t.valeur}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <p>{feuille.lettres}</p>
      <footer className="feuille-transport-pied">
        {feuille.reglement && (
          <div>
            {feuille.reglement.map((ligne) => (
              <div key={ligne}>{ligne}</div>
            ))}
          </div>
        )}
        <div className="feuille-transport-signature">Signature et cachet</div>
      </footer>
    </article>
  );
}
