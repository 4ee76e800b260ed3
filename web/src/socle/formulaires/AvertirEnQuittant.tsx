// A page-wide leave warning, for a page whose entry is not in one form: while `actif`, leaving for another
// path asks first, and closing or reloading the window asks the browser's own confirmation.
import { useEffect, useRef } from 'react';
import { useGarde } from './GardeDesSaisies';
import { PAGE_PAS_ENREGISTREE } from './textes';

export function AvertirEnQuittant({ actif }: { actif: boolean }) {
  const garde = useGarde();
  const enCours = useRef(actif);
  enCours.current = actif;

  useEffect(() => garde.inscrire({ change: () => enCours.current, explication: PAGE_PAS_ENREGISTREE }), [garde]);

  useEffect(() => {
    if (!actif) return;
    const avertir = (evenement: BeforeUnloadEvent) => evenement.preventDefault();
    addEventListener('beforeunload', avertir);
    return () => removeEventListener('beforeunload', avertir);
  }, [actif]);

  return null;
}
