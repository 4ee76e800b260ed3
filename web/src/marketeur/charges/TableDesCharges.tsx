// The charges shown, month by month: the kind's pill, the label with its detail and cancellation, what
// the charge is attached to (a link to its note), the amount and, for a typed charge not cancelled, its
// cancellation. Grouped, each month opens with its heading and total.
import { Fragment } from 'react';
import { Icone, Mono, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import type { LigneDesCharges, MoisDesCharges } from '../../domaine';
import { useGeste } from '../../socle/session/portes';
import { M } from '../adresses';
import { ANNULER_LA_CHARGE } from './textes';

interface ProprietesTable {
  mois: MoisDesCharges[];
  groupe: boolean;
  /** The charge just typed. */
  nouvelle: string | null;
  annuler: (ligne: LigneDesCharges) => void;
}

export function TableDesCharges({ mois, groupe, nouvelle, annuler }: ProprietesTable) {
  const peutAnnuler = useGeste('annuler');
  return (
    <table aria-label="Liste des charges">
      <thead>
        <tr>
          <th>Type</th>
          <th>Charge</th>
          <th>Rattachée à</th>
          <th className="r">Montant</th>
        </tr>
      </thead>
      <tbody>
        {mois.map((m) => (
          <Fragment key={m.mois}>
            {groupe && (
              <tr>
                <td className="grp" colSpan={3}>
                  {m.titre}
                </td>
                <td className="grp r">{m.total}</td>
              </tr>
            )}
            {m.lignes.map((ligne) => (
              <LigneDeCharge
                key={ligne.id}
                ligne={ligne}
                nouvelle={ligne.id === nouvelle}
                annuler={peutAnnuler && ligne.annulable ? () => annuler(ligne) : null}
              />
            ))}
          </Fragment>
        ))}
      </tbody>
    </table>
  );
}

function LigneDeCharge({ ligne, nouvelle, annuler }: { ligne: LigneDesCharges; nouvelle: boolean; annuler: (() => void) | null }) {
  const barree = ligne.annulation !== null;
  const { rattachement } = ligne;
  return (
    <tr className={nouvelle ? 'nouveau' : undefined}>
      <td>
        <Pastille ton="at" icone={ligne.icone}>
          {ligne.type}
        </Pastille>
      </td>
      <td>
        {barree ? <s>{ligne.libelle}</s> : ligne.libelle}
        {ligne.detail && <div className="sous">{ligne.detail}</div>}
        {ligne.annulation && <div className="sous">{ligne.annulation}</div>}
      </td>
      <td>
        {rattachement.titre}
        {rattachement.bonId && (
          <>
            {' '}
            <Lien vers={M.bon(rattachement.bonId)}>
              <Mono>{rattachement.numero}</Mono>
            </Lien>
          </>
        )}
        {rattachement.sous && <div className="sous">{rattachement.sous}</div>}
      </td>
      <td className="r">
        <strong>{barree ? <s>{ligne.montant}</s> : ligne.montant}</strong>
        {annuler && (
          <div>
            <button type="button" className="annuler-la-charge" onClick={annuler}>
              <Icone nom="croix" /> {ANNULER_LA_CHARGE}
            </button>
          </div>
        )}
      </td>
    </tr>
  );
}
