// The product's mark: a disc rising on a horizon, in an accent square. Decoration only.

/** Where the horizon at height 15 cuts the circle of radius 9 centred at (16, 16). */
const BORD = Math.sqrt(9 * 9 - 1);

export function Logo({ taille = 32 }: { taille?: number }) {
  return (
    <svg className="logo" width={taille} height={taille} viewBox="0 0 32 32" aria-hidden focusable="false">
      <rect width="32" height="32" rx="8" style={{ fill: 'var(--accent)' }} />
      <path d={`M${16 - BORD} 15A9 9 0 1 0 ${16 + BORD} 15Z`} style={{ fill: 'var(--accent-pale)' }} />
      <circle cx="16" cy="16" r="9" fill="none" style={{ stroke: 'var(--surface)' }} strokeWidth="2.6" />
      <path d="M4 15H28" style={{ stroke: 'var(--surface)' }} strokeWidth="2.2" strokeLinecap="round" />
    </svg>
  );
}
