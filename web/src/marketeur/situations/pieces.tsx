// The pieces every block of the situations draws, on the screen and on the printed sheet (`surLaFeuille`:
// links as plain text, no section action).
import type { ReactNode } from 'react';
import { Lien } from '../../design/Lien';
import type { ChiffreDeSituation } from '../../domaine';

/** A written figure, in the error colour below zero. */
export function Chiffre({ chiffre, fort }: { chiffre: ChiffreDeSituation; fort?: boolean }) {
  const classe = [chiffre.negatif && 'neg', fort && 'fort'].filter(Boolean).join(' ');
  return <span className={classe || undefined}>{chiffre.texte}</span>;
}

/** A table that scrolls sideways, named. */
export function Tableau({ nom, children }: { nom: string; children: ReactNode }) {
  return (
    <div className="table-de-liste" tabIndex={0} role="group" aria-label={nom}>
      <table aria-label={nom}>{children}</table>
    </div>
  );
}

/** A link on the screen, its text alone on the sheet. */
export function LienOuTexte({ vers, surLaFeuille, children }: { vers: string; surLaFeuille: boolean; children: ReactNode }) {
  return surLaFeuille ? <>{children}</> : <Lien vers={vers}>{children}</Lien>;
}

/** A section's title, subtitle and, on the screen, its action on the right. */
export function EnTeteDeSection({
  titre,
  sousTitre,
  droite,
  surLaFeuille,
}: {
  titre: string;
  sousTitre: string;
  droite?: ReactNode;
  surLaFeuille: boolean;
}) {
  return (
    <div className="sh">
      <div>
        <h3>{titre}</h3>
        <p>{sousTitre}</p>
      </div>
      {!surLaFeuille && droite}
    </div>
  );
}
