// A note's figures at the prices frozen on it: what the client pays, what the carrier is paid, what the
// delivery leaves on the equalisation, then where its invoice stands.
import { useMemo } from 'react';
import { Lien, Pastille, Phrase } from '../../design';
import {
  type BonVu,
  chiffresDuBon,
  duProduit,
  formaterFrancs,
  formaterFrancsSignes,
  formaterLitres,
  formaterParLitre,
} from '../../domaine';
import { M } from '../adresses';
import type { NoteDeLaFacture } from './lectures';
import {
  BONNE_ZONE,
  CALCUL_DE_LA_PEREQUATION,
  EN_CHIFFRES,
  HORS_BONNE_ZONE,
  LITRES_DU_PRODUIT_EN_CHIFFRES,
  LITRES_FOIS_TARIF,
  MONTANT_POUR_LE_CLIENT,
  PEREQUATION,
  PRIX_CONVENU_LE_LITRE,
  QUANTITE,
  TRANSPORT_A_PAYER,
} from './textes';

export function BonEnChiffres({ bon, note }: { bon: BonVu; note: NoteDeLaFacture }) {
  const litres = formaterLitres(bon.quantite_litres);
  const chiffres = useMemo(
    () =>
      chiffresDuBon([
        {
          litres: bon.quantite_litres,
          prix: { prixVente: bon.prix_vente, tarifDestination: bon.tarif_destination, perequation: bon.perequation },
        },
      ])[0]!,
    [bon.quantite_litres, bon.prix_vente, bon.tarif_destination, bon.perequation],
  );
  const tarif = formaterParLitre(bon.tarif_destination);
  return (
    <section className="card bon-en-chiffres">
      <div className="sh">
        <h2>{EN_CHIFFRES}</h2>
      </div>
      <div className="row">
        <span>{QUANTITE}</span>
        <span className="n">{LITRES_DU_PRODUIT_EN_CHIFFRES.replace('{litres}', litres).replace('{du produit}', duProduit([{ produitId: bon.produit_id }])[0]!)}</span>
      </div>
      <div className="row">
        <span>
          {MONTANT_POUR_LE_CLIENT}
          <small>{PRIX_CONVENU_LE_LITRE.replace('{prix}', formaterParLitre(bon.prix_vente))}</small>
        </span>
        <span className="n">{formaterFrancs(chiffres.montantClient)}</span>
      </div>
      <div className="row">
        <span>
          {TRANSPORT_A_PAYER}
          <small>{LITRES_FOIS_TARIF.replace('{litres}', litres).replace('{tarif}', tarif)}</small>
        </span>
        <span className="n">{formaterFrancs(chiffres.transportAPayer)}</span>
      </div>
      <div className="row last">
        <span>
          {PEREQUATION}
          <small>
            {CALCUL_DE_LA_PEREQUATION.replace('{litres}', litres)
              .replace('{péréquation}', formaterParLitre(bon.perequation))
              .replace('{tarif}', tarif)}
          </small>
          {chiffres.bonneZone ? <Pastille ton="ok">{BONNE_ZONE}</Pastille> : <Pastille ton="al">{HORS_BONNE_ZONE}</Pastille>}
        </span>
        <span className="n">{formaterFrancsSignes(chiffres.perequation)}</span>
      </div>
      {note.phrase && (
        <p className="note-de-la-facture">
          <Phrase de={note.phrase} numero={(numero) => (note.facture ? <Lien vers={M.factureClient(note.facture.facture.id)}>{numero}</Lien> : numero)} />
        </p>
      )}
    </section>
  );
}
