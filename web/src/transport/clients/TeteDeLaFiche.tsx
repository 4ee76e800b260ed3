// The head both cards share: the path from the list, the record's name with its badges, its lead, and on the
// right the card's gestures.
import type { ReactNode } from 'react';
import { Pastille } from '../../design';
import type { PastilleDesClients } from '../../domaine/transport';
import { Fil } from '../../socle/coques';
import { T } from '../adresses';

export function TeteDeLaFiche({ nom, pastilles, lead, gestes }: { nom: string; pastilles: readonly PastilleDesClients[]; lead: ReactNode; gestes: ReactNode }) {
  return (
    <>
      <Fil etapes={[{ libelle: 'Marketeurs et stations', vers: T.clients }, { libelle: nom }]} />
      <header className="tete-de-fiche">
        <div className="titre-ecran">
          <div className="titre-de-la-saisie">
            <h1>{nom}</h1>
            {pastilles.map((p) => (
              <Pastille key={p.texte} ton={p.ton}>
                {p.texte}
              </Pastille>
            ))}
          </div>
          {lead && <p>{lead}</p>}
        </div>
        <div className="gestes-de-la-tete">{gestes}</div>
      </header>
    </>
  );
}
