// The two cards of a trip's money: the driver's costs for this trip, and what the trip yields once they are
// paid with its invoice, and the alert of a trip that costs more than it yields; every row, amount and
// sentence is written by the domain.
import { type ReactNode } from 'react';
import { Lien, Note, Pastille } from '../../design';
import type { CoutsDuVoyage as Couts, LigneDesCouts } from '../../domaine';
import { T } from '../adresses';

const FRAIS_DU_CHAUFFEUR = 'Frais du chauffeur pour ce voyage';
const CE_QUE_RAPPORTE = 'Ce que rapporte ce voyage';
const FACTURE = 'Facture';

function Rang({ ligne, negatif = false }: { ligne: LigneDesCouts; negatif?: boolean }) {
  return (
    <div className="row">
      <span>
        {ligne.libelle}
        {ligne.detail && <small className="sous-rang">{ligne.detail}</small>}
      </span>
      <span className={negatif ? 'num negatif' : 'num'}>{ligne.montant}</span>
    </div>
  );
}

/** `gestes`: the buttons of the driver's costs, beside its title. */
export function CoutsDuVoyage({ couts, gestes }: { couts: Couts; gestes?: ReactNode }) {
  const { facture } = couts.rapport;
  return (
    <>
      <section className="card" aria-labelledby="frais-du-chauffeur">
        <div className="sh">
          <h2 id="frais-du-chauffeur">{FRAIS_DU_CHAUFFEUR}</h2>
          {gestes}
        </div>
        {couts.frais.ailleurs && <Note>{couts.frais.ailleurs}</Note>}
        {couts.frais.lignes.map((l) => (
          <Rang key={l.libelle} ligne={l} />
        ))}
      </section>
      <section className="card" aria-labelledby="ce-que-rapporte">
        <div className="sh">
          <h2 id="ce-que-rapporte">{CE_QUE_RAPPORTE}</h2>
        </div>
        {couts.rapport.lignes.map((l) => (
          <Rang key={l.libelle} ligne={l} negatif={l.negatif} />
        ))}
        {facture && (
          <div className="row">
            <span>{FACTURE}</span>
            {'texte' in facture ? (
              <span>{facture.texte}</span>
            ) : (
              <span>
                <Lien vers={T.facture(facture.id)} className="mono">
                  {facture.numero}
                </Lien>{' '}
                <Pastille ton={facture.pastille.ton}>{facture.pastille.texte}</Pastille>
              </span>
            )}
          </div>
        )}
        {couts.perte && (
          <Note ton="er" icone="attention">
            {couts.perte}
          </Note>
        )}
      </section>
    </>
  );
}
