// The one-line trail of a document's steps (a delivery note, a supply file, a trip), with the gesture of the
// next step at its end.
import type { ReactNode } from 'react';
import { Icone } from './Icone';

export type EtatDuFil = 'fait' | 'en-cours' | 'a-venir' | 'sans-objet' | 'manque';

export interface EtapeDuFil {
  cle: string;
  nom: string;
  etat: EtatDuFil;
  /** What specifies the step under its name (a date, litres); without it, the state's word. */
  detail?: ReactNode;
}

const MOT_DE_L_ETAT: Record<EtatDuFil, string> = {
  fait: 'Fait',
  'en-cours': 'En cours',
  'a-venir': 'À venir',
  'sans-objet': 'Sans objet',
  manque: 'Papier manquant',
};

function Touche({ etat, rang }: { etat: EtatDuFil; rang: number }) {
  if (etat === 'fait') return <Icone nom="coche" />;
  if (etat === 'sans-objet') return '–';
  if (etat === 'manque') return '!';
  return rang;
}

export interface ProprietesFilDEtapes {
  nom: string;
  etapes: readonly EtapeDuFil[];
  geste?: ReactNode;
}

export function FilDEtapes({ nom, etapes, geste }: ProprietesFilDEtapes) {
  return (
    <nav className="card fil8" aria-label={nom}>
      {/* on a narrow screen the steps scroll sideways, by keyboard too */}
      <div className="defile" tabIndex={0}>
        <ol>
          {etapes.map((etape, i) => (
            <li
              key={etape.cle}
              className={etapes[i - 1]?.etat === 'fait' ? `${etape.etat} apres-fait` : etape.etat}
              aria-current={etape.etat === 'en-cours' ? 'step' : undefined}
            >
              <span className="cle">
                <Touche etat={etape.etat} rang={i + 1} />
              </span>
              <span className="nom">{etape.nom}</span>
              <span className="detail">{etape.detail ?? MOT_DE_L_ETAT[etape.etat]}</span>
            </li>
          ))}
        </ol>
      </div>
      {geste && <div className="geste">{geste}</div>}
    </nav>
  );
}
