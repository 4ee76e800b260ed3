// The keyboard's active line in a list of options: which line a movement key makes active. The caller
// handles the key (prevents its default) only when the answer is not `undefined`.

/** How far Page Down and Page Up move. */
const SAUT = 10;

/**
 * The active line after `touche` (a `KeyboardEvent.key`) among `nombre` lines, `actif` being the active
 * one (null: none). Null: no active line; `undefined`: the key is not handled (Home and End are handled
 * only with `debutEtFin`).
 */
export function ligneApresTouche(
  actif: number | null,
  nombre: number,
  touche: string,
  debutEtFin = true,
): number | null | undefined {
  const derniere = nombre - 1;
  const deplacement: Record<string, () => number> = {
    ArrowDown: () => (actif === null ? 0 : Math.min(actif + 1, derniere)),
    ArrowUp: () => (actif === null ? derniere : Math.max(actif - 1, 0)),
    PageDown: () => Math.min((actif ?? 0) + SAUT, derniere),
    PageUp: () => Math.max((actif ?? 0) - SAUT, 0),
    ...(debutEtFin ? { Home: () => 0, End: () => derniere } : {}),
  };
  const nouvelle = deplacement[touche];
  if (!nouvelle) return undefined;
  return nombre === 0 ? null : nouvelle();
}
