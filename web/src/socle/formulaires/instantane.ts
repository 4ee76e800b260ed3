// A form's snapshot: two equal snapshots mean an unchanged form.

/**
 * The values of the form's fields in document order (a checkbox or radio as "1" or "0"), then the state of
 * every element carrying a pressed or checked state (segmented buttons, switches), joined by NUL.
 */
export function instantane(formulaire: HTMLFormElement): string {
  const valeurs = Array.from(formulaire.querySelectorAll('input, select, textarea'), (champ) =>
    champ instanceof HTMLInputElement && (champ.type === 'checkbox' || champ.type === 'radio')
      ? champ.checked ? '1' : '0'
      : (champ as HTMLInputElement).value,
  );
  const etats = Array.from(
    formulaire.querySelectorAll('[aria-pressed], [aria-checked]'),
    (element) => element.getAttribute('aria-pressed') ?? element.getAttribute('aria-checked') ?? '',
  );
  return [...valeurs, ...etats].join('\u0000');
}
