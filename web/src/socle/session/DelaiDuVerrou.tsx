// Invisible, inside the open application: the company's lock delay (the same on all its devices), read
// live from its settings and handed to the session provider whenever it changes.
import { useEffect } from 'react';
import { delaiDuVerrou } from '../../domaine';
import { useRequete } from '../../donnees/lectures';
import { useSession } from './FournisseurSession';

export function DelaiDuVerrou() {
  const { poserDelaiDuVerrou } = useSession();
  const { lignes, pret } = useRequete('SELECT verrou_minutes FROM reglages_abonne LIMIT 1');
  const minutes = pret ? delaiDuVerrou(lignes[0] ?? null) : null;
  useEffect(() => {
    if (minutes !== null) poserDelaiDuVerrou(minutes);
  }, [minutes, poserDelaiDuVerrou]);
  return null;
}
