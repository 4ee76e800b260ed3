// The one-line trail of a note's eight steps.
import { useMemo } from 'react';
import { type EtatDuFil, FilDEtapes } from '../../design';
import type { BonVu } from '../../domaine';
import { type EtapeVue, etapesVues } from './etapes';
import { NOM_DU_FIL } from './textes';

function etatDe(vue: EtapeVue): EtatDuFil {
  if (vue.sansObjet) return 'sans-objet';
  if (vue.passee) return 'fait';
  return vue.suivante ? 'en-cours' : 'a-venir';
}

export function FilDesEtapes({ bon }: { bon: BonVu }) {
  const etapes = useMemo(
    () => etapesVues(bon).map((vue) => ({ cle: vue.etape.cle, nom: vue.etape.nom, etat: etatDe(vue) })),
    [bon],
  );
  return <FilDEtapes nom={NOM_DU_FIL.replace('{numéro}', bon.numeroComplet)} etapes={etapes} />;
}
