// The note imports, most recent first, each undoable while none of its notes is on an invoice.
import { useState } from 'react';
import { formaterDate, type RepriseDeBons } from '../../domaine';
import { messageDeLEchec, Question } from '../../socle/formulaires';
import { explicationDeLAnnulation, questionDeLAnnulation, titreDeLaReprise } from './phrases';
import * as T from './textes';

export interface ProprietesSectionReprises {
  reprises: readonly RepriseDeBons[];
  annuler: (repriseId: string) => Promise<void>;
}

export function SectionReprises({ reprises, annuler }: ProprietesSectionReprises) {
  const [aAnnuler, poserAAnnuler] = useState<RepriseDeBons | null>(null);
  return (
    <section className="card reprise-section" aria-labelledby="reprise-bons-repris">
      <div className="sh">
        <div>
          <h2 id="reprise-bons-repris">{T.BONS_REPRIS}</h2>
          <p>{T.S_ANNULE_TANT_QUE}</p>
        </div>
      </div>
      <ul className="reprise-reprises">
        {reprises.map((r) => (
          <li key={r.id}>
            <div>
              <strong>{titreDeLaReprise(r.nombre, formaterDate(r.le.slice(0, 10)))}</strong>
              <div className="reprise-leger">
                {r.premier}
                {r.nombre > 1 && T.A_DERNIER.replace('{dernier}', r.dernier)}
                {r.citee && T.CITEE}
              </div>
            </div>
            {!r.citee && (
              <button type="button" className="btn" onClick={() => poserAAnnuler(r)}>
                {T.ANNULER_CETTE_REPRISE}
              </button>
            )}
          </li>
        ))}
      </ul>
      {aAnnuler && (
        <Question
          id="annuler-la-reprise"
          titre={questionDeLAnnulation(aAnnuler.nombre)}
          explication={explicationDeLAnnulation(
            aAnnuler.nombre,
            aAnnuler.premier,
            aAnnuler.dernier,
            formaterDate(aAnnuler.le.slice(0, 10)),
          )}
          libelleGarder={T.GARDER_LA_REPRISE}
          libelleConfirmer={T.ANNULER_CETTE_REPRISE}
          confirmer={async () => {
            try {
              await annuler(aAnnuler.id);
            } catch (echec) {
              return messageDeLEchec(echec, T.ANNULATION_IMPOSSIBLE);
            }
          }}
          surFermeture={() => poserAAnnuler(null)}
        />
      )}
    </section>
  );
}
