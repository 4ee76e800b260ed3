// The one source of "now" for every business instant and day. Durations are measured with the system
// clock directly; tests put a clock of their own in its place.

let lireLHeure: () => number = () => Date.now();

/** Replaces the system clock (milliseconds since the epoch); null puts the system clock back. */
export function poserLHorloge(horloge: (() => number) | null): void {
  lireLHeure = horloge ?? (() => Date.now());
}

/** The present instant, ISO-8601 in UTC with milliseconds: 2026-11-09T10:52:00.000Z. */
export function maintenant(): string {
  return new Date(lireLHeure()).toISOString();
}

/** The business day: the UTC day of now (UTC is the local time all year). */
export function aujourdhui(): string {
  return maintenant().slice(0, 10);
}
