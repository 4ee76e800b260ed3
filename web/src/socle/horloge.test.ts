import { afterEach, expect, it } from 'vitest';
import { aujourdhui, maintenant, poserLHorloge } from './horloge';

afterEach(() => poserLHorloge(null));

it('gives now in UTC with milliseconds, and the business day of it', () => {
  const cas: Array<[string, string]> = [
    ['2026-11-09T10:52:00.000Z', '2026-11-09'],
    ['2026-12-31T23:59:59.999Z', '2026-12-31'],
    ['2027-01-01T00:00:00.001Z', '2027-01-01'],
  ];
  for (const [instant, jour] of cas) {
    poserLHorloge(() => Date.parse(instant));
    expect(maintenant()).toBe(instant);
    expect(aujourdhui()).toBe(jour);
  }
});
