// The phone's invoices, by month or by truck (an invoice of two trucks in both groups): one card per group
// with its dot, each row opening the invoice's card; then the notes to invoice. Computed in the worker, a page
// of rows at a time; the grouping is not kept in the address.
import { useState } from 'react';
import { Carte, TitreCache } from '../../design/telephone';
import type { GroupementDesFacturesAuTelephone } from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import { ChoixDeListe } from '../../socle/coques';
import { aujourdhui } from '../../socle/horloge';
import { Pages } from '../../socle/listes';
import { useSession } from '../../socle/session';
import { T } from '../adresses';
import { LigneDeLaCarte } from './LigneDeLaCarte';
import { lectureDesFacturesDuTelephone } from './lectures';
import { TuileAFacturer } from './TuileAFacturer';
import './telephone.css';

const GROUPEMENTS: readonly { valeur: GroupementDesFacturesAuTelephone; libelle: string }[] = [
  { valeur: 'mois', libelle: 'Par mois' },
  { valeur: 'camion', libelle: 'Par camion' },
];

export function FacturesTelephone() {
  const abonne = useSession().session?.abonne.id ?? null;
  const [grouper, poserGrouper] = useState<GroupementDesFacturesAuTelephone>('mois');
  const [page, poserPage] = useState(1);
  const { valeur: factures } = useLectureSuivie(lectureDesFacturesDuTelephone(abonne, aujourdhui(), grouper, page));
  const choisir = (valeur: GroupementDesFacturesAuTelephone) => {
    poserGrouper(valeur);
    poserPage(1);
  };
  return (
    <>
      <TitreCache titre="Factures" />
      <ChoixDeListe choix={GROUPEMENTS} valeur={grouper} onChoisir={choisir} />
      {factures?.groupes.map((g) => (
        <Carte key={g.titre} titre={g.titre} nombre={g.nombre} couleur={g.ton}>
          {g.lignes.map((l) => (
            <LigneDeLaCarte key={l.id} ligne={l} vers={T.facture(l.id)} />
          ))}
        </Carte>
      ))}
      {factures && <Pages page={factures.page} pages={factures.pages} poser={poserPage} total={factures.total} nature="factures" />}
      {factures && <TuileAFacturer tuile={factures.aFacturer} />}
    </>
  );
}
