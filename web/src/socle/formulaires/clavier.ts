// Which key presses the kit may act on. Window shortcuts act only while the session is open and no modal
// dialog is shown; a form or choice inside the dialog on top keeps its own keys, since that dialog is
// where the person works.
import { raccourcisActifs } from '../session/raccourcis';

/** A dialog: the native element, or an element announced as one. */
export const SELECTEUR_DIALOGUE = 'dialog[open], [role="dialog"], [role="alertdialog"]';
/** A dialog that keeps the page below from being used, as the shortcuts' test counts them. */
const SELECTEUR_MODALE = 'dialog[open], [role="dialog"][aria-modal="true"], [role="alertdialog"]';

/** Nobody handled the key yet, and the kit may act on its target. */
export function toucheRecevable(evenement: KeyboardEvent): boolean {
  if (evenement.defaultPrevented) return false;
  if (raccourcisActifs()) return true;
  const cible = evenement.target;
  const modales = document.querySelectorAll(SELECTEUR_MODALE);
  const dessus = modales[modales.length - 1];
  return dessus !== undefined && cible instanceof Node && dessus.contains(cible);
}

/** The element lies in a dialog opened inside `conteneur` (a question asked from a form keeps its keys). */
export function dansUnDialogueImbrique(element: Element, conteneur: Element): boolean {
  const dialogue = element.closest(SELECTEUR_DIALOGUE);
  return dialogue !== null && dialogue !== conteneur && conteneur.contains(dialogue);
}
