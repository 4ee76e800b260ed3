// A page whose sections have anchors: the anchor in the address scrolls to its section once the page has
// what it shows, and again when the address names another.
import { useEffect } from 'react';
import { useLocation } from 'react-router';

export function useAncreDeLAdresse(pret: boolean): void {
  const { hash } = useLocation();
  useEffect(() => {
    if (!pret || hash === '') return;
    document.getElementById(decodeURIComponent(hash.slice(1)))?.scrollIntoView({ block: 'start' });
  }, [hash, pret]);
}
