// The notes that came from the order, cancelled ones included: each with its sommier and where it stands,
// then, once at least two are issued, the order's total.
import { Lien, Mono, N } from '../../design';
import {
  bonsEmis,
  duProduit,
  formaterDate,
  formaterLitres,
  nomDuProduit,
  pluriel,
  type SommierVu,
} from '../../domaine';
import { M } from '../adresses';
import { useRetardDuRetour } from '../lectures';
import { EtatBon } from '../pieces/EtatBon';
import { PastilleBon } from '../pieces/PastilleBon';
import { PhraseLiee } from './PhraseLiee';
import {
  A_CHOISIR,
  AUCUN_BON,
  AUCUN_SOMMIER_N_A_DE_SOLDE_POUR_L_INSTANT,
  BATEAU_ET,
  BON_DE_LIVRAISON,
  BONS_ET_SOMMIERS,
  BONS_ISSUS,
  CHAQUE_BON_GARDE_SON_SOMMIER,
  ETAT,
  LITRES,
  RECEPTION_DU_BATEAU,
  SOMMIER,
  TOTAL_DU_BON_DE_COMMANDE,
  UN_BON_PAR_SOMMIER,
  UN_SEUL_BON_SUFFIT,
} from './textesDeLaFiche';
import type { Fiche } from './useFiche';

const UN_SOMMIER = 'sommier';

export interface ProprietesBonsDeLaCommande {
  fiche: Fiche;
  /** The sommier that alone serves the order to handle, or null. */
  quiSuffit: SommierVu | null;
}

export function BonsDeLaCommande({ fiche, quiSuffit }: ProprietesBonsDeLaCommande) {
  const { commande, gabarit, bonsEtSommiers: lignes, produit } = fiche;
  const retard = useRetardDuRetour();
  const demande = gabarit === 'demande';
  const produitNomme = { produitId: commande.produit_id, nom: produit?.nom ?? null };
  const emis = bonsEmis(commande.bons);
  const nombreDeSommiers = new Set(emis.map((b) => b.sommier_id).filter(Boolean)).size;

  return (
    <section className="card bons-de-la-commande">
      <div className="sh">
        <div>
          <h2>
            {BONS_ISSUS} <span className="tc">{commande.bons.length}</span>
          </h2>
          <p>{demande ? UN_BON_PAR_SOMMIER : CHAQUE_BON_GARDE_SON_SOMMIER}</p>
        </div>
      </div>
      {lignes.length === 0 ? (
        <p className="vide-du-choix">
          {commande.etat !== 'a_traiter'
            ? AUCUN_BON
            : quiSuffit
              ? UN_SEUL_BON_SUFFIT.replace('{code}', quiSuffit.code).replace('{solde}', formaterLitres(quiSuffit.solde))
              : AUCUN_SOMMIER_N_A_DE_SOLDE_POUR_L_INSTANT.replace('{du produit}', duProduit([produitNomme])[0]!)}
        </p>
      ) : (
        <div className="tableau-defilant">
          <table>
            <thead>
              <tr>
                <th>{BON_DE_LIVRAISON}</th>
                <th>{SOMMIER}</th>
                <th className="r">{LITRES}</th>
                <th>{ETAT}</th>
              </tr>
            </thead>
            <tbody>
              {lignes.map(({ bon, sommier, remarque }) => (
                <tr key={bon.id}>
                  <td>
                    <Lien vers={M.bon(bon.id)}>
                      <Mono>{bon.numeroComplet}</Mono>
                    </Lien>
                    {!demande && <div className="sous-le-sommier">{formaterDate(bon.date_bon)}</div>}
                  </td>
                  <td>
                    {sommier ? (
                      <>
                        <Mono>{sommier.code}</Mono>
                        <div className="sous-le-sommier">
                          {demande ? (
                            RECEPTION_DU_BATEAU.replace('{bateau}', sommier.bateau)
                          ) : (
                            <>
                              {BATEAU_ET.replace('{bateau}', sommier.bateau)}
                              {remarque && <PhraseLiee de={remarque} />}
                            </>
                          )}
                        </div>
                      </>
                    ) : (
                      A_CHOISIR
                    )}
                  </td>
                  <td className="r">
                    <N>{formaterLitres(bon.quantite_litres)}</N>
                    <div className="sous-le-sommier">{nomDuProduit([produitNomme])[0]}</div>
                  </td>
                  <td>{demande ? <PastilleBon bon={bon} retard={retard} /> : <EtatBon bon={bon} retard={retard} />}</td>
                </tr>
              ))}
              {!demande && emis.length >= 2 && (
                <tr className="tot">
                  <td colSpan={2}>{TOTAL_DU_BON_DE_COMMANDE}</td>
                  <td className="r">
                    <N>{formaterLitres(commande.enBons)}</N>
                  </td>
                  <td>
                    {BONS_ET_SOMMIERS.replace('{n}', String(emis.length)).replace('{m} sommier(s)', pluriel(nombreDeSommiers, UN_SOMMIER))}
                  </td>
                </tr>
              )}
            </tbody>
          </table>
        </div>
      )}
    </section>
  );
}
