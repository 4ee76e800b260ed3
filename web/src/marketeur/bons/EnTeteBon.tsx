// The header of each step of the note path: the breadcrumb, the title, the number (or "Numéro à venir")
// with whether it is only foreseen or already reserved, the steps bar and the step's sentence.
import type { ReactNode } from 'react';
import { Link } from 'react-router';
import { Icone, Mono, Pastille, TitreEcran } from '../../design';
import { Fil } from '../../socle/coques';
import { useSessionOuverte } from '../../socle/session';
import { M } from '../adresses';
import {
  BONS_DE_LIVRAISON,
  ETAPE_COMPLETER,
  ETAPE_IMPRIMER,
  ETAPE_SOMMIER,
  ETAPE_VERIFIER,
  ETAPES_DU_BON,
  NOUVEAU_BON,
  NUMERO_A_VENIR,
  NUMERO_PREVU,
  NUMERO_RESERVE,
} from './textes';
import './bons.css';

export type EtapeDuParcours = 1 | 2 | 3;

export interface ProprietesEnTeteBon {
  etape: EtapeDuParcours;
  /** The note's full number, or null while it has none. */
  numero: string | null;
  /** Known once the note is saved: earlier steps link back to it. */
  bonId?: string | null;
  /** Say whether the number is foreseen or reserved (default: on steps 1 and 2). */
  reserve?: boolean;
  /** The note is not saved yet: its number is only foreseen. */
  prevu?: boolean;
  phrase: ReactNode;
}

export function EnTeteBon({ etape, numero, bonId = null, reserve = etape < 3, prevu = false, phrase }: ProprietesEnTeteBon) {
  const numeroConnu = numero !== null && !prevu;
  return (
    <header className="en-tete-bon">
      <Fil etapes={[{ libelle: BONS_DE_LIVRAISON, vers: M.bons }, { libelle: numeroConnu ? numero : NOUVEAU_BON }]} mono={numeroConnu} />
      <TitreEcran titre={NOUVEAU_BON} />
      <div className="numero-du-bon">
        {numero === null ? (
          <Pastille ton="at">{NUMERO_A_VENIR}</Pastille>
        ) : (
          <>
            <Mono className="grand">{numero}</Mono>
            {reserve && <Pastille ton={prevu ? 'pe' : 'ok'}>{prevu ? NUMERO_PREVU : NUMERO_RESERVE}</Pastille>}
          </>
        )}
      </div>
      <BarreDesEtapes etape={etape} bonId={bonId} />
      <p className="phrase-du-bon">{phrase}</p>
    </header>
  );
}

/** The three steps; the current one marked, earlier ones ticked and, once the note is known, links back. */
function BarreDesEtapes({ etape, bonId }: { etape: EtapeDuParcours; bonId: string | null }) {
  const { appareil } = useSessionOuverte();
  const etapes = [
    { nom: ETAPE_COMPLETER, vers: bonId === null ? null : M.bonCompleter(bonId) },
    { nom: ETAPE_SOMMIER, vers: bonId === null ? null : M.bonSommier(bonId) },
    { nom: appareil.emetteur ? ETAPE_IMPRIMER : ETAPE_VERIFIER, vers: null },
  ];
  return (
    <nav aria-label={ETAPES_DU_BON}>
      <ol className="stp">
        {etapes.map((e, rang) => {
          const numero = rang + 1;
          const faite = numero < etape;
          const cle = <span className="cle">{faite ? <Icone nom="coche" /> : numero}</span>;
          return (
            <li key={e.nom} className={faite ? 'fait' : numero === etape ? 'on' : undefined} aria-current={numero === etape ? 'step' : undefined}>
              {faite && e.vers !== null ? (
                <Link to={e.vers}>
                  {cle}
                  {e.nom}
                </Link>
              ) : (
                <>
                  {cle}
                  {e.nom}
                </>
              )}
            </li>
          );
        })}
      </ol>
    </nav>
  );
}
