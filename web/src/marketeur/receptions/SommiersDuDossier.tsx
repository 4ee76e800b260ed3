// The sommiers of a supply file with a ship: what each held, what the notes drew from it, its balance, its
// notes and its state; the sommiers an arrival just created are highlighted.
import { Lien } from '../../design/Lien';
import { type DossierVu, formaterLitres, formaterNumeroBon, pluriel } from '../../domaine';
import { M } from '../adresses';
import {
  AUCUN,
  BONS_DE_LIVRAISON,
  CHAQUE_BON_PUISE,
  DONT_RESERVES,
  ETAT,
  LES_SOMMIERS_DE_CE_DOSSIER,
  ORIGINE,
  POINT_MEDIAN,
  PUISE,
  REF_SGP,
  SOLDE,
  SOMMIER,
  TOUS_LES_SOMMIERS,
  UN_AUTRE_BATEAU,
  VIRGULE,
} from './textesDuDossier';

export function SommiersDuDossier({ vu, nouveaux, saisie }: { vu: DossierVu; nouveaux: readonly string[]; saisie: boolean }) {
  const plusieursBateaux = vu.receptions.length > 1;
  return (
    <section className="card" aria-labelledby="sommiers-du-dossier">
      <div className="sh">
        <div>
          <h2 id="sommiers-du-dossier">
            {LES_SOMMIERS_DE_CE_DOSSIER} <span className="compte">{vu.sommiers.length}</span>
          </h2>
          <p>{CHAQUE_BON_PUISE}</p>
        </div>
        <div className="liens-des-sommiers">
          {saisie && vu.etat !== 'clos' && <Lien vers={M.receptionArriveeNouvelle({ dossier: vu.dossier.id })}>{UN_AUTRE_BATEAU}</Lien>}
          <Lien vers={M.sommiers}>{TOUS_LES_SOMMIERS}</Lien>
        </div>
      </div>
      <div className="table-de-liste">
        <table aria-label={LES_SOMMIERS_DE_CE_DOSSIER}>
          <thead>
            <tr>
              <th>{SOMMIER}</th>
              <th className="r">{ORIGINE}</th>
              <th className="r">{PUISE}</th>
              <th className="r">{SOLDE}</th>
              <th>{BONS_DE_LIVRAISON}</th>
              <th>{ETAT}</th>
            </tr>
          </thead>
          <tbody>
            {vu.sommiers.map((s) => {
              const sous = [s.reference_sgp ? REF_SGP.replace('{référence}', s.reference_sgp) : null, plusieursBateaux ? s.bateau : null]
                .filter((p) => p !== null)
                .join(POINT_MEDIAN);
              const numeros = formaterNumeroBon(s.bons.map((b) => ({ prefixe: null, annee: b.annee, numero: b.numero })));
              return (
                <tr key={s.id} className={nouveaux.includes(s.id) ? 'nouveau' : undefined}>
                  <td>
                    <Lien vers={M.sommiers} className="mono">
                      {s.code}
                    </Lien>
                    {sous && <div className="sous">{sous}</div>}
                  </td>
                  <td className="r">{formaterLitres(s.quantite_litres)}</td>
                  <td className="r">
                    {formaterLitres(s.pris)}
                    {s.reserve > 0 && <div className="sous">{DONT_RESERVES.replace('{litres}', formaterLitres(s.reserve))}</div>}
                  </td>
                  <td className="r">
                    <strong>{formaterLitres(s.solde)}</strong>
                  </td>
                  <td>
                    {s.bons.length === 0
                      ? AUCUN
                      : s.bons.map((b, rang) => (
                          <span key={b.id}>
                            {rang > 0 && VIRGULE}
                            <Lien vers={M.bon(b.id)}>{numeros[rang]}</Lien>
                          </span>
                        ))}
                  </td>
                  <td>{s.etat}</td>
                </tr>
              );
            })}
          </tbody>
          <tfoot>
            <tr className="tot">
              <td>{pluriel(vu.sommiers.length, 'sommier')}</td>
              <td className="r">{formaterLitres(vu.recu)}</td>
              <td colSpan={4} />
            </tr>
          </tfoot>
        </table>
      </div>
    </section>
  );
}
