// The connected person's rights, read once for the whole open application as a live query of their
// profile row, so that a profile changed elsewhere applies as soon as it is synchronised. A missing or
// unreadable profile gives no zone and no gesture. The same rights are checked again when each write is
// replayed, on the device and on the server.
import { createContext, type ReactNode, useContext, useMemo } from 'react';
import { type CleZone, droitsDuProfil, type DroitsDuProfil, type Geste, type Ligne, type Niveau, niveauDe } from '../../domaine';
import { useRequete } from '../../donnees/lectures';
import { useSessionOuverte } from './FournisseurSession';

export interface Droits extends DroitsDuProfil {
  /** The `profils` row; null until read, or when missing. */
  profil: Ligne | null;
  /** The profile query has answered. */
  pret: boolean;
  /** `aucun` when the profile says nothing of the zone. */
  niveau(zone: CleZone): Niveau;
  saisie(zone: CleZone): boolean;
  geste(geste: Geste): boolean;
}

const PROFIL_DE_L_UTILISATEUR =
  'SELECT profils.* FROM utilisateurs JOIN profils ON profils.id = utilisateurs.profil_id WHERE utilisateurs.id = ?';

const ContexteDroits = createContext<Droits | null>(null);

export function FournisseurDroits({ children }: { children?: ReactNode }) {
  const { utilisateur } = useSessionOuverte();
  const { lignes, pret } = useRequete(PROFIL_DE_L_UTILISATEUR, [utilisateur.id]);
  const profil = lignes[0] ?? null;
  const droits = useMemo<Droits>(() => {
    const lus = droitsDuProfil(profil);
    // Each zone's level is asked of the domain once per profile: every entry button of a list asks it.
    const niveaux = new Map<CleZone, Niveau>();
    const niveau = (zone: CleZone): Niveau => {
      let lu = niveaux.get(zone);
      if (lu === undefined) niveaux.set(zone, (lu = niveauDe(lus, zone)));
      return lu;
    };
    return {
      ...lus,
      profil,
      pret,
      niveau,
      saisie: (zone) => niveau(zone) === 'saisie',
      geste: (geste) => lus.gestes.includes(geste),
    };
  }, [profil, pret]);
  return <ContexteDroits.Provider value={droits}>{children}</ContexteDroits.Provider>;
}

export function useDroits(): Droits {
  const droits = useContext(ContexteDroits);
  if (!droits) throw new Error('Les droits sont lus hors de leur fournisseur');
  return droits;
}
