// Refused forms: after each submission, the first alert the form shows (a refusal under its field, or
// under the form's fields) is brought into view, and the cursor put in its field. The rule that refuses a
// write answers within 1,500 ms; the same error said again changes nothing in the page, so at the end of
// that wait an alert identical to the one before the submission is shown too. An alert is an element
// announced as one (role "alert"); a field's refusal is its help line inside its `.f` group, or, standing
// there, the line that describes another field (aria-describedby): the cursor then goes to that field.

/** The time left to a domain rule to refuse the write. */
const ATTENTE_DU_REFUS_MS = 1_500;

const alertesDe = (formulaire: HTMLFormElement) => Array.from(formulaire.querySelectorAll<HTMLElement>('[role="alert"]'));
const texteDes = (alertes: HTMLElement[]) => alertes.map((alerte) => alerte.textContent ?? '').join('\u0000');

/** Installs the follower for the whole page; the answer uninstalls it. */
export function suivreLesRefusDesFormulaires(): () => void {
  const suivis = new Set<() => void>();
  const surEnvoi = (evenement: SubmitEvent) => {
    if (evenement.target instanceof HTMLFormElement) suivis.add(suivre(evenement.target, suivis));
  };
  document.addEventListener('submit', surEnvoi, true);
  return () => {
    document.removeEventListener('submit', surEnvoi, true);
    for (const arreter of suivis) arreter();
  };
}

function suivre(formulaire: HTMLFormElement, suivis: Set<() => void>): () => void {
  const avant = texteDes(alertesDe(formulaire));
  const regarder = (memeTexteAccepte: boolean) => {
    if (!formulaire.isConnected) return arreter();
    const alertes = alertesDe(formulaire);
    const premiere = alertes[0];
    if (premiere && (memeTexteAccepte || texteDes(alertes) !== avant)) {
      arreter();
      montrer(premiere);
    }
  };
  const observateur = new MutationObserver(() => regarder(false));
  observateur.observe(formulaire, { subtree: true, childList: true, characterData: true, attributes: true });
  const juste = setTimeout(() => regarder(false));
  const dernier = setTimeout(() => {
    regarder(true);
    arreter();
  }, ATTENTE_DU_REFUS_MS);
  function arreter() {
    observateur.disconnect();
    clearTimeout(juste);
    clearTimeout(dernier);
    suivis.delete(arreter);
  }
  return arreter;
}

function montrer(alerte: HTMLElement): void {
  const cadre = alerte.getBoundingClientRect();
  if (cadre.top < 0 || cadre.left < 0 || cadre.bottom > innerHeight || cadre.right > innerWidth) {
    alerte.scrollIntoView({ block: 'center' });
  }
  if (!alerte.classList.contains('help')) return;
  const decrit = Array.from(alerte.closest('form')?.querySelectorAll<HTMLElement>('[aria-describedby]') ?? []).find(
    (element) => alerte.id !== '' && element.getAttribute('aria-describedby')!.split(/\s+/).includes(alerte.id),
  );
  const groupe = alerte.closest('.f');
  const champ =
    decrit ??
    (groupe
      ? Array.from(groupe.querySelectorAll<HTMLInputElement>('input, select, textarea')).find(
          (element) => !element.disabled && element.type !== 'hidden',
        )
      : undefined);
  champ?.focus({ preventScroll: true });
}
