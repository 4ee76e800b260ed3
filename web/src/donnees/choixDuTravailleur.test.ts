import { describe, expect, it } from 'vitest';
import { type GenreDeTravailleur, genreDeTravailleur, type Navigateur } from './choixDuTravailleur';

const CHROME_LINUX = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0.0.0 Safari/537.36';
const FIREFOX_WINDOWS = 'Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:131.0) Gecko/20100101 Firefox/131.0';
const EDGE_WINDOWS = `${CHROME_LINUX.replace('X11; Linux x86_64', 'Windows NT 10.0; Win64; x64')} Edg/130.0.0.0`;
const SAFARI_MAC =
  'Mozilla/5.0 (Macintosh; Intel Mac OS X 14_6) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/18.0 Safari/605.1.15';
const CHROME_ANDROID =
  'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0.0.0 Mobile Safari/537.36';
const CHROME_IPHONE =
  'Mozilla/5.0 (iPhone; CPU iPhone OS 18_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) CriOS/130.0 Mobile/15E148 Safari/604.1';

describe('which worker holds the database', () => {
  const ordinaire: Navigateur = { userAgent: CHROME_LINUX, pointsDeContact: 0, travailleurPartageExiste: true, dansLaCoque: false };
  const cas: Array<{ nom: string; navigateur: Partial<Navigateur>; genre: GenreDeTravailleur }> = [
    { nom: 'Chrome on a desktop shares one worker', navigateur: {}, genre: 'partage' },
    { nom: 'Firefox on a desktop', navigateur: { userAgent: FIREFOX_WINDOWS }, genre: 'partage' },
    { nom: 'Edge on a desktop', navigateur: { userAgent: EDGE_WINDOWS }, genre: 'partage' },
    { nom: 'Safari on a Mac', navigateur: { userAgent: SAFARI_MAC }, genre: 'dedie' },
    { nom: 'an iPad, which presents itself as a Mac', navigateur: { userAgent: SAFARI_MAC, pointsDeContact: 5 }, genre: 'dedie' },
    { nom: 'Chrome on an Android phone', navigateur: { userAgent: CHROME_ANDROID }, genre: 'dedie' },
    { nom: 'Chrome on an iPhone', navigateur: { userAgent: CHROME_IPHONE }, genre: 'dedie' },
    { nom: 'inside the desktop host', navigateur: { dansLaCoque: true }, genre: 'dedie' },
    { nom: 'a browser without shared workers', navigateur: { travailleurPartageExiste: false }, genre: 'dedie' },
  ];
  it.each(cas)('$nom', ({ navigateur, genre }) => {
    expect(genreDeTravailleur({ ...ordinaire, ...navigateur })).toBe(genre);
  });
});
