// The header every money screen shares, and the note and order lists: the breadcrumb's one label, the
// title and its sentence, and on the right the screen's actions, then its period chooser; a fixed period
// shows as an inert period button when the screen has neither; with none of them, the title block alone.
import type { ReactNode } from 'react';
import { Icone, TitreEcran } from '../../design';
import { Fil } from '../../socle/coques/Fil';
import './pieces.css';

export interface ProprietesEnTeteArgent {
  /** The breadcrumb's one label. */
  fil: string;
  titre: ReactNode;
  phrase?: ReactNode;
  actions?: ReactNode;
  /** The screen's period chooser (`ChoixPeriode`). */
  choixPeriode?: ReactNode;
  /** A period that does not change here, shown when there is neither an action nor a chooser. */
  periode?: string;
}

export function EnTeteArgent({ fil, titre, phrase, actions, choixPeriode, periode }: ProprietesEnTeteArgent) {
  const periodeFixe = actions === undefined && choixPeriode === undefined && periode !== undefined;
  const aDroite = actions !== undefined || choixPeriode !== undefined || periodeFixe;
  return (
    <header className="en-tete-argent">
      <div className="en-tete-argent-titre">
        <Fil etapes={[{ libelle: fil }]} />
        <TitreEcran titre={titre} introduction={phrase} />
      </div>
      {aDroite && (
        <div className="en-tete-argent-droite">
          {actions}
          {choixPeriode}
          {periodeFixe && (
            <span className="chip inerte">
              <Icone nom="calendrier" />
              {periode}
            </span>
          )}
        </div>
      )}
    </header>
  );
}
