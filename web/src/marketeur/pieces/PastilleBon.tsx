// A delivery note's state pill, as the domain words and colours it; a given label replaces its words. Any other
// pill the domain computed, drawn the same way.
import { useMemo } from 'react';
import { type NomIcone, Pastille } from '../../design';
import { type BonAvancement, type IconePastille, type Pastille as PastilleDuDomaine, pastilleDuBon } from '../../domaine';
import type { RetardDuRetour } from '../lectures';

/** The domain's icon words, as the design draws them. */
const ICONES: Record<IconePastille, NomIcone> = {
  imprimante: 'imprimante',
  camion: 'camion-route',
  'camion-route': 'camion-route',
  horloge: 'horloge',
  coche: 'coche',
  croix: 'croix',
  crayon: 'crayon',
  attention: 'attention',
  reglement: 'reglement',
  info: 'info',
};

export interface ProprietesPastilleBon {
  bon: BonAvancement;
  libelle?: string;
  /** With it, a late return slip reads "Retour en retard". */
  retard?: RetardDuRetour;
}

export function PastilleBon({ bon, libelle, retard }: ProprietesPastilleBon) {
  const pastille = useMemo(() => pastilleDuBon([bon], retard)[0]!, [bon, retard]);
  return (
    <Pastille ton={pastille.ton} icone={ICONES[pastille.icone]}>
      {libelle ?? pastille.libelle}
    </Pastille>
  );
}

/** A domain icon word as the design draws it. */
export const iconeCalculee = (icone: IconePastille): NomIcone => ICONES[icone];

/** A pill the domain computed (a balance, an invoice's state), in its tone with its icon. */
export function PastilleCalculee({ pastille }: { pastille: PastilleDuDomaine }) {
  return (
    <Pastille ton={pastille.ton} icone={ICONES[pastille.icone]}>
      {pastille.libelle}
    </Pastille>
  );
}
