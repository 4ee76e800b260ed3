// A link to a screen of the application, followed inside the page history without reloading the page.
import type { AnchorHTMLAttributes, ReactNode } from 'react';
import { Link } from 'react-router';

export interface ProprietesLien extends Omit<AnchorHTMLAttributes<HTMLAnchorElement>, 'href'> {
  vers: string;
  children: ReactNode;
}

export function Lien({ vers, children, ...attributs }: ProprietesLien) {
  return (
    <Link to={vers} {...attributs}>
      {children}
    </Link>
  );
}
