// Typed dates. A date field carries the attribute `data-date`; on leaving it, its text is read with or
// without separators ("09112026", "9/11/26", "9 11 2026", and "0911" for the current year) and written in
// full ("09/11/2026") as if typed, so a controlled field sees an input. A text that is no date, such as
// the 31st of February, stays as typed: the form refuses it with its own sentence.
import { dateDepuisTexte as lireLaDate, formaterDate, poserLAnneeDuJour } from '../../domaine/socle';
import { aujourdhui } from '../horloge';

const anneeDuJour = (): number => Number(aujourdhui().slice(0, 4));

// The domain writes a short date in full when its year is not the current one.
poserLAnneeDuJour(anneeDuJour);

/** A typed date, the current year taken when it has none: "2026-11-09", or null. */
export function dateDepuisTexte(texte: string): string | null {
  return lireLaDate(texte, anneeDuJour());
}

/** Installs the rewriting for the whole page; the answer uninstalls it. */
export function reecrireLesDates(): () => void {
  const surDepart = (evenement: FocusEvent) => {
    const champ = evenement.target;
    if (!(champ instanceof HTMLInputElement) || !champ.hasAttribute('data-date')) return;
    const jour = dateDepuisTexte(champ.value);
    if (jour === null) return;
    const ecrite = formaterDate(jour);
    if (ecrite === champ.value) return;
    // The native setter, so that React's tracking of the value sees a change to report.
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')?.set?.call(champ, ecrite);
    champ.dispatchEvent(new Event('input', { bubbles: true }));
  };
  document.addEventListener('focusout', surDepart, true);
  return () => document.removeEventListener('focusout', surDepart, true);
}
