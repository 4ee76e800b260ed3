// The frame of a full-page entry form (a client, a station, an order, a trip): the breadcrumb, the title
// with its pill and lead sentence, and at the foot the general error in a red note above the bar of
// "Annuler", the keyboard hints and the save button.
import type { ReactNode } from 'react';
import { Icone, Note, Pastille } from '../../design';
import { type EtapeDuFilDAriane, Fil } from '../coques';
import { ANNULER } from './textes';
import { Touches } from './Touches';
import './cadre.css';

export function EnTeteDuFormulaire({
  fil,
  titre,
  pastille,
  introduction,
}: {
  fil: readonly EtapeDuFilDAriane[];
  titre: string;
  pastille?: string;
  introduction: ReactNode;
}) {
  return (
    <>
      <Fil etapes={fil} />
      <div className="titre-ecran">
        <div className="titre-de-la-saisie">
          <h1>{titre}</h1>
          {pastille && <Pastille ton="pe">{pastille}</Pastille>}
        </div>
        <p>{introduction}</p>
      </div>
    </>
  );
}

export function BarreDuFormulaire({
  erreur,
  annuler,
  enregistrer,
  enCours,
  desactive = false,
  mot,
  etat,
  chevron = false,
  children,
}: {
  /** A refusal naming no field of the form, or the failure sentence. */
  erreur: string | null;
  annuler(): void;
  /** The save button's words. */
  enregistrer: string;
  enCours: boolean;
  /** Nothing to save yet (the form says why): the save button stays focusable, marked off, and the form must not save. */
  desactive?: boolean;
  /** The save word of the keyboard hint (default "enregistrer"). */
  mot?: string;
  /** What the form still misses, said beside the hints. */
  etat?: string;
  /** "Annuler" with a left chevron. */
  chevron?: boolean;
  /** Other buttons, before the save button. */
  children?: ReactNode;
}) {
  return (
    <>
      {erreur && (
        <Note ton="er" icone="attention" alerte>
          {erreur}
        </Note>
      )}
      <div className="barre-saisie">
        <button type="button" className="btn" onClick={annuler}>
          {chevron && <Icone nom="chevron-gauche" />}
          {ANNULER}
        </button>
        <Touches mot={mot} />
        {etat && (
          <span className="help" role="status">
            {etat}
          </span>
        )}
        {children}
        <button type="submit" className={desactive ? 'btn p off' : 'btn p'} disabled={enCours} aria-disabled={desactive || undefined}>
          <Icone nom="coche" />
          {enregistrer}
        </button>
      </div>
    </>
  );
}
