// The few line icons the pickers and the list kit draw, in the design's stroke style (24 grid, stroke
// 1.8, round caps, current colour). Hidden from screen readers: each stands beside its words.
const TRACES = {
  coche: 'M5 12.5l4.5 4.5L19 7.5',
  loupe: 'M10.5 4a6.5 6.5 0 1 1 0 13a6.5 6.5 0 0 1 0-13zM15.5 15.5L20 20',
  'chevron-bas': 'M6 9l6 6l6-6',
  'chevron-gauche': 'M15 6l-6 6l6 6',
  'chevron-droite': 'M9 6l6 6l-6 6',
  calendrier: 'M5 6h14v14H5zM5 10h14M9 3v5M15 3v5',
  couches: 'M12 4l8 4l-8 4l-8-4zM4 12l8 4l8-4M4 16l8 4l8-4',
  croix: 'M6 6l12 12M18 6L6 18',
} as const;

export type IconeDesChoix = keyof typeof TRACES;

export function Icone({ nom, classe }: { nom: IconeDesChoix; classe?: string }) {
  return (
    <svg
      className={classe ? `choix-icone ${classe}` : 'choix-icone'}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      strokeWidth={1.8}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
    >
      <path d={TRACES[nom]} />
    </svg>
  );
}
