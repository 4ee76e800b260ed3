// One line icon, in the current text colour. Hidden from screen readers unless it carries a name (`titre`).
import type { CSSProperties } from 'react';
import { tracesDe, type NomIcone } from './icones';

export interface ProprietesIcone {
  nom: NomIcone;
  style?: CSSProperties;
  className?: string;
  titre?: string;
}

export function Icone({ nom, style, className, titre }: ProprietesIcone) {
  const nomme = titre ? { role: 'img', 'aria-label': titre } : { 'aria-hidden': true };
  return (
    <svg
      className={className ? `icone ${className}` : 'icone'}
      style={style}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      strokeWidth={1.8}
      strokeLinecap="round"
      strokeLinejoin="round"
      focusable="false"
      {...nomme}
    >
      {tracesDe(nom).map((d) => (
        <path key={d} d={d} />
      ))}
    </svg>
  );
}
