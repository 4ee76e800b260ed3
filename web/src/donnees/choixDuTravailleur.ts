// Which worker holds the local database. A SharedWorker, one for every page of the origin, so that every
// tab sees one database and one upload queue; but a dedicated worker per page inside the desktop host,
// where shared workers don't exist, on Android and Apple phones and tablets, and in Safari. Two dedicated
// workers never open the same file together: each waits for the file's Web Lock (protocole.ts).

export type GenreDeTravailleur = 'partage' | 'dedie';

export interface Navigateur {
  userAgent: string;
  /** navigator.maxTouchPoints: an iPad presents itself as a Mac, but with a touch screen. */
  pointsDeContact: number;
  travailleurPartageExiste: boolean;
  dansLaCoque: boolean;
}

const APPAREILS_MOBILES = ['Android', 'iPhone', 'iPad', 'iPod'];
// Every browser of the Apple platform says "Safari"; only Safari says nothing else.
const AUTRES_NAVIGATEURS = ['Chrome', 'Chromium', 'CriOS', 'FxiOS', 'EdgiOS', 'Edg/', 'Firefox', 'OPR/'];

export function genreDeTravailleur(n: Navigateur): GenreDeTravailleur {
  if (n.dansLaCoque || !n.travailleurPartageExiste) return 'dedie';
  const ua = n.userAgent;
  const mobile = APPAREILS_MOBILES.some((m) => ua.includes(m)) || (ua.includes('Macintosh') && n.pointsDeContact > 1);
  const safari = ua.includes('Safari') && !AUTRES_NAVIGATEURS.some((a) => ua.includes(a));
  return mobile || safari ? 'dedie' : 'partage';
}
