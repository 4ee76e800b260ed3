// "Ce bon de livraison en chiffres" on step 1: the typed litres at the note's frozen prices and the tariff
// of the destination in force on the form.
import { Pastille } from '../../design';
import {
  chiffresDuBon,
  formaterEntier,
  formaterFrancs,
  formaterFrancsSignes,
  formaterParLitre,
  type LigneBonsLivraison,
} from '../../domaine';
import {
  BONNE_ZONE,
  EN_CHIFFRES,
  HORS_BONNE_ZONE,
  LITRES_DU_PRODUIT,
  LITRES_FOIS_ECART,
  LITRES_FOIS_TARIF,
  MONTANT_POUR_LE_CLIENT,
  PEREQUATION,
  PRIX_CONVENU,
  QUANTITE,
  TRANSPORT_A_PAYER,
} from './textes';

export interface ProprietesChiffres {
  bon: Pick<LigneBonsLivraison, 'prix_vente' | 'perequation'>;
  litres: number;
  tarif: number;
  /** "d'essence". */
  duProduit: string;
}

export function ChiffresDuBonSaisi({ bon, litres, tarif, duProduit }: ProprietesChiffres) {
  const [chiffres] = chiffresDuBon([{ litres, prix: { prixVente: bon.prix_vente, tarifDestination: tarif, perequation: bon.perequation } }]);
  const enLitres = formaterEntier(litres);
  const parLitre = { tarif: formaterParLitre(tarif), perequation: formaterParLitre(bon.perequation) };
  return (
    <section className="card chiffres-du-bon" aria-labelledby="chiffres-du-bon-titre">
      <div className="sh">
        <h2 id="chiffres-du-bon-titre">{EN_CHIFFRES}</h2>
      </div>
      <dl>
        <div className="row">
          <dt>{QUANTITE}</dt>
          <dd className="n">{LITRES_DU_PRODUIT.replace('{litres}', enLitres).replace('{du produit}', duProduit)}</dd>
        </div>
        <div className="row">
          <dt>
            {MONTANT_POUR_LE_CLIENT}
            <small>{PRIX_CONVENU.replace('{prix}', formaterParLitre(bon.prix_vente))}</small>
          </dt>
          <dd className="n">{formaterFrancs(chiffres!.montantClient)}</dd>
        </div>
        <div className="row">
          <dt>
            {TRANSPORT_A_PAYER}
            <small>{LITRES_FOIS_TARIF.replace('{litres}', enLitres).replace('{tarif}', parLitre.tarif)}</small>
          </dt>
          <dd className="n">{formaterFrancs(chiffres!.transportAPayer)}</dd>
        </div>
        <div className="row last">
          <dt>
            {PEREQUATION}
            <small>
              {LITRES_FOIS_ECART.replace('{litres}', enLitres).replace('{péréquation}', parLitre.perequation).replace('{tarif}', parLitre.tarif)}
            </small>
          </dt>
          <dd className="n">
            {formaterFrancsSignes(chiffres!.perequation)}
            <Pastille ton={chiffres!.bonneZone ? 'ok' : 'al'}>{chiffres!.bonneZone ? BONNE_ZONE : HORS_BONNE_ZONE}</Pastille>
          </dd>
        </div>
      </dl>
    </section>
  );
}
