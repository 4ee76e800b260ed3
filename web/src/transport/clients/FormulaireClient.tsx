// The form of a marketer or a station, for "Nouveau marketeur", "Nouvelle station" and "Modifier la fiche" of
// either. Creation opens at once; a change waits for the records, filled once, and a record not on the device
// says so. Saving checks the typed price or phone, then the table rules say the rest, under the field of their
// column or in the note above the bar.
import { useParams } from 'react-router';
import { Introuvable } from '../../socle/listes';
import { INTROUVABLES } from '../introuvables';
import { useMarketeursClientsLus, useStationsLivrees } from '../lectures';
import { SaisieDeLaStation } from './SaisieDeLaStation';
import { SaisieDuMarketeur } from './SaisieDuMarketeur';
import type { GenreDeFiche } from './useFormulaireDuClient';

export function FormulaireClient({ genre }: { genre: GenreDeFiche }) {
  const { id } = useParams();
  if (id === undefined) return genre === 'marketeur' ? <SaisieDuMarketeur marketeur={null} /> : <SaisieDeLaStation station={null} />;
  return genre === 'marketeur' ? <ModifierLeMarketeur id={id} /> : <ModifierLaStation id={id} />;
}

function ModifierLeMarketeur({ id }: { id: string }) {
  const { parId, pret } = useMarketeursClientsLus();
  if (!pret) return null;
  const marketeur = parId.get(id);
  if (!marketeur) return <Introuvable {...INTROUVABLES.marketeur} />;
  return <SaisieDuMarketeur key={id} marketeur={marketeur} />;
}

function ModifierLaStation({ id }: { id: string }) {
  const { parId, pret } = useStationsLivrees();
  const marketeurs = useMarketeursClientsLus();
  if (!pret || !marketeurs.pret) return null;
  const station = parId.get(id);
  if (!station) return <Introuvable {...INTROUVABLES.station} />;
  return <SaisieDeLaStation key={id} station={station} />;
}
