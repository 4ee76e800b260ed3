// The trip's identity card: its marketer and note, depot, destination with the frozen tariff, the truck's
// tank, the driver and the product.
import type { ReactNode } from 'react';
import { Lien } from '../../design';
import { formaterDate, formaterLitres, formaterParLitre, formaterTelephone, type VoyageVu } from '../../domaine';
import { T } from '../adresses';
import {
  BON_DU,
  CHAUFFEUR,
  CITERNE,
  COMPARTIMENT,
  COMPARTIMENTS,
  DEPOT,
  DESTINATION,
  MARKETEUR,
  PRODUIT,
  SUR_LE_BON,
  TARIF,
} from './textesDeLaFicheVoyage';

function Champ({ libelle, valeur, sous }: { libelle: string; valeur: ReactNode; sous?: ReactNode }) {
  return (
    <div className="champ-du-voyage">
      <dt>{libelle}</dt>
      <dd>
        {valeur}
        {sous && <small>{sous}</small>}
      </dd>
    </div>
  );
}

export function IdentiteDuVoyage({ voyage, depot, station, produit }: {
  voyage: VoyageVu;
  depot: string;
  /** The station in full. */
  station: string;
  produit: string;
}) {
  const { camion, chauffeur, marketeur } = voyage;
  const compartiments = camion ? (camion.compartiments === 1 ? COMPARTIMENT : COMPARTIMENTS).replace('{n}', String(camion.compartiments)) : '';
  return (
    <section className="card identite-du-voyage">
      <dl>
        <Champ
          libelle={MARKETEUR}
          valeur={marketeur ? <Lien vers={T.clientFiche(marketeur.id)}>{marketeur.nom}</Lien> : '—'}
          sous={BON_DU.replace('{jj/mm/aaaa}', formaterDate(voyage.date_bon))}
        />
        <Champ libelle={DEPOT} valeur={depot || '—'} />
        <Champ
          libelle={DESTINATION}
          valeur={station || '—'}
          sous={TARIF.replace('{prix}', formaterParLitre(voyage.tarif_destination))}
        />
        <Champ
          libelle={CITERNE}
          valeur={camion ? <Lien vers={T.camion(camion.id)}>{camion.immatriculation}</Lien> : '—'}
          sous={camion && (camion.capacite_litres === null ? compartiments : `${compartiments}, ${formaterLitres(camion.capacite_litres)}`)}
        />
        <Champ
          libelle={CHAUFFEUR}
          valeur={chauffeur ? <Lien vers={T.chauffeur(chauffeur.id)}>{chauffeur.nom}</Lien> : '—'}
          sous={chauffeur?.telephone && formaterTelephone(chauffeur.telephone)}
        />
        <Champ libelle={PRODUIT} valeur={produit || '—'} sous={SUR_LE_BON.replace('{litres} L', formaterLitres(voyage.litres_bon))} />
      </dl>
    </section>
  );
}
