// Once an order is served by several notes: what each note took from its sommier, sommier by sommier,
// with the balance before the order and the balance today, the one the depot operator's statement shows.
import { useMemo } from 'react';
import { Lien, Mono, N } from '../../design';
import { bonsEmis, enLettres, enumeration, estEpuise, formaterDate, formaterLitres } from '../../domaine';
import { RetourALaListe } from '../../socle/listes';
import { M } from '../adresses';
import {
  AVANT_LE_BON_DE_COMMANDE,
  BON_DE_LIVRAISON,
  CE_QUE_CHAQUE_BON_A_PRIS,
  CES_SOLDES_SE_COMPARENT,
  COMPARER_AVEC_LA_SGP,
  EPUISE,
  ET,
  LES_SOMMIERS_APRES,
  LISTE_DES_COMMANDES,
  PRIS,
  RECEPTION_ARRIVEE_LE,
  RECEPTION_DU_BATEAU,
  RECEPTIONS,
  REFERENCE_SGP,
  RESTE,
  SOMMIER,
  VOIR_LES_SOMMIERS,
} from './textesDeLaFiche';
import type { Fiche } from './useFiche';

/** "Réception {bateau}, arrivée le {date}" for one reception, else "Réceptions {a}, {b} et {c}". */
function lesReceptions(receptions: readonly { bateau: string; arrivee_le: string | null }[]): string {
  if (receptions.length === 1) {
    const [{ bateau, arrivee_le }] = receptions as [{ bateau: string; arrivee_le: string | null }];
    return arrivee_le
      ? RECEPTION_ARRIVEE_LE.replace('{bateau}', bateau).replace('{date}', formaterDate(arrivee_le))
      : RECEPTION_DU_BATEAU.replace('{bateau}', bateau);
  }
  return RECEPTIONS.replace('{a}, {b} et {c}', enumeration(receptions.map((r) => r.bateau)));
}

export function SommiersApres({ fiche }: { fiche: Fiche }) {
  const { commande, apres: lignes } = fiche;
  const epuises = useMemo(() => estEpuise(lignes.map((l) => l.reste)), [lignes]);
  const receptions = [...new Map(lignes.map(({ sommier }) => [sommier.reception_id, sommier])).values()];

  return (
    <>
      <section className="card">
        <div className="sh">
          <div>
            <h2>{LES_SOMMIERS_APRES.replace('{nombre en lettres}', enLettres(bonsEmis(commande.bons).length))}</h2>
            {lignes.length > 0 && <p>{CE_QUE_CHAQUE_BON_A_PRIS.replace('{réceptions}', lesReceptions(receptions))}</p>}
          </div>
        </div>
        <div className="tableau-defilant">
          <table>
            <thead>
              <tr>
                <th>{SOMMIER}</th>
                <th className="r">{AVANT_LE_BON_DE_COMMANDE}</th>
                <th>{BON_DE_LIVRAISON}</th>
                <th className="r">{PRIS}</th>
                <th className="r">{RESTE}</th>
              </tr>
            </thead>
            <tbody>
              {lignes.map((ligne, rang) => (
                <tr key={ligne.sommier.id}>
                  <td>
                    <Mono>{ligne.sommier.code}</Mono>
                    {ligne.sommier.reference_sgp && (
                      <div className="sous-le-sommier">{REFERENCE_SGP.replace('{référence}', ligne.sommier.reference_sgp)}</div>
                    )}
                  </td>
                  <td className="r">
                    <N>{formaterLitres(ligne.avant)}</N>
                  </td>
                  <td>
                    <Mono>{ligne.bons.join(ET)}</Mono>
                  </td>
                  <td className="r">
                    <N>{formaterLitres(ligne.pris)}</N>
                  </td>
                  <td className="r">
                    <strong>
                      <N>{formaterLitres(ligne.reste)}</N>
                    </strong>
                    {epuises[rang] && <div className="sous-le-sommier">{EPUISE}</div>}
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
        <p className="help">{CES_SOLDES_SE_COMPARENT}</p>
      </section>
      <div className="barre-saisie">
        <RetourALaListe chemin={M.commandes} nom={LISTE_DES_COMMANDES} />
        <Lien vers={M.sommiers} className="btn">
          {VOIR_LES_SOMMIERS}
        </Lien>
        <Lien vers={M.situationSgp} className="btn p">
          {COMPARER_AVEC_LA_SGP}
        </Lien>
      </div>
    </>
  );
}
