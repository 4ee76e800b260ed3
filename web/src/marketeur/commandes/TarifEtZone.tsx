// The order's destination in the grid: its tariff per litre and, when the equalisation in force is
// known, whether it lies in the good zone.
import { Pastille } from '../../design';
import { type DestinationEffective, estBonneZone, formaterParLitre } from '../../domaine';
import { BONNE_ZONE, HORS_BONNE_ZONE, TARIF } from './textesDeLaFiche';

export function TarifEtZone({ destination, perequation }: { destination: DestinationEffective; perequation: number | null }) {
  const bonne = perequation !== null && estBonneZone([{ tarif: destination.tarif, perequation }])[0];
  return (
    <span className="tarif-et-zone">
      {TARIF.replace('{tarif}', formaterParLitre(destination.tarif))}
      {perequation !== null && <Pastille ton={bonne ? 'ok' : 'al'}>{bonne ? BONNE_ZONE : HORS_BONNE_ZONE}</Pastille>}
    </span>
  );
}
