// The side panel of the order form: what the order will say once saved, each "—" while unknown, the
// day's price of the station for the product, and how the litres still to serve will be served.
import type { ReactNode } from 'react';
import { Note, Pastille, Phrase } from '../../design';
import {
  type DestinationEffective,
  estBonneZone,
  formaterEntier,
  formaterParLitre,
  type LigneStationsClient,
  noteDuService,
  prixDuJourDeLaStation,
} from '../../domaine';
import type { GrilleDuFormulaire } from './lectures';
import {
  AVANT_D_ENREGISTRER,
  BONNE_ZONE,
  CLIENT,
  DESTINATION,
  GNF_LE_LITRE,
  HORS_BONNE_ZONE,
  INCONNU,
  LITRES_DU_PRODUIT,
  PRIX_DU_JOUR,
  QUANTITE,
  STATION,
  TARIF,
} from './textes';

export interface ProprietesAvantDEnregistrer {
  client: string | null;
  litres: number | null;
  /** The product after a quantity: "d'essence". */
  du: string;
  produitId: string;
  station: LigneStationsClient | null;
  destination: DestinationEffective | null;
  grille: GrilleDuFormulaire;
  /** The litres already in the order's notes. */
  enBons: number;
}

/** "tarif 90,23" and the zone pill, the pill only when the equalisation is known. */
export function TarifEtZone({ destination, perequation }: { destination: DestinationEffective; perequation: number | null }) {
  const bonne = perequation !== null && estBonneZone([{ tarif: destination.tarif, perequation }])[0];
  return (
    <>
      {TARIF.replace('{tarif}', formaterParLitre(destination.tarif))}
      {perequation !== null && <Pastille ton={bonne ? 'ok' : 'al'}>{bonne ? BONNE_ZONE : HORS_BONNE_ZONE}</Pastille>}
    </>
  );
}

function Ligne({ libelle, children }: { libelle: string; children: ReactNode }) {
  return (
    <div className="row">
      <span>{libelle}</span>
      <span>{children || INCONNU}</span>
    </div>
  );
}

export function AvantDEnregistrer({ client, litres, du, produitId, station, destination, grille, enBons }: ProprietesAvantDEnregistrer) {
  const prix =
    station && grille.prixDuReseau !== null
      ? prixDuJourDeLaStation(station, { essence: null, gasoil: null, [produitId]: grille.prixDuReseau }).lignes[0]
      : undefined;
  const note = litres !== null && litres > 0 ? noteDuService(litres, enBons, grille.sommiers, produitId, grille.enEcart, du) : null;
  return (
    <aside className="card avant-d-enregistrer" aria-label={AVANT_D_ENREGISTRER}>
      <div className="sh">
        <h2>{AVANT_D_ENREGISTRER}</h2>
      </div>
      <Ligne libelle={CLIENT}>{client}</Ligne>
      <Ligne libelle={QUANTITE}>
        {litres !== null && litres > 0 && LITRES_DU_PRODUIT.replace('{litres}', formaterEntier(litres)).replace('{du produit}', du)}
      </Ligne>
      <Ligne libelle={STATION}>{station?.nom}</Ligne>
      <Ligne libelle={DESTINATION}>
        {destination && (
          <>
            {destination.nom} · <TarifEtZone destination={destination} perequation={grille.perequation} />
          </>
        )}
      </Ligne>
      <Ligne libelle={PRIX_DU_JOUR}>
        {prix && (
          <>
            {prix.libelle} · {GNF_LE_LITRE.replace('{prix}', formaterParLitre(prix.prix))}
          </>
        )}
      </Ligne>
      {note && (
        <Note ton={note.ton} icone={note.ton === 'ok' ? 'coche' : 'attention'}>
          <Phrase de={note.phrase} />
        </Note>
      )}
    </aside>
  );
}
