// Where a note's litres come from and who carries them: its sommier and balance, the carrier, driver
// and truck, the carrier's invoice, and the way to the trip on the transport side.
import type { ReactNode } from 'react';
import { Lien, N } from '../../design';
import { type BonVu, estEpuise, formaterLitres, formaterTelephone, type LigneCamions, type SommierVu } from '../../domaine';
import { M } from '../adresses';
import type { FactureDuBon } from './lectures';
import {
  A_CHOISIR,
  A_PRECISER,
  CAPACITE_NON_RENSEIGNEE,
  CHAUFFEUR,
  CITERNE,
  COMPARTIMENTS,
  EPUISE,
  FACTURE_DU_TRANSPORTEUR,
  OUVRIR_LE_VOYAGE,
  PAS_DE_VOYAGE,
  PAS_ENCORE_FACTURE,
  RECEPTION,
  SOLDE_A_CE_JOUR,
  SOMMIER,
  SOMMIER_ET_VOYAGE,
  TRANSPORTEUR,
  VOTRE_TRANSPORT,
} from './textes';

export interface ProprietesSommierEtVoyage {
  bon: BonVu;
  sommier: SommierVu | null;
  /** The note's truck as a fleet record, or null. */
  camion: LigneCamions | null;
  facture: FactureDuBon | null;
  /** The note's carrier is the company itself. */
  propre: boolean;
  /** Where "Ouvrir le voyage côté transporteur" leads, or null when it is not offered. */
  versLeVoyage: string | null;
  /** The own carrier's printed note has no trip on the transport side. */
  sansVoyage: boolean;
}

function Ligne({ libelle, sous, children }: { libelle: string; sous?: string; children: ReactNode }) {
  return (
    <div className="row">
      <span>
        {libelle}
        {sous && <small>{sous}</small>}
      </span>
      <span>{children}</span>
    </div>
  );
}

function Citerne({ bon, camion }: { bon: BonVu; camion: LigneCamions | null }) {
  if (!bon.immatriculation) return A_PRECISER;
  const details = [
    camion?.compartiments != null && COMPARTIMENTS.replace('{n}', String(camion.compartiments)),
    camion?.capacite_litres != null ? formaterLitres(camion.capacite_litres) : CAPACITE_NON_RENSEIGNEE,
  ].filter(Boolean);
  return (
    <>
      <span className="mono">{bon.immatriculation}</span> · {details.join(' · ')}
    </>
  );
}

export function SommierEtVoyage({ bon, sommier, camion, facture, propre, versLeVoyage, sansVoyage }: ProprietesSommierEtVoyage) {
  const solde = sommier
    ? estEpuise([sommier.solde])[0]
      ? EPUISE.replace('{litres}', formaterLitres(sommier.solde))
      : SOLDE_A_CE_JOUR.replace('{litres}', formaterLitres(sommier.solde))
    : null;
  return (
    <section className="card sommier-et-voyage">
      <div className="sh">
        <h2>{SOMMIER_ET_VOYAGE}</h2>
      </div>
      <Ligne libelle={SOMMIER} sous={sommier?.bateau ? RECEPTION.replace('{bateau}', sommier.bateau) : undefined}>
        {sommier ? (
          <>
            <Lien vers={M.sommiers} className="mono">
              {sommier.code}
            </Lien>{' '}
            <small>{solde}</small>
          </>
        ) : (
          A_CHOISIR
        )}
      </Ligne>
      <Ligne libelle={TRANSPORTEUR}>{bon.transporteur_nom ? <Lien vers={M.transporteurs}>{bon.transporteur_nom}</Lien> : A_PRECISER}</Ligne>
      <Ligne libelle={CHAUFFEUR}>
        {bon.chauffeur_nom ? (
          <>
            {bon.chauffeur_nom}
            {bon.chauffeur_telephone && (
              <>
                {' · '}
                <N>{formaterTelephone(bon.chauffeur_telephone)}</N>
              </>
            )}
          </>
        ) : (
          A_PRECISER
        )}
      </Ligne>
      <Ligne libelle={CITERNE}>
        <Citerne bon={bon} camion={camion} />
      </Ligne>
      <div className="row last">
        <span>{FACTURE_DU_TRANSPORTEUR}</span>
        <span>
          {facture ? (
            <Lien vers={M.facturesTransport} className="mono">
              {facture.numero}
            </Lien>
          ) : propre ? (
            VOTRE_TRANSPORT
          ) : (
            PAS_ENCORE_FACTURE
          )}
        </span>
      </div>
      {sansVoyage && <p className="help">{PAS_DE_VOYAGE}</p>}
      {versLeVoyage && (
        <Lien vers={versLeVoyage} className="btn">
          {OUVRIR_LE_VOYAGE}
        </Lien>
      )}
    </section>
  );
}
