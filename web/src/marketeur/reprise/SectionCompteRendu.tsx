// Step 3: what the reading of the file gave, and the lines refused with their reason.
import { Icone, Note } from '../../design';
import { type CompteRendu, formaterEntier, phraseDejaDansAmbrelune, type SorteDeReprise } from '../../domaine';
import * as T from './textes';

export function SectionCompteRendu({ sorte, compte }: { sorte: SorteDeReprise; compte: CompteRendu }) {
  const chiffres = [
    [T.LUES, compte.lues, T.LIGNES],
    [T.PRETES, compte.pretes.length, T.A_REPRENDRE],
    [T.REFUSEES, compte.refusees.length, T.A_CORRIGER],
  ] as const;
  return (
    <section className="card reprise-section" aria-labelledby="reprise-compte-rendu">
      <div className="sh">
        <div>
          <h2 id="reprise-compte-rendu">
            <span className="reprise-rang">3</span> {T.LE_COMPTE_RENDU}
          </h2>
          <p>{T.CE_QUE_LA_LECTURE_A_DONNE}</p>
        </div>
      </div>
      <div className="reprise-chiffres">
        {chiffres.map(([libelle, n, sous]) => (
          <div key={libelle} className="kpi">
            <div className="lbl">{libelle}</div>
            <div className="val">{formaterEntier(n)}</div>
            <div className="sub">{sous}</div>
          </div>
        ))}
      </div>
      {compte.deja.length > 0 && <Note>{phraseDejaDansAmbrelune(compte.deja.length)}</Note>}
      {compte.refusees.length > 0 && (
        <>
          <h3 className="reprise-sous-titre">{T.LIGNES_REFUSEES}</h3>
          <ul className="reprise-refusees">
            {compte.refusees.map((r) => (
              <li key={r.ligne}>
                <strong>
                  {r.raison.startsWith(T.DOUBLON) && <Icone nom="copier" />}
                  {T.LIGNE_REFERENCE.replace('{n}', String(r.ligne)).replace('{reference}', r.reference)}
                </strong>
                <span>{r.raison}</span>
              </li>
            ))}
          </ul>
        </>
      )}
      <Note>
        {T.NE_BLOQUE_PAS}
        {sorte === 'bons' && T.GARDENT_LEUR_NUMERO}
      </Note>
    </section>
  );
}
