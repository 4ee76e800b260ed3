// The installation's settings, fixed when the web application is built: environment variables of the
// build (CFG_AM_…, exposed by vite.config.ts). Unset, the page talks to its own origin, the lock follows
// the company's delay and the support's number is a placeholder.

/** The address template of a company's server, an https address whose first label is {societe}; empty: none. */
export const CFG_AM_SERVEUR_MODELE: string = import.meta.env.CFG_AM_SERVEUR_MODELE ?? '';

/** A fixed server address; empty: the page's own origin. */
export const CFG_AM_SERVEUR: string = import.meta.env.CFG_AM_SERVEUR ?? '';

/** A lock delay in minutes that wins over the company's (0: never lock); null: the company's delay. */
export const CFG_AM_VERROU_MINUTES: number | null = minutesFixees(import.meta.env.CFG_AM_VERROU_MINUTES);

/** The maker's support telephone, nine digits; unset: a placeholder, for builds that are not a product. */
export const CFG_AM_SUPPORT_TELEPHONE: string = telephoneDuSupport(import.meta.env.CFG_AM_SUPPORT_TELEPHONE);

function telephoneDuSupport(texte: string | undefined): string {
  if (texte === undefined || texte.trim() === '') return '600000000';
  if (!/^\d{9}$/.test(texte.trim())) {
    throw new Error(`CFG_AM_SUPPORT_TELEPHONE vaut « ${texte} » : neuf chiffres sont attendus.`);
  }
  return texte.trim();
}

function minutesFixees(texte: string | undefined): number | null {
  if (texte === undefined || texte.trim() === '') return null;
  if (!/^\d{1,4}$/.test(texte.trim())) {
    throw new Error(`CFG_AM_VERROU_MINUTES vaut « ${texte} » : un nombre entier de minutes est attendu.`);
  }
  return Number(texte.trim());
}
