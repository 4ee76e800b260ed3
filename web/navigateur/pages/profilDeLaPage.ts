// For test pages without a server: the session person's profile comes from the page (the server alone
// sends profiles), every other read from the worker's database. The page changes the profile with `poser`.
import type { Ligne } from '../../src/domaine';
import type { BaseLocale } from '../../src/donnees/baseLocale';

export interface ProfilDeLaPage {
  /** The worker's database, but for the profile query, which reads the page's profile. */
  avecLeProfil(base: BaseLocale): BaseLocale;
  /** Every live read of the profile gets the new one. */
  poser(profil: Ligne): void;
}

export function profilDeLaPage(depart: Ligne): ProfilDeLaPage {
  let profil = depart;
  const lecteurs = new Set<(lignes: Ligne[]) => void>();
  return {
    avecLeProfil: (base) => ({
      ...base,
      observer(sql, parametres, surResultat) {
        if (!sql.includes('JOIN profils')) return base.observer(sql, parametres, surResultat);
        lecteurs.add(surResultat);
        queueMicrotask(() => surResultat([profil]));
        return () => lecteurs.delete(surResultat);
      },
    }),
    poser(nouveau) {
      profil = nouveau;
      for (const lecteur of lecteurs) lecteur([profil]);
    },
  };
}
