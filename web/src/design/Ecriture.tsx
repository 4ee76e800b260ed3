// How figures and codes are set: a number in tabular figures that never breaks, a code in the monospace face,
// and a domain sentence whose pieces take those looks (a bold piece is set in bold).
import { Fragment, type ReactNode } from 'react';
import type { Phrase as PhraseDuDomaine } from '../domaine';

export function N({ children }: { children: ReactNode }) {
  return <span className="n">{children}</span>;
}

export function Mono({ children, className }: { children: ReactNode; className?: string }) {
  return <span className={className ? `mono ${className}` : 'mono'}>{children}</span>;
}

const telQuel = (texte: ReactNode) => texte;

/** `numero`: how a document number is set, when it links to its document; else in the monospace face. */
export function Phrase({ de, numero }: { de: PhraseDuDomaine; numero?: (texte: ReactNode) => ReactNode }) {
  return (
    <>
      {de.map((morceau, rang) =>
        typeof morceau === 'string' ? (
          morceau
        ) : 'nombre' in morceau ? (
          <N key={rang}>{morceau.nombre}</N>
        ) : 'gras' in morceau ? (
          <strong key={rang}>{morceau.gras}</strong>
        ) : (
          <Fragment key={rang}>{(numero ?? telQuel)(<Mono>{morceau.numero}</Mono>)}</Fragment>
        ),
      )}
    </>
  );
}
