// The rows of an invoice's calculation as the domain writes them: the transport, VAT and total, the
// withholding, the counter-full, and the last line in large figures.
import { Phrase } from '../../design';
import type { LigneDuCalcul } from '../../domaine';

export function LignesDuCalcul({ lignes }: { lignes: readonly LigneDuCalcul[] }) {
  return (
    <div className="calcul-facture">
      {lignes.map((l) => {
        const libelle = <Phrase de={l.libelle} />;
        return (
          <div key={l.cle} className={l.unite ? 'row last' : 'row'}>
            <span>
              {l.cle === 'total' ? <strong>{libelle}</strong> : libelle}
              {l.sous.length > 0 && (
                <span className="help">
                  <Phrase de={l.sous} />
                </span>
              )}
            </span>
            {l.unite ? (
              <strong className="num calcul-facture-final">
                {l.valeur} <span className="calcul-facture-unite">{l.unite}</span>
              </strong>
            ) : l.cle === 'total' ? (
              <strong className="num">{l.valeur}</strong>
            ) : (
              <span className="num">{l.valeur}</span>
            )}
          </div>
        );
      })}
    </div>
  );
}
