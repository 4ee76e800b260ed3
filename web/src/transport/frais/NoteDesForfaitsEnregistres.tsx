// What the screen says once allowances were saved: trips already created keep theirs, and those not
// loaded yet are named, their allowance to be corrected on their card.
import { Fragment } from 'react';
import { Lien, Note } from '../../design';
import { numeroCourtDuBon } from '../../domaine';
import { T } from '../adresses';
import type { ForfaitsVus } from './lectures';

const GARDENT = "Les voyages déjà créés gardent leur forfait.";
const PAS_ENCORE = "Pas encore";
const CHARGE = "chargé";
const CHARGES = "chargés";
const SA_FICHE = "son forfait se corrige sur sa fiche";
const LEUR_FICHE = "leur forfait se corrige sur leur fiche";

export function NoteDesForfaitsEnregistres({ vus, cles }: { vus: ForfaitsVus; cles: readonly string[] }) {
  const aCharger = vus.forfaits.filter((l) => cles.includes(l.cle)).flatMap((l) => l.voyages.aCharger);
  const plusieurs = aCharger.length > 1;
  return (
    <Note ton="ok" icone="coche">
      {GARDENT}
      {aCharger.length > 0 && (
        <>
          {' '}
          {PAS_ENCORE} {plusieurs ? CHARGES : CHARGE} :{' '}
          {aCharger.map((v, i) => (
            <Fragment key={v.id}>
              {i > 0 && ', '}
              <Lien vers={T.voyage(v.id)}>{numeroCourtDuBon(v.numero_bon)}</Lien>
            </Fragment>
          ))}
          {' ; '}
          {plusieurs ? LEUR_FICHE : SA_FICHE}.
        </>
      )}
    </Note>
  );
}
