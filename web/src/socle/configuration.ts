// The installation's three settings, fixed when the web application is built: environment variables of
// the build (CFG_AM_…, exposed by vite.config.ts). Unset, the page talks to its own origin and the lock
// follows the company's delay.

/** The address template of a company's server, an https address whose first label is {societe}; empty: none. */
export const CFG_AM_SERVEUR_MODELE: string = import.meta.env.CFG_AM_SERVEUR_MODELE ?? '';

/** A fixed server address; empty: the page's own origin. */
export const CFG_AM_SERVEUR: string = import.meta.env.CFG_AM_SERVEUR ?? '';

/** A lock delay in minutes that wins over the company's (0: never lock); null: the company's delay. */
export const CFG_AM_VERROU_MINUTES: number | null = minutesFixees(import.meta.env.CFG_AM_VERROU_MINUTES);

function minutesFixees(texte: string | undefined): number | null {
  if (texte === undefined || texte.trim() === '') return null;
  if (!/^\d{1,4}$/.test(texte.trim())) {
    throw new Error(`CFG_AM_VERROU_MINUTES vaut « ${texte} » : un nombre entier de minutes est attendu.`);
  }
  return Number(texte.trim());
}
