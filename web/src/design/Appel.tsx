// A telephone number to call. Only a device touched with a finger dials with a touch: there the number is a
// dialler link; on a workstation it is written out so that it can be copied by hand.
import { useSyncExternalStore } from 'react';
import { formaterTelephone } from '../domaine';
import { N } from './Ecriture';
import { Icone } from './Icone';

const POINTEUR_GROSSIER = '(pointer: coarse)';

function suivreLePointeur(changement: () => void): () => void {
  const requete = matchMedia(POINTEUR_GROSSIER);
  requete.addEventListener('change', changement);
  return () => requete.removeEventListener('change', changement);
}

/** Whether the device has a coarse pointer, followed as it changes. */
function usePointeurGrossier(): boolean {
  return useSyncExternalStore(suivreLePointeur, () => matchMedia(POINTEUR_GROSSIER).matches);
}

const chiffresDe = (telephone: string | null | undefined): string => (telephone ?? '').replace(/\D/g, '');

export interface ProprietesAppel {
  libelle: string;
  nom?: string | null;
  telephone?: string | null;
  className?: string;
}

export function Appel({ libelle, nom, telephone, className = 'btn' }: ProprietesAppel) {
  const grossier = usePointeurGrossier();
  const chiffres = chiffresDe(telephone);
  if (grossier && chiffres) {
    return (
      <a className={className} href={`tel:${chiffres}`}>
        {libelle}
      </a>
    );
  }
  return (
    <span className="appel">
      <strong>{libelle}</strong> {nom}
      {nom && ' · '}
      {chiffres ? <N>{formaterTelephone(chiffres)}</N> : 'numéro pas connu'}
    </span>
  );
}

export function AppelSurLaLigne({ nom, telephone }: { nom?: string | null; telephone?: string | null }) {
  const chiffres = chiffresDe(telephone);
  if (!chiffres) return null;
  const numero = formaterTelephone(chiffres);
  return (
    <a className="appel-ligne" href={`tel:${chiffres}`} aria-label={nom ? `Appeler ${nom}, ${numero}` : `Appeler le ${numero}`}>
      <Icone nom="telephone" />
    </a>
  );
}
