// A keyboard form: Ctrl+Enter (Cmd+Enter) saves, Esc leaves through `quitter`, asking first when the form
// is changed, as does its "Annuler" button; the cursor lands on the first empty field. The form is changed
// once the person has made a first gesture in it and its snapshot differs from the one taken then: what
// the screen fills in at opening, the cursor the kit places and the title the shell focuses are not changes. An accepted write (the
// window event "ambrelune:ecrit") makes it unchanged until the next gesture.
import { type RefCallback, useCallback, useRef } from 'react';
import { EVENEMENT_ECRITURE } from '../../donnees/ecritureRefusee';
import { dansUnDialogueImbrique, toucheRecevable } from './clavier';
import { type Garde, useGarde } from './GardeDesSaisies';
import { instantane } from './instantane';
import { SAISIE_PERDUE, ANNULER } from './textes';

export interface OptionsDeSaisie {
  /** What Esc does when nothing changed or once the person chose to leave (go back, close the dialog). */
  quitter?: () => void;
  /** Place the cursor on the first empty field at opening (default yes). */
  curseur?: boolean;
}

/** Attach the answer to the form element: `<form ref={useFormulaireAuClavier({ quitter })}>`. */
export function useFormulaireAuClavier(options: OptionsDeSaisie = {}): RefCallback<HTMLFormElement> {
  const garde = useGarde();
  const dernieres = useRef(options);
  dernieres.current = options;
  return useCallback((formulaire: HTMLFormElement | null) => {
    if (formulaire) return attacher(formulaire, garde, () => dernieres.current);
  }, [garde]);
}

const GESTES = ['pointerdown', 'focusin', 'keydown', 'beforeinput'] as const;
/** What a person's focus lands on; a focus elsewhere (the screen's title) is no gesture. */
const CONTROLES = 'input, select, textarea, button, a[href], [contenteditable]';
/** The cursor is placed within this many display frames, while the screen's values are read. */
const IMAGES_POUR_LE_CURSEUR = 30;

function attacher(formulaire: HTMLFormElement, garde: Garde, options: () => OptionsDeSaisie): () => void {
  let depart: string | null = null;
  let curseurDuKit = false;
  const geste = (evenement: Event) => {
    // The title the shell focuses on arrival is no control: the screen may still be filling the form in.
    if (evenement.type === 'focusin' && evenement.target instanceof Element && !evenement.target.matches(CONTROLES)) return;
    if (depart === null && !curseurDuKit) depart = instantane(formulaire);
  };
  const change = () => depart !== null && formulaire.isConnected && instantane(formulaire) !== depart;
  const enregistre = () => {
    depart = null;
  };

  const surTouche = (evenement: KeyboardEvent) => {
    const cible = evenement.target;
    if (!(cible instanceof Element) || !formulaire.contains(cible) || dansUnDialogueImbrique(cible, formulaire)) return;
    if (!toucheRecevable(evenement)) return;
    if (evenement.key === 'Enter' && (evenement.ctrlKey || evenement.metaKey) && !evenement.altKey) {
      evenement.preventDefault();
      const bouton = boutonDEnregistrement(formulaire);
      if (!bouton) formulaire.requestSubmit();
      else if (!bouton.disabled) bouton.click();
    } else if (evenement.key === 'Escape' && !evenement.ctrlKey && !evenement.metaKey && !evenement.altKey) {
      const { quitter } = options();
      if (!quitter) return;
      evenement.preventDefault();
      if (change()) garde.demanderAvantDeQuitter(quitter);
      else quitter();
    }
  };

  const surClic = (evenement: MouseEvent) => {
    const bouton = evenement.target instanceof Element ? evenement.target.closest('button') : null;
    if (!bouton || bouton.type !== 'button' || bouton.textContent?.trim() !== ANNULER || !formulaire.contains(bouton)) return;
    const { quitter } = options();
    if (!quitter || !change()) return;
    evenement.preventDefault();
    evenement.stopPropagation();
    garde.demanderAvantDeQuitter(quitter);
  };

  const desinscrire = garde.inscrire({ change, explication: SAISIE_PERDUE });
  for (const nom of GESTES) formulaire.addEventListener(nom, geste, true);
  formulaire.addEventListener('click', surClic, true);
  document.addEventListener('keydown', surTouche);
  addEventListener(EVENEMENT_ECRITURE, enregistre);
  const arreterLeCurseur =
    options().curseur === false
      ? () => undefined
      : placerLeCurseur(formulaire, (champ) => {
          curseurDuKit = true;
          champ.focus();
          curseurDuKit = false;
        });

  return () => {
    arreterLeCurseur();
    desinscrire();
    for (const nom of GESTES) formulaire.removeEventListener(nom, geste, true);
    formulaire.removeEventListener('click', surClic, true);
    document.removeEventListener('keydown', surTouche);
    removeEventListener(EVENEMENT_ECRITURE, enregistre);
  };
}

/** The form's primary submit button, else its first submit button, else none. */
function boutonDEnregistrement(formulaire: HTMLFormElement): HTMLButtonElement | HTMLInputElement | null {
  const boutons = Array.from(formulaire.elements).filter(
    (element): element is HTMLButtonElement | HTMLInputElement =>
      (element instanceof HTMLButtonElement || element instanceof HTMLInputElement) && element.type === 'submit',
  );
  return boutons.find((bouton) => bouton.classList.contains('p')) ?? boutons[0] ?? null;
}

const SANS_CURSEUR = new Set(['hidden', 'checkbox', 'radio', 'button', 'submit', 'file', 'reset', 'image']);

/** A field that takes a cursor and is still empty. */
function champVide(element: Element): element is HTMLInputElement | HTMLSelectElement | HTMLTextAreaElement {
  if (element instanceof HTMLInputElement) {
    if (SANS_CURSEUR.has(element.type) || element.readOnly) return false;
  } else if (element instanceof HTMLTextAreaElement) {
    if (element.readOnly) return false;
  } else if (!(element instanceof HTMLSelectElement)) {
    return false;
  }
  return !element.disabled && element.value === '' && element.getClientRects().length > 0;
}

/**
 * On each display frame, up to 30, until a field is empty: focuses the first empty field, unless another
 * element holds the focus by then. The link or button that led here, still focused outside the form,
 * does not hold it (a menu link stays focused after the navigation it made), nor does an element that only
 * a script focuses (the screen's title, where the shell puts the focus on arriving).
 */
function placerLeCurseur(formulaire: HTMLFormElement, focaliser: (champ: HTMLElement) => void): () => void {
  const focusALOuverture = document.activeElement;
  const focusTenu = (actif: Element | null) =>
    actif !== null &&
    actif !== document.body &&
    actif !== document.documentElement &&
    actif !== formulaire &&
    (actif as HTMLElement).tabIndex >= 0 &&
    (formulaire.contains(actif) || actif !== focusALOuverture);
  let images = 0;
  let demande = requestAnimationFrame(function essayer() {
    if (focusTenu(document.activeElement)) return;
    const champ = Array.from(formulaire.elements).find(champVide);
    if (champ) focaliser(champ);
    else if (++images < IMAGES_POUR_LE_CURSEUR) demande = requestAnimationFrame(essayer);
  });
  return () => cancelAnimationFrame(demande);
}
