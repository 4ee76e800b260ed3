// The announced company: what GET /auth/abonne says of a company before anyone signs in (its name and
// modules), the one the company code found at the first launch (kept for the tab only, to greet the
// person at login), and the subtitle of the login screens drawn from it.
import { useEffect, useState } from 'react';
import { appareil, SOCIETE } from '../appareil';
import { appeler } from '../appels';

export interface AbonneAnnonce {
  nom: string;
  modules: { marketeur: boolean; transport: boolean; station: boolean };
}

/** In session storage: the company found by its code at the first launch, for the login screen of this tab. */
const CLE_SOCIETE_TROUVEE = 'am.societe-trouvee';

/** GET /auth/abonne on the page's server, or on the server given (a typed company code's). */
export function annoncerLAbonne(serveur?: string): Promise<AbonneAnnonce> {
  return appeler<AbonneAnnonce>('/auth/abonne', serveur === undefined ? {} : { serveur });
}

/** The page's company, asked once when the screen opens; null until it answers, and for good if it fails. */
export function useAbonneAnnonce(): AbonneAnnonce | null {
  const [annonce, poserAnnonce] = useState<AbonneAnnonce | null>(null);
  useEffect(() => {
    let suivie = true;
    annoncerLAbonne().then(
      (reponse) => {
        if (suivie) poserAnnonce(reponse);
      },
      () => undefined,
    );
    return () => {
      suivie = false;
    };
  }, []);
  return annonce;
}

/** The login screens' subtitle, from the page's company: inside the host, its name once it is announced. */
export function useSousTitreDeLEntree(): string {
  const annonce = useAbonneAnnonce();
  return SOCIETE !== null && annonce !== null ? annonce.nom : sousTitreDeLEntree(annonce);
}

/**
 * The place (the device's name: "Poste du bureau", "Téléphone"), or with a single-module prefix, the
 * prefix then the place in lower case ("Transport · poste du bureau").
 */
export function sousTitreDeLEntree(annonce: AbonneAnnonce | null, lieu: string = appareil().nom): string {
  const prefixe = prefixeDuModule(annonce);
  return prefixe === null ? lieu : prefixe + lieu.toLowerCase();
}

function prefixeDuModule(annonce: AbonneAnnonce | null): string | null {
  if (annonce === null) return null;
  const { marketeur, transport, station } = annonce.modules;
  if (transport && !marketeur && !station) return 'Transport · ';
  if (station && !marketeur && !transport) return 'Station · ';
  return null;
}

/** "Société trouvée : {nom}, {modules}". */
export function phraseDeLaSocieteTrouvee({ nom, modules }: AbonneAnnonce): string {
  const mots = modules.transport ? (modules.marketeur ? 'marketeur et transport' : 'transport') : 'marketeur';
  return 'Société trouvée : {nom}, {modules}'.replace('{nom}', nom).replace('{modules}', mots);
}

export function garderLaSocieteTrouvee(annonce: AbonneAnnonce): void {
  sessionStorage.setItem(CLE_SOCIETE_TROUVEE, JSON.stringify({ nom: annonce.nom, modules: annonce.modules }));
}

export function oublierLaSocieteTrouvee(): void {
  sessionStorage.removeItem(CLE_SOCIETE_TROUVEE);
}

/** The company just found in this tab; null when none, or when what is kept does not read. */
export function societeTrouvee(): AbonneAnnonce | null {
  const texte = sessionStorage.getItem(CLE_SOCIETE_TROUVEE);
  if (texte === null) return null;
  try {
    const annonce = JSON.parse(texte) as Partial<AbonneAnnonce> | null;
    if (typeof annonce?.nom !== 'string' || typeof annonce.modules !== 'object' || annonce.modules === null) return null;
    return { nom: annonce.nom, modules: annonce.modules };
  } catch {
    return null;
  }
}
