// A sommier as the order card lists it: its code, a pill when its balance is in gap with the depot
// operator's last statement, and under it its SGP reference, the gap's size and the card's remark.
import { Fragment, type ReactNode } from 'react';
import { Mono, Pastille } from '../../design';
import { formaterLitres, type Phrase, type SommierVu } from '../../domaine';
import { PhraseLiee } from './PhraseLiee';
import { DE_MOINS_CHEZ_VOUS, DE_PLUS_CHEZ_VOUS, ECART_AVEC_LA_SGP, POINT_MEDIAN, REFERENCE_SGP } from './textesDeLaFiche';

export interface ProprietesDetailDuSommier {
  sommier: Pick<SommierVu, 'code' | 'reference_sgp'>;
  /** Local balance minus the operator's, when in gap; else null. */
  ecart: number | null;
  remarque: Phrase | null;
}

export function DetailDuSommier({ sommier, ecart, remarque }: ProprietesDetailDuSommier) {
  const dessous: ReactNode[] = [];
  if (sommier.reference_sgp) dessous.push(REFERENCE_SGP.replace('{référence}', sommier.reference_sgp));
  if (ecart !== null) dessous.push((ecart > 0 ? DE_PLUS_CHEZ_VOUS : DE_MOINS_CHEZ_VOUS).replace('{n} L', formaterLitres(Math.abs(ecart))));
  if (remarque) dessous.push(<PhraseLiee de={remarque} />);
  return (
    <>
      <div className="code-du-sommier">
        <Mono>{sommier.code}</Mono>
        {ecart !== null && (
          <Pastille ton="al" icone="attention">
            {ECART_AVEC_LA_SGP}
          </Pastille>
        )}
      </div>
      {dessous.length > 0 && (
        <div className="sous-le-sommier">
          {dessous.map((morceau, rang) => (
            <Fragment key={rang}>
              {rang > 0 && POINT_MEDIAN}
              {morceau}
            </Fragment>
          ))}
        </div>
      )}
    </>
  );
}
