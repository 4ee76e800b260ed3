// The section "Cumul de péréquation": each month of the period, then the year, what was settled and what
// remains with the State.
import { Lien } from '../../design/Lien';
import type { EcranDesSituations } from '../../domaine';
import { M } from '../adresses';
import { Chiffre, EnTeteDeSection, Tableau } from './pieces';
import * as T from './textes';

export function CumulDePerequation({
  perequation,
  surLaFeuille,
}: {
  perequation: EcranDesSituations['perequation'];
  surLaFeuille: boolean;
}) {
  return (
    <section className="card" aria-label={T.CUMUL_DE_PEREQUATION}>
      <EnTeteDeSection
        titre={T.CUMUL_DE_PEREQUATION}
        sousTitre={T.CUMUL_SOUS}
        droite={<Lien vers={M.perequation}>{T.PEREQUATION}</Lien>}
        surLaFeuille={surLaFeuille}
      />
      <Tableau nom={T.CUMUL_DE_PEREQUATION}>
        <thead>
          <tr>
            <th>{T.MOIS}</th>
            <th className="r">{T.PEREQUATION_MOINS_TRANSPORT}</th>
            <th className="r">{T.REGLE}</th>
            <th className="r">{T.RESTE}</th>
          </tr>
        </thead>
        <tbody>
          {perequation.mois.map((m) => (
            <tr key={m.mois}>
              <td>
                {m.mois}
                <div className="sous">{m.sous}</div>
              </td>
              <td className="r">
                <Chiffre chiffre={m.solde} />
              </td>
              <td className="r">{m.regle}</td>
              <td className="r">
                <Chiffre chiffre={m.reste} fort />
              </td>
            </tr>
          ))}
        </tbody>
      </Tableau>
      <dl className="lignes-des-situations">
        <div>
          <dt>{perequation.annee.libelle}</dt>
          <dd>
            <Chiffre chiffre={perequation.annee.solde} />
          </dd>
        </div>
        <div>
          <dt>
            {perequation.regle.libelle}
            {perequation.regle.sous && <div className="sous">{perequation.regle.sous}</div>}
          </dt>
          <dd>{perequation.regle.montant}</dd>
        </div>
        <div>
          <dt className="fort">{perequation.reste.libelle}</dt>
          <dd className="fort">{perequation.reste.montant}</dd>
        </div>
      </dl>
    </section>
  );
}
