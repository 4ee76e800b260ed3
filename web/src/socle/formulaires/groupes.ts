// Segmented choices (`.seg`, two buttons or more) are one Tab stop: the chosen button (class `on` or
// pressed), else the first enabled one. Arrows move through the enabled buttons, wrapping round; Home and
// End go to the ends; a letter or digit goes to the next button whose label starts with it, accents and
// case aside. The button reached takes the focus and, when it is another one, is pressed.
import { toucheRecevable } from './clavier';

const boutonsDe = (groupe: Element) => Array.from(groupe.querySelectorAll('button'));
const choisi = (bouton: HTMLButtonElement) => bouton.classList.contains('on') || bouton.getAttribute('aria-pressed') === 'true';
const sansAccents = (texte: string) => texte.normalize('NFD').replace(/\p{M}/gu, '').trim().toLowerCase();

function poserLesArrets(): void {
  for (const groupe of document.querySelectorAll('.seg')) {
    const boutons = boutonsDe(groupe);
    if (boutons.length < 2) continue;
    const arret = boutons.find((b) => choisi(b) && !b.disabled) ?? boutons.find((b) => !b.disabled);
    for (const bouton of boutons) bouton.tabIndex = bouton === arret ? 0 : -1;
  }
}

/** The button a key leads to from `depuis`, or undefined when the key is not the group's. */
function destination(touche: string, depuis: HTMLButtonElement, boutons: HTMLButtonElement[]): HTMLButtonElement | undefined {
  const actifs = boutons.filter((b) => !b.disabled);
  const ici = actifs.indexOf(depuis);
  const apres = (pas: number) => actifs[(ici + pas + actifs.length) % actifs.length];
  switch (touche) {
    case 'ArrowRight':
    case 'ArrowDown':
      return apres(1);
    case 'ArrowLeft':
    case 'ArrowUp':
      return apres(-1);
    case 'Home':
      return actifs[0];
    case 'End':
      return actifs.at(-1);
  }
  if (!/^[\p{L}\p{N}]$/u.test(touche)) return undefined;
  const lettre = sansAccents(touche);
  for (let pas = 1; pas <= actifs.length; pas++) {
    const bouton = apres(pas);
    if (bouton && sansAccents(bouton.textContent ?? '').startsWith(lettre)) return bouton;
  }
  return undefined;
}

/** Installs the one-stop groups for the whole page, kept up to date as groups appear and change. */
export function unArretParGroupe(): () => void {
  const surTouche = (evenement: KeyboardEvent) => {
    if (evenement.ctrlKey || evenement.metaKey || evenement.altKey || !toucheRecevable(evenement)) return;
    const bouton = evenement.target instanceof HTMLButtonElement ? evenement.target : null;
    const groupe = bouton?.closest('.seg');
    if (!bouton || !groupe) return;
    const boutons = boutonsDe(groupe);
    if (boutons.length < 2) return;
    const vers = destination(evenement.key, bouton, boutons);
    if (!vers) return;
    evenement.preventDefault();
    vers.focus();
    if (vers !== bouton) vers.click();
  };
  poserLesArrets();
  const observateur = new MutationObserver(poserLesArrets);
  observateur.observe(document.documentElement, {
    subtree: true,
    childList: true,
    attributes: true,
    attributeFilter: ['class', 'aria-pressed', 'disabled'],
  });
  document.addEventListener('keydown', surTouche);
  return () => {
    observateur.disconnect();
    document.removeEventListener('keydown', surTouche);
  };
}
