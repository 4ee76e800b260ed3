// How much of the order is delivered: ordered, in notes, and what remains, in large figures.
import { N } from '../../design';
import { bonsEmis, enumeration, formaterLitres, type GabaritCommande, pluriel } from '../../domaine';
import {
  AUCUN_BON_MINUSCULE,
  AUCUN_POUR_L_INSTANT,
  BONS_ISSUS,
  CHAQUE_BON_S_AJOUTE_ICI,
  COMMANDE,
  DEJA_EN_BONS,
  EN_BONS,
  LIVRAISON_DU_BON_DE_COMMANDE,
  NUMERO_ANNULE,
  RESTE_A_LIVRER,
} from './textesDeLaFiche';
import type { Fiche } from './useFiche';

const BON = 'bon de livraison';
const BONS = 'bons de livraison';

const CHOIX: readonly GabaritCommande[] = ['premier_bon', 'bon_suivant'];

/** The colour of what remains: alert while litres remain, ok once none does, plain for a cancelled order. */
function tonDuReste(reste: number, annulee: boolean): string {
  if (annulee) return 'reste-a-livrer';
  return reste > 0 ? 'reste-a-livrer al' : 'reste-a-livrer ok';
}

export function Livraison({ fiche }: { fiche: Fiche }) {
  const { commande, gabarit } = fiche;
  const premierBon = gabarit === 'premier_bon';
  const emis = bonsEmis(commande.bons);
  const annules = commande.bons.filter((b) => b.annule_le !== null);

  return (
    <section className="card livraison">
      <div className="sh">
        <h2>{LIVRAISON_DU_BON_DE_COMMANDE}</h2>
      </div>
      <div className="row">
        <span>{COMMANDE}</span>
        <N>{formaterLitres(commande.quantite_litres)}</N>
      </div>
      <div className="row">
        <span>
          {CHOIX.includes(gabarit) ? DEJA_EN_BONS : EN_BONS}
          {!premierBon && (
            <span className="sous-la-valeur">
              {emis.length === 0 ? AUCUN_BON_MINUSCULE : `${pluriel(emis.length, BON, BONS)} : ${enumeration(emis.map((b) => b.numeroComplet))}`}
            </span>
          )}
        </span>
        <N>{formaterLitres(commande.enBons)}</N>
      </div>
      <div className="row last">
        <span>{RESTE_A_LIVRER}</span>
        <span className={premierBon ? 'reste-a-livrer' : tonDuReste(commande.reste, commande.etat === 'annulee')}>
          <N>{formaterLitres(commande.reste)}</N>
        </span>
      </div>
      {premierBon && (
        <div className="bons-issus">
          <h3>{BONS_ISSUS}</h3>
          {annules.length === 0 ? (
            <p>{AUCUN_POUR_L_INSTANT}</p>
          ) : (
            <ul>
              {annules.map((b) => (
                <li key={b.id}>{NUMERO_ANNULE.replace('{numéro}', b.numeroComplet)}</li>
              ))}
            </ul>
          )}
          <p className="help">{CHAQUE_BON_S_AJOUTE_ICI}</p>
        </div>
      )}
    </section>
  );
}
