// "Péréquation": simulate a delivery before accepting it, follow the balance with the State month by month
// and since January, note or cancel a settlement with the State, and read what each delivery left on the
// equalisation. Nothing of it is kept in the address; the ledger and the deliveries are computed in the
// worker beside the notes.
import { useMemo, useState } from 'react';
import { enTeteDeLaPerequation, type Periode, periodeDesTroisDerniersMois } from '../../domaine';
import { aujourdhui } from '../../socle/horloge';
import { useBandeauSansReseau, useCetAppareil } from '../../socle/coques/module';
import { ChoixPeriode } from '../../socle/listes';
import { EnTeteArgent } from '../pieces/EnTeteArgent';
import { useStructuresDePrix } from './lectures';
import { Livraisons } from './Livraisons';
import { LivreAvecLEtat } from './LivreAvecLEtat';
import { Simulation } from './Simulation';
import * as T from './textes';
import '../../socle/listes/ChoixDeListe.css';
import './perequation.css';

export function PagePerequation() {
  const jour = aujourdhui();
  const [periode, poserPeriode] = useState<Periode>(() => periodeDesTroisDerniersMois(jour));
  const { structures } = useStructuresDePrix();
  const enTete = useMemo(() => enTeteDeLaPerequation(structures, jour), [structures, jour]);
  useBandeauSansReseau(T.SIMULATION_SANS_RESEAU.replace('{appareil}', useCetAppareil()));
  return (
    <div className="liste-marketeur ecran-de-la-perequation">
      <EnTeteArgent
        fil={T.PEREQUATION}
        titre={T.PEREQUATION}
        phrase={enTete.phrase}
        choixPeriode={<ChoixPeriode valeur={periode} onChange={poserPeriode} droite />}
      />
      <Simulation perequation={enTete.perequation} />
      <LivreAvecLEtat periode={periode} jour={jour} parLitre={enTete.parLitre} />
      <Livraisons periode={periode} jour={jour} parLitre={enTete.parLitre} />
    </div>
  );
}
